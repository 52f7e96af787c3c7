// What the one scan of a reply records must read exactly as each value's own scan would: the
// children, names and values of every nested value, the diagnostics at the value's own first
// read, the first of duplicate names through the name index, large objects, and numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JSONTree.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;
using Type = JSONObject::Type;

namespace {

class JSONTreeScanTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override {
        VyxCore::Data::UseWideScanKernels(true);
        engine::Log::SetEcho(true);
    }
    // Runs `check` with the scans' narrow kernels and, where the processor has them, the wide ones.
    template <class Check>
    void WithEachKernel(Check check) {
        for (bool wide : {false, true}) {
            if (VyxCore::Data::UseWideScanKernels(wide) != wide) continue;
            SCOPED_TRACE(wide ? "wide kernels" : "narrow kernels");
            check();
        }
    }
    engine::LogCapture log;
};

// Every reading of a node and its descendants, one line per node, depth first. The node's own
// name is left out: it is not part of its text.
std::vector<std::string> Describe(const JSONObjectPtr& top) {
    std::vector<std::string> lines;
    std::vector<JSONObjectPtr> stack{top};
    while (!stack.empty()) {
        JSONObjectPtr node = std::move(stack.back());
        stack.pop_back();
        const std::string key = node == top ? "" : std::string(node->Key());
        std::string line = std::to_string(static_cast<int>(node->type())) + "|" + key + "|" +
                           std::string(node->str()) + "|" + std::to_string(node->n()) + "|" +
                           std::to_string(node->b()) + "|" + std::string(node->baseString()) + "|";
        for (std::string_view key : node->keys()) line += std::string(key) + ",";
        lines.push_back(line + "|" + std::to_string(node->numChildren()));
        for (const JSONObjectPtr& child : node->list()) stack.push_back(child);
    }
    return lines;
}

// The text with one to six characters inserted or taken out at random places.
std::string Mutated(std::string text, unsigned seed) {
    const std::string alphabet = "{}[]\",:\\ 0123456789.-truefalsn";
    std::mt19937 rng(seed);
    for (int e = 0; e < 1 + static_cast<int>(rng() % 6); ++e) {
        std::size_t at = rng() % (text.size() + 1);
        if (rng() % 2)
            text.insert(at, 1, alphabet[rng() % alphabet.size()]);
        else if (at < text.size())
            text.erase(at, 1);
    }
    return text;
}

// Each node of the tree read from the root against the same text read on its own.
void ExpectNestedReadsAsOwnText(const std::string& text) {
    JSONObjectPtr root = JSONObject::FromText(text, false);
    std::vector<JSONObjectPtr> stack{root};
    while (!stack.empty()) {
        JSONObjectPtr node = std::move(stack.back());
        stack.pop_back();
        const Type type = node->type();
        if (type == Type::OBJECT || type == Type::ARRAY) {
            JSONObjectPtr alone = JSONObject::FromText(std::string(node->baseString()), false);
            ASSERT_EQ(Describe(node), Describe(alone)) << node->baseString();
        }
        for (const JSONObjectPtr& child : node->list()) stack.push_back(child);
    }
}

TEST_F(JSONTreeScanTest, NestedValues_ReadAsTheirOwnTextWhateverTheText) {
    WithEachKernel([&] {
        const char* const texts[] = {
            R"({"a":{"b":[1,{"c":"x\"}"},[]],"d":{}},"e":[[["deep"]]],"f":"{not[nested"})",
            R"({"a":{"x":1}{"y":2},"b":[1]]2,"c":{"k":{"m":3}}x})",
            R"({"a":{:1,"b":{"c":2}},"d":[{"e":}]})",
            R"([{"":{"":[""]}},{"a":1,"a":{"b":2}}, {"sp": 1}])",
            R"({"u":"caf\u00e9\\n","v":[true,FALSE,null,NULL,-0,1e400]})",
        };
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            ExpectNestedReadsAsOwnText(text);
        }
        for (unsigned seed = 1; seed <= 200; ++seed) {
            const std::string text = Mutated(texts[seed % 5], seed);
            SCOPED_TRACE(text);
            ExpectNestedReadsAsOwnText(text);
        }
    });
}

