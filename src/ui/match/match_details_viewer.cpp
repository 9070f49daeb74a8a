/*
 * Shows the two teams before a match as name rows that unfold and cards that appear one by one,
 * the user's side first. UpdateList builds both sides and starts the user's reveal; the opponent's
 * cards stay hidden until PlayEndCardAnimation(true) has taken the user's away and HideUserPanel
 * has swapped the areas. Ending the opponent's side raises the shared continue event instead.
 * isUserCardDisplayed tells the tasks which side is in play, so it is set before a task starts.
 * The continue buttons stay locked while cards move.
 */
#include "ui/match/match_details_viewer.h"

#include "economy/model/card_art.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/match_teams.h"
#include "ui/match/pre_match_panels.h"

#include <algorithm>
#include <cctype>

namespace {

/// Cards in the first row of a side; the rest go in the second.
constexpr int kCardsInFirstRow = 6;

void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
std::string upper(std::string s) {
    // Goes through unsigned char because toupper is undefined for negative values, which a plain
    // char can hold for letters outside ASCII. It works byte by byte.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return s;
}
void interactable(const mq::Ref<mq::Button>& b, bool on) {
    if (b) b->interactable = on;
}

} // namespace

void UIPlayerInfoPanel::describe(mq::Fields& f) {
    f("playerName", playerName);
    f("playerTypeIcon", playerTypeIcon);
    f("tierImg", tierImg);
    f("content", content);
    f("lightingObject", lightingObject);
}

void UIPlayerInfoPanel::UpdateInfo(const std::string& name, const std::string& roleIcon, const std::string& tierIcon) {
    setText(playerName, name);
    setSpriteByName(playerTypeIcon.get(), roleIcon);
    setSpriteByName(tierImg.get(), tierIcon);
}

// Folds the row flat and transparent, ready for AnimateYScale to open it. The height passed in is
// not used.
void UIPlayerInfoPanel::OffsetYZero(float) {
    if (!content) return;
    if (auto* g = content->getComponent<mq::CanvasGroup>()) g->alpha = 0;
    targetTweenPosition = content->localPosition();
    content->setLocalScale({1, 0, 1});
}

// The content is activated first, then the task takes it from folded to full size over the given
// seconds.
void UIPlayerInfoPanel::AnimateYScale(float time) {
    ToggleContent(true);
    run(unfold(time));
}

mq::Task UIPlayerInfoPanel::unfold(float time) {
    for (float t = 0;;) {
        // Share of the unfolding done, capped at 1 so that a long frame cannot overshoot. With a
        // time of 0.5, 0.2 seconds in gives 0.4. A time of zero or less gives 1 at once and avoids
        // the division.
        const float share = time > 0 ? std::min(1.f, t / time) : 1.f;
        if (content) {
            content->setLocalScale({1, share, 1});
            if (auto* g = content->getComponent<mq::CanvasGroup>()) g->alpha = share;
        }
        // Tested after the share is applied, so the row ends at exactly full height and full
        // opacity.
        if (share >= 1) co_return;
        co_await mq::nextFrame();
        t += world().clock().deltaTime();
    }
}

void UIPlayerInfoPanel::ToggleContent(bool on) {
    if (content) content->setActive(on);
}

void UIPlayerInfoPanel::ToggleLightingSprite(bool on) {
    if (lightingObject) lightingObject->setActive(on);
}

// One event for the whole program, made on first use, so a listener can subscribe without having a
// viewer.
UIMatchDetailsViewer::OnContinueButtonClickDelegate& UIMatchDetailsViewer::continueButtonClickDelegate() {
    static OnContinueButtonClickDelegate event;
    return event;
}

void UIMatchDetailsViewer::describe(mq::Fields& f) {
    f("teamParent", teamParent);
    f("opponentParent", opponentParent);
    f("infoPrefab", infoPrefab);
    f("ourCountryIcon", ourCountryIcon);
    f("oppCountryIcon", oppCountryIcon);
    f("ourCountryName", ourCountryName);
    f("oppCountryName", oppCountryName);
    f("ourteamName", ourteamName);
    f("oppoteamName", oppoteamName);
    f("_CardPrefabWithoutDrag", _CardPrefabWithoutDrag);
    f("_ManageTeam_Entry_Screen_GridMainScreenParent_1", _ManageTeam_Entry_Screen_GridMainScreenParent_1);
    f("_ManageTeam_Entry_Screen_GridMainScreenParent_2", _ManageTeam_Entry_Screen_GridMainScreenParent_2);
    f("_ManageTeam_Entry_Screen_GridMainScreenParent_3", _ManageTeam_Entry_Screen_GridMainScreenParent_3);
    f("_ManageTeam_Entry_Screen_GridMainScreenParent_4", _ManageTeam_Entry_Screen_GridMainScreenParent_4);
    f("continueButtton", continueButtton);
    f("opponentContinueButtton", opponentContinueButtton);
    f("gameContinueButtton", gameContinueButtton);
    f("timeWaitSecond", timeWaitSecond);
    f("animTime", animTime);
    f("cardAnimationDelay", cardAnimationDelay);
    f.operation("PlayEndCardAnimation", [this](bool isUser) { PlayEndCardAnimation(isUser); });
}

