/*
 * Prepares the data of a match before play. FakeStart gives the state controller a fresh Gamedata,
 * then branches on the game mode to fill in decks, target, balls, review counts and the list of
 * bowlers. Exhibition matches take their own path through LoadExhibitionMatchData, which either
 * restores a saved match or builds a new one against the computer or another player. The
 * controller's container is both source and destination: menus' choices and the opponent's
 * response are read from it, and the exhibition path writes the opponent and match data back to
 * it.
 */
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/save_game_system.h"
#include "match/engine/dls_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/model/score_mode_data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

#include <algorithm>

namespace {
// Runs and balls of the score mode's innings, which only its first wicket ends.
constexpr int kOpenEndedTarget = 99999;

// Gives null when there is no controller, so callers need to test only the container.
model::Container* holder(const mq::Ref<StateController>& controller) {
    return controller ? controller->container.get() : nullptr;
}
} // namespace

// Needs a controller to be set, as it is used here without a test. The new Gamedata is installed
// first, so nothing from the previous match carries over into the steps below.
void EventsHandler::FakeStart() {
    auto g = std::make_shared<Gamedata>();
    _StateControllerRef->_GameData = g;
    const GameMode mode = Constants::CURR_GAME_MODE;
    // These two modes start with the fresh Gamedata as it is.
    if (mode == GameMode::NetPractice || mode == GameMode::FTUE) return;
    // Leaves before the resume flag is cleared below, because LoadExhibitionMatchData decides that
    // flag itself.
    if (mode == GameMode::EXHIBITION_MATCH) {
        LoadExhibitionMatchData();
        return;
    }
    Constants::IS_EXHIBITION_RESUME_MATCH = false;
    model::Container* c = holder(_StateControllerRef);
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED && c && c->user) g->userDeckList = c->user->userDeck;
    if (c && c->opponentResponse && c->opponentResponse->challenge) challengeData = *c->opponentResponse->challenge;
    // Exhibitions have already returned, so GetDRSCount gives both sides one review here.
    g->_CurrUserDRSCount = g->_CurrAIDRSCount = GetDRSCount();
    if (mode == GameMode::Score || mode == GameMode::VAZ) {
        SetUpScoreOrCupMatch(*g, c);
        return;
    }
    if (mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE || mode == GameMode::ASIA_CUP_2018) {
        if (mode == GameMode::ASIA_CUP_2018 && c && c->_VazDataContainer)
            g->userDeckList = c->_VazDataContainer->_BatsmanCard;
        const int runs = challengeData ? challengeData->runs : 0;
        const int balls = challengeData ? challengeData->balls : 0;
        g->TotalChallengeRuns = runs;
        g->TotalChallengeBalls = balls;
        // Whole overs only: 120 balls make 20 overs, while 45 balls make 7, with the odd 3 balls
        // still counted in RemainingBalls.
        g->TOTAL_OVERS = balls / 6;
        g->RemainingScore = runs;
        g->RemainingBalls = balls;
        g->CreateScoreRecords();
        g->bowlerIndexes.clear();
        // The computer bowls these matches, so its bowlers come from the opponent's deck.
        UpdateBowlerList(FieldingDeck());
        return;
    }
    if (mode == GameMode::SCENARIO) {
        HandleScenarioGameDataFill();
        return;
    }
    mq::log::error("No match set-up for the {} mode", mq::enumName(mode));
}

