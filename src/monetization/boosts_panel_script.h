#pragma once

#include "platform/component.h"
#include "platform/drawing.h"
#include "platform/ui.h"

#include <string>
#include <vector>

namespace monetization {

/// The boosts panel: three pages of boosts that act on the placed level at once. Seven switch one
/// kind of hazard off for 50 coins, the skip costs 100. Short of coins, the player is sent to the
/// watch-ad offer (ten coins or fewer missing) or to the coin store. The panel finds the hazards by
/// tag among the placed level's direct children, and stops turrets and traps through their timing
/// flags (`TurretScript.isTimeTurret`, `TrapSpikeScript.isTimeSpikeUp`), found by name in their fields.
class BoostsPanelScript final : public platform::Component {
    DORVEL_COMPONENT(BoostsPanelScript)
public:
    platform::Ref<platform::GameObject> boostsFirstPanel;
    platform::Ref<platform::GameObject> boostsSecondPanel;
    platform::Ref<platform::GameObject> boostsThirdPanel;
    platform::Ref<platform::Button> leftButton;
    platform::Ref<platform::Button> rightButton;
    int PageBoost = 1;
    bool isOctobusExist = false;
    bool isThornExist = false;
    bool isTurretExist = false;
    bool isSpikeExist = false;
    bool isKeyExist = false;
    bool isSlimerExist = false;
    bool isLaserExist = false;
    platform::Ref<platform::GameObject> LevelUpPanel;
    platform::Ref<platform::GameObject> WorldEndPanel;
    platform::Ref<platform::GameObject> BoostPanel;
    platform::Ref<platform::Button> WatchAdsButton;
    platform::Ref<platform::Button> noThornButton;
    platform::Ref<platform::Button> noOctobusButton;
    platform::Ref<platform::Button> noKeyButton;
    platform::Ref<platform::Button> noSpikeButton;
    platform::Ref<platform::Button> noTurretButton;
    platform::Ref<platform::Button> skipLevelButton;
    platform::Ref<platform::Button> noSlimerButton;
    platform::Ref<platform::Button> noLaserButton;
    int skiplevel = 0;
    platform::Ref<platform::Text> coinValueText;
    platform::Ref<platform::Text> SkipInfoValueText;
    /// The smoke puff placed where a boost acted (a template).
    platform::Ref<platform::GameObject> SmokeParticle;
    bool isPlayerBoughtSomething = false;
    platform::Ref<platform::Text> removeSpikes;
    platform::Ref<platform::Text> removeMonsters;
    platform::Ref<platform::Text> skipLevel;
    platform::Ref<platform::Text> disableFlames;
    platform::Ref<platform::Text> openChest;
    platform::Ref<platform::Text> disableTurrets;
    platform::Ref<platform::Text> disableLaser;
    platform::Ref<platform::Text> RemoveSlime;
    std::vector<const platform::Sprite*> ChangingSpirite;
    const platform::Sprite* MonsterForWorld2 = nullptr;
    platform::Ref<platform::Image> MonsterObject;
    std::vector<platform::Ref<platform::Text>> changingText;
    std::vector<platform::Ref<platform::Image>> ChangingObject;
    std::vector<std::string> ChangeAnotherText;
    platform::Ref<platform::GameObject> WatcBtnn;

    void WatchAds();
    void CloseButton();
    void LeftButton();
    void RightButton();
    void NoSpikeButton();
    void NoOctobusButton();
    void NoThornButton();
    void NoKeyButton();
    void NoTurretButton();
    void NoLaser();
    void NoSlimerMonster();
    void SkipLevelButton();
    void GetStartFucntion();
    void GetButtonsInteractable();
    void ChangeSprite();
    void IsDirectionButtonsInteractable() {}

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void SetPage();
    void IsSpikeExist();
    void IsOctobusExist();
    void IsThornExist();
    void IsKeyExist();
    void IsTurretExist();
    void IsLlaserExist();
    void IsSlimerExist();
    void IsPlayerBoughtSomething();
};

} // namespace monetization
