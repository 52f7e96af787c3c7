// The item tile: its empty state, count and cap, consume bar and badge, level restriction, the
// choice of icon template and sprite with the "_large" fallback, the fitting, and the countdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RewardFixture.h"
#include "engine/SpriteCollection.h"
#include "engine/UiSpriteView.h"
#include "rewards/ItemView.h"

namespace {

using engine::GameObject;

// Builds an ItemView by hand, field by field, so that the tests can look at each part without a
// prefab. Every test starts with a new tile, and the cases inside one test mostly share it.
class ItemViewTest : public rewardtest::RewardFixture {
  protected:
    void SetUp() override {
        RewardFixture::SetUp();
        GameObject& root = GameObject::Create("Tile");
        view = &root.AddComponent<ItemView>();
        view->IconAsset = &GameObject::Create("Icon", &root).AddComponent<AssetPrefab>();
        view->TitleText = &Label(root, "Title");
        view->DescriptionText = &Label(root, "Description");
        // The count label sits in a frame of its own, and the count tests look at that frame, the
        // label's parent, to see whether the count is shown.
        GameObject& countFrame = GameObject::Create("CountFrame", &root);
        view->QuantityText = &Label(countFrame, "Count");
        GameObject& bar = GameObject::Create("Bar", &root);
        view->QuantityProgress = &bar.AddComponent<UIProgressBar>();
        view->RestrictionText = &Label(root, "Restriction");
        view->TimerFrame = &GameObject::Create("Timer", &root);
        view->TimerText = &Label(*view->TimerFrame, "TimerText");
        view->_notificationBadge = &GameObject::Create("Badge", &root);
        view->_notificationBadge->SetActive(false);
        // Icon art of three sizes: a template each for the large and normal icon, and the
        // generic icon's sprites.
        collection = std::make_shared<engine::SpriteCollection>();
        // The gem is wider than tall and its large version taller than wide, so fitting by the
        // larger side is tried both ways. The bolt has no "_large" partner, which the fallback
        // case relies on.
        for (const auto& [name, w, h] :
             {std::tuple{"gem", 200, 100}, std::tuple{"gem_large", 400, 800}, std::tuple{"bolt", 50, 50}}) {
            engine::SpriteDefinition definition;
            definition.name = name;
            definition.width = w;
            definition.height = h;
            collection->sprites.push_back(definition);
        }
        // Makes a template builder that adds a sprite view with the named sprite. It keeps the
        // bare name pointer and the fixture's address, so pass string literals and instantiate
        // these templates only while the fixture lives.
        const auto sprite = [this](const char* name) {
            return [this, name](GameObject& icon) {
                icon.AddComponent<engine::SpriteView>().SetSprite(collection, name);
            };
        };
        engine::Templates::Register("Prefabs/ItemIcon", sprite("bolt"));
        engine::Templates::Register("Prefabs/GemIcon", sprite("gem"));
        engine::Templates::Register("Prefabs/GemIconLarge", sprite("gem_large"));
        // Decay times in the tests are absolute and measured against this clock: 1003 leaves 3
        // seconds, and 5000 is still far ahead.
        SetClock(1000);
    }

    static engine::Label& Label(GameObject& parent, const char* name) {
        return GameObject::Create(name, &parent).AddComponent<engine::Label>();
    }

    // The text goes through nlohmann first, which throws on malformed JSON, so a typing slip in a
    // case fails here and not as a puzzling view state later.
    static std::shared_ptr<ServiceItemData> Item(const std::string& json) {
        auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false);
        return std::make_shared<ServiceItemData>(tree);
    }

    // The icon object in place, its sprite's name and its larger side in world units.
    struct Icon {
        std::string sprite;
        float larger = 0;
    };
    // Reads the icon after two frames and not straight after initialize, so that replacing and
    // fitting it can finish first.
    Icon ShownIcon() {
        StepFrames(2);
        Icon icon;
        auto* sprite = view->IconAsset->gameObject().GetComponentInChildren<engine::SpriteView>(true);
        // Without a sprite view the name stays empty and the size 0, which fails the caller's
        // comparison without touching a null pointer.
        if (!sprite) return icon;
        icon.sprite = sprite->spriteName();
        const engine::Rect bounds = sprite->GetBounds();
        // The x scale is applied to whichever side is larger, which is right as long as the icon
        // is scaled evenly on both axes.
        icon.larger = std::max(bounds.width, bounds.height) * sprite->transform().localScale().x;
        return icon;
    }

