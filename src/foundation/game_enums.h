#pragma once
// The enumerations that the process-wide state and the shared records hold. They
// belong to the match, the screens and the modes, but live here, below all of them,
// so that the foundation can store them; the owning classes alias them (for example
// SceneHandler::SceneName). Values are stored in saves and on the wire: keep them.

#include "platform/core/enum.h"

MQ_ENUM(GameMode, NetPractice, Score, VAZ, EXHIBITION_MATCH, WAGER_MATCH, FTUE, LEAGUE, ASIA_CUP_2018, SCENARIO)

/// Every scene of the game; a scene is loaded by the text of its name. 4 to 62 are stadiums.
MQ_ENUM(SceneName, InGame, Loading, Menu, StartUp, STADIUM_DAY, STADIUM_NIGHT, mel_bake, mel_bake_Night, Wankhede_Day,
        Wankhede_Night, LORDS_BAKE, LORDS_BAKE_Night, PUNE_DAY_REVISED, PUNE_Night_REVISED, NET, Generic_Night,
        Generic_Day, PUNE_DAY, CHENNAI_DAY, DELHI_DAY, EDEN_DAY, HYDERABAD_DAY, DHARAMSHALA_DAY, JAIPUR_DAY,
        DHARAMSHALA_NIGHT, PUNE_NIGHT, TRENTBRIDGE_DAY, TRENTBRIDGE_NIGHT, OLD_TRAFFORD_DAY, OLD_TRAFFORD_NIGHT,
        OVAL_DAY, OVAL_NIGHT, MELBOURNE_RAIN, DHARAMSHALA_RAIN, PUNE_RAIN, EDEN_RAIN, WANKHEDE_RAIN, LORDS_RAIN,
        Generic_RAIN, TRENTBRIDGE_RAIN, OLD_TRAFFORD_RAIN, OVAL_RAIN, CHENNAI_NIGHT, CHENNAI_RAIN, HYDERABAD_NIGHT,
        HYDERABAD_RAIN, DELHI_NIGHT, DELHI_RAIN, JAIPUR_NIGHT, JAIPUR_RAIN, EDEN_NIGHT, KARACHI_DAY, KARACHI_NIGHT,
        KARACHI_RAIN, LAHORE_DAY, LAHORE_NIGHT, LAHORE_RAIN, MOHALI_DAY, MOHALI_NIGHT, MOHALI_RAIN, CHINNASWAMY_DAY,
        CHINNASWAMY_NIGHT, CHINNASWAMY_RAIN)

