/*
 * Drives what the player sees around a tournament's outcome: the play-off sheet, the leader
 * tables, the news popup, the trophy cabinet and the claim of a paid tournament's reward. The
 * container's _CurrTournamentType selects the tournament, and visitCurrent passes its data to
 * generic lambdas that copy out or display what is needed. Tables and news rank players through
 * the same merged lists. The cabinet reads the user's records, plus a static position and a type
 * marker that tell it a tournament has just ended. A claim starts at the state controller's
 * callback, goes through the popup to a request, and returns as an answer.
 */
#include "modes/tournaments/screens/tournament_results.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/tournaments/screens/tournament_screens.h"
#include "online/provider/user_provider.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "teams/model/customisation.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>
#include <sstream>

using namespace tournaments;

namespace {
using Status = Fixture::PlayStatus;

// These helpers skip references that are not set, so a layout may leave out a text or an image
// without the callers having to test for it.
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
void setSprite(const mq::Ref<mq::Image>& i, const std::string& s) {
    if (i) i->setSprite(CardContainer::spriteNamed(s));
}
void show(const mq::Ref<mq::Image>& i, bool on) {
    if (i) i->object().setActive(on);
}
// An id without a card gives an empty string, which blanks the label instead of leaving an old
// name on it.
std::string cardName(const model::Container& c, const std::string& id) {
    auto card = c.GetCardByIdWithoutClone(id);
    return card ? textOr(card->name) : "";
}
/// Larger stats first, a strict order.
void sortStats(std::vector<model::StatsData>& list) {
    // Equal stats keep the order in which they were added. In merged() the user's rows go in
    // first, so a user's 50 and a computer side's 50 below a 70 come out as 70, the user's 50,
    // then the other 50.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.stat > b.stat; });
}
/// The user's rows by one field, then the computer sides' rows, sorted together.
template <class T>
std::vector<model::StatsData> merged(const T& t, int model::UserStatData::*field, const List<model::StatsData>& list) {
    // The member pointer picks which number of a user row becomes the stat, so one function serves
    // runs, wickets, fours and sixes. Either source may be absent and then adds nothing.
    std::vector<model::StatsData> out;
    if (t.UserTeamList)
        for (const auto& row : *t.UserTeamList) out.push_back({row.id, row.*field});
    if (list) out.insert(out.end(), list->begin(), list->end());
    sortStats(out);
    return out;
}
} // namespace

// The play-off sheet.

void TournamentPlayOffSlotScript::describe(mq::Fields& f) {
    Component::describe(f);
    MQ_FIELDS(f, _Image_Home_HL, _Image_Away_HL, _Image_Home_Flag, _Image_Away_Flag, _Image_Home_TBD, _Image_Away_TBD,
              _Text_HomeTeamScore, _Text_AwayTeamScore, _Text_MatchHeading, _Text_MatchDesc, slotSetUp);
}

// Turns the colon-separated entries of slotSetUp into records, in the order type, match index, x,
// y, shown, heading, description. Headings and descriptions must not hold a colon themselves,
// since it would split them and shift the fields after it.
std::vector<PlayOffSlotInfoContainer> TournamentPlayOffSlotScript::setUp() const {
    std::vector<PlayOffSlotInfoContainer> out;
    for (const std::string& entry : slotSetUp) {
        std::vector<std::string> part;
        std::stringstream in(entry);
        for (std::string p; std::getline(in, p, ':');) part.push_back(p);
        // Entries with fewer than seven parts are dropped before any part is read by index. Parts
        // beyond the seventh are ignored.
        if (part.size() < 7) continue;
        PlayOffSlotInfoContainer s;
        // An unknown type name leaves the record's default type in place, and the entry itself is
        // still kept.
        if (auto t = mq::enumFromName<TournamentType>(part[0])) s.TournamentType_ = *t;
        s._MatchIndex = std::stoi(part[1]);
        s._MyPos = {std::stof(part[2]), std::stof(part[3])};
        s._Show = part[4] == "true";
        s._MatchHeading = part[5];
        s._MatchDesc = part[6];
        out.push_back(s);
    }
    return out;
}

// Undoes everything UpdateFlag may have switched on, because the same slot is redrawn whenever the
// sheet is updated. Scores are emptied as well as flags, or an earlier result would stay beside
// the placeholders.
void TournamentPlayOffSlotScript::ShowTBD() {
    show(_Image_Home_HL, false);
    show(_Image_Away_HL, false);
    show(_Image_Home_Flag, false);
    show(_Image_Away_Flag, false);
    show(_Image_Home_TBD, true);
    show(_Image_Away_TBD, true);
    setText(_Text_HomeTeamScore, "");
    setText(_Text_AwayTeamScore, "");
}

