/*
 * Builds the in-game overlay under a given canvas: level labels at the top, a coin counter, a fall
 * caption, three round buttons, and a retry popup that starts hidden. Small helpers create
 * rectangles, pictures and labels; the main function places them and wires them to the HUD
 * scripts. The script on the root object is added first because labels and buttons are bound to
 * it. One label goes back to the caller through a reference parameter.
 */
#include "content/scenes/game_hud.h"

#include "content/scenes/game_popups_parts.h"
#include "hud/game_over_popup_script.h"
#include "hud/in_game_ui_script.h"
#include "hud/run_feedback.h"
#include "platform/assets.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Scene;

// Reference canvas 1280 × 720: buttons of 104 px in the top-right corner, 16 px from the edges.
constexpr float kButtonPx = 104;
constexpr float kIconPx = 60;
constexpr float kMarginPx = 16;
constexpr float kGapPx = 12;

// Both anchors are the same point, so the size is an absolute pixel size and the position is an
// offset from that point. Callers that want stretching change anchorMax afterwards.
platform::RectTransform& Rect(GameObject& o, platform::Vector2 anchor, platform::Vector2 pivot, platform::Vector2 at,
                              platform::Vector2 size) {
    auto& r = *o.AddComponent<platform::RectTransform>();
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = pivot;
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return r;
}

// Drawn art is shown untinted; the fallback colour applies when the sprite is not found. Aspect is
// kept by default, which the stretched pills switch off.
platform::Image& Picture(GameObject& o, const char* sprite, Color fallback) {
    auto& image = *o.AddComponent<platform::Image>();
    image.sprite = platform::Assets::FindSprite(sprite);
    image.color = image.sprite ? Color::White() : fallback;
    image.preserveAspect = true;
    return image;
}

// The text fills its parent, so a label is placed by giving it a parent box of the right size.
platform::Text& Label(Scene& s, GameObject& parent, const char* name, int fontSize, platform::TextAnchor align) {
    GameObject* o = s.CreateObject(name, &parent);
    o->AddComponent<platform::RectTransform>()->Fill();
    auto& text = *o->AddComponent<platform::Text>();
    text.fontSize = fontSize;
    text.alignment = align;
    text.outlineColor = Color::Rgb(40, 30, 20);
    return text;
}

// A round button named after the operation it calls, with its icon on top.
GameObject& RoundButton(Scene& s, GameObject& parent, platform::Component& target, const char* operation,
                        const char* face, const char* icon, float fromRightPx) {
    // The operation string is used twice, as object name and as the method to call, so it must
    // match an operation of the target exactly.
    GameObject* o = s.CreateObject(operation, &parent);
    // Anchor and pivot are both the top-right corner, hence the negative offsets to move inwards.
    Rect(*o, {1, 1}, {1, 1}, {-fromRightPx, -kMarginPx}, {kButtonPx, kButtonPx});
    Picture(*o, face, Color::Rgb(90, 170, 90)).raycastTarget = true;
    auto& button = *o->AddComponent<platform::Button>();
    button.Bind(&target, operation);
    button.navigable = false; // the arrows and the d-pad steer during play; back pauses
    GameObject* glyph = s.CreateObject("Icon", o);
    // Raised 4 px above the button's centre.
    Rect(*glyph, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {kIconPx, kIconPx});
    Picture(*glyph, icon, Color::White());
    return *o;
}

void GameOverPopup(Scene& s, GameObject& canvas) {
    GameObject* popup = s.CreateObject("gameOverPopup", &canvas);
    popup->AddComponent<platform::RectTransform>()->sizeDelta = {520, 320};
    auto& back = *popup->AddComponent<platform::Image>();
    back.sprite = platform::Assets::FindSprite("panel");
    back.color = back.sprite ? Color::White() : Color::Rgb(250, 240, 220);
    // The panel takes pointer hits itself, so presses beside the button do not reach what lies
    // behind it.
    back.raycastTarget = true;
    auto& script = *popup->AddComponent<hud::GameOverPopupScript>();
    GameObject* retry = s.CreateObject("RepeatButton", popup);
    Rect(*retry, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {136, 136});
    Picture(*retry, "button_round_green", Color::Rgb(90, 170, 90)).raycastTarget = true;
    retry->AddComponent<platform::Button>()->Bind(&script, "RepeatButton");
    GameObject* glyph = s.CreateObject("Icon", retry);
    Rect(*glyph, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {80, 80});
    Picture(*glyph, "icon_retry", Color::White());
    // No code opens it; it stays as scene content for a retry screen.
    popup->SetActive(false);
}

} // namespace