/// What the match flow asks the cut-scene player for. MATCH_START_FINISHED, FINISHED and NONE are markers.
MQ_ENUM(CutsceneType, STADIUM_CUTSCENE, TOSS_CUTSCENE, PLAYERS_ENTRY_CUTSCENE, PITCH_VIEW_CUTSCENE,
        MATCH_START_FINISHED, HIT_4, HIT_6, BOWLED, CAUGHT, BATSMAN_HALF_CENTURY, BATSMAN_CENTURY, BATSMAN_WALKING_OFF,
        BATSMAN_WALKING_IN, BOWLER_INGAME_CUTSCENE, TEAM_LIST, UMPIRE_FOUR, UMPIRE_SIX, UMPIRE_WIDE, UMPIRE_NOBALL,
        UMPIRE_OUT, UMPIRE_FREEHIT, UMPIRE_BYES, NOBALL_BYSE_BOUNDRY_SIX, NOBALL_BYSE_BOUNDRY_FOUR, NOBALL_BYSE_NORMAL,
        NOBALL_NORMALBALL, NOBALL_NORMALBALL_BOUNDRY_SIX, NOBALL_NORMALBALL_BOUNDRY_FOUR, WIDE_BYSE_BOUNDRY_SIX,
        WIDE_BYSE_BOUNDRY_FOUR, WIDE_BYSE_NORMAL_BALL, PLAYER_SELECTION, DRS_LBW_START, DRS_REVIEW_TAKEN,
        DRS_UMPIRE_APOLOGIZE, BATSMAN_CELEBRATION, RUNS, FINISHED, NOBALL_OUT, NORMALBALL_OUT, DRS_LBW_NOT_OUT,
        UMPIRE_NOT_OUT, DRS_LBW_START_FIELDER, DRS_REVIEW_TAKEN_FIELDER, TEAM_11_CUTSCENE, CHEER_LEADER_DANCE_1,
        EVENT_BATSMAN_FIFTY_CELEBARTION, EVENT_BATSMAN_HUNDRED_CELEBARTION, EVENT_BOWLER_VIEW,
        EVENT_CHEER_LEADER_DANCE_2, EVENT_TROPHY_CELEBRATION, EVENT_STADIUM_DHRAMSHALA, EVENT_STADIUM_MELBOURNE,
        EVENT_STADIUM_GENERIC, EVENT_STADIUM_PUNE, EVENT_STADIUM_HYDERABAD, EVENT_STADIUM_LORDS, EVENT_STADIUM_MUMBAI,
        EVENT_STADIUM_OLD_TRAFFORD, EVENT_STADIUM_TRENT_BRIDGE, EVENT_STADIUM_OVAL, NONE, EVENT_DLS_MAIN,
        EVENT_DLSTHUNDERSTORM, EVENT_PLAYER11_ENTRY, EVENT_65_DUGOUT_CHEER_54, EVENT_66_DUGOUT_NORMAL_53,
        EVENT_67_DUGOUT_TENSE_55, EVENT_68_HALF_CENTURY_2019_56, EVENT_69_FULL_CENTURY_2019_57,
        EVENT_70_STRATEGIC_DISCUSSION_58, EVENT_71_PARTNERSHIP_CELEBRATION_59, EVENT_72_MAN_OF_THE_MATCH_CUTSCENE_60,
        EVENT_73_MATCH_WIN_CUTSCENE_61, EVENT_74_ENCOURAGE_CUTSCENE_62, EVENT_75_BATSMAN_REACTION_1_63,
        EVENT_76_BATSMAN_REACTION_2_64, EVENT_77_SAD_CUTSCENE_65, EVENT_78_ONFUSION_REACTION_66,
        EVENT_79_BOWLED_CELEBRATION_67, EVENT_80_SHOT_PRACTICE_68, EVENT_81_NO_EDGE_FRUSTRATION_1_69,
        EVENT_82_NO_EDGE_FRUSTRATION_2_70, EVENT_83_BALL_MISSED_FRUSTRATION_AFTER_MISS_71,
        EVENT_84_SHOT_CHECK_ANIMATION_AFTER_MISS_72, EVENT_85_SAD_CUTSCENE_BY_BOWLER_73,
        EVENT_86_SINGLE_PLAYER_DRINK_BREAK_74, EVENT_87_GROUP_CELEBRATION_1_75, EVENT_88_GROUP_CELEBRATION_2_76,
        EVENT_89_BOWLER_GOING_TO_HIS_POSITION_77, EVENT_90_TAPPING_A_BAT_ON_PITCH_78, EVENT_91_LOOKING_AROUND_PITCH_79,
        EVENT_92_Generic_Stadium_80, EVENT_93_BOWLED_CELEBRATION_81, EVENT_94_MAN_OF_THE_MATCH_82,
        EVENT_95_MATCH_WINNING_83, EVENT_96_BATSMAN_GETTING_READY_TO_BAT_84, EVENT_97_BATSMAN_HUG_85,
        EVENT_95_MATCH_WINNING_BOLWING, EVENT_99_BATSMAN_OPENER_CUTSCENE_86, PLAYERS_ENTRY_CUTSCENE_ASIA_CUP,
        ASIA_CUP_BatsmanSledging_88, ASIA_CUP_BowlerSledging_89, EVENT_109_ASIA_CUP_Winning_Celbration_90,
        EVENT_104_Stadium_Chennai_91, EVENT_105_Stadium_Sawai_92, EVENT_106_Stadium_Delhi_93, EVENT_107_Stadium_Eden_94,
        EVENT_108_Stadium_Hyderabad_95, EVENT_109_Both_Team_Hand_Shake_96, EVENT_110_Victory_Thanks_97,
        EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBatting_98, EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99,
        EVENT_113_PSL_Two_Team_Entry_Cutscene_100, EVENT_114_PSL_Trophy_WIn_101, EVENT_115_Stadium_Karachi_102,
        EVENT_116_TournamentWinningCutscene_Vaz2020_103, EVENT_117_Batsman_Revenge_Oskev_Tamsell_104,
        EVENT_118_BowlerSledgingDiary_Tamsel_Sledging_Oskev_105, EVENT_119_Bowler_Sledge_Batsman_Quarrin_106,
        EVENT_120_VAZ2020_Entry_107, EVENT_121_BowlerSledgingDiary_Tamsel_Sledging_Oskev_Withplayer_108,
        EVENT_122_Stadium_Lahore_109, EVENT_123_Stadium_Mohali_110, EVENT_124_Stadium_ChinnaSwamy_111)

