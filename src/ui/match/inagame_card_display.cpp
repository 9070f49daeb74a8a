/*
 * Lays player cards, a batsman's score panel or tutorial pages over the match HUD and handles the
 * taps on them. The card widgets are built once from a template; showing a card fills one, hides
 * the others and runs a coroutine that makes it tappable. A tap turns a tutorial page or starts
 * the closing coroutine, which decides by the current cutscene what to hide and whether to tell
 * the HUD. The end of an entry cutscene takes the same path without a tap. Two flags steer this:
 * mIsAnimyplaying blocks a second closing, and isSkipClicked records that the user tapped.
 */
#include "ui/match/inagame_card_display.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/batting/batsman_controller.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_script.h"
#include "modes/events/scenarios/scenario_sides.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "teams/model/team_data.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_teams.h"
#include "ui/match/pre_match_panels.h"
#include "ui/match/ui_screen_hud.h"

#include <cctype>

namespace {

constexpr int kHundred = 100;

// A reference that is not set is passed over, so a panel without one of its texts still fills the
// rest.
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
// Acts on the object that carries the component, not on the component alone.
template <class C>
void showComponent(const mq::Ref<C>& c, bool on) {
    if (c) c->object().setActive(on);
}
// A missing card and a card without a name both give an empty string.
std::string cardName(const model::CardRef& card) { return card ? card->name.value_or("") : ""; }

/// The card of the batting side at a deck position, or null.
model::CardRef battingCard(const StateController& c, int index) {
    // Without an events handler there is no deck to look in; an index outside the deck gives null
    // as well, which cardName turns into an empty name.
    if (!c._EventsHandler) return nullptr;
    const auto& deck = c._EventsHandler->BattingDeck();
    return index >= 0 && index < static_cast<int>(deck.size()) ? deck[index] : nullptr;
}

} // namespace

void BatsmanInfoPanel::describe(mq::Fields& f) {
    f("txtPlayerName", txtPlayerName);
    f("txtTotalRuns", txtTotalRuns);
    f("txtBalls", txtBalls);
    f("txt4s", txt4s);
    f("txt6s", txt6s);
    f("txtStrikeRate", txtStrikeRate);
    f("txtFOW", txtFOW);
    f("txtFOWHeading", txtFOWHeading);
    f("fielderTitle_1", fielderTitle_1);
    f("fielder_1", fielder_1);
    f("fielderTitle_2", fielderTitle_2);
    f("fielder_2", fielder_2);
    f("flagImg", flagImg);
    f("txtHeading", txtHeading);
}

// Writes one batsman's figures. An empty fowString means there is no fall of wicket to report, and
// its heading is then hidden.
void BatsmanInfoPanel::UpdateInformation(const std::string& playerName, const BatsmanScoreContainer& record,
                                         const std::string& fowString) {
    setText(txtPlayerName, playerName);
    // The star marks a batsman who is not out: 57 runs read "57*" until he is dismissed and "57"
    // afterwards.
    setText(txtTotalRuns, std::to_string(record.run) + (record.isout ? "" : "*"));
    setText(txtBalls, std::to_string(record.ball));
    setText(txt4s, std::to_string(record.numberOfFours));
    setText(txt6s, std::to_string(record.numberOfSixes));
    setText(txtStrikeRate, record.GetStrikerRate());
    showComponent(txtFOWHeading, !fowString.empty());
    setText(txtFOW, fowString);
}

// Fills the panel for a dismissal. The return on a bad index comes before the first text is
// written, so the panel then keeps its former contents.
void BatsmanInfoPanel::UpdateInfo(StateController& c) {
    // Has to be set first: updateFlag and UpdateFielderNames take the controller from this member,
    // not from an argument.
    refStateController = &c;
    if (!c._GameData || !c._EventsHandler) return;
    const Gamedata& g = *c._GameData;
    // The later tests override the earlier ones. With striker 3, non-striker 5 and batsman 3 run
    // out on the last ball of an over, the index goes from 3 to 5 and back to 3. A run-out names
    // its batsman directly because either of the two may be the one out.
    int index = g.strikerBatsmanIndex;
    if (c._EventsHandler->IsOverLastBall()) index = g.nonStrikerBatsmanIndex;
    if (c.currBallGameEvent == GameEvents::OUT_RUNOUT) index = g._CurrRunOutBatsmanIndex;
    if (index < 0 || index >= static_cast<int>(g.batsmanContainerList.size())) return;
    // Runs before wickets: 142 for 5 reads "142/5".
    const std::string fow = std::to_string(g.TeamRuns) + "/" + std::to_string(g.TeamWickets);
    setText(txtHeading, "OUT");
    UpdateInformation(cardName(battingCard(c, index)), g.batsmanContainerList[index], fow);
    updateFlag(false);
    UpdateFielderNames(false);
}

