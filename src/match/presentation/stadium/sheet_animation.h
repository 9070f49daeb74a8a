#pragma once
// Strips of frames on a shared material, described by pixel sizes: a process-wide table
// of strips, and the component that plays one once, in a loop, or up to a chosen frame.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mq {
class Material;
}

namespace match {

class AnimationManager;

/// The strips, by type index; rebuilt by every AnimationManager when it is created.
class AnimationsUVLoader {
public:
    MQ_NESTED_ENUM(AnimationType, PLAYER_IDLE_TOP, NONE)

    struct AnimationDetails {
        std::string name;
        /// Texture offset of each frame.
        std::vector<mq::Vec2> uv;
        /// Texture scale of one frame.
        mq::Vec2 size{1};
    };

    std::vector<AnimationDetails> animationDetails;

    /// The one table (made on first request; emptied by the process reset).
    static AnimationsUVLoader& GetInstance();
    /// Replaces the table by the one strip that the manager describes.
    void Init(const AnimationManager& manager);
    /// The strip at that index, or null.
    const AnimationDetails* GetAnimationDetails(int id) const;
    /// The first strip of that name, or null.
    const AnimationDetails* GetAnimationDetailsByName(std::string_view name) const;
};

/// Plays a strip of frames on a shared material's texture offset and scale.
class AnimationManager : public mq::Component {
public:
    using AnimationType = AnimationsUVLoader::AnimationType;
    MQ_NESTED_ENUM(PlayType, PLAYONCE_CIRCLE, PLAYONCE, PLAYLOOP, FRAME, PAUSE, STOP)
    /// A frame on every rendered frame.
    static constexpr float kEveryFrame = -1;

    /// The last one created.
    static AnimationManager* instance;

    std::shared_ptr<mq::Material> material;
    const AnimationsUVLoader::AnimationDetails* animationDetails = nullptr;
    PlayType playType = PlayType::STOP;
    float playDelay = kEveryFrame;
    bool isReadyToPlay = false;
    float time = 0;
    int animationFrameIndex = 0;
    int pauseAtFrame_num = -1, stopAtFrame_num = -1;
    int no_of_frames = 0;
    float startX = 0, startY = 0;
    float frame_width = 0, frame_height = 0, mainTextureWidth = 1, mainTextureHeight = 1;
    AnimationType animationType = AnimationType::NONE;

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;
    void update() override;
    /// One frame of playing, of `seconds`.
    void advance(float seconds);

    void PlayAnimation(AnimationType type, PlayType mode, float delay);
    void SetAnimPlayState(PlayType mode);
    void PauseAnimation() { playType = PlayType::PAUSE; }
    void StopAnimation() { SetAnimPlayState(PlayType::STOP); }
    void PauseAniamtionAtFrame(int frame) { pauseAtFrame_num = frame; }
    PlayType GetAnimPlayState() const { return playType; }
    AnimationType GetAnimationType() const { return animationType; }
    int GetFrameCount(AnimationType type) const;

private:
    void show(int frame);
};

} // namespace match
