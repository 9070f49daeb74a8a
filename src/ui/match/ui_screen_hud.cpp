// The match screen's life cycle: creation, opening, the set-up per game mode, the event
// wiring, the per-frame rules of the shot buttons and the reactions to sub-state changes.

#include "ui/match/ui_screen_hud.h"

#include "foundation/app_pause.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "match/batting/batsman_controller.h"
#include "match/commentary/cutscene_commentary.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_radar_script.h"
#include "match/running/cricket_shots.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/events/model/scenario_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/analytics/match_analytics_stats.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/in_game_ftue.h"
#include "ui/match/match_details_viewer.h"
#include "ui/match/net_practice_hud.h"
#include "ui/match/popup_fielding_selection.h"
#include "ui/match/pre_match_panels.h"

#include <cmath>

namespace {

GameMode mode() { return Constants::CURR_GAME_MODE; }
bool userBats() { return !Constants::IS_BOWLING_MODE; }
bool joystick() { return Constants::GetCurrentGamePlayControlModeType() == Constants::GameplayControlType::JOYSTICK; }
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
// blocksInput follows interactable, so a group set to alpha 0 and false also lets touches through
// to what lies beneath. The object itself stays active, unlike with show().
void group(const mq::Ref<mq::CanvasGroup>& g, float alpha, bool interactable) {
    if (!g) return;
    g->alpha = alpha;
    g->interactable = interactable;
    g->blocksInput = interactable;
}

} // namespace

// The toss events are the toss commentary's own: one event each, whoever names it.
mq::StaticEvent<int>& UIScreenHUD::OnSelectCoinHeadTail() { return Commentary_Toss::OnSelectCoinHeadTail(); }
mq::StaticEvent<bool>& UIScreenHUD::OnPlayerWonToss() { return Commentary_Toss::OnPlayerWonToss(); }
mq::StaticEvent<int>& UIScreenHUD::OnBattingBowlingSelected() { return Commentary_Toss::OnBattingBowlingSelected(); }

void UIScreenHUD::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _StateController, _HudAllObject, _CanvasGroupHud, _MainHudCanvasGroup, _NetPracticeHudHudCanvasGroup,
              _NetPracticeHudRef, _InGameFTUE, _currentOverSpawner, _FieldindRadarParent, _SelectionArrow,
              _SelctionArrowLayer, _PauseButton, _Image_KWBLive, _GroundText, _GroundTextScoreMode, ballsRemainingText,
              runsRemainingText);

    MQ_FIELDS(f, _HUD_Text_TeamName_1, _HUD_Text_TeamName_2, _HUD_Text_TeamScore, _FlagImage, _HUD_Text_StrikerName,
              _HUD_Text_StrikerRun, _HUD_Text_StrikerBall, _HUD_Image_Striker_Arrow, _HUD_Text_NonStrikerName,
              _HUD_Text_NonStrikerRun, _HUD_Text_NonStrikerBall, _HUD_Image_NonStriker_Arrow, _HUD_Text_BowlerName,
              _HUD_Text_BowlerRun, _HUD_Text_BowlerOvers);
    mq::readColor(f, "strikerColor", strikerColor);
    mq::readColor(f, "nonStrikerColor", nonStrikerColor);
    MQ_FIELDS(f, valSixDisTopVal, valSixDisHideVal);

    // "TYPE:path, TYPE:path": the pre-match panels by their step.
    if (const std::string* t = f.text("cutsceneUIs")) {
        // The list replaces the earlier one, so reading the fields a second time does not double
        // the panels.
        cutsceneUIs.clear();
        for (auto item : mq::Fields::splitList(*t)) {
            auto colon = item.find(':');
            CutsceneUI entry;
            // An entry without a colon or with an unknown step is reported and dropped, and the
            // rest of the list is still read. The split is at the first colon: "STEP:a/b" gives
            // the name "STEP" and the path "a/b".
            if (colon == std::string_view::npos || !mq::Fields::parse(item.substr(0, colon), entry.type)) {
                f.error("cutsceneUIs", "write STEP:path, not \"" + std::string(item) + "\"");
                continue;
            }
            entry.name = std::string(item.substr(0, colon));
            mq::Object* o = f.object(item.substr(colon + 1));
            // A path that finds no object is reported, but its entry is still added with a null
            // huds. Code that walks cutsceneUIs must therefore test huds first, as onCreate does.
            if (!o) f.error("cutsceneUIs", "no object \"" + std::string(item.substr(colon + 1)) + "\"");
            entry.huds = o;
            cutsceneUIs.push_back(std::move(entry));
        }
    }
    MQ_FIELDS(f, cutsceneTapToSkip, _TapToContinueInGameButton, _TapToContinuePrompt, _TapToContinueNetsPlace,
              _CardShowParent, matchSummery, _FloatAdButton);

    MQ_FIELDS(f, _LoftButton, _DefenceButton, _Button_Shot_Joystick, _Swipe_LoftButton_Text);
    if (const std::string* t = f.text("_LoftSelectedSprite")) {
        // The cast relies on the asset kind asked for: the kind and the type of the cast must be
        // changed together.
        if (auto* s = static_cast<const mq::SpriteAsset*>(f.asset(mq::SpriteAsset::kAssetKind, *t)))
            _LoftSelectedSprite = s->sprite;
        else
            f.error("_LoftSelectedSprite", "no sprite \"" + *t + "\"");
    }
    MQ_FIELDS(f, _UseNewControl, _OLD_Control_Parent, _2019_Control_Parent, _2019_PRO_Control_Parent,
              _2019_CASUAL_Control_Parent, _PRO_ToggleImage, _CASUAL_ToggleImage, _SpinMeterParentObject,
              _SpinMeterTapObject, _DragPadParent);

    MQ_FIELDS(f, popupPlayerSelect, popupChangeLineup, _PopupExhibitionPause, popupWagerPause, popupNetPractice,
              exitMatchPopup, _popupAudioSetting, popupScoreBoard, popupRetry, _PopupHelp2019prefab,
              popupWagerRequirement, popupFieldingSelection, popupWinning);

    MQ_FIELDS(f, maxNumberRetry, retry1Coin, retry2Coin, retry2Cash, retry3Cash);
    describePanels(f);

    // Buttons of the authored screen.
    f.operation("CbOnInGameTapButtonClicked", [this] { CbOnInGameTapButtonClicked(); });
    f.operation("CbTapToSkip", [this] { CbTapToSkip(); });
    f.operation("CbOnCardTapClicked", [this] { CbOnCardTapClicked(); });
    f.operation("CbOnMatchSummeryClicked", [this] { CbOnMatchSummeryClicked(); });
    f.operation("CbOnMatchDetailsClicked", [this] { CbOnMatchDetailsClicked(); });
    // The index is written in the layout beside the operation's name and is passed on unchanged,
    // so the layout's numbering and the handler's must agree.
    f.operation("CbOnSelectCoinHeadTail", [this](int index) { CbOnSelectCoinHeadTail(index); });
    f.operation("CbOnBattingBowlingSelected", [this](int index) { CbOnBattingBowlingSelected(index); });
    f.operation("CbOnOppTossWinClicked", [this] { CbOnOppTossWinClicked(); });
    f.operation("CbOnGPGButtonClicked", [this] { CbOnGPGButtonClicked(); });
    f.operation("onResumeClick", [this] { onResumeClick(); });
    f.operation("OnMainMenuButtonClicked", [this] { OnMainMenuButtonClicked(); });
    f.operation("CbOnBackButttonClicked", [this] { CbOnBackButttonClicked(); });
    f.operation("CbPauseScreenOnRestartClicked", [this] { CbPauseScreenOnRestartClicked(); });
    f.operation("soundOnOffOperation", [this] { soundOnOffOperation(); });
    f.operation("CbOnLoftBatButtonClicked", [this] { CbOnLoftBatButtonClicked(); });
    f.operation("update3dGroundText", [this] { update3dGroundText(); });
}

