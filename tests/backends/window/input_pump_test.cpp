/*
 * Checks how SDL events become the game's touches, keys and axes. Small builders make events by
 * hand, and Frame() passes one frame's worth through the pump, after which the tests read the
 * Input object. Pump and input live for a whole test, so each frame builds on the one before: a
 * press lasts until its release arrives. Mouse and fingers both end up as touches, keyboard and
 * controller both as key codes.
 */
#include "backends/sdl/window/input_pump.h"

#include "platform/input.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Input;
using platform::KeyCode;
using platform::TouchPhase;
using sdl::InputPump;

namespace {

// The defaults describe a real left button. Passing SDL_TOUCH_MOUSEID as `which` makes the event
// look like one SDL derived from a finger. Positions are in window points, not pixels.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y growing downwards, unlike
// the mouse's window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A nonzero repeat marks the key-down events that SDL sends while a key is held.
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event PadButton(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// The raw value covers the full signed 16-bit range, so left reaches -32768 but right only 32767.
SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// One window of 640 x 360 points drawn at 1280 x 720 pixels, so scaling and the y flip both show.
class InputPumpTest : public ::testing::Test {
protected:
    InputPumpTest() { pump.SetViewport(640, 360, 1280, 720); }

    // The order matters: events are handled between BeginFrame() and EndFrame(), and input is read
    // only after the latter. An empty list is still a frame, in which a new touch becomes
    // Stationary and an ended one disappears.
    void Frame(std::vector<SDL_Event> events) {
        pump.BeginFrame(input);
        for (const SDL_Event& e : events) pump.Handle(e);
        pump.EndFrame(input);
    }

    InputPump pump;
    Input input;
};

// Points are doubled to pixels and y is flipped to grow upwards from the bottom row. A press at
// (10, 100) becomes x = 20 and y = 719 - 200 = 519; the release at (40, 359) becomes x = 80 and y
// = 719 - 718 = 1. Motion to the same place twice is Moved, then Stationary.
TEST_F(InputPumpTest, LeftButtonIsTouchZeroFromPressToRelease) {
    struct Step {
        std::vector<SDL_Event> events;
        int count;
        TouchPhase phase;
        float x, y;
    };
    const Step steps[] = {
        {{MouseButton(SDL_MOUSEBUTTONDOWN, 10, 100)}, 1, TouchPhase::Began, 20, 519},
        {{}, 1, TouchPhase::Stationary, 20, 519},
        {{MouseMotion(30, 0)}, 1, TouchPhase::Moved, 60, 719},
        {{MouseMotion(30, 0)}, 1, TouchPhase::Stationary, 60, 719},
        {{MouseButton(SDL_MOUSEBUTTONUP, 40, 359)}, 1, TouchPhase::Ended, 80, 1},
        {{}, 0, TouchPhase::Began, 0, 0},
    };
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(frame++);
        Frame(s.events);
        ASSERT_EQ(input.touchCount(), s.count);
        // Without a touch there is no phase or position to compare; those columns of the last row
        // are only fillers.
        if (s.count == 0) continue;
        EXPECT_EQ(input.GetTouch(0).fingerId, 0);
        EXPECT_EQ(input.GetTouch(0).phase, s.phase);
        EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, s.x);
        EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, s.y);
    }
}

