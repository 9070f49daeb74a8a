/*
 * Builds objects from templates and checks how their parts are wired together. Attributes become
 * component fields, paths become references within the same instance, and onClick texts become
 * calls to operations of a component further up. The tests click buttons by calling their Callback
 * and read the effect from the Panel that answered. Others use the trace to check when hooks run,
 * for active and inactive roots, and where children given to a <use> end up.
 */
#include "content_fixture.h"

#include "platform/scene/operations.h"
#include "platform/scene/template.h"

using namespace mq;
using namespace mq::test;

namespace {
// Parameters are the attributes a user of the template may set. The one for text has no default
// and may still be left out, as the Shout button below does; onClick falls back to "answer(0)".
const char* kButton = R"xml(<object name="Button" component="Clicker" onClick="$onClick">
  <param name="text"/>
  <param name="onClick" default="answer(0)"/>
  <label name="Caption" text="$text"/>
</object>
)xml";

// The lone "." among the parts names the panel's own object. The rows name the same template
// twice, and both entries must be kept.
const char* kPopup =
    R"xml(<object name="Popup" component="Panel" title="Frame/Title" labels="Frame/Title, Frame/Body/Note"
        parts="Frame, ., Frame/Body" rows="hidden, hidden" mood="Angry">
  <object name="Frame">
    <label name="Title" text="@confirm" color="#FFC531"/>
    <object name="Body">
      <label name="Note" text="Sure?"/>
    </object>
  </object>
</object>
)xml";
} // namespace

TEST_F(ContentTest, ComponentsAreCreatedByTheirRegisteredName) {
    Object& o = world.create("o");
    Component* c = ComponentRegistry::shared().create("Label", o);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(o.getComponent<Label>(), c);
    EXPECT_EQ(ComponentRegistry::shared().nameOf(*c), "Label");
    // An unknown name gives null, not an error, so the caller has to check.
    EXPECT_EQ(ComponentRegistry::shared().create("Nothing", o), nullptr);
    ComponentRegistry::shared().add<Label>("Label"); // a module registering twice is harmless
    EXPECT_TRUE(ComponentRegistry::shared().has("Label"));
}

TEST_F(ContentTest, ReferencesPointIntoEachInstanceOfTheirOwn) {
    // The fixture ties the <button> element to this template, so the file must exist before the
    // popup that uses it is loaded.
    write("layouts/widgets/button.xml", kButton);
    write("layouts/popup.xml",
          R"xml(<object name="Popup" component="Panel" title="Title" body="Body" row="widgets/button">
  <label name="Title" text="Pick"/>
  <object name="Body">
    <button name="Yes" text="@yes" onClick="answer(1)"/>
    <button name="No" text="No"/>
    <use template="widgets/button" name="Shout" onClick="say(&quot;hello there&quot;)"/>
  </object>
</object>
)xml");
    Object& canvas = world.create("Canvas");
    const Template& popup = Template::get("popup");
    Panel& a = popup.instantiate<Panel>(&canvas);
    // Both popups share a parent and a name, so a path searched from the canvas would lead both to
    // the first one. References have to be resolved inside their own instance.
    Panel& b = popup.instantiate<Panel>(&canvas);

    ASSERT_TRUE(a.title && b.title);
    EXPECT_EQ(&a.title->object(), a.object().find("Title"));
    EXPECT_EQ(&b.title->object(), b.object().find("Title"));
    EXPECT_NE(a.title, b.title);
    EXPECT_EQ(b.body.get(), b.object().find("Body"));
    EXPECT_EQ(a.row, &Template::get("widgets/button"));
    // The field holds the text as written, with its @ sign; this Label does not translate.
    EXPECT_EQ(a.object().find("Body/Yes/Caption")->getComponent<Label>()->text, "@yes");

    // Each button answers its own popup, with the argument read as the operation's type.
    b.object().find("Body/Yes")->getComponent<Clicker>()->onClick();
    EXPECT_EQ(b.answered, 1);
    EXPECT_EQ(a.answered, -1);
    a.object().find("Body/No")->getComponent<Clicker>()->onClick();
    EXPECT_EQ(a.answered, 0); // the template's default argument
    // The XML reader turns &quot; into quotation marks, giving say("hello there"). The operation
    // then receives the text without them.
    a.object().find("Body/Shout")->getComponent<Clicker>()->onClick();
    EXPECT_EQ(a.said, "hello there");

    // A call to a named target; then a popup closed from its own handler stays safe to call.
    Callback toA{"Popup.answer(3)", {}};
    // The part before the dot names an object found from the canvas; the rest is the operation
    // with its argument.
    EXPECT_EQ(bindCallback(toA, canvas), "");
    toA();
    EXPECT_EQ(a.answered, 3); // the first object of that name
    Callback close{"close", {}};
    // Bound from the button, the bare name "close" finds the operation on the panel of b above it.
    EXPECT_EQ(bindCallback(close, *b.object().find("Body/No")), "");
    close();
    // The destroyed popup leaves the canvas during this frame, which brings the count from two to
    // one.
    world.frame(1 / 60.f);
    EXPECT_EQ(canvas.childCount(), 1);
    close(); // its component is gone: nothing happens
}

