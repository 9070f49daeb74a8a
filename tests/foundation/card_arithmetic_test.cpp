// Cards grow to their level in 32-bit floats truncated once; the user's card lists
// are rebuilt whole from the wire lists.
#include "foundation/container.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/world.h"
#include "teams/model/squad_point_model.h"

#include <gtest/gtest.h>

using model::Card;
using model::Container;

namespace {

// Runs the container's card code on small hand-made catalogues. A level counts growth steps from
// 1, so a card at level 3 grows twice by its upgrade percentage. The fixture keeps the container
// in a world, and catalogue() swaps in a card list and calls UpdateCards. That call, made again or
// reached through setUser, turns the ids and levels a user holds into grown copies of catalogue
// cards; UpdateModelCards goes the other way, from the card objects back to the wire list.
struct Holder : ::testing::Test {
    mq::World world;
    Container& holder = world.create("Data").addComponent<Container>();

    static model::CardRef card(const char* id, int batting, const char* imageurl = nullptr) {
        auto c = std::make_shared<Card>();
        c->id = id;
        c->batting = batting;
        c->battingupgradepercent = 10;
        c->level = 1;
        if (imageurl) c->imageurl = imageurl;
        return c;
    }
    void catalogue(std::vector<model::CardRef> cards) {
        auto root = std::make_shared<model::RootCard>();
        root->cards = std::move(cards);
        holder.rootCard = root;
        holder.UpdateCards();
    }
};

} // namespace

// Truncating at each step would give 16 and then 17 here, so the 18 holds only while the fraction
// is carried through to the end.
TEST_F(Holder, LevelsCompoundInFloatAndTruncateOnce) {
    Card c;
    c.batting = 15;
    c.battingupgradepercent = 10;
    c.level = 3;
    holder.UpdateCardValuesWithLevel(c);
    EXPECT_EQ(c.batting, 18) << "15, 16.5, 18.15";

    // Levels 0 and 1 both mean no growth, so a card whose level was never set keeps its base
    // values.
    for (int level : {0, 1}) {
        Card same = c;
        same.batting = 15;
        same.level = level;
        holder.UpdateCardValuesWithLevel(same);
        EXPECT_EQ(same.batting, 15) << "level " << level;
    }
    EXPECT_EQ(Container::GetFinalPercentValue(100, 1, 50), 100);
    EXPECT_EQ(Container::GetFinalPercentValue(100, 3, 50), 225);
    // One level up of an upgrade cost, as the backend charges the next one.
    EXPECT_EQ(Container::GetFinalPercentValue(1000, 2, 10), 1100);
    EXPECT_EQ(Container::GetFinalPercentValue(999, 2, 15), 1148) << "truncated";

    // The way back to level 1 subtracts a fixed amount per level instead of dividing by the
    // percentage: three levels down take 3 x 5 from batting and 3 x 100 from cost.
    Card back;
    back.level = 4;
    back.batting = 100;
    back.deltalevelbatting = 5;
    back.cost = 900;
    back.deltalevelcost = 100;
    Container::UpdateCardValuesWithDeltacalculation(back);
    EXPECT_EQ(back.batting, 85);
    EXPECT_EQ(back.cost, 600);
    EXPECT_EQ(back.level, 1);
}

TEST_F(Holder, AttributesGrowThroughTheFirstBandHoldingThem) {
    holder._SquadPointData = std::make_shared<model::SquadPointModel>();
    // The overlap band holds both 45 and 50 but stands last, so its 50 percent must not apply: 45
    // gives 49.5, cut to 49, and 50 gives 52 and not 75.
    holder._SquadPointData->_CardAttributePercentContainerList = {
        {Text("low"), 0, 49, 10.0f}, {Text("high"), 50, 100, 4.0f}, {Text("overlap"), 40, 60, 50.0f}};
    EXPECT_EQ(holder.GetFinalNewCardAttribute(45), 49);
    EXPECT_EQ(holder.GetFinalNewCardAttribute(50), 52) << "both bounds inclusive, first band wins";
    EXPECT_EQ(holder.GetFinalNewCardAttribute(120), 120) << "an attribute in no band stays as it is";

    // Attributes are truncated after every level, unlike batting, and the band is looked up again
    // for each step. The second step starts from 49, still inside the low band, and 53.9 becomes
    // 53.
    Card c;
    c.power = 45;
    c.level = 3;
    holder.UpdateCardValuesWithLevel(c);
    EXPECT_EQ(c.power, 53) << "45 -> 49 in the low band, then 49 -> 53";
}

