/*
 * Turns a scenario event's records into what its screens need: the challenge to play, the stars
 * and percentage to show, the decks and the objective texts. The functions keep no state. The
 * caller therefore stores what tickEnergy returns, passes the advanced stamp in again on the next
 * tick, and hands it to energyRequest when a point is spent.
 */
#include "modes/events/scenarios/scenario_rules.h"

#include "foundation/user.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace scenario {

namespace {

// The pointer leads into `c`, so it is valid only while `c` lives unchanged. Null covers a missing
// record as well as a kind without objectives here, such as Spell.
const std::vector<model::Secondarychallenge>* secondaries(const model::ProgressionChallenge& c) {
    if (!c.battingchallenge) return nullptr;
    const auto& b = *c.battingchallenge;
    switch (static_cast<ScenarioPrimaryChallengeType>(c.challengetype)) {
    case ScenarioPrimaryChallengeType::SingleTarget:
        return b.singletarget && b.singletarget->secondarychallenge ? &*b.singletarget->secondarychallenge : nullptr;
    case ScenarioPrimaryChallengeType::Partnership:
        return b.partnership && b.partnership->secondarychallenge ? &*b.partnership->secondarychallenge : nullptr;
    case ScenarioPrimaryChallengeType::Chase:
        return b.chase && b.chase->secondarychallenge ? &*b.chase->secondarychallenge : nullptr;
    default:
        return nullptr;
    }
}

std::vector<std::string> ids(const Maybe<model::Team1bat>& side) {
    std::vector<std::string> out;
    if (side && side->players)
        for (const auto& line : *side->players) out.push_back(textOr(line.cardid));
    return out;
}

} // namespace

int number(const Text& text) {
    if (!text) return 0;
    char* end = nullptr;
    const long value = std::strtol(text->c_str(), &end, 10);
    // strtol must consume the whole text: "42" gives 42, while "42b" leaves `end` on the b and
    // gives 0.
    return end && *end == '\0' && !text->empty() ? static_cast<int>(value) : 0;
}

// Takes the first challenge, in stage order, whose primary objective is not cleared; secondary
// objectives do not hold progress back.
int activeStage(const model::UserProgressionStageResponse& progress, int starsgained, ActiveChallenge& active) {
    const auto& stages = progress.stages ? *progress.stages : std::vector<model::UserProgressionStageResponse::Stage>{};
    const int count = static_cast<int>(stages.size());
    for (int i = 0; i < count; ++i) {
        const int n = sizeOf(stages[i].challenges);
        for (int j = 0; j < n; ++j) {
            if ((*stages[i].challenges)[j].isprimaryobjectivecleared) continue;
            // The stars that open stage i are kept on the stage before it. With 10 there and 8
            // gained, an uncleared challenge in stage 1 gives {0, 4} when stage 0 has five
            // challenges.
            if (i > 0 && count > 1 && starsgained < stages[i - 1].starstounlock) {
                // The stage is still shut: the last challenge of the one before stays in play.
                active = {i - 1, std::max(0, sizeOf(stages[i - 1].challenges) - 1)};
                return i - 1;
            }
            active = {i, j};
            return i;
        }
    }
    // No uncleared challenge was found, so a finished event stays on its last one.
    if (count > 0 && sizeOf(stages.back().challenges) > 0 &&
        stages.back().challenges->back().isprimaryobjectivecleared) {
        active = {count - 1, sizeOf(stages.back().challenges) - 1};
        return count - 1;
    }
    return 0;
}

bool allPrimaryCleared(const model::UserProgressionStageResponse::Stage& stage) {
    return sizeOf(stage.challenges) > 0 && std::all_of(stage.challenges->begin(), stage.challenges->end(),
                                                       [](const auto& c) { return c.isprimaryobjectivecleared; });
}

int starCount(const model::UserProgressionChallenge& slot) {
    return int(slot.isprimaryobjectivecleared) + int(slot.issecondaryonecleared) + int(slot.issecondarytwocleared);
}

int shownPercentage(int starsgained, int totalstars) {
    if (totalstars <= 0) return 0;
    // lround takes halves away from zero: 5 of 8 stars is 62.5 and shows as 63.
    return static_cast<int>(std::lround(100.0 * starsgained / totalstars));
}

EnergyTick tickEnergy(int energy, std::int64_t stamp, std::int64_t now, int slots, int secondsAPoint) {
    EnergyTick t{energy, stamp, 0};
    if (stamp <= 0 || secondsAPoint <= 0) return t;
    const std::int64_t points = (now - stamp) / secondsAPoint;
    if (points > 0) {
        // The stamp moves by whole points, so leftover seconds still count towards the next one:
        // energy 2 of 5, stamp 1000, now 1700 and 300 seconds a point give 2 points, stamp 1600,
        // energy 4 and 200 seconds remaining.
        t.stamp = stamp + points * secondsAPoint;
        t.energy = static_cast<int>(std::clamp<std::int64_t>(energy + points, 0, slots));
    }
    if (t.energy < slots) t.remaining = static_cast<int>(secondsAPoint - (now - t.stamp));
    return t;
}

model::ProgressionEnergyUpdateRequest energyRequest(bool advert, const model::User& user, std::int64_t screenStamp,
                                                    std::int64_t now, int slots) {
    model::ProgressionEnergyUpdateRequest r;
    r.userid = user.id;
    // A spend is not clamped, so the caller must first check that there is a point to spend.
    r.energy = advert ? std::clamp(user.energy + 1, 0, slots) : user.energy - 1;
    std::int64_t stamp = now;
    // A full meter, or one without a stamp, starts its refill now; otherwise the running countdown
    // is kept. Spending from 5 of 5 sends 4 with `now`; from 3 of 5 it sends 2 with the screen's
    // stamp.
    if (screenStamp > 0 && user.energy < slots) stamp = advert ? user.energytimestamp : screenStamp;
    r.energytimestamp = static_cast<int>(stamp);
    return r;
}

bool userBattedFirst(const model::ProgressionChallenge& c) {
    return c.scorecard && c.scorecard->team1bat && c.scorecard->team1bat->teamname == c.userteam;
}

DeckIds deckIds(const model::ProgressionChallenge& c) {
    if (!c.scorecard) return {};
    const auto& card = *c.scorecard;
    if (userBattedFirst(c)) return {ids(card.team1bat), ids(card.team2bat)};
    if (card.team2bat && card.team2bat->teamname == c.userteam) return {ids(card.team2bat), ids(card.team1bat)};
    return {};
}

std::string primaryText(const model::ProgressionChallenge& c) {
    if (!c.battingchallenge) return "NA";
    const auto& b = *c.battingchallenge;
    switch (static_cast<ScenarioPrimaryChallengeType>(c.challengetype)) {
    case ScenarioPrimaryChallengeType::SingleTarget:
        return b.singletarget && b.singletarget->primarychallenge ? textOr(b.singletarget->primarychallenge->title)
                                                                  : "NA";
    case ScenarioPrimaryChallengeType::Partnership:
        return b.partnership && b.partnership->primarychallenge ? textOr(b.partnership->primarychallenge->title) : "NA";
    case ScenarioPrimaryChallengeType::Chase:
        return b.chase && b.chase->primarychallenge ? textOr(b.chase->primarychallenge->title) : "NA";
    default:
        return "NA";
    }
}

std::string secondaryText(const model::ProgressionChallenge& c, int index) {
    const auto* list = secondaries(c);
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return "NA";
    return textOr((*list)[index].title);
}

} // namespace scenario
