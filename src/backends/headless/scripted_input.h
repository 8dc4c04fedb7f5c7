#pragma once

#include "platform/input.h"

namespace headless {

enum class Hold { None, Left, Right };

/// Input for runs without a window: a held side of the screen (as touch 0 at a quarter or three
/// quarters of the width, mid-height) and held keys. Call `Apply` once at the start of each frame.
class ScriptedInput {
public:
    void SetHold(Hold hold) { hold_ = hold; }
    Hold hold() const { return hold_; }
    void SetKey(platform::KeyCode key, bool down);
    /// Writes this frame's touches and keys into `input`, with the phases a finger would have.
    void Apply(platform::Input& input, const platform::Screen& screen);

private:
    Hold hold_ = Hold::None;
    Hold previous_ = Hold::None;
    bool keys_[static_cast<int>(platform::KeyCode::Count)] = {};
};

} // namespace headless