MQ_ENUM(MainCutsceneType, START_UP_MATCH, EVENT, END_MATCH)

/// The pre-match interface steps that the opening cut-scenes call for; the match screen
/// shows one panel per step.
MQ_ENUM(CutsceneUIType, STADIUM_PAN, UI_SQUAD_DETAILS, UI_MATCH_DETAILS, READY_TOSS, BATTING_BOWLING_SELECTION,
        OPP_WIN_TOSS, BATSMAN_STRIKER_ENTRY, BATSMAN_NON_STRIKER_ENTRY, BOWLER_ENTRY, PITCH_VIEW,
        MATCH_CONDITION_TEAM_NAMES, PITCH_CONDITION, DRS_BATSMAN_DISICION, FINISHED)

/// The bowling style of a card and of a bowler; WK marks a keeper's card.
MQ_ENUM(BowlerType, FAST, MEDIUM_FAST, Medium, OFF_SPIN, LEG_SPIN, WK, COUNT)
MQ_ENUM(PlayerHandType, LEFT_HAND, RIGHT_HAND)
MQ_ENUM(BowlingLengthType, SHORT, GOOD, FULL, YORKER)
MQ_ENUM(BowlingDeliverySide, OverTheWicket, AroundTheWicket)

MQ_ENUM(ScoreSubModes, COUNTRY, PREMIER_LEAGUE)
MQ_ENUM(VazSubGameMode, QUICK_MATCH, T20_CHALLENGE)
/// The score mode's countries.
MQ_ENUM(Countries, AUSTRALIA, BANGLADESH, ENGLAND, INDIA, NEWZEALAND, PAKISTAN, SOUTHAFRICA, SRILANKA, WESTINDIES,
        AFGANISTAN, IRELAND, SCOTLAND, HONGKONG, NETHERLAND, ZIMBABWE)
/// The six sides of the cup event.
MQ_ENUM(VAZTeams, India, Afghanistan, Bangladesh, Pakistan, Sri_Lanka, Hong_Kong, NONE)
/// The score mode's clubs.
MQ_ENUM(ScorePremiumClub, DELHI, PUNJAB, KOLKATA, HYDERABAD, RAJASTHAN, MUMBAI, BANGALORE, CHENNAI)

/// Venues, times of day and pitches of the stadium selection (UIScreenStadiumSelection aliases them).
MQ_ENUM(StadiumType, LORDS, MELBOURNE, WANKHEDE, PUNE, DHARAMSHALA, OLD_TRAFFORD, TRENT_BRIDGE, OVAL, GENERIC, CHENNAI,
        DELHI, HYDERABAD, JAIPUR, EDEN_GARDEN, KARACHI, LAHORE, MOHALI, CHINNASWAMY)
