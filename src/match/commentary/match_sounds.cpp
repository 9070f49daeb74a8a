/*
 * Turns match events into sound: the match's effects, the crowd's claps and hum, and a button's
 * click. The components subscribe in onEnable, and the match and crowd handlers name a clip that
 * soundFolderClip loads once and shares. SFX_InGame can play in two ways on its source: a one-shot
 * over whatever is sounding, or a delayed clip that becomes the source's own, as for the toss
 * coin. SFX_Other lets IS_BOWLING_MODE decide which events are applauded. A missing source, an
 * empty clip name or an absent file gives silence, not an error.
 */
#include "match/commentary/match_sounds.h"

#include "foundation/constants.h"
#include "match/batting/batsman_controller.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_controller.h"
#include "match/cameras/purpose_camera_drivers.h"
#include "match/commentary/cutscene_commentary.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/running/running_between_wickets.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"

#include <filesystem>
#include <map>

using match::BallFollowPath;
using match::BatsmanController;
using match::BowlerController;
using match::Camera_ShotPlayedInGame;
using match::FielderManager;
using match::FielderScript;
using match::RunningBeetWeenTheWicket;

// Nulls are cached along with clips, so a name without a file costs one disk check per run, and a
// file added later under that name goes unnoticed until the program restarts. The name may hold a
// subfolder: "match/bowled" is looked up as match/bowled.wav in the sound folder.
std::shared_ptr<const mq::AudioClip> soundFolderClip(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const mq::AudioClip>> loaded;
    if (name.empty()) return nullptr;
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    const auto file = AudioHandler::soundFolder() / (name + ".wav");
    auto clip = std::filesystem::exists(file) ? mq::AudioClip::load(file) : nullptr;
    loaded.emplace(name, clip);
    return clip;
}

void SFX_InGame::describe(mq::Fields& f) {
    f("audioSource_SFX", audioSource_SFX);
    f("delay_TossCoin_Player", delay_TossCoin_Player);
    f("delay_TossCoin_AI", delay_TossCoin_AI);
    f("clip_TossCoin", clip_TossCoin);
    f("clip_InningsBreak", clip_InningsBreak);
    f("clip_FreeHit", clip_FreeHit);
    f("clip_DrinksBreak", clip_DrinksBreak);
    f("clip_Bowled", clip_Bowled);
    f("clip_Catch", clip_Catch);
    f("clip_LbwAppeal", clip_LbwAppeal);
    f("clip_Throw", clip_Throw);
    f("clip_Miss", clip_Miss);
    f("clip_Collect", clip_Collect);
    f("clip_Safe", clip_Safe);
    f("clip_RunOut", clip_RunOut);
    f("clip_Run", clip_Run);
    f("clip_CancelRun", clip_CancelRun);
    f("clip_Wide", clip_Wide);
    f("clip_NoBall", clip_NoBall);
    f("clip_PerfectShot", clip_PerfectShot);
    f("clip_EarlyLateShot", clip_EarlyLateShot);
    f("clip_EdgeShot", clip_EdgeShot);
}

void SFX_InGame::onStart() {
    // A source set through the described field wins; only an empty reference falls back to the
    // source on the same object.
    if (!audioSource_SFX) audioSource_SFX = get<mq::AudioSource>();
}

void SFX_InGame::PlaySfx(const std::shared_ptr<const mq::AudioClip>& audioClip) {
    if (audioSource_SFX && audioClip) audioSource_SFX->playOneShot(audioClip);
}

void SFX_InGame::once(const std::string& clip) { PlaySfx(soundFolderClip(clip)); }

// Unlike once(), this takes over the source's own clip slot, so one such sound is held at a time.
// Source and sound are both tested before anything changes, which leaves the current clip alone
// when the new one can't be found.
void SFX_InGame::replace(const std::string& clip, float delay) {
    auto sound = soundFolderClip(clip);
    if (!audioSource_SFX || !sound) return;
    audioSource_SFX->clip = std::move(sound);
    audioSource_SFX->loop = false;
    audioSource_SFX->playDelayed(delay);
}

