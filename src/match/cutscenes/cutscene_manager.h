#pragma once
// The cut-scene director of the match scene. It plays any cut-scene that the match flow
// asks for, piece by piece from its catalogue (content/cutscenes/catalogue.xml), lends
// the match's player models to each piece, drives the match screen around it, turns the
// pieces' markers into sub-state changes of the match, and hands control back: an event
// cut-scene ends in its caller's callback, and the pre-match pieces form a chain
// (stadium fly-by, team list, toss, pitch view, players' entry) that ends the pre-game.
//
// Guarantees:
// - A request while another cut-scene plays stops the old one first, without advancing
//   it and without calling its callback.
// - A callback is taken out before it is called, so that it may request the next cut-scene.
// - A type without a holder in the catalogue is logged and ends at once, with its callback.
// - Every start, end and skip is announced on the static events below.

#include "match/cutscenes/cutscene_types.h"
#include "match/engine/sub_state.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/players/player_kit.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mq {
class Timeline;
}
class StateController;
struct CutsceneCatalogue;

/// What the director asks of the match screen. The screen sets itself as
/// CutsceneManager::screen when it opens; without one these steps are skipped.
class CutsceneScreen {
public:
    virtual ~CutsceneScreen() = default;
    virtual void EnableSkipButton(bool enable) = 0;
    virtual void UpdateTapToContinuePosition(CutsceneType type) = 0;
    virtual void UpdateTapToContinuePosition(TapPosition position) = 0;
    /// Shows or hides the head-up display.
    virtual void ToggleHUD(bool show) = 0;
    /// Switches the 3-D texts on the ground off.
    virtual void disable3dGroundText() = 0;
    /// The milestone panel for a batsman (deck index) who has passed fifty or a hundred.
    virtual void ShowBatsmanCentury(int batsmanIndex) = 0;
    /// The cut-scenes before the match are over: tap prompt hidden, display and field radar shown.
    virtual void OnCutsceneFinished() = 0;
};

class CutsceneManager : public mq::Component {
public:
    /// What to call when a requested event cut-scene is over.
    using CbOnEventCutsceneFinished = std::function<void(StateController&)>;

    /// The scene's director, or null.
    static CutsceneManager* Instance();

    /// Raised at the toss marker: true when the player calls the toss.
    static mq::StaticEvent<bool>& OnTossCutscene_IsPlayersCall();
    /// A piece started, a piece stopped (first step of its end), a skip was asked for.
    static mq::StaticEvent<const CutsceneHolder&>& OnCutscenePlayed();
    static mq::StaticEvent<const CutsceneHolder&>& OnCutsceneDone();
    static mq::StaticEvent<const CutsceneHolder&>& OnCutsceneSkipped();
    /// During the end of every piece, with the holder's type.
    static mq::StaticEvent<CutsceneType>& CbOnCutsceneFinished();
    /// The review's opening has reached the batsman's discussion: the review shows its challenge panel.
    static mq::StaticEvent<>& OnDrsBatsmanDiscuss();

    // Playing.
    void PlayCutscene(CutsceneType type);
    void PlayEventCutscene(CutsceneType type, CbOnEventCutsceneFinished callback);
    void PlayEventCutscene(CutsceneType type);
    /// The review's opening (DRS_LBW_START) as an event cut-scene.
    void PlayCutscene();
    /// Stops the playing piece; its end handling then runs.
    void StopPlayingCutscene();
    /// Stops every piece of the current holder and gives its actors back, without end handling.
    void StopCutsceneifPlaying();
    /// Unpauses the piece that waits for the player (the toss buttons).
    void ResumeCutscene();
    void SkipCurrentCutscene();
    bool IsCutsceneHolderIsNUll() const { return !refCurrentCutsceneHolder; }
    mq::Timeline* GetCutSceneSequencerObject(CutsceneValue value) const;
    /// The current holder's type, or NONE.
    CutsceneType _CurrCutSceneType() const;

    // The pre-match chain.
    /// The stadium-view request: starts the chain with the stadium fly-by.
    void CutsceneStadiumView(StateController& controller);
    /// The end of the start-up, after the players' entry.
    void OnPlayerEntryCutScenended();
    void HandleResumeMatchBehaviour();
    /// Ends the pre-game: the start-up is over and the first delivery follows.
    void DispatchOnStartCutsceneFinished();
    void OnCbOnCutsceneObjectCallback_CUTSCENE_TEAM_NAMES();
    void UpdateAIBatsman();

