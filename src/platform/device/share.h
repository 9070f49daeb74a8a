#pragma once
// Sharing a text (with its link) and opening a web address. The desktop shares by
// putting the text on the clipboard, and opens a link in the user's browser with
// xdg-open, started directly (no shell) with the address as its one argument; only
// http and https addresses are opened.

#include <functional>
#include <string>
#include <string_view>

namespace mq {

class Share {
public:
    /// Offers the text to other apps; false when the clipboard is not available.
    static bool text(std::string_view text);
    /// The last text shared, for tests.
    static const std::string& last();
};

class Links {
public:
    /// Opens an http or https address; false (logged) for any other, or when it fails.
    static bool open(std::string_view url);
    /// Whether open() would accept the address: http or https, a host, and no
    /// spaces or control characters.
    static bool isOpenable(std::string_view url);

    /// Starts the browser with one argument; tests put their own in place of xdg-open.
    using Launcher = std::function<bool(const std::string& url)>;
    static void setLauncher(Launcher launcher);
    /// Runs `program` (looked up in PATH) with the address as its only argument.
    static bool launch(const char* program, const std::string& url);
};

} // namespace mq
