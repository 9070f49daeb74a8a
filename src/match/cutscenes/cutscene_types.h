#pragma once
// The vocabulary of cut-scenes: the pieces that can be played, the pre-match panels they
// call for, the roles in which the match's player models are lent to a piece, and the
// records of the catalogue that maps a requested cut-scene to its pieces.

#include "foundation/game_enums.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <string>
#include <vector>

namespace mq {
class Object;
}
class CutsceneObject;

/// One playable piece: the key of a catalogue entry and of a cut-scene commentary line.
MQ_ENUM(CutsceneValue, STADIUM_CUTSCENE, TOSS_CUTSCENE, STRIKER_VIEW, NON_STRIKER_VIEW, BOWLER_VIEW,
        PITCH_VIEW_CUTSCENE, MATCH_START_FINISHED, BOWLER_CELEBRATION, BOWLER_DISAPPOINTMENT, BATSMAN_HALF_CENTURY,
        BATSMAN_CENTURY, BATSMAN_WALKING_OFF, BATSMAN_WALKING_IN, FIELDER_CELEBRATION, BOWLER_INGAME_CUTSCENE,
        TEAM_LIST, UMPIRE_FOUR, UMPIRE_SIX, UMPIRE_WIDE, UMPIRE_OUT, UMPIRE_NO_BALL, UMPIRE_FREEHIT, UMPIRE_BYES,
        PLAYER_SELECTION, DRS_LBW_STARTING, DRS_REVIEW, DRS_UMPIRE_APOLOGIZE, BATSMAN_CELEBRATION_VALUE, RUNS_1_2_3,
        FINISH, UMPIRE_NOT_OUT, DRS_LBW_FIELDER_DISCUSS, DRS_REVIEW_FIELDER, TEAM_11_CUTSCENE, CHEER_LEADER_DANCE_1,
        BATSMAN_FIFTY_CELEBARTION, BATSMAN_HUNDRED_CELEBARTION, CHEER_LEADER_DANCE_2, TROPHY_CELEBRATION,
        STADIUM_DHRAMSHALA, STADIUM_MELBOURNE, STADIUM_GENERIC, STADIUM_PUNE, STADIUM_HYDERABAD, STADIUM_LORDS,
        STADIUM_MUMBAI, STADIUM_OLD_TRAFFORD, STADIUM_TRENT_BRIDGE, STADIUM_OVAL, DLS_BACK_TO_PAVILION,
        DLS_UMPIRE_DISCUSSION, DLS_PITCH_COVER, DLS_THUNDERSTORM, DUGOUT_NORMAL_53, DUGOUT_CHEER_54, DUGOUT_TENSE_55,
        HALF_CENTURY_2019_56, FULL_CENTURY_2019_57, STRATEGIC_DISCUSSION_58, PARTNERSHIP_CELEBRATION_59,
        MAN_OF_THE_MATCH_CUTSCENE_60, MATCH_WIN_CUTSCENE_61, ENCOURAGE_CUTSCENE_62, BATSMAN_REACTION_1_63,
        BATSMAN_REACTION_2_64, SAD_CUTSCENE_65, CONFUSION_REACTION_66, BOWLED_CELEBRATION_67, SHOT_PRACTICE_68,
        NO_EDGE_FRUSTRATION_1_69, NO_EDGE_FRUSTRATION_2_70, BALL_MISSED_FRUSTRATION_AFTER_MISS_71,
        SHOT_CHECK_ANIMATION_AFTER_MISS_72, SAD_CUTSCENE_BY_BOWLER_73, SINGLE_PLAYER_DRINK_BREAK_74,
        GROUP_CELEBRATION_1_75, GROUP_CELEBRATION_2_76, BOWLER_GOING_TO_HIS_POSITION_77, TAPPING_A_BAT_ON_PITCH_78,
        LOOKING_AROUND_PITCH_79, Generic_Stadium_80, BOWLED_CELEBRATION_81, MAN_OF_THE_MATCH_82, MATCH_WINNING_83,
        BATSMAN_GETTING_READY_TO_BAT_84, BATSMAN_HUG_85, BATSMAN_OPENER_CUTSCENE_86, ASIA_CUP_ENTRY_87,
        ASIA_CUP_BatsmanSledging_88, ASIA_CUP_BowlerSledging_89, ASIA_CUP_Winning_Celbration_90, Stadium_Chennai_91,
        Stadium_Sawai_92, Stadium_Delhi_93, Stadium_Eden_94, Stadium_Hyderabad_95, Both_Team_Hand_Shake_96,
        Victory_Thanks_97, UserBattingPlanning_cam_98, UserBowlingPlanning_cam_99, PSL_Two_Team_Entry_Cutscene_100,
        PSL_Trophy_WIn_101, Stadium_Karachi_102, TournamentWinningCutscene_Vaz2020_103,
        Batsman_Revenge_Oskev_Tamsell_104, BowlerSledgingDiary_Tamsel_Sledging_Oskev_105,
        Bowler_Sledge_Batsman_Quarrin_106, VAZ2020_Entry_107, BowlerSledgingDiary_Tamsel_Sledging_Oskev_Withplayer_108,
        Stadium_Lahore_109, Stadium_Mohali_110, Stadium_ChinnaSwamy_111)

