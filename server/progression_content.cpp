/*
 * Reads the table of scenario events and expands each challenge's few figures into a full record
 * with two scorecards and its objectives. loadScenarioContent walks events, stages and challenges,
 * and challengeOf makes one challenge from the elevens that SideSheets finds. battingLines leaves
 * the wickets of each bowler in a vector that bowlingLines reads, so an innings must be batted
 * before it is bowled. One Spread, seeded from the challenge id, feeds the weights of both, so the
 * order of these calls fixes the figures.
 */
#include "progression_content.h"

#include "foundation/card.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace server {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kSide = 11;
constexpr int kBallsAnOver = 6;
constexpr int kStarsAChallenge = 3;
/// A stage opens once the event holds this share of the stars of the stages before it.
constexpr double kUnlockShare = 0.6;
/// Bowlers of a side: the last five of its batting order.
constexpr int kBowlers = 5;
constexpr int kMostOversABowler = 4;
/// Wickets down when the side that batted first finished its overs.
constexpr int kFirstInningsWickets = 6;
/// How the wickets of an innings fell, in order.
constexpr ScenarioBatsmanStatus kDismissals[] = {ScenarioBatsmanStatus::Caught, ScenarioBatsmanStatus::Bowled,
                                                 ScenarioBatsmanStatus::Caught, ScenarioBatsmanStatus::LBW,
                                                 ScenarioBatsmanStatus::RunOut, ScenarioBatsmanStatus::Caught,
                                                 ScenarioBatsmanStatus::Bowled, ScenarioBatsmanStatus::Caught,
                                                 ScenarioBatsmanStatus::LBW,    ScenarioBatsmanStatus::Caught};

// A missing file gives a null value and a malformed one a discarded value, as the parser is told
// not to throw. Neither is an object, so a caller can test is_object() for both.
json readJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return json();
    return json::parse(in, nullptr, false);
}

// Raised where the challenge id is not at hand; challengeOf catches it and throws a
// std::runtime_error with the id in front.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A side of a challenge: its key and its eleven in batting order, with their names.
struct Side {
    std::string key;
    std::vector<std::string> ids;
    std::vector<std::string> names;
};

// Finds the eleven of a side in steps: its key leads to a country number in Teams.json, the number
// to the name of a sheet, and the sheet to card ids. It keeps a reference to the catalogue, so the
// catalogue must outlive it.
class SideSheets {
public:
    SideSheets(const std::string& contentRoot, const model::RootCard& catalogue)
        : root_(fs::path(contentRoot) / "tables"), catalogue_(catalogue), teams_(readJson(root_ / "Teams.json")) {}

    Side side(const std::string& key) const {
        const json& countries = teams_.value("countries", json::object());
        // An unknown key leaves -1, while a country row without a number reads as -2, so such a
        // row is not taken for a match and the sheet stays empty.
        int country = -1;
        for (const auto& row : countries.value("_ExhibitionCountryData_ForChallenge_Data", json::array()))
            if (row.value("_ForChallenge_Key", "") == key) country = row.value("countryType", -1);
        std::string sheet;
        for (const auto& row : countries.value("countryData", json::array()))
            if (row.value("countryType", -2) == country) sheet = row.value("jsonFile", "");
        if (sheet.empty()) throw Fault("the side " + key + " has no squad sheet");
        Side side{key, {}, {}};
        for (const auto& id : readJson(root_ / (sheet + ".json")).value("cardid", json::array())) {
            const model::Card* card = find(id.get<std::string>());
            if (!card) throw Fault("the side " + key + " names a card the catalogue lacks");
            side.ids.push_back(textOr(card->id));
            side.names.push_back(textOr(card->name));
        }
        // The line builders index ids and names up to kSide - 1 with no check of their own, so a
        // side of another size is stopped here.
        if (side.ids.size() != kSide) throw Fault("the side " + key + " is not eleven");
        return side;
    }

