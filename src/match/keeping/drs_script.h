#pragma once
// The leg-before review. When a delivery hits the batsman's body and the bowler appeals,
// the umpire gives his call and the side that it goes against may review it. This runs
// everything after the review starts: the challenge window with its countdown, the
// computer's choice, the cut-scenes of a review taken or declined, the ball-tracking
// sequence that draws the delivery and judges pitching, impact and hitting the stumps,
// and the verdict with the count of reviews left.
//
// The panels belong to the match screen's layer: they implement ReviewDisplay and hand
// themselves to the review when they are enabled. Without one the review runs unseen.

#include "foundation/game_enums.h"
#include "match/bowling/ball_path.h"
#include "platform/core/component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mq {
class Animator;
class Camera;
class Object;
class Template;
} // namespace mq
class StateController;
class HawkEyeLineRender;

/// What the review shows on the screen; the match screen's review panels implement it.
class ReviewDisplay {
public:
    /// The rows of the tracking panel.
    enum class Row { Decision, Pitch, Impact, Wicket };

    virtual ~ReviewDisplay() = default;
    /// The review's interface as a whole, the tracking panel, the challenge buttons.
    virtual void ShowReview(bool shown) = 0;
    virtual void ShowTrackingPanel(bool shown) = 0;
    virtual void ShowChallengeButtons(bool shown) = 0;
    /// The deciding side's reviews left, and the user's side's flag.
    virtual void SetReviewsLeft(int count) = 0;
    virtual void SetFlag(const std::string& spriteName) = 0;
    /// The challenge window: the part of it gone (0..1) and the whole seconds left.
    virtual void SetCountdown(float elapsedFraction, int secondsLeft) = 0;
    /// Hides every text of the tracking panel.
    virtual void ClearRows() = 0;
    /// Shows the four headings.
    virtual void ShowHeadings() = 0;
    /// A finding: red when it supports out, green when it supports not out.
    virtual void SetRow(Row row, const std::string& value, bool supportsOut) = 0;
};

class DRSScript : public mq::Component {
public:
    /// One review case, filled by batting when the delivery hits the body.
    struct DRSContainer {
        match::TrajctoryList _BallTrajctooryList;
        int _PitchingPointinex = 0;
        int _HittingpointIndexPointinex = 0;
        float _HittingpointTrajTime = 0;
        bool _IsHittongToStump = false;
        /// The umpire's call and the true decision: true is out.
        bool _OrgDecision = false;
        bool _ActualDecision = false;
    };

    // Authored.
    /// Metres: the ball's radius in the stump test.
    float _Radius = 0.1f;
    /// The band of x in line with the stumps.
    float _Pitching_MinX = 0.176f, _Pitching_MaxX = 0.404f;
    /// Layers of the stumps, for the stump test.
    std::uint32_t _StadiumLayerMask = ~0u;
    /// The template of the tracking line (a HawkEyeLineRender with its ball).
    const mq::Template* _Prefab_HawkEye = nullptr;
    /// The tracking objects: the line's parent and the review camera with its animator.
    mq::Ref<mq::Object> _ParentGameobject;
    mq::Ref<mq::Object> _LinerendParent;
    mq::Ref<mq::Object> _Camera;
    mq::Ref<mq::Camera> drsCamera;
    mq::Ref<StateController> _StateControlleRef;
    /// The line's colours, from the release to its head.
    std::vector<mq::Vec4> _LinerendColor{mq::Vec4(0.2f, 0.55f, 1, 0.9f), mq::Vec4(0.95f, 0.2f, 0.25f, 0.95f)};
    /// Seconds per path sample as the line grows.
    float _DrawStep = 0.05f;

    // Run-time.
    DRSContainer _Curr_DRSContainer;
    std::string _Pitching_Text;
    mq::Ref<HawkEyeLineRender> _DRSLinerender;
    bool mIsDRSSChallengeStartted = false;
    bool mTakeUserDefaultDecsion = false;
    /// The panels, when the match screen has them.
    ReviewDisplay* display = nullptr;

    /// The review begins (sub-state INGAME_DRS): its flag, and everything hidden.
    void HandleDRS();
    /// The discussion cut-scene's marker: the decision opens.
    void ShowChallengeUI();
    /// The user's answer (the time-out answers false).
    void CbOnChallenegClicked(bool isChallengeTaking);
    /// The tracking sequence starts.
    void OnDrsReplayComplete();

    /// Pitching verdict: whether the pitch point allows out; the text in _Pitching_Text.
    bool IsOutsidePitching(float x);
    /// Impact in line: strictly inside the band.
    bool IsPitching(float x) const;
    /// Whether the review case's path, continued past the batsman, meets the stumps.
    bool IsWicketHittiing() const;
    /// The first sample with the smallest height (0 for a path of one sample or none).
    static int GetPitchingointIndex(const match::TrajctoryList& list);
    /// The first sample of the case at or after a time; the last one when none is.
    int GetHittingIndex(float time) const;
    /// Whether a ball of _Radius swept along one segment meets the stumps.
    bool IsBallColliding(const mq::Vec3& start, const mq::Vec3& end) const;

    void onCreate() override;
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    bool userDecides() const;
    void hideAll();
    void TakeChallengeDecision(bool isChallengeTaken);
    mq::Task challengeTimeout(float length);
    mq::Task computerDecision(float length);
    mq::Task reviewTaken();
    mq::Task reviewDeclined();
    mq::Task afterFrame();
    void drawUpTo(int k);
    mq::Task trackingSequence();
    mq::Task drawTo(int from, int to);
    void ShowDRS();
    void OnDRSEnd(bool isout);
    void placeMarker(int index);
    void UpdateFlag();

    mq::Task openWithoutCutscene();

    float challengeLength_ = 0, challengeElapsed_ = 0;
    bool mChallengeOpened = false;
};
