// The two field catalogues: every shipped preset is a legal field, and the readers keep
// what they read up to the first fault.
#include "field_fixture.h"

#include "match/batting/batsman_controller.h"
#include "match/bowling/bowler_controller.h"
#include "match/fielding/fielding_module.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animation_assets.h"
#include "platform/scene/template.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

using namespace fieldtest;
using match::NewFieldingPresetContainer;
using match::PowerPlayType;

namespace {

/// Metres: every fielder stands inside this, well within the rope; the inner ring.
constexpr float kFarthest = 78.f, kInnerRing = 27.43f;

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Shared by both catalogues. The size is asserted first, which ends only this helper, so the
// calling test goes on to its next preset.
void expectLegalField(const std::vector<mq::Vec3>& positions, const std::string& name) {
    ASSERT_EQ(positions.size(), static_cast<size_t>(match::kFielderCount)) << name;
    for (size_t i = 0; i < positions.size(); ++i) {
        const mq::Vec3& p = positions[i];
        EXPECT_EQ(p.y, 0) << name;
        EXPECT_LE(mq::magnitude(p), kFarthest) << name << " fielder " << i;
        // Off the pitch itself, and no two on top of each other.
        EXPECT_FALSE(std::fabs(p.x - 0.29f) < 2.f && std::fabs(p.z) < 12.f) << name << " fielder " << i;
        // Comparing each fielder with those before him visits every pair once.
        for (size_t j = 0; j < i; ++j) EXPECT_GT(mq::distance(p, positions[j]), 1.5f) << name << " " << i << "/" << j;
    }
}

} // namespace

TEST_F(Field, EveryShippedPresetIsNineFieldersInsideTheGround) {
    ASSERT_EQ(manager->FieldingPresetContainerList.size(), 20u);
    ASSERT_EQ(manager->_NewFieldingPresetContainerList.size(), 15u);
    std::set<FielderPreset> classic;
    for (auto& p : manager->FieldingPresetContainerList) {
        classic.insert(p._FielderPresetName);
        // A classic preset keeps its number of used places in `count`, so only that many are
        // copied; the helper then requires this number to be nine.
        expectLegalField({p._FielderPosList.begin(), p._FielderPosList.begin() + p.count},
                         std::string(mq::enumName(p._FielderPresetName)));
    }
    // Twenty entries and twenty different names together mean that no preset is listed twice.
    EXPECT_EQ(classic.size(), 20u);
    std::set<FielderPresetNew> grid;
    int powerPlay = 0;
    for (auto& p : manager->_NewFieldingPresetContainerList) {
        grid.insert(p._FielderPresetName);
        std::string name(mq::enumName(p._FielderPresetName));
        expectLegalField(p._FielderPosList, name);
        // The limit on outfielders applies to P1 fields alone; the others have already passed the
        // general checks and are skipped.
        if (p._PowerPlayType != PowerPlayType::P1) continue;
        ++powerPlay;
        int outside = 0;
        // Each comparison adds 0 or 1. A fielder exactly on the ring counts as inside, and the
        // distance is measured from the world's origin.
        for (auto& q : p._FielderPosList) outside += mq::magnitude(q) > kInnerRing;
        EXPECT_LE(outside, 2) << name << " is offered in a power play";
    }
    EXPECT_EQ(grid.size(), 15u);
    // Requires several P1 fields, since the limit above would pass unnoticed if the catalogue
    // offered none.
    EXPECT_GE(powerPlay, 4);
}

TEST(FieldPresets, EveryGridPresetNamesNineDifferentRealPositions) {
    static const std::set<std::string> positions{"first slip",
                                                 "second slip",
                                                 "third slip",
                                                 "gully",
                                                 "silly point",
                                                 "short leg",
                                                 "leg slip",
                                                 "point",
                                                 "backward point",
                                                 "deep point",
                                                 "cover",
                                                 "extra cover",
                                                 "deep cover",
                                                 "deep extra cover",
                                                 "mid-off",
                                                 "long-off",
                                                 "straight hit",
                                                 "mid-on",
                                                 "long-on",
                                                 "mid-wicket",
                                                 "deep mid-wicket",
                                                 "cow corner",
                                                 "square leg",
                                                 "deep square leg",
                                                 "backward square leg",
                                                 "short fine leg",
                                                 "deep fine leg",
                                                 "fine leg",
                                                 "third man",
                                                 "short third man",
                                                 "sweeper cover",
                                                 "deep backward point",
                                                 "long leg",
                                                 "short mid-wicket",
                                                 "short cover",
                                                 "fly slip"};
    // Reads the raw JSON because the position names are checked here, not the coordinates. Text
    // that does not parse throws and fails the test.
    auto root = nlohmann::json::parse(readFile(std::string(MQ_CONTENT_DIR) + "/tables/fielding/grid_fields.json"));
    for (auto& p : root["_FieldingPresetContainerList"]) {
        // A set drops repeats, so nine names with "point" given twice would count as eight and
        // fail.
        std::set<std::string> names;
        for (auto& n : p["_PositionNames"]) {
            EXPECT_TRUE(positions.count(n.get<std::string>())) << n;
            names.insert(n.get<std::string>());
        }
        EXPECT_EQ(names.size(), 9u) << p["_Presetname"];
    }
}