    // A linear search. The pointer belongs to the catalogue; null means that no card has this id.
    const model::Card* find(const std::string& id) const {
        if (catalogue_.cards)
            for (const auto& card : *catalogue_.cards)
                if (card && card->id == id) return card.get();
        return nullptr;
    }

private:
    fs::path root_;
    const model::RootCard& catalogue_;
    json teams_;
};

/// An innings so far: the figures of the scorecard and who is in.
struct Innings {
    int runs = 0, wickets = 0, balls = 0;
};

/// A fixed spread of weights for a challenge, so that its scorecard reads like a real one:
/// the same challenge always gets the same figures.
struct Spread {
    std::uint32_t state;
    // Folds each byte of the id into the state with unsigned 32-bit arithmetic, which wraps in a
    // defined way, so one id gives one sequence. Adding, removing or reordering a call of next()
    // changes the later figures of the challenge.
    explicit Spread(const std::string& id) : state(2166136261u) {
        for (unsigned char ch : id) state = (state ^ ch) * 16777619u;
    }
    /// A factor in [0.4, 1.6).
    double next() {
        state = state * 1664525u + 1013904223u;
        return 0.4 + 1.2 * static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    }
};

// Splits total in proportion to the weights, rounding each part down and giving the remainder to
// the last, so that the parts add up to total. With total 10 and weights 1, 1, 1 the floors are 3,
// 3, 3 and the last becomes 4. The weights must have a sum above 0, as it is the divisor.
std::vector<int> share(int total, const std::vector<double>& weights) {
    double sum = 0;
    for (double w : weights) sum += w;
    std::vector<int> parts;
    int given = 0;
    for (double w : weights) {
        parts.push_back(static_cast<int>(std::floor(total * w / sum)));
        given += parts.back();
    }
    if (!parts.empty()) parts.back() += total - given;
    return parts;
}

/// The bowling lines of one innings by the side `bowling`, the bowler of the next over first.
std::vector<model::Player2> bowlingLines(const Side& bowling, const Innings& in, std::vector<int>& wicketsOf,
                                         Spread& spread) {
    const int overs = in.balls / kBallsAnOver;
    std::vector<int> spells(kBowlers, 0);
    // Given from the last bowler back, so that the first line (who bowls now) has the fewest.
    for (int o = 0; o < overs; ++o) {
        // Counts down through the five and starts again: 7 overs go to bowlers 4, 3, 2, 1, 0, 4,
        // 3, which gives spells of 1, 1, 1, 2, 2.
        int j = kBowlers - 1 - (o % kBowlers);
        if (spells[j] >= kMostOversABowler)
            j = static_cast<int>(std::min_element(spells.begin(), spells.end()) - spells.begin());
        ++spells[j];
    }
    std::vector<double> weights(spells.begin(), spells.end());
    // The 0.01 keeps the sum above zero when nobody has bowled, so share has a divisor. The runs
    // given follow the overs bowled, varied by the spread.
    for (double& w : weights) w = (w + 0.01) * spread.next();
    const std::vector<int> runs = share(in.runs, weights);
    std::vector<model::Player2> lines;
    for (int j = 0; j < kBowlers; ++j) {
        const int at = kSide - 1 - j;
        model::Player2 line;
        line.playername = bowling.names[at];
        line.cardid = bowling.ids[at];
        line.oversbowled = std::to_string(spells[j]);
        line.runsgiven = std::to_string(runs[j]);
        line.wicketstaken = std::to_string(wicketsOf[j]);
        line.maidenovers = "0";
        lines.push_back(std::move(line));
    }
    return lines;
}

