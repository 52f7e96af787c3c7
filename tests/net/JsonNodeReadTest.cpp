// The serializer reading from the JSON tree's nodes must give what its reading of the node's text
// gives: the same value, the same success, the same log lines in the same order, whatever the
// text (strict, spaced, repeated or escaped names, bad escapes, wrong kinds, cut off).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

// The defaults of n, s and f are not zero or empty, so a member skipped by one reader and zeroed
// by the other shows up as a difference.
struct Leaf {
    int n = 7;
    std::string s = "init";
    std::optional<int> o;
    std::vector<int> ints;
    bool flag = false;
    float f = 0.5f;
    QUOBBLY_JSON_FIELDS(Leaf, (n, "n"), (s, "s"), (o, "o"), (ints, "ints"), (flag, "flag"), (f, "f"))
};

// Covers the member kinds that both readers must treat alike: wide and fractional numbers, a
// nested record, lists, maps with text and int keys, optionals and an enum. When the serializer
// gains another member kind, a member here and a text in kTexts bring it under the comparison.
struct Root {
    std::uint64_t id = 0;
    double ratio = 0.5;
    Leaf leaf;
    std::vector<Leaf> leaves;
    std::map<std::string, Leaf> byName;
    std::map<int, Leaf> byId;
    std::optional<Leaf> maybe;
    CardType type = CardType::None;
    std::map<std::string, int> counts;
    std::map<int, int> levels;
    std::vector<std::string> names;
    std::vector<double> ratios;
    std::optional<std::vector<std::uint8_t>> bytes;
    QUOBBLY_JSON_FIELDS(Root, (id, "id"), (ratio, "ratio"), (leaf, "leaf"), (leaves, "leaves"),
                        (byName, "by_name"), (byId, "by_id"), (maybe, "maybe"), (type, "type"),
                        (counts, "counts"), (levels, "levels"), (names, "names"), (ratios, "ratios"),
                        (bytes, "bytes"))
};

// What one read leaves behind. The value is kept as serialized text, so records need no equality
// operator of their own, and the defaulted comparison also covers the order of the log lines.
struct Outcome {
    bool ok;
    std::string value;
    std::vector<std::string> log;
    bool operator==(const Outcome&) const = default;
};

// Lets the test library print both outcomes when they differ; each log line goes on its own
// indented row.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << (o.ok ? "ok " : "failed ") << o.value;
    for (const std::string& line : o.log) out << "\n  " << line;
    return out;
}

class JsonNodeReadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        JsonConverterSetup::RegisterCustomConverters();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Runs one reader on a new T. The capture is opened before the read, so every line logged
    // during it is collected. The value is serialized even when the read fails, so whatever a
    // failed read left in it is compared too.
    template <class T, class F>
    Outcome Run(F read) {
        engine::LogCapture capture;
        T value{};
        const bool ok = read(value);
        Outcome outcome{ok, JsonConvert::SerializeObject(value), {}};
        for (const engine::LogLine& line : capture.Lines()) outcome.log.push_back(line.text);
        return outcome;
    }

    // The node read from the tree against its text read by the serializer, as the root of a tree
    // (read first, so its children are there) and as a field of an enclosing object.
    template <class T>
    void ExpectSameAsText(const std::string& text) {
        JSONObjectPtr root = JSONObject::FromText(text, false);
        root->type();
        // Puts the text inside another object, with a member after it, so the node's text ends in
        // the middle of a longer one. Broken text may swallow that ending or close the object
        // early.
        JSONObjectPtr outer = JSONObject::FromText("{\"x\":" + text + ",\"y\":1}", false);
        JSONObjectPtr field = outer->GetField("x");
        for (const JSONObjectPtr& node : {root, field}) {
            // A broken text may leave the enclosing object without an "x", and then there is no
            // field node to compare.
            if (!node) continue;
            // The reference is the node's own print, not the text passed in, because for malformed
            // input the tree may have taken a different stretch of it. Both readers are then
            // judged on the same piece.
            const std::string print = node->print();
            Outcome fromText = Run<T>([&](T& v) { return JsonConvert::DeserializeObject(print, v); });
            Outcome fromTree = Run<T>([&](T& v) { return jsonnode::Deserialize(*node, v); });
            // A fatal assertion leaves this helper but not its caller, so the remaining types and
            // texts are still compared after a mismatch.
            ASSERT_EQ(fromTree, fromText) << print;
        }
    }
};