// A reply's own scan passes over its nested values whole; read as the value of a field, the same
// text is taken apart by the enclosing scan. Both read the same.
void ExpectReplyReadsAsNestedValue(const std::string& text) {
    JSONObjectPtr alone = JSONObject::FromText(text, false);
    JSONObjectPtr wrapper = JSONObject::FromText("{\"w\":" + text + "}", false);
    JSONObjectPtr nested = wrapper->GetField("w");
    // A value left open takes the wrapper's closing bracket: there is no such field to compare.
    if (!nested || nested->baseString() != text) return;
    ASSERT_EQ(Describe(alone), Describe(nested));
}

TEST_F(JSONTreeScanTest, ReplyScan_PassesOverNestedValuesAsTheirOwnScansEndThem) {
    WithEachKernel([&] {
        const std::string long_ = std::string(40, 'x');
        const std::string texts[] = {
            R"({"a":{"b":[1,{"c":"x\"}"},[]],"d":{}},"e":[[["deep"]]],"f":"{not[nested"})",
            R"({"a":{"x":1}{"y":2},"b":[1]]2,"c":{"k":{"m":3}}x})",
            R"({"a":{:1,"b":{"c":2}},"d":[{"e":}]})",
            R"([{"":{"":[""]}},{"a":1,"a":{"b":2}}, {"sp": 1}])",
            // Quotes, backslashes and brackets on either side of sixteen-byte boundaries.
            "{\"s\":{\"t\":\"" + long_ + "]}\\\"" + long_ + "\\\\\"},\"u\":[\"" + long_ + "\\\\\",{}]}",
            "{\"a\":[" + long_.substr(0, 13) + "\\]]," + long_ + "],\"b\":{\"c\":\"]\\\"\"}}",
            R"({"open":{"a":[1,2)",
            R"({"done":1,"open":"{[)",
        };
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            ExpectReplyReadsAsNestedValue(text);
            ExpectNestedReadsAsOwnText(text);
        }
        // An object or array left open at the end makes no child; those before it stay.
        JSONObjectPtr open = JSONObject::FromText(R"({"done":1,"open":{"a":[1,2)", false);
        EXPECT_EQ(open->numChildren(), 1);
        EXPECT_EQ(open->GetField("done")->IntValue(), 1);

        for (unsigned seed = 1; seed <= 300; ++seed) {
            const std::string text = Mutated(texts[seed % 6], seed);
            SCOPED_TRACE(text);
            ExpectReplyReadsAsNestedValue(text);
        }
    });
}

// The scans look at 64 bytes at a time: runs of backslashes, quotes and brackets at every
// place of such a block, and strings open across two blocks, read as they would one by one.
TEST_F(JSONTreeScanTest, BackslashRunsAndStringsAtEveryPlaceOfABlock_ReadTheSame) {
    WithEachKernel([&] {
        for (int run = 0; run <= 5; ++run) {
            // An odd run escapes the quote after it: the string goes on over brackets to the next quote.
            const std::string tail =
                std::string(static_cast<std::size_t>(run), '\\') + (run % 2 ? "\"]}[\"" : "\"");
            for (std::size_t pad = 0; pad <= 130; ++pad) {
                const std::string text =
                    "{\"a\":{\"s\":\"" + std::string(pad, 'x') + tail + ",\"t\":[1,{\"u\":\"]\"}]},\"b\":2}";
                SCOPED_TRACE(text);
                JSONObjectPtr lazy = JSONObject::FromText(text, false);
                ASSERT_NE(lazy->GetField("b"), nullptr);
                EXPECT_EQ(lazy->GetField("b")->IntValue(), 2);
                JSONObjectPtr whole = JSONObject::FromText(text, true);
                ASSERT_NE(whole->GetField("a"), nullptr);
                ASSERT_NE(whole->GetField("a")->GetField("t"), nullptr);
                EXPECT_EQ(whole->GetField("a")->GetField("t")->numChildren(), 2);
                EXPECT_EQ(whole->GetField("a")->GetField("s")->baseString().size(), pad + tail.size() + 1);
                ExpectReplyReadsAsNestedValue(text);
                ExpectNestedReadsAsOwnText(text);
            }
        }
    });
}