/// The batting lines of an innings of `batting` against `bowling`; the pair at the crease
/// are lines `wickets` (on strike) and `wickets` + 1. `wicketsOf` counts each bowler's wickets.
std::vector<model::Player> battingLines(const Side& batting, const Side& bowling, const Innings& in,
                                        std::vector<int>& wicketsOf, Spread& spread) {
    std::vector<model::Player> lines(kSide);
    for (int i = 0; i < kSide; ++i) {
        lines[i].playername = batting.names[i];
        lines[i].cardid = batting.ids[i];
        lines[i].batsmanstatus = static_cast<int>(ScenarioBatsmanStatus::DidnotBat);
        for (Text* figure : {&lines[i].runsscored, &lines[i].ballsfaced, &lines[i].fourhit, &lines[i].sixhit})
            *figure = "0";
    }
    // Done before the early return, because bowlingLines reads five counts even for an innings
    // that has not begun.
    wicketsOf.assign(kBowlers, 0);
    if (in.balls == 0) return lines;
    const int batted = std::min(in.wickets + 2, kSide);
    std::vector<double> weights;
    std::vector<double> pace;
    for (int i = 0; i < batted; ++i) {
        weights.push_back((i < 3 ? 3.0 : i < 6 ? 2.0 : 1.0) * spread.next());
        // The balls follow the weight of the runs with a factor in [0.8, 1.2), so a high score
        // also takes many balls.
        pace.push_back(weights.back() * (0.8 + (spread.next() - 0.4) / 3));
    }
    // Extras make up about a twentieth of the total.
    const std::vector<int> runs = share(in.runs - in.runs / 20, weights);
    const std::vector<int> balls = share(in.balls, pace);
    for (int i = 0; i < batted; ++i) {
        model::Player& line = lines[i];
        const int r = runs[i], b = std::max(1, balls[i]);
        // Boundaries are limited by both runs and balls, so they do not add up to more than
        // either. For 65 runs off 40 balls: min(65 / 30, 40 / 4) = 2 sixes, then min((65 - 12) /
        // 12, 40 / 3) = 4 fours, 28 runs in all.
        const int sixes = std::min(r / 30, b / 4);
        const int fours = std::min((r - 6 * sixes) / 12, b / 3);
        line.runsscored = std::to_string(r);
        line.ballsfaced = std::to_string(b);
        line.fourhit = std::to_string(fours);
        line.sixhit = std::to_string(sixes);
        if (i < in.wickets) {
            const ScenarioBatsmanStatus how = kDismissals[i % std::size(kDismissals)];
            line.batsmanstatus = static_cast<int>(how);
            // Wickets go round the five bowlers in turn: batsmen 0 and 5 both fall to bowler 0,
            // who is index 10 of the bowling side.
            const int bowler = i % kBowlers;
            line.wickettaker1name = bowling.names[kSide - 1 - bowler];
            // A run-out is not credited to the bowler. With 6 wickets down the fifth is a run-out,
            // so the bowling lines show 5 wickets: 2, 1, 1, 1, 0.
            if (how != ScenarioBatsmanStatus::RunOut) ++wicketsOf[bowler];
            if (how == ScenarioBatsmanStatus::Caught || how == ScenarioBatsmanStatus::RunOut)
                line.wickettaker2name = bowling.names[(i * 3 + 1) % kSide];
        } else {
            line.batsmanstatus = static_cast<int>(i == in.wickets ? ScenarioBatsmanStatus::NotOutOnStrike
                                                                  : ScenarioBatsmanStatus::NotOutOffStrike);
        }
    }
    return lines;
}

model::Team1bat battingCard(const Side& side, const Innings& in, std::vector<model::Player> lines) {
    model::Team1bat card;
    card.teamname = side.key;
    card.teamruns = std::to_string(in.runs);
    card.teamballs = std::to_string(in.balls);
    card.teamwickets = std::to_string(in.wickets);
    card.players = std::move(lines);
    return card;
}

int number(const Text& text) { return text ? std::atoi(text->c_str()) : 0; }

std::string plural(int n, const std::string& one, const std::string& many) {
    return n == 1 ? "a " + one : std::to_string(n) + " " + many;
}

