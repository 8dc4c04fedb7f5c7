#pragma once

#include "platform/component.h"

namespace core {

/// A frame enclosing coins: solid until the key removes it; bullets burst on it.
class FrameScript final : public platform::Component {
    DORVEL_COMPONENT(FrameScript)
public:
    /// Destroys the frame's own object.
    void DestroyFrame();

    void fields(platform::Fields& f) override;

protected:
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

} // namespace core
