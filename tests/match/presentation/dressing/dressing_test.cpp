// What both sides wear, by game mode: the customisation of the matches between users, the
// national kits against the computer, the clubs of a tournament; a kit read from a
// jersey's art; the shirt of every role and the fielders' dress colours.

#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "match/fielding/fielder_script.h"
#include "match/presentation/dressing/dress_plan.h"
#include "match/presentation/dressing/fielder_dress_changer.h"
#include "match/presentation/dressing/jersey_kit.h"
#include "match/presentation/dressing/jersey_numbers.h"
#include "match/presentation/dressing/player_color_manager.h"
#include "match/presentation/dressing/prop_controller.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "modes/events/scenarios/scenario_sides.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/animation/animation_assets.h"
#include "platform/render/texture.h"
#include "platform/scene/assets.h"
#include "teams/model/customisation.h"
#include "ui/match/hud_sample.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

using namespace match;

namespace {

const std::filesystem::path kContent = MQ_CONTENT_DIR;

// Loaded on the first call and then shared by reference across the tests in this binary. A test
// that needs a different catalogue works on its own variable, as the shortened kit list below
// does.
const model::CustomisationCatalogue& catalogue() {
    static auto c = model::CustomisationCatalogue::load(kContent);
    return *c;
}

/// The draws of a pass: always the last choice, and what it was asked for.
struct LastDraw {
    // Mutable because the call operator is const: the draw is passed around as a const reference
    // yet still has to record each request.
    mutable std::vector<int> asked;
    int operator()(int n) const {
        asked.push_back(n);
        return n - 1;
    }
};

// The draw goes in through std::cref, so the requests are recorded in the caller's LastDraw and
// not in a copy; that is what lets a test read draw.asked afterwards. The null pointer stands
// where the tournament test passes its tournament records.
DressPlan plan(const DressInputs& in, const LastDraw& draw = {}) {
    return planDressing(in, catalogue(), nullptr, std::cref(draw));
}

DressInputs betweenUsers(GameMode mode) {
    DressInputs in;
    in.mode = mode;
    in.vsComputer = false;
    // The four pairs are jersey, ball, bat and flag, each an index followed by a kind: 0 standard,
    // 1 premium, 2 special. So {3, 1} in third place becomes bats/prem_3, and {1, 0} in first
    // place becomes jerseys/std_1_high. The two sides differ in every slot, so a choice taken from
    // the wrong side shows up.
    in.user = {{1, 0}, {2, 0}, {3, 1}, {1, 0}};
    in.opponent = {{2, 1}, {0, 1}, {4, 0}, {1, 1}};
    return in;
}

} // namespace

TEST(DressPlan, BetweenUsersTheBallAndBatAreTheBattingSidesAndTheJerseysGoBySide) {
    // These four modes must give one and the same plan from the same choices; the trace names the
    // mode when an expectation in the loop fails.
    for (GameMode mode : {GameMode::WAGER_MATCH, GameMode::LEAGUE, GameMode::Score, GameMode::EXHIBITION_MATCH}) {
        SCOPED_TRACE(std::string(mq::enumName(mode)));
        DressInputs in = betweenUsers(mode);
        in.userBowls = false;
        DressPlan bats = plan(in);
        EXPECT_EQ(bats.path, DressPath::Customisation);
        EXPECT_EQ(bats.ball, "balls/pink");
        EXPECT_EQ(bats.bat, "bats/prem_3");
        // The inputs leave quality at its default and the customised jersey is still the high one.
        // National kits do follow the quality: the same default gives the low art in the kit list
        // test.
        EXPECT_EQ(bats.battingJersey, "jerseys/std_1_high");
        EXPECT_EQ(bats.fieldingJersey, "jerseys/prem_2_high");
        EXPECT_EQ(bats.ownFlag, "banners/flag_1");
        EXPECT_EQ(bats.otherFlag, "banners/flag_prem_1");

        // Only the side that bowls changes here. Ball and bat now come from the opponent's {0, 1}
        // and {4, 0}, giving balls/gold and bats/std_4, and the two jerseys swap places.
        in.userBowls = true;
        DressPlan bowls = plan(in);
        EXPECT_EQ(bowls.ball, "balls/gold");
        EXPECT_EQ(bowls.bat, "bats/std_4");
        EXPECT_EQ(bowls.battingJersey, "jerseys/prem_2_high");
        EXPECT_EQ(bowls.fieldingJersey, "jerseys/std_1_high");
        EXPECT_EQ(bowls.ownFlag, "banners/flag_1") << "the flags stay with their sides";
    }
}

