/*
 * Tests three small widgets by stepping frames and sampling what they show: a number that counts,
 * tips that change by themselves and a burst of confetti. The first two are built by hand on bare
 * objects, while the confetti comes from the real content directory and so needs the modules, the
 * asset root and the theme in place before its template is made.
 */
#include "framework_fixture.h"

#include "foundation/foundation_module.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_module.h"
#include "ui/framework/framework_module.h"
#include "ui/framework/widgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

using namespace framework_test;

TEST(Widgets, ACountShowsEachValueAStepApartAndEndsWithItsSign) {
    struct Case {
        int from, to;
        std::vector<std::string> shown;
    };
    // The sign belongs to the final value and not to the direction: 5 down to 3 ends as "+03", and
    // only a result below zero gets a minus. Numbers are padded to two digits.
    for (const Case& c :
         {Case{3, 5, {"03", "04", "+05"}}, Case{5, 3, {"05", "04", "+03"}}, Case{1, -1, {"01", "00", "-01"}}}) {
        FrameworkFixture f;
        mq::Object& o = f.world.create("Count");
        auto& text = o.addComponent<mq::Text>();
        auto& count = o.addComponent<textAnimation>();
        int done = 0;
        // The event is static and shared by all counts, so the subscription is kept in a local
        // that lasts for this case alone.
        auto subscription = textAnimation::onDone.subscribe([&] { ++done; });
        count.AnimateText(c.from, c.to, 1);
        std::vector<std::string> shown;
        // A text is noted only when it differs from the last one, so the list holds the steps and
        // not the 120 frames.
        for (int frame = 0; frame < 120; ++frame) {
            f.frame();
            if (!text.source().empty() && (shown.empty() || shown.back() != text.source()))
                shown.push_back(text.source());
        }
        EXPECT_EQ(shown, c.shown) << c.from << " to " << c.to;
        EXPECT_EQ(done, 1);
    }
}

TEST(Widgets, TipsDrawFromTheirOwnNumbersAndLeaveTheGamesSequenceAlone) {
    auto gameDraws = [](bool withTips) {
        FrameworkFixture f;
        if (withTips) {
            mq::Object& o = f.world.create("Tips");
            auto& tips = o.addComponent<PlayerTipsManager>();
            tips.tipText = &o.addComponent<mq::Text>();
            tips.tips = {"tip_a", "tip_b", "tip_c"};
            tips.onEnable();
        }
        // Two whole tip periods give the tips time to change; one number taken from the world's
        // generator would shift the two draws compared below.
        f.run(2 * PlayerTipsManager::kTipSeconds);
        return std::vector<int>{f.world.random().range(0, 1000), f.world.random().range(0, 1000)};
    };
    EXPECT_EQ(gameDraws(true), gameDraws(false));
}

TEST(Widgets, ConfettiBurstsOutFallsAndFadesAndLeavesWithItsObject) {
    FrameworkFixture f;
    mq::registerSceneModule();
    mq::registerUiModule();
    registerFoundationComponents();
    registerFrameworkModule();
    mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
    mq::theme::load(std::filesystem::path(MQ_CONTENT_DIR) / "theme" / "theme.xml");
    mq::Object& canvas = f.world.create("Canvas");
    canvas.addComponent<mq::Canvas>();
    mq::Object& confetti = mq::Template::get("widgets/confetti").instantiate(&canvas);
    // The Ref turns false when the object is destroyed, which is how the last check sees the burst
    // leave.
    mq::Ref<mq::Object> burst(&confetti);
    ASSERT_GE(confetti.children().size(), 8u);
    f.run(0.6f);
    std::set<std::pair<int, int>> places;
    for (const mq::Object* piece : confetti.children()) {
        const mq::Vec2 at = piece->getComponent<mq::RectTransform>()->anchoredPosition();
        EXPECT_GT(std::hypot(at.x, at.y), 50.0f) << piece->name() << " flew out";
        // Positions are cut to whole units, so pieces that share a unit square count as one and
        // fail the size check.
        places.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
    }
    EXPECT_EQ(places.size(), confetti.children().size()) << "each piece has a place of its own";
    // This is the first piece's height after 0.6 seconds; y grows upwards, so a smaller value
    // later means that it has fallen.
    const float highest = confetti.children().front()->getComponent<mq::RectTransform>()->anchoredPosition().y;
    f.run(0.55f);
    EXPECT_LT(confetti.children().front()->getComponent<mq::RectTransform>()->anchoredPosition().y, highest)
        << "then falls";
    for (const mq::Object* piece : confetti.children())
        EXPECT_LT(piece->getComponent<mq::Image>()->color.a, 0.5f) << "fading";
    f.run(0.5f);
    EXPECT_FALSE(burst) << "gone once fallen";
}
