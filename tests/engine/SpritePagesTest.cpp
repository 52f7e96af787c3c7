/*
 * Checks how sprites get their pictures from page textures, from bundle bytes to drawn pixels.
 * Helpers build small PNG pages with known colours and pack them in memory beside a JSON sprite
 * collection. The tests load the collection, hand it to sprite views, draw through the fixture's
 * camera into a 100 x 100 picture and read single pixels back. They also cover refused placements,
 * decoding and release of pages, pages that cannot be used, art found by name, and a camera that
 * fills only part of the picture.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PngBytes.h"
#include "engine/Asset.h"
#include "engine/AssetBundle.h"
#include "engine/AssetCodec.h"
#include "engine/CairoPainter.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/SpriteCollection.h"
#include "engine/SpriteKinds.h"
#include "engine/UiSpriteView.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::GameObject;
using engine::Rect;

namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// A page of w × h texels whose colour each texel takes from `colour(x, y)`, as PNG bytes.
template <class F>
std::string Png(int w, int h, F colour) {
    std::vector<std::uint8_t> rgba;
    // Texels are appended row by row, x running fastest, four bytes each, which is the layout the
    // encoder is given along with w and h.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = colour(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    const std::vector<std::byte> png = pngbytes::Png(w, h, rgba);
    // The length is passed explicitly because PNG data contains zero bytes, and a string built
    // from the pointer alone would end at the first of them.
    return {reinterpret_cast<const char*>(png.data()), png.size()};
}

// 8 × 4 texels: the left half red, the right half green.
std::string RedGreenPage() {
    return Png(8, 4, [](int x, int) { return x < 4 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255}; });
}

// Red and green are the two halves of one page. Green also sets a pivot, while bare names no page
// at all and so covers the default placement.
const char* kIcons = R"({"guid": "0123456789abcdef0123456789abcdef", "pages": ["Icons.page0"], "sprites": [
    {"name": "red", "width": 4, "height": 4, "page": 0, "region": [0, 0, 4, 4]},
    {"name": "green", "width": 4, "height": 4, "page": 0, "region": [4, 0, 4, 4], "pivot": [0, 1]},
    {"name": "bare", "width": 4, "height": 4}]})";

// With a null page the bundle leaves the texture out while the collection still names it, which is
// how the missing page case is made. The helper returns a value, so it can only use EXPECT; the
// fatal ASSERT macros need a void function.
std::shared_ptr<engine::AssetBundle> IconsBundle(const std::string* page) {
    engine::AssetBundleWriter writer;
    writer.AddRaw("Icons", engine::AssetType::SpriteCollection, kIcons);
    if (page) writer.AddRaw("Icons.page0", engine::AssetType::Texture, *page);
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes(), "icons.bundle", &error);
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

class SpritePagesTest : public testsupport::EngineTest {
  protected:
    SpritePagesTest() {
        // An orthographic size of 0.5 is half the view's height, so the view is one unit high and
        // a unit covers 100 pixels of the picture.
        GameObject::Create("Camera").AddComponent<engine::Camera>().SetOrthographicSize(0.5f);
    }
    // The lookup is static and would outlive the test that set it. Clearing it also drops whatever
    // the lookup captured, such as a collection.
    ~SpritePagesTest() override { engine::SpriteView::SetArtByName(nullptr); }

    // 100 × 100 pixels over the world from (-0.5, -0.5) to (0.5, 0.5), y up.
    engine::CairoPainter& Draw() {
        // Each call replaces the painter, so a reference returned by an earlier Draw is no longer
        // valid after the next one. The member keeps the latest picture alive while a test reads
        // its pixels.
        painter_ = std::make_unique<engine::CairoPainter>(100, 100);
        engine::Display::Draw(*painter_);
        return *painter_;
    }
    // Alpha is not compared. The tolerance of 0.05 per channel is about 12 steps of 255, far less
    // than the distance between the colours used here.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    }

    std::unique_ptr<engine::CairoPainter> painter_;
};

TEST_F(SpritePagesTest, CollectionFromABundle_GivesEachSpriteItsPageRegionAndPivot) {
    const std::string page = RedGreenPage();
    auto bundle = IconsBundle(&page);
    auto icons = bundle->LoadAsset<engine::SpriteCollection>("Icons");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->pageNames, std::vector<std::string>{"Icons.page0"});
    // The textures list is empty until the collection's data is initialised, so this call has to
    // come before the list is indexed.
    icons->PlatformInstance();
    ASSERT_EQ(icons->textures.size(), 1u);
    ASSERT_TRUE(icons->textures[0]);
    EXPECT_EQ(icons->textures[0]->width(), 8);
    struct Case {
        const char* name;
        int page;
        Rect region;
        engine::Vector2 pivot;
        Color texel;  // the page's colour inside the region
    };
    // A page of -1 with an empty region stands for a sprite without a page, and the centre pivot
    // is what a sprite gets when it gives none.
    for (const Case& c : {Case{"red", 0, {0, 0, 4, 4}, {0.5f, 0.5f}, Color::red()},
                          Case{"green", 0, {4, 0, 4, 4}, {0, 1}, Color::green()},
                          Case{"bare", -1, {}, {0.5f, 0.5f}, Color::clear()}}) {
        SCOPED_TRACE(c.name);
        const engine::SpriteDefinition* sprite = icons->Find(c.name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->textureId, c.page);
        EXPECT_EQ(sprite->region.x, c.region.x);
        EXPECT_EQ(sprite->region.width, c.region.width);
        EXPECT_EQ(sprite->pivot.x, c.pivot.x);
        EXPECT_EQ(sprite->pivot.y, c.pivot.y);
        if (c.page >= 0) {
            // One texel in from the region's left edge: x is 1 for red and 5 for green, which lie
            // on opposite sides of the page's colour change at x = 4. The row does not matter, as
            // the colours vary only with x.
            const Color texel = icons->textures[0]->GetPixel(static_cast<int>(c.region.x) + 1, 1);
            EXPECT_TRUE(Near(texel, c.texel));
        }
    }
    // The pivot places the bounds: the green sprite hangs from its upper left corner.
    EXPECT_EQ(icons->Find("green")->bounds().x, 0);
    // The sprite is 4 texels high at 0.01 units each. With the pivot at the top, its bounds reach
    // from -0.04 up to 0.
    EXPECT_NEAR(icons->Find("green")->bounds().y, -0.04f, 1e-6f);
    // Written again, the collection reads the same.
    std::string error;
    // DecodeAsset returns the general asset type. The static cast is valid because a sprite
    // collection was asked for, and it keeps a null result null for the check that follows.
    auto again = std::static_pointer_cast<engine::SpriteCollection>(
        engine::DecodeAsset(engine::AssetType::SpriteCollection, "Icons", engine::EncodeAsset(*icons), error));
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->pageNames, icons->pageNames);
    EXPECT_EQ(again->Find("green")->region.x, 4);
    EXPECT_EQ(again->Find("green")->pivot.y, 1);
    EXPECT_EQ(again->Find("bare")->textureId, -1);
}

TEST_F(SpritePagesTest, BadPlacement_DoesNotRead) {
    struct Case {
        const char* what;
        const char* sprite;
    };
    // Each document lists one page, so 0 is the only valid index and 1 is just past the end. The
    // value -1 means no page, but other negative numbers such as -3 are refused.
    for (const Case& c : {Case{"a page the collection lacks", R"({"name": "a", "page": 1, "region": [0, 0, 4, 4]})"},
                          Case{"a negative region", R"({"name": "a", "page": 0, "region": [-1, 0, 4, 4]})"},
                          Case{"an empty region", R"({"name": "a", "page": 0, "region": [0, 0, 0, 4]})"},
                          Case{"a bad page", R"({"name": "a", "page": -3})"}}) {
        SCOPED_TRACE(c.what);
        const std::string doc = std::string(R"({"pages": ["p0"], "sprites": [)") + c.sprite + "]}";
        std::string error;
        EXPECT_FALSE(engine::DecodeAsset(engine::AssetType::SpriteCollection, "Bad", doc, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SpritePagesTest, Page_IsDecodedOnceForAllItsSpritesAndReleasedOnUnload) {
    const std::string page = RedGreenPage();
    auto bundle = IconsBundle(&page);
    auto icons = bundle->LoadAsset<engine::SpriteCollection>("Icons");
    ASSERT_TRUE(icons);
    // The collection keeps its pages' bytes: the bundle may close first.
    bundle->Unload(false);
    auto& red = GameObject::Create("Red").AddComponent<engine::SpriteView>();
    auto& green = GameObject::Create("Green").AddComponent<engine::SpriteView>();
    ASSERT_TRUE(red.SetSprite(icons, "red"));
    ASSERT_TRUE(green.SetSprite(icons, "green"));
    Draw();
    Draw();
    EXPECT_EQ(icons->pageDecodes(), 1);
    // A weak pointer lets the test watch the texture without keeping it alive, which a shared
    // pointer would do and so defeat the check after the unload.
    const std::weak_ptr<engine::Texture2D> decoded = icons->textures.at(0);
    icons->UnloadTexturesAndData();
    EXPECT_TRUE(icons->textures.empty());
    EXPECT_TRUE(decoded.expired()) << "the painter or a sprite still holds the page";
    // Drawn again, the collection's data is initialised again: one more decode.
    Draw();
    // The counter runs on across an unload, so the second decode makes it 2. It works with the
    // bundle already closed because the page's bytes stayed with the collection.
    EXPECT_EQ(icons->pageDecodes(), 2);
    EXPECT_EQ(engine::Display::LastMissingArt().missing, 0);
}

TEST_F(SpritePagesTest, Sprites_DrawFromTheirPage) {
    const std::string page = RedGreenPage();
    auto bundle = IconsBundle(&page);
    auto icons = bundle->LoadAsset<engine::SpriteCollection>("Icons");
    auto& red = GameObject::Create("Red").AddComponent<engine::SpriteView>();
    red.SetSprite(icons, "red");
    // Red covers world x from -0.5 to 0, pixels 0 to 50, and green covers the other half, so the
    // samples at 25 and 75 lie in the middle of each.
    red.SetRect({-0.5f, -0.5f, 0.5f, 1});
    auto& green = GameObject::Create("Green").AddComponent<engine::SpriteView>();
    green.SetSprite(icons, "green");
    green.SetRect({0, -0.5f, 0.5f, 1});
    engine::CairoPainter& p = Draw();
    EXPECT_TRUE(Near(p.Pixel(25, 50), Color::red()));
    EXPECT_TRUE(Near(p.Pixel(75, 50), Color::green()));
    EXPECT_EQ(engine::Display::LastMissingArt().missing, 0);
}

TEST_F(SpritePagesTest, SlicedSprite_DrawsItsNinePiecesFromItsRegion) {
    // A 40 × 40 page; the sprite is its lower right 30 × 30, nine 10 × 10 blocks of distinct colours.
    auto colourOf = [](int column, int row) {
        // Columns give red 40, 140 or 240 and rows give green the same values, so all nine blocks
        // differ by far more than Near allows, and a swapped or shifted piece shows up.
        return Rgba{static_cast<std::uint8_t>(40 + 100 * column), static_cast<std::uint8_t>(40 + 100 * row),
                    static_cast<std::uint8_t>(column == row ? 255 : 0), 255};
    };
    const std::string page = Png(40, 40, [&](int x, int y) {
        // The ten texels left of and above the region are transparent, so drawing from the page's
        // origin instead of the region's would give wrong pixels.
        if (x < 10 || y < 10) return Rgba{0, 0, 0, 0};
        return colourOf((x - 10) / 10, (y - 10) / 10);
    });
    engine::AssetBundleWriter writer;
    // Each border is a fraction of the sprite: 0.333333 of 30 texels is about 10, which matches
    // one block.
    writer.AddRaw("Frames", engine::AssetType::SpriteCollection, R"({"pages": ["Frames.page0"], "sprites": [
        {"name": "frame", "width": 30, "height": 30, "borders": [0.333333, 0.333333, 0.333333, 0.333333],
         "page": 0, "region": [10, 10, 30, 30]}]})");
    writer.AddRaw("Frames.page0", engine::AssetType::Texture, page);
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes(), "frames.bundle");
    ASSERT_TRUE(bundle);
    auto frames = bundle->LoadAsset<engine::SpriteCollection>("Frames");
    auto& sliced = GameObject::Create("Frame").AddComponent<engine::SlicedSprite>();
    ASSERT_TRUE(sliced.SetSprite(frames, "frame"));
    // Stretched over the whole picture: borders of 0.1 units (10 pixels), the middle 80 pixels.
    sliced.SetRect({-0.5f, -0.5f, 1, 1});
    engine::CairoPainter& p = Draw();
    // One sample inside each piece along an axis: the borders cover pixels 0 to 10 and 90 to 100,
    // and the stretched middle lies between them.
    const int at[3] = {5, 50, 95};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE("piece " + std::to_string(column) + "," + std::to_string(row));
            const Rgba c = colourOf(column, row);
            EXPECT_TRUE(Near(p.Pixel(at[column], at[row]), Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}));
        }
}

TEST_F(SpritePagesTest, MissingOrDamagedPage_LogsAndDrawsTheNamedBox) {
    // Forty bytes hold the 8 byte PNG signature and the 25 byte header chunk, then break off
    // inside the next chunk. The data starts like a picture but its pixels cannot be read.
    const std::string damaged = RedGreenPage().substr(0, 40);
    struct Case {
        const char* what;
        const std::string* page;
        const char* logged;
    };
    for (const Case& c : {Case{"missing", nullptr, "the page \"Icons.page0\" is missing"},
                          Case{"damaged", &damaged, "the page \"Icons.page0\" does not read"}}) {
        SCOPED_TRACE(c.what);
        auto bundle = IconsBundle(c.page);
        auto icons = bundle->LoadAsset<engine::SpriteCollection>("Icons");
        ASSERT_TRUE(icons);
        GameObject& object = GameObject::Create("Red");
        auto& red = object.AddComponent<engine::SpriteView>();
        red.SetSprite(icons, "red");
        red.SetRect({-0.5f, -0.5f, 1, 1});
        red.SetColor(Color::red());
        engine::CairoPainter& p = Draw();
        // The log is shared by both cases, which works because each looks for its own message. A
        // count of one also means that the fault is not logged repeatedly.
        EXPECT_EQ(log.CountContaining(c.logged), 1u);
        // The box: the outline in the sprite's colour.
        EXPECT_TRUE(Near(p.Pixel(0, 50), Color::red()));
        const engine::Display::ArtReport report = engine::Display::LastMissingArt();
        EXPECT_EQ(report.missing, 1);
        EXPECT_EQ(report.names, std::vector<std::string>{"red"});
        // Without this the first case's sprite would still be drawn in the second, and the report
        // would count two missing sprites instead of one.
        engine::DestroyImmediate(&object);
    }
}

TEST_F(SpritePagesTest, NameOnlySprite_DrawsFromTheCollectionTheApplicationNames) {
    const std::string page = RedGreenPage();
    auto bundle = IconsBundle(&page);
    auto icons = bundle->LoadAsset<engine::SpriteCollection>("Icons");
    // The lookup captures the shared pointer by value and so keeps the collection alive. Returning
    // null says that there is no art for a name, and that sprite then counts as missing.
    engine::SpriteView::SetArtByName([icons](const std::string& name) {
        return icons->Find(name) ? icons : nullptr;
    });
    auto& green = GameObject::Create("Green").AddComponent<engine::SpriteView>("green");
    green.SetRect({-0.5f, -0.5f, 1, 1});
    auto& unknown = GameObject::Create("Unknown").AddComponent<engine::SpriteView>("nowhere");
    unknown.SetRect({-0.1f, -0.1f, 0.2f, 0.2f});
    engine::CairoPainter& p = Draw();
    // The unknown sprite covers pixels 40 to 60 on both axes, so (10, 10) shows only the green one
    // that fills the picture.
    EXPECT_TRUE(Near(p.Pixel(10, 10), Color::green()));
    const engine::Display::ArtReport report = engine::Display::LastMissingArt();
    EXPECT_EQ(report.missing, 1);
    EXPECT_EQ(report.names, std::vector<std::string>{"nowhere"});
}

TEST_F(SpritePagesTest, CameraViewport_DrawsItsViewIntoItsPartOfThePicture) {
    // A second camera over the right half, deeper, looking at a red box far from the first's view.
    engine::GameObject& object = GameObject::Create("Right");
    object.transform().SetLocalPosition({10, 0, 0});
    engine::Camera& right = object.AddComponent<engine::Camera>();
    right.SetOrthographicSize(0.5f);
    right.SetDepth(1);
    // The rectangle is in fractions of the picture: x from 0.5 with width 0.5 is pixels 50 to 100,
    // over the full height.
    right.SetRect({0.5f, 0, 0.5f, 1});
    GameObject& box = GameObject::Create("Box");
    box.transform().SetLocalPosition({10, 0, 0});
    auto& sprite = box.AddComponent<engine::SpriteView>();
    sprite.SetRect({-0.1f, -0.1f, 0.2f, 0.2f});
    sprite.SetColor(Color::red());
    engine::CairoPainter& p = Draw();
    // A unit is 100 pixels of the part's height; the box is centred in the right half.
    EXPECT_TRUE(Near(p.Pixel(66, 50), Color::red()));
    EXPECT_TRUE(Near(p.Pixel(84, 50), Color::red()));
    EXPECT_FALSE(Near(p.Pixel(60, 50), Color::red()));
    // Nothing of it spills into the left half.
    for (int x = 0; x < 50; ++x) EXPECT_FALSE(Near(p.Pixel(x, 50), Color::red())) << x;
    // Touches map through the part: its centre is the camera's position.
    const engine::Vector3 world = right.ScreenToWorldPoint({right.pixelRect().x + right.pixelRect().width / 2,
                                                            right.pixelRect().height / 2, 0});
    EXPECT_NEAR(world.x, 10, 1e-4f);
    EXPECT_NEAR(right.WorldToScreenPoint({10, 0, 0}).x, right.pixelRect().x + right.pixelRect().width / 2, 1e-3f);
    // A part of no size is refused.
    right.SetRect({0.2f, 0.2f, 0, 0.5f});
    // A refused rectangle changes nothing: x is still 0.5 from the earlier call and not 0.2.
    EXPECT_EQ(right.rect().x, 0.5f);
}

}  // namespace
