// The popups where coins are spent and bought: the boosts panel and the coin store.
#include "content/prefabs/prefab_parts.h"
#include "content/scenes/game_popups.h"
#include "content/scenes/game_popups_parts.h"
#include "core/popup_manager.h"
#include "menu/store/main_menu_store_canvas_script.h"
#include "monetization/boosts_panel_script.h"
#include "platform/assets.h"
#include "platform/particles.h"

#include <string>

namespace content::popups {

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vector2;

namespace {

// Three tiles with gaps of 24 take 3 × 262 + 2 × 24 = 834, which fits the page with 23 to spare on
// each side. Wider tiles need a wider page.
constexpr float kPageWidth = 880;
constexpr Vector2 kTileSize{262, 330};

// The smoke puff a boost leaves where it acted; one template for the process.
GameObject* SmokeTemplate() {
    // The first call builds the template and later calls return the same one, so reopening the
    // scene adds no copies. Should the reference no longer be set, the template is built again.
    static platform::Ref<GameObject> smoke;
    if (smoke) return smoke.Get();
    GameObject* t = platform::CreateTemplate("SmokeParticle");
    auto& ps = parts::Burst(*t, Color::Rgb(245, 245, 250, 230), 14, true);
    ps.settings.sprite = platform::Assets::FindSprite("smoke_puff");
    ps.settings.startSize = 0.5f;
    ps.settings.endSize = 0.9f;
    ps.settings.speedMin = 0.3f;
    ps.settings.speedMax = 1.0f;
    ps.settings.lifetimeSec = 0.9f;
    // Runs on real time, so the puff still plays out while game time is slowed or stopped.
    ps.settings.useUnscaledTime = true;
    smoke = t;
    return t;
}

// The coin balance in a dark pill at the card's top left; returns its number label.
platform::Text& Balance(Scene& s, GameObject& card, float cardWidth, float cardHeight) {
    // Measured from the card's centre, hence the halves. A 1060 × 640 card puts the pill at (-380,
    // 258), 50 in from the left edge and 30 down from the top.
    GameObject& pill = Node(s, card, "Balance", {-cardWidth / 2 + 150, cardHeight / 2 - 62}, {200, 64});
    Picture(pill, "hud_pill");
    GameObject& coin = Node(s, pill, "Coin", {-62, 0}, {50, 50});
    Picture(coin, "icon_coin");
    platform::Text& value = Caption(s, pill, "CoinValue", "0", 32, {24, 0}, {120, 52});
    // Left-aligned so that the number begins right beside the coin however many digits it has.
    value.alignment = platform::TextAnchor::MiddleLeft;
    return value;
}

// All pages of a card lie on the same spot, so just one may be active at a time; each builder
// activates its first.
GameObject& Page(Scene& s, GameObject& card, const char* name, bool active) {
    GameObject& page = Node(s, card, name, {0, 5}, {kPageWidth, 360});
    page.SetActive(active);
    return page;
}

// Centres a row of `count` tiles on the page, with slots counted from 0. The step is 262 + 24 =
// 286, so three tiles stand at -286, 0 and 286, and two at -143 and 143.
float TileX(int slot, int count) { return (static_cast<float>(slot) - (count - 1) * 0.5f) * (kTileSize.x + 24); }

// `operation` names the button and, with a suffix, its tile. `price` is used only for the number
// printed on the button; the builder passes it to no script.
struct Boost {
    const char* operation;
    const char* sprite;
    int price;
};

// One boost: its picture, its caption and its price button. Returns the caption label.
platform::Text& BoostTile(Scene& s, GameObject& page, platform::Component& target, const Boost& b, float x,
                          platform::Ref<platform::Button>& button, platform::Image** picture = nullptr) {
    // Results leave by three ways: the caption is returned, the button goes straight into the
    // script's field through `button`, and the image is written to `picture` if the caller asks
    // for it.
    GameObject& tile = Node(s, page, std::string(b.operation) + "Tile", {x, 0}, kTileSize);
    Picture(tile, "panel_blue");
    GameObject& icon = Node(s, tile, "Picture", {0, 72}, {130, 130});
    platform::Image& image = Picture(icon, b.sprite);
    image.preserveAspect = true;
    if (picture) *picture = &image;
    // Left empty here; the script that receives the label supplies the words.
    platform::Text& caption = Label(s, tile, "Caption", "", 28, {0, -28}, {230, 70}, Ink());
    platform::Button& buy = ButtonAt(s, tile, b.operation, target, "button_green", {0, -112}, {190, 76});
    GameObject& coin = Node(s, buy.gameObject(), "Coin", {-40, 4}, {42, 42});
    Picture(coin, "icon_coin");
    Caption(s, buy.gameObject(), "Price", std::to_string(b.price), 32, {22, 4}, {80, 50});
    button = &buy;
    return caption;
}

} // namespace

// Fills three pages with three, three and two boosts and connects each to BoostsPanelScript. The
// manager's level-end and world-end references are read while building, so they must be set
// beforehand.
void BuildBoostsPopup(Scene& s, GameObject& panel, core::PopupManager& popup) {
    auto& script = *panel.AddComponent<monetization::BoostsPanelScript>();
    const Vector2 size{1060, 640};
    GameObject& card = Card(s, panel, size, "panel", Tr("BOOSTS", "GÜÇLENDİRMELER"));
    script.coinValueText = &Balance(s, card, size.x, size.y);
    RoundButton(s, card, "CloseButton", script, "red", "icon_close", {size.x / 2 - 58, size.y / 2 - 58}, 80);

    GameObject& page1 = Page(s, card, "BoostsFirstPanel", true);
    GameObject& page2 = Page(s, card, "BoostsSecondPanel", false);
    GameObject& page3 = Page(s, card, "BoostsThirdPanel", false);
    script.boostsFirstPanel = &page1;
    script.boostsSecondPanel = &page2;
    script.boostsThirdPanel = &page3;
    // These raw pointers keep hold of the tile images whose sprites can change, until they go into
    // the script's fields further down. Tiles with a fixed picture pass none.
    platform::Image* thorns = nullptr;
    script.removeSpikes =
        &BoostTile(s, page1, script, {"NoThornButton", "thorns", 50}, TileX(0, 3), script.noThornButton, &thorns);
    platform::Image* trap = nullptr;
    script.disableFlames =
        &BoostTile(s, page1, script, {"NoSpikeButton", "trap_icon", 50}, TileX(1, 3), script.noSpikeButton, &trap);
    platform::Image* turret = nullptr;
    script.disableTurrets =
        &BoostTile(s, page1, script, {"NoTurretButton", "turret_5", 50}, TileX(2, 3), script.noTurretButton, &turret);
    script.disableLaser =
        &BoostTile(s, page2, script, {"NoLaser", "laser_emitter", 50}, TileX(0, 3), script.noLaserButton);
    platform::Image* monster = nullptr;
    script.removeMonsters = &BoostTile(s, page2, script, {"NoOctobusButton", "octopus_1", 50}, TileX(1, 3),
                                       script.noOctobusButton, &monster);
    // The monster tile is listed twice: here with its world-2 sprite, and below among the pictures
    // with candy versions.
    script.MonsterObject = monster;
    script.MonsterForWorld2 = platform::Assets::FindSprite("monster_ice_walk_1");
    script.RemoveSlime =
        &BoostTile(s, page2, script, {"NoSlimerMonster", "slimer_idle", 50}, TileX(2, 3), script.noSlimerButton);
    // The last page holds two tiles, so its positions are worked out with a count of 2.
    script.openChest =
        &BoostTile(s, page3, script, {"NoKeyButton", "frame_chest", 50}, TileX(0, 2), script.noKeyButton);
    script.skipLevel =
        &BoostTile(s, page3, script, {"SkipLevelButton", "icon_next", 100}, TileX(1, 2), script.skipLevelButton);
    // Candy land shows its own thorns, turret, monster and trap on these tiles and renames the first
    // three (the Turkish world-3 captions are written by position, so those three lead the lists).
    script.ChangingObject = {thorns, turret, monster, trap};
    // Runs parallel to the list above: thorns, turret, monster, trap. Moving an entry in one list
    // without the other would put a sprite on the wrong tile.
    script.ChangingSpirite = {platform::Assets::FindSprite("thorns_w3"), platform::Assets::FindSprite("turret_5_w3"),
                              platform::Assets::FindSprite("monster_candy_walk_1"),
                              platform::Assets::FindSprite("trap_icon_w3")};
    // Three labels for four pictures: the trap gets a new sprite but keeps its caption.
    script.changingText = {script.removeSpikes, script.disableTurrets, script.removeMonsters};
    script.ChangeAnotherText = {"Remove Candy Spikes", "Disable Candy Turrets", "Remove Gummy Monsters"};

    // Comes to 474. The arrows then span 436 to 512 on either side, clear of the outer tiles,
    // which end at 417, and within the card's half width of 530.
    const float arrowX = kPageWidth / 2 + 34;
    script.leftButton = &RoundButton(s, card, "LeftButton", script, "blue", "icon_arrow_left", {-arrowX, 5}, 76);
    script.rightButton = &RoundButton(s, card, "RightButton", script, "blue", "icon_arrow_right", {arrowX, 5}, 76);

    platform::Button& watch = ButtonAt(s, card, "WatchAds", script, "button_yellow", {-300, -250}, {260, 84});
    GameObject& video = Node(s, watch.gameObject(), "Video", {-60, 4}, {56, 56});
    Picture(video, "icon_video");
    Caption(s, watch.gameObject(), "Reward", "+10", 32, {30, 4}, {100, 50});
    // The same button is handed over twice, as the whole object and as the component, so the
    // script can hide it or work on the button alone.
    script.WatcBtnn = &watch.gameObject();
    script.WatchAdsButton = &watch;
    // Empty until there is something to say. It shares the bottom strip with the video button,
    // which ends at x = -170 while this box begins at -80.
    platform::Text& notice =
        Label(s, card, "SkipInfoValueText", "", 28, {180, -250}, {520, 60}, Color::Rgb(200, 50, 60));
    script.SkipInfoValueText = &notice;

    script.LevelUpPanel = popup.levelEndPopup;
    script.WorldEndPanel = popup.worldEndPanel;
    // The whole panel with its backdrop, not just the card, so that switching it off also gives
    // presses back to what lies behind.
    script.BoostPanel = &panel;
    script.SmokeParticle = SmokeTemplate();
}

namespace {

// What sets one store tile apart from another. The prices are ready-made texts for display, one
// per language, not numbers to calculate with.
struct Product {
    const char* operation;
    const char* marker;
    const char* icon;
    const char* englishTitle;
    const char* turkishTitle;
    const char* englishPrice;
    const char* turkishPrice;
};

// One product: a card that selects it, its marker drawn under its content.
GameObject& ProductTile(Scene& s, GameObject& page, platform::Component& target, const Product& p, float x) {
    // The entire tile is the button, and pressing it calls the product's own operation. The marker
    // is made before the picture and texts so that its tint lies beneath them.
    platform::Button& tile = ButtonAt(s, page, p.operation, target, "panel_blue", {x, 0}, kTileSize);
    GameObject& marker = Node(s, tile.gameObject(), p.marker, {0, 0}, {kTileSize.x - 24, kTileSize.y - 24});
    // With no sprite this is a flat, partly transparent yellow, 12 smaller than the tile on each
    // side, so the tile's border stays visible.
    Picture(marker, nullptr, Color::Rgb(255, 205, 60, 110));
    // A child of the marker, so it appears and disappears with it.
    GameObject& star = Node(s, marker, "Star", {kTileSize.x / 2 - 36, kTileSize.y / 2 - 36}, {64, 64});
    Picture(star, "icon_star");
    // No product looks chosen when the store is first built.
    marker.SetActive(false);
    GameObject& icon = Node(s, tile.gameObject(), "Picture", {0, 70}, {120, 120});
    Picture(icon, p.icon);
    Label(s, tile.gameObject(), "Title", Tr(p.englishTitle, p.turkishTitle), 30, {0, -22}, {230, 70}, Ink());
    GameObject& pill = Node(s, tile.gameObject(), "PricePill", {0, -110}, {180, 60});
    Picture(pill, "hud_pill");
    Caption(s, pill, "Price", Tr(p.englishPrice, p.turkishPrice), 30, {0, 0}, {170, 52});
    return marker;
}

} // namespace

// Lays the store out like the boosts popup, with two pages of three products. Choosing and buying
// are separate: tiles carry their own operations, and one shared button below starts the purchase.
void BuildCoinStorePanel(Scene& s, GameObject& panel) {
    auto& script = *panel.AddComponent<store::MainMenuStoreCanvasScript>();
    const Vector2 size{1060, 640};
    GameObject& card = Card(s, panel, size, "panel", Tr("STORE", "MAĞAZA"));
    script.coinValueText = &Balance(s, card, size.x, size.y);
    RoundButton(s, card, "CloseButton", script, "red", "icon_close", {size.x / 2 - 58, size.y / 2 - 58}, 80);

    GameObject& first = Page(s, card, "StoreFirstPanel", true);
    GameObject& second = Page(s, card, "StoreSecondPanel", false);
    script.storeFirstPanel = &first;
    script.storeSecondPanel = &second;
    // The menu's store texts, letter for letter.
    const Product products[] = {
        {"NoAdButton", "noAdMarkerImage", "icon_no_ads", "Remove Ads", "Reklamları Kaldır", "$2.99", "24.99 TL"},
        {"Gold50Button", "gold50MarkerImage", "icon_coin", "50 Golds", "50 Altın", "$2.99", "24.99 TL"},
        {"Gold100Button", "gold100MarkerImage", "icon_coin", "100 Golds", "100 Altın", "$4.99", "39.99 TL"},
        {"Gold250Button", "gold250MarkerImage", "icon_coin", "250 Golds", "250 Altın", "$9.99", "84.99 TL"},
        {"Gold500Button", "gold500MarkerImage", "icon_coin", "500 Golds", "500 altın", "$14.99", "124.99 TL"},
        {"Gold750Button", "gold750MarkerImage", "icon_coin", "750 Golds", "750 Altın", "$19.99", "169.99 TL"},
    };
    // In the same order as `products`, since the loop pairs the two by index. A swap here would
    // light up the wrong tile.
    platform::Ref<GameObject>* markers[] = {&script.noAdMarkerImage,    &script.gold50MarkerImage,
                                            &script.gold100MarkerImage, &script.gold250MarkerImage,
                                            &script.gold500MarkerImage, &script.gold750MarkerImage};
    // The first three go on the first page and the rest on the second; i = 4 becomes slot 1 there,
    // at x = 0. The 6 is the length of both lists, so a new product needs an entry in each, a
    // higher limit and room on a page.
    for (int i = 0; i < 6; ++i)
        *markers[i] = &ProductTile(s, i < 3 ? first : second, script, products[i], TileX(i % 3, 3));

    const float arrowX = kPageWidth / 2 + 34;
    script.leftButton = &RoundButton(s, card, "LeftButton", script, "blue", "icon_arrow_left", {-arrowX, 5}, 76);
    script.rightButton = &RoundButton(s, card, "RightButton", script, "blue", "icon_arrow_right", {arrowX, 5}, 76);
    // Belongs to the card and not to a page, so it stays in place while the pages change.
    platform::Button& buy = ButtonAt(s, card, "BuyButton", script, "button_green", {0, -250}, {300, 90});
    Caption(s, buy.gameObject(), "Label", Tr("BUY", "SATIN AL"), 36, {0, 4}, {260, 60});
    script.buyButton = &buy;
}

} // namespace content::popups
