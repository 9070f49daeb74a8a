// The squad before an online match, in the menu scene as it ships: the user's eleven dealt
// into two rows with Continue held until the last card, Continue leading on by the game mode,
// the opponent's eleven leading only back, and the back key to home or play.
#include "foundation/card_catalogue.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"
#include "teams/screens/my_squad_screen.h"
#include "teams/screens/teams_module.h"
#include "ui/framework/card_container.h"
#include "ui/framework/framework_module.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// All waiting in this file is simulated time in steps of this length, so half a second is about 30
// frames and does not depend on the speed of the machine.
constexpr float kFrame = 1 / 60.f;

/// A screen the squad leads to, which only opens and closes.
class Destination : public UIScreen {
public:
    void OpenAbstart() override { Open(); }
    void CloseAbstart() override { Close(); }
    void InitScreen() override {}

protected:
    void onBackPressed() override {}
};

/// The menu bar, for the tab whose screen the squad was reached from.
class Bar : public MenuBar {
public:
    void onTabClick(int) override {}
    void updateInnerTab() override {}
};

// The world comes first because the ui, tween and animation systems are built on it, and as
// members go in reverse order it is also the last to be destroyed. The raw pointers refer to
// objects inside that world, so they hold only while the fixture lives.
struct MySquad : ::testing::Test {
    mq::World world;
    mq::UiSystem ui{world};
    mq::Tweens tweens{world};
    mq::AnimationSystem animation{world};
    mq::Object* canvas = nullptr;
    UiScreenHolder* holder = nullptr;
    model::Container* container = nullptr;
    UIScreenMySquad* mine = nullptr;
    UIScreenMySquad* theirs = nullptr;
    std::vector<model::CardRef> cards;

    MySquad() {
        mq::resetProcessState();
        mq::registerSceneModule();
        mq::registerAnimationModule();
        mq::registerUiModule();
        registerFrameworkModule();
        registerTeamsModule();
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        auto catalogue = model::loadCardCatalogue(MQ_CONTENT_DIR);
        // The first eleven cards become the user's deck and the next eleven the opponent's. The
        // tests count on all 22, since the decks are cut at begin() + 11 and a later test swaps in
        // cards[20].
        for (std::size_t i = 0; i < 22 && i < catalogue->cards->size(); ++i) cards.push_back((*catalogue->cards)[i]);

        mq::Object& data = world.create("Data");
        container = &data.addComponent<model::Container>();
        container->user = std::make_shared<model::User>();
        container->user->userDeck.assign(cards.begin(), cards.begin() + 11);

        // The canvas stays inactive while it is filled, so every screen has its state name and the
        // holder its container before setActive(true) brings them to life together.
        canvas = &world.createInactive("Canvas");
        canvas->addComponent<mq::Canvas>();
        for (UIScreenState state :
             {UIScreenState::STADIUM_SELECTION, UIScreenState::SCORE_MODE, UIScreenState::INEVTORY,
              UIScreenState::CHARCTER_CUSTOMIZATION, UIScreenState::MATCHMAKING}) {
            mq::Object& o = world.create(std::string(mq::enumName(state)), canvas);
            o.addComponent<mq::CanvasGroup>();
            o.addComponent<Destination>()._ScreeName = state;
        }
        // Both squads come from the same template and differ just by their state, which is what
        // makes one show the user's deck and the other the opponent's.
        mine = &squad(UIScreenState::MY_SQUAD);
        theirs = &squad(UIScreenState::OPPONENT_SQUAD);
        holder = &canvas->addComponent<UiScreenHolder>();
        holder->mContainer = mq::Ref<model::Container>(container);
        canvas->setActive(true);
        frame();
    }
    ~MySquad() override { mq::resetProcessState(); }