// Fills the same panel for a milestone. The caller names the batsman, and the fall of wicket and
// the fielders' lines stay empty.
void BatsmanInfoPanel::UpdateCenturyInfoInfo(StateController& c, int batsmanindex) {
    refStateController = &c;
    if (!c._GameData) return;
    const Gamedata& g = *c._GameData;
    if (batsmanindex < 0 || batsmanindex >= static_cast<int>(g.batsmanContainerList.size())) return;
    // Only the hundred is tested: 104 runs give the hundred's heading and 73 the fifty's. That a
    // milestone was reached at all is for the caller to know.
    setText(txtHeading,
            g.batsmanContainerList[batsmanindex].run >= kHundred ? uiText("card_hundred") : uiText("card_fifty"));
    UpdateInformation(cardName(battingCard(c, batsmanindex)), g.batsmanContainerList[batsmanindex], "");
    updateFlag(true);
    UpdateFielderNames(true);
}

// Chooses the picture by game mode. A scenario shows the user's country, if the team tables are
// there. In Score mode only a milestone gets a flag and a dismissal gets none. The other modes
// show one in both cases.
void BatsmanInfoPanel::updateFlag(bool century) {
    const StateController* c = refStateController.get();
    if (!flagImg || !c) return;
    std::string flag;
    const GameMode mode = Constants::CURR_GAME_MODE;
    if (mode == GameMode::SCENARIO) {
        if (const model::TeamTables* tables = MatchTeams::Tables())
            flag = tables->countries.GetCountryFlag(ScenarioSides::_Scenario_User_Country());
    } else if (mode != GameMode::Score || century) {
        // The batting side's flag or logo, as the score strip names the sides.
        const MatchTeams teams = MatchTeams::read(c, c->container.get(), /*shortNames=*/false);
        // In bowling mode the user's side is in the field, so the side batting is the opponent.
        flag = Constants::IS_BOWLING_MODE ? teams.opp.flag : teams.own.flag;
    }
    // An empty name hides the image, so the flag from an earlier call does not linger.
    flagImg->object().setActive(!flag.empty());
    setSpriteByName(flagImg.get(), flag);
}

// Fills two rows, each with a title and a name, according to how the batsman got out.
void BatsmanInfoPanel::UpdateFielderNames(bool iscenturyPanel) {
    // All four texts are switched on first, because an earlier dismissal may have hidden a row.
    // The loop goes over pointers, so the references themselves are not copied.
    for (const auto* t : {&fielderTitle_1, &fielder_1, &fielderTitle_2, &fielder_2}) showComponent(*t, true);
    if (iscenturyPanel) {
        for (const auto* t : {&fielderTitle_1, &fielder_1, &fielderTitle_2, &fielder_2}) setText(*t, "");
        return;
    }
    const StateController* c = refStateController.get();
    if (!c || !c->_GameData || !c->_EventsHandler) return;
    const Gamedata& g = *c->_GameData;
    // The bowler is of the side in the field.
    const auto& fielding = c->_EventsHandler->FieldingDeck();
    // An index outside the fielding deck leaves the bowler's name empty.
    const std::string bowler = g.oppBowlerIndex >= 0 && g.oppBowlerIndex < static_cast<int>(fielding.size())
                                   ? cardName(fielding[g.oppBowlerIndex])
                                   : "";
    const auto* batsman = world().findComponent<match::BatsmanController>();
    // Leg before has no case of its own in the switch; the batsman's controller is asked instead,
    // and its answer overrides the wording of the caught and run-out events.
    const bool lbw = batsman && batsman->ISLBWOut();
    switch (c->currBallGameEvent) {
    case GameEvents::OUT_BOWLED:
        setText(fielderTitle_1, uiText("card_dismissal_bowled"));
        setText(fielder_1, bowler);
        // Bowled needs the bowler alone, so he takes the first row and the second is hidden.
        showComponent(fielderTitle_2, false);
        showComponent(fielder_2, false);
        break;
    case GameEvents::OUT_CAUGHT:
    case GameEvents::OUT_RUNOUT:
        if (lbw) {
            // Leg before uses the second row for its title and the bowler, and hides the first, as
            // no fielder took part.
            showComponent(fielderTitle_1, false);
            showComponent(fielder_1, false);
            setText(fielderTitle_2, uiText("scorecard_lbw"));
            setText(fielder_2, bowler);
        } else {
            const bool runOut = c->currBallGameEvent == GameEvents::OUT_RUNOUT;
            setText(fielderTitle_1, uiText(runOut ? "card_dismissal_run_out" : "card_dismissal_caught"));
            // The same source names the fielder for a catch and for a run-out.
            setText(fielder_1, match::FielderScript::CATCH_FIELDERNAME());
            // A run-out is the fielder's alone: no bowler's line under it.
            showComponent(fielderTitle_2, !runOut);
            showComponent(fielder_2, !runOut);
            setText(fielderTitle_2, uiText("card_dismissal_bowled"));
            setText(fielder_2, bowler);
        }
        break;
    default:
        break;
    }
}

