// The match history screen as it fills its rows from a reply: ten rows at most, each row as
// the viewer sees the match (a name or "OPPONENT", two-digit figures with a plus after a win,
// share after a win and rematch after a loss), the "no matches" text for an empty tab, tabs
// that do nothing before the first reply, and the hint pages that come once; and the statistics
// popup that its stats button and the menu bar open, with the games service's two views;
// and the two screens that no scene opens.
#include "foundation/card.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "modes/extras/screens/extras_module.h"
#include "modes/extras/screens/games_service_views.h"
#include "modes/extras/screens/idle_screens.h"
#include "modes/extras/screens/match_history.h"
#include "modes/extras/screens/player_stats.h"
#include "online/model/matchmaking_models.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/device/games_service.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/framework_module.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

// Builds the match history screen from the shipped content in a world of its own and calls its
// methods directly, without touch or a backend. A test puts a reply in the shared Container,
// reports it with OnApiResonse and reads the row widgets. The UiScreenHolder links the screens and
// popups to that container and keeps track of whether the hints are due. The statistics popup, the
// games service views and the idle screens use the same fixture. Tests advance the world by this
// step, a sixtieth of a second, through frame.
constexpr float kFrame = 1 / 60.f;

// Makes a row of the player's own chase. A null name leaves defendername unset, while the id still
// gets a value, d-none. Experience follows the result: 30 for a win, 10 for a loss.
model::MatchHistory::PlayedByMe mine(const char* name, bool won, int coins) {
    model::MatchHistory::PlayedByMe row;
    row.defenderid = std::string("d-") + (name ? name : "none");
    if (name) row.defendername = name;
    row.winstatus = won;
    row.coins = coins;
    row.experience = won ? 30 : 10;
    row.defendertotalexperience = 7;
    return row;
}

// The world is declared first because the UI, tween and animation systems are bound to it; members
// are destroyed in reverse order, so it outlives them. The raw pointers refer to objects and
// components that live in that world.
struct HistoryScreen : ::testing::Test {
    mq::World world;
    mq::UiSystem ui{world};
    mq::Tweens tweens{world};
    mq::AnimationSystem animation{world};
    mq::Object* canvas = nullptr;
    UiScreenHolder* holder = nullptr;
    model::Container* container = nullptr;
    UIScreenMatchHistory* screen = nullptr;

    // The order matters: the reset clears process-wide state, the modules register what the
    // templates are built from, and the content root, strings, fonts and theme are loaded before
    // the screen is instantiated. The holder gets its container and the screen its holder before
    // InitScreen runs.
    HistoryScreen() {
        mq::resetProcessState();
        mq::registerSceneModule();
        mq::registerUiModule();
        mq::registerAnimationModule();
        registerFrameworkModule();
        registerExtrasModule();
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        canvas = &world.create("Canvas");
        canvas->addComponent<mq::Canvas>();
        mq::Object& data = world.create("Data");
        container = &data.addComponent<model::Container>();
        container->user = std::make_shared<model::User>();
        mq::Object& h = world.createInactive("Holder", canvas);
        holder = &h.addComponent<UiScreenHolder>();
        holder->mContainer = mq::Ref<model::Container>(container);
        screen = &mq::Template::get("extras/match_history").instantiate<UIScreenMatchHistory>(canvas);
        screen->_UiScreeenHolder = mq::Ref<UiScreenHolder>(holder);
        screen->InitScreen();
        frame();
    }
    ~HistoryScreen() override { mq::resetProcessState(); }

    void frame() { world.frame(kFrame, false); }
    int activeRows() const {
        int n = 0;
        for (const auto& row : screen->mMatchHistoryButtonContainerList) n += row && row->object().activeSelf();
        return n;
    }
    MatchHistoryButtonContainer& row(int i) { return *screen->mMatchHistoryButtonContainerList.at(i); }
    bool errorShown() const { return screen->_ErrorText->activeSelf(); }
};

} // namespace

