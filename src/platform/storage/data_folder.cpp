/*
 * Holds the one data folder of the process and builds the paths of files in it. Opening resolves
 * the path, creates the folder, tests it with a real write and only then records it, raising a
 * generation number that caches compare with their own. A process reset closes the folder and
 * raises the number as well.
 */
#include "platform/storage/data_folder.h"

#include "platform/core/reset.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace mq {

namespace {
constexpr std::string_view kAppFolder = "moraquil";
constexpr std::string_view kProbeFile = ".write-check";
constexpr unsigned kOwnerOnly = 0700;

struct State {
    std::filesystem::path folder;
    int generation = 0;
};
State& state() {
    static State s;
    return s;
}
// The counter goes up instead of back to 0; otherwise a cache filled at generation 1 could take
// the next folder opened for the one it knows.
[[maybe_unused]] const bool gReset = onProcessReset([] {
    state().folder.clear();
    ++state().generation;
});

/// Creates and removes a small file, the only sure test of writability.
bool probeWritable(const std::filesystem::path& folder, std::string& reason) {
    auto probe = folder / kProbeFile;
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    // A short write counts as a failure too.
    bool ok = ::write(fd, "ok", 2) == 2;
    if (!ok) reason = std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return ok;
}
} // namespace

bool DataFolder::open(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // Made absolute so that a later change of working directory does not move the folder.
    auto absolute = std::filesystem::absolute(folder, ec);
    if (ec || folder.empty()) {
        error = fmt::format("The data folder \"{}\" is not a valid path.", folder.string());
        return false;
    }
    // Has to be asked before the folder is created, since afterwards the answer would be yes in
    // both cases.
    const bool existed = std::filesystem::exists(absolute, ec);
    std::filesystem::create_directories(absolute, ec);
    // A folder the game makes is the owner's alone; one that was there keeps its mode, for it
    // may be shared with other things (the saves in it are the owner's alone all the same).
    if (!existed) ::chmod(absolute.c_str(), kOwnerOnly);
    // Judges by the outcome, which also catches a plain file standing at that path.
    if (!std::filesystem::is_directory(absolute)) {
        error = fmt::format("The data folder \"{}\" cannot be created: {}.", absolute.string(),
                            ec ? ec.message() : std::string("a file of that name is in the way"));
        return false;
    }
    std::string reason;
    if (!probeWritable(absolute, reason)) {
        error = fmt::format("The data folder \"{}\" cannot be written: {}.", absolute.string(), reason);
        return false;
    }
    // Reached only after every check has passed, so a failed open() leaves the folder opened
    // before in place.
    state().folder = absolute.lexically_normal();
    ++state().generation;
    return true;
}

std::filesystem::path DataFolder::defaultPath() {
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / kAppFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return std::filesystem::path("moraquil-data");
}

bool DataFolder::isOpen() { return !state().folder.empty(); }

const std::filesystem::path& DataFolder::path() { return state().folder; }

// Accepts a single path component: "prefs.json" gives a path, "saves/a" an empty one. Callers have
// to test for the empty path.
std::filesystem::path DataFolder::file(std::string_view name) {
    if (!isOpen() || name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return {};
    return state().folder / std::string(name);
}

int DataFolder::generation() { return state().generation; }

} // namespace mq