// Turns a type and a count n into an objective. The player kinds put their target into player and
// the striker's name into the title; the team kinds put it into the objective itself. The player
// is attached either way, so a team objective carries the striker's name and id too.
model::Secondarychallenge secondary(const json& row, const model::Player& striker) {
    model::Secondarychallenge s;
    const int type = row.value("type", -1), n = row.value("n", 0);
    s.secondarytype = type;
    const std::string name = textOr(striker.playername);
    model::Player5 player;
    player.playername = striker.playername;
    player.playerid = striker.cardid;
    switch (static_cast<ScenarioSecondaryChallengeType>(type)) {
    case ScenarioSecondaryChallengeType::PlayerFours:
        player.targetfours = n;
        s.title = name + ": hit " + plural(n, "four", "fours");
        break;
    case ScenarioSecondaryChallengeType::PlayerSix:
        player.targetsix = n;
        s.title = name + ": hit " + plural(n, "six", "sixes");
        break;
    case ScenarioSecondaryChallengeType::PlayerRuns:
        player.targetruns = n;
        s.title = name + ": score " + std::to_string(n) + " runs";
        break;
    case ScenarioSecondaryChallengeType::PlayerNotout:
        player.notout = true;
        s.title = name + ": stay not out";
        break;
    case ScenarioSecondaryChallengeType::TeamFours:
        s.numoffour = n;
        s.title = "Hit " + plural(n, "four", "fours");
        break;
    case ScenarioSecondaryChallengeType::TeamSix:
        s.numofsix = n;
        s.title = "Hit " + plural(n, "six", "sixes");
        break;
    case ScenarioSecondaryChallengeType::TeamWicketslose:
        s.wicketslose = n;
        s.title = n == 0 ? std::string("Lose no wicket")
                         : "Lose at most " + std::to_string(n) + (n == 1 ? " wicket" : " wickets");
        break;
    default:
        throw Fault("a secondary objective of a kind the table does not offer");
    }
    s.player = std::move(player);
    return s;
}

// Reads the starting figures back from the text of the scorecard line, so that objective and
// scorecard agree. Callers pass 0 and 0 where the target belongs to the pair or the team.
model::Player1 named(const model::Player& line, int runs, int balls) {
    model::Player1 p;
    p.playername = line.playername;
    p.playerid = line.cardid;
    p.targetruns = runs;
    p.targetballs = balls;
    p.startrun = number(line.runsscored);
    p.startball = number(line.ballsfaced);
    p.startsix = number(line.sixhit);
    p.startfour = number(line.fourhit);
    return p;
}