StateController* UIScreenHUD::controller() const { return _StateController.get(); }

// Null until the controller has been found, and also when it holds no game data. Callers test the
// result before use.
Gamedata* UIScreenHUD::gameDataRef() const {
    StateController* c = controller();
    return c ? c->_GameData.get() : nullptr;
}

// Without a controller the request is dropped silently, so a button pressed too early has no
// effect.
void UIScreenHUD::moveTo(SubState sub) {
    if (StateController* c = controller()) c->RequestSubState(sub);
}

void UIScreenHUD::onCreate() {
    UIScreen::onCreate();
    // This flag lives in Constants, outside the screen, so a value from the match before would
    // otherwise carry over into this one.
    Constants::IS_FORFIT_MATCH = false;
    retryCounter = 0;
    if (mode() != GameMode::NetPractice) {
        if (AudioHandler* audio = AudioHandler::SharedInstance()) {
            // Everything is stopped before the crowd starts; the other way round the crowd would
            // be silenced too. The nets skip both calls and leave the audio as it is.
            audio->StopAllAudio();
            audio->PlayMusicSound(MusicSoundNames::CROWD_CHEERING_LONG, true);
        }
    }
    // Control sets: the older layout or the newer one.
    show(_OLD_Control_Parent, !_UseNewControl);
    // One of the two parents is on and the other off, by the same flag. For the newer set this is
    // only the starting state: update() and CbOnSubstaeChanged go on switching it through the
    // match.
    show(_2019_Control_Parent, _UseNewControl);
    OnProToggleComplte();
    OnCasualToggleComplte();
    if (mode() == GameMode::NetPractice) show(_Image_KWBLive, false);
    // The toss panels answer on this screen.
    for (CutsceneUI& panel : cutsceneUIs)
        if (panel.huds) {
            // The panels call back through this pointer, so it is set at creation, before a step
            // shows them. A panel with neither component is left as it is.
            if (auto* toss = panel.huds->getComponent<UICutsceneToss>()) toss->_UIScreenHUD = this;
            if (auto* squads = panel.huds->getComponent<UIMatchSquads>()) squads->_UIScreenHUD = this;
        }
}

void UIScreenHUD::OpenAbstart() {
    mq::log::error("OpenAbstart Uiscreenhud ");
    Open();
    // These are two separate fields whose names differ only in one capital. Both return to 0 here,
    // while onStart and setUpExhibitionFamily reset only the second.
    superbatUsedCount = 0;
    superBatUsedCount = 0;
    // The screen can open before its first frame has found the controller.
    if (!_StateController) _StateController = world().findComponent<StateController>();
    // The set-up is asked for only while the game is not loaded, so opening the screen again over
    // a loaded match does not start it a second time.
    if (StateController* c = controller(); c && !c->mIsGameLoaded) c->InitStatecOntroller();
    // Batting holds the pad with one finger while another plays the stroke.
    if (mq::UiSystem::exists()) mq::UiSystem::current().setMultiTouchEnabled(true);
}

