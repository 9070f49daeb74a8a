/*
 * Runs the ending of a tournament, from the trophy cutscene to the result screen or reward popup.
 * PlayTrophyCutScene starts a chain in which each step is launched by the end of the one before:
 * the celebration, then a thank-you cutscene for a gold in a paid tournament, then
 * OnTrophycutsceneComplter. Players are dressed for a cutscene by overriding the global bowling
 * mode for a while, so each dressPlayers must be matched by undressPlayers.
 */
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "platform/core/log.h"
#include "platform/core/task.h"
#include "ui/framework/audio_handler.h"

#include <algorithm>

namespace {
/// The jersey pattern that is each paid tournament's cup reward; 0 for the others.
int cupRewardPattern(TournamentType type) {
    switch (type) {
    case TournamentType::ASIA_CUP_2020:
        return 15;
    case TournamentType::PSL_2020:
        return 16;
    case TournamentType::VAZ_2020:
        return 17;
    default:
        return 0;
    }
}
constexpr int kJerseyPatternType = 1;

// Outside an exhibition tournament, or without a setup, the general celebration is used; only
// three tournaments have a cutscene of their own.
CutsceneType trophyCutscene(const model::ExhibitionChallengeData* setup) {
    if (Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH || !setup ||
        setup->_ExhibitionType != ExhibitionType::TOURNAMENT)
        return CutsceneType::EVENT_TROPHY_CELEBRATION;
    switch (setup->_TournamentType) {
    case TournamentType::ASIA_CUP_2020:
        return CutsceneType::EVENT_109_ASIA_CUP_Winning_Celbration_90;
    case TournamentType::PSL_2020:
        return CutsceneType::EVENT_114_PSL_Trophy_WIn_101;
    case TournamentType::VAZ_2020:
        return CutsceneType::EVENT_116_TournamentWinningCutscene_Vaz2020_103;
    default:
        return CutsceneType::EVENT_TROPHY_CELEBRATION;
    }
}

void playMusic(bool trophy) {
    AudioHandler* audio = AudioHandler::SharedInstance();
    if (!audio) return;
    // Everything playing is stopped first, so the new music does not sound over the old.
    audio->StopAllAudio();
    audio->OnGameResume();
    if (trophy)
        audio->PlayMusicSound(MusicSoundNames::TROPHY_SOUND, true);
    else
        audio->PlayMainMenuSound();
}
} // namespace

// COUNT stands for no trophy. It is returned without a setup, for a normal exhibition, for a
// tournament that is neither league nor cup, and when no trophyWon function is installed.
TournamnetTrophyType StateController::IsTrophyEarnerd() const {
    const model::ExhibitionChallengeData* setup = container ? container->exhibitionData.get() : nullptr;
    if (!setup || setup->_ExhibitionType == ExhibitionType::NORMAL) return TournamnetTrophyType::COUNT;
    const TournamentType type = setup->_TournamentType;
    const TournamentProgress& progress = TournamentProgress::shared();
    if ((model::isLeagueForm(type) || model::isCupForm(type)) && progress.trophyWon) return progress.trophyWon();
    return TournamnetTrophyType::COUNT;
}

// The cup counts as claimed once the user owns a pattern with both the jersey type and the
// tournament's number, 15 for ASIA_CUP_2020 for example. The type must match too, since another
// kind of item could carry the same number. Missing user data or setup reads as not claimed.
bool StateController::IsPaidTournamentCuprewardClaimed() const {
    const model::User* user = container && container->user ? container->user.get() : nullptr;
    const model::ExhibitionChallengeData* setup = container ? container->exhibitionData.get() : nullptr;
    if (!user || !user->boughtjerseypattern || !setup) return false;
    const int reward = cupRewardPattern(setup->_TournamentType);
    const auto& owned = *user->boughtjerseypattern;
    return std::any_of(owned.begin(), owned.end(),
                       [&](const auto& p) { return p.type == kJerseyPatternType && p.value == reward; });
}

