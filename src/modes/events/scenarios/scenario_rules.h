#pragma once
// The scenario mode's rules, apart from any screen: which challenge of an event's progress
// is the one to play and which stage opens with it, the energy meter's refill on the
// device and the request that spends or refills a point, and the two decks of a challenge.

#include "modes/events/model/scenario_models.h"
#include "online/model/progression_models.h"

#include <cstdint>
#include <string>
#include <vector>

namespace model {
struct User;
}

namespace scenario {

/// The challenge that a stage map marks as active, and the stage it opens on.
struct ActiveChallenge {
    int stage = 0;
    int challenge = 0;
};

/// The stage to show for this progress and the event's stars; `active` is set to the
/// active challenge, or left as it was when nothing is left to play and the last challenge
/// is not cleared (an empty last stage), in which case stage 0 is returned.
int activeStage(const model::UserProgressionStageResponse& progress, int starsgained, ActiveChallenge& active);

/// Every challenge of the stage has its primary objective cleared (false for an empty stage).
bool allPrimaryCleared(const model::UserProgressionStageResponse::Stage& stage);

/// The stars of a slot: its cleared flags that are set.
int starCount(const model::UserProgressionChallenge& slot);

/// `starsgained` of `totalstars` as a whole percentage, rounded to the nearest; 0 without stars.
int shownPercentage(int starsgained, int totalstars);

/// The energy meter after a refill tick at `now` (server seconds).
struct EnergyTick {
    int energy = 0;
    /// The refill stamp, advanced by the whole points added.
    std::int64_t stamp = 0;
    /// Seconds to the next point; 0 with a full meter or without a stamp.
    int remaining = 0;
};
/// Adds a point for every `secondsAPoint` since `stamp`, up to `slots`; the stamp advances
/// whether or not the meter was full. A stamp of 0 or less adds nothing.
EnergyTick tickEnergy(int energy, std::int64_t stamp, std::int64_t now, int slots, int secondsAPoint);

/// The energy request that spends a point (`advert` false) or adds one for an advert, from the
/// user's energy and stamp, the screen's advanced stamp and the time.
model::ProgressionEnergyUpdateRequest energyRequest(bool advert, const model::User& user, std::int64_t screenStamp,
                                                    std::int64_t now, int slots);

/// The card ids of the user's and the other side's batting lists; both empty when `userteam`
/// names neither innings.
struct DeckIds {
    std::vector<std::string> user, opponent;
};
DeckIds deckIds(const model::ProgressionChallenge& challenge);

/// Whether the user's side batted first, so that the position is in the first innings.
bool userBattedFirst(const model::ProgressionChallenge& challenge);

/// The primary objective's text, or "NA" for a challenge kind without objectives.
std::string primaryText(const model::ProgressionChallenge& challenge);
/// The text of secondary objective `index` (0 or 1), or "NA".
std::string secondaryText(const model::ProgressionChallenge& challenge, int index);

/// Text that is no whole number reads as 0.
int number(const Text& text);

} // namespace scenario
