/*
 * Keeps a stored copy of the running match in step with the live one. UpdateCurrentState gathers
 * the Constants globals and the live Gamedata into snapshot_, and SaveToBinary writes that to a
 * plain save or to a tournament slot; LoadFromFile goes the other way. Calls that take a
 * StateController remember it in stateController_, through which setup() and container() find the
 * match, so calls without one depend on an earlier call. Once EndMatch has set ended_, updates
 * still reach the snapshot but no longer the disk. The toss decisions at the end are random draws.
 */
#include "match/engine/exhibition_match.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/save_game_system.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_result.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/tournaments/model/tournament_records.h"
#include "online/model/pending_results.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/core/world.h"

namespace {
// A template because league and cup tournaments are separate types that both carry a
// _MatchDataList. Only an entry still NOT_PLAYED is changed, so a fixture already finished keeps
// its status even when its id matches.
template <class Tournament>
void markPlaying(Tournament& t, const Text& fixtureId) {
    using PlayStatus = model::MatchData_IPLTOURNAMENT::PlayStatus;
    if (!t._MatchDataList) return;
    for (auto& fixture : *t._MatchDataList)
        if (fixture._Id == fixtureId && fixture._CurrPlayStatus == PlayStatus::NOT_PLAYED) {
            fixture._CurrPlayStatus = PlayStatus::PLAYING;
            return;
        }
}
} // namespace

// The order of the tests matters because several flags can be set together: an offline match
// against the computer gets the offline name, not the computer one. Without a setup the name
// depends on the globals alone, so these must hold the same values when saving, loading and
// deleting.
std::string ExhibitionMatchHandler::SaveName(const model::ExhibitionChallengeData* setup) {
    if (setup && setup->_ExhibitionType == ExhibitionType::TOURNAMENT) return setup->TournamentMatchFilePath();
    if (Constants::IS_ASIA_2018_EVENT) return Constants::ASIA_2018_FILE;
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return Constants::EXHIBITION_OFFLINE_FILE;
    if (Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER) return Constants::EXHIBITION_MATCH_DATA_FILE;
    return Constants::EXHIBITION_MATCH_PvP_DATA_FILE;
}

void ExhibitionMatchHandler::onCreate() { snapshot_ = std::make_shared<model::ExhibitionMatchData>(); }

// The live game data comes first, the container second. Before a load the game data may not have a
// setup yet and the container's is used; LoadFromFile then puts the saved setup into the game
// data, and later calls find that one.
const model::ExhibitionChallengeData* ExhibitionMatchHandler::setup() const {
    if (stateController_ && stateController_->_GameData && stateController_->_GameData->exhibitionChallengeData)
        return stateController_->_GameData->exhibitionChallengeData.get();
    if (stateController_ && stateController_->container && stateController_->container->exhibitionData)
        return stateController_->container->exhibitionData.get();
    return nullptr;
}

model::Container* ExhibitionMatchHandler::container() const {
    return stateController_ && stateController_->container ? stateController_->container.get() : nullptr;
}

// Changes the snapshot only. The figures reach the disk with the next save, and UpdateCurrentState
// does not touch these fields, so they survive its refresh.
void ExhibitionMatchHandler::UpdateDLSData(int reducedtarget, int ReducedOver, int innigIndex) {
    if (!snapshot_) snapshot_ = std::make_shared<model::ExhibitionMatchData>();
    snapshot_->_iSDLSAlraedyApply = true;
    snapshot_->_IS_DLS_Calculation_Apply = true;
    snapshot_->_DL_Target = reducedtarget;
    snapshot_->_DL_ReducedOver = ReducedOver;
    snapshot_->_DL_Apply_InningIndex = innigIndex;
}

