/*
 * Loads whole scenes from XML and steps the world frame by frame until each load ends. The tests
 * follow one load handle through its states: pending after the call, then done with a scene or
 * failed with an error text. They check which scenes and objects survive a load that replaces the
 * others, one that adds a scene beside them, and one that fails. Progress and completion
 * callbacks, a coroutine that awaits a load, and scene variants with parameters are covered too.
 */
#include "content_fixture.h"

#include "platform/scene/scene_loading.h"

using namespace mq;
using namespace mq::test;

namespace {
// Canvas refers to Backdrop, which comes later in the file, so references can only be resolved
// once all roots of the scene exist. The path "Canvas/Title" starts at a root of the scene, not at
// the object that holds the attribute.
const char* kMenu = R"(<scene>
  <object name="Canvas" component="Panel" title="Canvas/Title" body="Backdrop">
    <label name="Title" text="Menu"/>
  </object>
  <object name="Backdrop"/>
  <label name="Footer" text="v1"/>
</scene>
)";

// The label shows "day" unless the loader passes another value for light.
const char* kStadium = R"(<scene>
  <param name="light" default="day"/>
  <label name="Floodlights" text="$light"/>
</scene>
)";

/// Loads the menu from a task and remembers what it saw.
struct MenuLoader : Component {
    bool finished = false;
    bool sawScene = false;
    void go() { run(load()); }
    Task load() {
        // The handle is a local of the coroutine, so it lives on in the task's frame while the
        // load runs.
        SceneLoad menu = loadScene("Menu");
        co_await menu;
        finished = true;
        // Read right after the await resumes: by then the new scene must be set in the handle and
        // its objects findable in the world.
        sawScene = menu.scene() && world().find("Title");
    }
};

// Steps the world until the load is done and returns the number of frames used. The limit keeps a
// stuck load from hanging the test, but reaching it is not reported, so callers check the handle
// afterwards.
int frames(World& world, const SceneLoad& load, int limit = 100) {
    int n = 0;
    while (!load.done() && n < limit) {
        world.frame(1 / 60.f);
        ++n;
    }
    return n;
}
} // namespace

TEST_F(ContentTest, AScenesLoadsAloneOrBesideAnotherWithProgressAndThePersistentSceneStays) {
    write("scenes/Menu.xml", kMenu);
    write("scenes/Stadium.xml", kStadium);
    Object& overlay = world.create("Overlay");
    world.keepAcrossScenes(overlay);
    world.create("Leftover"); // in the scene that the first load replaces

    std::vector<float> progress;
    bool called = false;
    // Both lambdas refer to locals of the test by reference, so those locals have to outlive the
    // load.
    SceneLoad menu = loadScene(
        "Menu", SceneLoadMode::Alone, [&](const SceneLoad& l) { called = l.done() && !l.failed(); },
        [&](float p) { progress.push_back(p); });
    EXPECT_FALSE(menu.done()); // never inside the call
    world.frame(1 / 60.f);
    EXPECT_EQ(world.find("Title"), nullptr); // built, but not active before the end
    frames(world, menu);
    ASSERT_TRUE(called);
    ASSERT_GE(progress.size(), 3u);
    // Progress may repeat a value but may not fall, and the last report is exactly 1.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.f);
    ASSERT_NE(menu.scene(), nullptr);
    EXPECT_EQ(world.activeScene(), menu.scene());
    EXPECT_EQ(world.find("Leftover"), nullptr);
    Panel* panel = world.find("Canvas")->getComponent<Panel>();
    EXPECT_EQ(panel->title->text, "Menu");                // a path from a scene root
    EXPECT_EQ(panel->body.get(), world.find("Backdrop")); // another root of the scene
    EXPECT_EQ(trace.front(), "create Canvas with title"); // fields were filled before the hooks

    SceneLoad stadium = loadScene("Stadium", SceneLoadMode::Beside);
    frames(world, stadium);
    EXPECT_FALSE(stadium.failed());
    EXPECT_EQ(world.activeScene(), menu.scene()); // beside: the menu stays the active scene
    EXPECT_NE(world.find("Canvas"), nullptr);
    EXPECT_EQ(world.find("Floodlights")->getComponent<Label>()->text, "day");

    // Loading the menu again alone, awaited by a task on the persistent object.
    auto& loader = overlay.addComponent<MenuLoader>();
    loader.go();
    for (int i = 0; i < 100 && !loader.finished; ++i) world.frame(1 / 60.f);
    EXPECT_TRUE(loader.finished);
    EXPECT_TRUE(loader.sawScene);
    // Loading alone also removes a scene that was added beside the active one.
    EXPECT_EQ(world.find("Floodlights"), nullptr);
    // A handle kept from an earlier load gives null once its scene is gone, instead of a dangling
    // pointer.
    EXPECT_EQ(stadium.scene(), nullptr);
    EXPECT_EQ(world.find("Overlay"), &overlay);
    int menus = 0;
    // The comparison adds 1 for each match. A total of one shows that the old menu was replaced
    // and not kept next to the new one.
    for (Scene* s : world.scenes()) menus += s->name() == "Menu";
    EXPECT_EQ(menus, 1);
}