    UIScreenMySquad& squad(UIScreenState state) {
        auto& s = mq::Template::get("teams/my_squad").instantiate<UIScreenMySquad>(canvas);
        s._ScreeName = state;
        s._TransitionAnimationType = UIScreen::AnimationType::DIRECT;
        return s;
    }
    /// The reply of a match-making search, as it replaces the last one.
    void matchmade() {
        // Each call makes a new reply object instead of editing the old one, so a screen cannot be
        // shown an unchanged pointer with new contents.
        container->opponentResponse = std::make_shared<model::MatchMakingOpponentResponse>();
        container->opponentResponse->opponent.emplace().opponentDeck.assign(cards.begin() + 11, cards.end());
    }
    void frame() { world.frame(kFrame, false); }
    void run(float seconds) {
        // Steps whole frames until the time is reached, so run(1) is about 60 frames and float
        // rounding may add one.
        for (float t = 0; t < seconds; t += kFrame) frame();
    }
    /// Opens a squad screen and lets its dealing finish.
    void open(UIScreenState state) {
        holder->OpenScreen(state);
        // One second is longer than the roughly 0.8 s within which the opponent's test sees its
        // dealing end.
        run(1);
    }
    // The current screen is static and shared by all screens, not kept by the holder.
    UIScreenState shown() const { return UIScreen::currentScreen; }
    std::vector<std::string> names(const UIScreenMySquad& s) const {
        std::vector<std::string> ids;
        // A slot without a container or card gives an empty id instead of being skipped, so index
        // 3 here is still the deck's card 3.
        for (const auto& w : s._TempCardContainerlist) ids.push_back(w && w->_MyCard ? *w->_MyCard->id : "");
        return ids;
    }
};

// Builds the expected ids in the same form as names(), so the two lists compare directly. At least
// n cards must follow the iterator.
std::vector<std::string> ids(std::vector<model::CardRef>::const_iterator from, std::size_t n) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(*(*(from + i))->id);
    return out;
}

} // namespace

TEST_F(MySquad, TheElevenIsInTwoRowsAndEveryFaceShowsThoughTheMenuLoadCutItsDealingShort) {
    holder->OpenScreen(UIScreenState::MY_SQUAD);
    // Just one frame is run, not the second that open() allows, so the full eleven, the shown
    // faces and the released Continue must all be there at once.
    frame();
    ASSERT_EQ(mine->_TempCardContainerlist.size(), 11u);
    EXPECT_EQ(mine->_ManageTeam_Entry_Screen_GridMainScreenParent_1->children().size(), 6u);
    EXPECT_EQ(mine->_ManageTeam_Entry_Screen_GridMainScreenParent_2->children().size(), 5u);
    EXPECT_EQ(names(*mine), ids(cards.begin(), 11));
    EXPECT_FALSE(mine->dealing());
    EXPECT_TRUE(mine->gameContinueButtton->interactable);
    for (const auto& face : mine->userCards) EXPECT_TRUE(face->activeSelf());
}

TEST_F(MySquad, TheOpponentsElevenIsDealtAtItsFirstOpeningAndContinueWaitsForTheLastCard) {
    EXPECT_TRUE(theirs->_TempCardContainerlist.empty()) << "nothing to show before a match-making";
    matchmade();
    open(UIScreenState::MATCHMAKING);
    // The holder is called directly, not through open(), because open() would run past the dealing
    // that the next checks must catch in progress.
    holder->OpenScreen(UIScreenState::OPPONENT_SQUAD);
    frame();
    EXPECT_EQ(names(*theirs), ids(cards.begin() + 11, 11));
    EXPECT_TRUE(theirs->dealing());
    EXPECT_FALSE(theirs->gameContinueButtton->interactable);
    // This click lands while the button is held. The 0.2 s after it would give a wrongly accepted
    // click time to change the screen.
    theirs->gameContinueButtton->click();
    run(0.2f);
    EXPECT_EQ(shown(), UIScreenState::OPPONENT_SQUAD) << "Continue cannot be pressed while the cards are dealt";
    // With the earlier 0.2 s this makes about 0.8 s since the opening, by which time the last card
    // must be down.
    run(0.6f);
    EXPECT_FALSE(theirs->dealing());
    EXPECT_TRUE(theirs->gameContinueButtton->interactable);
    for (const auto& face : theirs->userCards) EXPECT_TRUE(face->activeSelf());
    // The reverse dealing holds Continue too, then deals again.
    theirs->PlayEndCardAnimation();
    frame();
    EXPECT_FALSE(theirs->gameContinueButtton->interactable);
    // The wait is longer than for one dealing because the cards are taken away and dealt again
    // before Continue is released.
    run(1.5f);
    EXPECT_TRUE(theirs->gameContinueButtton->interactable);
}

