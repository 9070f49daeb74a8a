// The line-up popup: two taps swap two cards of the user's eleven, the automatic order puts
// the batsmen first and the bowlers last, confirm writes the wire deck, and another side's
// eleven cannot be changed.

#include "hud_fixture.h"

#include "foundation/container.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/match/popup_change_line_up.h"

#include <algorithm>

namespace {

class LineUp : public HudFixture {
protected:
    // Opens the popup on two sample sides. Whose eleven it shows is set before InstantiateButton
    // builds the rows, and the codes that the popup answers with gather in answers.
    PopupChangeLineUp& open(bool opponent) {
        match->container->user->userDeck = hud_sample::userSide();
        match->container->opponentResponse->opponent->opponentDeck = hud_sample::oppSide();
        auto& p = holder->openPopup<PopupChangeLineUp>(mq::Template::get("hud/line_up_popup"));
        p.isOpponentTeam = opponent;
        p.InstantiateButton(*match->container);
        p.SetResult([this](int r) { answers.push_back(r); });
        run(0.3f);
        return p;
    }
    // Returns copies of the names, so a list taken before a swap still tells the old order
    // afterwards.
    std::vector<std::string> names(const std::vector<model::CardRef>& deck) {
        std::vector<std::string> out;
        for (const auto& c : deck) out.push_back(c->name.value_or(""));
        return out;
    }
    std::string rowName(PopupChangeLineUp& p, int row) {
        return p._Payin11ButtonConatinerList[row]->_PopupName->shown();
    }
    std::vector<int> answers;
};

TEST_F(LineUp, TwoTapsSwapTwoCardsAndTheRowsFollow) {
    auto& p = open(false);
    auto& deck = match->container->user->userDeck;
    const auto before = names(deck);
    ASSERT_EQ(p._Payin11ButtonConatinerList.size(), 11u);
    EXPECT_EQ(rowName(p, 1), before[1]);

    p.OnButtonClicked(1);
    p.OnButtonClicked(1); // the chosen row again: nothing
    // The first tap just chooses a row. Nothing slides until a different row is tapped.
    EXPECT_TRUE(p.mIsSwapStarted);
    EXPECT_FALSE(p.mIsTweenPlaying);
    p.OnButtonClicked(4);
    EXPECT_TRUE(p.mIsTweenPlaying);
    p.OnButtonClicked(7); // while the rows slide: nothing
    run(0.7f);

    EXPECT_FALSE(p.mIsTweenPlaying);
    // With the slide over, -1 stands for no chosen row, so the next tap would begin a new swap.
    EXPECT_EQ(p.mCurrSelectedButtonIndex, -1);
    EXPECT_TRUE(p.mAnalyticsLineUpChanged);
    auto expected = before;
    std::swap(expected[1], expected[4]);
    EXPECT_EQ(names(deck), expected);
    EXPECT_EQ(rowName(p, 1), before[4]);
    EXPECT_EQ(rowName(p, 4), before[1]);

    // Back keeps the swap but leaves the wire deck as it was; confirm writes it.
    match->container->user->deck.reset();
    p.CbOnBackButtonClicked();
    // The popup edits userDeck at once, while deck, the form that is sent, is written by confirm
    // alone.
    EXPECT_FALSE(match->container->user->deck);
    p.CbOnSaveButtonClicked();
    ASSERT_TRUE(match->container->user->deck);
    // The wire deck follows the order of the rows: its entry 1 now carries the id of the card that
    // began in row 4.
    EXPECT_EQ((*match->container->user->deck)[1].cid, deck[1]->id);
    // Back and confirm both answer 0, so the answer does not tell a caller which of them was
    // tapped.
    EXPECT_EQ(answers, (std::vector<int>{0, 0}));
}

// All eleven rows show whole inside the list, and the line above it names the tiers that the
// rows' letters stand for.
TEST_F(LineUp, TheElevenRowsShowWholeUnderTheTiersKey) {
    auto& p = open(false);
    ASSERT_EQ(p._Payin11ButtonConatinerList.size(), 11u);
    mq::Object* list = p.object().find("Panel/Content/List");
    ASSERT_TRUE(list);
    const auto box = list->getComponent<mq::RectTransform>()->worldCorners();
    // Taking the lowest and highest of the four corners keeps the check independent of the order
    // in which they are listed.
    const auto [low, high] = std::minmax({box[0].y, box[1].y, box[2].y, box[3].y});
    for (auto& row : p._Payin11ButtonConatinerList) {
        for (const mq::Vec2 corner : row->object().getComponent<mq::RectTransform>()->worldCorners()) {
            // Half a unit of slack absorbs rounding in the layout.
            EXPECT_GE(corner.y, low - 0.5f) << row->_PopupName->shown();
            EXPECT_LE(corner.y, high + 0.5f) << row->_PopupName->shown();
        }
    }
    EXPECT_EQ(p._Payin11ButtonConatinerList[0]->_PopupTierText->shown(), "C");
    mq::Object* legend = p.object().find("Panel/Content/Legend");
    ASSERT_TRUE(legend);
    const std::string key = legend->getComponent<mq::Text>()->shown();
    for (const char* tier : {"C  COMMON", "U  UNCOMMON", "R  RARE", "E  EPIC", "L  LEGENDARY"})
        EXPECT_NE(key.find(tier), std::string::npos) << key;
}

TEST_F(LineUp, TheAutomaticOrderPutsBatsmenByBattingFirstAndTheWeakestBowlerFirstAmongTheBowlers) {
    using P = Constants::PlayingType;
    std::vector<model::CardRef> side;
    // Each entry gives the role, then batting, then bowling. The order is deliberately mixed:
    // eight cards that are not bowlers and three that are.
    const std::vector<std::tuple<P, int, int>> cards = {
        {P::BOWLER, 100, 700}, {P::BATSMAN, 500, 10},     {P::WK, 620, 5},      {P::BOWLER, 90, 400},
        {P::BATSMAN, 800, 30}, {P::ALLROUNDER, 550, 520}, {P::BATSMAN, 300, 1}, {P::BOWLER, 120, 650},
        {P::BATSMAN, 700, 2},  {P::ALLROUNDER, 450, 600}, {P::BATSMAN, 250, 3}};
    for (auto [role, bat, bowl] : cards)
        side.push_back(hud_sample::card("c" + std::to_string(side.size()), role, BowlerType::FAST, bat, bowl, 0));
    // AutoArrange is static and sorts the list in place, so no popup has to be open.
    PopupChangeLineUp::AutoArrange(side);
    ASSERT_EQ(side.size(), cards.size());
    std::vector<int> batting, bowling;
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_NE(side[i]->cardtype, static_cast<int>(P::BOWLER));
        batting.push_back(side[i]->batting);
    }
    for (std::size_t i = 8; i < side.size(); ++i) bowling.push_back(side[i]->bowling);
    // The keeper and the all-rounders are ranked among the batsmen by batting alone. The
    // all-rounder with 450 stays sixth although he bowls 600.
    EXPECT_EQ(batting, (std::vector<int>{800, 700, 620, 550, 500, 450, 300, 250}));
    // Bowlers run the other way, from 400 up to 700, so the strongest bowler comes last of the
    // eleven.
    EXPECT_EQ(bowling, (std::vector<int>{400, 650, 700}));
}

TEST_F(LineUp, AnotherSidesElevenIsOnlyLookedAt) {
    auto& p = open(true);
    const auto before = names(match->container->user->userDeck);
    EXPECT_EQ(rowName(p, 0), "Liam Carter");
    EXPECT_FALSE(reachable("Auto"));
    p.OnButtonClicked(0);
    p.OnButtonClicked(3);
    // The wait is as long as the one that completes a swap in the user's own eleven, so a change
    // would have shown by now.
    run(0.7f);
    EXPECT_FALSE(p.mIsSwapStarted);
    EXPECT_EQ(names(match->container->user->userDeck), before);
}

} // namespace