model::ProgressionChallenge challengeOf(const json& row, const std::string& series, const SideSheets& sheets) {
    const std::string id = row.value("id", "");
    try {
        model::ProgressionChallenge c;
        c.challengeid = id;
        c.id = id;
        c.challengetitle = row.value("title", "");
        c.challengetype = row.value("type", -1);
        c.matchbio = row.value("bio", "");
        c.matchdate = row.value("date", "");
        c.matchtime = row.value("time", "day");
        c.matchnumber = row.value("match", "");
        c.seriesname = series;
        c.stadiumname = row.value("venue", "");
        c.userteam = row.value("user", "");
        c.oppteam = row.value("opp", "");
        c.matchovers = row.value("overs", 20);
        const Side user = sheets.side(*c.userteam), opp = sheets.side(*c.oppteam);
        const auto at = row.value("at", std::vector<int>{}), need = row.value("need", std::vector<int>{});
        // The three figures are runs, wickets and balls so far, the two are runs and balls of the
        // target. With 60, 2, 48 and 50, 36 the side is 60 for 2 after 8 overs and wants 50 from
        // 36 balls.
        if (at.size() != 3 || need.size() != 2) throw Fault("its position needs runs, wickets, balls and a target");
        const Innings now{at[0], at[1], at[2]};
        const int targetRuns = need[0], targetBalls = need[1];
        const int inningsBalls = c.matchovers * kBallsAnOver;
        // The balls must make whole overs, since bowlingLines divides them by six, and position
        // plus target must fit the innings: of the 120 balls in 20 overs, a position at 48 leaves
        // at most 72 for the target. Up to 8 wickets, the lines of striker and partner both lie
        // inside the eleven.
        if (now.wickets < 0 || now.wickets > 8 || now.balls % kBallsAnOver != 0 ||
            now.balls + targetBalls > inningsBalls)
            throw Fault("its position does not fit its overs");
        const bool userFirst = row.value("bats", "first") == "first";

        std::vector<int> wickets;
        model::Scorecard card;
        Spread spread(id);
        // The user's innings is drawn first whichever side batted first. Its bowling must follow
        // at once, because the next battingLines resets the wickets for the other innings.
        const auto userLines = battingLines(user, opp, now, wickets, spread);
        const auto userBowled = bowlingLines(opp, now, wickets, spread);
        if (userFirst) {
            card.team1bat = battingCard(user, now, userLines);
            card.team1ball = model::Team1ball{opp.key, userBowled};
            const Innings none;
            card.team2bat = battingCard(opp, none, battingLines(opp, user, none, wickets, spread));
            card.team2ball = model::Team2ball{bowlingLines(user, none, wickets, spread)};
        } else {
            // The side that batted first made one short of what the chase still needs.
            const Innings first{now.runs + targetRuns - 1, kFirstInningsWickets, inningsBalls};
            // With 100 runs made and 41 needed, the first innings stands at 140, so the chase is
            // won at 141.
            const auto firstLines = battingLines(opp, user, first, wickets, spread);
            card.team1bat = battingCard(opp, first, firstLines);
            card.team1ball = model::Team1ball{user.key, bowlingLines(user, first, wickets, spread)};
            card.team2bat = battingCard(user, now, userLines);
            card.team2ball = model::Team2ball{userBowled};
        }
        c.scorecard = std::move(card);

        const model::Player& striker = userLines[now.wickets];
        const model::Player& partner = userLines[now.wickets + 1];
        List<model::Secondarychallenge> secondaries;
        for (const auto& s : row.value("secondary", json::array()))
            ensure(secondaries).push_back(secondary(s, striker));
        // The progress records have a flag for each of two secondary objectives, and with the
        // primary one they make up the three stars of a challenge.
        if (sizeOf(secondaries) != 2) throw Fault("it needs two secondary objectives");
        const std::string balls = std::to_string(targetBalls) + " balls";
        model::Battingchallenge objectives;
        switch (static_cast<ScenarioPrimaryChallengeType>(c.challengetype)) {
        // The target is the striker's alone, so the start runs and balls are his own and the
        // target sits in player1. In the other two kinds they are the team's, and the target sits
        // on the objective.
        case ScenarioPrimaryChallengeType::SingleTarget: {
            model::Primarychallenge p;
            p.title = textOr(striker.playername) + ": " + std::to_string(targetRuns) + " more runs in " + balls;
            p.startrun = number(striker.runsscored);
            p.startballs = number(striker.ballsfaced);
            p.startwicket = now.wickets;
            p.player1 = named(striker, targetRuns, targetBalls);
            objectives.singletarget = model::Singletarget{std::move(p), std::move(secondaries)};
            break;
        }
        case ScenarioPrimaryChallengeType::Partnership: {
            model::Primarychallenge2 p;
            p.title = "Add " + std::to_string(targetRuns) + " runs together in " + balls + " without losing a wicket";
            p.startrun = now.runs;
            p.startballs = now.balls;
            p.startwicket = now.wickets;
            p.targetruns = targetRuns;
            p.targetballs = targetBalls;
            p.player1 = named(striker, 0, 0);
            p.player2 = named(partner, 0, 0);
            objectives.partnership = model::Partnership{std::move(p), std::move(secondaries)};
            break;
        }
        case ScenarioPrimaryChallengeType::Chase: {
            model::Primarychallenge3 p;
            p.title = "Score " + std::to_string(targetRuns) + " runs in " + balls;
            p.startrun = now.runs;
            p.startballs = now.balls;
            p.startwicket = now.wickets;
            p.targetruns = targetRuns;
            p.targetballs = targetBalls;
            p.wicketsleft = 10 - now.wickets;
            p.player1 = named(striker, 0, 0);
            p.player2 = named(partner, 0, 0);
            objectives.chase = model::Chase{std::move(p), std::move(secondaries)};
            break;
        }
        default:
            throw Fault("its kind is not one that passes or fails");
        }
        c.battingchallenge = std::move(objectives);
        return c;
    } catch (const Fault& f) { throw std::runtime_error("the scenario challenge " + id + ": " + f.what()); }
}

} // namespace

