#pragma once

#include "platform/vibration.h"

#include <SDL.h>

namespace sdl {

class Window;

/// Vibration on the desktop: a game controller's rumble where one with rumble is plugged in, otherwise a
/// short shake of the window's picture for the same time.
class DesktopVibration final : public platform::Vibration {
public:
    explicit DesktopVibration(Window& window);
    ~DesktopVibration() override;
    DesktopVibration(const DesktopVibration&) = delete;
    DesktopVibration& operator=(const DesktopVibration&) = delete;

    void Vibrate(std::int64_t milliseconds) override;
    void Cancel() override;
    bool hasRumble() const { return haptic_ != nullptr; }

private:
    Window& window_;
    SDL_Haptic* haptic_ = nullptr;
};

} // namespace sdl
