/*
 * Converts recorded input between text and steps, and makes mistimed copies of it. LoadSolution
 * reads a file and leaves the text to ParseSolution, which also reads back what FormatSolution
 * writes.
 */
#include "backends/headless/solution.h"

#include "engine/parse_number.h"
#include "engine/text_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace headless {

bool ParseSolution(const std::string& text, const std::string& name, std::vector<SolutionStep>& steps,
                   std::string& error) {
    // On an error the steps of the lines before the bad one remain, so callers should go by the
    // result.
    steps.clear();
    std::istringstream in(text);
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string framesText, holdText, extra;
        if (!(words >> framesText)) continue;
        // A missing input leaves holdText empty, which the last branch below rejects.
        words >> holdText >> extra;
        auto fail = [&](const std::string& what) {
            error = name + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        SolutionStep step;
        std::optional<int> frames = engine::ParseNumber<int>(framesText);
        if (!frames || *frames < 0) return fail("frames must be a whole number >= 0, got '" + framesText + "'");
        step.frames = *frames;
        if (holdText == "left")
            step.hold = Hold::Left;
        else if (holdText == "right")
            step.hold = Hold::Right;
        else if (holdText == "none")
            step.hold = Hold::None;
        else
            return fail("input must be left, right or none, got '" + holdText + "'");
        if (!extra.empty()) return fail("unexpected '" + extra + "' after the input");
        steps.push_back(step);
    }
    return true;
}

bool LoadSolution(const std::string& path, std::vector<SolutionStep>& steps, std::string& error) {
    std::string text;
    if (!engine::ReadTextFile(path, text, error)) {
        error = path + ": " + error;
        return false;
    }
    return ParseSolution(text, path, steps, error);
}

std::string FormatSolution(const std::vector<SolutionStep>& steps) {
    std::string out;
    for (const SolutionStep& s : steps)
        out += std::to_string(s.frames) + (s.hold == Hold::Left    ? " left\n"
                                           : s.hold == Hold::Right ? " right\n"
                                                                   : " none\n");
    return out;
}

// With 10 left, 20 right, shift 3 and holdLast 60, a draw of -2 puts the first boundary at 8. The
// last is not drawn but lies at 30 + 60 = 90, which gives 8 left, 82 right.
std::vector<SolutionStep> JitterSolution(const std::vector<SolutionStep>& steps, int shift, platform::Random& random,
                                         int holdLast) {
    std::vector<SolutionStep> out;
    int end = 0;    // where the original step ends
    int placed = 0; // where the jittered input has got to
    for (size_t i = 0; i < steps.size(); ++i) {
        // Sums the original lengths, so that one boundary's shift does not carry over to the next.
        end += steps[i].frames;
        // A boundary never moves before the one ahead of it: a step squeezed to nothing is dropped.
        int boundary = i + 1 < steps.size() ? std::max(placed, end + random.Range(-shift, shift + 1))
                                            : std::max(placed, end + holdLast);
        int frames = boundary - placed;
        placed = boundary;
        if (frames <= 0) continue;
        // When the step between two equal inputs is dropped, they become one, as nothing changes
        // between them.
        if (!out.empty() && out.back().hold == steps[i].hold)
            out.back().frames += frames;
        else
            out.push_back({frames, steps[i].hold});
    }
    return out;
}

} // namespace headless
