/*
 * Feeds broken layouts to the template loader and checks that the resulting ContentError names the
 * right file, line and cause. Most cases sit in one table: each text is written to a file of its
 * own, instantiated under a shared canvas and expected to throw, after which the canvas must be
 * empty and the hook trace untouched. The other tests cover errors inside nested templates, a
 * template that uses itself, and the asset cache with its rules for names.
 */
#include "content_fixture.h"

#include "platform/scene/template.h"
#include "platform/scene/text_asset.h"

using namespace mq;
using namespace mq::test;

namespace {
// The line is counted from 1 within the text. The message is only a part of the expected one, so
// the wording around it can change without touching the table.
struct BadLayout {
    const char* what;
    const char* text;
    int line;
    const char* message;
};

const BadLayout kBadLayouts[] = {
    {"unknown element", "<object>\n  <wobble/>\n</object>", 2, "unknown element <wobble>"},
    {"unknown attribute", "<object>\n  <label\n     txt=\"x\"/>\n</object>", 3,
     "unknown attribute \"txt\" of <label> (its components: Label)"},
    {"attribute of an object without components", "<object size=\"3\"/>", 1, "it has no components"},
    {"qualified attribute of a missing component", "<label Panel.mood=\"Calm\"/>", 1, "\"Panel.mood\""},
    {"bad value", "<object>\n<label color=\"blue\"/>\n</object>", 2, "\"color\": cannot read \"blue\""},
    {"bad value from elsewhere", "<object>\n  <object component=\"Sized\"/>\n</object>", 2,
     "\"size\": cannot read \"oops\""},
    {"bad enum", "<object component=\"Panel\" mood=\"Grumpy\"/>", 1, "\"mood\": cannot read \"Grumpy\""},
    {"bad placement", "<object position=\"1 2\"/>", 1, "\"position\": cannot read \"1 2\""},
    {"missing object", "<object component=\"Panel\"\n  title=\"Nope\"/>", 2, "no such object or component at \"Nope\""},
    {"missing object in a list", "<object component=\"Panel\" parts=\"., Nope\"/>", 1, "no object \"Nope\""},
    {"missing asset in a list", "<object component=\"Panel\" rows=\"none\"/>", 1, "layouts/none.xml: missing file"},
    {"missing asset", "<object component=\"Panel\" row=\"widgets/none\"/>", 1,
     "layouts/widgets/none.xml: missing file"},
    {"missing template", "<object>\n  <use template=\"nothing\"/>\n</object>", 2,
     "template \"nothing\": " /* followed by the missing file's path */},
    {"use without a template", "<object>\n  <use/>\n</object>", 2, "<use> needs a template"},
    {"missing operation", "<object component=\"Clicker\" onClick=\"fly(1)\"/>", 1, "no operation \"fly\""},
    {"bad argument",
     "<object component=\"Panel\">\n  <object component=\"Clicker\" onClick=\"answer(yes)\"/>\n</object>", 2,
     "operation \"answer\" cannot take \"yes\""},
    {"argument to an operation without one", "<object component=\"Panel Clicker\" onClick=\"close(1)\"/>", 1,
     "cannot take \"1\""},
    {"not a call", "<object component=\"Panel Clicker\" onClick=\"answer(1\"/>", 1, "is not a call"},
    {"missing call target", "<object component=\"Clicker\" onClick=\"Nope.answer(1)\"/>", 1, "no object \"Nope\""},
    {"malformed XML", "<object>\n<label text=\"a\">\n</object>", 3, ""},
    {"unknown parameter", "<label\n  text=\"$nothing\"/>", 2, "no parameter \"nothing\" is declared"},
    {"unknown component", "<object>\n  <object component=\"Label Ghost\"/>\n</object>", 2,
     "unknown component \"Ghost\""},
    {"unknown translation key", "<object>\n  <label text=\"@missing\"/>\n</object>", 2, "no translation \"missing\""},
    {"text in an element", "<object>\n  hello\n</object>", 1, "text inside <object>"},
    {"param not at the root", "<object>\n  <object>\n    <param name=\"x\"/>\n  </object>\n</object>", 3,
     "<param> belongs directly inside the root element"},
};
} // namespace