std::vector<mq::Ref<UIPlayerInfoPanel>> UIMatchDetailsViewer::rows(const std::vector<model::CardRef>& deck,
                                                                   mq::Object& parent) {
    std::vector<mq::Ref<UIPlayerInfoPanel>> list;
    if (!infoPrefab) return list;
    const auto art = CardContainer::cardArt();
    // Empty places of the deck get no row, so the list can be shorter than the deck.
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (!deck[i]) continue;
        const model::Card& card = *deck[i];
        auto& row = infoPrefab->instantiate<UIPlayerInfoPanel>(&parent);
        // The lighting object is switched off on the row of the deck's last place.
        if (i + 1 == deck.size()) row.ToggleLightingSprite(false);
        const auto* tier = art ? art->GetTierSprite(card.tier) : nullptr;
        row.UpdateInfo(card.name.value_or(""), art ? art->GetCardTypeIconSprite(card.cardtype) : "",
                       tier ? tier->_Tier_IconSprite.value_or("") : "");
        // Rows start folded; unfoldRows opens them later in turn.
        row.OffsetYZero(0);
        list.emplace_back(&row);
    }
    return list;
}

std::vector<mq::Ref<mq::Object>> UIMatchDetailsViewer::cards(const std::vector<model::CardRef>& deck, mq::Object& first,
                                                             mq::Object& second) {
    std::vector<mq::Ref<mq::Object>> list;
    if (!_CardPrefabWithoutDrag) return list;
    const UiScreenHolder* holder = object().getComponentInParent<UiScreenHolder>(true);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        // Eleven cards split as places 0 to 5 in the first row and 6 to 10 in the second. An empty
        // place still gets a slot, so the later cards keep their positions.
        mq::Object& slot =
            _CardPrefabWithoutDrag->instantiate(static_cast<int>(i) < kCardsInFirstRow ? &first : &second);
        if (auto* widget = slot.getComponentInChildren<CardContainer>(true); widget && holder && deck[i])
            holder->SetNormalCard(*widget, deck[i], false);
        // Hides the slot's first child where there is one, so the slot itself stays active in its
        // row. The list holds the hidden object, which is what the reveal and the hiding switch.
        mq::Object* shown = slot.children().empty() ? &slot : slot.children().front();
        shown->setActive(false);
        list.emplace_back(shown);
    }
    return list;
}

void UIMatchDetailsViewer::UpdateList(StateController& controller) {
    refStateController = &controller;
    const Gamedata* g = controller._GameData.get();
    // Static and empty: it stands in for a missing deck, and the reference and the pointer below
    // can refer to it.
    static const std::vector<model::CardRef> none;
    const auto& own = g ? g->userDeckList : none;
    if (teamParent) teamList = rows(own, *teamParent);
    run(unfoldRows(teamList));
    if (_ManageTeam_Entry_Screen_GridMainScreenParent_1 && _ManageTeam_Entry_Screen_GridMainScreenParent_2)
        userCards = cards(own, *_ManageTeam_Entry_Screen_GridMainScreenParent_1,
                          *_ManageTeam_Entry_Screen_GridMainScreenParent_2);
    // Comes after userCards is filled, since the reveal works on that list. The opponent's cards,
    // built below, wait for HideUserPanel.
    PlayStartCardAnimation(true);

    // Against the computer its eleven is the set-up's; against a player, the opponent's reply.
    const model::Container* container = controller.container.get();
    const std::vector<model::CardRef>* opp = &none;
    if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER && g &&
        g->exhibitionChallengeData)
        opp = &g->exhibitionChallengeData->oppDeck;
    else if (container && container->opponentResponse && container->opponentResponse->opponent)
        opp = &container->opponentResponse->opponent->opponentDeck;
    if (opponentParent) opponrentList = rows(*opp, *opponentParent);
    if (_ManageTeam_Entry_Screen_GridMainScreenParent_3 && _ManageTeam_Entry_Screen_GridMainScreenParent_4)
        oppoCards = cards(*opp, *_ManageTeam_Entry_Screen_GridMainScreenParent_3,
                          *_ManageTeam_Entry_Screen_GridMainScreenParent_4);
    run(unfoldRows(opponrentList));
    // Relies on refStateController, set at the top.
    writeNames();
}

