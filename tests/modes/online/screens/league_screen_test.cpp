// The league's ladder: the state and stars of each block for the wins made, the star of a
// given win, the scroll to the block being played for, the difficulty of the next match from
// the streaks, and a screen closed during its reward animation that gives the back key back.

#include "foundation/player_prefs_plus.h"
#include "modes/online/screens/league_screen.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "tests/platform/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Status = LeagueRewardSlotScript::RewardStatus;

// Builds reward slots by hand, without a scene, for the tests of a single slot and of the whole
// ladder. It also gives each test its own world and data folder, which matters for the difficulty
// test because that one works through saved preferences.
struct League : mq::testing::DataFolderTest {
    mq::World world;
    // Two blank sprites that differ only by address. That is enough for litStar, which takes a
    // star as lit while its image holds this very object.
    std::shared_ptr<mq::Sprite> lit = std::make_shared<mq::Sprite>(), empty = std::make_shared<mq::Sprite>();

    LeagueRewardSlotScript& slot(int stars) {
        auto& object = world.create("Slot");
        auto& glow = world.create("Glow", &object);
        std::vector<mq::Ref<mq::Object>> list;
        for (int i = 0; i < stars; ++i) {
            auto& star = world.create("Star", &object);
            // Each star starts lit, so one that later reads as unlit has been switched to the
            // empty sprite by the script.
            star.addComponent<mq::Image>().setSprite(lit);
            list.emplace_back(&star);
        }
        auto& script = object.addComponent<LeagueRewardSlotScript>();
        script._StarobJectList = list;
        script._EmpttStar = empty;
        script._GlowImage = mq::Ref<mq::CanvasGroup>(&glow.addComponent<mq::CanvasGroup>());
        // Called by hand after the stars, the empty sprite and the glow are set, so that the
        // script finds them in place.
        script.onCreate();
        return script;
    }
    static model::ApplicationConfig::Blockreward block(int matchcount, int coins) {
        model::ApplicationConfig::Blockreward b;
        b.matchcount = matchcount;
        b.coins = coins;
        return b;
    }
    bool litStar(const LeagueRewardSlotScript& s, int i) {
        return s.GetStarObject(i)->getComponent<mq::Image>()->sprite() == lit;
    }
};

} // namespace

TEST_F(League, StarsShowTheBlocksWinsLitUpToTheWinsMade) {
    auto& s = slot(5);
    // A scale other than 1 shows which stars SetStar resets. With one win this star is the newest
    // lit one and keeps 1.35; with five wins in a block of three it no longer counts as the newest
    // and goes back to 1.
    s.GetStarObject(0)->setLocalScale(mq::Vec3(1.35f));
    s.SetStar(3, 1);
    EXPECT_TRUE(s.GetStarObject(2)->activeSelf());
    EXPECT_FALSE(s.GetStarObject(3)->activeSelf());
    EXPECT_TRUE(litStar(s, 0));
    EXPECT_FALSE(litStar(s, 1));
    EXPECT_FLOAT_EQ(s.GetStarObject(0)->localScale().x, 1.35f) << "the newest lit star is left to the animation";
    EXPECT_FLOAT_EQ(s.GetStarObject(1)->localScale().x, 1.f);
    s.SetStar(3, 5);
    EXPECT_TRUE(litStar(s, 2)) << "wins beyond the block light every star";
    EXPECT_FLOAT_EQ(s.GetStarObject(0)->localScale().x, 1.f);
    // A negative number of wins lights nothing. The block also grows from three stars to four
    // here, so the fourth star, hidden by the calls above, has to come back.
    s.SetStar(4, -2);
    EXPECT_FALSE(litStar(s, 0));
    EXPECT_TRUE(s.GetStarObject(3)->activeSelf());
}