MQ_ENUM(StadiumTime, DAY, NIGHT, RAINY, RANDOM)
MQ_ENUM(PitchType, DEAD, DUSTY, GREEN)
/// The currency of a wager (PopupWagerSystem aliases it).
MQ_ENUM(BetType, INGAME_CURRENCY, PREMIUM_CURRENCY, FREE_AD)

MQ_ENUM(LeaderBoardTabs, matchesPlayed_league, matchesWon_league, leagueWon_league, runs_league, wicketstaken_general,
        four_general, six_general, runs_general, high_score, four_score, six_score, runs_score, TeamRating,
        matchesPlayed, matchesWon, runs, four, six, count)

MQ_ENUM(TournamentType, VAZ_Round_Robin, WC_2019, ASIA_CUP_2020, PSL_2020, VAZ_2020, COUNT)

/// The country sides: twenty nations and five classic teams.
MQ_ENUM(ExhibitionCountry, South_Africa, Zimbabwe, West_Indies, Afghanistan, Bangladesh, India, Pakistan, Sri_Lanka,
        Australia, New_Zealand, England, Ireland, Nepal, UAE, Scotland, USA, Papua_New_guinea, Hong_Kong, Bermuda,
        Netherland, Dovra_11, Quellan_11, Tovar_11, Brevik_11, Ruvane_11)
/// The eight city clubs.
MQ_ENUM(ExhibitionClubTeams, DEL, KOL, RAJ, MUM, HYD, BLR, PUN, CHN, NONE)
/// The 38 tournament sides.
MQ_ENUM(ExhibitionTournamentClubTeams, VAZ_DELHI, VAZ_KOLKATA, VAZ_RAJASTHAN, VAZ_MUMBAI, VAZ_HYDERBAD, VAZ_BANGLORE,
        VAZ_PUNJAB, VAZ_CHENNAI, WC_2019_England, WC_2019_SouthAfrica, WC_2019_India, WC_2019_NewZealand,
        WC_2019_Pakistan, WC_2019_Australia, WC_2019_Bangladesh, WC_2019_SriLanka, WC_2019_Afghanistan,
        WC_2019_WestIndies, ASIACUP_2020_INDIA, ASIACUP_2020_BANGLADESH, ASIACUP_2020_PAKISTAN, ASIACUP_2020_SRILANKA,
        ASIACUP_2020_AFGANISTAN, ASIACUP_2020_HONGKONG, PSL_2020_Islamabad_United, PSL_2020_Multan_Sultans,
        PSL_2020_Peshawar_Zalmi, PSL_2020_Quetta_Gladiators, PSL_2020_Lahore_Qalandars, PSL_2020_Karachi_Kings,
        VAZ_DELHI_2020, VAZ_KOLKATA_2020, VAZ_RAJASTHAN_2020, VAZ_MUMBAI_2020, VAZ_HYDERBAD_2020, VAZ_BANGLORE_2020,
        VAZ_PUNJAB_2020, VAZ_CHENNAI_2020)

/// The difficulty of a match against the computer.
MQ_ENUM(ChallengeDifficulty, Easy, Medium, Hard)
/// The field settings (FielderManager aliases the older set as FielderManager::FielderPreset).
MQ_ENUM(FielderPresetNew, Attack_01, Attack_02, Attack_03, Attack_04, Attack_05, Defense_01, Defense_02, Defense_03,
        Defense_04, Defense_05, Balance_01, Balance_02, Balance_03, Balance_04, Balance_05)
MQ_ENUM(FielderPreset, Balance_01, Balance_02, Balance_03, Balance_04, Balance_05, Balance_06, Balance_07, Balance_08,
        Balance_09, Balance_10, Defensive_01, Defensive_02, Defensive_03, Defensive_04, Defensive_05, Defensive_06,
        Defensive_07, Defensive_08, Defensive_09, Defensive_10)
