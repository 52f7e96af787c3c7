// The store item tiles of each server format: the contents lists of a step box at its tier and of
// a plain bundle, the grid's overflow that buys, the VIP tier's rewards and the default tile for
// the formats it draws.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StorePopupsFixture.h"
#include "store/BundleContentGrid.h"
#include "store/BundleContentScroller.h"
#include "store/ShopItemViewVariants.h"
#include "store/StoreBundleContentView.h"
#include "store/VIPRankPopup.h"

namespace {

using storepopupstest::StorePopupsFixture;

// Three tiers of gems, 10 per tier number; tier 2 also a card.
nlohmann::json StepBox(int current) {
    nlohmann::json box = nlohmann::json::parse(
        R"({"id": 950, "name": "Step Box", "desc": "Steps", "hc_cost": 100, "step_box_id": 7, "max_tier": 3})");
    box["current_tier"] = current;
    for (int t = 1; t <= 3; ++t) {
        nlohmann::json tier = {{"tier_id", t}, {"hc_cost", 100 * t}, {"contents", {{{"type", "gems"}, {"quantity", 10 * t}}}}};
        if (t == 2) tier["contents"].push_back({{"type", "specific_card"}, {"id", 301}, {"quantity", 1}});
        box["tier"].push_back(tier);
    }
    return box;
}

class ShopItemViewVariantsTest : public StorePopupsFixture {
  protected:
    ShopItemView* Make(nlohmann::json item, const char* format) {
        item["shop_format"] = format;
        return shopitemviews::Make(Item(item.dump()), navigation, nullptr);
    }
    // How many content tiles the object holds, shown or not.
    static std::size_t TileCount(const engine::GameObject& object) {
        return object.GetComponentsInChildren<StoreBundleContentView>(true).size();
    }
    static std::string Quantities(const engine::GameObject& object) {
        std::string out;
        for (auto* tile : object.GetComponentsInChildren<StoreBundleContentView>(false))
            if (tile->QuantityLabel) out += tile->QuantityLabel->text() + ";";
        return out;
    }
};

TEST_F(ShopItemViewVariantsTest, EachFormat_MakesItsOwnTile_TheOthersTheDefaultOne) {
    struct Case {
        const char* format;
        bool (*is)(ShopItemView*);
    };
    const Case cases[] = {
        {"Default", [](ShopItemView* v) { return typeid(*v) == typeid(ShopItemView); }},
        {"NoDescription", [](ShopItemView* v) { return dynamic_cast<ShopItemViewNoDescription*>(v) != nullptr; }},
        {"Expanded", [](ShopItemView* v) { return dynamic_cast<ShopItemViewExpanded*>(v) != nullptr; }},
        {"RewardGrid", [](ShopItemView* v) { return dynamic_cast<ShopItemViewRewardGrid*>(v) != nullptr; }},
        {"RewardList", [](ShopItemView* v) { return dynamic_cast<ShopItemViewRewardList*>(v) != nullptr; }},
        {"VIP", [](ShopItemView* v) { return dynamic_cast<ShopItemViewVIPPass*>(v) != nullptr; }},
        {"BGE", [](ShopItemView* v) { return typeid(*v) == typeid(ShopItemView); }},
        {"Megaquest", [](ShopItemView* v) { return typeid(*v) == typeid(ShopItemView); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ShopItemView* view = Make({{"id", 20}, {"name", "Tile"}, {"desc", "Words"}, {"hc_cost", 5}, {"gold", 100}}, c.format);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(c.is(view));
        EXPECT_EQ(view->ItemNameText->text(), "Tile");
        EXPECT_EQ(view->ItemDescription != nullptr, std::string(c.format) == "Default" || std::string(c.format) == "BGE" ||
                                                         std::string(c.format) == "Megaquest");
    }
}

TEST_F(ShopItemViewVariantsTest, ContentLists_ShowTheStepBoxTier_OrTheWholeRewardList) {
    const nlohmann::json bundle = {{"id", 21}, {"name", "Bundle"}, {"hc_cost", 5}, {"gold", 100}, {"hc", 7},
                                   {"item", {{{"id", 9102}, {"quantity", 3}}}}};
    for (const char* format : {"Expanded", "RewardList"}) {
        SCOPED_TRACE(format);
        ShopItemView* box = Make(StepBox(2), format);
        ASSERT_NE(box, nullptr);
        StepFrames(2);
        // Tier 2: 20 gems and the card.
        EXPECT_EQ(TileCount(box->gameObject()), 2u);
        EXPECT_NE(Quantities(box->gameObject()).find("20"), std::string::npos);
        ShopItemView* plain = Make(bundle, format);
        ASSERT_NE(plain, nullptr);
        StepFrames(2);
        EXPECT_EQ(TileCount(plain->gameObject()), 3u);
    }
}

TEST_F(ShopItemViewVariantsTest, RewardGrid_NineRewardsOnTwoRowsOfFour_ShowSevenAndTheOverflowThatBuys) {
    nlohmann::json items = nlohmann::json::array();
    for (int id : {9100, 9101, 9102, 9103, 2000301, 2000302, 2000303}) items.push_back({{"id", id}, {"quantity", 1}});
    auto* view = dynamic_cast<ShopItemViewRewardGrid*>(
        Make({{"id", 22}, {"name", "Nine"}, {"hc_cost", 5}, {"gold", 100}, {"hc", 7}, {"item", items}}, "RewardGrid"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->contentsGrid, nullptr);
    StepFrames(1);
    std::size_t shown = 0;
    for (const auto& tile : view->contentsGrid->Tiles())
        if (tile && tile->gameObject().activeSelf()) ++shown;
    EXPECT_EQ(shown, 7u);
    ASSERT_NE(view->contentsGrid->overflowButton, nullptr);
    EXPECT_TRUE(view->contentsGrid->overflowButton->gameObject().activeSelf());
    int bought = 0;
    view->OnBuyClick = [&bought](std::shared_ptr<ServiceStoreItemData> item) { bought = item ? item->ItemID : -1; };
    view->contentsGrid->OnOverflow();
    EXPECT_EQ(bought, 22);
}

TEST_F(ShopItemViewVariantsTest, VIPPass_ShowsTheRankTiersRewards_ActiveOnesFirst_TierOneAtRankZero) {
    Dispatch(R"({"vip_boost_ranks": [
        {"points_required": 0, "reward": [{"desc": "p1"}, {"desc": "a1", "activation_required": 1}]},
        {"points_required": 100, "reward": [{"desc": "p2"}, {"desc": "q2"}, {"desc": "a2", "activation_required": 1},
                                             {"desc": "b2", "activation_required": 1}]}]})");
    struct Case {
        int rank;
        std::vector<std::string> shown;
    };
    const Case cases[] = {{0, {"a1", "p1"}}, {1, {"a1", "p1"}}, {2, {"a2", "b2", "p2"}}, {5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Dispatch(R"({"user_vip_data": {"vip_active": true, "vip_rank": )" + std::to_string(c.rank) + "}}");
        auto* view = dynamic_cast<ShopItemViewVIPPass*>(Make({{"id", 23}, {"name", "VIP"}, {"hc_cost", 5}}, "VIP"));
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->rewardViews.size(), 3u);
        std::vector<std::string> shown;
        for (const auto& reward : view->rewardViews)
            if (reward->gameObject().activeSelf()) shown.push_back(reward->_descriptionText->text());
        EXPECT_EQ(shown, c.shown);
        // Styled as a tier other than the player's own.
        if (!c.shown.empty())
            EXPECT_EQ(view->rewardViews[0]->_backgroundPanel->spriteName(), "vip_reward_active_off");
    }
}

}  // namespace