TEST(FieldPresets, TheTextReaderStartsAtItsLineAndStopsAtTheFirstFault) {
    std::vector<FielderManager::FieldingPresetContainer> out;
    // The second argument is the first line to read, counted from 1: with 2, "header" is skipped
    // and the preset's name comes next.
    EXPECT_TRUE(FielderManager::ParseTextCatalogue("header\nDefensive_04\n10,20;-5.5,30", 2, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]._FielderPresetName, FielderPreset::Defensive_04);
    EXPECT_EQ(out[0].count, 2);
    // The two numbers of a position are x and z; the height is filled in as 0.
    EXPECT_EQ(out[0]._FielderPosList[1], mq::Vec3(-5.5f, 0, 30));

    // A first line of positions belongs to the first preset; a third number is ignored.
    out.clear();
    EXPECT_TRUE(FielderManager::ParseTextCatalogue("1,2\nBalance_03\n3,4,9", 1, out));
    ASSERT_EQ(out.size(), 2u);
    // No name line precedes these positions, so the reader uses Balance_01.
    EXPECT_EQ(out[0]._FielderPresetName, FielderPreset::Balance_01);
    EXPECT_EQ(out[0]._FielderPosList[0], mq::Vec3(1, 0, 2));
    EXPECT_EQ(out[1]._FielderPosList[0], mq::Vec3(3, 0, 4));

    struct Case {
        const char* text;
        size_t kept;
    };
    // The count covers presets completed before the fault. An unknown name or "3;4" leaves the one
    // before it; "1,x" and the empty place after "1,2;" spoil the first preset, so nothing is kept
    // and the valid one after it is not reached. The empty line after a final newline is a fault
    // too, though its preset stays.
    for (Case c : {Case{"h\nBalance_02\n1,2\nNoSuchField\n3,4", 1}, Case{"h\nBalance_02\n1,2\nBalance_03\n3;4", 1},
                   Case{"h\nBalance_02\n1,x\nBalance_03\n3,4", 0}, Case{"h\nBalance_02\n1,2\n", 1},
                   Case{"h\nBalance_02\n1,2;\nBalance_03\n3,4", 0}}) {
        out.clear();
        EXPECT_FALSE(FielderManager::ParseTextCatalogue(c.text, 2, out)) << c.text;
        EXPECT_EQ(out.size(), c.kept) << c.text;
    }
}

// The second entry spells its name "Defence" where the first has "Defense", so reading stops
// there. The first is kept, and Attack_01, although valid, is never read.
TEST(FieldPresets, TheJsonReaderStopsAtAPresetItCannotName) {
    std::vector<NewFieldingPresetContainer> out;
    EXPECT_FALSE(FielderManager::ParseJsonCatalogue(
        R"({"_FieldingPresetContainerList":[{"_Presetname":"Defense_02","_PowerPlayType":1,"_PlayerPosList":[{"x":12,"y":-40}]},
            {"_Presetname":"Defence_03","_PowerPlayType":0,"_PlayerPosList":[]},
            {"_Presetname":"Attack_01","_PowerPlayType":0,"_PlayerPosList":[]}]})",
        out));
    ASSERT_EQ(out.size(), 1u);
    // The file's y is the world's z: x 12, y -40 becomes (12, 0, -40).
    EXPECT_EQ(out[0]._FielderPosList[0], mq::Vec3(12, 0, -40));
    // Power play numbers count from zero, so 1 is P2.
    EXPECT_EQ(out[0]._PowerPlayType, PowerPlayType::P2);
    // Text that is no JSON at all is reported by the return value, not by an exception.
    EXPECT_FALSE(FielderManager::ParseJsonCatalogue("not json", out));
}

