#pragma once
// The vocabulary of the keeper, the stumps and the umpire: the keeper's states and catch
// kinds, and the umpire's signals. The numbers are part of the authored content: keep them.

#include "platform/core/enum.h"

/// The keeper's states. Entering one starts an animation or installs a per-frame routine.
MQ_ENUM(WKState, IDLE, FOLLOW_CATCHPOINT, COLLECT_CATCH, GOING_TO_DIVE, IDLE01, IDLE02, READY, RUN, COLLECT_THROW,
        STUMPING, APPEAL, COUNT)

/// How the keeper takes a ball: a walking catch by height band, or a dive to one side.
MQ_ENUM(WKCatchType, GROUND, LOW, MID, HIGH, LEFTDIVE, RIGHTDIVE, NONE)

/// The umpire's signals, by the names of his animator's triggers.
MQ_ENUM(UmpireAnimState, NOBALL, WIDE, SIX, FOUR, OUT)
