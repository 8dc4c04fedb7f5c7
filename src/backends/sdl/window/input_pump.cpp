/*
 * Collects SDL events into key states and a list of contacts, then writes them out as one frame of
 * input. Handle only changes this internal state; EndFrame publishes it, and the next BeginFrame
 * retires what was published and applies releases that were held back. Keyboard and controller
 * buttons have separate states that are merged at the end, so letting go of one does not release a
 * key still held on the other.
 */
#include "backends/sdl/window/input_pump.h"

#include "engine/access.h"

#include <algorithm>
#include <cmath>

namespace sdl {

using platform::InputAccess;
using platform::KeyCode;
using platform::TouchPhase;
using platform::Vector2;

namespace {

// The stick rests a little off centre on most pads; below this it reads 0.
constexpr float kStickDeadZone = 0.25f;

int KeyIndex(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_A: return static_cast<int>(KeyCode::A);
    case SDL_SCANCODE_D: return static_cast<int>(KeyCode::D);
    case SDL_SCANCODE_SPACE: return static_cast<int>(KeyCode::Space);
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return static_cast<int>(KeyCode::Escape); // AC_BACK: the Android back key
    case SDL_SCANCODE_LEFT: return static_cast<int>(KeyCode::Left);
    case SDL_SCANCODE_RIGHT: return static_cast<int>(KeyCode::Right);
    case SDL_SCANCODE_F11: return static_cast<int>(KeyCode::F11);
    case SDL_SCANCODE_UP: return static_cast<int>(KeyCode::Up);
    case SDL_SCANCODE_DOWN: return static_cast<int>(KeyCode::Down);
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return static_cast<int>(KeyCode::Return);
    default: return -1;
    }
}

// The d-pad steers as A / D do and moves between buttons as the arrows do; back (and B, the usual
// "cancel") is the phone's back key, which the game reads as Escape; A confirms as Enter does.
int PadIndex(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return static_cast<int>(KeyCode::A);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return static_cast<int>(KeyCode::D);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return static_cast<int>(KeyCode::Up);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return static_cast<int>(KeyCode::Down);
    case SDL_CONTROLLER_BUTTON_A: return static_cast<int>(KeyCode::Return);
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return static_cast<int>(KeyCode::Escape);
    default: return -1;
    }
}

float StickValue(Sint16 raw) {
    // The negative end of the raw range is -32768, which divides to slightly less than -1, hence
    // the clamp.
    float v = std::clamp(raw / 32767.f, -1.f, 1.f);
    float magnitude = std::fabs(v);
    if (magnitude < kStickDeadZone) return 0;
    // Rescales what lies beyond the dead zone to 0..1, so the value grows from 0 instead of
    // jumping to 0.25. A raw 16384 is about 0.5 and gives (0.5 - 0.25) / 0.75, about 0.33.
    return std::copysign((magnitude - kStickDeadZone) / (1 - kStickDeadZone), v);
}

} // namespace

void InputPump::SetViewport(int windowW, int windowH, int pixelW, int pixelH) {
    // Sizes are kept at 1 or more because FromWindow divides by the window size.
    windowW_ = std::max(1, windowW);
    windowH_ = std::max(1, windowH);
    pixelW_ = std::max(1, pixelW);
    pixelH_ = std::max(1, pixelH);
}

void InputPump::BeginFrame(platform::Input& input) {
    // The input still holds what EndFrame wrote last frame, so this copy must come before the next
    // EndFrame overwrites it.
    InputAccess::previousKeys(input) = InputAccess::keys(input);
    for (auto* keys : {&keyboard_, &pad_}) {
        for (KeyState& k : *keys) {
            if (k.isReleasePending) k.isHeld = false;
            k.isReleasePending = false;
            k.wentDownThisFrame = false;
        }
    }
    // Contacts already reported as ended or canceled go first, and only then do held-back releases
    // become ended. In the other order a quick tap would be erased before EndFrame could report
    // its end.
    std::erase_if(contacts_, [](const Contact& c) { return c.isEnded || c.isCanceled; });
    for (Contact& c : contacts_) {
        if (c.isReleasePending) c.isEnded = true;
        c.isReleasePending = false;
        c.hasBegun = false;
        c.hasMoved = false;
    }
}

void InputPump::Press(KeyState& k) {
    // A press while a release is pending goes on and clears it, so down, up, down within one frame
    // leaves the key held.
    if (k.isHeld && !k.isReleasePending) return;
    k.isHeld = true;
    k.wentDownThisFrame = true;
    k.isReleasePending = false;
}

void InputPump::Release(KeyState& k) {
    if (!k.isHeld) return;
    // Released in the frame it went down: it stays down for this frame so GetKeyDown sees it.
    if (k.wentDownThisFrame)
        k.isReleasePending = true;
    else
        k.isHeld = false;
}

InputPump::Contact* InputPump::Find(Source source, SDL_FingerID id) {
    // A contact waiting for its release no longer matches, so a second tap with the same id in the
    // same frame starts a contact of its own.
    for (Contact& c : contacts_)
        if (c.source == source && c.sdlId == id && !c.isEnded && !c.isCanceled && !c.isReleasePending) return &c;
    return nullptr;
}

