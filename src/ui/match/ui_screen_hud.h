#pragma once
// The match screen: the head-up display over the 3D match, for every game mode. It is
// the one interface object the match flow knows. It refreshes the score strip, hides
// and shows itself around cut-scenes, replays, reviews and the rain rule, lays the
// pre-match panels (squads, conditions, toss, bat or bowl) over the opening cut-scenes,
// shows the player cards, opens the selection, pause, scorecard and retry popups, and
// answers the match's end.
//
// One class over several topics, a file each:
//   ui_screen_hud.cpp        life cycle, set-up per mode, event wiring, sub-state reactions
//   hud_score_strip.cpp      score strip, team texts, ground texts
//   hud_pre_match.cpp        pre-match panels, toss, the choice to bat or bowl
//   hud_cutscene_overlays.cpp skip prompt, tap to continue, player cards, bowling-side arrow
//   hud_selection.cpp        choosing batsmen and bowlers
//   hud_pause.cpp            pause, quit, back key
//   hud_game_over.cpp        game over, innings break, retry, connection errors
//   hud_batting_controls.cpp the batting controls' handlers and visibility helpers
//   hud_info_panels.cpp      the three information panels beside the score strip
//   hud_help.cpp             the first match's help pages
//
// Back to front the screen holds: tap to continue, drag pad, meter tap area, score strip
// and three panels, radar and dial, shot buttons, pause and super bat, then (outside
// _CanvasGroupHud, which every cut-scene hides) the pre-match panels, the card display
// and the skip prompt. The replay, review and rain panels lie outside the screen's own
// canvas group, in slots of the layout that their owners fill.

#include "foundation/game_enums.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/cutscenes/cutscene_types.h"
#include "match/engine/sub_state.h"
#include "modes/online/model/game_events.h"
#include "online/social/games_service_ids.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"
#include "ui/match/hud_info_panels.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Template;
class Text;
struct Sprite;
} // namespace mq
namespace model {
struct Card;
}
namespace match {
class FielderRadarScript;
}
class StateController;
struct Gamedata;
class Popup;
class PopupWagerRequirement;
class ExitMatchPopup;
class PopupWinningAndManOfTheMatch;
class PopupSelectPlayer;
class PopupExhibitionPause;
class PauseMenuPopup;
class UICutsceneToss;
class UIMatchConditionTeamName;
class UIPitchCondition;
class InagameCardDisplay;
class InGameFTUE;

/// The retry offer's kind of payment.
MQ_ENUM(RetryTypes, NONE, ADS, COIN, CASH)

/// The selection popup's request types.
MQ_ENUM(PlayerUIType, OPENING_BOWLER, OPENING_BATSMAN, NEXT_BOWLER, NEXT_BATSMAN, SCORE_MODE_SELECT_BATSMAN)

class UIScreenHUD : public UIScreen, public CutsceneScreen {
public:
    // Events of the toss, raised for the toss commentary and sounds.
    /// The user called: 1 heads, 0 tails (before the draw).
    static mq::StaticEvent<int>& OnSelectCoinHeadTail();
    /// Right after the draw: whether the user won.
    static mq::StaticEvent<bool>& OnPlayerWonToss();
    /// The user's choice: 0 bat, 1 bowl (before any advert).
    static mq::StaticEvent<int>& OnBattingBowlingSelected();

    // Counters of the whole match (reset when the screen is created).
    static inline int superbatUsedCount = 0;
    static inline int superBatUsedCount = 0;
    static inline int retryCounter = 0;

