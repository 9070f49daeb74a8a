// The match screen's three information panels: their set-up per kind of match, the
// rotation of each panel, the items a ball adds, the texts of the items, panel 3's faces
// (target, this over, the last delivery's read-out) and the over strip.

#include "ui/match/hud_info_panels.h"

#include "foundation/constants.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/score_strip_tables.h"
#include "match/bowling/ui_meter_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/running/cricket_shots.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"
#include "ui/match/ui_screen_hud.h"

#include <cstdio>

namespace {

// An unset reference is skipped, so a layout that lacks one of these labels still runs.
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
void setAlpha(const mq::Ref<mq::CanvasGroup>& g, float alpha) {
    if (g) g->alpha = alpha;
}
bool exhibition() { return Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH; }

/// "0.00": two decimals.
std::string twoDecimals(double v) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", v);
    return digits;
}
/// "0.##": up to two decimals, without trailing zeros.
std::string upToTwoDecimals(double v) {
    // "142.50" becomes "142.5", and "140.00" loses both zeros and then the point, giving "140".
    // The point stops the loop before it can eat the zero of the whole number.
    std::string s = twoDecimals(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
// Puts the same value in place of each "?", unlike fillInOrder, which uses up one value per "?".
// The value is not scanned again, so a "?" inside it would stay.
std::string replaceAll(const std::string& text, const std::string& value) {
    std::string out;
    for (char ch : text) {
        if (ch == '?')
            out += value;
        else
            out += ch;
    }
    return out;
}
/// The template cut at each "?", the values put in order between the pieces; a "?" beyond
/// the values stays as it is.
std::string fillInOrder(const std::string& text, std::initializer_list<std::string> values) {
    // With the values 3 and 1, "4s ? 6s ?" becomes "4s 3 6s 1". Surplus values are dropped.
    std::string out;
    auto next = values.begin();
    for (char ch : text) {
        if (ch == '?' && next != values.end())
            out += *next++;
        else
            out += ch;
    }
    return out;
}

// Keeps the order of parent.children() and skips children without a T. That order matters: it
// decides the sequence in which the panels show their items. The list is built anew on each call
// and holds plain pointers, so callers should not keep it across frames.
template <class T>
std::vector<T*> childrenWith(const mq::Object& parent) {
    std::vector<T*> out;
    for (mq::Object* child : parent.children())
        if (auto* c = child->getComponent<T>()) out.push_back(c);
    return out;
}

} // namespace

void DynamicCondtionContainerContainer::describe(mq::Fields& f) { MQ_FIELDS(f, name, _HUDDisplayInfoType, _Text); }

void PanelInfoContiner::describe(mq::Fields& f) {
    MQ_FIELDS(f, _HUDDisplayInfoType, _Duration, _Loopabale, _ConditionEvent);
}

void DynamicPanelListHolder::describe(mq::Fields& f) { f("_PanelIndex", _PanelIndex); }
std::vector<PanelInfoContiner*> DynamicPanelListHolder::_PanelInfoContinerList() const {
    return childrenWith<PanelInfoContiner>(object());
}

void DynamicPanelModeListHolder::describe(mq::Fields& f) { MQ_FIELDS(f, name, _DynamicPanelModeType); }
std::vector<DynamicPanelListHolder*> DynamicPanelModeListHolder::_DynamicPanelListHolderList() const {
    return childrenWith<DynamicPanelListHolder>(object());
}

void Panel3Container_CanvasGroupHolder::describe(mq::Fields& f) {
    MQ_FIELDS(f, _Seconds, _Loopable, _HUDDisplayInfoType);
}

void Panel3Container::describe(mq::Fields& f) { MQ_FIELDS(f, name, _DynamicPanelModeType); }
std::vector<Panel3Container_CanvasGroupHolder*> Panel3Container::_Panel3Container_CanvasGroupHolderList() const {
    return childrenWith<Panel3Container_CanvasGroupHolder>(object());
}

// The over strip.

void currentOverSpawner::describe(mq::Fields& f) {
    MQ_FIELDS(f, overBalls);
    // "EVENT:label, EVENT:label": the label of each ball result.
    if (const std::string* t = f.text("gameBallEvents")) {
        // The written list replaces the labels already held instead of adding to them; when the
        // field is absent they stay as they are.
        gameBallEvents.clear();
        for (auto item : mq::Fields::splitList(*t)) {
            const auto colon = item.find(':');
            GameBallEvents e;
            // The entry is cut at its first colon, so "FOUR:4" gives the event FOUR and the label
            // "4". An entry without a colon, or with an event name that does not parse, is
            // reported and skipped while the rest still load.
            if (colon == std::string_view::npos || !mq::Fields::parse(item.substr(0, colon), e.gameEvents)) {
                f.error("gameBallEvents", "write EVENT:label, not \"" + std::string(item) + "\"");
                continue;
            }
            e.eventName = std::string(item.substr(colon + 1));
            gameBallEvents.push_back(std::move(e));
        }
    }
    if (const std::string* t = f.text("_NoballSprite")) {
        if (auto* s = static_cast<const mq::SpriteAsset*>(f.asset(mq::SpriteAsset::kAssetKind, *t)))
            _NoballSprite = s->sprite;
        else
            f.error("_NoballSprite", "no sprite \"" + *t + "\"");
    }
}

// The balls of the over live in Gamedata, not in the strip, so they outlast this component. The
// result is null when there is no HUD or no game data, and callers have to check for that.
std::vector<GameEvents>* currentOverSpawner::liveOver() const {
    UIScreenHUD* hud = _UIScreenHUD ? _UIScreenHUD.get() : object().getComponentInParent<UIScreenHUD>(true);
    Gamedata* g = hud ? hud->gameDataRef() : nullptr;
    return g ? &g->gameventsList_ : nullptr;
}

namespace {
/// Bits of a kept mark.
constexpr int kNoBallMark = 1, kWideMark = 2;
} // namespace

std::vector<int>* currentOverSpawner::liveMarks() const {
    UIScreenHUD* hud = _UIScreenHUD ? _UIScreenHUD.get() : object().getComponentInParent<UIScreenHUD>(true);
    Gamedata* g = hud ? hud->gameDataRef() : nullptr;
    return g ? &g->gameventsMarks_ : nullptr;
}

// Refills the strip's marks from Gamedata only when it holds fewer marks than the over has balls,
// for example a newly enabled strip with 0 marks against 3 balls. With equal counts the strip's
// own marks stand.
void currentOverSpawner::TakeLiveMarks() {
    const std::vector<GameEvents>* over = liveOver();
    const std::vector<int>* marks = liveMarks();
    if (!over || !marks || ThisOverContainer_GameventsList_.size() >= over->size()) return;
    ThisOverContainer_GameventsList_.clear();
    for (std::size_t i = 0; i < over->size(); ++i) {
        // A ball without a kept mark counts as 0, neither no ball nor wide, so the two lists still
        // end up the same length.
        const int mark = i < marks->size() ? (*marks)[i] : 0;
        ThisOverContainer_GameventsList_.push_back({(mark & kNoBallMark) != 0, (mark & kWideMark) != 0});
    }
}

// The reverse of TakeLiveMarks: the whole list is rewritten from the strip's marks, one number per
// ball. A no ball is stored as 1, a wide as 2 and a plain ball as 0.
void currentOverSpawner::KeepLiveMarks() const {
    std::vector<int>* marks = liveMarks();
    if (!marks) return;
    marks->clear();
    for (const auto& m : ThisOverContainer_GameventsList_)
        marks->push_back((m._IsNoBall ? kNoBallMark : 0) | (m._IsWide ? kWideMark : 0));
}

void currentOverSpawner::onEnable() {
    listen(StateController::currBallEvent(), [this](GameEvents e, bool first, bool noBall) {
        UIScreenHUD* hud = _UIScreenHUD ? _UIScreenHUD.get() : object().getComponentInParent<UIScreenHUD>(true);
        const StateController* c = hud ? hud->_StateController.get() : nullptr;
        // A no ball is never marked as a wide as well, so a ball arriving here carries at most one
        // of the two marks. Without a controller or events handler it counts as not wide.
        const bool wide = !noBall && c && c->_EventsHandler && c->_EventsHandler->facts.isBallWide;
        setGameEvent(e, first, noBall, wide);
    });
    // Before the first ball of an over the strip starts afresh.
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState cur) {
        if (cur != SubState::INGAME_TAPTOCONTINUE) return;
        const GameMode mode = Constants::CURR_GAME_MODE;
        // In these two modes the strip is neither emptied nor redrawn on this state change; it
        // follows only the ball events.
        if (mode == GameMode::NetPractice || mode == GameMode::FTUE) return;
        UIScreenHUD* hud = _UIScreenHUD ? _UIScreenHUD.get() : object().getComponentInParent<UIScreenHUD>(true);
        const Gamedata* g = hud ? hud->gameDataRef() : nullptr;
        if (g && g->isOverFirstBall) {
            // The true flag makes setGameEvent empty the strip without adding a ball, so the COUNT
            // passed here is never stored or shown.
            setGameEvent(GameEvents::COUNT, true, g->IsNoBall);
            return;
        }
        // A resumed match comes back mid-over: its balls so far, as they were called.
        TakeLiveMarks();
        UpdateUI();
    });
    // Listeners hear only later events, so the balls already in the over are drawn once here.
    TakeLiveMarks();
    UpdateUI();
}

