/*
 * Turns a match's inputs into the addresses of the art both sides wear, without touching a scene.
 * planDressing() first chooses a path from the game mode, then hands the plan to the one helper
 * that fills that path's fields. The helpers share no state: catalogues and inputs are read-only,
 * and chance enters through the caller's `draw`. A field that no helper fills stays empty, which
 * tells the scene to keep what it wears.
 */
#include "match/presentation/dressing/dress_plan.h"

#include "modes/tournaments/model/tournament_records.h"
#include "teams/model/customisation.h"

namespace match {

namespace {

// Only these two classes have a ball, bat or flag catalogue. Class 2 therefore gives an empty
// address for those items, while jerseyOf() handles it differently.
constexpr int kStandard = 0, kPremium = 1;
/// The graphics levels that wear the high-resolution jerseys.
constexpr int kHighQuality = 2;
/// The ball of every match against the computer, and the bats offline (0 .. kOfflineBats - 1).
constexpr int kComputerBall = 1;
constexpr int kOfflineBats = 3;

/// A ball, bat or flag of class 0 or 1 from its catalogue; any other class leaves it unchanged.
template <class Catalogue, class Get>
std::string classed(const model::ItemClasses<Catalogue>& catalogues, WornItem item, Get get) {
    if (item.itemClass != kStandard && item.itemClass != kPremium) return "";
    return get(item.itemClass == kPremium ? catalogues.premium : catalogues.standard, item.index);
}

// The accessor is passed in because each catalogue names its own: GetBallTexture, GetTexture or
// GetFlagTexture. classed() keeps the class check in one place for all three.
std::string ballOf(const model::CustomisationCatalogue& c, WornItem item) {
    return classed(c.balls, item, [](const auto& cat, int i) { return cat.GetBallTexture(i); });
}
std::string batOf(const model::CustomisationCatalogue& c, WornItem item) {
    return classed(c.bats, item, [](const auto& cat, int i) { return cat.GetTexture(i); });
}
std::string flagOf(const model::CustomisationCatalogue& c, WornItem item) {
    return classed(c.flags, item, [](const auto& cat, int i) { return cat.GetFlagTexture(i); });
}

/// The national kit of a side: the first of the list for that team, or the list's first.
const model::ExhibitionContainer* nationalKitOf(const model::CustomisationCatalogue& c, ExhibitionCountry team) {
    const auto& kits = c.exhibition.exhibitionContainer;
    // Null comes back only when there are no kits at all, so callers must test it. The pointer
    // otherwise refers into the catalogue and lives no longer than that list.
    if (!kits || kits->empty()) return nullptr;
    for (const auto& kit : *kits)
        if (kit.team_name == team) return &kit;
    return &kits->front();
}

void customisation(const DressInputs& in, const model::CustomisationCatalogue& c, DressPlan& plan) {
    // The ball and the bat are the batting side's; the jerseys go by side.
    const WornKit& batting = in.userBowls ? in.opponent : in.user;
    // With userBowls true the opponent bats, so the ball and bat come from in.opponent and the
    // fielding jersey from in.user. With false the two swap.
    const WornKit& fielding = in.userBowls ? in.user : in.opponent;
    plan.ball = ballOf(c, batting.ball);
    plan.bat = batOf(c, batting.bat);
    plan.fieldingJersey = jerseyOf(c, fielding.jersey);
    plan.battingJersey = jerseyOf(c, batting.jersey);
    // Flags follow the user and the opponent, not who bats, so they do not change ends when the
    // innings does.
    plan.ownFlag = flagOf(c, in.user.flag);
    plan.otherFlag = flagOf(c, in.opponent.flag);
}

void nationalKits(const DressInputs& in, const model::CustomisationCatalogue& c, const std::function<int(int)>& draw,
                  DressPlan& plan) {
    plan.ball = c.balls.standard.GetBallTexture(kComputerBall);
    const auto* batting = nationalKitOf(c, in.userBowls ? in.opponentCountry : in.userCountry);
    const auto* fielding = nationalKitOf(c, in.userBowls ? in.userCountry : in.opponentCountry);
    // Levels 2 and 3 take the high-resolution jersey, 0 and 1 the low one.
    bool high = in.quality >= kHighQuality;
    auto jersey = [&](const model::ExhibitionContainer* kit) {
        return kit ? textOr(high ? kit->jerseyHighTexture_addr : kit->jerseylowTexture_addr) : "";
    };
    if (batting) plan.ownFlag = textOr(batting->FlagTexture);
    plan.battingJersey = jersey(batting);
    if (fielding) plan.otherFlag = textOr(fielding->FlagTexture);
    plan.fieldingJersey = jersey(fielding);
    // Offline the bat is drawn from standard entries 0 to 2. Otherwise it comes from the bought
    // bats, or is standard entry 0 when there are none. The empty list must be ruled out before
    // drawing, since draw(0) would have no valid result.
    if (in.offline) {
        plan.bat = c.bats.standard.GetTexture(draw(kOfflineBats));
    } else if (in.boughtBats.empty()) {
        plan.bat = c.bats.standard.GetTexture(0);
    } else {
        const auto& bat = in.boughtBats[static_cast<std::size_t>(draw(static_cast<int>(in.boughtBats.size())))];
        // The bought pattern's value serves as the index and its type as the class, so a type
        // other than 0 or 1 yields no bat address.
        plan.bat = batOf(c, {bat.value, bat.type});
    }
}

void tournament(const DressInputs& in, const model::CustomisationCatalogue& c,
                const model::TornamentDataHolderScriptable* tournaments, const std::function<int(int)>& draw,
                DressPlan& plan) {
    // Ball and bat are the user's own here, whichever side bats; only the jerseys depend on the
    // clubs.
    plan.ball = ballOf(c, in.user.ball);
    plan.bat = batOf(c, in.user.bat);
    // Without tournament data the ball and bat already planned are kept and both jerseys stay
    // empty.
    if (!tournaments) return;
    auto fieldingClub = in.userBowls ? in.userClub : in.opponentClub;
    auto battingClub = in.userBowls ? in.opponentClub : in.userClub;
    plan.fieldingJersey = tournaments->GetJerseyTexture(fieldingClub, in.quality);
    plan.battingJersey = tournaments->GetJerseyTexture(battingClub, in.quality);
    // The one club with a special kit set wears the jersey its fixture calls for.
    constexpr auto kSpecialKitClub = ExhibitionTournamentClubTeams::VAZ_BANGLORE_2020;
    constexpr int kPercent = 100;
    if (in.tournamentType != TournamentType::VAZ_2020 || !in.tournamentRun) return;
    if (fieldingClub != kSpecialKitClub && battingClub != kSpecialKitClub) return;
    // An earlier choice is passed in and the result goes back in specialJersey, so the caller can
    // keep it for the next fixture of the run. The lambda lets the callee draw 0 to 99 only if it
    // needs to. The result also replaces the club jersey set above, so this must come after the
    // two GetJerseyTexture() calls.
    plan.specialJersey = tournaments->GetBangloreJersey(*in.tournamentRun, in.fixture, in.earlierSpecialJersey,
                                                        in.quality, [&draw] { return draw(kPercent); });
    (fieldingClub == kSpecialKitClub ? plan.fieldingJersey : plan.battingJersey) = plan.specialJersey;
}

} // namespace

// Unlike classed(), this never refuses a class: a jersey of class 2 and index 4 is looked up as
// standard jersey 4.
std::string jerseyOf(const model::CustomisationCatalogue& catalogue, WornItem jersey) {
    const auto& c = jersey.itemClass == kPremium ? catalogue.jerseys.premium : catalogue.jerseys.standard;
    return c.GetJerseyTexture(jersey.index);
}

DressPlan planDressing(const DressInputs& in, const model::CustomisationCatalogue& catalogue,
                       const model::TornamentDataHolderScriptable* tournaments, const std::function<int(int)>& draw) {
    DressPlan plan;
    switch (in.mode) {
    case GameMode::EXHIBITION_MATCH:
        // The tournament flag is tested first because vsComputer may be true as well; a tournament
        // match against the computer must still wear club kits.
        plan.path = in.tournament   ? DressPath::Tournament
                    : in.vsComputer ? DressPath::NationalKit
                                    : DressPath::Customisation;
        break;
    case GameMode::Score:
    case GameMode::WAGER_MATCH:
    case GameMode::LEAGUE:
        plan.path = DressPath::Customisation;
        break;
    case GameMode::SCENARIO:
    case GameMode::ASIA_CUP_2018:
        plan.path = DressPath::NationalKit;
        break;
    // These modes keep the default path, Nothing, so the plan is returned with every address
    // empty.
    case GameMode::NetPractice:
    case GameMode::VAZ:
    case GameMode::FTUE:
        break;
    }
    switch (plan.path) {
    case DressPath::Customisation:
        customisation(in, catalogue, plan);
        break;
    case DressPath::NationalKit:
        nationalKits(in, catalogue, draw, plan);
        break;
    case DressPath::Tournament:
        tournament(in, catalogue, tournaments, draw, plan);
        break;
    case DressPath::Nothing:
        break;
    }
    return plan;
}

} // namespace match
