/*
 * Loads whole files into a string under a size limit. ReadRegularFile makes the system calls and
 * reports failure as an errno value; ReadTextFile calls it and turns that value into words for a
 * message. After a failure the output string is empty, so half a file is never handed on.
 */
#include "engine/text_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

bool ReadRegularFile(const std::string& path, std::string& out, int& err, std::size_t maxBytes) {
    out.clear();
    // Without blocking, so that opening a FIFO returns at once and fstat can tell what it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        err = errno;
        return false;
    }
    // The reason is passed by value, so errno is read before close can change it; clearing drops
    // chunks already appended.
    auto fail = [&](int why) {
        ::close(fd);
        out.clear();
        err = why;
        return false;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(errno);
    if (!S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    if (static_cast<std::size_t>(st.st_size) > maxBytes) return fail(EFBIG);
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any byte arrived, so it is tried again.
            if (errno == EINTR) continue;
            return fail(errno);
        }
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > maxBytes) return fail(EFBIG); // grew while read
    }
    ::close(fd);
    err = 0;
    return true;
}

bool ReadTextFile(const std::string& path, std::string& out, std::string& error, std::size_t maxBytes) {
    int err = 0;
    if (ReadRegularFile(path, out, err, maxBytes)) return true;
    switch (err) {
    case ENOENT:
    case EACCES: error = "cannot be read"; break;
    case EISDIR: error = "is a folder, not a file"; break;
    case EINVAL: error = "not a regular file"; break;
    // The shift turns bytes into whole MiB: 16777216 gives 16.
    case EFBIG: error = "larger than " + std::to_string(maxBytes >> 20) + " MiB"; break;
    default: error = std::string("cannot be read (") + std::strerror(err) + ")";
    }
    return false;
}

} // namespace engine
