/*
 * Runs the menu's level screens: which arena is shown, which level buttons are open and the way
 * into "Game". Start builds the picture from preferences: BackFromGame picks the arena, LevelCount
 * opens buttons, and entries per level fill in marks and times. OpenArena and CloseArena move
 * between the main menu and a world's list by switching panels, without loading a scene.
 * SelectLevel stores the chosen level and starts two coroutines side by side: one fills the bar
 * during a fixed wait, the other waits equally long, loads the scene and then takes over the bar.
 */
#include "menu/level_menu_system.h"

#include "core/state/pref_keys.h"
#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "menu/world_button_sc.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <algorithm>
#include <cstdio>

namespace menu {
namespace {

void Show(const platform::Ref<platform::GameObject>& o, bool active) { SetPanel(o, active); }

// A button without a child of that name is left as it is.
void ShowChild(platform::Button& button, const char* child, bool active) {
    if (platform::GameObject* c = button.gameObject().FindChild(child)) c->SetActive(active);
}

} // namespace

std::string LevelMenuSystem::TimeText(int seconds) {
    // Negative times count as 0. Minutes are not carried into hours: 75 gives "01:15" and 3675
    // gives "61:15".
    if (seconds < 0) seconds = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

void LevelMenuSystem::Start() {
    platform::Prefs& prefs = platform::GetPrefs();
    Show(LoadingPanel, false);

    const int back = prefs.GetInt(core::keys::BackFromGame);
    // 1 to 3 reopens the list of the world just left, as the pause popup stored it. 0 picks the
    // first entry only once TutorialS exists; in other cases the panels stay as the scene has
    // them.
    if (back >= 1 && back <= 3)
        ShowArena(back);
    else if (back == 0 && prefs.HasKey(core::keys::TutorialS))
        ShowArena(0);

    LevelCount = prefs.GetInt(core::keys::LevelCount);
    const int count = static_cast<int>(Buttons.size());
    for (int i = 0; i < count; ++i) {
        platform::Button* b = Buttons[i].Get();
        if (!b) continue;
        // Button 0 is passed over, so the first level does not depend on stored progress.
        if (i > 0) b->interactable = false;
        ShowChild(*b, "King", false);
    }
    // LevelCount acts as the highest open index: at 3, buttons 1 to 3 open beside button 0. The
    // check against count covers a stored value beyond the list.
    for (int i = 1; i <= LevelCount && i < count; ++i)
        if (platform::Button* b = Buttons[i].Get()) {
            b->interactable = true;
            ShowChild(*b, "Lock", false);
        }

    King.assign(Buttons.size(), 0);
    // Stops one short of the loop above: at LevelCount 3, levels 0 to 2 get a mark or time, while
    // level 3 is open but has neither yet.
    for (int i = 0; i < LevelCount && i < count; ++i) {
        platform::Button* b = Buttons[i].Get();
        if (!b) continue;
        // The key is the bare index as text, such as "4". A stored 0 shows "King" and the best
        // time; other values hide the mark and put dashes in place of the time.
        King[i] = prefs.GetInt(std::to_string(i));
        if (King[i] != 0) {
            ShowChild(*b, "King", false);
            temp = "--.--";
        } else {
            ShowChild(*b, "King", true);
            temp = TimeText(prefs.GetInt(core::keys::LevelTime(i)));
        }
        if (platform::GameObject* t = b->gameObject().FindChild("LevelBestTimeText"))
            if (auto* label = t->GetComponent<platform::Text>()) label->text = temp;
    }

    // Exactly one of the three conditions holds for any value: whatever is not 2 or 3 falls to the
    // first background.
    Show(YellowForestBackGround, back != 2 && back != 3);
    Show(IcyLandBackGround, back == 2);
    Show(CandyLandBackGround, back == 3);

    // A land's frame changes once LevelCount reaches the first index of the next land, and the
    // third land's once it reaches the full number of levels.
    if (LevelCount >= worlds.firstLevel[1] && FirstLandFrame) {
        FirstLandFrame->sprite = WorldFrames;
        if (LevelCount >= worlds.firstLevel[2] && SecondLandFrame) {
            SecondLandFrame->sprite = WorldFrames;
            if (LevelCount >= worlds.LevelCount() && ThirdLandFrame) ThirdLandFrame->sprite = WorldFrames;
        }
    }
}

// Shows one entry and hides the others; an index outside the list hides them all. Entry 0 goes
// with the main menu, 1 to 3 with the worlds.
void LevelMenuSystem::ShowArena(int index) {
    for (int i = 0; i < static_cast<int>(ArenaSelection.size()); ++i) Show(ArenaSelection[i], i == index);
}

void LevelMenuSystem::SelectLevel(int btn) {
    // Refused before anything is written, so a bad index leaves the stored level and death counter
    // alone.
    if (btn < 0 || btn >= static_cast<int>(Buttons.size())) {
        platform::LogWarning("menu", "level " + std::to_string(btn) + " is not in the level list (" +
                                         std::to_string(Buttons.size()) + " levels); nothing started");
        return;
    }
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(core::keys::CurrentLevel, btn);
    prefs.SetInt(core::keys::LevelNow, btn);
    // Deaths counted on an earlier level must not carry over to the one chosen now.
    prefs.SetInt(core::keys::PlayerDeadCounter, 0);
    Show(LoadingPanel, true);
    if (LoadingSync) LoadingSync->value = 0;
    // Both coroutines measure the same kLoadingDelaySec in real time, so the first stops moving
    // the bar about when the second begins to.
    StartCoroutine(FillLoadingBar());
    StartCoroutine(LoadGame());
}

// The bar shows the whole wait: the second before the load fills its first part, the load the rest.
// An asynchronous load reports 0.9 once the scene is built and only waits for the swap.
constexpr float kWaitShareOfBar = 0.8f;
constexpr float kBuiltProgress = 0.9f;

// Halfway through the delay the bar stands at 0.8 * 0.5 = 0.4. It ends just below 0.8, where
// LoadGame carries on.
platform::Task LevelMenuSystem::FillLoadingBar() {
    for (float t = 0; t < kLoadingDelaySec; t += platform::GetTime().unscaledDeltaTime()) {
        if (LoadingSync) LoadingSync->value = kWaitShareOfBar * t / kLoadingDelaySec;
        co_await platform::NextFrame{};
    }
}

platform::Task LevelMenuSystem::LoadGame() {
    co_await platform::WaitRealtime{kLoadingDelaySec};
    auto load = platform::SceneManager::LoadSceneAsync("Game");
    while (load && !load->isDone) {
        // A progress of 0.45 counts as half built and puts the bar at 0.8 + 0.2 * 0.5 = 0.9. The
        // cap at 1 keeps the bar from overshooting when progress goes past 0.9.
        float built = std::min(1.f, load->progress / kBuiltProgress);
        if (LoadingSync) LoadingSync->value = kWaitShareOfBar + (1 - kWaitShareOfBar) * built;
        co_await platform::NextFrame{};
    }
}

void LevelMenuSystem::GetSecondArenaCount() {
    Show(Backgrounds[1], true);
    Show(Backgrounds[0], false);
    Show(Backgrounds[2], false);
}

void LevelMenuSystem::GetThirdArenaCount() {
    Show(Backgrounds[2], true);
    Show(Backgrounds[0], false);
    Show(Backgrounds[1], false);
}

void LevelMenuSystem::BackMenu() {
    Show(Backgrounds[0], true);
    Show(Backgrounds[2], true);
    Show(Backgrounds[1], false);
}

void LevelMenuSystem::GetCoinsTry() {
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(core::keys::TotalCoin, 243333);
    prefs.SetInt(core::keys::LevelCount, 25);
    platform::SceneManager::LoadScene("Menu");
}

void LevelMenuSystem::OpenArena(int world) {
    // Also protects the lookup below, where world 1 uses entry 0 of worldButtons.
    if (world < 1 || world > 3) return;
    PlayButtonClick();
    if (MainSceneUIManager* ui = MainSceneManager::UI()) SetPanel(ui->mainMenu, false);
    ShowArena(world);
    // A world whose button is not set still opens; only the calls on that button are left out.
    if (WorldBUttonSC* worldButton = worldButtons[world - 1].Get()) {
        worldButton->ChangeWorldPref(world);
        if (world == 1) worldButton->ChangeTitleForest();
        if (world == 2) worldButton->ChangeTitleIceLandy();
    }
    if (world == 1) BackMenu();
    if (world == 2) GetSecondArenaCount();
    if (world == 3) GetThirdArenaCount();
}

// The way back from OpenArena: arena entry 0, the backgrounds of BackMenu and the main menu panel
// are shown again.
void LevelMenuSystem::CloseArena() {
    PlayButtonClick();
    ShowArena(0);
    BackMenu();
    if (MainSceneUIManager* ui = MainSceneManager::UI()) SetPanel(ui->mainMenu, true);
}

void LevelMenuSystem::fields(platform::Fields& f) {
    f.Field("LevelCount", LevelCount);
    f.Field("Buttons", Buttons);
    f.Field("temp", temp);
    f.Field("YellowForestBackGround", YellowForestBackGround);
    f.Field("IcyLandBackGround", IcyLandBackGround);
    f.Field("CandyLandBackGround", CandyLandBackGround);
    f.Field("FirstLandFrame", FirstLandFrame);
    f.Field("SecondLandFrame", SecondLandFrame);
    f.Field("ThirdLandFrame", ThirdLandFrame);
    f.Field("WorldFrames", WorldFrames);
    f.Field("Backgrounds", Backgrounds);
    f.Field("ArenaSelection", ArenaSelection);
    f.Field("LoadingPanel", LoadingPanel);
    f.Field("LoadingSync", LoadingSync);
    f.Field("worldButtons", worldButtons);
    f.Operation("SelectLevel", this, &LevelMenuSystem::SelectLevel);
    f.Operation("GetSecondArenaCount", this, &LevelMenuSystem::GetSecondArenaCount);
    f.Operation("GetThirdArenaCount", this, &LevelMenuSystem::GetThirdArenaCount);
    f.Operation("BackMenu", this, &LevelMenuSystem::BackMenu);
    f.Operation("GetCoinsTry", this, &LevelMenuSystem::GetCoinsTry);
    f.Operation("OpenArena", this, &LevelMenuSystem::OpenArena);
    f.Operation("CloseArena", this, &LevelMenuSystem::CloseArena);
}

} // namespace menu
