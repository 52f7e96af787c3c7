/*
 * Tests four small card widgets: a card fragment's frame and tint, the health progression panel, a
 * scrolling texture and a tappable status effect. Each test builds by hand the object tree its
 * widget works on, calls the widget and reads the result back from the sprites, labels or
 * material. Card data comes from the catalogue of the base fixture through the card manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardListFixture.h"
#include "cardviews/CardFragment.h"
#include "cardviews/CardInfoStatusEffect.h"
#include "cardviews/HealthProgressionView.h"
#include "cardviews/TextureScroller.h"
#include "engine/AssetCodec.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SpriteCollection.h"
#include "engine/UiImage.h"
#include "engine/UiLabel.h"
#include "state/CardManager.h"

namespace {

using engine::GameObject;

class SmallCardViewsTest : public cardviewstest::CardListFixture {
  protected:
    // Decodes a small sprite collection from inline JSON. If decoding fails, the error is reported
    // here and the cast of a null pointer returns null, so the caller still gets a value back.
    static engine::SpriteCollectionPtr Frames() {
        std::string error;
        auto asset = engine::DecodeAsset(engine::AssetType::SpriteCollection, "CardFrames", R"({"guid": "77",
            "textures": [[64, 64]], "sprites": [{"name": "placeholder", "width": 8, "height": 8},
            {"name": "icon_cardFragBk_002", "width": 8, "height": 8}, {"name": "icon_cardFragBk_003", "width": 8, "height": 8},
            {"name": "icon_cardFragFrnt_002", "width": 8, "height": 8},
            {"name": "icon_cardFragFrnt_003", "width": 8, "height": 8}]})",
                                         error);
        EXPECT_TRUE(asset) << error;
        return std::dynamic_pointer_cast<engine::SpriteCollection>(asset);
    }
    static std::shared_ptr<const Quobbly::Data::Card> Card(int id) {
        return Managers::Card()->GetCardByID(id);
    }
};

TEST_F(SmallCardViewsTest, CardFragment_FramesByRarityWithItsFallbacksAndTintsTheOverlay) {
    const auto frames = Frames();
    GameObject& root = GameObject::Create("Fragment");
    auto& fragment = root.AddComponent<CardFragment>();
    // Each view starts on the placeholder sprite, so a frame name found later can only have been
    // set by the fragment.
    auto sprite = [&root, &frames](const char* name, const char* shown) -> engine::SpriteView& {
        auto& view = GameObject::Create(name, &root).AddComponent<engine::SpriteView>();
        view.SetSprite(frames, shown);
        return view;
    };
    fragment.Picture = &sprite("Picture", "placeholder");
    fragment.FrameBack = &sprite("Back", "placeholder");
    auto& front = GameObject::Create("Front", &root).AddComponent<engine::SlicedSprite>();
    front.SetSprite(frames, "placeholder");
    fragment.FrameFront = &front;
    GameObject& overlay = GameObject::Create("Overlay", &root);
    auto& shine = GameObject::Create("Shine", &overlay).AddComponent<engine::SpriteView>();
    GameObject& hidden = GameObject::Create("Hidden", &overlay);
    // An inactive child with its own sprite shows whether tinting the overlay also reaches objects
    // that are switched off.
    hidden.SetActive(false);
    auto& hiddenShine = hidden.AddComponent<engine::SpriteView>();
    fragment.Overlay = overlay.handle();

    const struct {
        int card;
        const char* back;
        const char* front;
    } cases[] = {{302, "icon_cardFragBk_002", "icon_cardFragFrnt_002"},
                 {304, "icon_cardFragBk_003", "icon_cardFragFrnt_003"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        fragment.initialize(Card(c.card));
        // This compares shared pointers and not contents, so it also relies on GetCardByID
        // returning the same object for each call with one id.
        ASSERT_EQ(fragment.model(), Card(c.card));
        EXPECT_EQ(fragment.FrameBack->spriteName(), c.back);
        EXPECT_EQ(front.spriteName(), c.front);
        // The picture's scale depends on the card's bundle id: 1.56 when it is above 0, otherwise
        // 1.
        EXPECT_EQ(fragment.Picture->transform().localScale().x, Card(c.card)->BundleID > 0 ? 1.56f : 1.0f);
    }
    fragment.color({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(fragment.color(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(shine.color(), fragment.color());
    EXPECT_EQ(hiddenShine.color(), fragment.color()) << "inactive sprites too";
}

TEST_F(SmallCardViewsTest, HealthProgression_StepsOfTheHealthTable) {
    // A step is made only where health differs from the level before. In 10, 10, 12, 12, 15 that
    // is positions 0, 2 and 4, and with a first level of 1 these are levels 1, 3 and 5.
    const auto steps = HealthProgressionView::Steps({10, 10, 12, 12, 15}, 1);
    ASSERT_EQ(steps.size(), 3u);
    const int expected[][2] = {{10, 1}, {12, 3}, {15, 5}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].health, expected[i][0]);
        EXPECT_EQ(steps[i].level, expected[i][1]);
    }
    // Position 1 in a table that begins at level 4 is level 5.
    EXPECT_EQ(HealthProgressionView::Steps({7, 9}, 4)[1].level, 5) << "levels count from the card's level";
    EXPECT_TRUE(HealthProgressionView::Steps({}, 1).empty());
}

// The view is given no references to its entries, so the object names and the nesting under Panel
// are what connect them to it.
TEST_F(SmallCardViewsTest, HealthProgression_PanelGreysAndLocksTheLevelsToCome) {
    GameObject& root = GameObject::Create("Health");
    auto& rect = root.AddComponent<engine::Image>();
    rect.SetSize({300, 10});
    auto& view = root.AddComponent<HealthProgressionView>();
    GameObject& panel = GameObject::Create("Panel", &root);
    for (int i = 1; i <= 4; ++i) {
        GameObject& entry = GameObject::Create("Health" + std::to_string(i), &panel);
        GameObject::Create("Text", &entry).AddComponent<engine::Label>();
        GameObject::Create("Lock", &entry);
    }
    auto entry = [&panel](int i) { return panel.Find("Health" + std::to_string(i)); };
    auto text = [&entry](int i) { return entry(i)->Find("Text")->GetComponent<engine::Label>(); };

    // 301: health 10 at level 1, 12 at level 2.
    const int h1 = Managers::Card()->GetCardStats(301, 1)->Health();
    const int h2 = Managers::Card()->GetCardStats(301, 2)->Health();
    // With equal health at both levels there would be one step only, and the checks on the second
    // entry would mean nothing.
    ASSERT_NE(h1, h2);
    view.showHealthProgressionForCard(301, 1);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(text(1)->text(), std::to_string(h1));
    EXPECT_EQ(text(1)->color(), (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(entry(1)->Find("Lock")->activeSelf());
    // Steps after the first show the gain over the current health and not the total: 12 - 10 gives
    // "+2 (lvl. 2)".
    EXPECT_EQ(text(2)->text(), "+" + std::to_string(h2 - h1) + " (lvl. 2)");
    EXPECT_EQ(text(2)->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(entry(2)->Find("Lock")->activeSelf());
    EXPECT_FALSE(entry(3)->activeSelf());
    // Height is 40 per step plus 20, so two steps give 100, one gives 60 and none gives 20. The
    // width stays as it was set.
    EXPECT_EQ(rect.size(), (engine::Vector2{300, 2 * 40 + 20}));

    // From the highest level: one step, unlocked.
    view.showHealthProgressionForCard(301, 2);
    EXPECT_EQ(text(1)->text(), std::to_string(h2));
    // The second entry was visible after the previous call, so each call must also hide the
    // entries it no longer needs.
    EXPECT_FALSE(entry(2)->activeSelf());
    EXPECT_EQ(rect.size().y, 60);
    // An unknown card has no steps: no panel.
    view.showHealthProgressionForCard(999999, 1);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(rect.size().y, 20);
}

TEST_F(SmallCardViewsTest, TextureScroller_MovesTheTextureATenthOfItsSpeedPerSecond) {
    GameObject& object = GameObject::Create("Background");
    auto& renderer = object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Sky"));
    auto& scroller = object.AddComponent<TextureScroller>();
    AdvanceSeconds(2);
    // An offset of 0.1 after 2 seconds at a tenth of the speed corresponds to a speed of 0.5: 0.5
    // x 0.1 x 2. The tolerance allows for time advancing in frames.
    EXPECT_NEAR(scroller.xOffset(), 0.1f, 0.002f);
    EXPECT_NEAR(scroller.yOffset(), 0.1f, 0.002f);
    EXPECT_EQ(renderer.material()->mainTextureOffset().x, scroller.xOffset());
    scroller.vertScrolling = 0;
    const float y = scroller.yOffset();
    AdvanceSeconds(1);
    // Zero speed freezes the offset where it is and does not send it back to 0.
    EXPECT_EQ(scroller.yOffset(), y);

    int taps = 0;
    auto& effect = object.AddComponent<CardInfoStatusEffect>();
    // A tap before a handler is set must do nothing; the final count of 1 comes from the second
    // tap alone.
    effect.OnTap();
    effect.SetOnTap([&taps] { ++taps; });
    effect.OnTap();
    EXPECT_EQ(taps, 1);
}

}  // namespace
