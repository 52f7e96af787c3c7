// The store price widget fed a store item (real-money, item-currency, gem and coin prices), the
// item-currency icon of each kind, and its variants: the real-money text, the button's two
// states and the price that waits for the platform store.
#include <gtest/gtest.h>

#include <string>

#include "StoreVisualsFixture.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "records/StepBoxTierData.h"
#include "store/IapManager.h"
#include "store/ShopCostDisplayVariants.h"

namespace {

using engine::GameObject;
using storevisualstest::StoreVisualsFixture;

// Feeds prices to the store price widget and its variants and checks the text, the icons and the
// price before discount. SetUp installs a fake product price lookup and registers the widget's
// templates, so real-money items get fixed prices without a platform store. Make builds a widget
// of the chosen variant on a new object, and the Shown helpers reduce each part to visible or not.
// Several tests show a second price on the same widget, because each call has to undo what the one
// before it left behind.
class ShopCostDisplayVariantsTest : public StoreVisualsFixture {
  protected:
    void SetUp() override {
        StoreVisualsFixture::SetUp();
        // A product other than the two named gets the price 0, which the widget shows as "Free".
        ShopCostDisplay::SetPriceLookup([](const std::string& product) -> ShopCostDisplay::ProductPrice {
            if (product == "half") return {"8.99", 8.99};
            if (product == "quarter") return {"4.99", 4.99};
            return {"0", 0};
        });
        ShopCostDisplay::RegisterTemplates();
    }
    void TearDown() override {
        // The lookup is set through the class and not on one widget, so it would stay installed
        // after this test unless it is cleared here.
        ShopCostDisplay::SetPriceLookup(nullptr);
        StoreVisualsFixture::TearDown();
    }

