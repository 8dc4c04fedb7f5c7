#include "backends/headless/scripted_input.h"

#include "engine/access.h"

namespace headless {

using platform::InputAccess;
using platform::TouchPhase;

void ScriptedInput::SetKey(platform::KeyCode key, bool down) { keys_[static_cast<int>(key)] = down; }

void ScriptedInput::Apply(platform::Input& input, const platform::Screen& screen) {
    auto& keys = InputAccess::keys(input);
    InputAccess::previousKeys(input) = keys;
    for (int i = 0; i < static_cast<int>(platform::KeyCode::Count); ++i) keys[static_cast<size_t>(i)] = keys_[i];

    auto& touch = InputAccess::touches(input)[0];
    auto xFor = [&](Hold h) { return screen.width * (h == Hold::Left ? 0.25f : 0.75f); };
    if (hold_ != Hold::None) {
        // Moving to the other side in one frame is a new finger: the old one ends, as on a phone the
        // player lifts and touches again.
        bool same = previous_ == hold_;
        touch.fingerId = 0;
        touch.position = {xFor(hold_), screen.height * 0.5f};
        touch.phase = same ? TouchPhase::Stationary : TouchPhase::Began;
        InputAccess::touchCount(input) = 1;
    } else if (previous_ != Hold::None) {
        touch.phase = TouchPhase::Ended; // one frame with the lifted finger, then none
        InputAccess::touchCount(input) = 1;
    } else {
        InputAccess::touchCount(input) = 0;
    }
    previous_ = hold_;
}

} // namespace headless
