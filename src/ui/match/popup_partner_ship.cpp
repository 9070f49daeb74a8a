/*
 * Shows the stands of an innings as ten rows of names, runs and a bar. InitPopup fixes the axis
 * top in mCurrMaxRun, spawns the labels and rows, and calls CbOnCountryArrowClicked with 0 to fill
 * them. A redraw picks the batsmen's records and the deck for the innings in view, then asks
 * PartnershipNames and PartnershipRuns for the stand whose zero-based id equals the row's index.
 * The axis is not worked out again when the view changes, so the bars of both innings compare
 * directly. InitPopup appends to its lists and expects to run once per popup.
 */
#include "ui/match/popup_partner_ship.h"

#include "foundation/constants.h"
#include "match/batting/score_strip_tables.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/match/chart_innings.h"
#include "ui/match/popup_score_board.h"

#include <algorithm>

namespace {

void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
// A ball flagged as played by the other partner counts here too, so a batsman can be named in a
// stand without having faced a ball in it.
bool hasBallOf(const BatsmanScoreContainer& r, int id) {
    return std::any_of(r._BatsmanBallEventContainerList.begin(), r._BatsmanBallEventContainerList.end(),
                       [id](const BatsmanBallEventContainer& b) { return b._PartnerShipId == id; });
}

} // namespace