    ItemView* view = nullptr;
    engine::SpriteCollectionPtr collection;
};

TEST_F(ItemViewTest, EmptyState_ForNoRecordAndForAnIdTheCatalogueLacks) {
    for (const bool byID : {false, true}) {
        SCOPED_TRACE(byID ? "unknown id" : "no record");
        // The tile is first filled with a record that has an icon, a countdown and a level
        // requirement, so that the empty state has something to clear.
        view->initialize(
            Item(R"({"id":1001,"name":"Refill","icon":"bolt","decay_time":5000,"level_req":3})"));
        // Confirms that an icon is in place; otherwise finding no children at the end would prove
        // nothing.
        ASSERT_EQ(ShownIcon().sprite, "bolt");
        if (byID)
            view->initialize(424242);
        else
            view->initialize(std::shared_ptr<const ServiceItemData>());
        Step();
        EXPECT_EQ(view->model(), nullptr);
        EXPECT_EQ(view->TitleText->text(), "No Items");
        EXPECT_EQ(view->DescriptionText->text(), "Play the game to earn new items.");
        EXPECT_FALSE(view->TimerFrame->activeSelf());
        EXPECT_FALSE(view->RestrictionText->gameObject().activeSelf());
        EXPECT_FALSE(view->QuantityProgress->gameObject().activeSelf());
        // In the empty state the label's own object is inactive, while the count test looks at the
        // frame around it.
        EXPECT_FALSE(view->QuantityText->gameObject().activeSelf());
        EXPECT_EQ(view->IconAsset->gameObject().childCount(), 0u);
    }
}

TEST_F(ItemViewTest, CountBarBadgeAndRestriction) {
    struct Case {
        const char* json;
        const char* count;
        bool countShown;
        bool barShown;
        bool badge;
        const char* restriction;
    };
    // A cap adds "/10" to the count. A consume amount replaces the count with the bar, and the
    // badge lights once the held number reaches it: 5 of 5 does, 4 of 5 does not.
    for (const Case& c : {
             Case{R"({"id":7,"name":"Key","number":3,"quantity_cap":10})", "3/10", true, false, false,
                  nullptr},
             Case{R"({"id":7,"name":"Key","number":3})", "3", true, false, false, nullptr},
             Case{R"({"id":7,"name":"Key","number":5,"consume":5})", "5", false, true, true, nullptr},
             Case{R"({"id":7,"name":"Key","number":4,"consume":5})", "4", false, true, false, nullptr},
             Case{R"({"id":7,"name":"Key","number":1,"level_req":12})", "1", true, false, false,
                  "Must be Level 12 to use."},
         }) {
        SCOPED_TRACE(c.json);
        // One view serves all the cases and the third turns the badge on, so it is put out by hand
        // before each.
        view->_notificationBadge->SetActive(false);
        view->initialize(Item(c.json));
        // The label's text is checked even where its frame is hidden: the view still writes it
        // when the bar takes over.
        EXPECT_EQ(view->QuantityText->text(), c.count);
        EXPECT_EQ(view->QuantityText->gameObject().parent()->activeSelf(), c.countShown);
        EXPECT_EQ(view->QuantityProgress->gameObject().activeSelf(), c.barShown);
        EXPECT_EQ(view->_notificationBadge->activeSelf(), c.badge);
        if (c.barShown) {
            // Both cases with a bar consume 5, which is its full length; the value is the held
            // count, 5 or 4.
            EXPECT_FLOAT_EQ(view->QuantityProgress->MaxValue(), 5);
            EXPECT_FLOAT_EQ(view->QuantityProgress->Value(), view->model()->Quantity);
        }
        EXPECT_EQ(view->RestrictionText->gameObject().activeSelf(), c.restriction != nullptr);
        if (c.restriction) {
            EXPECT_EQ(view->RestrictionText->text(), c.restriction);
        }
    }
}

TEST_F(ItemViewTest, TitleAndDescription_WithTheActivationDate) {
    view->initialize(Item(R"({"id":7,"name":"Pass","desc":"Doubles loot.","activated_date":"2026-12-01"})"));
    EXPECT_EQ(view->TitleText->text(), "Pass");
    EXPECT_EQ(view->DescriptionText->text(), "Doubles loot.\n\nActivated: 2026-12-01");
}

