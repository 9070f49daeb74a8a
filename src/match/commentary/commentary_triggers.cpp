/*
 * Connects match events to spoken lines. Each trigger subscribes in onEnable; its handler decides
 * whether to speak, draws a clip from a list or takes a fixed one, and passes it to the in-match
 * player through sayNow or sayLater, with a cheer for some events. Some triggers also keep state
 * between events: the catch trigger carries a no-ball forward, the runs trigger has an on/off
 * gate, and the boundary triggers count fours and sixes. The change to INGAME_TAPTOCONTINUE is
 * when the flags are renewed and the end of an over is checked.
 */
#include "match/commentary/commentary_triggers.h"

#include "match/bowling/ball_follow_path.h"
#include "match/commentary/commentary_players.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/running/running_between_wickets.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "ui/framework/audio_handler.h"

using match::BallFollowPath;
using match::FielderManager;
using match::FielderScript;
using match::RunningBeetWeenTheWicket;

namespace {
using Sub = SubState;
} // namespace

// Either reference can stay null when the scene has no such component, so code that uses them
// tests them first.
void CommentaryTrigger::onStart() {
    commentary_AudioPlayer = world().findComponent<Commentary_AudioPlayer>();
    stateController = world().findComponent<StateController>();
}

// On an empty list the output is left unset, so callers must check the result before reading it.
// The upper bound is exclusive: 3 clips give an index from 0 to 2.
bool CommentaryTrigger::draw(const std::vector<CommentaryAudioClips>& clips, CommentaryAudioClips& out) {
    if (clips.empty()) return false;
    out = clips[world().random().range(0, static_cast<int>(clips.size()))];
    return true;
}

void CommentaryTrigger::sayNow(CommentaryAudioClips clip) {
    if (commentary_AudioPlayer) commentary_AudioPlayer->PlayAudio(clip, false);
}

void CommentaryTrigger::sayLater(CommentaryAudioClips clip, float delay) {
    if (commentary_AudioPlayer) commentary_AudioPlayer->PlayAudio_Delayed(clip, false, delay);
}

// Goes to the sound service and not to the commentary player, so the cheer is requested even when
// commentary is off or the line is dropped.
void CommentaryTrigger::cheer(float delay) {
    if (auto* sound = AudioHandler::SharedInstance()) sound->PlaySFxSoundDelayed(SFXSoundNames::CHEER_UP, delay);
}

// Gives 0 to 99, so a test of "less than factor" passes in that many cases out of 100: never at 0,
// always at 100.
int CommentaryTrigger::percent() { return world().random().range(0, 100); }

void Commentary_Bowled::describe(mq::Fields& f) {
    f("bowledClips", bowledClips);
    f("delay", delay);
}
void Commentary_Bowled::onEnable() {
    listen(StateController::OnDelayBeforeBowledOut(), [this](float) {
        CommentaryAudioClips clip;
        // An empty list skips the cheer as well as the line.
        if (!draw(bowledClips, clip)) return;
        sayLater(clip, delay);
        cheer(delay);
    });
}

void Commentary_Catch::describe(mq::Fields& f) {
    f("caughtClips", caughtClips);
    f("delay", delay);
}
void Commentary_Catch::onEnable() {
    listen(BallFollowPath::OnNoBall, [this] { isNoBall = true; });
    // A no-ball takes effect later: at the next INGAME_TAPTOCONTINUE it moves to isFreeHit and is
    // cleared, so a catch then gets neither line nor cheer. The following change, with no new
    // no-ball, sets isFreeHit back to false. The copy must come before the clearing, or the
    // no-ball would be lost.
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState now) {
        if (now != Sub::INGAME_TAPTOCONTINUE) return;
        isFreeHit = isNoBall;
        isNoBall = false;
    });
    listen(FielderManager::OnGoingToCatch(), [this] {
        CommentaryAudioClips clip;
        if (isFreeHit || !draw(caughtClips, clip)) return;
        sayLater(clip, delay);
        cheer(delay);
    });
}

