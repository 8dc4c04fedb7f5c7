/*
 * Builds the play scene in a single pass from top to bottom: camera, backgrounds and effects, then
 * the panels under one canvas, then one object that carries all the managers. The last part wires
 * the managers to the objects made earlier, so an object has to exist before the field that refers
 * to it is filled. The list for the back key is put together at the very end, because it reads the
 * popup manager's finished fields and searches the panels for their buttons. Levels, world sizes
 * and impact effects come from their own libraries and are only handed over here.
 */
#include "content/scenes/game_scene.h"

#include "content/levels/level_library.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/hazard_kinds.h"
#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "content/scenes/game_hud.h"
#include "content/scenes/game_popups.h"
#include "content/scenes/level_error_panel.h"
#include "core/audio_manager.h"
#include "core/back_key_script.h"
#include "core/finger_particle.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/score_manager.h"
#include "core/spawn_manager.h"
#include "core/state/pref_keys.h"
#include "core/viewport_handler.h"
#include "platform/assets.h"
#include "platform/drawing.h"
#include "platform/prefs.h"
#include "platform/sound.h"
#include "platform/ui.h"

#include <string>

namespace content {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Scene;

// The view is 10 units high: a 16:9 screen sees 17.8 units across and plays at scale 0.94, and the
// 17 × 9 unit level area fits every ratio from 4:3 (scale 0.75) to 21:9 (scale 1.07).
constexpr float kViewHeightUnits = 10;
// The camera stands at z -10 and the backgrounds at z 10, on opposite sides of the plane z 0.
constexpr float kCameraZ = -10;

// A lookup that gives null is passed on unchanged, so the users of a clip have to allow for it, as
// Source does before it asks for playback on waking.
const platform::AudioClip* Clip(const char* name) { return platform::Assets::FindClip(name); }

void LoadClips(core::AudioManager& audio) {
    audio.coinCollects = {Clip("coin1"), Clip("coin2"), Clip("coin3"), Clip("coin4")};
    audio.breakableBox = Clip("break");
    audio.boost = Clip("pad_boost");
    audio.jumpUp = {Clip("bounce")};
    audio.gameOver = {Clip("gameover1"), Clip("gameover2"), Clip("gameover3")};
    audio.button = Clip("button");
    audio.key = Clip("key");
    audio.levelUpPopup = Clip("level_won");
    audio.impact = Clip("impact");
}

// The source gets a child object of its own under `parent`, so it is active only while that parent
// is.
platform::AudioSource& Source(Scene& s, GameObject& parent, const char* name, const platform::AudioClip* clip,
                              bool loop) {
    GameObject* o = s.CreateObject(name, &parent);
    auto& src = *o->AddComponent<platform::AudioSource>();
    src.clip = clip;
    src.loop = loop;
    // Only a looping source with a clip starts by itself. The two world ambiences qualify when
    // their clips are found; EffectSource has neither clip nor loop and waits to be told to play.
    src.playOnAwake = loop && clip;
    return src;
}

GameObject& Background(Scene& s, const char* name, const char* sprite, Color color) {
    GameObject* o = s.CreateObject(name);
    o->SetPosition({0, 0, 10});
    // Wider than the widest screen (21:9 at 10 units high is 23.3 across), at the art's 16:9.
    parts::Sprite(*o, sprite, {24, 13.5f}, color, -100);
    // All the backgrounds start hidden, and the ambience sources placed under them stay inactive
    // with them until a background is switched on.
    o->SetActive(false);
    return *o;
}

GameObject& Effect(Scene& s, const char* name, Color color, const char* sprite) {
    GameObject* o = s.CreateObject(name);
    parts::Burst(*o, color, 20, false).settings.sprite = platform::Assets::FindSprite(sprite);
    return *o;
}

// A placeholder panel: a tinted rectangle with a caption; its content comes with its own screen.
GameObject& Panel(Scene& s, GameObject& canvas, const char* name, const char* caption, bool active) {
    GameObject* o = s.CreateObject(name, &canvas);
    auto& rect = *o->AddComponent<platform::RectTransform>();
    rect.sizeDelta = {640, 400};
    auto& image = *o->AddComponent<platform::Image>();
    image.color = Color::Rgb(30, 34, 48, 225);
    // The rectangle takes the presses that land on it, so they do not go through to what lies
    // behind the panel.
    image.raycastTarget = true;
    GameObject* label = s.CreateObject("Caption", o);
    label->AddComponent<platform::RectTransform>()->Fill();
    auto& text = *label->AddComponent<platform::Text>();
    text.text = caption;
    text.fontSize = 40;
    o->SetActive(active);
    return *o;
}

// Must run after the panel fields of `popup` are set and the buttons exist, because both are
// looked up once, here. A button added to a panel later is not picked up.
void AddGameBackKey(GameObject& canvas, const core::PopupManager& popup) {
    // Topmost first: a popup's way out, then the display's pause. Back on a finished level leaves for
    // the menu as its home button does.
    struct Entry {
        // A reference and not a copy, so whatever it refers to has to outlive the entries. That is
        // why `error` below is a named local.
        const platform::Ref<GameObject>& panel;
        const char* button;
    };
    // This panel exists only when the current level's file has problems. For a sound level the
    // reference is empty, the loop skips the entry, and the list starts with the next panel whose
    // button is found.
    const platform::Ref<GameObject> error = canvas.FindDescendant("levelErrorPanel");
    const Entry entries[] = {{error, "BackToMenuButton"},
                             {popup.coinStorePanel, "CloseButton"},
                             {popup.offerWatchAdPanel, "CloseButton"},
                             {popup.boostsPopup, "CloseButton"},
                             {popup.boostOfferPanel, "RejectOfferButton"},
                             {popup.pausePopup, "ContinueButton"},
                             {popup.finaleImagePanel, "ContinueButton"},
                             {popup.worldEndPanel, "ExitLevelButton"},
                             {popup.levelEndPopup, "ExitLevelButton"},
                             {popup.inGameUI, "PauseButton"}};
    auto& back = *canvas.AddComponent<core::BackKeyScript>();
    for (const Entry& e : entries) {
        GameObject* panel = e.panel.Get();
        GameObject* button = panel ? panel->FindDescendant(e.button) : nullptr;
        // An entry is dropped when its panel, its button object or the Button component is
        // missing; the remaining buttons keep their order, which is their priority.
        if (auto* b = button ? button->GetComponent<platform::Button>() : nullptr) back.backButtons.push_back(b);
    }
}

} // namespace

