/*
 * Holds the menu's translated texts in two forms: plain strings that other screens read, and
 * references to labels that the component fills itself. GetStartSettings() refreshes both
 * together, so a reader of the strings should run after it. The tutorial can get its texts through
 * the core::MenuTexts interface without knowing this class.
 */
#pragma once

#include "core/menu_screens.h"
#include "platform/component.h"
#include "platform/ui.h"

#include <string>

namespace menu {

/// Prepares the settings screen's and the tutorial's texts and writes the menu's static labels in
/// the player's language, when created and again on every language change.
class MainSceneTextManager final : public platform::Component, public core::MenuTexts {
    DORVEL_COMPONENT(MainSceneTextManager)
public:
    // These strings are empty until GetStartSettings() has run. Changing one does not alter any
    // label on screen; the settings screen copies the ones it shows.
    std::string tutorialOneText;
    std::string tutorialTwoText;
    std::string settingsText;
    std::string licenceButtonText;
    std::string restoreButtonText;
    std::string languageText;
    std::string turkishButtonText;
    std::string englishButtonText;
    std::string profileText;
    std::string completionText;

    // References to labels that live elsewhere in the scene. Each may be unset, in which case its
    // translation is skipped.
    platform::Ref<platform::Text> removeAdsText;
    platform::Ref<platform::Text> fiftyGoldText;
    platform::Ref<platform::Text> hundredGoldText;
    platform::Ref<platform::Text> twofiftyGoldText;
    platform::Ref<platform::Text> fivehundredGoldText;
    platform::Ref<platform::Text> sevenfiftyGoldText;
    platform::Ref<platform::Text> buyButtonText;
    platform::Ref<platform::Text> removeAdPriceText;
    platform::Ref<platform::Text> fiftyGoldPriceText;
    platform::Ref<platform::Text> hundredGoldPriceText;
    platform::Ref<platform::Text> twoFiftyGoldPriceText;
    platform::Ref<platform::Text> fiveHundredGoldPriceText;
    platform::Ref<platform::Text> sevenFiftyGoldPriceText;
    platform::Ref<platform::Text> dailyRewardText;
    platform::Ref<platform::Text> claimText;
    platform::Ref<platform::Text> dayText;
    platform::Ref<platform::Text> exitGameNoText;
    platform::Ref<platform::Text> exitGameYesText;
    platform::Ref<platform::Text> exitGameText;
    platform::Ref<platform::Text> Arenafirst;
    platform::Ref<platform::Text> ArenaSecond;
    platform::Ref<platform::Text> ArenaThird;
    platform::Ref<platform::Text> YellowFText;
    platform::Ref<platform::Text> IceLandyFText;

    /// Sets the ten strings and the twenty-four labels by the language rule.
    void GetStartSettings();
    // Returns a reference to one of the two tutorial strings above, valid as long as this
    // component.
    const std::string& TutorialText(core::TutorialPage page) const override;

    void fields(platform::Fields& f) override;

protected:
    // Runs GetStartSettings(), so the strings are ready once this component has been created.
    void Awake() override;
};

} // namespace menu
