/*
 * Resumes a match from a stored scorecard and judges its primary and secondary challenges.
 * HandleScenarioGameDataFill loads the limits, the score so far and the player rows into Gamedata,
 * and keeps the team's starting figures in _CurrScenarioTeamInfoConatainer. The checks then
 * measure progress from a starting point, taken from the challenge itself, the stored rows or that
 * container, so the fill has to run before them. The value of challengetype selects which branch
 * of battingchallenge is read, and a missing branch makes the primary pass and fail checks both
 * answer false.
 */
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/scenario_models.h"

#include <algorithm>
#include <cstdlib>

namespace {
/// Scorecard figures travel as decimal text; anything else counts as 0.
int number(const Text& text) { return text ? std::atoi(text->c_str()) : 0; }

/// The batting and bowling sides of the user's innings, whichever of the two it is.
struct UserInnings {
    // These pointers borrow from the challenge's scorecard and must not outlive it. They stay null
    // when the user's innings is not on the card, so test batting before reading the three team
    // figures.
    const Text* teamruns = nullptr;
    const Text* teamballs = nullptr;
    const Text* teamwickets = nullptr;
    const std::vector<model::Player>* batting = nullptr;
    const std::vector<model::Player2>* bowling = nullptr;
};

// Decided by comparing team names. A missing first innings also gives false, which sends
// userInnings on to the second one.
bool battedFirst(const model::ProgressionChallenge& p) {
    return p.scorecard && p.scorecard->team1bat && p.scorecard->team1bat->teamname == p.userteam;
}

UserInnings userInnings(const model::ProgressionChallenge& p) {
    // Static so that pointers to them stay valid after the return. They let a side without player
    // rows look like an innings with no players, while a null batting pointer still means no
    // innings was found.
    static const std::vector<model::Player> noBatsmen;
    static const std::vector<model::Player2> noBowlers;
    UserInnings in;
    if (!p.scorecard) return in;
    const auto& card = *p.scorecard;
    if (battedFirst(p)) {
        in.teamruns = &card.team1bat->teamruns;
        in.teamballs = &card.team1bat->teamballs;
        in.teamwickets = &card.team1bat->teamwickets;
        in.batting = card.team1bat->players ? &*card.team1bat->players : &noBatsmen;
        // The bowling rows carry the same team number as the batting rows they belong to:
        // team1ball goes with team1bat.
        in.bowling = card.team1ball && card.team1ball->players ? &*card.team1ball->players : &noBowlers;
    } else if (card.team2bat) {
        in.teamruns = &card.team2bat->teamruns;
        in.teamballs = &card.team2bat->teamballs;
        in.teamwickets = &card.team2bat->teamwickets;
        in.batting = card.team2bat->players ? &*card.team2bat->players : &noBatsmen;
        in.bowling = card.team2ball && card.team2ball->players ? &*card.team2ball->players : &noBowlers;
    }
    return in;
}

// Counts from the start of the innings, including balls played before the user took over: 300 in
// total with 120 remaining gives 180. The challenges' startballs is subtracted from this figure.
int bowled(const Gamedata& g) { return g.TotalChallengeBalls - g.RemainingBalls; }
} // namespace

// Returns a borrowed pointer into the container, or null when the controller, the container or the
// challenge is absent. The other scenario methods rely on that null to stop early.
const model::ProgressionChallenge* EventsHandler::scenario() const {
    const model::Container* c = _StateControllerRef ? _StateControllerRef->container.get() : nullptr;
    return c && c->progressionChallenge ? c->progressionChallenge.get() : nullptr;
}

