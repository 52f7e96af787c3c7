/*
 * Checks sprite collections and the sprite components that use them, mostly without drawing.
 * Collections are decoded from short JSON texts, then read back, initialised, unloaded and marked
 * destroyed, while sprite views pick definitions from them by name or id. Further tests compare
 * the sizes computed by the sliced, clipped and tiled kinds and build such components from a
 * template document. The last two load sheets through Resources and follow the count of loaded
 * textures, so they compare with a baseline taken first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AssetCodec.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteCollection.h"
#include "engine/SpriteKinds.h"
#include "engine/TemplateDocument.h"
#include "engine/Texture.h"
#include "support/EngineTest.h"

namespace {

// Sizes come from products such as 30 * 0.02f, which floats do not hold exactly, so the sides are
// compared within 1e-5.
void ExpectNear(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.width, expected.width, 1e-5);
    EXPECT_NEAR(actual.height, expected.height, 1e-5);
}

class SpriteToolkitTest : public testsupport::EngineTest {
  protected:
    // A failed decode is recorded here but does not stop the test. The cast of a null asset gives
    // null, so callers assert on the result before relying on it.
    static engine::SpriteCollectionPtr Collection(const std::string& name, const std::string& json) {
        std::string error;
        auto asset = engine::DecodeAsset(engine::AssetType::SpriteCollection, name, json, error);
        EXPECT_TRUE(asset) << error;
        return std::dynamic_pointer_cast<engine::SpriteCollection>(asset);
    }
    // Every call decodes a new, independent collection, so a test that destroys one can call again
    // for a usable one. Gem has the default texel size of 0.01 units and measures 0.4 x 0.2; coin
    // sets 0.02.
    static engine::SpriteCollectionPtr Icons() {
        return Collection("Icons", R"({"guid": "0123", "textures": [[64, 32]], "sprites": [
            {"name": "gem", "width": 40, "height": 20, "borders": [0.1, 0.2, 0.3, 0.4]},
            {"name": "coin", "width": 10, "height": 30, "texel_width": 0.02}]})");
    }
};

TEST_F(SpriteToolkitTest, Collection_ReadsAndWritesItsDefinitionsAndGuid) {
    auto icons = Icons();
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->dataGuid, "0123");
    ASSERT_EQ(icons->sprites.size(), 2u);
    EXPECT_EQ(icons->sprites[0].borders, (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));
    // Coin is 10 x 30 texels of 0.02 units, so 0.2 x 0.6. The centre pivot puts its lower left
    // corner at (-0.1, -0.3).
    ExpectNear(icons->sprites[1].bounds(), {-0.1f, -0.3f, 0.2f, 0.6f});

    auto again = Collection("Icons", engine::EncodeAsset(*icons));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->dataGuid, "0123");
    EXPECT_EQ(again->sprites[1].texelWidth, 0.02f);
    EXPECT_EQ(again->textureSizes, icons->textureSizes);

    // Without a GUID the collection gets one of its name, the same every time.
    auto plain = Collection("Plain", R"({"sprites": [{"name": "a"}]})");
    // The same name with different sprites: equal GUIDs show that the content plays no part in the
    // generated value.
    auto plainAgain = Collection("Plain", R"({"sprites": []})");
    EXPECT_EQ(plain->dataGuid.size(), 32u);
    EXPECT_EQ(plain->dataGuid, plainAgain->dataGuid);

    // A width may be left out, as the collection above shows, but not be negative. A texel size or
    // texture side of zero and a sprite without a name are refused too.
    const char* damaged[] = {R"({"sprites": [{"name": "a", "width": -1}]})",
                             R"({"sprites": [{"name": "a", "texel_width": 0}]})",
                             R"({"sprites": [], "textures": [[0, 4]]})", R"({"sprites": [{"width": 3}]})"};
    for (const char* json : damaged) {
        SCOPED_TRACE(json);
        std::string error;
        EXPECT_FALSE(engine::DecodeAsset(engine::AssetType::SpriteCollection, "Bad", json, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SpriteToolkitTest, PlatformInstance_InitialisesTheDataOnceUntilUnloaded) {
    auto icons = Icons();
    std::vector<std::string> initialised;
    engine::Lifetime owner;
    // The event is static, so the listener hears of any collection that initialises, not just this
    // one. The owner is declared after the list and is therefore destroyed before it.
    engine::SpriteCollection::OnDataInitialised().AddListener(
        owner, [&](const engine::SpriteCollectionPtr& c) { initialised.push_back(c->name); });

    EXPECT_FALSE(icons->IsDataInitialised());
    EXPECT_TRUE(icons->textures.empty());
    icons->PlatformInstance();
    // The second call finds the data already initialised and raises no event, so the list still
    // has one entry.
    icons->PlatformInstance();
    EXPECT_EQ(initialised, (std::vector<std::string>{"Icons"}));
    ASSERT_EQ(icons->textures.size(), 1u);
    // No page is named here, so the texture takes its width from the size listed in the
    // collection, 64 x 32.
    EXPECT_EQ(icons->textures[0]->width(), 64);

    icons->UnloadTexturesAndData();
    EXPECT_FALSE(icons->IsDataInitialised());
    EXPECT_TRUE(icons->textures.empty());
    EXPECT_EQ(icons->unloadCount(), 1);

    // A sprite set from it initialises it again.
    auto& sprite = engine::GameObject::Create("Icon").AddComponent<engine::SpriteView>();
    EXPECT_TRUE(sprite.SetSprite(icons, "coin"));
    // The count goes from one to two inside SetSprite; no explicit PlatformInstance call is needed
    // after an unload.
    EXPECT_EQ(initialised.size(), 2u);

    // A destroyed collection (its bundle closed) initialises nothing.
    auto gone = Icons();
    gone->MarkDestroyed();
    gone->PlatformInstance();
    EXPECT_EQ(initialised.size(), 2u);
}

TEST_F(SpriteToolkitTest, SetSprite_ByNameFromACollectionOrItsOwn) {
    auto icons = Icons();
    auto& sprite = engine::GameObject::Create("Icon").AddComponent<engine::SpriteView>("old");
    // A name the collection lacks changes nothing: the sprite keeps its old name and does not take
    // on the collection either.
    EXPECT_FALSE(sprite.SetSprite(icons, "missing"));
    EXPECT_EQ(sprite.spriteName(), "old");
    EXPECT_FALSE(sprite.HasCollection());
    EXPECT_FALSE(sprite.SetSprite("gem")) << "no collection of its own yet";

    ASSERT_TRUE(sprite.SetSprite(icons, "gem"));
    EXPECT_EQ(sprite.spriteName(), "gem");
    EXPECT_EQ(sprite.spriteId(), 0);
    // Without a collection argument the name is looked up in the one the sprite already uses, so
    // this works only after an earlier successful call. The id is the position in the collection's
    // list, 1 for coin.
    ASSERT_TRUE(sprite.SetSprite("coin"));
    EXPECT_EQ(sprite.spriteId(), 1);
    EXPECT_EQ(sprite.collection(), icons);
    EXPECT_EQ(sprite.GetBounds(), icons->sprites[1].bounds());

    // Restoring by id.
    ASSERT_TRUE(sprite.SetSprite(icons, 0));
    EXPECT_EQ(sprite.spriteName(), "gem");
    // The collection has two sprites, so ids 0 and 1 exist and 7 is refused.
    EXPECT_FALSE(sprite.SetSprite(icons, 7));

    // A closed bundle's collection reads as unassigned.
    icons->MarkDestroyed();
    EXPECT_FALSE(sprite.HasCollection());
    EXPECT_EQ(sprite.CurrentSprite(), nullptr);

    // A plain name lets the collection go.
    ASSERT_TRUE(sprite.SetSprite(Icons(), "gem"));
    sprite.SetSpriteName("sheet_sprite");
    EXPECT_FALSE(sprite.collection());
}

TEST_F(SpriteToolkitTest, Kinds_MeasureTheirDefinition) {
    auto icons = Icons();
    engine::GameObject& root = engine::GameObject::Create("Kinds");

    auto& sliced = engine::GameObject::Create("Sliced", &root).AddComponent<engine::SlicedSprite>();
    ASSERT_TRUE(sliced.SetSprite(icons, "gem"));
    // Dimensions are in pixels, at 0.01 units each: 200 x 50 gives 2 x 0.5 units, centred on the
    // object.
    sliced.SetDimensions({200, 50});
    ExpectNear(sliced.GetBounds(), {-1, -0.25f, 2, 0.5f});
    EXPECT_EQ(sliced.borders(), icons->sprites[0].borders) << "the definition's own borders";
    // Once set, the sprite's own borders replace those of the definition, with each value held
    // between 0 and 1: 2 becomes 1 and -1 becomes 0.
    sliced.SetBorders({0, 0, 2, -1});
    EXPECT_EQ(sliced.borders(), (std::array<float, 4>{0, 0, 1, 0}));

    auto& clipped = engine::GameObject::Create("Clipped", &root).AddComponent<engine::ClippedSprite>();
    ASSERT_TRUE(clipped.SetSprite(icons, "gem"));
    // The clip corner is a fraction of the sprite and is limited to 1, so 2 becomes 1. Gem's
    // bounds start at (-0.2, -0.1) and measure 0.4 x 0.2; keeping the left half reduces the width
    // to 0.2 and leaves the corner where it was.
    clipped.SetClipTopRight({0.5f, 2});
    EXPECT_EQ(clipped.clipTopRight(), (engine::Vector2{0.5f, 1}));
    ExpectNear(clipped.GetBounds(), {-0.2f, -0.1f, 0.2f, 0.2f});

    auto& tiled = engine::GameObject::Create("Tiled", &root).AddComponent<engine::TiledSprite>();
    ASSERT_TRUE(tiled.SetSprite(icons, "gem"));
    tiled.SetDimensions({100, 30});
    tiled.Build();
    // Partly filled tiles count as whole ones: 100 / 40 = 2.5 gives 3 across, and 30 / 20 = 1.5
    // gives 2 up.
    EXPECT_EQ(tiled.tiles(), (std::array<int, 2>{3, 2}));
    EXPECT_EQ(tiled.buildCount(), 1);

    auto& mirrored = engine::GameObject::Create("Plain", &root).AddComponent<engine::SpriteView>();
    ASSERT_TRUE(mirrored.SetSprite(icons, "coin"));
    mirrored.SetFlipX(true);
    EXPECT_EQ(mirrored.Describe(), "Sprite \"coin\" from \"Icons\" mirrored");
    EXPECT_EQ(sliced.Describe(), "Sprite \"gem\" from \"Icons\" sliced 200.00x50.00");
}

TEST_F(SpriteToolkitTest, Templates_CarryTheKinds) {
    std::string error;
    auto document =
        engine::TemplateDocument::FromJson(nlohmann::json::parse(R"({"name": "Frame", "components": [
        {"type": "SlicedSprite", "fields": {"sprite": "frame", "dimensions": [120, 40], "borders": [0.1, 0.1, 0.2, 0.2]}},
        {"type": "TiledSprite", "fields": {"dimensions": [64, 64]}}], "children": [
        {"name": "Bar", "components": [{"type": "ClippedSprite", "fields": {"clip_top_right": [0.25, 1], "flip_x": true}}]}]})"),
                                           error);
    ASSERT_TRUE(document) << error;
    engine::GameObject* frame = document->Instantiate();
    ASSERT_TRUE(frame);
    // The root carries two sprite kinds, so looking them up by type also shows that each set of
    // fields reached its own component.
    auto* sliced = frame->GetComponent<engine::SlicedSprite>();
    ASSERT_TRUE(sliced);
    EXPECT_EQ(sliced->spriteName(), "frame");
    EXPECT_EQ(sliced->dimensions(), (engine::Vector2{120, 40}));
    EXPECT_EQ(frame->GetComponent<engine::TiledSprite>()->dimensions(), (engine::Vector2{64, 64}));
    // The clipped sprite sits on the child Bar, so the search has to go below the root.
    auto* clipped = frame->GetComponentInChildren<engine::ClippedSprite>();
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->clipTopRight(), (engine::Vector2{0.25f, 1}));
    EXPECT_TRUE(clipped->flipX());
}

TEST_F(SpriteToolkitTest, Resources_UnloadUnusedAssetsDropsTheSheetPicturesNoSpriteHolds) {
    // The count covers the whole engine and may include textures loaded earlier, so the test
    // compares with this number instead of with zero.
    const std::size_t kept = engine::Resources::loadedTextureCount();
    auto characters = engine::Resources::LoadAll<engine::Sprite>("Sprites/Characters1");
    ASSERT_EQ(characters.size(), 2u);
    const std::weak_ptr<engine::Texture2D> picture = characters[0]->texture();
    // Held by one sprite: kept through an unload.
    std::shared_ptr<engine::Sprite> one = characters[1];
    characters.clear();
    engine::Resources::UnloadUnusedAssets();
    // The result is read two frames later, so the test does not depend on the unload being
    // complete when the call returns.
    StepFrames(2);
    EXPECT_EQ(engine::Resources::loadedTextureCount(), kept + 1);
    EXPECT_FALSE(picture.expired());
    // A new load finds the picture that is still held and shares it instead of decoding a second
    // copy.
    EXPECT_EQ(engine::Resources::LoadAll<engine::Sprite>("Sprites/Characters1").at(0)->texture(),
              one->texture());
    // Held by none: gone.
    one.reset();
    engine::Resources::UnloadUnusedAssets();
    StepFrames(2);
    EXPECT_EQ(engine::Resources::loadedTextureCount(), kept);
    EXPECT_TRUE(picture.expired()) << "the sheet's picture is still held";
}

TEST_F(SpriteToolkitTest, Resources_LoadSheetsAndCollections) {
    auto battle = engine::Resources::LoadAll<engine::Sprite>("Sprites/UI_Battle1");
    ASSERT_EQ(battle.size(), 3u);
    EXPECT_EQ(battle[0]->name(), "battle_attack");
    EXPECT_EQ(battle[1]->rect(), (engine::Rect{64, 0, 64, 64}));
    // A path with nothing behind it gives an empty list, not an error.
    EXPECT_TRUE(engine::Resources::LoadAll<engine::Sprite>("Sprites/Nothing").empty());

    // A sheet over a picture: two loads share the decoded texture until it is unloaded.
    const std::size_t kept = engine::Resources::loadedTextureCount();
    auto characters = engine::Resources::LoadAll<engine::Sprite>("Sprites/Characters1");
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0]->texture()->width(), 256);
    // The picture is 256 wide and y counts downwards: (130, 250) is just right of the middle and
    // near the bottom, while (130, 10) is in the undrawn upper right.
    EXPECT_EQ(characters[1]->texture()->GetPixel(130, 250).a, 1.0f) << "the lower right quarter is drawn";
    EXPECT_EQ(characters[1]->texture()->GetPixel(130, 10).a, 0.0f);
    auto again = engine::Resources::LoadAll<engine::Sprite>("Sprites/Characters1");
    EXPECT_EQ(again[0]->texture(), characters[0]->texture());
    EXPECT_EQ(engine::Resources::loadedTextureCount(), kept + 1);
    // Unloading through one sprite takes the sheet's texture out of the count at once, even though
    // the sprites in both lists still hold it.
    engine::Resources::UnloadAsset(*characters[0]);
    EXPECT_EQ(engine::Resources::loadedTextureCount(), kept);
    auto fresh = engine::Resources::LoadAll<engine::Sprite>("Sprites/Characters1");
    // The old texture is still alive through the earlier lists, so different pointers really mean
    // a new decode and not a reused address.
    EXPECT_NE(fresh[0]->texture(), characters[0]->texture());
    // This leaves the count of loaded textures as the test found it.
    engine::Resources::UnloadAsset(*fresh[0]);

    auto collections = engine::Resources::LoadAll<engine::SpriteCollection>("SpriteCollections");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(collections.empty());
    for (const auto& c : collections) EXPECT_FALSE(c->dataGuid.empty()) << c->name;
    EXPECT_TRUE(engine::Resources::LoadAll<engine::SpriteCollection>("NoSuchFolder").empty());
}

}  // namespace
