/*
 * Exercises a typed key-value preference store from the outside: first purely in memory, then
 * against a real folder holding prefs.dat and its .bak copy. The file tests share one pattern. A
 * store writes some state, the files are left alone or altered by hand, and a second store opens
 * the same folder and is judged by its values, its return codes and the captured log. The log
 * matters as much as the values, because a normal open must stay silent and a recovery must be
 * told in a single line. Two tests fork a child process and kill it, so that flushed data is
 * checked after a death that runs no destructors.
 */
#include "engine/store/pref_store.h"

#include "engine/log_sink.h"
#include "engine/store/pref_format.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads in binary so that the bytes compare exactly. A path that cannot be opened yields an empty
// string rather than an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncates first, so a shorter text leaves no tail of the old file behind.
void WriteFile(const fs::path& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

// Compares representations instead of values: 0.0f and -0.0f are equal under == but differ here,
// which is what the round trip has to prove.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A fresh data folder and a captured log for every test.
class PrefStoreFile : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place and creates the folder, hence the writable string. The
    // log is installed by address, so it has to stay alive for as long as the services are
    // installed.
    PrefStoreFile() {
        std::string pattern = (fs::temp_directory_path() / "dorvel-store-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        platform::Services s;
        s.log = &log;
        platform::InstallServices(s);
    }
    // The services are reset before the members are destroyed, because they still point at log.
    // Removal takes an error_code so that a folder a test has already deleted cannot throw out of
    // a destructor.
    ~PrefStoreFile() override {
        platform::InstallServices({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // These two paths are the names the store itself picks inside the folder given to Open; the
    // tests use them to damage, remove or inspect the files behind its back.
    fs::path main() const { return dir / "prefs.dat"; }
    fs::path backup() const { return dir / "prefs.dat.bak"; }
    // Files of the folder whose name starts with `prefix`.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        // Directory order is unspecified, so callers either expect a single match or sort what
        // they read.
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
        return found;
    }

    fs::path dir;
    engine::CaptureLog log;
};

TEST(PrefStore, AbsentKeysReadDefaults) {
    engine::PrefStore store;
    EXPECT_FALSE(store.HasKey("TotalCoin"));
    EXPECT_EQ(store.GetInt("TotalCoin"), 0);
    EXPECT_EQ(store.GetFloat("Music"), 0.0f);
    EXPECT_EQ(store.GetString("Language"), "");
    EXPECT_FALSE(store.HasFile());
}

// A read under the wrong type gives that type's default instead of converting: the float 0.5 read
// as an int is 0, and the int 7 read as a string is empty. The reads leave the entries in place,
// as the HasKey line confirms.
TEST(PrefStore, KeyOfAnotherTypeReadsDefault) {
    engine::PrefStore store;
    store.SetInt("I", 7);
    store.SetFloat("F", 0.5f);
    store.SetString("S", "Turkish");
    EXPECT_EQ(store.GetFloat("I"), 0.0f);
    EXPECT_EQ(store.GetString("I"), "");
    EXPECT_EQ(store.GetInt("F"), 0);
    EXPECT_EQ(store.GetString("F"), "");
    EXPECT_EQ(store.GetInt("S"), 0);
    EXPECT_EQ(store.GetFloat("S"), 0.0f);
    EXPECT_TRUE(store.HasKey("I") && store.HasKey("F") && store.HasKey("S"));

    // A set of another type replaces the value and its type.
    store.SetString("I", "now a string");
    EXPECT_EQ(store.GetInt("I"), 0);
    EXPECT_EQ(store.GetString("I"), "now a string");
}

TEST(PrefStore, KeysAreCaseSensitive) {
    engine::PrefStore store;
    store.SetInt("World", 2);
    EXPECT_FALSE(store.HasKey("world"));
    EXPECT_EQ(store.GetInt("world"), 0);
}

// Each round returns to the same clean baseline, shows that writing equal values keeps it clean,
// then applies one change that must be noticed.
TEST(PrefStore, OnlyAChangeMakesTheStoreDirty) {
    engine::PrefStore store;
    EXPECT_FALSE(store.IsDirty());
    // Two entries guard against a careless comparison. SetFloat("A", 1.0f) replaces the int 1 with
    // the same number in another type, and -0.0f replaces 0.0f, which == would call equal.
    const std::function<void(engine::PrefStore&)> changes[] = {
        [](engine::PrefStore& s) { s.SetInt("New", 1); },
        [](engine::PrefStore& s) { s.SetInt("A", 2); },
        [](engine::PrefStore& s) { s.SetFloat("A", 1.0f); }, // same number, other type
        [](engine::PrefStore& s) { s.SetFloat("F", -0.0f); },
        [](engine::PrefStore& s) { s.SetString("S", "ab"); },
        [](engine::PrefStore& s) { s.Clear(); },
    };
    // These repeat the baseline values set at the top of the loop exactly, so the two places must
    // be changed together.
    const std::function<void(engine::PrefStore&)> sameAgain[] = {
        [](engine::PrefStore& s) { s.SetInt("A", 1); },
        [](engine::PrefStore& s) { s.SetFloat("F", 0.0f); },
        [](engine::PrefStore& s) { s.SetString("S", "a"); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        store.SetInt("A", 1);
        store.SetFloat("F", 0.0f);
        store.SetString("S", "a");
        // Settles the dirty flag left by restoring the baseline; without it the check after the
        // repeated sets would see the baseline's own changes. No file is open here, yet flushing
        // still clears the flag.
        store.Flush();
        for (const auto& same : sameAgain) same(store);
        EXPECT_FALSE(store.IsDirty());
        changes[i](store);
        EXPECT_TRUE(store.IsDirty());
        EXPECT_TRUE(store.FlushIfDirty());
        EXPECT_FALSE(store.IsDirty());
    }
}

// The order is by byte value, not alphabetical: "a lower" comes after "TotalCoin" because
// lowercase letters follow uppercase ones. Tabs, newlines and backslashes inside a value are
// escaped, so each entry keeps to one line with tab-separated fields. Floats appear in short form,
// 0.1 rather than 0.100000001.
TEST(PrefStore, DumpListsSortedEscapedLines) {
    engine::PrefStore store;
    EXPECT_EQ(store.Dump(), "");
    store.SetString("Language", "Türkçe\tdil\nikinci satır");
    store.SetInt("TotalCoin", -50);
    store.SetFloat("Music", 0.1f);
    store.SetFloat("Big", 1e20f);
    store.SetInt("AppCount", 2);
    store.SetString("a lower", "x\\y");
    EXPECT_EQ(store.Dump(), "AppCount\tint\t2\n"
                            "Big\tfloat\t1e+20\n"
                            "Language\tstring\tTürkçe\\tdil\\nikinci satır\n"
                            "Music\tfloat\t0.1\n"
                            "TotalCoin\tint\t-50\n"
                            "a lower\tstring\tx\\\\y\n");
}

TEST_F(PrefStoreFile, EveryValueRoundTripsThroughTheFile) {
    // The two limits catch a parser that overflows or that negates after reading the digits, since
    // the minimum has no positive counterpart.
    const int ints[] = {0, 1, -1, 243333, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // Chosen for what a text form tends to lose: the sign of zero, the last bit (nextafter gives
    // the float just above 1), the smallest denormal and the infinities. 16777217 is 2^24 + 1,
    // which a float cannot hold, so the literal is already 16777216 before it is stored.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.5f,
                            0.1f,
                            1.0f / 3,
                            16777217.0f,
                            3.4028235e38f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::infinity(),
                            std::nextafter(1.0f, 2.0f)};
    // Covers the characters the file format itself uses, tab, newline and backslash, plus a
    // literal backslash followed by t that must not come back as a tab. The string with a NUL
    // needs its explicit length of 8, or it would end at "with".
    const std::string strings[] = {"",
                                   "English",
                                   "tab\there",
                                   "two\nlines\r\n",
                                   "trailing backslash \\",
                                   "\\t is not a tab",
                                   "ğüşöçıİ ĞÜŞÖÇ",
                                   std::string("with\0nul", 8),
                                   "\x01\x1b[0m\x7f",
                                   "  spaces  "};
    {
        // The inner scope destroys this store before the next one opens, so the values checked
        // below can come only from the file.
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(dir.string()));
        for (std::size_t i = 0; i < std::size(ints); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (std::size_t i = 0; i < std::size(strings); ++i) store.SetString("str" + std::to_string(i), strings[i]);
        // The same awkward strings serve as keys too, since keys need the same escaping as values.
        // The empty string gives the key "key " with its trailing space.
        for (std::size_t i = 0; i < std::size(strings); ++i) store.SetInt("key " + strings[i], static_cast<int>(i));
        ASSERT_TRUE(store.Flush());
    }
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i)), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(floats[i]);
        EXPECT_TRUE(SameBits(store.GetFloat("float" + std::to_string(i)), floats[i]));
    }
    // NaN is checked apart from the table because it need only come back as some NaN; its exact
    // bits are not demanded.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(store.GetString("str" + std::to_string(i)), strings[i]);
        EXPECT_EQ(store.GetInt("key " + strings[i]), static_cast<int>(i));
    }
    // The 1 is the "nan" key, and each string was used twice, as a value and within a key: 6 + 12
    // + 1 + 2 * 10 = 39. A larger or smaller size would mean that keys were split, merged or
    // dropped.
    EXPECT_EQ(store.size(), std::size(ints) + std::size(floats) + 1 + 2 * std::size(strings));
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefStoreFile, OpenCreatesTheFolderAndFlushCreatesTheFile) {
    const fs::path nested = dir / "user" / "data";
    engine::PrefStore store;
    // Two missing levels, user and data, have to be created by Open. The absence of prefs.dat is
    // an ordinary first start, so it succeeds without a log line.
    ASSERT_TRUE(store.Open(nested.string()));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(store.path(), (nested / "prefs.dat").string());
    EXPECT_EQ(store.size(), 0u);
    store.SetInt("Sounds", 1);
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_TRUE(fs::exists(nested / "prefs.dat"));
    EXPECT_TRUE(log.lines().empty());
}

