/*
 * Fills and redraws a chart of one batsman's runs in two modes sharing one popup. InitPopup must
 * run first: it builds the line pool, wedges and card widget, fixes the point the lines start
 * from, then triggers the first drawing. Every redraw takes the same path: CbOnCountryArrowClicked
 * settles the innings and title, OnArrowClicked picks the record and card, and ShowPlayerInfo
 * hands them to the wheel or the spider. The view indexes and currInning carry the selection
 * between taps, so a step of 0 redraws what is selected.
 */
#include "ui/match/popup_wagon_wheel.h"

#include "foundation/constants.h"
#include "match/batting/score_strip_tables.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/keeping/wicket_keeper_script.h"
#include "platform/core/fields.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/chart_innings.h"
#include "ui/match/popup_score_board.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees in one radian: multiply to turn an atan2 result into degrees, divide to turn degrees
// into the radians that cos and sin take.
constexpr float kDegrees = 180.f / 3.14159265f;
/// Where a section's runs are written: this share of the wheel's radius from its centre.
constexpr float kSectionTextRadius = 0.36f;
/// The striker's popping crease on the ground's long axis, metres.
constexpr float kStrikersCrease = -8;

void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
// Does nothing when the row, the named child or its text component is absent, so a layout may
// leave out either child.
void setChildText(mq::Object* row, const char* child, const std::string& s) {
    if (mq::Object* o = row ? row->find(child) : nullptr)
        if (auto* t = o->getComponent<mq::Text>()) t->setText(s);
}
// The results that earn a line on the spider; a ball with another result draws nothing, though a
// count row may still include it.
bool scoringShot(GameEvents e) {
    return e == GameEvents::ONE || e == GameEvents::TWO || e == GameEvents::THREE || e == GameEvents::FOUR ||
           e == GameEvents::SIX;
}
float lerp(float a, float b, float t) { return a + (b - a) * t; }
// The result is clamped to 0..1, so values outside the range land on its nearer end. Equal ends
// give 0 instead of dividing by zero.
float inverseLerp(float a, float b, float v) { return a == b ? 0.f : std::clamp((v - a) / (b - a), 0.f, 1.f); }

} // namespace

