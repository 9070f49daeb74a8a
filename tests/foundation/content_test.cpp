// Walks the shipped tables: every card reads and keeps to its tier, every id that a
// table names is in the catalogue, every eleven is legal, every picture exists.
#include "economy/model/card_art.h"
#include "economy/model/required_xp.h"
#include "foundation/card_catalogue.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "modes/tournaments/model/tournament_records.h"
#include "platform/core/world.h"
#include "teams/model/customisation.h"
#include "teams/model/squad_point_model.h"
#include "teams/model/team_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;
using Playing = Constants::PlayingType;

namespace {

// Loads the real content folder and checks it as data, so a failure here usually means a table or
// picture to correct and not code. The fixture reads the card catalogue once for its suite and
// indexes it by id; the tests then load the other tables and resolve their card ids through that
// index and their picture names through the art folder. Helpers report the offending entry and
// mostly carry on, so one run lists many mistakes. The last test leaves the shipped files alone
// and feeds the loader broken catalogues from a temporary folder.
const fs::path kContent = MQ_CONTENT_DIR;
constexpr int kElevenSize = 11, kLeastBowlers = 5;

/// Where the game reads a picture; real countries' flags through art/iso-flags, a link to
/// the system's iso-flags-svg set.
bool pictureExists(const std::string& name) { return fs::exists(kContent / "art" / (name + ".svg")); }

struct Content : ::testing::Test {
    // Static, so that the tests of the suite share one loaded catalogue. They must not change its
    // cards: a test that needs altered values works on a copy.
    static inline std::shared_ptr<model::RootCard> catalogue;
    static inline std::map<std::string, model::CardRef> byId;
    // Each load error becomes a failure of its own. If the catalogue cannot be loaded, the index
    // stays empty and every id looked up later is reported as unknown.
    static void SetUpTestSuite() {
        std::vector<std::string> errors;
        catalogue = model::loadCardCatalogue(kContent, &errors);
        for (const auto& e : errors) ADD_FAILURE() << e;
        if (catalogue)
            for (const auto& card : *catalogue->cards) byId[*card->id] = card;
    }

    /// Every id resolves; a keeper and at least five who bowl.
    void expectLegalEleven(const std::string& what, const std::vector<std::string>& ids) {
        // An ASSERT leaves only this helper, not the calling test, so the caller goes on to its
        // next team. Repeated ids are not noticed here; the callers find them with their own sets.
        ASSERT_EQ(ids.size(), std::size_t(kElevenSize)) << what;
        int keepers = 0, bowlers = 0;
        for (const auto& id : ids) {
            auto it = byId.find(id);
            ASSERT_TRUE(it != byId.end()) << what << ": " << id << " is not in the catalogue";
            const auto type = static_cast<Playing>(it->second->cardtype);
            keepers += type == Playing::WK;
            // All-rounders count towards the five bowlers, so three bowlers and two all-rounders
            // are enough.
            bowlers += type == Playing::BOWLER || type == Playing::ALLROUNDER;
        }
        EXPECT_GE(keepers, 1) << what;
        EXPECT_GE(bowlers, kLeastBowlers) << what;
    }
    // A function that returns a value cannot use ASSERT, so a missing or unreadable sheet is
    // recorded with EXPECT and comes back as an empty list, which the eleven check then rejects by
    // its size.
    std::vector<std::string> sheet(const std::string& what, const std::optional<std::string>& text) {
        EXPECT_TRUE(text) << what << ": no sheet";
        auto ids = text ? model::sheetCardIds(*text) : std::nullopt;
        EXPECT_TRUE(ids) << what << ": the sheet does not parse";
        return ids.value_or(std::vector<std::string>{});
    }
};

} // namespace

