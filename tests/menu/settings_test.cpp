/*
 * Drives the menu's settings screen through a simulated menu scene and checks that three views of
 * a setting agree: the stored preference, the live audio source and the visible captions or
 * off-images. Tests seed the store before the scene loads when they need a starting value, then
 * press buttons by path and read the results. Most go through a shared helper that walks from the
 * main menu into settings, while a few call the settings and sound services directly.
 */
#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_manager.h"
#include "menu/main_scene_settings_manager.h"
#include "menu_fixture.h"

#include "platform/sound.h"

#include <gtest/gtest.h>

namespace menu_tests {
namespace {

// Keeps the route into the settings menu in one place, so a test can seed the store first and then
// open the screen with those values in force.
class SettingsScreen : public MenuFixture {
protected:
    // Loads the scene afresh, so it can be called repeatedly in one test. The ASSERT macros need a
    // void return, and a failure here leaves only this helper, not the test that called it.
    void OpenSettings() {
        Load("Menu");
        Frames(1);
        ASSERT_TRUE(Press("mainMenu/SettingsButton"));
        ASSERT_TRUE(IsActive("settingsMenu"));
    }
    // Reads the component's own volume rather than the stored number, so a setting that is saved
    // but not applied shows up as a mismatch.
    float MusicSourceVolume() const { return Find("BackGroundMusic")->GetComponent<platform::AudioSource>()->volume; }
};

TEST_F(SettingsScreen, FirstVisitStoresTheSettingsServiceDefaults) {
    Load("Menu");
    // The settings service is created before the sound service becomes active, so its 0.5 wins.
    EXPECT_FLOAT_EQ(store.GetFloat("Music"), 0.5f);
    EXPECT_FLOAT_EQ(MusicSourceVolume(), 0.5f);
    EXPECT_EQ(store.GetInt("Sounds"), 1);
    EXPECT_EQ(store.GetInt("Vibration"), 1);
    EXPECT_EQ(store.GetString("Language"), "English");
    EXPECT_TRUE(Find("BackGroundMusic")->GetComponent<platform::AudioSource>()->loop);
}

TEST_F(SettingsScreen, SoundServiceStoresMusicUnscaled) {
    Load("Menu");
    // The settings service halves what it is given; the sound service's own control does not.
    menu::MainSceneManager::Settings()->ChangeMusicVolume(0.25f);
    // Given 0.25, the settings service stores 0.25 * 0.5 = 0.125, while the sound service below
    // stores the full 0.25.
    EXPECT_FLOAT_EQ(store.GetFloat("Music"), 0.125f);
    menu::MainSceneManager::Audio()->ChangeMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(store.GetFloat("Music"), 0.25f);
    EXPECT_FLOAT_EQ(MusicSourceVolume(), 0.25f);
    menu::MainSceneManager::Audio()->ChangeSoundsVolume(0);
    // Sounds is kept as an integer flag, unlike Music, which is a float level. The button sound
    // source has to drop to zero along with it.
    EXPECT_EQ(store.GetInt("Sounds"), 0);
    EXPECT_FLOAT_EQ(Find("ButtonSounds")->GetComponent<platform::AudioSource>()->volume, 0);
}

TEST_F(SettingsScreen, TogglesStoreTheirValues) {
    OpenSettings();
    // Music starts at the first-visit 0.5 (on): off stores 0, on stores half of 0.25.
    ASSERT_TRUE(Press("settingsMenu/MusicButton"));
    EXPECT_FLOAT_EQ(store.GetFloat("Music"), 0);
    EXPECT_TRUE(IsActive("musicOffImage"));
    EXPECT_FLOAT_EQ(MusicSourceVolume(), 0);
    // Turning music back on does not bring back the earlier 0.5. It stores 0.125, so an off and on
    // cycle leaves the music quieter than on a first visit.
    ASSERT_TRUE(Press("settingsMenu/MusicButton"));
    EXPECT_FLOAT_EQ(store.GetFloat("Music"), 0.125f);
    EXPECT_FALSE(IsActive("musicOffImage"));
    EXPECT_FLOAT_EQ(MusicSourceVolume(), 0.125f);

    // Sounds and Vibration flip between the integers 1 and 0, and the off-image is shown just
    // while the stored value is 0.
    ASSERT_TRUE(Press("settingsMenu/SoundsEffectButton"));
    EXPECT_EQ(store.GetInt("Sounds"), 0);
    EXPECT_TRUE(IsActive("soundOffImage"));
    ASSERT_TRUE(Press("settingsMenu/SoundsEffectButton"));
    EXPECT_EQ(store.GetInt("Sounds"), 1);
    EXPECT_FALSE(IsActive("soundOffImage"));

    ASSERT_TRUE(Press("settingsMenu/VibrationButton"));
    EXPECT_EQ(store.GetInt("Vibration"), 0);
    EXPECT_TRUE(IsActive("vibrationOffImage"));
    ASSERT_TRUE(Press("settingsMenu/VibrationButton"));
    EXPECT_EQ(store.GetInt("Vibration"), 1);
}

TEST_F(SettingsScreen, OnlyExactlyOneCountsAsOn) {
    // The value 2 must be in the store before the screen opens, because the images are checked
    // without any press in between.
    store.SetInt("Vibration", 2);
    store.SetInt("Sounds", 2);
    OpenSettings();
    EXPECT_TRUE(IsActive("vibrationOffImage"));
    EXPECT_TRUE(IsActive("soundOffImage"));
    // Since 2 is shown as off, the press turns vibration on and stores 1. Code that treated any
    // nonzero value as on would store 0 here.
    ASSERT_TRUE(Press("settingsMenu/VibrationButton"));
    EXPECT_EQ(store.GetInt("Vibration"), 1);
}

TEST_F(SettingsScreen, CompletionProfileAndHiddenButtons) {
    struct Case {
        int levelCount;
        const char* percent;
    };
    // The cases fit levelCount * 100 / 78 with the fraction dropped: 27 gives 34.6 and shows 34,
    // where rounding would show 35, and 39 gives exactly 50.
    for (Case c : {Case{0, "0"}, Case{27, "34"}, Case{39, "50"}, Case{78, "100"}}) {
        SCOPED_TRACE(c.levelCount);
        store.SetInt("LevelCount", c.levelCount);
        store.SetString("AnalyticsID", "a1b2c3d4e5");
        // Reopening inside the loop reloads the scene, so each case is read from the values just
        // stored.
        OpenSettings();
        EXPECT_EQ(TextOf("percentText"), c.percent);
        EXPECT_EQ(TextOf("profileIdText"), "a1b2c3d4e5");
        EXPECT_FALSE(IsActive("settingsMenu/RestoreButton"));
        EXPECT_FALSE(IsActive("settingsMenu/EndGameButton"));
    }
}

TEST_F(SettingsScreen, LanguageSwitchRewritesEveryLabelAtOnce) {
    OpenSettings();
    EXPECT_EQ(TextOf("settingsText"), "SETTINGS");
    EXPECT_EQ(TextOf("store/Gold500Button/Name"), "500 Golds");
    // The button of the language in use is disabled, and the pair swaps over after a switch.
    EXPECT_FALSE(Find("settingsMenu/EnglishButton")->GetComponent<platform::Button>()->interactable);

    ASSERT_TRUE(Press("settingsMenu/TurkishButton"));
    EXPECT_EQ(store.GetString("Language"), "Turkish");
    // Before any frame: the settings captions and the menu's static labels.
    const std::pair<const char*, const char*> turkish[] = {
        {"settingsText", "AYARLAR"},
        {"languageText", "DiL"},
        {"settingsMenu/PrivacyButton/Label", "GiZLiLiK"},
        {"settingsMenu/RestoreButton/Label", "GERi YÜKLE"},
        {"settingsMenu/TurkishButton/Label", "TÜRKÇE"},
        {"settingsMenu/EnglishButton/Label", "ENGLISH"},
        {"completionText", "TAMAMLAMA"},
        {"profileText", "PROFiL"},
        {"store/NoAdButton/Name", "Reklamları Kaldır"},
        {"store/NoAdButton/Price", "24.99 TL"},
        {"store/Gold50Button/Price", "24.99 TL"},
        {"store/Gold500Button/Name", "500 altın"},
        {"store/Gold750Button/Price", "169.99 TL"},
        {"store/BuyButton/Label", "SATIN AL"},
        {"dailyRewardText", "GÜNLÜK ÖDÜL"},
        {"dailyRewardPopup/ClaimButton/Label", "TOPLA"},
        {"dayText", "GÜN"},
        {"exitGameText", "OYUNU KAPAT"},
        {"exitGame/ExitGameYesButton/Label", "EVET"},
        {"exitGame/ExitGameNoButton/Label", "HAYIR"},
        {"ForestCard/Title", "SARI ORMAN"},
        {"IceCard/Title", "BUZLU ARAZi"},
        {"CandyCard/Title", "ŞEKER DÜNYASI"},
        {"ArenaSelection1/Title", "SARI ORMAN"},
        {"ArenaSelection2/Title", "BUZLU ARAZi"},
    };
    // No frame runs between the press and these reads, so a caption that waits for a later update
    // fails here. The path is printed to tell which label was missed.
    for (const auto& [path, text] : turkish) EXPECT_EQ(TextOf(path), text) << path;
    EXPECT_FALSE(Find("settingsMenu/TurkishButton")->GetComponent<platform::Button>()->interactable);
    EXPECT_TRUE(Find("settingsMenu/EnglishButton")->GetComponent<platform::Button>()->interactable);

    ASSERT_TRUE(Press("settingsMenu/EnglishButton"));
    EXPECT_EQ(store.GetString("Language"), "English");
    EXPECT_EQ(TextOf("dailyRewardText"), "DAILY REWARD");
    // Prices belong to the language too: this one goes from 24.99 TL back to dollars.
    EXPECT_EQ(TextOf("store/NoAdButton/Price"), "$2.99");
    EXPECT_EQ(TextOf("settingsMenu/PrivacyButton/Label"), "PRIVACY");
}

TEST_F(SettingsScreen, OnlyExactlyTurkishShowsTurkish) {
    // Near misses in case, trailing space and spelling must all fall back to English, which pins
    // the comparison to an exact match.
    for (const char* value : {"turkish", "TURKISH", "Turkish ", "Türkçe", "", "English", "German"}) {
        SCOPED_TRACE(value);
        store.SetString("Language", value);
        Load("Menu");
        Frames(1);
        EXPECT_EQ(TextOf("exitGameText"), "CLOSE GAME");
        EXPECT_EQ(TextOf("ComingSoonText"), "COMING SOON");
        EXPECT_EQ(TextOf("LoadingText"), "LOADING.....");
        EXPECT_EQ(store.GetString("Language"), value); // a present value is never rewritten
    }
    store.SetString("Language", "Turkish");
    Load("Menu");
    // This label is right straight after loading, whereas the two captions below are checked after
    // one frame.
    EXPECT_EQ(TextOf("exitGameText"), "OYUNU KAPAT");
    Frames(1); // the main menu's captions follow as it is shown
    EXPECT_EQ(TextOf("ComingSoonText"), "ÇOK YAKINDA");
    EXPECT_EQ(TextOf("LoadingText"), "YÜKLENIYOR.....");
}

TEST_F(SettingsScreen, PrivacyOpensTheConfiguredDocument) {
    OpenSettings();
    ASSERT_TRUE(Press("settingsMenu/PrivacyButton"));
    // Going back is needed before the next two presses, because their buttons belong to the main
    // menu.
    ASSERT_TRUE(Press("settingsMenu/BackButton"));
    EXPECT_TRUE(IsActive("mainMenu"));
    EXPECT_FALSE(IsActive("settingsMenu"));
    ASSERT_TRUE(Press("mainMenu/YoutubeButton"));
    ASSERT_TRUE(Press("mainMenu/Markets"));
    const std::vector<std::string> expected = {"https://example.com/privacy", "https://video.example/channel",
                                               "market://details?id=com.example.dorvel"};
    // Comparing the whole list checks the order as well, and shows that the Back press opened
    // nothing.
    EXPECT_EQ(app.opened, expected);
}

} // namespace
} // namespace menu_tests