// A reply's own scan keeps the stops of the large values it passes over for their own scans;
// those read as the same values' texts read on their own, with runs of backslashes, quotes and
// brackets at every place of the 64-byte blocks, and values ending at every place of a block.
TEST_F(JSONTreeScanTest, LargeNestedValues_ReadAsTheirOwnText) {
    WithEachKernel([&] {
        for (int run = 0; run <= 3; ++run) {
            std::string big = "[";
            for (int k = 0; k < 80; ++k) {
                big += "{\"s\":\"" + std::string(static_cast<std::size_t>(k % 67), 'x') +
                       std::string(static_cast<std::size_t>(run), '\\') + "\"]}[\",\"t\":[1,{\"u\":\"]\"}]},";
            }
            big += "0]";
            for (std::size_t pad : {0, 1, 31, 62}) {
                const std::string text = "{\"a\":" + big + ",\"p\":\"" + std::string(pad, 'y') +
                                         "\",\"b\":" + big + std::string(pad, ' ') + ",\"c\":{\"d\":[" + big +
                                         "]}}";
                SCOPED_TRACE(std::to_string(run) + " " + std::to_string(pad));
                ExpectNestedReadsAsOwnText(text);
                ExpectReplyReadsAsNestedValue(text);
            }
        }
    });
}

TEST_F(JSONTreeScanTest, NestedNameThatCannotBeCut_IsReportedAtThatValuesFirstRead) {
    JSONObjectPtr root = JSONObject::FromText(R"({"ok":1,"bad":{:1,"b":2}})", false);
    EXPECT_EQ(root->GetField("ok")->IntValue(), 1);
    EXPECT_EQ(log.CountContaining(" - "), 0u);
    JSONObjectPtr bad = root->GetField("bad");
    EXPECT_EQ(bad->GetField("b")->IntValue(), 2);
    EXPECT_TRUE(log.Contains("1 - 10 - {:1,\"b\":2}"));
    EXPECT_EQ(bad->ParseRuns(), 1);
}

TEST_F(JSONTreeScanTest, NameIndex_AnswersAsAScanFromTheFrontDuplicatesIncluded) {
    std::string text = "{";
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) {
        // Repeats of earlier names, an empty name and names differing in one character.
        std::string name = i % 7 == 6 ? names[static_cast<std::size_t>(i / 2)]
                           : i == 5   ? ""
                                      : "k" + std::to_string(i);
        names.push_back(name);
        if (i) text += ',';
        text += "\"" + name + "\":" + std::to_string(i);
    }
    text += "}";
    JSONObjectPtr root = JSONObject::FromText(text, false);
    names.insert(names.end(), {"k", "k60", "k1 ", "missing"});
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        int expected = -1;
        for (std::size_t i = 0; i < root->keys().size(); ++i) {
            if (root->keys()[i] == name) {
                expected = static_cast<int>(i);
                break;
            }
        }
        JSONObjectPtr found;
        EXPECT_EQ(root->TryGetField(name, found), expected >= 0);
        EXPECT_EQ(root->HasField(name), expected >= 0);
        if (expected >= 0) {
            EXPECT_EQ(root->GetField(name)->IntValue(), expected);
            EXPECT_EQ(found, root->list()[static_cast<std::size_t>(expected)]);
        } else {
            EXPECT_FALSE(root->GetField(name));
        }
    }
    // After a change the node answers from its full state, still the first of each name.
    root->SetField("k1", JSONObject::FromInt(-1));
    EXPECT_EQ(root->GetField("k1")->IntValue(), -1);
    EXPECT_EQ(root->GetField(names[3])->IntValue(), 3);
}

// The first index of that name in the object's names, or -1.
int FirstIndex(JSONObject& object, std::string_view name) {
    const auto& keys = object.keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == name) return static_cast<int>(i);
    return -1;
}

// An object of `count` names (some repeated when `repeats`), each value its index; names that
// differ only in their middle, or share length and ends, so that no shortcut on them holds.
std::string NamedObject(int count, bool repeats, const std::string& prefix) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        if (i) text += ',';
        const int n = repeats && i % 5 == 4 ? i / 2 : i;
        text += "\"" + prefix + "a" + std::to_string(n) + "z\":" + std::to_string(i);
    }
    return text + "}";
}

