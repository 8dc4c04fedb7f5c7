/*
 * Puts an explanation on screen in place of play when a level's file has problems. LevelProblems
 * filters the library's list down to one file, and AddLevelErrorPanel either builds a full-screen
 * panel from the result or leaves the canvas untouched. While the panel is active, its script
 * holds the game inactive and answers the button that leads to the menu.
 */
#include "content/scenes/level_error_panel.h"

#include "content/levels/level_library.h"
#include "core/game_manager.h"
#include "core/managers.h"
#include "core/state/pref_keys.h"
#include "platform/assets.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace content {

using platform::Color;
using platform::GameObject;

void LevelErrorScript::Update() {
    // Repeated every frame, because a flag cleared only once could be set again by code that
    // starts the level later.
    if (core::GameManager* game = core::Managers::Game()) game->isGameActive = false;
}

void LevelErrorScript::BackToMenu() {
    // Stored before the load is requested, so the value is in place when the menu starts.
    platform::GetPrefs().SetInt(core::keys::BackFromGame, 0);
    platform::SceneManager::LoadScene("Menu");
}

// A problem belongs to a file when its text begins with that file's path, so the library's
// messages have to keep the path in front.
std::vector<std::string> LevelProblems(int index) {
    const auto& files = LevelLibrary::Files();
    std::vector<std::string> out;
    // With 12 files the valid indices are 0 to 11; -1 or 12 gives an empty list, and so no panel.
    if (index < 0 || index >= static_cast<int>(files.size())) return out;
    const std::string& path = files[static_cast<size_t>(index)].path;
    for (const std::string& p : LevelLibrary::Problems())
        if (p.compare(0, path.size(), path) == 0) out.push_back(p);
    return out;
}

namespace {

GameObject& Element(platform::Scene& s, GameObject& parent, const char* name, platform::Vector2 at,
                    platform::Vector2 size) {
    GameObject* o = s.CreateObject(name, &parent);
    auto* rt = o->AddComponent<platform::RectTransform>();
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return *o;
}

platform::Text& Label(GameObject& o, std::string text, int size, Color color, platform::TextAnchor align) {
    auto* t = o.AddComponent<platform::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    return *t;
}

} // namespace

void AddLevelErrorPanel(platform::Scene& s, GameObject& canvas, int index) {
    std::vector<std::string> problems = LevelProblems(index);
    if (problems.empty()) return;

    GameObject* panel = s.CreateObject("levelErrorPanel", &canvas);
    panel->AddComponent<platform::RectTransform>()->Fill();
    auto* shade = panel->AddComponent<platform::Image>();
    shade->color = Color::Rgb(20, 16, 40, 220);
    shade->raycastTarget = true;
    auto* script = panel->AddComponent<LevelErrorScript>();

    GameObject& card = Element(s, *panel, "card", {0, 0}, {1040, 560});
    auto* cardImage = card.AddComponent<platform::Image>();
    cardImage->sprite = platform::Assets::FindSprite("panel");
    cardImage->color = cardImage->sprite ? Color::White() : Color::Rgb(255, 248, 230);

    Label(Element(s, card, "title", {0, 220}, {960, 70}), "This level could not be loaded", 44, Color::Rgb(60, 40, 90),
          platform::TextAnchor::MiddleCenter);
    std::string details;
    // At most six problems are listed. With nine, six lines are followed by "… and 3 more"; with
    // six or fewer that last line is left out.
    const size_t shown = problems.size() < 6 ? problems.size() : 6;
    for (size_t i = 0; i < shown; ++i) details += problems[i] + "\n";
    if (problems.size() > shown) details += "… and " + std::to_string(problems.size() - shown) + " more (see the log)";
    auto& text = Label(Element(s, card, "problems", {0, 10}, {960, 330}), details, 22, Color::Rgb(120, 30, 40),
                       platform::TextAnchor::UpperLeft);
    text.bold = false;

    // The back key finds this button by its name under "levelErrorPanel", so both names must match
    // the entry in AddGameBackKey.
    GameObject& back = Element(s, card, "BackToMenuButton", {0, -210}, {360, 90});
    auto* backImage = back.AddComponent<platform::Image>();
    backImage->sprite = platform::Assets::FindSprite("button_blue");
    backImage->color = backImage->sprite ? Color::White() : Color::Rgb(70, 140, 230);
    // The operation is bound by name and has to match the one LevelErrorScript declares in
    // fields().
    back.AddComponent<platform::Button>()->Bind(script, "BackToMenu");
    Label(Element(s, back, "label", {0, 4}, {340, 80}), "Back to menu", 36, Color::White(),
          platform::TextAnchor::MiddleCenter)
        .outlineColor = Color::Rgb(30, 60, 120);
}

} // namespace content