void TournamentPlayOffSlotScript::UpdateFlag(const Fixture& f, bool last) {
    show(_Image_Home_TBD, false);
    show(_Image_Away_TBD, false);
    show(_Image_Home_Flag, true);
    show(_Image_Away_Flag, true);
    const auto a = asset();
    // Without the asset the flag images are still switched on but keep the sprites they already
    // have.
    if (a) {
        setSprite(_Image_Home_Flag, a->GetCountryFlag(f._CLUB_Team_1));
        setSprite(_Image_Away_Flag, a->GetCountryFlag(f._CLUB_Team_2));
    }
    // Only a match of the user's gets a highlight, and only on the side the user plays: home when
    // _IsHomeMatch is set, otherwise away.
    show(_Image_Home_HL, f._IsUserMatch && f._IsHomeMatch);
    show(_Image_Away_HL, f._IsUserMatch && !f._IsHomeMatch);
    const bool played = f._CurrPlayStatus == Status::PLAYED;
    // Formats one innings as runs/wickets with overs in brackets. Balls are split by six: 150
    // runs, 4 wickets and 117 balls give 117 / 6 = 19 and 117 % 6 = 3, shown as "150/4  (19.3)".
    auto score = [&](bool first) {
        const int balls = first ? f._Inning1_Ball : f._Inning2_Ball;
        return std::to_string(first ? f._Inning1_Run : f._Inning2_Run) + "/" +
               std::to_string(first ? f._Inning1_Wicket : f._Inning2_Wicket) + "  (" + std::to_string(balls / 6) + "." +
               std::to_string(balls % 6) + ")";
    };
    // Innings are stored by batting order while the labels are fixed to the two teams. If team 1
    // batted second, oneFirst is false, so the home label takes the second innings and the away
    // label the first.
    const bool oneFirst = f._FirstInningTeam == f._CLUB_Team_1;
    setText(_Text_HomeTeamScore, played ? score(oneFirst) : "");
    setText(_Text_AwayTeamScore, played ? score(!oneFirst) : "");
    // On the last fixture of the tournament the description names the winner. Until that match is
    // played it is blank, replacing the text set from the slot's own entry.
    if (last && _Text_MatchDesc && a)
        setText(_Text_MatchDesc, played ? uiFormat("tournament_winner_of_match", sideName(*a, f._WinnerTeam)) : "");
}

// Places the slot for the given tournament type, then fills it from the fixture at its match
// index. Position and headings are applied before the checks on the fixture list, so a slot is
// laid out even when its match cannot be shown yet.
void TournamentPlayOffSlotScript::UpdatePlayoffSheet(TournamentType type, const std::vector<Fixture>& fixtures,
                                                     int current, int b) {
    for (const PlayOffSlotInfoContainer& s : setUp()) {
        if (s.TournamentType_ != type) continue;
        object().setActive(s._Show);
        // An entry that hides the slot ends the update here, leaving its old contents untouched
        // while the object is inactive.
        if (!s._Show) return;
        matchIPIndex = s._MatchIndex;
        mq::rectOf(object()).setAnchoredPosition(s._MyPos);
        setText(_Text_MatchHeading, s._MatchHeading);
        setText(_Text_MatchDesc, s._MatchDesc);
    }
    mTotalMatch = static_cast<int>(fixtures.size());
    // The index comes from layout data and the list from the tournament, so it is checked before
    // it is used. An empty list always stops here.
    if (matchIPIndex < 0 || matchIPIndex >= mTotalMatch) return;
    // The knock-out matches start right after index b. With b at 44, a current index of 44 still
    // shows placeholders in the slots, and 45 is the first that lets real fixtures through.
    if (b >= current) {
        ShowTBD();
        return;
    }
    // A cup has three matches after b and the other form has four. With b at 44 the accepted
    // indices are 45 to 47 for a cup and 45 to 48 otherwise; a slot outside them is left as it is.
    const int last = b + (model::isCupForm(type) ? 3 : 4);
    if (matchIPIndex <= b || matchIPIndex > last) return;
    const Fixture& f = fixtures[static_cast<std::size_t>(matchIPIndex)];
    if (f._IsTBD)
        ShowTBD();
    else
        UpdateFlag(f, matchIPIndex == mTotalMatch - 1);
}

void UIScreenTournamentPlayOff::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _PlayOffSlotParent, _VAZ_Bg_Object, _WC_Bg_Object, _Text_Heading_SCreen);
    f.operation("onBackBtnClicked", [this] { onBackBtnClicked(); });
}

void UIScreenTournamentPlayOff::OpenAbstart() {
    model::Container* c = containerOf(_UiScreeenHolder);
    const TournamentType type = c ? c->_CurrTournamentType : TournamentType::COUNT;
    // The name is set before Open() so that it is already in place when the screen opens. Types
    // not listed here, and a missing container, fall through to the last name.
    _MyScreenName = type == TournamentType::WC_2019         ? "WORLD CUP FINALS"
                    : type == TournamentType::ASIA_CUP_2020 ? "CONTINENTAL CUP FINALS"
                    : type == TournamentType::PSL_2020      ? "PPL 2020"
                                                            : "KWB PLAYOFFS";
    Open();
    UpdatePlayoff();
}

void UIScreenTournamentPlayOff::UpdatePlayoff() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c) return;
    const TournamentType type = c->_CurrTournamentType;
    const bool cup = model::isCupForm(type);
    if (_VAZ_Bg_Object) _VAZ_Bg_Object->setActive(!cup);
    if (_WC_Bg_Object) _WC_Bg_Object->setActive(cup);
    setText(_Text_Heading_SCreen, cup ? "@tournament_finals" : "@tournament_playoffs");
    // Fixtures and both indices are copied out of the visit, so the slots can be updated after the
    // lambda has ended. If nothing is filled in, the list stays empty and each slot stops at its
    // range check.
    std::vector<Fixture> list;
    int current = 0, b = 0;
    visitCurrent(*c, [&](auto& t) {
        list = t.fixtures();
        current = t.GetCurrentActiveMatchIndex();
        b = t.KnockOutBoundry();
    });
    if (!_PlayOffSlotParent) return;
    // Each slot finds its own entry by type and match index, so the order of the children does not
    // matter. Children without the slot component are passed over.
    for (mq::Object* child : _PlayOffSlotParent->children())
        if (auto* slot = child->getComponent<TournamentPlayOffSlotScript>())
            slot->UpdatePlayoffSheet(type, list, current, b);
}

