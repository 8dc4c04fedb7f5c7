#include "engine/store/pref_store.h"

#include "engine/clock/system_clock.h"
#include "engine/text_file.h"
#include "platform/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view kTag = "store";

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string data;
    int error = 0;
};

std::string ErrorText(int error) { return std::strerror(error); }

// A store of this game is a few kilobytes; anything near this is not ours.
constexpr std::size_t kMaxFileBytes = 4 << 20;

// A regular file only (engine::ReadRegularFile): a FIFO would block the start for ever and a link to a
// device could read without end.
ReadResult ReadWholeFile(const std::string& path) {
    ReadResult r;
    if (ReadRegularFile(path, r.data, r.error, kMaxFileBytes)) {
        r.status = ReadStatus::Ok;
    } else {
        r.status = r.error == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    }
    return r;
}

std::string ReadErrorText(int error) {
    if (error == EINVAL) return "not a regular file";
    if (error == EFBIG) return "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return ErrorText(error);
}

// Writes `data` to `path` and syncs it; on failure `what` names the step and errno is kept.
bool WriteDurably(const std::string& path, std::string_view data, std::string& what) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        what = "cannot create " + path;
        return false;
    }
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            what = "cannot write " + path;
            const int e = errno;
            ::close(fd);
            errno = e;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd) != 0) {
        what = "cannot sync " + path;
        const int e = errno;
        ::close(fd);
        errno = e;
        return false;
    }
    if (::close(fd) != 0) {
        what = "cannot close " + path;
        return false;
    }
    return true;
}

// Makes the renames in the folder survive a power cut. Some file systems refuse to sync a folder;
// the rename has still happened, so that is not a failure of the flush.
void SyncFolder(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Moves a damaged file to "<path>.damaged-YYYYMMDD-HHMMSS" (or another `why`) (then "-2", "-3", … when taken) so that
// no earlier damaged copy is ever replaced. Returns the new path, or "" with `error` set.
std::string SetAside(const std::string& path, std::string& error, const char* why = "damaged") {
    const platform::DateTime now = SystemClock().Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
    const std::string base = path + "." + why + "-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        if (Exists(target)) continue;
        if (::rename(path.c_str(), target.c_str()) != 0) {
            error = ErrorText(errno);
            return "";
        }
        return target;
    }
    error = "too many damaged copies already";
    return "";
}

std::string KeyCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " key" : " keys"); }

} // namespace

bool PrefStore::Open(const std::string& dataDir) {
    values_.clear();
    isDirty_ = false;
    isFileSound_ = false;
    isFailing_ = false;
    isBackupKept_ = false;
    isBackupFailing_ = false;
    dir_.clear();
    path_.clear();

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!ec && !std::filesystem::is_directory(dataDir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        platform::LogWarning(kTag, "cannot use the data folder " + dataDir + " (" + ec.message() +
                                       "); preferences are kept in memory only");
        return false;
    }
    dir_ = dataDir;
    path_ = (std::filesystem::path(dataDir) / kFileName).string();
    Load();
    return !path_.empty();
}

void PrefStore::Load() {
    const std::string backup = path_ + ".bak";
    // Left by a flush that was cut short; prefs.dat itself is still sound then.
    ::unlink((path_ + ".tmp").c_str());
    ::unlink((backup + ".tmp").c_str());

    ReadResult main = ReadWholeFile(path_);
    if (main.status == ReadStatus::Unreadable) {
        // Neither file is touched again this run: the main one may be readable next time, and the
        // backup stays the copy it is.
        std::string line = "cannot read " + path_ + " (" + ReadErrorText(main.error) + ")";
        ReadResult bak = ReadWholeFile(backup);
        std::string bakProblem;
        if (bak.status == ReadStatus::Ok && DecodePrefs(bak.data, values_, bakProblem))
            line += "; loaded the backup " + backup + " (" + KeyCount(values_.size()) + ")";
        else
            values_.clear();
        platform::LogWarning(kTag, line + "; preferences are kept in memory only");
        dir_.clear();
        path_.clear();
        return;
    }

    std::string problem;
    if (main.status == ReadStatus::Ok) {
        if (DecodePrefs(main.data, values_, problem)) {
            isFileSound_ = true;
            return;
        }
        std::string error;
        const std::string aside = SetAside(path_, error);
        problem = path_ + " is damaged (" + problem + "), " +
                  (aside.empty() ? "could not be set aside (" + error + ")" : "set aside as " + aside);
    }

    ReadResult bak = ReadWholeFile(backup);
    std::string bakProblem;
    if (bak.status == ReadStatus::Ok && DecodePrefs(bak.data, values_, bakProblem)) {
        // The folder has no sound prefs.dat now; write one at the next flush.
        isDirty_ = true;
        const std::string head = problem.empty() ? path_ + " is missing" : problem;
        platform::LogWarning(kTag, head + "; loaded the backup " + backup + " (" + KeyCount(values_.size()) + ")");
        return;
    }
    values_.clear();
    if (problem.empty() && bak.status == ReadStatus::Missing) return; // first start

    std::string line = problem.empty() ? path_ + " is missing" : problem;
    if (bak.status == ReadStatus::Ok) {
        std::string error;
        const std::string aside = SetAside(backup, error);
        line += "; the backup " + backup + (problem.empty() ? " is damaged (" : " is damaged too (") + bakProblem +
                "), " + (aside.empty() ? "could not be set aside (" + error + ")" : "set aside as " + aside);
    } else if (bak.status == ReadStatus::Unreadable) {
        // It may be the player's last sound copy, unreadable only for now: never write over it.
        std::string error;
        const std::string aside = SetAside(backup, error, "unreadable");
        line += "; the backup " + backup + " cannot be read (" + ReadErrorText(bak.error) + "), " +
                (aside.empty() ? "kept as it is and never replaced (" + error + ")" : "kept aside as " + aside);
        isBackupKept_ = aside.empty();
    } else {
        line += "; there is no backup";
    }
    platform::LogError(kTag, line + "; starting with no preferences");
}