// Each flush turns the previous prefs.dat into the backup: after 10 there is none, after 20 it
// holds 10, and after 30 it holds 20.
TEST_F(PrefStoreFile, BackupIsTheCopyBeforeTheLastFlush) {
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    store.SetInt("TotalCoin", 10);
    store.Flush();
    EXPECT_FALSE(fs::exists(backup())); // nothing to keep yet
    store.SetInt("TotalCoin", 20);
    store.Flush();
    store.SetInt("TotalCoin", 30);
    store.Flush();

    engine::PrefMap inBackup;
    std::string error;
    // Decoded directly, because opening a store on this folder would read prefs.dat and its 30
    // instead of the backup.
    ASSERT_TRUE(engine::DecodePrefs(ReadFile(backup()), inBackup, error)) << error;
    EXPECT_EQ(inBackup.at("TotalCoin"), engine::PrefValue(20));
    // Both files are written through temporary names, and a finished flush must leave neither of
    // them behind.
    EXPECT_TRUE(FilesStartingWith("prefs.dat.tmp").empty());
    EXPECT_TRUE(FilesStartingWith("prefs.dat.bak.tmp").empty());
}

// Opening is a reload, not a merge: unsaved keys are dropped, and the dirty flag they raised goes
// with them.
TEST_F(PrefStoreFile, OpenReplacesWhatWasInMemory) {
    engine::PrefStore store;
    store.SetInt("OnlyInMemory", 1);
    ASSERT_TRUE(store.Open(dir.string()));
    EXPECT_FALSE(store.HasKey("OnlyInMemory"));
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(PrefStoreFile, ClearRemovesEveryKeyOnDiskToo) {
    {
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(dir.string()));
        store.SetInt("A", 1);
        store.SetString("B", "b");
        store.Flush();
        store.Clear();
        EXPECT_FALSE(store.HasKey("A"));
        EXPECT_EQ(store.Dump(), "");
        // A cleared store still writes a file that reads back as sound. This differs from a file
        // of zero bytes, which counts as damage.
        EXPECT_TRUE(store.FlushIfDirty());
    }
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

// The child flushes, then dies without any chance to clean up.
TEST_F(PrefStoreFile, FlushedKeysSurviveAKill) {
    // The child must leave through _exit or a signal. Returning would run the rest of the test
    // program a second time, with this fixture's destructor deleting the folder under the parent.
    // The exit codes 2, 3 and 4 tell the parent which step went wrong.
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        engine::PrefStore store;
        if (!store.Open(dir.string())) _exit(2);
        store.SetInt("TotalCoin", 243333);
        store.SetFloat("Music", 0.25f);
        store.SetString("Language", "Turkish");
        if (!store.Flush()) _exit(3);
        // Set after the flush and so lost with the process; its absence later shows that the
        // values read were those of the flush.
        store.SetInt("NotFlushed", 1);
        // SIGKILL cannot be caught, so no destructor, exit handler or buffered write gets a chance
        // to save anything.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // An exit code here means the child gave up before the kill, and nothing below would then test
    // what it claims to.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    EXPECT_EQ(store.GetInt("TotalCoin"), 243333);
    EXPECT_EQ(store.GetFloat("Music"), 0.25f);
    EXPECT_EQ(store.GetString("Language"), "Turkish");
    EXPECT_FALSE(store.HasKey("NotFlushed"));
    EXPECT_TRUE(log.lines().empty());
}

// Killed at whatever point of a flush it happens to be, the store must reopen without complaint and
// hold one complete flush: every key carries the same round number.
TEST_F(PrefStoreFile, KillDuringFlushesLeavesASoundFile) {
    // The folder is kept between attempts, so every attempt after the first begins with the files
    // an earlier kill left behind.
    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE(attempt);
        // The pipe lets the child report that its first flush of this attempt is done. Killing
        // earlier could leave no file at all on the first attempt, and the check for a round above
        // 0 would fail.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            close(ready[0]);
            engine::PrefStore store;
            if (!store.Open(dir.string())) _exit(2);
            // Continues from the round found on disk, 0 in a new folder, so round numbers keep
            // rising across attempts and a stale key cannot match by chance.
            const int start = store.GetInt("Round");
            for (int round = start + 1;; ++round) {
                store.SetInt("Round", round);
                // Fifty keys carry the round number, so a file mixing two flushes would show at
                // least one key that disagrees with "Round".
                for (int k = 0; k < 50; ++k) store.SetInt("Key" + std::to_string(k), round);
                store.Flush();
                if (round == start + 1 && write(ready[1], "x", 1) != 1) _exit(3);
            }
        }
        // With the parent's copy of the write end closed, read returns 0 if the child dies early;
        // otherwise it would wait for ever.
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        // Moves the kill to a different point of the loop each time, from no added delay up to 11
        // * 700 = 7700 microseconds.
        usleep(static_cast<useconds_t>(attempt * 700));
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that no other process is still writing when the
        // store opens the folder.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);

        engine::PrefStore store;
        ASSERT_TRUE(store.Open(dir.string()));
        const int round = store.GetInt("Round");
        EXPECT_GT(round, 0);
        for (int k = 0; k < 50; ++k) ASSERT_EQ(store.GetInt("Key" + std::to_string(k)), round);
        // Silence is part of the result: a fallback to the backup would also give consistent keys,
        // but it would log a line.
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(PrefStoreFile, LeftoverTemporaryFilesAreIgnored) {
    {
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(dir.string()));
        store.SetInt("TotalCoin", 5);
        store.Flush();
    }
    // Holds 9 where the real file holds 5, so a store that picked up the temporary file would show
    // it in the value. Open is also expected to delete both leftovers.
    WriteFile(dir / "prefs.dat.tmp", "dorvel-prefs 1\nTotalCoin\tint\t9");
    WriteFile(dir / "prefs.dat.bak.tmp", "half a file");
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    EXPECT_EQ(store.GetInt("TotalCoin"), 5);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(fs::exists(dir / "prefs.dat.tmp"));
    EXPECT_FALSE(fs::exists(dir / "prefs.dat.bak.tmp"));
}