TEST_F(League, FourWinsOfBlocksOfThreeSixAndTenEarnTheFirstAndPlayForTheSecond) {
    auto& screen = world.create("League").addComponent<UIScreenLeague>();
    // matchcount is the running total of wins at which a block ends, not its own length: 3, 6 and
    // 10 make blocks of 3, 3 and 4 stars. Four wins therefore fill the first block and light one
    // star of the second.
    screen.mCurrRewardList = {block(3, 5000), block(6, 2500), block(10, 1200)};
    std::vector<LeagueRewardSlotScript*> slots{&slot(5), &slot(5), &slot(5)};
    for (auto* s : slots) screen.mLeague_Main_Screen_LeagueRewardSlotScriptList.emplace_back(s);
    screen._CurrNoofWin = 4;
    screen.UpdateRewardSlot();
    screen.UpdateMainRewardPanel();
    EXPECT_EQ(slots[0]->_CurrRewardStatus, Status::CLAIMED);
    EXPECT_EQ(slots[1]->_CurrRewardStatus, Status::CURRENT_ACTIVE);
    EXPECT_EQ(slots[2]->_CurrRewardStatus, Status::NOT_CLAIMED);
    EXPECT_TRUE(slots[0]->GetStarObject(2)->activeSelf() && litStar(*slots[0], 2));
    EXPECT_TRUE(litStar(*slots[1], 0));
    EXPECT_FALSE(litStar(*slots[1], 1));
    EXPECT_TRUE(slots[2]->GetStarObject(3)->activeSelf());
    EXPECT_FALSE(slots[2]->GetStarObject(4)->activeSelf());
    EXPECT_FLOAT_EQ(slots[1]->GetGlowObject()->alpha, 1.f) << "the block being played for glows";
    EXPECT_EQ(screen.mCurrLeague_Win_RewardDataContainer._TotalCoin, 5000) << "only the block reached counts";
    // Wins are counted from 1 across all blocks: win 5 is 5 - 3 = 2, the second star of the second
    // block, at index 1. Win 11 lies beyond the last total of 10 and has no star.
    EXPECT_EQ(screen.GetStarObject(5), slots[1]->GetStarObject(1));
    EXPECT_EQ(screen.GetStarObject(11), nullptr);
    EXPECT_EQ(screen.IsRewardSetCompleted(), -1);
    // The result is the index of a block only when the wins stand exactly at its end: 4 is inside
    // the second block and gives -1, 6 completes it and gives 1.
    screen._CurrNoofWin = 6;
    EXPECT_EQ(screen.IsRewardSetCompleted(), 1);
}

TEST_F(League, TheNextMatchsDifficultyFollowsTheSquadAndTheStreaks) {
    struct Case {
        const char* what;
        float squad;
        int stored, wins, losses, expected;
    };
    // A stored value of -1 means nothing is saved beforehand, and the start then comes from the
    // squad points: 5 points start at 1 and the wins raise it to 2, 9 points start at 2 and the
    // loss lowers it to 1. A saved value takes precedence, as in the row with 1 point and a stored
    // 2.
    const Case cases[] = {
        {"squad points of exactly 4", 4, -1, 0, 0, 0},
        {"exactly 7", 7, -1, 0, 0, 1},
        {"none", 0, -1, 0, 0, 2},
        {"a second win in a row raises it", 5, -1, 2, 0, 2},
        {"no rise past 2", 1, 2, 2, 0, 2},
        {"a loss takes one off", 9, -1, 0, 1, 1},
        {"no fall below 0", 1, 0, 0, 3, 0},
    };
    for (const auto& c : cases) {
        // LeagueDifficulty saves its answer under the key it starts from, so without clearing, a
        // case with nothing stored would begin at the previous case's result.
        PlayerPrefs::deleteAll();
        if (c.stored >= 0) PlayerPrefsPlus::StoreData("LEAGUEDIFFICULTYCOUNT", c.stored);
        PlayerPrefsPlus::StoreData("LEAGUERESULTWINCOUNT", c.wins);
        PlayerPrefsPlus::StoreData("LEAGUERESULTLOSECOUNT", c.losses);
        EXPECT_EQ(UIScreenLeague::LeagueDifficulty(c.squad), c.expected) << c.what;
        // The default of -1 is no valid difficulty, so an answer that was returned but not saved
        // fails here.
        EXPECT_EQ(PlayerPrefsPlus::GetInt("LEAGUEDIFFICULTYCOUNT", -1), c.expected) << c.what << ": kept";
    }
}

TEST_F(League, ClosingDuringTheRewardAnimationGivesTheBackKeyBack) {
    auto& screen = world.create("League").addComponent<UIScreenLeague>();
    screen.mStopBackButton = true;
    screen.CloseAbstart();
    EXPECT_FALSE(screen.mStopBackButton);
}

TEST(LeagueJoin, AFreeLeagueReadsJoinAloneAndAFeeFollowsTheWordInEachLanguage) {
    auto& strings = mq::Translations::shared();
    strings.load(std::filesystem::path(MQ_CONTENT_DIR) / "strings");
    struct Case {
        const char* language;
        const char* free;
        const char* paid;
    };
    // A fee of 0 gives the translated word alone; 250 adds two spaces and the number, in the same
    // digits for all three languages.
    for (const Case& c :
         {Case{"en", "JOIN", "JOIN  250"}, Case{"hi", "जुड़ें", "जुड़ें  250"}, Case{"mr", "सामील व्हा", "सामील व्हा  250"}}) {
        strings.setLanguage(c.language);
        EXPECT_EQ(UIScreenLeague::JoinCaption(0), c.free) << c.language;
        EXPECT_EQ(UIScreenLeague::JoinCaption(250), c.paid) << c.language;
    }
    // The translations are one shared object, so a language left at Marathi would carry over into
    // later tests in the process.
    strings.setLanguage("en");
}
