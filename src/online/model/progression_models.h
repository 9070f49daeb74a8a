/*
 * Declares the records that carry scenario progress from the user's stages to the posts and
 * replies about them. Stages hold challenge slots, and a slot's flags and star are updated by
 * applyChallengeResult, while progressionPercentage turns star totals into a whole percentage. The
 * same nested Stage and Stagerewards types serve both the replies and the requests, so a change to
 * them affects both directions.
 */
#pragma once
// The scenario mode's progress records (stages, challenge slots, stage rewards),
// its requests and replies, and the user's league record.

#include "foundation/record_types.h"
#include "foundation/user.h"
#include "modes/events/model/scenario_models.h"
#include "platform/core/record.h"

namespace model {

// star is derived from the three flags, one for each that is true. Changing a flag by hand leaves
// star stale until applyChallengeResult recounts it.
struct UserProgressionChallenge {
    int index = 0;
    Text challengeid;
    int star = 0;
    bool isprimaryobjectivecleared = false;
    bool issecondaryonecleared = false;
    bool issecondarytwocleared = false;
    MQ_RECORD(UserProgressionChallenge, index, challengeid, star, isprimaryobjectivecleared, issecondaryonecleared,
              issecondarytwocleared)
};
// The whole progress of one user in one event. Challenge is an alias for the slot type declared
// outside, which lets applyChallengeResult take a slot without naming this struct.
struct UserProgressionStageResponse {
    using Challenge = UserProgressionChallenge;
    struct Card {
        Text id;
        int tier = 0;
        MQ_RECORD(Card, id, tier)
    };

    // Coins, cash and cards of one stage together with the claimed flag, so the flag covers the
    // bundle as a whole and not its single parts.
    struct Stagerewards {
        int index = 0;
        int coins = 0;
        int cash = 0;
        List<UserProgressionStageResponse::Card> cards;
        bool isrewardclaimed = false;
        MQ_RECORD(Stagerewards, index, coins, cash, cards, isrewardclaimed)
    };

    struct Stage {
        int starstounlock = 0;
        List<UserProgressionChallenge> challenges;
        // Optional: a stage can have no rewards, so test it before reading isrewardclaimed or the
        // amounts.
        Maybe<UserProgressionStageResponse::Stagerewards> stagerewards;
        MQ_RECORD(Stage, starstounlock, challenges, stagerewards)
    };

