/*
 * Writes the parts in order to a sibling named after the target plus ".tmp", flushes it and
 * renames it onto the target. The single-string overload passes its content as one part. A failure
 * before the rename leaves the target untouched.
 */
#include "platform/resources/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

bool AtomicFile::Write(const std::string& path, std::string_view content, std::string* error) {
    const std::string_view parts[] = {content};
    return Write(path, std::span<const std::string_view>(parts), error);
}

bool AtomicFile::Write(const std::string& path, std::span<const std::string_view> parts, std::string* error) {
    std::string temp = path + ".tmp";
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + " " + temp + ": " + std::strerror(errno);
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot create");
    for (std::string_view content : parts) {
        // write() may take fewer bytes than asked: if 4 of 10 go out, the next call starts at
        // offset 4 with 6 left.
        size_t written = 0;
        while (written < content.size()) {
            ssize_t n = ::write(fd, content.data() + written, content.size() - written);
            if (n < 0) {
                if (errno == EINTR) continue;
                ::close(fd);
                return fail("cannot write");
            }
            written += static_cast<size_t>(n);
        }
    }
    // Flushing comes before the rename, or a crash could leave the target's name on incomplete
    // content.
    if (::fsync(fd) != 0 || ::close(fd) != 0) return fail("cannot flush");
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot replace " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