TEST(DressPlan, ASpecialJerseyIsTheStandardOneOfItsIndexWhileASpecialBallBatOrFlagChangesNothing) {
    DressInputs in = betweenUsers(GameMode::WAGER_MATCH);
    // Kind 2 in all four slots. The jersey keeps its index 3 and falls back to the standard art,
    // while the other three come out as empty strings, which a plan uses for "leave as it is".
    in.user = {{3, 2}, {1, 2}, {1, 2}, {1, 2}};
    DressPlan p = plan(in);
    EXPECT_EQ(p.battingJersey, "jerseys/std_3_high");
    EXPECT_EQ(p.ball, "");
    EXPECT_EQ(p.bat, "");
    EXPECT_EQ(p.ownFlag, "");
}

TEST(DressPlan, AgainstTheComputerTheNationalKitsTheWhiteBallAndABatOfTheUsers) {
    DressInputs in;
    in.mode = GameMode::EXHIBITION_MATCH;
    in.userCountry = ExhibitionCountry::India;
    in.opponentCountry = ExhibitionCountry::Pakistan;
    // With the user bowling, Pakistan bats. That tells the two flag rules apart: against the
    // computer ownFlag follows the batting side, whereas between users it stays with the user.
    in.userBowls = true;
    in.quality = 3;
    LastDraw draw;
    DressPlan p = plan(in, draw);
    EXPECT_EQ(p.path, DressPath::NationalKit);
    EXPECT_EQ(p.ball, "balls/white");
    EXPECT_EQ(p.battingJersey, "jerseys/team_pak_high");
    EXPECT_EQ(p.fieldingJersey, "jerseys/team_ind_high");
    EXPECT_EQ(p.ownFlag, "iso-flags/pk") << "the batting side's flag";
    EXPECT_EQ(p.otherFlag, "iso-flags/in");
    EXPECT_EQ(p.bat, "bats/std_0") << "no bought bat";

    in.quality = 1;
    // In this list the kind comes first and the index second, the reverse of the customisation
    // pairs. Two bats make the planner ask for a draw out of 2; LastDraw answers 1, which picks
    // {0, 4}, the standard bat 4.
    in.boughtBats = {{1, 2}, {0, 4}};
    p = plan(in, draw);
    EXPECT_EQ(p.battingJersey, "jerseys/team_pak_low");
    EXPECT_EQ(p.bat, "bats/std_4") << "one of the bought bats";
    EXPECT_EQ(draw.asked.back(), 2);

    // The bought bats are still in the inputs, so this also shows that offline play passes over
    // them: the request is out of 3, the answer 2, and the bat std_2.
    in.offline = true;
    p = plan(in, draw);
    EXPECT_EQ(p.bat, "bats/std_2") << "offline, one of the standard bats 0 to 2";
    EXPECT_EQ(draw.asked.back(), 3);

    for (GameMode mode : {GameMode::SCENARIO, GameMode::ASIA_CUP_2018}) {
        in.mode = mode;
        EXPECT_EQ(plan(in).path, DressPath::NationalKit) << mq::enumName(mode);
    }
}

TEST(DressPlan, ANationalSideMissingFromTheKitListWearsItsFirstKit) {
    auto c = catalogue();
    // Two entries are enough to keep Zimbabwe but not Nepal. The user bats by default, so the
    // batting jersey is found normally and the fielding one falls back to the head of the list,
    // team_sa.
    c.exhibition.exhibitionContainer->resize(2);
    DressInputs in;
    in.userCountry = ExhibitionCountry::Zimbabwe;
    in.opponentCountry = ExhibitionCountry::Nepal;
    DressPlan p = planDressing(in, c, nullptr, [](int) { return 0; });
    EXPECT_EQ(p.battingJersey, "jerseys/team_zim_low");
    EXPECT_EQ(p.fieldingJersey, "jerseys/team_sa_low");
}

