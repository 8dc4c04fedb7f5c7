/*
 * Drives the menu scene through the first-start tutorial: two pages, a practice level with three
 * coins, a closing panel, then the main menu. The tests press buttons by path, move the character
 * onto coins and run a counted number of frames, then judge the outcome by which panels are active
 * and which keys the preference store holds. The practice level is created and destroyed along the
 * way, so the helpers look it and its coins up afresh on each call. Most tests call OpenMenu, then
 * EnterPractice, and only then Touch, which needs a placed level.
 */
#include "core/menu_screens.h"
#include "core/player_script.h"
#include "menu/menu_fixture.h"

#include "platform/physics.h"
#include "platform/vibration.h"
#include "tutorial/in_tutorial_game_script.h"
#include "tutorial/textanim.h"
#include "tutorial/tutorial_coin_counter.h"

#include <gtest/gtest.h>

namespace tutorial_tests {
namespace {

class CountingVibration final : public platform::Vibration {
public:
    // Records the duration, so a test can check both how often and how long the device was asked
    // to vibrate.
    void Vibrate(std::int64_t ms) override { calls.push_back(ms); }
    std::vector<std::int64_t> calls;
};

class Tutorial : public menu_tests::MenuFixture {
protected:
    Tutorial() {
        // Starts from the services already installed by the base fixture and replaces only the
        // vibration slot, leaving the others in place.
        platform::Services s = platform::GetServices();
        s.vibration = &vibrator;
        platform::InstallServices(s);
        returningPlayer = false;
    }

    void OpenMenu() {
        Load("Menu");
        Frames(1);
    }
    /// The placed copy of the practice level, or null.
    platform::GameObject* Level() const {
        for (const auto& root : runtime->activeScene()->roots())
            if (root->name == tutorial::InTutorialGameScript::kCopyName) return root.get();
        return nullptr;
    }
    platform::GameObject* Coin(int i) const {
        platform::GameObject* level = Level();
        // Null both without a practice level and once the coin itself has been removed, so tests
        // can use it to check removal.
        return level ? level->FindChild("TutorialCoins/TutorialCoin" + std::to_string(i)) : nullptr;
    }
    int Counter() const {
        platform::GameObject* coins = Level() ? Level()->FindChild("TutorialCoins") : nullptr;
        auto* counter = coins ? coins->GetComponent<tutorial::TutorialCoinCounter>() : nullptr;
        // -1 means there is no counter to read, which keeps a missing level apart from a fresh one
        // that stands at 0.
        return counter ? counter->coinCounter : -1;
    }
    /// Puts the character on coin `i` for two frames, then far from every coin (when the last coin
    /// has not removed the practice level with it: a handle, not a pointer, tells).
    void Touch(int i) {
        platform::Ref<platform::GameObject> player = Level()->FindDescendant("playerrrr");
        ASSERT_TRUE(player);
        // Moving the character straight onto the coin replaces steering it there. The call takes
        // three frames in all, two on the coin and one away, which the tests that measure delays
        // have to count in.
        player->SetPosition(Coin(i)->GetPosition());
        Frames(2);
        if (player) player->SetPosition({-4.5f, 2, 0});
        Frames(1);
    }
    void EnterPractice() {
        ASSERT_TRUE(Press("tutorialOnePanel/CloseButton"));
        Frames(1);
        ASSERT_NE(Level(), nullptr);
    }
    /// Which of the tutorial's states is up, by the shown panels.
    std::string State() const {
        // The first match wins, so a page hides any later state. "menu" also needs the whole
        // tutorial object to be off, not just its panels.
        if (IsActive("tutorialOnePanel")) return "page1";
        if (IsActive("tutorialTwoPanel")) return "page2";
        if (IsActive("tutorialGamePanel")) return "practice";
        if (IsActive("tutorialGameEndPanel")) return "closing";
        if (!IsActive("tutorial") && IsActive("mainMenu")) return "menu";
        return "?";
    }

