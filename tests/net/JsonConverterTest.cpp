/*
 * Checks the serializer's converters for card types, map keys and 128-bit hashes, and how a
 * record's members behave when their JSON is null, wrong or absent. Texts go through JsonConvert
 * into plain values or into Holder, whose field list ties members to JSON names. Failures show at
 * two levels: a bad member is logged and the record still reads, while a bad map key or broken
 * root text makes the whole read return false.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "net/ConverterFixture.h"
#include "net/JsonConverter.h"

namespace {

// The defaults of label, count and type differ from empty, zero and None, so a member that kept
// its value can be told from one that was cleared.
struct Holder {
    CardType type = CardType::Character;
    Hash128 hash;
    std::string label = "initial";
    int count = 3;
    std::optional<int> maybe;
    std::map<int, std::string> names;
    QUOBBLY_JSON_FIELDS(Holder, (type, "type"), (hash, "hash"), (label, "label"), (count, "count"),
                        (maybe, "maybe"), (names, "names"))
};

using JsonConverterTest = ConverterTest;

TEST_F(JsonConverterTest, Settings_ListTheConvertersInOrder) {
    const auto& settings = JsonConverterSetup::DefaultSettings();
    ASSERT_EQ(settings.converters.size(), 4u);
    EXPECT_EQ(settings.converters.front(), "DictionaryKeyConverter");
    EXPECT_EQ(settings.converters.back(), "Hash128Converter");
    EXPECT_TRUE(settings.ignoreNullValues);
    EXPECT_TRUE(settings.handleErrors);
}

TEST_F(JsonConverterTest, CardType_ByNameOrNumber) {
    struct Case {
        const char* json;
        CardType expected;
        bool warns;
    };
    const Case cases[] = {
        {R"("final_form")", CardType::Power, false},
        {R"("character")", CardType::Character, false},
        {R"("UPGRADE")", CardType::UpgradeBoost, false},
        {R"("Power")", CardType::Power, false},
        {"6", CardType::Defense, false},
        {R"("dragon")", CardType::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log.Clear();
        // Combo is expected by no row, so a read that left the variable untouched would fail the
        // comparison, even for the unknown name, which must be stored as None.
        CardType value = CardType::Combo;
        EXPECT_TRUE(JsonConvert::DeserializeObject(c.json, value));
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(log.Contains("Failure deserializing unknown CardType."), c.warns);
    }
    // Several spellings read as Power, but writing uses one of them, so "Power" comes back out as
    // "final_form".
    EXPECT_EQ(JsonConvert::SerializeObject(CardType::Power), R"("final_form")");
}

TEST_F(JsonConverterTest, Dictionary_KeysReadFromTheirTexts) {
    auto ints = JsonConvert::DeserializeObject<std::map<int, std::string>>(R"({"12":"a","7":"b"})");
    ASSERT_TRUE(ints);
    EXPECT_EQ(*ints, (std::map<int, std::string>{{7, "b"}, {12, "a"}}));

    auto texts = JsonConvert::DeserializeObject<std::map<std::string, int>>(R"({"x":1,"y":2})");
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, (std::map<std::string, int>{{"x", 1}, {"y", 2}}));

    auto byType = JsonConvert::DeserializeObject<std::map<CardType, int>>(R"({"combo":4})");
    ASSERT_TRUE(byType);
    EXPECT_EQ(byType->at(CardType::Combo), 4);

    // The map itself holds 7 before 12; the output has "12" first because keys are ordered as
    // text, where "1" sorts before "7".
    EXPECT_EQ(JsonConvert::SerializeObject(std::map<int, std::string>{{12, "a"}, {7, "b"}}),
              R"({"12":"a","7":"b"})");

    using IntMap = std::map<int, int>;
    EXPECT_FALSE(JsonConvert::DeserializeObject<IntMap>(R"({"x":1})"));
    // "1" and "01" are different texts but the same int key, and such a repeat fails the whole
    // read.
    EXPECT_FALSE(JsonConvert::DeserializeObject<IntMap>(R"({"1":1,"01":2})"));
}

TEST_F(JsonConverterTest, Hash128_RoundTripsAndRejectsZero) {
    Holder source;
    // The hash is read in upper case and written in lower case, so compare parsed hashes rather
    // than their texts.
    source.hash = Hash128::Parse("00112233445566778899AABBCCDDEEFF");
    ASSERT_TRUE(source.hash.isValid());
    std::string text = JsonConvert::SerializeObject(source);
    EXPECT_NE(text.find(R"("hash":"00112233445566778899aabbccddeeff")"), std::string::npos);
    auto back = JsonConvert::DeserializeObject<Holder>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->hash, source.hash);

    Holder kept;
    kept.hash = source.hash;
    // The target holds a valid hash beforehand, yet ends with an empty one: the old contents are
    // not merged into the result. The rejected hash does not stop the read, so count after it
    // becomes 9.
    EXPECT_TRUE(
        JsonConvert::DeserializeObject(R"({"hash":"00000000000000000000000000000000","count":9})", kept));
    EXPECT_EQ(kept.hash, Hash128{});  // a fresh record: the member keeps its constructor value
    EXPECT_EQ(kept.count, 9);
    EXPECT_TRUE(log.Contains("Invalid Hash128 value: 00000000000000000000000000000000"));
}

TEST_F(JsonConverterTest, Members_NullsAndFailuresKeepTheirValues) {
    auto holder = JsonConvert::DeserializeObject<Holder>(
        R"({"label":null,"count":"many","type":"object","maybe":null,"names":{"5":"five"},"extra":1})");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->label, "initial");
    EXPECT_EQ(holder->count, 3);
    EXPECT_EQ(holder->type, CardType::Object);
    EXPECT_FALSE(holder->maybe);
    EXPECT_EQ(holder->names.at(5), "five");
    // The one error belongs to "many" for count; the nulls and the unknown name "extra" add none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    auto absent = JsonConvert::DeserializeObject<Holder>("{}");
    ASSERT_TRUE(absent);
    EXPECT_EQ(absent->type, CardType::Character);

    // An optional without a value is left out of the output altogether, not written as null.
    EXPECT_EQ(JsonConvert::SerializeObject(Holder{}).find("maybe"), std::string::npos);
    EXPECT_FALSE(JsonConvert::DeserializeObject<Holder>("[1"));
    // Unlike the cut-off text above, this one is well-formed, but an array cannot fill a record.
    EXPECT_FALSE(JsonConvert::DeserializeObject<Holder>("[1]"));
}

}  // namespace
