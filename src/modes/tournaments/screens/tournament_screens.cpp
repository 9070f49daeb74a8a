/*
 * Takes the player through a tournament: pick and unlock a type, pick a side and overs or reopen a
 * save, then play or simulate fixtures from the hub. The choice travels in the container: the list
 * sets _CurrTournamentType, creating or loading a slot sets up the tournament, and later code
 * reaches it through visitCurrent, whose generic lambdas serve league and cup forms alike. The hub
 * rebuilds the standings that the points table reads, so the hub has to run first. The squad
 * editor works directly on the hub's eleven and bench, and popups report back through numbered
 * answers.
 */
#include "modes/tournaments/screens/tournament_screens.h"

#include "economy/model/currency_controller.h"
#include "foundation/api_response.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "match/engine/exhibition_match.h"
#include "modes/tournaments/screens/tournament_pack_lock.h"
#include "modes/tournaments/screens/tournament_results.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/tween.h"
#include "teams/model/squad_points_logic.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tournaments {

namespace {
using Status = Fixture::PlayStatus;

// Gives an empty string while no tournament asset is there, as nameOf does, so the slots and
// popups that call these two need no asset test of their own.
std::string flagOf(Side side) {
    const auto a = asset();
    return a ? a->GetCountryFlag(side) : "";
}
std::string nameOf(Side side) {
    const auto a = asset();
    return a ? sideName(*a, side) : "";
}
// Writes balls as cricket overs: whole overs, a point, then the balls of the unfinished over, so
// the last digit runs from 0 to 5. For example, 47 balls give 7.5 and 120 balls give 20.0.
std::string overs(int balls) { return std::to_string(balls / 6) + "." + std::to_string(balls % 6); }
/// A play-off round's name in the language in force; a league round stays as it reads.
std::string roundLabel(const std::string& round) {
    // Pairs the round text a tournament reports with a translation key. The match is exact,
    // capitals included, so a round that is renamed where GetRoundtext builds it has to be renamed
    // here too, or its English text is shown in every language.
    static const std::pair<const char*, const char*> kRounds[] = {
        {"Qualifier 1", "@tournament_ticker_q1"},    {"Eliminator", "@tournament_ticker_eliminator"},
        {"Qualifier 2", "@tournament_ticker_q2"},    {"FINAL", "@tournament_round_final"},
        {"SEMI FINAL 1", "@tournament_round_semi1"}, {"SEMI FINAL 2", "@tournament_round_semi2"}};
    for (const auto& [english, key] : kRounds)
        if (round == english) return key;
    // Text without an entry, such as that of a league round, passes through unchanged.
    return round;
}

/// Decides fixtures with the shared generator of the process.
TournamentSimulator simulatorFor(model::Container& c) { return {*asset(), c, mq::Random::shared()}; }

/// A notice in the slot popup over the holder, which its button closes; the open popup (none
/// without a holder or a template).
mq::Ref<TournamentSlotPopup> openNotice(UiScreenHolder* holder, const mq::Template* popupTemplate,
                                        const std::string& heading, const std::string& message) {
    // The empty result tells the notice methods that nothing was opened, so they leave
    // refSlotpopup pointing where it did.
    if (!popupTemplate || !holder) return {};
    auto& popup = holder->openPopup<TournamentSlotPopup>(*popupTemplate);
    popup.Setpopup(heading, message);
    mq::Ref<TournamentSlotPopup> open(&popup);
    // The popup does not close itself on a button; its result callback does. The callback takes
    // the answer but ignores it, so every button of a notice has the same effect.
    popup.SetResult([open](int) {
        if (open) open->ClosePopupAbstarct();
    });
    return open;
}
} // namespace

// Sets a text by its path below root. A child or component that is not there is passed over
// silently, so a template may leave out a label, but a mistyped path shows up just as an unchanged
// text. The two helpers below work the same way.
void setChildText(mq::Object& root, std::string_view path, const std::string& text) {
    if (mq::Object* o = root.find(path))
        if (auto* t = o->getComponent<mq::Text>()) t->setText(text);
}
void setChildSprite(mq::Object& root, std::string_view path, const std::string& sprite) {
    if (mq::Object* o = root.find(path))
        if (auto* i = o->getComponent<mq::Image>()) i->setSprite(CardContainer::spriteNamed(sprite));
}
void showChild(mq::Object& root, std::string_view path, bool shown) {
    if (mq::Object* o = root.find(path)) o->setActive(shown);
}

// One list for the whole process, handed out by reference. The hub clears and refills it in
// generateTournamentStanding, and the points table reads it without rebuilding, so its contents
// are as fresh as the hub's last refresh.
std::vector<TournamentStandingData>& standings() {
    static std::vector<TournamentStandingData> list;
    return list;
}

// Connects the running match to the tournament without the match knowing its form. The hooks sit
// in the shared TournamentProgress and so can outlast the screen that installed them; each
// therefore tests its container reference when called. Installing again replaces the earlier
// hooks, which is why cbonPlayBtnClicked can do it before each match.
void installMatchHooks(model::Container& holder) {
    mq::Ref<model::Container> c(&holder);
    TournamentProgress& p = TournamentProgress::shared();
    p.tieWinner = [c](Side a, Side b) {
        // The first side is the fallback: it is returned when the container is gone or no
        // tournament is current, so the caller gets one of its own two sides unless the table
        // names another.
        Side winner = a;
        if (c) visitCurrent(*c, [&](auto& t) { winner = t.GetTieWinnerFromTable(a, b); });
        return winner;
    };
    p.simulateNextMatches = [c] {
        // simulatorFor dereferences the asset without a test, so this check has to stay in front
        // of it.
        if (!c || !asset()) return;
        auto sim = simulatorFor(*c);
        // The index -1 is passed here, where the hub's own simulation passes the active fixture's
        // index. The two calls tell apart catching up after a played match and simulating the
        // user's match as well.
        visitCurrent(*c, [&](auto& t) { t.SimulateNextMatches(sim, -1); });
    };
    p.trophyWon = [c] {
        // COUNT stands for no trophy: it is what comes back when there is no tournament or when
        // the user has earned nothing in it.
        auto trophy = TournamnetTrophyType::COUNT;
        if (c)
            visitCurrent(*c, [&](auto& t) {
                if (t.IsTrophyEarned()) trophy = t.GetTrphoyWonByUser();
            });
        return trophy;
    };
}

} // namespace tournaments

using namespace tournaments;

// The list of tournaments.

void UIScreenTournamentSelect::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, tabTemplate, tournamentContentPanel, requirementPopup, tournamentSlotpopup, _PopupWorldCupRef);
    f.operation("CbOnBackClicked", [this] { CbOnBackClicked(); });
    f.operation("onTrophyBtnClicked", [this] { onTrophyBtnClicked(); });
}

// Builds one tab for each row of the requirement table, once per screen. Only the picture and the
// callbacks are set here; the title and the lock depend on language and ownership, so refreshTabs
// sets them at each opening. Without the asset or the template the list stays empty.
void UIScreenTournamentSelect::InitScreen() {
    const auto a = asset();
    if (!a || !tabTemplate || !tournamentContentPanel || !a->tournamentRequireInfos) return;
    for (const model::TournamentRequireInfo& row : *a->tournamentRequireInfos) {
        mq::Object& tab = tabTemplate->instantiate(tournamentContentPanel.get());
        const TournamentType type = row.tournamentType;
        setChildSprite(tab, "Picture", textOr(row.tour_image));
        mq::Ref<UIScreenTournamentSelect> self(this);
        // The type is captured by value, since the row belongs to the asset and the button may be
        // tapped long after this loop. The screen goes in as a reference that is tested at the
        // tap.
        if (auto* b = tab.getComponent<mq::Button>())
            b->onClick([self, type] {
                if (self) self->onTournamentClicked(type);
            });
        // A pack granted from the lock opens its tournament as a tap on an owned pack does.
        if (auto* lock = tab.getComponent<TournamentPackSelectionHandler>())
            lock->InitMe(type, [self, type] {
                if (!self) return;
                // The tabs are refreshed before the tournament is opened, so that the pack just
                // granted no longer shows its lock when the player comes back to the list.
                self->refreshTabs();
                self->onTournamentClicked(type);
            });
        tabs_.emplace_back(type, mq::Ref<mq::Object>(&tab));
    }
}

void UIScreenTournamentSelect::OpenAbstart() {
    Open();
    refreshTabs();
}

// Brings each tab in line with the user's records. tournamentDict maps a type to whether it is
// still locked, which decides what a tap does; the lock drawing is worked out separately and can
// be hidden while the entry is still true.
void UIScreenTournamentSelect::refreshTabs() {
    const auto a = asset();
    model::Container* c = requests_.container();
    if (!a) return;
    for (auto& [type, tab] : tabs_) {
        if (!tab) continue;
        const model::TournamentRequireInfo* row = a->GetRequireInfo(type);
        bool unlocked = false;
        // A type counts as unlocked when the user has a tournament record whose id equals the
        // enumerator's name. postTournamentData writes the same name, so renaming an enumerator
        // would lock the type again for users who already have it.
        if (c && c->user && c->user->tournaments)
            for (const auto& t : *c->user->tournaments)
                if (textOr(t.tournamentid) == mq::enumName(type)) unlocked = true;
        // Writes the entry when the type is first met or when a record is found. A type unlocked
        // earlier is therefore not locked again by a refresh that finds no record, while a locked
        // one opens as soon as the record appears.
        if (!tournamentDict.count(static_cast<int>(type)) || unlocked)
            tournamentDict[static_cast<int>(type)] = !unlocked;
        const bool locked = tournamentDict[static_cast<int>(type)];
        const bool premium = row && row->isPremium;
        // A lock is drawn only while it stands in the way: a paid type's until its pack is owned, any
        // other's while it asks for something. Either kind without its record still makes it at the
        // first tap, for nothing.
        const auto* pack = tab->getComponent<TournamentPackSelectionHandler>();
        // For example, a row that is not premium and has 0 points, 500 coins and 0 cash asks for
        // something and shows its lock. With all three at 0 no lock is drawn, though the entry may
        // still be true; the tap then goes through onBuyClickEvent and takes nothing.
        const bool asks = premium ? !(pack && pack->CheckIfTournamentIsPurchased())
                                  : !row || row->tr_points > 0 || row->cost > 0 || row->cash > 0;
        // Named at each opening, in the language in force.
        setChildText(*tab, "Title", uiWords(a->GetTournamnetName(type)));
        showChild(*tab, "Lock", locked && asks);
        // At most one of the two lock panels is visible, as premium decides between prices and
        // pack. The values below are filled in either way.
        showChild(*tab, "Lock/Needs", locked && asks && !premium);
        showChild(*tab, "Lock/Pack", locked && asks && premium);
        if (row) {
            setChildText(*tab, "Lock/Needs/TR/Value", std::to_string(row->tr_points));
            setChildText(*tab, "Lock/Needs/Coins/Value", std::to_string(row->cost));
            setChildText(*tab, "Lock/Needs/Cash/Value", std::to_string(row->cash));
        }
    }
}

void UIScreenTournamentSelect::CbOnBackClicked() {
    // Offline play has its own main menu, so this path leaves before the menu bar is asked for the
    // tab that led here.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) {
        ChangeScreenWitoutLoading(UIScreenState::OFFLINE_MAIN_MENU);
        return;
    }
    // Back to the menu bar's tab that led here.
    const MenuBar* bar = _UiScreeenHolder ? _UiScreeenHolder->MenuHUD.get() : nullptr;
    const UIScreenState tab = bar ? bar->MainMenuScreenName : UIScreenState::MAIN_MENU;
    if (tab == UIScreenState::PLAY)
        UiScreenHolder::MainMenuTransitionEvent.raise(1);
    else if (tab == UIScreenState::MAIN_MENU)
        UiScreenHolder::MainMenuTransitionEvent.raise(0);
}