    // References of the authored screen.
    /// The match's controller; found in the loaded scenes when the layout leaves it unset.
    mq::Ref<StateController> _StateController;
    mq::Ref<mq::Object> _HudAllObject;
    /// The display's parent: every cut-scene hides it; the panels run their clocks only at alpha 1.
    mq::Ref<mq::CanvasGroup> _CanvasGroupHud;
    mq::Ref<mq::CanvasGroup> _MainHudCanvasGroup;
    mq::Ref<mq::CanvasGroup> _NetPracticeHudHudCanvasGroup;
    mq::Ref<mq::Object> _NetPracticeHudRef;
    mq::Ref<mq::Object> _InGameFTUE;
    mq::Ref<mq::Object> _currentOverSpawner;
    /// The field radar and its dial.
    mq::Ref<mq::Object> _FieldindRadarParent;
    /// The 3D arrow at the bowler's end that shows and switches the bowling side.
    mq::Ref<mq::Object> _SelectionArrow;
    int _SelctionArrowLayer = 0;
    mq::Ref<mq::Object> _PauseButton;
    mq::Ref<mq::Object> _Image_KWBLive;
    mq::Ref<mq::Object> _GroundText, _GroundTextScoreMode;
    mq::Ref<mq::Text> ballsRemainingText, runsRemainingText;

    // Score strip.
    mq::Ref<mq::Text> _HUD_Text_TeamName_1, _HUD_Text_TeamName_2, _HUD_Text_TeamScore;
    mq::Ref<mq::Image> _FlagImage;
    mq::Ref<mq::Text> _HUD_Text_StrikerName, _HUD_Text_StrikerRun, _HUD_Text_StrikerBall;
    mq::Ref<mq::Object> _HUD_Image_Striker_Arrow;
    mq::Ref<mq::Text> _HUD_Text_NonStrikerName, _HUD_Text_NonStrikerRun, _HUD_Text_NonStrikerBall;
    mq::Ref<mq::Object> _HUD_Image_NonStriker_Arrow;
    mq::Ref<mq::Text> _HUD_Text_BowlerName, _HUD_Text_BowlerRun, _HUD_Text_BowlerOvers;
    mq::Vec4 strikerColor{1, 1, 1, 1}, nonStrikerColor{0.62f, 0.69f, 0.85f, 1};
    float valSixDisTopVal = 36.5f, valSixDisHideVal = -75;

    // Pre-match panels, cards, skip and tap to continue.
    std::vector<CutsceneUI> cutsceneUIs;
    mq::Ref<mq::Object> cutsceneTapToSkip;
    mq::Ref<mq::Object> _TapToContinueInGameButton;
    /// The delivery's prompt, and where it stands in the nets: above their strip, clear of the
    /// crease, which a taller window shows lower.
    mq::Ref<mq::RectTransform> _TapToContinuePrompt, _TapToContinueNetsPlace;
    /// The card display's own object, outside _CanvasGroupHud.
    mq::Ref<mq::Object> _CardShowParent;
    mq::Ref<mq::Object> matchSummery;
    mq::Ref<mq::Object> _FloatAdButton;
    bool mIsCardPackShown = false;

    // Batting controls (their handlers are the batting controls' own).
    mq::Ref<mq::Object> _LoftButton, _DefenceButton, _Button_Shot_Joystick;
    mq::Ref<mq::Text> _Swipe_LoftButton_Text;
    std::shared_ptr<mq::Sprite> _LoftSelectedSprite;
    bool _UseNewControl = false;
    mq::Ref<mq::Object> _OLD_Control_Parent, _2019_Control_Parent, _2019_PRO_Control_Parent,
        _2019_CASUAL_Control_Parent;
    mq::Ref<mq::Object> _PRO_ToggleImage, _CASUAL_ToggleImage;
    /// Where the bowling meters and their tap area go (filled by the bowling meters' layout).
    mq::Ref<mq::Object> _SpinMeterParentObject, _SpinMeterTapObject;
    /// Where the bowler's drag pad goes.
    mq::Ref<mq::Object> _DragPadParent;

