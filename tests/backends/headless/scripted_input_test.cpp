/*
 * Checks the scripted input that stands in for a player, and the text form of recorded input. The
 * ScriptedInput tests set a hold or key, call Apply once per simulated frame and read the result
 * from platform::Input. The Solution tests cover parsing, formatting and jittering of steps, each
 * a number of frames and a hold.
 */
#include "backends/headless/scripted_input.h"
#include "backends/headless/solution.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using headless::Hold;
using platform::TouchPhase;

TEST(ScriptedInput, HeldSideGivesTheFingerPhasesOfATouch) {
    headless::ScriptedInput script;
    platform::Input input;
    platform::Screen screen{1000, 600};

    struct Step {
        Hold hold;
        int count;
        TouchPhase phase;
        float x;
    };
    // On a 1000 by 600 screen, right touches at three quarters of the width (750), left at one
    // quarter (250), both at half the height (300). Going straight from right to left begins a new
    // touch, and a release reports Ended for one frame at the last position before the touch
    // disappears.
    const Step steps[] = {
        {Hold::None, 0, TouchPhase::Began, 0},         {Hold::Right, 1, TouchPhase::Began, 750},
        {Hold::Right, 1, TouchPhase::Stationary, 750}, {Hold::Left, 1, TouchPhase::Began, 250},
        {Hold::None, 1, TouchPhase::Ended, 250},       {Hold::None, 0, TouchPhase::Ended, 0},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        script.SetHold(s.hold);
        script.Apply(input, screen);
        ASSERT_EQ(input.touchCount(), s.count);
        // Without a touch there is nothing to read; phase and x in those rows are only fillers.
        if (s.count == 0) continue;
        EXPECT_EQ(input.GetTouch(0).phase, s.phase);
        EXPECT_EQ(input.GetTouch(0).position.x, s.x);
        EXPECT_EQ(input.GetTouch(0).position.y, 300);
    }
}

TEST(ScriptedInput, KeysGoDownForOneFrame) {
    headless::ScriptedInput script;
    platform::Input input;
    platform::Screen screen;
    script.SetKey(platform::KeyCode::Space, true);
    script.Apply(input, screen);
    EXPECT_TRUE(input.GetKeyDown(platform::KeyCode::Space));
    // SetKey is not repeated: the key stays held until it is set to false, but counts as newly
    // down only in the first frame.
    script.Apply(input, screen);
    EXPECT_TRUE(input.GetKey(platform::KeyCode::Space));
    EXPECT_FALSE(input.GetKeyDown(platform::KeyCode::Space));
    script.SetKey(platform::KeyCode::Space, false);
    script.Apply(input, screen);
    EXPECT_TRUE(input.GetKeyUp(platform::KeyCode::Space));
}

TEST(Solution, ParsesAndRoundTrips) {
    std::vector<headless::SolutionStep> steps;
    std::string error;
    // Comment lines, blank lines and trailing comments are skipped, so formatting the steps gives
    // back only the three steps.
    ASSERT_TRUE(headless::ParseSolution("# comment\n10 right\n\n5 none # rest\n3 left\n", "x", steps, error)) << error;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(headless::FormatSolution(steps), "10 right\n5 none\n3 left\n");
    EXPECT_FALSE(headless::ParseSolution("10 right\nten left\n", "x.solution", steps, error));
    // The message carries the name passed in and the line of the fault, here the second.
    EXPECT_EQ(error, "x.solution:2: frames must be a whole number >= 0, got 'ten'");
    // A word after the hold is refused, not ignored.
    EXPECT_FALSE(headless::ParseSolution("1 left now\n", "x", steps, error));
}

// A jittered input keeps the order of the holds, moves each change of input by at most the shift,
// holds the last input on for the slack given, and is the same for the same seed.
TEST(Solution, JitterMovesEachChangeOfInputWithinTheShift) {
    using headless::SolutionStep;
    const std::vector<SolutionStep> steps = {{10, Hold::Right}, {4, Hold::None}, {2, Hold::Left}, {30, Hold::Right}};
    // Turns step lengths into the frames at which the steps end: 10, 4, 2, 30 gives 10, 14, 16,
    // 46.
    auto changes = [](const std::vector<SolutionStep>& s) {
        std::vector<int> at;
        int frame = 0;
        for (const SolutionStep& step : s) at.push_back(frame += step.frames);
        return at;
    };
    platform::Random zero(5);
    // With no shift and no slack the steps must come back unchanged.
    EXPECT_EQ(headless::FormatSolution(headless::JitterSolution(steps, 0, zero, 0)), headless::FormatSolution(steps));
    bool moved = false;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Two generators with one seed, because each call to JitterSolution may advance the
        // generator it is given.
        platform::Random a(seed), b(seed);
        std::vector<SolutionStep> jittered = headless::JitterSolution(steps, 3, a, 20);
        EXPECT_EQ(headless::FormatSolution(jittered),
                  headless::FormatSolution(headless::JitterSolution(steps, 3, b, 20)));
        // Squeezed steps may vanish, but the holds that stay keep their order.
        std::vector<Hold> order;
        for (const SolutionStep& s : jittered) order.push_back(s.hold);
        EXPECT_EQ(order.front(), Hold::Right);
        EXPECT_EQ(order.back(), Hold::Right);
        // The original 46 frames plus a slack of 20; moving the inner changes must not alter the
        // total.
        EXPECT_EQ(changes(jittered).back(), 46 + 20);
        // Changes can be paired by index only if no step vanished. The 2-frame left step is
        // shorter than the shift of 3, so it may be squeezed out.
        if (jittered.size() == steps.size()) {
            std::vector<int> before = changes(steps), after = changes(jittered);
            // The last entry is left out, since it moves by the slack and not by the shift.
            for (size_t i = 0; i + 1 < before.size(); ++i) {
                EXPECT_LE(std::abs(after[i] - before[i]), 3) << "change " << i;
                moved = moved || after[i] != before[i];
            }
        }
    }
    // Without this, a JitterSolution that only added the slack would pass for every seed.
    EXPECT_TRUE(moved);
}
