#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

using namespace mq;
using namespace mq::test;

TEST(Widgets, SliderSwipeAndPadReadTheFinger) {
    UiFixture ui;
    Object& s = ui.box("slider", {960, 900}, {1000, 96});
    Object& fill = ui.box("fill", {0, 0}, {10, 10}, &s);
    Slider& slider = s.addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    float heard = -1;
    slider.changed.subscribe([&](float v) { heard = v; }).release();
    fill.getComponent<RectTransform>()->stretch();
    slider.fill = fill.getComponent<RectTransform>();
    ui.tap({460 + 730, 900}); // 73 % of the track
    EXPECT_EQ(slider.value(), 7);
    EXPECT_EQ(heard, 7);
    EXPECT_NEAR(rectOf(fill).size().x, 700, 1e-3f);

    Object& area = ui.box("swipe", {960, 400}, {1600, 600});
    SwipeArea& swipe = area.addComponent<SwipeArea>();
    std::vector<std::pair<float, float>> swipes;
    swipe.swiped.subscribe([&](float a, float l) { swipes.emplace_back(a, l); }).release();
    ui.press({600, 400});
    ui.move({500, 300});
    ui.release({500, 300}); // down and to the left
    ui.tap({900, 400});     // too short to count
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_NEAR(swipes[0].first, 225, 1e-3f);
    EXPECT_NEAR(swipes[0].second, std::sqrt(2.f) * 100, 1e-2f);

    Object& padObject = ui.box("pad", {300, 300}, {200, 200});
    Object& knob = ui.box("knob", {0, 0}, {50, 50}, &padObject);
    rectOf(knob).setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Joystick& pad = padObject.addComponent<Joystick>();
    pad.knob = knob.getComponent<RectTransform>();
    ui.press({350, 300});
    EXPECT_NEAR(pad.value().x, 0.5f, 1e-4f);
    ui.move({300, 600}); // far outside: held at the rim
    EXPECT_NEAR(glm::length(pad.value()), 1, 1e-4f);
    EXPECT_NEAR(rectOf(knob).anchoredPosition().y, 100, 1e-3f);
    ui.release({300, 600});
    EXPECT_EQ(pad.value(), Vec2(0));
}