void UIScreenHUD::CloseAbstart() { Close(); }

// Finds the controller, connects the screen to the match and the cut-scene director, then sets up
// the display for the current mode. The nets, the tutorial and the score and cup modes have their
// own branches; all other modes go through setUpExhibitionFamily.
void UIScreenHUD::onStart() {
    if (!_StateController) _StateController = world().findComponent<StateController>();
    if (!_StateController) mq::log::warn("the match screen found no match controller in the scene");
    // The callbacks go in before the mode's set-up below, so that whatever FakeStart or InitFTUE
    // sets going already finds them.
    wireEngine();
    // The director keeps a plain pointer to this screen; onDestroy takes it back.
    if (CutsceneManager* director = CutsceneManager::Instance()) director->screen = this;
    show(_GroundText, false);
    show(_GroundTextScoreMode, false);
    show(_HudAllObject, true);
    // Every mode has its score record, the nets and the tutorial an empty one: the ball's end
    // writes its event there.
    if (mode() == GameMode::NetPractice || mode() == GameMode::FTUE)
        if (StateController* c = controller(); c && c->_EventsHandler) c->_EventsHandler->FakeStart();
    switch (mode()) {
    case GameMode::FTUE:
        EnbaleHUDParent(true);
        isGamePaused = false;
        isSoundOn = true;
        UpdateLoftButtonSprite();
        show(cutsceneTapToSkip, false);
        // The tutorial starts with this group invisible and without input, although the display's
        // own group was just turned on. The first INGAME_TAPTOCONTINUE sets it back to 1 in
        // CbOnSubstaeChanged.
        group(canvasGroup, 0, false);
        show(_InGameFTUE, true);
        // The call needs "this->" because the new local variable already hides the method of the
        // same name in its own initialiser. InitFTUE takes references, so the controller is tested
        // before it is dereferenced.
        if (auto* tutorial = this->tutorial(); tutorial && controller()) tutorial->InitFTUE(*controller(), *this);
        break;
    case GameMode::NetPractice:
        EnbaleHUDParent(true);
        isGamePaused = false;
        isSoundOn = true;
        Constants::IS_LOFTED_SHOT = false;
        UpdateLoftButtonSprite();
        show(cutsceneTapToSkip, false);
        // The nets' panel and the main display trade places: one group is shown and takes input,
        // the other is hidden and lets touches through. setUpExhibitionFamily sets the opposite
        // pair.
        group(_NetPracticeHudHudCanvasGroup, 1, true);
        group(_MainHudCanvasGroup, 0, false);
        if (_TapToContinuePrompt && _TapToContinueNetsPlace)
            _TapToContinuePrompt->setAnchoredPosition(_TapToContinueNetsPlace->anchoredPosition());
        resetNetPracticeHud();
        break;
    case GameMode::Score:
    case GameMode::VAZ:
        if (mode() == GameMode::VAZ) sendCupEventStartEvent();
        if (StateController* c = controller(); c && c->_EventsHandler) c->_EventsHandler->FakeStart();
        InitHud();
        isGamePaused = false;
        isSoundOn = true;
        Constants::IS_LOFTED_SHOT = false;
        UpdateLoftButtonSprite();
        // Only the T20 challenge has a wicket allowance in this branch; the score mode and the
        // other cup modes leave wicketsLeft and the super-bat count as they were.
        if (mode() == GameMode::VAZ && Constants::CURR_VAZ_SUB_MODE == VazSubGameMode::T20_CHALLENGE) {
            if (StateController* c = controller(); c && c->_EventsHandler && c->_EventsHandler->challengeData)
                wicketsLeft = c->_EventsHandler->challengeData->wickets;
            superBatUsedCount = 0;
        }
        break;
    default:
        setUpExhibitionFamily();
        break;
    }
}

// Shared set-up of the modes that have no branch in onStart, such as the exhibition, the wager
// match and the scenario.
void UIScreenHUD::setUpExhibitionFamily() {
    // The match set-up's end fills the display: strip, panels and team names.
    if (StateController* c = controller(); c && c->_EventsHandler) c->_EventsHandler->FakeStart();
    InitHud();
    isGamePaused = false;
    isSoundOn = true;
    Constants::IS_LOFTED_SHOT = false;
    UpdateLoftButtonSprite();
    // A plain exhibition skips this block: its wicketsLeft and super-bat count are left untouched
    // and no opponent event is sent.
    if (mode() != GameMode::EXHIBITION_MATCH) {
        if (StateController* c = controller(); c && c->_EventsHandler && c->_EventsHandler->challengeData)
            wicketsLeft = c->_EventsHandler->challengeData->wickets;
        superBatUsedCount = 0;
        OpponentAnalyticsEvent();
    }
    group(_NetPracticeHudHudCanvasGroup, 0, false);
    group(_MainHudCanvasGroup, 1, true);
    // This comes after OpponentAnalyticsEvent on purpose of order: both clear and refill the
    // holder's analyticsDictionary, so afterwards it holds the values of the mode's start and not
    // those of the opponent.
    sendModeStartEvent();
}