void InagameCardDisplay::describe(mq::Fields& f) {
    f("cardTemplate", cardTemplate);
    f("strikerParent", strikerParent);
    f("nonStrikerParent", nonStrikerParent);
    f("singleParent", singleParent);
    f("tintImage", tintImage);
    f("tintCodes", tintCodes);
    f("_HeadindText", _HeadindText);
    f("_HeadindHandText", _HeadindHandText);
    f("_SingleCardHeadindText", _SingleCardHeadindText);
    f("_DoubleCardStrikerHandText", _DoubleCardStrikerHandText);
    f("statsViewer", statsViewer);
    f("contentAnimator", contentAnimator);
    f("batsmanInfoPanel", batsmanInfoPanel);
    f("_TapButton", _TapButton);
    f("_TapText", _TapText);
    f("_TutorialObject", _TutorialObject);
    f("_TutorialAnim_List", _TutorialAnim_List);
    f("_UiScreenHudRef", _UiScreenHudRef);
    // The callbacks are registered by name beside the fields. The lambdas capture this, so an
    // operation must not outlive the component.
    f.operation("CbOnCardTapClicked", [this] { CbOnCardTapClicked(); });
    f.operation("CbOnCloseButtonClicked", [this] { CbOnCloseButtonClicked(); });
    f.operation("CbOnSkipTutorialButtonClicked", [this] { CbOnSkipTutorialButtonClicked(); });
}

// Builds the card widgets, one under each parent. Without a template none is made, and setCard
// later returns on the null widget.
void InagameCardDisplay::onCreate() {
    if (!cardTemplate) return;
    auto make = [this](const mq::Ref<mq::Object>& parent) -> mq::Ref<CardContainer> {
        if (!parent) return {};
        auto& widget = cardTemplate->instantiate<CardContainer>(parent.get());
        if (auto* rt = widget.object().getComponent<mq::RectTransform>()) {
            // Anchors at opposite corners with no offset and no extra size make the card fill its
            // parent, whatever size that has.
            rt->setAnchors({0, 0}, {1, 1});
            rt->setAnchoredPosition({0, 0});
            rt->setSizeDelta({0, 0});
        }
        return &widget;
    };
    mOpeningBatsManStriker_CardContainer = make(strikerParent);
    mOpeningBatsManNonStriker_CardContainer = make(nonStrikerParent);
    mNormal_CardContainer = make(singleParent);
}

// A HUD reference that is already set is kept; otherwise the HUD is looked up among the parents.
void InagameCardDisplay::onEnable() {
    if (!_UiScreenHudRef) _UiScreenHudRef = object().getComponentInParent<UIScreenHUD>();
    listen(ActionGameDecision::OnStartUpMatchCutsceneEnded(),
           [this](MainCutsceneType main, CutsceneType type) { OnStartUpMatchCutsceneEnded(main, type); });
}

namespace {
/// A bowling style's heading in the language in force: "FAST BOWLER" reads card_fast_bowler.
std::string translatedHeading(const std::string& english) {
    std::string key = "card_";
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char ch : english) key += ch == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // A key without a translation returns the English words unchanged, so a heading never shows a
    // raw key.
    return mq::Translations::shared().has(key) ? uiText(key) : english;
}
} // namespace

// The type is an index into the list. A negative one or one past the end falls back to "BOWLER",
// which is looked up as card_bowler.
std::string InagameCardDisplay::BowlerHeading(const std::vector<std::string>& types, int bowlerType) {
    return translatedHeading(bowlerType >= 0 && bowlerType < static_cast<int>(types.size()) ? types[bowlerType]
                                                                                            : "BOWLER");
}

