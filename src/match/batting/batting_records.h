#pragma once
// The small records batting shares with the shot launch, the computer batsman, the
// review and the match screen: a bat pose of one clip frame, a frame of a shot whose
// bat meets the delivery, the grid cell's identity, the grid shot of one ball and the
// grid computer batsman's decision.

#include "match/batting/batting_types.h"
#include "match/bowling/ball_path.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

#include <optional>
#include <string>

namespace match {

class ShotDataHolder;

/// The bat's pose at one frame of a shot clip, local to the striker.
struct TransformInfoHolder {
    mq::Vec3 _Postition{0};
    mq::Quat _Rotation = mq::kIdentity;
    /// Seconds from the clip's start.
    float _Duration = 0;

    TransformInfoHolder() = default;
    TransformInfoHolder(const mq::Vec3& position, const mq::Quat& rotation, float duration)
        : _Postition(position), _Rotation(rotation), _Duration(duration) {}
};

/// One frame of the shot clip whose recorded bat pose meets the delivery path.
struct HitFrameDataContainer {
    /// 1-based frame number.
    int _HitFrameIndex = 0;
    /// The path sample met, and its path time in seconds.
    mq::Vec3 _HitPoint{0};
    float _HitPointDuration = 0;
    ShotType _FrameShotType = ShotType::MISS;
    /// The frame's place in the clip as the holder gives it.
    float _FrameDuration = 0;
    /// The bat pose of that frame, local to the striker.
    mq::Vec3 _LocalPos{0};
    mq::Quat _LocalRot = mq::kIdentity;

    HitFrameDataContainer() = default;
    HitFrameDataContainer(int frame, const mq::Vec3& hitPoint, float hitPointDuration, ShotType frameShotType,
                          float frameDuration)
        : _HitFrameIndex(frame), _HitPoint(hitPoint), _HitPointDuration(hitPointDuration),
          _FrameShotType(frameShotType), _FrameDuration(frameDuration) {}
};

/// A classic computer batsman's candidate: a shot, the hit zone it answers, and where the
/// striker must stand to play it.
struct Grid_ShotdataHolderContainer {
    BattingShotType _BattingShotType = BattingShotType::STRAIGHT_DRIVE;
    int _BattingGridIndex = 0;
    float _MoveDistace = 0;
    mq::Vec3 _Pos{0};

    Grid_ShotdataHolderContainer() = default;
    Grid_ShotdataHolderContainer(BattingShotType shot, int gridIndex, float moveDistance, const mq::Vec3& pos)
        : _BattingShotType(shot), _BattingGridIndex(gridIndex), _MoveDistace(moveDistance), _Pos(pos) {}
};

/// The identity of one cell of the batting grid; no behaviour.
class GridCellScript : public mq::Component {
public:
    /// Column letter and row number, "A1".."E5".
    std::string _MyId;
    /// Seconds from release to where the delivery crosses this cell; written when found.
    float _HitPointDurationBallReachTime = 0;
    GridColumnIDEnum _GridColumnIDEnum = GridColumnIDEnum::A;
    /// Counted from 1 at the top.
    int _GridRowId = 1;

    void describe(mq::Fields& f) override;
};

/// The grid shot of the current ball, made new for every swipe and read by the launch.
struct GridBattingShotContainer {
    const ShotDataHolder* _ShotDataHolder = nullptr;
    /// The delivery path sample at which the bat meets the ball, and its index.
    TrajctoryRef _HitTrajctoryContainer;
    int _TrajctoryIndex = 0;
    /// The playback step at the swipe.
    int _SwipeTrajctoryIndex = 0;
    GridShotOutput _GridShotOutput = GridShotOutput::PerfectShot;
    /// m/s, written by the launch.
    mq::Vec3 _FinalPowerVelocity{0};
    /// Travel percentage at the swipe.
    float _SwipePerc = 0;
    float _GrooundPower = 0, _LoftDistance = 0, _LoftHeight = 0;
    GridColumnIDEnum _GridColumnIDEnum = GridColumnIDEnum::A;
    int _GridRowID = 0;
};

/// One candidate of the grid computer batsman.
struct BattingAiShotOutPutHolder {
    GridShotOutput _GridShotOutput = GridShotOutput::MISS;
    BattingShotType _BattingShotType = BattingShotType::CoverDrive_53;
    int _RowId = 1;
    GridColumnIDEnum _GridColumnIDEnum = GridColumnIDEnum::A;
};

/// The grid computer batsman's decision for the current ball.
struct BattingAI_GridBattingShotContainer {
    GridShotModifier _GridShotModifier = GridShotModifier::Ground;
    BattingShotRisk _BattingShotRisk = BattingShotRisk::HIGH;
    BattingShotType _FinalBattingShotType = BattingShotType::STRAIGHT_DRIVE;
    ShotSelectionResult _ShotSelectionResult = ShotSelectionResult::POOR;
    GridShotTiming _GridShotTiming = GridShotTiming::MISS;
    GridShotOutput _GridShotOutput = GridShotOutput::MISS;
    /// Empty when no candidate was found.
    std::optional<BattingAiShotOutPutHolder> _BattingAiShotOutPutHolder;
    mq::Vec3 _AiBatsmanTargetPos{0};
    /// The path sample at which the computer swipes.
    int _SwipeFrame = 0;
};

} // namespace match