void UIScreenHUD::sendModeStartEvent() {
    // A scenario brings its own ground and light; the exhibition's choice may be left over.
    SceneName stadium = Constants::stadiumName;
    StadiumTime time = Constants::STADIUM_TIME;
    if (mode() == GameMode::SCENARIO) {
        const model::Container* c = controller() ? controller()->container.get() : nullptr;
        // A scenario that has not brought its challenge falls back on the stadium and time held in
        // Constants.
        if (c && c->progressionChallenge) {
            stadium = c->GetCurrentScenraioScene();
            const std::string light = c->progressionChallenge->matchtime.value_or("");
            // The match is exact: "night" and "day" set the time, while "Night", any other text or
            // a missing value keeps the time from Constants.
            if (light == "night")
                time = StadiumTime::NIGHT;
            else if (light == "day")
                time = StadiumTime::DAY;
        }
    }
    // The keys end in a space, and both the logged event and analyticsDictionary carry them that
    // way. A lookup has to use the same text, space included.
    mq::AnalyticsParameters p{{"StadiumName ", std::string(mq::enumName(stadium))},
                              {"PitchType ", std::string(mq::enumName(Constants::PITCH_TYPE))},
                              {"Time ", std::string(mq::enumName(time))},
                              {"Difficulty ", std::to_string(Constants::state().CURR_BET_CHALLENGE_DIFFICULTY)}};
    if (mode() == GameMode::WAGER_MATCH)
        p.emplace_back("BetType ", std::string(mq::enumName(Constants::state().CURR_BetType)));
    if (mode() == GameMode::SCENARIO) {
        const model::Container* c = controller() ? controller()->container.get() : nullptr;
        // The parameter is sent even without a challenge, with an empty value, so a scenario's
        // event has the same set of keys each time.
        p.emplace_back("ScenarioID ", c && c->progressionChallenge ? c->progressionChallenge->challengeid.value_or("")
                                                                   : std::string());
    }
    if (mode() == GameMode::EXHIBITION_MATCH) {
        p.emplace_back("Type ", Constants::state().IS_EXHIBITION_PLAYER_VS_COMPUTER ? "vPlayer" : "VComputer");
        const Gamedata* g = gameDataRef();
        // Overs are reported as 0 when the exhibition set-up is absent.
        int overs = g && g->exhibitionChallengeData ? g->exhibitionChallengeData->totalOvers : 0;
        p.emplace_back("Overs ", std::to_string(overs));
        const model::ExhibitionChallengeData* setup = g ? g->exhibitionChallengeData.get() : nullptr;
        const model::Container* c = controller() ? controller()->container.get() : nullptr;
        // The last argument picks the side: false names the user's team, true the opponent's.
        p.emplace_back("UserTeam ", ExhibitionMatchHandler::SideName(setup, c, false));
        p.emplace_back("OppTeam ", ExhibitionMatchHandler::SideName(setup, c, true));
    }
    if (_UiScreeenHolder) {
        // Old entries are cleared first, so keys that belong to another mode, such as a scenario's
        // id, do not linger. The values are copied and not moved, because p is still needed for
        // the event below.
        _UiScreeenHolder->analyticsDictionary.clear();
        for (auto& [k, v] : p) _UiScreeenHolder->analyticsDictionary[k] = v;
    }
    // The event's name is built from the mode's enum name followed by " Started", so renaming an
    // enumerator also renames what is reported.
    mq::Analytics::logEvent(std::string(mq::enumName(mode())) + " Started", p);
}

void UIScreenHUD::OpponentAnalyticsEvent() {
    const model::Container* c = controller() ? controller()->container.get() : nullptr;
    // Each link of the chain is tested before the dereferences below; when one is missing no event
    // is sent and analyticsDictionary keeps its content.
    if (!c || !c->user || !c->opponentResponse || !c->opponentResponse->opponent) return;
    const auto& opponent = *c->opponentResponse->opponent;
    MatchAnalyticsStats stats;
    stats.SetOppenentBowlingValues(opponent.opponentDeck);
    stats.SetPlayerBattingValues(c->user->userDeck);
    // The difference is the opponent's level minus the user's: 12 against 9 gives "3", and 9
    // against 12 gives "-3". A positive number means a stronger opponent.
    mq::AnalyticsParameters p{{"OppenentLevelDifference", std::to_string(opponent.level - c->user->level)}};
    for (auto& entry : stats.OpponentFoundParameters()) p.push_back(std::move(entry));
    const float searchSeconds = PlayerPrefsPlus::GetFloat(Constants::PLAYER_PREF_OPPONENT_SEARCH_TIME, 0);
    // Rounding keeps the value a float, and std::to_string prints a float with six decimals: 12.4
    // seconds are sent as "12.000000". A search time that was never stored counts as 0.
    p.emplace_back("matchMakingDelay", std::to_string(std::round(searchSeconds)));
    p.emplace_back("PlayerTrPoint", std::to_string(c->user->experience));
    if (_UiScreeenHolder) {
        _UiScreeenHolder->analyticsDictionary.clear();
        for (auto& [k, v] : p) _UiScreeenHolder->analyticsDictionary[k] = v;
    }
    mq::Analytics::logEvent("OpponentFound", p);
}