// Only the three pace types are named; other values, unknown ones included, read as spin.
std::string InagameCardDisplay::BowlerSubHeading(int bowlerType) {
    switch (static_cast<BowlerType>(bowlerType)) {
    case BowlerType::FAST:
        return translatedHeading("FAST BOWLER");
    case BowlerType::MEDIUM_FAST:
        return translatedHeading("MEDIUM FAST BOWLER");
    case BowlerType::Medium:
        return translatedHeading("MEDIUM BOWLER");
    default:
        return translatedHeading("SPIN BOWLER");
    }
}

// Puts a player into a widget and into the texts beside it. If either is null nothing is touched,
// and the former card stays in place.
void InagameCardDisplay::setCard(CardContainer* widget, const model::CardRef& card) {
    if (!widget || !card) return;
    // A tier without a colour in tintCodes leaves the tint as it was.
    if (tintImage && card->tier >= 0 && card->tier < static_cast<int>(tintCodes.size()))
        tintImage->color = tintCodes[card->tier];
    // Written for a bowler too, but showOnly hides this line whenever the single card is the one
    // shown.
    setText(_DoubleCardStrikerHandText, HandText(card->bathand));
    // The name's text is not a field of its own: it is looked up as "Name" under the heading's
    // parent, so renaming or moving that object leaves the name unset.
    mq::Object* info = _HeadindText ? _HeadindText->object().parent() : nullptr;
    if (info)
        if (mq::Object* name = info->find("Name"))
            if (auto* t = name->getComponent<mq::Text>()) t->setText(cardName(card));
    UiScreenHolder* holder = world().findComponent<UiScreenHolder>();
    if (holder) holder->SetNormalCard(*widget, card, false);
    // In these two modes the level is hidden. This comes after the holder has filled the card, so
    // the filling cannot show it again.
    const bool noLevel = Constants::CURR_GAME_MODE == GameMode::Score || Constants::CURR_GAME_MODE == GameMode::VAZ;
    if (noLevel && widget->_CurrentLevelText) widget->_CurrentLevelText->object().setActive(false);
}

// Switches the parents of the widgets, not the widgets, so whatever else lies under a parent comes
// and goes with its card. The widget is recognised by its address.
void InagameCardDisplay::showOnly(CardContainer* widget) {
    for (const auto* w :
         {&mOpeningBatsManStriker_CardContainer, &mOpeningBatsManNonStriker_CardContainer, &mNormal_CardContainer})
        if (*w && (*w)->object().parent()) (*w)->object().parent()->setActive(w->get() == widget);
    // The hand line under a pair's card, the role line under a single card.
    showComponent(_DoubleCardStrikerHandText, widget != mNormal_CardContainer.get());
    showComponent(_SingleCardHeadindText, widget == mNormal_CardContainer.get());
}

// The card view and the batsman's panel exclude each other. This turns to the cards, and the two
// UpdateBatsman methods below turn to the panel.
void InagameCardDisplay::showThePanel() {
    object().setActive(true);
    if (statsViewer) statsViewer->object().setActive(true);
    showComponent(batsmanInfoPanel, false);
}

void InagameCardDisplay::ShowOpeningBatsManCard(const model::CardRef& striker) {
    showThePanel();
    setCard(mOpeningBatsManStriker_CardContainer.get(), striker);
    // Set while the card is being put up, so that a tap in the meantime does not start hideStep;
    // showStep clears it.
    mIsAnimyplaying = true;
    // A null striker still gets a hand text, the one for hand 0, although setCard has left the
    // card as it was.
    setText(_HeadindHandText, HandText(striker ? striker->bathand : 0));
    setText(_HeadindText, uiText("striker"));
    currentCardDisplayType = CardDisplayType::STRIKER;
    showOnly(mOpeningBatsManStriker_CardContainer.get());
    run(showStep());
}

void InagameCardDisplay::ShowBatsmanNonStriker(const model::CardRef& nonStriker) {
    showThePanel();
    setCard(mOpeningBatsManNonStriker_CardContainer.get(), nonStriker);
    mIsAnimyplaying = true;
    setText(_HeadindHandText, HandText(nonStriker ? nonStriker->bathand : 0));
    setText(_HeadindText, uiText("non_striker"));
    currentCardDisplayType = CardDisplayType::NON_STRIKER;
    showOnly(mOpeningBatsManNonStriker_CardContainer.get());
    run(showStep());
}

