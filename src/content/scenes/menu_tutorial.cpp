#include "content/scenes/menu_tutorial.h"

#include "content/prefabs/box_prefab.h"
#include "content/prefabs/physics_layers.h"
#include "content/prefabs/player_prefab.h"
#include "content/prefabs/prefab_parts.h"
#include "content/prefabs/wall_prefab.h"
#include "content/scenes/menu_layout.h"
#include "menu/main_scene_ui_manager.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/sound.h"
#include "tutorial/in_tutorial_game_script.h"
#include "tutorial/textanim.h"
#include "tutorial/tutorial_canvas_script.h"
#include "tutorial/tutorial_coin_counter.h"
#include "tutorial/tutorial_coin_script.h"
#include "tutorial/tutorial_end_panel_timer.h"

#include <memory>
#include <string>

namespace content {

using namespace platform;
namespace style = menu_style;

namespace {

// The practice level in its own units: the copy is placed 1.16 to the right, so the level's middle
// sits at -1.16 to come out in the middle of the screen. It fits the 4:3 view (13.3 units across).
constexpr float kMiddleX = -1.16f;
constexpr float kGroundY = -3.6f;
constexpr float kHalfWidth = 6.2f;
// On the character's way right, at a height and with a reach that no bounce slips past, whenever
// the player starts moving: the practice's own bounce (jump 7 at 1.9 across covers 2.7 between
// landings) as well as the ordinary one it keeps with the sounds off.
constexpr Vector2 kCoinAt[] = {{-1.5f, -1.2f}, {1.5f, -1.2f}, {4.5f, -1.2f}};
constexpr Vector2 kPlayerAt{-4.5f, -2.6f};

void Build(const KindSpec& kind, GameObject& root, std::initializer_list<std::pair<const char*, double>> numbers) {
    ObjectParams p;
    p.Set("world", 1.0);
    for (const auto& [name, value] : numbers) p.Set(name, value);
    kind.build(root, p);
}

void BuildPracticeCoin(GameObject& coins, Vector2 at, int index) {
    GameObject& o = parts::Child(coins, "TutorialCoin" + std::to_string(index), "Coin", layers::kPickup, at);
    GameObject& sparkle = parts::Child(o, "PickupEffect", "Untagged", layers::kDefault, {0, 0});
    parts::Burst(sparkle, Color::Rgb(255, 230, 90), 14, true).settings.sprite = Assets::FindSprite("coin_sparkle");
    sparkle.SetActive(false);
    parts::Sprite(o, "coin", {0.55f, 0.55f}, Color::Rgb(255, 205, 0), 5);
    parts::Circle(o, 0.38f, true); // past the sprite: see kCoinAt
    o.AddComponent<tutorial::TutorialCoinScript>();
}

ButtonSpec RoundButton(Vector2 at, const char* icon, Color color, const char* sprite, float side,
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

Image* Icon(Scene& s, GameObject* parent, const char* name, const char* sprite, Color color, Vector2 at, Vector2 size,
            Vector2 anchor = {0.5f, 0.5f}) {
    Image* image = AddImage(CreateUiObject(s, parent, name, at, size, anchor), color, sprite);
    image->preserveAspect = true;
    return image;
}

// One instruction page: its own opaque backdrop, its card with the title and the text label; returns
// the card. The backdrop belongs to the page, not to `tutorialPanel`: the forward button of the second
// page leaves `tutorialPanel` shown, and a backdrop there would hide the practice level.
GameObject* BuildPage(Scene& s, GameObject* tutorialPanel, const char* name, GameObject*& page, Text*& label) {
    page = CreateFill(s, tutorialPanel, name);
    // Opaque and press-stopping: the main menu waits below.
    AddImage(page, Color::Rgb(246, 196, 84), "background_w1")->raycastTarget = true;
    AddImage(CreateFill(s, page, "Shade"), style::kShade, nullptr);
    GameObject* card = CreateUiObject(s, page, "Card", {0, 0}, {940, 540});
    AddImage(card, style::kCream, "panel");
    CreateLabel(s, card, "Title", "DORVEL", {0, 205}, {500, 90}, style::kTitleSize, style::kYellow);
    label = CreateLabel(s, card, "Text", "", {0, -95}, {820, 120}, 40, style::kInk, false);
    return card;
}

void BuildPages(Scene& s, GameObject* tutorial, menu::MainSceneUIManager& ui) {
    GameObject* panel = CreateFill(s, tutorial, "tutorialPanel");
    ui.tutorialPanel = panel;
    auto* pages = panel->AddComponent<tutorial::TutorialCanvasScript>();

    Text* one = nullptr;
    GameObject* first = nullptr;
    GameObject* pictures = BuildPage(s, panel, "tutorialOnePanel", first, one);
    Icon(s, pictures, "LeftHint", "icon_arrow_left", style::kBlue, {-230, 60}, {120, 120});
    Icon(s, pictures, "Character", "player_right", style::kRed, {0, 60}, {150, 150});
    Icon(s, pictures, "RightHint", "icon_arrow_right", style::kBlue, {230, 60}, {120, 120});
    CreateButton(s, pictures, RoundButton({380, -200}, "icon_arrow_right", style::kGreen, "button_round_green", 96),
                 pages, "RightTutorialOneButton");
    CreateButton(s, pictures, RoundButton({430, 230}, "icon_close", style::kRed, "button_round_red", 80), pages,
                 "CloseButton");
    pages->tutorialOneText = one;
    ui.tutorialOnePanel = first;

    Text* two = nullptr;
    GameObject* second = nullptr;
    pictures = BuildPage(s, panel, "tutorialTwoPanel", second, two);
    for (int i = 0; i < 3; ++i)
        Icon(s, pictures, ("Coin" + std::to_string(i)).c_str(), "icon_coin", style::kGold,
             {-170.f + 170.f * static_cast<float>(i), 60}, {120, 120});
    CreateButton(s, pictures, RoundButton({-380, -200}, "icon_arrow_left", style::kYellow, "button_round_yellow", 96),
                 pages, "LeftButton");
    CreateButton(s, pictures, RoundButton({380, -200}, "icon_play", style::kGreen, "button_round_green", 96), pages,
                 "RightTutorialTwoButton");
    pages->tutorialTwoText = two;
    ui.tutorialTwoPanel = second;
    second->SetActive(false);
}

void BuildGamePanel(Scene& s, GameObject* tutorial, menu::MainSceneUIManager& ui,
                    const std::vector<Canvas*>& covering) {
    // The level it copies: a scene object below an inactive holder, never played itself.
    GameObject* holder = s.CreateObject("TutorialLevels");
    GameObject* level = BuildPracticeLevel(*holder);
    holder->SetActive(false);

    GameObject* panel = CreateFill(s, tutorial, "tutorialGamePanel");
    auto* game = panel->AddComponent<tutorial::InTutorialGameScript>();
    game->tutorialLevel = level;
    for (Canvas* c : covering) game->coveringCanvases.push_back(c);
    // The arrows and the d-pad steer the character here; back leaves as this button does.
    CreateButton(s, panel, RoundButton({70, -70}, "icon_home", style::kRed, "button_round_red", 96, {0, 1}), game,
                 "TutorialButton")
        ->navigable = false;
    // Where to touch: the two halves of the screen.
    const Color hint{1, 1, 1, 0.55f};
    Icon(s, panel, "LeftHint", "icon_arrow_left", hint, {90, 90}, {110, 110}, {0, 0});
    Icon(s, panel, "RightHint", "icon_arrow_right", hint, {-90, 90}, {110, 110}, {1, 0});
    ui.tutorialGamePanel = panel;
    panel->SetActive(false);
}

std::shared_ptr<const std::vector<AnimationClip>> LoadingClip() {
    AnimationClip clip;
    clip.name = "Loading";
    clip.lengthSec = 1.2f;
    clip.loop = true;
    clip.events = {{0.0f, "FirstFrame"}, {0.3f, "SecondFrame"}, {0.6f, "ThirdFrame"}, {0.9f, "fourthFrame"}};
    return std::make_shared<const std::vector<AnimationClip>>(std::vector<AnimationClip>{clip});
}

void BuildEndPanel(Scene& s, GameObject* tutorial, menu::MainSceneUIManager& ui) {
    GameObject* panel = CreateFill(s, tutorial, "tutorialGameEndPanel");
    AddImage(panel, Color::Rgb(246, 196, 84), "background_w1")->raycastTarget = true;
    panel->AddComponent<tutorial::TutorialEndPanelTimer>();
    GameObject* card = CreateUiObject(s, panel, "Card", {0, 0}, {700, 460});
    AddImage(card, style::kCream, "panel");
    Icon(s, card, "Crown", "icon_crown", style::kGold, {0, 120}, {150, 150});
    for (int i = 0; i < 3; ++i)
        Icon(s, card, ("Coin" + std::to_string(i)).c_str(), "icon_coin", style::kGold,
             {-120.f + 120.f * static_cast<float>(i), -10}, {100, 100});
    // Left-aligned from a fixed point, so the growing dots do not shift the word.
    Text* caption =
        CreateLabel(s, card, "LoadingCaption", "", {40, -140}, {420, 70}, style::kHeadingSize, style::kInk, false);
    caption->alignment = TextAnchor::MiddleLeft;
    caption->gameObject().AddComponent<tutorial::textanim>();
    auto* animator = caption->gameObject().AddComponent<Animator>();
    animator->clips = LoadingClip();
    animator->states = {{"Loading", {}}};
    ui.tutorialGameEndPanel = panel;
    panel->SetActive(false);
}

} // namespace

GameObject* BuildPracticeLevel(GameObject& parent) {
    GameObject* level = parent.CreateChild("TutorialLevelTemplate");
    GameObject& backdrop = parts::Child(*level, "Background", "Untagged", layers::kDefault, {kMiddleX, 0});
    backdrop.SetLocalPosition({kMiddleX, 0, 10});
    parts::Sprite(backdrop, "background_w1", {24, 13.5f}, Color::Rgb(246, 196, 84), -100);

    Build(GroundKind(), *level, {{"x", kMiddleX}, {"y", kGroundY}, {"width", 2 * kHalfWidth}, {"height", 0.8}});
    Build(WallKind(), *level, {{"x", kMiddleX - kHalfWidth}, {"y", 0}, {"width", 0.3}, {"height", 9}});
    Build(WallKind(), *level, {{"x", kMiddleX + kHalfWidth}, {"y", 0}, {"width", 0.3}, {"height", 9}});
    Build(
        PlayerKind(), *level,
        {{"x", kMiddleX + kPlayerAt.x}, {"y", kPlayerAt.y}, {"speed", 1.7}, {"jump", 5.6}, {"groundCheckRadius", 0.2}});

    GameObject& coins = parts::Child(*level, "TutorialCoins", "Untagged", layers::kDefault, {0, 0});
    coins.AddComponent<tutorial::TutorialCoinCounter>();
    int index = 0;
    for (Vector2 at : kCoinAt) BuildPracticeCoin(coins, {kMiddleX + at.x, at.y}, index++);
    return level;
}

void BuildTutorial(Scene& scene, menu::MainSceneUIManager& ui, const std::vector<Canvas*>& covering) {
    // The practice level's bodies meet as a level's do.
    layers::ConfigureCollisions();

    GameObject* coinAudio = scene.CreateObject("CoinAudio");
    coinAudio->AddComponent<AudioSource>()->clip = Assets::FindClip("coin1");
    GameObject* jumpAudio = scene.CreateObject("JumpAudio");
    jumpAudio->AddComponent<AudioSource>()->clip = Assets::FindClip("bounce");

    // Above the main menu and the certificate: the first start shows it in their place.
    GameObject* canvas = CreateCanvas(scene, "TutorialCnvs", 10);
    GameObject* tutorial = CreateFill(scene, canvas, "tutorial");
    ui.tutorial = tutorial;
    BuildPages(scene, tutorial, ui);
    BuildGamePanel(scene, tutorial, ui, covering);
    BuildEndPanel(scene, tutorial, ui);
}

} // namespace content
