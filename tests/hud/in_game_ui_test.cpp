// The display in the real "Game" scene: its labels, its buttons (found by object name, as a
// scenario presses them), the retry popup, and the deaths-in-a-row watch.

#include "core/game_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "hud/in_game_ui_script.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GameSession;

// Drives the game scene through a GameSession: a test starts a level, presses buttons by path,
// runs frames and reads the popup manager's panels and the hold flag. The deaths counter lives in
// the preferences, so it outlasts each reload, and the display of the freshly loaded scene acts on
// it. Counting happens at once but the reload comes a frame later, so the tests run a frame before
// they look at the new scene. Objects and managers are looked up anew at each use, since a reload
// replaces them.
class InGameUI : public testing::Test {
protected:
    platform::GameObject* Find(const char* path) { return session.runtime->activeScene()->FindPath(path); }
    // False when the path finds nothing or the object has no button, so an asserted press also
    // proves that the button exists.
    bool Press(const char* path) {
        platform::GameObject* o = Find(path);
        auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
        return button && button->Press();
    }
    // Asks for the panel's own switch only; a hidden parent would not make this false.
    bool Shown(const platform::Ref<platform::GameObject>& panel) { return panel && panel->activeSelf(); }
    core::PopupManager& popup() { return *core::Managers::Popup(); }
    bool isActive() { return core::Managers::Game()->isGameActive; }
    /// Loads "Game" again with the counter at `deaths`, as after that many deaths in a row.
    void ReloadWith(int deaths) {
        session.prefs.SetInt("PlayerDeadCounter", deaths);
        session.runtime->LoadSceneNow("Game");
    }
    std::string Label(const char* path) { return Find(path)->GetComponent<platform::Text>()->text; }

    GameSession session;
};

TEST_F(InGameUI, LabelsShowTheWorldAndTheLevelsPlaceInTheList) {
    struct Case {
        int world, level;
        const char *worldText, *levelText;
    };
    // The level number is the list index plus one: 15 shows as 16. World 0 stands for a preference
    // left unset, for which the label must read "0".
    const Case cases[] = {{1, 0, "1", " - 1"}, {2, 15, "2", " - 16"}, {0, 9, "0", " - 10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.world) session.prefs.SetInt("World", c.world);
        session.Start(c.level);
        session.Frame();
        EXPECT_EQ(Label("inGameUI/worldText"), c.worldText);
        EXPECT_EQ(Label("inGameUI/levelText"), c.levelText);
        // Clears the stored world, or the last case would still find the 2 of the case before it.
        session.prefs = {};
    }
}

TEST_F(InGameUI, ThirdDeathInARowHoldsPlayAndOpensTheOffer) {
    session.Start(0);
    ReloadWith(3);
    session.Frame();
    session.Frame();
    EXPECT_FALSE(isActive());
    EXPECT_TRUE(Shown(popup().boostOfferPanel));
    EXPECT_FALSE(Shown(popup().inGameUI));
    EXPECT_EQ(session.runtime->time().timeScale(), 0.f);
}

// Level 08's blinking laser catches a character left standing at the start: three deaths in a row
// there, each a reload, and the third reload opens the offer.
TEST_F(InGameUI, ThreeHazardDeathsOpenTheOffer) {
    session.Start(8);
    for (int death = 1; death <= 3; ++death) {
        SCOPED_TRACE(death);
        // Kept only to compare addresses after the reload; the old scene must not be read through
        // it by then.
        platform::Scene* before = session.runtime->activeScene();
        // Stops on the frame that raises the counter, or after eight seconds if the laser never
        // hits.
        for (int i = 0; i < 60 * 8 && session.deaths() < death; ++i) session.Frame();
        ASSERT_EQ(session.deaths(), death);
        session.Frame();
        EXPECT_NE(session.runtime->activeScene(), before);
    }
    session.Frame();
    EXPECT_TRUE(Shown(popup().boostOfferPanel));
    EXPECT_FALSE(isActive());
}

TEST_F(InGameUI, OtherCountsNeverOpenTheOffer) {
    // 2 lies below the trigger and 4 and 7 above it, so the offer has to open on exactly 3 and not
    // on 3 or more.
    for (int deaths : {2, 4, 7}) {
        SCOPED_TRACE(deaths);
        session.Start(0);
        ReloadWith(deaths);
        for (int i = 0; i < 10; ++i) session.Frame();
        EXPECT_TRUE(isActive());
        EXPECT_FALSE(Shown(popup().boostOfferPanel));
        EXPECT_TRUE(Shown(popup().inGameUI));
    }
}

TEST_F(InGameUI, PauseAndBoostsHoldPlayAndShowTheirPanels) {
    struct Case {
        const char* button;
        // A pointer to member names the panel without needing a popup manager yet; it is applied
        // to the current one after the press, as each case starts its own session.
        platform::Ref<platform::GameObject> core::PopupManager::*panel;
    };
    const Case cases[] = {{"inGameUI/PauseButton", &core::PopupManager::pausePopup},
                          {"inGameUI/BoostButton", &core::PopupManager::boostsPopup}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        session.Start(0);
        session.Frame();
        ASSERT_TRUE(Press(c.button));
        EXPECT_FALSE(isActive());
        EXPECT_TRUE(Shown(popup().*c.panel));
        EXPECT_FALSE(Shown(popup().inGameUI));
        // The hold flag is checked straight after the press, but the time scale only after a frame
        // has had the chance to carry the hold over.
        session.Frame();
        EXPECT_EQ(session.runtime->time().timeScale(), 0.f);
    }
}

TEST_F(InGameUI, RetryCountsLikeADeathAndTheThirdOpensTheOffer) {
    session.Start(0);
    session.Frame();
    for (int retry = 1; retry <= 3; ++retry) {
        SCOPED_TRACE(retry);
        platform::Scene* before = session.runtime->activeScene();
        ASSERT_TRUE(Press("inGameUI/RepeatButton"));
        // The count goes up inside the press, before the frame that reloads, so the new scene
        // already sees it: 1, 2, then 3.
        EXPECT_EQ(session.deaths(), retry);
        session.Frame();
        EXPECT_NE(session.runtime->activeScene(), before);
    }
    session.Frame();
    EXPECT_TRUE(Shown(popup().boostOfferPanel));
    EXPECT_FALSE(isActive());
}

TEST_F(InGameUI, RetryPopupReloadsWithoutCounting) {
    session.Start(0);
    session.Frame();
    // Hidden, so found through its parent.
    platform::GameObject* popupObject = Find("Canvas")->FindChild("gameOverPopup");
    ASSERT_NE(popupObject, nullptr);
    EXPECT_FALSE(popupObject->activeSelf());
    // Opened by hand, as no death leads here; once it is active its button can be found by path.
    popupObject->SetActive(true);
    platform::Scene* before = session.runtime->activeScene();
    ASSERT_TRUE(Press("gameOverPopup/RepeatButton"));
    session.Frame();
    EXPECT_NE(session.runtime->activeScene(), before);
    EXPECT_EQ(session.deaths(), 0);
}

TEST_F(InGameUI, FinalImageShowsItsPanelWithoutHoldingPlay) {
    session.Start(0);
    session.Frame();
    auto* script = Find("inGameUI")->GetComponent<hud::InGameUIScript>();
    // Called directly rather than through a button. Unlike the pause and boost panels, this one
    // swaps the display out while play goes on.
    script->FinalImagePanelFunc();
    EXPECT_TRUE(Shown(popup().finaleImagePanel));
    EXPECT_FALSE(Shown(popup().inGameUI));
    EXPECT_TRUE(isActive());
}

} // namespace
