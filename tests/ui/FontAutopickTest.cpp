// The label's font follows what the fonts can draw: the client's monospaced face has no Hebrew,
// its bold sans face (what the first fallback name stands for) has; none has Han characters.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/TextLayout.h"
#include "engine/UiLabel.h"
#include "support/EngineTest.h"
#include "ui/FontAutopick.h"

namespace {

constexpr const char* kMono = "DejaVu Sans Mono";

class FontAutopickTest : public testsupport::EngineTest {
  protected:
    engine::Label& MakeLabel(const std::string& text) {
        auto& label = engine::GameObject::Create("Text").AddComponent<engine::Label>(text);
        label.SetFont(kMono);
        return label;
    }
};

TEST_F(FontAutopickTest, Choices_TheFontMissingStrictlyFewestCharacters) {
    ASSERT_TRUE(engine::TextLayout::Available());
    struct Case {
        const char* name;
        const char* text;
        const char* font;
    } cases[] = {
        {"the default draws it all", "abc", kMono},
        {"only a fallback draws it", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "Ahkio-Bold"},
        {"a fallback misses fewer", "\xD7\xA9\xD7\x9C\xE4\xB8\xAD", "Ahkio-Bold"},
        {"all miss as many: no change", "\xE4\xB8\xAD", kMono},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Label& label = MakeLabel(c.text);
        auto& pick = label.gameObject().AddComponent<FontAutopick>();
        engine().Step();
        EXPECT_EQ(pick.defaultFont(), kMono);
        EXPECT_EQ(pick.fonts().size(), 3u);
        EXPECT_EQ(label.font(), c.font);
        engine::DestroyImmediate(&label.gameObject());
    }
}

TEST_F(FontAutopickTest, TextChange_ReturnsToTheDefaultOnceItDrawsEverything) {
    engine::Label& label = MakeLabel("abc");
    label.gameObject().AddComponent<FontAutopick>();
    engine().Step();
    label.SetText("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    engine().Step();
    EXPECT_EQ(label.font(), "Ahkio-Bold");
    // Still Hebrew with a Han character: the bold face misses one, the default five.
    label.SetText("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xE4\xB8\xAD");
    engine().Step();
    EXPECT_EQ(label.font(), "Ahkio-Bold");
    label.SetText("abc");
    engine().Step();
    EXPECT_EQ(label.font(), kMono);
}

}  // namespace