TEST_F(HistoryScreen, TenRowsAtMostEachAsTheViewerSeesIt) {
    auto history = std::make_shared<model::MatchHistory>();
    history->playedbyme = std::vector{mine(nullptr, false, 0), mine("Ravi", true, 0), mine("Meera", false, 5)};
    for (int i = 0; i < 12; ++i) history->playedbyme->push_back(mine("Other", true, 120));
    history->playedagainstme.emplace();
    container->matchHistory = history;
    ASSERT_EQ(screen->mMatchHistoryButtonContainerList.size(), 10u);

    screen->OnApiResonse(provider::APIRESPONSE::SUCCESS);
    frame();
    EXPECT_EQ(activeRows(), 10) << "fifteen entries show the first ten";
    EXPECT_FALSE(errorShown());

    // Each case ties a row index to its expected texts. Figures are padded to two digits and take
    // a plus after a win: 5 coins read 05, while 0 coins read 00 when lost and +00 when won.
    struct Case {
        int row;
        const char *name, *coins, *xp, *result;
        bool share;
    };
    for (const Case& c :
         {Case{0, "OPPONENT", "00", "10", "YOU LOST", false}, Case{1, "Ravi", "+00", "+30", "YOU WON", true},
          Case{2, "Meera", "05", "10", "YOU LOST", false}}) {
        SCOPED_TRACE(c.row);
        MatchHistoryButtonContainer& r = row(c.row);
        EXPECT_EQ(r._OppNameText->source(), c.name);
        EXPECT_EQ(r._Coin->source(), c.coins);
        EXPECT_EQ(r._XP->source(), c.xp);
        EXPECT_EQ(r._ResultText->source(), c.result);
        // defendertotalexperience is 7 in every made row; it is padded like the other figures but
        // takes no plus, even in the won row.
        EXPECT_EQ(r.My_Xp->source(), "07");
        EXPECT_EQ(r._ShareButton->object().activeSelf(), c.share);
        EXPECT_EQ(r._RematchBUtton->object().activeSelf(), !c.share);
    }

    screen->OnMatchHistoryTabButtonClick(UIScreenMatchHistory::kPlayedAgainstMe);
    EXPECT_EQ(activeRows(), 0);
    EXPECT_TRUE(errorShown()) << "an empty tab says there are no matches";
    screen->OnMatchHistoryTabButtonClick(UIScreenMatchHistory::kPlayedByMe);
    EXPECT_FALSE(errorShown()) << "switching back hides the text before the rows are drawn";
    EXPECT_EQ(activeRows(), 10);
}

// Two rows wait in the container, yet no reply was reported, so the tab must not change. A screen
// that looked at the container alone would show two rows here.
TEST_F(HistoryScreen, ATabBeforeTheFirstReplyHidesTheRowsAndDoesNothingElse) {
    container->matchHistory = std::make_shared<model::MatchHistory>();
    container->matchHistory->playedagainstme = std::vector<model::MatchHistory::PlayedAgainstMe>(2);
    screen->OnMatchHistoryTabButtonClick(UIScreenMatchHistory::kPlayedAgainstMe);
    EXPECT_EQ(screen->currentTab, UIScreenMatchHistory::kPlayedByMe);
    EXPECT_EQ(activeRows(), 0);
    EXPECT_FALSE(errorShown());
}

// Both lists are unset, so the hints depend on a reply having come and not on rows. Each tap moves
// one page on, and the third closes the parent and clears the holder's flag, so the second reply
// does not bring them back.
TEST_F(HistoryScreen, TheHintsComeOnceAfterTheFirstReplyAndEndOnTheLastPage) {
    container->matchHistory = std::make_shared<model::MatchHistory>();
    ASSERT_TRUE(holder->IsMatchHistoryTutorialOn()) << "due for a new player";
    screen->OnApiResonse(provider::APIRESPONSE::SUCCESS);
    ASSERT_TRUE(screen->_FtueParent->activeSelf());
    ASSERT_EQ(screen->_FtueObjectList.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(screen->_FtueObjectList[page]->activeSelf()) << page;
        screen->CbFTUETapCliked();
    }
    EXPECT_FALSE(screen->_FtueParent->activeSelf());
    EXPECT_FALSE(holder->IsMatchHistoryTutorialOn());
    screen->OnApiResonse(provider::APIRESPONSE::SUCCESS);
    EXPECT_FALSE(screen->_FtueParent->activeSelf()) << "once only";
}