std::string SFX_InGame::pieceSound(const CutsceneHolder& holder) const {
    // The playing index may lie outside the list, so it is checked before use. The empty name
    // returned here, and by the default case below, means no sound.
    if (holder.currPlayingIndex < 0 || holder.currPlayingIndex >= static_cast<int>(holder.values.size())) return {};
    switch (holder.values[holder.currPlayingIndex]) {
    case CutsceneValue::STADIUM_CUTSCENE:
        return clip_InningsBreak;
    case CutsceneValue::UMPIRE_FREEHIT:
        return clip_FreeHit;
    case CutsceneValue::SINGLE_PLAYER_DRINK_BREAK_74:
        return clip_DrinksBreak;
    default:
        return {};
    }
}

BatsmanController* SFX_InGame::striker() {
    // Found by its registered name: the striker's controller belongs to the batting part.
    if (!striker_)
        for (auto* scene : world().scenes())
            for (auto* root : scene->roots())
                for (auto* c : root->getComponentsInChildren<mq::Component>(true))
                    if (mq::ComponentRegistry::shared().nameOf(*c) == "BatsmanController") {
                        // Kept in a Ref, so the costly walk over the scenes is repeated only while
                        // the reference is empty.
                        striker_ = c;
                        break;
                    }
    // The cast is unchecked and rests on the registered name belonging to this type. With no
    // striker found it yields null, which batSound() tests for.
    return static_cast<BatsmanController*>(striker_.get());
}

void SFX_InGame::batSound() {
    BatsmanController* batsman = striker();
    if (!batsman) return;
    auto edge = [](GridShotOutput o) {
        return o == GridShotOutput::OutsideEdge || o == GridShotOutput::InsideEdge || o == GridShotOutput::TopEdge ||
               o == GridShotOutput::BottomEdge;
    };
    // Both results are read without asking who is batting: an edge in either one is enough for the
    // edge sound.
    const GridShotOutput user = batsman->_CurrGridBattingShotContainer._GridShotOutput;
    const GridShotOutput computer = batsman->_CurrBattingAI_GridBattingShotContainer._GridShotOutput;
    // No sound for a ball that the bat never touched, whatever the timing said.
    if (user == GridShotOutput::MISS && computer == GridShotOutput::MISS) return;
    // Timing is looked at first, the edge second. TopEdge with LATE plays clip_EdgeShot, while
    // TopEdge with PERFECT still plays clip_PerfectShot. Timings not listed, such as MISS, stay
    // silent.
    switch (batsman->_Curr_GridShotTiming_Resultcontainer._GridShotTiming) {
    case GridShotTiming::TOO_EARLY:
    case GridShotTiming::EARLY:
    case GridShotTiming::LATE:
    case GridShotTiming::TOO_LATE:
        once(edge(user) || edge(computer) ? clip_EdgeShot : clip_EarlyLateShot);
        break;
    case GridShotTiming::PERFECT:
        once(clip_PerfectShot);
        break;
    default:
        break;
    }
}

void SFX_InGame::onEnable() {
    // The coin is heard at one of two moments: when the player picks a side, or, if the call isn't
    // the player's, when the toss piece announces that. Each has its own delay.
    listen(Commentary_Toss::OnSelectCoinHeadTail(), [this](int) { replace(clip_TossCoin, delay_TossCoin_Player); });
    listen(CutsceneManager::OnTossCutscene_IsPlayersCall(), [this](bool players) {
        if (!players) replace(clip_TossCoin, delay_TossCoin_AI);
    });
    listen(CutsceneManager::OnCutscenePlayed(), [this](const CutsceneHolder& h) { once(pieceSound(h)); });
    listen(CutsceneManager::OnCutsceneDone(), [this](const CutsceneHolder& h) {
        // pieceSound() is asked again at the end, so a piece without a sound of its own leaves the
        // source running.
        if (!pieceSound(h).empty() && audioSource_SFX) audioSource_SFX->stop();
    });
    listen(StateController::OnDelayBeforeBowledOut(), [this](float) { once(clip_Bowled); });
    listen(FielderManager::OnGoingToCatch(), [this] { once(clip_Catch); });
    listen(BowlerController::OnLBWAppeal, [this] { once(clip_LbwAppeal); });
    listen(Camera_ShotPlayedInGame::OnSwitchCollectCamera(), [this] { once(clip_Throw); });
    listen(WicketKeeperScript::OnBallMiss(), [this] { once(clip_Miss); });
    listen(FielderScript::OnFielderCollectingBallEvent(), [this](FielderScript*) { once(clip_Collect); });
    listen(FielderManager::OnLoftedShot_Safe(), [this] { once(clip_Safe); });
    listen(RunningBeetWeenTheWicket::OnRunOut, [this] { once(clip_RunOut); });
    listen(RunningBeetWeenTheWicket::OnRunClicked, [this] { once(clip_Run); });
    listen(RunningBeetWeenTheWicket::OnRunCancelClicked, [this] { once(clip_CancelRun); });
    listen(BallFollowPath::OnWideBall, [this] { once(clip_Wide); });
    listen(BallFollowPath::OnNoBall, [this] { once(clip_NoBall); });
    // batSound() reads the striker's timing and shot output as the sub-state changes, so both must
    // be set before INGAME_OnShoot is entered.
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState now) {
        if (now == SubState::INGAME_OnShoot) batSound();
    });
}

