#pragma once
// The panel components of the pre-match flow: the toss panel (call, choice, or the
// opponent's decision), the match condition panel with both team names, and the pitch
// condition panel.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/static_event.h"

#include <string>

namespace mq {
class Image;
class Object;
class Text;
} // namespace mq
class StateController;
class UIScreenHUD;

class UICutsceneToss : public mq::Component {
public:
    MQ_NESTED_ENUM(TossEnum, HEAD_TEAL_SELCTION, CHOOSE_BATTING_BOWLING, OPP_WIN_TOSS)
    /// The opponent won the toss: true when it chose to bat.
    static mq::StaticEvent<bool>& OnOpponentWonToss_ChooseBatting();

    mq::Ref<mq::Text> txtTeamName, txtOppTeamName, txtOvers, txtOppTossWinningMsg, txtStadiumName, _TossScreenHeading;
    mq::Ref<mq::Image> imgTeamFlag, oppTeamFlag;
    mq::Ref<mq::Object> headTailPanel, battingBowlingPanel, oppChoicePanel;
    mq::Ref<UIScreenHUD> _UIScreenHUD;

    void UpdateInfo(const std::string& teamName, const std::string& oppName, const std::string& teamFlag,
                    const std::string& oppFlag, const std::string& overs);
    void UpdatePanelVisibility(TossEnum state);
    void ShowOppWonToss(bool opponentBats);
    /// The heading and the venue: a tournament's, or the exhibition's and the stadium's.
    void RefreshHeadingAndVenue();
    // The panel's buttons answer on the match screen.
    void CbOnSelectCoinHeadTail(int index);
    void CbOnBattingBowlingSelected(int index);
    void CbOnOppTossWinClicked();

    void describe(mq::Fields& f) override;
};

class UIMatchConditionTeamName : public mq::Component {
public:
    mq::Ref<mq::Object> wagerMatch, exhibitionMatch, wagerParent;
    mq::Ref<mq::Text> txtTeamName, txtOppName, txtScoreRuns, txtBalls, txtWickets, txtBetAmount, txtWinAmount,
        txtWagerStadiumName, txtScenarioName, txtTitleChellange;
    mq::Ref<mq::Image> teamLogoImg, oppTeamLogoImg, betCurrencyImage, winCurrencyImage;
    std::string coinSprite = "ui/coin", cashSprite = "ui/gem", adSprite = "ui/video";
    mq::Ref<mq::Text> txtExhiTitle, txtExhiOvers, txtExhiTeam, txtExhiOppTeam, txtExhiStadiumName;
    mq::Ref<mq::Image> exhiTeamLogo, exhiOppTeamLogo;
    std::string wagerTitle = "WAGER", leagueTitle = "LEAGUE", asiaCup2018 = "ASIA CUP 2018", scoreTitle = "SCORE",
                scoreObjective = "Score maximum runs with 1 wicket";

    void UpdateInfo(StateController& controller);
    void ShowStake();
    void UpdateNames(const std::string& team, const std::string& logo, const std::string& opp,
                     const std::string& oppLogo);

    void describe(mq::Fields& f) override;
};

class UIPitchCondition : public mq::Component {
public:
    mq::Ref<mq::Text> txtStadiumName, txtTime, txtOvers, txtPitchType, txtDifficulty;

    void UpdatePitch(const std::string& stadium, const std::string& time, const std::string& overs,
                     const std::string& pitch, const std::string& difficulty);

    void describe(mq::Fields& f) override;
};

/// Both elevens side by side; the match details' continue ends the team list, as its skip does.
class UIMatchSquads : public mq::Component {
public:
    mq::Ref<UIScreenHUD> _UIScreenHUD;
    void CbOnMatchDetailsClicked();
    void describe(mq::Fields& f) override;
};

/// Puts a sprite by name on an image; an unknown name leaves the image as it is.
void setSpriteByName(mq::Image* image, const std::string& sprite);
/// The venue of the running match: the user's tournament team's in a tournament match, else the stadium's.
std::string matchVenueName(const StateController* controller);