    // Popup templates.
    const mq::Template* popupPlayerSelect = nullptr;
    const mq::Template* popupChangeLineup = nullptr;
    const mq::Template* _PopupExhibitionPause = nullptr;
    const mq::Template* popupWagerPause = nullptr;
    const mq::Template* popupNetPractice = nullptr;
    const mq::Template* exitMatchPopup = nullptr;
    const mq::Template* _popupAudioSetting = nullptr;
    const mq::Template* popupScoreBoard = nullptr;
    const mq::Template* popupRetry = nullptr;
    const mq::Template* popupWagerRequirement = nullptr;
    const mq::Template* popupFieldingSelection = nullptr;
    const mq::Template* popupWinning = nullptr;
    /// The help pages of the very first match; without it the match goes straight on.
    const mq::Template* _PopupHelp2019prefab = nullptr;

    // Open popups (empty once gone).
    mq::Ref<PopupSelectPlayer> refPopupSelectPlayer;
    mq::Ref<Popup> refPopupChangeLineup;
    mq::Ref<PopupExhibitionPause> refPopupExhibitionPause;
    mq::Ref<Popup> mPopupWagerPauseRef, mPopupNetPracticeRef, refPopupAudioSetting, mPopupFieldingSelection;
    mq::Ref<ExitMatchPopup> mExitMatchPopup;
    mq::Ref<Popup> _mPopupHelp2019;
    mq::Ref<Popup> refPopupScoreBoard;
    mq::Ref<Popup> refRetryPopUpRef;
    mq::Ref<PopupWagerRequirement> mPopupWagerRequirementRef;
    mq::Ref<PopupWinningAndManOfTheMatch> mPopupWinning;

    bool isGamePaused = false;
    bool isSoundOn = true;
    bool isPause = false;
    bool isWinScreen = false;
    int wicketsLeft = 0;
    int levelDifference = 0;
    bool mHandleBackButton = false;
    bool mIsGameSettingChanged = false;
    /// TAP TO CONTINUE waits behind the branded wipe and shows once it has passed.
    bool mTapHeldBehindWipe = false;
    int mCurrControlTypeHolder = 0;
    int mCurrGamePlayControlTypeHolder = 0;
    bool mStartControlInput = false;
    int mCasualControl_ShotModifierIndex = 0;
    float mCasualToogleInitialXPos = 60, mProToogleInitialXPos = -64;
    std::vector<std::string> _ProFoottext{"BACK \nFOOT", "FRONT \nFOOT"};
    bool isSuperbatUsing = false;
    /// The bat-or-bowl choice kept while a forced advert plays.
    int value = 0;
    /// The object that asked for the pause.
    mq::Ref<mq::Object> btn;

    // Retry offers.
    RetryTypes retryType = RetryTypes::NONE;
    int amount = 0;
    int maxNumberRetry = 3, retry1Coin = 1000, retry2Coin = 3000, retry2Cash = 1, retry3Cash = 3;
    /// The games service's incremental achievement for runs scored in won matches.
    std::string runsAchievementId = GPGSIds::achievement_wins_towards_10000_runs;

    // Life cycle (ui_screen_hud.cpp).
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;
    void OpenAbstart() override;
    void CloseAbstart() override;
    void InitScreen() override {}

    /// The score strip, the panels and the team texts, once the match data exists.
    void InitHud();
    /// Shows or hides the display (and the radar, except in the tutorial and the rain rule).
    void ToggleHUD(bool isEnabled) override;
    /// The display's parent: shown and taking touches, or hidden and letting them through.
    void EnbaleHUDParent(bool enable);
    void CbOnSubstaeChanged(SubState prev, SubState cur);
    Gamedata* gameDataRef() const;
    void UpdateCurrency() {}
    void LoadAndUpdateFont(const std::string&, float) {}

    // Score strip (hud_score_strip.cpp).
    void UpdateHud();
    /// The batting side's wickets down as the strip shows them.
    int WicketsDown(const Gamedata& g) const;
    void UpdateHudTeamText();
    static std::string GetCountryShortName(int country);
    /// A name's first three characters, upper-cased (whole characters, never half of one).
    static std::string ShortName(const std::string& name);
    void update3dGroundText();
    void disable3dGroundText() override;
    void Cb_onSixEvent(float) {}

