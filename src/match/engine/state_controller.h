#pragma once
// The central component of the match scene. It runs the match machine (once per
// frame the current state's actions, then its transitions), holds the live score and
// its copy from before the delivery, and raises the match's own events. Every
// in-match part reaches the others through it.

#include "match/engine/match_presentation.h"
#include "match/engine/state_machine.h"
#include "match/engine/sub_state.h"
#include "modes/online/model/game_events.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <memory>
#include <string>
#include <vector>

struct Gamedata;
class EventsHandler;
namespace model {
struct Card;
struct ExhibitionCountryDataContainer;
struct TornamentDataHolderScriptable;
} // namespace model
class ExhibitionMatchHandler;
class DLSScript;
class WicketKeeperScript;
class WicketScript;
class Umpire;
class DRSScript;
class HawkEye;
namespace match {
class BatsmanController;
class FielderManager;
class VFXContainer;
} // namespace match
namespace mq {
class Template;
}
namespace model {
class Container;
}

class DebugEditorContainer;

class StateController : public mq::Component {
public:
    using SubState = ::SubState;
    using IngameState = ::IngameState;
    /// The ball's result, whether it started an over, whether it was a no-ball.
    using currBallDelegate = mq::StaticEvent<GameEvents, bool /*isoverFirstBall*/, bool /*isnoball*/>;
    using OnCricketGameDelegate = mq::StaticEvent<CricketGameEvent>;

    static currBallDelegate& currBallEvent();
    static OnCricketGameDelegate& OnCricketGameDelegateEvent();
    /// The developers' grid-batting view: the controller and whether the view is shown.
    using OnShotPlayedDebug = mq::StaticEvent<StateController&, bool>;
    static OnShotPlayedDebug& OnShotPlayedDebugEvent();
    /// The delay before a bowled wicket is shown, in seconds.
    static mq::StaticEvent<float>& OnDelayBeforeBowledOut();

    void onCreate() override;
    void update() override;
    void describe(mq::Fields& f) override;

    /// Starts the machine: after a two-second wait the pre-game state is entered.
    void InitStatecOntroller();
    /// Makes nextState current and does its entry work; remainState changes nothing.
    void TransitionToState(States* nextState);
    void HandleStateChange(States* nextState);
    void ForceGameOver() { TransitionToState(_GameOverState); }
    /// Asks the current state's first action for a sub-state; ignored when it has none.
    void RequestSubState(SubState value);

    States* CurrentState() const { return mCurrentState; }
    void CurrentState(States* state) { mCurrentState = state; }
    SubState CurrentSubState() const { return mCurrentState ? mCurrentState->_CurrSubState : SubState::None; }
    /// The machine of this match scene; replaces the one built at creation.
    void UseStates(std::unique_ptr<MatchStates> states);
    MatchStates& Machine() { return *states_; }