void PopupPartnerShip::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_Country_LeftArrow", _Country_LeftArrow);
    f("_Country_RightArrowArrow", _Country_RightArrowArrow);
    f("_CountryNameText", _CountryNameText);
    f("_PartnerShipSlotTemplate", _PartnerShipSlotTemplate);
    f("_PartnerShipSlotParent", _PartnerShipSlotParent);
    f("_RunParent", _RunParent);
    f("_RunLabelTemplate", _RunLabelTemplate);
    f("_FirstTeamColor", _FirstTeamColor);
    f("_SecondTeamColor", _SecondTeamColor);
    // "overs:top, overs:top": the run axis's top by match length.
    if (const std::string* t = f.text("_OverMaxRunHolderList")) {
        // The list is replaced only when the text is given. An item such as 20:200 becomes one
        // entry; an item with no colon, or with a part that will not parse, is reported and
        // skipped while the rest still count.
        _OverMaxRunHolderList.clear();
        for (auto item : mq::Fields::splitList(*t)) {
            const auto colon = item.find(':');
            OverMaxRunHolder h;
            if (colon == std::string_view::npos || !mq::Fields::parse(item.substr(0, colon), h._OverId) ||
                !mq::Fields::parse(item.substr(colon + 1), h._Run)) {
                f.error("_OverMaxRunHolderList", "write overs:runs, not \"" + std::string(item) + "\"");
                continue;
            }
            _OverMaxRunHolderList.push_back(h);
        }
    }
    f.operation("CbOnCountryArrowClicked", [this](int dir) { CbOnCountryArrowClicked(dir); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupPartnerShip::onEnable() { mq::Analytics::logEvent("PARTNERSHIP CLICKED"); }

std::string PopupPartnerShip::PartnershipNames(const std::vector<BatsmanScoreContainer>& records,
                                               const std::vector<model::CardRef>& deck, int id) {
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(records.size()) && names.size() < 2; ++i) {
        const BatsmanScoreContainer& r = records[i];
        // The record's index doubles as the card's index, so records and deck must be in the same
        // order.
        if (!r._BatsmanBallEventContainerList.empty() && hasBallOf(r, id)) names.push_back(charts::CardName(deck, i));
    }
    return names.size() < 2 ? "" : names[0] + " - " + names[1];
}

int PopupPartnerShip::PartnershipRuns(const std::vector<BatsmanScoreContainer>& records, int id) {
    const auto& strip = match::ScoreStripTables::shared();
    int runs = 0;
    // Sums over all records, not just the two named. Balls flagged as the other partner's are left
    // out, so a delivery entered for both batsmen counts once.
    for (const BatsmanScoreContainer& r : records)
        for (const BatsmanBallEventContainer& b : r._BatsmanBallEventContainerList)
            if (b._PartnerShipId == id && !b._IsBallPlayedByOtherPartner) runs += strip.GetGameEventRun(b._GameEvents);
    return runs;
}

void PopupPartnerShip::InitPopup(StateController& c, int inningindex) {
    mCurrInngingIndex = inningindex;
    _StateController = &c;
    const GameMode mode = Constants::CURR_GAME_MODE;
    const Gamedata* live = c._GameData.get();

    // The run axis: the authored top for the match length, or the live total when higher.
    int key = 50;
    // The key is a match length to look up: 10 for the live modes, the challenge's overs for an
    // exhibition (0 without data) and 50 otherwise.
    if (charts::LiveInningsMode())
        key = 10;
    else if (mode == GameMode::EXHIBITION_MATCH)
        key = live && live->exhibitionChallengeData ? live->exhibitionChallengeData->totalOvers : 0;
    // Stays at 300 when no entry has the key; otherwise the first entry that has it wins.
    mCurrMaxRun = 300;
    for (const OverMaxRunHolder& h : _OverMaxRunHolderList)
        if (h._OverId == key) {
            mCurrMaxRun = h._Run;
            break;
        }
    // With an authored top of 120 and a live total of 134 the axis ends at 134, so a stand that
    // made the whole total still fits.
    if (live) mCurrMaxRun = std::max(mCurrMaxRun, live->TeamRuns);
    if (_RunParent && _RunLabelTemplate)
        for (mq::Text* label :
             charts::MakeAxis(*_RunLabelTemplate, *_RunParent, false, static_cast<float>(mCurrMaxRun)))
            _RunObjectSpawnerList.emplace_back(label);

    if (_PartnerShipSlotParent && _PartnerShipSlotTemplate)
        for (int i = 0; i < kSlots; ++i) {
            mq::Object& slot = _PartnerShipSlotTemplate->instantiate(_PartnerShipSlotParent.get());
            PartnerShipSlotScriptContainer s;
            // A child that is missing or has no text component gives a null reference, which
            // setText skips when drawing.
            auto text = [&](const char* name) {
                mq::Object* o = slot.find(name);
                return mq::Ref<mq::Text>(o ? o->getComponent<mq::Text>() : nullptr);
            };
            s._HeadingText = text("Text_Partnership_Heading");
            s._PlayerNameext = text("Text_Partnership_PlayerName");
            s._RunsText = text("Text_Partnership_Runs");
            if (mq::Object* o = slot.find("Image_Filler")) s._Image_PartnerShipFiller = o->getComponent<mq::Image>();
            _PartnerShipSlotScriptContainerList.push_back(s);
        }

    // The redraw at the end hides the arrows again if the popup was opened for the first innings.
    const bool arrows = mode == GameMode::EXHIBITION_MATCH;
    if (_Country_LeftArrow) _Country_LeftArrow->setActive(arrows);
    if (_Country_RightArrowArrow) _Country_RightArrowArrow->setActive(arrows);
    if (arrows) mCurrTeamViewIndex = inningindex;
    CbOnCountryArrowClicked(0);
}

void PopupPartnerShip::CbOnCountryArrowClicked(int dir) {
    mCurrTeamViewIndex += dir;
    // With two views, a step either way from one lands on the other.
    if (mCurrTeamViewIndex < 0) mCurrTeamViewIndex = 1;
    if (mCurrTeamViewIndex > 1) mCurrTeamViewIndex = 0;
    StateController* c = _StateController.get();
    if (!c) return;
    auto hideArrows = [&] {
        if (_Country_LeftArrow) _Country_LeftArrow->setActive(false);
        if (_Country_RightArrowArrow) _Country_RightArrowArrow->setActive(false);
    };
    static const std::vector<BatsmanScoreContainer> noRecords;
    static const std::vector<model::CardRef> noCards;
    // Pointers spare copying the lists. They start at lasting empty ones, so an innings that
    // cannot be read still redraws the rows as blanks.
    const std::vector<BatsmanScoreContainer>* records = &noRecords;
    const std::vector<model::CardRef>* deck = &noCards;
    std::string title = "NA";
    mq::Vec4 color = _FirstTeamColor;
    if (charts::LiveInningsMode()) {
        hideArrows();
        title = charts::UserTitle(*c);
        if (const Gamedata* g = c->_GameData.get()) {
            records = &g->batsmanContainerList;
            deck = &g->userDeckList;
        }
    } else if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH &&
               (mCurrInngingIndex == 0 || mCurrInngingIndex == 1)) {
        if (mCurrInngingIndex == 0) {
            hideArrows();
            mCurrTeamViewIndex = 0;
        }
        // Each innings by its own record, whichever side bats now.
        const int shown = mCurrInngingIndex == 1 ? mCurrTeamViewIndex : 0;
        // The record lands in the member currInning and the records pointer then leads into it, so
        // it must not be refilled before the rows are drawn.
        if (PopupScoreBoard::InningsRecord(*c, shown, currInning)) {
            title = charts::BattingName(*c, currInning);
            records = &currInning.batsmanContainerList;
            deck = &charts::BattingDeck(*c, currInning);
        } else {
            // Drops whatever an earlier view or the failed read left in the member.
            currInning = {};
        }
        if (shown == 1) color = _SecondTeamColor;
    }
    setText(_CountryNameText, title);
    // Rows without a stand are written too, or names and bars from the innings viewed before would
    // remain.
    for (int id = 0; id < static_cast<int>(_PartnerShipSlotScriptContainerList.size()); ++id) {
        const PartnerShipSlotScriptContainer& s = _PartnerShipSlotScriptContainerList[id];
        setText(s._HeadingText, std::to_string(id + 1));
        const std::string names = PartnershipNames(*records, *deck, id);
        const int runs = names.empty() ? 0 : PartnershipRuns(*records, id);
        setText(s._PlayerNameext, names);
        setText(s._RunsText, names.empty() ? "" : std::to_string(runs));
        if (mq::Image* bar = s._Image_PartnerShipFiller.get()) {
            // 45 runs on an axis of 180 fill 0.25. The test for a positive top avoids dividing by
            // zero, and the cap holds a longer stand at a full bar.
            bar->fillAmount = names.empty() || mCurrMaxRun <= 0 ? 0.f : std::min(1.f, runs / float(mCurrMaxRun));
            bar->color = color;
        }
    }
}
