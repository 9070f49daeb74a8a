#pragma once
// Sound clips: a WAV or OGG file decoded once into the mixer's format. A clip's
// length is known whether or not a sound device is open, so that the game's idea of
// what is playing never depends on the device.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace mq {

class AudioClip {
public:
    /// The folder of the content root that holds clips, and the extensions tried in order.
    static constexpr std::string_view kFolder = "audio";

    /// Reads a clip from a file; null, with the reason in `error`, when it cannot be read.
    static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file, std::string* error = nullptr);
    /// The clip audio/<name>.ogg (or .wav) of the content folder (Assets::root()), read
    /// once and kept while that folder stays. Null, with an error naming the file in the
    /// log, when it is missing or unreadable.
    static std::shared_ptr<const AudioClip> named(std::string_view name);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    /// Seconds at pitch 1.
    double length() const { return length_; }

    /// The samples for playing at this pitch (resampled once per pitch and kept);
    /// null without a device.
    Mix_Chunk* chunk(float pitch) const;

private:
    struct Data;
    AudioClip(std::string name, double length, std::unique_ptr<Data> data);

    std::string name_;
    double length_ = 0;
    std::unique_ptr<Data> data_;
};

} // namespace mq