// Adjacent literals without a comma form one entry, so the first entry spans three lines. The
// first three entries are also the starting points of the mutation test, so new texts belong after
// them. No expected values are listed, since what counts is that both readers agree, on failures
// as well. In the first entry, for example, the by_id keys "10" and "010" differ as text but are
// the same int.
const char* const kTexts[] = {
    R"({"id":18446744073709551615,"ratio":1e-3,"leaf":{"n":1,"s":"a\"b\u00e9\n","ints":[1,2],"flag":true},)"
    R"("leaves":[{"n":2},{"s":"x"},null,{"o":5}],"by_name":{"b":{"n":2},"a":{"n":1},"c":null},)"
    R"("by_id":{"10":{"n":10},"9":{"n":9},"010":{"n":8}},"maybe":{"o":null},"type":"combo","counts":{"z":1,"a":2}})",
    R"({"id":-1,"leaf":{"n":"text","s":5,"ints":[1,"2"],"flag":1},"leaves":[1],"by_id":{"x":{}},"type":true})",
    R"({"leaves":{"n":1},"by_name":[],"maybe":[1],"leaf":[],"counts":{"a":"b"}})",
    R"({"leaf":{"n":1,"n":2},"id":1,"id":2,"by_name":{"k":{"n":1},"k":{"n":2}}})",
    R"({"le\u0061f":{"n":3},"by_name":{"\u0061":{"n":1}}})",
    R"({ "id":1, "leaf" : {"n":2}})",
    R"({"id":1.5e400,"leaf":{"s":"bad \x"}})",
    R"({"id":01,"leaf":{"n":1.0,"s":"\ud800"}})",
    R"({"leaf":{"n":1}}trailing)",
    R"([{"n":1},{"n":2}])",
    R"(null)",
    R"({"id":1,"leaf":{"n":2},"leaves":[{"n":1},)",
    // Integers at and past the ends of their members' types, long strings plain and not.
    R"({"id":-9223372036854775808,"ratio":12,"leaf":{"n":-2147483649,"s":"a long plain string, then é more"}})",
    R"({"id":18446744073709551616,"leaf":{"n":2147483647,"ints":[-0,4294967296],"s":"eight+ chars Ã© raw: é"}})",
    "{\"leaf\":{\"s\":\"abcdefghij\x01klmnop\"}}",
    "{\"leaf\":{\"s\":\"abcdefghij\xc3(klmnop\"}}",
    "{\"leaf\":{\"s\":\"abcdefghijklmnop\x7fqrstuvw\"},\"leaves\":[{\"s\":\"abcdefgh\\\\ijklmnop\"}]}",
    // Members read straight from their text, and the texts that must not be.
    R"({"id":0,"ratio":-0,"leaf":{"n":-0,"o":"5","s":"","flag":"true","ints":[]}})",
    R"({"ratio":9223372036854775807,"leaf":{"o":-2147483648,"flag":false,"s":"\u0041"}})",
    R"({"ratio":-9223372036854775809,"leaf":{"o":2147483648,"flag":null,"s":null,"n":null}})",
    // Lists and maps of plain values: every element as the serializer reads it, or the whole fails.
    R"({"levels":{"2":20,"10":100,"-1":0},"names":["a","b\u0063",""],"ratios":[1,2.5,-0,1e2],"bytes":[0,255]})",
    R"({"levels":{"x":1},"names":["a",1],"ratios":[1,"2"],"bytes":[256]})",
    R"({"levels":{"1":1.5,"2":null},"names":null,"ratios":[null],"bytes":null})",
    R"({"levels":{"01":1,"1":2},"names":[["a"]],"ratios":{"a":1},"bytes":[-1,3]})",
    // Fractions and exponents into doubles and floats, at and past their ends.
    R"({"ratio":0.1,"ratios":[1e-3,2.5E10,-1.25e-2,4.9e-324,1e-400,1.7976931348623157e308],"leaf":{"f":3.4028235e38}})",
    R"({"ratio":1.5e308,"ratios":[1e309],"leaf":{"f":3.5e38},"leaves":[{"f":1e-46},{"f":-0.0},{"f":7.25}]})",
    // Repeats and emptiness deep inside, names alike at both ends.
    R"({"leaf":{"s":"a"},"leaves":[{"n":1},{"o":2,"n":1,"o":3}]})",
    R"({"leaves":[],"by_name":{},"leaf":{"ints":[]},"counts":{"ab":1,"aab":2,"abb":3,"b":4}})",
    R"({"by_name":{"k1x":{"n":1},"k2x":{"n":2},"k1x ":{"n":3}},"leaf":{"ints":[1,[2],{}]}})",
};

TEST_F(JsonNodeReadTest, Records_ReadAsTheirTextWhateverTheText) {
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        // Every text is read as three root types, so a text that suits one is a wrong kind for the
        // others: the array of two objects fits the list of Leaf but neither the record nor the
        // map.
        ExpectSameAsText<Root>(text);
        ExpectSameAsText<std::vector<Leaf>>(text);
        ExpectSameAsText<std::map<int, Leaf>>(text);
    }
}