void UIScreenHUD::sendCupEventStartEvent() {
    if (Constants::CURR_VAZ_SUB_MODE == VazSubGameMode::T20_CHALLENGE) {
        const auto* vaz = world().findComponent<model::VAZMatchHandler>(true);
        if (!vaz) return;
        const std::string day = vaz->currentMatch ? vaz->currentMatch->matchid.value_or("") : std::string();
        mq::Analytics::logEvent("MatchPlayed", {{"MatchDay", day}});
        // The T20 challenge ends here, so a start sends either MatchPlayed or QuickPlayHit and not
        // both.
        return;
    }
    const model::Container* c = controller() ? controller()->container.get() : nullptr;
    // Falls back to 0 when any part of the configuration is absent; the event is still sent.
    const int now = c && c->appConfig && c->appConfig->appConfig ? c->appConfig->appConfig->currenttime : 0;
    mq::Analytics::logEvent("QuickPlayHit", {{"SessionDate", std::to_string(now)}});
}

// Hands the controller the screen's side of the match flow. A callback whose popup or parent is
// not in the layout is left unset, and the flow then takes its own way.
void UIScreenHUD::wireEngine() {
    StateController* c = controller();
    if (!c) return;
    // The controller keeps these callbacks and may call them after the screen has gone. They
    // therefore hold a Ref and test it instead of capturing this, and a leftover callback does
    // nothing.
    mq::Ref<UIScreenHUD> self(this);
    MatchPresentation& p = c->presentation;
    // While a paid simulation plays for the user the scorer brings the next batsman and
    // bowler in itself.
    if (c->_EventsHandler)
        c->_EventsHandler->isAutoPlay = [self] {
            // Answers false when the screen or its holder is gone, so the scorer then treats the
            // match as played by hand.
            return self && self->_UiScreeenHolder && self->_UiScreeenHolder->isAutoPlay;
        };
    // Choices need the selection popup; without it the computer chooses (the match flow's own way).
    if (popupPlayerSelect) {
        p.chooseNextBatsman = [self] {
            if (!self) return;
            // When the user bowls, the side that bats is the computer's, so no popup is opened and
            // its batsman is chosen by SelectAIBatsman.
            if (StateController::IsUserBowling())
                self->SelectAIBatsman();
            else
                self->ShowSelectUpcomingBatsman();
        };
        p.chooseNextBowler = [self] {
            if (self) self->ShowSelectNextBowler();
        };
    }
    // Without a scorecard to show, the break goes straight on (the match flow's own way).
    if (popupScoreBoard)
        p.showInningsScoreboard = [self] {
            if (self) self->ShowInningScoreBoard();
        };
    if (_PopupHelp2019prefab)
        p.showHelpPopup = [self] {
            if (self) self->ShowHelp2019popup();
        };
    // The retry offer and the relaunch are set without testing for a popup here, unlike the
    // callbacks around them.
    p.showRetryOffer = [self] {
        if (self) self->ShowGameRetryPopup();
    };
    p.relaunchScene = [self] {
        if (self) self->RelaunchInGameScene();
    };
    if (_CardShowParent) {
        p.showPlayerCard = [self](bool isBowler) {
            if (self) self->ShowPlayerCard(isBowler);
        };
        p.showBatsmanCard = [self] {
            if (self) self->ShowBatsmanCard();
        };
    }
}

void UIScreenHUD::onEnable() {
    UIScreen::onEnable();
    // This class does not remove its listeners itself: onDisable only calls the base class, so
    // each subscription has to go through listen().
    listen(EventsHandler::OnGameOverEvent(), [this](GamePlayStatus s) { EventsHandler_OnGameOverEvent(s); });
    listen(EventsHandler::UpdateScoreEvent(), [this] { UpdateHud(); });
    listen(EventsHandler::UpdateScoreEvent(), [this] { UpdateDymanicText(); });
    listen(match::CricketShots::UpdateSpinInputsEvent, [this] {
        // In the nets the verdict on the stroke goes to their own panel.
        if (mode() != GameMode::NetPractice) {
            HandlePanel3Coroutine_Update();
        } else if (!Constants::IS_BOWLING_MODE) {
            // Bowling in the nets falls through both branches, so the spin event then changes
            // nothing on this screen.
            if (auto* nets = _NetPracticeHudRef ? _NetPracticeHudRef->getComponent<NetPracticeHud>() : nullptr)
                nets->UpdateNetPracticeShotSelectionInput();
        }
    });
    // Both sides' cards seen in the match details: the team list moves on, as a skip does.
    listen(UIMatchDetailsViewer::continueButtonClickDelegate(), [this] {
        // The panel is hidden before the skip, since the skip moves the flow on and may bring up
        // the next step's panel.
        ShowPanel(CutsceneUIType::UI_MATCH_DETAILS, false);
        CbTapToSkip();
    });
    listen(interruptHandler::OnAppplicationPauseEvent(), [this](bool paused) { OnPauseEvent(paused); });
    listen(EventsHandler::OnWicketEvent(), [this] {
        // Counts down from the challenge's allowance set at the start and stops at 0: with 3
        // wickets it goes 3, 2, 1, 0 and stays there.
        if (wicketsLeft > 0) --wicketsLeft;
    });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState prev, SubState cur) { CbOnSubstaeChanged(prev, cur); });
    listen(ActionGameDecision::onChellangeComplete(), [this] { CbOnChellangeComplete(); });
    listen(ActionGameDecision::OnCutscenePlay(), [this](CutsceneType type) { OnCutscenePlay(type); });
    listen(ActionGameDecision::OnStartUpMatchCutsceneEnded(),
           [this](MainCutsceneType main, CutsceneType type) { OnCutsceneEnded(main, type); });
    listen(CutsceneManager::CbOnCutsceneFinished(), [this](CutsceneType type) { CbOnCutsceneFinished(type); });
    listen(match::FielderRadarScript::OnRadarClickedEvent(), [this] { CbFielderRadarScript_OnRadarClickedEvent(); });
    listen(PopupFieldingSelction::OnFieldingChangedEvent(), [this] {
        // The radar is looked up at each change instead of being held, so a scene without one
        // simply ignores the event.
        if (auto* radar = world().findComponent<match::FielderRadarScript>())
            radar->CbFieldingChangedScript_OnFieldingChangedEvent();
    });
}

