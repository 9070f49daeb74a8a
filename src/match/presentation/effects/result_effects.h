#pragma once
// The effects of a ball's result: a broadcast card for the result (a four, a six, the kind
// of wicket), a floating word over the pitch for a result that has no card, an effect of
// its own for a result or for a challenge met or missed, and the branded wipe. The match
// engine plays them; each instance lives as long as its caller says and is then destroyed.

#include "modes/online/model/game_events.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class World;
class Image;
class Template;
class Text;
struct Sprite;
} // namespace mq

namespace match {

/// The authored effects of the match: content/tables/effects/ResultEffects.json.
class VFXContainer {
public:
    static constexpr const char* kAssetKind = "result effects";
    static constexpr const char* kShipped = "ResultEffects";

    MQ_NESTED_ENUM(EXTRAVFX, CHALLENGE_COMPLETE, CHALLENGE_INCOMPLETE, NONE)

    /// An effect template for a ball's result, or for one of the extra moments.
    struct VFXContainerObject {
        std::string name;
        GameEvents EventType = GameEvents::COUNT;
        const mq::Template* VFXObject = nullptr;
        EXTRAVFX EXTRAVFXtype = EXTRAVFX::NONE;
    };
    /// The card picture of a result.
    struct DynamicVFXText {
        std::string name;
        GameEvents gameEvent = GameEvents::COUNT;
        std::shared_ptr<mq::Sprite> sprite;
    };

    std::vector<VFXContainerObject> _VFXContainerObject, _ExtraVFXContainerObject;
    /// The card, carrying a DynamicVFX.
    const mq::Template* dynamicVFX = nullptr;
    std::vector<DynamicVFXText> dynamicVFXText;
    /// The branded effect; may be absent.
    const mq::Template* kwbVfx = nullptr;

    /// The result's own effect, destroyed after delay seconds; false when none is authored.
    bool PlayVFX(GameEvents event, float delay) const;
    /// The result's card; false when the result has no card picture.
    bool PlayDynamicVFX(GameEvents event, float sixDistance, float delay) const;
    bool PlayEXTRAVFX(EXTRAVFX extra, float delay) const;
    void PlayKWBVfx(float delay) const;

    /// Reads the table; throws mq::ContentError naming the file and the line.
    static std::shared_ptr<const VFXContainer> load(const std::string& file);
};

/// The result card: its picture, sized to the picture, and the six's distance texts. It
/// stays invisible for two frames, until its picture and size are set.
class DynamicVFX : public mq::Component {
public:
    mq::Ref<mq::Image> eventSpr;
    mq::Ref<mq::Text> sixDistance, sixDistanceHeader;
    /// Seconds of the card's rise into place once it shows.
    static constexpr float kRiseSeconds = 0.3f;

    void onEnable() override;
    void describe(mq::Fields& f) override;
    /// For a six the distance texts are hidden and emptied (the replay shows the distance).
    void UpdateEventSpr(GameEvents event, float distance, std::shared_ptr<mq::Sprite> sprite);

private:
    mq::Task reveal();
};

/// A word that bounces up over its point in the world (the middle of the pitch) with a
/// burst of sparks there, and goes after its time.
class ParticleCricket : public mq::Component {
public:
    mq::Ref<mq::Text> _Text;
    static constexpr float kGrowSeconds = 0.5f;
    /// How far below its point the word's middle hangs, in heights of the word.
    static constexpr float kHangBelow = 0.6f;

    void describe(mq::Fields& f) override;
    void lateUpdate() override;
    void ShowParticle(const std::string& text, float destroyTime);
};

/// Ends every result card and floating word still showing: the next ball is on its way, and
/// nothing may stand between the player and it.
void EndResultEffects(mq::World& world);

/// Registers the effect components and the table's asset kind.
void registerResultEffectsModule();

} // namespace match
