#pragma once

#include "backends/headless/scripted_input.h"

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

} // namespace headless