// Either empties the over or adds one ball to it. With isOverFirstBall set, the event and its
// marks are not stored. The balls and their marks are two lists read by the same index, so each
// change to one has to be made to the other.
void currentOverSpawner::setGameEvent(GameEvents event, bool isOverFirstBall, bool isNoBall, bool isWide) {
    std::vector<GameEvents>* over = liveOver();
    if (!over) return;
    if (isOverFirstBall) {
        over->clear();
        ThisOverContainer_GameventsList_.clear();
    } else {
        // A retried ball takes its result out of the live over: the marks follow it.
        if (ThisOverContainer_GameventsList_.size() > over->size())
            ThisOverContainer_GameventsList_.resize(over->size());
        // The strip slides once it is full: with 6 balls held, a seventh, possible after extras,
        // pushes out the oldest ball and its mark, and the size stays 6.
        constexpr std::size_t kSlots = 6;
        if (over->size() >= kSlots) {
            over->erase(over->begin());
            if (!ThisOverContainer_GameventsList_.empty())
                ThisOverContainer_GameventsList_.erase(ThisOverContainer_GameventsList_.begin());
        }
        over->push_back(event);
        ThisOverContainer_GameventsList_.push_back({isNoBall, isWide});
    }
    // The marks go back to Gamedata after each change, so that a strip enabled later can take them
    // up again through TakeLiveMarks.
    KeepLiveMarks();
    UpdateUI();
}

