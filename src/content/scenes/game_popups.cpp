/*
 * Fills the play scene's popups with their contents: BuildGamePopups hands each panel that
 * PopupManager refers to, if it is set, to that panel's own builder. A builder adds the script
 * component, has Card turn the panel into a framed popup, then creates labels, pictures and
 * buttons and stores in the script's fields those it has to reach later. Buttons are bound by name
 * to operations on that script, so the script must exist before the first button does. The two
 * world backdrops are dressed last, from the saved level number.
 */
#include "content/scenes/game_popups.h"

#include "content/levels/level_library.h"
#include "content/scenes/game_popups_parts.h"
#include "core/end_game_panel_script.h"
#include "core/final_image_script.h"
#include "core/level_up_script.h"
#include "core/popup_manager.h"
#include "core/state/pref_keys.h"
#include "core/world_end_img.h"
#include "core/world_end_script.h"
#include "hud/pause_popup_script.h"
#include "hud/run_feedback.h"
#include "menu/store/main_scene_iap_manager.h"
#include "monetization/ads_manager.h"
#include "monetization/boost_offer_script.h"
#include "monetization/offer_watch_ad_script.h"
#include "platform/assets.h"
#include "platform/prefs.h"

namespace content {

namespace popups {

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Vector2;

namespace {

// For sprites kept in a script's fields to be swapped in later; a picture shown at once goes
// through Picture, which looks its name up itself.
const platform::Sprite* SpriteNamed(const char* name) { return platform::Assets::FindSprite(name); }

// A pill button with a caption; returns the caption label.
platform::Text& TextButton(Scene& s, GameObject& parent, const char* operation, platform::Component& target,
                           const char* sprite, const char* text, Vector2 pos, Vector2 size, int fontSize = 32) {
    // The button has to come first because the caption is its child. The text box is 36 narrower
    // and 16 lower than the button and sits 4 up: a 330 × 92 button leaves 294 × 76 for the words.
    platform::Button& button = ButtonAt(s, parent, operation, target, sprite, pos, size);
    return Caption(s, button.gameObject(), "Label", text, fontSize, {0, 4}, {size.x - 36, size.y - 16});
}

// "TIME" and its value in a dark pill; returns the value label.
platform::Text& TimeRow(Scene& s, GameObject& parent, const char* name, const char* caption, Vector2 pos) {
    // Right-aligned so that the words end beside the pill whatever their length. With pos.x = 0
    // the caption box spans -210 to -10 and the pill -5 to 165. The value label takes the bare
    // name; its caption and pill take it with a suffix.
    Label(s, parent, std::string(name) + "Caption", caption, 30, {pos.x - 110, pos.y}, {200, 50}, SoftInk()).alignment =
        platform::TextAnchor::MiddleRight;
    GameObject& pill = Node(s, parent, std::string(name) + "Pill", {pos.x + 80, pos.y}, {170, 56});
    Picture(pill, "hud_pill");
    return Caption(s, pill, name, "00:00", 32, {0, 0}, {160, 50});
}

// "TIME" over its value in a dark pill, for two side by side; returns the value label.
platform::Text& TimeColumn(Scene& s, GameObject& parent, const char* name, const char* caption, Vector2 pos) {
    // The caption's centre sits 34 above the pill's. Columns at x = -120 and 120 leave 70 between
    // their pills, since each is 170 wide.
    Label(s, parent, std::string(name) + "Caption", caption, 28, {pos.x, pos.y + 34}, {200, 40}, SoftInk());
    GameObject& pill = Node(s, parent, std::string(name) + "Pill", pos, {170, 56});
    Picture(pill, "hud_pill");
    return Caption(s, pill, name, "00:00", 32, {0, 0}, {160, 50});
}

// The three ways on from a finished level, shared by the level-end popup and the world-end panel.
void EndButtons(Scene& s, GameObject& card, platform::Component& target, float y) {
    // The names are looked up on whichever script is passed in, so LevelUpScript and
    // WorldEndScript both have to offer these three operations. Renaming one means changing both
    // scripts and this string.
    RoundButton(s, card, "ExitLevelButton", target, "red", "icon_home", {-150, y}, 96);
    RoundButton(s, card, "RepeatLevelButton", target, "yellow", "icon_retry", {0, y}, 96);
    RoundButton(s, card, "NextLevelButton", target, "green", "icon_next", {150, y}, 112);
}

} // namespace

// Two components share this panel: LevelUpScript receives the time labels and the buttons,
// LevelEndCheerScript the stars and the coin label. Creation order is drawing order here, so the
// stars have to be made before the crown to stay behind it.
void BuildLevelEndPopup(Scene& s, GameObject& panel) {
    auto& script = *panel.AddComponent<core::LevelUpScript>();
    auto& cheer = *panel.AddComponent<hud::LevelEndCheerScript>();
    GameObject& card = Card(s, panel, {700, 540}, "panel", Tr("LEVEL COMPLETE!", "BÖLÜM TAMAMLANDI!"));
    // The stars fly out from behind the crown.
    const Vector2 crownAt{0, 140};
    // Even numbers get a star and odd ones a coin, five of each. All ten start on the crown's
    // centre and inactive, so none shows until it is activated.
    for (int i = 0; i < 10; ++i) {
        GameObject& star = Node(s, card, "Star" + std::to_string(i), crownAt, {40, 40});
        Picture(star, i % 2 ? "icon_coin" : "icon_star").preserveAspect = true;
        cheer.stars.push_back(star.GetComponent<platform::RectTransform>());
        star.SetActive(false);
    }
    GameObject& crown = Node(s, card, "Crown", crownAt, {104, 104});
    Picture(crown, "icon_crown");
    script.currentTimeText = &TimeRow(s, card, "CurrentTime", Tr("TIME", "SÜRE"), {0, 55});
    script.bestTimeText = &TimeRow(s, card, "BestTime", Tr("BEST", "EN İYİ"), {0, -8});
    // What the run earned, added to the balance by the popup.
    Label(s, card, "CoinsCaption", Tr("COINS", "ALTIN"), 30, {-110, -71}, {200, 50}, SoftInk()).alignment =
        platform::TextAnchor::MiddleRight;
    // Repeats TimeRow's spacing by hand because this pill also holds an icon. The rows lie 63
    // apart: 55, -8, -71.
    GameObject& coins = Node(s, card, "CoinsPill", {80, -71}, {170, 56});
    Picture(coins, "hud_pill");
    GameObject& coinIcon = Node(s, coins, "Icon", {-52, 0}, {40, 40});
    Picture(coinIcon, "icon_coin").preserveAspect = true;
    // Shifted 18 to the right and narrowed to 110 to leave the pill's left end to the coin icon.
    cheer.coinsText = &Caption(s, coins, "coinsText", "+0", 32, {18, 0}, {110, 50});
    cheer.coinsText->color = platform::Color::Rgb(255, 214, 80);
    EndButtons(s, card, script, -180);
}

// WorldEndScript holds the card, title and times, while WorldEndImg holds the world picture and
// its choices. Both sit on the panel, not on the card.
void BuildWorldEndPanel(Scene& s, GameObject& panel) {
    auto& script = *panel.AddComponent<core::WorldEndScript>();
    auto& img = *panel.AddComponent<core::WorldEndImg>();
    // The empty title wipes the placeholder's wording; the label is handed to the script below
    // instead.
    GameObject& card = Card(s, panel, {700, 580}, "panel", "");
    // The card's own look follows the world chosen in the menu; the picture follows the level's world.
    script.worldEndSubPanel = card.GetComponent<platform::Image>();
    script.world1Sprite = SpriteNamed("panel");
    script.world2Sprite = SpriteNamed("panel_blue");
    // Works only after Card, which moves the caption from the panel onto the card. A panel without
    // a caption leaves the field unset.
    if (GameObject* title = card.FindChild("Caption"))
        script.worldCompletedText = title->GetComponent<platform::Text>();
    GameObject& picture = Node(s, card, "WorldImage", {0, 60}, {260, 195});
    auto& image = Picture(picture, "world_card_w1");
    image.preserveAspect = true;
    // Listed in world order, world 1 first. The image starts on the first of them, and
    // preserveAspect keeps a replacement of another shape from being stretched.
    img.WorldImages = {SpriteNamed("world_card_w1"), SpriteNamed("world_card_w2"), SpriteNamed("world_card_w3")};
    img.WorldImgGame = &image;
    script.levelTimeText = &TimeColumn(s, card, "LevelTime", Tr("TIME", "SÜRE"), {-120, -110});
    script.levelBestTimeText = &TimeColumn(s, card, "LevelBestTime", Tr("BEST", "EN İYİ"), {120, -110});
    EndButtons(s, card, script, -205);
}

// The certificate is the visible frame here, so the card serves only as an invisible holder. Texts
// are children of the certificate and are placed from its centre, which lies 45 above the card's.
void BuildFinaleImagePanel(Scene& s, GameObject& panel) {
    auto& script = *panel.AddComponent<core::FinalImageScript>();
    GameObject& card = Card(s, panel, {760, 560}, nullptr, "");
    // Hides the plain rectangle that Picture draws for a null sprite name. The image still takes
    // presses, as Card set it to.
    card.GetComponent<platform::Image>()->color = Color::Clear();
    GameObject& picture = Node(s, card, "Certificate", {0, 45}, {760, 480});
    script.spritePanel = &Picture(picture, "certificate_frame");
    // Both languages share the frame; the wording on it is the language's own.
    script.turkishEndGameSprite = SpriteNamed("certificate_frame");
    script.englishEndGameSprite = SpriteNamed("certificate_frame");
    GameObject& crown = Node(s, picture, "Crown", {0, 140}, {90, 90});
    Picture(crown, "icon_crown");
    Label(s, picture, "Congratulations", Tr("CONGRATULATIONS!", "TEBRİKLER!"), 50, {0, 65}, {560, 70}, Ink());
    Label(s, picture, "Finished", Tr("You finished every level of the game.", "Oyunun bütün bölümlerini bitirdin."), 28,
          {0, -5}, {540, 80}, SoftInk());
    Label(s, picture, "PlayerIdCaption", Tr("PLAYER ID", "OYUNCU NO"), 26, {0, -75}, {400, 40}, SoftInk());
    // Starts empty, since no id is known here; the script gets the label.
    script.playerIdText = &Label(s, picture, "PlayerId", "", 40, {0, -120}, {480, 56}, Ink());
    // Child of the card, not of the certificate. The certificate ends at 45 - 240 = -195 and the
    // button begins at -262 + 46 = -216, so they stay 21 apart. The button reaches 28 below the
    // card's edge, which nobody sees because the card is clear.
    TextButton(s, card, "ContinueButton", script, "button_green", Tr("CONTINUE", "DEVAM"), {0, -262}, {300, 92});
}

// Two columns: the script's three main buttons at x = -205 and the video offer at x = 205. The
// buttons are 92 high and 105 apart, which leaves gaps of 13.
void BuildPausePopup(Scene& s, GameObject& panel) {
    auto& script = *panel.AddComponent<hud::PausePopupScript>();
    GameObject& card = Card(s, panel, {900, 480}, "panel", Tr("PAUSED", "DURAKLATILDI"));
    const Vector2 buttonSize{330, 92};
    // These captions, like WATCH below, do not go through Tr; the script holds their labels and
    // can rewrite them.
    script.continueButtonText =
        &TextButton(s, card, "ContinueButton", script, "button_green", "CONTINUE", {-205, 75}, buttonSize);
    script.backToLevelSelectionButtonText =
        &TextButton(s, card, "BackToMenuButton", script, "button_blue", "SELECT LEVEL", {-205, -30}, buttonSize);
    script.exitButtonText = &TextButton(s, card, "CloseButton", script, "button_red", "EXIT", {-205, -135}, buttonSize);

    // Everything about the offer hangs under this one object, so switching it off removes the
    // texts, icons and both of its buttons together.
    GameObject& offer = Node(s, card, "AdsObject", {205, -30}, {380, 330});
    Picture(offer, "panel_blue");
    script.AdsObject = &offer;
    script.RewardCoinText = &Label(s, offer, "RewardCoinText", "", 28, {0, 100}, {320, 80}, Ink());
    GameObject& video = Node(s, offer, "Video", {-110, 20}, {84, 84});
    Picture(video, "icon_video");
    GameObject& coin = Node(s, offer, "Coin", {-35, 20}, {56, 56});
    Picture(coin, "icon_coin");
    script.RewardCoinCountText = &Label(s, offer, "RewardCoinCountText", "", 32, {70, 20}, {170, 50}, Gold());
    script.RewardCoinWatchText =
        &TextButton(s, offer, "WatchAdsBtn", script, "button_yellow", "WATCH", {0, -90}, {230, 84});
    // Sits on the offer's corner and overhangs it slightly, by 6 at the side and 8 at the top.
    RoundButton(s, offer, "CloseADsBtn", script, "red", "icon_close", {168, 145}, 56);
}

void BuildBoostOfferPanel(Scene& s, GameObject& panel) {
    auto& script = *panel.AddComponent<monetization::BoostOfferScript>();
    GameObject& card = Card(s, panel, {560, 360}, "panel", "");
    // As on the world-end panel, Card has cleared the title and the script takes over the label.
    if (GameObject* title = card.FindChild("Caption")) script.boostOfferText = title->GetComponent<platform::Text>();
    GameObject& icon = Node(s, card, "Boost", {0, 30}, {110, 110});
    Picture(icon, "icon_boost");
    TextButton(s, card, "RejectOfferButton", script, "button_red", Tr("NO", "HAYIR"), {-125, -110}, {210, 88});
    TextButton(s, card, "AcceptOfferButton", script, "button_green", Tr("YES", "EVET"), {125, -110}, {210, 88});
}

void BuildOfferWatchAdPanel(Scene& s, GameObject& panel) {
    auto& script = *panel.AddComponent<monetization::OfferWatchAdScript>();
    GameObject& card = Card(s, panel, {600, 400}, "panel", Tr("ALMOST THERE!", "AZ KALDI!"));
    // The amount is written out in both languages, so a different reward means editing both
    // strings.
    Label(s, card, "Info", Tr("Watch a video and earn 10 gold?", "Video izleyip 10 altın kazanmak ister misin?"), 30,
          {0, 70}, {500, 90}, SoftInk());
    GameObject& video = Node(s, card, "Video", {-40, -15}, {80, 80});
    Picture(video, "icon_video");
    GameObject& coin = Node(s, card, "Coin", {45, -15}, {60, 60});
    Picture(coin, "icon_coin");
    script.watchAdButtonText =
        &TextButton(s, card, "WatchAdButton", script, "button_green", "Yes", {0, -120}, {260, 92}, 36);
    // TextButton returns only the caption, so the button is fetched by name. ButtonAt names the
    // object after its operation, and the line above has just created it, which is why the result
    // is used without a null check.
    script.watchAdButton = card.FindChild("WatchAdButton")->GetComponent<platform::Button>();
    RoundButton(s, card, "CloseButton", script, "red", "icon_close", {262, 162}, 72);
}

} // namespace popups

void BuildGamePopups(platform::Scene& s, platform::GameObject& managers, core::PopupManager& popup) {
    // Published by the registry beside it when the scene wakes.
    managers.AddComponent<monetization::AdsManager>();
    managers.AddComponent<store::MainSceneIAPManager>();

    // A reference that is not set just skips its popup. Builders add components and children
    // without looking for earlier ones, so each panel should be built once.
    if (auto* p = popup.levelEndPopup.Get()) popups::BuildLevelEndPopup(s, *p);
    if (auto* p = popup.worldEndPanel.Get()) popups::BuildWorldEndPanel(s, *p);
    if (auto* p = popup.finaleImagePanel.Get()) popups::BuildFinaleImagePanel(s, *p);
    if (auto* p = popup.pausePopup.Get()) popups::BuildPausePopup(s, *p);
    if (auto* p = popup.boostOfferPanel.Get()) popups::BuildBoostOfferPanel(s, *p);
    if (auto* p = popup.offerWatchAdPanel.Get()) popups::BuildOfferWatchAdPanel(s, *p);
    // Takes the manager as well, because its script needs references to the level-end and
    // world-end panels.
    if (auto* p = popup.boostsPopup.Get()) popups::BuildBoostsPopup(s, *p, popup);
    if (auto* p = popup.coinStorePanel.Get()) popups::BuildCoinStorePanel(s, *p);
    // The popups' backdrops: the world's art behind the level-end card. Which one shows follows the
    // world chosen in the menu, which never is candy land, so in candy land both carry its art.
    const int index = platform::GetPrefs().GetInt(core::keys::CurrentLevel);
    const auto& files = LevelLibrary::Files();
    // The range is checked before the list is read. A negative number must fail first: cast to
    // size_t, -1 would become a huge value. Any number outside the list counts as not candy land.
    const bool candy = index >= 0 && static_cast<std::size_t>(index) < files.size() && files[index].worldValue == 3;
    for (auto* bg : {popup.world1Background.Get(), popup.world2Background.Get()})
        if (bg) {
            if (auto* rect = bg->GetComponent<platform::RectTransform>()) rect->Fill();
            if (auto* image = bg->GetComponent<platform::Image>()) {
                // In candy land both backdrops get background_w3; otherwise the first gets
                // background_w1 and the second background_w2.
                image->sprite = platform::Assets::FindSprite(candy                                ? "background_w3"
                                                             : bg == popup.world1Background.Get() ? "background_w1"
                                                                                                  : "background_w2");
                // Alpha 150 of 255 shows the art at about 59 percent, so what lies behind still
                // comes through.
                image->color = platform::Color::Rgb(255, 255, 255, 150);
            }
        }
}

} // namespace content
