// The store's price widget: the price text, which currency icon shows, "Free", the discount parts,
// and the centring of a price without an icon, also when the price came before the creation hook.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "ui/ShopCostDisplay.h"

namespace {

using engine::GameObject;

class ShopCostDisplayTest : public testsupport::EngineTest {
  protected:
    ShopCostDisplay& Make() { return ShopCostDisplay::AddTo(GameObject::Create("Cost")); }
    // A part that does not exist counts as hidden. activeSelf looks at the object's own switch,
    // not at its parents.
    static bool Shown(const engine::Handle<GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(const engine::Handle<engine::Label>& label) {
        return label && label->gameObject().activeSelf();
    }
};

// An item id other than 0 beats the premium flag: 3 with item 212 shows the item icon whether
// premium is set or not. A price of 0 reads Free and drops the icon although one is asked for, and
// whole prices are written without decimals, so 20 but 2.5.
TEST_F(ShopCostDisplayTest, ShowCost_PriceTextAndIcon) {
    struct Case {
        double cost;
        bool premium;
        int item;
        bool icon;
        const char* text;
        bool soft, hard, itemIcon;
    } cases[] = {
        {20, true, 0, true, "20", false, true, false},     {250, false, 0, true, "250", true, false, false},
        {3, false, 212, true, "3", false, false, true},    {3, true, 212, true, "3", false, false, true},
        {2.5, true, 0, false, "2.5", false, false, false}, {0, true, 0, true, "Free", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShopCostDisplay& display = Make();
        display.ShowCost(c.cost, c.premium, c.item, c.icon, "", 0);
        EXPECT_EQ(display.CostText->text(), c.text);
        EXPECT_EQ(Shown(display.SoftCurrencyIcon), c.soft);
        EXPECT_EQ(Shown(display.HardCurrencyIcon), c.hard);
        EXPECT_EQ(Shown(display.ItemCurrencyIcon), c.itemIcon);
        const bool iconShown = c.soft || c.hard || c.itemIcon;
        // Two booleans are compared, so this works both ways: x is 0 when no icon shows, and off 0
        // when one does.
        EXPECT_EQ(display.CostText->transform().localPosition().x == 0, !iconShown)
            << "centred without an icon";
        EXPECT_FALSE(Shown(display.DiscountBadge));
        EXPECT_FALSE(Shown(display.OriginalPrice));
    }
}

TEST_F(ShopCostDisplayTest, Discount_BadgeTextAndThePriceBefore) {
    ShopCostDisplay& display = Make();
    display.ShowCost("8.99", 8.99, true, 0, false, "Half Off", 0.5);
    EXPECT_TRUE(Shown(display.DiscountBadge));
    EXPECT_EQ(display.DiscountText->text(), "Half Off");
    ASSERT_TRUE(Shown(display.OriginalPrice));
    // The price before is the price divided by 1 - discount: 8.99 / 0.5 = 17.98.
    EXPECT_EQ(display.OriginalPrice->text(), "17.98");

    // An empty text hides the badge though a value is set; a whole or no discount has no price before.
    struct Case {
        const char* text;
        double value;
        bool badge, original;
    } cases[] = {{"", 0.25, false, true}, {"Sale", 0, true, false}, {"Sale", 1.0, true, false}};
    // One display serves all rows, so a call has to switch off what the call before switched on,
    // such as the Half Off badge in the first row. A discount of 1.0 would mean dividing by zero,
    // and 0 would just repeat the price.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        display.ShowCost(100, true, 0, true, c.text, c.value);
        EXPECT_EQ(Shown(display.DiscountBadge), c.badge);
        EXPECT_EQ(Shown(display.OriginalPrice), c.original);
    }
    // 100 / 0.75 from the first row; the later rows hide the label and leave its text alone.
    EXPECT_EQ(display.OriginalPrice->text(), "133.33");
}

TEST_F(ShopCostDisplayTest, APriceBeforeTheCreationHook_IsCentredWhenTheHookRuns) {
    GameObject& object = GameObject::Create("Cost");
    // Inactive before the component is added, so the creation hook waits until SetActive(true)
    // below. ShowCost has to work without it: the text is set at once, the centring is put off,
    // and only x moves when it comes.
    object.SetActive(false);
    GameObject& text = GameObject::Create("CostText", &object);
    text.transform().SetLocalPosition({0.4f, 0.1f, 0});
    ShopCostDisplay& display = object.AddComponent<ShopCostDisplay>();
    display.CostText = &text.AddComponent<engine::Label>();
    display.ShowCost(0, false, 0, true, "", 0);
    EXPECT_EQ(display.CostText->text(), "Free");
    EXPECT_FLOAT_EQ(text.transform().localPosition().x, 0.4f) << "not yet";
    object.SetActive(true);
    EXPECT_FLOAT_EQ(text.transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(text.transform().localPosition().y, 0.1f);
}

}  // namespace
