/*
 * Replaces a file by writing and flushing a temporary sibling and renaming it over the target, and
 * reads files back whole. The order of flush, rename and folder flush is what makes the
 * replacement survive a crash.
 */
#include "platform/storage/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mq {

namespace {
// Appended to the full path, so the temporary file lies in the target's folder and the rename
// stays within one file system.
constexpr std::string_view kTempSuffix = ".tmp";

// Reads errno, so call it before anything else can change that.
std::string describe(std::string_view step) { return std::string(step) + ": " + std::strerror(errno); }

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    // write() may accept fewer bytes than asked. If it takes 4096 of 10000, the next turn offers
    // the remaining 5904 from offset 4096.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

/// A rename is durable only once the folder that holds the names is flushed too.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error,
                         unsigned mode) {
    std::filesystem::path temp = path;
    temp += kTempSuffix;
    // O_TRUNC: a temporary file left by an earlier crash is simply overwritten.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        error = describe("create " + temp.string());
        return false;
    }
    // The mode given to open() is cut by the umask and ignored for a file that already exists;
    // fchmod sets it exactly.
    bool ok = ::fchmod(fd, mode) == 0;
    if (!ok) error = describe("chmod");
    // Each step runs only if all before it succeeded, so the error names the first that failed.
    if (ok && !(ok = writeAll(fd, bytes))) error = describe("write");
    if (ok && !(ok = ::fsync(fd) == 0)) error = describe("fsync");
    // Closes the descriptor in either case, but reports a close error only when nothing failed
    // earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = describe("close");
    }
    if (ok && !(ok = ::rename(temp.c_str(), path.c_str()) == 0)) error = describe("rename");
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

// An empty file gives an empty vector, which differs from the nullopt of a failed open or read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

} // namespace mq
