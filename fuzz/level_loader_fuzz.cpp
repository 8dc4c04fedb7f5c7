// Level files from anyone: the loader must refuse what is wrong with a message, and a level it accepts
// must build and play a few frames without a crash.

#include "content/levels/level_library.h"
#include "content/levels/level_loader.h"
#include "content/prefabs/world_kinds.h"
#include "support/game_session.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string& Folder() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "dorvel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    content::LevelFile level;
    std::vector<std::string> problems;
    if (!content::ParseLevel(text, "level_00.json", content::LevelKinds(), level, problems)) {
        if (problems.empty()) std::abort(); // a refusal must say why
        return 0;
    }
    std::ofstream(Folder() + "/level_00.json", std::ios::binary | std::ios::trunc) << text;
    content::LevelLibrary::SetDirectory(Folder());
    content::LevelLibrary::Reset();
    testing_support::GameSession session;
    session.Start(0);
    for (int i = 0; i < 30; ++i) session.Frame(i % 20 < 10 ? headless::Hold::Left : headless::Hold::Right);
    return 0;
}