    // The catalogue and the actors.
    /// Builds the playing holder for a type and starts its first piece.
    void AssignToRefHolder(CutsceneType type);
    void HidePlayers();
    void ResetActorPositions();
    void ResetPlayers();
    void TogglePlayerRenderers(ActorType actor, bool isEnabled);
    static void EnableRenderers(mq::Object& object, bool isEnable);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;
    void describe(mq::Fields& f) override;

    /// The height to which an actor that a piece does not use is lifted.
    float yPosition = 1000;
    std::vector<CutscenePrefabs> allCutscenes;
    std::vector<CutsceneHolder> cutscenes;
    std::vector<CutsceneActorsData> actorData;
    std::vector<mq::Vec3> actorsDefaultValues;
    std::shared_ptr<CutsceneHolder> refCurrentCutsceneHolder;
    mq::Ref<StateController> refStateController;
    /// The match camera, switched off while a piece plays.
    mq::Ref<mq::Object> cameraObject;
    /// The pieces' own camera, on while one plays.
    mq::Ref<mq::Object> cutsceneCamera;
    /// Where the match camera is found when cameraObject is not authored: "Object/Child" from a scene root.
    std::string cameraObjectPath;
    /// The umpire who stands as the main one this match (the umpires may swap at set-up).
    mq::Ref<mq::Object> currentUmpire;
    /// Set by the match flow while the bowler's sledging diary has played and not been answered.
    bool mIsDiaryCutscenPlayed = false;
    /// A skipped pre-match piece: its stop must not advance a second time.
    bool isSkipped = false;
    CbOnEventCutsceneFinished cbOnEventCutsceneFinished;
    /// Sub-states in which a cut-scene neither hides nor shows the head-up display.
    std::vector<SubState> _NonTogglHudState{SubState::INGAME_DRS, SubState::GameDecision_Replay,
                                            SubState::INGAME_DLSCalculation};
    /// Types whose skip prompt is not shown.
    std::vector<CutsceneType> noSkipTypes;
    /// The match screen, when it is open.
    CutsceneScreen* screen = nullptr;
    /// The catalogue file under content/cutscenes/ (without its extension).
    std::string catalogue = "match";

private:
    struct Placement {
        mq::Ref<mq::Object> actor;
        mq::Vec3 position;
        mq::Quat rotation;
    };

    void wirePresentation();
    void loadCatalogue();
    void resolveActors();
    /// Figures of the cut-scenes' own for the players that the match does not have (yet):
    /// unseen, except while a piece borrows them.
    void buildStandIns();
    void hideStandIns();
    void SetActorsDefaultValues();
    void InstianteAllCutscenes();
    void SwapUmpire();
    void startPiece();
    void notePlacements();
    void restoreActors();
    /// The toss is played without helmets and bats.
    void setKit(mq::Object& actor, bool on);
    bool spinBowlerOn() const;
    bool hudToggles() const;
    bool inPreGame() const;
    CutsceneType playersEntryType() const;
    void playPlayersEntry();
    void afterPitchView();
    /// Without a match screen: the computer makes the opening choices and the players walk out.
    void computerOpens();
    void advance();
    void onSequenceStarted(mq::Timeline& timeline);
    void onSequenceStopped(mq::Timeline& timeline);
    mq::Task endOfPiece(std::shared_ptr<CutsceneHolder> holder);
    void endEventCutscene();
    void continueChain(CutsceneType finished);
    void playerSelectionChoice();
    void isBowlerAlreadySelected();
    void onMessage(std::string_view text);
    void goTo(SubState state);
    CutsceneObject* playingObject() const;
    bool isPlayingTimeline(const mq::Timeline& timeline) const;
    /// Ends a request that has no holder: logged, and over at once.
    void endWithoutHolder(CutsceneType type);

    const CutsceneCatalogue* catalogue_ = nullptr;
    std::vector<Placement> placements_;
    std::vector<mq::Ref<mq::players::PlayerKitToggler>> kits_;
    mq::Ref<mq::Object> cast_;
    std::vector<mq::Ref<mq::Object>> standIns_;
};