void PopupWagonWheel::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_ParentCirlce", _ParentCirlce);
    f("_CirclePrefab", _CirclePrefab);
    f("_CircleRadius", _CircleRadius);
    f("_SectionHeadingText", _SectionHeadingText);
    f("_OffSideText", _OffSideText);
    f("_OnSideText", _OnSideText);
    f("_WagonWheelObject", _WagonWheelObject);
    f("_SpyderMainObectParent", _SpyderMainObectParent);
    f("_SpyderParent", _SpyderParent);
    f("_SpyderPrefab", _SpyderPrefab);
    f("_PsyderPoolSize", _PsyderPoolSize);
    f("_MaxX_Y_UI", _MaxX_Y_UI);
    f("_MaxX_Y_3D", _MaxX_Y_3D);
    f("_Text_MainRuns", _Text_MainRuns);
    f("_Text_PlayerName", _Text_PlayerName);
    f("_CardinFoContainerPrefab", _CardinFoContainerPrefab);
    f("_CardParent", _CardParent);
    f("_LeftArrow", _LeftArrow);
    f("_RightArrow", _RightArrow);
    f("_Country_LeftArrow", _Country_LeftArrow);
    f("_Country_RightArrowArrow", _Country_RightArrowArrow);
    f("_CountryNameText", _CountryNameText);
    f("_HeadingTextOfStatType", _HeadingTextOfStatType);
    f("_WarningText", _WarningText);
    // "path=LABEL:EVENT:#colour, ...": the spider's legend entries (a text with a swatch child).
    if (const std::string* t = f.text("_SpyderInfoContainerList")) {
        // Emptied first, so reading the field again replaces the legend and does not add to it.
        _SpyderInfoContainerList.clear();
        for (auto item : mq::Fields::splitList(*t)) {
            // Each search starts where the last one ended. "Legend/One=1s:ONE:#ffffff" gives eq
            // 10, c1 13 and c2 17, hence the path "Legend/One", the label "1s" and the event
            // "ONE". A label therefore cannot contain a colon.
            const auto eq = item.find('='), c1 = item.find(':', eq), c2 = item.find(':', c1 + 1);
            SpyderInfoContainer s;
            mq::Object* row = eq == std::string_view::npos ? nullptr : f.object(item.substr(0, eq));
            // The order of these tests matters: the row and both colons are checked before the
            // substr calls that rely on their positions.
            if (!row || c1 == std::string_view::npos || c2 == std::string_view::npos ||
                !mq::Fields::parse(item.substr(c1 + 1, c2 - c1 - 1), s._GameEvents) ||
                !mq::Fields::parse(item.substr(c2 + 1), s._Color)) {
                f.error("_SpyderInfoContainerList",
                        "write path=LABEL:EVENT:#colour (an entry with a Label and a Swatch), not \"" +
                            std::string(item) + "\"");
                // A malformed entry is reported and dropped, while the entries after it still
                // load.
                continue;
            }
            s._Text_Heading = std::string(item.substr(eq + 1, c1 - eq - 1));
            // Either child may be missing; its reference then stays empty, and the code that uses
            // it tests for that.
            if (mq::Object* label = row->find("Label")) s._Text_Run = label->getComponent<mq::Text>();
            if (mq::Object* swatch = row->find("Swatch")) s._ImageHeading = swatch->getComponent<mq::Image>();
            _SpyderInfoContainerList.push_back(std::move(s));
        }
    }
    // "path=LABEL:EVENT EVENT, ...": the count rows and the results each counts.
    if (const std::string* t = f.text("_EventInfoContaiinerList")) {
        _EventInfoContaiinerList.clear();
        for (auto item : mq::Fields::splitList(*t)) {
            const auto eq = item.find('='), colon = item.find(':', eq);
            EventInfoContaiiner row;
            mq::Object* o = eq == std::string_view::npos ? nullptr : f.object(item.substr(0, eq));
            if (!o || colon == std::string_view::npos) {
                f.error("_EventInfoContaiinerList", "write path=LABEL:EVENT EVENT, not \"" + std::string(item) + "\"");
                continue;
            }
            row._TextObject = o;
            row._HeadingText = std::string(item.substr(eq + 1, colon - eq - 1));
            std::string_view events = item.substr(colon + 1);
            // Cuts the results at single spaces, so "FOUR SIX" yields two events. Doubled spaces
            // give an empty name, which is skipped. An unknown name is reported, but the row is
            // kept with the names that did parse.
            while (!events.empty()) {
                const auto space = events.find(' ');
                const std::string_view name = events.substr(0, space);
                GameEvents e{};
                if (!name.empty() && !mq::Fields::parse(name, e))
                    f.error("_EventInfoContaiinerList", "no result \"" + std::string(name) + "\"");
                else if (!name.empty())
                    row.events_.push_back(e);
                // Must come before remove_prefix: after the last name, space is npos and npos + 1
                // wraps to 0, so nothing would be removed and the loop would never end.
                if (space == std::string_view::npos) break;
                events.remove_prefix(space + 1);
            }
            _EventInfoContaiinerList.push_back(std::move(row));
        }
    }
    f.operation("CbOnCountryArrowClicked", [this](int dir) { CbOnCountryArrowClicked(dir); });
    f.operation("OnArrowClicked", [this](int dir) { OnArrowClicked(dir); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// A record can also hold balls his partner faced, marked by a flag; those are left out. A ball
// counts once even if the row lists its result twice.
int PopupWagonWheel::GetCount(const EventInfoContaiiner& row, const BatsmanScoreContainer& record) {
    int n = 0;
    for (const BatsmanBallEventContainer& b : record._BatsmanBallEventContainerList)
        if (!b._IsBallPlayedByOtherPartner &&
            std::find(row.events_.begin(), row.events_.end(), b._GameEvents) != row.events_.end())
            ++n;
    return n;
}

int PopupWagonWheel::GetCount(GameEvents event, const BatsmanScoreContainer& record) {
    EventInfoContaiiner row;
    row.events_ = {event};
    return GetCount(row, record);
}

// isOnField is tested first, so a dismissed batsman gets his score only while that flag is still
// set; it has to mean "has come in", not "is batting now".
std::string PopupWagonWheel::ScoreText(const BatsmanScoreContainer& r) {
    if (!r.isOnField) return uiText("yet_to_bat");
    return std::to_string(r.run) + (r.isout ? "(" : "*(") + std::to_string(r.ball) + ")";
}

// Both axes are negated, then scaled from metres to chart units and clamped separately. With the
// default limits, z = -8 becomes 8 / 82.5 * 374, about 36.3 above the centre, and a point 100 m
// out on one axis is held at the edge, 374.
mq::Vec2 PopupWagonWheel::GroundToChart(float x, float z) const {
    const float u = _MaxX_Y_UI, d = _MaxX_Y_3D;
    return {lerp(-u, u, inverseLerp(-d, d, -x)), lerp(-u, u, inverseLerp(-d, d, -z))};
}

void PopupWagonWheel::showInningsArrows(bool on) {
    if (_Country_LeftArrow) _Country_LeftArrow->setActive(on);
    if (_Country_RightArrowArrow) _Country_RightArrowArrow->setActive(on);
}

// Meant to run once per popup instance: each call creates another pool of lines, set of wedges and
// card widget without removing the earlier ones.
void PopupWagonWheel::InitPopup(StateController& c, bool isSpyderMode, int inningindex) {
    mCurrInngingIndex = inningindex;
    if (isSpyderMode) {
        setText(_WarningText, uiText("chart_spider_simulated"));
        mq::Analytics::logEvent("SPYDER CLICKED");
        for (SpyderInfoContainer& s : _SpyderInfoContainerList) {
            setText(s._Text_Run, s._Text_Heading);
            if (s._ImageHeading) s._ImageHeading->color = s._Color;
        }
    } else {
        setText(_WarningText, uiText("chart_wagon_wheel_simulated"));
        mq::Analytics::logEvent("WAGONWHEEL CLICKED");
    }
    // The legend belongs to the spider alone.
    for (SpyderInfoContainer& s : _SpyderInfoContainerList) {
        if (s._Text_Run) s._Text_Run->object().setActive(isSpyderMode);
        if (s._ImageHeading) s._ImageHeading->object().setActive(isSpyderMode);
    }
    setText(_HeadingTextOfStatType, uiText(isSpyderMode ? "hud_spider" : "hud_wagon_wheel"));
    _StateController = &c;
    // The lines start at the striker's end, where the keeper stands, on the chart's scale
    // (at the striker's crease while no keeper is on the field).
    const WicketKeeperScript* keeper = c._WicketKeeperScriptRef.get();
    const mq::Vec3 end = keeper ? keeper->object().position() : mq::Vec3{0, 0, kStrikersCrease};
    // Every spider line is measured from this point, so it must be set before the first drawing at
    // the end of this method.
    _Spyder_BatsmanPos = GroundToChart(end.x, end.z);
    mIsSpyderMode = isSpyderMode;

    if (_SpyderPrefab && _SpyderParent)
        for (int i = 0; i < _PsyderPoolSize; ++i) {
            auto& line = _SpyderPrefab->instantiate<mq::Image>(_SpyderParent.get());
            // Pooled lines wait disabled, so they stay hidden until SetSpyderBar enables them.
            line.setEnabled(false);
            _SpyderPoolNotUsedList.emplace_back(&line);
        }

    // One wedge per section, each turned to its first angle; a section's runs in its middle.
    const auto& sections = match::ScoreStripTables::shared()._WagonWheel_Batsman_Section_AngleContainer_Lsit;
    if (_CirclePrefab && _ParentCirlce)
        for (const auto& s : sections) {
            auto& wedge = _CirclePrefab->instantiate<mq::Image>(_ParentCirlce.get());
            if (auto* r = wedge.get<mq::RectTransform>()) {
                r->setAnchoredPosition({0, 0});
                r->setSize({_CircleRadius, _CircleRadius});
            }
            wedge.fillAmount = GetFillAmout(s._MinAngle, s._MaxAngle);
            wedge.color = {s._Color[0], s._Color[1], s._Color[2], s._Color[3]};
            wedge.object().setLocalEulerAngles({0, 0, s._MinAngle});
            // Each wedge goes behind its existing siblings, so whatever the parent already holds
            // stays drawn on top of the wheel.
            wedge.object().setAsFirstSibling();
        }
    // Label i belongs to section i, and UpdateWagonWheel writes the runs by the same index, so the
    // label list must follow the table's order. Surplus sections or labels are not placed.
    for (std::size_t i = 0; i < sections.size() && i < _SectionHeadingText.size(); ++i) {
        mq::Text* text = _SectionHeadingText[i].get();
        auto* r = text ? text->get<mq::RectTransform>() : nullptr;
        if (!r) continue;
        // The ground's directions are mirrored onto the chart, as the spider's lines are.
        const float mid = sections[i]._MinAngle + GetFillAmout(sections[i]._MinAngle, sections[i]._MaxAngle) * 180.f;
        const float a = (mid + 180.f) / kDegrees;
        r->setAnchoredPosition(
            {std::cos(a) * _CircleRadius * kSectionTextRadius, std::sin(a) * _CircleRadius * kSectionTextRadius});
    }

    if (_CardinFoContainerPrefab && _CardParent)
        mCardinFoContainerRef = &_CardinFoContainerPrefab->instantiate<CardContainer>(_CardParent.get());

    if (charts::LiveInningsMode()) {
        showInningsArrows(false);
    } else if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH) {
        // Opens on the innings asked for and the batsman on strike; the redraw below passes 0,
        // which leaves this player index alone.
        mCurrTeamViewIndex = inningindex;
        if (const Gamedata* g = c._GameData.get()) mCurrPlayerViewIndex = g->strikerBatsmanIndex;
    }
    // Draws for the first time. It stays last because it uses the controller, the pool, the start
    // point and the card widget set up above.
    CbOnCountryArrowClicked(0);
}

void PopupWagonWheel::CbOnCountryArrowClicked(int dir) {
    // Wraps between the two innings, 0 and 1, before the index is used: -1 becomes 1 and 2 becomes
    // 0.
    mCurrTeamViewIndex += dir;
    if (mCurrTeamViewIndex < 0) mCurrTeamViewIndex = 1;
    if (mCurrTeamViewIndex > 1) mCurrTeamViewIndex = 0;
    StateController* c = _StateController.get();
    // Without a controller there is nothing to read, so the popup keeps what it last showed.
    if (!c) return;
    std::string title = "NA";
    if (charts::LiveInningsMode()) {
        showInningsArrows(false);
        title = charts::UserTitle(*c);
        // In these modes each call returns the view to the batsman on strike; stepping to another
        // goes through OnArrowClicked alone.
        if (const Gamedata* g = c->_GameData.get()) mCurrPlayerViewIndex = g->strikerBatsmanIndex;
    } else if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH &&
               (mCurrInngingIndex == 0 || mCurrInngingIndex == 1)) {
        // During the first innings the view is pinned to innings 0 and the arrows are hidden. If
        // no record is found, currInning is emptied, so the previous innings' batsmen are not left
        // under the title "NA".
        int shown = 0;
        if (mCurrInngingIndex == 0) {
            showInningsArrows(false);
            mCurrTeamViewIndex = 0;
        } else {
            // A real switch starts at the top of the new batting order; a plain redraw keeps the
            // current batsman.
            if (dir != 0) mCurrPlayerViewIndex = 0;
            shown = mCurrTeamViewIndex;
        }
        // Each innings by its own record, whichever side bats now.
        if (PopupScoreBoard::InningsRecord(*c, shown, currInning))
            title = charts::BattingName(*c, currInning);
        else
            currInning = {};
    }
    setText(_CountryNameText, title);
    OnArrowClicked(0);
}

