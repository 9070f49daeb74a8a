/*
 * ContentTest sets up what a scene test needs: a world, registered components and an Assets root
 * in the temporary directory. Tests write XML or JSON with write() and load it through templates
 * or scenes, which fill component fields through describe(). Label and Panel log their hooks in
 * the shared trace, so a test can check both the order of hooks and which fields were filled by
 * then.
 */
#pragma once
// A content folder of its own for each test, written from strings, and a few
// components that name their fields.

#include "platform/core/fields.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/layout_elements.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mq::test {

// Being inline, this is one vector for all files of the test program that include the header. The
// fixture empties it before each test.
inline std::vector<std::string> trace;

struct Label : Component {
    std::string text;
    Vec4 color{1};
    void describe(Fields& f) override {
        f("text", text);
        f("color", color);
    }
    void onCreate() override { trace.push_back("create " + object().name() + " text=" + text); }
    void onEnable() override { trace.push_back("enable " + object().name()); }
};

MQ_ENUM(Mood, Calm, Angry)

struct Panel : Component {
    Ref<Label> title;
    Ref<Object> body;
    std::vector<Ref<Label>> labels;
    std::vector<Ref<Object>> parts;
    const Template* row = nullptr;
    std::vector<const Template*> rows;
    Mood mood = Mood::Calm;
    int answered = -1;
    std::string said;
    void describe(Fields& f) override {
        // The members' own names become the attribute names, as in title="Frame/Title" or
        // mood="Angry".
        MQ_FIELDS(f, title, body, labels, parts, row, rows, mood);
        // The argument in a layout is read as the lambda's parameter type, so answer(1) passes an
        // int and answer(yes) is an error. An operation without a parameter, like close, refuses
        // any argument.
        f.operation("answer", [this](int button) { answered = button; });
        f.operation("say", [this](std::string text) { said = text; });
        f.operation("calm", [this](Mood m) { mood = m; });
        f.operation("close", [this] { object().destroy(); });
    }
    // The title is tested inside the hook, so the trace tells whether references were resolved
    // before onCreate ran.
    void onCreate() override { trace.push_back("create " + object().name() + (title ? " with title" : "")); }
};

struct Clicker : Component {
    // The operation is looked for on this object and on those above it, which lets a button reach
    // the Panel of the popup around it.
    Callback onClick;
    void describe(Fields& f) override { f("onClick", onClick); }
};

/// Reads fields through another Fields that supplies a default text of its own, as a
/// theme's styles do.
struct Sized : Component {
    struct Defaults final : Fields {
        explicit Defaults(Fields& inner) : inner(inner) {}
        // The layout's own text wins; only without one is the fallback used. As "oops" is no int,
        // a Sized without a size attribute reports an error, while size="3" reads as 3.
        const std::string* text(std::string_view name) override {
            const std::string* t = inner.text(name);
            return t ? t : &fallback;
        }
        Object* object(std::string_view path) override { return inner.object(path); }
        // Errors go on to the inner reader, which knows the file and line to blame.
        void error(std::string_view name, std::string_view message) override { inner.error(name, message); }
        Fields& inner;
        std::string fallback = "oops";
    };
    int size = 0;
    void describe(Fields& f) override {
        Defaults d(f);
        d("size", size);
    }
};

/// A fresh world and content folder; files are written relative to the folder.
class ContentTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the world already exists when the process
    // state is reset. The registrations must follow the reset.
    ContentTest() {
        resetProcessState();
        registerSceneModule();
        auto& r = ComponentRegistry::shared();
        r.add<Label>("Label");
        r.add<Panel>("Panel");
        r.add<Clicker>("Clicker");
        r.add<Sized>("Sized");
        LayoutElements::shared().addComponent("label", "Label");
        LayoutElements::shared().addTemplate("button", "widgets/button");
        // The process id and the test name keep parallel runs apart.
        root_ =
            std::filesystem::temp_directory_path() / ("mq_scene_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        Assets::shared().setRoot(root_);
        trace.clear();
    }
    ~ContentTest() override {
        std::filesystem::remove_all(root_);
        resetProcessState();
    }

    void write(const std::string& relative, const std::string& text) {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(path) << text;
    }
    std::string path(const std::string& relative) const { return (root_ / relative).string(); }

    World world;
    std::filesystem::path root_;
};

} // namespace mq::test
