// The overlays that keep step with the cut-scenes: the pre-match panels hidden at each new
// cut-scene, the player cards, the skip prompt shown a second after it is allowed, the
// tap to continue before each delivery and the arrow that switches the bowling side.

#include "ui/match/ui_screen_hud.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/bowling/bowler_controller.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/card_container.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/inagame_card_display.h"
#include "ui/match/popup_fielding_selection.h"
#include "ui/match/rain_panels.h"
#include "ui/match/tap_to_continue_position.h"

namespace {

void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void UIScreenHUD::OnCutscenePlay(CutsceneType type) {
    HideAllPanels();
    switch (type) {
    // The pitch view clears the card away before it brings up the tap button.
    case CutsceneType::PITCH_VIEW_CUTSCENE:
        if (InagameCardDisplay* display = cardDisplay()) display->CloseCardInfoPanel();
        show(_CardShowParent, false);
        EnableTapButton(true);
        break;
    // Passing false also cancels a prompt that is still waiting out its second, so none appears
    // during these scenes.
    case CutsceneType::MATCH_START_FINISHED:
    case CutsceneType::EVENT_BATSMAN_FIFTY_CELEBARTION:
    case CutsceneType::EVENT_BATSMAN_HUNDRED_CELEBARTION:
        EnableSkipButton(false);
        break;
    // The end of the sequence counts as a tap on the card, so the card flow moves on without
    // waiting for the user.
    case CutsceneType::FINISHED:
        CbOnCardTapClicked();
        break;
    case CutsceneType::EVENT_109_Both_Team_Hand_Shake_96:
        // The handshake is seen without the result over it; the player of the match brings it back.
        HideManOtheMatchPopup(true);
        break;
    case CutsceneType::EVENT_94_MAN_OF_THE_MATCH_82:
        ShowManOfTheMatch();
        break;
    default:
        break;
    }
}

void UIScreenHUD::OnCutsceneEnded(MainCutsceneType, CutsceneType type) {
    if (type == CutsceneType::STADIUM_CUTSCENE) ShowPanel(CutsceneUIType::MATCH_CONDITION_TEAM_NAMES, false);
    if (type == CutsceneType::PITCH_VIEW_CUTSCENE) ShowPanel(CutsceneUIType::PITCH_CONDITION, false);
    // Of the modes that pass through here, only the exhibition sets up its HUD at this point.
    if (type == CutsceneType::MATCH_START_FINISHED && Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH)
        InitHud();
}

void UIScreenHUD::CbOnCutsceneFinished(CutsceneType) {
    // The end of a cut-scene takes its card with it; the back key acts again.
    if (_CardShowParent && _CardShowParent->activeSelf()) mIsCardPackShown = false;
    if (InagameCardDisplay* display = cardDisplay()) display->CloseCardInfoPanel();
    show(_CardShowParent, false);
}

void UIScreenHUD::CbOnChellangeComplete() {
    ShowRadar(false);
    EnbaleHUDParent(false);
}

void UIScreenHUD::OnCutsceneFinished() {
    show(cutsceneTapToSkip, false);
    EnbaleHUDParent(true);
    ShowRadar(true);
}

void UIScreenHUD::OnCutsceneStateChanged() { EnableSkipButton(false); }

// Whatever the argument, the prompt is hidden and the waiting task stopped first, so two calls in
// a row leave one timer and the second restarts the full second. Without the stop, an earlier
// timer could bring the prompt back after it was switched off.
void UIScreenHUD::EnableSkipButton(bool enable) {
    show(cutsceneTapToSkip, false);
    skipTask_.stop();
    if (enable) skipTask_ = run(showSkipPromptLater());
}

mq::Task UIScreenHUD::showSkipPromptLater() {
    co_await mq::seconds(1);
    show(cutsceneTapToSkip, true);
}

void UIScreenHUD::UpdateTapToContinuePosition(TapPosition position) {
    if (auto* places = _HudAllObject ? _HudAllObject->getComponent<TapToContinuePosition>() : nullptr)
        places->UpdatePosition(position);
}

void UIScreenHUD::UpdateTapToContinuePosition(CutsceneType type) {
    if (auto* places = _HudAllObject ? _HudAllObject->getComponent<TapToContinuePosition>() : nullptr)
        places->UpdatePosition(type);
}

// Raises mIsCardPackShown with the card; CbOnCardTapClicked lowers it again, as does
// CbOnCutsceneFinished while the card's parent is still active. Nothing changes when the
// controller or the display is missing.
void UIScreenHUD::ShowBatsmanCentury(int batsmanIndex) {
    StateController* c = controller();
    InagameCardDisplay* display = cardDisplay();
    if (!c || !display) return;
    mIsCardPackShown = true;
    show(_CardShowParent, true);
    display->UpdateBatsmanCenturyPanel(*c, batsmanIndex);
}

void UIScreenHUD::EnableTapButton(bool enable) {
    // An explicit call overrides the hold of holdTapBehindWipe: a button switched off here is not
    // brought back when the branded effect ends.
    mTapHeldBehindWipe = false;
    show(_TapToContinueInGameButton, enable);
}

// Takes the tap button away while the branded effect plays and remembers that it did so. It does
// not wait for the effect itself, so it has to be called again once the effect is over for the
// button to return.
void UIScreenHUD::holdTapBehindWipe(const StateController& c, SubState sub) {
    if (!_TapToContinueInGameButton) return;
    if (c.brandedEffectPlaying && _TapToContinueInGameButton->activeSelf()) {
        show(_TapToContinueInGameButton, false);
        mTapHeldBehindWipe = true;
    } else if (mTapHeldBehindWipe && !c.brandedEffectPlaying) {
        mTapHeldBehindWipe = false;
        // The match may have moved on while the button was hidden, so it returns only if the tap
        // is still being waited for. The hold is dropped either way.
        if (sub == SubState::INGAME_TAPTOCONTINUE) show(_TapToContinueInGameButton, true);
    }
}

// Tells whether a popup, a cut-scene panel or one of the two rain panels stands over the match.
// Panels are tested in the hierarchy, so one that is switched on under a hidden parent does not
// count.
bool UIScreenHUD::matchCovered() const {
    if (Popup::CURR_POPUP_ID > 0) return true;
    for (const CutsceneUI& panel : cutsceneUIs)
        if (panel.huds && panel.huds->activeInHierarchy()) return true;
    if (const auto* rain = world().findComponent<RainPanels>())
        for (const auto& shown : {rain->_ADUiParent, rain->_StausUiParent})
            if (shown && shown->activeInHierarchy()) return true;
    return false;
}

void UIScreenHUD::EnableFloatAdButton(bool enable) { show(_FloatAdButton, enable); }

void UIScreenHUD::CbTapToSkip() {
    switch (Constants::CURR_CUTSCENE_TYPE) {
    case CutsceneType::STADIUM_CUTSCENE: {
        AdvertisingManager* ads = AdvertisingManager::instance();
        // The ad's callback is empty and the skip is raised straight after the call, so the
        // cut-scene's flow does not hang on the ad's result.
        if (ads && ads->CanShowForcedAd())
            ads->ShowExhibitionForcedAds([](int) {}, ExhibitionAdLocation::PLAYING_ELEVEN);
        ActionGameDecision::OnCutsceneSkipClicked().raise();
        break;
    }
    case CutsceneType::TOSS_CUTSCENE:
        // The toss needs an answer before play can go on, so skipping it selects option 0 for the
        // user instead of raising the skip event.
        CbOnBattingBowlingSelected(0);
        EnableSkipButton(false);
        break;
    default:
        ActionGameDecision::OnCutsceneSkipClicked().raise();
        break;
    }
}

void UIScreenHUD::CbOnInGameTapButtonClicked() {
    // While bowling, a touch on the arrow belongs to the arrow. Leaving here keeps the tap button
    // up and the delivery waiting; without this check, switching sides would also start the ball.
    if (Constants::IS_BOWLING_MODE && IsPointerOver3DArrowObject()) return;
    if (Constants::IS_BOWLING_MODE) show(_SelectionArrow, false);
    EnableTapButton(false);
    StateController* c = controller();
    // The sub-state is checked so that a late tap cannot pull the match back to showing the pitch.
    if (c && c->CurrentSubState() == SubState::INGAME_TAPTOCONTINUE) moveTo(SubState::INGAME_ShowPitch);
}

void UIScreenHUD::SetSelectionArrowPos(BowlingDeliverySide side) {
    if (!_SelectionArrow) return;
    mq::Vec3 p = _SelectionArrow->position();
    // Only x depends on the side; y stays as placed, and z changes in net practice alone.
    p.x = side == BowlingDeliverySide::AroundTheWicket ? 1.3f : -1.3f;
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) p.z = 8;
    _SelectionArrow->setPosition(p);
}

