/*
 * Wires behaviour onto panels that already exist, finding every object by name in the scene tree.
 * The helpers chain: a search from the scene's roots, one below a given object, and one that goes
 * on to a component of the hit. The binding function first fetches the two objects it can't do
 * without, then adds the components and fills their pointer fields. A name not found there yields
 * a null pointer or a skipped binding, so renaming an object in the builder breaks its link
 * without a compile error.
 */
#include "content/scenes/menu_store.h"

#include "core/end_game_panel_script.h"
#include "menu/store/main_menu_store_canvas_script.h"
#include "menu/store/main_scene_iap_manager.h"
#include "monetization/main_scene_ad_manager.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "platform/ui.h"

#include <string_view>

namespace content {

namespace {

using platform::GameObject;

// The first object named `name` at or below `o`, hidden ones included (the builder's panels are).
GameObject* Below(GameObject& o, std::string_view name) {
    // Depth first, the object itself before its children: a match deep below the first child wins
    // over one directly on the second, so names must be unique within the searched part.
    if (o.name == name) return &o;
    for (const auto& child : o.children())
        if (GameObject* hit = Below(*child, name)) return hit;
    return nullptr;
}

GameObject* InScene(platform::Scene& s, std::string_view name) {
    for (const auto& root : s.roots())
        if (GameObject* hit = Below(*root, name)) return hit;
    return nullptr;
}

// Only the first object of that name counts. If it lacks a T the result is null, even when a later
// namesake has one. A null `o` is accepted and gives null too.
template <class T>
T* ComponentBelow(GameObject* o, std::string_view name) {
    GameObject* hit = o ? Below(*o, name) : nullptr;
    return hit ? hit->GetComponent<T>() : nullptr;
}

} // namespace

void BindMenuStore(platform::Scene& s) {
    GameObject* managers = InScene(s, "Managers");
    GameObject* store = InScene(s, "store");
    // Tested before any component is added, so a menu lacking either object is left untouched
    // instead of half bound.
    if (!managers || !store) {
        platform::LogWarning("menu", "no \"Managers\" or \"store\" in the menu; the store stays unbound");
        return;
    }
    auto& ads = *managers->AddComponent<monetization::MainSceneAdManager>();
    managers->AddComponent<store::MainSceneIAPManager>();
    if (GameObject* mainMenu = InScene(s, "mainMenu"))
        ads.rewrdBtn = ComponentBelow<platform::Button>(mainMenu, "WatchAdButton");

    auto& script = *store->AddComponent<store::MainMenuStoreCanvasScript>();
    // Each string serves twice, as the object's name to search for and as the operation bound to
    // the script, so both must change together. A button missing from the panel is passed over.
    for (const char* op : {"NoAdButton", "Gold50Button", "Gold100Button", "Gold250Button", "Gold500Button",
                           "Gold750Button", "BuyButton", "LeftButton", "RightButton", "CloseButton"})
        if (auto* b = ComponentBelow<platform::Button>(store, op)) b->Bind(&script, op);
    script.storeFirstPanel = Below(*store, "storeFirstPanel");
    script.storeSecondPanel = Below(*store, "storeSecondPanel");
    script.leftButton = ComponentBelow<platform::Button>(store, "LeftButton");
    script.rightButton = ComponentBelow<platform::Button>(store, "RightButton");
    script.buyButton = ComponentBelow<platform::Button>(store, "BuyButton");
    script.coinValueText = ComponentBelow<platform::Text>(store, "coinValueText");
    script.noAdMarkerImage = Below(*store, "noAdMarkerImage");
    script.gold50MarkerImage = Below(*store, "gold50MarkerImage");
    script.gold100MarkerImage = Below(*store, "gold100MarkerImage");
    script.gold250MarkerImage = Below(*store, "gold250MarkerImage");
    script.gold500MarkerImage = Below(*store, "gold500MarkerImage");
    script.gold750MarkerImage = Below(*store, "gold750MarkerImage");
    script.mainMenu = InScene(s, "mainMenu");
    script.store = store;
    if (GameObject* clicks = InScene(s, "ButtonSounds"))
        script.menuClickSource = clicks->GetComponent<platform::AudioSource>();
    script.menuClickClip = platform::Assets::FindClip("button");

    // The end-game certificate: its picture by language and the player's identifier.
    if (GameObject* endGame = InScene(s, "endGame"))
        if (GameObject* picture = Below(*endGame, "EndGameImage")) {
            auto& certificate = *picture->AddComponent<core::EndGamePanelScript>();
            certificate.trSprite = platform::Assets::FindSprite("certificate_frame");
            // One frame serves both languages, so the two fields share a sprite.
            certificate.enSprite = certificate.trSprite;
            // Searched from `endGame`, not from the picture that carries the component, so the
            // label may lie anywhere on the panel.
            certificate.playerIdText = ComponentBelow<platform::Text>(endGame, "playerIdText");
            certificate.EndgameCertificatePanel = endGame;
            certificate.Mainmenucnvs = InScene(s, "MainmenuCnvs");
            if (auto* b = ComponentBelow<platform::Button>(endGame, "ContinueButton"))
                b->Bind(&certificate, "ContinueButton");
        }
}

} // namespace content
