// Squad points count the top batting and bowling values and round half to even; star
// ratings count the top five of each order against a full mark of 5.
#include "foundation/container.h"
#include "platform/core/world.h"
#include "teams/model/squad_points_logic.h"
#include "teams/model/team_data.h"

#include <gtest/gtest.h>

namespace {
model::CardRef card(const char* id, int batting, int bowling) {
    auto c = std::make_shared<model::Card>();
    c->id = id;
    c->batting = batting;
    c->bowling = bowling;
    return c;
}
} // namespace

TEST(SquadPoints, TopValuesCountAndTiesGoToEven) {
    EXPECT_FLOAT_EQ(SquadPointsLogic::squadPointsOf(2468.5f, 0, 100), 24.68f);
    EXPECT_FLOAT_EQ(SquadPointsLogic::squadPointsOf(2469.5f, 0, 100), 24.70f);
    EXPECT_FLOAT_EQ(SquadPointsLogic::squadPointsOf(2468.51f, 0, 100), 24.69f);

    mq::World world;
    auto& data = world.create("Data");
    auto& holder = data.addComponent<model::Container>();
    holder.user = std::make_shared<model::User>();
    for (int i = 0; i < 11; ++i) holder.user->userDeck.push_back(card("x", 100 + i, 10 * i));
    holder.user->userDeck[0]->bowling = 1000; // the best bowler is also a batsman
    auto& logic = data.addComponent<SquadPointsLogic>();
    logic.containerRef = &holder;
    logic.noOfBatsman = 6;
    logic.dividend = 100;
    SquadPointAction::actionSquadPoint().raise();
    // batting: 110+109+108+107+106+105 = 645; bowling top five: 1000+100+90+80+70 = 1340
    EXPECT_FLOAT_EQ(holder.squadPoints, 19.85f);
    EXPECT_FLOAT_EQ(holder.user->squadpoints, 19.85f);
}

TEST(SquadPoints, StarRatings) {
    mq::World world;
    auto& logic = world.create("Logic").addComponent<SquadPointsLogic>();
    std::vector<model::CardRef> sheet;
    for (int i = 0; i < 10; ++i) sheet.push_back(card("c", 700, 700));
    EXPECT_FLOAT_EQ(logic.calculateRating(sheet), 5);
    sheet.assign(10, card("c", 900, 900));
    EXPECT_FLOAT_EQ(logic.calculateRating(sheet), 5) << "limited to 5";
    sheet.assign(3, card("c", 700, 0));
    EXPECT_FLOAT_EQ(logic.calculateRating(sheet), 1.5f) << "fewer than five: rated on those it has";
    EXPECT_FLOAT_EQ(logic.calculateOpponentRating({{1, 0, Text("nobody")}}), 0) << "unknown ids count as blank cards";
}

TEST(SquadPoints, SidesAreRatedBeforeAnyLogin) {
    // Offline no login installs the catalogue in the data holder: the stars come from the
    // content's own catalogue, and a catalogue in the holder still wins.
    mq::World world;
    auto& data = world.create("Data");
    auto& holder = data.addComponent<model::Container>();
    auto& logic = data.addComponent<SquadPointsLogic>();
    logic.containerRef = &holder;
    logic.contentRoot = MQ_CONTENT_DIR;
    auto tables = model::TeamTables::load(MQ_CONTENT_DIR);
    ASSERT_TRUE(tables);
    logic.exhibitionCountryDataContainer =
        std::shared_ptr<model::ExhibitionCountryDataContainer>(tables, &tables->countries);
    const float india = logic.calculateCountryTeamRating(ExhibitionCountry::India);
    EXPECT_GT(india, 0.5f);
    EXPECT_LE(india, 5);

    holder.rootCard = std::make_shared<model::RootCard>();
    holder.rootCard->cards = std::vector<model::CardRef>{card("nobody", 1, 1)};
    EXPECT_FLOAT_EQ(logic.calculateCountryTeamRating(ExhibitionCountry::India), 0);
}
