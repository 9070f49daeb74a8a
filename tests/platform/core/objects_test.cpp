/*
 * Pins down how a World runs its objects: the order of component hooks, deferred destruction, the
 * tree and its transforms, searches by name and type, scene unloading, and the version counters.
 * Hooks writes what happens to it into the shared trace, which a test clears before it starts.
 * Activation and deactivation run their hooks at once, while onStart and the updates wait for
 * world.frame, and an object given destroy() lives on until that frame ends. Tests therefore step
 * frames by hand between an action and its check.
 */
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace mq;

namespace {
std::vector<std::string> trace;

// The tag is read when a hook runs, so changing it midway shows which hooks ran after the change.
struct Hooks : Component {
    std::string tag;
    explicit Hooks(std::string t) : tag(std::move(t)) {}
    void onCreate() override { trace.push_back(tag + ":create"); }
    void onEnable() override { trace.push_back(tag + ":enable"); }
    void onStart() override { trace.push_back(tag + ":start"); }
    void update() override { trace.push_back(tag + ":update"); }
    void lateUpdate() override { trace.push_back(tag + ":late"); }
    void onDisable() override { trace.push_back(tag + ":disable"); }
    void onDestroy() override { trace.push_back(tag + ":destroy"); }
};

struct Quiet : Component {};
} // namespace

TEST(Objects, HooksRunInOrderAndStartOnlyForObjectsStillActive) {
    trace.clear();
    World world;
    Object& a = world.create("a");
    a.addComponent<Hooks>("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:create", "a:enable"}));

    // Activated, set up and deactivated within one call, as every screen is: no start.
    Object& screen = world.createInactive("screen");
    // On an inactive object even onCreate waits: the trace still has just the two entries of a.
    screen.addComponent<Hooks>("s");
    EXPECT_EQ(trace.size(), 2u);
    screen.setActive(true);
    // The object is inactive again before a frame runs, so onStart is held back until a frame
    // finds it active.
    screen.setActive(false);

    world.frame(1 / 60.f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:create", "a:enable", "s:create", "s:enable", "s:disable", "a:start",
                                               "a:update", "a:late"}));
    trace.clear();
    screen.setActive(true);
    world.frame(1 / 60.f);
    // Coming back gives onEnable without a second onCreate. Both updates run before either
    // lateUpdate, and a keeps its place ahead of s.
    EXPECT_EQ(trace, (std::vector<std::string>{"s:enable", "s:start", "a:update", "s:update", "a:late", "s:late"}));
}

TEST(Objects, DestroyedInsideItsOwnHandlerStaysUsableUntilTheFrameEnds) {
    trace.clear();
    World world;
    Object& popup = world.create("popup");
    popup.addComponent<Hooks>("p");
    Ref<Object> ref(&popup);
    Ref<Hooks> hooks(popup.getComponent<Hooks>());

    popup.destroy();
    EXPECT_TRUE(ref);
    EXPECT_TRUE(popup.isDestroying());
    // onDestroy writes the tag it finds, so one still:destroy proves that it ran after this line,
    // and once despite two destroy() calls.
    hooks->tag = "still";
    popup.destroy(); // a second close does nothing more
    world.frame(1 / 60.f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(hooks);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "still:destroy"), 1);
}

