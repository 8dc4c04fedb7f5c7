/*
 * Checks two ways of reading a file whole under a size limit, one reporting an errno and the other
 * a text. Each refusal is made as a real file system object and passed to both readers, so the
 * number and the text are tested against the same cause. A further test confirms that an accepted
 * file arrives complete.
 */
#include "engine/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class TextFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the removal clears
        // what an earlier run with the same id may have left.
        dir = fs::temp_directory_path() / ("dorvel_text_file_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

    fs::path dir;
};

// Both readers rest on the errno-level one: the preference store keeps the number, the others the text.
TEST_F(TextFile, EachRefusalKeepsItsReasonForBothReaders) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        int err;
        const char* text;
    };
    // The last case is one byte over the limit: 2 MiB is 2097152 bytes and the file has 2097153.
    const Case cases[] = {
        {"absent", [](const fs::path&) {}, ENOENT, "cannot be read"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, EISDIR, "is a folder, not a file"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, EINVAL, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, EINVAL,
         "not a regular file"},
        {"past the limit", [](const fs::path& p) { Write(p, std::string((2u << 20) + 1, 'x')); }, EFBIG,
         "larger than 2 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path p = dir / "file";
        fs::remove_all(p);
        c.make(p);
        // Filled beforehand to show that a refused read empties the output and does not leave old
        // content for a caller to mistake for the file.
        std::string out = "stale";
        int err = 0;
        EXPECT_FALSE(engine::ReadRegularFile(p, out, err, 2u << 20));
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(out, "");
        std::string error;
        EXPECT_FALSE(engine::ReadTextFile(p, out, error, 2u << 20));
        EXPECT_EQ(error, c.text);
    }
}

TEST_F(TextFile, ReadsARegularFileWhole) {
    const fs::path p = dir / "file";
    Write(p, std::string(40000, 'a') + std::string("\n\0end", 5)); // past one read, a NUL inside
    std::string out;
    // Starts as neither success nor a real errno, so the 0 below must have been set by the call.
    int err = -1;
    ASSERT_TRUE(engine::ReadRegularFile(p, out, err, 1u << 20));
    EXPECT_EQ(err, 0);
    // 40000 letters and the newline make 40001; the NUL and "end" add 4. Stopping at the NUL would
    // give 40001.
    EXPECT_EQ(out.size(), 40001u + 4u);
}

} // namespace