// Redraws every slot from the two lists, so it can be called at any time and in any state. A slot
// is the parent object of its label and also carries the image for the no ball sprite. Slots
// beyond the balls bowled are hidden.
void currentOverSpawner::UpdateUI() {
    const std::vector<GameEvents>* over = liveOver();
    for (std::size_t i = 0; i < overBalls.size(); ++i) {
        mq::Text* label = overBalls[i].get();
        if (!label) continue;
        mq::Object* slot = label->object().parent();
        auto* image = slot ? slot->getComponent<mq::Image>() : nullptr;
        const bool shown = over && i < over->size();
        if (slot) slot->setActive(shown);
        // A hidden slot, or a ball without a mark, gets default marks, so a no ball sprite from an
        // earlier over is taken off again below.
        const ThisOverContainer marks = shown && i < ThisOverContainer_GameventsList_.size()
                                            ? ThisOverContainer_GameventsList_[i]
                                            : ThisOverContainer{};
        if (image) image->setOverrideSprite(marks._IsNoBall ? _NoballSprite : nullptr);
        if (!shown) continue;
        const GameEvents event = (*over)[i];
        // A wide that was run or reached the rope: the runs and the wide itself, as wides.
        const int ran = match::ScoreStripTables::shared().GetGameEventRun(event);
        // If the table gives 4 runs for the event, the label is "5" followed by the label of WIDE.
        // A wide without runs takes the ordinary label of its event.
        if (marks._IsWide && ran > 0)
            label->setText(std::to_string(ran + 1) + labelOf(GameEvents::WIDE));
        else
            label->setText(labelOf(event));
    }
}

const std::string& currentOverSpawner::labelOf(GameEvents event) const {
    // Static because the function returns a reference: a local string would be gone by the time
    // the caller reads it. The first matching entry wins, and an event without a label shows as
    // "NA".
    static const std::string none = "NA";
    for (const auto& e : gameBallEvents)
        if (e.gameEvents == event) return e.eventName;
    return none;
}

void registerInfoPanels(mq::ComponentRegistry& r) {
    r.add<DynamicCondtionContainerContainer>("DynamicCondtionContainerContainer");
    r.add<PanelInfoContiner>("PanelInfoContiner");
    r.add<DynamicPanelListHolder>("DynamicPanelListHolder");
    r.add<DynamicPanelModeListHolder>("DynamicPanelModeListHolder");
    r.add<Panel3Container_CanvasGroupHolder>("Panel3Container_CanvasGroupHolder");
    r.add<Panel3Container>("Panel3Container");
    r.add<currentOverSpawner>("currentOverSpawner");
}

void UIScreenHUD::describePanels(mq::Fields& f) {
    MQ_FIELDS(f, _InfoPanelData, _HUD_Text_DynamicPanel_1, _HUD_Text_DynamicPanel_2, _HUD_Panel3_Text,
              _HUD_CanvasGroup_Parent_Text_Panel3, _HUD_CanvasGroup_Parent_ThisOver,
              _HUD_CanvasGroup_Parent_ShotSelction, _Panel3_ShotSelectionPanel_Slot_1_Heading_Text,
              _Panel3_ShotSelectionPanel_Slot_1_Result_Text, _Panel3_ShotSelectionPanel_Slot_2_Heading_Text,
              _Panel3_ShotSelectionPanel_Slot_2_Result_Text);
}

void UIScreenHUD::gatherPanelData() {
    if (!_InfoPanelData) return;
    // The lists are emptied before being filled, since an exhibition's second set-up would
    // otherwise enter each component twice.
    _DynamicCondtionContainerContainerList.clear();
    _DynamicPanelModeListHolderList.clear();
    _Panel3ContainerList.clear();
    for (auto* t : _InfoPanelData->getComponentsInChildren<DynamicCondtionContainerContainer>(true))
        _DynamicCondtionContainerContainerList.emplace_back(t);
    for (auto* m : _InfoPanelData->getComponentsInChildren<DynamicPanelModeListHolder>(true))
        _DynamicPanelModeListHolderList.emplace_back(m);
    for (auto* p : _InfoPanelData->getComponentsInChildren<Panel3Container>(true)) _Panel3ContainerList.emplace_back(p);
}

// The first template of a type wins. A null result means the type has no authored text, and the
// rotations then show a blank or pass an empty text.
DynamicCondtionContainerContainer* UIScreenHUD::templateOf(HUDDisplayInfoType type) const {
    for (const auto& t : _DynamicCondtionContainerContainerList)
        if (t && t->_HUDDisplayInfoType == type) return t.get();
    return nullptr;
}

