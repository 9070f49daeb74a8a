#pragma once
// The shot vocabulary and the small grades of batting. The values are stored in the
// batting tables (catalogue rows, grid tables, shot-id lists), so they never change.

#include "platform/core/enum.h"

// Classic shots 0..16 and 100..104, defences 201/202, grid shots 51..87. SquareCut and
// HeliCoptar share 11; 14 and 103 are unused; COUNT marks the end and is never a shot.
MQ_ENUM(BattingShotType, STRAIGHT_DRIVE_FRONT_FOOT = 0, STRAIGHT_DRIVE = 1, OFFDRIVE = 2, COVER_DRIVE = 3, Cut = 4,
        ReverseSweep = 5, UpperCut = 6, Sweep = 7, FLick = 8, HOOK = 9, Pull = 10, SquareCut = 11, HeliCoptar = 11,
        ONDRIVE = 12, SLICE = 13, LEG_GLANCE = 15, TARNSCOOP = 16, LateCut = 100, CutOFFSide = 101, FLickOnSide = 102,
        SQUARE_DRIVE = 104, BackFootDefence = 201, FrontFootDefence = 202, BackfootStraightDrive_51 = 51,
        BackFootDrive_52 = 52, CoverDrive_53 = 53, SquareDrive_54 = 54, Backfootsquarecut_55 = 55,
        Backfootcutshot_56 = 56, BackfootLatecut_57 = 57, FrontFootDeFence_58 = 58, BackFootGlance_59 = 59,
        BackfootHook_60 = 60, FrontFootPull_61 = 61, FrontFootOnDrive_62 = 62, LoftedStraightDrive_63 = 63,
        LoftedOffDrive_64 = 64, LoftedCoverDrive_65 = 65, LoftedSquareDrive_66 = 66, Reversesweep_67 = 67,
        Uppercut_68 = 68, ReverseScoop_69 = 69, ScoopShotFrontFoot_70 = 70, Pelm360_71 = 71, FlickShot_72 = 72,
        ToskelHelicoptershot_73 = 73, BackFootDefence_74 = 74, Tarnscoop_75 = 75, LoftedHook_76 = 76,
        LoftedPull_77 = 77, Sweep_78 = 78, SlogSweep_79 = 79, LoftedOnDrive_80 = 80, SquareSlice_81 = 81,
        UpperCut2_82 = 82, NatrajaShot_83 = 83, LoftedMidWicket_84 = 84, GroundedMidWicket_85 = 85,
        GroundedThirdMan_86 = 86, LoftedSqareDriveStanding_87 = 87, COUNT = 999)

MQ_ENUM(ShotSelectionResult, POOR, OK, IDEAL, GOOD, NA)
MQ_ENUM(ShotParaMeterType, GROUND_POWER, LOFT_HEIGHT, LOFT_DISTANCE)
MQ_ENUM(GridShotTiming, MISS, TOO_EARLY, EARLY, PERFECT, LATE, TOO_LATE)
MQ_ENUM(GridShotOutput, PerfectShot, OutsideEdge, InsideEdge, TopEdge, BottomEdge, MISS)
MQ_ENUM(GridShotModifier, Ground, Loft, Unorthodox)
MQ_ENUM(GridShotFootType, Advance, BackFoot, FrontFoot)
MQ_ENUM(GridColumnIDEnum, A, B, C, D, E, F)
MQ_ENUM(PitchShotRegion, R0, R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11)
MQ_ENUM(BattingShotRisk, HIGH, LOW)
MQ_ENUM(ShotAgression, LOFT, GROUND)
MQ_ENUM(BattingAI_BattingShotOutput, PlayShot, Edge, Defence, Leave, Miss)
MQ_ENUM(BowlngDeliveryResult, VALID, WIDE, BOWLED)

// The classic timing grade of a shot. COUNT also stands for "no timing chosen".
MQ_ENUM(ShotType, LATE, TOO_LATE, PERFECT, EARLY, TOO_EARLY, MISS, COUNT, IDEAL_EARLY, GOOD_EARLY, GOOD_LATE,
        IDEAL_LATE, LEAVE)