// InitPopupStat fills the popup from the user, so the deck, name and experience are set before it
// runs. Closing is tried during and after the panel scroll, and then once more on the popup that
// the history screen opens itself.
TEST_F(HistoryScreen, TheStatisticsReadNAShowTheSquadAndCloseOnlyOnceAScrollHasEnded) {
    for (int i = 0; i < 11; ++i) {
        auto card = std::make_shared<model::Card>();
        card->name = "Card " + std::to_string(i);
        container->user->userDeck.push_back(card);
    }
    container->user->username = "Asha";
    container->user->experience = 1240;
    auto& popup = mq::Template::get("extras/player_stats_popup").instantiate<PopUpPlayerStats>(canvas);
    popup._UiScreenHolderRef = mq::Ref<UiScreenHolder>(holder);
    popup.InitPopupStat();
    int answers = 0;
    // Counts the answers, so an ignored close shows as 0 and a doubled one as 2.
    popup.SetResult([&](int) { ++answers; });
    frame();

    EXPECT_EQ(popup._CardParent->childCount(), 11) << "a card widget for each card of the deck";
    ASSERT_EQ(popup.statLabels().size(), 21u);
    for (mq::Text* label : popup.statLabels()) EXPECT_EQ(label->source(), "NA");
    EXPECT_EQ(popup._Text_Name->source(), "Asha");
    EXPECT_EQ(popup._Text_TR->source(), "1240");
    EXPECT_EQ(popup._Text_MainScroll->source(), "VIEW SQUAD");

    popup.CbOnSCrollMainButtonClicked();
    popup.OnButtonClicked(0);
    EXPECT_EQ(answers, 0) << "close does nothing while the panels scroll";
    // Thirty frames of 1/60 second make half a second, in which the scroll must end.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(popup.mCurrPanelIndex, 2);
    EXPECT_EQ(popup._Text_MainScroll->source(), "VIEW STATS");
    popup.OnButtonClicked(0);
    EXPECT_EQ(answers, 1);

    screen->CbOnStatsButtonClicked();
    ASSERT_TRUE(screen->mPlayerStatsPopup) << "the history's stats button opens them for the signed-in user";
    EXPECT_EQ(screen->mPlayerStatsPopup->_CardParent->childCount(), 11);
    screen->mPlayerStatsPopup->OnButtonClicked(0);
    EXPECT_FALSE(screen->mPlayerStatsPopup) << "their answer closes them";
}