TEST(Widgets, DrawingListsBatchAndShapeTheQuads) {
    UiFixture ui;
    // Many solid panels make one command.
    for (int i = 0; i < 20; ++i)
        ui.box("panel", {100.f + i * 50, 500}, {40, 40}).getComponent<Image>()->cornerRadius = 8;
    const DrawList& list = ui.ui.buildDrawList();
    EXPECT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.indices().size(), 20u * 6);

    // A frame is a clear fill with an outline: it is drawn, and a clear one without is not.
    Image& frame = *ui.box("frame", {960, 800}, {200, 100}).getComponent<Image>();
    frame.color = Vec4(0);
    EXPECT_EQ(ui.ui.buildDrawList().indices().size(), 20u * 6);
    frame.outlineWidth = 6;
    frame.outlineColor = Vec4(1, 0.8f, 0.2f, 1);
    EXPECT_EQ(ui.ui.buildDrawList().indices().size(), 21u * 6);
    frame.object().destroy();
    ui.frames(1);

    // A touch area tinted a hundredth counts as not shown: it is not drawn, and still takes the touch.
    Object& pad = ui.box("touch area", {960, 540}, {1920, 1080});
    pad.getComponent<Image>()->color = Vec4(0, 0, 0, 0.01f);
    int touched = 0;
    pad.addComponent<Button>().onClick([&] { ++touched; });
    EXPECT_EQ(ui.ui.buildDrawList().indices().size(), 20u * 6);
    ui.tap({1700, 100});
    EXPECT_EQ(touched, 1);
    pad.destroy();
    ui.frames(1);

    // A horizontal fill shows its share; a radial fill fans out; an invisible one draws nothing.
    Object& bar = ui.box("bar", {960, 200}, {400, 40});
    Image& image = *bar.getComponent<Image>();
    image.kind = Image::Kind::Filled;
    image.fillAmount = 0.25f;
    DrawList one;
    image.draw(one, 1);
    ASSERT_EQ(one.vertices().size(), 4u);
    EXPECT_NEAR(one.vertices()[2].position.x - one.vertices()[0].position.x, 100, 1e-3f);
    image.fillMethod = Image::Fill::Radial;
    image.fillAmount = 0.5f;
    one.clear();
    image.draw(one, 1);
    EXPECT_GT(one.vertices().size(), 4u);
    image.color.a = 0;
    one.clear();
    image.draw(one, 1);
    EXPECT_TRUE(one.vertices().empty());

    // Nine slices: corners keep their size (border times sliceScale), the middle stretches.
    auto sprite = Sprite::of(Texture::fromPixels(30, 30, std::vector<std::uint8_t>(30 * 30 * 4, 255)));
    sprite->border = Vec4(10);
    image.color.a = 1;
    image.kind = Image::Kind::Sliced;
    image.sliceScale = 2;
    image.setSprite(sprite);
    rectOf(bar).setSizeDelta({400, 100});
    one.clear();
    image.draw(one, 1);
    ASSERT_EQ(one.vertices().size(), 9u * 4);
    const auto& corner = one.vertices();
    EXPECT_NEAR(corner[2].position.x - corner[0].position.x, 20, 1e-3f);
    EXPECT_NEAR(corner[2].position.y - corner[0].position.y, 20, 1e-3f);
    EXPECT_NEAR(corner[2].uv.x, 1 / 3.f, 1e-4f);
    EXPECT_NEAR(corner[4 * 4 + 2].position.x - corner[4 * 4].position.x, 400 - 40, 1e-3f);
}

TEST(Widgets, AnAlphaThresholdLetsTouchesThroughTransparentPixels) {
    UiFixture ui;
    int under = 0, over = 0;
    Object& back = ui.box("back", {500, 500}, {200, 200});
    back.addComponent<Button>().onClick([&] { ++under; });
    Object& front = ui.box("front", {500, 500}, {200, 200});
    front.addComponent<Button>().onClick([&] { ++over; });
    // A picture whose left half is clear and right half solid.
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) pixels[(y * 4 + x) * 4 + 3] = 0;
    auto texture = Texture::fromPixels(4, 4, std::move(pixels));
    texture->setKeepPixels(true);
    Image& image = *front.getComponent<Image>();
    image.setTexture(texture);
    ui.tap({450, 500});
    EXPECT_EQ(over, 1);
    image.alphaHitThreshold = 0.5f;
    ui.tap({450, 500});
    ui.tap({550, 500});
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 2);
}

TEST(Widgets, ABandWithASquareBottomRoundsOnlyItsTopCorners) {
    UiFixture ui;
    Image& band = *ui.box("band", {960, 540}, {400, 100}).getComponent<Image>();
    band.cornerRadius = 32;
    DrawList list;
    band.draw(list, 1);
    ASSERT_EQ(list.vertices().size(), 4u);
    // Even all round: every corner of the quad is a corner of the shape.
    for (const UiVertex& v : list.vertices()) EXPECT_NEAR(std::abs(v.local.y), v.halfSize.y, 1e-3f);

    band.squareBottom = true;
    list.clear();
    band.draw(list, 1);
    ASSERT_EQ(list.vertices().size(), 4u);
    for (const UiVertex& v : list.vertices()) {
        EXPECT_NEAR(v.halfSize.y, (100 + 32) / 2.f, 1e-3f);
        if (v.position.y > 540) // the top corners stay on the rounded edge
            EXPECT_NEAR(v.local.y, v.halfSize.y, 1e-3f);
        else // the bottom ones lie a radius inside the shape, past its rounding
            EXPECT_NEAR(v.local.y, -v.halfSize.y + 32, 1e-3f);
    }
}