    CountingVibration vibrator;
};

TEST_F(Tutorial, FirstStartShowsThePagesAndMarksTheTutorialShown) {
    store.SetString("Language", "Turkish");
    OpenMenu();
    EXPECT_EQ(State(), "page1");
    EXPECT_EQ(store.GetInt("Tutorial"), 1);
    EXPECT_EQ(TextOf("tutorialOnePanel/Card/Text"), "Ekranın sağına veya soluna basarak karakteri hareket ettir");
    EXPECT_EQ(TextOf("tutorialTwoPanel/Card/Text"), "Bütün altınları topla ve oyunu kazan");
    // Left unfinished, it is not shown again; the main menu ends the tutorial bounce for good.
    EXPECT_FALSE(store.HasKey("TutorialS"));
    // Loads the scene again with the same store: the mark written when the first page appeared is
    // enough to go straight to the main menu.
    OpenMenu();
    EXPECT_EQ(State(), "menu");
    EXPECT_EQ(Level(), nullptr);
    EXPECT_TRUE(store.HasKey("TutorialS"));
}

TEST_F(Tutorial, FirstStartsPracticeBouncesByTheTutorialRuleUntilTheMainMenu) {
    store.SetInt("Sounds", 1); // as the start-up scene leaves it
    OpenMenu();
    EXPECT_FALSE(IsActive("mainMenu"));
    EnterPractice();
    auto* player = Level()->FindDescendant("playerrrr")->GetComponent<core::PlayerScript>();
    ASSERT_NE(player, nullptr);
    Frames(60); // dropped onto the ground, it has bounced
    // The values expected while "TutorialS" is still absent from the store.
    EXPECT_FLOAT_EQ(player->speed, 1.9f);
    EXPECT_FLOAT_EQ(player->jump, 7.f);
    Touch(0);
    Touch(1);
    EXPECT_FALSE(store.HasKey("TutorialS"));
    EXPECT_FALSE(store.HasKey("AppCount")); // nor has the main menu been shown
    Touch(2);
    EXPECT_TRUE(store.HasKey("TutorialS"));
    EXPECT_FALSE(store.HasKey("AppCount"));
    // At 60 frames a second the two-second closing delay is 120 frames, so 125 gets past it.
    Frames(125);
    EXPECT_EQ(State(), "menu");
    EXPECT_EQ(store.GetInt("AppCount"), 1);
    // The three practice coins add nothing to the player's total.
    EXPECT_EQ(TextOf("totalCoinText"), "0");
}

TEST_F(Tutorial, PageButtonsMoveBetweenTheStates) {
    struct Step {
        const char* button;
        const char* state;
    };
    // The order matters: each button is pressed in the state the step before it left, starting
    // from page 1. Practice is entered both ways, from page 2's right button and from page 1's
    // close button, and is left once by TutorialButton.
    const Step steps[] = {{"RightTutorialOneButton", "page2"}, {"tutorialTwoPanel/LeftButton", "page1"},
                          {"RightTutorialOneButton", "page2"}, {"RightTutorialTwoButton", "practice"},
                          {"TutorialButton", "page1"},         {"tutorialOnePanel/CloseButton", "practice"}};
    OpenMenu();
    EXPECT_EQ(TextOf("tutorialOnePanel/Card/Text"), "Move the character by touching left or right side of the screen");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(Press(s.button));
        Frames(1);
        EXPECT_EQ(State(), s.state);
        EXPECT_EQ(Level() != nullptr, std::string(s.state) == "practice");
    }
}

TEST_F(Tutorial, EachEntryPlacesAFreshCopyWithThreeCoins) {
    OpenMenu();
    EnterPractice();
    EXPECT_NEAR(Level()->GetPosition().x, 1.16f, 1e-5f);
    Touch(0);
    EXPECT_EQ(Counter(), 1);
    // Level() searches only the scene's roots, so this handle is what shows that the object itself
    // was destroyed.
    platform::Ref<platform::GameObject> first = Level();
    ASSERT_TRUE(Press("TutorialButton"));
    Frames(1);
    EXPECT_EQ(Level(), nullptr);
    EXPECT_FALSE(first) << "the first copy is gone";
    EnterPractice();
    // The first copy had reached 1, so 0 shows that the count belongs to the copy and does not
    // carry over.
    EXPECT_EQ(Counter(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Coin(i) && Coin(i)->activeInHierarchy()) << i;
    // The practice level shows the world: the menu's canvases are off while it is played.
    EXPECT_FALSE(Find("MainmenuCnvs")->GetComponent<platform::Canvas>()->enabled);
    ASSERT_TRUE(Press("TutorialButton"));
    // Checked without running a frame: the canvas is back on as soon as the press returns.
    EXPECT_TRUE(Find("MainmenuCnvs")->GetComponent<platform::Canvas>()->enabled);
}

TEST_F(Tutorial, LeavingTheMenuDuringThePracticeTakesTheCopyAlong) {
    OpenMenu();
    EnterPractice();
    // Both are checked as present first, so that the nulls after the scene change prove they were
    // cleared.
    EXPECT_NE(core::MenuScreens::Panels(), nullptr);
    EXPECT_NE(core::MenuScreens::Texts(), nullptr);
    Load("Startup");
    Frames(1);
    EXPECT_EQ(Level(), nullptr);
    EXPECT_EQ(SceneName(), "Startup");
    // The menu's panels went with it: nothing the tutorial still holds reaches them.
    EXPECT_EQ(core::MenuScreens::Panels(), nullptr);
    EXPECT_EQ(core::MenuScreens::Texts(), nullptr);
}

TEST_F(Tutorial, CoinCountsOnceAndVibratesOnlyWithVibrationOne) {
    // 2 is included to show that just the value 1 turns vibration on, not every nonzero setting.
    for (int setting : {1, 0, 2}) {
        SCOPED_TRACE(setting);
        // Each pass needs an empty store: a "Tutorial" mark left by the one before would open the
        // main menu, and practice could not be entered.
        store.inner = {};
        store.SetInt("Vibration", setting);
        vibrator.calls.clear();
        OpenMenu();
        store.SetInt("Vibration", setting); // the menu's services write their default only when absent
        EnterPractice();
        Touch(1);
        EXPECT_EQ(Counter(), 1);
        EXPECT_TRUE(Coin(1)->GetChild(0)->activeSelf()); // the pickup effect
        EXPECT_FALSE(Coin(1)->GetComponent<platform::Collider2D>()->enabled);
        Touch(1); // its collider is off: not taken twice
        EXPECT_EQ(Counter(), 1);
        // Two touches yield at most one call, of 100 ms, since the second finds the collider off.
        EXPECT_EQ(vibrator.calls, setting == 1 ? std::vector<std::int64_t>{100} : std::vector<std::int64_t>{});
        Frames(61); // removed one second later
        EXPECT_EQ(Coin(1), nullptr);
        EXPECT_NE(Coin(0), nullptr);
    }
}

TEST_F(Tutorial, ThirdCoinEndsThePracticeAndTheMainMenuFollowsTwoSecondsLater) {
    OpenMenu();
    EnterPractice();
    // Coins are taken in the order 0, 2, 1, so the ending has to depend on the number taken and
    // not on a particular last coin.
    Touch(0);
    Touch(2);
    EXPECT_EQ(State(), "practice");
    Touch(1);
    EXPECT_EQ(State(), "closing");
    EXPECT_TRUE(store.HasKey("TutorialS"));
    Frames(1);
    EXPECT_EQ(Level(), nullptr);
    // Touch ran three frames and one followed, so with these 115 at most 119 have passed since the
    // pickup, just short of the 120 that make two seconds. The next five go past it.
    Frames(115);
    EXPECT_EQ(State(), "closing");
    Frames(5);
    EXPECT_EQ(State(), "menu");
    EXPECT_FALSE(IsActive("tutorialGameEndPanel"));
}

TEST_F(Tutorial, LoadingCaptionFollowsItsKeyFramesInBothLanguages) {
    OpenMenu();
    auto* caption = Find("tutorialGameEndPanel/Card/LoadingCaption");
    ASSERT_NE(caption, nullptr);
    // Two parents up from the caption is the closing panel; showing it directly avoids playing
    // through the practice first.
    caption->parent()->parent()->SetActive(true);
    Frames(1);
    auto* anim = caption->GetComponent<tutorial::textanim>();
    struct Case {
        void (tutorial::textanim::*frame)();
        const char* english;
        const char* turkish;
    };
    const Case cases[] = {{&tutorial::textanim::FirstFrame, "Loading", "Yükleniyor"},
                          {&tutorial::textanim::SecondFrame, "Loading.", "Yükleniyor."},
                          {&tutorial::textanim::ThirdFrame, "Loading..", "Yükleniyor.."},
                          {&tutorial::textanim::fourthFrame, "Loading...", "Yükleniyor..."}};
    // The key-frame methods are called directly, with the language switched between calls on the
    // same object, so each call has to read the language anew.
    for (const Case& c : cases) {
        store.SetString("Language", "Turkish");
        (anim->*c.frame)();
        EXPECT_EQ(TextOf("LoadingCaption"), c.turkish);
        store.SetString("Language", "");
        (anim->*c.frame)();
        EXPECT_EQ(TextOf("LoadingCaption"), c.english);
    }
    // Its animation calls the four frames in turn.
    store.SetString("Language", "English");
    // The loop left the caption at "Loading...", so finding "Loading." after 20 frames shows that
    // the animation itself has changed the text.
    Frames(20);
    EXPECT_EQ(TextOf("LoadingCaption"), "Loading.");
}

} // namespace
} // namespace tutorial_tests