// Needs _StateControllerRef to be set, since it is dereferenced here without a test. General
// challenge limits are written first, then replaced by the scorecard's figures if there is one,
// and the batsman and bowler records are filled last.
void EventsHandler::HandleScenarioGameDataFill() {
    Gamedata& g = gameDataRef();
    const model::ProgressionChallenge* p = scenario();
    model::Container* c = _StateControllerRef->container.get();
    if (c && c->user) g.userDeckList = c->user->userDeck;
    // A response without a challenge leaves challengeData as it was, and the totals below are then
    // taken from that earlier value.
    if (c && c->opponentResponse && c->opponentResponse->challenge) challengeData = *c->opponentResponse->challenge;
    g.TotalChallengeRuns = challengeData ? challengeData->runs : 0;
    g.TotalChallengeBalls = challengeData ? challengeData->balls : 0;
    g.TOTAL_OVERS = g.TotalChallengeBalls / 6;
    g.isGameOver = false;
    g.CreateScoreRecords();
    // Without a first innings on the card there is nothing to resume, so the totals from
    // challengeData stand.
    if (!p || !p->scorecard || !p->scorecard->team1bat) return;

    constexpr int kSettingTotal = 500;
    constexpr int kChaseBalls = 300;
    const UserInnings in = userInnings(*p);
    // A side batting first has no target to chase, so a fixed total is used and the length comes
    // from matchovers: 20 overs give 120 balls. A chasing side gets its target from the first
    // innings and a fixed 300 balls, which makes TOTAL_OVERS 50.
    if (battedFirst(*p)) {
        g.TotalChallengeRuns = kSettingTotal;
        g.TotalChallengeBalls = p->matchovers * 6;
        _CurrScenarioTeamInfoConatainer = {};
    } else {
        // The chase needs one run more than the first innings made: 250 becomes a target of 251.
        g.TotalChallengeRuns = number(p->scorecard->team1bat->teamruns) + 1;
        g.TotalChallengeBalls = kChaseBalls;
    }
    // Worked out again because both branches above have replaced TotalChallengeBalls.
    g.TOTAL_OVERS = g.TotalChallengeBalls / 6;
    if (in.batting) {
        g.TeamRuns = number(*in.teamruns);
        // The stored teamballs is a count of balls, not overs: 180 used out of 300 leaves 120. It
        // has to follow the choice of TotalChallengeBalls above.
        g.RemainingBalls = g.TotalChallengeBalls - number(*in.teamballs);
        g.TeamWickets = static_cast<std::uint32_t>(number(*in.teamwickets));
        // Snapshot of the team at the moment the user takes over. The secondary team challenges
        // subtract it, so that fours, sixes and wickets from before that moment do not count.
        auto& start = _CurrScenarioTeamInfoConatainer;
        start._TeamStartBall = number(*in.teamballs);
        start._TeamStartRun = g.TeamRuns;
        start._TeamStartWicket = static_cast<int>(g.TeamWickets);
        start._TeamStartFour = start._TeamStartSix = 0;
        // The team's starting boundaries are added up from the batsmen's rows, unlike runs, balls
        // and wickets, which are read from the team's own figures.
        for (const auto& row : *in.batting) {
            start._TeamStartFour += number(row.fourhit);
            start._TeamStartSix += number(row.sixhit);
        }
    }
    // Comes after the resumed score is in place: a target of 251 with 180 already made leaves 71.
    g.RemainingScore = g.TotalChallengeRuns - g.TeamRuns;
    g.RemainingWickets = static_cast<std::uint32_t>(kWicketsInInnings) - g.TeamWickets;

    g.strikerBatsmanIndex = g.nonStrikerBatsmanIndex = 0;
    // Scorecard row i fills batsman record i, up to kPlayersInSide. A batsman who has not batted
    // is marked off the field and keeps the rest of his record untouched.
    for (int i = 0; in.batting && i < static_cast<int>(in.batting->size()) && i < kPlayersInSide; ++i) {
        const model::Player& row = (*in.batting)[i];
        BatsmanScoreContainer& record = g.batsmanContainerList[i];
        const auto status = static_cast<ScenarioBatsmanStatus>(row.batsmanstatus);
        if (status == ScenarioBatsmanStatus::DidnotBat) {
            record.isOnField = false;
            continue;
        }
        record.ball = number(row.ballsfaced);
        record.run = number(row.runsscored);
        record.numberOfFours = number(row.fourhit);
        record.numberOfSixes = number(row.sixhit);
        g.numOfFours += record.numberOfFours;
        g.numOfSixes += record.numberOfSixes;
        record.isOnField = true;
        // Runs before the status is examined, so batsmen who are already out enter this list as
        // well as the two at the crease.
        g.onFieldBatsmanList.push_back(i);
        switch (status) {
        case ScenarioBatsmanStatus::Bowled:
            record.isout = true;
            break;
        case ScenarioBatsmanStatus::Caught:
            record.isout = record.isOutByCatch = true;
            // The second wicket taker is stored as the fielder, here and for a run-out; the first
            // one becomes bowlerName below.
            record.catchFielderName = textOr(row.wickettaker2name);
            break;
        case ScenarioBatsmanStatus::LBW:
            record.isout = record.isLBWOUT = true;
            break;
        case ScenarioBatsmanStatus::RunOut:
            record.isout = record.isRUNOUT = true;
            record.catchFielderName = textOr(row.wickettaker2name);
            break;
        // The two not-out statuses set who is on strike. If neither row is present, both indexes
        // keep the 0 given before the loop.
        case ScenarioBatsmanStatus::NotOutOnStrike:
            g.strikerBatsmanIndex = i;
            break;
        case ScenarioBatsmanStatus::NotOutOffStrike:
            g.nonStrikerBatsmanIndex = i;
            break;
        default:
            break;
        }
        if (record.isout) record.bowlerName = textOr(row.wickettaker1name);
    }

    for (auto& record : g.bowlerContainerList) record.Reset();
    for (int i = 0; i < kPlayersInSide; ++i) g.bowlerContainerList[i].cardIndex = i;
    g.bowlerIndexes.clear();
    const auto& deck = FieldingDeck();
    g.oppBowlerIndex = 0;
    // Bowling rows are matched to deck slots by card id, because the card's order need not be the
    // deck's. Figures are stored under the deck slot, and a player without a bowling row gets no
    // entry in the bowler lists.
    for (int i = 0; i < static_cast<int>(deck.size()) && i < kPlayersInSide; ++i) {
        if (!deck[i] || !in.bowling) continue;
        for (std::size_t r = 0; r < in.bowling->size(); ++r) {
            const model::Player2& row = (*in.bowling)[r];
            if (row.cardid != deck[i]->id) continue;
            BowlerContainer& b = g.bowlerContainerList[i];
            b.wickets = number(row.wicketstaken);
            b.balls = number(row.oversbowled) * 6;
            b.runs = number(row.runsgiven);
            b.maidenOvers = number(row.maidenovers);
            g.onFieldBowlerList.push_back(i);
            g.bowlerIndexes.push_back(i);
            // The first row on the card is taken as the current bowler. If it matches no deck
            // card, the index stays at 0.
            if (r == 0) g.oppBowlerIndex = i;
            break;
        }
    }
    // Called last, once the bowlers' figures and index lists above are complete.
    UpdateBowlerList(deck);
}