TEST_F(Content, CardsKeepToTheirTierAndSellBelowTheStorePrice) {
    ASSERT_TRUE(catalogue);
    EXPECT_GE(catalogue->cards->size(), 380u);
    // Rows follow the tier number, 0 to 4, and hold the least and greatest value of a card's main
    // skill at its base level. Neighbouring ranges overlap: a skill of 360 is legal in both tier 0
    // and tier 1.
    const int mainRange[5][2] = {{250, 380}, {350, 470}, {450, 570}, {550, 660}, {650, 750}};
    const int storePrice[5] = {Constants::COMMON_GAMECOIN_PRICE, Constants::UNCOMMON_GAMECOIN_PRICE,
                               Constants::RARE_GAMECOIN_PRICE, Constants::EPIC_GAMECOIN_PRICE,
                               Constants::LEGENDARY_GAMECOIN_PRICE};
    mq::World world;
    auto& holder = world.create("Data").addComponent<model::Container>();
    // The bands must be in the container before any card is levelled below, because attributes
    // grow by the percentage of the band that holds them.
    holder._SquadPointData = model::SquadPointModel::load(kContent);
    ASSERT_TRUE(holder._SquadPointData);
    auto art = model::TierSpriteContainerScriprableObjectContainer::load(kContent);
    ASSERT_TRUE(art);
    std::set<std::string> names;
    for (const auto& card : *catalogue->cards) {
        const std::string what = *card->id + " " + *card->name;
        const auto type = static_cast<Playing>(card->cardtype);
        const int main = type == Playing::BOWLER ? card->bowling : card->batting;
        const int other = type == Playing::BOWLER ? card->batting : card->bowling;
        // An all-rounder needs only its better skill to reach the lower bound, while others are
        // judged by their main one. The upper bound covers both skills for every type: a tier 0
        // bowler with bowling 300 and batting 390 passes the first check and fails the second.
        EXPECT_GE(std::max(main, type == Playing::ALLROUNDER ? other : 0), mainRange[card->tier][0]) << what;
        EXPECT_LE(std::max(main, other), mainRange[card->tier][1]) << what;
        EXPECT_TRUE(names.insert(*card->name).second) << what << ": two players share a name";
        EXPECT_TRUE(card->battingupgradepercent >= 3 && card->battingupgradepercent <= 5) << what;
        EXPECT_TRUE(card->maxupgradelevel >= 5 && card->maxupgradelevel <= 10) << what;
        EXPECT_TRUE(card->headtype >= 1 && card->headtype <= 6 && card->beardtype >= 1 && card->beardtype <= 6) << what;
        for (int a : {card->power, card->shottime, card->ground, card->loft, card->unorthodox, card->shotaccuracy,
                      card->bowltechnique, card->bowlpace, card->bowlspinswing})
            EXPECT_TRUE(a >= 0 && a <= 100) << what;
        EXPECT_TRUE(pictureExists(art->GetCardFlagSprite(card->nationality))) << what;
        // The number is turned into a name and back, so a nationality that has no enumerator fails
        // even if a picture was found for it.
        EXPECT_TRUE(mq::enumFromName<CardFlagEnum>(mq::enumName(static_cast<CardFlagEnum>(card->nationality))))
            << what << ": a nationality without a flag";

        // Levelling writes into the card, so it is done on a copy; the catalogue card is shared
        // with the other tests.
        model::Card top = *card;
        top.level = card->maxupgradelevel;
        holder.UpdateCardValuesWithLevel(top);
        // The comparison is strict and made at the highest level, where the sale value has grown
        // most. At the store price or above it, a fully upgraded card would sell for no less than
        // a card of its tier costs.
        EXPECT_LT(top.sellcost, storePrice[card->tier]) << what << " at level " << top.level;
        for (int a : {top.power, top.loft, top.bowlpace}) EXPECT_LE(a, 100) << what << " at its top level";
    }
}

TEST_F(Content, EveryNationalityHasOneFlag) {
    auto art = model::TierSpriteContainerScriprableObjectContainer::load(kContent);
    ASSERT_TRUE(art && art->_CardFlagSpriteContainerList);
    // Uniqueness is judged by the enum value, not by the picture: two entries for the same country
    // fail even if they name different files.
    std::set<CardFlagEnum> seen;
    for (const auto& flag : *art->_CardFlagSpriteContainerList)
        EXPECT_TRUE(seen.insert(flag._CardFlagEnum).second) << textOr(flag.name) << " shares its flag number";
}

