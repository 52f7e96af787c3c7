/*
 * Checks a JSON node type from text to tree and back: how input is scanned and converted, when
 * nested values are parsed, how fields are added, replaced and merged, and what is printed. Trees
 * mostly come from FromText, whose second argument chooses parsing at first read (false) or at
 * construction (true); obj() and arr() give nodes without source text. Bad input is largely
 * reported through the log, so the shared fixture captures it and assertions search for message
 * texts. A lazy node reports when it is read, so those searches have to follow the read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "net/JSONObject.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;
using Type = JSONObject::Type;

namespace {

// Binary mode keeps the fixture's bytes as stored, with no newline translation on platforms that
// do it. A file that cannot be opened gives an empty string, so the failure shows up later, in the
// assertions of the calling test.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(QUOBBLY_TESTDATA_DIR) + "/json/" + name, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// GoogleTest builds a new fixture for each test, so each test has its own capture. The echo switch
// is static and outlives the fixture, which is why TearDown has to turn it back on.
class JSONObjectTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
    engine::LogCapture log;
};

TEST_F(JSONObjectTest, Lazy_ReadingOneFieldParsesTheRootOnly) {
    JSONObjectPtr root = JSONObject::FromText(ReadFixture("lazy.json"), false);
    EXPECT_FALSE(root->hasParsedStringAndCreatedChildren());

    // This lookup triggers the root's one parse. It creates the direct children, but they hold
    // their text unparsed, as the loop below checks.
    JSONObjectPtr count = root->GetField("count");
    ASSERT_TRUE(count);
    EXPECT_EQ(root->ParseRuns(), 1);
    for (const JSONObjectPtr& child : root->list()) {
        EXPECT_FALSE(child->hasParsedStringAndCreatedChildren()) << child->baseString();
    }

    JSONObjectPtr flags = root->GetField("flags");
    // numChildren() parses the array itself, one level further down; its two elements still stay
    // unparsed.
    ASSERT_EQ(flags->numChildren(), 2);
    EXPECT_FALSE(flags->list()[0]->hasParsedStringAndCreatedChildren());
    EXPECT_FALSE(flags->list()[1]->hasParsedStringAndCreatedChildren());
    EXPECT_EQ(flags->list()[1]->type(), Type::STRING);
    EXPECT_EQ(flags->list()[1]->str(), "on");
    // Checked again after the sibling was read: reading element 1 must not parse element 0.
    EXPECT_FALSE(flags->list()[0]->hasParsedStringAndCreatedChildren());

    EXPECT_EQ(JSONObject::Path(root, {"inner", "gone"})->type(), Type::NULL_);
    EXPECT_EQ(count->IntValue(), 5);
}

// Both lookups return the same node, not copies, so the second list() finds the children already
// made. A parse count of 2 would mean the work was repeated.
TEST_F(JSONObjectTest, Lazy_TreeSharedByTwoReadersIsParsedOnce) {
    JSONObjectPtr root = JSONObject::FromText(ReadFixture("lazy.json"), false);
    JSONObjectPtr firstReader = root->GetField("flags");
    firstReader->list();
    JSONObjectPtr secondReader = root->GetField("flags");
    secondReader->list();
    EXPECT_EQ(firstReader, secondReader);
    EXPECT_EQ(root->ParseRuns(), 1);
    EXPECT_EQ(secondReader->ParseRuns(), 1);
}

TEST_F(JSONObjectTest, Immediate_ParsesEveryNodeAtConstruction) {
    JSONObjectPtr root = JSONObject::FromText(ReadFixture("lazy.json"), true);
    EXPECT_TRUE(root->hasParsedStringAndCreatedChildren());
    EXPECT_TRUE(root->GetField("flags")->list()[1]->hasParsedStringAndCreatedChildren());
    EXPECT_TRUE(JSONObject::Path(root, {"inner", "gone"})->hasParsedStringAndCreatedChildren());
}

TEST_F(JSONObjectTest, Scanner_EdgeCases) {
    struct Case {
        const char* text;
        const char* field;
        Type type;
        // A recognised string is held without its quotes, as in y. Text that was not recognised
        // stays as it stood, blank and quotes included.
        const char* value;  // parseString of the field
        // With nullptr the log is not examined for that row; it does not assert that nothing was
        // logged.
        const char* warning;
    };
    // A leading blank is accepted before a number but not before a string, which becomes NULL_.
    // Booleans match in other letter cases, whereas NULL gets the null type with a warning, so
    // only the log tells it from a proper null. Brackets inside strings must not count as nesting:
    // in the row with x[y{ the scan still has to find b.
    const Case cases[] = {
        {R"({"a": 5})", "a", Type::NUMBER, " 5", nullptr},
        {R"({"a": "x"})", "a", Type::NULL_, " \"x\"", "improper JSON formatting:"},
        {R"({"a":True})", "a", Type::BOOL, "True", nullptr},
        {R"({"a":FALSE})", "a", Type::BOOL, "FALSE", nullptr},
        {R"({"a":NULL})", "a", Type::NULL_, "NULL", "improper JSON formatting:"},
        {R"({"a":5abc})", "a", Type::NULL_, "5abc", "improper JSON formatting:"},
        {R"({"a":"x[y{","b":2})", "b", Type::NUMBER, "2", nullptr},
        {R"({"a":"x]}","b":"y"})", "b", Type::STRING, "y", nullptr},
        {R"({"a":-1.5e3})", "a", Type::NUMBER, "-1.5e3", nullptr},
        {R"({"a":[],"b":{}})", "b", Type::OBJECT, "{}", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The capture accumulates, so without this a warning from an earlier row would satisfy the
        // check for a later one.
        log.Clear();
        JSONObjectPtr root = JSONObject::FromText(c.text, false);
        JSONObjectPtr field = root->GetField(c.field);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->type(), c.type);
        EXPECT_EQ(field->parseString(), c.value);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
            // A value that failed to parse is not marked as parsed, so a later read tries again.
            EXPECT_FALSE(field->hasParsedStringAndCreatedChildren());
        }
    }
}

TEST_F(JSONObjectTest, Scanner_BlankAfterOpeningBraceCutsTheNameWrongly) {
    JSONObjectPtr root = JSONObject::FromText(R"({ "a":1})", false);
    EXPECT_FALSE(root->HasField("a"));
    ASSERT_EQ(root->keys().size(), 1u);
    EXPECT_EQ(root->keys()[0], "\"a");
}

// Two reads give exactly two warnings, which also shows that the lazy FromText call logs none
// itself.
TEST_F(JSONObjectTest, ImproperText_WarnsAtEveryRead) {
    JSONObjectPtr node = JSONObject::FromText("NULL", false);
    node->type();
    node->numChildren();
    EXPECT_EQ(log.CountContaining("improper JSON formatting:"), 2u);
}

TEST_F(JSONObjectTest, Unescape_FollowsTheStandardLeftToRight) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"("a\\nb")", "a\\nb"},
        {R"("say \"hi\"")", "say \"hi\""},
        {R"("caf\u00e9")", "caf\xC3\xA9"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\/\b\f\n\r\t")", "/\b\f\n\r\t"},
        {R"("\ud83d")", "\xEF\xBF\xBD"},
        {R"("\x")", "\\x"},
        {R"("\u12")", "\\u12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        JSONObjectPtr node = JSONObject::FromText(c.json, false);
        EXPECT_EQ(node->type(), Type::STRING);
        EXPECT_EQ(node->str(), c.expected);
    }
    // The enclosing object's scan must also skip the escaped quote; if it ended the string there,
    // the field after it would be lost.
    JSONObjectPtr inObject = JSONObject::FromText(R"({"q":"a\"b","next":1})", false);
    EXPECT_EQ(inObject->GetField("q")->str(), "a\"b");
    EXPECT_EQ(inObject->GetField("next")->IntValue(), 1);
}

// 9007199254740993 is 2^53 + 1, which a double rounds to 9007199254740992, so an exact result
// cannot have passed through one.
TEST_F(JSONObjectTest, Numbers_64BitReadsComeFromTheDigits) {
    JSONObjectPtr root =
        JSONObject::FromText(R"({"big":9007199254740993,"huge":12345678901234567890})", false);
    std::int64_t big = 0;
    EXPECT_TRUE(root->FieldValue("big", big));
    EXPECT_EQ(big, 9007199254740993LL);

    JSONObjectPtr huge = root->GetField("huge");
    EXPECT_EQ(huge->type(), Type::NUMBER);
    // The value exceeds the largest signed 64-bit integer, 9223372036854775807. The read returns
    // 0, which could also be a real value; the log entry tells the two apart. The type stays
    // NUMBER and printing still gives all the digits.
    EXPECT_EQ(huge->LongValue(), 0);
    EXPECT_TRUE(log.Contains("JSONObject 'huge' is not of type long"));
    EXPECT_EQ(huge->print(), "12345678901234567890");
}

TEST_F(JSONObjectTest, AddField_StoresIntegersExactly) {
    JSONObjectPtr node = JSONObject::obj();
    // 16777217 is 2^24 + 1, the first positive integer a float cannot hold; stored as one it would
    // come back as 16777216.
    node->AddField("odd", 16777217);
    node->AddField("float", 0.5f);
    node->AddField("double", 1e21);
    node->AddField("tiny", 0.00001);
    node->AddField("flag", true);
    node->AddField("text", "line\nquote\"");
    EXPECT_EQ(node->GetField("odd")->IntValue(), 16777217);
    EXPECT_EQ(
        node->print(),
        R"({"odd":16777217,"float":0.5,"double":1E+21,"tiny":1E-05,"flag":true,"text":"line\nquote\""})");
}

TEST_F(JSONObjectTest, Names_StayParallelToChildrenWhateverTheText) {
    struct Case {
        const char* text;
        const char* field;
        const char* expected;  // nullptr: not found
    };
    const Case cases[] = {
        {R"({:1,"b":2})", "b", "2"},      {R"({"a":1,"b":)", "b", nullptr}, {R"({"a":,"b":2})", "b", "2"},
        {R"({"a":1,2,"c":3})", "c", "3"}, {R"({"a":{"x":1)", "a", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JSONObjectPtr root = JSONObject::FromText(c.text, false);
        // A name and its child share an index, so a name recorded without a child, or the reverse,
        // would shift later lookups to the wrong value. A value missing at the end of the text, or
        // an object left open, makes no child, hence the rows expecting nullptr.
        EXPECT_EQ(root->keys().size(), root->list().size());
        JSONObjectPtr field = root->GetField(c.field);
        if (c.expected) {
            ASSERT_TRUE(field);
            EXPECT_EQ(field->parseString(), c.expected);
        } else {
            EXPECT_FALSE(field);
        }
    }
}

TEST_F(JSONObjectTest, Print_SourceTextAndBuiltNodes) {
    EXPECT_EQ(JSONObject::FromText("[]", true)->print(), "[]");
    EXPECT_EQ(JSONObject::FromText("{}", true)->print(), "{}");
    // An object built without text or fields prints as null, unlike one parsed from {}, while an
    // empty built array prints as [].
    EXPECT_EQ(JSONObject::obj()->print(), "null");
    EXPECT_EQ(JSONObject::arr()->print(), "[]");

    JSONObjectPtr parsed = JSONObject::FromText(R"({"a":1.50,"b":[true,"x"]})", true);
    parsed->AddField("c", 2);
    // print() returns the source text even after the added field, so c is absent and 1.50 keeps
    // its zero. print(0) writes the current values: 1.5, and c at the end.
    EXPECT_EQ(parsed->print(), R"({"a":1.50,"b":[true,"x"]})");
    EXPECT_EQ(parsed->print(0), R"({"a":1.5,"b":[true,"x"],"c":2})");
}

TEST_F(JSONObjectTest, Print_DeeperThanMaxDepthLogsAndStops) {
    JSONObjectPtr root = JSONObject::arr();
    JSONObjectPtr node = root;
    // The root plus 1005 nested arrays would need 2 * 1006 = 2012 characters in full, so a result
    // under 2010 shows that printing stopped early.
    for (int i = 0; i < 1005; ++i) {
        JSONObjectPtr child = JSONObject::arr();
        node->Add(child);
        node = child;
    }
    std::string text = root->print();
    EXPECT_TRUE(log.Contains("reached max depth!"));
    EXPECT_EQ(text.find('['), 0u);
    EXPECT_LT(text.size(), 2 * 1005u);
}

TEST_F(JSONObjectTest, SetField_MovesOrRemoves) {
    JSONObjectPtr root = JSONObject::FromText(R"({"a":1,"b":2,"a":3})", false);
    EXPECT_EQ(root->GetField("a")->IntValue(), 1);
    JSONObjectPtr found;
    EXPECT_TRUE(root->TryGetField("a", found));
    EXPECT_EQ(found->IntValue(), 1);

    // The first a is removed and the new one appended: a=1, b=2, a=3 becomes b=2, a=3, a=9. The
    // count stays 3, and a lookup now gives 3 rather than the value just set.
    root->SetField("a", JSONObject::FromInt(9));
    ASSERT_EQ(root->keys().size(), 3u);
    EXPECT_EQ(root->keys()[0], "b");
    EXPECT_EQ(root->keys()[2], "a");
    EXPECT_EQ(root->GetField("a")->IntValue(), 3);  // the older duplicate is now first

    // A null pointer removes the field and appends nothing.
    root->SetField("b", nullptr);
    EXPECT_FALSE(root->HasField("b"));
}

// A child added under the name its own text gives it keeps that name without a copy: the name
// read from the parent stays readable after the child and its tree are gone, a child renamed by
// the parent reads its new name, and a child of the parent's own tree does not keep the tree.
TEST_F(JSONObjectTest, AddField_NamesOutliveTheChildrenTheyCameWith) {
    JSONObjectPtr parent = JSONObject::obj();
    {
        JSONObjectPtr other = JSONObject::FromText(R"({"gold":1,"gems":2})", false);
        // The first child keeps its own name; the second is stored as shards although its text
        // calls it gems, which covers the renamed case.
        parent->AddField("gold", other->GetField("gold"));
        parent->AddField("shards", other->GetField("gems"));
    }
    // The view is taken before both children are replaced or removed, so the comparison below
    // reads the name after its child has left the parent.
    const std::string_view gold = parent->keys()[0];
    EXPECT_EQ(parent->GetField("shards")->Key(), "shards");
    EXPECT_EQ(parent->GetField("gold")->Key(), "gold");
    parent->SetField("gold", JSONObject::FromInt(5));
    parent->SetField("shards", nullptr);
    EXPECT_EQ(gold, "gold");
    EXPECT_EQ(parent->print(0), R"({"gold":5})");

    std::weak_ptr<JSONObject> watched;
    {
        JSONObjectPtr root = JSONObject::FromText(R"({"a":{"b":1},"c":2})", false);
        watched = root;
        // The root now holds a grandchild from its own tree. If that entry owned the tree, the
        // root would keep itself alive in a cycle and watched would not expire.
        root->AddField("b", root->GetField("a")->GetField("b"));
        EXPECT_EQ(root->print(0), R"({"a":{"b":1},"c":2,"b":1})");
    }
    EXPECT_TRUE(watched.expired());
}

TEST_F(JSONObjectTest, Clear_NextReadRestoresTheNode) {
    JSONObjectPtr root = JSONObject::FromText(R"({"a":1})", false);
    root->AddField("b", 2);
    root->Clear();
    EXPECT_EQ(root->print(), R"({"a":1})");
    // print() would show the source text even with b still present, so it is the child count that
    // proves the added field is gone.
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->GetField("a")->IntValue(), 1);
}

TEST_F(JSONObjectTest, Path_DescendsOrGivesTheSharedEmptyNode) {
    JSONObjectPtr root = JSONObject::FromText(R"({"a":{"b":{"c":7}}})", false);
    EXPECT_EQ(JSONObject::Path(root, {"a", "b"})->GetField("c")->IntValue(), 7);
    // Pointers are compared here: a failed step yields the shared empty node instead of null, so
    // calls can be chained on the result. An empty path gives back the root itself.
    EXPECT_EQ(JSONObject::Path(root, {"a", "missing"}), JSONObject::empty());
    EXPECT_EQ(JSONObject::Path(root, {}), root);
}

TEST_F(JSONObjectTest, Building_WrongTypeWarnsAndConverts) {
    // A default-constructed node is not yet an object, unlike one from obj(), so the first
    // AddField has to convert it and warn. The Add that follows converts it again, to an array.
    JSONObjectPtr node = std::make_shared<JSONObject>();
    node->AddField("x", 1);
    EXPECT_EQ(node->type(), Type::OBJECT);
    EXPECT_TRUE(log.Contains("tried to add a field to a non-object JSONObject.  We'll do it for you"));
    node->Add(JSONObject::FromBool(true));
    EXPECT_EQ(node->type(), Type::ARRAY);
    EXPECT_TRUE(log.Contains("tried to add an object to a non-array JSONObject.  We'll do it for you"));
}

TEST_F(JSONObjectTest, ToDictionaryAndMerge) {
    JSONObjectPtr root = JSONObject::FromText(R"({"s":"x","n":2.5,"b":true,"o":{"k":1}})", false);
    auto dic = root->ToDictionary();
    ASSERT_TRUE(dic);
    EXPECT_EQ((*dic)["s"], "x");
    EXPECT_EQ((*dic)["n"], "2.5");
    EXPECT_EQ((*dic)["b"], "True");
    EXPECT_EQ(dic->count("o"), 0u);
    EXPECT_TRUE(log.Contains("Omitting object: o in dictionary conversion"));
    // An array has no names to use as keys, so the result is null; callers have to test it before
    // dereferencing, as the assertion above does.
    EXPECT_FALSE(JSONObject::arr()->ToDictionary());

    JSONObjectPtr left = JSONObject::FromText(R"({"n":1,"o":{"k":1},"l":[1]})", false);
    left->Merge(JSONObject::FromText(R"({"n":2,"o":{"j":2},"l":[2],"new":"v"})", false));
    // n is replaced and so moves behind the fields that were kept, o is merged in place and gains
    // j, l keeps its own [1], and the unknown name is appended last.
    EXPECT_EQ(left->print(0), R"({"o":{"k":1,"j":2},"l":[1],"n":2,"new":"v"})");
}

TEST_F(JSONObjectTest, Merge_ReplacesTheFirstOfEachNameAndAppendsInOrder) {
    struct Case {
        const char* left;
        const char* right;
        const char* merged;
    };
    // Fields of the right side are applied one after another. In the second row a=1 replaces a=0
    // and is then replaced by a=2, leaving one field. Where both sides hold an object, the first
    // of that name takes the new fields and keeps its place. When all names are replaced, the
    // order becomes that of the right side.
    const Case cases[] = {
        {R"({"a":0,"a":5})", R"({"a":1})", R"({"a":5,"a":1})"},
        {R"({"a":0})", R"({"a":1,"a":2})", R"({"a":2})"},
        {R"({"o":{"x":1},"o":{"y":2}})", R"({"o":{"z":3}})", R"({"o":{"x":1,"z":3},"o":{"y":2}})"},
        {R"({"a":1,"b":2,"c":3})", R"({"c":7,"a":9,"d":4,"b":8})", R"({"c":7,"a":9,"d":4,"b":8})"},
        {R"({"x":1})", R"({"":2,"y":{"z":[1]}})", R"({"x":1,"y":{"z":[1]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " + " + c.right);
        JSONObjectPtr left = JSONObject::FromText(c.left, false);
        left->Merge(JSONObject::FromText(c.right, false));
        EXPECT_EQ(left->print(0), c.merged);
    }

    JSONObjectPtr self = JSONObject::FromText(R"({"a":1,"o":{"k":1}})", false);
    // Source and target are the same node, so the merge changes the fields it is taking from. It
    // must still finish with each field present once; a is replaced by itself and lands after o.
    self->Merge(self);
    EXPECT_EQ(self->print(0), R"({"o":{"k":1},"a":1})");

    // A wide object: the names kept stay in their order, the replaced ones follow in the
    // order of the merged object.
    std::string leftText = "{";
    std::string rightText = "{";
    std::string expected = "{";
    std::string replaced;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = "\"n" + std::to_string(i) + "\":";
        leftText += name + "0,";
        // Odd names are missing from the right side and keep both value 0 and position. Even names
        // are replaced by 1 and collected separately, because they belong after all the kept ones.
        if (i % 2) {
            expected += name + "0,";
        } else {
            rightText = rightText + name + "1,";
            replaced += name + "1,";
        }
    }
    // Each text ends in a comma, which the closing brace overwrites. For expected, the replaced
    // names have to be appended first, since their last comma is the one to overwrite.
    leftText.back() = '}';
    rightText.back() = '}';
    expected += replaced;
    expected.back() = '}';
    JSONObjectPtr wide = JSONObject::FromText(leftText, false);
    wide->Merge(JSONObject::FromText(rightText, false));
    EXPECT_EQ(wide->print(0), expected);
    // Lookups by name must follow the reordering too: n2 was replaced and moved, n3 was kept.
    EXPECT_EQ(wide->GetField("n2")->IntValue(), 1);
    EXPECT_EQ(wide->GetField("n3")->IntValue(), 0);
}

}  // namespace