TEST_F(ItemViewTest, Icon_LargeThenNormalTemplateThenGenericSpriteWithLargeFallback) {
    struct Case {
        bool large;
        const char* json;
        const char* sprite;
    };
    // The large view takes prefab_large, then prefab. With neither, it looks up the record's icon
    // name with "_large" added, so "gem" gives "gem_large", and falls back to the plain name when
    // there is no such sprite, as for "bolt".
    for (const Case& c : {
             Case{true, R"({"id":7,"prefab":{"asset":"GemIcon"},"prefab_large":{"asset":"GemIconLarge"}})",
                  "gem_large"},
             Case{false, R"({"id":7,"prefab":{"asset":"GemIcon"},"prefab_large":{"asset":"GemIconLarge"}})",
                  "gem"},
             Case{true, R"({"id":7,"prefab":{"asset":"GemIcon"}})", "gem"},
             Case{true, R"({"id":7,"icon":"gem"})", "gem_large"},
             Case{true, R"({"id":7,"icon":"bolt"})", "bolt"},
             Case{false, R"({"id":7,"icon":"gem"})", "gem"},
         }) {
        SCOPED_TRACE(c.json);
        view->ShowLargeVersion = c.large;
        view->initialize(Item(c.json));
        const Icon icon = ShownIcon();
        EXPECT_EQ(icon.sprite, c.sprite);
        // Fitted: the larger side is the target size, whatever the art's size.
        EXPECT_NEAR(icon.larger, 1.0f, 1e-4);
    }
}

TEST_F(ItemViewTest, Fitting_FollowsTheTargetSizeAndCanBeSwitchedOff) {
    view->ItemTargetSize = 2.5f;
    view->initialize(Item(R"({"id":7,"icon":"gem"})"));
    // The same record is loaded twice on purpose: a fit that multiplied the scale left by the
    // first load would miss 2.5.
    view->initialize(Item(R"({"id":7,"icon":"gem"})"));
    EXPECT_NEAR(ShownIcon().larger, 2.5f, 1e-4) << "fitted once per load, not compounded";
    view->adjustSprite(false);
    GameObject& other = GameObject::Create("Other");
    auto& plain = other.AddComponent<ItemView>();
    // Only the icon field is set on this second tile, so initialize also has to cope without
    // labels, bar or timer.
    plain.IconAsset = &GameObject::Create("Icon", &other).AddComponent<AssetPrefab>();
    // Switched off before the load, so the sprite keeps its own scale of 1 instead of being
    // fitted.
    plain.adjustSprite(false);
    plain.initialize(Item(R"({"id":7,"icon":"gem"})"));
    StepFrames(2);
    auto* sprite = plain.IconAsset->gameObject().GetComponentInChildren<engine::SpriteView>(true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->transform().localScale().x, 1.0f);
}

TEST_F(ItemViewTest, Countdown_RefreshesEachSecondReadsExpiredAndStops) {
    view->initialize(Item(R"({"id":7,"name":"Pass","decay_time":1003})"));
    EXPECT_TRUE(view->TimerFrame->activeSelf());
    EXPECT_EQ(view->timeRemaining(), 3);
    const std::string first = view->TimerText->text();
    // The exact wording is left open: the text has to be present now and different a second later.
    EXPECT_FALSE(first.empty());
    SetClock(1001);
    Step();
    EXPECT_EQ(view->timeRemaining(), 2);
    EXPECT_NE(view->TimerText->text(), first);
    SetClock(1003);
    Step();
    EXPECT_EQ(view->timeRemaining(), 0);
    EXPECT_EQ(view->TimerText->text(), "Expired");
    // The clock goes back to before the decay time. A countdown still running would show 13
    // seconds again, so staying at 0 proves that it ended.
    SetClock(990);
    Step();
    EXPECT_EQ(view->timeRemaining(), 0) << "stopped for good";
    EXPECT_EQ(view->TimerText->text(), "Expired");

    view->initialize(Item(R"({"id":7,"name":"Key"})"));
    EXPECT_FALSE(view->TimerFrame->activeSelf());
}

TEST_F(ItemViewTest, ShowInfo_CallsTheActionWithTheModel) {
    int shown = 0;
    // Called with neither a record nor an action set; it has to do nothing rather than fail.
    view->ShowInfo();
    view->initialize(Item(R"({"id":77,"name":"Key"})"));
    view->SetOnShowInfo([&](const ServiceItemData& item) { shown = item.ItemID; });
    view->ShowInfo();
    EXPECT_EQ(shown, 77);
}

}  // namespace