    // Pre-match panels and the toss (hud_pre_match.cpp).
    void ShowSquadDetaulsUI();
    void ShowMatchConditionAndTeamNames();
    void ShowPitchCondition();
    void ShowMatchDetaulsUI();
    void CbOnMatchDetailsClicked();
    void ShowTossSelectionUI();
    void CbOnSelectCoinHeadTail(int index);
    void ShowBattingBowlingSelectionUI();
    void CbOnBattingBowlingSelected(int index);
    void CbOnOppTossWinClicked();
    /// The first panel of that step, or null.
    CutsceneUI* FindPanel(CutsceneUIType type);
    void ShowPanel(CutsceneUIType type, bool show);
    void HideAllPanels();
    /// The chase's last line of the match condition panel; exposed for its tests.
    static std::string ChaseObjective(const std::string& team, int runsNeeded, int ballsLeft, bool dls);

    // Cut-scene overlays, cards, skip and tap to continue (hud_cutscene_overlays.cpp).
    void OnCutscenePlay(CutsceneType type);
    void OnCutsceneEnded(MainCutsceneType main, CutsceneType type);
    void CbOnCutsceneFinished(CutsceneType type);
    void CbOnChellangeComplete();
    void OnCutsceneFinished() override;
    void OnCutsceneStateChanged();
    void EnableSkipButton(bool enable) override;
    /// The skip prompt's place, by a named place or by the cut-scene (the layout's anchor points).
    void UpdateTapToContinuePosition(TapPosition position) override;
    void UpdateTapToContinuePosition(CutsceneType type) override;
    /// The milestone card of a batsman (deck position) who has passed fifty or a hundred.
    void ShowBatsmanCentury(int batsmanIndex) override;
    void EnableTapButton(bool enable);
    void holdTapBehindWipe(const StateController& c, SubState sub);
    /// Whether a popup or one of the match's panels covers the match.
    bool matchCovered() const;
    void EnableFloatAdButton(bool enable);
    void SetSelectionArrowPos(BowlingDeliverySide side);
    bool IsPointerOver3DArrowObject() const;
    void ShowPlayerCard(bool isBowler);
    void ShowBatsmanCard();
    void CbOnCardTapClicked();
    /// The last tutorial page was answered: the opening cards follow.
    void OnIngameTutorialClicked();
    void FinalCutscenStart();
    void ShowMatchSummery();
    void CbOnMatchSummeryClicked();
    void CbTapToSkip();
    void CbOnInGameTapButtonClicked();
    void CbWorldSpaceTouch_OnWorldSpaceTouchEventEvent(mq::Object& touched);
    void CbFielderRadarScript_OnRadarClickedEvent();
    void CbOnFeildingRadarClose(int result);
    /// The radar and its dial.
    void ShowRadar(bool show);
    /// Sets the field to the current preset again.
    void resetField();

    // Choosing players (hud_selection.cpp).
    void ShowOpeningBatsmanSelection();
    void ShowSelectUpcomingBatsman();
    void ShowSelectOpeningBowler();
    void ShowSelectNextBowler();
    void ShowExhibitionRunningMatchNextBowler();
    void SelectAIBatsman();
    void CbOnOpeningBatsmanSelectio(int);
    void CbOnNextBatsmanSelection(int);
    void CbOnOpeningBolwerSelection(int);
    void CbOnBowlerSelction(int);
    void CbOnExhibitionNextBowlerSelection(int);

    // Pause, quit and back key (hud_pause.cpp).
    void OnPauseEvent(bool paused);
    void CbOnGPGButtonClicked();
    void ShowPausePopup();
    void onPauseClick();
    void onResumeClick();
    void OnMainMenuButtonClicked();
    void CbOnBackButttonClicked();
    void CbPauseScreenOnRestartClicked();
    void soundOnOffOperation();
    void GoTomainMenu();
    void CbOnExhibtionPause();
    /// The nets' set-up popup: close it and play on, a new practice, or back to the menu.
    void CbOnNetPracticeButtonClicked();
    void CbNetPracticeResultDelegate(int result);
    void CbOnExhibitionPauseClicked(int result);
    void CbOnWagerPauseButtonClicked();
    void CbWagerAPauseResultDelegate(int result);
    void CbExitPopupDelegate(int result);