void UIScreenTournamentSelect::notice(const std::string& heading, const std::string& message) {
    if (auto open = openNotice(_UiScreeenHolder.get(), tournamentSlotpopup, heading, message)) refSlotpopup = open;
}

// The one entry for taps on a tab, for a pack just granted and for a finished unlock. A locked
// type goes to the store, to payment or to the making of its record; an unlocked one becomes the
// current type and leads to the creation screen.
void UIScreenTournamentSelect::onTournamentClicked(TournamentType type) {
    // Stored before anything else, because onBuyClickEvent, postTournamentData and OnApiResponse
    // take the type from this member and not as an argument.
    tournamentIndex = static_cast<int>(type);
    model::Container* c = requests_.container();
    if (!c) return;
    const auto a = asset();
    if (tournamentDict[static_cast<int>(type)]) {
        // A paid type is taken with its pack in the store; an owned pack's first tap makes its record.
        if (a && a->IsPaidTournament(type)) {
            // The pack handler lives on the tab's object, so the tab is searched by type. With no
            // handler there, the tap on a locked paid type does nothing.
            TournamentPackSelectionHandler* lock = nullptr;
            for (auto& [tabType, tab] : tabs_)
                if (tabType == type && tab) lock = tab->getComponent<TournamentPackSelectionHandler>();
            if (lock && lock->CheckIfTournamentIsPurchased())
                postTournamentData();
            else if (lock)
                lock->CbOnLockBtnClicked();
            return;
        }
        onBuyClickEvent();
        return;
    }
    // The creation screen and the hub read the type from the container when they open, so it has
    // to be set before either change of screen below.
    c->_CurrTournamentType = type;
    if (type == TournamentType::WC_2019 &&
        PlayerPrefsPlus::GetInt(Constants::PLAYER_PREF_WORLDCUP_TOURNAMENT, 0) == 0 && _PopupWorldCupRef &&
        _UiScreeenHolder) {
        auto& popup = _UiScreeenHolder->openPopup<PopupWorldCup>(*_PopupWorldCupRef);
        popup.updateData();
        // The preference is stored as soon as the popup is open, not when it is answered. Leaving
        // the game while the quote is showing therefore still counts as having seen it.
        PlayerPrefsPlus::StoreData(Constants::PLAYER_PREF_WORLDCUP_TOURNAMENT, 1);
        mq::Ref<PopupWorldCup> open(&popup);
        mq::Ref<UIScreenTournamentSelect> self(this);
        // The change of screen waits for the answer; the return below keeps this tap from opening
        // the creation screen underneath the quote.
        popup.SetResult([open, self](int) {
            if (open) open->ClosePopupAbstarct();
            if (self) self->ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_CREATE);
        });
        return;
    }
    ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_CREATE);
}

void UIScreenTournamentSelect::onTrophyBtnClicked() {
    UIScreenTournamentTrophy::isTournamentEndFlow_TournamentType = TournamentType::COUNT;
    ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_TROPHY);
}

// Pays for a type that is not premium. All three requirements are tested before anything is taken,
// so a shortage of cash cannot cost the player the coins. With 300 coins and 2 cash asked, a user
// holding 500 coins and 1 cash sees the cash popup and keeps all 500 coins.
void UIScreenTournamentSelect::onBuyClickEvent() {
    model::Container* c = requests_.container();
    const auto a = asset();
    const model::TournamentRequireInfo* row =
        a ? a->GetRequireInfo(static_cast<TournamentType>(tournamentIndex)) : nullptr;
    if (!c || !c->user || !row) return;
    const model::User& u = *c->user;
    // Experience is a threshold: it is compared with tr_points but not reduced. It is also tested
    // first, so with several shortages the popup names this one.
    if (u.experience < row->tr_points) return ShowPopupWagerRequirement(BuyType::TR);
    if (u.coins < row->cost) return ShowPopupWagerRequirement(BuyType::COIN);
    if (u.cash < row->cash) return ShowPopupWagerRequirement(BuyType::CASH);
    // The controller takes the price where there is one; otherwise the user's balances are reduced
    // directly. Both branches must charge the same two amounts.
    if (c->currencyController) {
        c->currencyController->DeductCoins(row->cost);
        c->currencyController->deductCash(row->cash);
    } else {
        c->user->coins -= row->cost;
        c->user->cash -= row->cash;
    }
    postTournamentData();
}

// Adds the tournament's record to the user and sends the user data to the backend. The charge sits
// in onBuyClickEvent and not here, because the retry callback calls this method again.
void UIScreenTournamentSelect::postTournamentData() {
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    const std::string id(mq::enumName(static_cast<TournamentType>(tournamentIndex)));
    if (!c->user->tournaments) c->user->tournaments.emplace();
    auto& list = *c->user->tournaments;
    // Keeps the record unique. On a retry after a failed post the record is already in the list,
    // so the same data goes out again without a second entry.
    if (std::none_of(list.begin(), list.end(), [&](const auto& t) { return textOr(t.tournamentid) == id; }))
        list.push_back({id, 0, 0, 0});
    mq::log::debug("TournamentUnlocked {}", id);
    // The unlock is kept by the backend; a failed post is retried whole, the price taken once.
    mq::Ref<UIScreenTournamentSelect> self(this);
    requests_.postUserData(
        [self](provider::APIRESPONSE code) {
            if (self) self->OnApiResponse(code);
        },
        {Constants::serverConnectionError,
         [self] {
             if (self) self->postTournamentData();
         },
         requests_.goOffline(),
         {}});
}

void UIScreenTournamentSelect::OnApiResponse(provider::APIRESPONSE code) {
    if (code != provider::APIRESPONSE::SUCCESS) return;
    // The entry has to be cleared before onTournamentClicked is called again below. If it were
    // still true, that call would go back into paying and posting instead of opening the
    // tournament.
    tournamentDict[tournamentIndex] = false;
    refreshTabs();
    onTournamentClicked(static_cast<TournamentType>(tournamentIndex));
}

// Names the first thing the user lacks. Coins and cash can be bought, so those two cases offer the
// shop as button 2; experience cannot, so its case leaves just an acknowledgement.
void UIScreenTournamentSelect::ShowPopupWagerRequirement(BuyType type) {
    _buy_type = type;
    if (!requirementPopup || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupWagerRequirement>(*requirementPopup);
    mPopupWagerRequirementRef = mq::Ref<PopupWagerRequirement>(&popup);
    switch (type) {
    case BuyType::CASH:
        popup.SetTitleText("@short_of_cash");
        popup.EnableButton(1, "@ok", false, true);
        popup.EnableButton(2, "@shop", true, false);
        popup.EnableAdButton(false);
        break;
    case BuyType::COIN:
        popup.SetTitleText("@short_of_coins");
        popup.EnableButton(1, "@ok", false, true);
        popup.EnableButton(2, "@shop", true, false);
        popup.EnableAdButton(false);
        break;
    case BuyType::TR:
        popup.SetTitleText("@short_of_tr");
        popup.EnableButton(1, "@ok", true, true);
        popup.EnableButton(2, "@ok", false, false);
        popup.EnableAdButton(false);
        break;
    }
    mq::Ref<PopupWagerRequirement> open(&popup);
    popup.SetResult([open, type](int answer) {
        if (open) open->ClosePopupAbstarct();
        // Answer 2 is the button labelled as the shop in the coin and cash cases, and it raises
        // menu transition 3. Other answers just close the popup, and TR is shut out here as well
        // as in the buttons.
        if (answer == 2 && type != BuyType::TR) UiScreenHolder::MainMenuTransitionEvent.raise(3);
    });
}

// Creation.

void UIScreenTournamentCreate::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, flagTemplate, slotTemplate, tournamentSlotpopup, quitPopUpTemplate, parentTrans, _SaveSlotParent,
              mainPos, leftPos, rightPos, leftMostPos, rightMostPos, countryName, alphaVal, overIndex, starFillImages,
              overButtons);
    f.operation("OnRightSwipe", [this] { OnRightSwipe(); });
    f.operation("OnLeftSwipe", [this] { OnLeftSwipe(); });
    f.operation("onCreateTourClicked", [this] { onCreateTourClicked(); });
    f.operation("onBackClicked", [this] { onBackClicked(); });
    f.operation("onOversClicked0", [this] { onOversClicked(0); });
    f.operation("onOversClicked1", [this] { onOversClicked(1); });
    f.operation("onOversClicked2", [this] { onOversClicked(2); });
}

// Makes the save widgets once and keeps slotSave_ in step with slots_: the same index in both
// belongs to the same widget, and -1 marks a widget with no save behind it.
void UIScreenTournamentCreate::InitScreen() {
    if (!slotTemplate || !_SaveSlotParent) return;
    for (int k = 0; k < kSlots; ++k) {
        mq::Object& slot = slotTemplate->instantiate(_SaveSlotParent.get());
        slots_.emplace_back(&slot);
        slotSave_.push_back(-1);
        mq::Ref<UIScreenTournamentCreate> self(this);
        if (mq::Object* b = slot.find("Saved/Open"))
            if (auto* button = b->getComponent<mq::Button>())
                button->onClick([self, k] {
                    if (self) self->onSlotClicked(k);
                });
        if (mq::Object* b = slot.find("Saved/Delete"))
            if (auto* button = b->getComponent<mq::Button>())
                button->onClick([self, k] {
                    if (self) self->OnDeleteSlotButtonCCliked(k);
                });
    }
}

// The type is read first, since the flags, the save widgets and the over counts below all depend
// on it. The call to OnRightSwipe also lays out the carousel, so each opening moves the selection
// on by one side.
void UIScreenTournamentCreate::OpenAbstart() {
    model::Container* c = containerOf(_UiScreeenHolder);
    tournamentType = c ? c->_CurrTournamentType : TournamentType::VAZ_Round_Robin;
    _MyScreenName = tournamentType == TournamentType::WC_2019         ? "KWB WORLD CUP | SELECT TEAM"
                    : tournamentType == TournamentType::ASIA_CUP_2020 ? "KWB CONTINENTAL CUP | SELECT TEAM"
                    : tournamentType == TournamentType::PSL_2020      ? "PPL | SELECT TEAM"
                                                                      : "KWB PREMIER LEAGUE | SELECT TEAM";
    Open();
    displayTournamentTeams();
    OnRightSwipe();
    UpdateSaveSlot();
    // Run again with the position already chosen, because the same button can mean a different
    // number of overs in a league and in a cup; this brings selectedOver in line with the type
    // just opened.
    onOversClicked(overIndex);
}

void UIScreenTournamentCreate::displayTournamentTeams() {
    teamFlags.clear();
    sides_.clear();
    if (!parentTrans) return;
    // Walks a copy of the child list, so that destroying children cannot disturb the loop. The
    // flags are made anew at each opening because another type may have other sides.
    for (mq::Object* child : std::vector<mq::Object*>(parentTrans->children())) child->destroy();
    const auto a = asset();
    if (!a || !a->tournamentTeamContainers || !flagTemplate) return;
    for (const auto& container : *a->tournamentTeamContainers)
        if (container.tournamentType == tournamentType && container.tournamentClubTeams)
            sides_ = *container.tournamentClubTeams;
    teamLength = static_cast<int>(sides_.size());
    for (Side side : sides_) {
        mq::Object& flag = flagTemplate->instantiate(parentTrans.get());
        setChildSprite(flag, "Flag", a->GetCountryFlag(side));
        if (auto* image = flag.getComponent<mq::Image>())
            image->setSprite(CardContainer::spriteNamed(a->GetCountryFlag(side)));
        teamFlags.emplace_back(&flag);
    }
    // A carousel index from a type with more sides wraps into this one.
    if (teamLength > 0 && selectedTeamIndex >= teamLength) selectedTeamIndex %= teamLength;
}

