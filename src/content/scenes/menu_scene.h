#pragma once

#include "core/world_bounds.h"

#include "platform/scene.h"

#include <functional>
#include <string>

namespace content {

/// Deployment settings the menu's links use (content/config/services.json).
struct MenuLinks {
    std::string videoChannelUrl;
    std::string storePackageId;
    std::string privacyPolicyUrl;
};

struct MenuSceneConfig {
    MenuLinks links;
    /// Where each world's levels lie in the game's list; the level screen gets one button per level.
    /// Asked at every build of "Menu"; unset: the level files LevelLibrary reads.
    std::function<core::WorldBounds()> worlds;
};

/// Fills the menu scene "Menu": "Managers" with the registry and the services, the main menu with
/// the world choice, a level panel per world, the per-world list, the settings screen, the daily
/// reward popup, the quit confirmation, the loading overlay, the panels the store and the
/// certificate fill, the first-start tutorial (menu_tutorial.h) and the platform services' object.
/// Object names are listed in docs/scenes.md.
void BuildMenuScene(platform::Scene& scene, const MenuSceneConfig& config);

/// Registers "Startup" and "Menu" with the running program.
void RegisterMenuScenes(MenuSceneConfig config);

} // namespace content
