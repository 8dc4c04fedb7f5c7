/*
 * Opens the first haptic device that can rumble at construction and holds it until destruction.
 * Vibrate plays on that device and falls back to shaking the window when there is none or playing
 * fails, so Cancel goes to both.
 */
#include "backends/sdl/window/desktop_vibration.h"

#include "backends/sdl/window/window.h"
#include "platform/log.h"

#include <algorithm>

namespace sdl {

DesktopVibration::DesktopVibration(Window& window) : window_(window) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            haptic_ = h;
            platform::LogInfo("vibration", std::string("rumble on ") + SDL_HapticName(i));
        } else if (h) {
            SDL_HapticClose(h);
        }
    }
}

DesktopVibration::~DesktopVibration() {
    if (haptic_) SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void DesktopVibration::Vibrate(std::int64_t milliseconds) {
    // Clamping before the cast keeps a negative time from wrapping to a huge one: -5 becomes 0,
    // 60000 becomes 5000.
    auto ms = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, 5000));
    if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.6f, ms) == 0) return;
    window_.Shake(ms);
}

void DesktopVibration::Cancel() {
    if (haptic_) SDL_HapticRumbleStop(haptic_);
    window_.Shake(0);
}

} // namespace sdl