TEST_F(Content, EveryElevenIsLegalAndNoSideSharesACard) {
    auto teams = model::TeamTables::load(kContent);
    ASSERT_TRUE(teams);
    // Two separate sets, because a player may appear for one country and one club, but not for two
    // of the same kind.
    std::set<std::string> countryCards, clubCards;
    for (auto country : mq::enumValues<ExhibitionCountry>()) {
        auto entry = teams->countries.find(country);
        ASSERT_TRUE(entry) << mq::enumName(country);
        EXPECT_FALSE(textOr(entry->abbrivationName).empty());
        EXPECT_TRUE(pictureExists(teams->countries.GetCountryFlag(country))) << mq::enumName(country);
        auto ids = sheet(textOr(entry->name), teams->countries.GetJsonData(country, kContent));
        expectLegalEleven(textOr(entry->name), ids);
        for (const auto& id : ids) EXPECT_TRUE(countryCards.insert(id).second) << id << " plays for two countries";
    }
    // NONE closes the list of clubs and is no club itself, so the loop stops before it.
    for (int c = 0; c < static_cast<int>(ExhibitionClubTeams::NONE); ++c) {
        auto club = static_cast<ExhibitionClubTeams>(c);
        ASSERT_TRUE(teams->clubs.find(club)) << c;
        EXPECT_TRUE(pictureExists(teams->clubs.GetSpriteFromTeam(club)));
        auto ids = sheet(textOr(teams->clubs.find(club)->name), teams->clubs.GetJsonFile(club, kContent));
        expectLegalEleven(textOr(teams->clubs.find(club)->name), ids);
        for (const auto& id : ids) EXPECT_TRUE(clubCards.insert(id).second) << id << " plays for two clubs";
    }

    auto tournaments = model::TornamentDataHolderScriptable::load(kContent);
    ASSERT_TRUE(tournaments);
    for (auto side : mq::enumValues<ExhibitionTournamentClubTeams>()) {
        ASSERT_TRUE(tournaments->GetTournaMentTeamData(side)) << mq::enumName(side);
        const std::string what(mq::enumName(side));
        // A tournament side has a bench: 15 to 18 cards, a legal eleven first.
        const auto ids = sheet(what, model::readSheet(kContent, tournaments->GetJsonFile(side)));
        EXPECT_TRUE(ids.size() >= 15 && ids.size() <= 18) << what << ": " << ids.size() << " cards";
        // The minimum keeps the iterator inside a sheet that is too short; the helper then reports
        // its size. With 16 cards the first 11 are checked and the other 5 are the bench.
        expectLegalEleven(what,
                          std::vector<std::string>(ids.begin(), ids.begin() + std::min<std::size_t>(11, ids.size())));
        // The eleven check looks up only the first eleven ids, so this loop is what catches an
        // unknown id on the bench.
        for (const auto& id : ids) EXPECT_TRUE(byId.count(id)) << what << ": " << id;
        EXPECT_TRUE(pictureExists(tournaments->GetCountryFlag(side))) << what;
        EXPECT_TRUE(pictureExists(tournaments->GetJerseyTexture(side, 0))) << what;
        EXPECT_TRUE(pictureExists(tournaments->GetJerseyTexture(side, 3))) << what;
    }
    // No card plays for two sides of one tournament; the premier leagues field seven domestic players.
    ASSERT_TRUE(tournaments->tournamentTeamContainers);
    for (const auto& container : *tournaments->tournamentTeamContainers) {
        // Started anew for each tournament: a card may play in several tournaments, but for only
        // one side in each.
        std::set<std::string> seen;
        for (auto side : container.tournamentClubTeams.value_or(std::vector<ExhibitionTournamentClubTeams>{})) {
            const auto ids = sheet("", model::readSheet(kContent, tournaments->GetJsonFile(side)));
            int domestic = 0;
            for (std::size_t k = 0; k < ids.size(); ++k) {
                EXPECT_TRUE(seen.insert(ids[k]).second)
                    << ids[k] << " plays for two sides of " << textOr(container.name);
                // Only the first eleven count, and nationality 3 is the domestic one. The lookup
                // by count comes first because indexing the map with an unknown id would insert an
                // empty card pointer and then follow it.
                if (k < 11 && byId.count(ids[k])) domestic += byId[ids[k]]->nationality == 3;
            }
            if (container.tournamentType == TournamentType::VAZ_Round_Robin ||
                container.tournamentType == TournamentType::VAZ_2020) {
                EXPECT_EQ(domestic, 7) << mq::enumName(side);
            }
        }
    }
    // A list that is absent or empty fails too; otherwise the loop would pass without having
    // checked a single player.
    auto expectKnown = [&](const List<model::TournamentStatPlayerData>& players) {
        ASSERT_TRUE(players);
        EXPECT_FALSE(players->empty());
        for (const auto& player : *players) EXPECT_TRUE(byId.count(textOr(player.id))) << textOr(player.id);
    };
    expectKnown(tournaments->TournamentStatBatsmanList);
    expectKnown(tournaments->_AsiacupTournamentStatBowlerList);
    for (auto type : {TournamentType::VAZ_Round_Robin, TournamentType::PSL_2020, TournamentType::VAZ_2020}) {
        ASSERT_TRUE(tournaments->GetStatPlayerListForTournament(type));
        expectKnown(tournaments->GetStatPlayerListForTournament(type)->_TournamentStatBowlerList);
        EXPECT_FALSE(tournaments->GetTournamnetName(type).empty());
    }
}

