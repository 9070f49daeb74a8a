#pragma once
// The vocabulary of the match flow: the four states of the match machine and the
// sub-states that every in-match part keys its behaviour on. The numbers are part
// of the contract between components (and of saved matches): keep them.

#include "platform/core/enum.h"

MQ_ENUM(IngameState, PreGame, InGame, GameDecision, GameOver)

/// 2..21 belong to the pre-game state, 22..37 and 59 to the in-game state, 38..58, 60
/// and 61 to the game-decision state. None is the value of a state that has never
/// changed sub-state; Init is asked for by every state entry.
MQ_ENUM(SubState, None, Init, PREGAME_SHOW_STADIUM_VIEW, PREGAME_ASIA_CUP_ENTRY, PREGAME_SHOW_INDIVIDUAL_STADIUM_VIEW,
        PREGAME_FTUE_UI, PREGAME_ShowDirectionTutorial, PREGAME_ShowBatsmanSquadUI, PREGAME_ShowMatchConditionTeamName,
        PREGAME_ShowPitchCondition, PREGAME_ShowMatchDetailsUI, PREGAME_ShowTossUI, PREGAME_BATTING_BOWLING,
        PREGAME_OpeningBatsman, PREGAME_NextBatsman, PREGAME_OpeningAIBatsman, PREGAME_OpeningBowler,
        PREGAME_OpeningAIBowler, PREGAME_ExhibitionNextBowler, PREGAME_ShowOpeningBatsmanCardUI,
        PREGAME_ShowOpeningBatsmanNonStrikerCardUI, PREGAME_ShowOpeningBowlerCardUI, INGAME_ShowPitch,
        INGAME_CUTSCENE_FINISHED, INGAME_SetPitch, INGAME_SetSpin, INGAME_SetSpinMeter, INGAME_SetSpeedMeter,
        INGAME_StartBowling, INGAME_ThrowBall, INGAME_OnShoot, INGAME_OUT, INGAME_MISS, INGAME_WIDE,
        INGAME_SetBallResult, INGAME_TAPTOCONTINUE, INGAME_DLSCalculation, Ingame_BeforNextdelivery,
        GameDecision_Cutscene, GameDecision_ValidateResult, GameDecision_RunVFX, GameDecision_SelectBatsman,
        GameDecision_SelectAIBatsman, GameDecision_SelectBowler, GameDecision_SelectAIBowler,
        GameDecision_BatsmanWalkingIn, GameDecision_ShowBatsManCard, GameDecision_ShowBatsmanStats,
        GameDecision_ShowBowlerCard, GameDecision_HawkEye, GameDecision_OUTVFX, GameDecision_ExtraVFX,
        GameDecision_BonusObjective, GameDecision_ChallengeValidation, GameDecision_ExhibitionInningResultScoreboard,
        GameDecision_ExhibitionInningResult, GameDecision_MatchSummery, GameDecision_Replay,
        GameDecision_WinningCutScene, INGAME_DRS, GameDecision_RetryGame, GameDecision_TROPHY)
