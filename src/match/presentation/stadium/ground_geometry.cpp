/*
 * Loads the ground's measurements from a content file, checks how they relate to each other, and
 * answers questions about them. Loading fills a record, then tests the order and sizes that the
 * queries and other readers count on, so a new relation between fields belongs among those checks.
 * Most callers can use the shared copy, which is loaded on first use.
 */
#include "match/presentation/stadium/ground_geometry.h"

#include "match/presentation/stadium/content_file.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

MQ_RECORD_IMPL(match::GroundGeometry)

namespace match {

namespace {
// A list that is not exactly three numbers long, such as a default camera's empty one, gives the
// origin.
mq::Vec3 vec3(const std::vector<float>& v) { return v.size() == 3 ? mq::Vec3(v[0], v[1], v[2]) : mq::Vec3(0); }
} // namespace

mq::Vec3 CameraPlacement::positionVec() const { return vec3(position); }
mq::Vec3 CameraPlacement::targetVec() const { return vec3(target); }

// Zones are half open, so a ball on a shared edge belongs to the later zone: with zones -8 to -4
// and -4 to 0, z -4 falls in the second.
const PitchZone* GroundGeometry::zoneAt(float z) const {
    for (const auto& zone : pitchZones)
        if (z >= zone.fromZ && z < zone.toZ) return &zone;
    return nullptr;
}

bool GroundGeometry::isWide(float x, bool rightHanded) const {
    // Facing the bowler (+z), a right-hander's off side is +x.
    float offSide = rightHanded ? 1.f : -1.f;
    // Measured from the pitch line, positive towards the off side. With the default lines a
    // right-hander's wides lie beyond x 1.19 and -0.31, a left-hander's beyond -0.61 and 0.89; a
    // ball exactly on the limit is not wide.
    float across = (x - pitchLineX) * offSide;
    return across > wide.offSide || across < -wide.legSide;
}

GroundGeometry GroundGeometry::load(const std::filesystem::path& file) {
    ContentFile content(file);
    GroundGeometry g;
    content.read(g);

    // The relations that every reader relies on.
    content.check(g.creases.poppingZ > 0 && g.creases.poppingZ < g.stumps.z, "poppingZ",
                  "the popping crease must lie in front of the stumps");
    content.check(g.stumps.trigger.size() == 2, "trigger", "the stump trigger is [width, height]");
    content.check(g.pitch.gridSize.size() == 2, "gridSize", "the batting grid is [width, length]");
    content.check(g._X_MiddlePos == g.pitchLineX, "_X_MiddlePos", "the middle line must be the pitch line");
    content.check(!g.pitchZones.empty(), "pitchZones", "at least one pitch zone is needed");
    // Each zone must start at exactly the number where the one before ends, so that zoneAt() meets
    // neither gaps nor overlaps.
    for (std::size_t i = 0; i < g.pitchZones.size(); ++i) {
        const auto& zone = g.pitchZones[i];
        content.check(zone.fromZ < zone.toZ, zone.name, "a zone runs from a smaller z to a larger one");
        if (i > 0)
            content.check(g.pitchZones[i - 1].toZ == zone.fromZ, zone.name, "pitch zones must follow each other");
    }
    content.check(g.keeperDecisionZ > -g.stumps.z && g.keeperDecisionZ < -g.creases.poppingZ, "keeperDecisionZ",
                  "the keeper decides between the popping crease and the stumps");
    content.check(g.innerRing < g.rope && g.rope < g.boards.radius, "rope",
                  "the inner ring, the rope and the boards must lie one outside the other");
    content.check(g.boards.segments >= 16, "segments", "the boards need at least 16 segments");
    content.check(g.sightScreens.z > g.boards.radius, "sightScreens", "the sight screens stand behind the boards");
    for (const auto* cam : {&g.cameras.behindBowlersArm, &g.cameras.highWide})
        content.check(cam->position.size() == 3 && cam->target.size() == 3, "cameras",
                      "a camera has a position and a target of three numbers");
    content.finish();
    return g;
}

const GroundGeometry& GroundGeometry::shared() {
    // Built on the first call and kept until the program ends. If loading throws, nothing is
    // stored and the next call tries again.
    static const GroundGeometry geometry = load(mq::Assets::shared().root() / "tables" / "geometry.json");
    return geometry;
}

} // namespace match