TEST(Objects, HierarchyPlacementAndSearch) {
    World world;
    Object& root = world.create("root");
    Object& child = world.create("child", &root);
    Object& leaf = world.create("leaf", &child);
    root.setLocalPosition({1, 0, 0});
    root.setLocalRotation(euler(0, 90, 0));
    child.setLocalPosition({0, 0, 2});
    // Root's yaw of 90 turns child's (0, 0, 2) into (2, 0, 0); with root at x = 1 the leaf lands
    // at x = 3.
    EXPECT_NEAR(leaf.position().x, 3, 1e-5);
    EXPECT_NEAR(leaf.position().z, 0, 1e-5);
    EXPECT_EQ(root.find("child/leaf"), &leaf);
    EXPECT_EQ(world.find("leaf"), &leaf);

    // With true the world position is kept across the move, so x stays 3 although the parent is
    // gone.
    leaf.setParent(nullptr, true);
    EXPECT_NEAR(leaf.position().x, 3, 1e-5);
    leaf.setParent(&root, false);
    EXPECT_EQ(leaf.siblingIndex(), 1);
    leaf.setSiblingIndex(0);
    EXPECT_EQ(root.child(0), &leaf);

    child.addComponent<Quiet>();
    child.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Quiet>(), nullptr);
    EXPECT_NE(root.getComponentInChildren<Quiet>(true), nullptr);
    EXPECT_EQ(world.find("child"), nullptr);
}

TEST(Objects, SearchByNameFollowsRenamesDestructionAndOtherWorlds) {
    World world;
    Object& stand = world.create("stand");
    Object& mast = world.create("mast", &stand);
    EXPECT_EQ(world.find("mast"), &mast);
    // The miss is asked for first, so an answer remembered for this name would show up as wrong
    // after the rename.
    EXPECT_EQ(world.find("flag"), nullptr);
    mast.setName("flag");
    EXPECT_EQ(world.find("mast"), nullptr);
    EXPECT_EQ(world.find("flag"), &mast);
    stand.setActive(false);
    EXPECT_EQ(world.find("flag"), nullptr);
    stand.setActive(true);

    // Two of a name, then one again: the one left is found, whichever it is.
    Object& second = world.create("flag");
    // While both exist, mast, made first, is the one found.
    EXPECT_EQ(world.find("flag"), &mast);
    mast.destroy();
    world.frame(1 / 60.f);
    EXPECT_EQ(world.find("flag"), &second);

    // An object of another world is never this world's answer.
    {
        World other;
        other.create("scoreboard");
        EXPECT_EQ(world.find("scoreboard"), nullptr);
        EXPECT_NE(other.find("scoreboard"), nullptr);
    }
    EXPECT_EQ(world.find("scoreboard"), nullptr);
}

// Resident memory of this process in KB, from the second field of statm, which counts pages: with
// 4096-byte pages, 1000 pages give 4000. The result is 0 if the file cannot be opened.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

TEST(Objects, UnloadingABigSceneGivesItsMemoryBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitiser keeps freed memory in quarantine";
#endif
    World world;
    Scene& stadium = world.createScene("stadium");
    world.setActiveScene(stadium);
    const long before = residentKb();
    // Names of over 1500 characters each need a heap block of their own: 16000 of them make about
    // 24 million bytes, above the 16 MB asserted below.
    for (int i = 0; i < 16000; ++i) world.create(std::to_string(i) + std::string(1500, 's'));
    // Made after the scene's objects and kept: it stands above them in the heap.
    world.keepAcrossScenes(world.create("survivor"));
    const long loaded = residentKb();
    ASSERT_GT(loaded - before, 16 * 1024);
    world.unloadScene(stadium);
    // Less than a quarter of the growth may stay, which leaves room for what the allocator holds
    // on to.
    EXPECT_LT(residentKb() - before, (loaded - before) / 4);
}

TEST(Objects, UnloadingASceneKeepsPersistentObjects) {
    trace.clear();
    World world;
    Object& keeper = world.create("keeper");
    keeper.addComponent<Hooks>("k");
    world.keepAcrossScenes(keeper);
    Scene& stadium = world.createScene("stadium");
    // New objects go into the active scene, so stand belongs to stadium and keeper, made earlier,
    // does not.
    world.setActiveScene(stadium);
    world.create("stand").addComponent<Hooks>("st");
    world.unloadScene(stadium);
    EXPECT_NE(world.find("keeper"), nullptr);
    EXPECT_EQ(world.find("stand"), nullptr);
    // No frame runs after the unload, so onDestroy must have run inside it.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "st:destroy"), trace.end());
}