void UIScreenTournamentCreate::OnRightSwipe() {
    if (teamLength <= 0) return;
    // Both swipes wrap round: with eight sides, a step right from index 7 leads to 0 and a step
    // left from 0 leads to 7. Empty lists are turned away above, so the index stays within the
    // list.
    selectedTeamIndex = selectedTeamIndex + 1 >= teamLength ? 0 : selectedTeamIndex + 1;
    animateFlags(true);
}

void UIScreenTournamentCreate::OnLeftSwipe() {
    if (teamLength <= 0) return;
    selectedTeamIndex = selectedTeamIndex - 1 < 0 ? teamLength - 1 : selectedTeamIndex - 1;
    animateFlags(false);
}

// Moves the carousel to selectedTeamIndex, which the caller has already changed. Three flags are
// shown: the selected one in the middle and its two neighbours at the sides. The name, the chosen
// side and the star rating follow from the same index.
void UIScreenTournamentCreate::animateFlags(bool right) {
    prevIndex = selectedTeamIndex - 1 < 0 ? teamLength - 1 : selectedTeamIndex - 1;
    nextIdnex = selectedTeamIndex + 1 >= teamLength ? 0 : selectedTeamIndex + 1;
    auto place = [](const mq::Ref<mq::Object>& at) { return at ? mq::rectOf(*at).anchoredPosition() : mq::Vec2{0}; };
    auto scaleOf = [](const mq::Ref<mq::Object>& at) { return at ? at->localScale() : mq::Vec3{1}; };
    // The flag about to enter is first placed beyond the edge it comes from, so that its tween
    // slides it in from there. Otherwise it would cross the screen from wherever it was last left.
    if (right && nextIdnex < static_cast<int>(teamFlags.size()) && teamFlags[nextIdnex])
        mq::rectOf(*teamFlags[nextIdnex]).setAnchoredPosition(place(rightMostPos));
    if (!right && prevIndex < static_cast<int>(teamFlags.size()) && teamFlags[prevIndex])
        mq::rectOf(*teamFlags[prevIndex]).setAnchoredPosition(place(leftMostPos));
    for (int i = teamLength - 1; i >= 0; --i) {
        mq::Object* flag = teamFlags[static_cast<std::size_t>(i)].get();
        if (!flag) continue;
        // Stops tweens still running from an earlier swipe; on quick swipes the old and the new
        // ones would pull the same flag to different places.
        mq::tween::cancel(*flag);
        auto& rect = mq::rectOf(*flag);
        if (i == prevIndex || i == nextIdnex) {
            // With two sides the previous and the next index are equal, and the test for the
            // previous one comes first, so the single neighbour stands on the left.
            const auto& to = i == prevIndex ? leftPos : rightPos;
            mq::tween::anchoredPosition(rect, place(to), kTween);
            mq::tween::scale(*flag, scaleOf(to), kTween);
            mq::tween::alpha(*flag, alphaVal, kTween);
        } else if (i == selectedTeamIndex) {
            mq::tween::anchoredPosition(rect, place(mainPos), kTween);
            mq::tween::scale(*flag, scaleOf(mainPos), kTween);
            mq::tween::alpha(*flag, 1, kTween);
        } else {
            mq::tween::scale(*flag, mq::Vec3{0.5f}, kTween);
        }
        flag->setActive(i == prevIndex || i == nextIdnex || i == selectedTeamIndex);
    }
    // UpdateCountryName also sets selectedteam, which the rating below is worked out from, so it
    // has to come first. Without a rating callback the rating is 0 and the stars stay empty.
    UpdateCountryName();
    TeamRating = SquadRatings::OnCalculateTournamentSquadRating()
                     ? SquadRatings::OnCalculateTournamentSquadRating()(selectedteam)
                     : 0;
    UpdateRating();
}

void UIScreenTournamentCreate::UpdateCountryName() {
    if (selectedTeamIndex < 0 || selectedTeamIndex >= teamLength) return;
    selectedteam = sides_[static_cast<std::size_t>(selectedTeamIndex)];
    if (countryName) countryName->setText(nameOf(selectedteam));
}

// Spreads the rating over the stars from the left, at most 1 for each. A rating of 3.5 fills three
// stars and half of the fourth: the remainder goes 3.5, 2.5, 1.5, 0.5 and then falls below zero,
// which ends the loop. Whatever exceeds the number of stars is dropped.
void UIScreenTournamentCreate::UpdateRating() {
    for (auto& star : starFillImages)
        if (star) star->fillAmount = 0;
    float r = TeamRating;
    std::size_t k = 0;
    while (r > 0 && k < starFillImages.size()) {
        if (starFillImages[k]) starFillImages[k]->fillAmount = std::min(r, 1.0f);
        r -= 1;
        if (k + 1 < starFillImages.size())
            ++k;
        else
            break;
    }
    // The rating is used up here: the member is back at 0 once the stars are drawn, so later code
    // cannot read the side's rating from it.
    TeamRating = 0;
}

// Chooses one of three over counts and relabels the three buttons. The form of the tournament
// decides which table the counts come from, and selectedOver takes the count of the chosen button,
// which createTournament is given later.
void UIScreenTournamentCreate::onOversClicked(int index) {
    const bool cup = model::isCupForm(tournamentType);
    overIndex = std::clamp(index, 0, 2);
    for (int i = 0; i < 3 && i < static_cast<int>(overButtons.size()); ++i) {
        const int n = cup ? oversWORLDCUP[i] : oversVAZ[i];
        if (!overButtons[static_cast<std::size_t>(i)]) continue;
        mq::Object& b = *overButtons[static_cast<std::size_t>(i)];
        setChildText(b, "Count", std::to_string(n));
        showChild(b, "Chosen", i == overIndex);
        if (i == overIndex) selectedOver = n;
    }
}

// Packs the used saves into the first widgets. If usedSlots gives 0 and 2, widget 0 gets save 0,
// widget 1 gets save 2 and widget 2 gets -1, so a widget's position must not be used as a save
// index. Run it after anything that adds or removes a save.
void UIScreenTournamentCreate::UpdateSaveSlot() {
    const std::vector<int> used = usedSlots(tournamentType);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) continue;
        const int save = i < used.size() ? used[i] : -1;
        slotSave_[i] = save;
        SetSlot(*slots_[i], static_cast<int>(i), save);
    }
}

// Draws one save widget, or its empty face for a negative save index. The tournament is read from
// its slot just for the preview, and the innings come from the separately saved match where one is
// under way.
void UIScreenTournamentCreate::SetSlot(mq::Object& widget, int index, int saveIndex) {
    setChildText(widget, "Number", std::to_string(index + 1));
    model::Container* c = containerOf(_UiScreeenHolder);
    model::Container scratch;
    const bool used = saveIndex >= 0 && c;
    showChild(widget, "Saved", used);
    showChild(widget, "Empty", !used);
    if (!used) return;
    // Read into a scratch holder: the screens' current tournament stays as it is.
    const TournamentType type = tournamentType;
    std::shared_ptr<model::TornamentData_IPLTOURNAMENT> league;
    std::shared_ptr<model::TornamentData_WC2019> cup;
    std::string heading, round, overText, venue;
    Fixture m;
    // A generic lambda, since the league and the cup form are different types with the same
    // methods. It copies out what the widget shows, so nothing refers to the loaded tournament
    // after its pointer goes out of scope.
    auto fill = [&](auto& t) {
        m = t.GetCurrentActiveMatch();
        // A match counts as under way here when its own save can be read. A completed tournament
        // takes precedence over that in the heading.
        const bool playing = savedMatch(type, saveIndex).has_value();
        heading = t.IsTournamentCompleted() ? "@tournament_slot_completed"
                  : playing                 ? "@tournament_status_continue"
                                            : "@tournament_next_match";
        round = roundLabel(t.GetRoundtext(&t.GetCurrentActiveMatch()));
        overText = std::to_string(t._Over) + " " + mq::Translations::shared().get("tournament_over_word");
    };
    if (model::isLeagueForm(type)) {
        if (auto t = Constants::GetTournament<model::TornamentData_IPLTOURNAMENT>(static_cast<int>(type), saveIndex))
            fill(*t);
    } else if (auto t = Constants::GetTournament<model::TornamentData_WC2019>(static_cast<int>(type), saveIndex)) {
        fill(*t);
    }
    const auto a = asset();
    const model::TournaMentTeamData* home = a ? a->GetTournaMentTeamData(m._CLUB_Team_1) : nullptr;
    setChildText(widget, "Saved/Heading", heading);
    setChildText(widget, "Saved/Round", round);
    setChildText(widget, "Saved/Over", overText);
    setChildText(widget, "Saved/Venue", home ? uiVenueName(textOr(home->_VenueName)) : "");
    setChildSprite(widget, "Saved/HomeFlag", flagOf(m._CLUB_Team_1));
    setChildSprite(widget, "Saved/AwayFlag", flagOf(m._CLUB_Team_2));
    // _IsHomeMatch says that the user's side is team 1 of the fixture, so the light falls on the
    // first flag for a home match and on the second for an away one. Fixtures without the user
    // light neither.
    showChild(widget, "Saved/HomeFlag/Light", m._IsUserMatch && m._IsHomeMatch);
    showChild(widget, "Saved/AwayFlag/Light", m._IsUserMatch && !m._IsHomeMatch);
    // A match under way shows its innings, each named by the side that batted in it.
    const auto running = m._CurrPlayStatus == Status::PLAYING ? savedMatch(type, saveIndex) : std::nullopt;
    showChild(widget, "Saved/Innings", running.has_value());
    showChild(widget, "Saved/Versus", !running.has_value());
    if (running) {
        const model::TournaMentTeamData* away = a ? a->GetTournaMentTeamData(m._CLUB_Team_2) : nullptr;
        const std::string a1 = home ? textOr(home->abbname) : "", a2 = away ? textOr(away->abbname) : "";
        auto line = [&](const std::string& abb, const InningData& in) {
            // The save holds the balls still to come, so the balls bowled are the difference. In a
            // match of 20 overs with 45 balls remaining, 120 - 45 = 75 have been bowled, and the
            // line ends in (12.3).
            const int bowled = running->totalOverMatch * 6 - in.RemainingBalls;
            return abb + "    " + std::to_string(in.TeamRuns) + "/" + std::to_string(static_cast<int>(in.TeamWickets)) +
                   "(" + overs(bowled) + ")";
        };
        const InningData& first = running->innings[0];
        // The user's side batted in the innings it did not bowl.
        const std::string& user = m._IsHomeMatch ? a1 : a2;
        const std::string& opp = m._IsHomeMatch ? a2 : a1;
        // isBowlingMode is seen from the user: if the user bowled in the first innings, the
        // opponent batted in it and is named first. The second innings has the sides the other way
        // round.
        const std::string firstSide = first.isBowlingMode ? opp : user;
        const std::string secondSide = first.isBowlingMode ? user : opp;
        setChildText(widget, "Saved/Innings/One", line(firstSide, first));
        // The second line stays blank until the match has reached its second innings, even if the
        // save already holds an entry for it.
        setChildText(widget, "Saved/Innings/Two",
                     running->inningIndex == 1 && running->innings.size() > 1 ? line(secondSide, running->innings[1])
                                                                              : "");
    }
}

void UIScreenTournamentCreate::notice(const std::string& heading, const std::string& message) {
    if (auto open = openNotice(_UiScreeenHolder.get(), tournamentSlotpopup, heading, message)) refSlotpopup = open;
}