// Sets up a chase from challengeData, which Score mode first overwrites with its own limits and
// creates if there is none. The batting deck comes from the container of the mode being played and
// stays as FakeStart left it when that container is absent.
void EventsHandler::SetUpScoreOrCupMatch(Gamedata& g, model::Container* c) {
    if (Constants::CURR_GAME_MODE == GameMode::Score) {
        if (c && c->_ScoreModeDataContainer) g.userDeckList = c->_ScoreModeDataContainer->_BatsmanCard;
        // An open-ended innings that ends at the first wicket.
        if (!challengeData) challengeData.emplace();
        challengeData->wickets = 1;
        challengeData->runs = kOpenEndedTarget;
        challengeData->balls = kOpenEndedTarget;
    } else if (c && c->_VazDataContainer) {
        g.userDeckList = c->_VazDataContainer->_BatsmanCard;
    }
    g.TotalChallengeRuns = challengeData ? challengeData->runs : 0;
    g.TotalChallengeBalls = challengeData ? challengeData->balls : 0;
    g.isGameOver = false;
    g.CreateScoreRecords();
    g.RemainingScore = g.TotalChallengeRuns;
    g.RemainingBalls = g.TotalChallengeBalls;

    auto* cup = world().findComponent<model::VAZMatchHandler>(true);
    if (Constants::CURR_GAME_MODE == GameMode::Score && c)
        g.UpdateStrikerIndex(c->scoreModeStrikerIndex, c->scoreModeNonStrikerIndex);
    if (Constants::CURR_GAME_MODE == GameMode::VAZ && Constants::CURR_VAZ_SUB_MODE == VazSubGameMode::T20_CHALLENGE &&
        cup && cup->challenge) {
        // The chase starts with `wicketstart` wickets down: the next two in the order open.
        const int last = static_cast<int>(g.batsmanContainerList.size()) - 2;
        // With 11 records the highest start is 9: a wicketstart of 3 opens with batsmen 3 and 4,
        // and one of 12 is cut to 9 and 10. The inner maximum keeps the upper bound from falling
        // below 0, which std::clamp does not allow.
        const int fallen = std::clamp(cup->challenge->wicketstart, 0, std::max(last, 0));
        g.strikerBatsmanIndex = fallen;
        g.nonStrikerBatsmanIndex = fallen + 1;
    }
    // Must follow the choice of openers above, whichever mode made it, so that the flags land on
    // the final pair. An index outside the list throws here.
    g.batsmanContainerList.at(g.strikerBatsmanIndex).isOnField = true;
    g.batsmanContainerList.at(g.nonStrikerBatsmanIndex).isOnField = true;
    if (cup) {
        cup->batsmanIndexes.push_back(g.strikerBatsmanIndex);
        cup->batsmanIndexes.push_back(g.nonStrikerBatsmanIndex);
    }
    UpdateBowlerList(FieldingDeck());
}

// Looks for a save under the name of the current match's setup, preferring the one in Gamedata to
// the one in the container. With neither, the name is built from a null setup.
bool EventsHandler::IsExhibitionResumeORG() const {
    const Gamedata& g = gameDataRef();
    model::Container* c = holder(_StateControllerRef);
    const model::ExhibitionChallengeData* setup = g.exhibitionChallengeData ? g.exhibitionChallengeData.get()
                                                  : c && c->exhibitionData  ? c->exhibitionData.get()
                                                                            : nullptr;
    return SaveGameSystem::DoesSaveGameExist(ExhibitionMatchHandler::SaveName(setup));
}

// Outside exhibitions the answer is 1. In an exhibition it follows the match length, taken from
// the handler's match data or, if that gives none, from the container's setup: 5 overs give 1
// review, 20 give 2, 50 give 3, and a length not listed, such as 15, gives 0.
int EventsHandler::GetDRSCount() const {
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH) return 1;
    int overs = 0;
    if (_StateControllerRef && _StateControllerRef->exhibitionMatchHandler &&
        _StateControllerRef->exhibitionMatchHandler->exhibitionMatchData())
        overs = _StateControllerRef->exhibitionMatchHandler->exhibitionMatchData()->totalOverMatch;
    model::Container* c = holder(_StateControllerRef);
    if (overs <= 0 && c && c->exhibitionData) overs = c->exhibitionData->totalOvers;
    int reviews = 0;
    if (overs == 2 || overs == 5) reviews = 1;
    if (overs == 10 || overs == 20) reviews = 2;
    if (overs == 50) reviews = 3;
    mq::log::debug("GetDRSCount called {}", reviews);
    return reviews;
}