void BuildGameScene(Scene& s) {
    layers::ConfigureCollisions();
    layers::ConfigureHazardCollisions();

    // The camera comes first: LevelManager measures it while the scene wakes.
    GameObject* cam = s.CreateObject("Main Camera");
    cam->SetPosition({0, 0, kCameraZ});
    auto& camera = *cam->AddComponent<platform::Camera>();
    // The orthographic size is half of the visible height, so a view 10 units high needs 5. The
    // viewport handler below is given the full 10.
    camera.orthographicSize = kViewHeightUnits / 2;
    camera.backgroundColor = Color::Rgb(120, 190, 235);
    cam->AddComponent<platform::AudioListener>();
    auto& viewport = *cam->AddComponent<core::ViewportHandler>();
    viewport.UnitsSize = kViewHeightUnits;
    viewport.constraint = core::ViewportHandler::Constraint::Portrait;

    // The backgrounds are made before the managers because the ambience sources become their
    // children and LevelManager takes their addresses.
    GameObject& bg1 = Background(s, "World1Background", "background_w1", Color::Rgb(150, 205, 120));
    GameObject& bg2 = Background(s, "World2Background", "background_w2", Color::Rgb(190, 225, 245));
    GameObject& bg3 = Background(s, "World3Background", "background_w3", Color::Rgb(250, 200, 225));

    // The returned objects are not kept, so code that wants one of these shared effects has to
    // find it in the scene by name. Renaming one here would break such a lookup.
    Effect(s, "BlueJumpParticle", Color::Rgb(80, 150, 250), "blue_shard");
    Effect(s, "GreenJumpParticle", Color::Rgb(80, 210, 120), "particle_dot");
    Effect(s, "PinkJumpParticle", Color::Rgb(250, 120, 200), "pink_shard");
    GameObject* jumpAudio = s.CreateObject("JumpAudio");
    jumpAudio->AddComponent<platform::AudioSource>()->clip = Clip("bounce");

    GameObject* finger = s.CreateObject("FingerParticle");
    GameObject* fingerEffect = s.CreateObject("FingerEffect", finger);
    // The burst count is 0, so the particles come from the rate set below: 30 per second, each
    // living 0.4 seconds, keeps about 12 alive at a time while the effect runs.
    auto& trail = parts::Burst(*fingerEffect, Color::Rgb(255, 255, 255, 200), 0, false);
    trail.settings.looping = true;
    trail.settings.ratePerSec = 30;
    trail.settings.lifetimeSec = 0.4f;
    finger->AddComponent<core::FingerParticle>()->fingerParticle = fingerEffect;

    GameObject* left = s.CreateObject("L1");
    GameObject* right = s.CreateObject("S1");

    // Panels over the world, named as PopupManager names them; only the display starts shown.
    GameObject* canvasObject = s.CreateObject("Canvas");
    canvasObject->AddComponent<platform::Canvas>();
    canvasObject->AddComponent<platform::RectTransform>()->Fill();
    // BuildGameHud receives this reference and LevelManager gets it further down, so the display
    // has to be built before the level fields are wired.
    platform::Ref<platform::Text> worldLevelInfo;
    GameObject& hud = BuildGameHud(s, *canvasObject, worldLevelInfo);
    GameObject& levelEnd = Panel(s, *canvasObject, "levelEndPopup", "Level complete!", false);
    // The popups' backdrops per world sit inside the level-end popup, behind its caption.
    GameObject& popupBg1 = Panel(s, levelEnd, "world1Background", "", true);
    // Starts off while the backdrop of world 1 starts on, so one of the two is on from the
    // beginning. The hidden parent keeps both off the screen until the level-end popup is shown.
    GameObject& popupBg2 = Panel(s, levelEnd, "world2Background", "", false);
    popupBg1.GetComponent<platform::Image>()->color = Color::Rgb(120, 170, 90, 120);
    popupBg2.GetComponent<platform::Image>()->color = Color::Rgb(150, 200, 235, 120);
    GameObject& pause = Panel(s, *canvasObject, "pausePopup", "Paused", false);
    GameObject& boosts = Panel(s, *canvasObject, "boostsPopup", "Boosts", false);
    GameObject& finale = Panel(s, *canvasObject, "finaleImagePanel", "The end", false);
    GameObject& worldEnd = Panel(s, *canvasObject, "worldEndPanel", "World Completed!", false);
    GameObject& boostOffer = Panel(s, *canvasObject, "boostOfferPanel", "Need a hand?", false);
    GameObject& watchAd = Panel(s, *canvasObject, "offerWatchAdPanel", "Watch a video", false);
    GameObject& coinStore = Panel(s, *canvasObject, "coinStorePanel", "Coin store", false);

    // A level whose file is broken says so on screen, over everything, instead of playing nothing.
    AddLevelErrorPanel(s, *canvasObject, platform::GetPrefs().GetInt(core::keys::CurrentLevel));

    // All managers are components of this one object. They are added first and filled afterwards,
    // so the references taken here are used down to the end of the function.
    GameObject* managers = s.CreateObject("Managers");
    managers->AddComponent<core::Managers>();
    managers->AddComponent<core::GameManager>();
    auto& audio = *managers->AddComponent<core::AudioManager>();
    auto& level = *managers->AddComponent<core::LevelManager>();
    auto& input = *managers->AddComponent<core::InputManager>();
    managers->AddComponent<core::ScoreManager>();
    auto& popup = *managers->AddComponent<core::PopupManager>();
    auto& spawn = *managers->AddComponent<core::SpawnManager>();

    LoadClips(audio);
    // Sits under the managers and not under a background, so effects are not cut off when a world
    // is hidden.
    audio.source = &Source(s, *managers, "EffectSource", nullptr, false);
    // Each world's sound lives under its background, so only the shown world is heard.
    audio.sourceWorld1 = &Source(s, bg1, "World1Sound", Clip("ambience_forest"), true);
    // Worlds 1 and 2 have an ambience of their own; the third background gets no source here.
    audio.sourceWorld2 = &Source(s, bg2, "World2Sound", Clip("ambience_ice"), true);

    // The library's order of templates becomes the order of the level list, so a level's place in
    // the library decides its place in the game's list.
    for (const auto& t : LevelLibrary::Templates()) level.worldallLevels.push_back(t);
    // The order is the world order: index 0 holds the background of world 1, index 2 that of world
    // 3.
    level.background = {&bg1, &bg2, &bg3};
    // The worlds' sizes come from the level files' world numbers.
    const core::WorldBounds worlds = LevelLibrary::Worlds();
    level.SizeOfFirstArena = worlds.LevelsOf(1);
    level.SizeOfSecondArena = worlds.LevelsOf(2);
    level.WorldLevelInfo = worldLevelInfo;
    level.L1 = left;
    level.S1 = right;

    // InputManager and PopupManager are given the same two panel objects, so a panel that is
    // replaced has to be replaced in both.
    input.LevelEndPopup = &levelEnd;
    input.WorldEndPopup = &worldEnd;

    popup.levelEndPopup = &levelEnd;
    popup.inGameUI = &hud;
    popup.pausePopup = &pause;
    popup.boostsPopup = &boosts;
    // These are the tinted backdrops inside the level-end popup, not the full-screen world
    // backgrounds that went to LevelManager above.
    popup.world1Background = &popupBg1;
    popup.world2Background = &popupBg2;
    popup.finaleImagePanel = &finale;
    popup.worldEndPanel = &worldEnd;
    popup.boostOfferPanel = &boostOffer;
    popup.offerWatchAdPanel = &watchAd;
    popup.coinStorePanel = &coinStore;

    // Unlike the jump effects, which are built as objects of this scene, these come ready from the
    // shared effect templates.
    const EffectTemplates& fx = GetEffectTemplates();
    spawn.leftImpact = fx.leftImpact;
    spawn.rightImpact = fx.rightImpact;
    spawn.breakableBoxWorldOnePartical = fx.breakWorld1;
    spawn.breakableBoxWorldTwoPartical = fx.breakWorld2;
    spawn.breakableBoxWorldThirdPartical = fx.breakWorld3;
    spawn.framePartical = fx.frameEffect;
    spawn.keyParticalEffect = fx.keyEffect;

    // Panel creates no buttons, so the ones the back key should press must be in place before
    // AddGameBackKey searches for them. Swapping these two calls would lose any button that is
    // added here.
    BuildGamePopups(s, *managers, popup);
    AddGameBackKey(*canvasObject, popup);
}

// Hands over the builder function without running it; nothing of the scene is created by
// registering.
void RegisterGameScene() { platform::SceneManager::RegisterScene("Game", BuildGameScene); }

} // namespace content