// Every case starts from the same two flushes, alters the files, and then follows the recovery
// through values, log, files kept aside and the next flush.
TEST_F(PrefStoreFile, DamagedFileFallsBackToTheBackupOrToNothing) {
    struct Case {
        const char* name;
        // Receives the sound bytes of the file and returns what is to be written in their place.
        std::function<std::string(const std::string&)> damageMain;
        std::function<std::string(const std::string&)> damageBackup; // null: backup kept sound
        // A fragment expected in the log line; it names the damage of prefs.dat even when the
        // backup is damaged too.
        const char* problem;
        bool loadsBackup;
    };
    const Case cases[] = {
        {"truncated in the middle", [](const std::string& f) { return f.substr(0, f.size() / 2); }, nullptr,
         "truncated", true},
        {"last byte lost", [](const std::string& f) { return f.substr(0, f.size() - 1); }, nullptr, "truncated", true},
        {"garbage", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\x00\x00garbage", 17); }, nullptr,
         "not a preference file", true},
        {"empty file", [](const std::string&) { return std::string(); }, nullptr, "the file is empty", true},
        {"checksum mismatch",
         [](std::string f) {
             // The replacement has the same length and leaves the line structure intact, so size
             // and syntax still look right and the checksum has to catch it.
             f.replace(f.find("second"), 6, "sekond");
             return f;
         },
         nullptr, "checksum mismatch", true},
        {"backup also damaged", [](const std::string& f) { return f.substr(0, f.size() / 2); },
         [](const std::string& f) { return f.substr(0, f.size() - 10); }, "truncated", false},
        {"backup garbage too", [](const std::string&) { return std::string("{\"json\": true}"); },
         [](const std::string&) { return std::string("garbage"); }, "not a preference file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an empty folder, because files set aside by an earlier case would upset the
        // counts of exactly one below.
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            engine::PrefStore store;
            ASSERT_TRUE(store.Open(dir.string()));
            store.SetInt("TotalCoin", 100);
            store.SetString("Language", "first");
            // This first state, with 100 and "first", becomes the backup at the second flush.
            // "Music" is added only afterwards, so its absence later proves that the backup was
            // loaded, and the log counts 2 keys.
            store.Flush();
            store.SetInt("TotalCoin", 200);
            store.SetString("Language", "second");
            store.SetFloat("Music", 0.5f);
            store.Flush();
        }
        const std::string damagedMain = c.damageMain(ReadFile(main()));
        WriteFile(main(), damagedMain);
        std::string damagedBackup;
        if (c.damageBackup) {
            damagedBackup = c.damageBackup(ReadFile(backup()));
            WriteFile(backup(), damagedBackup);
        }
        log.Clear();

        engine::PrefStore store;
        // Damage is no reason for Open to fail: it returns true even when both files are useless
        // and the store starts empty.
        ASSERT_TRUE(store.Open(dir.string()));
        if (c.loadsBackup) {
            EXPECT_EQ(store.GetInt("TotalCoin"), 100);
            EXPECT_EQ(store.GetString("Language"), "first");
            EXPECT_FALSE(store.HasKey("Music"));
        } else {
            EXPECT_EQ(store.size(), 0u);
        }

        // The whole recovery is told in one line: what was damaged, how, what was loaded instead
        // and where the bytes went.
        ASSERT_EQ(log.lines().size(), 1u);
        const engine::CaptureLog::Line& line = log.lines()[0];
        EXPECT_EQ(line.tag, "store");
        EXPECT_NE(line.message.find(main().string() + " is damaged ("), std::string::npos) << line.message;
        EXPECT_NE(line.message.find(c.problem), std::string::npos) << line.message;
        if (c.loadsBackup) {
            EXPECT_NE(line.message.find("loaded the backup " + backup().string() + " (2 keys)"), std::string::npos)
                << line.message;
        } else {
            EXPECT_NE(line.message.find("starting with no preferences"), std::string::npos) << line.message;
        }

        // The damaged bytes are kept, under a name of their own.
        const auto asideMain = FilesStartingWith("prefs.dat.damaged-");
        ASSERT_EQ(asideMain.size(), 1u);
        EXPECT_EQ(ReadFile(asideMain[0]), damagedMain);
        EXPECT_NE(line.message.find(asideMain[0].string()), std::string::npos) << line.message;
        // The damaged file is moved, not copied, and Open writes no replacement; prefs.dat
        // reappears at the next flush.
        EXPECT_FALSE(fs::exists(main()));
        const auto asideBackup = FilesStartingWith("prefs.dat.bak.damaged-");
        if (c.damageBackup) {
            ASSERT_EQ(asideBackup.size(), 1u);
            EXPECT_EQ(ReadFile(asideBackup[0]), damagedBackup);
            EXPECT_FALSE(fs::exists(backup()));
        } else {
            EXPECT_TRUE(asideBackup.empty());
        }

        // What was recovered reaches the disk again at the next flush.
        EXPECT_EQ(store.IsDirty(), c.loadsBackup);
        store.SetInt("AfterRecovery", 1);
        ASSERT_TRUE(store.FlushIfDirty());
        engine::PrefStore reopened;
        ASSERT_TRUE(reopened.Open(dir.string()));
        EXPECT_EQ(reopened.Dump(), store.Dump());
        // Reopening adds no line, so the flush has repaired the folder and the damage is not
        // reported again at the next start.
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// Three damaged files meet the same name in quick succession, so the names they are moved to must
// differ even between opens that follow at once.
TEST_F(PrefStoreFile, DamagedCopiesNeverReplaceEachOther) {
    const std::string damage[] = {"first garbage", "second garbage", "third garbage"};
    for (const std::string& d : damage) {
        WriteFile(main(), d);
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(dir.string()));
    }
    std::vector<std::string> kept;
    for (const fs::path& p : FilesStartingWith("prefs.dat.damaged-")) kept.push_back(ReadFile(p));
    // Sorting removes the dependence on directory order, and the expected texts are already listed
    // alphabetically.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, std::vector<std::string>(std::begin(damage), std::end(damage)));
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(PrefStoreFile, MissingFileWithASoundBackupLoadsTheBackup) {
    {
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(dir.string()));
        store.SetInt("TotalCoin", 100);
        store.Flush();
        // Flush writes even when nothing has changed, so the second call is what creates the
        // backup, here with the same content as prefs.dat.
        store.Flush();
    }
    fs::remove(main());
    engine::PrefStore store;
    // A missing prefs.dat alone means a first start, but beside a backup it is a loss, so the
    // values are recovered and the log says so.
    ASSERT_TRUE(store.Open(dir.string()));
    EXPECT_EQ(store.GetInt("TotalCoin"), 100);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].message,
              main().string() + " is missing; loaded the backup " + backup().string() + " (1 key)");
}

