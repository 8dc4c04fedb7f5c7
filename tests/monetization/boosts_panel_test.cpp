/*
 * Exercises the panel that sells hazard removals and level skips for coins. A session starts on a
 * level, hazards are placed in it, the panel is opened through the popup manager, and a purchase
 * is made by calling the panel or pressing its buttons. The tests then check the coin balance, the
 * hazards, the popup that follows and whether play resumes. A table pairs each hazard boost with
 * the means to set it up and to prove that it worked, so one test can cover them all.
 */
#include "monetization/boosts_panel_script.h"

#include "content/art/sprite_kit.h"
#include "content/levels/level_kinds.h"
#include "content/prefabs/world_kinds.h"
#include "core/game_manager.h"
#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "hazards/trap_spike_script.h"
#include "hazards/turret_script.h"
#include "support/fixture_levels.h"
#include "support/monetized_session.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using testing_support::MonetizedSession;

namespace {

// Valid only once a session has started and a level has been spawned. The reference belongs to
// that level, so fetch it again after a restart.
GameObject& Level() { return *core::Managers::Level()->spawnedLevel.Get(); }

// A real hazard of `kind`, built into the placed level as a level file would place it.
GameObject& AddReal(const char* kind) {
    content::ObjectParams params;
    params.Set("x", 3.0);
    params.Set("y", 2.0);
    // The lookup result is used without a check, so kind must be a name that LevelKinds knows.
    const content::KindSpec* spec = content::LevelKinds().Find(kind);
    // Optional parameters are filled with their declared defaults, flag for a Bool and number for
    // other types, so the hazard is built as if the level file had left them out. Required ones
    // other than x and y are not supplied here.
    for (const content::ParamSpec& p : spec->params)
        if (!p.required)
            params.Set(p.name, p.type == content::ParamType::Bool ? content::ObjectParams::Value(p.flag)
                                                                  : content::ObjectParams::Value(p.number));
    // The child count before building is the index of the first child added: with 4 children
    // already there, the new hazard is children()[4]. This relies on the builder appending to the
    // level.
    const std::size_t before = Level().children().size();
    spec->build(Level(), params);
    return *Level().children()[before];
}

Ref<hazards::TurretScript> AddTurret() { return AddReal("turret").GetComponent<hazards::TurretScript>(); }
// The spike's script is searched for below the built object, while the turret's sits directly on
// it.
Ref<hazards::TrapSpikeScript> AddTrap() {
    return AddReal("trapSpike").GetComponentInChildren<hazards::TrapSpikeScript>();
}

// Makes a bare tagged object, enough for boosts that find their targets by tag. Boosts that act on
// a script need AddReal instead.
GameObject& AddHazard(const char* name, const char* tag) {
    GameObject* o = Level().CreateChild(name);
    o->tag = tag;
    return *o;
}

monetization::BoostsPanelScript& Panel() {
    // Goes through the popup manager, so a test reads the same panel instance that the game opens.
    return *core::Managers::Popup()->boostsPopup->GetComponent<monetization::BoostsPanelScript>();
}

int CountNamed(const char* name) {
    int n = 0;
    for (const auto& r : SceneManager::GetActiveScene()->roots())
        if (r->name.rfind(name, 0) == 0) ++n;
    return n;
}

// One row per hazard boost. Member pointers let the same test body call a different purchase
// method and read a different flag for each row.
struct Boost {
    // Doubles as the name of the button under boostsPopup, so it must match the scene's spelling
    // exactly, odd or not.
    const char* operation;
    void (monetization::BoostsPanelScript::*buy)();
    // True while the panel sees this kind of hazard in the level, and false again after the boost
    // has been bought.
    bool monetization::BoostsPanelScript::*flag;
    // Adds what the boost acts on and returns a check that it acted.
    std::function<std::function<bool()>()> setUp;
};

// Captures a Ref by value instead of the object's address, since a Ref can be tested after its
// object has been destroyed. The check then holds once the object is gone.
std::function<bool()> Removed(GameObject& o) {
    Ref<GameObject> ref = &o;
    return [ref] { return !ref; };
}

// The set-up functions run when the test calls them, not when the table is initialised, because
// they need a spawned level.
const Boost kBoosts[] = {
    {"NoThornButton", &monetization::BoostsPanelScript::NoThornButton, &monetization::BoostsPanelScript::isThornExist,
     [] { return Removed(AddHazard("Thorns", "Thorn")); }},
    {"NoOctobusButton", &monetization::BoostsPanelScript::NoOctobusButton,
     &monetization::BoostsPanelScript::isOctobusExist, [] { return Removed(AddHazard("Octopus", "Octobus")); }},
    {"NoSlimerMonster", &monetization::BoostsPanelScript::NoSlimerMonster,
     &monetization::BoostsPanelScript::isSlimerExist, [] { return Removed(AddHazard("Slimer", "ExSlimer")); }},
    {"NoKeyButton", &monetization::BoostsPanelScript::NoKeyButton, &monetization::BoostsPanelScript::isKeyExist,
     [] {
         // This boost has to remove the chest along with the key, so both checks must hold.
         auto key = Removed(AddHazard("Key", "Key"));
         auto chest = Removed(AddHazard("Chest", "Frame"));
         return std::function<bool()>([key, chest] { return key() && chest(); });
     }},
    {"NoTurretButton", &monetization::BoostsPanelScript::NoTurretButton,
     &monetization::BoostsPanelScript::isTurretExist,
     [] {
         Ref<hazards::TurretScript> turret = AddTurret();
         // The turret must survive with its firing flag cleared. A turret that was destroyed fails
         // the check, unlike the thorns and monsters above.
         return std::function<bool()>([turret] { return turret && !turret->isTimeTurret; });
     }},
    {"NoSpikeButton", &monetization::BoostsPanelScript::NoSpikeButton, &monetization::BoostsPanelScript::isSpikeExist,
     [] {
         Ref<hazards::TrapSpikeScript> trap = AddTrap();
         // Stopped, the moving part removes itself.
         return std::function<bool()>([trap] { return !trap || !trap->isTimeSpikeUp; });
     }},
    {"NoLaser", &monetization::BoostsPanelScript::NoLaser, &monetization::BoostsPanelScript::isLaserExist,
     [] {
         GameObject& group = AddHazard("Laser", "laser");
         GameObject* gun = group.CreateChild("Gun");
         gun->tag = "laserGun";
         Ref<GameObject> groupRef = &group;
         auto gone = Removed(*gun);
         // Just the gun is removed. The group must still exist, so a boost that destroyed the
         // whole laser would fail.
         return std::function<bool()>([groupRef, gone] { return groupRef && gone(); });
     }},
};

} // namespace