bool UIScreenHUD::IsPointerOver3DArrowObject() const {
    if (!_SelectionArrow || !mq::UiSystem::exists()) return false;
    const auto& touches = mq::UiSystem::current().touches();
    mq::Camera* camera = mq::Camera::main(world());
    // With no touch or no main camera there is no ray to cast, and the answer is no.
    if (touches.empty() || !camera) return false;
    // The ray goes through the latest touch and reaches 100 units. A layer setting of 0 stands for
    // all layers, so an unset mask still finds the arrow.
    auto hit =
        mq::Physics::raycast(camera->screenToRay(touches.back().position), 100,
                             static_cast<mq::LayerMask>(_SelctionArrowLayer ? _SelctionArrowLayer : mq::kAllLayers));
    // The hit is matched by object name, so a collider on a child with another name does not count
    // as the arrow.
    return hit && hit->object().name() == _SelectionArrow->name();
}

void UIScreenHUD::CbWorldSpaceTouch_OnWorldSpaceTouchEventEvent(mq::Object&) {
    // The bowler is placed on the other side once this frame is over.
    run(atEndOfFrame([this] {
        // Everything is looked up inside the deferred function, so it sees the match as it is at
        // the end of the frame and not as it was at the touch.
        StateController* c = controller();
        Gamedata* g = gameDataRef();
        auto* bowler = world().findComponent<match::BowlerController>();
        if (!c || !g || !bowler) return;
        const GameMode mode = Constants::CURR_GAME_MODE;
        // These two modes take the bowler's type from the net practice data and return even when
        // there is none; they never fall through to the decks.
        if (mode == GameMode::NetPractice || mode == GameMode::FTUE) {
            if (c->container && c->container->_NetPracticeDataContainer)
                bowler->InitBowler(static_cast<BowlerType>(c->container->_NetPracticeDataContainer->_BowlerType), true);
            return;
        }
        // The deck must be that of the side in the field: in an exhibition, the user's own deck
        // while he bowls and the opponent's while he bats. Other modes ask the events handler for
        // it.
        const std::vector<model::CardRef>* deck = nullptr;
        if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && g->exhibitionChallengeData)
            deck =
                Constants::IS_BOWLING_MODE ? &g->exhibitionChallengeData->myDeck : &g->exhibitionChallengeData->oppDeck;
        else if (c->_EventsHandler)
            deck = &c->_EventsHandler->FieldingDeck();
        const int i = g->oppBowlerIndex;
        // Without a valid card at the bowler's index the current bowler stays as he is.
        if (!deck || i < 0 || i >= static_cast<int>(deck->size()) || !(*deck)[i]) return;
        bowler->InitBowler(static_cast<BowlerType>((*deck)[i]->bowlertype), true);
    }));
}

