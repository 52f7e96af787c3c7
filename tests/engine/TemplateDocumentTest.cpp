// Object templates as data documents: reading and writing them, building object trees from the
// component types registered by name, and refusing what does not read.
#include <gtest/gtest.h>

#include "engine/ComponentTypes.h"
#include "engine/TemplateDocument.h"
#include "engine/Templates.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTree.h"
#include "support/EngineTest.h"

namespace {

using engine::TemplateDocument;

// A game component known to templates by name, with a field and a count of its wake-ups.
class Badge : public engine::Component {
  public:
    void Awake() override { ++awakened; }
    int level = 0;
    int awakened = 0;
};

class TemplateDocumentTest : public testsupport::EngineTest {
  protected:
    // Gives Badge its template name and a function that fills it from JSON. Both at and get throw,
    // on a missing key and on a value of the wrong type, and the tests below rely on that for a
    // Badge with a bad level.
    void SetUp() override {
        engine::ComponentTypes::Register<Badge>("Badge", [](Badge& badge, const nlohmann::json& fields) {
            badge.level = fields.at("level").get<int>();
        });
    }

    // Turns JSON text into a document for tests that expect it to read. The text must be
    // well-formed, since parse throws otherwise. A refused document is recorded as a failure with
    // its reason, and an empty document is returned so that the test can go on.
    static TemplateDocument Read(const char* json) {
        std::string error;
        auto document = TemplateDocument::FromJson(nlohmann::json::parse(json), error);
        EXPECT_TRUE(document) << error;
        return document.value_or(TemplateDocument{});
    }
};

// The shared sample. The root has a layer, a tag and a Badge; Title is placed and holds the one
// Label; Chest starts inactive and carries two components. That spread lets the tests tell root
// components from those of children, and active objects from inactive ones.
constexpr const char* kPopup = R"({"name": "RewardPopup", "layer": 5, "tag": "Popup", "components": [
    {"type": "Badge", "fields": {"level": 3}}],
  "children": [
    {"name": "Title", "position": [0, 2, 0], "components": [{"type": "Label", "fields": {"text": "You won!"}}]},
    {"name": "Chest", "active": false, "components": [
      {"type": "SpriteView", "fields": {"sprite": "chest_gold", "size": [2, 1]}}, {"type": "Badge", "fields": {"level": 1}}]}]})";

TEST_F(TemplateDocumentTest, Instantiate_BuildsTheTreeWithItsRegisteredComponents) {
    const TemplateDocument document = Read(kPopup);
    engine::GameObject* popup = document.Instantiate();
    // Stops the test on a null result, because the lines below dereference the pointer.
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->name(), "RewardPopup");
    EXPECT_EQ(popup->layer(), 5);
    EXPECT_EQ(popup->tag(), "Popup");
    ASSERT_TRUE(popup->GetComponent<Badge>());
    EXPECT_EQ(popup->GetComponent<Badge>()->level, 3);

    engine::GameObject* title = popup->Find("Title");
    ASSERT_TRUE(title && title->GetComponent<engine::Label>());
    EXPECT_EQ(title->GetComponent<engine::Label>()->text(), "You won!");
    EXPECT_EQ(title->transform().localPosition(), engine::Vector3(0, 2, 0));

    engine::GameObject* chest = popup->Find("Chest");
    ASSERT_TRUE(chest);
    EXPECT_FALSE(chest->activeSelf());
    ASSERT_TRUE(chest->GetComponent<engine::SpriteView>());
    EXPECT_EQ(chest->GetComponent<engine::SpriteView>()->spriteName(), "chest_gold");
    // An inactive object's components wake only once it is activated.
    EXPECT_EQ(chest->GetComponent<Badge>()->awakened, 0);
    chest->SetActive(true);
    EXPECT_EQ(chest->GetComponent<Badge>()->awakened, 1);

    EXPECT_TRUE(document.HasComponent<Badge>());
    EXPECT_FALSE(document.HasComponent<engine::Label>()) << "the root's components only";
}

TEST_F(TemplateDocumentTest, WriteThenRead_GivesTheSameTree) {
    const TemplateDocument document = Read(kPopup);
    // The temporary string made by dump lives until the end of this full expression, so its c_str
    // stays valid throughout the Read call.
    const TemplateDocument again = Read(document.ToJson().dump().c_str());
    EXPECT_EQ(again.ToJson(), document.ToJson());
    engine::GameObject* first = document.Instantiate();
    engine::GameObject* second = again.Instantiate();
    // Equal JSON shows that the documents match; equal printed trees show that the objects built
    // from them match too.
    EXPECT_EQ(engine::UiTree::Print(*first), engine::UiTree::Print(*second));
}

TEST_F(TemplateDocumentTest, RegisteredByName_InstantiatesUnderItsPath) {
    // Templates takes the document under a path, and Instantiate must be given the same path. The
    // name of the new object is the one written in the document.
    engine::Templates::Register("Prefabs/Popups/RewardPopup", Read(kPopup));
    engine::GameObject* popup = engine::Templates::Instantiate("Prefabs/Popups/RewardPopup");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->name(), "RewardPopup");
    EXPECT_TRUE(popup->Find("Title"));
}