TEST(BoostsPanelScript, EachHazardBoostChargesFiftyActsAtOnceAndResumesPlay) {
    for (const Boost& b : kBoosts) {
        SCOPED_TRACE(b.operation);
        MonetizedSession s;
        // 75 coins pay for one boost with 25 left over, so a double charge would be noticed.
        s.game.prefs.SetInt("TotalCoin", 75);
        s.Start(0);
        s.game.prefs.SetInt("PlayerDeadCounter", 3);
        // The hazard has to be in the level before the panel opens, because the flag is expected
        // to be set as soon as it is shown.
        std::function<bool()> acted = b.setUp();
        s.Open(&core::PopupManager::boostsPopup);
        EXPECT_TRUE(Panel().*b.flag);
        EXPECT_EQ(s.TextOf("boostsPopup/CoinValue"), "75");
        std::string button = std::string("boostsPopup/") + b.operation;
        EXPECT_TRUE(s.Find(button)->GetComponent<Button>()->interactable);
        (Panel().*b.buy)();
        s.Frame();
        EXPECT_TRUE(acted());
        EXPECT_EQ(s.Pref("TotalCoin"), 25);
        // Buying help clears the count of deaths as well, which was 3 before the purchase.
        EXPECT_EQ(s.Pref("PlayerDeadCounter"), 0);
        EXPECT_FALSE(Panel().*b.flag);
        EXPECT_TRUE(core::Managers::Game()->isGameActive);
        EXPECT_TRUE(s.Shown("inGameUI"));
        EXPECT_FALSE(s.Shown("boostsPopup"));
        // At least one puff of smoke, not exactly one, because a boost may remove more than one
        // object.
        EXPECT_GE(CountNamed("SmokeParticle"), 1);
    }
}