// The crowd.

void SFX_Other::describe(mq::Fields& f) {
    f("audioSource_OtherSFX", audioSource_OtherSFX);
    f("clip_Clap", clip_Clap);
    f("clip_Misc", clip_Misc);
    f("delay_Clap_Catch", delay_Clap_Catch);
    f("delay_Clap_Four", delay_Clap_Four);
    f("delay_Clap_Six", delay_Clap_Six);
    f("misc_StartTime", misc_StartTime);
    f("misc_RepeatTime", misc_RepeatTime);
}

void SFX_Other::onStart() {
    if (!audioSource_OtherSFX) audioSource_OtherSFX = get<mq::AudioSource>();
    // With the default times the hum is tried after 10 seconds and then every 20. A try that finds
    // the source busy is dropped, not postponed.
    invokeRepeating(misc_StartTime, misc_RepeatTime, [this] {
        auto misc = soundFolderClip(clip_Misc);
        if (audioSource_OtherSFX && misc && !audioSource_OtherSFX->isPlaying()) audioSource_OtherSFX->playOneShot(misc);
    });
}

// A clap asked for while the source plays is lost, so of two events close together only the first
// may be heard.
void SFX_Other::clap(float delay) {
    auto sound = soundFolderClip(clip_Clap);
    if (!audioSource_OtherSFX || !sound || audioSource_OtherSFX->isPlaying()) return;
    audioSource_OtherSFX->clip = std::move(sound);
    audioSource_OtherSFX->loop = false;
    audioSource_OtherSFX->playDelayed(delay);
}

void SFX_Other::onEnable() {
    // The mode is read when an event fires, not when the component is enabled, so a change of
    // innings needs no new subscription. In bowling mode wickets and fielding are applauded,
    // otherwise fours and sixes.
    auto bowling = [] { return Constants::IS_BOWLING_MODE; };
    listen(StateController::OnDelayBeforeBowledOut(), [this, bowling](float) {
        if (bowling()) clap(0);
    });
    listen(FielderManager::OnGoingToCatch(), [this, bowling] {
        if (bowling()) clap(delay_Clap_Catch);
    });
    listen(RunningBeetWeenTheWicket::OnRunOut, [this, bowling] {
        if (bowling()) clap(0);
    });
    listen(FielderScript::OnFielderCollectingBallEvent(), [this, bowling](FielderScript*) {
        if (bowling()) clap(0);
    });
    listen(FielderManager::OnGroundedShot_Four(), [this, bowling] {
        if (!bowling()) clap(delay_Clap_Four);
    });
    listen(FielderManager::OnLoftedShot_Four(), [this, bowling] {
        if (!bowling()) clap(delay_Clap_Four);
    });
    listen(FielderManager::OnLoftedShot_Six(), [this, bowling] {
        if (!bowling()) clap(delay_Clap_Six);
    });
}

void ButtonSoundScript::describe(mq::Fields& f) { f("_ButtonSound", _ButtonSound); }

void ButtonSoundScript::onEnable() {
    if (auto* button = get<mq::Button>())
        button->onClick(*this, [this] {
            // The sound service is looked up at each click, so it may come into being after the
            // button was enabled; with none, the click is silent.
            if (auto* sound = AudioHandler::SharedInstance()) sound->PlaySFxSound(_ButtonSound, false);
        });
}

void ButtonSoundScript::onDisable() {
    if (auto* button = get<mq::Button>()) button->clearListeners();
}
