#include "framework_fixture.h"

#include "platform/ui/text.h"
#include "ui/framework/widgets.h"

#include <gtest/gtest.h>

using namespace framework_test;

TEST(Widgets, ACountShowsEachValueAStepApartAndEndsWithItsSign) {
    struct Case {
        int from, to;
        std::vector<std::string> shown;
    };
    for (const Case& c :
         {Case{3, 5, {"03", "04", "+05"}}, Case{5, 3, {"05", "04", "+03"}}, Case{1, -1, {"01", "00", "-01"}}}) {
        FrameworkFixture f;
        mq::Object& o = f.world.create("Count");
        auto& text = o.addComponent<mq::Text>();
        auto& count = o.addComponent<textAnimation>();
        int done = 0;
        auto subscription = textAnimation::onDone.subscribe([&] { ++done; });
        count.AnimateText(c.from, c.to, 1);
        std::vector<std::string> shown;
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
        f.run(2 * PlayerTipsManager::kTipSeconds);
        return std::vector<int>{f.world.random().range(0, 1000), f.world.random().range(0, 1000)};
    };
    EXPECT_EQ(gameDraws(true), gameDraws(false));
}