// Finds the card's position in the user's deck and returns the batsman record at that same
// position. The fill stores scorecard row i in record i, so deck and batting rows must share one
// order. The pointer is borrowed from Gamedata, and null means that no card matched or no user is
// loaded.
const BatsmanScoreContainer* EventsHandler::GetBatsmanScoreContainerByCardId(const std::string& id_) const {
    const Gamedata& g = gameDataRef();
    const model::Container* c = _StateControllerRef->container.get();
    if (!c || !c->user) return nullptr;
    const auto& deck = c->user->userDeck;
    for (int i = 0; i < static_cast<int>(deck.size()) && i < static_cast<int>(g.batsmanContainerList.size()); ++i)
        if (deck[i] && textOr(deck[i]->id) == id_) return &g.batsmanContainerList[i];
    return nullptr;
}

// Returns the stored scorecard row, which holds the batsman's figures from before the user took
// over, not the live ones. IsSecondaryChallegngePass uses it as the starting point.
const model::Player* EventsHandler::GetBattingPlayerData(const std::string& id_) const {
    const model::ProgressionChallenge* p = scenario();
    if (!p) return nullptr;
    const UserInnings in = userInnings(*p);
    if (!in.batting) return nullptr;
    for (const auto& row : *in.batting)
        if (textOr(row.cardid) == id_) return &row;
    return nullptr;
}

