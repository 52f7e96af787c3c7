// The bundle list popups: the drop-rate button only with drop rates, the alternative layout's
// single-reward rule under the configuration switch, and the double popup's two forms with the
// visits each reports.
#include <gtest/gtest.h>

#include <string>

#include "StorePopupsFixture.h"
#include "store/BundleContentScroller.h"
#include "store/SaleBundleListAlternativePopup.h"
#include "store/SaleBundleListPopup.h"
#include "store/SaleDoubleBundleListPopup.h"
#include "store/SaleItemPopup.h"
#include "store/ShopCostDisplayVariants.h"

namespace {

using storepopupstest::StorePopupsFixture;

// Opens store popups on items parsed from JSON and compares their widgets and navigation reports
// with what each item should produce. SetUp registers the three popup templates after the
// fixture's own setup, so they are in place before a test opens a popup. A test then opens a
// popup, hands it an item and the shared navigation through Init, and reads the result straight
// from its fields. The reward switch is not an argument of Init but arrives as a dispatched
// configuration message, so it has to be sent before the popup is filled.
class SaleBundleListPopupsTest : public StorePopupsFixture {
  protected:
    void SetUp() override {
        StorePopupsFixture::SetUp();
        SaleBundleListPopup::RegisterTemplate();
        SaleBundleListAlternativePopup::RegisterTemplate();
        SaleDoubleBundleListPopup::RegisterTemplate();
    }
    // Both settings travel in one config_data message, so track_nav_exit is sent as true whichever
    // way the reward switch goes.
    static void HideOneReward(bool on) {
        Dispatch(std::string(R"({"config_data": {"track_nav_exit": true, "hide_alternative_popup_rewards_if_only_one_reward": )") +
                 (on ? "true" : "false") + "}}");
    }
};

TEST_F(SaleBundleListPopupsTest, Single_InfoButtonOnlyWithDropRates_DescriptionAndPanel) {
    struct Case {
        const char* json;
        // Expected state of the drop-rate button. An empty drop_rate_data counts the same as a
        // missing one: both leave the button hidden.
        bool info;
    } cases[] = {
        {R"({"id": 870, "name": "Rates", "hc_cost": 10, "drop_rate_data": "Rare 10%", "bundle_list": true})", true},
        {R"({"id": 871, "name": "Plain", "hc_cost": 10, "drop_rate_data": "", "bundle_list": true})", false},
        {R"({"id": 872, "name": "Missing", "hc_cost": 10})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto& popup = Open<SaleBundleListPopup>();
        popup.Init(Item(c.json), navigation, "Limited time");
        EXPECT_EQ(popup._infoButton->activeSelf(), c.info);
        EXPECT_EQ(popup._description->text(), "Limited time");
        EXPECT_EQ(popup._bundleListView.Name->text(), popup.Item()->Name);
        EXPECT_EQ(popup._bundleListView.Cost->CostText->text(), "10");
        // Init alone must report the visit, under the item's name; the test makes no separate show
        // call.
        EXPECT_TRUE(Reported("navigate", popup.Item()->Name));
    }
}

TEST_F(SaleBundleListPopupsTest, Alternative_OneRewardUnderTheSwitch_ShowsOnlyTheLargeDescription) {
    struct Case {
        const char* name;
        bool switchOn;
        const char* json;
        // Gems and bonus gems count separately, so hc 100 with bonus_gems 20 gives 2, not 1 and
        // not 120.
        int rewards;
        // With the switch on, a count of 0 or 1 hides the list and the small description, and the
        // large one takes over if there is text. A description of two spaces counts as no text, so
        // that case shows none of the three. With the switch off, the same single card keeps the
        // list and small description.
        bool list, small, big;
    } cases[] = {
        {"one card, described", true,
         R"({"id": 880, "name": "Card", "desc": "One great card", "display_alternative_offer_popup": true,
             "cards": {"card": [{"id": 301, "level": 1}]}})",
         1, false, false, true},
        {"one card, blank description", true,
         R"({"id": 881, "name": "Card", "desc": "  ", "display_alternative_offer_popup": true,
             "cards": {"card": [{"id": 301, "level": 1}]}})",
         1, false, false, false},
        {"gems and bonus gems", true,
         R"({"id": 882, "name": "Gems", "desc": "Shiny", "display_alternative_offer_popup": true, "hc": 100,
             "bonus_gems": 20})",
         2, true, true, false},
        {"switch off", false,
         R"({"id": 883, "name": "Card", "desc": "One great card", "display_alternative_offer_popup": true,
             "cards": {"card": [{"id": 301, "level": 1}]}})",
         1, true, true, false},
        {"nothing at all", true, R"({"id": 884, "name": "Empty", "desc": "?"})", 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent for every case, because the switch-off case sits between cases that need it on.
        HideOneReward(c.switchOn);
        auto& popup = Open<SaleBundleListAlternativePopup>();
        auto item = Item(c.json);
        // The count is static and taken from the item alone, so it is checked before Init and does
        // not depend on the switch.
        EXPECT_EQ(SaleBundleListAlternativePopup::RewardCount(*item), c.rewards);
        popup.Init(item, navigation);
        EXPECT_EQ(popup._rewardsContainer->activeSelf(), c.list);
        EXPECT_EQ(popup._smallDescriptionContainer->activeSelf(), c.small);
        EXPECT_EQ(popup._bigDescriptionContainer->activeSelf(), c.big);
        // Every description label gets the item's text, blank text included, even when the
        // container it belongs to is hidden.
        for (const auto& label : popup._descriptions) EXPECT_EQ(label->text(), item->Desc);
        EXPECT_FALSE(popup._infoButton->activeSelf());
    }
}

