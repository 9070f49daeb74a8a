/*
 * Declares plain records whose members start at zero or empty and are listed again in an MQ_RECORD
 * line, which names them to the record layer. Rows make up the lists of a reply, so a whole board
 * arrives as one response holding several lists side by side. Several row names are aliases of a
 * single struct, so changing that struct changes each list built on it. A new member has to be
 * added both as a declaration and in the MQ_RECORD list.
 */
#pragma once
// The global and score leaderboards, the weekly score board, and the score mode's
// posts, registration and weekly claim.

#include "foundation/card.h"
#include "foundation/record_types.h"
#include "platform/core/record.h"

namespace model {

// Also the row type of the fours and wickets lists through the aliases below, so code that handles
// one of these lists can handle the others. The aliases are not distinct types: overloads on them
// would collide.
struct GlobalLeaderboardSixData {
    Text userid;
    Text username;
    int teamrating = 0;
    float squadpoints = 0;
    int challengewon = 0;
    int challengeplayed = 0;
    int six = 0;
    int four = 0;
    int totalruns = 0;
    int wicketstaken = 0;
    Text createdAt;
    Text updatedAt;
    Text id;
    MQ_RECORD(GlobalLeaderboardSixData, userid, username, teamrating, squadpoints, challengewon, challengeplayed, six,
              four, totalruns, wicketstaken, createdAt, updatedAt, id)
};

/// The same members as `GlobalLeaderboardSixData`, sent under its own key.
using GlobalLeaderboardFourData = GlobalLeaderboardSixData;

/// The same members as `GlobalLeaderboardSixData`, sent under its own key.
using GlobalLeaderboardWicketstakenData = GlobalLeaderboardSixData;

// Holds the same members as the sixes row, with squadpoints and teamrating in the other order. It
// is a struct of its own, so it needs its own MQ_RECORD_IMPL line and does not convert to the
// sixes row.
struct GlobalLeaderboardTotalrunsData {
    Text userid;
    Text username;
    float squadpoints = 0;
    int teamrating = 0;
    int challengewon = 0;
    int challengeplayed = 0;
    int six = 0;
    int four = 0;
    int totalruns = 0;
    int wicketstaken = 0;
    Text createdAt;
    Text updatedAt;
    Text id;
    MQ_RECORD(GlobalLeaderboardTotalrunsData, userid, username, squadpoints, teamrating, challengewon, challengeplayed,
              six, four, totalruns, wicketstaken, createdAt, updatedAt, id)
};

// The element types are written with ::model:: because a member bearing the same name hides the
// type inside the struct.
struct GlobalLeaderboardResponse {
    List<::model::GlobalLeaderboardSixData> GlobalLeaderboardSixData;
    List<::model::GlobalLeaderboardFourData> GlobalLeaderboardFourData;
    // The member spells "Taken" with a capital and the type does not, so the two names differ and
    // the type needs no qualifier here.
    List<GlobalLeaderboardWicketstakenData> GlobalLeaderboardWicketsTakenData;
    List<::model::GlobalLeaderboardTotalrunsData> GlobalLeaderboardTotalrunsData;
    MQ_RECORD(GlobalLeaderboardResponse, GlobalLeaderboardSixData, GlobalLeaderboardFourData,
              GlobalLeaderboardWicketsTakenData, GlobalLeaderboardTotalrunsData)
};

// Shared by the four score lists below, which differ in the key they come under and not in their
// members.
struct ScoreLeaderboardSixData {
    Text userid;
    Text username;
    int four = 0;
    int six = 0;
    int runs = 0;
    int score = 0;
    int teamrating = 0;
    float squadpoints = 0;
    Text createdAt;
    Text updatedAt;
    Text id;
    MQ_RECORD(ScoreLeaderboardSixData, userid, username, four, six, runs, score, teamrating, squadpoints, createdAt,
              updatedAt, id)
};

/// The same members as `ScoreLeaderboardSixData`, sent under its own key.
using ScoreLeaderboardFourData = ScoreLeaderboardSixData;

/// The same members as `ScoreLeaderboardSixData`, sent under its own key.
using ScoreLeaderboardRunsData = ScoreLeaderboardSixData;

/// The same members as `ScoreLeaderboardSixData`, sent under its own key.
using ScoreLeaderboardScoreData = ScoreLeaderboardSixData;

struct ScoreLeaderboardResponse {
    List<::model::ScoreLeaderboardSixData> ScoreLeaderboardSixData;
    List<::model::ScoreLeaderboardFourData> ScoreLeaderboardFourData;
    List<::model::ScoreLeaderboardRunsData> ScoreLeaderboardRunsData;
    List<::model::ScoreLeaderboardScoreData> ScoreLeaderboardScoreData;
    MQ_RECORD(ScoreLeaderboardResponse, ScoreLeaderboardSixData, ScoreLeaderboardFourData, ScoreLeaderboardRunsData,
              ScoreLeaderboardScoreData)
};

// Carries the figures of a score row without createdAt, updatedAt and id.
struct ScoreLeaderboardRequest {
    Text userid;
    Text username;
    int teamrating = 0;
    float squadpoints = 0;
    int four = 0;
    int six = 0;
    int runs = 0;
    int score = 0;
    MQ_RECORD(ScoreLeaderboardRequest, userid, username, teamrating, squadpoints, four, six, runs, score)
};

struct ScoreWeeklyLeaderboardRequest {
    Text userid;
    int score = 0;
    MQ_RECORD(ScoreWeeklyLeaderboardRequest, userid, score)
};

// One row, not a whole board: online_models.cpp also gives this type a list implementation.
struct ScoreWeeklyLeaderboardResponse {
    Text userid;
    int score = 0;
    Text username;
    float squadpoints = 0;
    int teamrating = 0;
    Text createdAt;
    Text updatedAt;
    Text id;
    MQ_RECORD(ScoreWeeklyLeaderboardResponse, userid, score, username, squadpoints, teamrating, createdAt, updatedAt,
              id)
};

struct ScorePost {
    Text scoreid;
    Text userid;
    MQ_RECORD(ScorePost, scoreid, userid)
};

struct ScoreWeeklyClaimReward {
    Text userid;
    int block = 0;
    Text scoreid;
    MQ_RECORD(ScoreWeeklyClaimReward, userid, block, scoreid)
};
} // namespace model
