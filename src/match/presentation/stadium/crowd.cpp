/*
 * Thins the crowd by graphics level and drives its camera flashes and sprite-sheet animation from
 * game events. Each component subscribes in onEnable; boundaries and the stadium view start the
 * effects, and the tap-to-continue state stops them. EnableAnimation builds the frame list and
 * starts a looping task per material, while DisableAnimation ends the tasks and restores the
 * resting frame.
 */
#include "match/presentation/stadium/crowd.h"

#include "foundation/constants.h"
#include "foundation/game_utils.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"

namespace match {

// A share of 0.85 with 10 figures gives 1.5, cut to 1 hidden, so 9 are drawn.
int hiddenFigures(float share, int n) { return static_cast<int>((1.f - share) * static_cast<float>(n)); }

void OptimizeCrowd::ReduceCrowd() {
    // A negative level means none was set, so the device's quality is used.
    int level = graphicsLevel >= 0 ? graphicsLevel : DeviceInfo::GetQuality();
    float share = 0;
    auto showFlash = [&](bool on) {
        if (flash) flash->setActive(on);
    };
    switch (level) {
    case 0:
        showFlash(false), share = optimizeCrowdData.LowCrowdPercentage();
        break;
    case 1:
        showFlash(false), share = optimizeCrowdData.MidCrowdPercentage();
        break;
    case 2:
        showFlash(true), share = optimizeCrowdData.HighCrowdPercentage();
        break;
    case 3:
        showFlash(true), share = optimizeCrowdData.UltraHighCrowdPercentage();
        break;
    // Another level leaves the share at 0, which hides every figure, and leaves flash as it was.
    default:
        break;
    }
    for (auto& group : spawnedCrowd) {
        if (!group) continue;
        // Counting the instances, not the last drawCount, keeps repeated calls from thinning the
        // group further.
        int n = static_cast<int>(group->instances.size());
        group->drawCount = n - hiddenFigures(share, n);
    }
}

void OptimizeCrowd::onEnable() {
    listen(ActionGameDecision::onFourSixEvent(), [this](GameEvents) { onFourSix(); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState now) { onSubStateChanged(now); });
}

void OptimizeCrowd::onFourSix() {
    for (auto& f : flashes)
        if (f) f->play();
}

void OptimizeCrowd::onSubStateChanged(SubState subState) {
    for (auto& f : flashes) {
        if (!f) continue;
        if (subState == SubState::PREGAME_SHOW_INDIVIDUAL_STADIUM_VIEW) f->play();
        if (subState == SubState::INGAME_TAPTOCONTINUE) f->stop();
    }
}

void CrowdAnimation::onEnable() {
    listen(StateController::OnCricketGameDelegateEvent(),
           [this](CricketGameEvent moment) { onGameMoment(moment, Constants::IS_BOWLING_MODE); });
    listen(ActionGameDecision::onFourSixEvent(), [this](GameEvents) { onFourSix(); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState now) { onSubStateChanged(now); });
}

void CrowdAnimation::CreateUVAnimList() {
    uvAnim.clear();
    // The offset u alternates between 0 and 0.5 while v climbs from -0.25 to 0.5, so i = 3 gives
    // (0.5, 0). The first entry equals the resting frame and is removed below, leaving seven
    // frames.
    for (int i = 0; i < 8; ++i) uvAnim.emplace_back((i % 2) * 0.5f, (i / 2) * 0.25f - 0.25f);
    uvAnim.erase(uvAnim.begin());
}

void CrowdAnimation::EnableAnimation() {
    CreateUVAnimList();
    canAnimate = true;
    for (auto& m : crowdMaterials) {
        if (!m) continue;
        m->setTextureOffset({0.5f, -0.25f});
        run(play(m));
    }
}

void CrowdAnimation::DisableAnimation() {
    // The flag is tested only between passes, so the tasks are stopped as well before the offsets
    // are reset; a running one would move its material off the resting frame.
    canAnimate = false;
    stopTasks();
    for (auto& m : crowdMaterials)
        if (m) m->setTextureOffset(kRestingFrame);
}

// At the default speed a pass of seven frames takes 0.84 seconds. The frame list must not be
// empty, since the only wait is inside the inner loop; EnableAnimation fills it first. Taking the
// pointer by value keeps the material alive while the task is suspended.
mq::Task CrowdAnimation::play(std::shared_ptr<mq::Material> material) {
    while (canAnimate) {
        for (std::size_t i = 0; i < uvAnim.size(); ++i) {
            material->setTextureOffset(uvAnim[i]);
            co_await mq::seconds(animationSpeed);
        }
    }
}

void CrowdAnimation::onGameMoment(CricketGameEvent moment, bool userBowls) {
    if (moment == CricketGameEvent::ONBOUNDRYSIX ||
        (userBowls && (moment == CricketGameEvent::ONBOWLED || moment == CricketGameEvent::ONCATCH)))
        EnableAnimation();
}

void CrowdAnimation::onCutscenePlayed(CutsceneValue piece) {
    using enum CutsceneValue;
    if (piece == MATCH_WIN_CUTSCENE_61 || piece == MATCH_WINNING_83 || piece == Victory_Thanks_97) EnableAnimation();
}

void CrowdAnimation::onSubStateChanged(SubState subState) {
    if (subState == SubState::PREGAME_SHOW_INDIVIDUAL_STADIUM_VIEW) EnableAnimation();
    if (subState == SubState::INGAME_TAPTOCONTINUE) DisableAnimation();
}

} // namespace match
