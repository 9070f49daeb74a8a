#pragma once
// What a runner's animator is playing on layer 0, by clip name. Clips are compared without
// their asset folder: the library's "players/BatsmanRun" is the clip "BatsmanRun".

#include "platform/animation/animator.h"
#include "platform/animation/clip.h"

#include <string_view>

namespace match::runner_clips {

inline std::string_view bare(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

/// The heaviest clip of layer 0, or "" for none.
inline std::string_view playing(const mq::Animator* anim) {
    if (!anim) return {};
    const auto clips = anim->currentClips(0);
    const mq::Animator::ClipWeight* best = nullptr;
    for (const auto& c : clips)
        if (c.clip && (!best || c.weight > best->weight)) best = &c;
    return best ? bare(best->clip->name) : std::string_view{};
}

/// The blend weight of a clip on layer 0 (0 when it is not playing).
inline float weight(const mq::Animator* anim, std::string_view name) {
    float w = 0;
    if (anim)
        for (const auto& c : anim->currentClips(0))
            if (c.clip && bare(c.clip->name) == bare(name)) w += c.weight;
    return w;
}

} // namespace match::runner_clips
