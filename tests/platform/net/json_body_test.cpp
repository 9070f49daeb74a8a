#include "platform/net/json_body.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mq;

TEST(AsciiJson, EscapesEveryNonAsciiCharacterAndKeepsTheMeaning) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name":"Ravi"})", R"({"name":"Ravi"})"},
        {R"({"name":"José"})", R"({"name":"Jos\u00e9"})"},
        {R"({"name":"सचिन"})", R"({"name":"\u0938\u091a\u093f\u0928"})"},
        {R"({"cheer":"🏏"})", R"({"cheer":"\ud83c\udfcf"})"},
        {"{\"bad\":\"\xff\xc3\"}", R"({"bad":"\ufffd\ufffd"})"},
        {"{\"overlong\":\"\xc0\xaf\"}", R"({"overlong":"\ufffd\ufffd"})"},
    };
    for (const auto& [in, expected] : cases) {
        std::string out = asciiJson(in);
        EXPECT_EQ(out, expected) << in;
        for (unsigned char c : out) EXPECT_LT(c, 0x80) << in;
    }
    // Only the first four inputs are valid UTF-8; the parser would throw on the other two. The
    // bat, U+1F3CF, checks that a surrogate pair reads back as one character.
    for (int i = 0; i < 4; ++i) {
        const auto& in = cases[i].first;
        EXPECT_EQ(nlohmann::json::parse(asciiJson(in)), nlohmann::json::parse(in)) << in;
    }
}
