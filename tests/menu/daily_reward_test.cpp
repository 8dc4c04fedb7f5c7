#include "menu/daily_reward_calendar.h"
#include "menu_fixture.h"

#include "platform/time.h"

#include <gtest/gtest.h>

namespace menu_tests {
namespace {

using platform::DateTime;

class StartupFlow : public MenuFixture {
protected:
    // Runs frames until "Menu" is the scene; returns the scaled time at which it became current.
    float RunUntilMenu() {
        for (int i = 0; i < 600 && SceneName() != "Menu"; ++i) Frames(1);
        return platform::GetTime().time();
    }
};

TEST_F(StartupFlow, FreshStartReachesMenuOnTimeWithTheRewardPopup) {
    Load("Startup");
    EXPECT_TRUE(IsActive("companyLogoPanel"));
    EXPECT_FALSE(IsActive("splashPanel"));
    Frames(120); // 2 s: the splash panel is up and its bar grows
    EXPECT_TRUE(IsActive("splashPanel"));
    EXPECT_FALSE(IsActive("companyLogoPanel"));
    EXPECT_TRUE(IsActive("splashPanel/loadingPanelEng"));
    EXPECT_FALSE(IsActive("splashPanel/loadingPanelTr"));
    const float menuAt = RunUntilMenu();
    ASSERT_EQ(SceneName(), "Menu");
    EXPECT_NEAR(menuAt, 3.85f, 2.5f / 60);

    EXPECT_TRUE(IsActive("dailyRewardPopup"));
    EXPECT_FALSE(IsActive("mainMenu"));
    EXPECT_EQ(TextOf("dailyRewardDayCounterText"), "1");
    EXPECT_EQ(store.GetInt("DailyReardCounter"), 1);

    ASSERT_TRUE(Press("dailyRewardPopup/ClaimButton"));
    EXPECT_EQ(store.GetInt("TotalCoin"), 25);
    EXPECT_EQ(store.GetInt("IsDailyRewardClaimable"), 0);
    EXPECT_FALSE(IsActive("dailyRewardPopup"));
    EXPECT_TRUE(IsActive("mainMenu"));
    Frames(1);
    EXPECT_EQ(TextOf("totalCoinText"), "25");

    // The same day again: no popup.
    Load("Startup");
    RunUntilMenu();
    EXPECT_FALSE(IsActive("dailyRewardPopup"));
    EXPECT_TRUE(IsActive("mainMenu"));
    EXPECT_EQ(store.GetInt("TotalCoin"), 25);
}

TEST_F(StartupFlow, FirstRunKeysComeInOrder) {
    returningPlayer = false;
    Load("Startup");
    RunUntilMenu();
    Frames(2);
    // Start-up: the reward bookkeeping and the language at once, the level screen's way back at its
    // start, "Sounds" with the splash sound at 0.35 s; then the menu's services and the tutorial's
    // flag. The main menu's keys and the reward popup wait until the tutorial is over.
    const std::vector<std::string> expected = {"IsDailyRewardClaimable",
                                               "DailyRewardDay",
                                               "DailyRewardDate",
                                               "Language",
                                               "BackFromGame",
                                               "Sounds",
                                               "Music",
                                               "Vibration",
                                               "Tutorial"};
    EXPECT_EQ(store.created, expected);
    EXPECT_EQ(store.GetString("Language"), "English");
    EXPECT_EQ(store.GetInt("Sounds"), 1);
    EXPECT_EQ(store.GetInt("DailyRewardDay"), 14);
    EXPECT_EQ(store.GetString("DailyRewardDate"), "2026-03-14");
}

TEST_F(StartupFlow, TurkishDeviceGetsTurkishSplashAndLanguage) {
    app.systemLanguage = "Turkish";
    Load("Startup");
    Frames(120);
    EXPECT_EQ(store.GetString("Language"), "Turkish");
    EXPECT_TRUE(IsActive("splashPanel/loadingPanelTr"));
    EXPECT_FALSE(IsActive("splashPanel/loadingPanelEng"));
}

TEST_F(StartupFlow, SoundsOffKeepsTheTimeline) {
    store.SetInt("Sounds", 0);
    Load("Startup");
    EXPECT_NEAR(RunUntilMenu(), 3.85f, 2.5f / 60);
    EXPECT_EQ(store.GetInt("Sounds"), 0);
}

TEST_F(StartupFlow, UnclaimedPopupClosesAfterFifteenSecondsAndStaysDue) {
    Load("Startup");
    RunUntilMenu();
    ASSERT_TRUE(IsActive("dailyRewardPopup"));
    Frames(14 * 60);
    EXPECT_TRUE(IsActive("dailyRewardPopup"));
    Frames(62);
    EXPECT_FALSE(IsActive("dailyRewardPopup"));
    EXPECT_TRUE(IsActive("mainMenu"));
    EXPECT_EQ(store.GetInt("IsDailyRewardClaimable"), 1);
    EXPECT_EQ(store.GetInt("TotalCoin"), 0);
}

// One claim on `claimed`, then a start on `started`: is a reward due, and which streak shows?
struct DayCase {
    const char* name;
    DateTime claimed;
    DateTime started;
    bool withDate; // false: a store from before the full date was kept
    bool due;
    int streak; // after a streak of 4, when due
};

class DailyRewardDays : public StartupFlow, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DailyRewardDays, DueAndStreak) {
    const DayCase& c = GetParam();
    store.SetInt("Sounds", 1);
    store.SetString("Language", "English");
    store.SetInt("DailyRewardDay", c.claimed.day);
    if (c.withDate) store.SetString("DailyRewardDate", menu::DailyRewardCalendar::DateText(c.claimed));
    store.SetInt("IsDailyRewardClaimable", 0);
    store.SetInt("DailyReardCounter", 4);
    clock.Set(c.started);
    Load("Startup");
    RunUntilMenu();
    EXPECT_EQ(store.GetInt("IsDailyRewardClaimable"), c.due ? 1 : 0);
    EXPECT_EQ(IsActive("dailyRewardPopup"), c.due);
    if (c.due) {
        EXPECT_EQ(TextOf("dailyRewardDayCounterText"), std::to_string(c.streak));
        ASSERT_TRUE(Press("dailyRewardPopup/ClaimButton"));
        EXPECT_EQ(store.GetInt("DailyRewardDay"), c.started.day);
        EXPECT_EQ(store.GetString("DailyRewardDate"), menu::DailyRewardCalendar::DateText(c.started));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, DailyRewardDays,
    ::testing::Values(DayCase{"NextDay", {2026, 3, 14}, {2026, 3, 15}, true, true, 5},
                      DayCase{"SameDay", {2026, 3, 14, 8}, {2026, 3, 14, 23}, true, false, 0},
                      DayCase{"TwoDaysLater", {2026, 3, 14}, {2026, 3, 16}, true, true, 1},
                      DayCase{"AcrossMonthEnd", {2026, 1, 31}, {2026, 2, 1}, true, true, 5},
                      DayCase{"AcrossYearEnd", {2025, 12, 31}, {2026, 1, 1}, true, true, 5},
                      DayCase{"LeapDay", {2028, 2, 28}, {2028, 2, 29}, true, true, 5},
                      DayCase{"SameDayNextMonth", {2026, 3, 5}, {2026, 4, 5}, true, true, 1},
                      DayCase{"NextDayNumberNextMonth", {2026, 3, 5}, {2026, 4, 6}, true, true, 1},
                      // Without the full date only the day of the month counts, as the old stores did.
                      DayCase{"OldStoreNextDay", {2026, 3, 14}, {2026, 3, 15}, false, true, 5},
                      DayCase{"OldStoreAcrossMonthEnd", {2026, 1, 31}, {2026, 2, 1}, false, true, 1},
                      DayCase{"OldStoreSameDayNextMonth", {2026, 3, 5}, {2026, 4, 5}, false, false, 0},
                      DayCase{"OldStoreNextDayNumberNextMonth", {2026, 3, 5}, {2026, 4, 6}, false, true, 5}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

TEST_F(StartupFlow, UnreadableDateFallsBackToTheDayOfTheMonth) {
    store.SetInt("DailyRewardDay", 14);
    store.SetString("DailyRewardDate", "14.03.2026");
    store.SetInt("IsDailyRewardClaimable", 0);
    clock.Set({2026, 3, 14, 18});
    Load("Startup");
    RunUntilMenu();
    EXPECT_EQ(store.GetInt("IsDailyRewardClaimable"), 0);
    EXPECT_TRUE(log.ContainsText("\"DailyRewardDate\" holds \"14.03.2026\""));
}

} // namespace
} // namespace menu_tests