TEST_F(Field, GridFieldsAreMirroredForALeftHanderAndClassicFieldsNever) {
    const auto& attack = manager->_NewFieldingPresetContainerList[0];
    // The batsman's hand is static state that SetupField consults, so it must be set before the
    // call.
    match::BatsmanController::CURR_PLAYERHANDTYPE = PlayerHandType::LEFT_HAND;
    manager->SetupField(attack._FielderPresetName);
    for (int k = 0; k < match::kFielderCount; ++k) {
        mq::Vec3 want = attack._FielderPosList[k];
        // Mirroring negates x about zero, not about the stumps' line at 0.29: a fielder at x 12
        // moves to -12.
        want.x = -want.x;
        EXPECT_EQ(fielders[k]->object().position(), want);
    }
    manager->SetupField(FielderPreset::Balance_02);
    // Put back only after SetupField, so the classic field is laid for a left-hander and must
    // still match the catalogue unmirrored.
    match::BatsmanController::CURR_PLAYERHANDTYPE = PlayerHandType::RIGHT_HAND;
    EXPECT_EQ(fielders[0]->object().position(), manager->FieldingPresetContainerList[1]._FielderPosList[0]);
    EXPECT_EQ(manager->CurrFielderPreset, FielderPreset::Balance_02);
    // Each faces the striker.
    mq::Vec3 toStriker = mq::normalized(mq::Vec3(0.29f, 0, -9.22f) - fielders[0]->object().position());
    // A cosine above 0.999 allows him to be turned less than about 2.6 degrees away from the
    // striker.
    EXPECT_GT(glm::dot(fielders[0]->object().forward(), toStriker), 0.999f);
}

TEST_F(Field, AFieldMissingFromTheCatalogueLeavesTheFieldAsItIs) {
    // Cuts the catalogue to its first field, so the preset asked for below cannot be found.
    manager->FieldingPresetContainerList.resize(1);
    mq::Vec3 before = fielders[3]->object().position();
    manager->SetupField(FielderPreset::Defensive_09);
    EXPECT_EQ(fielders[3]->object().position(), before);
}

TEST(FieldingTemplate, TheMatchSceneFieldsNineAndTheBowlersDouble) {
    // This test does not use the Field fixture, so it does the set-up itself: state is cleared
    // first, then the modules are registered and the content folder set before the template is
    // instantiated.
    mq::resetProcessState();
    mq::registerSceneModule();
    mq::registerAnimationModule();
    registerFieldingModule();
    mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
    mq::World world;
    auto& side = mq::Template::get("match/fielding").instantiate(nullptr);
    auto* manager = side.getComponentInChildren<FielderManager>(true);
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->_FielderList.size(), 9u);
    ASSERT_TRUE(manager->BowlerFielder());
    EXPECT_TRUE(manager->BowlerFielder()->IsBowler());
    // The double exists from the start but stays inactive until the bowler's body is taken.
    EXPECT_FALSE(manager->BowlerFielder()->object().activeSelf());
    EXPECT_EQ(manager->FieldingPresetContainerList.size(), 20u);
    EXPECT_EQ(manager->_NewFieldingPresetContainerList.size(), 15u);
    EXPECT_EQ(FielderManager::instance(), manager);
    // Standing in the first classic field until the match sets its own.
    EXPECT_EQ(manager->_FielderList[0]->object().position(),
              manager->FieldingPresetContainerList[0]._FielderPosList[0]);
    // After the hit the double fields where the bowler stands, until the bowler is shown again.
    mq::players::registerPlayerClips();
    auto& bowler = world.create("Bowler");
    bowler.setPosition({0.3f, 0, 6});
    // At this point the bowler has no figure, so this round checks only that the double appears in
    // his place.
    match::BowlerController::OnBowlerBodyTaken.raise(bowler, nullptr, 0.5f);
    EXPECT_TRUE(manager->BowlerFielder()->object().activeSelf());
    EXPECT_EQ(manager->BowlerFielder()->object().position(), bowler.position());
    match::BowlerController::OnBowlerBodyReturned.raise(bowler);
    EXPECT_FALSE(manager->BowlerFielder()->object().activeSelf());
    // He looks the bowler whose place he takes, not the scene's placeholder.
    mq::players::FigureLook look;
    look.role = mq::players::PlayerRole::Bowler;
    look.name = "Joshi";
    look.number = "27";
    look.headType = 4;
    look.beardType = 2;
    look.tone = mq::players::SkinTone::Fair;
    auto& figure = mq::players::PlayerFigure::build(world, look, &bowler);
    // The cap is put on after the figure is built, so it is not part of the look passed in; the
    // double has to take it from the figure being worn.
    figure.setHeadWear(mq::players::HeadWear::Cap);
    // Raised a second time because the bowler now has a figure whose look can be handed over.
    match::BowlerController::OnBowlerBodyTaken.raise(bowler, nullptr, 0.5f);
    const auto* dbl = manager->BowlerFielder()->object().getComponentInChildren<mq::players::PlayerFigure>(true);
    ASSERT_TRUE(dbl);
    EXPECT_EQ(dbl->look().name, "Joshi");
    EXPECT_EQ(dbl->look().number, "27");
    // Compared with the bowler's figure, not with the look, because the face actually shown is
    // what must match.
    EXPECT_EQ(dbl->shownFace(), figure.shownFace());
    EXPECT_EQ(dbl->look().tone, mq::players::SkinTone::Fair);
    EXPECT_EQ(dbl->headWear(), mq::players::HeadWear::Cap);
    // Clears the process-wide state for the next test, as the Field fixture does in its
    // destructor.
    mq::resetProcessState();
}