    // The type parameter lets the same helper build a variant, while plain Make() gives the basic
    // widget.
    template <class T = ShopCostDisplay>
    T& Make(const char* name = "Cost") {
        return ShopCostDisplay::AddTo<T>(GameObject::Create(name));
    }
    // A part that was never set counts as hidden. Only the object's own active flag is read, so an
    // inactive parent does not matter.
    static bool Shown(const engine::Handle<GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(const engine::Handle<engine::Label>& label) {
        return label && label->gameObject().activeSelf();
    }
    // Dereferences both the icon and its loader, so it suits only widgets that have the two.
    static AssetPrefab& Loader(const ShopCostDisplay& display) {
        return *display.ItemCurrencyIcon->GetComponent<AssetPrefab>();
    }
};

TEST_F(ShopCostDisplayVariantsTest, ShowCost_StoreItem_PriceIconAndDiscountByKind) {
    struct Case {
        const char* json;
        const char* text;
        bool soft, hard, item;
        // The price before discount is the price divided by 1 minus discount_value: 8.99 / 0.5 =
        // 17.98, 4.99 / 0.25 = 19.96 and 400 / 0.5 = 800.00. Null means no such price is shown.
        // The coin item has no discount text, so the value alone is enough to bring it up.
        const char* original;
    } cases[] = {
        {R"({"id": 1, "product_id": "half", "discount": "Half Off", "discount_value": 0.5})", "8.99", false,
         false, false, "17.98"},
        {R"({"id": 2, "product_id": "quarter", "discount": "Sale", "discount_value": 0.75})", "4.99", false,
         false, false, "19.96"},
        {R"({"id": 3, "product_id": "free"})", "Free", false, false, false, nullptr},
        {R"({"id": 4, "cost": {"item": 9102, "num": 3}, "hc_cost": 50})", "3", false, false, true, nullptr},
        {R"({"id": 5, "hc_cost": 20, "sc_cost": 400})", "20", false, true, false, nullptr},
        {R"({"id": 6, "sc_cost": 400, "discount_value": 0.5})", "400", true, false, false, "800.00"},
        {R"({"id": 7, "sc_cost": 0})", "Free", false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ShopCostDisplay& display = Make();
        // Where an item has several prices, one wins: item currency comes before gems, as in item
        // 4, and gems before coins, as in item 5. A price of 0 reads "Free" and shows no icon.
        display.ShowCost(*Item(c.json));
        EXPECT_EQ(display.CostText->text(), c.text);
        EXPECT_EQ(Shown(display.SoftCurrencyIcon), c.soft);
        EXPECT_EQ(Shown(display.HardCurrencyIcon), c.hard);
        EXPECT_EQ(Shown(display.ItemCurrencyIcon), c.item);
        EXPECT_EQ(Shown(display.OriginalPrice), c.original != nullptr);
        if (c.original) {
            // Read only when a price is expected, since the label need not hold anything sensible
            // while hidden.
            EXPECT_EQ(display.OriginalPrice->text(), c.original);
        }
    }
}

TEST_F(ShopCostDisplayVariantsTest, ShowTierCost_RealMoneyWithoutIconElseGems) {
    StepBoxTierData money;
    money.ProductID = "quarter";
    StepBoxTierData gems;
    gems.HardCurrencyCost = 120;
    ShopCostDisplay& display = Make();
    // Money goes first, so the gem tier that follows has to bring back an icon the money tier left
    // hidden.
    display.ShowTierCost(money);
    EXPECT_EQ(display.CostText->text(), "4.99");
    EXPECT_FALSE(Shown(display.HardCurrencyIcon));
    display.ShowTierCost(gems);
    EXPECT_EQ(display.CostText->text(), "120");
    EXPECT_TRUE(Shown(display.HardCurrencyIcon));
    EXPECT_FALSE(Shown(display.DiscountBadge));
}

TEST_F(ShopCostDisplayVariantsTest, ItemCurrencyIcon_SmallObjectHalfScaledObjectOrTheGenericIcon) {
    struct Case {
        int item;
        const char* asset;
        // Only the full object, KeyIcon, is halved; the small object and the generic icon keep
        // their size.
        float scale;
    } cases[] = {{9100, "TicketSmall", 1.0f}, {9101, "KeyIcon", 0.5f}, {9102, "ChallengeItemIcon", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ShopCostDisplay& display = Make();
        display.ShowCost(2, false, c.item, true, "", 0);
        // The asset name is known as soon as the cost is shown, so no frames need stepping for
        // this check.
        EXPECT_EQ(Loader(display).assetName(), c.asset);
        EXPECT_FLOAT_EQ(display.ItemCurrencyIcon->transform().localScale().x, c.scale);
    }
    // The generic icon takes the item's small sprite once it is in place.
    ShopCostDisplay& display = Make();
    display.ShowCost(2, false, 9103, true, "", 0);
    // The sprite changes only after the generic icon has loaded, which takes some frames, hence
    // the stepping. Inactive sprites are searched as well.
    EXPECT_TRUE(StepUntil([&display] {
        for (const auto* sprite : display.ItemCurrencyIcon->GetComponentsInChildren<engine::SpriteView>(true))
            if (sprite->spriteName() == "coin_token_small") return true;
        return false;
    }));
    // An unknown item shows the icon without loading anything.
    ShopCostDisplay& unknown = Make();
    unknown.ShowCost(2, false, 424242, true, "", 0);
    EXPECT_TRUE(Shown(unknown.ItemCurrencyIcon));
    EXPECT_EQ(Loader(unknown).assetName(), "");
}

TEST_F(ShopCostDisplayVariantsTest, AutoSizeIAP_RealMoneyTakesItsOwnText) {
    auto& display = Make<ShopCostDisplayAutoSizeIAP>();
    GameObject& iapText = GameObject::Create("IAPText", &display.gameObject());
    // The extra label is wired by hand, since it is a field of this variant and the test creates
    // the object for it.
    display._IAPCostText = &iapText.AddComponent<engine::Label>();
    display.ShowCost(*Item(R"({"id": 1, "product_id": "half"})"));
    EXPECT_TRUE(display.isIAP());
    EXPECT_TRUE(iapText.activeSelf());
    EXPECT_EQ(display._IAPCostText->text(), "8.99");
    EXPECT_FALSE(Shown(display.CostText));
    // Going from real money to gems on the same widget must swap the two labels back, or both
    // prices would be visible together.
    display.ShowCost(*Item(R"({"id": 2, "hc_cost": 20})"));
    EXPECT_FALSE(iapText.activeSelf());
    EXPECT_TRUE(Shown(display.CostText));
    EXPECT_EQ(display.CostText->text(), "20");
}

TEST_F(ShopCostDisplayVariantsTest, Button_FeedsBothStates_FoundByName) {
    GameObject& button = GameObject::Create("BuyButton");
    // The two states are told apart by object name, so they are created under the button with the
    // class's own constants.
    ShopCostDisplay& up =
        ShopCostDisplay::AddTo(GameObject::Create(ShopCostDisplayButton::kUpState, &button));
    ShopCostDisplay& down =
        ShopCostDisplay::AddTo(GameObject::Create(ShopCostDisplayButton::kDownState, &button));
    auto& display = button.AddComponent<ShopCostDisplayButton>();
    // Reset looks the two children up by name, so it has to run after both exist.
    display.Reset();
    ASSERT_EQ(display._upState.get(), &up);
    ASSERT_EQ(display._downState.get(), &down);
    display.ShowCost(*Item(R"({"id": 5, "hc_cost": 20, "discount": "Sale", "discount_value": 0.5})"));
    for (const ShopCostDisplay* state : {&up, &down}) {
        EXPECT_EQ(state->CostText->text(), "20");
        EXPECT_TRUE(Shown(state->HardCurrencyIcon));
        EXPECT_TRUE(Shown(state->DiscountBadge));
        // 20 / (1 - 0.5) = 40.00, worked out by each state for itself from the same item.
        EXPECT_EQ(state->OriginalPrice->text(), "40.00");
    }
}

TEST_F(ShopCostDisplayVariantsTest, ItemCostDisplay_WaitsBehindTheWheelUntilTheStoreIsReady) {
    GameObject& managers = GameObject::Create("Iap");
    // A store manager that is not yet initialised; the waiting price depends on this state.
    auto& iap = managers.AddComponent<IapManager>();
    engine::Lifetime owner;
    Managers::SetIAP(&iap, owner.Watch());
    auto& display = Make<ShopItemCostDisplay>();
    GameObject& wheel = GameObject::Create("Wheel", &display.gameObject());
    display._loadingWheel = wheel.handle();

    // The gem price goes first, so that its text and icon are in place and the waiting real-money
    // price has something to hide.
    display.ShowCost(*Item(R"({"id": 5, "hc_cost": 20})"));
    EXPECT_FALSE(wheel.activeSelf()) << "a gem price needs no store";
    EXPECT_EQ(display.CostText->text(), "20");

    display.ShowCost(*Item(R"({"id": 1, "product_id": "half"})"));
    EXPECT_TRUE(wheel.activeSelf());
    EXPECT_FALSE(Shown(display.CostText));
    // The gem icon from the previous item must go as well, or it would stand beside the wheel with
    // no price.
    EXPECT_FALSE(Shown(display.HardCurrencyIcon));
    // Frames passing alone must not end the wait; it lasts until the manager reports that it is
    // initialised.
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_TRUE(display.waiting());
    EXPECT_TRUE(wheel.activeSelf());
    // The test sets just the flag and sends no notice, so the widget has to pick up the change by
    // itself while frames are stepped.
    iap.IsInitialized = true;
    ASSERT_TRUE(StepUntil([&display] { return !display.waiting(); }));
    EXPECT_FALSE(wheel.activeSelf());
    EXPECT_TRUE(Shown(display.CostText));
    // The price shown after the wait belongs to the item given before it; ShowCost is not called
    // again.
    EXPECT_EQ(display.CostText->text(), "8.99");
    // Removes the manager from the shared registry, as it and its lifetime owner belong to this
    // test alone.
    Managers::SetIAP(nullptr, {});
}

}  // namespace