void UIScreenTournamentCreate::onCreateTourClicked() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !asset()) return;
    // The limit is tested on the saves themselves at the moment of the tap, and before
    // createTournament is called. With three in use the player is asked to delete one, and nothing
    // is changed.
    if (usedSlots(tournamentType).size() > 2) {
        notice("KWB", "All three save slots are in use. Delete one to start a new tournament.");
        return;
    }
    auto sim = TournamentSimulator(*asset(), *c, mq::Random::shared());
    const int slot = createTournament(*c, tournamentType, selectedteam, selectedOver, sim);
    // A negative slot means that creating the tournament failed. The widgets are read again, so
    // they show what is really stored, and the player stays on this screen.
    if (slot < 0) {
        UpdateSaveSlot();
        notice("KWB", "The tournament could not be saved.");
        return;
    }
    mq::log::debug("TournamentPlayed {}", mq::enumName(tournamentType));
    ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_MAIN);
}

void UIScreenTournamentCreate::onSlotClicked(int widget) {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || widget < 0 || widget >= static_cast<int>(slotSave_.size())) return;
    const int save = slotSave_[static_cast<std::size_t>(widget)];
    if (save < 0) return;
    // A save that does not load leaves the player here. The refresh lets the widgets follow what
    // can still be found, instead of offering the same save again unchecked.
    if (!loadSlot(*c, tournamentType, save)) {
        UpdateSaveSlot();
        return;
    }
    ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_MAIN);
}

void UIScreenTournamentCreate::OnDeleteSlotButtonCCliked(int widget) {
    if (widget < 0 || widget >= static_cast<int>(slotSave_.size()) || slotSave_[static_cast<std::size_t>(widget)] < 0)
        return;
    // Holds the widget's position while the question is open. The answer turns it into a save
    // index through slotSave_, and -1 means that no deletion is waiting.
    mCurrDeleteSlot = widget;
    if (!quitPopUpTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<quitPopUp>(*quitPopUpTemplate);
    mQuitPopUp = mq::Ref<quitPopUp>(&popup);
    popup.UpdateText("KWB",
                     phrase("tournament_delete_question", "Are you sure you want to delete Save Slot{0}?",
                            {std::to_string(slotSave_[static_cast<std::size_t>(widget)] + 1)}),
                     "@yes", "@no");
    mq::Ref<UIScreenTournamentCreate> self(this);
    mq::Ref<quitPopUp> open(&popup);
    popup.SetResult([self, open](int answer) {
        if (open) open->ClosePopupAbstarct();
        // Answer 1 is yes; any other answer closes the question and deletes nothing.
        if (!self || answer != 1 || self->mCurrDeleteSlot < 0) return;
        deleteSlot(self->tournamentType, self->slotSave_[static_cast<std::size_t>(self->mCurrDeleteSlot)]);
        self->mCurrDeleteSlot = -1;
        // Needed after the deletion because the remaining saves move up to the first widgets,
        // which changes what slotSave_ holds for each of them.
        self->UpdateSaveSlot();
    });
}

// The hub.

void UIScreenTournamentsMain::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, statusText, stadiumText, fixtureStatusText, fixtureResultText, userTeamImage, oppoTeamImage,
              Team1Image, Team2Image, NewsSlot_1, NewsSlot_2, continueBtn, _SimulateButton, standingContentPanel,
              squadContentPanel, standingRowTemplate, squadRowTemplate, tournamentSlotpopup, newsPopupTemplate,
              simulatePopupTemplate, _ParentMainScreeen, _ParentSquadSelect, _TournamentEditSquadRef);
    f.operation("cbonPlayBtnClicked", [this] { cbonPlayBtnClicked(); });
    f.operation("onStatsClicked", [this] { onStatsClicked(); });
    f.operation("CbOnSimulateButtonClicked", [this] { CbOnSimulateButtonClicked(); });
    f.operation("CbOnSqaudSelectScreenCliked", [this] { CbOnSqaudSelectScreenCliked(); });
    f.operation("onViewStandingClicked", [this] { onViewStandingClicked(); });
    f.operation("onFixturesClicked", [this] { onFixturesClicked(); });
    f.operation("onBackClick", [this] { onBackClick(); });
}

// Makes the table and squad rows once and links the editor to this hub. Later refreshes just fill
// or hide these rows, so the number made here limits how many entries can be seen.
void UIScreenTournamentsMain::InitScreen() {
    if (standingRowTemplate && standingContentPanel)
        for (int k = 0; k < maxNumber; ++k)
            standingRows_.emplace_back(&standingRowTemplate->instantiate(standingContentPanel.get()));
    if (squadRowTemplate && squadContentPanel)
        for (int k = 0; k < 11; ++k) squadRows_.emplace_back(&squadRowTemplate->instantiate(squadContentPanel.get()));
    if (_TournamentEditSquadRef) _TournamentEditSquadRef->InitEditSquadpanel(*this);
}

void UIScreenTournamentsMain::OpenAbstart() {
    model::Container* c = containerOf(_UiScreeenHolder);
    _MyScreenName = hubTitle(c ? c->_CurrTournamentType : TournamentType::VAZ_Round_Robin);
    Open();
    if (!c) return;
    SetCurrentMatch();
}

void UIScreenTournamentsMain::notice(const std::string& heading, const std::string& message) {
    if (auto open = openNotice(_UiScreeenHolder.get(), tournamentSlotpopup, heading, message)) refSlotpopup = open;
}

// The hub's full refresh, run at opening and again after a simulation. It finds the active
// fixture, shows its venue, flags and status, then the latest result, and afterwards rebuilds
// everything that depends on them. Later steps read mCurrentMatchData_Index and mKnockOutIndex,
// which are set first.
void UIScreenTournamentsMain::SetCurrentMatch() {
    model::Container* c = containerOf(_UiScreeenHolder);
    const auto a = asset();
    if (!c || !a) return;
    const int slot = c->_TournamentDataContainer_Ref ? c->_TournamentDataContainer_Ref->_Tournament_Save_Index : 0;
    visitCurrent(*c, [&](auto& t) {
        const auto& list = t.fixtures();
        mCurrentMatchData_Index = t.GetCurrentActiveMatchIndex();
        mKnockOutIndex = t.KnockOutBoundry();
        const Fixture& m = list[static_cast<std::size_t>(mCurrentMatchData_Index)];
        // A fixture marked as under way whose match does not read is offered as unplayed.
        Status status = m._CurrPlayStatus;
        // Changes just the local copy used for display. The fixture itself is put back to unplayed
        // in cbonPlayBtnClicked, when the player really starts it.
        if (status == Status::PLAYING && !savedMatch(c->_CurrTournamentType, slot)) status = Status::NOT_PLAYED;
        const model::TournaMentTeamData* home = a->GetTournaMentTeamData(m._CLUB_Team_1);
        if (stadiumText) stadiumText->setText(home ? uiVenueName(textOr(home->_VenueName)) : "");
        auto flags = [&] {
            if (userTeamImage) userTeamImage->setSprite(CardContainer::spriteNamed(flagOf(m._CLUB_Team_1)));
            if (oppoTeamImage) oppoTeamImage->setSprite(CardContainer::spriteNamed(flagOf(m._CLUB_Team_2)));
        };
        // The active fixture reads as played when there is nothing left to play, so the button is
        // disabled then and the status says that the tournament has ended.
        if (continueBtn) continueBtn->interactable = status != Status::PLAYED;
        if (statusText) {
            statusText->object().setActive(true);
            if (status == Status::PLAYED)
                statusText->setText("@tournament_status_ended");
            else if (status == Status::PLAYING)
                statusText->setText("@tournament_status_continue");
            else
                statusText->setText("@tournament_status_play");
        }
        // The flags have to be set before the block below, which copies their sprites into the
        // result panel when nothing has been played yet.
        flags();
        // The latest result.
        if (list.front()._CurrPlayStatus != Status::PLAYED) {
            if (fixtureStatusText) fixtureStatusText->setText("@tournament_status_play");
            if (Team1Image && userTeamImage) Team1Image->setSprite(userTeamImage->sprite());
            if (Team2Image && oppoTeamImage) Team2Image->setSprite(oppoTeamImage->sprite());
            if (fixtureResultText) fixtureResultText->setText("");
        } else {
            // Searches from the back, so the first played fixture it meets is the latest one.
            for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
                const Fixture& f = list[static_cast<std::size_t>(i)];
                if (f._CurrPlayStatus != Status::PLAYED) continue;
                if (fixtureStatusText) fixtureStatusText->setText("@tournament_last_match");
                if (Team1Image) Team1Image->setSprite(CardContainer::spriteNamed(flagOf(f._CLUB_Team_1)));
                if (Team2Image) Team2Image->setSprite(CardContainer::spriteNamed(flagOf(f._CLUB_Team_2)));
                if (fixtureResultText) fixtureResultText->setText(resultText(*a, f, false));
                break;
            }
        }
    });
    UpdateSimulateButton();
    // The old news loop is stopped before a new one starts. Otherwise two loops would move the
    // same two panels and both would change newsPanelIndex.
    InitCloseAbstart();
    ticker_ = run(startAnimation());
    // The order matters: the standings and userStandingIndex have to be rebuilt before
    // updateStandingPanel picks its window from them.
    generateTournamentStanding();
    updateStandingPanel();
    ShowTournamentMainScreen();
    bool completed = false;
    visitCurrent(*c, [&](auto& t) { completed = t.IsTournamentCompleted(); });
    // Comes last, so that the news page opens over a hub already filled in. Whether the page has
    // been shown before is for ShowNewsPopup to find out.
    if (completed) ShowNewsPopup();
}

// Collects the items of the news ticker from the fixture list: an opening line before the first
// match, then results. It relies on mKnockOutIndex from SetCurrentMatch, so it must not run before
// that. After the visit the list holds at least one item.
void UIScreenTournamentsMain::InitNewspanel() {
    _NewsInfoContainersList.clear();
    model::Container* c = containerOf(_UiScreeenHolder);
    const auto a = asset();
    if (!c || !a) return;
    const TournamentType type = c->_CurrTournamentType;
    const std::string opening = type == TournamentType::WC_2019         ? "@tournament_started_world"
                                : type == TournamentType::ASIA_CUP_2020 ? "@tournament_started_cup"
                                : type == TournamentType::PSL_2020      ? "@tournament_started_northern"
                                                                        : "@tournament_started_league";
    visitCurrent(*c, [&](auto& t) {
        const auto& L = t.fixtures();
        const int n = static_cast<int>(L.size());
        const int act = t.GetCurrentActiveMatchIndex();
        auto colour = [&](const Fixture& f) {
            const model::Colour k = a->GetRoundColor(&f, L, type);
            return mq::Vec4(k.r, k.g, k.b, k.a);
        };
        auto roundOf = [&](const Fixture& f, int i) {
            // Fixtures beyond the boundary are called by their round, those up to and including it
            // by number. The list counts from 0 and the player from 1, hence i + 1.
            return i > mKnockOutIndex ? roundLabel(t.GetRoundtext(&f)) : uiFormat("tournament_match_number", i + 1);
        };
        auto item = [&](const Fixture& f, int i, const std::string& round) {
            const bool oneWon = f._WinnerTeam == f._CLUB_Team_1 && !f._IsMatchTie;
            _NewsInfoContainersList.push_back({resultText(*a, f),
                                               a->GetNewsSpriteFromTeam(oneWon ? f._CLUB_Team_1 : f._CLUB_Team_2),
                                               round, colour(f)});
            (void)i;
        };
        if (act == 0) {
            const Fixture& m = L[0];
            _NewsInfoContainersList.push_back(
                {opening, a->GetNewsSpriteFromTeam(m._CLUB_Team_1), roundOf(m, 0), colour(m)});
            return;
        }
        if (act + 1 == n) {
            // The last fixture: every result back to the user's previous league fixture.
            for (int i = act; i >= 0; --i) {
                const Fixture& f = L[static_cast<std::size_t>(i)];
                if (f._IsUserMatch && i < mKnockOutIndex) break;
                if (f._CurrPlayStatus == Status::PLAYED) item(f, i, roundOf(f, i));
            }
        } else {
            // The results since the user's previous fixture, newest first.
            for (int i = act - 1; i >= 0; --i) {
                const Fixture& f = L[static_cast<std::size_t>(i)];
                // The user's fixture ends the search only once something has been collected, so a
                // user match played just before is itself news. With the active index at 5 and
                // user matches at 3 and 1: fixture 4 is taken and 3 stops the loop. With user
                // matches at 4 and 1: fixtures 4, 3 and 2 are taken.
                if (f._IsUserMatch && !_NewsInfoContainersList.empty()) break;
                item(f, i, uiFormat("tournament_match_number", i + 1));
            }
        }
        if (_NewsInfoContainersList.empty())
            _NewsInfoContainersList.push_back(
                {opening, a->GetNewsSpriteFromTeam(L[0]._CLUB_Team_1), "MATCH 1", colour(L[0])});
    });
}

