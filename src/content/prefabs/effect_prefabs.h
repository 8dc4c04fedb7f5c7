#pragma once

#include "platform/game_object.h"
#include "platform/object_handle.h"

namespace content {

/// The effect templates the scene's SpawnManager creates copies of. Built once per process; built
/// again when the runtime that held them is gone.
struct EffectTemplates {
    platform::Ref<platform::GameObject> leftImpact;
    platform::Ref<platform::GameObject> rightImpact;
    platform::Ref<platform::GameObject> breakWorld1;
    platform::Ref<platform::GameObject> breakWorld2;
    platform::Ref<platform::GameObject> breakWorld3;
    platform::Ref<platform::GameObject> frameEffect;
    platform::Ref<platform::GameObject> keyEffect;
};

const EffectTemplates& GetEffectTemplates();

} // namespace content