/// The roles in which the match's player models are lent to a piece. A piece's actor group
/// is bound by its name, which is one of these names spelled exactly.
MQ_ENUM(ActorType, NONE, BATSMAN, NON_STRIKER_BATSMAN, BOWLER, BOWLER_FIELDER, UMPIRE, FILEDFER_1, FILEDFER_2,
        FILEDFER_3, FILEDFER_4, FILEDFER_5, FILEDFER_6, FILEDFER_7, FILEDFER_8, FILEDFER_9, FILEDFER_10, FILEDFER_11,
        WICKET_KEEPER, CHEER_LEADER_1, CHEER_LEADER_2, CHEER_LEADER_3, CHEER_LEADER_4, UMPIRE_2, FIELDER_1_BOWLING_TEAM,
        FIELDER_2_BOWLING_TEAM, FIELDER_3_BOWLING_TEAM, FIELDER_4_BOWLING_TEAM, FIELDER_5_BOWLING_TEAM,
        FIELDER_6_BOWLING_TEAM, FIELDER_7_BOWLING_TEAM, FIELDER_8_BOWLING_TEAM, FIELDER_9_BOWLING_TEAM,
        FIELDER_10_BOWLING_TEAM, FIELDER_11_BOWLING_TEAM, NEXT_BATSMAN_BOWLING_TEAM)

/// Where the match screen puts its tap-to-continue prompt.
MQ_ENUM(TapPosition, FOOTER, FOOTER_UP, FOOTER_MIDDLE, MIDDLE_CENTER)

/// One piece of the catalogue with its variants (inactive objects under the manager).
struct CutscenePrefabs {
    std::string name;
    CutsceneValue type = CutsceneValue::STADIUM_CUTSCENE;
    std::vector<mq::Ref<CutsceneObject>> objects;
};

/// A requested cut-scene: its main type and the pieces it plays in order. The playing
/// holder is a fresh copy made at each request, with one chosen object per piece.
struct CutsceneHolder {
    std::string name;
    MainCutsceneType maincutsceneType = MainCutsceneType::EVENT;
    CutsceneType _type = CutsceneType::NONE;
    std::vector<mq::Ref<CutsceneObject>> cutsceneObjects;
    std::vector<CutsceneValue> values;
    int currPlayingIndex = 0;

    /// The piece at currPlayingIndex; FINISH when the index is past the end.
    CutsceneValue playingValue() const {
        return currPlayingIndex >= 0 && currPlayingIndex < static_cast<int>(values.size()) ? values[currPlayingIndex]
                                                                                           : CutsceneValue::FINISH;
    }
};

/// A player model that pieces may borrow, in one role. Several entries may share a role.
struct CutsceneActorsData {
    ActorType actorType = ActorType::NONE;
    mq::Ref<mq::Object> actor;
};

/// One pre-match panel of the match screen.
struct CutsceneUI {
    std::string name;
    CutsceneUIType type = CutsceneUIType::STADIUM_PAN;
    mq::Ref<mq::Object> huds;
};
