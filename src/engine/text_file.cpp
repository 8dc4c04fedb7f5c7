#include "engine/text_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

bool ReadTextFile(const std::string& path, std::string& out, std::string& error, std::size_t maxBytes) {
    out.clear();
    // Without blocking, so that opening a FIFO returns at once and fstat can tell what it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = errno == ENOENT || errno == EACCES ? "cannot be read"
                                                   : std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    auto fail = [&](std::string why) {
        ::close(fd);
        out.clear();
        error = std::move(why);
        return false;
    };
    const std::string tooLarge = "larger than " + std::to_string(maxBytes >> 20) + " MiB";
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    if (!S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? "is a folder, not a file" : "not a regular file");
    if (static_cast<std::size_t>(st.st_size) > maxBytes) return fail(tooLarge);
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
        }
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > maxBytes) return fail(tooLarge); // grew while read
    }
    ::close(fd);
    return true;
}

} // namespace engine