TEST_F(TemplateDocumentTest, ComponentsThatCannotBeMade_AreLeftOutWithALogLine) {
    // Three components with three outcomes: a type nobody registered, a Badge whose level is text
    // where the reader asks for an int, and a valid Label. The object is built in spite of the
    // first two.
    const TemplateDocument document = Read(R"({"name": "Card", "components": [
        {"type": "ShaderScript", "fields": {"code": "rm -rf /"}},
        {"type": "Badge", "fields": {"level": "high"}},
        {"type": "Label", "fields": {"text": "Quobbly"}}]})");
    engine::GameObject* card = document.Instantiate();
    ASSERT_TRUE(card);
    EXPECT_TRUE(log.Contains("Component type 'ShaderScript' is not registered"));
    EXPECT_TRUE(log.Contains("Component 'Badge' of Card did not read its fields"));
    // A component whose fields fail to read is not left on the object half filled.
    EXPECT_FALSE(card->GetComponent<Badge>());
    ASSERT_TRUE(card->GetComponent<engine::Label>());
}

TEST_F(TemplateDocumentTest, FromJson_RefusesDocumentsThatDoNotRead) {
    std::string deep = R"({"name": "n"})";
    // Each turn wraps the previous text in one more parent, so the result nests kMaxDepth + 1
    // objects.
    for (int i = 0; i < TemplateDocument::kMaxDepth; ++i)
        deep = R"({"name": "n", "children": [)" + deep + "]}";
    // Each text is valid JSON, so parse succeeds and the refusal comes from FromJson. The layer
    // numbers cover the ways the JSON library stores a number: 1e30 as floating point,
    // 12345678901234567890 as unsigned because it is too big for signed 64 bits, and
    // -1234567890123456789 as signed. For positions, 1e300 and -1e39 fit a double but not a float,
    // whose limit is about 3.4e38.
    const struct {
        std::string json;
        const char* reason;
    } cases[] = {
        {R"([])", "not a JSON object"},
        {R"({"components": []})", "has no name"},
        {R"({"name": ""})", "has no name"},
        {R"({"name": "A", "children": {}})", "children of 'A' are not a list"},
        {R"({"name": "A", "components": [{"fields": {}}]})", "object 'A'"},
        {R"({"name": "A", "components": [{"type": "Label", "fields": 3}]})", "object 'A'"},
        {R"({"name": "A", "layer": "top"})", "object 'A'"},
        {R"({"name": "A", "layer": 1e30})", "out of the range of int"},
        {R"({"name": "A", "layer": -1e30})", "out of the range of int"},
        {R"({"name": "A", "layer": 12345678901234567890})", "out of the range of int"},
        {R"({"name": "A", "layer": -1234567890123456789})", "out of the range of int"},
        {R"({"name": "A", "position": [1e300, 0]})", "out of the range of float"},
        {R"({"name": "A", "position": [0, 0, -1e39]})", "out of the range of float"},
        {deep, "deeper than 64"},
    };
    for (const auto& c : cases) {
        // Cuts the trace short, as the deeply nested text is very long.
        SCOPED_TRACE(c.json.substr(0, 60));
        std::string error;
        EXPECT_FALSE(TemplateDocument::FromJson(nlohmann::json::parse(c.json), error));
        // The reason needs to appear somewhere in the message, so the wording around it may
        // change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(TemplateDocumentTest, ComponentFieldsOutOfRange_LeaveTheComponentOutWithALogLine) {
    const char* fields[] = {R"({"depth": 1e30})", R"({"depth": 12345678901234567890})",
                            R"({"size": [-1e39, 1]})", R"({"font_size": 1e300})"};
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        // Removes the lines of the previous case, so a match below can come only from this one.
        log.Clear();
        const std::string json =
            std::string(R"({"name": "Card", "components": [{"type": "Label", "fields": )") + field + "}]}";
        // Reading succeeds here even though a field is out of range: field values are judged when
        // Instantiate makes the component, not when the document is read.
        const TemplateDocument document = Read(json.c_str());
        engine::GameObject* card = document.Instantiate();
        ASSERT_TRUE(card);
        EXPECT_TRUE(log.Contains("Component 'Label' of Card did not read its fields: the number"));
        EXPECT_FALSE(card->GetComponent<engine::Label>());
        engine::DestroyImmediate(card);
    }
}

TEST_F(TemplateDocumentTest, ComponentTypes_KnowTheirNames) {
    EXPECT_EQ(engine::ComponentTypes::NameOf<Badge>(), "Badge");
    EXPECT_EQ(engine::ComponentTypes::NameOf<engine::Label>(), "Label");
    // The base class has no registered name, so the result is empty and tests as false.
    EXPECT_FALSE(engine::ComponentTypes::NameOf<engine::Component>());
    EXPECT_TRUE(engine::ComponentTypes::IsRegistered("SpriteView"));
    // Type names are case-sensitive.
    EXPECT_FALSE(engine::ComponentTypes::IsRegistered("spriteview"));
}

}  // namespace
