// The result effects as shipped: which result gets a card, which the floating word, the
// six's card without its distance, and the engine's result step choosing between them.
#include "foundation/constants.h"
#include "match/engine/events_handler.h"
#include "match/engine/state_controller.h"
#include "match/presentation/effects/result_effects.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/render_module.h"
#include "platform/scene/assets.h"
#include "platform/scene/content_error.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using match::DynamicVFX;
using match::ParticleCricket;
using match::VFXContainer;

namespace {

// Each test starts from reset process state, the shipped content and an empty active scene. It
// plays a result, steps the world by hand and looks at which effect roots are alive, so the
// timings below are simulated seconds, not real ones.
class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the modules are registered, and the registrations before any
        // content is fetched. The asset root, strings, fonts and theme are all in place by the
        // time the effects table is read.
        mq::resetProcessState();
        mq::registerSceneModule();
        mq::registerRenderModule();
        mq::registerUiModule();
        match::registerResultEffectsModule();
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        world.setActiveScene(world.createScene("InGame"));
        // Borrowed from the shared assets, so the fixture must not delete it.
        effects = &mq::Assets::shared().get<VFXContainer>(VFXContainer::kShipped);
    }
    void TearDown() override { mq::resetProcessState(); }

    // Steps of a fiftieth of a second: frames(30) is 0.6 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(0.02f);
    }
    // Finds at most one T per root, so a count of effects holds as long as each effect is a root
    // of its own. Roots already being destroyed are skipped, so an effect that has been ended no
    // longer counts, even before the next frame runs.
    template <class T>
    std::vector<T*> live() {
        std::vector<T*> found;
        for (auto* root : world.activeScene()->roots())
            if (!root->isDestroying())
                if (auto* t = root->getComponentInChildren<T>(true)) found.push_back(t);
        return found;
    }

    mq::World world;
    // Declared after the world it refers to, so it is built later and destroyed first.
    mq::Tweens tweens{world};
    const VFXContainer* effects = nullptr;
};

TEST_F(Effects, BoundariesAndWicketsHaveCardsThatGoAfterTheirTime) {
    for (GameEvents e : {GameEvents::FOUR, GameEvents::SIX, GameEvents::OUT, GameEvents::OUT_DUCK,
                         GameEvents::OUT_BOWLED, GameEvents::OUT_CAUGHT, GameEvents::OUT_RUNOUT})
        EXPECT_TRUE(effects->PlayDynamicVFX(e, 0, 1)) << mq::enumName(e);
    // These calls report that no card was played. The count of seven below also proves that they
    // left none behind.
    for (GameEvents e : {GameEvents::DOT, GameEvents::ONE, GameEvents::WIDE})
        EXPECT_FALSE(effects->PlayDynamicVFX(e, 0, 1)) << mq::enumName(e) << " has no card";
    EXPECT_FALSE(effects->PlayVFX(GameEvents::ONE, 1)) << "no result has an effect of its own";
    frames(2);
    EXPECT_EQ(live<DynamicVFX>().size(), 7u);
    // With the two frames above this makes 62 steps, or 1.24 s, by which time every card must have
    // removed itself.
    frames(60);
    EXPECT_TRUE(live<DynamicVFX>().empty());
}