// Statistics.

void UIScreenTournamentStats::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, headerBtns, tournamentStatPanelList, type, contentPanelParent, parentTrans, cardTemplate);
    f.operation("onBackClicked", [this] { onBackClicked(); });
    // Registers one operation for each tab, CbOnTapClicked0 to CbOnTapClicked3. The numbers are
    // the categories updateData() expects, so tabs and categories must stay in the same order. The
    // index is captured by value because the loop variable is gone when a press arrives.
    for (int i = 0; i < 4; ++i) f.operation("CbOnTapClicked" + std::to_string(i), [this, i] { CbOnTapClicked(i); });
}

void UIScreenTournamentStats::InitScreen() {
    if (cardTemplate && parentTrans)
        cardContainer = mq::Ref<CardContainer>(&cardTemplate->instantiate<CardContainer>(parentTrans.get()));
}

void UIScreenTournamentStats::OpenAbstart() {
    model::Container* c = containerOf(_UiScreeenHolder);
    const TournamentType t = c ? c->_CurrTournamentType : TournamentType::COUNT;
    _MyScreenName = t == TournamentType::VAZ_2020 ? "KWB PREMIER LEAGUE 2020" : hubTitle(t);
    Open();
    CbOnTapClicked(0);
    // The content panel appears only once somebody has scored a run, whether in the computer
    // sides' list or among the user's own rows. A tournament with no runs yet hides the panel even
    // though the first tab has been filled.
    bool scored = false;
    if (c)
        visitCurrent(*c, [&](auto& tour) {
            if (tour.MostRuns)
                for (const auto& r : *tour.MostRuns) scored |= r.stat > 0;
            if (tour.UserTeamList)
                for (const auto& r : *tour.UserTeamList) scored |= r.runs > 0;
        });
    if (contentPanelParent) contentPanelParent->setActive(scored);
}

void UIScreenTournamentStats::CbOnTapClicked(int index) {
    for (int i = 0; i < static_cast<int>(headerBtns.size()); ++i)
        if (headerBtns[static_cast<std::size_t>(i)])
            showChild(*headerBtns[static_cast<std::size_t>(i)], "Chosen", i == index);
    updateData(index);
}

// Fills the table for one category: 0 runs, 1 wickets, 2 fours, 3 sixes. The captions, the member
// pointers and the lists are three parallel arrays read with the same index, so a change to the
// order of one must be made in all of them.
void UIScreenTournamentStats::updateData(int category) {
    static const char* const captions[] = {"@tournament_most_runs", "@tournament_most_wickets",
                                           "@tournament_most_fours", "@tournament_most_sixes"};
    if (category < 0 || category > 3) return;
    // Cleared before the container is looked up, so a failed lookup cannot leave the leaders of
    // another category behind.
    topFive.clear();
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c) return;
    setText(type, captions[category]);
    visitCurrent(*c, [&](auto& t) {
        static int model::UserStatData::*const fields[] = {&model::UserStatData::runs, &model::UserStatData::wickets,
                                                           &model::UserStatData::fours, &model::UserStatData::sixes};
        const List<model::StatsData>* lists[] = {&t.MostRuns, &t.MostWickets, &t.MostFours, &t.MostSixes};
        // This stores the whole merged list, not just five rows. The number of panels below
        // decides how many are displayed.
        topFive = merged(t, fields[category], *lists[category]);
    });
    // Fewer than five leaders leave the remaining rows empty.
    for (std::size_t k = 0; k < tournamentStatPanelList.size(); ++k) {
        if (!tournamentStatPanelList[k]) continue;
        mq::Object& row = *tournamentStatPanelList[k];
        const bool has = k < topFive.size();
        // A leader whose id has no card still shows rank and stat, with an empty name and no role
        // icon. The rank is written even for rows without a leader.
        auto card = has ? c->GetCardByIdWithoutClone(textOr(topFive[k].id)) : nullptr;
        setChildText(row, "Rank", std::to_string(k + 1));
        setChildText(row, "Name", card ? textOr(card->name) : "");
        setChildText(row, "Stat", has ? std::to_string(topFive[k].stat) : "");
        showChild(row, "Type", card != nullptr);
        if (card && _UiScreeenHolder && _UiScreeenHolder->_TierSpriteContainerScriprableObjectContainer)
            setChildSprite(row, "Type",
                           "cards/role_" + std::string(card->cardtype == 1   ? "bowler"
                                                       : card->cardtype == 2 ? "allrounder"
                                                       : card->cardtype == 3 ? "keeper"
                                                                             : "batsman"));
    }
    // The large card beside the table shows the leader of the chosen category, so it changes with
    // the tab. It needs the widget that InitScreen() created.
    if (cardContainer && _UiScreeenHolder && !topFive.empty())
        if (auto card = c->GetCardByIdWithoutClone(textOr(topFive[0].id)))
            _UiScreeenHolder->SetNormalCard(*cardContainer, card, false);
}