    void FireCricketGameEvent(CricketGameEvent e) { OnCricketGameDelegateEvent().raise(e); }
    /// Raised at the launch of each grid-batting shot, when the developers' view listens.
    void FireShotDebugEvent();
    /// Announces the ball's result and adds it to the innings' history.
    void FireCurrentBallEvent(GameEvents event, bool isOverFirstBall);
    /// Keeps the score before this ball for the retry.
    void CopyGameData();
    /// The retry: the score goes back to before the ball, which is bowled again.
    void RetryLastBall();
    /// The bowler of the next over: the player's choice when he bowls, else the computer's; his quota grows by one.
    void GetNextBowerCardInExhibition();
    /// True when the current bowler was kept for the over he had started (or been put on for).
    bool UpdateBowlerIndexInExhibition();
    /// The opening bowler when the user bowls; a resumed match keeps the one already on.
    void GetNextBowlerCard(bool fromStart_);
    /// No bowler has been put on (and counted) for the over in progress or about to start.
    bool NeedsBowlerForOver() const;
    /// The match was resumed from its save.
    bool IsResumedMatch() const;
    /// Plays a cut-scene through the director, or ends it at once when there is none.
    void PlayCutscene(CutsceneType type, std::function<void()> onEnd);
    void StopCutscene();
    /// The user's side is bowling.
    static bool IsUserBowling();
    /// A wicket other than a leg-before; and, with fours and sixes, the balls that a replay is shown for.
    bool IsOutGameEvent(GameEvents e) const;
    bool IsFourSixOutevent(GameEvents e) const;
    /// The ball gets the umpire's extra signal (a no-ball, or a wide not played at).
    bool IsExtraCutSceneCondition() const;
    CutsceneType GetExtraCutsceneType() const;
    /// The first batsman to pass a multiple of 100 (or 50) with this ball, or -1.
    int IsHundredCelebration() const;
    int Is50Celebration() const;
    bool IsPartnerShipCelebration() const;
    /// The end of a replay: a wicket goes on with its celebration, a boundary with the over's end.
    void OnReplayEnded();
    // Who is batting and bowling, and how hard the computer plays.
    std::shared_ptr<model::Card> GetCurrentBatsmanCard() const;
    std::shared_ptr<model::Card> GetCurrentBowlerCard() const;
    /// 0 easy, 1 medium, 2 hard.
    int GetCurrentDifficulty() const;
    /// The overs one bowler may bowl in this match.
    int GetBowlinQuoata() const;
    bool IsPaidTournamentPlaying() const;
    bool IsEntryTypeCutScenePlaying(CutsceneType type) const;
    /// The stadium has cheer-leaders.
    bool IsCheerLeaderCutScene() const;
    /// A player's squad logo sprite by its number and kind (1 premium, else standard).
    static std::string GetSpriteFromTeamName(int logo, int logoType);

    /// The tournament data asset (paid tournaments, stadiums without cheer-leaders).
    std::shared_ptr<const model::TornamentDataHolderScriptable> tournamentData;
    std::vector<CutsceneType> _IsEntryTypeCutScene{CutsceneType::PLAYERS_ENTRY_CUTSCENE,
                                                   CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBatting_98,
                                                   CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99};

    /// The stumps were hit: true when that decides the delivery (bowled, or not out off
    /// a no-ball or free hit); ignored while the ball goes to the bat or outside its flight.
    bool OnBowled();

    /// The trophy of a tournament match's end: SILVER or GOLD for a lost or won final,
    /// BRONZE for a lost play-off, COUNT for none (and for every exhibition).
    TournamnetTrophyType IsTrophyEarnerd() const;
    /// The paid tournament's cup reward (its jersey pattern) is already the user's.
    bool IsPaidTournamentCuprewardClaimed() const;
    /// After a paid tournament's gold whose reward is not yet claimed, the cup's popup comes before the result.
    bool IsAsiaCupWinPopupShow() const;
    /// The trophy celebration: its cut-scene with the winners dressed, the trophy music, and
    /// after a paid tournament's gold the victory thanks; then the cup's popup or the result.
    void PlayTrophyCutScene();
    void OnTrophycutsceneComplter();
    void ShowASiaCupWinPopup();
    void OnAsiaCupPopupDelegate(int answer);
    /// The forced advert after the winning cut-scene has been shown, and has closed.
    bool _ManOftheMatchAdShowed = false;
    bool _ManOftheMatchAdCompleted = false;
    /// The real IS_BOWLING_MODE, kept while the players are dressed for a celebration.
    bool mTemp_IS_BOWLING_MODE = false;

    /// Stops the machine of this scene (the exhibition's innings break reloads the scene).
    void StopMachine() { mIsGameLoaded = false; }

