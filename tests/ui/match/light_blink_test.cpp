// The replay band's light: one sprite and then the other, from a tenth of a second on.
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "ui/match/light_blink.h"

#include <gtest/gtest.h>

TEST(LightBlink, ShowsTheFirstLightAfterATenthAndThenTurnsEveryFifth) {
    mq::World world;
    world.setActiveScene(world.createScene("InGame"));
    mq::SpriteAsset on{std::make_shared<mq::Sprite>()}, off{std::make_shared<mq::Sprite>()};
    mq::Object& o = world.createInactive("Light");
    auto& image = o.addComponent<mq::Image>();
    auto& light = o.addComponent<LightBlink>();
    light.Light1 = &on;
    light.Light2 = &off;
    o.setActive(true);
    auto after = [&](float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) world.frame(0.01f);
        return image.sprite();
    };
    // Sampled half-way between the changes, at 0.1, 0.3, 0.5 ... seconds.
    EXPECT_EQ(after(0.05f), nullptr);
    EXPECT_EQ(after(0.15f), on.sprite);
    EXPECT_EQ(after(0.2f), off.sprite);
    EXPECT_EQ(after(0.2f), on.sprite);
}