// Press and release arrive together, but a touch has one phase per frame. The end is held back for
// the next frame, so the game sees both, and the touch is gone in the third.
TEST_F(InputPumpTest, ClickWithinOneFrameStillBeginsThenEnds) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), MouseButton(SDL_MOUSEBUTTONUP, 5, 5)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    Frame({});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputPumpTest, OtherButtonsAndMouseMadeFromTouchesAreNotTouches) {
    // SDL can report one press twice, as a mouse event made from a finger or a finger event made
    // from the mouse. Taking these copies would give two touches for one press, so both are
    // ignored, like the right button. The motion that follows must not start a touch either.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
           MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
           Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), MouseMotion(50, 50)});
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputPumpTest, FingersKeepTheirIdsAndFreedIdsAreReused) {
    // SDL's finger ids can be any number; the game sees the lowest free one, here 0 and 1.
    // Fractions are scaled by the pixel size, so x is 0.25 * 1280 = 320 and the top edge, y = 0,
    // becomes 720.
    Frame({Finger(SDL_FINGERDOWN, 101, 0.25f, 0.0f), Finger(SDL_FINGERDOWN, 202, 0.75f, 1.0f)});
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 320);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 720); // SDL's top edge is the top of the screen
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_FLOAT_EQ(input.GetTouch(1).position.y, 0);

    // The lifted finger is still listed in this frame with phase Ended; its id becomes free only
    // afterwards.
    Frame({Finger(SDL_FINGERUP, 101, 0.25f, 0.0f), Finger(SDL_FINGERMOTION, 202, 0.5f, 0.5f)});
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(input.GetTouch(1).position.x, 640);

    // The new finger takes the freed id 0 but is listed after the older one, so the index of a
    // touch is not its fingerId.
    Frame({Finger(SDL_FINGERDOWN, 303, 0.1f, 0.1f)});
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1); // the finger still down comes first
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputPumpTest, NoMoreThanTenTouches) {
    std::vector<SDL_Event> downs;
    // Twelve different fingers go down in one frame. The ones above the limit are dropped without
    // disturbing those already counted.
    for (int i = 0; i < 12; ++i) downs.push_back(Finger(SDL_FINGERDOWN, 1000 + i, 0.5f, 0.5f));
    Frame(downs);
    EXPECT_EQ(input.touchCount(), Input::kMaxTouches);
}

TEST_F(InputPumpTest, KeysGoDownAndUpOnceEach) {
    Frame({Key(SDL_KEYDOWN, SDL_SCANCODE_D)});
    EXPECT_TRUE(input.GetKey(KeyCode::D));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::D));
    // D also steers, so holding it moves the horizontal axis fully to the right.
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1);

    // The repeat must not count as a new press: the key stays held, but GetKeyDown() is true only
    // in the first frame.
    Frame({Key(SDL_KEYDOWN, SDL_SCANCODE_D, 1)}); // auto-repeat
    EXPECT_TRUE(input.GetKey(KeyCode::D));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::D));

    Frame({Key(SDL_KEYUP, SDL_SCANCODE_D)});
    EXPECT_FALSE(input.GetKey(KeyCode::D));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::D));
    // GetKeyUp() lasts for a single frame as well, so an empty frame clears it.
    Frame({});
    EXPECT_FALSE(input.GetKeyUp(KeyCode::D));
}

// As with a click, the release is put off by one frame, so that a quick tap still gives one frame
// with the key down and then one with it up.
TEST_F(InputPumpTest, TapWithinOneFrameIsSeenDownThenUp) {
    Frame({Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE), Key(SDL_KEYUP, SDL_SCANCODE_SPACE)});
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    Frame({});
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
}

TEST_F(InputPumpTest, EveryKeyMapsToItsCode) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    };
    // Several scancodes may share one code: the Android back key acts as Escape and the keypad's
    // Enter as Return.
    const Case cases[] = {{SDL_SCANCODE_A, KeyCode::A},
                          {SDL_SCANCODE_D, KeyCode::D},
                          {SDL_SCANCODE_SPACE, KeyCode::Space},
                          {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
                          {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
                          {SDL_SCANCODE_LEFT, KeyCode::Left},
                          {SDL_SCANCODE_RIGHT, KeyCode::Right},
                          {SDL_SCANCODE_F11, KeyCode::F11},
                          {SDL_SCANCODE_UP, KeyCode::Up},
                          {SDL_SCANCODE_DOWN, KeyCode::Down},
                          {SDL_SCANCODE_RETURN, KeyCode::Return},
                          {SDL_SCANCODE_KP_ENTER, KeyCode::Return}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.code));
        Frame({Key(SDL_KEYDOWN, c.code)});
        EXPECT_TRUE(input.GetKeyDown(c.key));
        // Releases the key before the next row, as two rows with the same code would otherwise
        // leave it held and hide the second press.
        Frame({Key(SDL_KEYUP, c.code)});
        EXPECT_FALSE(input.GetKey(c.key));
    }
    // W has no code of its own, so pressing it must not set any other key.
    Frame({Key(SDL_KEYDOWN, SDL_SCANCODE_W)});
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) EXPECT_FALSE(input.GetKey(static_cast<KeyCode>(k)));
}