// Passing needs the target runs within the ball limit, counted from the challenge's own start
// figures. It can hold at the same moment as IsScenarionPrimaryChallengeFail: on the last
// permitted ball with the target reached, both return true, so the order in which a caller asks
// them matters.
bool EventsHandler::IsScenarionPrimaryChallengePass() const {
    const model::ProgressionChallenge* p = scenario();
    if (!p || !p->battingchallenge) return false;
    const Gamedata& g = gameDataRef();
    const auto& bc = *p->battingchallenge;
    switch (static_cast<ScenarioPrimaryChallengeType>(p->challengetype)) {
    case ScenarioPrimaryChallengeType::SingleTarget: {
        if (!bc.singletarget || !bc.singletarget->primarychallenge) return false;
        const auto& pc = *bc.singletarget->primarychallenge;
        if (!pc.player1) return false;
        const BatsmanScoreContainer* r = GetBatsmanScoreContainerByCardId(textOr(pc.player1->playerid));
        if (!r || r->isout) return false;
        // The last permitted ball still counts: with startballs 20 and targetballs 30, a batsman
        // at 50 balls can pass and at 51 cannot. A targetballs of 0 means no limit.
        if (pc.player1->targetballs > 0 && r->ball - pc.startballs > pc.player1->targetballs) return false;
        // Measures runs added since the start: with startrun 40 and targetruns 50, the batsman's
        // own score must reach 90.
        return r->run - pc.startrun >= pc.player1->targetruns;
    }
    case ScenarioPrimaryChallengeType::Partnership: {
        if (!bc.partnership || !bc.partnership->primarychallenge) return false;
        const auto& pc = *bc.partnership->primarychallenge;
        // Checked access: an index outside the list throws instead of reading a wrong record.
        const auto& striker = g.batsmanContainerList.at(g.strikerBatsmanIndex);
        const auto& other = g.batsmanContainerList.at(g.nonStrikerBatsmanIndex);
        if (striker.isout || other.isout) return false;
        if (pc.targetballs > 0 && bowled(g) - pc.startballs > pc.targetballs) return false;
        // Judged on the team's total, so extras scored during the partnership help to reach the
        // target.
        return g.TeamRuns - pc.startrun >= pc.targetruns;
    }
    case ScenarioPrimaryChallengeType::Chase: {
        if (!bc.chase || !bc.chase->primarychallenge) return false;
        const auto& pc = *bc.chase->primarychallenge;
        if (pc.targetballs > 0 && bowled(g) - pc.startballs > pc.targetballs) return false;
        return g.TeamRuns - pc.startrun >= pc.targetruns;
    }
    default:
        return false;
    }
}

// Failing uses >= on the ball limit where passing uses >, so the attempt is over as soon as the
// last permitted ball is bowled. With 30 balls allowed, 30 used is a fail here unless the caller
// has already accepted a pass.
bool EventsHandler::IsScenarionPrimaryChallengeFail() const {
    const model::ProgressionChallenge* p = scenario();
    if (!p || !p->battingchallenge) return false;
    const Gamedata& g = gameDataRef();
    const auto& bc = *p->battingchallenge;
    const int wickets = challengeData ? challengeData->wickets : kWicketsInInnings;
    switch (static_cast<ScenarioPrimaryChallengeType>(p->challengetype)) {
    case ScenarioPrimaryChallengeType::SingleTarget: {
        if (!bc.singletarget || !bc.singletarget->primarychallenge) return false;
        const auto& pc = *bc.singletarget->primarychallenge;
        if (!pc.player1) return false;
        const BatsmanScoreContainer* r = GetBatsmanScoreContainerByCardId(textOr(pc.player1->playerid));
        // A target batsman without a record counts as a fail, just like one who is out.
        if (!r || r->isout) return true;
        if (pc.player1->targetballs > 0 && r->ball - pc.startballs >= pc.player1->targetballs) return true;
        return static_cast<int>(g.TeamWickets) == wickets || g.RemainingBalls <= 0;
    }
    case ScenarioPrimaryChallengeType::Partnership: {
        if (!bc.partnership || !bc.partnership->primarychallenge) return false;
        const auto& pc = *bc.partnership->primarychallenge;
        if (g.batsmanContainerList.at(g.strikerBatsmanIndex).isout ||
            g.batsmanContainerList.at(g.nonStrikerBatsmanIndex).isout)
            return true;
        // With a ball limit set, that limit alone decides and the innings' remaining balls are not
        // consulted.
        if (pc.targetballs > 0) return bowled(g) - pc.startballs >= pc.targetballs;
        return g.RemainingBalls <= 0;
    }
    case ScenarioPrimaryChallengeType::Chase: {
        if (!bc.chase || !bc.chase->primarychallenge) return false;
        const auto& pc = *bc.chase->primarychallenge;
        if (static_cast<int>(g.TeamWickets) == wickets || g.RemainingBalls <= 0) return true;
        return pc.targetballs > 0 && bowled(g) - pc.startballs >= pc.targetballs;
    }
    default:
        return false;
    }
}