void UIScreenHUD::onDisable() { UIScreen::onDisable(); }

void UIScreenHUD::onDestroy() {
    // The pointer is cleared only while it still names this screen. If another screen has already
    // registered itself in its onStart, that registration must survive the end of this one.
    if (CutsceneManager* director = CutsceneManager::Instance(); director && director->screen == this)
        director->screen = nullptr;
    UIScreen::onDestroy();
}

void UIScreenHUD::InitHud() {
    UpdateHud();
    InitHudDynamicText();
    UpdateHudTeamText();
}

void UIScreenHUD::EnbaleHUDParent(bool enable) { group(_CanvasGroupHud, enable ? 1.f : 0.f, enable); }

void UIScreenHUD::ToggleHUD(bool isEnabled) {
    EnbaleHUDParent(isEnabled);
    // The tutorial's radar is left alone, both when the display is shown and when it is hidden.
    if (mode() == GameMode::FTUE) return;
    StateController* c = controller();
    // While the rain rule is worked out the radar keeps its present state, even when the display
    // is turned on. CbOnSubstaeChanged hides it on entry to that sub-state and shows it again on
    // leaving.
    const bool rainRule = c && c->CurrentState() && c->CurrentSubState() == SubState::INGAME_DLSCalculation;
    if (!rainRule) ShowRadar(isEnabled);
}

void UIScreenHUD::ShowRadar(bool on) {
    // In the nets the radar hides itself as it starts, and shows only round the batting dial:
    // it is told each time, or the dial would stand on the field without its ring.
    if (mode() == GameMode::NetPractice)
        if (auto* radar = world().findComponent<match::FielderRadarScript>(true)) radar->ShowRadar(on);
    show(_FieldindRadarParent, on);
}

void UIScreenHUD::resetField() {}

// After the frame's tasks, so that the prompt shows in the frame the wipe ends.
void UIScreenHUD::lateUpdate() {
    StateController* c = controller();
    if (c && c->CurrentState()) holdTapBehindWipe(*c, c->CurrentSubState());
    // The prompt is not read through a popup's dimmed backdrop or a panel: it waits until they go.
    if (_TapToContinuePrompt)
        if (auto* prompt = _TapToContinuePrompt->object().getComponent<mq::Text>()) {
            const bool covered = matchCovered();
            // Writes only on a change: enabled and covered being equal means the prompt is in the
            // wrong state. Enabled and covered gives setEnabled(false), disabled and uncovered
            // gives setEnabled(true), and the other two pairs need nothing.
            if (prompt->enabled() == covered) prompt->setEnabled(!covered);
        }
}

// Sets the shot controls anew each frame from the sub-state and from whether the stroke is still
// awaited, because the stroke can be played in the middle of INGAME_ThrowBall without a sub-state
// change to report it.
void UIScreenHUD::update() {
    UIScreen::update();
    StateController* c = controller();
    if (!c || !c->CurrentState()) return;
    const SubState sub = c->CurrentSubState();
    const bool batting = userBats();
    // While the delivery is in flight the batsman awaits his stroke until he has played it.
    const bool awaiting = match::BatsmanController::HANDLE_SWIPE;
    if (_UseNewControl) {
        // INGAME_StartBowling has no branch of its own while the user bats: what
        // CbOnSubstaeChanged showed on entry to it stands. During the throw the controls go as
        // soon as the stroke is played.
        if (!batting)
            show(_2019_Control_Parent, false);
        else if (sub == SubState::INGAME_ThrowBall)
            show(_2019_Control_Parent, awaiting);
        else if (sub != SubState::INGAME_StartBowling)
            show(_2019_Control_Parent, false);
    }
    const bool tutorial = mode() == GameMode::FTUE;
    if (joystick() && !tutorial) {
        // Off unless a rule below turns it on: through the whole of INGAME_StartBowling, then in
        // INGAME_ThrowBall only until the stroke is played. Both buttons follow the one value.
        bool on = false;
        if (batting && sub == SubState::INGAME_ThrowBall) on = awaiting;
        if (batting && sub == SubState::INGAME_StartBowling) on = true;
        show(_Button_Shot_Joystick, on);
        show(_DefenceButton, on);
    } else {
        if (batting && !tutorial && (sub == SubState::INGAME_StartBowling || sub == SubState::INGAME_ThrowBall)) {
            show(_LoftButton, true);
            // The loft button stays through the throw, while the defence button leaves once the
            // stroke has been played.
            show(_DefenceButton, sub == SubState::INGAME_StartBowling || awaiting);
        } else if (batting && !tutorial) {
            show(_DefenceButton, false);
            show(_LoftButton, false);
        }
        // The tutorial shows the defence button when it teaches it.
        if (!batting && !tutorial) show(_DefenceButton, false);
    }
}