TEST_F(HistoryScreen, TheGamesServiceViewsOpenForASignedInPlayerWithHisBestsAndProgress) {
    auto& stats = mq::Template::get("extras/player_stats_popup").instantiate<PopUpPlayerStats>(canvas);
    stats._UiScreenHolderRef = mq::Ref<UiScreenHolder>(holder);
    stats.InitPopupStat();
    frame();
    stats.showLeaderboardUI();
    stats.showAchievementUI();
    EXPECT_FALSE(stats.mGamesServiceView) << "signed out, the buttons do nothing";

    std::string pattern = (std::filesystem::temp_directory_path() / "mq-views-XXXXXX").string();
    // mkdtemp replaces the X characters in pattern itself, so from here on pattern is the folder's
    // real path, as open and remove_all need it.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    std::string error;
    ASSERT_TRUE(mq::DataFolder::open(pattern, error)) << error;
    mq::GamesService::signIn({});
    frame();
    ASSERT_TRUE(mq::GamesService::isSignedIn());
    // The lower 9 follows the 14, so a board that kept the latest score would fail below.
    mq::GamesService::reportScore("leaderboard_sixes", 14);
    mq::GamesService::reportScore("leaderboard_sixes", 9);
    mq::GamesService::reportAchievement("achievement_first_card_sold", 100);
    mq::GamesService::incrementAchievement("achievement_ten_cards_sold", 3);
    frame();

    // Reads the title and value of each row in the open view. It follows mGamesServiceView at call
    // time, so the same lambda serves the second view, and it skips rows marked for destruction,
    // which can still be listed as children. A view must be open when it is called.
    auto rows = [&] {
        std::vector<std::pair<std::string, std::string>> list;
        for (mq::Object* row : stats.mGamesServiceView->_RowParent->children())
            if (!row->isDestroying())
                list.emplace_back(row->find("Title")->getComponent<mq::Text>()->shown(),
                                  row->find("Value")->getComponent<mq::Text>()->shown());
        return list;
    };
    stats.showLeaderboardUI();
    ASSERT_TRUE(stats.mGamesServiceView);
    const auto boards = rows();
    ASSERT_EQ(boards.size(), 5u) << "the five boards";
    EXPECT_EQ(boards[3], (std::pair<std::string, std::string>{"Sixes", "14"})) << "the best score is kept";
    EXPECT_EQ(boards[0].second, "NO SCORE YET");
    // The leaderboards are still open, so this request must be dropped and not switch the view.
    stats.showAchievementUI();
    EXPECT_EQ(stats.mGamesServiceView->mView, PopupGamesServiceView::View::LEADERBOARDS) << "one view at a time";

    stats.mGamesServiceView->OnButtonClicked(0);
    EXPECT_FALSE(stats.mGamesServiceView) << "its answer closes it";
    frame();
    stats.showAchievementUI();
    ASSERT_TRUE(stats.mGamesServiceView);
    // Keyed by title, so 31 entries mean 31 different titles. The size is checked before the
    // lookups because operator[] adds an empty value for an absent title, which would raise the
    // count and then fail its comparison.
    std::map<std::string, std::string> achievements;
    for (const auto& [title, value] : rows()) achievements[title] = value;
    EXPECT_EQ(achievements.size(), 31u);
    EXPECT_EQ(achievements["First card sold"], "UNLOCKED");
    EXPECT_EQ(achievements["Ten cards sold"], "3 / 10");
    EXPECT_EQ(achievements["Six sixes in a row"], "LOCKED");
    // Process state is reset before the opened data folder is deleted; the fixture's destructor
    // resets once more.
    mq::resetProcessState();
    std::filesystem::remove_all(pattern);
}

// Both screens are built on inactive objects, so adding the component does not yet run them;
// activation and one frame do. The file is then loaded into stats, while the label reference
// checked at the end stays null.
TEST_F(HistoryScreen, TheIdleScreensReadTheShippedStatisticsOfZerosAndDoNothingElse) {
    mq::Object& statsObject = world.createInactive("PlayerStatsScreen", canvas);
    auto& stats = statsObject.addComponent<UIScreenPlayerStats>();
    mq::Object& resultObject = world.createInactive("ResultSceneScreen", canvas);
    auto& result = resultObject.addComponent<UIScreenResultScene>();
    statsObject.setActive(true);
    resultObject.setActive(true);
    EXPECT_FALSE(stats.stats) << "the file is read when the screen first runs";
    frame();
    ASSERT_TRUE(stats.stats);
    EXPECT_EQ(stats.stats->matchPlayed + stats.stats->matchWon + stats.stats->totalSix + stats.stats->totalFour, 0);

    result.InitScreen();
    result.OpenAbstart();
    result.CloseAbstart();
    EXPECT_TRUE(resultObject.activeSelf()) << "the result scene's screen opens and closes nothing";
    EXPECT_EQ(stats.matchPlayed.get(), nullptr) << "nothing is shown of the file";
}