TEST_F(Content, VenuesBandsLevelsArtAndTheCustomisationCatalogue) {
    auto teams = model::TeamTables::load(kContent);
    ASSERT_TRUE(teams);
    // Every venue must resolve to a scene at each of the three times. Generic_Day is accepted for
    // the generic venue alone, so a real venue that ends up there has no scene of its own for that
    // time.
    for (auto venue : mq::enumValues<StadiumType>())
        for (auto time : {StadiumTime::DAY, StadiumTime::NIGHT, StadiumTime::RAINY}) {
            const SceneName scene = teams->countries.Get_Stadiumnames(time, venue);
            EXPECT_TRUE(static_cast<int>(scene) >= static_cast<int>(SceneName::STADIUM_DAY)) << mq::enumName(venue);
            if (venue != StadiumType::GENERIC) { EXPECT_NE(scene, SceneName::Generic_Day) << mq::enumName(venue); }
        }

    auto bands = model::SquadPointModel::load(kContent);
    ASSERT_TRUE(bands && bands->_CardAttributePercentContainerList);
    // The bands must cover 0 to 100 without gap or overlap. In a gap an attribute would stop
    // growing, and in an overlap the order of the list would decide. Since both bounds are
    // inclusive, bands 0-49 and 49-100 would count 2 at the value 49.
    for (int value = 0; value <= 100; ++value) {
        int holding = 0;
        for (const auto& band : *bands->_CardAttributePercentContainerList)
            holding += band._MinAttribute <= value && value <= band._MaxAttribute;
        EXPECT_EQ(holding, 1) << "attribute " << value;
    }

    auto levels = model::RequiredXpRule::load(kContent);
    ASSERT_TRUE(levels);
    auto table = levels->expand();
    // Starts at 1 because each entry is compared with the one before it. Equal neighbours are
    // allowed, a fall is not.
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_GT(table[i], 0);
        EXPECT_GE(table[i], table[i - 1]);
    }

    auto art = model::TierSpriteContainerScriprableObjectContainer::load(kContent);
    ASSERT_TRUE(art);
    for (int tier = 0; tier <= static_cast<int>(Constants::TierType::LEGENDARY); ++tier)
        for (int role = 0; role <= static_cast<int>(Playing::WK); ++role) {
            // The last two arguments are passed with the larger first and then second, so a
            // picture has to exist for either order.
            EXPECT_TRUE(pictureExists(art->GetCardArt(tier, role, 500, 400))) << tier << " " << role;
            EXPECT_TRUE(pictureExists(art->GetCardArt(tier, role, 400, 500))) << tier << " " << role;
            EXPECT_FALSE(art->GetCardTypeIconText(role).empty());
        }
    EXPECT_EQ(art->GetCardFlagSprite(11), art->GetCardFlagSprite(static_cast<int>(CardFlagEnum::Australia)));

    auto custom = model::CustomisationCatalogue::load(kContent);
    ASSERT_TRUE(custom);
    // A user with nothing but default values stands for a new player, so the items tested below
    // must be open by their own default lock and not through anything the user owns.
    model::User fresh;
    auto unlocked = [&](const auto& list, CustomizationType kind, int index) {
        auto item = model::byIndex(list, index);
        // The item is tested first, so an index missing from the catalogue counts as locked
        // instead of being dereferenced.
        return item && !model::isLocked(fresh, kind, 0, index, item->DefaultLock);
    };
    EXPECT_TRUE(unlocked(custom->balls.standard.ballContainer, CustomizationType::BALL, 0) &&
                unlocked(custom->balls.standard.ballContainer, CustomizationType::BALL, 1));
    for (int bat : {0, 1, 2})
        EXPECT_TRUE(unlocked(custom->bats.standard.batContainer, CustomizationType::BAT, bat)) << bat;
    EXPECT_TRUE(unlocked(custom->squads.standard.logoContainer, CustomizationType::LOGO, 0));
    EXPECT_TRUE(unlocked(custom->jerseys.standard.jerseyPattern, CustomizationType::JERSEY, 0));
    EXPECT_TRUE(unlocked(custom->flags.standard.flagContainer, CustomizationType::FLAG, 0));
    EXPECT_FALSE(custom->bats.premium.GetTexture(5).empty()) << "premium bat 5 exists";
    // A logo asked for in the special class resolves to the first standard logo, whatever picture
    // number 3 is in the other classes.
    EXPECT_EQ(custom->logoOf(3, static_cast<int>(ItemClass::SPECIAL)), custom->squads.standard.GetLogo(0));
    EXPECT_FALSE(custom->squads.standard.GetSlogan(CustSlogans::SLOGAN_6).empty());
}

