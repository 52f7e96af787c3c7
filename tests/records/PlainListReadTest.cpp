// Lists of plain values read in place from a checked tree must give what the serializer's read of
// the same text gives: the same values, the same success and the same log lines, whatever the
// elements (plain, escaped, mistyped, out of range, null) or the member (absent, null, not a list).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/JsonNodeRead.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

// Several members start out filled, so a list that was left alone can be told from one that was
// read as empty. The last member is read after all the lists and shows whether reading went on
// past a bad one.
struct Lists {
    std::vector<int> ints{9};
    std::vector<std::string> texts{"kept"};
    std::vector<std::int64_t> longs;
    std::vector<unsigned> counts;
    std::optional<std::map<std::string, std::string>> urls = std::map<std::string, std::string>{{"k", "v"}};
    int after = 0;
};

// One template serves both kinds of tree, so a difference between the two reads cannot come from
// the member list. When BeginRead refuses the value, every member keeps what it held.
template <class J>
void ReadLists(const J& j, Lists& v) {
    if (!jsonbinding::BeginRead(j, "Lists")) return;
    jsonbinding::ReadMember(j, "ints", v.ints);
    jsonbinding::ReadMember(j, "texts", v.texts);
    jsonbinding::ReadMember(j, "longs", v.longs);
    jsonbinding::ReadMember(j, "counts", v.counts);
    jsonbinding::ReadMember(j, "urls", v.urls);
    jsonbinding::ReadMember(j, "after", v.after);
}

void from_json(const nlohmann::json& j, Lists& v) {
    ReadLists(j, v);
}
void from_node(const jsonnode::Node& j, Lists& v) {
    ReadLists(j, v);
}
// Needed only to turn the result into text for comparison. The optional map goes through
// WriteMember, unlike the plain members.
void to_json(nlohmann::json& j, const Lists& v) {
    j = {{"ints", v.ints}, {"texts", v.texts}, {"longs", v.longs}, {"counts", v.counts}, {"after", v.after}};
    jsonbinding::WriteMember(j, "urls", v.urls);
}

// Equality covers success, values and log lines together, so a read with the right values but a
// different message still counts as different.
struct Outcome {
    bool ok;
    std::string value;
    std::vector<std::string> log;
    bool operator==(const Outcome&) const = default;
};

class PlainListReadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Many texts here are meant to log errors, so echoing is off during a test and TearDown
        // turns it on again for the tests that follow.
        engine::Log::SetEcho(false);
        JsonConverterSetup::RegisterCustomConverters();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    template <class F>
    static Outcome Run(F read) {
        // Each run gets its own capture and a fresh record, so neither log lines nor values carry
        // over from the read it is compared with.
        engine::LogCapture capture;
        Lists value;
        const bool ok = read(value);
        Outcome outcome{ok, nlohmann::json(value).dump(), {}};
        for (const engine::LogLine& line : capture.Lines()) outcome.log.push_back(line.text);
        return outcome;
    }
};

TEST_F(PlainListReadTest, ListsFromTheTree_AreTheSerializersReadOfTheSameText) {
    const char* const texts[] = {
        R"({"ints":[1,-2,0,-0,2147483647,-2147483648],"texts":["a","","é ü","a long plain text of many chars"],)"
        R"("longs":[9223372036854775807,-9223372036854775808],"counts":[0,4294967295],"after":3})",
        R"({"ints":[],"texts":[],"longs":[],"counts":[],"urls":{}})",
        R"({"urls":{"b":"http://b/x","a":"","é":"ü"}})",
        R"({"urls":{"a":"x\"y","b":"c"}})",
        R"({"urls":{"a":1,"b":"c"}})",
        R"({"urls":{"a":null}})",
        R"({"urls":{"a":{"b":"c"}}})",
        R"({"urls":null})",
        R"({"urls":["a"]})",
        R"({"urls":"a"})",
        R"({"urls":{"a":"1","a":"2"}})",
        R"({"urls":{"\u0061":"1"}})",
        R"({"ints":[2147483648],"longs":[9223372036854775808],"counts":[-1,4294967296],"after":1})",
        R"({"ints":[1.0],"texts":["a\"b","\u0041"],"longs":[1e3],"counts":[true]})",
        R"({"ints":["1"],"texts":[1,"a"],"longs":[null],"counts":[[1]]})",
        R"({"ints":null,"texts":null,"longs":{"a":1},"counts":"1,2"})",
        R"({"ints":5,"texts":"a","after":"x"})",
        R"({"after":2})",
        R"({})",
        R"(null)",
        R"([1,2])",
    };
    for (const char* text : texts) {
        // Each text is compared twice, first with the custom converters and then with the
        // serializer's defaults, because both reads must agree under either set-up.
        for (const bool handled : {true, false}) {
            if (!handled) JsonConverterSetup::RestoreSerializerDefaults();
            JSONObjectPtr root = JSONObject::FromText(text, false);
            // Asked for before Run opens its capture, so a line logged by this call does not end
            // up in the tree's outcome.
            root->type();
            const Outcome fromText = Run([&](Lists& v) { return JsonConvert::DeserializeObject(text, v); });
            const Outcome fromTree = Run([&](Lists& v) { return jsonnode::Deserialize(*root, v); });
            EXPECT_EQ(fromTree, fromText) << text << (handled ? "" : " (serializer defaults)")
                                          << "\n tree: " << fromTree.value << "\n text: " << fromText.value;
            // Put back at once, so that the next text starts with the custom converters again.
            if (!handled) JsonConverterSetup::RegisterCustomConverters();
        }
    }
}

// The comparison above would pass if both reads were wrong in the same way; this test pins the
// actual values.
TEST_F(PlainListReadTest, PlainListsAndMaps_ReadTheirValues) {
    JSONObjectPtr root = JSONObject::FromText(
        R"({"ints":[3,-4],"texts":["x","y z"],"longs":[-9223372036854775808],"counts":[7]})", false);
    root->type();
    Lists value;
    ASSERT_TRUE(jsonnode::Deserialize(*root, value));
    EXPECT_EQ(value.ints, (std::vector<int>{3, -4}));
    EXPECT_EQ(value.texts, (std::vector<std::string>{"x", "y z"}));
    EXPECT_EQ(value.longs, (std::vector<std::int64_t>{INT64_MIN}));
    EXPECT_EQ(value.counts, (std::vector<unsigned>{7}));
    EXPECT_EQ(value.urls, (std::map<std::string, std::string>{{"k", "v"}})) << "an absent member is kept";

    root = JSONObject::FromText(R"({"urls":{"b":"2","a":"1"}})", false);
    root->type();
    // Reads into the record that was already filled: the old key k must be gone, so a map that is
    // sent replaces the former one and is not merged into it.
    ASSERT_TRUE(jsonnode::Deserialize(*root, value));
    EXPECT_EQ(value.urls, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
}

}  // namespace
