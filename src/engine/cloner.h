#pragma once

#include "platform/game_object.h"

namespace engine {

/// Deep-copies `original` into the current scene under `parent` (null: top level). With `worldPosition`
/// the copy is placed there with world rotation `rotationDeg`; without, it keeps the original's local
/// transform. References inside the copied tree are re-pointed to the copies. The copy is woken when
/// the scene runs. Null (with a log line) when there is no scene.
platform::GameObject* InstantiateCopy(const platform::GameObject& original, platform::GameObject* parent,
                                      const platform::Vector3* worldPosition, float rotationDeg);

} // namespace engine
