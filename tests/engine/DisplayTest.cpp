/*
 * Checks what the display puts on a picture by building small scenes, drawing them into a 100 ×
 * 100 Cairo painter and comparing single pixels with colours worked out by hand. The fixture
 * supplies the camera, builders for coloured boxes and a framed sprite, and a draw step that
 * returns a fresh picture of the scene as it stands. Objects stay in the scene from one draw to
 * the next, so tests that loop over cases destroy theirs before the next case. The tests of saved
 * pictures go through files instead: they decode the PNG again, and one also walks its chunks and
 * zlib stream by hand.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <memory>
#include <string>
#include <vector>

#include "engine/CairoPainter.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Paths.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Layers.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteCollection.h"
#include "engine/SpriteKinds.h"
#include "engine/SpriteMask.h"
#include "engine/UiMask.h"
#include "engine/Texture.h"
#include "engine/UiCanvasGroup.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTextInput.h"
#include "support/EngineTest.h"

using engine::CairoPainter;
using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

// Pixels along each side of the picture. The expected pixel positions below are written as plain
// numbers worked out for this size, so changing it means reworking them.
constexpr int kSize = 100;

// A 100 × 100 picture of the world from (-0.5, -0.5) to (0.5, 0.5): a world unit is 100 pixels,
// the origin at pixel (50, 50), y up.
class DisplayTest : public testsupport::EngineTest {
  protected:
    // The orthographic size is half the height the camera sees, so 0.5 makes the view one unit
    // high. A world point (x, y) then falls on pixel (50 + 100x, 50 - 100y): (0.1, 0.2) lands on
    // (60, 30).
    DisplayTest() {
        engine::Camera& camera = GameObject::Create("Camera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(0.5f);
    }

    // Draws the scene as it is now on a new painter, so no ink is carried over from an earlier
    // call. The new painter replaces the old one, which leaves references from earlier calls
    // dangling: read all the pixels needed from one picture before calling this again.
    CairoPainter& Draw() {
        painter_ = std::make_unique<CairoPainter>(kSize, kSize);
        engine::Display::Draw(*painter_);
        return *painter_;
    }

    // Builds w × h texels of four bytes each in the order red, green, blue, alpha. Channels are
    // expected in 0..1 and are cut to whole bytes, so 1 gives 255 and 0.5 gives 127.
    static engine::TexturePtr Solid(int w, int h, Color c) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < w * h; ++i)
            for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<std::uint8_t>(v * 255));
        return std::make_shared<engine::Texture2D>(w, h, std::move(rgba));
    }

    // A box drawn by a sprite renderer: a solid texture at 100 texels a unit, centred.
    static engine::SpriteRenderer& Box(const char* name, Rect rect, Color color, GameObject* parent = nullptr) {
        // The rectangle's x and y are its lower left corner, relative to the parent. The object is
        // moved to the rectangle's centre because the sprite's pivot is its middle: {-0.2, -0.2,
        // 0.3, 0.3} puts it at (-0.05, -0.05) with a 30 × 30 texture. A later SetLocalPosition
        // therefore replaces the placement rather than shifting it.
        GameObject& object = GameObject::Create(name, parent);
        object.transform().SetLocalPosition({rect.x + rect.width / 2, rect.y + rect.height / 2, 0});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        const int w = static_cast<int>(rect.width * 100), h = static_cast<int>(rect.height * 100);
        renderer.SetSprite(engine::Sprite::Create(Solid(w, h, color), {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}));
        return renderer;
    }

    static engine::SpriteView& ViewBox(const char* name, Rect rect, Color color, GameObject* parent = nullptr) {
        auto& view = GameObject::Create(name, parent).AddComponent<engine::SpriteView>();
        view.SetRect(rect);
        view.SetColor(color);
        return view;
    }

    // A collection of one 20 × 20 sprite with 5-texel borders: blue borders around a white centre.
    static engine::SpriteCollectionPtr FramedCollection() {
        auto collection = std::make_shared<engine::SpriteCollection>();
        collection->name = "Frames";
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // Columns and rows 0..4 and 15..19 are border, which leaves a white centre of 10 ×
                // 10 texels.
                const bool border = x < 5 || x >= 15 || y < 5 || y >= 15;
                for (std::uint8_t v : {std::uint8_t(border ? 0 : 255), std::uint8_t(border ? 0 : 255), std::uint8_t(255),
                                       std::uint8_t(255)})
                    rgba.push_back(v);
            }
        collection->textures.push_back(std::make_shared<engine::Texture2D>(20, 20, std::move(rgba)));
        engine::SpriteDefinition frame;
        frame.name = "frame";
        frame.width = 20;
        frame.height = 20;
        // Borders are fractions of the sprite's size: 0.25 of 20 texels is the 5 painted above.
        frame.borders = {0.25f, 0.25f, 0.25f, 0.25f};
        // Indexes the collection's textures, where the one pushed above is the first.
        frame.textureId = 0;
        frame.region = {0, 0, 20, 20};
        collection->sprites.push_back(frame);
        return collection;
    }

    // The strongest of the three channels.
    static char Dominant(Color c) { return c.r >= c.g && c.r >= c.b ? 'r' : c.g >= c.b ? 'g' : 'b'; }
    // The limit of 0.02 is about 5 steps of 255, which absorbs rounding. Alpha is not looked at,
    // here or in Near.
    static bool IsBlack(Color c) { return c.r < 0.02f && c.g < 0.02f && c.b < 0.02f; }
    static bool Near(Color a, Color b, float tolerance = 0.02f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    // Owns the latest picture, which keeps the reference returned by Draw valid until the next
    // call.
    std::unique_ptr<CairoPainter> painter_;
};

TEST_F(DisplayTest, SpriteBox_LandsOnItsRectangle) {
    // The rectangle spans -0.2..0.2 across. Moved by 0.1 it spans -0.1..0.3, which is pixels
    // 40..80, so the test covers both the view's rectangle and the object's position.
    engine::SpriteView& box = ViewBox("Box", {-0.2f, -0.1f, 0.4f, 0.2f}, Color::red());
    box.transform().SetLocalPosition({0.1f, 0, 0});
    CairoPainter& p = Draw();
    // Pixels 40..80 across and 40..60 down: a red outline around a dark red fill.
    EXPECT_TRUE(Near(p.Pixel(40, 50), Color::red()));
    // The last pixel inside the lower right corner, since the ranges exclude 80 and 60.
    EXPECT_TRUE(Near(p.Pixel(79, 59), Color::red()));
    EXPECT_EQ(Dominant(p.Pixel(45, 45)), 'r');
    EXPECT_FALSE(IsBlack(p.Pixel(45, 45)));
    // One point beyond each of the four edges, a little away from it so that a softened edge
    // doesn't count as ink.
    for (auto [x, y] : {std::pair{38, 50}, {82, 50}, {60, 38}, {60, 62}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(IsBlack(p.Pixel(x, y)));
    }
}

TEST_F(DisplayTest, StandInColour_ColoursOnlyTheBoxOfMissingArt) {
    engine::SpriteView& view = ViewBox("StandIn", {-0.2f, -0.2f, 0.4f, 0.4f}, Color::white());
    view.SetStandInColor(Color::green());
    // Pixel 30 is the left edge of the box, where the outline shows the colour undimmed.
    EXPECT_TRUE(Near(Draw().Pixel(30, 50), Color::green()));

    // Once its art is there the picture is drawn as it is: white centre, blue borders.
    ASSERT_TRUE(view.SetSprite(FramedCollection(), "frame"));
    CairoPainter& p = Draw();
    EXPECT_TRUE(Near(p.Pixel(50, 50), Color::white()));
    EXPECT_TRUE(Near(p.Pixel(32, 50), Color(0, 0, 1)));
}

TEST_F(DisplayTest, Overlap_FrontWinsByLayerThenOrderThenDepthThenZThenHierarchy) {
    const int top = engine::SortingLayer::Add("DisplayTestTop");
    // Each of the first four rows changes one sorting key of the first box and leaves the others
    // at 0. The second box comes later in the hierarchy and wins a full tie, as the last row
    // shows, so a win of the first box must come from the changed key.
    const struct {
        const char* name;
        int firstLayer, firstOrder, firstDepth;
        float firstZ;
        bool firstWins;
    } cases[] = {
        {"a higher sorting layer wins", top, 0, 0, 0, true},
        {"a higher order in the layer wins", 0, 1, 0, 0, true},
        {"a greater depth wins", 0, 0, 1, 0, true},
        {"a smaller z wins", 0, 0, 0, -1, true},
        {"otherwise the later one wins", 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both boxes hang below one root, so destroying it clears the scene for the next case.
        GameObject& root = GameObject::Create("Root");
        engine::SpriteRenderer& first = Box("First", {-0.2f, -0.2f, 0.3f, 0.3f}, Color::red(), &root);
        first.SetSortingLayerID(c.firstLayer);
        first.SetSortingOrder(c.firstOrder);
        // The same centre Box has already worked out for this rectangle, given again to bring in
        // the z.
        first.transform().SetLocalPosition({-0.05f, -0.05f, c.firstZ});
        // The first box covers pixels 30..60 and this one 40..70 across, likewise overlapping down
        // the picture, so (50, 50) lies in both and shows whichever is in front.
        Box("Second", {-0.1f, -0.1f, 0.3f, 0.3f}, Color::green(), &root);
        if (c.firstDepth) {
            // Depth is the widgets' order: the same overlap between two sprite views.
            engine::DestroyImmediate(&root);
            GameObject& views = GameObject::Create("Views");
            ViewBox("First", {-0.2f, -0.2f, 0.3f, 0.3f}, Color::red(), &views).SetDepth(c.firstDepth);
            ViewBox("Second", {-0.1f, -0.1f, 0.3f, 0.3f}, Color::green(), &views);
            EXPECT_EQ(Dominant(Draw().Pixel(50, 50)), c.firstWins ? 'r' : 'g');
            engine::DestroyImmediate(&views);
            continue;
        }
        EXPECT_TRUE(Near(Draw().Pixel(50, 50), c.firstWins ? Color::red() : Color::green()));
        engine::DestroyImmediate(&root);
    }
}

TEST_F(DisplayTest, Cameras_ADeeperCameraDrawsOverAllAShallowerOneDraws) {
    // What the first camera sees sorts above everything: top layer, high order, near z.
    const int top = engine::SortingLayer::Add("DisplayTestCameraTop");
    engine::SpriteRenderer& below = Box("Below", {-0.3f, -0.3f, 0.6f, 0.6f}, Color::red());
    below.SetSortingLayerID(top);
    below.SetSortingOrder(1000);
    below.transform().SetLocalPosition({0, 0, -5});
    engine::LayerMask::SetLayerName(8, "DisplayTestOverlay");
    // Done before the second camera exists, so it changes just the cameras already there. If they
    // still saw layer 8, they would draw the overlay's box too and the order of the cameras would
    // not be tested alone.
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetCullingMask(~engine::LayerMask::Bit(8));
    // The second camera, deeper, sees only its own layer, whose box sorts below everything.
    GameObject& overlay = GameObject::Create("OverlayCamera");
    engine::Camera& camera = overlay.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(0.5f);
    camera.SetDepth(10);
    camera.SetCullingMask(engine::LayerMask::Bit(8));
    // Low order and far z would put this box behind the other if both were sorted in one list. It
    // can show in front only if the cameras draw one after the other.
    engine::SpriteRenderer& above = Box("Above", {-0.1f, -0.1f, 0.2f, 0.2f}, Color(0, 0, 1, 1));
    above.gameObject().SetLayer(8);
    above.SetSortingOrder(-1000);
    above.transform().SetLocalPosition({0, 0, 5});
    CairoPainter& p = Draw();
    // The small box covers pixels 40..60 and the large one 20..80. (50, 50) lies in both and shows
    // who draws last; (25, 50) lies in the large one alone and shows that the second camera keeps
    // what the first has drawn.
    EXPECT_TRUE(Near(p.Pixel(50, 50), Color(0, 0, 1, 1)));
    EXPECT_TRUE(Near(p.Pixel(25, 50), Color::red()));
    // Made shallower, it draws first and the other camera's box covers it.
    camera.SetDepth(-10);
    EXPECT_TRUE(Near(Draw().Pixel(50, 50), Color::red()));
}

TEST_F(DisplayTest, SlicedSprite_KeepsItsBordersWhenStretched) {
    auto collection = FramedCollection();
    // Two widths, because the border must stay the same while the stretch changes. Simply
    // stretching 20 texels to 60 pixels would make the borders 15 wide, and the white expected 7
    // pixels in would come out blue.
    for (float width : {60.0f, 90.0f}) {
        SCOPED_TRACE(width);
        auto& sliced = GameObject::Create("Frame").AddComponent<engine::SlicedSprite>();
        ASSERT_TRUE(sliced.SetSprite(collection, "frame"));
        // One unit of these dimensions comes out as one pixel here: 60 × 40 covers pixels 20..80
        // across and 30..70 down.
        sliced.SetDimensions({width, 40});
        CairoPainter& p = Draw();
        // Width 60 gives left = 20, so the samples fall on 22 (blue), 27 (white), 77 (blue) and 72
        // (white). Width 90 gives left = 5.
        const int left = 50 - static_cast<int>(width / 2);
        // Five pixels of blue border, then white, on the left and on the right; the same down.
        EXPECT_TRUE(Near(p.Pixel(left + 2, 50), {0, 0, 1, 1}, 0.05f));
        EXPECT_TRUE(Near(p.Pixel(left + 7, 50), Color::white(), 0.05f));
        EXPECT_TRUE(Near(p.Pixel(left + static_cast<int>(width) - 3, 50), {0, 0, 1, 1}, 0.05f));
        EXPECT_TRUE(Near(p.Pixel(left + static_cast<int>(width) - 8, 50), Color::white(), 0.05f));
        // The top edge is at row 30, so row 32 is inside the 5-pixel border and row 37 past it.
        EXPECT_TRUE(Near(p.Pixel(50, 32), {0, 0, 1, 1}, 0.05f));
        EXPECT_TRUE(Near(p.Pixel(50, 37), Color::white(), 0.05f));
        engine::DestroyImmediate(&sliced.gameObject());
    }
}

// Borders a collection gives out of range (texels where fractions belong, or two that overlap)
// draw as the widest borders that fit: half the picture each, never outside the texture.
TEST_F(DisplayTest, SlicedSprite_BordersOutOfRangeDrawAsTheWidestThatFit) {
    auto expected = FramedCollection();
    // Halves on every side leave no centre at all. This picture serves as the reference for the
    // cases below.
    expected->sprites[0].borders = {0.5f, 0.5f, 0.5f, 0.5f};
    std::vector<Color> want;
    {
        auto& sliced = GameObject::Create("Frame").AddComponent<engine::SlicedSprite>();
        ASSERT_TRUE(sliced.SetSprite(expected, "frame"));
        sliced.SetDimensions({60, 40});
        CairoPainter& p = Draw();
        // Samples one row from column 15 to 84. The frame covers 20..80, so the list also holds
        // the background on both sides, and a frame of the wrong width would differ from it.
        for (int x = 15; x < 85; x += 3) want.push_back(p.Pixel(x, 50));
        engine::DestroyImmediate(&sliced.gameObject());
    }
    struct Case {
        // Given as fractions; the cases put texel counts, overlapping pairs and a negative value
        // here.
        std::array<float, 4> borders;
        // Whether the result must match the reference picture. When false, the case is drawn
        // without comparing any pixel.
        bool likeHalves;
    };
    // 5 is the border in texels, far over the whole as a fraction. 0.7 + 0.7 and 0.6 + 0.6 are
    // each more than 1, so opposite borders would overlap. The last case mixes both kinds with a
    // negative border.
    for (const Case& c : {Case{{5, 5, 5, 5}, true}, Case{{0.7f, 0.7f, 0.6f, 0.6f}, true},
                          Case{{0.9f, 0.8f, -3, 2}, false}}) {
        SCOPED_TRACE(c.borders[0]);
        auto collection = FramedCollection();
        collection->sprites[0].borders = c.borders;
        auto& sliced = GameObject::Create("Frame").AddComponent<engine::SlicedSprite>();
        ASSERT_TRUE(sliced.SetSprite(collection, "frame"));
        sliced.SetDimensions({60, 40});
        CairoPainter& p = Draw();
        std::size_t i = 0;
        // The flag stands in the loop's condition, so a case without a reference skips the loop
        // entirely. The steps must match those that filled the reference, since i pairs the
        // samples by position.
        for (int x = 15; c.likeHalves && x < 85; x += 3, ++i) EXPECT_TRUE(Near(p.Pixel(x, 50), want[i], 0.05f)) << x;
        engine::DestroyImmediate(&sliced.gameObject());
    }
}

TEST_F(DisplayTest, SpriteForms_MirroredTiledClippedAndTinted) {
    // A 10 × 10 texture, red on the left half and green on the right.
    std::vector<std::uint8_t> rgba;
    // Each row holds five red texels and then five green ones, so mirroring, repeating and cutting
    // across the width can be told from the colours alone.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            for (std::uint8_t v : {std::uint8_t(x < 5 ? 255 : 0), std::uint8_t(x < 5 ? 0 : 255), std::uint8_t(0), std::uint8_t(255)})
                rgba.push_back(v);
    auto collection = std::make_shared<engine::SpriteCollection>();
    collection->textures.push_back(std::make_shared<engine::Texture2D>(10, 10, std::move(rgba)));
    engine::SpriteDefinition half;
    half.name = "half";
    half.width = 10;
    half.height = 10;
    half.textureId = 0;
    half.region = {0, 0, 10, 10};
    collection->sprites.push_back(half);

    auto& plain = GameObject::Create("Plain").AddComponent<engine::SpriteView>();
    ASSERT_TRUE(plain.SetSprite(collection, "half"));
    // The 10 texels are stretched over pixels 30..70, so red covers 30..50 and green 50..70.
    plain.SetRect({-0.2f, -0.2f, 0.4f, 0.4f});
    EXPECT_TRUE(Near(Draw().Pixel(35, 50), Color::red()));
    // Mirrored across, the green half comes to lie over column 35.
    plain.SetFlipX(true);
    EXPECT_TRUE(Near(Draw().Pixel(35, 50), Color::green()));
    plain.SetFlipX(false);
    // The colour multiplies the texture: (1, 1, 0) times green stays green, while the blue set
    // next, times green, gives 0 in every channel and so black.
    plain.SetColor({1, 1, 0, 1});
    EXPECT_TRUE(Near(Draw().Pixel(65, 50), Color::green()));
    plain.SetColor({0, 0, 1, 1});
    EXPECT_TRUE(IsBlack(Draw().Pixel(65, 50)));
    engine::DestroyImmediate(&plain.gameObject());

    // Tiled over 40 pixels, the 10-pixel tile repeats from the lower left corner.
    auto& tiled = GameObject::Create("Tiled").AddComponent<engine::TiledSprite>();
    ASSERT_TRUE(tiled.SetSprite(collection, "half"));
    tiled.SetDimensions({40, 10});
    CairoPainter& t = Draw();
    // The strip covers pixels 30..70, so tile 2 starts at 50: column 52 is in its red half and
    // column 57 in its green one. A single stretched tile would already fail at column 37, which
    // would be red.
    for (int tile = 0; tile < 4; ++tile) {
        SCOPED_TRACE(tile);
        EXPECT_TRUE(Near(t.Pixel(30 + tile * 10 + 2, 50), Color::red()));
        EXPECT_TRUE(Near(t.Pixel(30 + tile * 10 + 7, 50), Color::green()));
    }
    engine::DestroyImmediate(&tiled.gameObject());

    // Clipped to its left half: only red is left, over the left half of its place.
    auto& clipped = GameObject::Create("Clipped").AddComponent<engine::ClippedSprite>();
    ASSERT_TRUE(clipped.SetSprite(collection, "half"));
    clipped.SetRect({-0.2f, -0.2f, 0.4f, 0.4f});
    // The clip is a fraction of the sprite: x up to 0.5 keeps pixels 30..50 and cuts the green
    // half, where column 60 lies.
    clipped.SetClipTopRight({0.5f, 1});
    CairoPainter& c = Draw();
    EXPECT_TRUE(Near(c.Pixel(35, 50), Color::red()));
    EXPECT_TRUE(IsBlack(c.Pixel(60, 50)));
}

TEST_F(DisplayTest, Label_InkStaysInsideItsRectangleAndWrapsWhereMeasured) {
    auto& label = GameObject::Create("Text").AddComponent<engine::Label>("one two three four five six seven");
    label.SetRect({-0.4f, -0.35f, 0.8f, 0.7f});
    label.SetFontSize(1.2f);
    // The measured layout, kept to compare its number of lines with what is drawn.
    const engine::TextBlockPtr block = label.Layout();
    ASSERT_NE(block, nullptr);
    // At least three lines, so that the text has really wrapped and the count below means
    // something.
    ASSERT_GE(block->lines().size(), 3u);
    CairoPainter& p = Draw();
    // Ink rows, and the bands of them separated by empty rows.
    int bands = 0;
    // A band begins at an inked row that follows an empty one. Ink on rows 20..28 and 34..42, for
    // example, counts as two. This equals the number of lines only while empty rows separate them.
    bool inBand = false;
    for (int y = 0; y < kSize; ++y) {
        bool ink = false;
        for (int x = 0; x < kSize; ++x) {
            if (IsBlack(p.Pixel(x, y))) continue;
            ink = true;
            // The rectangle's place in pixels: -0.4..0.4 gives 10..90 across and -0.35..0.35 gives
            // 15..85 down.
            const bool inside = x >= 10 && x < 90 && y >= 15 && y < 85;
            EXPECT_TRUE(inside) << x << "," << y;
        }
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    EXPECT_EQ(bands, static_cast<int>(block->lines().size()));
}

// A field shows what is typed, or its placeholder dimmed while empty, from its left edge and
// inside its rectangle; a field whose own label shows the text draws none.
TEST_F(DisplayTest, TextInput_DrawsItsTextOrDimmedPlaceholderInsideItsRectangle) {
    struct Case {
        // The placeholder is set in every case, so an empty text here must bring it out.
        const char* typed;
        bool drawsText;
        bool ink;
        // Whether the ink is at full strength, as typed text is, and not dimmed like the
        // placeholder.
        bool bright;
    };
    for (const Case& c :
         {Case{"", true, true, false}, Case{"Tom", true, true, true}, Case{"Tom", false, false, false}}) {
        SCOPED_TRACE(c.typed + std::string(c.drawsText ? " drawn" : " shown by a label"));
        GameObject& object = GameObject::Create("Field");
        auto& input = object.AddComponent<engine::TextInput>();
        input.SetRect({-0.4f, -0.1f, 0.8f, 0.2f});
        input.SetPlaceholder("Name");
        input.SetText(c.typed, false);
        input.SetDrawsText(c.drawsText);
        CairoPainter& p = Draw();
        // The strongest red value found tells typed text from the dimmed placeholder; 0 means that
        // nothing was drawn.
        float brightest = 0;
        int leftmost = kSize;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Color px = p.Pixel(x, y);
                if (IsBlack(px)) continue;
                EXPECT_TRUE(x >= 10 && x < 90 && y >= 40 && y < 60) << x << "," << y;
                brightest = std::max(brightest, px.r);
                leftmost = std::min(leftmost, x);
            }
        EXPECT_EQ(brightest > 0, c.ink);
        // Without ink, leftmost is still kSize and the check of the left edge would fail, so both
        // checks apply only to cases that draw.
        if (c.ink) {
            EXPECT_EQ(brightest > 0.8f, c.bright) << brightest;
            // The field begins at column 10, so the text must start within its first 15 columns.
            EXPECT_LT(leftmost, 25);
        }
        engine::DestroyImmediate(&object);
    }
}

TEST_F(DisplayTest, Label_SitsInItsRectangleByItsAlignment) {
    using engine::TextAlignment;
    using engine::TextVerticalAlignment;
    // The rectangle spans pixels 10..90 across and 20..80 down; a short word leaves room all round.
    const struct {
        const char* name;
        TextAlignment horizontal;
        TextVerticalAlignment vertical;
        // Which edges of the rectangle the ink must come close to. Centred text must be close to
        // none of them.
        bool nearLeft, nearRight, nearTop, nearBottom;
    } cases[] = {
        {"left, top", TextAlignment::Left, TextVerticalAlignment::Top, true, false, true, false},
        {"right, bottom", TextAlignment::Right, TextVerticalAlignment::Bottom, false, true, false, true},
        {"centred", TextAlignment::Center, TextVerticalAlignment::Middle, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& label = GameObject::Create("Text").AddComponent<engine::Label>("ab");
        label.SetRect({-0.4f, -0.3f, 0.8f, 0.6f});
        label.SetAlignment(c.horizontal);
        label.SetVerticalAlignment(c.vertical);
        CairoPainter& p = Draw();
        // The extremes start inside out, so the first inked pixel sets all four. A right of -1
        // afterwards means that no ink was found, which the assertion below catches before the
        // values are used.
        int left = kSize, right = -1, top = kSize, bottom = -1;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (!IsBlack(p.Pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0);
        // Near means within 5 pixels of the left or right edge, at 10 and 90. Up and down the
        // limits are wider, 10 and about 12 pixels from 20 and 80, because a line of text can be
        // taller than its letters.
        EXPECT_EQ(left < 15, c.nearLeft) << left;
        EXPECT_EQ(right > 85, c.nearRight) << right;
        EXPECT_EQ(top < 30, c.nearTop) << top;
        EXPECT_EQ(bottom > 68, c.nearBottom) << bottom;
        EXPECT_GE(left, 10);
        EXPECT_LT(right, 90);
        engine::DestroyImmediate(&label.gameObject());
    }
}

TEST_F(DisplayTest, Label_KeepsItsMarginsFree) {
    auto& label = GameObject::Create("Text").AddComponent<engine::Label>("ab");
    label.SetRect({-0.4f, -0.3f, 0.8f, 0.6f});
    label.SetAlignment(engine::TextAlignment::Left);
    // Measured before the margin is set, so that the difference below is the margin alone.
    const float plainWidth = label.preferredWidth();
    label.SetMargin({0.3f, 0, 0, 0});
    EXPECT_NEAR(label.preferredWidth(), plainWidth + 0.3f, 0.001f);
    CairoPainter& p = Draw();
    // The rectangle starts at pixel 10; nothing is drawn in its 30-pixel left margin.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_TRUE(IsBlack(p.Pixel(x, y))) << x << "," << y;
    // Without this check a label that draws nothing would pass. The ink has to begin in the first
    // ten columns after the margin, which shows that the margin moves the text and doesn't merely
    // cut it off.
    bool ink = false;
    for (int y = 0; y < kSize && !ink; ++y)
        for (int x = 40; x < 50 && !ink; ++x) ink = !IsBlack(p.Pixel(x, y));
    EXPECT_TRUE(ink);
}

TEST_F(DisplayTest, SpriteMask_ClipsWhatIsBelowItToItsSpritesBounds) {
    GameObject& maskObject = GameObject::Create("Mask");
    auto& mask = maskObject.AddComponent<engine::SpriteMask>();
    // 20 texels at 100 a unit make a mask over pixels 40..60 both ways. The content below it
    // covers 10..90, so column 35 has ink just when the mask lets it through.
    mask.SetSprite(engine::Sprite::Create(Solid(20, 20, Color::white()), {0, 0, 20, 20}, {0.5f, 0.5f}));
    Box("Content", {-0.4f, -0.4f, 0.8f, 0.8f}, Color::white(), &maskObject);
    CairoPainter& p = Draw();
    EXPECT_TRUE(Near(p.Pixel(50, 50), Color::white()));
    EXPECT_TRUE(IsBlack(p.Pixel(35, 50)));
    // Column 35 appears while row 35 stays black: the width grows without the height.
    mask.SetWidth(2);
    EXPECT_TRUE(Near(Draw().Pixel(35, 50), Color::white()));
    EXPECT_TRUE(IsBlack(Draw().Pixel(50, 35)));
}

TEST_F(DisplayTest, UiMask_ClipsWhatIsBelowItToItsBuiltSize) {
    GameObject& maskObject = GameObject::Create("Mask");
    auto& mask = maskObject.AddComponent<engine::UiMask>();
    // Centred on the origin, this size covers pixels 40..60 both ways. It is set before Build, as
    // the clip expected below is that of the built size.
    mask.SetMaskSize({0.2f, 0.2f});
    mask.Build();
    Box("Content", {-0.4f, -0.4f, 0.8f, 0.8f}, Color::white(), &maskObject);
    CairoPainter& p = Draw();
    EXPECT_TRUE(Near(p.Pixel(50, 50), Color::white()));
    EXPECT_TRUE(IsBlack(p.Pixel(30, 50)));
    EXPECT_TRUE(IsBlack(p.Pixel(50, 70)));
    // A disabled mask no longer clips, so the content shows whole although it still hangs below
    // the mask.
    mask.SetEnabled(false);
    EXPECT_TRUE(Near(Draw().Pixel(30, 50), Color::white()));
}

TEST_F(DisplayTest, UiMask_ShowingOutsideHidesWhatLiesInsideItsRectangle) {
    GameObject& maskObject = GameObject::Create("Mask");
    auto& mask = maskObject.AddComponent<engine::UiMask>();
    // Turns the clip inside out: the same rectangle, pixels 40..60, becomes a hole in the content.
    // The points checked are those of the ordinary mask with the outcomes swapped.
    mask.SetShowsOutside(true);
    mask.SetMaskSize({0.2f, 0.2f});
    mask.Build();
    Box("Content", {-0.4f, -0.4f, 0.8f, 0.8f}, Color::white(), &maskObject);
    CairoPainter& p = Draw();
    EXPECT_TRUE(IsBlack(p.Pixel(50, 50)));
    EXPECT_TRUE(Near(p.Pixel(30, 50), Color::white()));
    EXPECT_TRUE(Near(p.Pixel(50, 70), Color::white()));
    // Outside the content itself nothing is drawn either.
    EXPECT_TRUE(IsBlack(p.Pixel(5, 5)));
}

TEST_F(DisplayTest, ScrollArea_ClipsWhatIsBelowIt) {
    GameObject& areaObject = GameObject::Create("Area");
    auto& area = areaObject.AddComponent<engine::ScrollArea>();
    Box("Content", {-0.4f, -0.4f, 0.8f, 0.8f}, Color::white(), &areaObject);
    // A rectangle never set is empty: nothing of the content shows.
    {
        // Kept in a scope of its own because the next Draw replaces the painter this refers to.
        CairoPainter& blank = Draw();
        for (int y = 0; y < kSize; y += 5)
            for (int x = 0; x < kSize; x += 5) ASSERT_TRUE(IsBlack(blank.Pixel(x, y))) << x << "," << y;
    }
    // Pixels 40..60 both ways; the content covers 10..90, so (30, 50) and (50, 70) belong to the
    // content but lie outside the area.
    area.SetRect({-0.1f, -0.1f, 0.2f, 0.2f});
    CairoPainter& p = Draw();
    EXPECT_TRUE(Near(p.Pixel(50, 50), Color::white()));
    EXPECT_TRUE(IsBlack(p.Pixel(30, 50)));
    EXPECT_TRUE(IsBlack(p.Pixel(50, 70)));
    // Told not to clip, its content draws whole, also when the area's rectangle is empty.
    area.SetClipsContent(false);
    EXPECT_TRUE(Near(Draw().Pixel(30, 50), Color::white()));
    // The same empty rectangle that hid everything at the start of the test hides nothing now that
    // clipping is off.
    area.SetRect({});
    EXPECT_TRUE(Near(Draw().Pixel(50, 50), Color::white()));
}

TEST_F(DisplayTest, CanvasGroup_HalfAlphaHalvesAWhiteBoxOverBlack) {
    GameObject& group = GameObject::Create("Group");
    auto& canvasGroup = group.AddComponent<engine::CanvasGroup>();
    Box("Box", {-0.3f, -0.3f, 0.6f, 0.6f}, Color::white(), &group);
    EXPECT_TRUE(Near(Draw().Pixel(50, 50), Color::white()));
    canvasGroup.SetAlpha(0.5f);
    // White at alpha 0.5 over black gives 0.5 in each channel.
    const Color half = Draw().Pixel(50, 50);
    EXPECT_NEAR(half.r, 0.5f, 0.01f);
    EXPECT_NEAR(half.b, 0.5f, 0.01f);
    // Groups below groups multiply.
    GameObject& inner = GameObject::Create("Inner", &group);
    inner.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    // Moved to x = 0.3, the inner box covers pixels 70..90 and the outer one 20..80. Column 85
    // thus shows the inner box over plain black, where 0.5 × 0.5 leaves 0.25. Over the outer box
    // the two would blend and hide the product.
    Box("Inner box", {-0.1f, -0.1f, 0.2f, 0.2f}, Color::white(), &inner).transform().SetLocalPosition({0.3f, 0, 0});
    EXPECT_NEAR(Draw().Pixel(85, 50).r, 0.25f, 0.01f);
}

TEST_F(DisplayTest, NotDrawn_InactiveDisabledCulledOrHidden) {
    engine::LayerMask::SetLayerName(9, "DisplayTestHidden");
    // The names choose the branches below; the last one falls into the final else, so a new case
    // needs its own branch before that.
    const char* cases[] = {"inactive child", "disabled renderer", "culled layer", "hidden label", "stopped particles"};
    for (const char* name : cases) {
        SCOPED_TRACE(name);
        GameObject& parent = GameObject::Create("Parent");
        GameObject& child = GameObject::Create("Child", &parent);
        // A string, so that == compares the text and not the pointers.
        const std::string what = name;
        if (what == "inactive child") {
            child.AddComponent<engine::SpriteView>().SetRect({-0.3f, -0.3f, 0.6f, 0.6f});
            child.SetActive(false);
        } else if (what == "disabled renderer") {
            Box("Box", {-0.3f, -0.3f, 0.6f, 0.6f}, Color::white(), &child).SetEnabled(false);
        } else if (what == "culled layer") {
            child.AddComponent<engine::SpriteView>().SetRect({-0.3f, -0.3f, 0.6f, 0.6f});
            child.SetLayer(9);
            // The mask stays on the cameras for the cases that follow, whose objects are not put
            // on layer 9.
            for (engine::Camera* camera : engine::Camera::allCameras())
                camera->SetCullingMask(~engine::LayerMask::Bit(9));
        } else if (what == "hidden label") {
            auto& label = child.AddComponent<engine::Label>("Hidden");
            label.SetVisible(false);
        } else {
            auto& particles = child.AddComponent<engine::ParticleSystem>();
            // Started and then stopped, so the system has been playing before it must draw
            // nothing.
            particles.Play();
            particles.Stop();
        }
        CairoPainter& p = Draw();
        // Samples every third pixel both ways instead of a single point, since a case may fail by
        // drawing anywhere. The first sample with ink ends the test.
        for (int y = 0; y < kSize; y += 3)
            for (int x = 0; x < kSize; x += 3) ASSERT_TRUE(IsBlack(p.Pixel(x, y))) << x << "," << y;
        engine::DestroyImmediate(&parent);
    }
}

TEST_F(DisplayTest, Particles_DrawAMarkerWhilePlaying) {
    auto& particles = GameObject::Create("Sparks").AddComponent<engine::ParticleSystem>();
    // Looping, so the system doesn't run out; the marker has to show right after Play, at the
    // object's place in the centre.
    particles.loop = true;
    particles.Play();
    EXPECT_FALSE(IsBlack(Draw().Pixel(50, 50)));
}

TEST_F(DisplayTest, MissingTexture_LogsOnceAndDrawsABox) {
    GameObject& object = GameObject::Create("Blank");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    // Every byte is 0, alpha included, so the picture is fully clear. Drawn as it is it would
    // leave the background black, so ink at the centre can only come from the box that replaces
    // it.
    auto blank = std::make_shared<engine::Texture2D>(40, 40, std::vector<std::uint8_t>(40 * 40 * 4, 0));
    auto sprite = engine::Sprite::Create(blank, {0, 0, 40, 40}, {0.5f, 0.5f});
    // The name serves to find the message in the log.
    sprite->SetName("blank_sprite");
    renderer.SetSprite(sprite);
    EXPECT_FALSE(IsBlack(Draw().Pixel(50, 50)));
    // A second draw, without which a message repeated on every frame would go unnoticed.
    Draw();
    EXPECT_EQ(log.CountContaining("blank_sprite"), 1u);
}

TEST_F(DisplayTest, MissingFonts_LabelsDrawAsBoxes) {
    // The fonts folder is set for the whole program, so it has to be put back for later tests. The
    // checks in between are EXPECTs, which let the test go on to the lines that restore it; an
    // ASSERT would return before them.
    const std::filesystem::path saved = engine::Paths::FontsDir();
    engine::Paths::SetFontsDir(tempDir() / "no-fonts");
    // Makes the text layout take up the changed folder. The same call after the folder is restored
    // brings the real fonts back.
    engine::TextLayout::Reload();
    GameObject::Create("Text").AddComponent<engine::Label>("Hello").SetRect({-0.3f, -0.2f, 0.6f, 0.4f});
    EXPECT_FALSE(IsBlack(Draw().Pixel(50, 50)));
    EXPECT_EQ(log.CountContaining("no fonts"), 1u);
    engine::Paths::SetFontsDir(saved);
    engine::TextLayout::Reload();
}

TEST_F(DisplayTest, Capture_WritesAPictureOfTheScreensSize) {
    ViewBox("Box", {-1, -1, 2, 2}, Color::white());
    const std::filesystem::path file = tempDir() / "shot.png";
    ASSERT_TRUE(engine::Display::Capture(file));
    std::string error;
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = engine::Texture2D::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), &error);
    ASSERT_NE(texture, nullptr) << error;
    // A capture has the size of the screen, not the kSize of the painter used by the other tests.
    EXPECT_EQ(texture->width(), engine::Screen::width());
    EXPECT_EQ(texture->height(), engine::Screen::height());
    // A folder that doesn't exist is reported by the return value.
    EXPECT_FALSE(engine::Display::Capture(tempDir() / "no" / "such" / "folder" / "shot.png"));
}

// Reads the whole file and decodes it to four bytes a pixel. A file that can't be decoded records
// a failure and gives an empty list, so callers comparing two results should check the size of one
// first.
std::vector<std::uint8_t> DecodedPixels(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto texture = engine::Texture2D::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), &error);
    EXPECT_NE(texture, nullptr) << error;
    return texture ? texture->pixels() : std::vector<std::uint8_t>();
}

// The file to the letter, as a strict reader takes it: every chunk's CRC, and the IDAT chunks one
// zlib stream that ends where they end with the right check (the image decoder stops reading once
// it has the rows, and never looks at the check).
void ExpectWellFormedPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The signature takes the first 8 bytes and the chunks follow it. A failed ASSERT leaves this
    // function only; the calling test carries on.
    ASSERT_GE(bytes.size(), 8u);
    std::vector<unsigned char> stream;
    // PNG stores its numbers with the highest byte first. The caller must make sure that four
    // bytes are there.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    };
    std::size_t at = 8;
    bool ended = false;
    // Apart from its data a chunk takes 12 bytes: length, type and CRC, four each. The condition
    // makes the length and type readable, and the assertion inside then makes sure that the data
    // and CRC are there before they are read. A header chunk with 13 bytes of data takes 25, so
    // the next one starts at 33.
    while (at + 12 <= bytes.size() && !ended) {
        const std::uint32_t size = be32(at);
        ASSERT_LE(at + 12 + size, bytes.size());
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        // The CRC covers the type and the data but not the length, hence the start at at + 4 and
        // the 4 + size bytes.
        const uLong crc = crc32(0, &bytes[at + 4], 4 + size);
        EXPECT_EQ(crc, be32(at + 8 + size)) << type;
        // The data of all IDAT chunks is joined in file order, since the zlib stream may be cut
        // anywhere between them.
        if (type == "IDAT") stream.insert(stream.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
                                          bytes.begin() + static_cast<std::ptrdiff_t>(at + 8 + size));
        ended = type == "IEND";
        at += 12 + size;
    }
    EXPECT_TRUE(ended);
    // Nothing may follow the IEND chunk.
    EXPECT_EQ(at, bytes.size());
    // Zeroed, which gives zlib null allocator fields and so its default allocators.
    z_stream z{};
    ASSERT_EQ(inflateInit(&z), Z_OK);
    // Refilled from the start on every round: the unpacked bytes are thrown away, as only the
    // state of the stream matters here.
    std::vector<unsigned char> out(1 << 16);
    z.next_in = stream.data();
    z.avail_in = static_cast<uInt>(stream.size());
    int result = Z_OK;
    // inflate returns Z_OK while it makes progress and Z_STREAM_END once the end is reached and
    // the check agrees. A wrong check or a stream cut short gives an error code, which also ends
    // the loop and fails the comparison below.
    while (result == Z_OK) {
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        result = inflate(&z, Z_NO_FLUSH);
    }
    EXPECT_EQ(result, Z_STREAM_END) << (z.msg ? z.msg : "");
    // Input left over would mean bytes after the end of the stream.
    EXPECT_EQ(z.avail_in, 0u);
    inflateEnd(&z);
}

// The picture file decodes to exactly the pixels Cairo's own PNG writer gives, opaque or with
// translucent and clear parts (edges drawn at fractional positions give every alpha).
// Items of two clipped areas and an unclipped one interleaved by depth: each keeps its own clip
// however the sorted list alternates between them.
TEST_F(DisplayTest, ScrollAreas_InterleavedByDepthEachClipsOnlyItsOwnContent) {
    // Makes a scroll area and returns its object, to serve as the parent of the content it clips.
    auto area = [](const char* name, Rect rect) -> GameObject& {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<engine::ScrollArea>().SetRect(rect);
        return object;
    };
    // Pixels 5..35 across and 40..60 down; the right area takes 65..95 across on the same rows.
    GameObject& left = area("Left", {-0.45f, -0.1f, 0.3f, 0.2f});
    GameObject& right = area("Right", {0.15f, -0.1f, 0.3f, 0.2f});
    // The depths order the items left, unclipped, right, left, so the clip has to change at every
    // step and the left one has to come back after others were used. The boxes reach from row 5 to
    // 95, well past their areas, except the last, which stops at row 50.
    ViewBox("Left low", {-0.45f, -0.45f, 0.3f, 0.9f}, Color::red(), &left).SetDepth(1);
    ViewBox("Middle", {-0.1f, -0.45f, 0.2f, 0.9f}, Color::green(), nullptr).SetDepth(2);
    ViewBox("Right", {0.15f, -0.45f, 0.3f, 0.9f}, Color{0, 0, 1, 1}, &right).SetDepth(3);
    ViewBox("Left high", {-0.45f, 0.0f, 0.3f, 0.45f}, Color{0, 0, 1, 1}, &left).SetDepth(4);
    CairoPainter& p = Draw();
    struct Case {
        int x, y;
        char colour;  // 0: black
    };
    // In the left area row 55 shows the red box and row 45 the blue one in front of it. Rows 20
    // and 80 are cut off in both areas, while the middle box, below no area, shows there.
    for (const Case& c : std::vector<Case>{{20, 55, 'r'},
                                           {20, 45, 'b'},
                                           {20, 20, 0},
                                           {20, 80, 0},
                                           {50, 20, 'g'},
                                           {50, 80, 'g'},
                                           {80, 50, 'b'},
                                           {80, 20, 0},
                                           {80, 80, 0}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const Color pixel = p.Pixel(c.x, c.y);
        if (c.colour == 0) {
            EXPECT_TRUE(IsBlack(pixel));
        } else {
            // Needed beside the check of the channel, because Dominant answers 'r' for black.
            EXPECT_FALSE(IsBlack(pixel));
            EXPECT_EQ(Dominant(pixel), c.colour);
        }
    }
}

TEST_F(DisplayTest, SavePng_DecodesToTheSamePixelsAsCairosWriter) {
    // Opaque, translucent from the first row, and opaque but for the last pixel; rows of a few
    // pixels and rows whose pixels go four at a time with none, one, two or three left over; and
    // pictures large enough to be compressed in bands side by side.
    struct Case {
        Color background;
        bool lastPixelClear;
        // 203 is 4 × 50 + 3, so three pixels of each row are left over after groups of four.
        // Widths 5 and 201 leave one, 202 leaves two and 200 none.
        int width = 203;
        int height = 67;
    };
    for (const Case& c : {Case{Color::black(), false}, Case{Color::clear(), false}, Case{Color::black(), true},
                          Case{Color::black(), false, 5}, Case{Color::black(), true, 5}, Case{Color::black(), false, 200},
                          Case{Color::black(), true, 201}, Case{Color::black(), true, 202},
                          Case{Color::black(), false, 1203, 301}, Case{Color::clear(), false, 1203, 301},
                          Case{Color::black(), true, 1203, 301}}) {
        SCOPED_TRACE(std::to_string(c.background.a) + (c.lastPixelClear ? " last pixel clear " : " ") +
                     std::to_string(c.width) + "x" + std::to_string(c.height));
        CairoPainter painter(c.width, c.height);
        painter.Clear(c.background);
        // Twelve filled and twelve outlined rectangles, stepping to the right. The fills rise in
        // alpha from 0.15 to 0.92 and overlap, so partly covered edges and blends of several
        // colours both occur.
        for (int i = 0; i < 12; ++i) {
            const float f = static_cast<float>(i);
            painter.FillRect({3.3f + 15.7f * f, 2.6f + 3.1f * f, 21.45f, 30.2f},
                             Color{0.1f * f, 1 - 0.08f * f, 0.5f, 0.15f + 0.07f * f});
            painter.StrokeRect({1.5f + 16.2f * f, 40.25f, 13.3f, 20.7f}, Color{1, 0.3f, 0.05f * f, 0.6f}, 1.7f);
        }
        if (c.lastPixelClear) {
            // Cairo has to finish its pending drawing before the pixels are touched directly, and
            // has to be told afterwards that they changed, which the call to mark_dirty does.
            cairo_surface_flush(painter.surface());
            unsigned char* data = cairo_image_surface_get_data(painter.surface());
            const int stride = cairo_image_surface_get_stride(painter.surface());
            // The stride counts bytes and may be more than four times the width, so the row is
            // found in bytes before the cast to whole pixels. Zero clears colour and alpha alike.
            // As the very last pixel it is the one a search for transparency reaches last.
            reinterpret_cast<std::uint32_t*>(data + (c.height - 1) * stride)[c.width - 1] = 0;
            cairo_surface_mark_dirty(painter.surface());
        }
        const std::filesystem::path ours = tempDir() / "ours.png";
        const std::filesystem::path cairos = tempDir() / "cairos.png";
        ASSERT_TRUE(painter.SavePng(ours));
        cairo_surface_flush(painter.surface());
        ASSERT_EQ(cairo_surface_write_to_png(painter.surface(), cairos.c_str()), CAIRO_STATUS_SUCCESS);
        const std::vector<std::uint8_t> expected = DecodedPixels(cairos);
        // Makes sure that the reference was really decoded. Two failed decodes would both be empty
        // and compare as equal.
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4u);
        EXPECT_TRUE(DecodedPixels(ours) == expected);
        ExpectWellFormedPng(ours);
    }
}

// Pictures taken one after another show what the screen shows at each, not what was drawn before.
TEST_F(DisplayTest, Capture_EachPictureShowsOnlyTheScreenAtThatTime) {
    // Twice the size of the one-unit view in height, so the first picture has plenty of ink that
    // could linger in the second.
    GameObject& box = ViewBox("Box", {-1, -1, 2, 2}, Color::white()).gameObject();
    const std::filesystem::path first = tempDir() / "first.png";
    ASSERT_TRUE(engine::Display::Capture(first));
    box.SetActive(false);
    const std::filesystem::path second = tempDir() / "second.png";
    ASSERT_TRUE(engine::Display::Capture(second));
    const std::vector<std::uint8_t> shown = DecodedPixels(first);
    const std::vector<std::uint8_t> empty = DecodedPixels(second);
    ASSERT_EQ(shown.size(), empty.size());
    // The first picture must differ from the empty one, or the check below would prove nothing
    // about leftovers.
    EXPECT_NE(shown, empty);
    // n counts the bytes in order: numbers 3, 7, 11 and so on are alpha and must be 255, the rest
    // colour and must be 0. The empty screen is therefore opaque black and not clear.
    EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [n = 0](std::uint8_t v) mutable {
        return (n++ % 4 == 3) ? v == 255 : v == 0;
    }));
}

// An object flattened to no size (a scale of 0 on either axis, as a tween or an empty bar leaves
// it) draws nothing, and what is drawn after it still lands.
TEST_F(DisplayTest, FlattenedObject_DrawsNothingAndLeavesTheRestDrawn) {
    // A scale of 0 has no inverse, and Cairo puts a context given such a matrix into an error
    // state in which later drawing does nothing. The box drawn afterwards shows that this state
    // was not reached or did not last.
    for (const engine::Vector3 scale : {engine::Vector3{0, 1, 1}, engine::Vector3{1, 0, 1}, engine::Vector3{0, 0, 1}}) {
        SCOPED_TRACE(std::to_string(scale.x) + "x" + std::to_string(scale.y));
        GameObject& flat = GameObject::Create("Flat");
        flat.transform().SetLocalScale(scale);
        // Further back, so drawn first; then a red box beside it.
        flat.transform().SetLocalPosition({-0.25f, 0, 1});
        // At full scale this would cover pixels 10..40, well inside the columns checked for ink
        // below.
        flat.AddComponent<engine::SpriteView>().SetRect({-0.15f, -0.4f, 0.3f, 0.8f});
        engine::SpriteView& after = ViewBox("After", {0.1f, -0.2f, 0.3f, 0.4f}, Color::red());
        CairoPainter& p = Draw();
        // The second box covers pixels 60..90: column 60 is its outline in full red, column 75 its
        // darker inside.
        EXPECT_TRUE(Near(p.Pixel(60, 50), Color::red()));
        EXPECT_EQ(Dominant(p.Pixel(75, 50)), 'r');
        EXPECT_FALSE(IsBlack(p.Pixel(75, 50)));
        for (int y = 0; y < kSize; y += 3)
            for (int x = 0; x < 55; x += 3) ASSERT_TRUE(IsBlack(p.Pixel(x, y))) << x << "," << y;
        engine::DestroyImmediate(&flat);
        engine::DestroyImmediate(&after.gameObject());
    }
}

}  // namespace
