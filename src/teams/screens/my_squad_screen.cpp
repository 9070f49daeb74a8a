/*
 * Builds one card widget per card of the shown deck, once, then reveals the faces through a timed
 * coroutine and sends the buttons on to other screens. Which deck is shown depends on _ScreeName,
 * so one class serves the user's squad and the opponent's. The first opening that finds a deck
 * builds and deals; later openings refill the same widgets. mBuilt guards the building, and
 * mDealing holds the animation that OpenAbstart asks about before it shows every face.
 */
#include "teams/screens/my_squad_screen.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"

namespace {
constexpr int kHomeTab = 0, kPlayTab = 1;

} // namespace

void UIScreenMySquad::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _CardTemplateWithoutDrag, _ManageTeam_Entry_Screen_GridMainScreenParent_1,
              _ManageTeam_Entry_Screen_GridMainScreenParent_2, gameContinueButtton, cardAnimationDelay);
    f.operation("CbOnContinuePressed", [this] { CbOnContinuePressed(); });
    f.operation("CbOnEditSquadPressed", [this] { CbOnEditSquadPressed(); });
    f.operation("CbOnCutomizePressed", [this] { CbOnCutomizePressed(); });
    f.operation("CbOnBackPressed", [this] { CbOnBackPressed(); });
}

// Points into the container's user or opponent reply, so take it afresh for each use and don't
// keep it. Null when there is no container, user, reply or opponent; a deck that exists may still
// be empty, which build() tests for itself.
const std::vector<model::CardRef>* UIScreenMySquad::shownDeck() const {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c) return nullptr;
    if (_ScreeName == UIScreenState::MY_SQUAD) return c->user ? &c->user->userDeck : nullptr;
    return c->opponentResponse && c->opponentResponse->opponent ? &c->opponentResponse->opponent->opponentDeck
                                                                : nullptr;
}

void UIScreenMySquad::onStart() {
    UIScreen::onStart();
    build();
}

void UIScreenMySquad::build() {
    // Each early return leaves mBuilt false, so the next OpenAbstart tries again; once it is set,
    // a further call adds no cards.
    if (mBuilt || !_CardTemplateWithoutDrag) return;
    const auto* deck = shownDeck();
    // The menu load runs the screen before any match-making: the opponent's eleven, and an
    // offline user's, are built at the first opening that has them.
    if (!deck || deck->empty()) return;
    mBuilt = true;
    for (std::size_t i = 0; i < deck->size(); ++i) {
        // With kFirstGridCards at 6 and a deck of eleven, indexes 0 to 5 go to the first grid and
        // 6 to 10 to the second.
        mq::Object* grid = static_cast<int>(i) < kFirstGridCards
                               ? _ManageTeam_Entry_Screen_GridMainScreenParent_1.get()
                               : _ManageTeam_Entry_Screen_GridMainScreenParent_2.get();
        if (!grid) continue;
        mq::Object& cell = _CardTemplateWithoutDrag->instantiate(grid);
        auto* widget = cell.getComponentInChildren<CardContainer>(true);
        if (!widget) continue;
        if (_UiScreeenHolder) _UiScreeenHolder->SetNormalCard(*widget, (*deck)[i], false);
        // This list and userCards grow together, so entry n here is the widget whose object is
        // entry n there.
        _TempCardContainerlist.emplace_back(widget);
        // The card inside its cell is what the dealing shows and hides.
        widget->object().setActive(false);
        userCards.emplace_back(&widget->object());
    }
    PlayStartCardAnimation();
}

void UIScreenMySquad::OpenAbstart() {
    Open();
    // A first build starts its own dealing, so this path must not go on to showAll(), which would
    // reveal every face at once.
    if (!mBuilt) {
        build();
        return;
    }
    if (const auto* deck = shownDeck()) UpdateCardInfo(*deck);
    // A dealing cut short by leaving the screen (or by the menu load) never finished:
    // nothing is left hidden or disabled.
    if (!dealing()) showAll();
}

void UIScreenMySquad::UpdateCardInfo(const std::vector<model::CardRef>& deck) {
    if (!_UiScreeenHolder) return;
    // Stops at the shorter list: a deck of 9 against 11 widgets leaves the last two widgets with
    // the cards they had.
    for (std::size_t i = 0; i < _TempCardContainerlist.size() && i < deck.size(); ++i)
        if (auto& widget = _TempCardContainerlist[i]) _UiScreeenHolder->SetNormalCard(*widget, deck[i], false);
}

void UIScreenMySquad::showAll() {
    for (auto& face : userCards)
        if (face) face->setActive(true);
    if (gameContinueButtton) gameContinueButtton->interactable = true;
}

// Keeping the handle is what lets dealing() tell a running animation from one that has ended.
void UIScreenMySquad::PlayStartCardAnimation() { mDealing = run(deal()); }

void UIScreenMySquad::PlayEndCardAnimation() { mDealing = run(undeal()); }

mq::Task UIScreenMySquad::deal() {
    if (gameContinueButtton) gameContinueButtton->interactable = false;
    for (auto& face : userCards) {
        if (face) face->setActive(true);
        co_await mq::seconds(cardAnimationDelay);
    }
    if (gameContinueButtton) gameContinueButtton->interactable = true;
}

// Hides the faces from last to first, then starts a new dealing, whose handle takes the place of
// this one in mDealing.
mq::Task UIScreenMySquad::undeal() {
    if (gameContinueButtton) gameContinueButtton->interactable = false;
    for (auto it = userCards.rbegin(); it != userCards.rend(); ++it) {
        if (*it) (*it)->setActive(false);
        co_await mq::seconds(cardAnimationDelay);
    }
    if (mq::Object* grid = _ManageTeam_Entry_Screen_GridMainScreenParent_1.get())
        if (grid->parent()) grid->parent()->setActive(false);
    PlayStartCardAnimation();
}

void UIScreenMySquad::CbOnContinuePressed() {
    // Score mode counts only on the user's own squad; the opponent's squad returns to
    // previousScreen in every mode.
    if (Constants::CURR_GAME_MODE == GameMode::Score && _ScreeName == UIScreenState::MY_SQUAD)
        ChangeScreenWitoutLoading(UIScreenState::SCORE_MODE);
    else if (_ScreeName == UIScreenState::OPPONENT_SQUAD)
        ChangeScreenWitoutLoading(UIScreen::previousScreen);
    else
        ChangeScreenWitoutLoading(UIScreenState::STADIUM_SELECTION);
}

void UIScreenMySquad::CbOnEditSquadPressed() { ChangeScreenWitoutLoading(UIScreenState::INEVTORY); }

void UIScreenMySquad::CbOnCutomizePressed() {
    mq::Analytics::logEvent("Customization Game Mode = " + std::string(mq::enumName(Constants::CURR_GAME_MODE)));
    ChangeScreenWitoutLoading(UIScreenState::CHARCTER_CUSTOMIZATION);
}

void UIScreenMySquad::CbOnBackPressed() {
    // Back does nothing on the opponent's squad, where Continue is the way out.
    if (_ScreeName == UIScreenState::OPPONENT_SQUAD) return;
    // Without a holder or a menu bar this is false, and the play tab is chosen.
    const bool home = _UiScreeenHolder && _UiScreeenHolder->MenuHUD &&
                      _UiScreeenHolder->MenuHUD->MainMenuScreenName == UIScreenState::MAIN_MENU;
    UiScreenHolder::MainMenuTransitionEvent(home ? kHomeTab : kPlayTab);
}
