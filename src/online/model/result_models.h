#pragma once
// Match-result requests and their replies, and the opponent update. The requests
// begin with the same player block, filled from the user and the match.

#include "foundation/card.h"
#include "foundation/record_types.h"
#include "modes/events/model/cup_reward_models.h"
#include "platform/core/record.h"

namespace model {

/// The player block that every result request carries, from the signed-in user: his ids, names,
/// picture and cards (his totals and the match's figures are the caller's).
template <class Request, class User>
void fillPlayerBlock(Request& r, const User& user) {
    r.userId = user.id;
    r.nickname = user.nickname;
    r.fbid = user.fbid;
    r.gid = user.gid;
    r.gcid = user.gcid;
    r.email = user.email;
    r.username = user.username;
    r.gravatarURL = user.gravatarURL;
    r.deck = user.deck;
    r.inventory = user.inventory;
    r.inventorycount = user.inventorycount;
}

/// The player block of a chase or a score innings with the innings' tally: its fours and sixes
/// join the user's totals, his runs become the innings', and the request carries both.
template <class Request, class User>
void fillInningsTally(Request& r, User& user, int fours, int sixes, int runs) {
    fillPlayerBlock(r, user);
    r.currentFours = fours;
    r.currentSixes = sixes;
    user.fours += fours;
    user.sixes += sixes;
    user.runs = runs;
    r.fours = user.fours;
    r.sixes = user.sixes;
    r.totalRuns = user.runs;
    r.superbat = user.superbat;
}

struct ExhibitionResultRequest {
    Text defenderId;
    Text userId;
    Text nickname;
    Text fbid;
    Text gid;
    Text gcid;
    Text email;
    Text username;
    int superbat = 0;
    Text gravatarURL;
    List<Deck> deck;
    int fours = 0;
    int sixes = 0;
    int totalRuns = 0;
    int currentFours = 0;
    int currentSixes = 0;
    int inventorycount = 0;
    int difficulty = 0;
    List<Deck> inventory;
    bool isPlayedWithAi = false;
    bool isWin = false;
    int wicketsLeft = 0;
    float runRate = 0;
    int numOfBallsBowled = 0;
    int wicketsTaken = 0;
    int numOfWidesBowled = 0;
    int numOfNoBallsBowled = 0;
    float opponentRunRate = 0;
    bool isAutoPlay = false;
    /// Names the match's result, so that the backend credits it once however often it is sent.
    Text resultId;
    MQ_RECORD(ExhibitionResultRequest, defenderId, userId, nickname, fbid, gid, gcid, email, username, superbat,
              gravatarURL, deck, fours, sixes, totalRuns, currentFours, currentSixes, inventorycount, difficulty,
              inventory, isPlayedWithAi, isWin, wicketsLeft, runRate, numOfBallsBowled, wicketsTaken, numOfWidesBowled,
              numOfNoBallsBowled, opponentRunRate, isAutoPlay, resultId)
};

struct ExhibitionResultResponse {
    int battingPerformanceReward = 0;
    int bowlingPerformanceReward = 0;
    int winBonus = 0;
    int experience = 0;
    /// The result had been credited by an earlier post: these are that post's rewards.
    bool repeated = false;
    MQ_RECORD(ExhibitionResultResponse, battingPerformanceReward, bowlingPerformanceReward, winBonus, experience,
              repeated)
};

/// A finished exhibition's result, kept from its last ball until the backend acknowledges it,
/// and sent again at the next start when the game stopped before that.
struct PendingResult {
    ExhibitionResultRequest request;
    /// The running match's save name, and a digest of that save as the match ended: a copy of
    /// it that a stop at that moment leaves behind is the finished match, not one to take up.
    std::string matchSave;
    std::string matchSaveDigest;
    MQ_RECORD(PendingResult, request, matchSave, matchSaveDigest)
};

/// Every result not yet acknowledged, oldest first.
struct PendingResults {
    std::vector<PendingResult> results;
    MQ_RECORD(PendingResults, results)
};

struct ChallengeModeResultRequest {
    Text defenderId;
    Text userId;
    Text nickname;
    Text fbid;
    Text gid;
    Text gcid;
    Text email;
    Text username;
    int superbat = 0;
    Text gravatarURL;
    List<Deck> deck;
    int fours = 0;
    int sixes = 0;
    int totalRuns = 0;
    int currentFours = 0;
    int currentSixes = 0;
    int inventorycount = 0;
    int difficulty = 0;
    List<Deck> inventory;
    int betWinAmount = 0;
    bool isWin = false;
    bool isWager = false;
    int wicketsLeft = 0;
    float runRate = 0;
    /// Names the match's result, so that the backend credits it once however often it is sent.
    Text resultId;
    /// The cup challenge that this chase played, when it was one: the backend pays its reward on a win.
    Maybe<CupChallengePlayed> cup;
    MQ_RECORD(ChallengeModeResultRequest, defenderId, userId, nickname, fbid, gid, gcid, email, username, superbat,
              gravatarURL, deck, fours, sixes, totalRuns, currentFours, currentSixes, inventorycount, difficulty,
              inventory, betWinAmount, isWin, isWager, wicketsLeft, runRate, resultId, cup)
};

struct ChallengeModeResultResponse {
    int battingPerformanceReward = 0;
    int winBonus = 0;
    int betWinAmount = 0;
    int experience = 0;
    /// A won cup challenge's reward, paid once: coins or cash.
    int cupCoins = 0;
    int cupCash = 0;
    /// The answer to a result already credited: the first reply again, nothing paid twice.
    bool repeated = false;
    MQ_RECORD(ChallengeModeResultResponse, battingPerformanceReward, winBonus, betWinAmount, experience, cupCoins,
              cupCash, repeated)
};

struct ScoreModeResultRequest {
    Text userId;
    Text nickname;
    Text fbid;
    Text gid;
    Text gcid;
    Text email;
    Text username;
    int superbat = 0;
    Text gravatarURL;
    List<Deck> deck;
    int fours = 0;
    int sixes = 0;
    int totalRuns = 0;
    int currentFours = 0;
    int currentSixes = 0;
    int inventorycount = 0;
    List<Deck> inventory;
    float runRate = 0;
    bool isHighScore = false;
    /// Names the innings' result, so that the backend credits it once however often it is sent.
    Text resultId;
    MQ_RECORD(ScoreModeResultRequest, userId, nickname, fbid, gid, gcid, email, username, superbat, gravatarURL, deck,
              fours, sixes, totalRuns, currentFours, currentSixes, inventorycount, inventory, runRate, isHighScore,
              resultId)
};

struct ScoreModeResultResponse {
    int performanceReward = 0;
    int highScoreBonus = 0;
    /// The answer to a result already credited: the first reply again, nothing paid twice.
    bool repeated = false;
    MQ_RECORD(ScoreModeResultResponse, performanceReward, highScoreBonus, repeated)
};

struct OpponentDataUpdate {
    Text usid;
    int level = 0;
    int coins = 0;
    int experience = 0;
    int wins = 0;
    int loses = 0;
    MQ_RECORD(OpponentDataUpdate, usid, level, coins, experience, wins, loses)
};
} // namespace model

namespace model {

/// Runs per over of an innings of `balls` balls: overs = (b mod 6) / 6 + b / 6 in 32-bit
/// float; 0 when no ball was bowled.
float runRate(int runs, int balls);

} // namespace model