void PopupWagonWheel::OnArrowClicked(int dir) {
    mCurrPlayerViewIndex += dir;
    if (mCurrPlayerViewIndex < 0) mCurrPlayerViewIndex = 10;
    if (mCurrPlayerViewIndex > 10) mCurrPlayerViewIndex = 0;
    StateController* c = _StateController.get();
    // Static, so the reference stays valid as the fallback when there is no record for this
    // position.
    static const BatsmanScoreContainer nobody;
    const BatsmanScoreContainer* record = &nobody;
    model::CardRef card;
    // The record and card lists are bounds-checked separately, since they may differ in length: a
    // player can have a card before he has a record, and is then shown with the empty one.
    auto at = [&](const std::vector<BatsmanScoreContainer>& records, const std::vector<model::CardRef>& deck) {
        const int i = mCurrPlayerViewIndex;
        if (i < static_cast<int>(records.size())) record = &records[i];
        if (i < static_cast<int>(deck.size())) card = deck[i];
    };
    if (c && charts::LiveInningsMode()) {
        if (const Gamedata* g = c->_GameData.get()) at(g->batsmanContainerList, g->userDeckList);
    } else if (c && Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH) {
        at(currInning.batsmanContainerList, charts::BattingDeck(*c, currInning));
    }
    // The other modes keep no batsman's record for the chart: it shows nobody.
    ShowPlayerInfo(card, *record);
}