// Shows one player alone, as bowler or as batsman. A null card still opens the display but leaves
// the headings as they were.
void InagameCardDisplay::ShowSingleCard(const model::CardRef& card, bool isBowler) {
    showThePanel();
    mIsAnimyplaying = true;
    // Must come before the bowler's branch, which replaces the hand text on the card; filled
    // afterwards, the card could lose the arm again.
    setCard(mNormal_CardContainer.get(), card);
    if (card && isBowler) {
        // The card itself names the bowling arm too, as the headings beside it do.
        if (mNormal_CardContainer) setText(mNormal_CardContainer->_HandText, ArmText(card->bowlhand));
        setText(_HeadindHandText, ArmText(card->bowlhand));
        setText(_HeadindText, BowlerHeading(mBowlerTypeList, card->bowlertype));
        setText(_SingleCardHeadindText, BowlerSubHeading(card->bowlertype));
    } else if (card) {
        setText(_HeadindHandText, HandText(card->bathand));
        setText(_HeadindText, "@card_type_batsman");
        setText(_SingleCardHeadindText, HandText(card->bathand));
    }
    // Stands for the single card in general: a batsman shown alone gets this value too.
    currentCardDisplayType = CardDisplayType::BOWLER;
    showOnly(mNormal_CardContainer.get());
    run(showStep());
}

mq::Task InagameCardDisplay::showStep() {
    // Started as a task of its own, so the wait for the stats does not hold up the steps below.
    run(fadeStats());
    if (contentAnimator) contentAnimator->setTrigger("OpenCards");
    if (_UiScreenHudRef) show(_UiScreenHudRef->_PauseButton, false);
    showComponent(_HeadindText, false);
    if (statsViewer) statsViewer->object().setActive(true);
    show(_TapButton, true);
    // From here on a tap can close the card.
    mIsAnimyplaying = false;
    showComponent(_HeadindText, true);
    // Nothing is awaited before this line, so once the coroutine is running the steps above happen
    // in one go.
    co_await mq::nextFrame();
}

// Keeps the stats invisible for two frame ends and then shows them at full alpha at once, with no
// gradual change. The viewer is tested again after the waits, as it may have gone in between.
mq::Task InagameCardDisplay::fadeStats() {
    if (!statsViewer) co_return;
    statsViewer->alpha = 0;
    co_await mq::endOfFrame();
    co_await mq::endOfFrame();
    if (statsViewer) statsViewer->alpha = 1;
}

// Turns the display from the cards to the batsman's panel; showThePanel turns it back.
void InagameCardDisplay::UpdateBatsmanOutPanel(StateController& controller) {
    object().setActive(true);
    if (statsViewer) statsViewer->object().setActive(false);
    showComponent(batsmanInfoPanel, true);
    if (batsmanInfoPanel) batsmanInfoPanel->UpdateInfo(controller);
}

void InagameCardDisplay::UpdateBatsmanCenturyPanel(StateController& controller, int batsmanIndex) {
    object().setActive(true);
    if (statsViewer) statsViewer->object().setActive(false);
    showComponent(batsmanInfoPanel, true);
    if (batsmanInfoPanel) batsmanInfoPanel->UpdateCenturyInfoInfo(controller, batsmanIndex);
}

// The user's own tap. The flag must be set before OnCardTapClicked, as hideStep reads it a frame
// later. It stays set until OnStartUpMatchCutsceneEnded clears it.
void InagameCardDisplay::CbOnCardTapClicked() {
    isSkipClicked = true;
    OnCardTapClicked();
    ActionGameDecision::OnCutsceneSkipClicked().raise();
}

// Shared by the tap and by the end of a cutscene. While the tutorial is on, it turns pages and
// goes no further; otherwise it closes the card.
void InagameCardDisplay::OnCardTapClicked() {
    UIScreenHUD* hud = _UiScreenHudRef.get();
    if (hud && !hud->object().activeSelf()) {
        hud->object().setActive(true);
        hud->ToggleHUD(true);
    }
    if (hud) hud->EnableSkipButton(false);
    if (mIsTutorialOn) {
        // With three pages, the taps at index 0 and 1 move on and the tap at index 2 closes the
        // tutorial. An empty list closes it at the first tap.
        if (mTutorialIndex + 1 >= static_cast<int>(_TutorialAnim_List.size())) {
            mIsTutorialOn = false;
            object().setActive(false);
            show(_TutorialObject, false);
            if (hud) hud->OnIngameTutorialClicked();
            show(_TapText, true);
            return;
        }
        ++mTutorialIndex;
        for (std::size_t i = 0; i < _TutorialAnim_List.size(); ++i)
            show(_TutorialAnim_List[i], static_cast<int>(i) == mTutorialIndex);
        return;
    }
    // A second call before hideStep has finished is ignored, so the HUD is not told twice about
    // one card.
    if (!mIsAnimyplaying) {
        mIsAnimyplaying = true;
        run(hideStep());
    }
    if (Constants::CURR_CUTSCENE_TYPE == CutsceneType::FINISHED) show(_TapButton, false);
}

