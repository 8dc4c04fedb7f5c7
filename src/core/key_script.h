#pragma once

#include "platform/component.h"

namespace core {

/// The key: touching it removes every frame of the placed level, then the key itself.
class KeyScript final : public platform::Component {
    DORVEL_COMPONENT(KeyScript)
public:
    /// The frame-removal effect created last.
    platform::Ref<platform::GameObject> spawnPartical;
    platform::Ref<platform::GameObject> spawnParticalKey;

    void fields(platform::Fields& f) override;

protected:
    void OnTriggerEnter2D(platform::Collider2D& other) override;
};

} // namespace core
