/*
 * Builds the main menu scene in code and registers it, together with the startup scene, under the
 * names "Startup" and "Menu". BuildMenuScene fills one Menu record and passes it through the Build
 * functions, which create objects, bind buttons to script methods by name and store references in
 * the scripts' public fields. The order of those calls matters, because later steps dereference
 * pointers and read fields that earlier ones set: managers come first, world cards before level
 * panels, the back key last. The popups built here are hidden at the end of their builder, so the
 * scripts have to show them. Store controls are created without a receiver and are bound once the
 * scene is complete.
 */
#include "content/scenes/menu_scene.h"

#include "content/levels/level_library.h"
#include "content/scenes/menu_certificate.h"
#include "content/scenes/menu_layout.h"
#include "content/scenes/menu_store.h"
#include "content/scenes/menu_tutorial.h"
#include "content/scenes/startup_scene.h"
#include "core/back_key_script.h"
#include "core/level_complete_script.h"
#include "menu/daily_reward.h"
#include "menu/exit_game_script.h"
#include "menu/go_market.h"
#include "menu/level_button_script.h"
#include "menu/level_menu_system.h"
#include "menu/level_selection_canvas_script.h"
#include "menu/level_selection_script.h"
#include "menu/main_menu_canvas_script.h"
#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_level_manager.h"
#include "menu/main_scene_manager.h"
#include "menu/main_scene_settings_manager.h"
#include "menu/main_scene_text_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "menu/settings_script.h"
#include "menu/world_button_sc.h"
#include "platform/assets.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "services/import_id_script.h"
#include "services/messaging_listener.h"
#include "services/notify.h"

#include <algorithm>
#include <string>