TEST_F(Content, EveryCustomisationPictureAndTextureExists) {
    auto custom = model::CustomisationCatalogue::load(kContent);
    ASSERT_TRUE(custom);
    int checked = 0;
    // A name that is not set counts as a missing picture. The counter feeds the check at the end
    // of the test.
    auto expectDrawn = [&](const Text& name, const std::string& what) {
        EXPECT_TRUE(name && pictureExists(*name)) << what << ": " << textOr(name);
        ++checked;
    };
    // Takes the list and the picture fields as member pointers, so one walk serves every kind of
    // item although their types differ. Both the standard and the premium class must have the
    // list.
    auto walk = [&](const auto& classes, auto list, const char* kind, auto... pictures) {
        for (const auto* catalogue : {&classes.standard, &classes.premium}) {
            ASSERT_TRUE(catalogue->*list) << kind;
            for (const auto& item : *(catalogue->*list))
                (expectDrawn(item.*pictures, kind + (" " + textOr(item.title))), ...);
        }
    };
    using namespace model;
    walk(custom->balls, &CustomBallContainer::ballContainer, "ball", &BallContainer::uiSprite,
         &BallContainer::ballTexture);
    walk(custom->bats, &CustomBatContainer::batContainer, "bat", &BatContainer::uiSprite, &BatContainer::batTexture);
    walk(custom->flags, &CustomFlagContainer::flagContainer, "flag", &FlagContainer::uiSprite,
         &FlagContainer::flagTexture);
    walk(custom->squads, &CustomSquadContainer::logoContainer, "logo", &LogoContainer::uiSprite,
         &LogoContainer::logoSprite);
    walk(custom->jerseys, &CustomShirtPatternContainer::jerseyPattern, "jersey", &JerseyContainer::uiSprite,
         &JerseyContainer::jerseyTextureHigh_addr, &JerseyContainer::jerseyTextureLow_addr);
    walk(custom->banners, &CustomBannerContainer::bannerContainer, "banner", &BannerContainer::uiSprite,
         &BannerContainer::bannerTexture);
    walk(custom->kitbags, &CustomKitBagContainer::KitbagContainer, "kit bag", &KitbagContainer::uiSprite);
    ASSERT_TRUE(custom->kits.kitContainer && custom->exhibition.exhibitionContainer);
    for (const auto& kit : *custom->kits.kitContainer)
        expectDrawn(kit.uiSprite, "kit " + std::string(mq::enumName(kit.kitType)));
    for (const auto& team : *custom->exhibition.exhibitionContainer) {
        const std::string what = "exhibition kit " + textOr(team.name);
        expectDrawn(team.jerseyHighTexture_addr, what);
        expectDrawn(team.jerseylowTexture_addr, what);
        expectDrawn(team.FlagTexture, what);
        expectDrawn(team.logo, what);
    }
    // An empty list passes the walks without a single check, so this lower bound is what notices
    // content that has largely vanished.
    EXPECT_GT(checked, 150);
}

TEST(ContentErrors, ABadCatalogueNamesFileAndLine) {
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const fs::path root = fs::temp_directory_path() / ("mq_content_" + std::to_string(::getpid()));
    fs::create_directories(root / "tables");
    // The rules file is copied unchanged, so that the only mistakes the loader can meet are those
    // written into Cards.json. Overwriting lets a folder left by an earlier run be used again.
    fs::copy_file(kContent / "tables/CardRules.json", root / "tables/CardRules.json",
                  fs::copy_options::overwrite_existing);
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the loader reads it.
    auto write = [&](const std::string& text) { std::ofstream(root / "tables/Cards.json") << text; };
    std::vector<std::string> errors;

    write("[\n  {\"id\": \"A1\", \"name\": \"A\"},\n  {\"id\": \"A2\" \"name\": \"B\"}\n]\n");
    EXPECT_FALSE(model::loadCardCatalogue(root, &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cards.json:3:"), std::string::npos) << errors[0];

    // This text is valid JSON but breaks a rule: card type 3 is a keeper, who may not have a
    // bowler type. Such an error must name line and card too, so the loader has to know where each
    // card stood.
    write("[\n  {\"id\": \"A1\", \"name\": \"A\"},\n  {\"id\": \"K1\", \"name\": \"K\", \"cardtype\": 3, "
          "\"bowlertype\": 1}\n]\n");
    EXPECT_FALSE(model::loadCardCatalogue(root, &errors));
    // The same vector is passed again without being cleared; one entry shows that the loader drops
    // the errors of the previous call.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cards.json:3: card K1: a keeper"), std::string::npos) << errors[0];
    fs::remove_all(root);
}