void ExhibitionMatchHandler::UpdateCurrentState(StateController& controller, bool isMatchSwitched) {
    mq::log::debug("Update Exhibition match data into binary");
    stateController_ = mq::Ref<StateController>(&controller);
    if (!snapshot_) snapshot_ = std::make_shared<model::ExhibitionMatchData>();
    const Gamedata& g = *controller._GameData;
    model::ExhibitionMatchData& s = *snapshot_;
    s.inningIndex = Constants::INNING_INDEX;
    s.isBowlingMode = Constants::IS_BOWLING_MODE;
    s.isPlayerVsComputer = Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER;
    s.isCountryType = Constants::IS_EXHIBITION_COUNTRY;
    s._MatchstadiumName = Constants::stadiumName;
    s._MatchstadiumType = Constants::stadiumType;
    s._MatchPitchType = Constants::PITCH_TYPE;
    s._Match_STADIUM_TIME = Constants::STADIUM_TIME;

    // Both entries are built anew on each update, so from the first update on innings[1] exists,
    // default-built while the first innings is in play. In the second innings the finished first
    // one must be copied over from the old snapshot, or it would be lost when the vector is
    // replaced below.
    std::vector<InningData> innings(2);
    const int index = Constants::INNING_INDEX == 0 ? 0 : 1;
    if (index == 1) {
        if (s.innings.empty())
            mq::log::error("The second innings is saved before the first");
        else
            innings[0] = s.innings[0];
    }
    // Without a live setup the one already in the snapshot stays.
    if (g.exhibitionChallengeData) s.exhibitionChallangeData = *g.exhibitionChallengeData;
    s.bowlerIndex = g.oppBowlerIndex;
    s.totalOverMatch = g.TOTAL_OVERS;
    // Filled in once: a value of zero or more is kept by later updates, even if TOTAL_OVERS
    // changes.
    if (s._OVER_ID < 0) s._OVER_ID = g.TOTAL_OVERS;

    InningData& current = innings[index];
    if (!isMatchSwitched) {
        mq::log::debug("not Switched match");
        current = toInningData(g, Constants::IS_BOWLING_MODE);
    } else {
        // The chase starts: its target is the first innings' total.
        current.TotalChallengeBalls = g.TotalChallengeBalls;
        current.RemainingWickets = g.RemainingWickets;
        current.BowlingSpeed = g.BowlingSpeed;
        current.ballDirectionSprite = g.ballDirectionSprite;
        current.wins = g.wins;
        current.losses = g.losses;
        current.isBowlingMode = Constants::IS_BOWLING_MODE;
        // Six balls an over: a match of 20 overs starts the chase with 120 balls.
        current.RemainingBalls = g.TOTAL_OVERS * 6;
        current.TotalChallengeRuns = g.TeamRuns;
        current.RemainingScore = g.TeamRuns;
        // Fresh score rows for both lists, each carrying its own position as cardIndex, so no
        // figure of the first innings leaks into the second.
        current.batsmanContainerList.assign(kPlayersInSide, {});
        current.bowlerContainerList.assign(kPlayersInSide, {});
        for (int i = 0; i < kPlayersInSide; ++i) {
            current.batsmanContainerList[i].cardIndex = i;
            current.bowlerContainerList[i].cardIndex = i;
        }
        // -1 fits no row of the lists just built, so no batsman or bowler is selected yet.
        current.strikerBatsmanIndex = current.nonStrikerBatsmanIndex = current.oppBowlerIndex = -1;
        // Both sides start the innings with the same count, which is 1 when there is no events
        // handler to ask.
        const int reviews = controller._EventsHandler ? controller._EventsHandler->GetDRSCount() : 1;
        current._CurrUserDRSCount = current._CurrAIDRSCount = reviews;
        if (controller.container) controller.container->_IsMatchSwitched = true;
    }
    s.innings = std::move(innings);
    // A deep copy taken before the save, so the reloaded scene can go on from memory even if
    // writing fails. TakeInningsChangeMatch hands it out only together with the _IsMatchSwitched
    // flag set above.
    if (isMatchSwitched && controller.container)
        controller.container->inningsChangeMatch = std::make_shared<model::ExhibitionMatchData>(s);
    if (!SaveToBinary()) mq::log::error("The running match could not be saved; it goes on from memory");
}

