/*
 * Checks how a level is chosen, placed, scaled to the visible width and given its background. The
 * width goes into Distance, ScreenScale turns that into a factor, and the placed copy takes it as
 * its scale. Start places the level, later frames react to resizes, and the Space key only
 * measures. Levels outside the list must leave a log line and no placed object.
 */
#include "core/level_manager.h"

#include "core/level_complete_script.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "play_fixture.h"

#include <cmath>
#include <string>

using namespace platform;
using testing_support::PlayFixture;

TEST(LevelManager, ScaleFollowsVisibleWidth) {
    struct Case {
        float distance;
        float scale;
    };
    // 14 and 17.9 sit in the second row; 1 and 18 fall through to the third.
    const Case cases[] = {{10, 11 / 19.f}, {13.5f, 14.5f / 19}, {14, 14 / 19.f}, {17.9f, 17.9f / 19},
                          {18, 15 / 19.f}, {20, 17 / 19.f},     {1, -2 / 19.f},  {1.5f, 2.5f / 19}};
    // Three formulas are covered, each divided by 19: distance + 1 for 1.5, 10 and 13.5, the plain
    // distance for 14 and 17.9, and distance - 3 for the rest. So 18 gives 15 / 19, a smaller
    // scale than 17.9 does, and 1 gives a negative one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        core::LevelManager manager;
        // Distance is set by hand, so the formula is tested without a camera or scene.
        manager.Distance = c.distance;
        EXPECT_FLOAT_EQ(manager.ScreenScale(), c.scale);
    }
}

class LevelManagerScene : public PlayFixture {};

