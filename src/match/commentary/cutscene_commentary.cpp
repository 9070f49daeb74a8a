/*
 * Speaks over cut-scenes in three ways, taking clips from Commentary_Cutscene_AudioPlayer.
 * Commentary_Cutscene hands the played piece to that player, which draws a line for it. The
 * PieceCommentary classes choose one line from the match settings and start it on the source they
 * hold, in the first innings only. Commentary_Toss answers toss events with timed coroutines, and
 * its later handlers depend on flags stored by earlier ones.
 */
#include "match/commentary/cutscene_commentary.h"

#include "foundation/constants.h"
#include "match/commentary/commentary_players.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

void Commentary_Cutscene::onStart() {
    commentary_Cutscene_AudioPlayer = world().findComponent<Commentary_Cutscene_AudioPlayer>();
}

void Commentary_Cutscene::onEnable() {
    listen(CutsceneManager::OnCutscenePlayed(), [this](const CutsceneHolder& holder) {
        if (!commentary_Cutscene_AudioPlayer || holder.values.empty()) return;
        const CutsceneValue value = holder.playingValue();
        commentary_Cutscene_AudioPlayer->PlayAudio_Delayed(value, false,
                                                           commentary_Cutscene_AudioPlayer->GetClipDelay(value));
    });
}

// Team list and pitch.

void PieceCommentary::describe(mq::Fields& f) { f("delay", delay); }

void PieceCommentary::onStart() {
    commentary_Cutscene_AudioPlayer = world().findComponent<Commentary_Cutscene_AudioPlayer>();
    // A source that is already set is kept; the lookup is only a fallback.
    if (!audioSource_Commentary_Cutscene) audioSource_Commentary_Cutscene = get<mq::AudioSource>();
}

void PieceCommentary::onEnable() {
    listen(CutsceneManager::OnCutscenePlayed(), [this](const CutsceneHolder& holder) {
        auto* player = commentary_Cutscene_AudioPlayer.get();
        if (Constants::INNING_INDEX != 0 || !player || !player->IsCommentaryEnabled() || !isMyPiece(holder)) return;
        const std::string id = lineFor();
        // An empty id means the settings have no line, so no clip is looked up. A line without a
        // clip ends the same way, in silence.
        auto clip = id.empty() ? nullptr : player->line(id);
        if (!clip || !audioSource_Commentary_Cutscene) return;
        audioSource_Commentary_Cutscene->clip = std::move(clip);
        audioSource_Commentary_Cutscene->loop = false;
        audioSource_Commentary_Cutscene->playDelayed(delay);
    });
    auto stop = [this](const CutsceneHolder& holder) {
        // Makes the same piece test as at the start, so the end of another scene does not cut this
        // line off.
        if (Constants::INNING_INDEX != 0 || !isMyPiece(holder) || !audioSource_Commentary_Cutscene) return;
        if (audioSource_Commentary_Cutscene->isPlaying()) audioSource_Commentary_Cutscene->stop();
    };
    listen(CutsceneManager::OnCutsceneDone(), stop);
    listen(CutsceneManager::OnCutsceneSkipped(), stop);
}

void Commentary_TeamList::describe(mq::Fields& f) {
    PieceCommentary::describe(f);
    f("clip_2", clip_2);
    f("clip_5", clip_5);
    f("clip_10", clip_10);
    f("clip_20", clip_20);
    f("clip_50", clip_50);
}

bool Commentary_TeamList::isMyPiece(const CutsceneHolder& holder) const {
    return holder.playingValue() == CutsceneValue::TEAM_LIST;
}

std::string Commentary_TeamList::lineFor() const {
    auto* controller = world().findComponent<StateController>();
    // Without a controller or game data the length is 0, which matches no entry. Matching is
    // exact: 20 overs give clip_20, while 8 give an empty id and so silence.
    const int overs = controller && controller->_GameData ? controller->_GameData->TOTAL_OVERS : 0;
    const std::pair<int, const std::string*> lengths[] = {
        {2, &clip_2}, {5, &clip_5}, {10, &clip_10}, {20, &clip_20}, {50, &clip_50}};
    for (auto& [n, clip] : lengths)
        if (n == overs) {
            mq::log::info("{} Overs", n);
            return *clip;
        }
    return {};
}

void Commentary_PitchView::describe(mq::Fields& f) {
    PieceCommentary::describe(f);
    f("clip_Dead", clip_Dead);
    f("clip_Dusty", clip_Dusty);
    f("clip_Green", clip_Green);
}

bool Commentary_PitchView::isMyPiece(const CutsceneHolder& holder) const {
    return holder.playingValue() == CutsceneValue::PITCH_VIEW_CUTSCENE;
}

std::string Commentary_PitchView::lineFor() const {
    switch (Constants::PITCH_TYPE) {
    case PitchType::DEAD:
        return clip_Dead;
    case PitchType::DUSTY:
        return clip_Dusty;
    case PitchType::GREEN:
        return clip_Green;
    }
    // Reached for a pitch type outside the three cases; the empty id keeps PieceCommentary silent.
    return {};
}