void UIMatchDetailsViewer::writeNames() {
    const GameMode mode = Constants::CURR_GAME_MODE;
    // The cup event, net practice and the tutorial keep the names as authored.
    if (mode == GameMode::NetPractice || mode == GameMode::VAZ || mode == GameMode::FTUE) return;
    StateController* c = refStateController.get();
    const MatchTeams teams = MatchTeams::read(c, c ? c->container.get() : nullptr, false);
    const Gamedata* g = c ? c->_GameData.get() : nullptr;
    const model::ExhibitionChallengeData* setup = g ? g->exhibitionChallengeData.get() : nullptr;
    // Team names are written in capitals, players' names and the franchise teams' as they are.
    const bool capitals =
        mode == GameMode::SCENARIO ||
        (mode == GameMode::EXHIBITION_MATCH && setup &&
         (setup->_ExhibitionType == ExhibitionType::TOURNAMENT || !setup->isPvPMatch || Constants::IS_ASIA_2018_EVENT));
    // With capitals on, "Lions" becomes "LIONS"; a missing name becomes GUEST in either case.
    auto named = [&](const std::string& n) {
        if (n.empty()) return std::string("GUEST");
        return capitals ? upper(n) : n;
    };
    // Each side's one name goes to both its country label and its team label.
    setText(ourCountryName, named(teams.own.name));
    setText(ourteamName, named(teams.own.name));
    setText(oppCountryName, named(teams.opp.name));
    setText(oppoteamName, named(teams.opp.name));
    setSpriteByName(ourCountryIcon.get(), teams.own.flag);
    setSpriteByName(oppCountryIcon.get(), teams.opp.flag);
}

// Takes the list by value, so the task keeps its own copy across the waits even if the member list
// is replaced. Rows overlap when animTime is longer than timeWaitSecond: with 0.3 and 0.1, the
// third row starts at 0.2 while the first is still opening.
mq::Task UIMatchDetailsViewer::unfoldRows(std::vector<mq::Ref<UIPlayerInfoPanel>> list) {
    for (auto& row : list) {
        if (row) row->AnimateYScale(animTime);
        co_await mq::seconds(timeWaitSecond);
    }
}

void UIMatchDetailsViewer::PlayStartCardAnimation(bool isUser) {
    // Both buttons are locked here; revealCards unlocks one of them when the last card is up.
    interactable(opponentContinueButtton, false);
    interactable(gameContinueButtton, false);
    isUserCardDisplayed = isUser;
    run(revealCards());
}

mq::Task UIMatchDetailsViewer::revealCards() {
    auto& shown = currentCardsHolder();
    // One wait before the first card and one after each: eleven cards at a delay of 0.1 unlock the
    // button after about 1.2 seconds. An empty list waits once and then unlocks it.
    co_await mq::seconds(cardAnimationDelay);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]) shown[i]->setActive(true);
        co_await mq::seconds(cardAnimationDelay);
    }
    // The user's side unlocks the button that leads to the opponent, the opponent's side the one
    // for the game.
    interactable(isUserCardDisplayed ? opponentContinueButtton : gameContinueButtton, true);
}

// The flag names the side to take away, and also decides in HideUserPanel what follows.
void UIMatchDetailsViewer::PlayEndCardAnimation(bool isUser) {
    isUserCardDisplayed = isUser;
    run(hideCards());
}

mq::Task UIMatchDetailsViewer::hideCards() {
    interactable(opponentContinueButtton, false);
    interactable(gameContinueButtton, false);
    auto& shown = currentCardsHolder();
    // Runs from the last card back to the first. The index is signed and the end is tested inside
    // the loop: an empty list starts at -1, hides nothing, waits once and still goes on to
    // HideUserPanel, so the flow does not stall.
    for (int i = static_cast<int>(shown.size()) - 1;; --i) {
        if (i >= 0 && shown[i]) shown[i]->setActive(false);
        co_await mq::seconds(cardAnimationDelay);
        if (i <= 0) break;
    }
    HideUserPanel();
}

void UIMatchDetailsViewer::HideUserPanel() {
    if (isUserCardDisplayed) {
        // The whole area around the grid is switched, not the grid alone, so the parent is the
        // object to change.
        if (_ManageTeam_Entry_Screen_GridMainScreenParent_1)
            if (mq::Object* area = _ManageTeam_Entry_Screen_GridMainScreenParent_1->parent()) area->setActive(false);
        if (_ManageTeam_Entry_Screen_GridMainScreenParent_3)
            if (mq::Object* area = _ManageTeam_Entry_Screen_GridMainScreenParent_3->parent()) area->setActive(true);
        if (continueButtton) continueButtton->setActive(false);
        interactable(gameContinueButtton, false);
        // Starts the opponent's reveal only after its area is active; this also sets the flag to
        // the opponent, so the next ending reaches the event below.
        PlayStartCardAnimation(false);
        return;
    }
    // The opponent's side is done, and the listeners carry on from here.
    continueButtonClickDelegate().raise();
}

void registerMatchDetailsViewer() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<UIPlayerInfoPanel>("UIPlayerInfoPanel");
    r.add<UIMatchDetailsViewer>("UIMatchDetailsViewer");
}