// The news popup.

void TournamentNewsPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, VAZParent, WorldCupParent, _Text_Heading, _Text_Msg1, _Text_Msg2, positionImage, TeamImage,
              TrophyImage, _Text_Heading1_WCUP, _Text_Heading2_WCUP, _Text_Heading3_WCUP, _Text_Heading4_WCUP,
              _Text_Top_P1_Name, _Text_Top_P1_Score, _Text_Top_P2_Name, _Text_Top_P2_Score, _Text_Four_P1_Name,
              _Text_Four_P1_Score, _Text_Four_P2_Name, _Text_Four_P2_Score, _Text_Six_P1_Name, _Text_Six_P1_Score,
              _Text_Six_P2_Name, _Text_Six_P2_Score, cardParent, cardTemplate);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Chooses between two layouts of the popup. The short one is used only for a league whose
// tournament data exists and has _IsStatInitiated unset; cups and other leagues go to
// UpdateWorldCupPopup(). Types numbered above VAZ_2020 leave the popup unchanged.
void TournamentNewsPopup::Setpopup(model::Container& c, const std::string& T, int position, TournamentType type,
                                   ExhibitionTournamentClubTeams winner, ExhibitionTournamentClubTeams runnerUp) {
    if (static_cast<int>(type) > static_cast<int>(TournamentType::VAZ_2020)) return;
    const bool shortLayout = model::isLeagueForm(type) && c._Curr_TornamentData_IPLTOURNAMENT &&
                             !c._Curr_TornamentData_IPLTOURNAMENT->_IsStatInitiated;
    if (!shortLayout) {
        UpdateWorldCupPopup(c, T, position, type, winner, runnerUp);
        return;
    }
    if (VAZParent) VAZParent->setActive(true);
    if (WorldCupParent) WorldCupParent->setActive(false);
    const bool ppl = type == TournamentType::PSL_2020;
    // Indexed directly by position. The first two entries are padding, as only positions 2 to 4
    // read the table: position 3 gives "tournament_place_3rd".
    static const char* const places[] = {"", "", "tournament_place_2nd", "tournament_place_3rd",
                                         "tournament_place_4th"};
    if (position == 1) {
        setText(_Text_Heading, uiFormat(ppl ? "tournament_news_ppl_champion" : "tournament_news_kwb_champion", T));
        setText(_Text_Msg1, "@tournament_news_spectacular_trophy");
    } else if (position >= 2 && position <= 4) {
        setText(_Text_Heading, uiFormat("tournament_news_completes_at", T, uiText(places[position])));
        setText(_Text_Msg1, "@tournament_news_beautiful_trophy");
    } else {
        setText(_Text_Heading, "@tournament_news_kwb_ended");
        setText(_Text_Msg1, "@tournament_news_fans_congratulate");
        setText(_Text_Msg2, uiFormat("tournament_news_not_top_four", T));
    }
    // The second message is written only when the side finished outside the top four, so it is
    // hidden for places 1 to 4.
    if (_Text_Msg2) _Text_Msg2->object().setActive(position < 1 || position > 4);
    // The kind selects the trophy's metal. Position 2 gives kind 1 and a sprite name starting
    // "tournaments/trophy_silver_", which ends in the type's number; position 5 gives -1 and the
    // general "cards/trophy".
    const int kind = position == 1 ? 2 : position == 2 ? 1 : position <= 4 ? 0 : -1;
    setSprite(positionImage, kind < 0 ? "cards/trophy"
                                      : "tournaments/trophy_" +
                                            std::string(kind == 2   ? "gold"
                                                        : kind == 1 ? "silver"
                                                                    : "bronze") +
                                            "_" + std::to_string(static_cast<int>(type)));
}