TEST_F(ContentTest, HooksRunInsideInstantiateAfterTheFieldsAreFilled) {
    write("layouts/popup.xml", kPopup);
    write("layouts/hidden.xml", R"xml(<label name="Hidden" active="false"/>)xml");
    Object& canvas = world.create("Canvas");
    Panel& p = Template::get("popup").instantiate<Panel>(&canvas);
    // Parents come before children, and each label is created and then enabled before the next
    // object has its turn. Popup has no enable entry because Panel logs only its creation. Nothing
    // named Hidden appears, since rows hold templates, not instances.
    EXPECT_EQ(trace, (std::vector<std::string>{"create Popup with title", "create Title text=@confirm", "enable Title",
                                               "create Note text=Sure?", "enable Note"}));
    EXPECT_EQ(p.mood, Mood::Angry);
    ASSERT_EQ(p.labels.size(), 2u);
    EXPECT_EQ(p.labels[1]->text, "Sure?");
    ASSERT_EQ(p.parts.size(), 3u);
    EXPECT_EQ(p.parts[1].get(), &p.object());
    EXPECT_EQ(p.parts[2].get(), p.object().find("Frame/Body"));
    EXPECT_EQ(p.rows, (std::vector<const Template*>{&Template::get("hidden"), &Template::get("hidden")}));
    // The green part of #FFC531 is C5, and 12 * 16 + 5 = 197.
    EXPECT_FLOAT_EQ(p.title->color.y, 197 / 255.f);
}

TEST_F(ContentTest, ARootAuthoredInactiveStaysInactiveWithItsComponentsUncreated) {
    write("layouts/hidden.xml", R"xml(<label name="Hidden" active="false" text="later"/>)xml");
    Object& canvas = world.create("Canvas");
    Object& hidden = Template::get("hidden").instantiate(&canvas);
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(hidden.getComponent<Label>()->text, "later"); // fields are there while inactive
    // Activation runs the hooks that instantiate had held back, and they see the text filled in
    // earlier.
    hidden.setActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"create Hidden text=later", "enable Hidden"}));
}

TEST_F(ContentTest, ChildrenOfAnInstanceGoIntoTheTemplatesSlot) {
    write("layouts/widgets/button.xml", kButton);
    write("layouts/frame.xml", R"xml(<object name="Frame">
  <object name="Header"/>
  <object name="Content" slot="true"/>
</object>
)xml");
    // The attributes on <use> apply to the root of the frame template, which gets a new name and a
    // Panel. The title path goes through Content because that is where the children land.
    write("layouts/dialog.xml", R"xml(<use template="frame" name="Dialog" component="Panel" title="Content/Message">
  <label name="Message" text="Quit?"/>
  <button text="OK" onClick="answer(7)"/>
</use>
)xml");
    Panel& p = Template::get("dialog").instantiate<Panel>(nullptr);
    EXPECT_EQ(p.object().name(), "Dialog");
    ASSERT_TRUE(p.title);
    EXPECT_EQ(p.title->text, "Quit?");
    // The button was given no name here, so it keeps "Button" from its template.
    Object* button = p.object().find("Content/Button");
    ASSERT_NE(button, nullptr);
    button->getComponent<Clicker>()->onClick();
    EXPECT_EQ(p.answered, 7);
}
