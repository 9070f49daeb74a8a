#pragma once
// A small light of the interface that blinks: its image shows one sprite and then the
// other, in turns, for as long as it is active.

#include "platform/core/component.h"

namespace mq {
struct SpriteAsset;
}

class LightBlink : public mq::Component {
public:
    /// Seconds before the first change, and between two changes.
    static constexpr float kFirstSeconds = 0.1f, kEverySeconds = 0.2f;

    bool toggle = false;
    const mq::SpriteAsset* Light1 = nullptr;
    const mq::SpriteAsset* Light2 = nullptr;

    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task blink();
};
