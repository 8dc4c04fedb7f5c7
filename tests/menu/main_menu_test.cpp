#include "menu/main_scene_manager.h"
#include "menu/main_scene_settings_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "menu_fixture.h"

#include <gtest/gtest.h>

namespace menu_tests {
namespace {

// Stand-ins for the monetization services, found by the registry by type name.
struct ServiceCalls {
    std::vector<std::string> calls;
};

// The class name is what the lookup goes by, so renaming it would leave MainSceneManager::Ad()
// null.
class MainSceneAdManager final : public platform::Component {
    DORVEL_COMPONENT(MainSceneAdManager)
public:
    // Must be set before an operation runs, as the operations use it without a null check.
    ServiceCalls* log = nullptr;
    void fields(platform::Fields& f) override {
        // Each lambda copies op, a pointer to a string literal, so it keeps its own name after the
        // loop. It reads log through this at call time, so log may be set after the component is
        // added.
        for (const char* op : {"Request_BannerAd", "Request_RewardedAd", "ShowRewardedAd"})
            f.Operation(op, std::function<void()>([this, op] { log->calls.push_back(op); }));
    }
};

class MainSceneIAPManager final : public platform::Component {
    DORVEL_COMPONENT(MainSceneIAPManager)
public:
    ServiceCalls* log = nullptr;
    void fields(platform::Fields& f) override {
        f.Operation("BuyRemoveAds", std::function<void()>([this] { log->calls.push_back("BuyRemoveAds"); }));
    }
};

class MainMenu : public MenuFixture {
protected:
    // "Menu" with the two services on "Managers", as the monetization subsystem adds them.
    void LoadWithServices() {
        // Takes the place of the fixture's builder for "Menu". BuildMenu has to run first, since
        // "Managers" does not exist until the scene is built.
        runtime->RegisterScene("Menu", [this](platform::Scene& scene) {
            BuildMenu(scene);
            platform::GameObject* managers = scene.Find("Managers");
            managers->AddComponent<MainSceneAdManager>()->log = &services;
            managers->AddComponent<MainSceneIAPManager>()->log = &services;
        });
        Load("Menu");
        Frames(1);
    }
    ServiceCalls services;
};

TEST_F(MainMenu, MenuReachesTheAdAndPurchaseServices) {
    LoadWithServices();
    EXPECT_NE(menu::MainSceneManager::Ad(), nullptr);
    EXPECT_NE(menu::MainSceneManager::IAP(), nullptr);
    ASSERT_TRUE(Press("mainMenu/WatchAdButton"));
    ASSERT_TRUE(Press("mainMenu/NoAdButton"));
    // The two requests come from the menu opening by itself; the last two entries come from the
    // presses, in their order.
    const std::vector<std::string> expected = {"Request_BannerAd", "Request_RewardedAd", "ShowRewardedAd",
                                               "BuyRemoveAds"};
    EXPECT_EQ(services.calls, expected);
}

TEST_F(MainMenu, RemovedAdsRequestNoBanner) {
    store.SetInt("RemoveAds", 1);
    LoadWithServices();
    // Only the banner falls away; the rewarded ad is still requested.
    const std::vector<std::string> expected = {"Request_RewardedAd"};
    EXPECT_EQ(services.calls, expected);
}

TEST_F(MainMenu, RewardPopupOffersARewardedAdAndStaysOpen) {
    // "Menu" is loaded without "Startup" here, so the test marks the reward as due itself.
    store.SetInt("IsDailyRewardClaimable", 1);
    store.SetInt("DailyRewardDay", 14);
    LoadWithServices();
    ASSERT_TRUE(IsActive("dailyRewardPopup"));
    ASSERT_TRUE(Press("dailyRewardPopup/WatchAdButton"));
    EXPECT_EQ(services.calls.back(), "ShowRewardedAd");
    EXPECT_TRUE(IsActive("dailyRewardPopup"));
    // Asking for the ad does not use up the reward: it can still be claimed.
    EXPECT_EQ(store.GetInt("IsDailyRewardClaimable"), 1);
}

TEST_F(MainMenu, RegistryPublishesTheServicesOfManagers) {
    Load("Menu");
    platform::GameObject* managers = Find("Managers");
    // Compared with the component on this scene's "Managers", which proves more than a non-null
    // slot would.
    EXPECT_EQ(menu::MainSceneManager::Settings(), managers->GetComponent<menu::MainSceneSettingsManager>());
    EXPECT_EQ(menu::MainSceneManager::UI(), managers->GetComponent<menu::MainSceneUIManager>());
    EXPECT_NE(menu::MainSceneManager::Level(), nullptr);
    EXPECT_NE(menu::MainSceneManager::Audio(), nullptr);
    EXPECT_NE(menu::MainSceneManager::Text(), nullptr);
    // No ad or purchase service in this build: the buttons that use them still run.
    EXPECT_EQ(menu::MainSceneManager::Ad(), nullptr);
    Frames(1);
    EXPECT_TRUE(Press("mainMenu/WatchAdButton"));
    EXPECT_TRUE(Press("mainMenu/NoAdButton"));
    EXPECT_EQ(store.GetInt("TotalCoin"), 0);
}

TEST_F(MainMenu, NextMenuOverwritesTheSlots) {
    Load("Menu");
    // The second load must replace the pointers published by the first, which belong to a scene
    // that is no longer current.
    Load("Menu");
    ASSERT_NE(menu::MainSceneManager::Settings(), nullptr);
    EXPECT_EQ(menu::MainSceneManager::Settings(), Find("Managers")->GetComponent<menu::MainSceneSettingsManager>());
    EXPECT_EQ(menu::MainSceneManager::UI(), Find("Managers")->GetComponent<menu::MainSceneUIManager>());
}

TEST_F(MainMenu, FirstStartShowsABalanceOfZero) {
    Load("Menu");
    Frames(1);
    EXPECT_EQ(store.GetInt("TotalCoin"), 0);
    // The key itself must have been written, not merely read as 0.
    EXPECT_TRUE(store.HasKey("TotalCoin"));
    EXPECT_EQ(TextOf("totalCoinText"), "0");
    EXPECT_TRUE(IsActive("mainMenu"));
    EXPECT_FALSE(IsActive("dailyRewardPopup"));
    EXPECT_TRUE(IsActive("ArenaSelection0"));
    // Only the store changes; the label follows on the next frame without the menu being told.
    store.SetInt("TotalCoin", 290);
    Frames(1);
    EXPECT_EQ(TextOf("totalCoinText"), "290");
}

TEST_F(MainMenu, EveryThirdShowingAsksForAReview) {
    int expectedRequests = 0;
    for (int visit = 1; visit <= 6; ++visit) {
        SCOPED_TRACE(visit);
        Load("Menu");
        Frames(1);
        // AppCount runs 1, 2, 0, 1, 2, 0, and a request goes out each time it returns to 0, at
        // visits 3 and 6.
        if (visit % 3 == 0) ++expectedRequests;
        EXPECT_EQ(review.requests, expectedRequests);
        EXPECT_EQ(store.GetInt("AppCount"), visit % 3);
    }
    // The sixth showing's flow is launched once the store grants it.
    EXPECT_EQ(review.launches, 0);
    review.Grant();
    Frames(2);
    EXPECT_EQ(review.launches, 1);
}

TEST_F(MainMenu, AppCountFollowsTheMainMenusShowings) {
    // The first start's tutorial covers the main menu: not shown, not counted.
    returningPlayer = false;
    // With returningPlayer off the fixture does not write "Tutorial", so this load runs the
    // tutorial. The later loads find it done and show the main menu.
    Load("Menu");
    Frames(1);
    EXPECT_FALSE(IsActive("mainMenu"));
    EXPECT_FALSE(store.HasKey("AppCount"));
    EXPECT_FALSE(store.HasKey("TutorialS"));
    // Each later load shows it once, also under the level panel of a world come back from.
    store.SetInt("BackFromGame", 2);
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        Load("Menu");
        Frames(3);
        EXPECT_TRUE(IsActive("mainMenu"));
        EXPECT_TRUE(IsActive("ArenaSelection2"));
        // Three frames have run, yet the count rises by one per load: it follows showings, not
        // frames.
        EXPECT_EQ(store.GetInt("AppCount"), load);
        EXPECT_TRUE(store.HasKey("TutorialS"));
    }
    // Closing the level panel uncovers the menu that was up; a screen shown in its place and left
    // shows it again.
    ASSERT_TRUE(Press("ArenaSelection2/CloseArena"));
    EXPECT_EQ(store.GetInt("AppCount"), 2);
    ASSERT_TRUE(Press("mainMenu/SettingsButton"));
    ASSERT_TRUE(Press("settingsMenu/BackButton"));
    // The return from settings is the third showing, so the count goes from 2 back to 0 and the
    // one review request is made.
    EXPECT_EQ(store.GetInt("AppCount"), 0);
    EXPECT_EQ(review.requests, 1);
}

TEST_F(MainMenu, RemovedAdsHideTheRemoveAdsButtons) {
    store.SetInt("RemoveAds", 1);
    Load("Menu");
    Frames(1);
    EXPECT_FALSE(IsActive("mainMenu/NoAdButton"));
    // The store's button stays in place but cannot be pressed, unlike the main menu's, which is
    // hidden. It is read through Find because the store panel need not be open.
    EXPECT_FALSE(Find("store/NoAdButton")->GetComponent<platform::Button>()->interactable);
}

TEST_F(MainMenu, CertificateOpensOnceThenStaysReachable) {
    store.SetInt("Certificate", 1);
    Load("Menu");
    Frames(1);
    EXPECT_TRUE(IsActive("endGame"));
    // 1 opens the certificate by itself and becomes 2; at 2 the next load leaves it closed but
    // keeps its button.
    EXPECT_EQ(store.GetInt("Certificate"), 2);
    // The button's own flag is read, so the check does not depend on its parents being shown while
    // endGame is up.
    EXPECT_TRUE(Find("Certificate")->activeSelf());
    Load("Menu");
    Frames(1);
    EXPECT_FALSE(IsActive("endGame"));
    ASSERT_TRUE(Press("Certificate"));
    EXPECT_TRUE(IsActive("endGame"));
    EXPECT_FALSE(IsActive("MainmenuCnvs"));
}

TEST_F(MainMenu, QuitAsksFirst) {
    Load("Menu");
    Frames(1);
    ASSERT_TRUE(Press("mainMenu/ExitButton"));
    EXPECT_TRUE(IsActive("exitGame"));
    ASSERT_TRUE(Press("ExitGameNoButton"));
    EXPECT_FALSE(IsActive("exitGame"));
    EXPECT_FALSE(app.quitRequested);
    // This press succeeds only if "No" left the main menu active and usable.
    ASSERT_TRUE(Press("mainMenu/ExitButton"));
    ASSERT_TRUE(Press("ExitGameYesButton"));
    EXPECT_TRUE(app.quitRequested);
}

TEST_F(MainMenu, PanelsOpenAndClose) {
    Load("Menu");
    Frames(1);
    ASSERT_TRUE(Press("mainMenu/BuyCoinButton"));
    EXPECT_TRUE(IsActive("store"));
    EXPECT_FALSE(IsActive("mainMenu"));
    // Switches the screens back by hand, so the next press starts from the main menu.
    Find("store")->SetActive(false);
    Find("mainMenu")->SetActive(true);
    ASSERT_TRUE(Press("ForestCard/WorldOneLevelSelectionButton"));
    EXPECT_EQ(store.GetInt("World"), 1);
    EXPECT_TRUE(IsActive("levelSelection"));
    EXPECT_EQ(TextOf("worldNameText"), "YELLOW FOREST");
    // World 1 holds the level indexes 0 to 27, one entry each.
    EXPECT_EQ(Find("levelSelection/content")->childCount(), 28);
    ASSERT_TRUE(Press("levelSelection/BackButton"));
    ASSERT_TRUE(Press("IceCard/OpenArena"));
    EXPECT_TRUE(IsActive("ArenaSelection2"));
    EXPECT_TRUE(IsActive("IcyLandBackGround"));
    EXPECT_EQ(store.GetInt("bWorldIce"), 1);
    EXPECT_EQ(store.GetInt("bWorldForest"), 0);
    EXPECT_EQ(TextOf("ArenaSelection2/Title"), "ICY LANDS");
    ASSERT_TRUE(Press("ArenaSelection2/CloseArena"));
    EXPECT_TRUE(IsActive("mainMenu"));
    EXPECT_FALSE(IsActive("ArenaSelection2"));
    // Closing the panel also brings back the forest background, although the ice world was the one
    // opened.
    EXPECT_TRUE(IsActive("YellowForestBackGround"));
}

} // namespace
} // namespace menu_tests
