// The purchase prompt's presentation by the item's kind, one case per row in the table's order,
// and the slider's largest quantity by funds, item currency and free inventory.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StoreVisualsFixture.h"
#include "core/Managers.h"
#include "state/DeckManager.h"
#include "records/ServiceCardData.h"
#include "records/ServiceStoreItemData.h"
#include "store/PurchasePrompt.h"

namespace {

using Row = PurchasePrompt::Row;
using storevisualstest::StoreVisualsFixture;

class PurchasePromptTest : public StoreVisualsFixture {
  protected:
    void TearDown() override {
        // The openers are static and one test's openers hold references to its local variables, so
        // they must not outlive that test.
        PurchasePrompt::ClearOpeners();
        StoreVisualsFixture::TearDown();
    }
    // The player's gems, coins and free card places.
    static void Player(int gems, int coins, int freePlaces) {
        // The server sends a limit, not the free places, so the limit is built from the current
        // inventory: with 20 cards and 5 free places it would be 25. The deck must be loaded
        // before this is called.
        const int maxCards = static_cast<int>(Managers::Deck()->GetCardsInInventory().size()) + freePlaces;
        Dispatch(R"({"user_data": {"user_id": 100001, "tokens": )" + std::to_string(gems) + R"(, "money": )" +
                 std::to_string(coins) + R"(, "caps": {"max_cards": )" + std::to_string(maxCards) + "}}}");
    }
};

TEST_F(PurchasePromptTest, RowFor_FirstMatchInTheTablesOrder) {
    // Several items also carry the mark of another row, so a changed order shows up. Item 1 has a
    // choice but is a card pool, item 3 is an offerwall before it is an alternative offer, item 9
    // is a slider before it is bought at once, and item 11 is a tiered purchase before it is a
    // step box. Item 2 shows that an empty choice list still counts as a choice.
    struct Case {
        const char* json;
        Row row;
    } cases[] = {
        {R"({"id": 1, "item_type": 2, "choice": [{"id": 11}], "hc_cost": 10})", Row::Cardpool},
        {R"({"id": 2, "choice": [], "is_offerwall": true})", Row::BundleChoice},
        {R"({"id": 3, "is_offerwall": true, "display_alternative_offer_popup": true})", Row::Offerwall},
        {R"({"id": 4, "display_alternative_offer_popup": true, "bundle_list": true})",
         Row::AlternativeBundleList},
        {R"({"id": 5, "bundle_list": true, "hero_xp": {"id": 1005}})", Row::BundleList},
        {R"({"id": 6, "hero_xp": {"id": 1005}, "hc_cost": 10})", Row::HeroInfo},
        {R"({"id": 7, "product_id": "gems.small", "slider": true})", Row::SaleItem},
        {R"({"id": 8, "cost": {"item": 9102, "num": 2}})", Row::SaleItem},
        {R"({"id": 9, "sc_cost": 100, "slider": true})", Row::ShopSlider},
        {R"({"id": 10, "sc_cost": 100})", Row::BuyAtOnce},
        {R"({"id": 11, "step_box_id": 4, "tiered_iap": true, "product_id": "tier"})", Row::TieredIAP},
        {R"({"id": 12, "step_box_id": 4, "hc_cost": 100})", Row::StepBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(PurchasePrompt::RowFor(*Item(c.json)), c.row);
    }
}

TEST_F(PurchasePromptTest, CalculateMaxSliderValue_FundsOverTheUnitPriceCappedByFreeInventory) {
    // Seven of item 9102 are owned and none of 9101, which decides the last two cases.
    Dispatch(R"({"user_items": [{"id": 9102, "number": 7}]})");
    // The price is divided by the quantity first: 100 coins for 5 makes 20 each, so 95 coins buy
    // 4, and one free place cuts that to 1. 100 gems at 30 give 3. A price of 0 gives 0 and must
    // not be divided by. An item cost goes before coins: 7 owned at 2 each give 3, even with a
    // coin price and no coins.
    struct Case {
        const char* json;
        int gems, coins, freePlaces;
        int max;
        const char* logged;
    } cases[] = {
        {R"({"id": 1, "sc_cost": 100, "qty": 5})", 0, 95, 50, 4, nullptr},
        {R"({"id": 2, "sc_cost": 100, "qty": 5})", 0, 95, 1, 1, nullptr},
        {R"({"id": 3, "sc_cost": 0, "slider": true})", 0, 95, 50, 0, nullptr},
        {R"({"id": 4, "hc_cost": 30})", 100, 0, 50, 3, nullptr},
        {R"({"id": 5, "name": "Gem Pile", "product_id": "gems", "hc_cost": 30})", 100, 0, 50, 0,
         "Tried purchasing Gem Pile IAP with a slider which is unsupported!"},
        {R"({"id": 6, "cost": {"item": 9102, "num": 2}, "sc_cost": 1})", 0, 0, 50, 3, nullptr},
        {R"({"id": 7, "cost": {"item": 9101, "num": 2}})", 0, 0, 50, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Set anew for each case, because the player's funds and card limit carry over from one
        // dispatch to the next.
        Player(c.gems, c.coins, c.freePlaces);
        // Without this, a line logged for an earlier case could satisfy the check.
        log.Clear();
        EXPECT_EQ(PurchasePrompt::CalculateMaxSliderValue(*Item(c.json)), c.max);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

TEST_F(PurchasePromptTest, ShowPurchasePrompt_OpensTheRowsPopupByName_AndOffersASaleWithoutIt) {
    std::vector<std::pair<std::string, int>> opened;
    for (const char* name : {PurchasePrompt::kCardpoolPopup, PurchasePrompt::kBundleChoicePopup,
                             PurchasePrompt::kAlternativeBundleListPopup, PurchasePrompt::kBundleListPopup,
                             PurchasePrompt::kTieredIAPPopup, PurchasePrompt::kStepBoxPopup}) {
        // The popup's name is captured by value, as the loop variable changes, and the list by
        // reference, so that all openers write to the same one.
        PurchasePrompt::SetOpener(name, [&opened, name](const PurchasePrompt::ItemPtr& item, const StoreNavigationData&) {
            opened.emplace_back(name, item->ItemID);
            return true;
        });
    }
    PurchasePrompt::SetLeaderOpener([&opened](const PurchasePrompt::ItemPtr& item, const StoreNavigationData&,
                                              std::shared_ptr<ServiceCardData> leader, const std::string& locked,
                                              std::function<void(PurchasePrompt::ItemPtr)>) {
        // The item gives only the hero's ID, 1005; the prompt supplies the card with its level,
        // which is expected to be 10.
        EXPECT_EQ(leader->Level, 10);
        EXPECT_TRUE(locked.empty());
        opened.emplace_back("LeaderSalePopup " + std::to_string(leader->CardID), item->ItemID);
        return true;
    });
    PurchasePrompt::SetSliderOpener([&opened](const PurchasePrompt::ItemPtr& item, const StoreNavigationData&, int minimum,
                                              int maximum, int start, auto) {
        EXPECT_EQ(minimum, 1);
        // The slider opens at the largest quantity the player can buy, not at 1.
        EXPECT_EQ(start, maximum);
        opened.emplace_back("ShopSliderPopup " + std::to_string(maximum), item->ItemID);
        return true;
    });
    // These funds decide the two slider cases: 1000 / 100 = 10 opens the slider with a maximum of
    // 10, while 1000 / 600 gives 1, too few for a slider.
    Player(0, 1000, 50);
    struct Case {
        const char* json;
        std::string popup;
    } cases[] = {
        {R"({"id": 1, "item_type": 2, "choice": [{"id": 11}]})", "CardpoolPopup"},
        {R"({"id": 2, "choice": []})", "BundleChoicePopup"},
        {R"({"id": 4, "display_alternative_offer_popup": true})", "SaleBundleListAlternativePopup"},
        {R"({"id": 5, "bundle_list": true})", "SaleBundleListPopup"},
        {R"({"id": 6, "hero_xp": {"id": 1005}})", "LeaderSalePopup 1005"},
        {R"({"id": 9, "sc_cost": 100, "slider": true})", "ShopSliderPopup 10"},
        {R"({"id": 10, "sc_cost": 600, "slider": true})", ""},
        {R"({"id": 11, "step_box_id": 4, "tiered_iap": true, "product_id": "tier"})", "TieredIAPPopup"},
        {R"({"id": 12, "step_box_id": 4, "hc_cost": 100})", "StepBoxPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        opened.clear();
        const auto item = Item(c.json);
        PurchasePrompt::ShowPurchasePrompt(item, {"test", "", 0});
        if (c.popup.empty()) {
            EXPECT_TRUE(opened.empty()) << "a slider of at most one is bought at once";
        } else {
            // Exactly one opener may run for an item, so a row that also fell through to a later
            // one would fail here.
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], std::make_pair(c.popup, item->ItemID));
        }
    }
    // Without the step box's popup the gem step box is offered as a sale, with one line.
    PurchasePrompt::ClearOpeners();
    opened.clear();
    log.Clear();
    PurchasePrompt::ShowPurchasePrompt(Item(R"({"id": 12, "step_box_id": 4, "hc_cost": 100})"), {"test", "", 0});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("StepBoxPopup is not installed; store item 12 is offered as a plain sale"));
}

}  // namespace
