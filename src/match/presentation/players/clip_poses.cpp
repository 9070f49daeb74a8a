/*
 * Builds the resting pose, the ball grip and runs of alternating footfalls, as keys that clips
 * then adjust.
 */
#include "match/presentation/players/clip_poses.h"

namespace mq::players {

KeyPose standing(float t) {
    KeyPose k;
    k.time = t;
    k.pelvis = {0, 0.96f, 0};
    k.left = {{-0.13f, 0.02f}, 0, -8, 0};
    k.right = {{0.13f, -0.01f}, 0, 8, 0};
    k.handL = HandKey{{-0.24f, 0.86f, 0.03f}};
    k.handR = HandKey{{0.24f, 0.86f, 0.03f}};
    return k;
}

void strides(ClipBuilder& b, float t0, float z0, int count, float step, float stride, float lift, float bounce,
             const std::function<void(KeyPose&, int)>& dress) {
    float speed = stride / step;
    // Two keys a step, footfall then mid-swing, plus a closing footfall: a count of 4 gives 9
    // keys, and an even count ends on the starting foot.
    for (int i = 0; i <= count * 2; ++i) {
        KeyPose k;
        k.time = t0 + i * step * 0.5f;
        float pz = z0 + speed * (k.time - t0);
        int fall = i / 2;
        bool leftDown = fall % 2 == 0;
        // The swinging foot goes from the last footfall to the next: with z0 0 and stride 2, fall
        // 1 plants at 2.15 and swings from 0.15 towards 4.15.
        float planted = z0 + fall * stride + 0.15f, swingFrom = planted - stride, swingTo = planted + stride;
        FootKey down{{leftDown ? -0.1f : 0.1f, planted}, 0, 0, 0};
        FootKey swing{{leftDown ? 0.1f : -0.1f, i % 2 == 0 ? swingFrom : (swingFrom + swingTo) * 0.5f},
                      i % 2 == 0 ? 0.06f : lift,
                      0,
                      i % 2 == 0 ? 25.f : 0.f};
        k.left = leftDown ? down : swing;
        k.right = leftDown ? swing : down;
        k.pelvis = {0, 0.93f + (i % 2 == 0 ? -bounce : bounce), pz};
        k.lean = 12;
        // Called after the defaults, so it can read the pelvis and override the lean.
        dress(k, i);
        b.key(k);
    }
}

HandKey ballHand(const Vec3& at) { return HandKey{at, dir(0, 0.4f, 1), dir(-0.5f, 0, 0.5f)}; }

} // namespace mq::players