// The function is taken by value so that the coroutine keeps its own copy; a reference to the
// caller's temporary would dangle after the wait.
mq::Task UIScreenHUD::atEndOfFrame(std::function<void()> fn) {
    co_await mq::endOfFrame();
    fn();
}

void UIScreenHUD::CbFielderRadarScript_OnRadarClickedEvent() {
    StateController* c = controller();
    match::FielderManager* fielders = match::FielderManager::instance();
    if (!popupFieldingSelection || !_UiScreeenHolder || !c || !fielders) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupFieldingSelction>(*popupFieldingSelection);
    // The popup is remembered because CbOnFeildingRadarClose needs it to close it when its result
    // arrives.
    mPopupFieldingSelection = &popup;
    popup.InitFieldingSelction(*fielders, *c);
    popup.SetResult([this](int r) { CbOnFeildingRadarClose(r); });
}

// The result is ignored: whichever way the popup is left, the field is set up again from the
// current preset of the batting grid in use. Without a controller or fielders the popup still
// closes, but the field is left alone.
void UIScreenHUD::CbOnFeildingRadarClose(int) {
    if (mPopupFieldingSelection) mPopupFieldingSelection->ClosePopupAbstarct();
    StateController* c = controller();
    match::FielderManager* fielders = match::FielderManager::instance();
    if (!c || !fielders) return;
    if (c->_UseNewGridBatting)
        fielders->SetupField(fielders->CurrNewFielderPreset);
    else
        fielders->SetupField(fielders->CurrFielderPreset);
}

InagameCardDisplay* UIScreenHUD::cardDisplay() const {
    return _CardShowParent ? _CardShowParent->getComponent<InagameCardDisplay>() : nullptr;
}

