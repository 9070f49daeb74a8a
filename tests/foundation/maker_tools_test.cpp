// The maker's tool library: guarded animator setters, the hold button, the event bus,
// the persistent singleton and the drawn line.
#include "foundation/maker_tools.h"

#include "platform/animation/animation_system.h"
#include "platform/core/reset.h"
#include "platform/render/billboards.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace MoraquilGames::Tools;
using mq::ParameterKind;

namespace {

// The controller has one parameter of each kind, so a setter that hits the wrong kind or a missing
// name can be told from one that lands. Its only clip, "idle", comes from the lookup passed in
// animator(), so no asset is loaded from disk.
constexpr const char* kController = R"(<controller name="tools">
  <parameter name="Run" type="bool"/>
  <parameter name="Speed" type="float"/>
  <parameter name="Lane" type="int"/>
  <parameter name="Jump" type="trigger"/>
  <layer name="base"><state name="Idle" clip="idle"/></layer>
</controller>)";

// The reset in the constructor runs after the members are built, and the one in the destructor
// runs before they go. The world is therefore alive during both. The animation system takes a
// reference to the world, so it must stay declared after it.
struct Tools : ::testing::Test {
    Tools() { mq::resetProcessState(); }
    ~Tools() override { mq::resetProcessState(); }
    // Each call makes a new figure. The clip is filled in and finished before the controller is
    // read, and the lookup returns it for whatever name is asked.
    mq::Animator& animator() {
        auto& a = world.create("figure").addComponent<mq::Animator>();
        auto idle = std::make_shared<mq::AnimationClip>();
        idle->name = "idle";
        idle->length = 1;
        idle->finish();
        a.setController(
            mq::readController(kController, "tools.controller.xml", [idle](std::string_view) { return idle; }));
        return a;
    }
    // Lifetimes in these tests are counted in steps of 0.02 s, so a tenth of a second is five
    // calls.
    void frame() { world.frame(0.02f, false); }
    mq::World world;
    mq::AnimationSystem system{world};
};

class Counter : public PersistentSingleton<Counter> {};

struct Ear : MQVEventListener<MQVSfxEvent> {
    Ear(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
    void OnMQVEvent(const MQVSfxEvent& e) override { heard.push_back(name + e.ClipToPlay); }
    std::string name;
    // This refers to the test's own list, so the list must outlive the listener. Sharing one list
    // between listeners also records who heard an event first.
    std::vector<std::string>& heard;
};

} // namespace

TEST_F(Tools, GuardedSettersChangeOnlyWhatTheyMayAndHashesNameParameters) {
    auto& a = animator();
    // A bool aimed at a float, a name the controller lacks and an integer aimed at a bool must all
    // pass without effect, which leaves the defaults false and 0.
    MQVAnimator::UpdateAnimatorBoolIfExists(a, "Speed", true);
    MQVAnimator::UpdateAnimatorFloatIfExists(a, "Missing", 3);
    MQVAnimator::UpdateAnimatorIntegerIfExists(a, "Run", 4);
    EXPECT_FALSE(a.getBool("Run"));
    EXPECT_EQ(a.getFloat("Speed"), 0) << "a parameter of another kind is left alone";

    MQVAnimator::UpdateAnimatorFloatIfExists(a, "Speed", 2.5f);
    // The list of names is the gate here: Run exists on the animator, yet it stays false until the
    // list holds it.
    MQVAnimator::UpdateAnimatorBool(a, "Run", true, Names{"Jump"});
    EXPECT_EQ(a.getFloat("Speed"), 2.5f);
    EXPECT_FALSE(a.getBool("Run")) << "not in the list";
    MQVAnimator::UpdateAnimatorBool(a, "Run", true, Names{"Jump", "Run"});
    EXPECT_TRUE(a.getBool("Run"));

    MQVAnimator::UpdateAnimatorInteger(a, MQVAnimator::StringToHash("Lane"), 3);
    MQVAnimator::UpdateAnimatorFloat(a, MQVAnimator::StringToHash("Speed"), 7);
    MQVAnimator::UpdateAnimatorBool(a, MQVAnimator::StringToHash("Nothing"), true);
    EXPECT_EQ(a.getInteger("Lane"), 3);
    EXPECT_EQ(a.getFloat("Speed"), 7);

    Names found;
    // Jump is a trigger, so the first kind adds it and the second finds no bool of that name.
    for (auto kind : {ParameterKind::Trigger, ParameterKind::Bool})
        MQVAnimator::AddAnimatorParamaterIfExists(a, "Jump", kind, found);
    MQVAnimator::AddAnimatorParamaterIfExists(a, "", ParameterKind::Trigger, found);
    EXPECT_EQ(found, Names{"Jump"});
}

