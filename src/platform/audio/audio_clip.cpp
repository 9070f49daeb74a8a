/*
 * Loads sound files into SDL_mixer chunks, caches them by name and makes resampled copies for
 * other pitches. named() looks in the cache, then searches the content folder and calls load(),
 * which takes the samples and length from the mixer, or just the length when there is none.
 * chunk() then picks or builds the samples for a pitch. The clip owns the chunks it returns, so
 * whoever plays one must keep the clip alive meanwhile.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/scene/assets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace mq {

namespace {
constexpr std::string_view kExtensions[] = {".ogg", ".wav"};
// Pitches closer than this share one resampled copy.
constexpr float kPitchStep = 0.001f;
constexpr float kMinPitch = 0.05f, kMaxPitch = 4.0f;

struct Library {
    std::filesystem::path root; // the content folder the kept clips came from
    // The transparent comparison lets named() search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};
Library& library() {
    static Library l;
    return l;
}
// This drops only the cache's references; a clip still held by a source lives on until that source
// lets go.
[[maybe_unused]] const bool gReset = onProcessReset([] { library() = Library(); });

double lengthOf(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    std::uint16_t format = 0;
    if (!audio_device::format(frequency, format, channels)) return 0;
    // At 44100 Hz with two channels of 16 bits this is 176400 bytes per second, so a chunk of
    // 352800 bytes lasts 2 s.
    double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return chunk.alen / bytesPerSecond;
}

/// A chunk that SDL_mixer frees with Mix_FreeChunk (buffer and all).
Mix_Chunk* ownedChunk(std::uint8_t* samples, std::uint32_t bytes) {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // With allocated set to 1, Mix_FreeChunk also frees abuf through SDL_free, so samples must
    // come from SDL's allocator.
    chunk->allocated = 1;
    chunk->abuf = samples;
    chunk->alen = bytes;
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

/// The chunk played `pitch` times as fast: resampled as if it had been recorded at a
/// rate that much higher.
Mix_Chunk* resample(const Mix_Chunk& base, float pitch) {
    int frequency = 0, channels = 0;
    std::uint16_t format = 0;
    if (!audio_device::format(frequency, format, channels)) return nullptr;
    // The input is declared at pitch times the real rate and converted back to the mixer's rate.
    // At 44100 Hz and pitch 2 it is read as 88200 Hz, which leaves half the frames: twice the
    // speed and an octave up.
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels),
                                                 static_cast<int>(std::lround(frequency * double(pitch))), format,
                                                 static_cast<Uint8>(channels), frequency);
    if (!stream) return nullptr;
    Mix_Chunk* chunk = nullptr;
    // Without the flush the stream may hold back the last samples, and the end of the sound would
    // be missing.
    if (SDL_AudioStreamPut(stream, base.abuf, static_cast<int>(base.alen)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        int available = SDL_AudioStreamAvailable(stream);
        auto* samples = static_cast<std::uint8_t*>(SDL_malloc(available > 0 ? available : 1));
        int got = SDL_AudioStreamGet(stream, samples, available);
        chunk = ownedChunk(samples, got > 0 ? static_cast<std::uint32_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return chunk;
}
} // namespace

struct AudioClip::Data {
    Mix_Chunk* base = nullptr;
    // Keyed by the pitch in steps of kPitchStep and filled by chunk() on first use; the destructor
    // frees the copies.
    mutable std::map<int, Mix_Chunk*> pitched;
};

AudioClip::AudioClip(std::string name, double length, std::unique_ptr<Data> data)
    : name_(std::move(name)), length_(length), data_(std::move(data)) {}

AudioClip::~AudioClip() {
    for (auto& [key, chunk] : data_->pitched) {
        // Channels must be halted before the free, or the mixer could go on reading released
        // samples.
        audio_device::forget(chunk);
        Mix_FreeChunk(chunk);
    }
    if (data_->base) {
        audio_device::forget(data_->base);
        Mix_FreeChunk(data_->base);
    }
}

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<const AudioClip> {
        if (error) *error = file.string() + ": " + why;
        return nullptr;
    };
    if (!std::filesystem::is_regular_file(file)) return fail("no such sound file");
    auto data = std::make_unique<Data>();
    double length = 0;
    // ready() opens the device on first use. Mix_LoadWAV converts to the mixer's format, so
    // lengthOf() measures with that format, whereas the other branch must use the file's own.
    // There base stays null and chunk() returns null.
    if (audio_device::ready()) {
        data->base = Mix_LoadWAV(file.c_str());
        if (!data->base) return fail(Mix_GetError());
        length = lengthOf(*data->base);
    } else {
        // With no mixer at all the samples are not needed, only the length.
        SDL_AudioSpec spec{};
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(file.c_str(), &spec, &samples, &bytes)) return fail(SDL_GetError());
        length = bytes / (double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8));
        SDL_FreeWAV(samples);
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(file.stem().string(), length, std::move(data)));
}

std::shared_ptr<const AudioClip> AudioClip::named(std::string_view name) {
    auto& lib = library();
    // A clip name means a file under the current root, so clips from another root must not be
    // found.
    if (lib.root != Assets::shared().root()) {
        lib.clips.clear();
        lib.root = Assets::shared().root();
    }
    if (auto it = lib.clips.find(name); it != lib.clips.end()) return it->second;
    auto folder = lib.root / kFolder;
    std::filesystem::path found;
    for (auto extension : kExtensions) {
        auto candidate = folder / (std::string(name) + std::string(extension));
        if (std::filesystem::is_regular_file(candidate)) {
            found = candidate;
            break;
        }
    }
    // Failures are not cached: the next request for the name searches the folder and logs again.
    if (found.empty()) {
        log::error("{}: no sound clip \"{}\" (.ogg or .wav)", folder.string(), name);
        return nullptr;
    }
    std::string error;
    auto clip = load(found, &error);
    if (!clip) {
        log::error("{}", error);
        return nullptr;
    }
    lib.clips.emplace(std::string(name), clip);
    return clip;
}

Mix_Chunk* AudioClip::chunk(float pitch) const {
    if (!data_->base) return nullptr;
    if (std::fabs(pitch - 1) < kPitchStep) return data_->base;
    // The clamp keeps the keys between 50 and 4000, which bounds the number of copies. Pitches 1.5
    // and 1.5004 both round to key 1500 and share the copy made for whichever came first.
    pitch = std::fmin(std::fmax(pitch, kMinPitch), kMaxPitch);
    int key = static_cast<int>(std::lround(pitch / kPitchStep));
    auto& slot = data_->pitched[key];
    if (!slot) slot = resample(*data_->base, pitch);
    return slot;
}

} // namespace mq