// Balls left for the user's task, not for the innings. Partnership and chase apply their own
// limit; a single target, an unknown type or missing data falls back to RemainingBalls.
int EventsHandler::GetScenarioBallsLeft() const {
    const Gamedata& g = gameDataRef();
    const model::ProgressionChallenge* p = scenario();
    if (!p || !p->battingchallenge) return g.RemainingBalls;
    const auto limit = [&g](int startballs, int targetballs) {
        if (targetballs <= 0) return g.RemainingBalls;
        // With startballs 120, targetballs 30 and 140 bowled, 10 are left, or fewer if the innings
        // itself has fewer. The inner max keeps the upper bound from dropping below 0, since
        // std::clamp requires low <= high.
        return std::clamp(startballs + targetballs - bowled(g), 0, std::max(0, g.RemainingBalls));
    };
    const auto& bc = *p->battingchallenge;
    switch (static_cast<ScenarioPrimaryChallengeType>(p->challengetype)) {
    case ScenarioPrimaryChallengeType::Partnership:
        if (bc.partnership && bc.partnership->primarychallenge)
            return limit(bc.partnership->primarychallenge->startballs, bc.partnership->primarychallenge->targetballs);
        break;
    case ScenarioPrimaryChallengeType::Chase:
        if (bc.chase && bc.chase->primarychallenge)
            return limit(bc.chase->primarychallenge->startballs, bc.chase->primarychallenge->targetballs);
        break;
    default:
        break;
    }
    return g.RemainingBalls;
}

// Borrowed pointer to the list belonging to the active primary type, or null when that branch has
// no list. Both index-based methods below depend on it.
const std::vector<model::Secondarychallenge>* EventsHandler::secondaryChallenges() const {
    const model::ProgressionChallenge* p = scenario();
    if (!p || !p->battingchallenge) return nullptr;
    const auto& bc = *p->battingchallenge;
    switch (static_cast<ScenarioPrimaryChallengeType>(p->challengetype)) {
    case ScenarioPrimaryChallengeType::SingleTarget:
        return bc.singletarget && bc.singletarget->secondarychallenge ? &*bc.singletarget->secondarychallenge : nullptr;
    case ScenarioPrimaryChallengeType::Partnership:
        return bc.partnership && bc.partnership->secondarychallenge ? &*bc.partnership->secondarychallenge : nullptr;
    case ScenarioPrimaryChallengeType::Chase:
        return bc.chase && bc.chase->secondarychallenge ? &*bc.chase->secondarychallenge : nullptr;
    default:
        return nullptr;
    }
}

bool EventsHandler::IsScenario_SceondaryChallengePass(int index_, bool ifrompauesepoupup_) const {
    const auto* list = secondaryChallenges();
    if (!list || index_ < 0 || index_ >= static_cast<int>(list->size())) return false;
    return IsSecondaryChallegngePass((*list)[index_], ifrompauesepoupup_);
}

