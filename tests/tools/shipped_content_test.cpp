// No scene or layout that the game ships names a tool component: the tools' own live in
// the tools' folders, which only the tools open.
#include "tools/tools_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

TEST(ShippedContent, NamesNoToolComponent) {
    // Registration comes first, so that the set below is read from a filled registry.
    tools::registerToolsModule();
    const std::set<std::string> toolNames(tools::toolComponents().begin(), tools::toolComponents().end());
    // A set that came out empty would match nothing and let each check below pass, so the test
    // stops here unless it holds more than twenty names.
    ASSERT_GT(toolNames.size(), 20u);
    const std::filesystem::path content = MQ_CONTENT_DIR;
    // The first pattern takes the whole attribute value, which may hold several names:
    // component="A B" gives "A B", split at the space below. The second takes opening tags; a
    // closing tag has a slash after its bracket and does not match.
    const std::regex components("component=\"([^\"]*)\""), tag("<([A-Za-z_]+)");
    int files = 0;
    for (const char* folder : {"scenes", "layouts"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() != ".xml") continue;
            const auto relative = std::filesystem::relative(entry.path(), content / folder);
            // Looks at the first path part only: scenes/tools/a.xml is skipped, while
            // scenes/menu/tools/a.xml would be checked.
            if (*relative.begin() == "tools") continue;
            ++files;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The regex iterators point into this string, so it has to be a named value that
            // outlives both loops.
            const std::string s = text.str();
            for (std::sregex_iterator m(s.begin(), s.end(), components), end; m != end; ++m) {
                std::istringstream names((*m)[1].str());
                for (std::string name; names >> name;)
                    EXPECT_FALSE(toolNames.count(name)) << relative << " names " << name;
            }
            for (std::sregex_iterator m(s.begin(), s.end(), tag), end; m != end; ++m)
                EXPECT_FALSE(toolNames.count((*m)[1].str())) << relative << " has a " << (*m)[1];
        }
    // Without a lower bound, folders with hardly a file in them would pass with nothing checked.
    EXPECT_GT(files, 50);
}

} // namespace
