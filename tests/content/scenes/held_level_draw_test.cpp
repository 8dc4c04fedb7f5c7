// A level held under the pause popup is a screen at rest: frame after frame its draw list stays the
// same, so the window draws and presents nothing, at every screen shape. Level 12's slimer keeps
// shooting; a shot that passed its sink area fades by a step a frame, also under the pause, until it
// goes two seconds later.

#include "backends/sdl/window/draw_list_diff.h"
#include "content/art/sprite_kit.h"
#include "engine/drawing/draw_list.h"
#include "hazards/slimer_bullet.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GameSession;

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
    const platform::Screen screens[] = {{1280, 720}, {1024, 768}, {2400, 1080}};
    for (const platform::Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        GameSession session(screen);
        session.Start(12);
        platform::Scene* scene = session.runtime->activeScene();
        for (int i = 0; i < 60 * 60 && !FindFadedShot(*scene); ++i) session.Frame();
        ASSERT_NE(FindFadedShot(*scene), nullptr) << "no shot faded out in a minute of play";

        platform::GameObject* pause = scene->FindPath("inGameUI/PauseButton");
        ASSERT_NE(pause, nullptr);
        ASSERT_TRUE(pause->GetComponent<platform::Button>()->Press());
        session.Frame();
        engine::DrawList held, next;
        engine::BuildDrawList(*scene, held);
        for (int i = 1; i <= 60; ++i) {
            session.Frame();
            engine::BuildDrawList(*scene, next);
            ASSERT_TRUE(sdl::SameDrawing(held, next)) << "frame " << i << " under the pause popup";
        }
        EXPECT_NE(FindFadedShot(*scene), nullptr) << "the shot went before the frames were compared";
    }
}

} // namespace
