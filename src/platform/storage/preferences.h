#pragma once
// Typed preferences: small values under text keys, kept in memory and written as one
// readable file of the data folder (temporary file, then rename). Reading a key
// stored with another type gives the fallback. A bool is kept as the int 1 or 0.
// Changes are written by save(), which PreferencesKeeper calls at the end of every frame
// that changed one, so that a process killed at any moment keeps them; a damaged
// preferences file reads as empty.

#include "platform/core/component.h"

#include <string>
#include <string_view>

namespace mq {

class Preferences {
public:
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    /// The int preference equals 1 (the fallback when missing).
    static bool getBool(std::string_view key, bool fallback = false);

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static void setBool(std::string_view key, bool value);

    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    /// Writes the file if anything changed since the last write; false when writing failed.
    static bool save();
    /// The file name inside the data folder.
    static constexpr std::string_view kFileName = "preferences.json";
};

/// Saves the preferences at the end of a frame that changed them, and when the app goes
/// to the background or quits. The app keeps one on a persistent object.
class PreferencesKeeper : public Component {
public:
    void lateUpdate() override;
    void onAppPause(bool paused) override;
    void onAppQuit() override;
};

} // namespace mq
