// A level held under the pause popup is a screen at rest: frame after frame its draw list stays the
// same, so the window draws and presents nothing, at every screen shape. Slimers keep shooting; a
// shot past its sink area fades by a step a frame, also under the pause, and goes two seconds after.

#include "backends/sdl/window/draw_list_diff.h"
#include "content/art/sprite_kit.h"
#include "content/levels/level_library.h"
#include "engine/drawing/draw_list.h"
#include "hazards/slimer_bullet.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GameSession;

const platform::Screen kScreens[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

bool PressPause(platform::Scene& scene) {
    platform::GameObject* pause = scene.FindPath("inGameUI/PauseButton");
    return pause && pause->activeInHierarchy() && pause->GetComponent<platform::Button>()->Press();
}

const hazards::SlimerBullet* FindFadedShot(const platform::GameObject& o) {
    if (const auto* shot = o.GetComponent<hazards::SlimerBullet>(); shot && shot->isFading() && shot->opacity() <= 0)
        return shot;
    for (const auto& child : o.children())
        if (const hazards::SlimerBullet* shot = FindFadedShot(*child)) return shot;
    return nullptr;
}

const hazards::SlimerBullet* FindFadedShot(const platform::Scene& scene) {
    for (const auto& root : scene.roots())
        if (const hazards::SlimerBullet* shot = FindFadedShot(*root)) return shot;
    return nullptr;
}

TEST(HeldLevelDraw, PausePopupOverAFadingShotDrawsTheSameEveryFrame) {
    content::art::RegisterSprites();
    for (const platform::Screen& screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        GameSession session(screen);
        session.Start(12);
        // A death loads the level again: the scene is looked up after every frame.
        auto scene = [&]() -> platform::Scene& { return *session.runtime->activeScene(); };
        for (int i = 0; i < 60 * 60 && !FindFadedShot(scene()); ++i) session.Frame();
        ASSERT_NE(FindFadedShot(scene()), nullptr) << "no shot faded out in a minute of play";

        ASSERT_TRUE(PressPause(scene()));
        session.Frame();
        engine::DrawList held, next;
        engine::BuildDrawList(scene(), held);
        for (int i = 1; i <= 60; ++i) {
            session.Frame();
            engine::BuildDrawList(scene(), next);
            ASSERT_TRUE(sdl::SameDrawing(held, next)) << "frame " << i << " under the pause popup";
        }
        EXPECT_NE(FindFadedShot(scene()), nullptr) << "the shot went before the frames were compared";
    }
}

// Whatever was fading when the pause came is done within three seconds (a shot past its sink area
// starts fading up to two seconds later, the fade takes 34 frames); then nothing changes until the
// player answers. One test a screen size, so that they run side by side.
class EveryLevelUnderThePausePopup : public testing::TestWithParam<platform::Screen> {};

TEST_P(EveryLevelUnderThePausePopup, ComesToRest) {
    content::art::RegisterSprites();
    const int levels = static_cast<int>(content::LevelLibrary::Files().size());
    ASSERT_GT(levels, 0);
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameSession session(GetParam());
        session.Start(level);
        // Jumps now and then, so that things happen: shots, bursts, boxes knocked down.
        for (int i = 0; i < 400; ++i) session.Frame(i % 90 < 30 ? headless::Hold::Right : headless::Hold::None);
        platform::Scene& scene = *session.runtime->activeScene();
        if (!PressPause(scene)) continue; // won or lost by now: no pause button
        for (int i = 0; i < 180; ++i) session.Frame();
        engine::DrawList held, next;
        engine::BuildDrawList(scene, held);
        for (int i = 1; i <= 60; ++i) {
            session.Frame();
            engine::BuildDrawList(scene, next);
            ASSERT_TRUE(sdl::SameDrawing(held, next)) << "frame " << i << " after the pause came to rest";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HeldLevelDraw, EveryLevelUnderThePausePopup, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<platform::Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