void UIScreenTournamentsMain::showNews(mq::Object& slot, const NewsInfoContainer& item) {
    setChildText(slot, "Text", item._text);
    setChildSprite(slot, "Picture", item._image);
    setChildText(slot, "Round", item._Roundtext);
    if (mq::Object* r = slot.find("Round"))
        if (auto* t = r->getComponent<mq::Text>()) t->color = item._RoundColor;
}

void UIScreenTournamentsMain::InitCloseAbstart() {
    ticker_.stop();
    for (const auto& slot : {NewsSlot_1, NewsSlot_2})
        if (slot) mq::tween::cancel(*slot);
}

// Runs the news ticker with two panels that take turns: one leaves to the left while the other
// comes in from the right. The loop has no end of its own; InitCloseAbstart stops it through
// ticker_. With a single item the first panel just stays put.
mq::Task UIScreenTournamentsMain::startAnimation() {
    constexpr float kAway = 566, kSlide = 5, kFirstWait = 2, kRest = 3;
    InitNewspanel();
    if (!NewsSlot_1 || !NewsSlot_2 || _NewsInfoContainersList.empty()) co_return;
    // Moves a panel sideways and keeps its height, so the layout authored for y is preserved.
    auto at = [](mq::Object& o, float x) {
        auto& r = mq::rectOf(o);
        r.setAnchoredPosition({x, r.anchoredPosition().y});
    };
    mq::Object* on = NewsSlot_1.get();
    mq::Object* next = NewsSlot_2.get();
    at(*on, 0);
    at(*next, kAway);
    newsPanelIndex = 0;
    const int n = static_cast<int>(_NewsInfoContainersList.size());
    showNews(*on, _NewsInfoContainersList[0]);
    if (n < 2) co_return;
    showNews(*next, _NewsInfoContainersList[1]);
    co_await mq::seconds(kFirstWait);
    while (on && next) {
        auto& outgoing = mq::rectOf(*on);
        auto& incoming = mq::rectOf(*next);
        mq::tween::anchoredPosition(outgoing, {-kAway, outgoing.anchoredPosition().y}, kSlide);
        mq::tween::anchoredPosition(incoming, {0, incoming.anchoredPosition().y}, kSlide);
        co_await mq::seconds(kSlide);
        // The index names the item on screen. With three items, the first slide brings item 1, so
        // the panel that left is loaded with item 2; after the next slide the index is 2 and the
        // free panel gets (2 + 1) % 3 = 0, the first item again.
        newsPanelIndex = (newsPanelIndex + 1) % n;
        co_await mq::seconds(kRest);
        // The panel that has gone comes round again with the item after the one on screen.
        at(*on, kAway);
        showNews(*on, _NewsInfoContainersList[static_cast<std::size_t>((newsPanelIndex + 1) % n)]);
        // Swaps the roles, not the objects: the panel that came in is the next to leave, and the
        // one just refilled waits on the right.
        std::swap(on, next);
    }
}

void UIScreenTournamentsMain::generateTournamentStanding() {
    model::Container* c = containerOf(_UiScreeenHolder);
    const auto a = asset();
    if (!c || !a) return;
    auto& out = standings();
    out.clear();
    visitCurrent(*c, [&](auto& t) {
        // The table is brought up to date from the fixtures before its rows are copied. The order
        // of the rows is the ranking, since both screens print the row's index + 1 as the rank.
        t.UpdateTable();
        const auto& rows = *t._TournamentDoubleRoundRobinTableDataList;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            out.push_back({sideName(*a, r.TeamName), r._Played, r._Win, r._Tie, r._NetRunRate});
            // Kept as a static member because the points table, a separate screen, highlights the
            // same row.
            if (r.TeamName == t._User_CLUB) userStandingIndex = static_cast<int>(i);
        }
    });
}

// Shows the part of the table around the user's side. Where two rows fit above and below, the user
// stands in the middle; near either end a block of five is taken instead, pushed back so that it
// does not run past the last row.
void UIScreenTournamentsMain::updateStandingPanel() {
    const auto& rows = standings();
    const int n = static_cast<int>(rows.size()), u = userStandingIndex;
    int s = 0;
    if (u - 2 >= 0 && u + 2 < n) {
        s = u - 2;
    } else {
        // With eight sides: rank index 3 starts at 3 - 2 = 1. Index 0 starts at 0. Index 6 has no
        // two rows below, so 6 / 5 = 1 gives a block that would reach row 10, and the start
        // becomes 8 - 5 = 3, showing rows 3 to 7.
        s = u / 5;
        if ((u / 5) * 5 + 5 >= n) s = n - 5;
    }
    // Tables shorter than five sides make the start negative: four sides give 4 - 5 = -1, which
    // becomes 0. Rows without an entry are then printed blank.
    s = std::max(0, s);
    for (int i = 0; i < static_cast<int>(standingRows_.size()); ++i) {
        if (!standingRows_[static_cast<std::size_t>(i)]) continue;
        mq::Object& row = *standingRows_[static_cast<std::size_t>(i)];
        const int k = s + i;
        const bool has = k < n;
        showChild(row, "Divider", i < maxNumber - 1);
        showChild(row, "Highlight", has && k == u);
        setChildText(row, "Rank", has ? std::to_string(k + 1) : "");
        setChildText(row, "Name", has ? rows[static_cast<std::size_t>(k)].teamName : "");
        setChildText(row, "Points", has ? std::to_string(rows[static_cast<std::size_t>(k)].totalPoints()) : "");
    }
}

// Returns to the hub's main view and loads the squad again from its save, so the eleven shown and
// taken into a match is the stored one. The editor saves after each completed swap, so its changes
// are still there.
void UIScreenTournamentsMain::ShowTournamentMainScreen() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c) return;
    const int slot = c->_TournamentDataContainer_Ref ? c->_TournamentDataContainer_Ref->_Tournament_Save_Index : 0;
    Side user = Side::VAZ_DELHI;
    visitCurrent(*c, [&](auto& t) { user = t._User_CLUB; });
    mAllCards = sheetCards(*c, user);
    // Fills both lists in one call: the eleven is returned and the rest goes into mBenchCards. The
    // editor reads and changes these same two lists.
    mPlaying11Cards = LoadSquad(*c, c->_CurrTournamentType, slot, user, &mBenchCards);
    _IsSelectsqaudScreenIsOpen = false;
    if (_ParentMainScreeen) _ParentMainScreeen->setActive(true);
    if (_ParentSquadSelect) _ParentSquadSelect->setActive(false);
    for (std::size_t k = 0; k < squadRows_.size(); ++k) {
        if (!squadRows_[k]) continue;
        mq::Object& row = *squadRows_[k];
        const bool has = k < mPlaying11Cards.size();
        row.setActive(has);
        if (!has) continue;
        const model::Card& card = *mPlaying11Cards[k];
        setChildText(row, "Index", std::to_string(k + 1));
        setChildText(row, "Name", textOr(card.name));
        setChildText(row, "Batting", std::to_string(card.batting));
        setChildText(row, "Bowling", std::to_string(card.bowling));
        const TournamentType type = c->_CurrTournamentType;
        showChild(row, "Overseas",
                  (type == TournamentType::VAZ_Round_Robin || type == TournamentType::VAZ_2020) &&
                      card.nationality != 3);
    }
}

// Prepares the active fixture for the match engine and picks the next screen. It gathers the
// fixture, both decks and the settings into exhibitionData, sets the global match constants,
// installs the hooks, and then resumes, asks for a stadium or starts directly. An ended tournament
// is turned away before anything is changed.
void UIScreenTournamentsMain::cbonPlayBtnClicked() {
    model::Container* c = containerOf(_UiScreeenHolder);
    const auto a = asset();
    if (!c || !a || !c->_TournamentDataContainer_Ref) return;
    const TournamentType type = c->_CurrTournamentType;
    const int slot = c->_TournamentDataContainer_Ref->_TournamentMatch_Save_Index;
    Fixture m;
    int totalOvers = 0;
    std::string stadium;
    if (!visitCurrent(*c, [&](auto& t) {
            m = t.GetCurrentActiveMatch();
            totalOvers = t._Over;
        }))
        return;
    if (m._CurrPlayStatus == Status::PLAYED) return;
    const auto saved = savedMatch(type, slot);
    // A fixture marked as under way whose match does not read starts as an unplayed one.
    const bool resuming = m._CurrPlayStatus == Status::PLAYING && saved.has_value();
    if (m._CurrPlayStatus == Status::PLAYING && !saved) {
        // The fixture in the tournament is corrected as well as the local copy, since m is what
        // the match setup is built from below. The saved match that could not be read is deleted
        // along with it.
        visitCurrent(*c, [&](auto& t) {
            auto& f = t.fixtures()[static_cast<std::size_t>(t.GetCurrentActiveMatchIndex())];
            f._CurrPlayStatus = Status::NOT_PLAYED;
            m = f;
        });
        Constants::DeleteTournament_Match(static_cast<int>(type), slot);
    }

    // A new object for each match, so no field set by an earlier exhibition or tournament match
    // carries over.
    auto setup = std::make_shared<model::ExhibitionChallengeData>();
    setup->challangeDifficulty = ChallengeDifficulty::Easy;
    setup->isCountryTypeMatch = setup->isPvPMatch = setup->isRunningGameFound = false;
    setup->_CurrMatchData_IPLTOURNAMENT = m;
    setup->_ExhibitionType = ExhibitionType::TOURNAMENT;
    setup->_TournamentType = type;
    setup->_CurrTournamnetSaveIndex = slot;
    setup->myDeck = mPlaying11Cards;
    // Team 1 is the home side. For a home match the user is team 1 and the opponent team 2; for an
    // away match it is the other way round. Decks, names and team data below all follow these two.
    const Side user = m._IsHomeMatch ? m._CLUB_Team_1 : m._CLUB_Team_2;
    const Side opp = m._IsHomeMatch ? m._CLUB_Team_2 : m._CLUB_Team_1;
    setup->oppDeck = sheetCards(*c, opp, 11);
    setup->_TournamentUserTeamName = user;
    setup->_TournamentOppTeamName = opp;
    setup->oppTeamName = sideName(*a, opp, false);
    setup->totalOvers = totalOvers;
    c->exhibitionData = setup;
    if (const auto* r = a->GetTournaMentTeamData(user)) c->_TournamentDataContainer_Ref->_TournamentUserTeam = *r;
    if (const auto* r = a->GetTournaMentTeamData(opp)) c->_TournamentDataContainer_Ref->_TournamentOppTeam = *r;
    c->_Curr_TornamentData_Match = std::make_shared<Fixture>(m);
    // A tournament match is against the computer, with no stake and no fee left from an earlier match.
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::CURR_INGAME_BET_AMOUNT = 0;
    Constants::CURR_PREMIUM_BET_AMOUNT = 0;
    Constants::IS_ASIA_2018_EVENT = false;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    // A default that holds where no later branch names a ground: for a league type other than the
    // two handled below, the match is played here by day on a green pitch.
    Constants::stadiumName = SceneName::Generic_Day;
    installMatchHooks(*c);
    // Decided before the cup test, so a resumed cup match does not pass through stadium selection
    // a second time; its ground, pitch and time come from the match save.
    if (resuming) {
        // A resumed match goes on where it was played.
        Constants::stadiumName = saved->_MatchstadiumName;
        Constants::stadiumType = saved->_MatchstadiumType;
        Constants::PITCH_TYPE = saved->_MatchPitchType;
        Constants::STADIUM_TIME = saved->_Match_STADIUM_TIME;
        ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
        return;
    }
    if (model::isCupForm(type)) {
        ChangeScreenWitoutLoading(UIScreenState::STADIUM_SELECTION);
        return;
    }
    Constants::PITCH_TYPE = PitchType::GREEN;
    Constants::STADIUM_TIME = StadiumTime::DAY;
    // In this type the fixture carries its own ground and time. They replace the day setting made
    // just above, so this block has to come after it.
    if (type == TournamentType::VAZ_2020) {
        Constants::stadiumName = m._Stadium;
        Constants::stadiumType = m.StadiumType_;
        Constants::STADIUM_TIME = m.StadiumTime_;
    } else if (type == TournamentType::PSL_2020) {
        // Ground and time are drawn separately, and the scene is then picked from the two results,
        // so scene, ground type and time always agree.
        const bool lahore = mq::Random::shared().range(0, 2) == 0;
        const bool night = mq::Random::shared().range(0, 2) == 0;
        Constants::stadiumType = lahore ? StadiumType::LAHORE : StadiumType::KARACHI;
        Constants::STADIUM_TIME = night ? StadiumTime::NIGHT : StadiumTime::DAY;
        Constants::stadiumName = lahore ? (night ? SceneName::LAHORE_NIGHT : SceneName::LAHORE_DAY)
                                        : (night ? SceneName::KARACHI_NIGHT : SceneName::KARACHI_DAY);
    }
    ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
}