void TournamentNewsPopup::UpdateWorldCupPopup(model::Container& c, const std::string& T, int position,
                                              TournamentType type, ExhibitionTournamentClubTeams winner,
                                              ExhibitionTournamentClubTeams runnerUp) {
    if (VAZParent) VAZParent->setActive(false);
    if (WorldCupParent) WorldCupParent->setActive(true);
    const auto a = asset();
    // The panels are already switched by now, so without the asset the long layout shows with the
    // texts and sprites it had before.
    if (!a) return;
    const std::string W = sideName(*a, winner), R = sideName(*a, runnerUp);
    const model::TournamMentNameContainer* N = a->GetTournamnetNameContainer(type);
    setText(_Text_Heading2_WCUP, uiFormat("tournament_news_dream_broken", R));
    setSprite(TeamImage, a->GetNewsSpriteFromTeam(winner));
    const bool cup = model::isCupForm(type);
    const std::string mark = uiFormat("tournament_news_made_a_mark", W);
    // The headline depends on the user's place. A champion gets the tournament's own text after
    // the name T; the other places also carry the mark sentence about the winner W. Places 3 and 4
    // read as a semi-final exit in a cup but as a final rank in a league.
    std::string head;
    if (position == 1)
        head = T + (N ? uiWords(textOr(N->_NewsHeadingText)) : "");
    else if (position == 2)
        head = uiFormat("tournament_news_stops_at_final", T, mark);
    else if (position == 3 || position == 4)
        head = cup ? uiFormat("tournament_news_stops_at_semi_final", T, mark)
                   : uiFormat("tournament_news_completes_at_with_mark", T,
                              uiText(position == 3 ? "tournament_place_3rd" : "tournament_place_4th"), mark);
    else
        head = uiFormat("tournament_news_knocked_out", T, mark);
    setText(_Text_Heading1_WCUP, head);
    // Generic because it is run by visitCurrent() on whichever tournament type is current. It
    // captures local variables by reference, which holds only because the visit takes place within
    // this call.
    auto leaders = [&](auto& t) {
        const auto fours = merged(t, &model::UserStatData::fours, t.MostFours);
        const auto sixes = merged(t, &model::UserStatData::sixes, t.MostSixes);
        const auto runs = merged(t, &model::UserStatData::runs, t.MostRuns);
        const auto wickets = merged(t, &model::UserStatData::wickets, t.MostWickets);
        auto row = [&](const std::vector<model::StatsData>& list, std::size_t k, const mq::Ref<mq::Text>& name,
                       const mq::Ref<mq::Text>& score) {
            // A list shorter than the row asked for blanks both labels, so a text from the
            // template does not pass for a result.
            setText(name, k < list.size() ? cardName(c, textOr(list[k].id)) : "");
            setText(score, k < list.size() ? std::to_string(list[k].stat) : "");
        };
        // Fours and sixes show their two best players. In the top pair the labels differ in
        // meaning: P1 is the leader in runs and P2 the leader in wickets, not the second in runs.
        row(fours, 0, _Text_Four_P1_Name, _Text_Four_P1_Score);
        row(fours, 1, _Text_Four_P2_Name, _Text_Four_P2_Score);
        row(sixes, 0, _Text_Six_P1_Name, _Text_Six_P1_Score);
        row(sixes, 1, _Text_Six_P2_Name, _Text_Six_P2_Score);
        row(runs, 0, _Text_Top_P1_Name, _Text_Top_P1_Score);
        row(wickets, 0, _Text_Top_P2_Name, _Text_Top_P2_Score);
        const auto star = a->GetPlayerOfTheTournament(t);
        setText(_Text_Heading3_WCUP, star ? uiFormat("tournament_star", cardName(c, *star)) : "");
        // The card widget is created only when there is a star whose id has a card. Each run adds
        // a new widget under cardParent.
        if (star && cardTemplate && cardParent && c.GetCardByIdWithoutClone(*star)) {
            auto& widget = cardTemplate->instantiate<CardContainer>(cardParent.get());
            if (UiScreenHolder* holder = _UiScreenHolderRef.get())
                holder->SetNormalCard(widget, c.GetCardByIdWithoutClone(*star), false);
        }
    };
    visitCurrent(c, leaders);
    setText(_Text_Heading4_WCUP, N ? uiWords(textOr(N->_NewsFourSixHeadingText)) : "");
    setSprite(TrophyImage, N ? textOr(N->_NewsTrophySprite) : "");
}

void PopupWorldCup::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, quoteText, playerNameText, teamNameText);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupWorldCup::updateData() {
    const auto a = asset();
    // An empty quote list has nothing to draw from, so the check must come before the random index
    // is taken. The texts then keep what they had.
    if (!a || !a->worldCupOTDataList || a->worldCupOTDataList->empty()) return;
    const auto& list = *a->worldCupOTDataList;
    const auto& q = list[static_cast<std::size_t>(mq::Random::shared().range(0, static_cast<int>(list.size())))];
    setText(teamNameText, "\"" + textOr(q.teamName) + "\"");
    setText(playerNameText, textOr(q.playerName));
    setText(quoteText, textOr(q.quote));
}

// The trophy cabinet.

void UIScreenTournamentTrophy::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, headerBtns, trophyImage, trophyBlur, trophyCount, GoldtrophyAnim, silverTrophyAnim, bronzeTrophyAnim,
              WorldCupTrophyAnim, WorldCupTrophyImage, trophyContainer, trophyTemplate, pageTemplate);
    f.operation("onBackClicked", [this] { onBackClicked(); });
    f.operation("CbOnTapClicked0", [this] { CbOnTapClicked(0); });
    f.operation("CbOnTapClicked1", [this] { CbOnTapClicked(1); });
}

// Builds the pages and trophy widgets once, leaving their contents to RefreshUserTrophies().
// Widgets are added in the order of trophyData, and the refresh pairs the two lists by index, so
// that order must be kept.
void UIScreenTournamentTrophy::InitScreen() {
    const auto a = asset();
    const std::size_t n = a && a->trophyData ? a->trophyData->size() : 0;
    // Rounds up so that a part-filled last page still gets its object. With 7 trophies and 3 to a
    // page, 7 / 3 = 2 plus 1 for the remainder makes 3 pages.
    const std::size_t pages = n / mOnePageCount + (n % mOnePageCount ? 1 : 0);
    std::vector<mq::Object*> pageObjects;
    if (pageTemplate && trophyContainer)
        for (std::size_t p = 0; p < pages; ++p)
            pageObjects.push_back(&pageTemplate->instantiate(trophyContainer.get()));
    // Trophy i belongs to page i / mOnePageCount: at 3 to a page, trophy 5 goes to page 1. The
    // last condition stops the loop when no page was made for it.
    for (std::size_t i = 0; i < n && trophyTemplate && i / mOnePageCount < pageObjects.size(); ++i)
        spawnedTrophies.emplace_back(&trophyTemplate->instantiate(pageObjects[i / mOnePageCount]));
    for (auto& b : trophyBlur)
        if (b) b->setActive(true);
    for (auto& t : trophyCount)
        if (t) t->setActive(false);
}