// Closes the card in one of several ways. A cutscene that ended by itself switches the display off
// and tells the HUD. A tap during a cutscene does not tell the HUD, and switches the display off
// only in the pitch view. Once cutscenes are FINISHED, the stats go, the display stays active and
// the HUD is told.
mq::Task InagameCardDisplay::hideStep() {
    co_await mq::nextFrame();
    mIsAnimyplaying = false;
    // Read after the wait, so this is the cutscene in force one frame after the tap, which the
    // skip event may have changed by then.
    const CutsceneType now = Constants::CURR_CUTSCENE_TYPE;
    if (isSkipClicked || now == CutsceneType::FINISHED) {
        if (statsViewer && (now == CutsceneType::PITCH_VIEW_CUTSCENE || now == CutsceneType::FINISHED))
            statsViewer->object().setActive(false);
    } else {
        object().setActive(false);
    }
    // Nothing is awaited from here on, so the call to the HUD below still runs though the object
    // has just been switched off.
    if (now == CutsceneType::PITCH_VIEW_CUTSCENE) object().setActive(false);
    const bool skipDuringCutscene = isSkipClicked && now != CutsceneType::FINISHED;
    if (!skipDuringCutscene && _UiScreenHudRef) _UiScreenHudRef->CbOnCardTapClicked();
}

// Reacts only to the end of the match's start or of an entry cutscene. Without a controller the
// second test fails, and only MATCH_START_FINISHED gets through.
void InagameCardDisplay::OnStartUpMatchCutsceneEnded(MainCutsceneType, CutsceneType type) {
    const StateController* c = _UiScreenHudRef ? _UiScreenHudRef->_StateController.get() : nullptr;
    if (type != CutsceneType::MATCH_START_FINISHED && !(c && c->IsEntryTypeCutScenePlaying(type))) return;
    // Tells hideStep that no user asked for this, even if an earlier card was tapped away.
    isSkipClicked = false;
    OnCardTapClicked();
}

// Closes at once, without hideStep and without telling the HUD. Clearing the flag lets the next
// card be tapped.
void InagameCardDisplay::CloseCardInfoPanel() {
    mIsAnimyplaying = false;
    currentCardDisplayType = CardDisplayType::NONE;
    object().setActive(false);
}

void InagameCardDisplay::ShowIngameTutorial() {
    object().setActive(true);
    run(tutorialStep());
}

mq::Task InagameCardDisplay::tutorialStep() {
    // The tap button is off while the pages are set up and comes back once the current one is
    // showing.
    show(_TapButton, false);
    // From here on OnCardTapClicked treats a tap as a page turn.
    mIsTutorialOn = true;
    // The pages stand alone: no card and no panel behind them.
    if (statsViewer) statsViewer->object().setActive(false);
    showComponent(batsmanInfoPanel, false);
    show(_TutorialObject, true);
    for (std::size_t i = 0; i < _TutorialAnim_List.size(); ++i)
        show(_TutorialAnim_List[i], static_cast<int>(i) == mTutorialIndex);
    show(_TapButton, true);
    // The tap text stays away during the tutorial; both ways out of it, the last page and the skip
    // button, bring it back.
    show(_TapText, false);
    co_await mq::nextFrame();
}

// Leaves the tutorial from whichever page is open. Unlike the tap on the last page it also sets
// the card view up again, which tutorialStep had hidden. The HUD gets the same call in both cases.
void InagameCardDisplay::CbOnSkipTutorialButtonClicked() {
    mIsTutorialOn = false;
    object().setActive(false);
    show(_TutorialObject, false);
    if (statsViewer) statsViewer->object().setActive(true);
    showComponent(batsmanInfoPanel, false);
    if (_UiScreenHudRef) _UiScreenHudRef->OnIngameTutorialClicked();
    show(_TapText, true);
}

void registerCardDisplay() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<InagameCardDisplay>("InagameCardDisplay");
    r.add<BatsmanInfoPanel>("BatsmanInfoPanel");
}