// Builds the text of one item: a template starting with "@" is a key looked up through uiText, any
// other is used as written, and the "?" marks are then filled according to the type. Game data,
// controller and handlers may each be missing; the figures then fall back to zero values.
std::string UIScreenHUD::GetText(HUDDisplayInfoType type, const std::string& authored) const {
    const std::string text = authored.starts_with('@') ? uiText(authored.substr(1)) : authored;
    const Gamedata* g = gameDataRef();
    StateController* c = controller();
    const EventsHandler* events = c ? c->_EventsHandler.get() : nullptr;
    const ExhibitionMatchHandler* handler = c ? c->exhibitionMatchHandler.get() : nullptr;
    const bool dls = exhibition() && handler && handler->exhibitionMatchData() &&
                     handler->exhibitionMatchData()->_IS_DLS_Calculation_Apply;
    // An exhibition's target is one run more than the first innings' total: the runs
    // needed and the rate count the winning run.
    const int winningRun = exhibition() ? 1 : 0;
    switch (type) {
    case HUDDisplayInfoType::CURRENT_RUNRATE:
        return replaceAll(text, twoDecimals(g ? g->GetCurrentRunRate(true) : 0));
    case HUDDisplayInfoType::REQUIRED_RUNRATE: {
        double rate = g ? g->GetRequiredRunRunRate() : 0;
        // With 29 required runs and 24 balls left in an exhibition, the winning run makes it 30,
        // and 30 * 6 / 24 gives "7.50". The check on RemainingBalls prevents a division by zero,
        // and max keeps the rate from going negative once the target is passed.
        if (g && winningRun && g->RemainingBalls > 0)
            rate = std::max(0.0, (g->GetRequiredRuns() + winningRun) * 6.0 / g->RemainingBalls);
        return replaceAll(text, twoDecimals(rate));
    }
    case HUDDisplayInfoType::FOUR_SIX:
        return fillInOrder(text, {std::to_string(g ? g->numOfFours : 0), std::to_string(g ? g->numOfSixes : 0)});
    case HUDDisplayInfoType::FREEHIT:
        return text;
    case HUDDisplayInfoType::TARGETFROMRUNSANDBALLS: {
        // Held at 0, so no negative number of runs is shown after the target has been passed.
        const int runs = g ? std::max(0, g->GetRequiredRuns() + winningRun) : 0;
        const int balls = g ? g->GetRequiredBalls() : 0;
        std::string s = fillInOrder(text, {std::to_string(runs), std::to_string(balls)});
        // The last ball is one ball: "OFF 1 BALL".
        if (balls == 1 && s.ends_with("BALLS")) s.pop_back();
        return dls ? s + " (D/L) " : s;
    }
    case HUDDisplayInfoType::SPEED:
        return replaceAll(text, upToTwoDecimals(g ? g->_CurrBallSpeed : 0));
    case HUDDisplayInfoType::PROJECTEDRUNS: {
        // A scenario's innings nominally runs fifty overs; the projection stops where its
        // objective's balls run out.
        const bool scenario = Constants::CURR_GAME_MODE == GameMode::SCENARIO && events;
        // The balls left come from the events handler, so a scenario without one falls back to the
        // ordinary projection.
        const int projected = !g         ? 0
                              : scenario ? g->GetProjectedRunOver(events->GetScenarioBallsLeft())
                                         : g->GetProjectedRun();
        return replaceAll(text, std::to_string(projected));
    }
    case HUDDisplayInfoType::WICKET_LEFT:
        return replaceAll(text, std::to_string(events ? events->GetRemainingWikets() : 0));
    case HUDDisplayInfoType::EXTRA:
        // The authored template is not used here: the text is the wide ball string, or empty when
        // the last ball was not a wide.
        return c && c->currBallGameEvent == GameEvents::WIDE ? uiText("hud_wide_ball") : "";
    case HUDDisplayInfoType::CURRENT_OVER:
        return replaceAll(text, events ? events->GetCurrentoverText() : "0.0");
    case HUDDisplayInfoType::TARGETTOTAL: {
        const int target = (g ? g->GetTotalRequiredRuns() : 0) + winningRun;
        const std::string s = replaceAll(text, std::to_string(target));
        return dls ? s + " (D/L) " : s;
    }
    default:
        // Types without a text of their own, such as the over strip and the shot read-out, end
        // here; panel 3 shows those as separate groups and does not ask for their text.
        return "NA";
    }
}

// Only panels 0 and 1 have a queue, so any other index answers false. A queued item whose template
// is missing is held as null and is not recognised here.
bool UIScreenHUD::IsDymicInfoAlreadyContain(int panelIndex, HUDDisplayInfoType type) const {
    if (panelIndex != 0 && panelIndex != 1) return false;
    const auto& list = panelIndex == 0 ? mPanel_1_Queue_Dynamic_InfoList : mPanel_2_Queue_Dynamic_InfoList;
    for (const auto& t : list)
        if (t && t->_HUDDisplayInfoType == type) return true;
    return false;
}

// Takes the first free hit entry out of both queues. Each queue is a pair of lists, timings and
// texts, which panelRotation reads with one index, so the entry has to leave both.
void UIScreenHUD::RemoveFreehitElementFromQueue() {
    auto dropFirst = [](auto& list, auto isFreeHit) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it && isFreeHit(**it)) {
                list.erase(it);
                return;
            }
    };
    auto timing = [](const PanelInfoContiner& p) { return p._HUDDisplayInfoType == HUDDisplayInfoType::FREEHIT; };
    auto text = [](const DynamicCondtionContainerContainer& t) {
        return t._HUDDisplayInfoType == HUDDisplayInfoType::FREEHIT;
    };
    dropFirst(mPanel_1_Queue_PanelInfoContiner, timing);
    dropFirst(mPanel_1_Queue_Dynamic_InfoList, text);
    dropFirst(mPanel_2_Queue_PanelInfoContiner, timing);
    dropFirst(mPanel_2_Queue_Dynamic_InfoList, text);
}

// Starts the display of one item. When its time is up the coroutine calls this method again for
// its own panel, so a rotation is a chain of short coroutines, each starting with its timer at 0.
void UIScreenHUD::CallDynamicCoroutineStartCoroutine(int panelIndex) {
    switch (panelIndex) {
    case 0:
        mPanel1TimerCounter = 0;
        mCouroutine1 = run(panelRotation(0));
        break;
    case 1:
        mPanel2TimerCounter = 0;
        mCouroutine2 = run(panelRotation(1));
        break;
    case 2:
        mPanel3TimerCounter = 0;
        mCouroutine3 = run(panel3Rotation());
        break;
    default:
        break;
    }
}