TEST_F(PrefStoreFile, UnusableFolderKeepsTheStoreInMemory) {
    WriteFile(dir / "plain", "a file, not a folder");
    engine::PrefStore store;
    // A folder cannot be created beneath a plain file, so Open fails whatever the permissions are,
    // even when the tests run as root.
    EXPECT_FALSE(store.Open((dir / "plain" / "data").string()));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].tag, "store");
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Warning);
    EXPECT_NE(log.lines()[0].message.find((dir / "plain" / "data").string()), std::string::npos);
    EXPECT_NE(log.lines()[0].message.find("in memory only"), std::string::npos);

    EXPECT_FALSE(store.HasFile());
    store.SetInt("TotalCoin", 3);
    EXPECT_EQ(store.GetInt("TotalCoin"), 3);
    // Without a file there is nothing that could fail: the flush reports success and adds no
    // second warning.
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PrefStoreFile, UnreadableFileKeepsTheStoreInMemory) {
    fs::create_directories(main()); // a folder where the file should be
    engine::PrefStore store;
    EXPECT_FALSE(store.Open(dir.string()));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].message.find("cannot read " + main().string()), std::string::npos);
    store.SetInt("A", 1);
    EXPECT_TRUE(store.Flush());
    // The store has given up its file after the failed open, so flushing must leave whatever
    // occupies that path alone.
    EXPECT_TRUE(fs::is_directory(main()));
}