mq::StaticEvent<int>& Commentary_Toss::OnSelectCoinHeadTail() {
    static mq::StaticEvent<int> event;
    return event;
}
mq::StaticEvent<bool>& Commentary_Toss::OnPlayerWonToss() {
    static mq::StaticEvent<bool> event;
    return event;
}
mq::StaticEvent<int>& Commentary_Toss::OnBattingBowlingSelected() {
    static mq::StaticEvent<int> event;
    return event;
}
mq::StaticEvent<bool>& Commentary_Toss::OnOpponentWonToss_ChooseBatting() {
    static mq::StaticEvent<bool> event;
    return event;
}

void Commentary_Toss::describe(mq::Fields& f) {
    f("clip_ChooseHeads", clip_ChooseHeads);
    f("clip_ChooseTails", clip_ChooseTails);
    f("clip_WinToss", clip_WinToss);
    f("clip_LostToss", clip_LostToss);
    f("clip_ChooseBat", clip_ChooseBat);
    f("clip_ChooseBowl", clip_ChooseBowl);
    f("delay_Choose", delay_Choose);
    f("delay_Status", delay_Status);
    f("delay_Selection", delay_Selection);
}

void Commentary_Toss::onStart() {
    commentary_Cutscene_AudioPlayer = world().findComponent<Commentary_Cutscene_AudioPlayer>();
    if (!audioSource_Commentary_Cutscene) audioSource_Commentary_Cutscene = get<mq::AudioSource>();
}

bool Commentary_Toss::speaking() const {
    return commentary_Cutscene_AudioPlayer && commentary_Cutscene_AudioPlayer->IsCommentaryEnabled();
}

// The text is taken by value so that it stays valid while the coroutine waits. The clip is looked
// up after the wait, so it follows a language change made meanwhile, and switching commentary off
// in that time leaves the line unspoken.
mq::Task Commentary_Toss::say(std::string line, float delay) {
    co_await mq::seconds(delay);
    if (!audioSource_Commentary_Cutscene || !commentary_Cutscene_AudioPlayer) co_return;
    // Comes before the lookup, so even a line without a clip stops the source.
    audioSource_Commentary_Cutscene->stop();
    if (auto clip = commentary_Cutscene_AudioPlayer->line(line)) audioSource_Commentary_Cutscene->playOneShot(clip);
}

mq::Task Commentary_Toss::opponentsToss() {
    // The range gives 0 or 1: 1 calls tails and 0 calls heads. The call runs as its own task, so
    // the 2.5 seconds count from its start and not from the end of its clip.
    run(say(world().random().range(0, 2) == 1 ? clip_ChooseTails : clip_ChooseHeads, 0));
    co_await mq::seconds(2.5f);
    run(say(clip_WinToss, 0));
    co_await mq::seconds(2);
}

void Commentary_Toss::onEnable() {
    listen(CutsceneManager::OnTossCutscene_IsPlayersCall(), [this](bool playersCall) {
        if (!speaking()) return;
        // The coin, result and choice handlers read this flag, so this event has to arrive before
        // theirs.
        isPlayersCall = playersCall;
        if (!playersCall) run(opponentsToss());
    });
    listen(OnSelectCoinHeadTail(), [this](int index) {
        if (!speaking() || !isPlayersCall) return;
        mq::log::info("Toss Index - {}", index);
        // Here 0 is tails and 1 is heads, the reverse of the random draw in opponentsToss; another
        // index says nothing.
        if (index == 0) run(say(clip_ChooseTails, delay_Choose));
        if (index == 1) run(say(clip_ChooseHeads, delay_Choose));
    });
    listen(OnPlayerWonToss(), [this](bool won) {
        if (!speaking() || !isPlayersCall) return;
        mq::log::info("has Player Won Toss - {}", won);
        // Kept for the choice event, where it decides whose decision is announced.
        hasPlayerWonToss = won;
        run(say(won ? clip_WinToss : clip_LostToss, delay_Status));
    });
    listen(OnBattingBowlingSelected(), [this](int index) {
        if (!speaking() || !isPlayersCall) return;
        mq::log::info("Player Selected - {}", index);
        // After a win the index is the player's choice, 0 to bat and 1 to bowl. After a loss the
        // index is ignored and the opponent's stored choice is spoken, so
        // OnOpponentWonToss_ChooseBatting has to arrive first.
        if (hasPlayerWonToss) {
            if (index == 0) run(say(clip_ChooseBat, delay_Selection));
            if (index == 1) run(say(clip_ChooseBowl, delay_Selection));
        } else {
            run(say(isOpponentGoingToBat ? clip_ChooseBat : clip_ChooseBowl, delay_Selection));
        }
    });
    listen(OnOpponentWonToss_ChooseBatting(), [this](bool bat) {
        if (!speaking()) return;
        // Stored whoever made the call. When the player called, the line is left to
        // OnBattingBowlingSelected, so the choice is not announced twice.
        isOpponentGoingToBat = bat;
        if (!isPlayersCall) run(say(bat ? clip_ChooseBat : clip_ChooseBowl, 0));
    });
}
