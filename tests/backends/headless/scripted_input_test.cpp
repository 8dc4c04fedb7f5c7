#include "backends/headless/scripted_input.h"
#include "backends/headless/solution.h"

#include <gtest/gtest.h>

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
    ASSERT_TRUE(headless::ParseSolution("# comment\n10 right\n\n5 none # rest\n3 left\n", "x", steps, error)) << error;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(headless::FormatSolution(steps), "10 right\n5 none\n3 left\n");
    EXPECT_FALSE(headless::ParseSolution("10 right\nten left\n", "x.solution", steps, error));
    EXPECT_EQ(error, "x.solution:2: frames must be a whole number >= 0, got 'ten'");
    EXPECT_FALSE(headless::ParseSolution("1 left now\n", "x", steps, error));
}
