// Malformed, truncated, deeply nested and random texts: every node is read and nothing crashes,
// hangs or reads past the children. Traversals here are iterative.
#include <gtest/gtest.h>

#include <random>

#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;
using Type = JSONObject::Type;

namespace {

class JSONFuzzTest : public ::testing::Test {
  protected:
    // The echo setting is shared by the whole log and not held by the fixture, so TearDown has to
    // turn it on again for the tests that follow.
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
};

// Reads every node and every value; returns the number of nodes seen.
std::size_t ReadEverything(const JSONObjectPtr& root) {
    std::size_t seen = 0;
    // An explicit stack on the heap replaces recursion, which would exhaust the call stack on the
    // 100000 levels of the nesting test. Each entry shares ownership of its node, so a node stays
    // alive while it is being read.
    std::vector<JSONObjectPtr> stack{root};
    while (!stack.empty()) {
        JSONObjectPtr node = std::move(stack.back());
        stack.pop_back();
        ++seen;
        Type type = node->type();
        (void)node->Key();
        (void)node->str();
        (void)node->n();
        (void)node->b();
        (void)node->parseString();
        if (type == Type::NUMBER || type == Type::STRING) {
            (void)node->LongValue();
            (void)node->FloatValue();
        }
        const auto& keys = node->keys();
        const auto& list = node->list();
        if (type == Type::OBJECT) {
            // Keys and children must pair up even when the text breaks off between a key and its
            // value.
            EXPECT_EQ(keys.size(), list.size());
            for (std::string_view key : keys) EXPECT_TRUE(node->HasField(key));
            (void)JSONUtils::ToJSONInt(node, keys.empty() ? "" : keys.front(), 0);
        }
        // Indexing one past the last child must give a null pointer and not read beyond the list.
        // On a node without children this is index 0.
        EXPECT_FALSE((*node)[list.size()]);
        for (const JSONObjectPtr& child : list) stack.push_back(child);
    }
    return seen;
}

// Between them the texts hold escaped quotes and backslashes, an empty key, empty containers, an
// exponent, and a high surrogate without its other half.
const char* const kSeedTexts[] = {
    R"({"user":{"id":12,"name":"a\"b\\c","tags":["x","y"],"deck":{"1":{"card":5,"lvl":2.5}}},"ok":true})",
    R"([{"a":[1,2,{"b":null}]},"s",-3e5,false,{"":{}},[]])",
    R"({"turns":[{"n":1,"acts":[{"t":"hit","v":[1,2,3]}]},{"n":2,"acts":[]}],"u":"\u00e9\ud83d"})",
};

TEST_F(JSONFuzzTest, TruncatedTexts_EveryPrefixReads) {
    for (const char* seed : kSeedTexts) {
        std::string text = seed;
        // Runs from the empty text up to and including the whole one, so cuts also fall inside
        // strings, escapes and numbers.
        for (std::size_t len = 0; len <= text.size(); ++len) {
            SCOPED_TRACE(text.substr(0, len));
            ReadEverything(JSONObject::FromText(text.substr(0, len), false));
        }
    }
}

TEST_F(JSONFuzzTest, MutatedAndRandomTexts_Read) {
    const std::string alphabet = "{}[]\",:\\ 0123456789.eE-+truefalsn\x01\xff";
    // The seeds are fixed and shown in the trace, so a failure can be repeated. The generator's
    // sequence is set by the C++ standard, and plain remainders are used instead of library
    // distributions, whose results may differ between platforms.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        std::string text = kSeedTexts[seed % 3];
        int edits = 1 + static_cast<int>(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            // The extra position lets an insert append at the end; erasing and replacing there
            // would be out of range, so those cases check first.
            std::size_t at = rng() % (text.size() + 1);
            char c = alphabet[rng() % alphabet.size()];
            switch (rng() % 3) {
                case 0:
                    text.insert(at, 1, c);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                default:
                    if (at < text.size()) text[at] = c;
                    break;
            }
        }
        SCOPED_TRACE(seed);
        // The same text is read both ways, since parsing on demand and parsing at once can meet
        // the damage at different moments.
        ReadEverything(JSONObject::FromText(text, false));
        ReadEverything(JSONObject::FromText(text, true));

        std::string binary(64 + rng() % 256, '\0');
        for (char& b : binary) b = static_cast<char>(rng());
        // Random bytes would seldom start with an opening character, so one is forced to take the
        // parser into an object, array or string. The text is 64 to 319 bytes long.
        binary[0] = "{[\""[rng() % 3];
        ReadEverything(JSONObject::FromText(binary, false));
    }
}

TEST_F(JSONFuzzTest, DeepNesting_HundredThousandLevelsReadAndPrint) {
    constexpr std::size_t kLevels = 100000;
    std::string arrays(kLevels, '[');
    arrays += "1";
    arrays.append(kLevels, ']');
    std::string objects;
    for (std::size_t i = 0; i < kLevels; ++i) objects += R"({"a":)";
    objects += "1";
    objects.append(kLevels, '}');

    for (const std::string* text : {&arrays, &objects}) {
        JSONObjectPtr root = JSONObject::FromText(*text, false);
        // The 100000 containers and the innermost 1 make 100001 nodes, so a lost level would show
        // in the count.
        EXPECT_EQ(ReadEverything(root), kLevels + 1);
        // Created anew for each text, so the depth message found below was logged for this one.
        engine::LogCapture log;
        // The root prints its source; a built copy of the top prints by value and stops at the limit.
        EXPECT_EQ(root->print().size(), text->size());
        EXPECT_FALSE(root->print(0).empty());
        EXPECT_TRUE(log.Contains("reached max depth!"));
    }

    // Unclosed nesting makes no children at all.
    JSONObjectPtr open = JSONObject::FromText(std::string(kLevels, '['), false);
    EXPECT_EQ(ReadEverything(open), 1u);
    // Immediate parsing of the same depth does not recurse either.
    EXPECT_EQ(ReadEverything(JSONObject::FromText(arrays, true)), kLevels + 1);
}

}  // namespace