// A coroutine stopped halfway never reaches its own clean-up, so the label is blanked or the faces
// are hidden here. Panel 3 also returns to its first item; the display counters of panels 1 and 2
// are left for the caller to reset.
void UIScreenHUD::CallDynamicCoroutineStopCoroutine(int panelIndex) {
    switch (panelIndex) {
    case 0:
        setText(_HUD_Text_DynamicPanel_1, "");
        mCouroutine1.stop();
        break;
    case 1:
        setText(_HUD_Text_DynamicPanel_2, "");
        mCouroutine2.stop();
        break;
    case 2:
        setAlpha(_HUD_CanvasGroup_Parent_Text_Panel3, 0);
        setAlpha(_HUD_CanvasGroup_Parent_ThisOver, 0);
        setAlpha(_HUD_CanvasGroup_Parent_ShotSelction, 0);
        mPanel3Counter = 0;
        mCouroutine3.stop();
        break;
    default:
        break;
    }
}

void UIScreenHUD::InitHudDynamicText() {
    gatherPanelData();
    // A second set-up (an exhibition sets up twice) starts from empty panels.
    for (int p = 0; p < 3; ++p) CallDynamicCoroutineStopCoroutine(p);
    // The rotations read these lists by reference, which is why they are stopped before the lists
    // are emptied.
    mPanel_1_Queue_PanelInfoContiner.clear();
    mPanel_1_Queue_Dynamic_InfoList.clear();
    mPanel_2_Queue_PanelInfoContiner.clear();
    mPanel_2_Queue_Dynamic_InfoList.clear();

    // Picks which authored set of panels applies. Modes not listed, and an innings index other
    // than 0 or 1, leave the type at its earlier value.
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::Score:
        mCurrDynamicPanelModeType = DynamicPanelModeType::SCOREMODE;
        break;
    case GameMode::EXHIBITION_MATCH:
        if (Constants::INNING_INDEX == 0) mCurrDynamicPanelModeType = DynamicPanelModeType::EXHIBITIONMATCH_1ST_INNING;
        if (Constants::INNING_INDEX == 1) mCurrDynamicPanelModeType = DynamicPanelModeType::EXHIBITIONMATCH_2ND_INNING;
        break;
    case GameMode::WAGER_MATCH:
    case GameMode::LEAGUE:
        mCurrDynamicPanelModeType = DynamicPanelModeType::WAGERANDLEAGUEMATCH;
        break;
    default:
        break;
    }

    // The first holder of the chosen type is used. Without one, the queues of panels 1 and 2 stay
    // empty and neither rotation is started.
    mCurrDynamicPanelModeListHolder = nullptr;
    for (const auto& m : _DynamicPanelModeListHolderList)
        if (m && m->_DynamicPanelModeType == mCurrDynamicPanelModeType) {
            mCurrDynamicPanelModeListHolder = m;
            break;
        }
    if (DynamicPanelModeListHolder* holder = mCurrDynamicPanelModeListHolder.get()) {
        for (DynamicPanelListHolder* list : holder->_DynamicPanelListHolderList())
            for (PanelInfoContiner* item : list->_PanelInfoContinerList()) {
                mChkDynamicPanelContion = !item->conditional();
                // Only looping items without a condition are queued at set-up. Those with a
                // condition join later, when UpdateDymanicText finds it met.
                if (item->conditional() || !item->_Loopabale) continue;
                // The text is queued even when the template is null, because both lists must keep
                // the same length: panelRotation ends at once if they differ.
                const mq::Ref<DynamicCondtionContainerContainer> text(templateOf(item->_HUDDisplayInfoType));
                if (list->_PanelIndex == 0) {
                    mPanel_1_Queue_PanelInfoContiner.emplace_back(item);
                    mPanel_1_Queue_Dynamic_InfoList.push_back(text);
                } else if (list->_PanelIndex == 1) {
                    mPanel_2_Queue_PanelInfoContiner.emplace_back(item);
                    mPanel_2_Queue_Dynamic_InfoList.push_back(text);
                }
            }
    }
    setText(_HUD_Text_DynamicPanel_1, "");
    setText(_HUD_Text_DynamicPanel_2, "");
    mPanel1DisplayCounter = 0;
    mPanel2DisplayCounter = 0;
    if (!mPanel_1_Queue_PanelInfoContiner.empty()) CallDynamicCoroutineStartCoroutine(0);
    if (!mPanel_2_Queue_PanelInfoContiner.empty()) CallDynamicCoroutineStartCoroutine(1);

    mCurrPanel3Container = nullptr;
    for (const auto& p : _Panel3ContainerList)
        if (p && p->_DynamicPanelModeType == mCurrDynamicPanelModeType) {
            mCurrPanel3Container = p;
            break;
        }
    mPanel3Counter = 0;
    // Looping items start visible and one-off items start hidden. The shot read-out is then
    // switched on or off by restartPanel3.
    if (Panel3Container* panel3 = mCurrPanel3Container.get())
        for (auto* item : panel3->_Panel3Container_CanvasGroupHolderList()) item->ShowMe(item->_Loopable);
    // Started without a check, since panel3Rotation ends by itself when there is no container or
    // it has no items.
    CallDynamicCoroutineStartCoroutine(2);
}