// Tries the saved match first and builds a new one if there is none or it can't be read. Both ways
// end by storing the opponent in the container and copying the innings index into Gamedata.
void EventsHandler::LoadExhibitionMatchData() {
    Gamedata& g = gameDataRef();
    model::Container* c = holder(_StateControllerRef);
    auto reply = std::make_shared<model::MatchMakingOpponentResponse>();
    reply->opponent.emplace();
    g.CreateScoreRecords();
    const model::ExhibitionChallengeData* setup = c && c->exhibitionData ? c->exhibitionData.get() : nullptr;
    const bool saved = ExhibitionMatchHandler::HasInningsChangeMatch(c) ||
                       SaveGameSystem::DoesSaveGameExist(ExhibitionMatchHandler::SaveName(setup));
    Constants::IS_EXHIBITION_RESUME_MATCH = saved;
    const bool againstPlayer = !Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER && !Constants::IS_OFFLINE_MODE_ACTIVATED &&
                               !Constants::IS_ASIA_2018_EVENT &&
                               !(setup && setup->_ExhibitionType == ExhibitionType::TOURNAMENT);
    // Only a new match against a player takes over the existing response. A restored match
    // therefore keeps the reply made above, whose opponent is sure to exist when it is filled in
    // below.
    if (!saved && againstPlayer && c && c->opponentResponse) reply = c->opponentResponse;
    ExhibitionMatchHandler* handler = _StateControllerRef->exhibitionMatchHandler.get();
    DLSScript* rain = _StateControllerRef->_DLSScript.get();

    // Loading is attempted only when a save was found and there is a handler to read it. The
    // branch below also wants the match data in place, since it dereferences it.
    bool restored = saved && handler && handler->LoadFromFile(*_StateControllerRef);
    if (restored && g.exhibitionChallengeData) {
        // The match is the saved one, whatever the menus last set up: the result screen
        // and the result sent to the backend read its sides and difficulty from here.
        if (c) c->exhibitionData = g.exhibitionChallengeData;
        auto& data = *g.exhibitionChallengeData;
        g.userDeckList = data.myDeck;
        reply->opponent->opponentDeck = data.oppDeck;
        reply->opponent->username = data.oppTeamName;
        // Reverses AssignExhibitionPvPData, which stored the other player's look and id in the
        // match data, so a resumed match shows the same opponent without asking for him again.
        if (!Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER && data._ExhibitionType != ExhibitionType::TOURNAMENT) {
            const auto& look = data.userCustomizationData;
            auto& o = *reply->opponent;
            o.gravatarURL = look.gravatarURL;
            o.jersey_pattern = look.jersey_pattern;
            o.jersey_pattern_type = look.jersey_pattern_type;
            o.bat_pattern = look.bat_pattern;
            o.bat_pattern_type = look.bat_pattern_type;
            o.ball_pattern = look.ball_pattern;
            o.ball_pattern_type = look.ball_pattern_type;
            o.logo = look.logo;
            o.logo_type = look.logo_type;
            o.slogan = look.slogan;
            o.slogan_type = look.slogan_type;
            o.flag = look.flag;
            o.flag_type = look.flag_type;
            o._id = data.oppId;
        }
        // A resumed match carries on where it stopped: no second toss, no new openers.
        data.isRunningGameFound = true;
        // Same side as FieldingDeck picks: the user's deck when he bowls, the opponent's when he
        // bats. The indexes in bowlerList must belong to that deck.
        UpdateBowlerList(Constants::IS_BOWLING_MODE ? data.myDeck : data.oppDeck);
        // Reads _IsMatchSwitched before the next line clears it; in the other order the call would
        // always get true.
        if (rain) rain->CheckForDlsRandomApply_Start(!(c && c->_IsMatchSwitched));
        if (c) c->_IsMatchSwitched = false;
    } else {
        if (saved) mq::log::error("The running match could not be read; a new match starts");
        // Undoes the flag set above when a save existed but could not be restored, so the match is
        // treated as new.
        Constants::IS_EXHIBITION_RESUME_MATCH = false;
        g._CurrUserDRSCount = g._CurrAIDRSCount = GetDRSCount();
        g.bowlerIndexes.clear();
        Constants::INNING_INDEX = 0;
        // UpdateAIBowlercardIndex uses OVER_ID both to find its bowler table and to work out the
        // current over, so it has to match the length of this match.
        g.OVER_ID = setup ? setup->totalOvers : g.OVER_ID;
        // An offline match also comes through here, by way of againstPlayer being false.
        if (Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER || Constants::IS_ASIA_2018_EVENT ||
            (setup && setup->_ExhibitionType == ExhibitionType::TOURNAMENT) || !againstPlayer) {
            AssignExhibitionPvCData(*reply);
            if (c && c->exhibitionData) c->exhibitionData->isPvPMatch = false;
        } else {
            AssignExhibitionPvPData();
            if (c && c->exhibitionData) c->exhibitionData->isPvPMatch = true;
        }
        if (rain) rain->CheckForDlsRandomApply_Start(false);
    }
    // Copied after both branches, because a new match has only just reset the index to 0.
    g.InningIndex = Constants::INNING_INDEX;
    if (c) {
        c->opponentResponse = reply;
        c->_IsMatchSwitched = false;
    }
}

