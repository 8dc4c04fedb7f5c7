#include "engine/ui_system.h"

namespace engine {

// Placeholder until the UI kit lands: no canvases are laid out.
void UiSystem::Layout() {}
void UiSystem::DispatchPointer() {}
platform::Button* UiSystem::ButtonAt(platform::Vector2) { return nullptr; }

} // namespace engine
