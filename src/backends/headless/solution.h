#pragma once

#include "backends/headless/scripted_input.h"
#include "platform/random.h"

#include <string>
#include <vector>

namespace headless {

/// A recorded input: hold `hold` for `frames` frames of 1/60 s, step after step.
struct SolutionStep {
    int frames = 0;
    Hold hold = Hold::None;
};

/// Reads a `.solution` file: lines "<frames> <left|right|none>", '#' starts a comment. On error
/// returns false and sets `error` to "file:line: what is wrong".
bool LoadSolution(const std::string& path, std::vector<SolutionStep>& steps, std::string& error);
bool ParseSolution(const std::string& text, const std::string& name, std::vector<SolutionStep>& steps,
                   std::string& error);
std::string FormatSolution(const std::vector<SolutionStep>& steps);

/// The same input played by a person's less exact hand: every change of input (each boundary
/// between two steps) moves by its own random 0 to `shift` frames earlier or later, in order. The
/// last input is held `holdLast` frames longer, as a person keeps holding until the level ends: a
/// run a few frames late may reach the last coin one bounce later.
std::vector<SolutionStep> JitterSolution(const std::vector<SolutionStep>& steps, int shift, platform::Random& random,
                                         int holdLast = 60);

} // namespace headless