void UIScreenTournamentTrophy::OpenAbstart() {
    Open();
    RefreshUserTrophies();
    model::Container* c = containerOf(_UiScreeenHolder);
    // COUNT marks an ordinary visit and opens the first tab. After a tournament has ended, the tab
    // follows the current tournament; types other than these two leave the tabs as they are.
    if (isTournamentEndFlow_TournamentType == TournamentType::COUNT) {
        CbOnTapClicked(0);
    } else if (c && c->_CurrTournamentType == TournamentType::WC_2019) {
        CbOnTapClicked(1);
    } else if (c && c->_CurrTournamentType == TournamentType::VAZ_Round_Robin) {
        CbOnTapClicked(0);
    }
}

// Writes images, names and counts into the widgets made by InitScreen(). The loop ends at the
// shorter of the two lists, so neither is read past its end.
void UIScreenTournamentTrophy::RefreshUserTrophies() {
    const auto a = asset();
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!a || !a->trophyData) return;
    if (trophyContainer)
        if (auto* view = trophyContainer->getComponentInParent<mq::ScrollView>()) view->setNormalizedPosition({0, 1});
    for (std::size_t i = 0; i < spawnedTrophies.size() && i < a->trophyData->size(); ++i) {
        if (!spawnedTrophies[i]) continue;
        mq::Object& w = *spawnedTrophies[i];
        const model::TrophyData& e = (*a->trophyData)[i];
        setChildSprite(w, "Image", textOr(e.trophyImage));
        setChildSprite(w, "Image/Locked", textOr(e.trophyImage));
        setChildText(w, "Name", uiWords(textOr(e.trophyName)));
        // Keeps the first of the user's records whose id equals the trophy's enum name; later ones
        // with the same id are ignored here.
        const model::TournamentData* record = nullptr;
        if (c && c->user && c->user->tournaments)
            for (const auto& t : *c->user->tournaments)
                if (!record && textOr(t.tournamentid) == mq::enumName(e.tournamentType)) record = &t;
        // With no record the count is blank and the lock image is not touched, so it stays as it
        // was.
        if (!record || e.tournamentType == TournamentType::COUNT) {
            setChildText(w, "Count", "");
            continue;
        }
        const int n = e.trophyType == model::TrophyType::Gold     ? record->goldtrophycount
                      : e.trophyType == model::TrophyType::Silver ? record->silvertrophycount
                      : e.trophyType == model::TrophyType::Bronze ? record->bronzetrophycount
                                                                  : 0;
        // Three wins read "x3" and remove the lock; zero leaves the text empty and shows the
        // locked image.
        setChildText(w, "Count", n > 0 ? "x" + std::to_string(n) : "");
        showChild(w, "Image/Locked", n <= 0);
    }
}