// The points table.

void UIScreenTournamentStanding::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, rowTemplate, standingContentPanel, _Button_Continue);
    f.operation("onBackClicked", [this] { onBackClicked(); });
    f.operation("CbOnContinueCliked", [this] { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_PLAYOFF); });
}

void UIScreenTournamentStanding::InitScreen() {
    if (!rowTemplate || !standingContentPanel) return;
    for (int k = 0; k < maxNumberOFPanels; ++k)
        rows_.emplace_back(&rowTemplate->instantiate(standingContentPanel.get()));
}

// Fills the table from the shared standings and works nothing out itself. Rows beyond the number
// of sides are hidden, and more sides than rows are cut off at the last row.
void UIScreenTournamentStanding::OpenAbstart() {
    model::Container* c = containerOf(_UiScreeenHolder);
    _MyScreenName = hubTitle(c ? c->_CurrTournamentType : TournamentType::VAZ_Round_Robin);
    Open();
    if (_Button_Continue)
        _Button_Continue->setText(c && model::isCupForm(c->_CurrTournamentType) ? "@tournament_finals"
                                                                                : "@tournament_playoffs");
    const auto& list = standings();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (!rows_[r]) continue;
        mq::Object& row = *rows_[r];
        row.setActive(r < list.size());
        if (r >= list.size()) continue;
        const TournamentStandingData& d = list[r];
        char nrr[32];
        std::snprintf(nrr, sizeof nrr, "%.2f", static_cast<double>(d.netRunRate));
        setChildText(row, "Rank", std::to_string(r + 1));
        setChildText(row, "Name", d.teamName);
        setChildText(row, "Played", std::to_string(d.matchedPlayed));
        setChildText(row, "Won", std::to_string(d.winCount));
        setChildText(row, "Lost", std::to_string(d.loseCount()));
        setChildText(row, "Tied", std::to_string(d.tiedCount));
        setChildText(row, "NRR", nrr);
        setChildText(row, "Points", std::to_string(d.totalPoints()));
        // No divider under the last side in the list, even when unused rows follow it.
        showChild(row, "Divider", r + 1 < list.size());
        showChild(row, "Highlight", static_cast<int>(r) == UIScreenTournamentsMain::userStandingIndex);
    }
}

// The fixture list.

void UIScreenTournamentFixture::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, tournamentFixturePanel, FixtureContentpanel, _Button_Continue);
    f.operation("onBackClicked", [this] { onBackClicked(); });
    f.operation("CbOnPlayOFFButtonCliked", [this] { ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_PLAYOFF); });
}

// Shows the league fixtures as a list; the play-offs have a screen of their own, reached by the
// button named here.
void UIScreenTournamentFixture::OpenAbstart() {
    model::Container* c = containerOf(_UiScreeenHolder);
    _MyScreenName = hubTitle(c ? c->_CurrTournamentType : TournamentType::VAZ_Round_Robin);
    Open();
    if (_Button_Continue)
        _Button_Continue->setText(c && model::isCupForm(c->_CurrTournamentType) ? "@tournament_finals"
                                                                                : "@tournament_playoffs");
    const auto a = asset();
    if (!c || !a || !tournamentFixturePanel || !FixtureContentpanel) return;
    std::vector<Fixture> list;
    visitCurrent(*c, [&](auto& t) { list = t.fixtures(); });
    // Counts up to the first elimination match. This relies on the league fixtures standing
    // together at the front of the list; a league match placed after a play-off would not be
    // shown.
    std::size_t league = 0;
    while (league < list.size() && !list[league]._IsElimanatorMatch) ++league;
    while (rows_.size() < league) rows_.emplace_back(&tournamentFixturePanel->instantiate(FixtureContentpanel.get()));
    // Rows are added when more are needed and hidden when fewer are, so a later visit with a
    // shorter fixture list reuses them.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i]) continue;
        mq::Object& row = *rows_[i];
        row.setActive(i < league);
        if (i >= league) continue;
        const Fixture& f = list[i];
        // The time shown comes from the position in the list alone. Positions 0 to 4 of each nine
        // read 7:30 pm; in the other four an even index reads 4:00 pm and an odd one 8:00 pm. So 5
        // reads 8:00, 6 reads 4:00, and 14, which is 5 past nine, reads 4:00 as 14 is even.
        setChildText(row, "Time", i % 9 <= 4 ? "7:30 pm" : i % 2 == 0 ? "4:00 pm" : "8:00 pm");
        const model::TournaMentTeamData* home = a->GetTournaMentTeamData(f._CLUB_Team_1);
        setChildText(row, "Venue", home ? uiVenueName(textOr(home->_VenueName)) : "");
        setChildText(row, "TeamA", sideName(*a, f._CLUB_Team_1));
        setChildText(row, "TeamB", sideName(*a, f._CLUB_Team_2));
        setChildSprite(row, "FlagA", a->GetCountryFlag(f._CLUB_Team_1));
        setChildSprite(row, "FlagB", a->GetCountryFlag(f._CLUB_Team_2));
        const bool played = f._CurrPlayStatus == Fixture::PlayStatus::PLAYED;
        // Scores are stored by innings, the row by team. The overs are whole ones here: 47 balls
        // read (7), unlike the save slots and the simulation result, which add the odd balls.
        auto score = [&](bool first) {
            const int runs = first ? f._Inning1_Run : f._Inning2_Run;
            const int wickets = first ? f._Inning1_Wicket : f._Inning2_Wicket;
            const int balls = first ? f._Inning1_Ball : f._Inning2_Ball;
            return std::to_string(runs) + "/" + std::to_string(wickets) + "(" + std::to_string(balls / 6) + ")";
        };
        // If team 1 batted first, innings 1 is its score; otherwise it gets innings 2. Team 2
        // takes the opposite innings.
        const bool oneFirst = f._FirstInningTeam == f._CLUB_Team_1;
        setChildText(row, "ScoreA", played ? score(oneFirst) : "");
        setChildText(row, "ScoreB", played ? score(!oneFirst) : "");
        setChildText(row, "Result", played ? resultText(*a, f) : "");
        showChild(row, "TBD", !played);
        showChild(row, "Highlight", f._IsUserMatch);
    }
}

// The hub's own-match simulation, statistics, news and squad editor.

void UIScreenTournamentsMain::onBackClick() {
    // The editor is a panel of this screen and not a screen of its own, so back closes it first
    // and leaves the hub only from the main view.
    if (_IsSelectsqaudScreenIsOpen) {
        ShowTournamentMainScreen();
        return;
    }
    ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_CREATE);
}

void UIScreenTournamentsMain::onStatsClicked() {
    if (IsStatAvailable())
        ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_STAT);
    else
        notice("@tournament_stats", "@tournament_stats_unavailable");
}

void UIScreenTournamentsMain::UpdateSimulateButton() {
    model::Container* c = containerOf(_UiScreeenHolder);
    bool shown = false;
    if (c)
        visitCurrent(*c, [&](auto& t) {
            // Simulation is offered for an unplayed fixture up to the knock-out boundary. Play-off
            // matches after it have to be played.
            shown = mCurrentMatchData_Index <= t.KnockOutBoundry() &&
                    t.GetCurrentActiveMatch()._CurrPlayStatus == Fixture::PlayStatus::NOT_PLAYED;
        });
    if (_SimulateButton) _SimulateButton->object().setActive(shown);
}

void UIScreenTournamentsMain::CbOnSimulateButtonClicked() {
    // Remembered now, because the simulation moves the active fixture on; simulateTask uses this
    // index to find the result it has to show.
    mSimulatematchIndex = mCurrentMatchData_Index;
    if (!simulatePopupTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupSimulateMatch>(*simulatePopupTemplate);
    mPopupSimulateMatchRef = mq::Ref<PopupSimulateMatch>(&popup);
    popup.ShowSimulateInputPopup();
    mq::Ref<UIScreenTournamentsMain> self(this);
    popup.SetResult([self](int result) {
        if (self) self->CbPopupSimulateMatchResultDelegate(result);
    });
}

// Receives the answers of both faces of the simulate popup. 5 means paid and posted, 2 that the
// player gave up on the connection and goes offline, 6 and 7 that cash or coins were short and the
// shop was chosen. Anything else, such as 0 from the close button, just closes.
void UIScreenTournamentsMain::CbPopupSimulateMatchResultDelegate(int result) {
    if (mPopupSimulateMatchRef) mPopupSimulateMatchRef->ClosePopupAbstarct();
    switch (result) {
    case 2:
        Constants::IS_OFFLINE_MODE_ACTIVATED = true;
        ChangeScreenWithLoading(UIScreenState::OFFLINE_MAIN_MENU, SceneName::Menu);
        break;
    case 5:
        run(simulateTask());
        break;
    case 6:
    case 7:
        UiScreenHolder::MainMenuTransitionEvent.raise(3);
        break;
    default:
        break;
    }
}

// Simulates the user's paid fixture and then shows its result. The spinner stays up over the
// simulation, the save and the hub refresh, so the player does not see the hub half updated.
mq::Task UIScreenTournamentsMain::simulateTask() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !asset()) co_return;
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    // Input waits for the simulation to finish.
    co_await mq::seconds(0.1f);
    auto sim = TournamentSimulator(*asset(), *c, mq::Random::shared());
    // Passing the active index lets the simulation take in the user's own fixture, which is what
    // was paid for.
    visitCurrent(*c, [&](auto& t) { t.SimulateNextMatches(sim, t.GetCurrentActiveMatchIndex()); });
    // Saved straight after the simulation and before the waits and the refresh, so that the result
    // is kept even if the game is closed while the spinner is showing.
    saveCurrent(*c);
    co_await mq::seconds(0.2f);
    co_await mq::seconds(0.2f);
    SetCurrentMatch();
    co_await mq::seconds(0.5f);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    if (!simulatePopupTemplate || !_UiScreeenHolder) co_return;
    Fixture simulated;
    // Read by the remembered index: by now GetCurrentActiveMatch would give a later fixture.
    visitCurrent(*c, [&](auto& t) { simulated = t.fixtures()[static_cast<std::size_t>(mSimulatematchIndex)]; });
    auto& popup = _UiScreeenHolder->openPopup<PopupSimulateMatch>(*simulatePopupTemplate);
    mPopupSimulateMatchRef = mq::Ref<PopupSimulateMatch>(&popup);
    popup.ShowSimulateresultPopup(simulated, GetSimulateWinText(simulated));
    mq::Ref<UIScreenTournamentsMain> self(this);
    popup.SetResult([self](int result) {
        if (self) self->CbPopupSimulateMatchResultDelegate(result);
    });
}

