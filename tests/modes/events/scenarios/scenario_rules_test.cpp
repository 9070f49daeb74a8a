// The scenario rules apart from any screen: the challenge a stage map opens on, the energy
// meter's refill and the requests that spend or add a point, and the decks of a challenge.
#include "foundation/constants.h"
#include "foundation/user.h"
#include "modes/events/scenarios/scenario_rules.h"
#include "platform/core/reset.h"
#include "platform/ui/text/translations.h"
#include "ui/framework/ui_text.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using Progress = model::UserProgressionStageResponse;

/// Stages of `sizes` challenges; the first `cleared` challenges in order have their primary objective.
Progress progress(const std::vector<int>& sizes, int cleared, int unlock) {
    // The count of cleared challenges runs on across stages, so sizes {3, 3} with 4 cleared would
    // fill the first stage and one challenge of the second.
    Progress p;
    p.stages.emplace();
    for (int n : sizes) {
        Progress::Stage s;
        // Each stage gets the same threshold, the first included.
        s.starstounlock = unlock;
        s.challenges.emplace();
        for (int j = 0; j < n; ++j) {
            model::UserProgressionChallenge c;
            // The index starts again at 0 in each stage.
            c.index = j;
            // The counter may fall below zero once the cleared challenges are used up; the rest
            // then stay uncleared.
            c.isprimaryobjectivecleared = cleared-- > 0;
            s.challenges->push_back(c);
        }
        p.stages->push_back(s);
    }
    return p;
}

} // namespace

TEST(ScenarioRules, TheMapOpensOnTheFirstChallengeLeftUnlessItsStageIsStillShut) {
    struct Case {
        std::vector<int> sizes;
        int cleared, stars, unlock;
        int stage, activeStage, activeChallenge;
        const char* why;
    };
    for (const Case& c : {
             // One star is below the threshold of 6, yet stage 0 is active: the first stage opens
             // whatever its threshold.
             Case{{3, 3}, 1, 1, 6, 0, 0, 1, "the next challenge of the first stage"},
             Case{{3, 3}, 3, 5, 6, 0, 0, 2, "stage 2 shut at 5 stars of 6: the last of stage 1 stays active"},
             Case{{3, 3}, 3, 6, 6, 1, 1, 0, "enough stars: stage 2 opens"},
             Case{{3, 3}, 6, 18, 6, 1, 1, 2, "all cleared: the last challenge of the last stage"},
         }) {
        scenario::ActiveChallenge active;
        EXPECT_EQ(scenario::activeStage(progress(c.sizes, c.cleared, c.unlock), c.stars, active), c.stage) << c.why;
        EXPECT_EQ(active.stage, c.activeStage) << c.why;
        EXPECT_EQ(active.challenge, c.activeChallenge) << c.why;
    }
    // Seeded with values the call would not produce by default, so that an untouched result can be
    // told from a written one.
    scenario::ActiveChallenge kept{1, 2};
    EXPECT_EQ(scenario::activeStage(progress({3, 0}, 3, 0), 9, kept), 0) << "an empty last stage";
    EXPECT_EQ(kept.stage, 1) << "leaves the active challenge as it was";
}

TEST(ScenarioRules, TheMeterRefillsAPointAMinuteAndItsStampMovesWithThePoints) {
    // From 1000 to 1130 is 130 seconds: two whole minutes give 2 points and move the stamp by 120,
    // and the 10 seconds left over leave 50 to the next point.
    auto t = scenario::tickEnergy(2, 1000, 1130, 5, 60);
    EXPECT_EQ(t.energy, 4);
    EXPECT_EQ(t.stamp, 1120);
    EXPECT_EQ(t.remaining, 50);
    // The same two points would make 6, one more than the 5 slots; a full meter has nothing left
    // to wait for.
    t = scenario::tickEnergy(4, 1000, 1130, 5, 60);
    EXPECT_EQ(t.energy, 5) << "clamped to the slots";
    EXPECT_EQ(t.stamp, 1120) << "the stamp advances even when the meter fills";
    EXPECT_EQ(t.remaining, 0);
    // Counted from zero, 5000 seconds would fill the meter, so an energy still at 1 shows that a
    // zero stamp is read as no clock running.
    t = scenario::tickEnergy(1, 0, 5000, 5, 60);
    EXPECT_EQ(t.energy, 1) << "no stamp, no refill";
}