TEST_F(JsonNodeReadTest, MutatedTexts_ReadAsTheirText) {
    // Mostly JSON punctuation, digits and letters of the literals, so that edits often hit the
    // structure. The last two are a control character and the first byte of a two-byte UTF-8
    // sequence, which is invalid unless a continuation byte follows.
    const std::string alphabet = "{}[]\",:\\ 0123456789.-enul\x01\xc3";
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // The generator's sequence is fixed by the C++ standard, so each seed gives the same raw
        // numbers on every run and a failure can be repeated.
        std::mt19937 rng(seed);
        std::string text = kTexts[seed % 3];
        // The bound is drawn again on each pass. The first pass is certain, the second needs a
        // draw of 1 or 2, the third a draw of 2, and a fourth cannot happen, so a text gets one to
        // three edits.
        for (int e = 0; e < 1 + static_cast<int>(rng() % 3); ++e) {
            // The position may equal the length, which lets an insertion append at the end.
            // Erasing and replacing need an existing character, hence their checks below; for them
            // such a draw changes nothing.
            std::size_t at = rng() % (text.size() + 1);
            switch (rng() % 3) {
                case 0:
                    text.insert(at, 1, alphabet[rng() % alphabet.size()]);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                default:
                    if (at < text.size()) text[at] = alphabet[rng() % alphabet.size()];
                    break;
            }
        }
        SCOPED_TRACE(text);
        ExpectSameAsText<Root>(text);
    }
}

TEST_F(JsonNodeReadTest, ObjectsOfManyNames_ReadAsTheirText) {
    // Around the sizes where the search for a repeated name changes its way.
    for (int count : {8, 9, 63, 64, 65, 200}) {
        for (bool repeated : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + (repeated ? " with a repeat" : ""));
            std::string text = "{\"counts\":{";
            for (int i = 0; i < count; ++i) text += "\"name_" + std::to_string(i) + "\":" + std::to_string(i) + ",";
            // The loop leaves a trailing comma, so a closing member is needed. It brings the
            // object to count + 1 members, for example 9 for a count of 8. The repeat names the
            // very first member, so the two lie as far apart as possible. The two braces close
            // counts and the record.
            text += repeated ? "\"name_0\":-1}}" : "\"last\":-1}}";
            ExpectSameAsText<Root>(text);
        }
    }
}

TEST_F(JsonNodeReadTest, ChangesElsewhereInTheTree_LeaveASubtreeReadAsItsText) {
    const std::string text = R"({"a":{"id":3,"leaf":{"n":1,"s":"x"},"leaves":[{"n":2}]},"b":{"n":5},"c":[1,2]})";
    // Must stay the exact text of member "a" above, as it is the reference for every case.
    const std::string aText = R"({"id":3,"leaf":{"n":1,"s":"x"},"leaves":[{"n":2}]})";
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; each works
        // on the root it is given.
        void (*change)(JSONObject& root);
    };
    const Case cases[] = {
        {"nothing changed", [](JSONObject&) {}},
        {"a sibling cleared", [](JSONObject& root) { root.GetField("b")->Clear(); }},
        {"a sibling list cleared", [](JSONObject& root) { root.GetField("c")->Clear(); }},
        {"the root given a member", [](JSONObject& root) { root.AddField("d", 1); }},
        {"a member inside changed", [](JSONObject& root) { root.GetField("a")->GetField("leaf")->AddField("n", 9); }},
        {"a value inside renamed", [](JSONObject& root) { root.GetField("a")->GetField("id")->SetKey("other"); }},
        {"an element inside cleared",
         [](JSONObject& root) { root.GetField("a")->GetField("leaves")->list()[0]->Clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JSONObjectPtr root = JSONObject::FromText(text, false);
        // Reads the leaf before the change, so the change meets a tree that is already partly
        // read.
        root->GetField("a")->GetField("leaf")->type();
        c.change(*root);
        // The reference is the unchanged text even for the cases that alter "a" itself: after n is
        // set to 9 inside the leaf, the record is still expected to hold n = 1, and after "id" is
        // renamed, id is still 3.
        Outcome fromText = Run<Root>([&](Root& v) { return JsonConvert::DeserializeObject(aText, v); });
        Outcome fromTree = Run<Root>([&](Root& v) { return jsonnode::Deserialize(*root->GetField("a"), v); });
        EXPECT_EQ(fromTree, fromText);
    }
}

// States the rule of the previous test with plain values and at the root: Deserialize follows the
// text the tree was parsed from. Code that edits nodes and then reads a record from them gets the
// old values, here n = 1 instead of 9, and id = 4 although its node now has another key.
TEST_F(JsonNodeReadTest, ChangedNodes_ReadAsTheirSourceText) {
    JSONObjectPtr root = JSONObject::FromText(R"({"leaf":{"n":1},"id":4})", false);
    root->GetField("leaf")->AddField("n", 9);
    root->GetField("id")->SetKey("other");
    Root fromTree;
    ASSERT_TRUE(jsonnode::Deserialize(*root, fromTree));
    EXPECT_EQ(fromTree.leaf.n, 1);
    EXPECT_EQ(fromTree.id, 4u);
}

}  // namespace