TEST_F(Effects, TheCardHidesUntilItsPictureIsSetAndTheSixShowsNoDistance) {
    ASSERT_TRUE(effects->PlayDynamicVFX(GameEvents::SIX, 94, 2));
    auto cards = live<DynamicVFX>();
    ASSERT_EQ(cards.size(), 1u);
    DynamicVFX& card = *cards.front();
    auto* group = card.get<mq::CanvasGroup>();
    ASSERT_TRUE(group);
    // Read before any frame has run: the card exists and has its sprite but is still transparent.
    // Three frames later it must be fully opaque.
    EXPECT_EQ(group->alpha, 0);
    ASSERT_TRUE(card.eventSpr && card.eventSpr->sprite());
    EXPECT_EQ(card.eventSpr->sprite()->name, "effects/six");
    EXPECT_FALSE(card.sixDistance->enabled());
    // The 94 passed to the call must not reach the text, which stays empty as well as disabled.
    EXPECT_EQ(card.sixDistance->source(), "");
    EXPECT_FALSE(card.sixDistanceHeader->enabled());
    frames(3);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(Effects, TheFirstRowOfAResultWinsAndABrokenTableNamesItsLine) {
    // Both rows answer to FOUR, and the first one carries the six's sprite, so the sprite's name
    // tells which row was used. The stream is a temporary, closed at the end of its statement, so
    // the file is complete before it is loaded.
    const auto file = std::filesystem::temp_directory_path() / "mq_effects_test.json";
    std::ofstream(file) << "{\n  \"dynamicVFX\": \"effects/result_card\",\n  \"dynamicVFXText\": [\n"
                           "    {\"name\": \"a\", \"gameEvent\": \"FOUR\", \"sprite\": \"effects/six\"},\n"
                           "    {\"name\": \"b\", \"gameEvent\": \"FOUR\", \"sprite\": \"effects/four\"}\n  ]\n}\n";
    auto table = VFXContainer::load(file.string());
    ASSERT_TRUE(table->PlayDynamicVFX(GameEvents::FOUR, 0, 1));
    EXPECT_EQ(live<DynamicVFX>().front()->eventSpr->sprite()->name, "effects/six");

    // Opening the file again replaces its contents. The unknown result stands on the third line,
    // after the brace and the array's opening, hence the search for ":3:" in the message.
    std::ofstream(file)
        << "{\n  \"dynamicVFXText\": [\n    {\"gameEvent\": \"FIVE\", \"sprite\": \"effects/six\"}\n  ]\n}\n";
    try {
        VFXContainer::load(file.string());
        FAIL() << "a result that does not exist is refused";
    } catch (const mq::ContentError& e) { EXPECT_NE(std::string(e.what()).find(":3:"), std::string::npos) << e.what(); }
    std::filesystem::remove(file);
}

TEST_F(Effects, TheResultStepShowsACardOrTheResultsNameOverThePitch) {
    // The controller is wired by hand with what its result step uses here: the table of cards, the
    // template for the floating word and the events handler whose facts refine the result.
    auto& controller = world.create("Engine").addComponent<StateController>();
    controller._VFXContainer = effects;
    controller._ParticlePrefab = &mq::Template::get("effects/result_word");
    auto& events = controller.object().addComponent<EventsHandler>();
    controller._EventsHandler = mq::Ref<EventsHandler>(&events);
    controller.currBallGameEvent = GameEvents::OUT_CAUGHT;
    controller.PlayVfx();
    ASSERT_EQ(live<DynamicVFX>().size(), 1u);
    EXPECT_EQ(live<DynamicVFX>().front()->eventSpr->sprite()->name, "effects/caught");
    EXPECT_TRUE(live<ParticleCricket>().empty());
    // Clears the first card so that the next count of one can only be the new card.
    match::EndResultEffects(world);
    frames(1);
    // A leg-before is scored as a catch: its card is the plain wicket's.
    events.facts.isLBWOut = true;
    controller.PlayVfx();
    ASSERT_EQ(live<DynamicVFX>().size(), 1u);
    EXPECT_EQ(live<DynamicVFX>().front()->eventSpr->sprite()->name, "effects/out");
    events.facts.isLBWOut = false;
    match::EndResultEffects(world);
    frames(1);

    // TWO has no card in the table, so the step falls back to the word, placed one unit above the
    // origin.
    controller.currBallGameEvent = GameEvents::TWO;
    controller.PlayVfx();
    auto words = live<ParticleCricket>();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words.front()->object().position(), mq::Vec3(0, 1, 0));
    // The source keeps the translation key behind its "@", while the shown text is that key looked
    // up in the current language: "@word_two" gives "TWO".
    EXPECT_EQ(words.front()->_Text->source(), "@word_two");
    EXPECT_EQ(words.front()->_Text->shown(), "TWO");
    // In the language in force.
    mq::Translations::shared().setLanguage("mr");
    EXPECT_EQ(mq::Translations::shared().get("word_two"), "दोन");
    // The language belongs to the shared translations, so it is put back before the rest of the
    // test runs.
    mq::Translations::shared().setLanguage("en");
    for (GameEvents e : {GameEvents::DOT, GameEvents::ONE, GameEvents::THREE, GameEvents::WIDE, GameEvents::MISS})
        EXPECT_EQ(StateController::ResultWord(e).front(), '@') << mq::enumName(e) << " has no words of its own";
    // After 0.6 s the word is still alive, so the pointer found earlier can be used. The 80 frames
    // that follow bring its age to 2.2 s and it is gone, so that pointer must not be used again.
    frames(30);
    EXPECT_EQ(words.front()->_Text->object().localScale(), mq::Vec3(1)) << "the word has bounced up to full size";
    frames(80);
    EXPECT_TRUE(live<ParticleCricket>().empty());
    EXPECT_TRUE(live<DynamicVFX>().empty());

    // The next ball's set-up ends whatever is still showing.
    controller.currBallGameEvent = GameEvents::SIX;
    controller.PlayVfx();
    controller.currBallGameEvent = GameEvents::THREE;
    controller.PlayVfx();
    // A card and a word are showing together here, and no frame runs before the checks, so neither
    // can have vanished by running out its time.
    match::EndResultEffects(world);
    EXPECT_TRUE(live<ParticleCricket>().empty());
    EXPECT_TRUE(live<DynamicVFX>().empty());
}

} // namespace
