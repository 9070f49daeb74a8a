// The net-practice set-up: the practice cards, the order of the choice pages, and the set-up
// handed to the match.

#include "foundation/card.h"
#include "foundation/json_parser.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/scene/assets.h"
#include "ui/menus/net_practice.h"

#include <gtest/gtest.h>

namespace {

class NetPracticeChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
        parser::FileReader reader(MQ_CONTENT_DIR);
        auto text = reader.GetJsonFile("NetPracticeCards");
        ASSERT_TRUE(text);
        ASSERT_TRUE(chooser.ReadCards(*text));
    }
    NetPracticeChooser chooser;
};

} // namespace

TEST_F(NetPracticeChooserTest, TheShippedCardsGiveABatsmanAndABowlerOfEveryTier) {
    ASSERT_EQ(chooser.mBatsmanCardList.size(), 5u);
    ASSERT_EQ(chooser.mBowlerCardList.size(), 5u);
    for (int tier = 0; tier < 5; ++tier) {
        auto batsman = chooser.CardOfTier(chooser.mBatsmanCardList, tier);
        auto bowler = chooser.CardOfTier(chooser.mBowlerCardList, tier);
        ASSERT_TRUE(batsman && bowler) << "tier " << tier;
        EXPECT_GT(batsman->batting, batsman->bowling);
        EXPECT_GT(bowler->bowling, bowler->batting);
        // Every practice card plays under one flag, and its play attributes follow from the ratings.
        EXPECT_EQ(batsman->nationality, NetPracticeChooser::kPracticeNationality);
        EXPECT_GT(batsman->power, 0);
        EXPECT_GT(bowler->bowlpace, 0);
    }
}

TEST_F(NetPracticeChooserTest, ThePagesFollowThePracticeAndBackKeepsTheLastStep) {
    using S = NetPracticeScreenStatus;
    struct Case {
        int kind;
        S first, second;
    };
    for (const Case c : {Case{0, S::BATSMAN_INPUT, S::BOWLER_INPUT}, Case{1, S::BOWLER_INPUT, S::BATSMAN_INPUT}}) {
        int started = 0;
        chooser.onStart = [&] { ++started; };
        chooser.CbOnMainChoosepracticeButtonClicked(c.kind);
        EXPECT_EQ(chooser._CurrNetPracticeScreenStatus, c.first) << "kind " << c.kind;
        chooser.CbOnNextButtonCliked();
        EXPECT_EQ(chooser._CurrNetPracticeScreenStatus, c.second) << "kind " << c.kind;
        EXPECT_EQ(started, 0);
        chooser.CbOnNextButtonCliked();
        EXPECT_EQ(started, 1) << "the second page's button starts the practice";
    }
    // Back from the bowler page goes to the batsman page, whose button still starts; back from
    // there leaves the choice pages, and the first page is the host's to answer.
    chooser.CbOnMainChoosepracticeButtonClicked(0);
    chooser.CbOnNextButtonCliked();
    EXPECT_TRUE(chooser.GoBack());
    EXPECT_EQ(chooser._CurrNetPracticeScreenStatus, S::BATSMAN_INPUT);
    EXPECT_EQ(chooser.mCurrViewCounter, 1);
    EXPECT_TRUE(chooser.GoBack());
    EXPECT_EQ(chooser._CurrNetPracticeScreenStatus, S::SELECTION_SCREEN);
    EXPECT_FALSE(chooser.GoBack());
    // A new choice of practice starts again from the first choice page.
    chooser.CbOnMainChoosepracticeButtonClicked(1);
    EXPECT_EQ(chooser.mCurrViewCounter, 0);
}

TEST_F(NetPracticeChooserTest, EachPageStoresItsOwnSideAndTheSetUpCarriesBoth) {
    chooser.CbOnMainChoosepracticeButtonClicked(0);
    chooser.CbOnTierButtonCliked(3);
    chooser.CbOnPlayerHandButtonCliked(1);
    chooser.CbOnNextButtonCliked();
    chooser.CbOnTierButtonCliked(4);
    chooser.CbOnPlayerHandButtonCliked(0);
    chooser.CbOnBowlerTypeButtonCliked(static_cast<int>(BowlerType::LEG_SPIN));

    auto setUp = chooser.BuildSetUp();
    ASSERT_TRUE(setUp->_BatsmnaCard && setUp->_BowlerCard);
    EXPECT_EQ(setUp->_BatsmnaCard->tier, 3);
    EXPECT_EQ(setUp->_BowlerCard->tier, 4);
    EXPECT_EQ(setUp->_BatsmanHand, 1);
    EXPECT_EQ(setUp->_BowlerHand, 0);
    // The chosen bowling type, not the card's own.
    EXPECT_EQ(setUp->_BowlerType, static_cast<int>(BowlerType::LEG_SPIN));
    EXPECT_NE(setUp->_BowlerCard->bowlertype, setUp->_BowlerType);
}

// The card beside the choices says the hand and the bowling type that were chosen, whatever
// the practice card itself holds, and the practice card is left as it was.
TEST_F(NetPracticeChooserTest, TheCardShownCarriesTheChosenHandAndBowlingType) {
    for (int hand : {0, 1}) {
        chooser.CbOnMainChoosepracticeButtonClicked(0);
        chooser.CbOnPlayerHandButtonCliked(hand);
        auto batsman = chooser.ChosenBatsman();
        ASSERT_TRUE(batsman);
        EXPECT_EQ(batsman->bathand, hand) << "a right hand is 1 on a card";

        chooser.CbOnMainChoosepracticeButtonClicked(1);
        chooser.CbOnPlayerHandButtonCliked(hand);
        chooser.CbOnBowlerTypeButtonCliked(static_cast<int>(BowlerType::OFF_SPIN));
        auto bowler = chooser.ChosenBowler();
        ASSERT_TRUE(bowler);
        EXPECT_EQ(bowler->bathand, hand);
        EXPECT_EQ(bowler->bowlhand, hand);
        EXPECT_EQ(bowler->bowlertype, static_cast<int>(BowlerType::OFF_SPIN));
        EXPECT_NE(chooser.CardOfTier(chooser.mBowlerCardList, chooser.mCurrBowlerTier).get(), bowler.get());
    }
}

TEST(NetPracticeCards, AListThatDoesNotReadLeavesNoCards) {
    NetPracticeChooser chooser;
    EXPECT_FALSE(chooser.ReadCards("{not a list"));
    EXPECT_TRUE(chooser.mBatsmanCardList.empty());
}
