/*
 * Waits in real time, which a time scale of 0 does not stop, then destroys the object.
 */
#include "core/jump_partical_script.h"

#include "platform/scene.h"

namespace core {

namespace {
constexpr float kLifeSec = 1;
}

platform::Task JumpParticalScript::RemoveSelf() {
    co_await platform::WaitRealtime{kLifeSec};
    platform::Destroy(&gameObject());
}

} // namespace core