TEST(DressPlan, NetsPremierLeagueAndTutorialAreNeverDressed) {
    for (GameMode mode : {GameMode::NetPractice, GameMode::VAZ, GameMode::FTUE}) {
        // The inputs carry a full set of choices for both sides, so the empty plan can come only
        // from the mode.
        DressInputs in = betweenUsers(mode);
        DressPlan p = plan(in);
        EXPECT_EQ(p.path, DressPath::Nothing) << mq::enumName(mode);
        EXPECT_TRUE(p.ball.empty() && p.bat.empty() && p.battingJersey.empty() && p.ownFlag.empty());
    }
}

TEST(DressPlan, ATournamentDressesTheClubsAndTheUsersOwnBallAndBat) {
    auto tournaments = model::TornamentDataHolderScriptable::load(kContent);
    ASSERT_TRUE(tournaments);
    DressInputs in = betweenUsers(GameMode::EXHIBITION_MATCH);
    // The flag outranks the rest of the inputs: they still describe an exhibition between two
    // users, which without it would take the customisation path.
    in.tournament = true;
    in.userClub = ExhibitionTournamentClubTeams::VAZ_DELHI;
    in.opponentClub = ExhibitionTournamentClubTeams::VAZ_MUMBAI;
    in.userBowls = true;
    in.quality = 2;
    DressPlan p = planDressing(in, catalogue(), tournaments.get(), [](int) { return 0; });
    EXPECT_EQ(p.path, DressPath::Tournament);
    // The user bowls here, and between users that would have put the opponent's balls/gold in
    // play. In a tournament his own {2, 0} stays.
    EXPECT_EQ(p.ball, "balls/pink") << "the user's, in both innings";
    EXPECT_EQ(p.fieldingJersey, tournaments->GetJerseyTexture(ExhibitionTournamentClubTeams::VAZ_DELHI, 2));
    EXPECT_EQ(p.battingJersey, tournaments->GetJerseyTexture(ExhibitionTournamentClubTeams::VAZ_MUMBAI, 2));
    // The expected jerseys come from the same records the planner reads, so two empty strings
    // would compare equal; this rules that out.
    EXPECT_FALSE(p.battingJersey.empty());
}