TEST_F(LevelManagerScene, PlacesTheLevelAtItsPlacementScaledAndNumbered) {
    struct Case {
        bool isPosY;
        Vector3 expected;
    };
    // The template's own y is -1.5; PosY is used only when isPosY is set.
    const Case cases[] = {{false, {3, -1.5f, 0}}, {true, {3, 7, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isPosY);
        auto* info = level->GetComponent<core::LevelCompleteScript>();
        info->PosX = 3;
        info->PosY = 7;
        info->isPosY = c.isPosY;
        info->worldValue = 2;
        info->levelAreavalue = 7;
        // The x of -4 must give way to PosX, while the y of -1.5 survives unless isPosY is set.
        level->SetLocalPosition({-4, -1.5f, 0});
        Start();
        core::LevelManager* lm = core::Managers::Level();
        ASSERT_NE(placed(), nullptr);
        EXPECT_NE(placed(), level); // a copy, not the template
        EXPECT_NEAR(lm->Distance, 22, 1e-4);
        EXPECT_EQ(placed()->GetPosition(), c.expected);
        // A width of 22 gives (22 - 3) / 19, which is exactly 1.
        EXPECT_NEAR(placed()->GetLocalScale().x, 1, 1e-5);
        EXPECT_EQ(placed()->GetLocalScale().x, placed()->GetLocalScale().z);
        EXPECT_TRUE(log.ContainsText("visible width 2"));
    }
}

TEST_F(LevelManagerScene, NothingIsPlacedForALevelOutsideTheList) {
    struct Case {
        int level;
        const char* line;
    };
    // The list holds one template, so 1 and -1 lie just outside either end.
    const Case cases[] = {{1, "level 1 is outside the level list (0 to 0); nothing is placed"},
                          {-1, "level -1 is outside the level list (0 to 0); nothing is placed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        prefs.SetInt("CurrentLevel", c.level);
        Start();
        EXPECT_EQ(placed(), nullptr);
        EXPECT_TRUE(log.ContainsText(c.line));
    }
}

TEST_F(LevelManagerScene, TemplateLookupInAnEmptyListSaysSo) {
    core::LevelManager empty;
    EXPECT_EQ(empty.LevelTemplate(0, "its coins are not counted"), nullptr);
    EXPECT_TRUE(log.ContainsText("level 0 is outside the level list (it is empty); its coins are not counted"));
}

TEST_F(LevelManagerScene, SpaceMeasuresAgainButKeepsTheScale) {
    Start();
    Frames(1);
    Vector3 scale = placed()->GetLocalScale();
    Camera::main()->orthographicSize = 2; // the view shrinks, as a window resize would do
    SetKey(KeyCode::Space, true);
    Frames(1);
    core::LevelManager* lm = core::Managers::Level();
    // orthographicSize is half the view's height, so 2 gives a height of 4 and, at 16:9, a width
    // of about 7.11. A refit would bring the scale down to 8.11 / 19, about 0.43; the next check
    // shows that it did not happen.
    EXPECT_NEAR(lm->Distance, 4 * 16 / 9.f, 1e-4);
    EXPECT_EQ(placed()->GetLocalScale(), scale);
}

TEST_F(LevelManagerScene, AResizedScreenRefitsThePlacedLevelAndItsBodies) {
    // A box at the level's right edge: after the window narrows it must come back into view, body and all.
    GameObject* wall = AddBlock("Wall", "Box", {9, 0}, {0.5f, 4});
    Start();
    Frames(1);
    core::LevelManager* lm = core::Managers::Level();
    const float viewHeight = 2 * Camera::main()->orthographicSize;
    struct Case {
        int width, height;
    };
    // The sizes go narrower, wider, narrower and back to 16:9, so the refit must work both ways.
    // At 800x600 the 22 units shrink to 16.5, the scale becomes 16.5 / 19, about 0.87, and the
    // wall's offset of 9 becomes about 7.8, within the half width of 8.25.
    const Case cases[] = {{800, 600}, {2400, 1080}, {1024, 768}, {1280, 720}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        runtime->screen() = {c.width, c.height};
        Frames(2);
        const float visible = viewHeight * static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_NEAR(lm->Distance, visible, 1e-3);
        EXPECT_NEAR(placed()->GetLocalScale().x, lm->ScreenScale(), 1e-6);
        GameObject* placedWall = placed()->FindChild(wall->name);
        ASSERT_NE(placedWall, nullptr);
        const float wallX = placedWall->GetPosition().x;
        EXPECT_LT(std::abs(wallX - Camera::main()->gameObject().GetPosition().x), visible / 2)
            << "the wall stays on screen";
        // The ray falls from y 3 to y -3 at the wall's drawn position. It starts above the wall
        // even at the largest scale here, about 1.29, where the top is near 2.6. A collider left
        // at the old place would be missed.
        const RaycastHit2D hit = Physics2D::Raycast({wallX, 3}, {0, -1}, 6);
        // A miss has no collider and compares as null, so it fails the check instead of
        // dereferencing nothing.
        EXPECT_EQ(hit.collider ? &hit.collider->gameObject() : nullptr, placedWall) << "its body moved with it";
    }
}

TEST_F(LevelManagerScene, ShowsOnlyTheBackgroundOfTheLevelsWorld) {
    struct Case {
        int world;
        bool shown[3];
    };
    // Any other world leaves the backgrounds as the scene set them (all shown here).
    const Case cases[] = {
        {1, {true, false, false}}, {2, {false, true, false}}, {3, {false, false, true}}, {4, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        level->GetComponent<core::LevelCompleteScript>()->worldValue = c.world;
        Start();
        core::LevelManager* lm = core::Managers::Level();
        // The list is filled after Start but before the first frame, since that frame does the
        // switching. World 1 belongs to index 0.
        for (int i = 0; i < 3; ++i) lm->background.push_back(scene().CreateObject("bg" + std::to_string(i)));
        Frames(1); // backgrounds are switched at start
        for (int i = 0; i < 3; ++i) EXPECT_EQ(lm->background[static_cast<size_t>(i)]->activeSelf(), c.shown[i]) << i;
    }
}