    // The first match's help (hud_help.cpp).
    void ShowHelp2019popup();
    void CbPopupHelp2019tDelegate(int result);
    void CloseHelpPopup();

    // Game over, innings break and retry (hud_game_over.cpp).
    void EventsHandler_OnGameOverEvent(GamePlayStatus status);
    void ShowInningScoreBoard();
    void CbOnPlayerScoreboardClicked(int);
    void RelaunchInGameScene();
    void ShowGameRetryPopup();
    void CbonShowGameRetryPopup(int result);
    void CbOnVideoAdFinished();
    void Error_OnConnectionErrorEvent(const std::string& message);
    void Error_RetryGameOnConnectionErrorEvent(const std::string& message);
    void OnBuyApiResponse(provider::APIRESPONSE code);
    /// The result over the winning cut-scene; then the player of the match; and closing it.
    void ShowWinningPopup();
    void ShowManOfTheMatch();
    /// Hides the result popup (see-through, no touches) or shows it again.
    void HideManOtheMatchPopup(bool hide);
    void CloseWinningPopup();

    // Information panels (hud_info_panels.cpp).
    /// Where the panels' authored data lies: templates, and each mode's panel lists.
    mq::Ref<mq::Object> _InfoPanelData;
    std::vector<mq::Ref<DynamicCondtionContainerContainer>> _DynamicCondtionContainerContainerList;
    std::vector<mq::Ref<DynamicPanelModeListHolder>> _DynamicPanelModeListHolderList;
    std::vector<mq::Ref<Panel3Container>> _Panel3ContainerList;
    mq::Ref<mq::Text> _HUD_Text_DynamicPanel_1, _HUD_Text_DynamicPanel_2, _HUD_Panel3_Text;
    mq::Ref<mq::CanvasGroup> _HUD_CanvasGroup_Parent_Text_Panel3, _HUD_CanvasGroup_Parent_ThisOver,
        _HUD_CanvasGroup_Parent_ShotSelction;
    mq::Ref<mq::Text> _Panel3_ShotSelectionPanel_Slot_1_Heading_Text, _Panel3_ShotSelectionPanel_Slot_1_Result_Text,
        _Panel3_ShotSelectionPanel_Slot_2_Heading_Text, _Panel3_ShotSelectionPanel_Slot_2_Result_Text;
    DynamicPanelModeType mCurrDynamicPanelModeType = DynamicPanelModeType::EXHIBITIONMATCH_1ST_INNING;
    mq::Ref<DynamicPanelModeListHolder> mCurrDynamicPanelModeListHolder;
    mq::Ref<Panel3Container> mCurrPanel3Container;
    /// Each panel's queue: two lists in step, the item's timing and its template.
    std::vector<mq::Ref<PanelInfoContiner>> mPanel_1_Queue_PanelInfoContiner, mPanel_2_Queue_PanelInfoContiner;
    std::vector<mq::Ref<DynamicCondtionContainerContainer>> mPanel_1_Queue_Dynamic_InfoList,
        mPanel_2_Queue_Dynamic_InfoList;
    int mPanel1DisplayCounter = 0, mPanel2DisplayCounter = 0, mPanel3Counter = 0;
    float mPanel1TimerCounter = 0, mPanel2TimerCounter = 0, mPanel3TimerCounter = 0;
    mq::TaskHandle mCouroutine1, mCouroutine2, mCouroutine3;
    bool mChkDynamicPanelContion = false;