TEST(BoostsPanelScript, ShortOfCoinsTheBoostsSendToTheOfferOrTheStore) {
    struct Case {
        const char* operation;
        int coins;
        const char* opens; // "" = bought
    };
    // A rewarded video pays 10 coins, so the ad is offered only when one video would cover the
    // gap. With a price of 50, 40 + 10 is enough and leads to the offer, but 39 + 10 = 49 leads to
    // the store. The skip at 100 changes over between 90 and 89 in the same way.
    const Case cases[] = {{"NoThornButton", 50, ""},
                          {"NoThornButton", 49, "offerWatchAdPanel"},
                          {"NoThornButton", 40, "offerWatchAdPanel"},
                          {"NoThornButton", 39, "coinStorePanel"},
                          {"SkipLevelButton", 100, "levelEndPopup"},
                          {"SkipLevelButton", 99, "offerWatchAdPanel"},
                          {"SkipLevelButton", 90, "offerWatchAdPanel"},
                          {"SkipLevelButton", 89, "coinStorePanel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operation << " with " << c.coins);
        MonetizedSession s;
        s.game.prefs.SetInt("TotalCoin", c.coins);
        s.Start(1);
        // Gives the thorn boost something to remove; the skip rows do not depend on it.
        AddHazard("Thorns", "Thorn");
        s.Open(&core::PopupManager::boostsPopup);
        if (std::string(c.operation) == "NoThornButton")
            Panel().NoThornButton();
        else
            Panel().SkipLevelButton();
        s.Frame();
        if (*c.opens) {
            EXPECT_TRUE(s.Shown(c.opens));
            EXPECT_FALSE(s.Shown("boostsPopup"));
            EXPECT_FALSE(s.Shown("inGameUI"));
            // Whichever panel takes over, the game stays paused behind it and the in-game
            // interface stays hidden.
            EXPECT_FALSE(core::Managers::Game()->isGameActive);
        }
        // The level-end popup is also the sign of a successful purchase, because a paid skip
        // finishes the level.
        bool isBought = !*c.opens || std::string(c.opens) == "levelEndPopup";
        int price = std::string(c.operation) == "NoThornButton" ? 50 : 100;
        // A refused purchase must leave the balance alone: 99 stays 99, while a skip bought with
        // 100 leaves 0.
        EXPECT_EQ(s.Pref("TotalCoin"), isBought ? c.coins - price : c.coins);
    }
}

// Each hazard here is present in some form but no longer active or complete, so looking for the
// tag alone would wrongly offer a boost.
TEST(BoostsPanelScript, ChecksFindOnlyHazardsThatStillRun) {
    MonetizedSession s;
    s.Start(0);
    AddHazard("Thorns", "Thorn").SetActive(false);
    // A real turret whose firing flag is already off, the same state the turret boost leaves
    // behind.
    AddTurret()->isTimeTurret = false;
    AddHazard("Trap", "FireUp"); // its moving part is gone
    AddHazard("Chest", "Frame"); // a chest alone is no key
    AddHazard("Laser", "laser"); // no emitter left
    s.Open(&core::PopupManager::boostsPopup);
    monetization::BoostsPanelScript& panel = Panel();
    EXPECT_FALSE(panel.isThornExist);
    EXPECT_FALSE(panel.isTurretExist);
    EXPECT_FALSE(panel.isSpikeExist);
    EXPECT_FALSE(panel.isKeyExist);
    EXPECT_FALSE(panel.isLaserExist);
    EXPECT_FALSE(s.Find("boostsPopup/NoThornButton")->GetComponent<Button>()->interactable);
    // Skipping does not depend on hazards, so its button stays enabled in a level where none are
    // left.
    EXPECT_TRUE(s.Find("boostsPopup/SkipLevelButton")->GetComponent<Button>()->interactable);
}

TEST(BoostsPanelScript, SkipChoosesTheWorldEndPanelAtAWorldsEnd) {
    // Two levels per world (tests/fixtures/three_worlds): levels 1, 3 and 5 end worlds 1, 2 and 3.
    testing_support::FixtureLevels fixture("three_worlds");
    struct Case {
        int level;
        const char* presentKey; // already set before the skip, or ""
        const char* opens;
        // Preferences the skip must set to 1. An empty list means the row makes no claim about
        // them.
        std::vector<const char*> written;
    };
    // The first skip past a world's last level opens the world-end panel and writes that world's
    // key. If the key is already there, the ordinary level-end popup opens instead. World 1 also
    // writes SecondArena, and level 2 is the plain case because it ends no world.
    const Case cases[] = {{1, "", "worldEndPanel", {"SecondArena", "World1C"}},
                          {1, "World1C", "levelEndPopup", {}},
                          {3, "", "worldEndPanel", {"World2C"}},
                          {3, "World2C", "levelEndPopup", {}},
                          {5, "", "worldEndPanel", {"World3C"}},
                          {5, "World3C", "levelEndPopup", {}},
                          {2, "", "levelEndPopup", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.presentKey);
        MonetizedSession s;
        s.game.prefs.SetInt("TotalCoin", 100);
        // LevelCount equals the level being played, so the level does not count as already passed
        // and the skip can be bought.
        s.game.prefs.SetInt("LevelCount", c.level);
        // The key must be set before the skip, as its presence decides which panel opens.
        if (*c.presentKey) s.game.prefs.SetInt(c.presentKey, 1);
        s.Start(c.level);
        s.Open(&core::PopupManager::boostsPopup);
        Panel().SkipLevelButton();
        s.Frame();
        EXPECT_TRUE(s.Shown(c.opens));
        EXPECT_FALSE(s.Shown("boostsPopup"));
        for (const char* key : c.written) EXPECT_EQ(s.Pref(key), 1) << key;
        EXPECT_EQ(s.Pref("TotalCoin"), 0);
        // With the world-end panel the Skip mark is still 1 after the purchase.
        EXPECT_EQ(s.Pref("Skip"), std::string(c.opens) == "worldEndPanel" ? 1 : 0); // the level-end popup used it
        if (std::string(c.opens) == "levelEndPopup") {
            // A level finished through the level-end popup is recorded under its own number as the
            // key, for instance "2" for level 2.
            EXPECT_EQ(s.Pref(std::to_string(c.level)), 1);
        }
    }
}

TEST(BoostsPanelScript, SkippingAPassedLevelOnlyShowsTheNotice) {
    MonetizedSession s;
    s.game.prefs.SetString("Language", "Turkish");
    s.game.prefs.SetInt("TotalCoin", 500);
    // Progress stands at 3 while level 1 is played, which is what makes the level already passed.
    s.game.prefs.SetInt("LevelCount", 3);
    s.Start(1);
    s.Open(&core::PopupManager::boostsPopup);
    // The notice stays hidden on opening, so the check after the press shows that the press
    // brought it up.
    EXPECT_FALSE(s.Shown("boostsPopup/SkipInfoValueText"));
    Panel().SkipLevelButton();
    s.Frame();
    EXPECT_TRUE(s.Shown("boostsPopup/SkipInfoValueText"));
    EXPECT_EQ(s.TextOf("boostsPopup/SkipInfoValueText"), "Level Zaten Geçildi.");
    EXPECT_EQ(s.TextOf("NoThornButtonTile/Caption"), "Dikenleri Kaldır");
    // 500 coins would cover the price five times, so the unchanged balance shows that nothing was
    // charged for an already passed level.
    EXPECT_EQ(s.Pref("TotalCoin"), 500);
    EXPECT_TRUE(s.Shown("boostsPopup"));
}

TEST(BoostsPanelScript, PagesTurnAndStayWhenThePanelIsReopened) {
    MonetizedSession s;
    s.Start(0);
    s.Open(&core::PopupManager::boostsPopup);
    EXPECT_TRUE(s.Shown("BoostsFirstPanel"));
    // There is nothing to the left of the first page, and the right button is disabled in the same
    // way on the third.
    EXPECT_FALSE(s.Find("boostsPopup/LeftButton")->GetComponent<Button>()->interactable);
    s.Press("boostsPopup/RightButton");
    // Two presses go from the first page through the second to the third.
    s.Press("boostsPopup/RightButton");
    s.Frame();
    EXPECT_TRUE(s.Shown("BoostsThirdPanel"));
    EXPECT_FALSE(s.Shown("BoostsFirstPanel"));
    EXPECT_FALSE(s.Find("boostsPopup/RightButton")->GetComponent<Button>()->interactable);
    s.Press("boostsPopup/CloseButton");
    s.Frame();
    EXPECT_TRUE(core::Managers::Game()->isGameActive);
    EXPECT_TRUE(s.Shown("inGameUI"));
    s.Open(&core::PopupManager::boostsPopup);
    // The page is kept while the panel is closed, so reopening does not go back to the first page.
    EXPECT_TRUE(s.Shown("BoostsThirdPanel"));
}

TEST(BoostsPanelScript, RewardedVideoFromThePanelShowsOnTheBalanceAtOnce) {
    MonetizedSession s;
    s.game.prefs.SetInt("TotalCoin", 42);
    s.Start(0);
    s.LoadAds();
    s.Open(&core::PopupManager::boostsPopup);
    s.Press("boostsPopup/WatchAds");
    s.Frame();
    s.sim->ads.EarnReward();
    s.sim->ads.Close();
    s.Frames(2);
    // The caption has to go from 42 to 52 with the panel still open, so it must be refreshed
    // without being reopened.
    EXPECT_EQ(s.TextOf("boostsPopup/CoinValue"), "52");
    EXPECT_TRUE(s.Shown("boostsPopup"));
}

TEST(BoostsPanelScript, TilesShowTheWorldsOwnHazardsAndCaptions) {
    struct Tile {
        const char* path;
        const char* sprite;
        const char* english;
        const char* turkish;
    };
    struct Case {
        int world;
        Tile thorns, turret, monster, trap;
    };
    // Worlds 1 and 2 differ only in the monster's picture. World 3 has its own pictures for all
    // four tiles and its own English captions for three of them, while the Turkish captions are
    // the same in all worlds.
    const Case cases[] = {
        {1,
         {"NoThornButtonTile", "thorns", "Remove Spikes", "Dikenleri Kaldır"},
         {"NoTurretButtonTile", "turret_5", "Disable Turrets", "Taretleri Kapat"},
         {"NoOctobusButtonTile", "octopus_1", "Remove Monsters", "Canavarları Kaldır"},
         {"NoSpikeButtonTile", "trap_icon", "Disable Flames", "Alevleri Söndür"}},
        {2,
         {"NoThornButtonTile", "thorns", "Remove Spikes", "Dikenleri Kaldır"},
         {"NoTurretButtonTile", "turret_5", "Disable Turrets", "Taretleri Kapat"},
         {"NoOctobusButtonTile", "monster_ice_walk_1", "Remove Monsters", "Canavarları Kaldır"},
         {"NoSpikeButtonTile", "trap_icon", "Disable Flames", "Alevleri Söndür"}},
        {3,
         {"NoThornButtonTile", "thorns_w3", "Remove Candy Spikes", "Dikenleri Kaldır"},
         {"NoTurretButtonTile", "turret_5_w3", "Disable Candy Turrets", "Taretleri Kapat"},
         {"NoOctobusButtonTile", "monster_candy_walk_1", "Remove Gummy Monsters", "Canavarları Kaldır"},
         {"NoSpikeButtonTile", "trap_icon_w3", "Disable Flames", "Alevleri Söndür"}},
    };
    content::art::RegisterSprites(); // the panel takes its pictures from the kit when it is built
    for (const Case& c : cases)
        for (bool turkish : {false, true}) {
            SCOPED_TRACE(testing::Message() << "world " << c.world << (turkish ? ", Turkish" : ", English"));
            MonetizedSession s;
            // The English pass leaves the language unset and so relies on the default.
            if (turkish) s.game.prefs.SetString("Language", "Turkish");
            s.Start(0);
            // Every case runs on level 0 with its world number overwritten. This must come before
            // the panel opens, so that the tiles are checked against the new number.
            Level().GetComponent<core::LevelCompleteScript>()->worldValue = c.world;
            s.Open(&core::PopupManager::boostsPopup);
            for (const Tile& t : {c.thorns, c.turret, c.monster, c.trap}) {
                SCOPED_TRACE(t.path);
                const Image* picture = s.Find(std::string("boostsPopup/") + t.path + "/Picture")->GetComponent<Image>();
                // Fatal on purpose, because the next line dereferences the sprite.
                ASSERT_NE(picture->sprite, nullptr);
                EXPECT_EQ(picture->sprite->name, t.sprite);
                EXPECT_EQ(s.TextOf(std::string("boostsPopup/") + t.path + "/Caption"), turkish ? t.turkish : t.english);
            }
        }
}