void PopupWagonWheel::ShowPlayerInfo(const model::CardRef& card, const BatsmanScoreContainer& record) {
    if (_WagonWheelObject) _WagonWheelObject->setActive(!mIsSpyderMode);
    if (_SpyderMainObectParent) _SpyderMainObectParent->setActive(mIsSpyderMode);
    if (mIsSpyderMode) {
        UpdateSpyder(record);
    } else {
        UpdateWagonWheel(record);
        // With no card the batsman is treated as right-handed. For any other hand the two side
        // labels swap, while the sections and their runs stay where they are.
        const bool right = !card || card->bathand == 1;
        setText(_OffSideText, uiText(right ? "chart_off_side" : "chart_on_side"));
        setText(_OnSideText, uiText(right ? "chart_on_side" : "chart_off_side"));
    }
    setText(_Text_MainRuns, ScoreText(record));
    setText(_Text_PlayerName, card ? card->name.value_or("") : "");
    for (const EventInfoContaiiner& row : _EventInfoContaiinerList) {
        setChildText(row._TextObject.get(), "Text_Count", std::to_string(GetCount(row, record)));
        setChildText(row._TextObject.get(), "Text_Heading", row._HeadingText);
    }
    if (CardContainer* widget = mCardinFoContainerRef.get()) {
        // The card widget is hidden when there is no card, so the previous player's card does not
        // stay beside an empty chart.
        widget->object().setActive(card != nullptr);
        if (const UiScreenHolder* holder = object().getComponentInParent<UiScreenHolder>(true); holder && card)
            holder->SetNormalCard(*widget, card, false);
    }
}