// The pointer leads into events, so it holds while the content lives and events is not changed;
// null when the id is unknown.
const model::ProgressionEvent* ScenarioContent::event(const std::string& id) const {
    for (const auto& e : events)
        if (e.eventid == id) return &e;
    return nullptr;
}

std::shared_ptr<const ScenarioContent> loadScenarioContent(const std::string& contentRoot,
                                                           const model::RootCard& catalogue) {
    auto content = std::make_shared<ScenarioContent>();
    const json table = readJson(fs::path(contentRoot) / "tables" / "events" / "Scenarios.json");
    // A missing or malformed table gives content without events. Once the table reads, a bad
    // challenge or an unknown reward card throws and no content is returned.
    if (!table.is_object()) return content;
    const SideSheets sheets(contentRoot, catalogue);
    for (const auto& row : table.value("events", json::array())) {
        model::ProgressionEvent event;
        event.eventid = event.id = row.value("eventid", "");
        event.eventname = row.value("eventname", "");
        event.teamratingrequired = row.value("teamratingrequired", 0);
        event.coinsrequired = row.value("coinsrequired", 0);
        event.cashrequired = row.value("cashrequired", 0);
        event.isnew = row.value("isnew", false);
        event.background = "";
        const std::string series = row.value("series", "");
        model::UserProgressionStageResponse stages;
        stages.eventid = event.eventid;
        stages.eventname = event.eventname;
        int challenges = 0;
        for (const auto& stageRow : row.value("stages", json::array())) {
            model::UserProgressionStageResponse::Stage stage;
            for (const auto& c : stageRow.value("challenges", json::array())) {
                model::ProgressionChallenge challenge = challengeOf(c, series, sheets);
                model::UserProgressionChallenge slot;
                slot.index = sizeOf(stage.challenges);
                // Taken before the challenge is moved into the map. The slot keeps the id and the
                // position, and the full record is found by that id; a later row with the same id
                // replaces the earlier record.
                slot.challengeid = challenge.challengeid;
                ensure(stage.challenges).push_back(slot);
                content->challenges[textOr(challenge.challengeid)] = std::move(challenge);
                ++challenges;
            }
            stage.starstounlock = static_cast<int>(std::ceil(kUnlockShare * kStarsAChallenge * challenges - 1e-9));
            const json reward = stageRow.value("reward", json::object());
            model::UserProgressionStageResponse::Stagerewards rewards;
            rewards.index = sizeOf(stages.stages);
            rewards.coins = reward.value("coins", 0);
            rewards.cash = reward.value("cash", 0);
            // Makes the list present even for a stage that gives no cards; the push_back below
            // dereferences it.
            ensure(rewards.cards);
            for (const auto& id : reward.value("cards", json::array())) {
                const model::Card* card = sheets.find(id.get<std::string>());
                if (!card)
                    throw std::runtime_error("a stage reward of " + textOr(event.eventid) + " names an unknown card");
                rewards.cards->push_back({card->id, card->tier});
            }
            stage.stagerewards = std::move(rewards);
            ensure(stages.stages).push_back(std::move(stage));
        }
        event.totalstages = sizeOf(stages.stages);
        event.totalchallenges = challenges;
        // Rounded down when the stages differ in size: 10 challenges in 3 stages give 3. The test
        // avoids a division by zero for an event without stages.
        event.challengesperstage = event.totalstages > 0 ? challenges / event.totalstages : 0;
        event.totalstars = kStarsAChallenge * challenges;
        // Must come before event is moved on the next line, as its id is the key. progressOf
        // relies on each published event having a template.
        content->templates[textOr(event.eventid)] = std::move(stages);
        content->events.push_back(std::move(event));
    }
    return content;
}

} // namespace server