// Calls the conditions an item lists by name, in the written order. They answer through
// mChkDynamicPanelContion, which the caller clears beforehand. A name not in this chain is ignored
// and leaves the flag as it is.
void UIScreenHUD::runConditions(const PanelInfoContiner& item) {
    for (const std::string& call : item._ConditionEvent) {
        if (call == "CbDynamicPanelCondition_FOURSIXCONDITION")
            CbDynamicPanelCondition_FOURSIXCONDITION();
        else if (call == "CbDynamicPanelCondition_FREEHIT")
            CbDynamicPanelCondition_FREEHIT();
        else if (call == "CbDynamicPanelCondition_SPEED")
            CbDynamicPanelCondition_SPEED();
        else if (call == "CbDynamicPanelCondition_Extra")
            CbDynamicPanelCondition_Extra();
        else if (call == "CbDynamicPanelCondition_CurrentRunRate_AfterFirstOver")
            CbDynamicPanelCondition_CurrentRunRate_AfterFirstOver();
    }
}

void UIScreenHUD::UpdateDymanicText() {
    // The previous free hit goes out first, so that the duplicate check below does not keep it in
    // and its condition is judged afresh for this ball.
    RemoveFreehitElementFromQueue();
    mCurrDynamicPanelModeListHolder = nullptr;
    for (const auto& m : _DynamicPanelModeListHolderList)
        if (m && m->_DynamicPanelModeType == mCurrDynamicPanelModeType) {
            mCurrDynamicPanelModeListHolder = m;
            break;
        }
    if (DynamicPanelModeListHolder* holder = mCurrDynamicPanelModeListHolder.get()) {
        for (DynamicPanelListHolder* list : holder->_DynamicPanelListHolderList()) {
            const int p = list->_PanelIndex;
            if (p != 0 && p != 1) continue;
            auto& timing = p == 0 ? mPanel_1_Queue_PanelInfoContiner : mPanel_2_Queue_PanelInfoContiner;
            auto& texts = p == 0 ? mPanel_1_Queue_Dynamic_InfoList : mPanel_2_Queue_Dynamic_InfoList;
            for (PanelInfoContiner* item : list->_PanelInfoContinerList()) {
                // Only an item whose condition was just evaluated is added: the flag left
                // by the set-up or by an item already queued adds nothing.
                if (IsDymicInfoAlreadyContain(p, item->_HUDDisplayInfoType) || !item->conditional()) continue;
                // Cleared before every item because some conditions only ever set the flag to
                // true; an earlier yes would otherwise carry over to the next item.
                mChkDynamicPanelContion = false;
                runConditions(*item);
                if (!mChkDynamicPanelContion) continue;
                mChkDynamicPanelContion = false;
                // New items go to the front so that they show first. If FOUR_SIX and then SPEED
                // are added to a queue holding only the run rate, the order becomes SPEED,
                // FOUR_SIX, run rate.
                timing.insert(timing.begin(), mq::Ref<PanelInfoContiner>(item));
                texts.insert(texts.begin(),
                             mq::Ref<DynamicCondtionContainerContainer>(templateOf(item->_HUDDisplayInfoType)));
            }
        }
    }
    // Both rotations start again from the front, where the new items are, even if they were
    // partway through the queue.
    mPanel1DisplayCounter = 0;
    mPanel2DisplayCounter = 0;
    // The stop is unconditional, so a queue that has just become empty also loses the text it was
    // showing.
    CallDynamicCoroutineStopCoroutine(0);
    if (!mPanel_1_Queue_PanelInfoContiner.empty()) CallDynamicCoroutineStartCoroutine(0);
    CallDynamicCoroutineStopCoroutine(1);
    if (!mPanel_2_Queue_PanelInfoContiner.empty()) CallDynamicCoroutineStartCoroutine(1);
    HandlePanel3Coroutine_Update_Normal();
}

void UIScreenHUD::CbDynamicPanelCondition_FOURSIXCONDITION() {
    StateController* c = controller();
    if (c && (c->currBallGameEvent == GameEvents::FOUR || c->currBallGameEvent == GameEvents::SIX))
        mChkDynamicPanelContion = true;
}

void UIScreenHUD::CbDynamicPanelCondition_FREEHIT() {
    // This condition clears the flag before judging, so when an item lists several, it overrides a
    // yes given by an earlier one. The four-or-six, speed and run rate conditions can only add a
    // yes.
    mChkDynamicPanelContion = false;
    if (const Gamedata* g = gameDataRef(); g && g->IsFreeHit) mChkDynamicPanelContion = true;
}

// Met at every update, so a speed item is added whenever it is not already in the queue.
void UIScreenHUD::CbDynamicPanelCondition_SPEED() { mChkDynamicPanelContion = true; }

void UIScreenHUD::CbDynamicPanelCondition_Extra() {
    mChkDynamicPanelContion = false;
    if (StateController* c = controller(); c && c->currBallGameEvent == GameEvents::WIDE)
        mChkDynamicPanelContion = true;
}

void UIScreenHUD::CbDynamicPanelCondition_CurrentRunRate_AfterFirstOver() {
    StateController* c = controller();
    // The count must equal a full over, not merely reach it, so a larger count does not add the
    // item. A looping item added at that moment stays in the queue and needs no second yes.
    if (c && c->_EventsHandler && c->_EventsHandler->GetCurrentBallBowled() == kBallsInOver)
        mChkDynamicPanelContion = true;
}

