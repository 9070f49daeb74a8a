#pragma once
// The bowler on the field: a figure whose look and run-up come from the bowling style of
// the current bowler card. He stands over or around the wicket (by the batsman's hand,
// or as the user chose), runs in on the animator trigger "Bowl" and lets the ball go on
// the bowl clip's "ThrowBall" event, which starts the delivery. The release moment, as a
// share of the bowl clip, is read from that event, so the meters and the batsman's
// timing follow the clip itself. Once the ball is played his body goes to fielding.

#include "foundation/game_enums.h"
#include "match/bowling/ball_path.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/engine/sub_state.h"
#include "platform/animation/clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_event.h"

#include <string>
#include <vector>

class StateController;
class DebugEditorContainer;
namespace mq {
class Animator;
class Renderer;
} // namespace mq

namespace match {

class BallFollowPath;

/// One look of a bowler: the types and arm it serves, its clips, where he stands and
/// where the ball leaves his hand on each side of the wicket.
struct BowlerStyle {
    std::string name;
    /// The first type is the one the ball is given.
    std::vector<BowlerType> bowlerTypeList;
    PlayerHandType hand = PlayerHandType::RIGHT_HAND;
    bool searchByID = false;
    std::string playerID;
    mq::ClipPtr idleAnimation, bowlAnimation;
    mq::Vec3 roundTheWicketBowlerPos{0}, overTheWicketBowlerPos{0};
    mq::Vec3 roundTheWicketBallPos{0}, overTheWicketBallPos{0};
    /// The release as a percentage of the bowl clip's length, from its "ThrowBall" event.
    float throwTimePercentage = 0;
};

/// Styles for every type and arm, built from the player clips: pace run-ups for the
/// three pace types, the spinner's for both spins, each for the right and the left arm.
std::vector<BowlerStyle> buildBowlerStyles();

class BowlerController : public mq::Component {
public:
    static constexpr const char* IDLE_CLIP_NAME = "IdleEmpty";
    static constexpr const char* BOWL_CLIP_NAME = "BowlEmpty";
    static constexpr const char* BOWLING_ANIM_TRIGGER = "Bowl";
    static constexpr const char* BOWLING_ANIM_APPEAL = "Appeal";
    /// Release time when there is no style or bowl clip, seconds.
    static constexpr float kDefaultReleaseSeconds = 0.5f;

    using OnBowlerSetDelegate = mq::StaticEvent<BowlerType, BowlingDeliverySide>;
    static OnBowlerSetDelegate OnBowlerSetDelegateEvent;
    static mq::StaticEvent<> OnLBWAppeal;
    /// Fielding takes the bowler's body after the shot (his object, the clip he is in and
    /// its normalised time), and gives it back before the next delivery.
    static mq::StaticEvent<mq::Object&, mq::ClipPtr, float> OnBowlerBodyTaken;
    static mq::StaticEvent<mq::Object&> OnBowlerBodyReturned;

    /// Chooses the style for the current bowler card and sets him up.
    void InitBowler(BowlerType bowlerTpe_, bool toggleSide);
    const BowlerStyle* SelectBowlerStyle(BowlerType type, PlayerHandType hand) const;
    const BowlerStyle* SelectBowlerStyle(const std::string& playerID) const;
    void SelectBowler(bool toggleSide);
    /// The developers' set-up: the style that the state controller's debug record asks for
    /// (DebugBowlerStyle), then the bowler for the side. No shipped flow calls it.
    void DebugInitBowler(bool toggleSide);
    /// The record's choice: by type and hand; else by player id (when one is given); else its
    /// own style (when it has one); else, and when the id finds none, the first of the list.
    static const BowlerStyle* DebugBowlerStyle(const DebugEditorContainer& debug,
                                               const std::vector<BowlerStyle>& styles);
    void SetBowlingPos(bool toggleSide);
    /// Seconds from the start of the bowl clip to the release.
    float GetCurrentBowlingAnimationTime() const;
    /// The run-up.
    void SetBowlerAnimation();
    void SetDefault();
    void PlayAppealAnim();
    /// Fielding gives the body back; renderers on.
    void SpwanBowler();
    void EnableBowlerRender(bool enable);
    bool isBowlerRenderOn() const;
    void CacheAllREnder();
    int GetBowlerContainerIndex(BowlerType bowlertype) const;

    // The bowl clip's events.
    void ThrowBall();
    void AnimatePitchMarker();
    void OnBowlerAnimationEnd() {}

    const BowlerStyle* GetBowlerStyle() const { return _selectedBowlerStyle; }
    BowlingDeliverySide CurrBowlingDeliverySide() const { return mCurrBowlingDeliverySide; }
    mq::Object* HandBallHolder() const { return _HandBallHolderTransform.get(); }
    mq::Object* LeftHandBallHolder() const { return _LeftHandBallHolderTransform.get(); }
    mq::Object* RightHandBallHolder() const { return _RightHandBallHolderTransform.get(); }

    mq::Ref<BallFollowPath> ball;
    mq::Ref<mq::Animator> mAnim;
    mq::Ref<StateController> _StateController;
    std::vector<BowlerStyle> _bowlerStyleList;
    const BowlerStyle* _selectedBowlerStyle = nullptr;
    std::vector<mq::Ref<mq::Renderer>> mAllBowlerRender;
    /// Renderers that were on, though not cached, when the body was hidden.
    std::vector<mq::Ref<mq::Renderer>> mHiddenSinceCache;
    bool _IsBowlerAnimationIsPlayed = false;
    mq::Quat mOrgRotation{1, 0, 0, 0};
    BowlingDeliverySide mCurrBowlingDeliverySide = BowlingDeliverySide::AroundTheWicket;
    /// Where he stands as the ball leaves his hand; he waits at his mark, the top of his
    /// run-up behind it, until he runs in.
    mq::Vec3 mCreasePos{0};
    mq::Ref<mq::Object> _RightHandBallHolderTransform, _LeftHandBallHolderTransform, _HandBallHolderTransform;

    void onCreate() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    void OnSubStateChanged(SubState prev, SubState curr);
    /// The figure dressed as the current bowler card.
    void DressAsCurrentBowler();
    /// The user's run-up starts a frame after the speed dial is shown.
    mq::Task RunUpNextFrame();
};

/// A separately animated ball of the bowler's presentation.
class BallController : public mq::Component {
public:
    mq::Ref<mq::Animator> ballAnimator;
    mq::Ref<mq::Renderer> rendererBall;
    mq::Ref<BowlerController> bowlerController;

    void SetDefault();
    void hideBall();
    void showBall();
    /// Sets "fastBallType" or "slowBalltype" to value for 0.2 s, then both to 0.
    void SetBallAnimation(bool isFaster, int value);
    /// Seconds into the current clip of layer 0 (whole loops counted).
    float currentTimeForAnimation() const;

    void onStart() override;
    void describe(mq::Fields& f) override;

private:
    static constexpr float kBallTypeSeconds = 0.2f;
    mq::Task ResetBallType();
};

} // namespace match