// First resets the images, blurs and counts that the two tabs share, then applies the chosen tab.
// The reset is needed because each tab hides parts that the other one shows.
void UIScreenTournamentTrophy::CbOnTapClicked(int index) {
    for (int i = 0; i < static_cast<int>(headerBtns.size()); ++i)
        if (headerBtns[static_cast<std::size_t>(i)])
            showChild(*headerBtns[static_cast<std::size_t>(i)], "Chosen", i == index);
    // Held in the order gold, silver, bronze. trophyBlur and trophyCount are read with the same
    // indices and must be filled in that order.
    int counts[3] = {0, 0, 0};
    for (auto& h : trophyImage)
        if (h) h->setActive(true);
    if (WorldCupTrophyImage) WorldCupTrophyImage->setActive(false);
    for (std::size_t k = 0; k < 3; ++k) {
        if (k < trophyBlur.size() && trophyBlur[k]) trophyBlur[k]->setActive(true);
        if (k < trophyCount.size() && trophyCount[k]) trophyCount[k]->setActive(true);
    }
    model::Container* c = containerOf(_UiScreeenHolder);
    // Adds the trophies of each record with this id to counts, and reports whether any of them
    // includes a gold. It must run before headline(), which displays those sums.
    auto add = [&](const char* id) {
        bool found = false, gold = false;
        if (c && c->user && c->user->tournaments)
            for (const auto& t : *c->user->tournaments)
                if (textOr(t.tournamentid) == id) {
                    found = true;
                    counts[0] += t.goldtrophycount, counts[1] += t.silvertrophycount, counts[2] += t.bronzetrophycount;
                    gold |= t.goldtrophycount > 0;
                }
        return found && gold;
    };
    // A metal won at least once loses its blur and shows a count such as "X 2". One not yet won
    // stays blurred with its count hidden.
    auto headline = [&] {
        for (std::size_t b = 0; b < 3; ++b) {
            const bool won = counts[b] >= 1;
            if (b < trophyBlur.size() && trophyBlur[b]) trophyBlur[b]->setActive(!won);
            if (b < trophyCount.size() && trophyCount[b]) {
                trophyCount[b]->setActive(won);
                if (auto* t = trophyCount[b]->getComponent<mq::Text>())
                    t->setText(won ? "X " + std::to_string(counts[b]) : " ");
            }
        }
    };
    auto play = [](const mq::Ref<mq::Animator>& a, const char* state) {
        if (a) a->play(state);
    };
    const TournamentType marker = isTournamentEndFlow_TournamentType;
    const int position = UIScreenTournamentsMain::position;
    if (index == 1) {
        // This tab has its own trophy image, so the first three shared ones are switched off. That
        // image then shows only while no gold has been won.
        for (std::size_t k = 0; k < 3 && k < trophyImage.size(); ++k)
            if (trophyImage[k]) trophyImage[k]->setActive(false);
        const bool gold = add("WC_2019");
        if (WorldCupTrophyImage) WorldCupTrophyImage->setActive(!gold);
        headline();
        // The winning animation plays only when this tournament has just ended in first place.
        // Another marker, or a place from 2 to 4, resets it to "Empty"; any other place after this
        // tournament leaves the animator alone.
        if (marker == TournamentType::WC_2019 && position == 1)
            play(WorldCupTrophyAnim, "worldcupAnim");
        else if (marker != TournamentType::WC_2019 || (position >= 2 && position <= 4))
            play(WorldCupTrophyAnim, "Empty");
        // Only the gold count remains on this tab. This has to follow headline(), which may just
        // have switched on the other counts and the blurs.
        for (std::size_t k = 0; k < 3; ++k) {
            if (k > 0 && k < trophyCount.size() && trophyCount[k]) trophyCount[k]->setActive(false);
            if (k < trophyBlur.size() && trophyBlur[k]) trophyBlur[k]->setActive(false);
        }
    } else if (index == 0) {
        // All three animators go back to "Empty" first, so a celebration from an earlier visit
        // does not continue. Only the metal matching the final place is then started.
        play(GoldtrophyAnim, "Empty");
        play(bronzeTrophyAnim, "Empty");
        play(silverTrophyAnim, "Empty");
        if (trophyImage.size() > 3 && trophyImage[3]) trophyImage[3]->setActive(false);
        add("VAZ_Round_Robin");
        headline();
        if (marker == TournamentType::VAZ_Round_Robin) {
            if (position == 3 || position == 4) play(bronzeTrophyAnim, "bronzeAnim");
            if (position == 2) play(silverTrophyAnim, "silverAnim");
            if (position == 1) play(GoldtrophyAnim, "goldTrophyAnim");
        }
    }
}

// The paid tournament's reward.

void PopupAsiaCupRewardClaim2020::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, _Claim_Button, _TextCoinReward, _Imagejerseey, _ImageBat, _ImageTrophy, _ImageHeading, _Parent_VAz2020,
              _Parent_Other, tournamentSlotpopup);
    f.operation("CbOnClaimButtonClicked", [this] { CbOnClaimButtonClicked(); });
}

void PopupAsiaCupRewardClaim2020::onEnable() {
    Popup::onEnable();
    UpdateSprite();
}

// VAZ_2020 has a panel of its own, so the coin, kit and trophy fields are filled only for other
// types, and only when the asset has an entry for them.
void PopupAsiaCupRewardClaim2020::UpdateSprite() {
    model::Container* c = requests_.container();
    const TournamentType type = c ? c->_CurrTournamentType : TournamentType::COUNT;
    const bool vaz = type == TournamentType::VAZ_2020;
    if (_Parent_VAz2020) _Parent_VAz2020->setActive(vaz);
    if (_Parent_Other) _Parent_Other->setActive(!vaz);
    const auto a = asset();
    const model::TournamMentNameContainer* n = a ? a->GetTournamnetNameContainer(type) : nullptr;
    if (vaz || !n) return;
    setText(_TextCoinReward, std::to_string(n->_CoinAmount) + " COINS");
    setSprite(_Imagejerseey, textOr(n->_WinnnigJersey));
    setSprite(_ImageBat, textOr(n->WinningBat));
    setSprite(_ImageTrophy, textOr(n->_RewardTrophySpriteAmount));
    setSprite(_ImageHeading, textOr(n->_RewardHeadingSprite));
}

void PopupAsiaCupRewardClaim2020::CbOnClaimButtonClicked() { PostServerData(); }

// Adds the items of one premium kit bag to the user held in memory; sending them to the server is
// left to the caller. Nothing changes when the container, user, catalogue or bag is missing.
void PopupAsiaCupRewardClaim2020::UpdatePurchaseInuserModel(int kitBag) {
    mq::log::debug("UpdatePurchaseInuserModel Kit {}", kitBag);
    model::Container* c = requests_.container();
    auto catalogue = model::CustomisationCatalogue::load(mq::Assets::shared().root());
    if (!c || !c->user || !catalogue || !catalogue->kitbags.premium.KitbagContainer) return;
    for (const auto& bag : *catalogue->kitbags.premium.KitbagContainer) {
        if (bag.Index != kitBag) continue;
        // A bag without an item list is treated as empty. The search ends at the first bag with
        // the wanted index, even if it added nothing.
        for (const auto& item : bag._KitBagHolderContainerList.value_or(std::vector<model::KitBagHolderContainer>{}))
            model::addBought(*c->user, item._CustomizationType, {static_cast<int>(item._ItemClass), item.index});
        return;
    }
}