// Shows one item of panel 1 or 2 for its duration, then moves on and starts itself again. The
// references bind to members of the screen, not to locals, so they stay usable across the waits.
mq::Task UIScreenHUD::panelRotation(int p) {
    auto& timing = p == 0 ? mPanel_1_Queue_PanelInfoContiner : mPanel_2_Queue_PanelInfoContiner;
    auto& texts = p == 0 ? mPanel_1_Queue_Dynamic_InfoList : mPanel_2_Queue_Dynamic_InfoList;
    int& counter = p == 0 ? mPanel1DisplayCounter : mPanel2DisplayCounter;
    float& timer = p == 0 ? mPanel1TimerCounter : mPanel2TimerCounter;
    const mq::Ref<mq::Text>& label = p == 0 ? _HUD_Text_DynamicPanel_1 : _HUD_Text_DynamicPanel_2;
    if (timing.empty() || timing.size() != texts.size()) co_return;
    // The queue may have shrunk since the counter was last moved, so an index past the end goes
    // back to the first item.
    if (counter >= static_cast<int>(timing.size())) counter = 0;
    // Kept as a copy because the lists can change while the coroutine waits. The reference is
    // tested again after each frame, since the item itself may be gone by then.
    const mq::Ref<PanelInfoContiner> item = timing[counter];
    if (!item) co_return;
    const DynamicCondtionContainerContainer* text = texts[counter].get();
    setText(label, text ? GetText(item->_HUDDisplayInfoType, text->_Text) : "");
    // The clock runs only while the display is fully visible; at least a frame passes.
    do {
        // A HUD that is faded even slightly pauses the timer, so an item with a duration of 3 gets
        // 3 seconds of full visibility however long the fades take.
        if (_CanvasGroupHud && _CanvasGroupHud->alpha == 1.f) timer += world().clock().deltaTime();
        co_await mq::endOfFrame();
    } while (item && timer < item->_Duration);
    setText(label, "");
    if (!item) co_return;
    if (item->_Loopabale) {
        // The free hit stays on until the next ball's update takes it out.
        if (item->_HUDDisplayInfoType != HUDDisplayInfoType::FREEHIT)
            counter = counter + 1 >= static_cast<int>(timing.size()) ? 0 : counter + 1;
    } else {
        if (!timing.empty()) timing.erase(timing.begin());
        if (!texts.empty()) texts.erase(texts.begin());
        // Nothing is left to show, so the chain ends here with the label blank; a later update
        // that queues an item starts it again.
        if (timing.empty()) co_return;
    }
    CallDynamicCoroutineStartCoroutine(p);
}

// Decides which target text suits the current stage of a chase. In an exhibition's second innings
// the total shows during the first half, and the runs and balls during the second.
bool UIScreenHUD::IsThisTargetCurrentTargetPanel3(DynamicPanelModeType mode, HUDDisplayInfoType type) const {
    if (mode != DynamicPanelModeType::EXHIBITIONMATCH_2ND_INNING && mode != DynamicPanelModeType::WAGERANDLEAGUEMATCH)
        return false;
    StateController* c = controller();
    const EventsHandler* events = c ? c->_EventsHandler.get() : nullptr;
    if (type == HUDDisplayInfoType::TARGETTOTAL) return events && events->IsFirstHalfOffinning();
    // Wager and league matches show runs and balls throughout the innings, in addition to the
    // total during the first half.
    if (type == HUDDisplayInfoType::TARGETFROMRUNSANDBALLS)
        return (events && events->IsSecondHalfOffinning()) || mode == DynamicPanelModeType::WAGERANDLEAGUEMATCH;
    return false;
}

mq::Task UIScreenHUD::panel3Rotation() {
    Panel3Container* panel3 = mCurrPanel3Container.get();
    if (!panel3) co_return;
    // The container is asked for its items on each pass, so the count and the index always refer
    // to the children it has now.
    const auto items = panel3->_Panel3Container_CanvasGroupHolderList();
    if (items.empty()) co_return;
    const int count = static_cast<int>(items.size());
    if (mPanel3Counter >= count) mPanel3Counter = 0;
    const mq::Ref<Panel3Container_CanvasGroupHolder> item(items[mPanel3Counter]);
    const HUDDisplayInfoType type = item->_HUDDisplayInfoType;
    const DynamicPanelModeType mode = mCurrDynamicPanelModeType;
    const bool target = type == HUDDisplayInfoType::TARGETTOTAL || type == HUDDisplayInfoType::TARGETFROMRUNSANDBALLS;
    // The stage check applies only in these modes. IsThisTargetCurrentTargetPanel3 answers false
    // for all others, so without this test their target items would never be shown.
    const bool chase =
        mode == DynamicPanelModeType::EXHIBITIONMATCH_2ND_INNING || mode == DynamicPanelModeType::WAGERANDLEAGUEMATCH;
    if (!item->ShowMe() || (target && chase && !IsThisTargetCurrentTargetPanel3(mode, type))) {
        mPanel3Counter = mPanel3Counter + 1 >= count ? 0 : mPanel3Counter + 1;
        // Nothing to show here: the next item a frame later, never an endless chain at once.
        co_await mq::nextFrame();
        CallDynamicCoroutineStartCoroutine(2);
        co_return;
    }
    // The three faces share one place on the screen, so each call sets all of their alphas and
    // leaves just one visible.
    auto faces = [&](float text, float thisOver, float shot) {
        setAlpha(_HUD_CanvasGroup_Parent_Text_Panel3, text);
        setAlpha(_HUD_CanvasGroup_Parent_ThisOver, thisOver);
        setAlpha(_HUD_CanvasGroup_Parent_ShotSelction, shot);
    };
    if (target) {
        faces(1, 0, 0);
        const DynamicCondtionContainerContainer* t = templateOf(type);
        setText(_HUD_Panel3_Text, GetText(type, t ? t->_Text : ""));
    } else if (type == HUDDisplayInfoType::THIS_OVER) {
        faces(0, 1, 0);
    } else if (type == HUDDisplayInfoType::SHOTSELECTION_SPIN) {
        // The texts are filled before the face appears, so the read-out never opens on the figures
        // of an earlier ball.
        UpdateShotSelectionInput();
        faces(0, 0, 1);
    }
    do {
        if (_CanvasGroupHud && _CanvasGroupHud->alpha == 1.f) mPanel3TimerCounter += world().clock().deltaTime();
        co_await mq::endOfFrame();
    } while (item && mPanel3TimerCounter < item->_Seconds);
    if (!item) co_return;
    // A one-off item hides itself after its turn and is passed over on later rounds until
    // restartPanel3 shows it again.
    if (!item->_Loopable) item->ShowMe(false);
    mPanel3Counter = mPanel3Counter + 1 >= count ? 0 : mPanel3Counter + 1;
    CallDynamicCoroutineStartCoroutine(2);
}

