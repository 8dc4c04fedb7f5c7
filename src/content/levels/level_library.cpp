#include "content/levels/level_library.h"

#include "content/levels/level_builder.h"
#include "content/levels/level_loader.h"
#include "content/prefabs/world_kinds.h"
#include "platform/files.h"
#include "platform/log.h"

#include <cstdio>
#include <set>

#ifndef DORVEL_CONTENT_DIR
#define DORVEL_CONTENT_DIR "content"
#endif

namespace content {

namespace {

struct Cache {
    std::string directory = std::string(DORVEL_CONTENT_DIR) + "/levels";
    bool isRead = false;
    std::vector<LevelFile> files;
    std::vector<std::string> problems;
    std::vector<platform::Ref<platform::GameObject>> templates;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// More than the game's 78, so that a longer list still reads; two digits in the file names.
constexpr int kMaxLevels = 100;

std::string FileName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d", index);
    return name;
}

void ReadAll(Cache& c) {
    c.isRead = true;
    c.files.clear();
    c.problems.clear();
    // Which level_NN.json exist: the list runs from 00 up to the highest, and a gap is a problem.
    // Probed one by one rather than listed: a phone's packaged assets cannot be listed.
    std::set<int> present;
    for (int i = 0; i < kMaxLevels; ++i)
        if (platform::GetFiles().Exists(c.directory + "/" + FileName(i) + ".json")) present.insert(i);
    if (present.empty()) c.problems.push_back(c.directory + ": has no level files (level_00.json, level_01.json, …)");
    int count = present.empty() ? 0 : *present.rbegin() + 1;
    for (int i = 0; i < count; ++i) {
        // Messages name the file where it really is, so that the one to fix is found at once.
        std::string display = c.directory + "/" + FileName(i) + ".json";
        LevelFile level;
        if (!present.count(i)) {
            c.problems.push_back(display + ": is missing; the levels must be numbered without gaps");
            level.path = display;
        } else {
            LoadLevel(c.directory + "/" + FileName(i) + ".json", display, LevelKinds(), level, c.problems);
        }
        c.files.push_back(std::move(level));
    }
    for (const std::string& p : c.problems) platform::LogError("level", p);
}

} // namespace

void LevelLibrary::SetDirectory(std::string directory) {
    Reset();
    TheCache().directory = std::move(directory);
}

const std::string& LevelLibrary::Directory() { return TheCache().directory; }

const std::vector<LevelFile>& LevelLibrary::Files() {
    Cache& c = TheCache();
    if (!c.isRead) ReadAll(c);
    return c.files;
}

const std::vector<std::string>& LevelLibrary::Problems() {
    Files();
    return TheCache().problems;
}

core::WorldBounds LevelLibrary::Worlds() {
    std::vector<int> worlds;
    for (const LevelFile& f : Files()) worlds.push_back(f.worldValue);
    return core::WorldBounds::FromWorlds(worlds);
}

const std::vector<platform::Ref<platform::GameObject>>& LevelLibrary::Templates() {
    Cache& c = TheCache();
    const std::vector<LevelFile>& files = Files();
    bool valid = c.templates.size() == files.size();
    for (const auto& t : c.templates) valid = valid && t;
    if (valid) return c.templates;
    c.templates.clear();
    for (size_t i = 0; i < files.size(); ++i) {
        // A broken file keeps its index as a level without content (it cannot be won).
        LevelFile safe;
        safe.path = files[i].path;
        c.templates.push_back(
            BuildLevelTemplate(files[i].isValid ? files[i] : safe, LevelKinds(), FileName(static_cast<int>(i))));
    }
    return c.templates;
}

void LevelLibrary::Reset() {
    Cache& c = TheCache();
    c.isRead = false;
    c.files.clear();
    c.problems.clear();
    c.templates.clear();
}

std::string LevelLibrary::SolutionPath(int index, platform::Screen screen) {
    std::string size;
    if (screen.width != 1280 || screen.height != 720)
        size = "." + std::to_string(screen.width) + "x" + std::to_string(screen.height);
    return TheCache().directory + "/" + FileName(index) + size + ".solution";
}

const std::vector<platform::Screen>& LevelLibrary::SolutionScreens() {
    static const std::vector<platform::Screen> screens = {{1280, 720},  {1024, 768},  {2160, 1080},
                                                          {2340, 1080}, {2400, 1080}, {2520, 1080}};
    return screens;
}

} // namespace content