bool ExhibitionMatchHandler::SaveToBinary() {
    if (!snapshot_) return false;
    // The match is over: its save is gone for good, and the snapshot lives on in memory only.
    if (ended_) return true;
    const model::ExhibitionChallengeData* data = setup();
    // A missing setup is treated like a plain exhibition.
    if (!data || data->_ExhibitionType != ExhibitionType::TOURNAMENT)
        return SaveGameSystem::SaveGame(*snapshot_, SaveName(data));

    model::Container* container = stateController_ ? stateController_->container.get() : nullptr;
    // Runs at the first save of a fixture only: the status becomes PLAYING here, so later saves
    // skip the block and do not rewrite the whole tournament.
    if (container && container->_Curr_TornamentData_Match &&
        container->_Curr_TornamentData_Match->_CurrPlayStatus ==
            model::MatchData_IPLTOURNAMENT::PlayStatus::NOT_PLAYED) {
        // The mark by which the fixture is found when the match ends, and by which the
        // tournament offers the match again if it is left: on the current fixture and on
        // its entry in the saved tournament, of which the current fixture is a copy.
        model::MatchData_IPLTOURNAMENT& current = *container->_Curr_TornamentData_Match;
        current._CurrPlayStatus = model::MatchData_IPLTOURNAMENT::PlayStatus::PLAYING;
        const auto type = container->_CurrTournamentType;
        const int slot = container->_TournamentDataContainer_Ref
                             ? container->_TournamentDataContainer_Ref->_Tournament_Save_Index
                             : 0;
        // The type decides which of the two containers is the live tournament. If the matching one
        // is absent, only the current fixture is marked and no tournament is saved.
        if (model::isLeagueForm(type) && container->_Curr_TornamentData_IPLTOURNAMENT) {
            markPlaying(*container->_Curr_TornamentData_IPLTOURNAMENT, current._Id);
            Constants::SaveTournament(static_cast<int>(type), slot, *container->_Curr_TornamentData_IPLTOURNAMENT);
        } else if (model::isCupForm(type) && container->_Curr_Tournament_WorldCup) {
            markPlaying(*container->_Curr_Tournament_WorldCup, current._Id);
            Constants::SaveTournament(static_cast<int>(type), slot, *container->_Curr_Tournament_WorldCup);
        }
    }
    return Constants::SaveTournament_Macth(static_cast<int>(data->_TournamentType), data->_CurrTournamnetSaveIndex,
                                           *snapshot_);
}

bool ExhibitionMatchHandler::LoadFromFile(StateController& controller) {
    stateController_ = mq::Ref<StateController>(&controller);
    std::optional<model::ExhibitionMatchData> read;
    // container() reads through stateController_, so this must come after the assignment above.
    // SaveName in the other branch still sees the globals as the caller left them, because the
    // saved mode flags are restored only further down.
    if (std::shared_ptr<model::ExhibitionMatchData> carried = TakeInningsChangeMatch(container()))
        read = std::move(*carried);
    else
        read = SaveGameSystem::LoadGame<model::ExhibitionMatchData>(SaveName(setup()));
    // A save that cannot be read, or that lacks the innings it names, is no save.
    if (!read || read->inningIndex < 0 || read->inningIndex >= static_cast<int>(read->innings.size())) {
        // Drops the snapshot of any earlier match as well, so a later SaveToBinary returns false
        // instead of writing stale data.
        snapshot_.reset();
        return false;
    }
    snapshot_ = std::make_shared<model::ExhibitionMatchData>(std::move(*read));
    const model::ExhibitionMatchData& s = *snapshot_;
    Gamedata& g = *controller._GameData;
    Constants::INNING_INDEX = s.inningIndex;
    Constants::IS_BOWLING_MODE = s.isBowlingMode;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = s.isPlayerVsComputer;
    Constants::IS_EXHIBITION_COUNTRY = s.isCountryType;
    g.TOTAL_OVERS = s.totalOverMatch;
    g.OVER_ID = s._OVER_ID < 0 ? 10 : s._OVER_ID;
    g.exhibitionChallengeData = std::make_shared<model::ExhibitionChallengeData>(s.exhibitionChallangeData);
    // The index was checked against the size of the list above; an inningIndex of 1 with a single
    // stored innings never gets this far.
    restoreInning(g, s.innings[s.inningIndex]);
    return true;
}