TEST_F(JSONTreeScanTest, NameLookup_AnswersAsAScanFromTheFrontInAnyOrderAndAcrossObjects) {
    struct Case {
        int count;
        bool repeats;
    };
    for (const Case& c : {Case{3, false}, Case{5, true}, Case{12, false}, Case{12, true}, Case{31, false},
                          Case{31, true}, Case{40, true}}) {
        SCOPED_TRACE(std::to_string(c.count) + (c.repeats ? " with repeats" : ""));
        // More objects than lookups remember at once, read in turns, and a tree of other names
        // in between that may take the same memory.
        std::vector<JSONObjectPtr> roots;
        for (int k = 0; k < 11; ++k)
            roots.push_back(JSONObject::FromText(NamedObject(c.count, c.repeats, "p"), false));
        std::vector<std::string> names;
        for (int i = -2; i < c.count + 2; ++i) names.push_back("pa" + std::to_string(i) + "z");
        names.insert(names.end(), {"", "pa1", "pa1zz", "qa1z", "missing"});
        std::mt19937 random(static_cast<unsigned>(c.count));
        for (int round = 0; round < 4; ++round) {
            std::vector<std::string> order = names;
            if (round == 1) std::reverse(order.begin(), order.end());
            if (round >= 2) std::shuffle(order.begin(), order.end(), random);
            for (const std::string& name : order) {
                for (std::size_t k = 0; k < roots.size(); ++k) {
                    JSONObject& root = *roots[k];
                    const int expected = FirstIndex(root, name);
                    SCOPED_TRACE(name);
                    EXPECT_EQ(root.HasField(name), expected >= 0);
                    JSONObjectPtr found = root.GetField(name);
                    ASSERT_EQ(found != nullptr, expected >= 0);
                    if (found) EXPECT_EQ(found->IntValue(), expected);
                }
                JSONObjectPtr other = JSONObject::FromText(NamedObject(c.count, c.repeats, "q"), false);
                EXPECT_EQ(other->HasField(name), FirstIndex(*other, name) >= 0);
            }
        }
        // A tree read again from other text, where an earlier one was, answers for its own names.
        for (int k = 0; k < 3; ++k) {
            roots.clear();
            JSONObjectPtr fresh =
                JSONObject::FromText(NamedObject(c.count, c.repeats, k % 2 ? "p" : "q"), false);
            EXPECT_EQ(fresh->HasField("pa1z"), k % 2 == 1);
            EXPECT_EQ(fresh->HasField("qa1z"), k % 2 == 0);
            roots.push_back(fresh);
        }
    }
}