// Starts panel 3 again from its first item, with the shot read-out switched on or off. After a
// MISS it returns before touching anything, so the running rotation and the read-out's visibility
// stay as they were.
void UIScreenHUD::restartPanel3(bool showShot) {
    StateController* c = controller();
    if (c && c->batsmanController && c->batsmanController->shotType == ShotType::MISS) return;
    if (Panel3Container* panel3 = mCurrPanel3Container.get())
        for (auto* item : panel3->_Panel3Container_CanvasGroupHolderList())
            if (item->_HUDDisplayInfoType == HUDDisplayInfoType::SHOTSELECTION_SPIN) item->ShowMe(showShot);
    // Starting from 0 means the read-out appears when its place in the container's order comes up,
    // at once only if the items before it are hidden or skipped.
    mPanel3Counter = 0;
    CallDynamicCoroutineStopCoroutine(2);
    CallDynamicCoroutineStartCoroutine(2);
}

void UIScreenHUD::HandlePanel3Coroutine_Update() { restartPanel3(true); }

void UIScreenHUD::HandlePanel3Coroutine_Update_Normal() { restartPanel3(false); }

// Fills the two slots of the read-out from one of three sources: the bowling meters in bowling
// mode, the grid shot, or the older shot with its type. Anything missing leaves its result empty,
// and the end of the method then removes the heading too.
void UIScreenHUD::UpdateShotSelectionInput() {
    const auto& strip = match::ScoreStripTables::shared();
    std::string heading1, result1, heading2, result2;
    StateController* c = controller();
    match::BatsmanController* batsman = c ? c->batsmanController.get() : nullptr;
    if (Constants::IS_BOWLING_MODE) {
        const match::BowlingMeters* meters = match::BowlingMeters::current();
        // The first dial's own name: a seamer's reads SWING, as it did while he bowled.
        heading1 = meters && !meters->SpinnerBowls() ? "@hud_swing" : "@hud_spin";
        heading2 = "@hud_speed";
        if (meters) {
            result1 = strip.GetSpinDatainfo(meters->GetSpinMeterResult(UiMeterType::Spin));
            result2 = strip.GetSpinDatainfo(meters->GetSpinMeterResult(UiMeterType::Speed));
        }
    } else if (c && c->_UseNewGridBatting) {
        heading1 = "@shot";
        heading2 = "@timing";
        if (batsman) {
            // The only grid selection grade kept is the computer batsman's: none before he has batted.
            const auto& ai = batsman->_CurrBattingAI_GridBattingShotContainer;
            if (ai._BattingAiShotOutPutHolder)
                result1 = strip.GetHudShotInfo_NewGridBatting(ai._ShotSelectionResult, GridShotTiming::MISS, true);
            result2 = strip.GetHudShotInfo_NewGridBatting(
                ShotSelectionResult::IDEAL, batsman->_Curr_GridShotTiming_Resultcontainer._GridShotTiming, false);
        }
    } else {
        heading1 = "@shot";
        heading2 = "@timing";
        if (batsman) {
            const match::CricketShots* shot = batsman->shot.get();
            // A batsman without a shot object is graded NA. The two calls share one function: the
            // flag true goes with the selection grade and false with the timing, while the other
            // argument is a fixed value.
            result1 = strip.GetHudShotInfo(shot ? shot->_CurrShotSelctionResult : ShotSelectionResult::NA,
                                           ShotType::COUNT, true);
            result2 = strip.GetHudShotInfo(ShotSelectionResult::IDEAL, batsman->shotType, false);
        }
    }
    // A slot with nothing to say shows no heading either: the user's own grid shots carry no
    // selection grade, and "SHOT" over a blank reads as a fault.
    if (result1.empty()) heading1.clear();
    // Each slot is judged by itself, so the timing can appear alone. All four texts are written
    // every time, which also wipes what the previous ball left.
    if (result2.empty()) heading2.clear();
    setText(_Panel3_ShotSelectionPanel_Slot_1_Heading_Text, heading1);
    setText(_Panel3_ShotSelectionPanel_Slot_1_Result_Text, result1);
    setText(_Panel3_ShotSelectionPanel_Slot_2_Heading_Text, heading2);
    setText(_Panel3_ShotSelectionPanel_Slot_2_Result_Text, result2);
}