bool StateController::IsAsiaCupWinPopupShow() const {
    return IsPaidTournamentPlaying() && IsTrophyEarnerd() == TournamnetTrophyType::GOLD &&
           !IsPaidTournamentCuprewardClaimed();
}

// The real mode is saved in one member, so two calls in a row would overwrite it with the override
// and undressPlayers could no longer restore it. The mode must change before the event is raised,
// as listeners may read it when choosing textures.
void StateController::dressPlayers(bool userSide) {
    mTemp_IS_BOWLING_MODE = Constants::IS_BOWLING_MODE;
    Constants::IS_BOWLING_MODE = userSide;
    ActionGameDecision::UpdatePlayerTexture().raise();
}

void StateController::undressPlayers() {
    Constants::IS_BOWLING_MODE = mTemp_IS_BOWLING_MODE;
    ActionGameDecision::UpdatePlayerTexture().raise();
}

void StateController::PlayTrophyCutScene() { run(trophyCelebration()); }

mq::Task StateController::trophyCelebration() {
    StopCutscene();
    co_await mq::endOfFrame();
    co_await mq::endOfFrame();
    // The winners lift the trophy: the user's side for a gold, the computer's for a silver.
    dressPlayers(IsTrophyEarnerd() == TournamnetTrophyType::GOLD);
    playMusic(true);
    // The cutscene can outlast the controller, so the end callback checks a Ref before it starts
    // the next task.
    mq::Ref<StateController> self(this);
    PlayCutscene(trophyCutscene(container ? container->exhibitionData.get() : nullptr), [self] {
        if (self) self->run(self->OnTrophyCutScene());
    });
}

mq::Task StateController::OnTrophyCutScene() {
    co_await mq::endOfFrame();
    // Restoring the mode here, before the second dressPlayers below, keeps the saved value the
    // real one.
    undressPlayers();
    playMusic(false);
    // A silver, or a gold outside the paid tournaments, skips the thank-you cutscene and goes
    // straight to the closing step.
    if (!IsPaidTournamentPlaying() || IsTrophyEarnerd() != TournamnetTrophyType::GOLD) {
        OnTrophycutsceneComplter();
        co_return;
    }
    dressPlayers(true);
    mq::Ref<StateController> self(this);
    PlayCutscene(CutsceneType::EVENT_110_Victory_Thanks_97, [self] {
        if (self) self->CbOnVictoryThanksCutScene();
    });
}

void StateController::CbOnVictoryThanksCutScene() {
    undressPlayers();
    OnTrophycutsceneComplter();
}

void StateController::OnTrophycutsceneComplter() {
    // No end callback is given, so the popup or result is requested without waiting for this
    // cutscene.
    PlayCutscene(CutsceneType::PLAYER_SELECTION, nullptr);
    if (IsAsiaCupWinPopupShow())
        ShowASiaCupWinPopup();
    else if (presentation.showExhibitionResult)
        presentation.showExhibitionResult();
}

void StateController::ShowASiaCupWinPopup() {
    if (!presentation.showCupRewardPopup) {
        // With no popup to show, answer 0 is supplied directly, which leads to the result screen
        // so that the flow does not stall.
        OnAsiaCupPopupDelegate(0);
        return;
    }
    mq::Ref<StateController> self(this);
    presentation.showCupRewardPopup([self](int answer) {
        if (self) self->OnAsiaCupPopupDelegate(answer);
    });
}

// Answer 1 turns on offline mode before its menu opens, and 0 shows the result; any other answer
// does nothing.
void StateController::OnAsiaCupPopupDelegate(int answer) {
    if (answer == 1) {
        Constants::IS_OFFLINE_MODE_ACTIVATED = true;
        if (presentation.showOfflineMainMenu) presentation.showOfflineMainMenu();
    } else if (answer == 0 && presentation.showExhibitionResult) {
        presentation.showExhibitionResult();
    }
}