void InputPump::Begin(Source source, SDL_FingerID id, Vector2 position) {
    if (Find(source, id) || contacts_.size() >= platform::Input::kMaxTouches) return;
    int fingerId = 0;
    // Takes the lowest number not in use: with 0 and 2 on the screen, the new contact gets 1.
    // Ended contacts keep their number until BeginFrame erases them.
    while (std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.fingerId == fingerId; }))
        ++fingerId;
    Contact c;
    c.source = source;
    c.sdlId = id;
    c.fingerId = fingerId;
    c.position = position;
    c.hasBegun = true;
    contacts_.push_back(c);
}

void InputPump::Move(Source source, SDL_FingerID id, Vector2 position) {
    Contact* c = Find(source, id);
    if (!c) return;
    if (!(c->position == position)) c->hasMoved = true;
    c->position = position;
}

void InputPump::End(Source source, SDL_FingerID id, Vector2 position) {
    Contact* c = Find(source, id);
    if (!c) return;
    c->position = position;
    // A contact that began this frame must be shown as Began first; BeginFrame turns the pending
    // release into the end of the next frame.
    if (c->hasBegun)
        c->isReleasePending = true;
    else
        c->isEnded = true;
}

// Window points to pixels with the origin at the bottom-left; the top pixel row is pixelH - 1.
Vector2 InputPump::FromWindow(float x, float y) const {
    float px = x * static_cast<float>(pixelW_) / static_cast<float>(windowW_);
    float py = y * static_cast<float>(pixelH_) / static_cast<float>(windowH_);
    // With a 1280x720 window and 2560x1440 pixels, the point (100, 50) scales to (200, 100) and
    // becomes (200, 1339).
    return {px, static_cast<float>(pixelH_ - 1) - py};
}

Vector2 InputPump::FromNormalized(float x, float y) const {
    // Finger positions arrive as 0..1 from the top-left, so they need only the pixel size, not the
    // window size.
    return {x * static_cast<float>(pixelW_), (1 - y) * static_cast<float>(pixelH_)};
}

void InputPump::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // After CancelAll has released a key that is still physically down, its repeats would
        // otherwise press it again.
        if (e.key.repeat) return;
        int i = KeyIndex(e.key.keysym.scancode);
        if (i < 0) return;
        KeyState& k = keyboard_[static_cast<size_t>(i)];
        e.type == SDL_KEYDOWN ? Press(k) : Release(k);
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        int i = PadIndex(e.cbutton.button);
        if (i < 0) return;
        KeyState& k = pad_[static_cast<size_t>(i)];
        e.type == SDL_CONTROLLERBUTTONDOWN ? Press(k) : Release(k);
        return;
    }
    case SDL_CONTROLLERAXISMOTION:
        // SDL reports an axis only when it changes, so the last value stays in stickX_ across
        // frames.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = StickValue(e.caxis.value);
        return;
    // Touch screens also report themselves as a mouse (and a mouse as touches, by a hint); each
    // contact is taken from one source only.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            Begin(Source::Mouse, 0, FromWindow(e.button.x, e.button.y));
        else
            End(Source::Mouse, 0, FromWindow(e.button.x, e.button.y));
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        Move(Source::Mouse, 0, FromWindow(e.motion.x, e.motion.y));
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        Vector2 p = FromNormalized(e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERDOWN)
            Begin(Source::Finger, e.tfinger.fingerId, p);
        else if (e.type == SDL_FINGERMOTION)
            Move(Source::Finger, e.tfinger.fingerId, p);
        else
            End(Source::Finger, e.tfinger.fingerId, p);
        return;
    }
    default: return;
    }
}

void InputPump::EndFrame(platform::Input& input) {
    auto& keys = InputAccess::keys(input);
    for (size_t i = 0; i < kKeyCount; ++i) keys[i] = keyboard_[i].isHeld || pad_[i].isHeld;

    auto& touches = InputAccess::touches(input);
    int count = 0;
    for (const Contact& c : contacts_) {
        if (count >= platform::Input::kMaxTouches) break;
        platform::Touch& t = touches[static_cast<size_t>(count++)];
        t.fingerId = c.fingerId;
        t.position = c.position;
        // The order decides when several flags are set: a contact that moved and ended in one
        // frame reports Ended, and one that began and moved reports Began.
        t.phase = c.isCanceled ? TouchPhase::Canceled
                  : c.hasBegun ? TouchPhase::Began
                  : c.isEnded  ? TouchPhase::Ended
                  : c.hasMoved ? TouchPhase::Moved
                               : TouchPhase::Stationary;
    }
    InputAccess::touchCount(input) = count;
    InputAccess::stickX(input) = stickX_;
}

void InputPump::CancelAll() {
    // Canceled contacts stay listed until the next BeginFrame, so EndFrame can report them. Find
    // skips them, so later motion or release events for the same finger are ignored.
    for (Contact& c : contacts_)
        if (!c.isEnded) c.isCanceled = true;
    for (auto* keys : {&keyboard_, &pad_})
        for (KeyState& k : *keys) Release(k);
    stickX_ = 0;
}

} // namespace sdl
