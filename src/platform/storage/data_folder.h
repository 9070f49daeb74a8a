#pragma once
// The app's persistent data folder, where preferences, save files and secrets live.
// It is chosen once at start-up (the app's --data option) and is known to be writable
// once open() has succeeded.

#include <filesystem>
#include <string>
#include <string_view>

namespace mq {

class DataFolder {
public:
    /// Creates the folder if needed (the owner's alone, mode 0700) and checks that a file can
    /// be written in it.
    /// On failure returns false with a message for the user in `error`.
    static bool open(const std::filesystem::path& folder, std::string& error);
    /// $XDG_DATA_HOME/moraquil, else ~/.local/share/moraquil, else ./moraquil-data.
    static std::filesystem::path defaultPath();
    static bool isOpen();
    /// The open folder (empty while none is open).
    static const std::filesystem::path& path();
    /// The path of a file directly in the folder. Empty when no folder is open or when
    /// the name could reach outside it ("", ".", "..", a '/' or a NUL in it).
    static std::filesystem::path file(std::string_view name);
    /// Changes each time a folder is opened, so that caches know to reload.
    static int generation();
};

} // namespace mq