TEST_F(InputPumpTest, ControllerSteersLikeTheKeys) {
    Frame({PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    EXPECT_TRUE(input.GetKey(KeyCode::A));
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1);

    // The keyboard's A and the d-pad are held apart: letting one go keeps the other down.
    Frame({Key(SDL_KEYDOWN, SDL_SCANCODE_A)});
    // Both sources held A at this point. The key counts as held while at least one of them is
    // down, so it goes up only with the d-pad's release below.
    Frame({Key(SDL_KEYUP, SDL_SCANCODE_A)});
    EXPECT_TRUE(input.GetKey(KeyCode::A));
    Frame({PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    EXPECT_FALSE(input.GetKey(KeyCode::A));

    // Moving between buttons, confirming and going back, as the keyboard's arrows, Enter and Escape do.
    struct PadCase {
        SDL_GameControllerButton button;
        KeyCode key;
    };
    // Back and B both mean Escape, so each is released before the next row, as in the keyboard
    // table.
    const PadCase pads[] = {{SDL_CONTROLLER_BUTTON_BACK, KeyCode::Escape},
                            {SDL_CONTROLLER_BUTTON_B, KeyCode::Escape},
                            {SDL_CONTROLLER_BUTTON_A, KeyCode::Return},
                            {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::Up},
                            {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::Down}};
    for (const PadCase& c : pads) {
        SCOPED_TRACE(c.button);
        Frame({PadButton(SDL_CONTROLLERBUTTONDOWN, c.button)});
        EXPECT_TRUE(input.GetKeyDown(c.key));
        Frame({PadButton(SDL_CONTROLLERBUTTONUP, c.button)});
        EXPECT_FALSE(input.GetKey(c.key));
    }

    struct Case {
        Sint16 raw;
        float axis;
    };
    // Small values around the centre count as rest, and the range beyond is stretched to reach 1.
    // Plain division would turn -20480 into -0.625; the expected -0.5 fits a dead zone of 8192, as
    // (20480 - 8192) / (32768 - 8192) = 0.5.
    const Case cases[] = {{0, 0}, {3000, 0}, {-3000, 0}, {32767, 1}, {-32768, -1}, {-20480, -0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // The vertical axis is pushed to its end in each case to show that it does not leak into
        // the horizontal one.
        Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, c.raw), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767)});
        EXPECT_NEAR(input.GetAxis("Horizontal"), c.axis, 0.01f);
    }
}

TEST_F(InputPumpTest, CancelAllEndsTouchesAndReleasesKeys) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), Key(SDL_KEYDOWN, SDL_SCANCODE_D)});
    // Adds a held stick in a second frame, so that a touch, a key and an axis are all active when
    // everything is cancelled.
    Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767)});
    // Written out instead of using Frame(), because CancelAll() has to come between the two calls,
    // where events are handled.
    pump.BeginFrame(input);
    pump.CancelAll();
    pump.EndFrame(input);
    ASSERT_EQ(input.touchCount(), 1);
    // The touch stays listed for one more frame as Canceled, not Ended, so the game can tell an
    // interruption from a real release.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.GetKey(KeyCode::D));
    // D and the stick both pushed right; zero means that neither is remembered, though no release
    // or centring event came.
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0);
    Frame({MouseButton(SDL_MOUSEBUTTONUP, 5, 5)}); // the release that follows finds nothing
    EXPECT_EQ(input.touchCount(), 0);
}

} // namespace