// The copy leaves the holder whether or not the flag is set, so it is handed out at most once.
// With the flag off it is discarded, and the null result sends LoadFromFile to the save on disk.
std::shared_ptr<model::ExhibitionMatchData> ExhibitionMatchHandler::TakeInningsChangeMatch(model::Container* holder) {
    if (!holder) return nullptr;
    std::shared_ptr<model::ExhibitionMatchData> carried = std::move(holder->inningsChangeMatch);
    holder->inningsChangeMatch.reset();
    return holder->_IsMatchSwitched ? carried : nullptr;
}

// Only looks: unlike TakeInningsChangeMatch it leaves the copy in place, so it can be asked before
// the load.
bool ExhibitionMatchHandler::HasInningsChangeMatch(const model::Container* holder) {
    return holder && holder->_IsMatchSwitched && holder->inningsChangeMatch;
}

void ExhibitionMatchHandler::DeleteSavedfile(StateController& controller) {
    stateController_ = mq::Ref<StateController>(&controller);
    const std::string name = SaveName(setup());
    if (SaveGameSystem::DoesSaveGameExist(name)) SaveGameSystem::DeleteSaveGame(name);
}

void ExhibitionMatchHandler::EndMatch(StateController& controller) {
    stateController_ = mq::Ref<StateController>(&controller);
    if (ended_) return;
    // Set before the work below, so that neither a second call nor a late SaveToBinary can bring
    // the deleted save back.
    ended_ = true;
    const std::string name = SaveName(setup());
    model::Container* holder = container();
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) {
        std::optional<model::ExhibitionResultRequest> request =
            holder ? buildExhibitionResult(controller, *holder) : std::nullopt;
        if (request) {
            model::PendingResult kept;
            request->resultId = model::pending_results::newResultId();
            kept.request = std::move(*request);
            kept.matchSave = name;
            // The digest is taken of the save itself, so it has to be computed before the deletion
            // at the end.
            kept.matchSaveDigest = model::pending_results::digestOfSave(name);
            model::pending_results::keep(kept);
            keptResult_ = std::move(kept);
        } else {
            mq::log::warn("the finished match has no signed-in user: its result is not kept");
        }
    }
    // Last on purpose: a stop before this point leaves the save on disk beside the kept result,
    // while deleting first could lose both.
    if (SaveGameSystem::DoesSaveGameExist(name)) SaveGameSystem::DeleteSaveGame(name);
}

void ExhibitionMatchHandler::DeletePvPSavedfile() {
    if (SaveGameSystem::DoesSaveGameExist(Constants::EXHIBITION_MATCH_PvP_DATA_FILE))
        SaveGameSystem::DeleteSaveGame(Constants::EXHIBITION_MATCH_PvP_DATA_FILE);
}

bool ExhibitionMatchHandler::IsPlayersCall() {
    constexpr int kUserCallsPercent = 75;
    // Draws start at 0, so the values 0 to 74 give the call to the user.
    return world().random().range(0, 100) < kUserCallsPercent;
}

void ExhibitionMatchHandler::AIChooseBattingBowling() {
    const int r = world().random().range(0, 100);
    // One draw, three thresholds: a draw of 50 makes the user bowl on GREEN and DEAD but bat on
    // DUSTY. The comparison is strict, so 19, 79 and 49 still mean batting. Any other pitch type
    // leaves the mode as it was.
    switch (Constants::PITCH_TYPE) {
    case PitchType::GREEN:
        Constants::IS_BOWLING_MODE = r > 19;
        break;
    case PitchType::DUSTY:
        Constants::IS_BOWLING_MODE = r > 79;
        break;
    case PitchType::DEAD:
        Constants::IS_BOWLING_MODE = r > 49;
        break;
    }
}
