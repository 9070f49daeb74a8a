/*
 * Covers the enum and record macros: names and counts of enum values, and a record written to JSON
 * and to binary and read back. The binary copy is compared through its JSON text, so one expected
 * string serves both forms.
 */
#include "platform/core/record_json.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mq;

namespace sample {
// EPIC follows RARE and so is 4, while enumCount gives 3: it counts names, not values.
MQ_ENUM(Tier, COMMON, RARE = 3, EPIC)

struct Inner {
    int id = 0;
    MQ_RECORD(Inner, id)
};
struct Outer {
    std::string name;
    Tier tier = Tier::COMMON;
    std::vector<Inner> items;
    std::optional<int> absent;
    std::shared_ptr<Inner> shared;
    double rating = 0;
    MQ_RECORD(Outer, name, tier, items, absent, shared, rating)
};
} // namespace sample

MQ_RECORD_IMPL(sample::Outer)

TEST(Records, EnumNamesComeFromTheirList) {
    using sample::Tier;
    EXPECT_EQ(enumName(Tier::EPIC), "EPIC");
    EXPECT_EQ(static_cast<int>(Tier::EPIC), 4);
    EXPECT_EQ(enumFromName<Tier>("RARE"), Tier::RARE);
    EXPECT_FALSE(enumFromName<Tier>("rare"));
    EXPECT_EQ(enumCount<Tier>(), 3);
}

TEST(Records, JsonKeepsOrderOmitsNullsAndReadsKeysIgnoringCase) {
    sample::Outer o;
    o.name = "Vihaan";
    o.tier = sample::Tier::RARE;
    o.items = {{1}, {2}};
    o.rating = 0.5;
    std::string text = toJsonText(o);
    // The tier goes out as its number, and the empty absent and shared leave no key.
    EXPECT_EQ(text, R"({"name":"Vihaan","tier":3,"items":[{"id":1},{"id":2}],"rating":0.5})");

    sample::Outer back;
    ASSERT_TRUE(fromJsonText(R"({"NAME":"x","name":"y","items":[],"shared":{"id":9}})", back));
    EXPECT_EQ(back.name, "y") << "an exact key wins over one that differs in case";
    EXPECT_TRUE(back.items.empty());
    ASSERT_TRUE(back.shared);
    EXPECT_EQ(back.shared->id, 9);
    EXPECT_FALSE(fromJsonText("{not json", back));
    EXPECT_EQ(back.name, "y");

    auto bytes = toBinary(o);
    sample::Outer fromBytes;
    ASSERT_TRUE(fromBinary(bytes, fromBytes));
    EXPECT_EQ(toJsonText(fromBytes), text);
    // Cut in half, the data must be refused, not read as a shorter record.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(fromBinary(bytes, fromBytes));
}
