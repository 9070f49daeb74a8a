/*
 * Swaps the image's sprite from a task that onEnable starts and that loops without an end of its
 * own.
 */
#include "ui/match/light_blink.h"

#include "platform/core/fields.h"
#include "platform/ui/graphic.h"

void LightBlink::describe(mq::Fields& f) {
    f("Light1", Light1);
    f("Light2", Light2);
}

void LightBlink::onEnable() { run(blink()); }

mq::Task LightBlink::blink() {
    co_await mq::seconds(kFirstSeconds);
    for (;;) {
        // Flipped before use: from false, Light1 shows first, then Light2.
        toggle = !toggle;
        const mq::SpriteAsset* light = toggle ? Light1 : Light2;
        if (auto* image = get<mq::Image>(); image && light) image->setSprite(light->sprite);
        co_await mq::seconds(kEverySeconds);
    }
}