// A record with fewer sections than there are labels shows "0" in the rest, which also clears the
// previous batsman's numbers.
void PopupWagonWheel::UpdateWagonWheel(const BatsmanScoreContainer& record) {
    for (std::size_t i = 0; i < _SectionHeadingText.size(); ++i)
        setText(_SectionHeadingText[i],
                i < record._WagonHeelSectionList.size() ? std::to_string(record._WagonHeelSectionList[i]) : "0");
}

void PopupWagonWheel::UpdateSpyder(const BatsmanScoreContainer& record) {
    // Takes back the last batsman's lines before drawing, so stepping through the order reuses
    // them and no old line stays visible.
    for (auto& line : _SpyderPoolUsedList) {
        if (line) line->setEnabled(false);
        _SpyderPoolNotUsedList.push_back(line);
    }
    _SpyderPoolUsedList.clear();
    if (_SpyderMainObectParent) _SpyderMainObectParent->setActive(true);
    for (const BatsmanBallEventContainer& ball : record._BatsmanBallEventContainerList) {
        if (!scoringShot(ball._GameEvents) || ball._IsBallPlayedByOtherPartner) continue;
        // A ball with all three coordinates at exactly zero is taken as having no end point and
        // gets no line; it still counts in the rows.
        if (ball._X == 0 && ball._Y == 0 && ball._Z == 0) continue;
        mq::Image* line = nullptr;
        // Discards pool entries whose image no longer exists until a live one turns up.
        while (!line && !_SpyderPoolNotUsedList.empty()) {
            line = _SpyderPoolNotUsedList.front().get();
            _SpyderPoolNotUsedList.erase(_SpyderPoolNotUsedList.begin());
        }
        // The pool grows on demand: with 50 lines, the 51st scoring shot creates one more, which
        // joins the used list and goes back to the pool at the next redraw.
        if (!line && _SpyderPrefab && _SpyderParent) line = &_SpyderPrefab->instantiate<mq::Image>(_SpyderParent.get());
        if (!line) continue;
        // Kept when the legend has no entry for this result; otherwise the first matching entry
        // sets the colour.
        mq::Vec4 color{1};
        for (const SpyderInfoContainer& s : _SpyderInfoContainerList)
            if (s._GameEvents == ball._GameEvents) {
                color = s._Color;
                break;
            }
        _SpyderPoolUsedList.emplace_back(line);
        SetSpyderBar(*line, ball, color);
    }
}

void PopupWagonWheel::SetSpyderBar(mq::Image& line, const BatsmanBallEventContainer& ball, mq::Vec4 color) {
    line.setEnabled(true);
    line.color = color;
    const mq::Vec2 end = GroundToChart(ball._X, ball._Z);
    const mq::Vec2 d = end - _Spyder_BatsmanPos;
    float angle = std::atan2(d.y, d.x) * kDegrees;
    if (angle < 0) angle += 360;
    if (auto* r = line.get<mq::RectTransform>()) {
        r->setAnchoredPosition(_Spyder_BatsmanPos);
        r->setWidth(std::sqrt(d.x * d.x + d.y * d.y));
    }
    // The extra half turn points the bar's local left at the end point, so the prefab has to
    // extend leftwards from its pivot.
    line.object().setLocalEulerAngles({0, 0, angle + 180});
}