bool PrefStore::Flush() {
    if (path_.empty()) {
        isDirty_ = false;
        return true;
    }
    const std::string data = EncodePrefs(values_);
    const std::string temp = path_ + ".tmp";
    const std::string backup = path_ + ".bak";
    std::string what;
    bool ok = WriteDurably(temp, data, what);
    if (ok && isFileSound_ && !isBackupKept_) {
        // The current file becomes the backup without copying: link it, then rename the link over
        // the old backup. Where hard links are not allowed, copy it.
        const std::string backupTemp = backup + ".tmp";
        ::unlink(backupTemp.c_str());
        bool linked = ::link(path_.c_str(), backupTemp.c_str()) == 0;
        if (!linked) {
            ReadResult current = ReadWholeFile(path_);
            std::string ignored;
            linked = current.status == ReadStatus::Ok && WriteDurably(backupTemp, current.data, ignored);
        }
        // Without a fresh backup the old one stays: still a sound copy, only older.
        const bool renamed = linked && ::rename(backupTemp.c_str(), backup.c_str()) == 0;
        if (linked && !renamed) ::unlink(backupTemp.c_str());
        if (!renamed && !isBackupFailing_)
            platform::LogWarning(kTag, "cannot write the backup " + backup + " (" + ErrorText(errno) +
                                           "); the previous backup, if any, stays");
        isBackupFailing_ = !renamed;
    }
    if (ok && ::rename(temp.c_str(), path_.c_str()) != 0) {
        what = "cannot rename " + temp + " to " + path_;
        ok = false;
    }
    if (!ok) {
        const int e = errno;
        ::unlink(temp.c_str());
        if (!isFailing_) {
            platform::LogWarning(kTag, what + " (" + ErrorText(e) +
                                           "); preferences are kept in memory and written again at the next flush");
        }
        isFailing_ = true;
        isDirty_ = true;
        return false;
    }
    SyncFolder(dir_);
    if (isFailing_) platform::LogInfo(kTag, "written " + path_ + " again");
    isFailing_ = false;
    isFileSound_ = true;
    isDirty_ = false;
    return true;
}

bool PrefStore::FlushIfDirty() { return isDirty_ ? Flush() : true; }

std::string PrefStore::Dump() const {
    std::string out;
    for (const auto& [key, value] : values_) {
        AppendEntry(out, key, value);
        out += '\n';
    }
    return out;
}

void PrefStore::Clear() {
    if (values_.empty()) return;
    values_.clear();
    isDirty_ = true;
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

namespace {

template <class T>
T GetAs(const PrefMap& values, std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return T{};
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : T{};
}

bool SameValue(int a, int b) { return a == b; }
// Bitwise, so that 0.0 and -0.0 are told apart and a NaN that is set again is still written.
bool SameValue(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameValue(const std::string& a, std::string_view b) { return a == b; }

} // namespace

// A set that leaves the value as it was does not dirty the store: components that write the same
// value every frame would otherwise cost a file write every frame.
template <class T>
void PrefStore::Set(std::string_view key, T value) {
    using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), Stored(value));
    } else if (Stored* old = std::get_if<Stored>(&it->second)) {
        if (SameValue(*old, value)) return;
        *old = value;
    } else {
        it->second = Stored(value);
    }
    isDirty_ = true;
}

int PrefStore::GetInt(std::string_view key) const { return GetAs<int>(values_, key); }
void PrefStore::SetInt(std::string_view key, int value) { Set(key, value); }
float PrefStore::GetFloat(std::string_view key) const { return GetAs<float>(values_, key); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }
std::string PrefStore::GetString(std::string_view key) const { return GetAs<std::string>(values_, key); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Set(key, value); }

} // namespace engine
