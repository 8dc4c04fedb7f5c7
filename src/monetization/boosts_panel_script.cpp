/*
 * Runs the in-game shop where coins remove hazards from the placed level or skip it. Opening the
 * panel scans the level's direct children and raises a flag for each kind of hazard found; Update
 * turns the flags and PageBoost into enabled buttons and the visible page. The seven hazard
 * buttons go through BuyBoost, which charges, applies the effect, lowers the flag and resumes
 * play. SkipLevelButton has its own price and leads to a level-up or world-end panel. A player who
 * is short of coins is sent to the video offer or the coin store.
 */
#include "monetization/boosts_panel_script.h"

#include "core/ad_service.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/state/language.h"
#include "core/state/pref_keys.h"
#include "core/timed_hazard.h"
#include "core/world_bounds.h"
#include "platform/prefs.h"
#include "platform/scene.h"

#include <cstddef>
#include <functional>

namespace monetization {

namespace {

// Price in coins of each of the seven hazard boosts; skipping a level uses kSkipPrice.
constexpr int kBoostPrice = 50;
constexpr int kSkipPrice = 100;
// Ten coins or fewer missing: the watch-ad offer can make up the difference.
constexpr int kWatchAdReach = 10;
constexpr float kSmokeLifeSec = 2;

// Null covers both a missing level manager and a level not yet placed; callers treat the two
// alike.
platform::GameObject* PlacedLevel() {
    core::LevelManager* level = core::Managers::Level();
    return level ? level->spawnedLevel.Get() : nullptr;
}

// A hazard without a timer counts as not running. Turrets and "FireUp" hazards stay in the level
// after a purchase with their timers stopped, so this test keeps them from being offered again.
bool IsRunning(const platform::GameObject& hazard) {
    const core::TimedHazard* timed = core::FindTimedHazard(hazard);
    return timed && timed->IsTimerRunning();
}

void Stop(const platform::GameObject& hazard) {
    if (core::TimedHazard* timed = core::FindTimedHazard(hazard)) timed->StopTimer();
}

// Whether any direct child of the placed level qualifies.
bool AnyChild(const std::function<bool(const platform::GameObject&)>& qualifies) {
    platform::GameObject* level = PlacedLevel();
    if (!level) return false;
    for (const auto& child : level->children())
        if (qualifies(*child)) return true;
    return false;
}

void Click() {
    if (core::AudioManager* audio = core::Managers::Audio())
        audio->PlayCoinSource(audio->button, static_cast<float>(platform::GetPrefs().GetInt(core::keys::Sounds)));
}

void Show(const platform::Ref<platform::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

} // namespace

// Runs at each opening, so the flags reflect the level placed now. ChangeSprite must follow
// GetStartFucntion: where both write to the same label, the world 3 caption has to win over the
// general one.
void BoostsPanelScript::OnEnable() {
    GetStartFucntion();
    ChangeSprite();
    if (platform::GameObject* watch = WatcBtnn.Get())
        if (auto* button = watch->GetComponent<platform::Button>()) {
            core::AdService* ads = core::Managers::Ads();
            // Without an ad service the button is disabled. The state is taken at opening; Update
            // does not refresh it.
            button->interactable = ads && ads->IsRewardedAdLoaded();
        }
}

void BoostsPanelScript::Start() {
    ChangeSprite();
    PageBoost = 1;
    // Hides the "already passed" note until SkipLevelButton has a reason to show it.
    if (SkipInfoValueText) SkipInfoValueText->gameObject().SetActive(false);
    platform::GetPrefs().SetInt(core::keys::isSkipLevel, 0);
}

// Because the view is rebuilt from the flags, PageBoost and the stored balance every frame, the
// other methods only change those values and need not touch the buttons or pages themselves.
void BoostsPanelScript::Update() {
    GetButtonsInteractable();
    if (coinValueText) coinValueText->text = std::to_string(platform::GetPrefs().GetInt(core::keys::TotalCoin));
    SetPage();
}

void BoostsPanelScript::GetStartFucntion() {
    if (coinValueText) coinValueText->text = std::to_string(platform::GetPrefs().GetInt(core::keys::TotalCoin));
    // Marks purchases since this opening only; BuyBoost sets it again.
    isPlayerBoughtSomething = false;
    auto caption = [](const platform::Ref<platform::Text>& label, const char* english, const char* turkish) {
        if (label) label->text = core::PickText(english, turkish);
    };
    caption(removeSpikes, "Remove Spikes", "Dikenleri Kaldır");
    caption(removeMonsters, "Remove Monsters", "Canavarları Kaldır");
    caption(skipLevel, "Skip Level", "Bölümü atla");
    caption(disableFlames, "Disable Flames", "Alevleri Söndür");
    caption(openChest, "Open Chests", "Sandıkları Aç");
    caption(disableTurrets, "Disable Turrets", "Taretleri Kapat");
    caption(disableLaser, "Disable Laser", "Lazerleri Kapat");
    caption(RemoveSlime, "Remove Slime", "Slime Kaldır");
    caption(SkipInfoValueText, "Level has Already Passed.", "Level Zaten Geçildi.");
    IsOctobusExist();
    IsThornExist();
    IsTurretExist();
    IsSpikeExist();
    IsKeyExist();
    IsSlimerExist();
    IsLlaserExist();
}

// The flags alone decide, not the balance: a player with too few coins can still press, and
// BuyBoost then leads to the video offer or the store.
void BoostsPanelScript::GetButtonsInteractable() {
    auto enable = [](const platform::Ref<platform::Button>& button, bool on) {
        if (button) button->interactable = on;
    };
    enable(noTurretButton, isTurretExist);
    enable(noThornButton, isThornExist);
    enable(noOctobusButton, isOctobusExist);
    enable(noSpikeButton, isSpikeExist);
    enable(noKeyButton, isKeyExist);
    enable(noSlimerButton, isSlimerExist);
    enable(noLaserButton, isLaserExist);
}

// A page outside 1 to 3 leaves panels and arrows as they were. Otherwise exactly one page is
// requested visible, and the arrow is disabled at either end: page 1 turns off left, page 3 turns
// off right.
void BoostsPanelScript::SetPage() {
    if (PageBoost < 1 || PageBoost > 3) return;
    Show(boostsFirstPanel, PageBoost == 1);
    Show(boostsSecondPanel, PageBoost == 2);
    Show(boostsThirdPanel, PageBoost == 3);
    if (leftButton) leftButton->interactable = PageBoost != 1;
    if (rightButton) rightButton->interactable = PageBoost != 3;
}

// The checks only ever raise their flag; a purchase lowers it.
void BoostsPanelScript::IsOctobusExist() {
    if (AnyChild([](const platform::GameObject& c) { return c.CompareTag("Octobus"); })) isOctobusExist = true;
}
// Unlike the tag-only checks, a thorn must also be active itself to enable its button.
void BoostsPanelScript::IsThornExist() {
    if (AnyChild([](const platform::GameObject& c) { return c.CompareTag("Thorn") && c.activeSelf(); }))
        isThornExist = true;
}
void BoostsPanelScript::IsTurretExist() {
    if (AnyChild([](const platform::GameObject& c) { return c.CompareTag("Turret") && IsRunning(c); }))
        isTurretExist = true;
}
void BoostsPanelScript::IsSpikeExist() {
    if (AnyChild([](const platform::GameObject& c) { return c.CompareTag("FireUp") && IsRunning(c); }))
        isSpikeExist = true;
}
void BoostsPanelScript::IsKeyExist() {
    if (AnyChild([](const platform::GameObject& c) { return c.CompareTag("Key"); })) isKeyExist = true;
}
void BoostsPanelScript::IsSlimerExist() {
    if (AnyChild([](const platform::GameObject& c) { return c.CompareTag("ExSlimer"); })) isSlimerExist = true;
}
// Looks one level deeper than the other checks. NoLaser destroys the guns and keeps their "laser"
// parent, so the parent alone must not count as a hazard.
void BoostsPanelScript::IsLlaserExist() {
    auto hasGun = [](const platform::GameObject& c) {
        if (!c.CompareTag("laser")) return false;
        for (const auto& gun : c.children())
            if (gun->CompareTag("laserGun")) return true;
        return false;
    };
    if (AnyChild(hasGun)) isLaserExist = true;
}

void BoostsPanelScript::IsPlayerBoughtSomething() {
    if (isPlayerBoughtSomething && coinValueText)
        coinValueText->text = std::to_string(platform::GetPrefs().GetInt(core::keys::TotalCoin));
}

namespace {

// Shared steps of the seven hazard boosts: charge, act on every matching child, resume play, or send
// the player where the missing coins can be had.
void BuyBoost(BoostsPanelScript& panel, bool& flag,
              const std::function<void(platform::GameObject& child, std::vector<platform::Vector3>& smokeAt)>& act) {
    platform::Prefs& prefs = platform::GetPrefs();
    int coins = prefs.GetInt(core::keys::TotalCoin);
    core::PopupManager* popup = core::Managers::Popup();
    // Exactly 50 coins is enough and leaves a balance of 0.
    if (coins >= kBoostPrice) {
        Click();
        std::vector<platform::Vector3> smokeAt;
        if (platform::GameObject* level = PlacedLevel())
            for (const auto& child : level->children()) act(*child, smokeAt);
        // `act` only collects positions, so the effect is made here for all boosts alike, and an
        // unset SmokeParticle costs nothing but the smoke. Each copy is scheduled for removal as
        // soon as it is created.
        if (platform::GameObject* smoke = panel.SmokeParticle.Get())
            for (const platform::Vector3& at : smokeAt)
                platform::Destroy(platform::Instantiate(*smoke, at), kSmokeLifeSec);
        // Reads the balance again instead of using `coins`, so a change made while `act` ran is
        // not overwritten.
        prefs.SetInt(core::keys::TotalCoin, prefs.GetInt(core::keys::TotalCoin) - kBoostPrice);
        // `flag` refers to the panel's own member, so lowering it disables the matching button at
        // the next Update.
        flag = false;
        // Accepting the offer left the count at 3; the purchase settles it, so the count starts
        // over.
        prefs.SetInt(core::keys::PlayerDeadCounter, 0);
        panel.isPlayerBoughtSomething = true;
        if (core::GameManager* game = core::Managers::Game()) game->isGameActive = true;
        if (popup) {
            Show(popup->inGameUI, true);
            Show(popup->boostsPopup, false);
        }
    } else if (popup) {
        // With 43 coins, 43 >= 40 picks the video offer, since 10 more make 53. With 39 a video
        // would give only 49, so the coin store opens instead.
        Show(coins >= kBoostPrice - kWatchAdReach ? popup->offerWatchAdPanel : popup->coinStorePanel, true);
        Show(popup->boostsPopup, false);
    }
}

// Removes every direct child tagged `tag` (at the end of the frame), with smoke where it stood.
auto RemoveTagged(const char* tag) {
    // Captures the tag as a pointer, so pass a string literal or another string that outlives the
    // returned function.
    return [tag](platform::GameObject& child, std::vector<platform::Vector3>& smokeAt) {
        if (!child.CompareTag(tag)) return;
        smokeAt.push_back(child.GetPosition());
        platform::Destroy(&child);
    };
}

} // namespace

// The flag and the tag in each of these calls must match those of the corresponding Exist check;
// otherwise a purchase would clear one hazard and disable the button of another.
void BoostsPanelScript::NoThornButton() { BuyBoost(*this, isThornExist, RemoveTagged("Thorn")); }
void BoostsPanelScript::NoOctobusButton() { BuyBoost(*this, isOctobusExist, RemoveTagged("Octobus")); }
void BoostsPanelScript::NoSlimerMonster() { BuyBoost(*this, isSlimerExist, RemoveTagged("ExSlimer")); }

// Removes "Frame" children along with the keys, each with its own smoke. IsKeyExist looks for
// "Key" alone, so frames by themselves do not enable the button.
void BoostsPanelScript::NoKeyButton() {
    BuyBoost(*this, isKeyExist, [](platform::GameObject& child, std::vector<platform::Vector3>& smokeAt) {
        if (!child.CompareTag("Key") && !child.CompareTag("Frame")) return;
        smokeAt.push_back(child.GetPosition());
        platform::Destroy(&child);
    });
}

// Stops the timers and leaves the turrets standing. IsTurretExist asks for a running timer, so the
// stopped ones are not found at the next opening.
void BoostsPanelScript::NoTurretButton() {
    BuyBoost(*this, isTurretExist, [](platform::GameObject& child, std::vector<platform::Vector3>& smokeAt) {
        if (!child.CompareTag("Turret")) return;
        Stop(child);
        smokeAt.push_back(child.GetPosition());
    });
}

// Works like the turret boost; smoke also appears at a "FireUp" child that has no timer to stop.
void BoostsPanelScript::NoSpikeButton() {
    BuyBoost(*this, isSpikeExist, [](platform::GameObject& child, std::vector<platform::Vector3>& smokeAt) {
        if (!child.CompareTag("FireUp")) return;
        Stop(child);
        smokeAt.push_back(child.GetPosition());
    });
}

void BoostsPanelScript::NoLaser() {
    BuyBoost(*this, isLaserExist, [](platform::GameObject& child, std::vector<platform::Vector3>& smokeAt) {
        if (!child.CompareTag("laser")) return;
        // Destroying guns while walking the same list works because platform::Destroy takes effect
        // at the end of the frame, not inside the loop.
        for (const auto& gun : child.children())
            if (gun->CompareTag("laserGun")) {
                smokeAt.push_back(gun->GetPosition());
                platform::Destroy(gun.get());
            }
    });
}

// Does not use BuyBoost: the price differs, nothing in the level is touched and play is not
// resumed.
void BoostsPanelScript::SkipLevelButton() {
    platform::Prefs& prefs = platform::GetPrefs();
    int i = prefs.GetInt(core::keys::CurrentLevel);
    int c = prefs.GetInt(core::keys::TotalCoin);
    core::PopupManager* popup = core::Managers::Popup();
    // A current level below the stored count has been passed already: level 3 with a count of 5
    // shows the note and returns before anything is charged.
    if (i < prefs.GetInt(core::keys::LevelCount)) {
        if (SkipInfoValueText) SkipInfoValueText->gameObject().SetActive(true);
        return;
    }
    if (c >= kSkipPrice) {
        skiplevel = 1;
        prefs.SetInt(core::keys::Skip, 1);
        prefs.SetInt(core::keys::PlayerDeadCounter, 0);
        Click();
        prefs.SetInt(core::keys::TotalCoin, c - kSkipPrice);
        Show(BoostPanel, false);
        core::LevelManager* level = core::Managers::Level();
        // Without a level manager the result is 0, which matches no world, so the level-up panel
        // follows.
        const int ending = level ? core::WorldBounds::FromTemplates(level->worldallLevels).WorldEndingAt(i) : 0;
        // Starts at the world-end panel; only the last branch points it elsewhere.
        platform::Ref<platform::GameObject>* next = &WorldEndPanel;
        // Tests whether the key exists, not its value. The first skip at the end of a world writes
        // the key and shows the world-end panel; later skips there find it and show the level-up
        // panel. Only world 1 also sets SecondArena.
        if (ending == 1 && !prefs.HasKey(core::keys::World1C)) {
            prefs.SetInt(core::keys::SecondArena, 1);
            prefs.SetInt(core::keys::World1C, 1);
        } else if (ending == 2 && !prefs.HasKey(core::keys::World2C)) {
            prefs.SetInt(core::keys::World2C, 1);
        } else if (ending == 3 && !prefs.HasKey(core::keys::World3C)) {
            prefs.SetInt(core::keys::World3C, 1);
        } else {
            next = &LevelUpPanel;
        }
        // Play stays held and the display hidden: the panel that follows carries on as after a win.
        Show(*next, true);
    } else if (popup) {
        // The same split as in BuyBoost at the higher price: 90 to 99 coins lead to the video
        // offer, 89 or fewer to the store.
        Show(c >= kSkipPrice - kWatchAdReach ? popup->offerWatchAdPanel : popup->coinStorePanel, true);
        Show(popup->boostsPopup, false);
    }
}

// Only asks for the video and adds no coins itself. The panel is left open, and Update shows the
// new balance once a reward has been stored.
void BoostsPanelScript::WatchAds() {
    if (core::AdService* ads = core::Managers::Ads()) ads->ShowRewardedAd();
}

// Resumes play without resetting PlayerDeadCounter, unlike a purchase or a refused offer.
void BoostsPanelScript::CloseButton() {
    Click();
    if (core::GameManager* game = core::Managers::Game()) game->isGameActive = true;
    if (core::PopupManager* popup = core::Managers::Popup()) {
        Show(popup->inGameUI, true);
        Show(popup->boostsPopup, false);
    }
}

void BoostsPanelScript::LeftButton() {
    Click();
    // Stops at page 1 even if called while the arrow is disabled; RightButton does the same at
    // page 3. The new page appears at the next Update.
    if (PageBoost != 1) --PageBoost;
}

void BoostsPanelScript::RightButton() {
    Click();
    if (PageBoost != 3) ++PageBoost;
}

// Adapts icons and captions to the world of the placed level. Worlds other than 2 and 3 keep what
// is there, as does a panel opened with no level or with one lacking a LevelCompleteScript.
void BoostsPanelScript::ChangeSprite() {
    platform::GameObject* placed = PlacedLevel();
    auto* script = placed ? placed->GetComponent<core::LevelCompleteScript>() : nullptr;
    if (!script) return;
    if (script->worldValue == 2) {
        if (MonsterObject) MonsterObject->sprite = MonsterForWorld2;
    } else if (script->worldValue == 3) {
        // The lists are paired by index and may differ in length: with four images and three
        // sprites, the fourth image keeps its own.
        for (std::size_t k = 0; k < ChangingObject.size(); ++k)
            if (ChangingObject[k] && k < ChangingSpirite.size()) ChangingObject[k]->sprite = ChangingSpirite[k];
        if (core::IsTurkish()) {
            const char* texts[] = {"Dikenleri Kaldır", "Taretleri Kapat", "Canavarları Kaldır"};
            for (std::size_t k = 0; k < 3 && k < changingText.size(); ++k)
                if (changingText[k]) changingText[k]->text = texts[k];
        } else {
            // Ends at the shorter list, so labels without a partner keep their caption.
            for (std::size_t k = 0; k < changingText.size() && k < ChangeAnotherText.size(); ++k)
                if (changingText[k]) changingText[k]->text = ChangeAnotherText[k];
        }
    }
}

// Each name is a separate string, so renaming a C++ member does not change its registered name,
// odd spellings such as "WatcBtnn" included.
void BoostsPanelScript::fields(platform::Fields& f) {
    f.Field("boostsFirstPanel", boostsFirstPanel);
    f.Field("boostsSecondPanel", boostsSecondPanel);
    f.Field("boostsThirdPanel", boostsThirdPanel);
    f.Field("leftButton", leftButton);
    f.Field("rightButton", rightButton);
    f.Field("PageBoost", PageBoost);
    f.Field("isOctobusExist", isOctobusExist);
    f.Field("isThornExist", isThornExist);
    f.Field("isTurretExist", isTurretExist);
    f.Field("isSpikeExist", isSpikeExist);
    f.Field("isKeyExist", isKeyExist);
    f.Field("isSlimerExist", isSlimerExist);
    f.Field("isLaserExist", isLaserExist);
    f.Field("LevelUpPanel", LevelUpPanel);
    f.Field("WorldEndPanel", WorldEndPanel);
    f.Field("BoostPanel", BoostPanel);
    f.Field("WatchAdsButton", WatchAdsButton);
    f.Field("noThornButton", noThornButton);
    f.Field("noOctobusButton", noOctobusButton);
    f.Field("noKeyButton", noKeyButton);
    f.Field("noSpikeButton", noSpikeButton);
    f.Field("noTurretButton", noTurretButton);
    f.Field("skipLevelButton", skipLevelButton);
    f.Field("noSlimerButton", noSlimerButton);
    f.Field("noLaserButton", noLaserButton);
    f.Field("skiplevel", skiplevel);
    f.Field("coinValueText", coinValueText);
    f.Field("SkipInfoValueText", SkipInfoValueText);
    f.Field("SmokeParticle", SmokeParticle);
    f.Field("isPlayerBoughtSomething", isPlayerBoughtSomething);
    f.Field("removeSpikes", removeSpikes);
    f.Field("removeMonsters", removeMonsters);
    f.Field("skipLevel", skipLevel);
    f.Field("disableFlames", disableFlames);
    f.Field("openChest", openChest);
    f.Field("disableTurrets", disableTurrets);
    f.Field("disableLaser", disableLaser);
    f.Field("RemoveSlime", RemoveSlime);
    f.Field("ChangingSpirite", ChangingSpirite);
    f.Field("MonsterForWorld2", MonsterForWorld2);
    f.Field("MonsterObject", MonsterObject);
    f.Field("changingText", changingText);
    f.Field("ChangingObject", ChangingObject);
    f.Field("WatcBtnn", WatcBtnn);
    f.Operation("WatchAds", this, &BoostsPanelScript::WatchAds);
    f.Operation("CloseButton", this, &BoostsPanelScript::CloseButton);
    f.Operation("LeftButton", this, &BoostsPanelScript::LeftButton);
    f.Operation("RightButton", this, &BoostsPanelScript::RightButton);
    f.Operation("NoSpikeButton", this, &BoostsPanelScript::NoSpikeButton);
    f.Operation("NoOctobusButton", this, &BoostsPanelScript::NoOctobusButton);
    f.Operation("NoThornButton", this, &BoostsPanelScript::NoThornButton);
    f.Operation("NoKeyButton", this, &BoostsPanelScript::NoKeyButton);
    f.Operation("NoTurretButton", this, &BoostsPanelScript::NoTurretButton);
    f.Operation("NoLaser", this, &BoostsPanelScript::NoLaser);
    f.Operation("NoSlimerMonster", this, &BoostsPanelScript::NoSlimerMonster);
    f.Operation("SkipLevelButton", this, &BoostsPanelScript::SkipLevelButton);
}

} // namespace monetization
