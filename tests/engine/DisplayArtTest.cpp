// How the display draws art that templates share: sprites known by name at their record's size, a
// sprite that draws nothing for want of a size counted as missing, stretched sliced sprites keeping
// their borders, art with borders drawn stretched whole reported, and tabs showing which one is
// selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/CairoPainter.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/SpriteCollection.h"
#include "engine/Texture.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "support/EngineTest.h"

using engine::CairoPainter;
using engine::Color;
using engine::GameObject;

namespace {

constexpr int kSize = 100;

// A 100 × 100 picture of the world from (-0.5, -0.5) to (0.5, 0.5): a world unit is 100 pixels.
class DisplayArtTest : public testsupport::EngineTest {
  protected:
    DisplayArtTest() {
        GameObject::Create("Camera").AddComponent<engine::Camera>().SetOrthographicSize(0.5f);
        collection_ = FramedCollection();
        engine::SpriteView::SetArtByName([this](const std::string& name) -> engine::SpriteCollectionPtr {
            return collection_->Find(name) ? collection_ : nullptr;
        });
    }
    ~DisplayArtTest() override { engine::SpriteView::SetArtByName(nullptr); }

    CairoPainter& Draw() {
        painter_ = std::make_unique<CairoPainter>(kSize, kSize);
        engine::Display::Draw(*painter_);
        return *painter_;
    }

    // One 20 × 20 sprite "frame" with 5-texel borders: blue borders around a white centre.
    static engine::SpriteCollectionPtr FramedCollection() {
        auto collection = std::make_shared<engine::SpriteCollection>();
        collection->name = "Frames";
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool border = x < 5 || x >= 15 || y < 5 || y >= 15;
                const std::uint8_t v = border ? 0 : 255;
                for (std::uint8_t c : {v, v, std::uint8_t(255), std::uint8_t(255)}) rgba.push_back(c);
            }
        collection->textures.push_back(std::make_shared<engine::Texture2D>(20, 20, std::move(rgba)));
        engine::SpriteDefinition frame;
        frame.name = "frame";
        frame.width = 20;
        frame.height = 20;
        frame.borders = {0.25f, 0.25f, 0.25f, 0.25f};
        frame.textureId = 0;
        frame.region = {0, 0, 20, 20};
        collection->sprites.push_back(frame);
        // A 2 × 1 sprite "half" without borders: red on the left, green on the right.
        std::vector<std::uint8_t> half{255, 0, 0, 255, 0, 255, 0, 255};
        collection->textures.push_back(std::make_shared<engine::Texture2D>(2, 1, std::move(half)));
        engine::SpriteDefinition plain;
        plain.name = "half";
        plain.width = 2;
        plain.height = 1;
        plain.textureId = 1;
        plain.region = {0, 0, 2, 1};
        collection->sprites.push_back(plain);
        return collection;
    }

    static bool Near(Color a, Color b, float tolerance = 0.05f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    static bool IsBlack(Color c) { return c.r < 0.02f && c.g < 0.02f && c.b < 0.02f; }
    static constexpr Color kBlue{0, 0, 1, 1};

    engine::SpriteCollectionPtr collection_;
    std::unique_ptr<CairoPainter> painter_;
};

// An icon that its template gives no size draws at the size of its record (20 texels: 20 pixels),
// as one that holds its collection does.
TEST_F(DisplayArtTest, SpriteByName_WithoutARectangleDrawsAtItsRecordsSize) {
    GameObject::Create("Icon").AddComponent<engine::SpriteView>("frame");
    CairoPainter& p = Draw();
    EXPECT_TRUE(Near(p.Pixel(50, 50), Color::white()));
    EXPECT_TRUE(Near(p.Pixel(42, 50), kBlue));
    EXPECT_TRUE(Near(p.Pixel(57, 50), kBlue));
    EXPECT_TRUE(IsBlack(p.Pixel(38, 50)));
    EXPECT_TRUE(IsBlack(p.Pixel(62, 50)));
    EXPECT_EQ(engine::Display::LastMissingArt().missing, 0);
    // The picture's report of what it drew: the sprite's object, name and pixels.
    const auto& drawn = engine::Display::LastDrawnSprites();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].path, "/Icon");
    EXPECT_EQ(drawn[0].sprite, "frame");
    EXPECT_NEAR(drawn[0].pixels.x, 40, 0.01);
    EXPECT_NEAR(drawn[0].pixels.y, 40, 0.01);
    EXPECT_NEAR(drawn[0].pixels.width, 20, 0.01);
    EXPECT_NEAR(drawn[0].pixels.height, 20, 0.01);
    EXPECT_FALSE(drawn[0].clipped);
}

// A sprite that draws nothing for want of a size counts as missing art, named; one with a size
// and art does not.
TEST_F(DisplayArtTest, MissingArt_CountsASpriteThatHasNoSize) {
    GameObject::Create("Drawn").AddComponent<engine::SpriteView>("frame").SetSize({0.2f, 0.2f});
    GameObject::Create("Sizeless").AddComponent<engine::SpriteView>("icon_unknown");
    Draw();
    const engine::Display::ArtReport report = engine::Display::LastMissingArt();
    EXPECT_EQ(report.missing, 1);
    EXPECT_EQ(report.names, std::vector<std::string>{"icon_unknown"});
}