// Both result lines are fixed and immediate, so one is lost if commentary is still playing when
// the decision arrives.
void Commentary_Challenge::onEnable() {
    listen(ActionGameDecision::OnGameWin(), [this] {
        mq::log::info("On Game Win");
        sayNow(CommentaryAudioClips::CHALLENGE_WON);
    });
    listen(ActionGameDecision::OnGameLost(), [this] {
        mq::log::info("On Game Lost");
        sayNow(CommentaryAudioClips::CHALLENGE_LOST);
    });
}

void Commentary_Collect::describe(mq::Fields& f) {
    f("collectClips", collectClips);
    f("probabilityFactor", probabilityFactor);
}
void Commentary_Collect::onEnable() {
    listen(FielderScript::OnFielderCollectingBallEvent(), [this](FielderScript*) {
        CommentaryAudioClips clip;
        // The roll comes first, so a clip is drawn only when it will be asked for. With a factor
        // of 30, rolls 0 to 29 speak and 30 to 99 do not.
        if (percent() < probabilityFactor && draw(collectClips, clip)) sayNow(clip);
    });
}

void Commentary_EdgeCollect::describe(mq::Fields& f) {
    f("edgeClips", edgeClips);
    f("delay", delay);
}
void Commentary_EdgeCollect::onEnable() {
    listen(WicketKeeperScript::OnEdgeCollect(), [this] {
        CommentaryAudioClips clip;
        if (!draw(edgeClips, clip)) return;
        sayLater(clip, delay);
        cheer(delay);
    });
}

void Commentary_Safe::describe(mq::Fields& f) { f("safeClips", safeClips); }
void Commentary_Safe::onEnable() {
    listen(FielderManager::OnLoftedShot_Safe(), [this] {
        CommentaryAudioClips clip;
        if (draw(safeClips, clip)) sayNow(clip);
    });
}

void Commentary_Miss::describe(mq::Fields& f) { f("missClips", missClips); }
void Commentary_Miss::onEnable() {
    // A miss draws its line and says nothing: the keeper's take is heard, not described.
    listen(WicketKeeperScript::OnBallMiss(), [this] {
        CommentaryAudioClips clip;
        draw(missClips, clip);
    });
}

// Derived triggers must call this from their own onEnable, or events would not end their runs. A
// catch, a run-out, runs taken, a bowled batsman and the last ball of an over do so. A six does
// not reset the fours, nor a four the sixes: each trigger has its own counters, and no boundary
// event is listened to here. A ball that raises none of these events leaves the counts as they
// are.
void BoundaryCommentary::onEnable() {
    auto reset = [this] { ResetContinous(); };
    listen(FielderManager::OnGoingToCatch(), reset);
    listen(RunningBeetWeenTheWicket::OnRunOut, reset);
    listen(RunningBeetWeenTheWicket::OnRunTaken, [this](int) { ResetContinous(); });
    listen(StateController::OnDelayBeforeBowledOut(), [this](float) { ResetContinous(); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState now) {
        if (now != Sub::INGAME_TAPTOCONTINUE || !stateController || !stateController->_EventsHandler) return;
        if (!stateController->_GameData || !stateController->_EventsHandler->IsOverLastBall()) return;
        mq::log::info("Is Over Last Ball");
        ResetContinous();
    });
}

