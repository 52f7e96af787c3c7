/*
 * Measures text through TextLayout and through Label, covering font choice, wrapping, size limits,
 * colour tags and characters a font lacks. Labels lay out their text against the width of their
 * rectangle, and the tests compare sizes with one another, so few exact font measurements are
 * written down. The fonts folder is shared state: the last test points it elsewhere and must put
 * it back and reload.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/RichText.h"
#include "engine/TextLayout.h"
#include "engine/UiLabel.h"
#include "support/EngineTest.h"

using engine::Label;
using engine::TextLayout;
using engine::TextStyle;

namespace {

class TextLayoutTest : public testsupport::EngineTest {
  protected:
    // Builds a label on a new game object. The default width of 0 means no wrapping, so a long
    // phrase stays on one line until a test sets a real width.
    Label& MakeLabel(std::string text, float width = 0) {
        Label& label = engine::GameObject::Create("Text").AddComponent<Label>(std::move(text));
        label.SetRect({0, 0, width, 1});
        return label;
    }
};

TEST_F(TextLayoutTest, Fonts_AreTheClientsOwn) {
    ASSERT_TRUE(TextLayout::Available());
    EXPECT_EQ(TextLayout::FaceFor(""), "DejaVu Sans");
    // A name that is not one of the DejaVu faces still resolves to one, and here its bold form is
    // kept.
    EXPECT_EQ(TextLayout::FaceFor("Ahkio-Bold"), "DejaVu Sans Bold");
    EXPECT_EQ(TextLayout::FaceFor("DejaVuSansMono"), "DejaVu Sans Mono");
}

TEST_F(TextLayoutTest, Wrap_BreaksBetweenWordsAtTheRectWidth) {
    TextStyle style;
    style.size = 0.3f;
    const float oneWord = TextLayout::Layout("alpha", style)->size().x;
    const float twoWords = TextLayout::Layout("alpha beta", style)->size().x;
    // Room for "alpha beta" but not for the third word: two lines, the second starting at it.
    style.wrapWidth = twoWords + (twoWords - oneWord) * 0.5f;
    auto block = TextLayout::Layout("alpha beta gamma", style);
    ASSERT_EQ(block->lines().size(), 2u);
    // A line's start and length are positions in the plain text, so they can cut the line out of
    // it directly.
    EXPECT_EQ(block->plainText().substr(block->lines()[1].start, block->lines()[1].length), "gamma");
    EXPECT_LE(block->size().x, style.wrapWidth);
    // A word longer than a line is cut inside.
    style.wrapWidth = oneWord * 0.5f;
    EXPECT_GE(TextLayout::Layout("alpha", style)->lines().size(), 2u);
}

TEST_F(TextLayoutTest, OutsideSizes_AreHeldToWhatAScreenShows) {
    TextStyle style;
    style.size = 40.96f;  // the largest size: 4096 pixels
    const float largest = TextLayout::Layout("alpha", style)->size().x;
    // Sizes past the limit, infinity included, are held to the largest one and so give the same
    // width.
    for (const float size : {3e9f, 1e30f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(size);
        style.size = size;
        style.wrapWidth = size;
        auto block = TextLayout::Layout("alpha", style);
        ASSERT_NE(block, nullptr);
        EXPECT_NEAR(block->size().x, largest, 0.01f);
    }
    // A negative size and NaN must still give a usable layout, wider than nothing and narrower
    // than the largest.
    for (const float size : {-3e9f, std::numeric_limits<float>::quiet_NaN()}) {
        style.size = size;
        style.wrapWidth = 0;
        auto block = TextLayout::Layout("alpha", style);
        ASSERT_NE(block, nullptr);
        EXPECT_GT(block->size().x, 0);
        EXPECT_LT(block->size().x, largest);
    }
}

TEST_F(TextLayoutTest, Label_PreferredSizeGrowsWithTextAndFontSize) {
    Label& label = MakeLabel("one");
    const engine::Vector2 one = label.PreferredSize();
    EXPECT_GT(one.x, 0);
    EXPECT_GT(one.y, 0);
    label.SetText("one two three");
    EXPECT_GT(label.preferredWidth(), one.x);
    // More words leave the height alone, because this label does not wrap.
    EXPECT_FLOAT_EQ(label.preferredHeight(), one.y);
    label.SetText("one\ntwo");
    EXPECT_NEAR(label.preferredHeight(), 2 * one.y, 0.02f);
    label.SetText("one");
    label.SetFontSize(label.fontSize() * 2);
    EXPECT_NEAR(label.preferredHeight(), 2 * one.y, 0.02f);
    EXPECT_NEAR(label.preferredWidth(), 2 * one.x, 0.02f);
    label.SetText("");
    EXPECT_EQ(label.PreferredSize(), engine::Vector2());
}

TEST_F(TextLayoutTest, Label_WrapsAtItsRectangleWidth) {
    Label& label = MakeLabel("the quick brown fox jumps over the lazy dog");
    const engine::Vector2 unwrapped = label.PreferredSize();
    label.SetRect({0, 0, unwrapped.x / 3, 1});
    const engine::Vector2 wrapped = label.PreferredSize();
    EXPECT_LE(wrapped.x, unwrapped.x / 3);
    // Text limited to a third of its width needs at least three lines; the small allowance absorbs
    // rounding.
    EXPECT_GE(wrapped.y, 3 * unwrapped.y - 0.01f);
    // The height divided by that of one line gives the line count, rounded because the heights are
    // floats.
    EXPECT_EQ(label.Layout()->lines().size(), static_cast<std::size_t>(std::lround(wrapped.y / unwrapped.y)));
}

TEST_F(TextLayoutTest, Label_MeasuresColourMarkUpWithoutItsTags) {
    Label& plain = MakeLabel("red word");
    Label& marked = MakeLabel("<color=red>red</color> word");
    EXPECT_FLOAT_EQ(marked.preferredWidth(), plain.preferredWidth());
    auto block = marked.Layout();
    ASSERT_EQ(block->colorRuns().size(), 1u);
    EXPECT_EQ(block->colorRuns()[0].start, 0u);
    // The end is one past the last character: "red" fills positions 0 to 2 of the plain text, and
    // the tag is not counted.
    EXPECT_EQ(block->colorRuns()[0].end, 3u);
}

TEST_F(TextLayoutTest, RichText_ParsesColoursAndKeepsWhatIsNoTag) {
    // Nested colours split the text into a red a, a blue b and a red c, hence three runs. An
    // unknown colour leaves its tags in the text, and an unclosed tag still colours what follows
    // it.
    const struct {
        const char* text;
        const char* plain;
        std::size_t runs;
    } cases[] = {
        {"<color=#4AEF23>+5</color> gold", "+5 gold", 1},
        {"<color=red>a<color=blue>b</color>c</color>", "abc", 3},
        {"a < b > c", "a < b > c", 0},
        {"<color=nosuch>x</color>", "<color=nosuch>x</color>", 0},
        {"<color=red>unclosed", "unclosed", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::RichText rich = engine::RichText::Parse(c.text);
        EXPECT_EQ(rich.plain, c.plain);
        EXPECT_EQ(rich.runs.size(), c.runs);
    }
    // Eight digits are red, green, blue and alpha: FF is 255, 1E is 30, 1C is 28 and 80 is 128.
    EXPECT_EQ(engine::RichText::ParseColor("#FF1E1C80"), (engine::Color{1, 30 / 255.0f, 28 / 255.0f, 128 / 255.0f}));
}

TEST_F(TextLayoutTest, Coverage_NamesTheCharactersTheFontCannotDraw) {
    // DejaVu has Latin, Greek and Cyrillic, and no Han characters.
    EXPECT_EQ(TextLayout::MissingCharacters("", "Héllo Ωmega Привет"), U"");
    // The repeated character is reported once, and the line break is not reported at all.
    EXPECT_EQ(TextLayout::MissingCharacters("Ahkio-Bold", "ab中文中\n"), U"中文");
}

TEST_F(TextLayoutTest, MissingFonts_LogOnceAndFallBackToAnEstimate) {
    // Saved so it can be put back at the end; left changed, it would take the fonts away from
    // tests that run later. The checks in between are EXPECTs, which do not leave the test, so a
    // failure still reaches the restore.
    const std::filesystem::path saved = engine::Paths::FontsDir();
    engine::Paths::SetFontsDir(tempDir() / "no-fonts");
    TextLayout::Reload();
    Label& label = MakeLabel("abc\ndef");
    EXPECT_FALSE(TextLayout::Available());
    // Without fonts there is no layout block, yet the preferred sizes below stay positive.
    EXPECT_EQ(label.Layout(), nullptr);
    EXPECT_GT(label.preferredHeight(), 0);
    EXPECT_GT(label.preferredWidth(), 0);
    EXPECT_EQ(TextLayout::MissingCharacters("", "ab"), U"ab");
    EXPECT_EQ(log.CountContaining("no fonts"), 1u);
    engine::Paths::SetFontsDir(saved);
    TextLayout::Reload();
    EXPECT_TRUE(TextLayout::Available());
}

}  // namespace