TEST_F(JSONTreeScanTest, LargeObjectsAndArrays_ReadEveryChildInOrder) {
    for (int count : {1023, 1024, 1025, 5000}) {
        SCOPED_TRACE(count);
        std::string object = "{";
        std::string array = "[";
        for (int i = 0; i < count; ++i) {
            if (i) object += ',', array += ',';
            object += "\"" + std::to_string(i) + "\":{\"v\":" + std::to_string(i) + "}";
            array += std::to_string(i);
        }
        object += "}";
        array += "]";
        JSONObjectPtr root = JSONObject::FromText("{\"o\":" + object + ",\"a\":" + array + "}", false);
        JSONObjectPtr o = root->GetField("o");
        JSONObjectPtr a = root->GetField("a");
        ASSERT_EQ(o->numChildren(), count);
        ASSERT_EQ(a->numChildren(), count);
        int i = 0;
        for (const JSONObjectPtr& child : a->list()) EXPECT_EQ(child->IntValue(), i++);
        EXPECT_EQ(o->GetField(std::to_string(count - 1))->GetField("v")->IntValue(), count - 1);
        EXPECT_EQ((*o)[static_cast<std::size_t>(count / 2)]->Key(), std::to_string(count / 2));
        EXPECT_EQ(o->keys().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(a->print(0), array);
    }
}

TEST_F(JSONTreeScanTest, Numbers_ReadOnceKeepTheirExactValue) {
    struct Case {
        const char* text;
        double value;
        const char* printed;  // print(0), from the value
    };
    const Case cases[] = {
        {"7", 7, "7"},
        {"-2147483648", -2147483648.0, "-2147483648"},
        {"4294967295", 4294967295.0, "4294967295"},
        {"123456789012", 123456789012.0, "123456789012"},
        {"1.25", 1.25, "1.25"},
        {"0.1", 0.1, "0.1"},
        {"-0", -0.0, "-0"},
        {"1,234.5", 1234.5, "1234.5"},
        {" 5", 5, "5"},
        {"9007199254740993", 9007199254740992.0, "9.00719925474099E+15"},
        {"1e400", INFINITY, "Infinity"},
        {"999999999", 999999999, "999999999"},
        {"-999999999", -999999999, "-999999999"},
        {"1000000000", 1000000000, "1000000000"},
        {"007", 7, "7"},
        {"-00", -0.0, "-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JSONObjectPtr node = JSONObject::FromText(c.text, false);
        EXPECT_EQ(node->type(), Type::NUMBER);
        EXPECT_EQ(node->n(), c.value);
        EXPECT_EQ(std::signbit(node->n()), std::signbit(c.value));
        EXPECT_EQ(node->n(), c.value) << "a second read gives the same";
        EXPECT_EQ(node->print(0), c.printed);
        EXPECT_EQ(node->print(), c.text);
    }
}

// Short numbers and strings inside a reply are read many characters at a time; they read as the
// same text read on its own, which takes them one character at a time. A value at the very end
// of a text takes the one-character way too.
TEST_F(JSONTreeScanTest, ShortValuesInsideAReply_ReadAsOnTheirOwn) {
    std::vector<std::string> strings;
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string plain(length, 'a');
        strings.push_back('"' + plain + '"');
        for (std::size_t at = 0; at <= length; ++at) {
            strings.push_back('"' + plain.substr(0, at) + "\\n" + plain.substr(at) + '"');
            strings.push_back('"' + plain.substr(0, at) + "\\\\" + plain.substr(at) + '"');
        }
    }
    for (const std::string& string : strings) {
        SCOPED_TRACE(string);
        JSONObjectPtr alone = JSONObject::FromText(string, false);
        JSONObjectPtr inside =
            JSONObject::FromText("[" + string + ",\"" + std::string(40, 'z') + "\"]", false)->list().front();
        ASSERT_NE(inside, nullptr);
        EXPECT_EQ(inside->type(), Type::STRING);
        EXPECT_EQ(inside->str(), alone->str());
    }

    const char* const numbers[] = {
        "0",         "7",        "-7",         "42",         "-0",  "007", "00000000", "12345678",
        "-12345678", "99999999", "123456789",  "-99999999",  "1.5", "1e3", "12x4",     "-",
        "--1",       "1-2",      "4294967295", "2147483648", "9/",  "9;"};
    for (const char* number : numbers) {
        SCOPED_TRACE(number);
        JSONObjectPtr alone = JSONObject::FromText(number, false);
        for (const std::string& text :
             {"[" + std::string(number) + ",1]", "{\"n\":" + std::string(number) + "}",
              "[" + std::string(number) + "]"}) {
            SCOPED_TRACE(text);
            JSONObjectPtr inside = JSONObject::FromText(text, false)->list().front();
            ASSERT_NE(inside, nullptr);
            EXPECT_EQ(inside->type(), alone->type());
            EXPECT_EQ(inside->n(), alone->n());
            EXPECT_EQ(std::signbit(inside->n()), std::signbit(alone->n()));
        }
    }
}

// Elements handed out while walking a list share the tree's ownership: they outlive the root
// and the walk, whether the list is the one the text gave or one that code changed.
TEST_F(JSONTreeScanTest, ListElements_OutliveTheRootAndTheWalk) {
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "as read");
        std::vector<JSONObjectPtr> kept;
        {
            JSONObjectPtr root = JSONObject::FromText(R"({"a":{"b":[1,2]},"c":"x","d":3})", false);
            if (changed) root->AddField("e", JSONObject::FromInt(5));
            for (const JSONObjectPtr& child : root->list()) kept.push_back(child);
        }
        ASSERT_EQ(kept.size(), changed ? 4u : 3u);
        EXPECT_EQ(kept[0]->GetField("b")->list()[1]->IntValue(), 2);
        EXPECT_EQ(kept[1]->str(), "x");
        EXPECT_EQ(kept[2]->IntValue(), 3);
        if (changed) {
            EXPECT_EQ(kept[3]->IntValue(), 5);
        }
    }
}

}  // namespace
