#pragma once
// Commentary over the cut-scenes: a line for the playing piece, the match's length over
// the team list, the pitch over the pitch view (first innings only), and the toss as it
// happens. They speak through the cut-scene player, or on a source of their own.

#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <string>

namespace mq {
class AudioSource;
}
class Commentary_Cutscene_AudioPlayer;
struct CutsceneHolder;

/// A line for each piece, from the script's table, after the piece's own delay.
class Commentary_Cutscene : public mq::Component {
public:
    void onStart() override;
    void onEnable() override;
    mq::Ref<Commentary_Cutscene_AudioPlayer> commentary_Cutscene_AudioPlayer;
};

/// Speaks one of its lines over its own piece, on its own source, in the first innings.
class PieceCommentary : public mq::Component {
public:
    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;
    float delay = 0;
    mq::Ref<mq::AudioSource> audioSource_Commentary_Cutscene;
    mq::Ref<Commentary_Cutscene_AudioPlayer> commentary_Cutscene_AudioPlayer;

protected:
    /// The piece this component speaks over, and its line for the match (empty for none).
    virtual bool isMyPiece(const CutsceneHolder& holder) const = 0;
    virtual std::string lineFor() const = 0;
};

class Commentary_TeamList : public PieceCommentary {
public:
    void describe(mq::Fields& f) override;
    /// Line ids by the match's length.
    std::string clip_2 = "OVERS_2", clip_5 = "OVERS_5", clip_10 = "OVERS_10", clip_20 = "OVERS_20",
                clip_50 = "OVERS_50";

protected:
    bool isMyPiece(const CutsceneHolder& holder) const override;
    std::string lineFor() const override;
};

class Commentary_PitchView : public PieceCommentary {
public:
    void describe(mq::Fields& f) override;
    std::string clip_Dead = "PITCH_DEAD", clip_Dusty = "PITCH_DUSTY", clip_Green = "PITCH_GREEN";

protected:
    bool isMyPiece(const CutsceneHolder& holder) const override;
    std::string lineFor() const override;
};

/// The toss as it happens: the call, who won, and the choice.
class Commentary_Toss : public mq::Component {
public:
    /// Raised by the match screen's toss panels.
    static mq::StaticEvent<int>& OnSelectCoinHeadTail();
    static mq::StaticEvent<bool>& OnPlayerWonToss();
    static mq::StaticEvent<int>& OnBattingBowlingSelected();
    static mq::StaticEvent<bool>& OnOpponentWonToss_ChooseBatting();

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

    std::string clip_ChooseHeads = "TOSS_CHOOSE_HEADS", clip_ChooseTails = "TOSS_CHOOSE_TAILS",
                clip_WinToss = "TOSS_WIN", clip_LostToss = "TOSS_LOST", clip_ChooseBat = "TOSS_BAT",
                clip_ChooseBowl = "TOSS_BOWL";
    float delay_Choose = 0, delay_Status = 0, delay_Selection = 0;
    mq::Ref<mq::AudioSource> audioSource_Commentary_Cutscene;
    mq::Ref<Commentary_Cutscene_AudioPlayer> commentary_Cutscene_AudioPlayer;
    bool isPlayersCall = false, hasPlayerWonToss = false, isOpponentGoingToBat = false;

private:
    bool speaking() const;
    mq::Task say(std::string line, float delay);
    mq::Task opponentsToss();
};
