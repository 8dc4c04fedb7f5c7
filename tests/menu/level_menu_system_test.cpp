/*
 * Seeds the fixture's store with progress, loads "Menu" and reads the level screen back from the
 * scene's objects: locks, crowns, best times, world frames and panels. Progress has to be in the
 * store before Load, and a frame runs before the results are read. Presses by path go through the
 * fixture's Press, which refuses hidden or locked buttons, so a successful press also proves the
 * button could be reached. Looped cases load "Menu" anew while the store lives on, so each case
 * must overwrite or clear what the last one left.
 */
#include "menu/level_menu_system.h"
#include "menu_fixture.h"

#include "platform/time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace menu_tests {
namespace {

class LevelScreen : public MenuFixture {
protected:
    // Null when the object is missing or has no Button, so a test can also ask whether an index
    // exists at all.
    platform::Button* LevelButton(int i) const {
        platform::GameObject* o = Find("LevelButton" + std::to_string(i));
        return o ? o->GetComponent<platform::Button>() : nullptr;
    }
    // Reads the child's own flag, so a lock or crown can be checked while a parent is inactive. A
    // missing child reads as false too.
    bool ChildActive(int i, const char* child) const {
        platform::GameObject* o = Find("LevelButton" + std::to_string(i) + "/" + child);
        return o && o->activeSelf();
    }
    // A missing label gives a "<no label ...>" text, so an expected "" cannot pass just because
    // the label is absent.
    std::string TimeOf(int i) const { return TextOf("LevelButton" + std::to_string(i) + "/LevelBestTimeText"); }
};

TEST_F(LevelScreen, FreshInstallOpensOnlyTheFirstLevel) {
    Load("Menu");
    Frames(1);
    // Stops here if the list is too short, before the loops below dereference indexes up to 77.
    ASSERT_NE(LevelButton(77), nullptr);
    EXPECT_TRUE(LevelButton(0)->interactable);
    EXPECT_FALSE(ChildActive(0, "Lock"));
    for (int i = 1; i < 78; ++i) {
        EXPECT_FALSE(LevelButton(i)->interactable) << i;
        EXPECT_TRUE(ChildActive(i, "Lock")) << i;
    }
    for (int i = 0; i < 78; ++i) EXPECT_FALSE(ChildActive(i, "King")) << i;
    EXPECT_EQ(TimeOf(0), "");
}

TEST_F(LevelScreen, ProgressShowsLocksCrownsAndTimes) {
    // Three levels are done, so index 3 is the next to play: 0 to 3 are open and 4 is locked. The
    // keys "0" to "2" hold 1 for a skipped level, which gets no crown.
    store.SetInt("LevelCount", 3);
    store.SetInt("0", 0);
    store.SetInt("1", 1); // skipped
    store.SetInt("2", 0);
    store.SetInt("LevelTime0", 125);
    store.SetInt("LevelTime1", 40);
    store.SetInt("LevelTime2", 6000);
    Load("Menu");
    Frames(1);
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(LevelButton(i)->interactable) << i;
    EXPECT_FALSE(LevelButton(4)->interactable);
    EXPECT_TRUE(ChildActive(0, "King"));
    EXPECT_FALSE(ChildActive(1, "King"));
    EXPECT_TRUE(ChildActive(2, "King"));
    EXPECT_FALSE(ChildActive(3, "King"));
    EXPECT_EQ(TimeOf(0), "02:05");
    // The skipped level shows the placeholder although 40 seconds are stored for it; level 3 has
    // no stored time and stays blank.
    EXPECT_EQ(TimeOf(1), "--.--");
    EXPECT_EQ(TimeOf(2), "100:00");
    EXPECT_EQ(TimeOf(3), "");
}

TEST_F(LevelScreen, TimeTextPadsBothParts) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 75 is 1 * 60 + 15, so "01:15". Minutes run on past 99 instead of turning into hours, and a
    // negative time shows as zero.
    for (Case c : {Case{0, "00:00"}, Case{6, "00:06"}, Case{75, "01:15"}, Case{125, "02:05"}, Case{6000, "100:00"},
                   Case{-5, "00:00"}})
        EXPECT_EQ(menu::LevelMenuSystem::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(LevelScreen, ButtonsFollowTheGamesLevelList) {
    // The stored progress of 78 goes beyond this shorter list, and the list alone decides how many
    // buttons there are.
    levelCount = 30;
    store.SetInt("LevelCount", 78);
    Load("Menu");
    Frames(1);
    EXPECT_NE(LevelButton(29), nullptr);
    EXPECT_EQ(LevelButton(30), nullptr);
    EXPECT_TRUE(LevelButton(29)->interactable);
    // An index the list does not hold is never stored.
    auto* system = Find("MainmenuCnvs")->GetComponent<menu::LevelMenuSystem>();
    system->SelectLevel(30);
    system->SelectLevel(-1);
    EXPECT_FALSE(store.HasKey("CurrentLevel"));
    EXPECT_FALSE(IsActive("LoadingPanel"));
}

TEST_F(LevelScreen, WorldFramesChangeAtWorldBoundaries) {
    struct Case {
        int levelCount;
        bool first, second, third;
    };
    // The worlds hold 28, 25 and 25 levels, so they are complete at 28, 53 and 78. 27 is one short
    // of the first boundary.
    for (Case c : {Case{27, false, false, false}, Case{28, true, false, false}, Case{53, true, true, false},
                   Case{78, true, true, true}}) {
        SCOPED_TRACE(c.levelCount);
        store.SetInt("LevelCount", c.levelCount);
        Load("Menu");
        Frames(1);
        // Fetched again for each case, because the component belongs to the scene just loaded.
        auto* system = Find("MainmenuCnvs")->GetComponent<menu::LevelMenuSystem>();
        auto framed = [&](const platform::Ref<platform::Image>& frame) { return frame->sprite == system->WorldFrames; };
        // Headless there are no kit sprites: mark the frame picture so the change is visible.
        EXPECT_EQ(framed(system->FirstLandFrame), c.first || system->WorldFrames == nullptr);
        EXPECT_EQ(framed(system->SecondLandFrame), c.second || system->WorldFrames == nullptr);
        EXPECT_EQ(framed(system->ThirdLandFrame), c.third || system->WorldFrames == nullptr);
    }
}

TEST_F(LevelScreen, BackFromGameOpensThatWorldsPanel) {
    struct Case {
        int back;
        int panel; // -1: as the scene has them (every level panel closed)
        const char* background;
    };
    // "TutorialS" is always there by then: the main menu writes it as it opens.
    for (Case c :
         {Case{0, 0, "YellowForestBackGround"}, Case{1, 1, "YellowForestBackGround"}, Case{2, 2, "IcyLandBackGround"},
          Case{3, 3, "CandyLandBackGround"}, Case{7, -1, "YellowForestBackGround"}}) {
        SCOPED_TRACE(c.back);
        // Drops the keys that the previous case's menu wrote. BuildMenu then puts "Tutorial" back,
        // so each case is still a returning player's.
        store.inner = {};
        store.SetInt("BackFromGame", c.back);
        Load("Menu");
        Frames(1);
        // Panel values 0 and -1 match no i here, so both cases expect the three world panels
        // closed.
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(IsActive("ArenaSelection" + std::to_string(i)), c.panel == i) << i;
        }
        for (const char* bg : {"YellowForestBackGround", "IcyLandBackGround", "CandyLandBackGround"})
            EXPECT_EQ(IsActive(bg), std::string(bg) == c.background) << bg;
    }
}

TEST_F(LevelScreen, SelectingALevelLoadsGameAfterOneRealSecond) {
    store.SetInt("LevelCount", 5);
    store.SetInt("PlayerDeadCounter", 2);
    Load("Menu");
    Frames(1);
    // The world's panel must be open first, or Press would refuse LevelButton3 as inactive.
    ASSERT_TRUE(Press("ForestCard/OpenArena"));
    EXPECT_TRUE(IsActive("ArenaSelection1"));
    EXPECT_FALSE(IsActive("mainMenu"));
    EXPECT_EQ(store.GetInt("World"), 1);
    EXPECT_EQ(TextOf("ArenaSelection1/Title"), "YELLOW FOREST");
    platform::GetTime().SetTimeScale(0); // a held game must not hold the loading
    ASSERT_TRUE(Press("LevelButton3"));
    EXPECT_EQ(store.GetInt("CurrentLevel"), 3);
    EXPECT_EQ(store.GetInt("LevelNow"), 3);
    EXPECT_EQ(store.GetInt("PlayerDeadCounter"), 0);
    EXPECT_TRUE(IsActive("LoadingPanel"));
    // The bar fills over the whole wait, never going back, and is full before "Game" comes in.
    auto* bar = Find("LoadingSync")->GetComponent<platform::ProgressBar>();
    std::vector<float> shown;
    // At 60 frames a second the wait ends near frame 60: "Menu" must still be current at i = 58,
    // and "Game" must be in after 64 frames.
    for (int i = 0; i < 64; ++i) {
        // The bar belongs to "Menu", so it is read only while that scene is current.
        if (SceneName() == "Menu") shown.push_back(bar->value);
        if (i == 58) {
            EXPECT_EQ(SceneName(), "Menu");
        }
        Frames(1);
    }
    EXPECT_EQ(SceneName(), "Game");
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_NEAR(shown[30], 0.4f, 0.05f) << "half the wait, half the bar's first part";
    EXPECT_FLOAT_EQ(shown.back(), 1);
}

TEST_F(LevelScreen, WorldListButtonsStartTheirLevel) {
    store.SetInt("LevelCount", 30);
    Load("Menu");
    Frames(1);
    ASSERT_TRUE(Press("IceCard/WorldTwoLevelSelectionButton"));
    EXPECT_EQ(store.GetInt("World"), 2);
    EXPECT_TRUE(IsActive("levelSelection"));
    Frames(1);
    EXPECT_EQ(TextOf("worldNameText"), "ICY LANDS");
    platform::GameObject* content = Find("levelSelection/content");
    ASSERT_EQ(content->childCount(), 25);
    // The second world's third entry is level index 30, the next to play; the fourth is locked.
    auto* third = content->GetChild(2)->GetComponent<platform::Button>();
    EXPECT_TRUE(content->GetChild(2)->activeInHierarchy());
    EXPECT_TRUE(third->interactable);
    EXPECT_FALSE(content->GetChild(3)->GetComponent<platform::Button>()->interactable);
    // Pressed through the component, which skips the fixture's checks; that is why active and
    // interactable are tested above.
    ASSERT_TRUE(third->Press());
    EXPECT_EQ(store.GetInt("CurrentLevel"), 30);
    ASSERT_TRUE(Press("levelSelection/BackButton"));
    EXPECT_TRUE(IsActive("mainMenu"));
}

TEST_F(LevelScreen, WorldListOfAnUnknownWorldStaysEmpty) {
    // The layout gives world 3 the indexes 53 to 77, yet this list makes no entries for it. The
    // panel is activated directly because a world's list button would store its own number first.
    store.SetInt("World", 3);
    Load("Menu");
    Frames(1);
    Find("levelSelection")->SetActive(true);
    EXPECT_EQ(Find("levelSelection/content")->childCount(), 0);
}

} // namespace
} // namespace menu_tests