// A plain sprite that its template declares sliced keeps its 5-texel borders however far it is
// stretched; undeclared, the borders grow with the rectangle.
TEST_F(DisplayArtTest, DeclaredSliced_StretchedSpriteKeepsItsBorderWidth) {
    const struct {
        bool sliced;
        float width;
        int border;  // pixels of blue at the left edge
    } cases[] = {{true, 0.6f, 5}, {true, 0.9f, 5}, {false, 0.8f, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sliced) + " " + std::to_string(c.width));
        auto& view = GameObject::Create("Panel").AddComponent<engine::SpriteView>("frame");
        view.SetSliced(c.sliced);
        view.SetSize({c.width, 0.8f});
        CairoPainter& p = Draw();
        // The picture's report names the undeclared one stretched, the declared ones not.
        ASSERT_EQ(engine::Display::LastDrawnSprites().size(), 1u);
        EXPECT_EQ(engine::Display::LastDrawnSprites()[0].stretched, !c.sliced);
        const int left = 50 - static_cast<int>(std::lround(c.width * 50));
        // Clear of the band where the stretched texels blend.
        const int margin = c.sliced ? 2 : 8;
        EXPECT_TRUE(Near(p.Pixel(left + c.border - margin, 50), kBlue));
        EXPECT_TRUE(Near(p.Pixel(left + c.border + margin, 50), Color::white()));
        engine::DestroyImmediate(&view.gameObject());
    }
}

// Art with borders drawn whole counts as stretched only when its rectangle is more than a fifth
// away from its record's size (20 texels: 0.2 units) in either direction.
TEST_F(DisplayArtTest, StretchedArt_IsArtWithBordersDrawnWholeAtAnotherSize) {
    const struct {
        const char* sprite;
        engine::Vector2 size;
        bool stretched;
    } cases[] = {{"frame", {0.2f, 0.2f}, false},
                 {"frame", {0.23f, 0.18f}, false},
                 {"frame", {0.3f, 0.2f}, true},
                 {"frame", {0.2f, 0.1f}, true},
                 {"half", {0.8f, 0.1f}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " " + std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
        auto& view = GameObject::Create("Art").AddComponent<engine::SpriteView>(c.sprite);
        view.SetSize(c.size);
        Draw();
        ASSERT_EQ(engine::Display::LastDrawnSprites().size(), 1u);
        EXPECT_EQ(engine::Display::LastDrawnSprites()[0].stretched, c.stretched);
        engine::DestroyImmediate(&view.gameObject());
    }
}

// Art without borders that a template declares sliced draws as a plain sprite: mirrored when the
// sprite says so.
TEST_F(DisplayArtTest, DeclaredSliced_ArtWithoutBordersStillMirrors) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        auto& view = GameObject::Create("Portrait").AddComponent<engine::SpriteView>("half");
        view.SetSliced(true);
        view.SetSize({0.8f, 0.4f});
        view.SetFlipX(flip);
        CairoPainter& p = Draw();
        const Color left = p.Pixel(20, 50), right = p.Pixel(80, 50);
        EXPECT_GT(flip ? left.g : left.r, 0.9f);
        EXPECT_GT(flip ? right.r : right.g, 0.9f);
        engine::DestroyImmediate(&view.gameObject());
    }
}

// Tabs show as their toggles say: the selected tab's art at full colour, the others darker; a
// toggle on its own (a switch) is not shaded.
TEST_F(DisplayArtTest, Tabs_TheSelectedTabIsBrighterThanTheOthers) {
    GameObject& tabs = GameObject::Create("Tabs");
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 2; ++i) {
        GameObject& tab = GameObject::Create(i == 0 ? "First" : "Second", &tabs);
        tab.transform().SetLocalPosition({i == 0 ? -0.25f : 0.25f, 0.2f, 0});
        toggles.push_back(&tab.AddComponent<engine::Toggle>());
        GameObject::Create("Background", &tab)
            .AddComponent<engine::SpriteView>("frame")
            .SetSize({0.2f, 0.2f});
        group.Add(*toggles.back());
    }
    GameObject& single = GameObject::Create("Switch");
    single.transform().SetLocalPosition({0, -0.25f, 0});
    single.AddComponent<engine::Toggle>();
    GameObject::Create("Background", &single).AddComponent<engine::SpriteView>("frame").SetSize({0.2f, 0.2f});

    for (int selected : {0, 1}) {
        SCOPED_TRACE(selected);
        group.Select(selected, false);
        CairoPainter& p = Draw();
        const Color on = p.Pixel(selected == 0 ? 25 : 75, 30), off = p.Pixel(selected == 0 ? 75 : 25, 30);
        EXPECT_TRUE(Near(on, Color::white()));
        EXPECT_LT(off.r, 0.7f);
        EXPECT_GT(off.r, 0.3f);
        EXPECT_TRUE(Near(p.Pixel(50, 75), Color::white()));
    }
}

}  // namespace
