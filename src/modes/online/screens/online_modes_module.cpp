/*
 * Ties the names of the online modes' components to their C++ classes in the one shared registry,
 * so that authored scenes and layouts can ask for them by name. It is a plain run of calls with no
 * branch and no state of its own, and it has to run before content that uses these names is
 * loaded.
 */
#include "modes/online/screens/online_modes_module.h"

#include "modes/online/screens/exhibition_result.h"
#include "modes/online/screens/exhibition_setup.h"
#include "modes/online/screens/leaderboards.h"
#include "modes/online/screens/league_screen.h"
#include "modes/online/screens/opponent_search.h"
#include "modes/online/screens/play_with_friend.h"
#include "modes/online/screens/reward_claim_popup.h"
#include "modes/online/screens/saved_match.h"
#include "modes/online/screens/saved_match_panel.h"
#include "modes/online/screens/wager_bet_popup.h"
#include "modes/online/screens/weekly_leaderboard.h"
#include "platform/scene/component_registry.h"

void registerOnlineModesModule() {
    auto& r = mq::ComponentRegistry::shared();
    // The template argument picks the class and the string its name; nothing here checks that the
    // two agree. A renamed class therefore needs its string left alone, or the authored data
    // changed with it.
    r.add<UIScreenExhibitionMatch>("UIScreenExhibitionMatch");
    r.add<UIExhibitionMatchOverPanel>("UIExhibitionMatchOverPanel");
    r.add<UIScreenExhibitionResult>("UIScreenExhibitionResult");
    r.add<PopupExhibitionMatchConflict>("PopupExhibitionMatchConflict");
    r.add<MainMenuExhibitionHandler>("MainMenuExhibitionHandler");
    // The string has to match the authored data letter for letter, so its spelling is part of the
    // contract.
    r.add<DisplayExihitionData>("DisplayExihitionData");
    r.add<LeaderBoradButtonPanel>("LeaderBoradButtonPanel");
    r.add<LeaderboardNoticePopup>("LeaderboardNoticePopup");
    r.add<UIScreenMainLeaderboard>("UIScreenMainLeaderboard");
    r.add<UIScreenLeaderBoard>("UIScreenLeaderBoard");
    r.add<UIScreenLeaderboardGlobal>("UIScreenLeaderboardGlobal");
    r.add<UIScreenLeaderboardScore>("UIScreenLeaderboardScore");
    r.add<UIScreenScrollListViewScore>("UIScreenScrollListViewScore");
    r.add<UIScreenScrollListViewGlobal>("UIScreenScrollListViewGlobal");
    r.add<UIScreenScrollListViewLeague>("UIScreenScrollListViewLeague");
    r.add<UIWeeklyLeaderBoard>("UIWeeklyLeaderBoard");
    r.add<LeaderBoardPlayerEntryPanel>("LeaderBoardPlayerEntryPanel");
    r.add<LeaderBoardRewardPanel>("LeaderBoardRewardPanel");
    r.add<PopupRewardClaim>("PopupRewardClaim");
    r.add<UIScreenLeague>("UIScreenLeague");
    r.add<LeagueRewardSlotScript>("LeagueRewardSlotScript");
    r.add<PopupWagerSystem>("PopupWagerSystem");
    r.add<WagerSlotScript>("WagerSlotScript");
    // The popup and the screen that opens it are separate entries, as each describes its own
    // fields and operations.
    r.add<OpponentSearchingPopup>("OpponentSearchingPopup");
    r.add<UIScreenOpponentFinding>("UIScreenOpponentFinding");
    r.add<UIScreenPlayWithFriend>("UIScreenPlayWithFriend");
    r.add<PlayWithFriendButtonScript>("PlayWithFriendButtonScript");
}
