/*
 * Runs the daily reward popup: it works out the streak at Start, pays the coins on a claim and
 * closes the popup when its time is up. The streak is judged against the day held by
 * DailyRewardCalendar, which ClaimButton replaces with today, so Start has to read it before the
 * claim. Claiming and running out of time both end in Close, which swaps the popup for the main
 * menu.
 */
#include "menu/daily_reward.h"

#include "core/state/pref_keys.h"
#include "menu/daily_reward_calendar.h"
#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "menu/service_call.h"
#include "platform/clock.h"
#include "platform/prefs.h"
#include "platform/time.h"

#include <string>

namespace menu {

void DailyReward::Start() {
    platform::Prefs& prefs = platform::GetPrefs();
    if (!prefs.HasKey(core::keys::DailyReardCounter)) prefs.SetInt(core::keys::DailyReardCounter, 0);
    const platform::DateTime today = platform::GetClock().Now();
    // A reward recorded yesterday raises the counter by one, say from 4 to 5; a longer gap or the
    // same day gives 1.
    const int streak =
        DailyRewardCalendar::IsNextDay(prefs, today) ? prefs.GetInt(core::keys::DailyReardCounter) + 1 : 1;
    prefs.SetInt(core::keys::DailyReardCounter, streak);
    if (dailyRewardDayCounterText)
        dailyRewardDayCounterText->text = std::to_string(prefs.GetInt(core::keys::DailyReardCounter));
}

void DailyReward::Update() {
    timer += platform::GetTime().deltaTime();
    if (timer > kAutoCloseSec) {
        timer = 0;
        Close();
    }
}

void DailyReward::Close() {
    if (MainSceneUIManager* ui = MainSceneManager::UI()) {
        SetPanel(ui->dailyRewardPopup, false);
        SetPanel(ui->mainMenu, true);
    }
}

void DailyReward::ClaimButton() {
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(core::keys::TotalCoin, prefs.GetInt(core::keys::TotalCoin) + kReward);
    // The flag and the recorded day change together: the start-up screen raises the flag again
    // only when the date differs from the recorded one.
    prefs.SetInt(core::keys::IsDailyRewardClaimable, 0);
    DailyRewardCalendar::Record(prefs, platform::GetClock().Now());
    Close();
}

void DailyReward::WatchAdButton() {
    PlayButtonClick();
    CallServiceOperation(MainSceneManager::Ad(), "ShowRewardedAd");
}

void DailyReward::fields(platform::Fields& f) {
    f.Field("dailyRewardDayCounterText", dailyRewardDayCounterText);
    f.Field("timer", timer);
    f.Operation("ClaimButton", this, &DailyReward::ClaimButton);
    f.Operation("WatchAdButton", this, &DailyReward::WatchAdButton);
}

} // namespace menu
