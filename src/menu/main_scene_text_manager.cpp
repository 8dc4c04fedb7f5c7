/*
 * Chooses between the English and Turkish wording of the menu in one pass, GetStartSettings(),
 * which Awake() runs once and which can be run again after the language changes. The pass has two
 * outputs: strings that stay in this component until another screen copies them, and label
 * components whose text is overwritten directly through a table. Screens that copy the strings
 * have to copy them again after each pass, because nothing here notifies them.
 */
#include "menu/main_scene_text_manager.h"

#include "menu/language_rule.h"

namespace menu {
namespace {

// One row of the label table. `label` is a pointer to a member, not to an object, so the table can
// be constant and is applied to whichever manager runs the loop.
struct LabelPair {
    platform::Ref<platform::Text> MainSceneTextManager::*label;
    const char* english;
    const char* turkish;
};

// A label declared in the class changes language only if it has a row here; a new one needs its
// member, its row and its entry in fields(). The price rows are display text chosen by language
// like the rest. Some wordings appear twice because two different labels show the same name.
const LabelPair kLabels[] = {
    {&MainSceneTextManager::YellowFText, "YELLOW FOREST", "SARI ORMAN"},
    {&MainSceneTextManager::IceLandyFText, "ICE LAND", "BUZLU ARAZi"},
    {&MainSceneTextManager::Arenafirst, "YELLOW FOREST", "SARI ORMAN"},
    {&MainSceneTextManager::ArenaSecond, "ICE LAND", "BUZLU ARAZi"},
    {&MainSceneTextManager::ArenaThird, "CANDY LAND", "ŞEKER DÜNYASI"},
    {&MainSceneTextManager::removeAdsText, "Remove Ads", "Reklamları Kaldır"},
    {&MainSceneTextManager::removeAdPriceText, "$2.99", "24.99 TL"},
    {&MainSceneTextManager::fiftyGoldText, "50 Golds", "50 Altın"},
    {&MainSceneTextManager::fiftyGoldPriceText, "$2.99", "24.99 TL"},
    {&MainSceneTextManager::hundredGoldText, "100 Golds", "100 Altın"},
    {&MainSceneTextManager::hundredGoldPriceText, "$4.99", "39.99 TL"},
    {&MainSceneTextManager::twofiftyGoldText, "250 Golds", "250 Altın"},
    {&MainSceneTextManager::twoFiftyGoldPriceText, "$9.99", "84.99 TL"},
    {&MainSceneTextManager::fivehundredGoldText, "500 Golds", "500 altın"},
    {&MainSceneTextManager::fiveHundredGoldPriceText, "$14.99", "124.99 TL"},
    {&MainSceneTextManager::sevenfiftyGoldText, "750 Golds", "750 Altın"},
    {&MainSceneTextManager::sevenFiftyGoldPriceText, "$19.99", "169.99 TL"},
    {&MainSceneTextManager::buyButtonText, "BUY", "SATIN AL"},
    {&MainSceneTextManager::dailyRewardText, "DAILY REWARD", "GÜNLÜK ÖDÜL"},
    {&MainSceneTextManager::claimText, "CLAIM", "TOPLA"},
    {&MainSceneTextManager::dayText, "DAY", "GÜN"},
    {&MainSceneTextManager::exitGameNoText, "NO", "HAYIR"},
    {&MainSceneTextManager::exitGameYesText, "YES", "EVET"},
    {&MainSceneTextManager::exitGameText, "CLOSE GAME", "OYUNU KAPAT"},
};

} // namespace

void MainSceneTextManager::Awake() { GetStartSettings(); }

// Any page other than One gets the second text. The reference points into this component, so its
// content changes with the next GetStartSettings() and it must not outlive the component.
const std::string& MainSceneTextManager::TutorialText(core::TutorialPage page) const {
    return page == core::TutorialPage::One ? tutorialOneText : tutorialTwoText;
}

void MainSceneTextManager::GetStartSettings() {
    // The language is asked once and reused for every text below, so one pass cannot mix the two
    // languages.
    const bool tr = IsTurkish();
    auto pick = [tr](const char* english, const char* turkish) { return std::string(tr ? turkish : english); };
    tutorialOneText = pick("Move the character by touching left or right side of the screen",
                           "Ekranın sağına veya soluna basarak karakteri hareket ettir");
    tutorialTwoText = pick("Collect all the coins and win the game", "Bütün altınları topla ve oyunu kazan");
    settingsText = pick("SETTINGS", "AYARLAR");
    licenceButtonText = pick("PRIVACY", "GiZLiLiK");
    restoreButtonText = pick("RESTORE", "GERi YÜKLE");
    languageText = pick("LANGUAGE", "DiL");
    // The language names are the same in both columns, so players can recognise their own language
    // whichever one is active.
    turkishButtonText = pick("TÜRKÇE", "TÜRKÇE");
    englishButtonText = pick("ENGLISH", "ENGLISH");
    profileText = pick("PROFILE", "PROFiL");
    completionText = pick("COMPLETION", "TAMAMLAMA");
    // `this->*pair.label` turns the row into this object's reference. A label that is not set or
    // no longer exists yields null and is skipped, so a scene may wire only some of them.
    for (const LabelPair& pair : kLabels)
        if (platform::Text* label = (this->*pair.label).Get()) label->text = tr ? pair.turkish : pair.english;
}

// The quoted names are the keys under which the members are listed, so they are kept in step with
// the scene data rather than with the C++ names alone. Listing GetStartSettings lets it be called
// by name.
void MainSceneTextManager::fields(platform::Fields& f) {
    f.Field("tutorialOneText", tutorialOneText);
    f.Field("tutorialTwoText", tutorialTwoText);
    f.Field("settingsText", settingsText);
    f.Field("licenceButtonText", licenceButtonText);
    f.Field("restoreButtonText", restoreButtonText);
    f.Field("languageText", languageText);
    f.Field("turkishButtonText", turkishButtonText);
    f.Field("englishButtonText", englishButtonText);
    f.Field("profileText", profileText);
    f.Field("completionText", completionText);
    f.Field("removeAdsText", removeAdsText);
    f.Field("fiftyGoldText", fiftyGoldText);
    f.Field("hundredGoldText", hundredGoldText);
    f.Field("twofiftyGoldText", twofiftyGoldText);
    f.Field("fivehundredGoldText", fivehundredGoldText);
    f.Field("sevenfiftyGoldText", sevenfiftyGoldText);
    f.Field("buyButtonText", buyButtonText);
    f.Field("removeAdPriceText", removeAdPriceText);
    f.Field("fiftyGoldPriceText", fiftyGoldPriceText);
    f.Field("hundredGoldPriceText", hundredGoldPriceText);
    f.Field("twoFiftyGoldPriceText", twoFiftyGoldPriceText);
    f.Field("fiveHundredGoldPriceText", fiveHundredGoldPriceText);
    f.Field("sevenFiftyGoldPriceText", sevenFiftyGoldPriceText);
    f.Field("dailyRewardText", dailyRewardText);
    f.Field("claimText", claimText);
    f.Field("dayText", dayText);
    f.Field("exitGameNoText", exitGameNoText);
    f.Field("exitGameYesText", exitGameYesText);
    f.Field("exitGameText", exitGameText);
    f.Field("Arenafirst", Arenafirst);
    f.Field("ArenaSecond", ArenaSecond);
    f.Field("ArenaThird", ArenaThird);
    f.Field("YellowFText", YellowFText);
    f.Field("IceLandyFText", IceLandyFText);
    f.Operation("GetStartSettings", this, &MainSceneTextManager::GetStartSettings);
}

} // namespace menu
