/*
 * Reads, replaces and appends to small files, creating parent folders before writing. An empty
 * path, which DataPath gives for an empty folder, makes reads return nothing and writes return
 * false without a log line. A replacement is built in a sibling ".tmp" file and renamed over the
 * real one, so a failed write leaves the earlier contents in place.
 */
#include "backends/sim/data_file.h"

#include "engine/text_file.h"
#include "platform/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace sim {
namespace {

bool MakeParent(const std::string& path, const char* tag) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::filesystem::create_directories(parent, ec);
    if (ec) {
        platform::LogWarning(tag, "cannot create " + parent.string() + ": " + ec.message());
        return false;
    }
    return true;
}

} // namespace

std::string DataPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return "";
    return (std::filesystem::path(dir) / name).string();
}

std::optional<std::string> ReadDataFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string text, error;
    if (engine::ReadTextFile(path, text, error)) return text;
    // Absent is the usual first start; anything else is worth a line.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) platform::LogWarning("sim", path + ": " + error + "; ignored");
    return std::nullopt;
}

bool WriteDataFile(const std::string& path, const std::string& contents, const char* tag) {
    if (path.empty()) return false;
    if (!MakeParent(path, tag)) return false;
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0;
    std::size_t done = 0;
    // write may take only part of the buffer: if it accepts 6 of 10 bytes, the next turn offers
    // the remaining 4 from offset 6. An interrupted call is retried without moving done.
    while (ok && done < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // Sync comes before the rename so the real name does not point at data still waiting to reach
    // the disk.
    if (ok) ok = ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    int err = errno;
    if (fd >= 0) ::close(fd);
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        platform::LogWarning(tag, "cannot write " + path + ": " + std::strerror(err));
    }
    return ok;
}

bool AppendDataLine(const std::string& path, const std::string& line, const char* tag) {
    if (path.empty()) return false;
    if (!MakeParent(path, tag)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    if (!out) {
        platform::LogWarning(tag, "cannot append to " + path);
        return false;
    }
    return true;
}

void SetAside(const std::string& path) {
    std::error_code ec;
    // The error code overload keeps a failed rename from throwing; the result is dropped.
    std::filesystem::rename(path, path + ".damaged", ec);
}

} // namespace sim
