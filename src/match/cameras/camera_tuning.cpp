/*
 * Loads the camera tables from JSON into one CameraTuning record and checks rules that span fields
 * and rows. The shot rig's rows are checked first, then the shot-played tuning, then the camera
 * sets that refer to that tuning by name. One shared copy serves callers that don't name a file of
 * their own.
 */
#include "match/cameras/camera_tuning.h"

#include "match/presentation/stadium/content_file.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"

#include <set>

MQ_RECORD_IMPL(match::CameraTuning)

namespace match {

CameraTuning CameraTuning::load(const std::filesystem::path& file) {
    ContentFile content(file);
    CameraTuning t;
    content.read(t);
    for (const auto* rows : {&t.shotCamera.cameraValues, &t.shotCamera.groundedCameravalues})
        for (const auto& row : *rows)
            content.check(row.zoomMin <= row.zoomMax, row.name, "a row's zoomMin must not exceed its zoomMax");
    // Gathered before the sets are checked, since a track point refers to its tuning by name only.
    std::set<std::string> names;
    for (const auto& d : t.shotPlayed.trackPointData) {
        names.insert(d.name);
        content.check(d.minFocalLength > 0 && d.minFocalLength <= d.maxFocalLength, d.name,
                      "focal lengths are positive, the minimum first");
    }
    for (const auto& set : t.shotPlayed.cameraSets.data)
        for (const auto* list : {&set.trackPoints_GroundShot, &set.trackPoints_LoftedShot})
            for (const auto& p : *list)
                content.check(names.count(p.trackPointData) > 0, set.shotRegionId,
                              "a track point names tuning that trackPointData lacks");
    content.finish();
    return t;
}

const CameraTuning& CameraTuning::shared() {
    // Loaded on the first call; if load throws, nothing is kept and the next call reads the file
    // again.
    static const CameraTuning tuning = load(mq::Assets::shared().root() / "tables" / "cameras.json");
    return tuning;
}

} // namespace match