    void InitHudDynamicText();
    /// After every scored ball: the conditional items are added and the panels start afresh.
    void UpdateDymanicText();
    std::string GetText(HUDDisplayInfoType type, const std::string& text) const;
    bool IsDymicInfoAlreadyContain(int panelIndex, HUDDisplayInfoType type) const;
    /// The first template of that type, or null.
    DynamicCondtionContainerContainer* templateOf(HUDDisplayInfoType type) const;
    void RemoveFreehitElementFromQueue();
    void CallDynamicCoroutineStartCoroutine(int panelIndex);
    void CallDynamicCoroutineStopCoroutine(int panelIndex);
    /// After the shot or spin input of a ball: panel 3 shows the read-out.
    void HandlePanel3Coroutine_Update();
    void HandlePanel3Coroutine_Update_Normal();
    bool IsThisTargetCurrentTargetPanel3(DynamicPanelModeType mode, HUDDisplayInfoType type) const;
    void CbDynamicPanelCondition_FOURSIXCONDITION();
    void CbDynamicPanelCondition_FREEHIT();
    void CbDynamicPanelCondition_SPEED();
    void CbDynamicPanelCondition_Extra();
    void CbDynamicPanelCondition_CurrentRunRate_AfterFirstOver();
    /// The read-out of the last delivery: shot and timing when the user bats, spin and speed when he bowls.
    void UpdateShotSelectionInput();

    // Batting controls (hud_batting_controls.cpp).
    void CbOnLoftBatButtonClicked();
    void UpdateLoftButtonSprite();
    void SetDefenceButtonPositon();
    /// Whether the back key and the pause button act now.
    void EnablePauseFunctionnality(bool enable);
    void UpdateSuperBatButtonStatus();
    void OnProToggleComplte();
    void OnCasualToggleComplte();

    /// "<mode> Started": the ground, the pitch, the light and the difficulty, with what the
    /// mode adds (the sides and overs of an exhibition, the stake, the scenario).
    void sendModeStartEvent();
    /// "OpponentFound": the two sides' strength, the level gap, the search time and the TR points.
    void OpponentAnalyticsEvent();

protected:
    void onBackPressed() override;

private:
    void describePanels(mq::Fields& f);
    void gatherPanelData();
    /// Runs an item's authored condition calls.
    void runConditions(const PanelInfoContiner& item);
    mq::Task panelRotation(int panelIndex);
    mq::Task panel3Rotation();
    /// Waits, with the display fully visible, until the timer reaches `seconds`.
    mq::Task waitVisible(float& timer, float seconds);
    void restartPanel3(bool showShot);
    void wireEngine();
    void applyBattingBowling(int index);
    void openSelection(PlayerUIType type, void (UIScreenHUD::*handler)(int));
    void closeSelection();
    void saveRunningMatch();
    void playEntryCutscene();
    /// Lets the cut-scene that paused for a choice run on.
    void resumeCutscene();
    void setUpExhibitionFamily();
    /// The cup event's start: the match day played, or the quick match's session date.
    void sendCupEventStartEvent();
    void leaveForMenu(UIScreenState screen);
    void resumeWithControlChanges(PauseMenuPopup* popup, bool exhibition);
    void leaveFromPause(PauseMenuPopup* popup, UIScreenState screen);
    bool hasPausePopup() const;
    void loseMatch();
    void restoreBall();
    void postUserData();
    void showTerminatePopup(RetryTypes type);
    void showScoreboardNow();
    /// The connection popup of the retry offer: retry posts the user record again when `postAgain`.
    ConnectionRetry retryOffer(const std::string& message, bool postAgain);
    void subStateShowsPanels(SubState cur);
    /// Moves the current state's first action to the sub-state.
    void moveTo(SubState sub);
    StateController* controller() const;
    /// The net practice's panel, ready for the next ball.
    void resetNetPracticeHud();
    /// The in-match tutorial on _InGameFTUE, or null.
    InGameFTUE* tutorial() const;
    /// The card display on _CardShowParent, or null.
    InagameCardDisplay* cardDisplay() const;
    mq::Task showSkipPromptLater();
    mq::Task alpha0ForTwoFrames(mq::Ref<mq::Object> panel);
    mq::Task atEndOfFrame(std::function<void()> fn);

    mq::TaskHandle skipTask_;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
