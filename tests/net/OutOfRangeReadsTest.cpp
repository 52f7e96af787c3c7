// Numbers from outside that do not fit the type they are read into: each read is a logged read
// failure, and the member or value keeps its default; reading goes on with the next member.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "net/ConverterFixture.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"
#include "net/JsonConverter.h"

namespace {

// The fixed 32-bit base gives the enum the same limits as an int member, so the numbers in the
// table below are out of range for it too.
enum class Shade : std::int32_t { None = 0, Light = 1 };

// Except for hand, which starts without a value, the members start with something other than zero
// or empty, so a member that kept its default differs from one that was reset or partly filled.
// The last one, after, serves as a marker that reading went on.
struct Numbers {
    int count = 3;
    std::int64_t time = 4;
    float scale = 1.5f;
    std::uint16_t small = 6;
    Shade shade = Shade::Light;
    std::optional<int> maybe = 7;
    std::vector<int> list{8};
    std::optional<std::vector<int>> hand;
    std::map<int, int> byId{{1, 9}};
    std::map<std::string, int> byName{{"a", 10}};
    std::string after = "before";
    QUOBBLY_JSON_FIELDS(Numbers, (count, "count"), (time, "time"), (scale, "scale"), (small, "small"),
                        (shade, "shade"), (maybe, "maybe"), (list, "list"), (hand, "hand"), (byId, "by_id"),
                        (byName, "by_name"), (after, "after"))
};

// The outside numbers of the tables: beyond every 32-bit member, and beyond 64 bits for some.
const char* const kOutOfRange[] = {"1e30", "-1e30", "12345678901234567890", "-12345678901234567890",
                                   "123456789012345678901234"};

using OutOfRangeReadsTest = ConverterTest;

TEST_F(OutOfRangeReadsTest, SerializerMembers_KeepTheirDefaultAndTheReadGoesOn) {
    struct Member {
        const char* key;
        const char* wrap;  // the member's JSON around the number
        std::function<bool(const Numbers&)> kept;
    };
    // An untouched record as the source of the expected defaults. The lambdas hold it by
    // reference, so it has to be declared before them and outlive the table.
    const Numbers d;
    // The containers must be kept whole: in "[1,%]" the 1 is valid, yet the list stays {8} and
    // does not become {1}. Likewise by_id keeps its entry for 1 and gains none for 2.
    const Member members[] = {
        {"count", "%", [&](const Numbers& n) { return n.count == d.count; }},
        {"time", "%", [&](const Numbers& n) { return n.time == d.time; }},
        {"small", "%", [&](const Numbers& n) { return n.small == d.small; }},
        {"shade", "%", [&](const Numbers& n) { return n.shade == d.shade; }},
        {"maybe", "%", [&](const Numbers& n) { return n.maybe == d.maybe; }},
        {"list", "[1,%]", [&](const Numbers& n) { return n.list == d.list; }},
        {"hand", "[%]", [&](const Numbers& n) { return n.hand == d.hand; }},
        {"by_id", R"({"2":%})", [&](const Numbers& n) { return n.byId == d.byId; }},
        {"by_name", R"({"b":%})", [&](const Numbers& n) { return n.byName == d.byName; }},
    };
    for (const Member& member : members) {
        for (const char* number : kOutOfRange) {
            std::string value = member.wrap;
            // Puts the number where the percent sign stands: "[1,%]" with 1e30 becomes "[1,1e30]".
            value.replace(value.find('%'), 1, number);
            const std::string json =
                std::string(R"({")") + member.key + R"(":)" + value + R"(,"after":"read"})";
            SCOPED_TRACE(json);
            log.Clear();
            Numbers read;
            // The read of the record as a whole succeeds; the bad member shows only in the log and
            // in its kept default.
            ASSERT_TRUE(JsonConvert::DeserializeObject(json, read));
            EXPECT_TRUE(member.kept(read));
            EXPECT_EQ(read.after, "read") << "the next member is still read";
            // Exactly one line for each bad number, also when it sits inside a list or map, so the
            // failure is not reported again by the enclosing member.
            EXPECT_EQ(log.CountContaining("out of the range"), 1u);
        }
    }
    // A float member holds all of those; beyond its range it keeps its default as well.
    for (const char* number : {"1e300", "-1e300", "3.5e38"}) {
        // The largest float is about 3.4028235e38, so 3.5e38 lies just past the end, while 3e38
        // further down still fits.
        SCOPED_TRACE(number);
        log.Clear();
        Numbers read;
        ASSERT_TRUE(JsonConvert::DeserializeObject(std::string(R"({"scale":)") + number + "}", read));
        EXPECT_EQ(read.scale, d.scale);
        EXPECT_EQ(log.CountContaining("out of the range"), 1u);
    }
    // Within range everything reads.
    log.Clear();
    Numbers read;
    ASSERT_TRUE(JsonConvert::DeserializeObject(
        R"({"count":-2147483648,"time":9223372036854775807,"scale":3e38,"small":65535,"shade":0,"maybe":null,)"
        R"("list":[2147483647],"hand":[1],"by_id":{"2":3},"by_name":{"b":4}})",
        read));
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
    // applied after the literal is typed.
    EXPECT_EQ(read.count, -2147483647 - 1);
    EXPECT_EQ(read.time, INT64_MAX);
    EXPECT_EQ(read.scale, 3e38f);
    EXPECT_EQ(read.small, 65535);
    EXPECT_EQ(read.shade, Shade::None);
    EXPECT_EQ(read.maybe, 7) << "a null leaves the member";
    EXPECT_EQ(read.list, std::vector<int>{2147483647});
    // A successful read replaces the default map: the entry for 1 is gone, not merged with the new
    // one.
    EXPECT_EQ(read.byId, (std::map<int, int>{{2, 3}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines().back().text);
}

// With no enclosing record there is no member to fall back on, so the same numbers now make the
// read itself return false. The caller's variable still keeps what it held.
TEST_F(OutOfRangeReadsTest, WholeValues_FailTheReadAndLeaveTheResult) {
    for (const char* number : kOutOfRange) {
        SCOPED_TRACE(number);
        log.Clear();
        int value = 5;
        EXPECT_FALSE(JsonConvert::DeserializeObject(number, value));
        EXPECT_EQ(value, 5);
        std::vector<int> list{5};
        EXPECT_FALSE(JsonConvert::DeserializeObject(std::string("[") + number + "]", list));
        EXPECT_EQ(list, std::vector<int>{5});
        // One line from the plain int and one from the list.
        EXPECT_EQ(log.CountContaining("out of the range"), 2u);
    }
}

TEST_F(OutOfRangeReadsTest, TreeReads_GiveTheDefaultWithALogLine) {
    for (const char* number : {"1e30", "-1e30", "12345678901234567890", "1e300", "-1e300", "1e400"}) {
        SCOPED_TRACE(number);
        log.Clear();
        // The same number is stored twice, bare as "v" and quoted as "s", since numbers and texts
        // are both converted and must meet the same limits.
        const auto root = VyxCore::Data::JSONObject::FromText(std::string(R"({"v":)") + number + R"(,"s":")" +
                                                              number + R"("})");
        const std::string text = number;
        const bool beyondFloat =
            text.find("e30") == std::string::npos && text.find("1234") == std::string::npos;
        EXPECT_EQ(JSONUtils::ToJSONInt(root, "v", 11), 11);
        EXPECT_EQ(JSONUtils::ToJSONInt(root, "s", 11), 11);
        if (beyondFloat) {
            EXPECT_EQ(JSONUtils::ToJSONFloat(root, "v", 1.5f), 1.5f);
            EXPECT_EQ(JSONUtils::ToJSONFloat(root, "s", 1.5f), 1.5f);
            // FloatValue is given no default, so a value that does not fit comes back as zero.
            EXPECT_EQ(root->GetField("v")->FloatValue(), 0.0f);
        }
        // The two int reads log one line each. When the block above runs, its three float reads
        // add one each, which makes five.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), beyondFloat ? 5u : 2u);
    }
}

}  // namespace