// A sound store written twice, so that both prefs.dat and its backup hold "TotalCoin" = `coins`.
void WriteStoreWithBackup(const fs::path& dir, int coins) {
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    store.SetInt("TotalCoin", coins);
    store.Flush();
    store.Flush();
}

TEST_F(PrefStoreFile, ABackupThatCannotBeReadIsNeverWrittenOver) {
    // The backup cannot be read at this moment (stood for by a folder holding the intact copy),
    // and prefs.dat is damaged: the store starts empty, and no later flush may destroy the copy.
    WriteStoreWithBackup(dir, 70);
    const std::string intact = ReadFile(backup());
    fs::remove(backup());
    fs::create_directories(backup());
    WriteFile(backup() / "copy", intact);
    WriteFile(main(), "damaged");

    engine::PrefStore store;
    // True here, because prefs.dat could be read and was merely damaged. It is an unreadable
    // prefs.dat, not an unreadable backup, that makes Open fail.
    ASSERT_TRUE(store.Open(dir.string()));
    EXPECT_EQ(store.size(), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].message.find("the backup " + backup().string() + " cannot be read"), std::string::npos)
        << log.lines()[0].message;
    EXPECT_NE(log.lines()[0].message.find("kept aside as " + backup().string() + ".unreadable-"), std::string::npos)
        << log.lines()[0].message;
    // Several flushes are needed: the first finds no prefs.dat to back up, while the later ones
    // write to the backup path, where the intact copy would be lost had it not been moved aside.
    for (int i = 0; i < 3; ++i) {
        store.SetInt("TotalCoin", i);
        ASSERT_TRUE(store.Flush());
    }
    std::vector<fs::path> kept = FilesStartingWith("prefs.dat.bak.unreadable-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0] / "copy"), intact);
}