TEST_F(ContentTest, AFailedSceneLoadReportsFileAndLineAndChangesNothing) {
    write("scenes/Menu.xml", kMenu);
    write("scenes/Broken.xml", "<scene>\n  <object name=\"A\"/>\n  <label txt=\"x\"/>\n</scene>\n");
    loadSceneNow("Menu");
    std::size_t scenes = world.scenes().size();

    SceneLoad broken = loadScene("Broken");
    frames(world, broken);
    EXPECT_TRUE(broken.failed());
    EXPECT_NE(broken.error().find(path("scenes/Broken.xml") + ":3: unknown attribute \"txt\""), std::string::npos)
        << broken.error();
    EXPECT_EQ(broken.scene(), nullptr);
    EXPECT_EQ(world.scenes().size(), scenes);
    // The menu is still there, so the old scene is given up only after the new one has been built.
    EXPECT_NE(world.find("Canvas"), nullptr);
    EXPECT_EQ(world.find("A"), nullptr);

    SceneLoad missing = loadScene("Nowhere");
    frames(world, missing);
    EXPECT_NE(missing.error().find(path("scenes/Nowhere.xml") + ": missing file"), std::string::npos);
    // The immediate form throws the error that loadScene would have kept in its handle.
    EXPECT_THROW(loadSceneNow("Broken"), ContentError);
    EXPECT_EQ(world.scenes().size(), scenes);
}

TEST_F(ContentTest, ALoadSkipsTheCallbacksOfAnOwnerThatItsSceneReplaced) {
    write("scenes/Menu.xml", kMenu);
    write("scenes/Stadium.xml", kStadium);
    loadSceneNow("Menu");
    // The panel belongs to the menu, the very scene that the next load replaces, and is passed
    // below as owner of both callbacks.
    Panel* requester = world.find("Canvas")->getComponent<Panel>();
    int calls = 0;
    SceneLoad stadium = loadScene(
        "Stadium", SceneLoadMode::Alone, [&calls](const SceneLoad&) { ++calls; }, [&calls](float) { ++calls; },
        requester);
    world.frame(1 / 60.f);
    // The calls counted so far came while the panel was alive. Both callbacks raise the same
    // counter, so an unchanged value at the end proves that neither ran after its owner was gone.
    int beforeTheEnd = calls;
    EXPECT_GT(beforeTheEnd, 0);
    frames(world, stadium);
    EXPECT_FALSE(stadium.failed());
    EXPECT_EQ(calls, beforeTheEnd); // the menu and its panel were gone when the load ended
}

TEST_F(ContentTest, ASceneVariantLoadsOneFileWithParameters) {
    write("scenes/Stadium.xml", kStadium);
    // The variant reads the Stadium file with light set to "night", which takes the place of the
    // default "day". The scene bears the variant's name, not the file's.
    addSceneVariant("STADIUM_NIGHT", "Stadium", {{"light", "night"}});
    Scene& night = loadSceneNow("STADIUM_NIGHT", SceneLoadMode::Beside);
    EXPECT_EQ(night.name(), "STADIUM_NIGHT");
    EXPECT_EQ(night.find("Floodlights")->getComponent<Label>()->text, "night");
}