TEST(ScenarioRules, ASpendAndAnAdvertSendTheirEnergyAndStamp) {
    model::User user;
    user.id = "u";
    user.energy = 5;
    user.energytimestamp = 900;
    // The three stamps differ (900 on the user, 1120 on the screen, 2000 for now), so the one sent
    // tells which source was used.
    auto r = scenario::energyRequest(false, user, 1120, 2000, 5);
    EXPECT_EQ(r.energy, 4);
    EXPECT_EQ(r.energytimestamp, 2000) << "a full meter starts its clock when it drops";
    user.energy = 2;
    r = scenario::energyRequest(false, user, 1120, 2000, 5);
    EXPECT_EQ(r.energy, 1);
    EXPECT_EQ(r.energytimestamp, 1120) << "below full the screen's advanced stamp";
    // The result is 3, from the user's own 2: building the spend request before it left the user
    // unchanged.
    r = scenario::energyRequest(true, user, 1120, 2000, 5);
    EXPECT_EQ(r.energy, 3);
    EXPECT_EQ(r.energytimestamp, 900) << "an advert keeps the user's stamp";
}

TEST(ScenarioRules, TheDecksComeFromTheInningsOfTheUsersSide) {
    model::ProgressionChallenge c;
    c.userteam = "DOVRA";
    c.scorecard.emplace();
    c.scorecard->team1bat = model::Team1bat{"QUELLAN", "150", "120", "6", std::vector<model::Player>(11)};
    // The user's side is put in the second innings, so decks taken in plain innings order would
    // come out swapped.
    c.scorecard->team2bat = model::Team1bat{"DOVRA", "100", "90", "3", std::vector<model::Player>(11)};
    (*c.scorecard->team1bat->players)[0].cardid = "QUE01";
    (*c.scorecard->team2bat->players)[0].cardid = "DOV01";
    auto decks = scenario::deckIds(c);
    // Stops the test here on a short deck, since the first card is read next.
    ASSERT_EQ(decks.user.size(), 11u);
    EXPECT_EQ(decks.user[0], "DOV01");
    EXPECT_EQ(decks.opponent[0], "QUE01");
    EXPECT_FALSE(scenario::userBattedFirst(c));
    // The name now matches neither innings.
    c.userteam = "TOVAR";
    EXPECT_TRUE(scenario::deckIds(c).user.empty()) << "a side that batted in neither innings";
    EXPECT_EQ(scenario::number(Text("12")), 12);
    EXPECT_EQ(scenario::number(Text("twelve")), 0) << "text that is no number reads 0";
    EXPECT_EQ(scenario::primaryText(c), "NA") << "no objectives";
    c.challengetype = 4;
    EXPECT_EQ(scenario::secondaryText(c, 0), "NA");
}

// The sides a scenario is played between read in the language in force, as the exhibition's do.
TEST(ScenarioSidesNames, ReadInTheLanguageInForce) {
    // The translations are shared by the whole process, so whatever an earlier test left is
    // cleared before the strings are loaded.
    mq::resetProcessState();
    auto& strings = mq::Translations::shared();
    strings.load(std::filesystem::path(MQ_CONTENT_DIR) / "strings");
    for (ExhibitionCountry side :
         {ExhibitionCountry::Dovra_11, ExhibitionCountry::Quellan_11, ExhibitionCountry::Tovar_11,
          ExhibitionCountry::Brevik_11, ExhibitionCountry::Ruvane_11}) {
        // The English name doubles as the text that is looked up in each language.
        const std::string english = Constants::GetExhibitionCountryName(static_cast<int>(side));
        strings.setLanguage("en");
        EXPECT_EQ(uiWords(english), english);
        for (const char* language : {"hi", "mr"}) {
            strings.setLanguage(language);
            const std::string shown = uiWords(english);
            EXPECT_EQ(shown.find("TEAM"), std::string::npos) << language << ": " << shown;
            EXPECT_FALSE(shown.empty()) << language;
        }
    }
    // The loop ends in the last language tried; later tests in the same process would otherwise
    // read their words in it.
    strings.setLanguage("en");
}
