#pragma once

#include "platform/geometry.h"

#include <array>
#include <string_view>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen; `position` in pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// Escape is also the phone's back key and a controller's back (B) button; Return also a controller's
/// confirm (A) button; Up, Down, Left and Right also its d-pad.
enum class KeyCode { A, D, Space, Escape, Left, Right, F11, Up, Down, Return, Count };

/// The window's size in pixels.
struct Screen {
    int width = 1280;
    int height = 720;
};

/// This frame's input: touches (the mouse's left button is touch 0 on desktop), keys and axes.
/// Filled by the backend at the start of every frame.
class Input {
public:
    static constexpr int kMaxTouches = 10;

    int touchCount() const { return touchCount_; }
    /// Touch `index` (0 = the first finger down); index must be below touchCount().
    const Touch& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }
    /// Held this frame.
    bool GetKey(KeyCode key) const { return keys_[Index(key)]; }
    /// Went down this frame.
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)] && !previousKeys_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return !keys_[Index(key)] && previousKeys_[Index(key)]; }
    /// "Horizontal": -1 with A or Left, +1 with D or Right (or a stick's value); 0 for unknown axes.
    float GetAxis(std::string_view axis) const;

private:
    friend struct InputAccess; // the runtime's back door, defined in engine/
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }

    int touchCount_ = 0;
    std::array<Touch, kMaxTouches> touches_{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> previousKeys_{};
    float stickX_ = 0;
};

Input& GetInput();
const Screen& GetScreen();

} // namespace platform