TEST(JerseyArt, TheFirstThreeColoursFilledAreShirtTrousersAndTrim) {
    // The art packs in the cases the reader has to handle: red repeated counts once, a fill of
    // "none" and a stroke are passed over, hex digits may be upper or lower case, and white, the
    // fourth colour, is dropped. That leaves red, green and blue.
    JerseyArtKit kit = kitFromArt(R"(<svg><rect fill="#ff0000"/><rect fill="#ff0000"/><path fill="none"/>)"
                                  R"(<rect fill="#00FF00"/><rect stroke="#123456"/><rect fill="#0000ff"/>)"
                                  R"(<rect fill="#ffffff"/></svg>)");
    EXPECT_EQ(kit.kit.primary, mq::Vec4(1, 0, 0, 1));
    EXPECT_EQ(kit.kit.secondary, mq::Vec4(0, 1, 0, 1));
    EXPECT_EQ(kit.kit.trim, mq::Vec4(0, 0, 1, 1));
    JerseyArtKit one = kitFromArt(R"(<svg><rect fill="#808080"/></svg>)");
    // With a single colour in the art there is no third one to find, so the trim takes the shirt's
    // grey.
    EXPECT_EQ(one.kit.trim, one.kit.primary);

    // Every jersey of the catalogues is art with three colours of its own.
    registerJerseyKits();
    // findArtKit is looked up by the address of the high texture, so the kits have to be
    // registered before this loop. The assertion ends the test at the first jersey without art,
    // since the next line dereferences the result.
    for (const auto* list : {&catalogue().jerseys.standard.jerseyPattern, &catalogue().jerseys.premium.jerseyPattern})
        for (const auto& jersey : **list) {
            const auto* art = findArtKit(textOr(jersey.jerseyTextureHigh_addr));
            ASSERT_TRUE(art) << textOr(jersey.jerseyTextureHigh_addr);
            EXPECT_NE(art->kit.primary, art->kit.secondary);
        }
}

// The sides on the field: shirts by role, and the fielders' dress colours.

namespace {

/// A match scene's engine with both elevens, and a model for each role asked for.
struct ShirtsScene {
    // Declared before the match, which is constructed from it; members are initialised in this
    // order and destroyed in the reverse one.
    mq::World world;
    hud_sample::Match match{world};
    JerseyNumberHandler* shirts = nullptr;

    ShirtsScene() {
        mq::Assets::shared().setRoot(kContent);
        // The exhibition set up here is India for the user against Australia, with the user
        // batting. The kit expectations in the tests below rest on that.
        match.exhibition();
        shirts = &world.create("Shirts").addComponent<JerseyNumberHandler>();
        // The handler shares the match's controller, so the striker, bowler and deck changes a
        // test makes through that controller are the ones the shirts are drawn from.
        shirts->_StateController = mq::Ref<StateController>(match.controller);
    }

    mq::players::PlayerFigure& model(ActorType role, mq::players::PlayerRole kind) {
        mq::Object& holder = world.create(std::string(mq::enumName(role)));
        // The role sits on the holder and the figure is built beneath it. Tests therefore reach
        // the holder through the figure's parent when they add a component that belongs beside the
        // role.
        holder.addComponent<JerseyText>().Myid = role;
        mq::players::FigureLook look;
        look.role = kind;
        return mq::players::PlayerFigure::build(world, look, &holder);
    }
};

std::string upper(std::string s) {
    // The cast matters: std::toupper is undefined for a negative char other than EOF, which a
    // non-ASCII byte in a name can be.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

TEST(Shirts, EveryRoleWearsItsCardAndANumberlessCardKeepsTheNumberItIsGiven) {
    using mq::players::PlayerRole;
    ShirtsScene s;
    Gamedata& g = *s.match.controller->_GameData;
    // Deck indices: the striker is card 3, the non-striker card 2, and the bowler below card 8 of
    // the other deck. The same indices are reused when the decks change sides.
    g.UpdateStrikerIndex(3, 2);
    g.UpdateBowlerIndex(8);
    auto& striker = s.model(ActorType::BATSMAN, PlayerRole::Batsman);
    auto& nonStriker = s.model(ActorType::NON_STRIKER_BATSMAN, PlayerRole::Batsman);
    auto& bowler = s.model(ActorType::BOWLER, PlayerRole::Bowler);
    auto& keeper = s.model(ActorType::WICKET_KEEPER, PlayerRole::WicketKeeper);
    auto& first = s.model(ActorType::FILEDFER_1, PlayerRole::Fielder);
    auto& fifth = s.model(ActorType::FILEDFER_5, PlayerRole::Fielder);
    auto& fifthFielder = fifth.object().parent()->addComponent<match::FielderScript>();
    // Cleared before the first frame, because this fielder already has the figure made by model().
    // Left on, FielderScript builds a figure of its own, which the last test relies on.
    fifthFielder._BuildFigure = false;
    s.world.frame(1.f / 60, false);

    const auto& user = g.userDeckList;
    const auto& opp = s.match.container->opponentResponse->opponent->opponentDeck;
    // Zero means the card has no number, so one from 1 to 99 must be drawn for it. The head type
    // is set on the same card to check the face: head types count from 1 and shown faces from 0,
    // so 4 shows face 3.
    opp[0]->jerseynumber = 0;
    opp[0]->headtype = 4;
    // The order counts: InitFielderId fills the list that turns a fielder's role into a card, and
    // UpdateJerseyNumber then dresses by it. With cards 4 and 8 taken out, the fifth entry is card
    // 5, which is why the fifth fielder wears opp[5] and not opp[4].
    s.shirts->InitFielderId();
    s.shirts->UpdateJerseyNumber();
    // The user bats: the striker and non-striker are his, the fielding side the opponent's,
    // the fielders in deck order without the bowler (8) and the keeper (4).
    EXPECT_EQ(g._FielderIndexList, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 9, 10}));
    // A shirt shows the name in capitals, cut to ten characters; substr returns a shorter name
    // whole.
    EXPECT_EQ(striker.look().name, upper(*user[3]->name).substr(0, 10));
    EXPECT_EQ(nonStriker.look().name, upper(*user[2]->name).substr(0, 10));
    EXPECT_EQ(bowler.look().name, upper(*opp[8]->name).substr(0, 10));
    EXPECT_EQ(keeper.look().name, upper(*opp[4]->name).substr(0, 10));
    EXPECT_EQ(fifth.look().name, upper(*opp[5]->name).substr(0, 10));
    EXPECT_EQ(fifthFielder._PlayerName, *opp[5]->name) << "his catches and run-outs are credited to his card";
    EXPECT_EQ(first.shownFace(), 3);
    const int number = opp[0]->jerseynumber;
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 99);
    EXPECT_EQ(first.look().number, std::to_string(number));
    // The drawn number is written back to the card, so a second update finds it there and must not
    // draw again.
    s.shirts->UpdateJerseyNumber();
    EXPECT_EQ(opp[0]->jerseynumber, number);

    // The user bowls: the decks change sides.
    Constants::IS_BOWLING_MODE = true;
    // The keeper's index belongs to the opponent's deck from the first half. Setting it to -1
    // keeps it from being carried over to the user's deck when the fielders are listed again.
    s.match.events->_WicketKeeperIndex = -1;
    s.shirts->InitFielderId();
    s.shirts->UpdateJerseyNumber();
    EXPECT_EQ(striker.look().name, upper(*opp[3]->name).substr(0, 10));
    EXPECT_EQ(bowler.look().name, upper(*user[8]->name).substr(0, 10));
    // The flag is a global that outlives the scene, so it goes back to batting for the tests that
    // follow.
    Constants::IS_BOWLING_MODE = false;
}

TEST(Shirts, TheFieldersTakeTheFieldingSidesHelmetAndShirtColoursAndTheBatsmenKeepTheirs) {
    using mq::players::PlayerRole;
    ShirtsScene s;
    Constants::IS_EXHIBITION_COUNTRY = true;
    auto& batsman = s.model(ActorType::BATSMAN, PlayerRole::Batsman);
    auto& fielder = s.model(ActorType::FILEDFER_1, PlayerRole::Fielder);
    auto& dresser = s.world.create("Dressing");
    dresser.addComponent<PlayerColorManager>();
    auto& changer = dresser.addComponent<FielderDressChanger>();
    changer.refStateController = mq::Ref<StateController>(s.match.controller);
    s.world.frame(1.f / 60, false);
    // Held by value, so the later comparison is with the shirt as it was before the fielders were
    // dressed.
    const mq::Vec4 batsmanShirt = batsman.look().kit.primary;

    changer.UpdateExhibitionCountryColor();
    // The user bats, so Australia fields.
    const auto* dress = DressAttributeTables::shared().of(ExhibitionCountry::Australia);
    ASSERT_TRUE(dress);
    // The fielders' colours are applied opaque, so the expected alpha is 1 whatever the table
    // holds. Changecolour, tested further down, keeps the table's own alpha.
    const mq::Vec4 shirt(dress->tshirt.r, dress->tshirt.g, dress->tshirt.b, 1);
    EXPECT_EQ(fielder.look().kit.primary, shirt);
    EXPECT_EQ(fielder.helmetColour(), mq::Vec4(dress->helmet.r, dress->helmet.g, dress->helmet.b, 1));
    EXPECT_EQ(batsman.look().kit.primary, batsmanShirt);
    // Every national side and club has a dress.
    for (const auto& kit : mq::players::nationalKits())
        EXPECT_TRUE(DressAttributeTables::shared().of(kit.country)) << mq::enumName(kit.country);
    // NONE closes the enumeration, so the values below it are the clubs.
    for (int c = 0; c < static_cast<int>(ExhibitionClubTeams::NONE); ++c)
        EXPECT_TRUE(DressAttributeTables::shared().of(static_cast<ExhibitionClubTeams>(c)));
}

// The face of a role's card is painted with the skin of the graphics level; a card whose
// head type names no face, or another role's shirt, leaves the faces as they are.
TEST(Shirts, TheFaceOfTheCardTakesTheSkinOfTheGraphicsLevel) {
    using mq::players::PlayerRole;
    ShirtsScene s;
    auto& fielder = s.model(ActorType::FILEDFER_1, PlayerRole::Fielder);
    auto& skins = fielder.object().parent()->addComponent<CorrectSkinTextureAssigner>();
    skins.actorType = ActorType::FILEDFER_1;
    for (int i = 0; i < mq::players::kFaceCount; ++i) {
        // Four bytes to a pixel: 2 by 2 takes 16 bytes and 1 by 1 takes 4. The two levels differ
        // in size as well as in list.
        skins.skinTextures_HighEnd.push_back(mq::Texture::fromPixels(2, 2, std::vector<std::uint8_t>(16, 255)));
        skins.skinTextures_LowEnd.push_back(mq::Texture::fromPixels(1, 1, std::vector<std::uint8_t>(4, 255)));
    }
    s.world.frame(1.f / 60, false);
    model::Card card;
    card.name = "Vellacott";
    // Raises the jersey event directly, without going through the decks, so a test can send any
    // role and head type. The card is a local passed by address, and its head type is set before
    // the event goes out.
    auto wear = [&](ActorType role, int head) {
        card.headtype = head;
        JerseyNumberHandler::OnUpdateJerseyEvent().raise(role, "VELLACOTT", "7", mq::Vec4(1), s.shirts->_JerseyTextData,
                                                         &card);
    };
    PlayerPrefsPlus::StoreData(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, 1);
    wear(ActorType::FILEDFER_1, 3);
    // faceSkin takes the head type, counted from 1, while the skin lists count from 0, so head 3
    // is entry 2. Level 1 uses the low list and level 2 the high one, and the level is read again
    // at each event: no frame passes between the two calls.
    EXPECT_EQ(fielder.faceSkin(3), skins.skinTextures_LowEnd[2]);
    PlayerPrefsPlus::StoreData(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, 2);
    wear(ActorType::FILEDFER_1, 3);
    EXPECT_EQ(fielder.faceSkin(3), skins.skinTextures_HighEnd[2]);
    const auto painted = fielder.faceSkin(5);
    // Three events that must change nothing: a valid head for another fielder, then heads 0 and 7
    // for this one, which lie on either side of the valid range. The shown face stays at 2, from
    // head 3.
    wear(ActorType::FILEDFER_2, 5);
    wear(ActorType::FILEDFER_1, 0);
    wear(ActorType::FILEDFER_1, 7);
    EXPECT_EQ(fielder.faceSkin(5), painted);
    EXPECT_EQ(fielder.shownFace(), 2);
    // The preference is stored outside the scene, so it is put back to 0 and the level chosen here
    // does not reach other tests.
    PlayerPrefsPlus::StoreData(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, 0);
}

// The player of the match is presented on the first fielder's model: his side fields for
// the presentation, so that model wears his side's shirt, and his card's name and face.
TEST(Shirts, ThePlayerOfTheMatchIsPresentedInHisOwnSidesShirtWithHisFace) {
    using mq::players::PlayerRole;
    ShirtsScene s;
    auto& fielder = s.model(ActorType::FILEDFER_1, PlayerRole::Fielder);
    s.world.create("Dressing").addComponent<PlayerColorManager>();
    s.world.frame(1.f / 60, false);
    // The hook is a callable that may be unset, so the test stops here if nothing has filled it in
    // by the end of the first frame.
    ASSERT_TRUE(s.match.controller->presentation.dressManOfTheMatch);
    model::Card card;
    card.name = "Ranatunga-Hale";
    card.headtype = 5;
    card.jerseynumber = 44;
    // The same figure is dressed twice, first for the user's side and then for the opponent's, so
    // the second pass also proves that the earlier shirt is replaced.
    for (bool users : {true, false}) {
        // The engine sets the side of the player of the match as the fielding side.
        Constants::IS_BOWLING_MODE = users;
        // Raised after the side is set and before the card is applied: this event brings the
        // side's shirt colours, and the hook then adds name, number and face.
        ActionGameDecision::UpdatePlayerTexture().raise();
        s.match.controller->presentation.dressManOfTheMatch(card);
        const ExhibitionCountry side = users ? ExhibitionCountry::India : ExhibitionCountry::Australia;
        EXPECT_TRUE(fielder.look().kit.primary == mq::players::nationalKit(side).primary) << users;
        // Ten characters of the capitalised name: nine letters and the hyphen.
        EXPECT_EQ(fielder.look().name, "RANATUNGA-");
        EXPECT_EQ(fielder.look().number, "44");
        EXPECT_EQ(fielder.shownFace(), 4);
    }
    Constants::IS_BOWLING_MODE = false;
}

TEST(Shirts, ADressColoursEveryPartOfEachFigureItNamesAndAnUnknownDressNothing) {
    using mq::players::PlayerRole;
    ShirtsScene s;
    auto& first = s.model(ActorType::BATSMAN, PlayerRole::Batsman);
    auto& second = s.model(ActorType::NON_STRIKER_BATSMAN, PlayerRole::Batsman);
    auto& other = s.model(ActorType::FILEDFER_1, PlayerRole::Fielder);
    const mq::Vec4 otherShirt = other.look().kit.primary;
    auto& dress = s.world.create("Dress").addComponent<Changecolour>();
    // A name absent from the tables must leave the figures untouched, so the update is called
    // directly and the shirt compared with its earlier colour.
    dress.dressattr = "no_such_dress";
    dress.figures = {mq::Ref<mq::players::PlayerFigure>(&first), mq::Ref<mq::players::PlayerFigure>(&second)};
    const mq::Vec4 before = first.look().kit.primary;
    dress.UpdateTexture();
    EXPECT_EQ(first.look().kit.primary, before);

    dress.dressattr = "west_indies";
    // No explicit update this time: the component applies its dress by itself when the frame runs.
    s.world.frame(1.f / 60, false);
    const auto& wi = DressAttributeTables::shared().dresses.at("west_indies");
    auto vec = [](const model::Colour& c) { return mq::Vec4(c.r, c.g, c.b, c.a); };
    for (auto* figure : {&first, &second}) {
        EXPECT_EQ(figure->look().kit.primary, vec(wi.tshirt));
        EXPECT_EQ(figure->look().kit.secondary, vec(wi.pant));
        EXPECT_EQ(figure->helmetColour(), vec(wi.helmet));
    }
    EXPECT_EQ(other.look().kit.primary, otherShirt) << "a figure the dress does not name keeps its own";
}

// A fielder comes on in the kit of the side in the field, whichever the mode names: never the
// score chase's rival when another mode is being played.
TEST(Shirts, AFielderComesOnInTheKitOfTheSideInTheField) {
    ShirtsScene s;
    // The fielders here build their own figures, unlike the ones made by model(), so the animation
    // module and the player clips are registered first.
    mq::registerAnimationModule();
    mq::players::registerPlayerClips();
    // A decoy: India is the score chase's rival but fields in none of the opponent cases below, so
    // a kit taken from this setting in the wrong mode fails the comparison.
    Constants::SELECTED_RIVAL_COUNTRY = Countries::INDIA;
    // Creates a new fielder on every call, because the kit is looked at as he comes on; the frame
    // gives him time to build his figure. If there is none, a default colour is returned in place
    // of following a null pointer.
    auto fieldersKit = [&s] {
        auto& holder = s.world.create("Fielder");
        auto& fielder = holder.addComponent<FielderScript>();
        s.world.frame(1.f / 60, false);
        auto* figure = fielder.figure() ? fielder.figure()->getComponent<mq::players::PlayerFigure>() : nullptr;
        return figure ? figure->look().kit.primary : mq::Vec4{};
    };
    const auto kitOf = [](ExhibitionCountry c) { return mq::players::nationalKit(c).primary; };
    EXPECT_EQ(fieldersKit(), kitOf(ExhibitionCountry::Australia)) << "the exhibition's opponent fields";
    Constants::IS_BOWLING_MODE = true;
    EXPECT_EQ(fieldersKit(), kitOf(ExhibitionCountry::India)) << "the user's side fields while he bowls";
    Constants::IS_BOWLING_MODE = false;
    Constants::CURR_GAME_MODE = GameMode::SCENARIO;
    ScenarioSides::_Scenario_Opp_Country() = ExhibitionCountry::Pakistan;
    EXPECT_EQ(fieldersKit(), kitOf(ExhibitionCountry::Pakistan)) << "a scenario's opponent fields";
    Constants::CURR_GAME_MODE = GameMode::ASIA_CUP_2018;
    Constants::SELECTED_VAZ_RIVAL_TAEM = VAZTeams::Sri_Lanka;
    EXPECT_EQ(fieldersKit(), kitOf(ExhibitionCountry::Sri_Lanka)) << "a cup chase's rival fields";
    Constants::CURR_GAME_MODE = GameMode::Score;
    // Changed from the decoy to New Zealand, so that this case shows the setting being read once
    // its own mode is played.
    Constants::SELECTED_RIVAL_COUNTRY = Countries::NEWZEALAND;
    EXPECT_EQ(fieldersKit(), kitOf(ExhibitionCountry::New_Zealand)) << "a score chase's rival fields";
    // These selections are globals too, so the rival and the mode are set back before the test
    // ends.
    Constants::SELECTED_RIVAL_COUNTRY = Countries::INDIA;
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
}