TEST_F(ContentTest, EveryContentErrorNamesFileAndLineAndLeavesNothingBehind) {
    // Only the key "missing" counts as untranslated, so the entry with "@missing" fails while
    // other keys would pass.
    LayoutElements::shared().setTranslationCheck([](std::string_view key) { return key != "missing"; });
    Object& canvas = world.create("Canvas");
    for (const auto& bad : kBadLayouts) {
        SCOPED_TRACE(bad.what);
        // The name comes from the entry's index in the table. Templates are kept by name once
        // read, so each text needs a name of its own to be read at all.
        std::string name = std::string("bad_") + std::to_string(&bad - kBadLayouts);
        write("layouts/" + name + ".xml", bad.text);
        try {
            // Reading and instantiating share one try block, because an entry may fail in either
            // step.
            Template::get(name).instantiate(&canvas);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), path("layouts/" + name + ".xml")) << e.what();
            EXPECT_EQ(e.line(), bad.line) << e.what();
            // Only the first problem is compared; an error can carry several.
            EXPECT_NE(e.problems().front().message.find(bad.message), std::string::npos) << e.what();
        }
        // Destroyed objects leave their parent by the end of a frame, so the count below shows
        // what really stayed behind.
        world.frame(1 / 60.f);
        EXPECT_EQ(canvas.childCount(), 0);
    }
    // Label and Panel write to the trace from onCreate, so an instance that failed halfway but had
    // already run hooks would show up here.
    EXPECT_TRUE(trace.empty()); // no hook of a failed instance ran
}

TEST_F(ContentTest, AnErrorInsideANestedTemplateNamesTheTemplateAndWhereItIsUsed) {
    write("layouts/inner.xml", "<object>\n  <label colour=\"red\"/>\n</object>");
    write("layouts/outer.xml", "<object>\n  <object/>\n  <use template=\"inner\"/>\n</object>");
    try {
        Template::get("outer").instantiate(nullptr);
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), path("layouts/inner.xml"));
        EXPECT_EQ(e.line(), 2);
        EXPECT_NE(std::string(e.what()).find("in the instance at " + path("layouts/outer.xml") + ":3"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(ContentTest, ATemplateThatUsesItselfFailsInsteadOfRecursing) {
    write("layouts/loop.xml", "<object>\n  <use template=\"loop\"/>\n</object>");
    // The throw may come from get or from instantiate; the test accepts both. Unchecked, each
    // level would open the next until the stack ran out.
    EXPECT_THROW(Template::get("loop").instantiate(nullptr), ContentError);
}

TEST_F(ContentTest, AssetsAreReadOnceAndAMissingOneNamesItsPath) {
    write("layouts/one.xml", "<object/>");
    const Template& first = Template::get("one");
    // Comparing addresses shows that the second call returns the same template, not an equal one
    // read again.
    EXPECT_EQ(&Template::get("one"), &first);
    std::string error;
    // find reports a failure through null and the error text, where Template::get throws.
    EXPECT_EQ(Assets::shared().find<Template>("two", &error), nullptr);
    EXPECT_EQ(error, path("layouts/two.xml") + ": missing file (template \"two\")");
    // Names stay inside the content folder.
    EXPECT_EQ(Assets::shared().find<Template>("../one", &error), nullptr);
    // The complaint has to be about the name itself, which shows that "../one" was refused and not
    // just looked up and found missing.
    EXPECT_NE(error.find("bad template name"), std::string::npos);
    // Neither of the two failed names may appear in the list.
    EXPECT_EQ(Assets::shared().list("template"), (std::vector<std::string>{"one"}));

    write("tables/cards.json", "[1, 2]");
    // The caller gives the name without its extension, and the .json file is found.
    EXPECT_EQ(Assets::shared().get<TextAsset>("tables/cards").text, "[1, 2]");
}