void Commentary_Four::describe(mq::Fields& f) {
    f("inGame_FourClips_Grounded", inGame_FourClips_Grounded);
    f("inGame_FourClips_Lofted", inGame_FourClips_Lofted);
    f("inGame_FourClips_Hatrick", inGame_FourClips_Hatrick);
    f("inGame_FourClips_Continous", inGame_FourClips_Continous);
    f("maxHatrickCount", maxHatrickCount);
    f("maxContinousCount", maxContinousCount);
    f("delay_Four_Grounded", delay_Four_Grounded);
    f("delay_Four_Lofted", delay_Four_Lofted);
    f("delay_Four_Other", delay_Four_Other);
    f("delay_Four_Hatrick", delay_Four_Hatrick);
    f("delay_Four_Continous", delay_Four_Continous);
    f("probabilityFactor", probabilityFactor);
}
void Commentary_Four::onEnable() {
    BoundaryCommentary::onEnable();
    listen(FielderManager::OnGroundedShot_Four(), [this] { OnFour(false); });
    listen(FielderManager::OnLoftedShot_Four(), [this] { OnFour(true); });
}
void Commentary_Four::OnFour(bool lofted) {
    const std::vector<CommentaryAudioClips>* clips = lofted ? &inGame_FourClips_Lofted : &inGame_FourClips_Grounded;
    float delay = lofted ? delay_Four_Lofted : delay_Four_Grounded;
    // Both counts rise with each four, but each branch clears only its own, and the hat-trick is
    // tested first. With both limits at 3, the third four in a row plays a hat-trick line and
    // leaves 0 and 3. The fourth makes 1 and 4, plays a continuous line and leaves 1 and 0. The
    // fifth is ordinary at 2 and 1, and the sixth is a hat-trick again, leaving 0 and 2.
    ++hatrickCount;
    ++continousCount;
    if (hatrickCount >= maxHatrickCount) {
        clips = &inGame_FourClips_Hatrick;
        delay = delay_Four_Hatrick;
        hatrickCount = 0;
    } else if (continousCount >= maxContinousCount) {
        clips = &inGame_FourClips_Continous;
        delay = delay_Four_Continous;
        continousCount = 0;
    } else if (percent() >= probabilityFactor) {
        // Only the delay changes here; the clips stay grounded or lofted. With a factor of 70,
        // rolls 70 to 99 land here.
        delay = delay_Four_Other;
    }
    CommentaryAudioClips clip;
    // Unlike the bowled and caught triggers, this one cheers even when its list is empty.
    if (draw(*clips, clip)) sayLater(clip, delay);
    cheer(delay);
}

void Commentary_Six::describe(mq::Fields& f) {
    f("inGame_SixClips", inGame_SixClips);
    f("inGame_SixClips_Other", inGame_SixClips_Other);
    f("inGame_SixClips_Hatrick", inGame_SixClips_Hatrick);
    f("inGame_SixClips_Continous", inGame_SixClips_Continous);
    f("maxHatrickCount", maxHatrickCount);
    f("maxContinousCount", maxContinousCount);
    f("delay_Six_Lofted", delay_Six_Lofted);
    f("delay_Six_Other", delay_Six_Other);
    f("delay_Six_Hatrick", delay_Six_Hatrick);
    f("delay_Six_Continous", delay_Six_Continous);
    f("probabilityFactor", probabilityFactor);
}
void Commentary_Six::onEnable() {
    BoundaryCommentary::onEnable();
    listen(FielderManager::OnLoftedShot_Six(), [this] { OnSix(); });
}
void Commentary_Six::OnSix() {
    // The counting follows OnFour, on this trigger's own counters, so sixes in a row go through
    // the same sequence.
    const std::vector<CommentaryAudioClips>* clips = &inGame_SixClips;
    float delay = delay_Six_Lofted;
    ++hatrickCount;
    ++continousCount;
    if (hatrickCount >= maxHatrickCount) {
        clips = &inGame_SixClips_Hatrick;
        delay = delay_Six_Hatrick;
        hatrickCount = 0;
    } else if (continousCount >= maxContinousCount) {
        clips = &inGame_SixClips_Continous;
        delay = delay_Six_Continous;
        continousCount = 0;
    } else if (percent() >= probabilityFactor) {
        // Unlike a four, a six on this branch changes its list as well as its delay.
        clips = &inGame_SixClips_Other;
        delay = delay_Six_Other;
    }
    CommentaryAudioClips clip;
    if (draw(*clips, clip)) sayLater(clip, delay);
    cheer(delay);
}

