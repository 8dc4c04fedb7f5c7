/*
 * Runs the start-up screen from Awake: stored settings are brought up to date first, then a
 * coroutine plays the sound, swaps the logo for the splash panel and schedules the load of "Menu".
 * Update drives the loading bar separately and does nothing until the coroutine has made the
 * splash panel active. The daily reward is not paid here, only marked as due in the preferences.
 */
#include "menu/daily_reward_timer.h"

#include "core/state/pref_keys.h"
#include "menu/daily_reward_calendar.h"
#include "menu/language_rule.h"
#include "platform/clock.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace menu {

void DailyRewardTimer::Awake() {
    GetStartSettings();
    StartCoroutine(LogoTimer());
}

void DailyRewardTimer::GetStartSettings() {
    platform::Prefs& prefs = platform::GetPrefs();
    const platform::DateTime today = platform::GetClock().Now();
    if (prefs.HasKey(core::keys::DailyRewardDay)) {
        // This method only raises the flag, so an unclaimed reward is still due at the next start;
        // DailyReward's ClaimButton lowers it.
        if (DailyRewardCalendar::IsNewDay(prefs, today)) prefs.SetInt(core::keys::IsDailyRewardClaimable, 1);
    } else {
        // A first start has no earlier day to compare with, so the reward is due at once and today
        // becomes the recorded day.
        prefs.SetInt(core::keys::IsDailyRewardClaimable, 1);
        DailyRewardCalendar::Record(prefs, today);
    }
    // Has to come before IsTurkish, which reads this key: a Turkish device would otherwise get the
    // English panel on its first start.
    if (!prefs.HasKey(core::keys::Language)) prefs.SetString(core::keys::Language, LanguageFromSystem());
    const bool tr = IsTurkish();
    if (loadingPanelTr) loadingPanelTr->SetActive(tr);
    if (loadingPanelEng) loadingPanelEng->SetActive(!tr);
}

platform::Task DailyRewardTimer::LogoTimer() {
    co_await platform::WaitSeconds{kSoundDelaySec};
    platform::Prefs& prefs = platform::GetPrefs();
    // With no setting stored, sound is switched on and plays at volume 1. Later the stored number
    // itself is the volume, and 0 means silence.
    if (!prefs.HasKey(core::keys::Sounds)) {
        prefs.SetInt(core::keys::Sounds, 1);
        if (splashAudioSource && splashAudioClip) splashAudioSource->PlayOneShot(splashAudioClip, 1);
    } else if (prefs.GetInt(core::keys::Sounds) != 0) {
        if (splashAudioSource && splashAudioClip)
            splashAudioSource->PlayOneShot(splashAudioClip, static_cast<float>(prefs.GetInt(core::keys::Sounds)));
    }
    co_await platform::WaitSeconds{kLogoSec};
    if (splashPanel) splashPanel->SetActive(true);
    if (companyLogoPanel) companyLogoPanel->SetActive(false);
    Invoke("OpenMenu", kSplashSec);
}

void DailyRewardTimer::Update() {
    // Time counts only while the splash panel is visible, so the logo's share of the wait does not
    // move the bar.
    if (!splashPanel || !splashPanel->activeInHierarchy()) return;
    barTimer += platform::GetTime().deltaTime();
    if (barTimer < kSplashSec) {
        if (loadingBarImageTr) loadingBarImageTr->fillAmount = barTimer;
        if (loadingBarImageEng) loadingBarImageEng->fillAmount = barTimer;
    }
}

void DailyRewardTimer::OpenMenu() { platform::SceneManager::LoadScene("Menu"); }

void DailyRewardTimer::fields(platform::Fields& f) {
    f.Field("loadingBarImageTr", loadingBarImageTr);
    f.Field("loadingBarImageEng", loadingBarImageEng);
    f.Field("loadingPanelTr", loadingPanelTr);
    f.Field("loadingPanelEng", loadingPanelEng);
    f.Field("companyLogoPanel", companyLogoPanel);
    f.Field("splashPanel", splashPanel);
    f.Field("splashAudioSource", splashAudioSource);
    f.Field("splashAudioClip", splashAudioClip);
    f.Field("barTimer", barTimer);
    f.Operation("OpenMenu", this, &DailyRewardTimer::OpenMenu);
}

} // namespace menu