namespace content {

using namespace platform;
namespace style = menu_style;

namespace {

// Indexed by world - 1, in the same order as kWorldColor below; the background canvas, the world
// cards and the level panels all read the two arrays with one index, so they must stay in step.
constexpr const char* kWorldBackground[] = {"background_w1", "background_w2", "background_w3"};
// The menu's banner (320 × 32 dp at the bottom centre) takes up to 75 reference pixels of height on
// the Expand canvas from 4:3 to 21:9; pressable things keep above that strip.
constexpr float kBannerStripPx = 75;
// 75 + 10 + 50 = 135, measured from the bottom edge, so a 100 px button spans 85 to 185 and keeps
// 10 px above the strip.
constexpr float kBottomRowY = kBannerStripPx + 10 + 50; // centre of the 100 px round buttons
// Measured from the canvas centre. The 390 px cards then span -160 to 230; on a 720 px high canvas
// their lower edge is 200 px above the bottom, 15 px over the bottom row.
constexpr float kWorldCardY = 35;
constexpr Color kWorldColor[] = {Color::Rgb(246, 196, 84), Color::Rgb(150, 210, 240), Color::Rgb(240, 150, 200)};

// The name is left unset here. AddMenuBackKey later finds buttons such as "BackButton" by the
// method name given to CreateButton, so renaming a bound method also affects that lookup.
ButtonSpec Round(Vector2 at, const char* icon, Color color, const char* sprite, float side = 96,
                 Vector2 anchor = {0.5f, 0.5f}) {
    ButtonSpec s;
    s.positionPx = at;
    s.sizePx = {side, side};
    s.color = color;
    s.sprite = sprite;
    s.icon = icon;
    s.anchor = anchor;
    return s;
}

// The caption is one space, not an empty string, because callers fetch the caption's Text with
// ButtonCaption right after creation and hand it to a script that writes the real wording later.
ButtonSpec Pill(Vector2 at, Vector2 size, Color color, const char* sprite, int captionSize = style::kLabelSize) {
    ButtonSpec s;
    s.positionPx = at;
    s.sizePx = size;
    s.color = color;
    s.sprite = sprite;
    s.caption = " ";
    s.captionSize = captionSize;
    return s;
}

// Starts empty; the returned Text is normally stored in a script's field, which supplies the
// wording. A label whose pointer is dropped stays blank unless something finds it by name, as with
// "coinValueText" in the store.
Text* InkLabel(Scene& scene, GameObject* parent, std::string name, Vector2 at, Vector2 size, int fontSize) {
    return CreateLabel(scene, parent, std::move(name), "", at, size, fontSize, style::kInk, false);
}

// Everything the builder hands from one part of the layout to the next.
struct Menu {
    // Both references are borrowed, so a Menu must not outlive the BuildMenuScene call that
    // creates it.
    Scene& scene;
    const MenuSceneConfig& config;
    // Level numbers run on across worlds: world w covers firstLevel[w - 1] up to, but not
    // including, firstLevel[w]. With boundaries 0, 20 and 40, world 2 holds levels 20 to 39.
    core::WorldBounds worlds{};
    int levelCount = 0;
    // These pointers start null and are borrowed from the scene. BuildManagers sets ui, text and
    // levels; BuildMenuScene sets canvas, mainMenu and levelMenu. The other builders dereference
    // them without a check.
    menu::MainSceneUIManager* ui = nullptr;
    menu::MainSceneTextManager* text = nullptr;
    menu::MainSceneLevelManager* levels = nullptr;
    menu::LevelMenuSystem* levelMenu = nullptr;
    menu::MainMenuCanvasScript* mainMenu = nullptr;
    GameObject* canvas = nullptr;
};

// Must run before any other builder that takes the Menu and fills a script field, since m.ui,
// m.text and m.levels are null until it has.
void BuildManagers(Menu& m) {
    GameObject* camera = m.scene.CreateObject("Main Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->backgroundColor = style::kInk;
    camera->AddComponent<AudioListener>();

    // The settings service comes before the sound service: on a fresh install its first music
    // value (0.5) is the one stored, and the sound service then reads it.
    GameObject* managers = m.scene.CreateObject("Managers");
    managers->AddComponent<menu::MainSceneManager>();
    managers->AddComponent<menu::MainSceneSettingsManager>();
    m.ui = managers->AddComponent<menu::MainSceneUIManager>();
    m.levels = managers->AddComponent<menu::MainSceneLevelManager>();
    auto* audio = managers->AddComponent<menu::MainSceneAudioManager>();
    m.text = managers->AddComponent<menu::MainSceneTextManager>();

    // Music and clicks get separate sources, so a click need not replace the music clip. The music
    // source carries its clip itself, while the click clip is handed to the audio manager as
    // `button`.
    GameObject* music = m.scene.CreateObject("BackGroundMusic");
    auto* loop = music->AddComponent<AudioSource>();
    loop->clip = Assets::FindClip("music_menu");
    loop->loop = true;
    GameObject* clicks = m.scene.CreateObject("ButtonSounds");
    audio->backgroundMusic = loop;
    audio->source = clicks->AddComponent<AudioSource>();
    audio->button = Assets::FindClip("button");
}

// Fills the caller's array, indexed by world - 1, and returns the canvas because BuildTutorial
// needs its Canvas later. Order -10 puts it behind the main canvas, which uses 0.
GameObject* BuildBackgrounds(Menu& m, GameObject* (&backgrounds)[3]) {
    GameObject* canvas = CreateCanvas(m.scene, "BackgroundCnvs", -10);
    // Candy land lowest: BackMenu shows the forest together with it, and the forest must cover it.
    const char* names[] = {"YellowForestBackGround", "IcyLandBackGround", "CandyLandBackGround"};
    // Only the creation order runs backwards: index 2 is made first and ends up lowest, index 0 is
    // made last and ends up on top. The array positions still match the worlds.
    for (int w : {2, 1, 0}) {
        backgrounds[w] = CreateFill(m.scene, canvas, names[w]);
        AddImage(backgrounds[w], kWorldColor[w], kWorldBackground[w]);
    }
    return canvas;
}

// `world` counts from 1. The last two parameters are outputs that BuildMainMenu passes on to the
// level menu; they are set for the third world too, before its early return.
void BuildWorldCard(Menu& m, GameObject* choice, int world, float x, menu::WorldBUttonSC*& worldButton, Image*& frame) {
    const char* names[] = {"ForestCard", "IceCard", "CandyCard"};
    GameObject* card = CreateUiObject(m.scene, choice, names[world - 1], {x, kWorldCardY}, {290, 390});
    frame = AddImage(card, style::kCream, "panel");
    worldButton = card->AddComponent<menu::WorldBUttonSC>();
    GameObject* picture = CreateUiObject(m.scene, card, "Picture", {0, 70}, {254, 160});
    AddImage(picture, kWorldColor[world - 1], kWorldBackground[world - 1]);
    // Inside the card's frame with room to spare: "YELLOW FOREST" is the longest name.
    Text* title = InkLabel(m.scene, card, "Title", {0, -45}, {250, 50}, 24);
    if (world == 1) m.text->Arenafirst = title;
    if (world == 2) m.text->ArenaSecond = title;
    // The third world gets a lock over its picture and two message labels in place of the play and
    // star buttons, so nothing on this card calls OpenArena.
    if (world == 3) {
        m.text->ArenaThird = title;
        GameObject* lock = CreateUiObject(m.scene, picture, "Lock", {0, 0}, {110, 110});
        AddImage(lock, style::kGold, "icon_lock")->preserveAspect = true;
        m.mainMenu->ComingSoonText =
            CreateLabel(m.scene, card, "ComingSoonText", "", {0, -100}, {300, 46}, 30, style::kRed);
        m.mainMenu->SecondComingSoonText =
            InkLabel(m.scene, card, "SecondComingSoonText", {0, -145}, {300, 40}, style::kSmallSize);
        return;
    }
    // Round gives an 80 px square, widened here to 150. The button then spans x from -115 to 35
    // and the star button 45 to 125, which leaves 10 px between them and keeps both inside the 290
    // px card.
    ButtonSpec play = Round({-40, -125}, "icon_play", style::kGreen, "button_green", 80);
    play.sizePx = {150, 80};
    play.name = "OpenArena";
    // One method serves both open worlds, with the world number as its argument; the star button
    // instead picks one of two methods by name.
    CreateButton(m.scene, card, play, m.levelMenu, "OpenArena", world);
    CreateButton(m.scene, card, Round({85, -125}, "icon_star", style::kBlue, "button_round_blue", 80), m.mainMenu,
                 world == 1 ? "WorldOneLevelSelectionButton" : "WorldTwoLevelSelectionButton");
}

// A tall popup card, raised so that its frame too stays clear of the banner's strip on 21:9.
GameObject* CreateRaisedCard(Scene& s, GameObject* popup, Vector2 sizePx) {
    // Only the y position is changed afterwards, so the card keeps the horizontal placement
    // CreatePopupCard gave it.
    GameObject* card = CreatePopupCard(s, popup, sizePx);
    // Places the lower edge 80 px above the bottom of a 720 px canvas, whose centre is at 360. For
    // a height of 600: 75 + 5 + 300 - 360 = 20, so the card reaches from -280 to 320 around the
    // centre.
    card->GetComponent<RectTransform>()->anchoredPosition.y = kBannerStripPx + 5 + sizePx.y / 2 - 360;
    return card;
}

// Needs m.ui, m.text, m.mainMenu and m.levelMenu to be set. It leaves the world buttons in
// m.levelMenu, where BuildLevelPanels picks them up.
void BuildMainMenu(Menu& m, GameObject* mainMenuPanel) {
    Scene& s = m.scene;
    // Positions are offsets from these anchors, so at the top edge a negative y moves down, and at
    // the right edge a negative x moves inwards. Corner controls thus keep their distance from the
    // edges on any aspect ratio.
    const Vector2 topLeft{0, 1};
    const Vector2 topRight{1, 1};
    const Vector2 bottom{0.5f, 0};

    GameObject* coinBar = CreateUiObject(s, mainMenuPanel, "CoinBar", {150, -55}, {230, 72}, topLeft);
    AddImage(coinBar, style::kCream, "panel");
    GameObject* coin = CreateUiObject(s, coinBar, "CoinIcon", {-82, 0}, {56, 56});
    AddImage(coin, style::kGold, "icon_coin")->preserveAspect = true;
    m.mainMenu->totalCoinText = InkLabel(s, coinBar, "totalCoinText", {25, 0}, {160, 56}, 36);
    CreateButton(s, mainMenuPanel, Round({302, -55}, "icon_store", style::kGreen, "button_round_green", 72, topLeft),
                 m.mainMenu, "BuyCoinButton");

    AddText(CreateUiObject(s, mainMenuPanel, "GameTitle", {0, -62}, {380, 100}, {0.5f, 1}), "DORVEL", 72,
            style::kYellow);

    CreateButton(s, mainMenuPanel, Round({-62, -55}, "icon_settings", style::kBlue, "button_round_blue", 88, topRight),
                 m.mainMenu, "SettingsButton");
    CreateButton(s, mainMenuPanel, Round({-162, -55}, "icon_close", style::kRed, "button_round_red", 88, topRight),
                 m.mainMenu, "ExitButton");
    Button* certificate = CreateButton(
        s, mainMenuPanel, Round({-62, -155}, "icon_star", style::kYellow, "button_round_yellow", 88, topRight), m.ui,
        "OpenCertificate");
    // Replaces the name taken from the bound method. The button starts hidden, and the UI manager
    // keeps the object so that it can be shown later.
    certificate->gameObject().name = "Certificate";
    m.ui->Certificate = &certificate->gameObject();
    certificate->gameObject().SetActive(false);

    // Slot 0 is the world chooser and slots 1 to 3 are the worlds' level panels. The chooser is a
    // child of the main menu panel, so it disappears whenever that panel is hidden.
    GameObject* choice = CreateFill(s, mainMenuPanel, "ArenaSelection0");
    m.levelMenu->ArenaSelection[0] = choice;
    menu::WorldBUttonSC* worldButtons[3] = {};
    Image* frames[3] = {};
    // The cards land at x = -330, 0 and 330; being 290 px wide, they have 40 px between them.
    for (int w = 1; w <= 3; ++w)
        BuildWorldCard(m, choice, w, -330.f + 330.f * static_cast<float>(w - 1), worldButtons[w - 1], frames[w - 1]);
    // BuildLevelPanels reads these entries to attach the level headers, so they have to be filled
    // before it runs.
    for (int w = 0; w < 3; ++w) m.levelMenu->worldButtons[w] = worldButtons[w];
    m.levelMenu->FirstLandFrame = frames[0];
    m.levelMenu->SecondLandFrame = frames[1];
    m.levelMenu->ThirdLandFrame = frames[2];
    m.levelMenu->worlds = m.worlds;
    // The arrows are anchored to the left and right edges, not to the cards: on a wider canvas
    // they move outwards while the cards stay centred. At 34 px from the edge, a 56 px button
    // keeps a 6 px margin.
    CreateButton(s, choice,
                 Round({34, kWorldCardY}, "icon_arrow_left", style::kYellow, "button_round_yellow", 56, {0, 0.5f}),
                 m.mainMenu, "LeftButton");
    CreateButton(s, choice,
                 Round({-34, kWorldCardY}, "icon_arrow_right", style::kYellow, "button_round_yellow", 56, {1, 0.5f}),
                 m.mainMenu, "RightButton");

    // The bottom row sits above the banner's strip, between it and the world cards.
    Button* noAds = CreateButton(
        s, mainMenuPanel, Round({-270, kBottomRowY}, "icon_no_ads", style::kRed, "button_round_red", 100, bottom),
        m.mainMenu, "NoAdButton");
    // Two scripts hold this same button, so either may change its state. The store has its own
    // remove-ads button, kept in m.ui->removeAdStoreButton.
    m.mainMenu->removeAdsButton = noAds;
    m.ui->removeAdMenuButton = noAds;
    CreateButton(s, mainMenuPanel,
                 Round({-90, kBottomRowY}, "icon_video", style::kYellow, "button_round_yellow", 100, bottom),
                 m.mainMenu, "WatchAdButton");
    CreateButton(s, mainMenuPanel, Round({90, kBottomRowY}, "icon_play", style::kRed, "button_round_red", 100, bottom),
                 m.mainMenu, "YoutubeButton");
    // Opening the store page belongs to a component of its own, so the last button in the row is
    // bound to it and not to m.mainMenu like its neighbours.
    auto* market = mainMenuPanel->AddComponent<menu::GoMarket>();
    market->packageId = m.config.links.storePackageId;
    CreateButton(s, mainMenuPanel,
                 Round({270, kBottomRowY}, "icon_star", style::kGreen, "button_round_green", 100, bottom), market,
                 "Markets");
}

// `index` is the level's number across all worlds and is what SelectLevel receives; `slot` is its
// place within the world and decides the position and the number shown. Level 23 of a world
// starting at 20 has slot 3 and is labelled "4".
void BuildLevelButton(Menu& m, GameObject* panel, int index, int slot) {
    // Rows hold seven buttons and fill from the top left. Slot 9 gives column 2 and row 1, so x =
    // -450 + 300 = -150 and y = 170 - 125 = 45.
    const int column = slot % 7;
    const int row = slot / 7;
    ButtonSpec spec;
    spec.name = nullptr;
    spec.positionPx = {-450.f + 150.f * static_cast<float>(column), 170.f - 125.f * static_cast<float>(row)};
    spec.sizePx = {120, 110};
    spec.color = style::kBlue;
    spec.sprite = "level_unlocked";
    // spec.name only points into this string, so the string must stay alive and unchanged until
    // CreateButton has returned.
    std::string name = "LevelButton" + std::to_string(index);
    spec.name = name.c_str();
    Button* b = CreateButton(m.scene, panel, spec, m.levelMenu, "SelectLevel", index);
    GameObject* o = &b->gameObject();
    CreateLabel(m.scene, o, "Number", std::to_string(slot + 1), {0, 8}, {110, 60}, 44);
    // No pointers to this label, the lock or the crown are kept. From the button they can be
    // reached by name or child order, so check LevelMenuSystem before renaming or reordering them.
    CreateLabel(m.scene, o, "LevelBestTimeText", "", {0, -38}, {120, 30}, 22);
    GameObject* lock = CreateUiObject(m.scene, o, "Lock", {0, 0}, {96, 96});
    AddImage(lock, style::kGrey, "level_locked")->preserveAspect = true;
    // This tests the number across all worlds, so the first buttons of worlds 2 and 3 still start
    // with their lock showing.
    if (index == 0) lock->SetActive(false); // the first level is never locked
    GameObject* king = CreateUiObject(m.scene, o, "King", {42, 42}, {48, 48});
    AddImage(king, style::kGold, "icon_crown")->preserveAspect = true;
    king->SetActive(false);
    // Panels are built in world order and levels in rising order, so Buttons[i] belongs to level i
    // as long as the first world starts at 0. Building the worlds in another order would break
    // that match.
    m.levelMenu->Buttons.push_back(b);
}

// Runs after BuildMainMenu, because it links each level panel's title to the world button already
// stored in m.levelMenu.
void BuildLevelPanels(Menu& m) {
    for (int w = 1; w <= 3; ++w) {
        // Parented to the canvas and not to the main menu panel, so a level panel can be shown
        // while the main menu is hidden.
        GameObject* panel = CreateFill(m.scene, m.canvas, "ArenaSelection" + std::to_string(w));
        m.levelMenu->ArenaSelection[w] = panel;
        // Opaque and press-stopping: it opens over the main menu when coming back from a level.
        AddImage(panel, kWorldColor[w - 1], kWorldBackground[w - 1])->raycastTarget = true;
        GameObject* header = CreateUiObject(m.scene, panel, "Header", {0, -62}, {620, 96}, {0.5f, 1});
        AddImage(header, style::kCream, "panel");
        Text* title = InkLabel(m.scene, header, "Title", {0, 0}, {600, 80}, style::kHeadingSize);
        // Each world's title goes into a different field, and the third belongs to the main menu
        // script, not to the text manager.
        if (w == 1) m.text->YellowFText = title;
        if (w == 2) m.text->IceLandyFText = title;
        if (w == 3) m.mainMenu->DesertArenaText = title;
        if (menu::WorldBUttonSC* wb = m.levelMenu->worldButtons[w - 1].Get()) wb->title = title;
        CreateButton(m.scene, panel, Round({75, -62}, "icon_home", style::kRed, "button_round_red", 96, {0, 1}),
                     m.levelMenu, "CloseArena");
        // The range excludes `end`. Boundaries 20 and 40 give levels 20 to 39 in slots 0 to 19;
        // equal boundaries give a panel with a header and a home button but no levels.
        const int first = m.worlds.firstLevel[static_cast<size_t>(w - 1)];
        const int end = m.worlds.firstLevel[static_cast<size_t>(w)];
        for (int i = first; i < end; ++i) BuildLevelButton(m, panel, i, i - first);
        panel->SetActive(false);
    }
}

// Builds the popup that lists one world's levels. Nothing is listed yet: `content` stays empty
// here, and LevelSelectionScript is given the template and the target to fill it.
void BuildWorldList(Menu& m) {
    Scene& s = m.scene;
    GameObject* list = CreateFill(s, m.canvas, "levelSelection");
    m.ui->levelSelection = list;
    GameObject* card = CreateRaisedCard(s, list, {1060, 600});
    // Two components share the popup: this one handles the close button, the other holds the list.
    auto* closer = list->AddComponent<menu::LevelSelectionCanvasScript>();
    auto* script = list->AddComponent<menu::LevelSelectionScript>();
    script->worldNameText = InkLabel(s, card, "worldNameText", {0, 250}, {700, 70}, style::kHeadingSize);
    script->content = CreateUiObject(s, card, "content", {0, -30}, {1000, 460});
    CreateButton(s, card, Round({480, 260}, "icon_close", style::kRed, "button_round_red", 80), closer, "BackButton");

    // The button template: a scene object outside `content`, copied for every level of the world.
    GameObject* tmpl = CreateUiObject(s, card, "LevelButton", {0, 0}, {100, 100});
    AddImage(tmpl, style::kBlue, "level_unlocked");
    auto* button = tmpl->AddComponent<Button>();
    // Copies take over this state, so a new entry does not react to presses until something
    // enables it.
    button->interactable = false;
    auto* entry = tmpl->AddComponent<menu::LevelButtonScript>();
    // The template is put together by hand, without CreateButton, so its press has to be bound
    // explicitly, to the script on the same object.
    button->Bind(entry, "PlayLevel");
    entry->levelText = CreateLabel(s, tmpl, "levelText", "", {0, 6}, {96, 56}, 40);
    entry->levelBestTimeText = CreateLabel(s, tmpl, "levelBestTimeText", "", {0, -36}, {100, 26}, 20);
    entry->levelCompleteSprite = Assets::FindSprite("level_completed");
    entry->levelIncompleteSprite = Assets::FindSprite("level_unlocked");
    entry->levelMenu = m.levelMenu;
    tmpl->SetActive(false);
    script->levelButton = tmpl;
    list->SetActive(false);
}

void BuildLevelList(Menu& m) {
    // The list service's entries: one small object per level of worlds 1 and 2 carrying the
    // level-completion flags the list reads, rather than the game's whole level trees.
    GameObject* holder = m.scene.CreateObject("MenuLevelTemplates");
    // firstLevel[1] is where world 2 starts and firstLevel[2] is where it ends, so the loop below
    // makes no entries for the third world.
    const int worldTwo = m.worlds.firstLevel[1];
    for (int i = 0; i < m.worlds.firstLevel[2]; ++i) {
        GameObject* entry = m.scene.CreateObject("Level" + std::to_string(i), holder);
        auto* info = entry->AddComponent<core::LevelCompleteScript>();
        const bool isWorldOne = i < worldTwo;
        info->worldValue = isWorldOne ? 1 : 2;
        // Numbering restarts at 0 in each world. With world 2 starting at 20, i = 23 becomes world
        // 2, level 3, although the object is still named "Level23".
        info->levelValue = isWorldOne ? i : i - worldTwo;
        (isWorldOne ? m.levels->worldOneLevels : m.levels->worldTwoLevels).push_back(entry);
    }
    // Hiding the holder also keeps its children inactive in the scene; the entries serve as data
    // and are not shown.
    holder->SetActive(false);
}

// Builds the settings popup, with SettingsScript on the panel itself. The script gets both the
// buttons and their captions, since it changes the wording as well as handling the presses.
GameObject* BuildSettings(Menu& m) {
    Scene& s = m.scene;
    GameObject* panel = CreateFill(s, m.canvas, "settingsMenu");
    m.ui->settingsMenu = panel;
    GameObject* card = CreateRaisedCard(s, panel, {920, 600});
    auto* settings = panel->AddComponent<menu::SettingsScript>();
    settings->privacyUrl = m.config.links.privacyPolicyUrl;
    settings->allLevels = m.worlds.LevelCount();
    settings->settingsText = InkLabel(s, card, "settingsText", {0, 250}, {600, 70}, 50);

    // The four arrays are parallel: entry i gives the method to bind, the icon, the mark's object
    // name and the script field that receives the mark. A new toggle needs an entry in each, and a
    // higher loop limit.
    const char* toggles[] = {"SoundsEffectButton", "MusicButton", "VibrationButton"};
    const char* icons[] = {"icon_sound", "icon_music", "icon_vibration"};
    const char* marks[] = {"soundOffImage", "musicOffImage", "vibrationOffImage"};
    Ref<GameObject>* markFields[] = {&settings->soundOffImage, &settings->musicOffImage, &settings->vibrationOffImage};
    for (int i = 0; i < 3; ++i) {
        Button* b = CreateButton(
            s, card,
            Round({-200.f + 200.f * static_cast<float>(i), 140}, icons[i], style::kBlue, "button_round_blue", 116),
            settings, toggles[i]);
        // The mark is a child of the button, so it lies over the icon and moves with it. It is
        // left active here; its visibility has to be set from the stored setting.
        GameObject* mark = CreateUiObject(s, &b->gameObject(), marks[i], {0, 0}, {110, 110});
        AddImage(mark, style::kRed, "icon_off")->preserveAspect = true;
        *markFields[i] = mark;
    }

    settings->languageText = InkLabel(s, card, "languageText", {-290, 20}, {260, 60}, style::kLabelSize);
    Button* tr =
        CreateButton(s, card, Pill({0, 20}, {220, 80}, style::kGreen, "button_green", 30), settings, "TurkishButton");
    Button* en =
        CreateButton(s, card, Pill({240, 20}, {220, 80}, style::kGreen, "button_green", 30), settings, "EnglishButton");
    settings->turkishButton = tr;
    settings->englishButton = en;
    settings->turkishButtonText = ButtonCaption(tr);
    settings->englishButtonText = ButtonCaption(en);

    settings->completionText = InkLabel(s, card, "completionText", {-190, -75}, {360, 56}, style::kLabelSize);
    settings->percentText = InkLabel(s, card, "percentText", {110, -75}, {160, 56}, 40);
    // The number's box ends at x = 110 + 80 = 190, exactly where the box of the "%" label starts
    // (215 - 25). Right alignment keeps the digits next to the sign whether there are one, two or
    // three.
    settings->percentText->alignment = TextAnchor::MiddleRight;
    InkLabel(s, card, "PercentSign", {215, -75}, {50, 56}, 40)->text = "%";
    settings->profileText = InkLabel(s, card, "profileText", {-190, -145}, {360, 56}, style::kLabelSize);
    settings->profileIdText = InkLabel(s, card, "profileIdText", {140, -145}, {320, 56}, style::kLabelSize);

    Button* privacy = CreateButton(s, card, Pill({-170, -235}, {280, 80}, style::kBlue, "button_blue", 30), settings,
                                   "PrivacyButton");
    settings->licenceButtonText = ButtonCaption(privacy);
    // Created with a null target, like the store's buttons, so a press has no receiver yet. The
    // object's name is set explicitly because it differs from the method's name.
    ButtonSpec restoreSpec = Pill({170, -235}, {280, 80}, style::kYellow, "button_yellow", 30);
    restoreSpec.name = "RestoreButton";
    Button* restore = CreateButton(s, card, restoreSpec, nullptr, "RestorePurchases");
    settings->restoreButton = restore;
    settings->restoreButtonText = ButtonCaption(restore);
    // This button occupies the same spot as the restore button, and both are left active here.
    // SettingsScript holds both, so it can show one and hide the other.
    ButtonSpec endSpec = Round({170, -235}, "icon_star", style::kYellow, "button_round_yellow", 86);
    Button* endGame = CreateButton(s, card, endSpec, settings, "EndGameButton");
    settings->gameCompleteButton = endGame;
    CreateButton(s, card, Round({430, 280}, "icon_close", style::kRed, "button_round_red", 84), settings, "BackButton");
    panel->SetActive(false);
    return panel;
}

// The store's panels and controls; the coin store and purchase service bind and fill them.
void BuildStorePlaceholder(Menu& m) {
    Scene& s = m.scene;
    GameObject* panel = CreateFill(s, m.canvas, "store");
    m.ui->store = panel;
    GameObject* card = CreateRaisedCard(s, panel, {1040, 600});
    GameObject* balance = CreateUiObject(s, card, "Balance", {0, 240}, {280, 76});
    AddImage(balance, Color::Rgb(214, 232, 250), "panel_blue");
    AddImage(CreateUiObject(s, balance, "CoinIcon", {-100, 0}, {56, 56}), style::kGold, "icon_coin")->preserveAspect =
        true;
    InkLabel(s, balance, "coinValueText", {30, 0}, {200, 60}, 38);

    // One row of the store. The two pointers to members tell the loop which text manager fields
    // receive the row's name and price labels, so one loop body can fill twelve different fields.
    struct Item {
        const char* button;
        const char* marker;
        Ref<Text> menu::MainSceneTextManager::*name;
        Ref<Text> menu::MainSceneTextManager::*price;
        const char* icon;
    };
    // The order decides the layout: the first three rows go on the first page, the rest on the
    // second. The remove-ads row must stay first, because the loop recognises it by i == 0.
    const Item items[] = {
        {"NoAdButton", "noAdMarkerImage", &menu::MainSceneTextManager::removeAdsText,
         &menu::MainSceneTextManager::removeAdPriceText, "icon_no_ads"},
        {"Gold50Button", "gold50MarkerImage", &menu::MainSceneTextManager::fiftyGoldText,
         &menu::MainSceneTextManager::fiftyGoldPriceText, "icon_coin"},
        {"Gold100Button", "gold100MarkerImage", &menu::MainSceneTextManager::hundredGoldText,
         &menu::MainSceneTextManager::hundredGoldPriceText, "icon_coin"},
        {"Gold250Button", "gold250MarkerImage", &menu::MainSceneTextManager::twofiftyGoldText,
         &menu::MainSceneTextManager::twoFiftyGoldPriceText, "icon_coin"},
        {"Gold500Button", "gold500MarkerImage", &menu::MainSceneTextManager::fivehundredGoldText,
         &menu::MainSceneTextManager::fiveHundredGoldPriceText, "icon_coin"},
        {"Gold750Button", "gold750MarkerImage", &menu::MainSceneTextManager::sevenfiftyGoldText,
         &menu::MainSceneTextManager::sevenFiftyGoldPriceText, "icon_coin"},
    };
    GameObject* pages[2] = {CreateFill(s, card, "storeFirstPanel"), CreateFill(s, card, "storeSecondPanel")};
    // Division picks the page and the remainder the column. Item 4 lands on page 1, column 1, at x
    // = -300 + 300 = 0. The 260 px buttons stand 300 px apart, leaving 40 px gaps.
    for (int i = 0; i < 6; ++i) {
        GameObject* page = pages[i / 3];
        ButtonSpec spec;
        spec.name = items[i].button;
        spec.positionPx = {-300.f + 300.f * static_cast<float>(i % 3), 30};
        spec.sizePx = {260, 300};
        spec.color = Color::Rgb(214, 232, 250);
        spec.sprite = "panel_blue";
        Button* b = CreateButton(s, page, spec, nullptr, items[i].button);
        if (i == 0) m.ui->removeAdStoreButton = b;
        GameObject* o = &b->gameObject();
        GameObject* icon = CreateUiObject(s, o, "Icon", {0, 55}, {110, 110});
        AddImage(icon, style::kGold, items[i].icon)->preserveAspect = true;
        // The member access on the right binds tighter than ->*, so this picks the field named by
        // the row and assigns the new label to it.
        m.text->*items[i].name = InkLabel(s, o, "Name", {0, -35}, {250, 50}, 26);
        m.text->*items[i].price = CreateLabel(s, o, "Price", "", {0, -95}, {240, 50}, 32, style::kGreen);
        GameObject* marker = CreateUiObject(s, o, items[i].marker, {100, 120}, {64, 64});
        AddImage(marker, style::kGold, "icon_star")->preserveAspect = true;
        marker->SetActive(false);
    }
    // Only the first page is visible at the start; the arrows, the buy button and the close button
    // sit on the card itself, so they serve both pages.
    pages[1]->SetActive(false);
    CreateButton(s, card, Round({-470, 30}, "icon_arrow_left", style::kYellow, "button_round_yellow", 76), nullptr,
                 "LeftButton");
    CreateButton(s, card, Round({470, 30}, "icon_arrow_right", style::kYellow, "button_round_yellow", 76), nullptr,
                 "RightButton");
    Button* buy =
        CreateButton(s, card, Pill({0, -230}, {300, 90}, style::kGreen, "button_green", 38), nullptr, "BuyButton");
    m.text->buyButtonText = ButtonCaption(buy);
    CreateButton(s, card, Round({490, 270}, "icon_close", style::kRed, "button_round_red", 84), nullptr, "CloseButton");
    panel->SetActive(false);
}

// Uses a plain popup card: at 500 px high and centred, it leaves 110 px below it on a 720 px
// canvas, enough to clear the banner without being raised.
void BuildDailyReward(Menu& m) {
    Scene& s = m.scene;
    GameObject* popup = CreateFill(s, m.canvas, "dailyRewardPopup");
    m.ui->dailyRewardPopup = popup;
    GameObject* card = CreatePopupCard(s, popup, {660, 500});
    auto* reward = popup->AddComponent<menu::DailyReward>();
    m.text->dailyRewardText = InkLabel(s, card, "dailyRewardText", {0, 180}, {600, 70}, 50);
    GameObject* gift = CreateUiObject(s, card, "Gift", {0, 60}, {150, 150});
    AddImage(gift, style::kRed, "icon_gift")->preserveAspect = true;
    // The word and the number are separate labels with separate owners: the text manager writes
    // the word and DailyReward the counter, so a language change need not touch the number.
    m.text->dayText = InkLabel(s, card, "dayText", {-45, -50}, {200, 60}, 42);
    reward->dailyRewardDayCounterText = InkLabel(s, card, "dailyRewardDayCounterText", {85, -50}, {100, 60}, 42);
    // The amount is fixed text and is not read from DailyReward, so a change to the reward must be
    // made here as well.
    CreateLabel(s, card, "RewardAmount", "+25", {0, -100}, {200, 50}, 38, style::kGold);
    Button* claim =
        CreateButton(s, card, Pill({-100, -170}, {260, 86}, style::kGreen, "button_green", 40), reward, "ClaimButton");
    m.text->claimText = ButtonCaption(claim);
    CreateButton(s, card, Round({150, -170}, "icon_video", style::kYellow, "button_round_yellow", 90), reward,
                 "WatchAdButton");
    popup->SetActive(false);
}

void BuildExitGame(Menu& m) {
    Scene& s = m.scene;
    GameObject* popup = CreateFill(s, m.canvas, "exitGame");
    m.ui->exitGame = popup;
    GameObject* card = CreatePopupCard(s, popup, {620, 380});
    auto* exit = popup->AddComponent<menu::ExitGameScript>();
    m.text->exitGameText = InkLabel(s, card, "exitGameText", {0, 90}, {560, 70}, style::kHeadingSize);
    // "No" first: the keyboard's focus starts on the nearer of two equally near buttons, the first.
    Button* no =
        CreateButton(s, card, Pill({135, -80}, {230, 90}, style::kGreen, "button_green"), exit, "ExitGameNoButton");
    // Created second but placed on the left; creation order and screen order differ on purpose, so
    // sorting these calls by position would move the starting focus to "yes".
    Button* yes =
        CreateButton(s, card, Pill({-135, -80}, {230, 90}, style::kRed, "button_red"), exit, "ExitGameYesButton");
    m.text->exitGameYesText = ButtonCaption(yes);
    m.text->exitGameNoText = ButtonCaption(no);
    popup->SetActive(false);
}

// Created after the other panels of the main canvas so that it covers them. AddMenuBackKey reads
// m.levelMenu->LoadingPanel, so this has to run before it.
void BuildLoading(Menu& m) {
    GameObject* overlay = CreateFill(m.scene, m.canvas, "LoadingPanel");
    // The full-screen image both hides the menu and catches presses, so nothing underneath can be
    // pressed while a level loads.
    auto* shade = overlay->AddComponent<Image>();
    shade->color = style::kInk;
    shade->raycastTarget = true;
    m.mainMenu->LoadingText = CreateLabel(m.scene, overlay, "LoadingText", "", {0, 50}, {700, 80}, 56, style::kYellow);
    GameObject* bar = CreateUiObject(m.scene, overlay, "LoadingSync", {0, -50}, {640, 56});
    AddImage(bar, style::kGrey, "progress_back");
    GameObject* fill = CreateUiObject(m.scene, bar, "Fill", {0, 0}, {620, 40});
    Image* fillImage = AddImage(fill, style::kGreen, "progress_fill");
    // Progress is shown by revealing part of the image from one side, not by resizing it, so the
    // 620 × 40 fill keeps its margin inside the 640 × 56 bar.
    fillImage->fillMethod = FillMethod::Horizontal;
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->fill = fillImage;
    m.levelMenu->LoadingPanel = overlay;
    m.levelMenu->LoadingSync = progress;
    overlay->SetActive(false);
}

// Back steps out of the shown screen, topmost first: the tutorial's pages, the certificate, the quit
// confirmation, a panel over the main menu, a world's level panel; on the main menu it asks to quit.
void AddMenuBackKey(Menu& m) {
    // `panel` is a reference, so the Ref it names must stay in place until the loop below has
    // finished.
    struct Entry {
        const Ref<GameObject>& panel;
        const char* button;
    };
    const menu::MainSceneUIManager& ui = *m.ui;
    // The list order is the priority order. The strings are object names searched for inside the
    // panel, and pressing Back is meant to act like pressing that button.
    std::vector<Entry> entries = {{ui.tutorialTwoPanel, "LeftButton"}, {ui.tutorialGamePanel, "TutorialButton"},
                                  {ui.endGame, "ContinueButton"},      {ui.exitGame, "ExitGameNoButton"},
                                  {ui.store, "CloseButton"},           {ui.settingsMenu, "BackButton"},
                                  {ui.levelSelection, "BackButton"}};
    std::vector<Ref<GameObject>> arenas;
    // The vector is filled completely before entries refer to its elements. Merging this loop with
    // the next would let a push_back move the elements and leave earlier references dangling.
    for (int w = 1; w < 4; ++w) arenas.push_back(m.levelMenu->ArenaSelection[w]);
    for (const auto& arena : arenas) entries.push_back({arena, "CloseArena"});
    entries.push_back({ui.mainMenu, "ExitButton"});

    auto& back = *m.canvas->AddComponent<core::BackKeyScript>();
    for (const Entry& e : entries) {
        // A missing panel, object or Button is skipped without a message. Renaming a button
        // therefore silently removes the Back action of its screen, and running this before a
        // panel is built has the same effect.
        GameObject* panel = e.panel.Get();
        GameObject* button = panel ? panel->FindDescendant(e.button) : nullptr;
        if (auto* b = button ? button->GetComponent<Button>() : nullptr) back.backButtons.push_back(b);
    }
    // The loading overlay has no button to step back through, so it is registered as a blocker
    // instead.
    back.blockers.push_back(m.levelMenu->LoadingPanel);
}

// The player id, the reminders and the messaging log live as long as the menu does.
void BuildPlatformServices(Scene& scene) {
    GameObject* services = scene.CreateObject("PlatformServices");
    services->AddComponent<services::ImportIdScript>();
    services->AddComponent<services::notify>();
    services->AddComponent<services::MessagingListener>();
}

} // namespace

// Creates everything in one pass. Panels on the main canvas stack in creation order, so moving a
// call can change what covers what, besides breaking the pointers that later steps rely on.
void BuildMenuScene(Scene& scene, const MenuSceneConfig& config) {
    Menu m{scene, config};
    // The configuration may supply its own world list; without one, the level library's is used.
    m.worlds = config.worlds ? config.worlds() : LevelLibrary::Worlds();
    m.levelCount = m.worlds.LevelCount();
    // An empty list is reported but does not stop the build: the level loops make no buttons and
    // the rest of the menu is still created.
    if (m.levelCount < 1) LogWarning("menu", "the level list holds no levels; the level screen stays empty");
    BuildManagers(m);
    BuildPlatformServices(scene);
    GameObject* backgrounds[3] = {};
    GameObject* backgroundCanvas = BuildBackgrounds(m, backgrounds);

    m.canvas = CreateCanvas(scene, "MainmenuCnvs", 0);
    m.ui->MainmenuCnvs = m.canvas;
    // The main menu's component rides on its own panel, so it wakes each time the menu is really
    // shown: not under the first start's tutorial, whose practice must run before "TutorialS" exists.
    GameObject* mainMenuPanel = CreateFill(scene, m.canvas, "mainMenu");
    m.ui->mainMenu = mainMenuPanel;
    m.mainMenu = mainMenuPanel->AddComponent<menu::MainMenuCanvasScript>();
    m.mainMenu->videoChannelUrl = config.links.videoChannelUrl;
    // This component sits on the canvas, not on the main menu panel, because the level panels and
    // the loading overlay need it while that panel is hidden.
    m.levelMenu = m.canvas->AddComponent<menu::LevelMenuSystem>();
    // The same three objects are handed over twice, as named fields and as an array, so both must
    // be changed together.
    m.levelMenu->YellowForestBackGround = backgrounds[0];
    m.levelMenu->IcyLandBackGround = backgrounds[1];
    m.levelMenu->CandyLandBackGround = backgrounds[2];
    for (int w = 0; w < 3; ++w) m.levelMenu->Backgrounds[w] = backgrounds[w];
    m.levelMenu->WorldFrames = Assets::FindSprite("certificate_frame");

    // Fills m.levelMenu->worldButtons, which BuildLevelPanels uses, so the two calls cannot be
    // swapped.
    BuildMainMenu(m, mainMenuPanel);
    // Hidden while the tutorial is up; the tutorial's start shows it for a returning player.
    mainMenuPanel->SetActive(false);
    BuildLevelPanels(m);
    BuildWorldList(m);
    BuildLevelList(m);
    BuildSettings(m);
    BuildStorePlaceholder(m);
    BuildDailyReward(m);
    BuildExitGame(m);
    // The certificate has a canvas of its own, and its first child is taken as the end-game panel.
    // BuildCertificatePanel must keep that panel as child 0.
    GameObject* certificateCanvas = BuildCertificatePanel(scene);
    m.ui->endGame = certificateCanvas->GetChild(0);
    BuildLoading(m);
    // Comes after the three canvases it receives exist, and before the back key, whose list starts
    // with the tutorial's panels.
    BuildTutorial(scene, *m.ui,
                  {backgroundCanvas->GetComponent<Canvas>(), m.canvas->GetComponent<Canvas>(),
                   certificateCanvas->GetComponent<Canvas>()});
    // Must stay last: it looks up finished buttons inside the panels built above.
    AddMenuBackKey(m);
}

// The lambda keeps its own copy of the configuration, so the caller's object may go away and every
// later load of "Menu" is built from the same values.
void RegisterMenuScenes(MenuSceneConfig config) {
    SceneManager::RegisterScene("Startup", BuildStartupScene);
    SceneManager::RegisterScene("Menu", [config](Scene& scene) {
        BuildMenuScene(scene, config);
        // Runs after the build because it works on controls that must already exist, among them
        // the store buttons created with a null target.
        BindMenuStore(scene);
    });
}

} // namespace content