TEST_F(Tools, HoldButtonShuffleAndEventBus) {
    auto& button = world.create("run").addComponent<MQVButtons>();
    button.buttonType = MQVButtons::ButtonType::Run;
    button.isContinuous = true;
    std::vector<MQVButtons::ButtonType> got;
    auto sub = MQVButtons::OnGotActionFromButton().subscribe([&](MQVButtons::ButtonType t) { got.push_back(t); });
    // A frame before the press must send nothing. The two frames while held then give Run twice,
    // and the one after the release gives None, three entries in all.
    frame();
    button.onPointerDown({});
    frame();
    frame();
    button.onPointerUp({});
    frame();
    using B = MQVButtons::ButtonType;
    EXPECT_EQ(got, (std::vector<B>{B::Run, B::Run, B::None})) << "held: one a frame, then None once";

    mq::Random random(7);
    // Lists of no items and of one are the edges of a shuffle: there is nothing to swap, and an
    // unsigned size less one would wrap on the empty list.
    std::vector<int> none, one{4}, many(20);
    std::iota(many.begin(), many.end(), 0);
    MQVLists::Shuffle(none, random);
    MQVLists::Shuffle(one, random);
    MQVLists::Shuffle(many, random);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{4});
    auto sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted[19], 19);
    EXPECT_NE(many, sorted) << "twenty items keep their order only by a fluke";

    // Nobody listens yet, so this event must simply vanish; were it kept for later listeners,
    // "bat_hit" would show up in the list below.
    MQVSfxEvent::Trigger("bat_hit");
    std::vector<std::string> heard;
    Ear first{"1", heard}, second{"2", heard};
    MQVEventManager::Subscribe<MQVSfxEvent>(first);
    MQVEventManager::Subscribe<MQVSfxEvent>(second);
    MQVSfxEvent::Trigger("crowd");
    EXPECT_EQ(heard, (std::vector<std::string>{"1crowd", "2crowd"}));
    EXPECT_TRUE(MQVEventManager::SubscriptionExists<MQVSfxEvent>(second));
    MQVEventManager::Unsubscribe<MQVSfxEvent>(second);
    EXPECT_FALSE(MQVEventManager::SubscriptionExists<MQVSfxEvent>(second));
}

TEST_F(Tools, ASecondPersistentSingletonGoesAndADrawnLineLastsItsTime) {
    auto& first = world.create("first").addComponent<Counter>();
    // The Ref turns false when its component is destroyed, where a plain pointer would dangle. The
    // whole object goes too, as the find by name shows.
    mq::Ref<Counter> second(&world.create("second").addComponent<Counter>());
    frame();
    EXPECT_EQ(Counter::Instance(), &first);
    EXPECT_FALSE(second) << "the second one is destroyed";
    EXPECT_EQ(world.find("second"), nullptr);

    MQVLine line({0, 0, -9}, {0, 0, 9});
    line.Draw(0.1f, false);
    EXPECT_EQ(world.findComponent<mq::LineRenderer>(), nullptr) << "draw off draws nothing";
    line.Draw(mq::Vec4(1, 0, 0, 1), 0.1f, true);
    auto drawn = mq::Ref<mq::LineRenderer>(world.findComponent<mq::LineRenderer>());
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->points, (std::vector<mq::Vec3>{{0, 0, -9}, {0, 0, 9}}));
    EXPECT_EQ(drawn->colour.evaluate(0.5f), mq::Vec4(1, 0, 0, 1));
    // Three frames make 0.06 s, inside the line's 0.1 s; five more bring it to 0.16 s, well past
    // the end.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(drawn);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(drawn) << "gone after its tenth of a second";
}