// Reacts to each sub-state change, inside the broadcast itself. The order of the steps counts: the
// pre-game's Init returns after step 4, and step 7 is reached only for INGAME_TAPTOCONTINUE, since
// step 6 returns for all other sub-states.
void UIScreenHUD::CbOnSubstaeChanged(SubState prev, SubState cur) {
    StateController* c = controller();
    if (!c) return;
    // 1. The newer control sets.
    if (_UseNewControl) {
        if (cur == SubState::INGAME_StartBowling) {
            show(_2019_Control_Parent, true);
            if (joystick()) {
                show(_2019_PRO_Control_Parent, true);
                show(_2019_CASUAL_Control_Parent, false);
            } else {
                // The casual control's index mirrors the loft flag, 1 for a lofted shot and 0
                // otherwise, so the toggle agrees with a loft chosen before the run-up.
                mCasualControl_ShotModifierIndex = Constants::IS_LOFTED_SHOT ? 1 : 0;
                OnCasualToggleComplte();
                if (_CASUAL_ToggleImage)
                    if (auto* rt = _CASUAL_ToggleImage->getComponent<mq::RectTransform>()) {
                        const float x =
                            Constants::IS_LOFTED_SHOT ? -mCasualToogleInitialXPos : mCasualToogleInitialXPos;
                        // The toggle's two places mirror each other about x = 0: with an initial x
                        // of 40 it stands at -40 for a lofted shot and at 40 otherwise. Its y is
                        // kept.
                        rt->setAnchoredPosition({x, rt->anchoredPosition().y});
                    }
                show(_2019_PRO_Control_Parent, false);
                show(_2019_CASUAL_Control_Parent, true);
            }
            mStartControlInput = false;
        }
    }
    if (cur == SubState::INGAME_TAPTOCONTINUE) mStartControlInput = false;
    // Control input opens with the throw. Tap to continue closes it again, and with the newer
    // controls so does the start of the bowling.
    if (cur == SubState::INGAME_ThrowBall) mStartControlInput = true;

    // 2. The display around replays, reviews and the rain rule.
    if (cur == SubState::INGAME_TAPTOCONTINUE) {
        SetDefenceButtonPositon();
        // Brings the display back before each ball, whatever hid it: a replay, a review, the rain
        // rule or the tutorial's start.
        group(canvasGroup, 1, true);
        ShowRadar(true);
        // The computer's own choice of the next batsman or bowler changes no score: the strip
        // shows who is out there before each ball all the same.
        UpdateHud();
    } else if (cur == SubState::INGAME_DLSCalculation || cur == SubState::GameDecision_Replay ||
               cur == SubState::INGAME_DRS) {
        // Leaving a review or the rain rule undoes this through the branch below, unless the next
        // sub-state hides the display too. After a replay this method brings it back only at the
        // next tap to continue.
        group(canvasGroup, 0, false);
        ShowRadar(false);
    } else if (prev == SubState::INGAME_DRS || prev == SubState::INGAME_DLSCalculation) {
        group(canvasGroup, 1, true);
        ShowRadar(true);
    }

    // 3. The defence button with joystick control.
    if (joystick() && mode() != GameMode::FTUE) {
        // With joystick control update() writes this button each frame as well; setting it here
        // makes it right already within the broadcast, before the next update.
        if (!userBats())
            show(_DefenceButton, false);
        else if (cur == SubState::INGAME_StartBowling)
            show(_DefenceButton, true);
        else if (prev == SubState::INGAME_ThrowBall)
            show(_DefenceButton, false);
    }

    // 4. The pre-game's start.
    if (cur == SubState::Init && c->CurrentState() && c->CurrentState()->_MyStateName == IngameState::PreGame) {
        // The return keeps Init out of the steps below: it shows no panel, and it does not turn
        // the pause function off as the other pre-game sub-states do in step 6.
        show(_Button_Shot_Joystick, !joystick() ? false : userBats());
        return;
    }

    subStateShowsPanels(cur);

    // 5.
    if (cur == SubState::INGAME_ShowPitch && mode() == GameMode::VAZ &&
        Constants::CURR_VAZ_SUB_MODE != VazSubGameMode::QUICK_MATCH)
        show(_GroundText, true);
    if (cur == SubState::INGAME_ThrowBall) EnablePauseFunctionnality(false);
    if (cur == SubState::INGAME_OnShoot || cur == SubState::INGAME_SetBallResult) show(_LoftButton, false);

    // 6.
    if (mode() == GameMode::NetPractice) {
        if (cur == SubState::INGAME_StartBowling) resetNetPracticeHud();
        // While the result is judged the display and, through ToggleHUD, the radar go away. They
        // come back in step 7, before the next ball.
        if (cur == SubState::GameDecision_ValidateResult) {
            ToggleHUD(false);
            EnablePauseFunctionnality(false);
            return;
        }
        if (cur != SubState::INGAME_TAPTOCONTINUE) {
            EnablePauseFunctionnality(false);
            return;
        }
    } else {
        if (cur == SubState::GameDecision_ValidateResult) ToggleHUD(false);
        // Outside INGAME_TAPTOCONTINUE the pause function is turned off here; step 7 turns it on
        // again, so pausing is offered between balls.
        if (cur != SubState::INGAME_TAPTOCONTINUE) {
            EnablePauseFunctionnality(false);
            return;
        }
    }

    // 7. Tap to continue, before each ball.
    if (mode() != GameMode::NetPractice) resetField();
    // The arrow belongs to the bowling side, so it is hidden while the user bats and throughout
    // the tutorial.
    _SelectionArrow ? _SelectionArrow->setActive(!userBats() && mode() != GameMode::FTUE) : void();
    show(_LoftButton, !joystick() && userBats());
    // During a paid simulation the display is not brought back, so it stays as the simulation left
    // it.
    if (!(_UiScreeenHolder && _UiScreeenHolder->isAutoPlay)) ToggleHUD(true);
    // A loft chosen for the last ball does not carry over to this one. The flag is cleared before
    // the sprites are refreshed, so that they are drawn for the new value.
    Constants::IS_LOFTED_SHOT = false;
    UpdateLoftButtonSprite();
    if (auto* lessons = tutorial(); lessons && mode() == GameMode::FTUE) lessons->UpdateLoftButtonSprite();
    if (mode() != GameMode::NetPractice && mode() != GameMode::FTUE) UpdateSuperBatButtonStatus();
    if (mIsGameSettingChanged) {
        // The flag must be cleared before the request below: the request enters this method again
        // for the same sub-state, and with the flag still set it would go on requesting without
        // end.
        mIsGameSettingChanged = false;
        // A control type changed in the settings waits in mCurrControlTypeHolder until this point
        // between two balls. It is applied before the re-entry, so that the inner run lays the
        // buttons out for the new type.
        Constants::SetCurrentControlModeType(mCurrControlTypeHolder);
        // Entered again inside this broadcast: the inner entry runs to its end first, and
        // this one stops here so that it does not undo what the inner one set up.
        c->RequestSubState(SubState::INGAME_TAPTOCONTINUE);
        return;
    }
    EnablePauseFunctionnality(true);
    // The tap is enabled last, once the buttons, the display and the control type are ready for
    // the ball.
    EnableTapButton(true);
}