// Sends the claim that fits the current tournament. VAZ_2020 changes the user here and posts the
// whole record, while the two cups send only the user's id.
void PopupAsiaCupRewardClaim2020::PostServerData() {
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    const TournamentType type = c->_CurrTournamentType;
    const std::string id = textOr(c->user->id);
    // The response and the retry callbacks can arrive after this popup has gone, so they hold a
    // reference and test it before use.
    mq::Ref<PopupAsiaCupRewardClaim2020> self(this);
    auto reaction = [self](provider::APIRESPONSE code) {
        if (self) self->_onApicallResponseEvent(code);
    };
    // A retry claims again; the backend pays a reward once.
    ConnectionRetry retry{Constants::serverConnectionError,
                          [self] {
                              if (self) self->PostServerData();
                          },
                          [self] {
                              // This callback gives up with the answer 1, while a finished claim
                              // answers 0, so whoever opened the popup can tell them apart.
                              if (self) self->answer(1);
                          },
                          {}};
    switch (type) {
    case TournamentType::VAZ_2020:
        // A retry enters this function again. The flag lets it repeat the post without adding the
        // kit bag's items to the user a second time.
        if (!mIsPostCallCalled) {
            mIsPostCallCalled = true;
            UpdatePurchaseInuserModel(0);
        }
        // The user is copied when the request is built, so the bag must be added before this line
        // for the post to carry it.
        requests_.send([user = *c->user](provider::UserProvider& p) { p.postCustomAppearance(user); }, reaction, retry);
        break;
    case TournamentType::PSL_2020:
        requests_.send([id](provider::UserProvider& p) { p.claimPSLCupReward(id); }, reaction, retry);
        break;
    case TournamentType::ASIA_CUP_2020:
        requests_.send([id](provider::UserProvider& p) { p.claimAsiaCupReward(id); }, reaction, retry);
        break;
    default:
        // No other paid type has a reward to claim.
        answer(0);
        break;
    }
}

// Acts only on the two success codes. The message is chosen by the current tournament type, not by
// the code, so the type must still be the claimed one when the response arrives.
void PopupAsiaCupRewardClaim2020::_onApicallResponseEvent(provider::APIRESPONSE code) {
    if (code != provider::APIRESPONSE::CUSTOMAPPEARANCE_SUCCESS &&
        code != provider::APIRESPONSE::CLAIM_ASIA_CUP_REWARD_SUCCESS)
        return;
    model::Container* c = requests_.container();
    const TournamentType type = c ? c->_CurrTournamentType : TournamentType::COUNT;
    if (type == TournamentType::ASIA_CUP_2020) ShowGenericPopup("KWB", "Congratulations Continental Cup Reward Added");
    if (type == TournamentType::PSL_2020) ShowGenericPopup("KWB", "Congratulations Northern League Reward Added");
    if (type == TournamentType::VAZ_2020)
        ShowGenericPopup("KWB", "Congratulations Moraquil Premier League Reward Added");
}

void PopupAsiaCupRewardClaim2020::ShowGenericPopup(const std::string& heading, const std::string& message) {
    UiScreenHolder* holder = requests_.holder();
    if (!tournamentSlotpopup || !holder) return;
    auto& popup = holder->openPopup<TournamentSlotPopup>(*tournamentSlotpopup);
    popup.Setpopup(heading, message);
    mq::Ref<TournamentSlotPopup> open(&popup);
    mq::Ref<PopupAsiaCupRewardClaim2020> self(this);
    // The claim popup stays open beneath the message. Dismissing the message closes it first and
    // then answers 0 for the claim, whatever value the message itself returned.
    popup.SetResult([open, self](int) {
        if (open) open->ClosePopupAbstarct();
        if (self) self->answer(0);
    });
}

void TournamentRewardClaimOpener::describe(mq::Fields& f) {
    Component::describe(f);
    MQ_FIELDS(f, claimPopup);
}

// Connects the match to the claim popup by giving the state controller a function that opens it. A
// world without a controller needs neither this function nor the tournament data, so nothing is
// set up.
void TournamentRewardClaimOpener::onStart() {
    auto* controller = world().findComponent<StateController>(true);
    if (!controller) return;
    // A tournament match reads its tournament's names, paid types and grounds from the asset.
    const auto* holder = world().findComponent<model::Container>(true);
    if (holder && holder->exhibitionData && holder->exhibitionData->_ExhibitionType == ExhibitionType::TOURNAMENT)
        controller->tournamentData = asset();
    mq::Ref<TournamentRewardClaimOpener> self(this);
    controller->presentation.showCupRewardPopup = [self](std::function<void(int)> onAnswer) {
        UiScreenHolder* holder = self ? self->object().getComponentInParent<UiScreenHolder>() : nullptr;
        // If the popup cannot be opened, the caller still gets the answer 0 and is not left
        // waiting for one.
        if (!self || !self->claimPopup || !holder) {
            if (onAnswer) onAnswer(0);
            return;
        }
        auto& popup = holder->openPopup<PopupAsiaCupRewardClaim2020>(*self->claimPopup);
        mq::Ref<PopupAsiaCupRewardClaim2020> open(&popup);
        // The popup closes before the caller hears the answer. onAnswer is tested because calling
        // an empty std::function throws.
        popup.SetResult([open, onAnswer](int answer) {
            if (open) open->ClosePopupAbstarct();
            if (onAnswer) onAnswer(answer);
        });
    };
}