std::string UIScreenTournamentsMain::GetSimulateWinText(const Fixture& m) const {
    const bool won = m._WinnerTeam == m.GetUserTeam();
    return uiFormat(won ? "tournament_simulated_won" : "tournament_simulated_lost", nameOf(m.GetUserTeam()),
                    nameOf(m.GetOppTeam()));
}

// Shows the end-of-tournament page once for a save. The final place found here also decides where
// the player goes when the page is closed.
void UIScreenTournamentsMain::ShowNewsPopup() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !newsPopupTemplate || !_UiScreeenHolder) return;
    const int slot = c->_TournamentDataContainer_Ref ? c->_TournamentDataContainer_Ref->_Tournament_Save_Index : 0;
    if (!newsPending(*c, slot)) return;
    // Cleared before the popup opens, so that another refresh of the hub does not open the page a
    // second time.
    setNewsPending(*c, slot, false);
    Side user = Side::VAZ_DELHI, winner = Side::VAZ_DELHI, runnerUp = Side::VAZ_DELHI;
    visitCurrent(*c, [&](auto& t) {
        // 5 stands for no trophy. A bronze has its place asked for separately, and the other
        // trophies count down from 3: one whose value is 2 gives place 1.
        position = 5;
        if (t.IsTrophyEarned()) {
            const auto trophy = t.GetTrphoyWonByUser();
            position =
                trophy == TournamnetTrophyType::BRONZE ? t.GetBronzeTrphoyWonByUser() : 3 - static_cast<int>(trophy);
        }
        user = t._User_CLUB;
        winner = t.getTournamentWinnerTeam();
        runnerUp = t.getTournamentRunnerUpTeam();
    });
    const TournamentType type = c->_CurrTournamentType;
    auto& popup = _UiScreeenHolder->openPopup<TournamentNewsPopup>(*newsPopupTemplate);
    popup.Setpopup(*c, nameOf(user), position, type, winner, runnerUp);
    mq::log::debug("TournamentEnded  {}", mq::enumName(type));
    mq::Ref<UIScreenTournamentsMain> self(this);
    mq::Ref<TournamentNewsPopup> open(&popup);
    popup.SetResult([self, open, type](int result) {
        // Any other answer leaves the page open.
        if (result != 0 || !self) return;
        if (open) open->ClosePopupAbstarct();
        // In these two league types places 1 to 4 lead to the trophy cabinet; in the others just
        // place 1 does. Everyone else goes back to the list of tournaments.
        const int threshold = type == TournamentType::VAZ_Round_Robin || type == TournamentType::PSL_2020 ? 5 : 2;
        if (position >= threshold) {
            self->ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_SELECT);
        } else {
            // Tells the cabinet which tournament has just ended. The trophy button on the list
            // sets the same static member to COUNT, for a visit without an ending.
            UIScreenTournamentTrophy::isTournamentEndFlow_TournamentType = type;
            self->ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_TROPHY);
        }
    });
}

void UIScreenTournamentsMain::CbOnSqaudSelectScreenCliked() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c) return;
    Status status = Status::NOT_PLAYED;
    const int slot = c->_TournamentDataContainer_Ref ? c->_TournamentDataContainer_Ref->_Tournament_Save_Index : 0;
    visitCurrent(*c, [&](auto& t) { status = t.GetCurrentActiveMatch()._CurrPlayStatus; });
    // The squad is locked while a match can be resumed. A fixture marked as under way without a
    // readable save does not count, just as it is offered as unplayed elsewhere.
    if (status == Status::PLAYING && savedMatch(c->_CurrTournamentType, slot)) {
        notice("Cannot edit squad", "You cannot edit squad while a match is in progress");
        return;
    }
    ShowSqaudSelecttMainScreen();
}

void UIScreenTournamentsMain::ShowSqaudSelecttMainScreen() {
    if (!_TournamentEditSquadRef) return;
    // Selection is cleared before the slots are filled, so the editor opens with nothing chosen
    // and no highlight left from an earlier visit.
    _TournamentEditSquadRef->ResetSelectedSlot();
    _TournamentEditSquadRef->UpdateEditSqaud();
    _IsSelectsqaudScreenIsOpen = true;
    if (_ParentSquadSelect) _ParentSquadSelect->setActive(true);
    if (_ParentMainScreeen) _ParentMainScreeen->setActive(false);
}

void UIScreenTournamentsMain::SaveSquadOnDisk() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->_TournamentDataContainer_Ref) return;
    // The namespace is spelled out because inside this class the plain name would find the member
    // itself and not the free function.
    tournaments::SaveSquadOnDisk(c->_CurrTournamentType, c->_TournamentDataContainer_Ref->_TournamentMatch_Save_Index,
                                 mPlaying11Cards);
}

// The simulate popup.