GameObject& BuildGameHud(Scene& s, GameObject& canvas, platform::Ref<platform::Text>& worldLevelInfo) {
    GameObject* hud = s.CreateObject("inGameUI", &canvas);
    hud->AddComponent<platform::RectTransform>()->Fill();
    auto& script = *hud->AddComponent<hud::InGameUIScript>();

    // Top centre: "world-number" as LevelManager writes it, on a glass pill.
    GameObject* info = s.CreateObject("WorldLevelInfo", hud);
    Rect(*info, {0.5f, 1}, {0.5f, 1}, {0, -kMarginPx}, {220, 72});
    Picture(*info, "hud_pill", Color::Rgb(20, 24, 36, 170)).preserveAspect = false;
    // Output for the caller, whose reference now points at the label inside the pill.
    worldLevelInfo = &Label(s, *info, "Text", 40, platform::TextAnchor::MiddleCenter);

    // Top left: the world and the level's place in the whole list, "1" and " - 7".
    GameObject* labels = s.CreateObject("LevelLabels", hud);
    Rect(*labels, {0, 1}, {0, 1}, {kMarginPx, -kMarginPx}, {240, 72});
    Picture(*labels, "hud_pill", Color::Rgb(20, 24, 36, 170)).preserveAspect = false;
    GameObject* flag = s.CreateObject("Icon", labels);
    Rect(*flag, {0, 0.5f}, {0, 0.5f}, {10, 0}, {52, 52});
    Picture(*flag, "icon_star", Color::Rgb(250, 210, 60));
    GameObject* worldBox = s.CreateObject("World", labels);
    // Raising anchorMax to the top edge stretches the box over the pill's full height; the zero
    // height in the size then adds nothing. The width stays 40.
    Rect(*worldBox, {0, 0}, {0, 0}, {68, 0}, {40, 0}).anchorMax = {0, 1};
    auto& world = Label(s, *worldBox, "worldText", 36, platform::TextAnchor::MiddleRight);
    GameObject* levelBox = s.CreateObject("Level", labels);
    // Starts at 68 + 40 = 108, where the world box ends. Right-aligned world text and left-aligned
    // level text therefore meet there and read as one line. The box ends at 232, inside the 240 px
    // pill.
    Rect(*levelBox, {0, 0}, {0, 0}, {108, 0}, {124, 0}).anchorMax = {0, 1};
    auto& level = Label(s, *levelBox, "levelText", 36, platform::TextAnchor::MiddleLeft);
    script.worldText = &world;
    script.levelText = &level;

    // Under them: the coins still to take, the level's goal.
    GameObject* coinsLeft = s.CreateObject("CoinsLeft", hud);
    // Sits below the label pill: 16 margin + 72 height + 12 gap puts its top 100 px from the edge.
    Rect(*coinsLeft, {0, 1}, {0, 1}, {kMarginPx, -kMarginPx - 72 - kGapPx}, {150, 64});
    Picture(*coinsLeft, "hud_pill", Color::Rgb(20, 24, 36, 170)).preserveAspect = false;
    GameObject* coinIcon = s.CreateObject("Icon", coinsLeft);
    Rect(*coinIcon, {0, 0.5f}, {0, 0.5f}, {12, 0}, {46, 46});
    Picture(*coinIcon, "icon_coin", Color::Rgb(250, 200, 40));
    GameObject* countBox = s.CreateObject("Count", coinsLeft);
    // From 66 to 138 within the 150 px pill, leaving the icon (12 to 58) free.
    Rect(*countBox, {0, 0}, {0, 0}, {66, 0}, {72, 0}).anchorMax = {0, 1};
    auto& count = Label(s, *countBox, "coinsLeftText", 36, platform::TextAnchor::MiddleCenter);
    coinsLeft->AddComponent<hud::CoinsLeftScript>()->label = &count;

    // A fall into the underground reloads at once; this caption tells the fresh run what happened.
    GameObject* cue = s.CreateObject("FallCue", hud);
    Rect(*cue, {0.5f, 0}, {0.5f, 0}, {0, 170}, {520, 80});
    auto& cueText = Label(s, *cue, "Text", 46, platform::TextAnchor::MiddleCenter);
    cueText.text = popups::Tr("OOPS, YOU FELL!", "EYVAH, DÜŞTÜN!");
    cueText.color = Color::Rgb(255, 236, 120);
    cue->SetActive(false);
    // Attached to the HUD root and not to the caption, because the caption starts inactive and
    // something active has to show it.
    auto& fall = *hud->AddComponent<hud::FallCueScript>();
    fall.cue = cue;
    fall.caption = &cueText;

    // Top right, from the edge inwards: pause, retry, boosts.
    RoundButton(s, *hud, script, "PauseButton", "button_round_blue", "icon_pause", kMarginPx);
    RoundButton(s, *hud, script, "RepeatButton", "button_round_yellow", "icon_retry", kMarginPx + kButtonPx + kGapPx);
    RoundButton(s, *hud, script, "BoostButton", "button_round_green", "icon_boost",
                kMarginPx + 2 * (kButtonPx + kGapPx));

    // A child of the canvas, not of the HUD root, so hiding the HUD would not hide the popup with
    // it.
    GameOverPopup(s, canvas);
    return *hud;
}

} // namespace content
