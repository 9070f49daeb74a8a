#include "match/presentation/players/umpire_clips.h"

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/clip_poses.h"

#include <algorithm>
#include <string>
#include <utility>

namespace mq::players {

namespace {

ClipBuilder umpireIdle() {
    ClipBuilder b(std::string(clip::kUmpireIdle), 2.0f, true);
    KeyPose k = standing(0);
    k.lean = 8;
    k.handL = HandKey{{-0.08f, 1.0f, 0.22f}};
    k.handR = HandKey{{0.08f, 1.0f, 0.22f}};
    k.look = Vec3(0, 1.2f, 20);
    b.key(k);
    KeyPose m = k;
    m.time = 1;
    m.pelvis.y -= 0.008f;
    b.key(m);
    k.time = 2;
    b.key(k);
    return b;
}

/// A signal held from `up` to `down` seconds with the given hands, between two idles.
ClipBuilder signal(std::string name, float length, const std::vector<std::pair<HandKey, HandKey>>& poses) {
    ClipBuilder b(std::move(name), length);
    b.key(standing(0));
    float span = (length - 0.8f) / std::max<std::size_t>(1, poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        KeyPose k = standing(0.4f + span * i);
        k.handL = poses[i].first;
        k.handR = poses[i].second;
        k.look = Vec3(0, 1.5f, 20);
        b.key(k);
    }
    KeyPose hold = standing(length - 0.4f);
    hold.handL = poses.back().first;
    hold.handR = poses.back().second;
    b.key(hold);
    b.key(standing(length));
    return b;
}

} // namespace

std::vector<ClipBuilder> umpireClips() {
    const HandKey rest{{-0.24f, 0.86f, 0.03f}};
    std::vector<ClipBuilder> out;
    out.push_back(umpireIdle());
    // Four: the arm waved across the chest, to and fro.
    HandKey a{{-0.4f, 1.25f, 0.4f}, dir(-1, 0, 0.2f), dir(0, 0, -1)},
        c{{0.55f, 1.2f, 0.35f}, dir(1, 0, 0.2f), dir(0, 0, -1)};
    out.push_back(signal(std::string(clip::kUmpireFour), 2.6f, {{rest, c}, {rest, a}, {rest, c}, {rest, a}}));
    // Six: both arms straight above the head.
    out.push_back(
        signal(std::string(clip::kUmpireSix), 2.2f,
               {{HandKey{{-0.2f, 2.35f, 0.05f}, dir(0, 1, 0)}, HandKey{{0.2f, 2.35f, 0.05f}, dir(0, 1, 0)}}}));
    // Out: the right index finger raised high.
    out.push_back(signal(std::string(clip::kUmpireOut), 2.2f,
                         {{rest, HandKey{{0.22f, 2.3f, 0.25f}, dir(0, 1, 0.1f), dir(0, 0, 1)}}}));
    // Wide: both arms straight out to the sides.
    out.push_back(signal(std::string(clip::kUmpireWide), 2.2f,
                         {{HandKey{{-0.95f, 1.45f, 0.0f}, dir(-1, 0, 0), dir(0, -1, 0)},
                           HandKey{{0.95f, 1.45f, 0.0f}, dir(1, 0, 0), dir(0, -1, 0)}}}));
    // No-ball: one arm straight out at shoulder height.
    out.push_back(signal(std::string(clip::kUmpireNoBall), 2.2f,
                         {{rest, HandKey{{0.95f, 1.45f, 0.05f}, dir(1, 0, 0), dir(0, -1, 0)}}}));
    return out;
}

} // namespace mq::players
