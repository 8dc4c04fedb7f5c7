// dorvel: opens the window on the start-up scene, or runs headless (tests, scenarios, QA).

#include "app/options.h"
#include "app/program.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!app::ParseOptions(args, options, error)) {
        std::fprintf(stderr, "dorvel: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    return app::RunProgram(options);
}