TEST_F(SaleBundleListPopupsTest, Double_PanelFormReportsBothNames_SaleItemFormReportsNothingItself) {
    auto first = Item(R"({"id": 890, "name": "Pass", "hc_cost": 100, "bundle_list": true})");
    auto second = Item(R"({"id": 891, "name": "Super Pass", "hc_cost": 300, "bundle_list": true})");
    auto& panels = Open<SaleDoubleBundleListPopup>();
    // The last argument picks the form: false fills the two bundle panels, true fills the two sale
    // item halves.
    panels.Init(first, second, navigation, false);
    EXPECT_EQ(panels.BundleName(), "Pass/Super Pass");
    EXPECT_TRUE(panels._bundleListContainer->activeSelf());
    EXPECT_FALSE(panels._saleItemContainer->activeSelf());
    EXPECT_EQ(panels._bundleListView1.Name->text(), "Pass");
    EXPECT_EQ(panels._bundleListView2.Name->text(), "Super Pass");
    EXPECT_TRUE(panels._bundleListView1.Contents->gameObject().activeSelf());
    EXPECT_TRUE(Reported("navigate", "Pass/Super Pass"));
    panels.OnHide();
    EXPECT_TRUE(Reported("exit", "Pass/Super Pass"));

    // A second popup with names of its own, so the reports left by the first pair cannot satisfy
    // the checks below.
    auto& halves = Open<SaleDoubleBundleListPopup>();
    halves.Init(Item(R"({"id": 892, "name": "Left", "hc_cost": 1})"), Item(R"({"id": 893, "name": "Right", "hc_cost": 2})"),
                navigation, true);
    EXPECT_TRUE(halves._saleItemContainer->activeSelf());
    EXPECT_FALSE(halves._bundleListContainer->activeSelf());
    EXPECT_EQ(halves._saleItemPopupUp1->ItemNameText->text(), "Left");
    EXPECT_EQ(halves._saleItemPopupUp2->ItemNameText->text(), "Right");
    // Each half reports its own visit; the popup none under the joined name.
    EXPECT_TRUE(Reported("navigate", "Left"));
    EXPECT_TRUE(Reported("navigate", "Right"));
    EXPECT_FALSE(Reported("navigate", "Left/Right"));
    halves.OnHide();
    // Hiding must stay silent under the joined name too, matching the missing navigate report;
    // otherwise an exit would be reported for a visit that was never opened.
    EXPECT_FALSE(Reported("exit", "Left/Right"));
}

}  // namespace
