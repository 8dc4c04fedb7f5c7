/*
 * Points the level library at a temporary folder of small files and checks how it reports bad
 * ones, builds templates and names recordings. The fixture changes the library's directory in its
 * constructor and puts it back in its destructor, because the setting outlives a single test. A
 * test must write its files before its first query to the library.
 */
#include "content/levels/level_library.h"
#include "content/scenes/level_error_panel.h"

#include "core/level_complete_script.h"
#include "support/runtime_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>

using testing_support::RuntimeFixture;

namespace {

class LevelLibraryTest : public RuntimeFixture {
protected:
    LevelLibraryTest() {
        // The test's name is part of the folder's, so tests of this fixture that run at the same
        // time in separate processes do not share files.
        dir = std::filesystem::temp_directory_path() /
              ("dorvel_levels_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by a run that ended before its destructor would otherwise count as levels of
        // this one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Has to be read before the next line replaces it.
        saved = content::LevelLibrary::Directory();
        content::LevelLibrary::SetDirectory(dir.string());
    }
    ~LevelLibraryTest() override {
        content::LevelLibrary::SetDirectory(saved);
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the library reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    std::filesystem::path dir;
    std::string saved;
};

constexpr const char* kGood = R"({"worldValue": 1, "levelAreavalue": 1, "objects": [
    {"kind": "player", "x": 0, "y": 0}, {"kind": "coin", "x": 1, "y": 1}]})";

} // namespace

TEST_F(LevelLibraryTest, ABrokenOrMissingFileKeepsItsPlaceAndIsReported) {
    Write("level_00.json", kGood);
    Write("level_01.json", R"({"worldValue": 1, "levelAreavalue": 2, "objects": [)"
                           R"({"kind": "player", "x": 0, "y": 0}, {"kind": "coin", "x": "abc", "y": 1}]})");
    // A file after the gap makes level_02 count as missing rather than as the end of the list.
    Write("level_03.json", kGood); // level_02 is missing
    Write("notes.txt", "not a level");
    const auto& problems = content::LevelLibrary::Problems();
    ASSERT_EQ(problems.size(), 2u);
    // Messages name the files where they are.
    const std::string folder = dir.string();
    // Objects are counted from 0, so /objects/1 is the coin that follows the player.
    EXPECT_EQ(problems[0], folder + R"(/level_01.json /objects/1 (coin): "x" must be a number, got "abc")");
    EXPECT_EQ(problems[1], folder + "/level_02.json: is missing; the levels must be numbered without gaps");
    EXPECT_EQ(content::LevelProblems(1), std::vector<std::string>{problems[0]});
    EXPECT_TRUE(content::LevelProblems(0).empty());
    EXPECT_TRUE(log.ContainsText("level_01.json /objects/1 (coin)"));

    const auto& templates = content::LevelLibrary::Templates();
    // One template for each number from 0 to 3, so an index still equals the file number when a
    // file is bad; notes.txt adds none.
    ASSERT_EQ(templates.size(), 4u);
    // The good ones are built; the broken and the missing stay as empty levels.
    EXPECT_EQ(templates[0]->childCount(), 2);
    EXPECT_EQ(templates[1]->childCount(), 0);
    EXPECT_EQ(templates[2]->childCount(), 0);
    EXPECT_EQ(templates[3]->childCount(), 2);
    EXPECT_NE(templates[1]->GetComponent<core::LevelCompleteScript>(), nullptr);
}

TEST_F(LevelLibraryTest, TemplatesAreBuiltOnceWhileTheRuntimeLives) {
    Write("level_00.json", kGood);
    const platform::GameObject* first = content::LevelLibrary::Templates()[0].Get();
    // The same address twice shows that the second call returned the first object instead of
    // building another.
    EXPECT_EQ(content::LevelLibrary::Templates()[0].Get(), first);
    EXPECT_EQ(content::LevelLibrary::SolutionPath(0), (dir / "level_00.solution").string());
}

// 1280 × 720 keeps the plain name; every other size names its own recording.
TEST_F(LevelLibraryTest, EachScreenSizeHasItsOwnSolutionFile) {
    struct Case {
        platform::Screen screen;
        const char* file;
    };
    const Case cases[] = {{{1280, 720}, "level_07.solution"},
                          {{1024, 768}, "level_07.1024x768.solution"},
                          {{2400, 1080}, "level_07.2400x1080.solution"}};
    // No level 7 is written here: the path comes from the number, padded to two digits, and the
    // screen size alone.
    for (const Case& c : cases) EXPECT_EQ(content::LevelLibrary::SolutionPath(7, c.screen), (dir / c.file).string());
}