// The physics keeps which body carries which collider until the composition changes: what
// may change that must move it on, and what only (de)activates or renames must leave it.
TEST(Objects, CompositionChangesWithTheTreeAndComponentsNotWithActivityOrNames) {
    World world;
    Object& a = world.create("a");
    Object& b = world.create("b");
    Object& child = world.create("child", &a);
    // Set by one step and used by the next, so the steps only work in their listed order.
    Quiet* quiet = nullptr;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool composition;
    };
    const std::vector<Step> steps = {
        {"deactivate", [&] { a.setActive(false); }, false},
        {"reactivate", [&] { a.setActive(true); }, false},
        {"rename", [&] { child.setName("renamed"); }, false},
        {"make", [&] { world.create("made", &b); }, true},
        {"reparent", [&] { child.setParent(&b); }, true},
        {"add a component", [&] { quiet = &child.addComponent<Quiet>(); }, true},
        {"destroy a component", [&] { quiet->destroy(); }, true},
        {"end of frame", [&] { world.frame(0.02f); }, true},
        {"change layer", [&] { child.setLayer(3); }, true},
        {"destroy an object",
         [&] {
             a.destroy();
             world.frame(0.02f);
         },
         true},
    };
    for (const Step& s : steps) {
        // Both counters are read before each step: the structure one must move every time, the
        // composition one just where the step's flag says so.
        const std::uint64_t structure = world.structureVersion(), composition = world.compositionVersion();
        s.act();
        EXPECT_NE(world.structureVersion(), structure) << s.what;
        EXPECT_EQ(world.compositionVersion() != composition, s.composition) << s.what;
    }
}

namespace {
struct Marker : Component {};
} // namespace

// A search by type is answered from the one component of its kind while there is only one,
// and by the walk of the trees, first in tree order, while there are more.
TEST(Objects, FindingByTypeFollowsActivityDestructionAndASecondOfTheKind) {
    World world;
    Object& first = world.create("first");
    Object& holder = world.create("holder");
    Object& x = world.create("x", &holder);
    EXPECT_EQ(world.findComponent<Marker>(), nullptr);
    Marker& mx = x.addComponent<Marker>();
    EXPECT_EQ(world.findComponent<Marker>(), &mx);
    holder.setActive(false);
    // Even the only Marker there is must be checked for the activity of its parents.
    EXPECT_EQ(world.findComponent<Marker>(), nullptr);
    EXPECT_EQ(world.findComponent<Marker>(true), &mx);
    holder.setActive(true);
    EXPECT_EQ(world.findComponent<Marker>(), &mx);
    // A second one, earlier in the trees, is the one found.
    Object& y = world.create("y", &first);
    Marker& my = y.addComponent<Marker>();
    EXPECT_EQ(world.findComponent<Marker>(), &my);
    my.destroy();
    EXPECT_EQ(world.findComponent<Marker>(), &mx) << "one being destroyed is passed over";
    world.frame(0.02f);
    EXPECT_EQ(world.findComponent<Marker>(), &mx);
    // Found as the walk finds it while its parent is being deactivated around it.
    struct Probe : Component {
        World* w = nullptr;
        Marker** seen = nullptr;
        // Runs in the middle of the deactivation of holder, with x below this probe's object.
        void onDisable() override { *seen = w->findComponent<Marker>(); }
    };
    // Starts non-null, so the null checked below can only come from the hook.
    Marker* seen = &mx;
    Object& inner = world.create("inner", &holder);
    auto& probe = inner.addComponent<Probe>();
    probe.w = &world;
    probe.seen = &seen;
    x.setParent(&inner);
    holder.setActive(false);
    EXPECT_EQ(seen, nullptr);
    holder.setActive(true);
    x.destroy();
    world.frame(0.02f);
    EXPECT_EQ(world.findComponent<Marker>(true), nullptr);
}