TEST_F(MySquad, ContinueLeadsOnByTheGameModeAndTheOpponentsSquadLeadsBack) {
    struct Case {
        GameMode mode;
        UIScreenState from, to;
    };
    // From the user's squad the mode decides: Score leads to SCORE_MODE and the other three to the
    // stadium. From the opponent's squad the two modes tried both lead back to match-making.
    for (const Case& c : {Case{GameMode::WAGER_MATCH, UIScreenState::MY_SQUAD, UIScreenState::STADIUM_SELECTION},
                          Case{GameMode::EXHIBITION_MATCH, UIScreenState::MY_SQUAD, UIScreenState::STADIUM_SELECTION},
                          Case{GameMode::LEAGUE, UIScreenState::MY_SQUAD, UIScreenState::STADIUM_SELECTION},
                          Case{GameMode::Score, UIScreenState::MY_SQUAD, UIScreenState::SCORE_MODE},
                          Case{GameMode::WAGER_MATCH, UIScreenState::OPPONENT_SQUAD, UIScreenState::MATCHMAKING},
                          Case{GameMode::Score, UIScreenState::OPPONENT_SQUAD, UIScreenState::MATCHMAKING}}) {
        // The mode is static and carries over between passes, so it is set before the squad opens
        // and long before the click.
        Constants::CURR_GAME_MODE = c.mode;
        matchmade();
        // The squads are opened from the match-making screen, as its buttons do.
        open(UIScreenState::MATCHMAKING);
        holder->screen(UIScreenState::MATCHMAKING)->ChangeScreenWitoutLoading(c.from);
        run(1);
        UIScreenMySquad& s = c.from == UIScreenState::MY_SQUAD ? *mine : *theirs;
        // A held Continue would ignore the click and make the check on the screen misleading, so
        // the test stops here in that case.
        ASSERT_TRUE(s.gameContinueButtton->interactable);
        s.gameContinueButtton->click();
        run(0.5f);
        EXPECT_EQ(shown(), c.to) << mq::enumName(c.mode) << " from " << mq::enumName(c.from);
    }
}

TEST_F(MySquad, BackLeadsToHomeOrPlayAndDoesNothingOnTheOpponentsSquad) {
    std::vector<int> tabs;
    // The handler writes to tabs by reference. The list is declared before the subscription, so it
    // outlives it.
    auto noted = UiScreenHolder::MainMenuTransitionEvent.subscribe([&](int tab) { tabs.push_back(tab); });
    mq::Object& bar = world.createInactive("MenuBar", canvas);
    MenuBar& menu = bar.addComponent<Bar>();
    holder->MenuHUD = mq::Ref<MenuBar>(&menu);
    // The screen name held by the menu bar picks the tab: MAIN_MENU must raise tab 0 and PLAY tab
    // 1.
    for (auto [main, tab] : {std::pair{UIScreenState::MAIN_MENU, 0}, std::pair{UIScreenState::PLAY, 1}}) {
        menu.MainMenuScreenName = main;
        open(UIScreenState::MY_SQUAD);
        mine->CbOnBackPressed();
        // Calling back() on an empty vector is undefined, so a missing event must end the test
        // here.
        ASSERT_FALSE(tabs.empty());
        EXPECT_EQ(tabs.back(), tab) << mq::enumName(main);
    }
    // The count is compared, not the last tab, so that a repeated event with the same tab would
    // still be noticed.
    const auto before = tabs.size();
    open(UIScreenState::OPPONENT_SQUAD);
    theirs->CbOnBackPressed();
    run(0.5f);
    EXPECT_EQ(tabs.size(), before);
    EXPECT_EQ(shown(), UIScreenState::OPPONENT_SQUAD);
}

TEST_F(MySquad, EditAndCustomiseLeadToTheirScreensAndALaterOpeningShowsTheNewEleven) {
    open(UIScreenState::MY_SQUAD);
    mine->CbOnEditSquadPressed();
    run(0.5f);
    EXPECT_EQ(shown(), UIScreenState::INEVTORY);
    // The editor swapped a reserve in: the next opening shows it without dealing again.
    container->user->userDeck[3] = cards[20];
    open(UIScreenState::MY_SQUAD);
    EXPECT_EQ(names(*mine)[3], *cards[20]->id);
    EXPECT_TRUE(mine->gameContinueButtton->interactable);
    mine->CbOnCutomizePressed();
    run(0.5f);
    EXPECT_EQ(shown(), UIScreenState::CHARCTER_CUSTOMIZATION);
}
