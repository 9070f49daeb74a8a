#pragma once
// Ball-by-ball commentary: one small trigger per kind of event, each listening to the
// part of the match that knows about it, choosing whether and what to say and asking the
// in-match player for a line, at once or after a delay, with the crowd's cheer after the
// same delay where a big moment calls for it. Four, six and catch are known when the
// fielding decides them, before the viewer sees them: their delays let the picture catch up.

#include "match/commentary/commentary_types.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <vector>

class Commentary_AudioPlayer;
class StateController;

/// What every trigger shares: the scene's in-match player and its clip draws.
class CommentaryTrigger : public mq::Component {
public:
    void onStart() override;

protected:
    /// A clip of the list drawn uniformly; false for an empty list.
    bool draw(const std::vector<CommentaryAudioClips>& clips, CommentaryAudioClips& out);
    void sayNow(CommentaryAudioClips clip);
    void sayLater(CommentaryAudioClips clip, float delay);
    /// The sound service's cheer after the same delay.
    void cheer(float delay);
    int percent();

    mq::Ref<Commentary_AudioPlayer> commentary_AudioPlayer;
    mq::Ref<StateController> stateController;
};

class Commentary_Bowled : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    std::vector<CommentaryAudioClips> bowledClips;
    float delay = 0;
};

class Commentary_Catch : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    std::vector<CommentaryAudioClips> caughtClips;
    float delay = 0;
    bool isNoBall = false, isFreeHit = false;
};

class Commentary_Challenge : public CommentaryTrigger {
public:
    void onEnable() override;
};

class Commentary_Collect : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    std::vector<CommentaryAudioClips> collectClips;
    int probabilityFactor = 0;
};

class Commentary_EdgeCollect : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    std::vector<CommentaryAudioClips> edgeClips;
    float delay = 0;
};

/// Fours and sixes count their runs of boundaries: a hat-trick, or a run of them, has lines of its own.
class BoundaryCommentary : public CommentaryTrigger {
public:
    void ResetContinous() { hatrickCount = continousCount = 0; }
    void onEnable() override;
    int maxHatrickCount = 3, maxContinousCount = 3;
    int probabilityFactor = 0;
    int hatrickCount = 0, continousCount = 0;
};

class Commentary_Four : public BoundaryCommentary {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    void ResetContinousFours() { ResetContinous(); }
    void OnFour(bool lofted);
    std::vector<CommentaryAudioClips> inGame_FourClips_Grounded, inGame_FourClips_Lofted, inGame_FourClips_Hatrick,
        inGame_FourClips_Continous;
    float delay_Four_Grounded = 0, delay_Four_Lofted = 0, delay_Four_Other = 0, delay_Four_Hatrick = 0,
          delay_Four_Continous = 0;
};

class Commentary_Six : public BoundaryCommentary {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    void ResetContinousSixes() { ResetContinous(); }
    void OnSix();
    std::vector<CommentaryAudioClips> inGame_SixClips, inGame_SixClips_Other, inGame_SixClips_Hatrick,
        inGame_SixClips_Continous;
    float delay_Six_Lofted = 0, delay_Six_Other = 0, delay_Six_Hatrick = 0, delay_Six_Continous = 0;
};

class Commentary_Miss : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    std::vector<CommentaryAudioClips> missClips;
};

class Commentary_NoBall : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    float delay = 0;
};

class Commentary_RunOut : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    float delay = 0;
};

class Commentary_RunRate : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    std::vector<CommentaryAudioClips> runrateClips;
    float runrateCheck = 10;
    int probabilityFactor = 0;
};

class Commentary_Runs : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    std::vector<CommentaryAudioClips> oneClips, twoClips;
    bool canPlayRunsCommentary = false;
};

class Commentary_Runup : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    int probabilityFactor = 0;
    float delay = 0;
};

class Commentary_Safe : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    std::vector<CommentaryAudioClips> safeClips;
};

class Commentary_Wide : public CommentaryTrigger {
public:
    void onEnable() override;
    void describe(mq::Fields& f) override;
    std::vector<CommentaryAudioClips> wideClips;
};

/// The field was changed by the player: raised by the field-setting popup.
class Commentary_SetField : public CommentaryTrigger {
public:
    static mq::StaticEvent<>& OnFieldChangedByPlayer();
    void onEnable() override;
    void describe(mq::Fields& f) override;
    float delay = 0;
};