    States* mCurrentState = nullptr;
    States* initState = nullptr;
    States* remainState = nullptr;
    States* _GameOverState = nullptr;
    bool mIsGameLoaded = false;
    bool mIsPregame_Init_Statcalled = false;
    /// Set by the game-decision flows once the ball has been dealt with.
    bool _IsGameDecisionCompleted = false;
    /// The event of the delivery before the current one.
    GameEvents lastBallGameEvent = GameEvents::COUNT;
    /// The event of the current delivery; COUNT until it is known.
    GameEvents currBallGameEvent = GameEvents::COUNT;
    bool mIsAutoplayCompleted = false;
    bool mIsDLSCompleted = false;
    bool isCutsceneShowing = false;
    bool mIsFirsstInitCalled = false;
    /// The country data asset: the before-delivery cut-scene candidates and their chances.
    std::shared_ptr<const model::ExhibitionCountryDataContainer> countryData;
    /// At an over's first ball of a scored match the forced advert comes before the
    /// delivery, when one is ready; the delivery starts either way, and true means that
    /// this call has started it.
    bool IsFirstBallAd();
    void ContinueTaskAfterAd(int rewardAmount);
    /// The delivery's start, as the in-play actions begin it.
    void InitFunctionActionIngame(bool playVfx);
    /// Seconds of the branded wipe before a delivery.
    static constexpr float kBrandedEffectSeconds = 1.5f;
    /// Plays the branded effect for `delay` seconds with touches, the back key and the field
    /// radar off, then gives them back and calls the callback (when there is one).
    void RunKWBCoRountine(float delay, std::function<void(StateController&)> callback);
    std::function<void(StateController&)> onKWBVfxFinishedCallback;
    /// The branded effect is on the screen: prompts wait until it has passed.
    bool brandedEffectPlaying = false;
    /// The celebration or sledging cut-scene chosen for the last dot, miss or scoring ball.
    CutsceneType _BeforeUmpireCutscene = CutsceneType::NONE;
    /// The bowler's diary sledging has played; the batsman's revenge answers it once.
    bool mIsDiaryCutscenPlayed = false;
    /// The effects of a ball's result, and the floating word for a result that has no card.
    const match::VFXContainer* _VFXContainer = nullptr;
    const mq::Template* _ParticlePrefab = nullptr;
    /// How far the last hit would carry, in metres (the replay works it out for every hit).
    static float _SIX_DISTANCE;
    /// Seconds that a result's effect stays.
    static constexpr float kResultEffectSeconds = 2;
    /// The effect of the ball's result: the runs' own effect for one to three, then the
    /// result's card, or the result's name floating over the pitch when it has none.
    void PlayVfx();
    /// What the floating word over the pitch says for a result that has no card.
    static std::string ResultWord(GameEvents event);
    /// The scene's choice of batting: by the grid in front of the striker, or classic.
    bool _UseNewGridBatting = true;
    /// Whether the developers' grid-batting view is shown (it is updated either way).
    bool _ShowGridBattingDebugUI = false;
    /// The developers' overrides of the match, beside the controller.
    mq::Ref<DebugEditorContainer> _DEBUG_EDITOR_CONTAINER_REF;
    MatchPresentation presentation;

    /// The live score, and its copy from before the current delivery (the retry puts it back).
    std::shared_ptr<Gamedata> _GameData;
    std::shared_ptr<Gamedata> _GameDataCopy;
    mq::Ref<EventsHandler> _EventsHandler;
    mq::Ref<ExhibitionMatchHandler> exhibitionMatchHandler;
    mq::Ref<DLSScript> _DLSScript;
    /// The run's data holder.
    mq::Ref<model::Container> container;
    /// The keeper has decided whether he takes the ball in play; cleared before every ball.
    bool _IsWkCheckDone = false;
    /// The keeper, the striker's stumps, the umpire at the bowler's end, the review and the
    /// ball-tracking view; each sets itself here when it is created.
    mq::Ref<WicketKeeperScript> _WicketKeeperScriptRef;
    mq::Ref<WicketScript> stumpScript;
    mq::Ref<Umpire> _Umpire;
    mq::Ref<DRSScript> _DRSScriptRef;
    mq::Ref<HawkEye> _HawkEyeRef;
    /// The striker; he sets himself here when he is created.
    mq::Ref<match::BatsmanController> batsmanController;
    /// The fielding side; it sets itself here when it is created.
    mq::Ref<match::FielderManager> _FielderMangerRef;

private:
    mq::Task startUp();
    mq::Task afterBrandedEffect(float delay);
    mq::Task trophyCelebration();
    /// After the trophy's cut-scene: the victory thanks of a paid tournament's gold, or the end.
    mq::Task OnTrophyCutScene();
    void CbOnVictoryThanksCutScene();
    /// Dresses the players as the side of IS_BOWLING_MODE = userSide, keeping the real value.
    void dressPlayers(bool userSide);
    void undressPlayers();
    mq::Task bowled(bool notOut);
    /// One more over for the current bowler, saved with the running match.
    void countBowlersOver();

    std::unique_ptr<MatchStates> states_;
};