// Outside the pause popup, a secondary challenge counts only once the primary one is passed; the
// popup skips that condition and sees the state of the secondary challenge by itself. An unknown
// type is not passed.
bool EventsHandler::IsSecondaryChallegngePass(const model::Secondarychallenge& s, bool ifrompauesepoupup_) const {
    if (!ifrompauesepoupup_ && !IsScenarionPrimaryChallengePass()) return false;
    const Gamedata& g = gameDataRef();
    const auto& start = _CurrScenarioTeamInfoConatainer;
    const std::string id = s.player ? textOr(s.player->playerid) : std::string();
    const BatsmanScoreContainer* r = GetBatsmanScoreContainerByCardId(id);
    const model::Player* row = GetBattingPlayerData(id);
    // Reads one field of the stored row as a number. A missing row gives 0, so everything in the
    // live record then counts as gained.
    const auto rowValue = [row](const Text model::Player::*field) { return row ? number(row->*field) : 0; };
    switch (static_cast<ScenarioSecondaryChallengeType>(s.secondarytype)) {
    case ScenarioSecondaryChallengeType::PlayerFours:
        // The live record began with the stored figures, so the difference is what was added
        // since: 7 fours now against 4 on the card counts as 3.
        return r && s.player && r->numberOfFours - rowValue(&model::Player::fourhit) >= s.player->targetfours;
    case ScenarioSecondaryChallengeType::PlayerSix:
        return r && s.player && r->numberOfSixes - rowValue(&model::Player::sixhit) >= s.player->targetsix;
    // Taken over the batsman's whole innings, with no starting figures removed: 60 runs off 40
    // balls is a rate of 150.
    case ScenarioSecondaryChallengeType::PlayerStrikerate:
        // No balls faced gives no rate, which meets no target.
        return r && s.player && r->ball > 0 &&
               static_cast<float>(r->run) / static_cast<float>(r->ball) * 100.0f >= s.player->strikerate;
    case ScenarioSecondaryChallengeType::PlayerRuns:
        return r && s.player && r->run - rowValue(&model::Player::runsscored) >= s.player->targetruns;
    case ScenarioSecondaryChallengeType::PlayerBalls:
        // An upper limit, unlike the targets around it: the balls faced since the start must not
        // exceed targetballs.
        return r && s.player && r->ball - rowValue(&model::Player::ballsfaced) <= s.player->targetballs;
    case ScenarioSecondaryChallengeType::PlayerNotout:
        return r && !r->isout;
    case ScenarioSecondaryChallengeType::TeamFours:
        return g.numOfFours - start._TeamStartFour >= s.numoffour;
    case ScenarioSecondaryChallengeType::TeamSix:
        return g.numOfSixes - start._TeamStartSix >= s.numofsix;
    case ScenarioSecondaryChallengeType::TeamRunrate:
        return g.GetCurrentRunRate(true) >= static_cast<float>(s.runrate);
    case ScenarioSecondaryChallengeType::TeamWicketslose:
        // Also an upper limit: starting at 4 wickets with 1 allowed, 5 down still passes and 6
        // does not.
        return static_cast<int>(g.TeamWickets) - start._TeamStartWicket <= s.wicketslose;
    default:
        return false;
    }
}

// Gives NA when the type is unknown or its data is missing; a challenge that is present has its
// title passed through textOr.
std::string EventsHandler::GetCurrentPrimaryChallenegeText() const {
    const model::ProgressionChallenge* p = scenario();
    if (!p || !p->battingchallenge) return "NA";
    const auto& bc = *p->battingchallenge;
    switch (static_cast<ScenarioPrimaryChallengeType>(p->challengetype)) {
    case ScenarioPrimaryChallengeType::SingleTarget:
        return bc.singletarget && bc.singletarget->primarychallenge ? textOr(bc.singletarget->primarychallenge->title)
                                                                    : "NA";
    case ScenarioPrimaryChallengeType::Partnership:
        return bc.partnership && bc.partnership->primarychallenge ? textOr(bc.partnership->primarychallenge->title)
                                                                  : "NA";
    case ScenarioPrimaryChallengeType::Chase:
        return bc.chase && bc.chase->primarychallenge ? textOr(bc.chase->primarychallenge->title) : "NA";
    default:
        return "NA";
    }
}

std::string EventsHandler::GetCurrentSecondaryChallenegeText(int Index_) const {
    const auto* list = secondaryChallenges();
    if (!list || Index_ < 0 || Index_ >= static_cast<int>(list->size())) return "NA";
    return textOr((*list)[Index_].title);
}
