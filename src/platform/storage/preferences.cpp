/*
 * Keeps typed key-value preferences in memory and mirrors them to a JSON file in the data folder.
 * Reads and changes go through loaded(), which reads the file again whenever the folder's
 * generation has changed. Changes only mark the store dirty; save() writes the whole store, and
 * the keeper component calls it late in the frame, on pause and on quit.
 */
#include "platform/storage/preferences.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"

#include <nlohmann/json.hpp>

#include <map>
#include <variant>

namespace mq {

namespace {
using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    // Generations start at 0 and only rise, so -1 forces a read on first use.
    int loadedGeneration = -1;
    bool dirty = false;
};
Store& store() {
    static Store s;
    return s;
}
[[maybe_unused]] const bool gReset = onProcessReset([] { store() = Store(); });

// Empties the store first, so a missing or damaged file leaves no preferences rather than those of
// the previous folder.
void readFile(Store& s) {
    s.values.clear();
    s.dirty = false;
    auto path = DataFolder::file(Preferences::kFileName);
    if (path.empty()) return;
    auto bytes = readWholeFile(path);
    if (!bytes) return;
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        log::warn("Preferences file {} is damaged; starting with none", path.string());
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& v = it.value();
        // The number's spelling decides its type: 3 loads as an int and 3.0 as a float. Booleans,
        // nulls, arrays and objects are passed over.
        if (v.is_number_integer())
            s.values[it.key()] = v.get<int>();
        else if (v.is_number_float())
            s.values[it.key()] = static_cast<float>(v.get<double>());
        else if (v.is_string())
            s.values[it.key()] = v.get<std::string>();
    }
}

/// The store of the open data folder, read from its file on first use.
Store& loaded() {
    auto& s = store();
    // A new generation replaces the values in memory, so changes have to be saved before another
    // folder is opened.
    if (s.loadedGeneration != DataFolder::generation()) {
        readFile(s);
        s.loadedGeneration = DataFolder::generation();
    }
    return s;
}

// Null when the key is absent or holds another type, so getInt on a stored float gives the
// fallback. The pointer refers into the map and is good only until that entry is changed or
// removed.
template <class T>
const T* find(std::string_view key) {
    auto& values = loaded().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void set(std::string_view key, Value value) {
    auto& s = loaded();
    auto it = s.values.find(key);
    // Variants are equal only when type and value both match. Setting 1 over 1 causes no write,
    // while setting 1.0f over the int 1 does.
    if (it != s.values.end() && it->second == value) return;
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty = true;
}
} // namespace

int Preferences::getInt(std::string_view key, int fallback) {
    const int* v = find<int>(key);
    return v ? *v : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) {
    const float* v = find<float>(key);
    return v ? *v : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(fallback);
}

// Booleans are stored as the ints 1 and 0. Any other stored int reads as false, whatever the
// fallback.
bool Preferences::getBool(std::string_view key, bool fallback) { return getInt(key, fallback ? 1 : 0) == 1; }

void Preferences::setInt(std::string_view key, int value) { set(key, value); }
void Preferences::setFloat(std::string_view key, float value) { set(key, value); }
void Preferences::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
void Preferences::setBool(std::string_view key, bool value) { set(key, value ? 1 : 0); }

bool Preferences::hasKey(std::string_view key) { return loaded().values.contains(key); }

void Preferences::deleteKey(std::string_view key) {
    auto& s = loaded();
    if (auto it = s.values.find(key); it != s.values.end()) {
        s.values.erase(it);
        s.dirty = true;
    }
}

void Preferences::deleteAll() {
    auto& s = loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Preferences::save() {
    auto& s = loaded();
    // Makes calling this every frame cheap, as the file is touched only after a change.
    if (!s.dirty) return true;
    auto path = DataFolder::file(kFileName);
    if (path.empty()) {
        log::error("Preferences not saved: no data folder");
        return false;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // The map iterates in key order and ordered_json keeps that order, so equal contents give
    // equal files.
    for (const auto& [key, value] : s.values) std::visit([&](const auto& v) { json[key] = v; }, value);
    // Invalid UTF-8 in a string is replaced; the default handler would throw.
    std::string text = json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    std::string error;
    if (!writeFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error, 0600)) {
        log::error("Preferences not saved: {}", error);
        return false;
    }
    // Cleared only after a successful write, so a failed save is tried again at the next call.
    s.dirty = false;
    return true;
}

void PreferencesKeeper::lateUpdate() { Preferences::save(); }

void PreferencesKeeper::onAppPause(bool paused) {
    if (paused) Preferences::save();
}

void PreferencesKeeper::onAppQuit() { Preferences::save(); }

} // namespace mq
