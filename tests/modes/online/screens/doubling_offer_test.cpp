// The doubling video is offered only for coins earned: a chase or a score innings that the
// backend paid nothing for takes its double-coins button away, one paid keeps it.

#include "foundation/constants.h"
#include "foundation/container.h"
#include "modes/online/screens/score_mode_result.h"
#include "modes/online/screens/wager_result.h"
#include "online/model/result_models.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "tests/platform/storage/temp_folder.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

namespace {

// Runs two result screens in a hand-built world and checks whether the double-coins button
// survives. SetUp makes one data container, one holder that points to it and one button with an
// image; screen() then adds a new result screen wired to that same holder and button. A test puts
// a reply into the container, calls the screen's entry point and reads offered(). The button is
// shared by the passes of a test's loop, so each pass switches it back on before the screen runs.
struct DoublingOffer : mq::testing::DataFolderTest {
    mq::World world;
    model::Container* data = nullptr;
    UiScreenHolder* holder = nullptr;
    mq::Object* button = nullptr;

    void SetUp() override {
        DataFolderTest::SetUp();
        auto& holderObject = world.create("Holder");
        holder = &holderObject.addComponent<UiScreenHolder>();
        data = &world.create("Data").addComponent<model::Container>();
        holder->mContainer = mq::Ref<model::Container>(data);
        button = &world.create("Double");
        button->addComponent<mq::Image>();
    }
    template <class S>
    S& screen() {
        auto& s = world.create("Result").addComponent<S>();
        s._UiScreeenHolder = mq::Ref<UiScreenHolder>(holder);
        s.btn2x = {mq::Ref<mq::Object>(button)};
        return s;
    }
    // An inactive object and a disabled image both count as withdrawn, so the check does not
    // depend on which of the two a screen uses.
    bool offered() const { return button->activeSelf() && button->getComponent<mq::Image>()->enabled(); }
};

} // namespace

TEST_F(DoublingOffer, AChaseThatEarnedNothingOffersNoVideoAndOneThatEarnedKeepsIt) {
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    Constants::WAGER_MATCH_WON = false;
    for (int paid : {0, 120}) {
        auto reply = std::make_shared<model::ChallengeModeResultResponse>();
        reply->battingPerformanceReward = paid;
        data->challengeModeResultResponse = reply;
        // The pass that pays 0 comes first and is expected to take the button away, so without
        // this the pass that pays 120 would start from a withdrawn button.
        button->getComponent<mq::Image>()->setEnabled(true);
        screen<UIScreenWagerResult>().onResult(provider::APIRESPONSE::CHALLENGEMODERESULTSUCCESS);
        EXPECT_EQ(offered(), paid > 0) << "paid " << paid;
    }
}

TEST_F(DoublingOffer, AScoreInningsThatEarnedNothingTakesItsButtonAway) {
    for (int paid : {0, 96}) {
        auto reply = std::make_shared<model::ScoreModeResultResponse>();
        reply->performanceReward = paid;
        data->scoreModeResultResponse = reply;
        button->setActive(true);
        screen<UIScreenScoreModeResultScene>().onWeekly();
        EXPECT_EQ(offered(), paid > 0) << "paid " << paid;
    }
}
