#pragma once

#include "platform/input.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace sdl {

/// Turns SDL events into the frame's platform::Input: keys, the mouse's left button as touch 0,
/// fingers as touches and a game controller's d-pad, stick and back button.
///
/// A frame is BeginFrame, Handle for each event, EndFrame. A press and a release that arrive in the same
/// frame still show as a press this frame and a release the next, so no tap is lost.
class InputPump {
public:
    /// Window size in SDL's points and the drawable size in pixels; positions are scaled and y flipped.
    void SetViewport(int windowW, int windowH, int pixelW, int pixelH);
    /// Last frame's keys become the previous keys; touches that ended last frame go.
    void BeginFrame(platform::Input& input);
    void Handle(const SDL_Event& event);
    /// Writes keys, touches and the stick into `input`.
    void EndFrame(platform::Input& input);
    /// Cancels every touch and releases every key (focus lost: their release events may never come).
    void CancelAll();

private:
    struct KeyState {
        bool isHeld = false;
        bool wentDownThisFrame = false;
        bool isReleasePending = false;
    };
    enum class Source : std::uint8_t { Mouse, Finger };
    struct Contact {
        Source source = Source::Mouse;
        SDL_FingerID sdlId = 0;
        int fingerId = 0;
        platform::Vector2 position;
        bool hasBegun = false; // this frame
        bool hasMoved = false; // this frame
        bool isReleasePending = false;
        bool isEnded = false;
        bool isCanceled = false;
    };
    static constexpr size_t kKeyCount = static_cast<size_t>(platform::KeyCode::Count);

    void Press(KeyState& k);
    void Release(KeyState& k);
    Contact* Find(Source source, SDL_FingerID id);
    void Begin(Source source, SDL_FingerID id, platform::Vector2 position);
    void Move(Source source, SDL_FingerID id, platform::Vector2 position);
    void End(Source source, SDL_FingerID id, platform::Vector2 position);
    platform::Vector2 FromWindow(float x, float y) const;
    platform::Vector2 FromNormalized(float x, float y) const;

    std::array<KeyState, kKeyCount> keyboard_{};
    std::array<KeyState, kKeyCount> pad_{};
    std::vector<Contact> contacts_; // in the order they went down
    float stickX_ = 0;
    int windowW_ = 1280, windowH_ = 720, pixelW_ = 1280, pixelH_ = 720;
};

} // namespace sdl
