/*
 * Shares text through the clipboard and opens web links by starting another program. A link must
 * pass isOpenable() before it reaches either the launcher set by setLauncher() or, without one,
 * launch() with the default opener. Started processes are remembered in State and collected at the
 * start of a later launch, so that they do not pile up as zombies.
 */
#include "platform/device/share.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"

#include <SDL.h>

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace mq {

namespace {
constexpr const char* kBrowserOpener = "xdg-open";

struct State {
    std::string lastShared;
    Links::Launcher launcher;
    std::vector<pid_t> children;
};
State& state() {
    static State s;
    return s;
}
// The children are left out of the reset because their processes still have to be collected.
[[maybe_unused]] const bool gReset = onProcessReset([] {
    state().lastShared.clear();
    state().launcher = nullptr;
});

/// Collects the opener processes that have exited (the browser lives on without them).
void reapChildren() {
    // With WNOHANG, waitpid returns 0 while the child runs, so that entry stays. An exited child
    // gives its pid and an error gives -1, and both are removed.
    std::erase_if(state().children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix must be given in lower case.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
} // namespace

bool Share::text(std::string_view text) {
    // Stored before the clipboard is tried, so last() returns the text even when this call answers
    // false.
    state().lastShared = std::string(text);
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(state().lastShared.c_str()) != 0) {
        log::warn("share: the clipboard is not available");
        return false;
    }
    log::info("share: the text is on the clipboard");
    return true;
}

const std::string& Share::last() { return state().lastShared; }

bool Links::isOpenable(std::string_view url) {
    std::string_view rest;
    if (startsWithIgnoringCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithIgnoringCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;
    // Spaces and control characters are refused anywhere. Reading each char as unsigned lets bytes
    // above 0x7F pass instead of turning negative and failing the comparison.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

bool Links::open(std::string_view url) {
    std::string address(url);
    if (!isOpenable(address)) {
        log::warn("link not opened: only http and https addresses are opened");
        return false;
    }
    bool ok = state().launcher ? state().launcher(address) : launch(kBrowserOpener, address);
    if (!ok) log::warn("link not opened: {} could not be started", kBrowserOpener);
    return ok;
}

void Links::setLauncher(Launcher launcher) { state().launcher = std::move(launcher); }

bool Links::launch(const char* program, const std::string& url) {
    reapChildren();
    // The address is passed as one argument with no shell in between, so characters such as & keep
    // their plain meaning. The list must end with a null pointer.
    std::vector<char*> argv = {const_cast<char*>(program), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Success means that the process was started, not that the page opened; its exit status is
    // never read.
    if (::posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ) != 0) return false;
    state().children.push_back(pid);
    return true;
}

} // namespace mq
