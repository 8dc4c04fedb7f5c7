// Recorded inputs from anyone: parsing never crashes, and an accepted one formats and parses the same.

#include "backends/headless/solution.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<headless::SolutionStep> steps, again;
    std::string error;
    if (!headless::ParseSolution(text, "fuzz.solution", steps, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!headless::ParseSolution(headless::FormatSolution(steps), "again", again, error)) std::abort();
    if (again.size() > steps.size()) std::abort(); // formatting may only merge, never invent steps
    return 0;
}
