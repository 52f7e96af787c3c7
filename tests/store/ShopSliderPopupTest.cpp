// The quantity sliders: the running total of unit cost times the chosen count in gems, coins or
// an item currency, a real-money item's total of 0, the drop-rate button, and the use and buy
// buttons that only raise their events when someone listens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreVisualsFixture.h"
#include "engine/Templates.h"
#include "records/ServiceItemData.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/ShopSliderPopup.h"
#include "ui/ShopCostDisplay.h"

namespace {

using storevisualstest::StoreVisualsFixture;

// Opens the two slider popups from their templates. Tests call Init and then OnShow themselves, so
// they can also look at a popup between the two.
class ShopSliderPopupTest : public StoreVisualsFixture {
  protected:
    void SetUp() override {
        StoreVisualsFixture::SetUp();
        // The templates must be registered before Open, which creates the popups from them by
        // name. The cost display has its own because the shop popup contains one.
        ShopCostDisplay::RegisterTemplates();
        SliderPopup::RegisterTemplate();
        ShopSliderPopup::RegisterTemplate();
    }
    // T names its template through kTemplate, so the same helper serves both SliderPopup and
    // ShopSliderPopup.
    template <class T>
    static T& Open() {
        engine::GameObject* object = engine::Templates::Instantiate(T::kTemplate);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<T>();
    }
    static std::string Cost(const ShopSliderPopup& popup) { return popup.CostDisplay->CostText->text(); }
};

// For each currency the total is read twice, at the starting value and after the slider moves to
// 2, so a total computed once and never refreshed would fail.
TEST_F(ShopSliderPopupTest, Total_UnitCostTimesTheValue_InTheItemsCurrency) {
    struct Case {
        const char* json;
        int start;
        std::string total, moved;  // at the start, and at 2
        bool itemIcon;
    } cases[] = {
        {R"({"id": 1, "name": "Gem Box", "hc_cost": 7, "slider": true})", 5, "35", "14", false},
        {R"({"id": 2, "name": "Coin Box", "sc_cost": 100, "slider": true})", 5, "500", "200", false},
        {R"({"id": 3, "name": "Ticket Box", "cost": {"item": 9100, "num": 3}, "slider": true})", 4, "12", "6",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto& popup = Open<ShopSliderPopup>();
        popup.Init({}, Item(c.json), 1, 5, c.start, true, "");
        popup.OnShow();
        EXPECT_EQ(popup.Value(), c.start);
        EXPECT_EQ(popup.QuantityText->text(), std::to_string(c.start));
        EXPECT_EQ(Cost(popup), c.total);
        EXPECT_EQ(popup.CostDisplay->ItemCurrencyIcon->activeSelf(), c.itemIcon);
        // Setting the slider from code has to update the quantity and the cost as a drag would;
        // nothing else is called before the labels are read.
        popup.Slider->SetValue(2);
        EXPECT_EQ(popup.QuantityText->text(), "2");
        EXPECT_EQ(Cost(popup), c.moved);
        EXPECT_EQ(popup.TitleText->text(), popup.StoreItem()->Name);
    }
}

// The item has a product id and no gem or coin cost, so there is no unit cost to multiply. The
// popup still opens, reports the error in the log and shows its total as 0.
TEST_F(ShopSliderPopupTest, RealMoneyItem_TotalZeroWithItsError_InfoButtonOnlyWithDropRates) {
    auto& popup = Open<ShopSliderPopup>();
    popup.Init({}, Item(R"({"id": 4, "name": "Gem Pile", "product_id": "gems.pile", "drop_rate_data": "50%"})"), 1,
               3, 3, false, "Pick a count");
    popup.OnShow();
    EXPECT_EQ(Cost(popup), "Free");  // how the display writes a total of 0
    EXPECT_TRUE(log.Contains("Tried purchasing Gem Pile IAP with a slider which is unsupported!"));
    EXPECT_TRUE(popup.InfoButton->activeSelf());
    EXPECT_EQ(popup.DescriptionText->text(), "Pick a count");
    // Init was given false before its text here, and the title is then not the item's name. With
    // true, as in the test above, it is.
    EXPECT_NE(popup.TitleText->text(), "Gem Pile");

    auto& plain = Open<ShopSliderPopup>();
    plain.Init({}, Item(R"({"id": 5, "name": "Plain", "hc_cost": 1})"), 1, 3, 1, true, "");
    // Checked without OnShow, so Init alone has to settle whether the button is visible.
    EXPECT_FALSE(plain.InfoButton->activeSelf());
}

TEST_F(ShopSliderPopupTest, BuyAndUse_RaiseTheirEventsWithTheValue_NothingWithoutListeners) {
    auto& popup = Open<ShopSliderPopup>();
    popup.Init({}, Item(R"({"id": 1, "name": "Gem Box", "hc_cost": 7})"), 1, 5, 5, true, "");
    popup.OnShow();
    popup.OnBuyButtonTap();  // no listener: nothing to call
    // Stays empty until the listener runs, then holds the item id and the quantity, so one
    // comparison covers both.
    std::vector<int> bought;
    popup.OnBuy.AddListener(popup, [&bought](ShopSliderPopup&, const std::shared_ptr<ServiceStoreItemData>& item,
                                             int quantity) { bought = {item->ItemID, quantity}; });
    popup.Slider->SetValue(3);
    popup.OnBuyButtonTap();
    // The quantity is the value at the moment of the tap: 3, not the 5 the popup opened with.
    EXPECT_EQ(bought, (std::vector<int>{1, 3}));

    auto& use = Open<SliderPopup>();
    auto potion = std::make_shared<ServiceItemData>(
        VyxCore::Data::JSONObject::FromText(R"({"id": 9102, "name": "Coin", "qty": 6})"));
    use.Init(potion, 1, 4, 2);
    use.OnShow();
    // Used once before a listener is added. The call must do nothing harmful, and the quantity
    // label still reads 2 afterwards.
    use.UseItem();
    EXPECT_EQ(use.QuantityText->text(), "2");
    std::vector<int> used;
    use.OnUseItem.AddListener(use, [&used](SliderPopup&, const ServiceItemData& item, int quantity) {
        used = {item.ItemID, quantity};
    });
    use.Slider->SetValue(4);
    use.UseItem();
    // The slider stops at the maximum of 4 given to Init, although the item record holds a
    // quantity of 6.
    EXPECT_EQ(used, (std::vector<int>{9102, 4}));
    EXPECT_EQ(use.TitleText->text(), "Use " + potion->Name());
}

}  // namespace