TEST_F(Holder, CardListsAreRebuiltFromTheWireListsAndTheCatalogueStays) {
    // Card s carries an image url, which marks it as special and keeps it off the sale list even
    // while nobody owns it.
    catalogue({card("a", 100), card("b", 200), card("c", 300), card("s", 400, "1")});
    auto user = std::make_shared<model::User>();
    user->deck = {{3, 0, Text("a")}, {1, 0, Text("missing")}};
    user->inventory = {{1, 0, Text("b")}};
    holder.user = user;
    holder.UpdateCards();

    ASSERT_EQ(user->userDeck.size(), 1u) << "an unknown card id is skipped";
    EXPECT_EQ(user->userDeck[0]->batting, 121);
    EXPECT_EQ(holder.GetCardByIdWithoutClone("a")->batting, 100) << "the catalogue card is untouched";
    ASSERT_EQ(user->userInventory.size(), 1u);
    ASSERT_EQ(user->userIapInventory.size(), 1u) << "on sale: not owned and not special";
    EXPECT_EQ(*user->userIapInventory[0]->id, "c");

    // A reply replaces the user: every list is rebuilt, the cards on sale included.
    auto replacement = std::make_shared<model::User>();
    replacement->deck = {{1, 0, Text("c")}};
    // setUser rebuilds the lists by itself, with no UpdateCards call. Only c is owned now, so a
    // and b are on sale.
    holder.setUser(replacement);
    EXPECT_EQ(replacement->userDeck.size(), 1u);
    EXPECT_EQ(replacement->userIapInventory.size(), 2u);

    // The card is added to the object list only; UpdateModelCards has to derive the wire inventory
    // and its count from it.
    replacement->userInventory.push_back(holder.GetCardById("a"));
    std::optional<provider::APIRESPONSE> outcome;
    holder.UpdateModelCards([&](provider::APIRESPONSE r) { outcome = r; });
    ASSERT_TRUE(replacement->inventory);
    EXPECT_EQ(replacement->inventory->size(), 1u);
    EXPECT_EQ(replacement->inventorycount, 1);
    EXPECT_EQ(outcome, provider::APIRESPONSE::FAILURE) << "no backend client wired: reported, not dropped";

    EXPECT_NE(holder.GetRandomNewCard(), nullptr);
    // The deck counts as owned too: c lies there, and a, b and s in the inventory complete the
    // catalogue.
    for (const char* id : {"b", "s"}) replacement->userInventory.push_back(holder.GetCardById(id));
    EXPECT_EQ(holder.GetRandomNewCard(), nullptr) << "every catalogue card is owned";
}

TEST_F(Holder, OpponentElevenIsValidOnlyWithElevenCards) {
    catalogue({card("a", 100)});
    holder.opponentResponse = std::make_shared<model::MatchMakingOpponentResponse>();
    auto& opponent = holder.opponentResponse->opponent.emplace();
    // Repeated ids count as separate cards. The deck is rebuilt on each call: if the 11 were
    // appended to the 10 before them, the valid case would fail.
    for (int n : {10, 11, 12}) {
        opponent.deck = std::vector<model::Deck>(static_cast<std::size_t>(n), model::Deck{2, 0, Text("a")});
        holder.updateOpponentCards();
        EXPECT_EQ(holder.IsValidoppenentGet(), n == 11) << n;
    }
    EXPECT_EQ(opponent.opponentDeck[0]->batting, 110);
}
