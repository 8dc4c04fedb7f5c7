#pragma once

#include <vector>

namespace platform {
class Animator;
class Component;
} // namespace platform

namespace engine {

/// The animation phase of the frame: advances every running Animator among `active` (the active
/// components of the scene, in hierarchy order) by its frame time, applying its keys and firing the
/// events its clip time passed.
void AdvanceAnimators(const std::vector<platform::Component*>& active);

/// Advances one animator by `deltaSec` seconds of clip time (before its speed); for tests and tools.
void AdvanceAnimator(platform::Animator& animator, float deltaSec);

} // namespace engine