/// The pre-game's panel steps: each sub-state shows its panel.
void UIScreenHUD::subStateShowsPanels(SubState cur) {
    // Sub-states without a case show no panel and fall through to the rest of CbOnSubstaeChanged,
    // which called this.
    switch (cur) {
    case SubState::PREGAME_ShowBatsmanSquadUI:
        ShowSquadDetaulsUI();
        break;
    case SubState::PREGAME_ShowMatchConditionTeamName:
        ShowMatchConditionAndTeamNames();
        break;
    case SubState::PREGAME_ShowPitchCondition:
        ShowPitchCondition();
        break;
    case SubState::PREGAME_ShowMatchDetailsUI:
        ShowMatchDetaulsUI();
        break;
    case SubState::PREGAME_ShowTossUI:
        ShowTossSelectionUI();
        break;
    case SubState::PREGAME_BATTING_BOWLING:
        ShowBattingBowlingSelectionUI();
        break;
    case SubState::PREGAME_OpeningBatsman:
        ShowOpeningBatsmanSelection();
        break;
    case SubState::PREGAME_NextBatsman:
        // The same choice that the chooseNextBatsman callback opens for a batting user, reached
        // here through the pre-game's own step.
        ShowSelectUpcomingBatsman();
        break;
    case SubState::PREGAME_OpeningBowler:
        ShowSelectOpeningBowler();
        break;
    case SubState::PREGAME_ExhibitionNextBowler:
        ShowExhibitionRunningMatchNextBowler();
        break;
    // The direction tutorial and a finished cut-scene share one handler, which gets no argument
    // and so has to find out the situation for itself.
    case SubState::PREGAME_ShowDirectionTutorial:
    case SubState::INGAME_CUTSCENE_FINISHED:
        OnCutsceneStateChanged();
        break;
    case SubState::GameDecision_MatchSummery:
        ShowMatchSummery();
        break;
    case SubState::GameDecision_WinningCutScene:
        ShowWinningPopup();
        break;
    case SubState::INGAME_OnShoot:
    case SubState::INGAME_SetBallResult:
        // This switch only hides the button, from the stroke on; showing it again is done
        // elsewhere.
        EnableFloatAdButton(false);
        break;
    default:
        break;
    }
}

// Null when the layout has no tutorial object or the object lacks the component. The result does
// not depend on the mode, so callers test the mode as well.
InGameFTUE* UIScreenHUD::tutorial() const { return _InGameFTUE ? _InGameFTUE->getComponent<InGameFTUE>() : nullptr; }

// Runs as the nets open and again at each start of the bowling, so that a verdict on the last
// stroke does not stand over the next ball. Without the nets' panel it does nothing.
void UIScreenHUD::resetNetPracticeHud() {
    if (auto* nets = _NetPracticeHudRef ? _NetPracticeHudRef->getComponent<NetPracticeHud>() : nullptr)
        nets->ResetHud(false);
}
