#pragma once
// The cameras' tables (content/tables/cameras.json): the shot rig's rows per track, for
// lofted and grounded shots, and the shot-played camera's tuning per track point with
// the camera sets of every shot region. The scene places the points; this file says
// how each camera behaves at them.

#include "match/cameras/purpose_cameras.h"
#include "match/cameras/shot_camera_lerp_manager.h"
#include "platform/core/record.h"

#include <filesystem>
#include <vector>

namespace match {

struct ShotRigTables {
    std::vector<CameraValues> cameraValues, groundedCameravalues;
    MQ_RECORD(ShotRigTables, cameraValues, groundedCameravalues)
};

struct ShotPlayedTables {
    std::vector<Camera_ShotPlayedData> trackPointData;
    CameraSets cameraSets;
    MQ_RECORD(ShotPlayedTables, trackPointData, cameraSets)
};

struct CameraTuning {
    ShotRigTables shotCamera;
    ShotPlayedTables shotPlayed;
    MQ_RECORD(CameraTuning, shotCamera, shotPlayed)

    /// Reads the file; throws mq::ContentError naming the file when it is bad.
    static CameraTuning load(const std::filesystem::path& file);
    /// The shipped file, read once.
    static const CameraTuning& shared();
};

} // namespace match
