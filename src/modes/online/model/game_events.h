#pragma once
// What one ball came to, how a match ended for the user, and the happenings that
// the match announces to its actors. Values are stored with the innings: keep them.

#include "platform/core/enum.h"

MQ_ENUM(GameEvents, DOT, OUT, FOUR, SIX, ONE, TWO, THREE, WIDE, MISS, OUT_DUCK, OUT_BOWLED, OUT_CAUGHT, OUT_RUNOUT,
        COUNT)

/// The outcome that the game-over event carries.
MQ_ENUM(GamePlayStatus, WIN, LOST, TOTALCOUNT)

/// Happenings raised on StateController's game event: a bowled, a catch, a leg-before appeal, a six.
MQ_ENUM(CricketGameEvent, ONBOWLED, ONCATCH, ONLBWAPPEAL, ONBOUNDRYSIX)

/// True for the five kinds of dismissal.
constexpr bool isWicketEvent(GameEvents e) {
    return e == GameEvents::OUT || e == GameEvents::OUT_DUCK || e == GameEvents::OUT_BOWLED ||
           e == GameEvents::OUT_CAUGHT || e == GameEvents::OUT_RUNOUT;
}

/// Runs that the batsmen made on the ball: 0 for every event that is not a run or a boundary.
constexpr int runsOfEvent(GameEvents e) {
    switch (e) {
    case GameEvents::ONE:
        return 1;
    case GameEvents::TWO:
        return 2;
    case GameEvents::THREE:
        return 3;
    case GameEvents::FOUR:
        return 4;
    case GameEvents::SIX:
        return 6;
    default:
        return 0;
    }
}
