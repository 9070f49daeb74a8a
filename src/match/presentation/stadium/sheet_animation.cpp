/*
 * Steps a material's texture offset and scale through a strip of frames, so that one texture plays
 * as an animation. Creating a manager cuts its strip into a shared table; PlayAnimation looks it
 * up there by type and keeps a pointer to it, and update feeds frame time to advance, which shows
 * frames and moves the play state. Creation must come before playing, as an empty table yields no
 * strip.
 */
#include "match/presentation/stadium/sheet_animation.h"

#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/material.h"

namespace match {

AnimationManager* AnimationManager::instance = nullptr;

namespace {
const bool reset = mq::onProcessReset([] {
    AnimationsUVLoader::GetInstance().animationDetails.clear();
    AnimationManager::instance = nullptr;
});
} // namespace

AnimationsUVLoader& AnimationsUVLoader::GetInstance() {
    static AnimationsUVLoader loader;
    return loader;
}

void AnimationsUVLoader::Init(const AnimationManager& m) {
    AnimationDetails strip;
    strip.size = {m.frame_width / m.mainTextureWidth, m.frame_height / m.mainTextureHeight};
    mq::Vec2 at(m.startX, m.startY);
    for (int i = 0; i < m.no_of_frames; ++i) {
        // A full row wraps to the left edge, not to startX: with frames 0.25 wide and startX 0.5,
        // x runs 0.5, 0.75, then 0 one row on.
        if (at.x >= 1) {
            at.x = 0;
            at.y += strip.size.y;
        }
        strip.uv.push_back(at);
        at.x += strip.size.x;
    }
    // This replaces the elements, so a pointer taken from the table earlier must not be used
    // afterwards.
    animationDetails = {std::move(strip)};
}

const AnimationsUVLoader::AnimationDetails* AnimationsUVLoader::GetAnimationDetails(int id) const {
    return id >= 0 && id < static_cast<int>(animationDetails.size()) ? &animationDetails[id] : nullptr;
}

const AnimationsUVLoader::AnimationDetails* AnimationsUVLoader::GetAnimationDetailsByName(std::string_view name) const {
    for (const auto& d : animationDetails)
        if (d.name == name) return &d;
    return nullptr;
}

void AnimationManager::onCreate() {
    instance = this;
    AnimationsUVLoader::GetInstance().Init(*this);
}

void AnimationManager::onDestroy() {
    // A manager created later may hold the pointer by now, and keeps it.
    if (instance == this) instance = nullptr;
}

void AnimationManager::onStart() {
    if (isReadyToPlay) PlayAnimation(animationType, playType, playDelay);
}

void AnimationManager::update() { advance(world().clock().deltaTime()); }

void AnimationManager::PlayAnimation(AnimationType type, PlayType mode, float delay) {
    playDelay = delay;
    // Asking again for the current type changes only the delay and does not restart the strip,
    // unless isReadyToPlay is set.
    if (type == animationType && !isReadyToPlay) return;
    playType = mode;
    animationDetails = AnimationsUVLoader::GetInstance().GetAnimationDetails(static_cast<int>(type));
    animationType = type;
    animationFrameIndex = 0;
    pauseAtFrame_num = -1;
    stopAtFrame_num = -1;
    show(0);
}

void AnimationManager::SetAnimPlayState(PlayType mode) {
    playType = mode;
    if (mode == PlayType::STOP) animationFrameIndex = 0;
}

int AnimationManager::GetFrameCount(AnimationType type) const {
    const auto* d = AnimationsUVLoader::GetInstance().GetAnimationDetails(static_cast<int>(type));
    return d ? static_cast<int>(d->uv.size()) : 0;
}

void AnimationManager::show(int frame) {
    if (!animationDetails || !material || frame < 0 || frame >= static_cast<int>(animationDetails->uv.size())) return;
    material->setTextureOffset(animationDetails->uv[frame]);
    material->setTextureScale(animationDetails->size);
}

void AnimationManager::advance(float seconds) {
    if (playType == PlayType::PAUSE || playType == PlayType::STOP || !animationDetails) return;
    if (playDelay != kEveryFrame) time += seconds;
    // With kEveryFrame, time stays 0 and is above -1, so each call steps; otherwise more than
    // playDelay seconds must build up.
    if (time <= playDelay) return;
    time = 0;
    show(animationFrameIndex);
    if (animationFrameIndex == pauseAtFrame_num) playType = PlayType::PAUSE;
    if (animationFrameIndex == stopAtFrame_num) {
        playType = PlayType::STOP;
        animationFrameIndex = 0;
    }
    ++animationFrameIndex;
    if (animationFrameIndex == static_cast<int>(animationDetails->uv.size())) {
        if (playType == PlayType::PLAYLOOP) {
            animationFrameIndex = 0;
        } else if (playType == PlayType::PLAYONCE) {
            animationFrameIndex = 0;
            playType = PlayType::STOP;
        } else if (playType == PlayType::PLAYONCE_CIRCLE) {
            animationFrameIndex = 0;
            // The first frame is shown once more before the stop: four frames play as 0, 1, 2, 3,
            // 0.
            stopAtFrame_num = 0;
        }
    }
}

} // namespace match
