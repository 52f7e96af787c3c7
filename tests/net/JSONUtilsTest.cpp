/*
 * Checks how values in a parsed JSON tree turn into bools, ints, longs, floats, texts and lists.
 * Two ways of reading are set side by side: the JSONUtils functions, which take the tree, a key
 * and a default, and FieldValue on the tree itself, which fills a caller's variable and can log a
 * type error. The tests parse a small text, read it by key and compare results, and some also
 * count the lines caught in the fixture's log. The two ways differ on purpose in the tables, so a
 * change to one must not be copied blindly to the other.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

// Echo is a setting shared by the whole process, so it is turned back on after each test. The
// capture is a member and thus new for each test.
class JSONUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
    engine::LogCapture log;
};

TEST_F(JSONUtilsTest, Coercions_EachReadOfEachKindOfValue) {
    JSONObjectPtr json = JSONObject::FromText(
        R"({"null":null,"t":true,"f":false,"one":1,"half":2.5,"zero":0,"s1":"1","strue":"true","empty":"",)"
        R"("obj":{"a":1},"arr":[1]})",
        false);
    // The first three results come from JSONUtils, the last three from FieldValue. For "half"
    // (2.5) they part: ToJSONInt gives 2 silently, while FieldValue gives 0 and logs. A missing
    // key yields the default in both, but a null yields 0 or false, except as a text, where it
    // yields "D".
    struct Case {
        const char* key;
        bool toBool;
        int toInt;
        const char* toString;
        bool fieldBool;
        int fieldInt;
        bool fieldIntError;
    };
    // Defaults: bool true, int 5, string "D".
    const Case cases[] = {
        {"missing", true, 5, "D", true, 5, false},  //
        {"null", false, 0, "D", false, 0, true},
        {"t", true, 0, "true", true, 0, true},
        {"f", false, 0, "false", false, 0, true},
        {"one", true, 1, "1", true, 1, false},
        {"half", true, 2, "2.5", false, 0, true},
        {"zero", false, 0, "0", false, 0, false},
        {"s1", true, 1, "1", true, 1, false},
        {"strue", false, 5, "true", true, 0, true},  // the int read cannot convert: the default
        {"empty", false, 0, "D", false, 0, true},
        {"obj", false, 0, R"({"a":1})", false, 0, true},
        {"arr", false, 0, "[1]", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(JSONUtils::ToJSONBool(json, c.key, true), c.toBool);
        EXPECT_EQ(JSONUtils::ToJSONInt(json, c.key, 5), c.toInt);
        EXPECT_EQ(JSONUtils::ToJSONString(json, c.key, "D"), c.toString);
        bool fieldBool = false;
        // The return value tells whether the key is there, not whether its value could be
        // converted: "obj" returns true and still reads as false.
        EXPECT_EQ(json->FieldValue(c.key, fieldBool, true), std::string(c.key) != "missing");
        EXPECT_EQ(fieldBool, c.fieldBool);
        log.Clear();
        // Starting at -1, a value in no row, shows that the variable is written even when the type
        // is wrong.
        int fieldInt = -1;
        json->FieldValue(c.key, fieldInt, 5);
        EXPECT_EQ(fieldInt, c.fieldInt);
        EXPECT_EQ(log.Contains("JSONObject '" + std::string(c.key) + "' is not of type int"),
                  c.fieldIntError);
    }
    EXPECT_FALSE(JSONUtils::ToJSONBool(nullptr, "x", false));
    EXPECT_EQ(JSONUtils::ToJSONInt(nullptr, "x", 5), 5);
}

TEST_F(JSONUtilsTest, Numbers_RoundingLongsAndFloats) {
    JSONObjectPtr json = JSONObject::FromText(
        R"({"a":2.5,"b":-2.5,"c":3.5,"three":3,"small":0.5,"big":9007199254740993,"bigs":"9007199254740993",)"
        R"("f":"1.25","e":1e3,"over":3000000000})",
        false);
    // Halves go to the even neighbour: 2.5 gives 2, -2.5 gives -2 and 3.5 gives 4.
    EXPECT_EQ(JSONUtils::ToJSONInt(json, "a", 0), 2);
    EXPECT_EQ(JSONUtils::ToJSONInt(json, "b", 0), -2);
    EXPECT_EQ(JSONUtils::ToJSONInt(json, "c", 0), 4);
    // 3000000000 is above the int maximum of 2147483647, so the default comes back; the long read
    // below holds it.
    EXPECT_EQ(JSONUtils::ToJSONInt(json, "over", 7), 7);
    // This is 2^53 + 1, which a double cannot hold; a detour through double would give
    // 9007199254740992.
    EXPECT_EQ(JSONUtils::ToJSONLong(json, "big", 0), 9007199254740993LL);
    EXPECT_EQ(JSONUtils::ToJSONLong(json, "bigs", 0), 9007199254740993LL);
    EXPECT_EQ(JSONUtils::ToJSONLong(json, "e", 0), 1000);
    EXPECT_EQ(JSONUtils::ToJSONLong(json, "over", 0), 3000000000LL);
    EXPECT_FLOAT_EQ(JSONUtils::ToJSONFloat(json, "f", 0), 1.25f);
    EXPECT_FLOAT_EQ(JSONUtils::ToJSONFloat(json, "a", 0), 2.5f);
    EXPECT_TRUE(JSONUtils::ToJSONBool(json, "three", false));
    EXPECT_FALSE(JSONUtils::ToJSONBool(json, "small", true));
    // The Own variant takes the node itself and is stricter: 3 is false here, though ToJSONBool
    // above accepts it.
    EXPECT_FALSE(JSONUtils::OwnToJSONBool(json->GetField("three"), true));
    EXPECT_TRUE(JSONUtils::OwnToJSONBool(JSONObject::FromText("true", false), false));
    EXPECT_EQ(JSONUtils::OwnToJSONString(json->GetField("f"), "D"), "1.25");
    // A number node gives an empty text, neither the default "D" nor the "2.5" that ToJSONString
    // would print.
    EXPECT_EQ(JSONUtils::OwnToJSONString(json->GetField("a"), "D"), "");
}

TEST_F(JSONUtilsTest, Lists_OfScalars) {
    JSONObjectPtr json = JSONObject::FromText(
        R"({"one":"x","two":["x","y"],"none":[],"num":4,"ids":{"a":3,"b":"1","c":2},"flags":[1,0,true],)"
        R"("csv":"1, 2,3","blank":"  ","bad":"1,,x,4"})",
        false);
    using Strings = std::vector<std::string>;
    EXPECT_EQ(JSONUtils::ToJSONStringList(json, "one"), Strings{"x"});
    EXPECT_EQ(JSONUtils::ToJSONStringList(json, "two"), (Strings{"x", "y"}));
    // An empty array gives one empty text, whereas a missing key gives a list with no entries.
    EXPECT_EQ(JSONUtils::ToJSONStringList(json, "none"), Strings{""});
    EXPECT_TRUE(JSONUtils::ToJSONStringList(json, "missing").empty());
    // An object is read as a list of its values in written order, and the text "1" is converted on
    // the way.
    EXPECT_EQ(JSONUtils::ToJSONIntList(json, "ids"), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(JSONUtils::ToJSONIntList(json, "num").empty());
    EXPECT_EQ(JSONUtils::ToJSONBoolList(json, "flags"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(JSONUtils::ToJSONListFromCommaSeparatedString(json, "csv"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(JSONUtils::ToJSONListFromCommaSeparatedString(json, "blank").empty());
    EXPECT_TRUE(JSONUtils::ToJSONListFromCommaSeparatedString(json, "missing").empty());
    EXPECT_EQ(JSONUtils::ToJSONListFromCommaSeparatedString(json, "bad"), (std::vector<int>{1, 4}));
    // "1,,x,4" splits into four pieces; the empty one and "x" are dropped with one line each,
    // leaving 1 and 4.
    EXPECT_EQ(log.CountContaining("is not a valid int"), 2u);

    // The 9 shows both outcomes: a missing key leaves the caller's list alone, and a found one
    // replaces its contents instead of appending.
    std::vector<int> ints{9};
    EXPECT_FALSE(json->FieldValue("missing", ints));
    EXPECT_EQ(ints, std::vector<int>{9});
    EXPECT_TRUE(json->FieldValue("ids", ints));
    EXPECT_EQ(ints, (std::vector<int>{3, 1, 2}));
}

}  // namespace