// Opens the card of the bowler or of an opening batsman. Among the batsmen the current sub-state
// decides: the non-striker has a sub-state of his own, and any other shows the striker.
void UIScreenHUD::ShowPlayerCard(bool isBowler) {
    StateController* c = controller();
    Gamedata* g = gameDataRef();
    InagameCardDisplay* display = cardDisplay();
    if (!c || !g || !c->_EventsHandler || !display) return;
    const auto& batting = c->_EventsHandler->BattingDeck();
    const auto& bowling = c->_EventsHandler->FieldingDeck();
    // An index outside the deck yields a null card, which is still handed to the display after the
    // card's parent has been shown.
    auto at = [](const std::vector<model::CardRef>& deck, int i) {
        return i >= 0 && i < static_cast<int>(deck.size()) ? deck[i] : nullptr;
    };
    mIsCardPackShown = true;
    show(_CardShowParent, true);
    if (isBowler) {
        display->ShowSingleCard(at(bowling, g->oppBowlerIndex), true);
    } else if (c->CurrentSubState() == SubState::PREGAME_ShowOpeningBatsmanNonStrikerCardUI) {
        display->ShowBatsmanNonStriker(at(batting, g->nonStrikerBatsmanIndex));
    } else {
        display->ShowOpeningBatsManCard(at(batting, g->strikerBatsmanIndex));
    }
}

void UIScreenHUD::ShowBatsmanCard() {
    StateController* c = controller();
    Gamedata* g = gameDataRef();
    InagameCardDisplay* display = cardDisplay();
    if (!c || !g || !c->_EventsHandler || !display) return;
    const auto& batting = c->_EventsHandler->BattingDeck();
    // The new batsman's index counts batting records, not cards, so the record's cardIndex leads
    // to the deck. Record 2 with cardIndex 5 shows card 5; if that record is missing or its
    // cardIndex is -1, the record number serves as the deck position and card 2 is shown.
    const int record = g->currNewBatsmanIndex;
    int index = record >= 0 && record < static_cast<int>(g->batsmanContainerList.size())
                    ? g->batsmanContainerList[record].cardIndex
                    : -1;
    if (index < 0) index = record;
    mIsCardPackShown = true;
    show(_CardShowParent, true);
    display->ShowSingleCard(index >= 0 && index < static_cast<int>(batting.size()) ? batting[index] : nullptr, false);
}

void UIScreenHUD::OnIngameTutorialClicked() { moveTo(SubState::PREGAME_ShowOpeningBatsmanCardUI); }

// Advances the card sequence by the current state. Before the match the order is opening batsman,
// non-striker, bowler and then the final cut-scene, one step per tap; during a game decision it is
// the batsman and then the bowler. Other states only clear the card flag.
void UIScreenHUD::CbOnCardTapClicked() {
    mIsCardPackShown = false;
    StateController* c = controller();
    if (!c || !c->CurrentState()) return;
    const SubState sub = c->CurrentSubState();
    const IngameState state = c->CurrentState()->_MyStateName;
    if (state == IngameState::PreGame) {
        show(_CardShowParent, false);
        if (sub == SubState::PREGAME_ShowOpeningBowlerCardUI)
            FinalCutscenStart();
        else if (sub == SubState::PREGAME_ShowOpeningBatsmanNonStrikerCardUI)
            moveTo(SubState::PREGAME_ShowOpeningBowlerCardUI);
        else if (sub == SubState::PREGAME_ShowOpeningBatsmanCardUI)
            moveTo(SubState::PREGAME_ShowOpeningBatsmanNonStrikerCardUI);
        return;
    }
    if (state != IngameState::GameDecision) return;
    if (sub == SubState::GameDecision_ShowBatsManCard) moveTo(SubState::GameDecision_ShowBowlerCard);
    // The sub-state is read afresh instead of reusing sub, so if the move above has already
    // reached the bowler's card, the same call also finishes the decision.
    if (c->CurrentSubState() == SubState::GameDecision_ShowBowlerCard) {
        show(_CardShowParent, false);
        EnbaleHUDParent(true);
        ShowRadar(true);
        c->_IsGameDecisionCompleted = true;
    }
}

// Does not switch the state itself: it marks the decision of the state's first transition, so the
// order of the transitions matters here.
void UIScreenHUD::FinalCutscenStart() {
    show(_CardShowParent, false);
    StateController* c = controller();
    if (States* state = c ? c->CurrentState() : nullptr; state && !state->transitions.empty())
        state->transitions.front().decision->_ChangeState = true;
}

void UIScreenHUD::ShowMatchSummery() { show(matchSummery, true); }

void UIScreenHUD::CbOnMatchSummeryClicked() {
    show(matchSummery, false);
    moveTo(SubState::GameDecision_ShowBowlerCard);
}