// Starts a match from the container's setup, which already holds both decks. Without a setup only
// the innings index is reset, and the opponent's deck stays empty.
void EventsHandler::AssignExhibitionPvCData(model::MatchMakingOpponentResponse& opponent) {
    Gamedata& g = gameDataRef();
    model::Container* c = holder(_StateControllerRef);
    Constants::INNING_INDEX = 0;
    if (!c || !c->exhibitionData) return;
    auto& data = c->exhibitionData;
    g.TOTAL_OVERS = data->totalOvers;
    // Six balls an over, so 5 overs start with 30 balls in both counters.
    g.TotalChallengeBalls = g.RemainingBalls = g.TOTAL_OVERS * 6;
    // Gamedata and the container now refer to the same match data, so the changes made to it
    // further on are seen through both.
    g.exhibitionChallengeData = data;
    g.userDeckList = data->myDeck;
    if (!opponent.opponent) opponent.opponent.emplace();
    opponent.opponent->opponentDeck = data->oppDeck;
    data->isRunningGameFound = false;
}

// Unlike the match against the computer, this one first completes the setup with the opponent's
// deck, name, id and look from the response. Keeping them in the match data is what lets a saved
// match be resumed without that response.
void EventsHandler::AssignExhibitionPvPData() {
    Gamedata& g = gameDataRef();
    model::Container* c = holder(_StateControllerRef);
    Constants::INNING_INDEX = 0;
    if (!c || !c->exhibitionData) return;
    auto& data = c->exhibitionData;
    g.TOTAL_OVERS = data->totalOvers;
    g.TotalChallengeBalls = g.RemainingBalls = g.TOTAL_OVERS * 6;
    if (c->opponentResponse && c->opponentResponse->opponent) {
        const auto& o = *c->opponentResponse->opponent;
        data->oppDeck = o.opponentDeck;
        data->oppTeamName = textOr(o.username);
        data->oppId = textOr(o._id);
        auto& look = data->userCustomizationData;
        // Cleared first, so nothing of an earlier opponent's look remains.
        look = {};
        look.gravatarURL = o.gravatarURL;
        look.jersey_pattern = o.jersey_pattern;
        look.jersey_pattern_type = o.jersey_pattern_type;
        look.bat_pattern = o.bat_pattern;
        look.bat_pattern_type = o.bat_pattern_type;
        look.ball_pattern = o.ball_pattern;
        look.ball_pattern_type = o.ball_pattern_type;
        look.logo = o.logo;
        look.logo_type = o.logo_type;
        look.slogan = o.slogan;
        look.slogan_type = o.slogan_type;
        look.flag = o.flag;
        look.flag_type = o.flag_type;
    }
    // Has to come before the user's deck is copied into Gamedata below. Without a user, the deck
    // already in the setup is kept.
    if (c->user) data->myDeck = c->user->userDeck;
    data->challangeDifficulty = ChallengeDifficulty::Medium;
    g.exhibitionChallengeData = data;
    g.userDeckList = data->myDeck;
    data->isRunningGameFound = false;
}