void Commentary_NoBall::describe(mq::Fields& f) { f("delay", delay); }
void Commentary_NoBall::onEnable() {
    listen(BallFollowPath::OnNoBall, [this] { sayLater(CommentaryAudioClips::NO_BALL, delay); });
}

void Commentary_Wide::describe(mq::Fields& f) { f("wideClips", wideClips); }
void Commentary_Wide::onEnable() {
    listen(BallFollowPath::OnWideBall, [this] {
        CommentaryAudioClips clip;
        if (draw(wideClips, clip)) sayNow(clip);
    });
}

void Commentary_RunOut::describe(mq::Fields& f) { f("delay", delay); }
void Commentary_RunOut::onEnable() {
    listen(RunningBeetWeenTheWicket::OnRunOut, [this] {
        sayLater(CommentaryAudioClips::RUNOUT, delay);
        cheer(delay);
    });
}

void Commentary_Runs::describe(mq::Fields& f) {
    f("oneClips", oneClips);
    f("twoClips", twoClips);
}
void Commentary_Runs::onEnable() {
    // Closes the gate until the next INGAME_TAPTOCONTINUE, so runs reported after a boundary, a
    // catch or a run-out are not announced. This works only if those events arrive before
    // OnRunTaken. The gate also starts closed.
    auto stop = [this] { canPlayRunsCommentary = false; };
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState now) {
        if (now == Sub::INGAME_TAPTOCONTINUE) canPlayRunsCommentary = true;
    });
    listen(RunningBeetWeenTheWicket::OnRunOut, stop);
    listen(FielderManager::OnGoingToCatch(), stop);
    listen(FielderManager::OnGroundedShot_Four(), stop);
    listen(FielderManager::OnLoftedShot_Four(), stop);
    listen(FielderManager::OnLoftedShot_Six(), stop);
    listen(RunningBeetWeenTheWicket::OnRunTaken, [this](int runs) {
        CommentaryAudioClips clip;
        if (!canPlayRunsCommentary || (runs != 1 && runs != 2)) return;
        if (draw(runs == 1 ? oneClips : twoClips, clip)) sayNow(clip);
    });
}

void Commentary_RunRate::describe(mq::Fields& f) {
    f("runrateClips", runrateClips);
    f("runrateCheck", runrateCheck);
    f("probabilityFactor", probabilityFactor);
}
void Commentary_RunRate::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState now) {
        // The state is tested before the roll, so the odds apply once per validated result and not
        // to every state change.
        if (now != Sub::GameDecision_ValidateResult || percent() >= probabilityFactor) return;
        if (!stateController || !stateController->_GameData) return;
        CommentaryAudioClips clip;
        // The limit is inclusive: at the default of 10, a required rate of 10 speaks and 9.9 does
        // not.
        if (stateController->_GameData->GetRequiredRunRunRate() >= runrateCheck && draw(runrateClips, clip))
            sayNow(clip);
    });
}

void Commentary_Runup::describe(mq::Fields& f) {
    f("probabilityFactor", probabilityFactor);
    f("delay", delay);
}
void Commentary_Runup::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState now) {
        if (now == Sub::INGAME_StartBowling && percent() <= probabilityFactor)
            sayLater(CommentaryAudioClips::BOWLER_RUNUP, delay);
    });
}

// A function-local static is built on first use, so the raiser and the listener can reach it in
// either order.
mq::StaticEvent<>& Commentary_SetField::OnFieldChangedByPlayer() {
    static mq::StaticEvent<> event;
    return event;
}
void Commentary_SetField::describe(mq::Fields& f) { f("delay", delay); }
void Commentary_SetField::onEnable() {
    listen(OnFieldChangedByPlayer(), [this] { sayLater(CommentaryAudioClips::FIELD_POSITION_CHANGE, delay); });
}