TEST_F(PrefStoreFile, UnreadableFileLoadsTheBackupAndTouchesNeither) {
    WriteStoreWithBackup(dir, 40);
    fs::remove(main());
    fs::create_directories(main()); // cannot be read at all
    const std::string intact = ReadFile(backup());

    engine::PrefStore store;
    // False means that there is no file to write to, not that nothing was loaded: the value 40
    // from the backup is still available.
    EXPECT_FALSE(store.Open(dir.string()));
    EXPECT_EQ(store.GetInt("TotalCoin"), 40);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].message, "cannot read " + main().string() + " (Is a directory); loaded the backup " +
                                          backup().string() + " (1 key); preferences are kept in memory only");
    store.SetInt("TotalCoin", 41);
    EXPECT_TRUE(store.Flush());
    // The changed value 41 stays in memory. Writing it would have rotated the files and replaced
    // the one readable copy.
    EXPECT_EQ(ReadFile(backup()), intact);
}

TEST_F(PrefStoreFile, SpecialFilesAreNeverRead) {
    // Each would block the start for ever or read without end if it were opened as a file.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"a file far too large",
         [](const fs::path& p) {
             WriteFile(p, "x");
             // 64 << 20 is 64 MiB, well over the 4 MiB limit, reached by extending a file of one
             // byte instead of writing the data.
             fs::resize_file(p, 64 << 20);
         },
         "larger than 4 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link itself and not its target, and does nothing in the first round, when no
        // file exists yet.
        fs::remove(main());
        c.make(main());
        log.Clear();
        engine::PrefStore store;
        EXPECT_FALSE(store.Open(dir.string()));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].message.find(std::string("(") + c.reason + ")"), std::string::npos)
            << log.lines()[0].message;
        store.SetInt("A", 1);
        EXPECT_TRUE(store.Flush());
    }
}

TEST_F(PrefStoreFile, FailingFlushWarnsOnceAndRetries) {
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir.string()));
    store.SetInt("A", 1);
    ASSERT_TRUE(store.Flush());
    // Takes the folder away after a successful open, so the failure appears at flush time and the
    // store still believes it has a file.
    fs::remove_all(dir);

    store.SetInt("A", 2);
    EXPECT_FALSE(store.FlushIfDirty());
    // A failed flush must keep the flag, or FlushIfDirty would skip the retry and the change would
    // be lost without notice.
    EXPECT_TRUE(store.IsDirty());
    store.SetInt("A", 3);
    EXPECT_FALSE(store.FlushIfDirty());
    // Two flushes failed but one line was logged; repeated failures of the same kind must not fill
    // the log.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Warning);
    EXPECT_NE(log.lines()[0].message.find(dir.string()), std::string::npos);

    fs::create_directories(dir);
    // Needs no reopening: the retry writes the current state, so the file receives 3 and the value
    // 2 never reaches the disk.
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(store.IsDirty());
    engine::PrefStore reopened;
    ASSERT_TRUE(reopened.Open(dir.string()));
    EXPECT_EQ(reopened.GetInt("A"), 3);
}

} // namespace