    Text _id;
    Text eventid;
    Text eventname;
    Text userid;
    List<UserProgressionStageResponse::Stage> stages;
    Text createdAt;
    Text updatedAt;
    MQ_RECORD(UserProgressionStageResponse, _id, eventid, eventname, userid, stages, createdAt, updatedAt)
};
// Names the event by both id and name, while PostUserProgressionStage below sends the id alone.
struct UserProgressionStageRequest {
    Text eventid;
    Text eventname;
    Text userid;
    MQ_RECORD(UserProgressionStageRequest, eventid, eventname, userid)
};

// Carries complete Stage records, including slots that did not change, rather than a single
// updated slot.
struct PostUserProgressionStage {
    Text eventid;
    Text userid;
    List<UserProgressionStageResponse::Stage> stages;
    MQ_RECORD(PostUserProgressionStage, eventid, userid, stages)
};

struct PostUserProgressionStatus {
    Text userid;
    Text eventid;
    Text eventname;
    int totalstars = 0;
    int starsgained = 0;
    // An int, like the value progressionPercentage returns: 7 stars before and 2 earned of 30 make
    // (900 + 29) / 30 = 30.
    int progressionpercentage = 0;
    bool islocked = false;
    MQ_RECORD(PostUserProgressionStatus, userid, eventid, eventname, totalstars, starsgained, progressionpercentage,
              islocked)
};

struct ProgressionStatusResponse {
    Maybe<ProgressionEventStatus> ProgressionStatus;
    // Null until filled, so check it before use; copies of this reply share the one User. The
    // progress beside it is optional on its own, and having one does not prove the other is there.
    std::shared_ptr<User> UserUpdated;
    MQ_RECORD(ProgressionStatusResponse, ProgressionStatus, UserUpdated)
};

// Bundles who played, the deck and inventory, the batting figures and the objectives met in this
// match. The three completed flags parallel the three that applyChallengeResult takes, but tell of
// the match and not of the slot's lasting state.
struct PostProgressionResultRequest {
    Text userId;
    Text nickname;
    Text fbid;
    Text gid;
    Text gcid;
    Text email;
    Text username;
    Text gravatarURL;
    List<Deck> deck;
    int fours = 0;
    int sixes = 0;
    int totalRuns = 0;
    // Kept apart from fours and sixes above: they are separate members, and filling one pair does
    // not fill the other.
    int currentFours = 0;
    int currentSixes = 0;
    int inventorycount = 0;
    List<Deck> inventory;
    bool isprimarycompleted = false;
    bool issecondaryonecompleted = false;
    bool issecondarytwocompleted = false;
    /// Made once a match and sent again with every retry, so that the result is paid once.
    Text resultId;
    MQ_RECORD(PostProgressionResultRequest, userId, nickname, fbid, gid, gcid, email, username, gravatarURL, deck,
              fours, sixes, totalRuns, currentFours, currentSixes, inventorycount, inventory, isprimarycompleted,
              issecondaryonecompleted, issecondarytwocompleted, resultId)
};

struct ProgressionResultResponse {
    int performanceReward = 0;
    int bonus = 0;
    // Null by default, so a reply can carry reward figures with no user to apply.
    std::shared_ptr<User> user;
    MQ_RECORD(ProgressionResultResponse, performanceReward, bonus, user)
};

struct ProgressionEnergyUpdateRequest {
    Text userid;
    int energy = 0;
    int energytimestamp = 0;
    MQ_RECORD(ProgressionEnergyUpdateRequest, userid, energy, energytimestamp)
};

// Has no energy member, unlike the update request above, so it cannot state a new energy count.
struct ProgressionEnergyTimeStampRequest {
    Text userid;
    int energytimestamp = 0;
    MQ_RECORD(ProgressionEnergyTimeStampRequest, userid, energytimestamp)
};

struct ProgressionStageRewardsRequest {
    Text userid;
    Text eventid;
    // Sends the reward record itself with its index, amounts and claimed flag, not just the number
    // of a stage. It is empty unless set.
    Maybe<UserProgressionStageResponse::Stagerewards> stagerewards;
    MQ_RECORD(ProgressionStageRewardsRequest, userid, eventid, stagerewards)
};

struct ProgressionStageRewardsResponse {
    std::shared_ptr<User> UserUpdated;
    // A whole progress record and not only the stage concerned, so code that replaces its own copy
    // with it replaces all stages together.
    Maybe<UserProgressionStageResponse> ProgressionStage;
    MQ_RECORD(ProgressionStageRewardsResponse, UserUpdated, ProgressionStage)
};

// Has fewer figures than a global leaderboard row: there is no wicketstaken, teamrating or
// squadpoints here.
struct UserLeagueData {
    Text userid;
    Text username;
    int challengewon = 0;
    int challengeplayed = 0;
    int six = 0;
    int four = 0;
    int totalruns = 0;
    Text createdAt;
    Text updatedAt;
    Text id;
    MQ_RECORD(UserLeagueData, userid, username, challengewon, challengeplayed, six, four, totalruns, createdAt,
              updatedAt, id)
};
} // namespace model

namespace model {

/// A challenge slot after a result: flags met now become true, flags already true stay,
/// `star` counts the true flags. Returns the stars newly earned.
int applyChallengeResult(UserProgressionChallenge& slot, bool primary, bool secondaryOne, bool secondaryTwo);
/// The progress of an event in percent, rounded up: 100 x (before + earned) / total; 0 without stars.
int progressionPercentage(int starsBefore, int starsEarned, int totalStars);

} // namespace model