void PopupSimulateMatch::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, _Parent_Simulation_Input, _Parent_Simulation_Result, _Text_SimulationInput_HomeCountry_Name,
              _Text_SimulationInput_AwayCountry_Name, _Text_SimulationInput_CashAmt, _Text_SimulationInput_CoinAmt,
              _SimulationInput_Image_HomeTeamFlag, _SimulationInput_Image_AwayTeamFlag, _Text_HomeCountry_Name,
              _Text_AwayCountry_Name, _Text_HomeCountry_Score, _Text_AwayCountry_Score, _Text_Simulate_Result,
              _Image_HomeTeamFlag, _Image_AwayTeamFlag, messageTemplate);
    f.operation("CbOnCashPurchaseCliked", [this] { CbOnCashPurchaseCliked(); });
    f.operation("CbOnCoinPurchaseCliked", [this] { CbOnCoinPurchaseCliked(); });
    f.operation("CbCloseButtonClicked", [this] { answer(0); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Switches the popup to its first face, where the player sees the coming match and chooses between
// the cash and the coin price. Both prices come from the asset, as do the ones charged below.
void PopupSimulateMatch::ShowSimulateInputPopup() {
    if (_Parent_Simulation_Input) _Parent_Simulation_Input->setActive(true);
    if (_Parent_Simulation_Result) _Parent_Simulation_Result->setActive(false);
    model::Container* c = requests_.container();
    const auto a = asset();
    if (!c || !a) return;
    Fixture m;
    if (!visitCurrent(*c, [&](auto& t) { m = t.GetCurrentActiveMatch(); })) return;
    if (_Text_SimulationInput_HomeCountry_Name)
        _Text_SimulationInput_HomeCountry_Name->setText(nameOf(m.GetUserTeam()));
    if (_Text_SimulationInput_AwayCountry_Name) _Text_SimulationInput_AwayCountry_Name->setText(nameOf(m.GetOppTeam()));
    if (_SimulationInput_Image_HomeTeamFlag)
        _SimulationInput_Image_HomeTeamFlag->setSprite(CardContainer::spriteNamed(flagOf(m.GetUserTeam())));
    if (_SimulationInput_Image_AwayTeamFlag)
        _SimulationInput_Image_AwayTeamFlag->setSprite(CardContainer::spriteNamed(flagOf(m.GetOppTeam())));
    if (_Text_SimulationInput_CashAmt) _Text_SimulationInput_CashAmt->setText(std::to_string(a->_SiumlationCashCost));
    if (_Text_SimulationInput_CoinAmt) _Text_SimulationInput_CoinAmt->setText(std::to_string(a->_SiumlationCoinCost));
}

void PopupSimulateMatch::CbOnCashPurchaseCliked() {
    model::Container* c = requests_.container();
    const auto a = asset();
    if (!c || !c->user || !a) return;
    // Tested before the charge, so a balance cannot go below zero; the same holds for coins in the
    // next method.
    if (c->user->cash < a->_SiumlationCashCost) return shortage(true);
    mIsCashPurchased = true;
    if (c->currencyController)
        c->currencyController->deductCash(a->_SiumlationCashCost);
    else
        c->user->cash -= a->_SiumlationCashCost;
    // The charge stays in the click handler, apart from the posting, so that a retry of the post
    // cannot charge again.
    postUserData();
}

void PopupSimulateMatch::CbOnCoinPurchaseCliked() {
    model::Container* c = requests_.container();
    const auto a = asset();
    if (!c || !c->user || !a) return;
    if (c->user->coins < a->_SiumlationCoinCost) return shortage(false);
    mIsCashPurchased = false;
    if (c->currencyController)
        c->currencyController->DeductCoins(a->_SiumlationCoinCost);
    else
        c->user->coins -= a->_SiumlationCoinCost;
    postUserData();
}

void PopupSimulateMatch::shortage(bool cash) {
    UiScreenHolder* holder = requests_.holder();
    if (!messageTemplate || !holder) return;
    auto& popup = holder->openPopup<quitPopUp>(*messageTemplate);
    popup.UpdateText("KWB", cash ? "@tournament_short_cash" : "@tournament_short_coins", "@ok",
                     "@tournament_go_to_store");
    // Set along with the labels: with this flag the popup's answer 0 is the way to the store, as
    // the callback below expects.
    popup.mIsInvertedpopup = true;
    mq::Ref<quitPopUp> open(&popup);
    mq::Ref<PopupSimulateMatch> self(this);
    popup.SetResult([open, self, cash](int answer) {
        if (open) open->ClosePopupAbstarct();
        // 6 tells the hub that cash was short and 7 that coins were; it treats both alike and
        // raises menu transition 3. With any other answer the simulate popup stays open, so the
        // player can try the other currency.
        if (answer == 0 && self) self->answer(cash ? 6 : 7);
    });
}

void PopupSimulateMatch::postUserData() {
    // The price is taken once: a retry posts the same record again.
    mq::Ref<PopupSimulateMatch> self(this);
    requests_.postUserData(
        [self](provider::APIRESPONSE code) {
            // Answer 5 is given only once the backend has taken the post, so the simulation does
            // not start on a charge that was not recorded.
            if (self && code == provider::APIRESPONSE::SUCCESS) self->answer(5);
        },
        {Constants::serverConnectionError,
         [self] {
             if (self) self->postUserData();
         },
         [self] {
             if (self) self->answer(2);
         },
         {}});
}

void PopupSimulateMatch::ShowSimulateresultPopup(const Fixture& f, const std::string& result) {
    if (_Parent_Simulation_Input) _Parent_Simulation_Input->setActive(false);
    if (_Parent_Simulation_Result) _Parent_Simulation_Result->setActive(true);
    // Home and away here mean batting first and second, not the host of the fixture. That keeps
    // innings 1 on the left with the side that played it.
    const Side home = f._FirstInningTeam;
    const Side away = home == f._CLUB_Team_1 ? f._CLUB_Team_2 : f._CLUB_Team_1;
    if (_Text_HomeCountry_Name) _Text_HomeCountry_Name->setText(nameOf(home));
    if (_Text_AwayCountry_Name) _Text_AwayCountry_Name->setText(nameOf(away));
    if (_Image_HomeTeamFlag) _Image_HomeTeamFlag->setSprite(CardContainer::spriteNamed(flagOf(home)));
    if (_Image_AwayTeamFlag) _Image_AwayTeamFlag->setSprite(CardContainer::spriteNamed(flagOf(away)));
    if (_Text_HomeCountry_Score)
        _Text_HomeCountry_Score->setText(std::to_string(f._Inning1_Run) + "/" + std::to_string(f._Inning1_Wicket) +
                                         "  (" + overs(f._Inning1_Ball) + ")");
    if (_Text_AwayCountry_Score)
        _Text_AwayCountry_Score->setText(std::to_string(f._Inning2_Run) + "/" + std::to_string(f._Inning2_Wicket) +
                                         "  (" + overs(f._Inning2_Ball) + ")");
    if (_Text_Simulate_Result) _Text_Simulate_Result->setText(result);
}

// The squad editor.

void TournamentEditSquad::describe(mq::Fields& f) {
    Component::describe(f);
    MQ_FIELDS(f, _Playing11Parent, _BenchParent, _PfTournamentPlayerSelectSlot, tournamentSlotpopup);
}

// Links the editor to its hub and makes 11 playing and 20 bench slots. The link is renewed at each
// call, but slots already made end it early, so a second call does not double them.
void TournamentEditSquad::InitEditSquadpanel(UIScreenTournamentsMain& hub) {
    mUIScreenTournamentsMain = mq::Ref<UIScreenTournamentsMain>(&hub);
    if (!_PfTournamentPlayerSelectSlot || !_Playing11Parent || !_BenchParent || !_Playing11List.empty()) return;
    mq::Ref<TournamentEditSquad> self(this);
    // Each slot remembers its position and which list it belongs to, as the same number occurs in
    // both.
    auto make = [&](mq::Object* parent, int k, bool playing) {
        mq::Object& slot = _PfTournamentPlayerSelectSlot->instantiate(parent);
        if (auto* b = slot.getComponent<mq::Button>())
            b->onClick([self, k, playing] {
                if (self) self->OnSlotCliked(k, playing);
            });
        return mq::Ref<mq::Object>(&slot);
    };
    for (int k = 0; k < 11; ++k) _Playing11List.push_back(make(_Playing11Parent.get(), k, true));
    for (int k = 0; k < 20; ++k) _BenchList.push_back(make(_BenchParent.get(), k, false));
}

// The state before any tap: -1 means nothing is chosen in that place, and pending_ false lets taps
// through again.
void TournamentEditSquad::ResetSelectedSlot() {
    firstPlaying_ = secondPlaying_ = bench_ = -1;
    pending_ = false;
}

// Writes a card into a slot. An empty card gives blank texts and the batsman's picture, which is
// also what any card type outside 1 to 3 gets.
void TournamentEditSquad::fill(mq::Object& slot, const model::CardRef& card, int position) {
    setChildText(slot, "Index", std::to_string(position + 1));
    setChildText(slot, "Name", card ? textOr(card->name) : "");
    setChildText(slot, "Batting", card ? std::to_string(card->batting) : "");
    setChildText(slot, "Bowling", card ? std::to_string(card->bowling) : "");
    const char* role = !card                 ? "batsman"
                       : card->cardtype == 1 ? "bowler"
                       : card->cardtype == 2 ? "allrounder"
                       : card->cardtype == 3 ? "keeper"
                                             : "batsman";
    setChildSprite(slot, "Type", std::string("cards/role_") + role);
    model::Container* c = mUIScreenTournamentsMain ? containerOf(mUIScreenTournamentsMain->_UiScreeenHolder) : nullptr;
    const TournamentType type = c ? c->_CurrTournamentType : TournamentType::COUNT;
    showChild(slot, "Overseas",
              card && (type == TournamentType::VAZ_Round_Robin || type == TournamentType::VAZ_2020) &&
                  card->nationality != 3);
    // Filling a slot also takes its highlight away, so a finished swap needs no extra step to
    // clear the two slots.
    select(&slot, false);
}

void TournamentEditSquad::select(mq::Object* slot, bool on) {
    if (slot) showChild(*slot, "Selected", on);
}

void TournamentEditSquad::UpdateEditSqaud() {
    if (!mUIScreenTournamentsMain) return;
    const auto& eleven = mUIScreenTournamentsMain->mPlaying11Cards;
    const auto& bench = mUIScreenTournamentsMain->mBenchCards;
    for (std::size_t k = 0; k < _Playing11List.size(); ++k)
        if (_Playing11List[k] && k < eleven.size()) fill(*_Playing11List[k], eleven[k], static_cast<int>(k));
    // Bench slots without a card are hidden. Cards beyond the number of slots have no slot and so
    // cannot be chosen here.
    for (std::size_t k = 0; k < _BenchList.size(); ++k) {
        if (!_BenchList[k]) continue;
        _BenchList[k]->setActive(k < bench.size());
        if (k < bench.size()) fill(*_BenchList[k], bench[k], static_cast<int>(k));
    }
}

// The first tap chooses a slot and the second completes the pair. One tap in each list asks for a
// substitution, which has to pass the squad rules; two taps in the eleven change places, which
// keeps the same players and needs no test.
void TournamentEditSquad::OnSlotCliked(int slot, bool playing) {
    // Taps are ignored while a swap is running, since the task still needs the chosen positions
    // until it ends.
    if (pending_) return;
    if (playing) {
        if (bench_ >= 0) {
            firstPlaying_ = slot;
            SwapPlayers();
        } else if (firstPlaying_ >= 0) {
            secondPlaying_ = slot;
            pending_ = true;
            run(swap(true));
        } else {
            firstPlaying_ = slot;
            select(_Playing11List[static_cast<std::size_t>(slot)].get(), true);
        }
        return;
    }
    if (firstPlaying_ >= 0) {
        bench_ = slot;
        // A bench tap while another bench slot is already chosen falls through both tests and
        // changes nothing; the first choice stays.
        SwapPlayers();
    } else if (bench_ < 0) {
        bench_ = slot;
        select(_BenchList[static_cast<std::size_t>(slot)].get(), true);
    }
}

// At least five cards must be bowlers or all-rounders and at least one a keeper. Four bowlers, one
// all-rounder and one keeper pass; four bowlers and no all-rounder do not. Empty entries count for
// neither.
bool TournamentEditSquad::IsCardValidInPlaying11(const std::vector<model::CardRef>& eleven) {
    int bowlers = 0, keepers = 0;
    for (const auto& c : eleven) {
        if (!c) continue;
        bowlers += c->cardtype == static_cast<int>(Constants::PlayingType::BOWLER) ||
                   c->cardtype == static_cast<int>(Constants::PlayingType::ALLROUNDER);
        keepers += c->cardtype == static_cast<int>(Constants::PlayingType::WK);
    }
    return bowlers >= 5 && keepers >= 1;
}

// The rule of seven domestic players holds in these two types; others pass without counting. Of
// eleven cards, four at most can therefore be from overseas.
bool TournamentEditSquad::Is7IndianPlayer(TournamentType type, const std::vector<model::CardRef>& eleven) {
    if (type != TournamentType::VAZ_Round_Robin && type != TournamentType::VAZ_2020) return true;
    return std::count_if(eleven.begin(), eleven.end(), [](const auto& c) { return c && c->nationality == 3; }) >= 7;
}

// Tries the substitution on a copy of the eleven and carries it out only if both rules hold. The
// hub's lists are left alone here; swap changes them.
void TournamentEditSquad::SwapPlayers() {
    if (!mUIScreenTournamentsMain) return;
    auto& hub = *mUIScreenTournamentsMain;
    std::vector<model::CardRef> candidate = hub.mPlaying11Cards;
    const model::CardRef out = hub.mPlaying11Cards[static_cast<std::size_t>(firstPlaying_)];
    const model::CardRef in = hub.mBenchCards[static_cast<std::size_t>(bench_)];
    // The leaving card is found by its id, not by its position.
    for (auto& card : candidate)
        if (card && out && card->id == out->id) card = in;
    model::Container* c = containerOf(hub._UiScreeenHolder);
    // Despite their names, both flags are true when the rule is kept. ShowErrorPopup reads them
    // the same way.
    Is7PlayerError = Is7IndianPlayer(c ? c->_CurrTournamentType : TournamentType::COUNT, candidate);
    Is11PlayerError = IsCardValidInPlaying11(candidate);
    if (Is7PlayerError && Is11PlayerError) {
        pending_ = true;
        run(swap(false));
        return;
    }
    ShowErrorPopup();
    // After a refusal both slots lose their highlight and both choices are dropped, so the next
    // tap starts a new pair.
    select(_Playing11List[static_cast<std::size_t>(firstPlaying_)].get(), false);
    select(_BenchList[static_cast<std::size_t>(bench_)].get(), false);
    firstPlaying_ = bench_ = -1;
}

void TournamentEditSquad::ShowErrorPopup() {
    UiScreenHolder* holder = mUIScreenTournamentsMain ? mUIScreenTournamentsMain->_UiScreeenHolder.get() : nullptr;
    openNotice(holder, tournamentSlotpopup, "Edit Squad",
               Is7PlayerError ? "You must have at least 5 bowlers OR all rounders and\n"
                                " 1 wicket keeper in your squad."
                              : "You must have at least 7 domestic players in your squad.");
}

// Carries out a swap inside the eleven, or between eleven and bench, with a flip of both slots.
// The cards change places at once, the slots show it half-way, and after about a second the
// selection is cleared, input returns and the squad is saved.
mq::Task TournamentEditSquad::swap(bool exchange) {
    if (!mUIScreenTournamentsMain) co_return;
    auto& hub = *mUIScreenTournamentsMain;
    UiScreenHolder* holder = hub._UiScreeenHolder.get();
    // Paired with EnableAllUI near the end; input stays off over both halves of the flip.
    if (holder) holder->DisableAllUI();
    auto& eleven = hub.mPlaying11Cards;
    auto& bench = hub.mBenchCards;
    const int p = firstPlaying_;
    const int q = exchange ? secondPlaying_ : bench_;
    mq::Object* a = _Playing11List[static_cast<std::size_t>(p)].get();
    mq::Object* b =
        exchange ? _Playing11List[static_cast<std::size_t>(q)].get() : _BenchList[static_cast<std::size_t>(q)].get();
    if (exchange)
        std::swap(eleven[static_cast<std::size_t>(p)], eleven[static_cast<std::size_t>(q)]);
    else
        std::swap(eleven[static_cast<std::size_t>(p)], bench[static_cast<std::size_t>(q)]);
    for (mq::Object* o : {a, b})
        if (o) mq::tween::scale(*o, mq::Vec3{1, 0, 1}, 0.45f);
    // Slightly longer than the tween of 0.45 seconds, so the slots are flat when their texts are
    // changed below and the change is not seen.
    co_await mq::seconds(0.5f);
    if (a) fill(*a, eleven[static_cast<std::size_t>(p)], p);
    if (b) fill(*b, exchange ? eleven[static_cast<std::size_t>(q)] : bench[static_cast<std::size_t>(q)], q);
    for (mq::Object* o : {a, b})
        if (o) mq::tween::scale(*o, mq::Vec3{1}, 0.45f);
    co_await mq::seconds(0.5f);
    // Comes after the last use of the positions and also clears pending_, which opens the editor
    // for the next pair.
    ResetSelectedSlot();
    if (holder) holder->EnableAllUI();
    // Saves the squad after each swap, which matters because the hub's main view loads it again
    // from the save.
    hub.SaveSquadOnDisk();
}
