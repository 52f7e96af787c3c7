// The store item visuals in the running client after a real start-up against the fixture server:
// the pool list of the fixture's mastery chance pack (its cards and its seven mastery shards) and
// the contents grid of the fixture's bundle of every reward kind, with a picture of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "cardviews/CardListPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/StepBoxItemView.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "fixture/BaseUrl.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "store/BundleContentGrid.h"
#include "store/BundleContentTemplates.h"
#include "store/SaleItemPopup.h"
#include "store/StoreBundleContentView.h"
#include "store/StoreManager.h"
#include "support/TempDir.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {

// Ids of store items in the fixture. The tests rely on their contents: seven items in the pack's
// pool, eight rewards in the first bundle and three usable lines in the second.
constexpr int kChancePack = 851;
constexpr int kEverythingBundle = 856;
constexpr int kRarePicks = 857;

class StoreVisualsClient : public ClientFixture {
  protected:
    // Captures into the fixture's own temporary directory, and also copies the picture to the
    // directory named by QUOBBLY_KEEP_SHOTS when that variable is set.
    void Picture(const std::string& name) {
        EXPECT_TRUE(engine::Display::Capture(pictures_.path() / name));
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
            // Does nothing if the directory is already there. The overwrite option below lets a
            // repeated run replace its older pictures; without it copy_file would fail on an
            // existing one.
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(pictures_.path() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // Null when there is no store manager or the lookup gives nothing, so callers assert the
    // result before they read its contents.
    static std::shared_ptr<ServiceStoreItemData> StoreItem(int id) {
        const StoreManager* store = Managers::Store();
        return store ? store->GetStoreItemByID(id) : nullptr;
    }

    testsupport::TempDir pictures_;
};

TEST_F(StoreVisualsClient, ChancePackPoolList_AndABundlesContentsGrid_Pictures) {
    BootHome();
    const auto pack = StoreItem(kChancePack);
    ASSERT_TRUE(pack && pack->Contents);
    std::vector<CardId> cards;
    std::vector<int> items;
    // Sorts the mixed pool into the two lists the popup takes: items by id alone, cards with their
    // level. The order within each list is kept, and the index checks below depend on it.
    for (const auto& entry : pack->Contents->BoxPool) {
        if (entry->IsItem)
            items.push_back(entry->ID);
        else
            cards.emplace_back(entry->ID, entry->Level, 0, false);
    }
    ASSERT_EQ(items.size(), 7u);
    CardListPopup* list = Managers::Popup()->Load<CardListPopup>();
    ASSERT_NE(list, nullptr);
    list->Init(cards, items, true);
    list->Show();
    ASSERT_TRUE(RunUntil([list] { return list->State == Popup::TState::Visible; }));
    // The condition is never true, so this only runs out its limit of 20 to let the popup settle
    // before it is read and captured.
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(list->CardTabLabel->text(), "Cards");
    // Views and cards are matched by index, so this checks the order as well as the presence of
    // each card.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(list->CardViews()[i]->gameObject().activeInHierarchy());
        EXPECT_EQ(list->CardViews()[i]->CardID(), cards[i].UnitId);
    }
    Picture("CardListPopup-ChancePack-Cards.png");
    // Switches to the second tab, where the items are; their tiles are only checked as active
    // after this.
    list->Tabs->Select(1);
    RunUntil([] { return false; }, 20);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]);
        const StepBoxItemView& tile = *list->ItemViews()[i];
        EXPECT_TRUE(tile.gameObject().activeInHierarchy());
        ASSERT_TRUE(tile.MasteryCard());
        // A mastery shard's item id is its card's id plus 2000000, so an item 2000101 would show
        // card 101.
        EXPECT_EQ(tile.MasteryCard()->ID, items[i] - 2000000);
    }
    Picture("CardListPopup-ChancePack-Items.png");
    // Hiding may destroy the popup, so the wait goes through a handle and accepts either a
    // destroyed or a hidden popup.
    const engine::Handle<CardListPopup> shown(list);
    list->Hide();
    ASSERT_TRUE(RunUntil([shown] { return !shown || shown->State == Popup::TState::Hidden; }));

    // The bundle's contents on the popup layer, and the random-card line's pool from its tile.
    const auto bundle = StoreItem(kEverythingBundle);
    ASSERT_TRUE(bundle && bundle->Contents);
    const auto& rewards = bundle->Contents->GetRewardList();
    ASSERT_EQ(rewards.size(), 8u);
    // The grid is placed directly in the popups' container, without a popup around it.
    engine::GameObject* gridObject =
        engine::Templates::Instantiate(bundlecontent::kGridTemplate, Managers::Popup()->V2Container());
    ASSERT_NE(gridObject, nullptr);
    // Applied to the children too, so the whole grid is on the layer of the enabled popups when
    // the picture is taken.
    gridObject->SetLayerRecursively(Popup::kEnabledLayer);
    auto& grid = *gridObject->GetComponent<BundleContentGrid>();
    int overflows = 0;
    // The callback only counts, which is enough to show that one click reports the overflow
    // exactly once.
    grid.Init(rewards, [&overflows] { ++overflows; });
    RunUntil([] { return false; }, 20);
    // Eight rewards but five tiles: the other three are left to the overflow button, which must
    // therefore be active.
    ASSERT_EQ(grid.Tiles().size(), 5u);
    EXPECT_TRUE(grid.overflowButton->gameObject().activeSelf());
    EXPECT_EQ(grid.Tiles()[0]->NameLabel->text(), rewards[0].Name);
    Picture("BundleContentGrid-EverythingBundle.png");
    EXPECT_TRUE(grid.overflowButton->Click());
    EXPECT_EQ(overflows, 1);

    // Index 2 is used twice below, for the pool and for the tapped tile, so its kind is fixed
    // first.
    ASSERT_EQ(rewards[2].Type, RewardType::RandomCard);
    const std::vector<CardId> pool = StoreBundleContentView::ChancePoolCards(rewards[2].ExtraData);
    // Cobbleton cards of rarity 1 to 3 with the trait "brave": Ada only.
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].UnitId, 101);
    // The tap must open a card list holding the same single card that was computed from the
    // reward's data above.
    grid.Tiles()[2]->OnTap();
    CardListPopup* chance = nullptr;
    // The cast assigns to `chance` while searching, so the pointer can be set although the popup
    // is not yet visible, or be null after another popup was tried. It is meaningful only once the
    // condition has returned true.
    ASSERT_TRUE(RunUntil([&chance] {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if ((chance = dynamic_cast<CardListPopup*>(popup)) && popup->State == Popup::TState::Visible)
                return true;
        return false;
    }));
    EXPECT_EQ(chance->CardTabLabel->text(), "Chance Pool");
    EXPECT_EQ(chance->Cards().size(), 1u);
    const engine::Handle<CardListPopup> chanceShown(chance);
    chance->Hide();
    ASSERT_TRUE(
        RunUntil([chanceShown] { return !chanceShown || chanceShown->State == Popup::TState::Hidden; }));

    // Lines of the second bundle with unknown ids give no tile; the rest are drawn.
    const auto picks = StoreItem(kRarePicks);
    ASSERT_TRUE(picks && picks->Contents);
    // The count is taken from the reward list itself, so lines with unknown ids are already gone
    // before the grid is filled.
    EXPECT_EQ(picks->Contents->GetRewardList().size(), 3u);
    // Fills the same grid a second time: the five earlier tiles must be replaced, not added to,
    // and three rewards fit without the overflow button.
    grid.Init(picks->Contents->GetRewardList(), {});
    EXPECT_EQ(grid.Tiles().size(), 3u);
    EXPECT_FALSE(grid.overflowButton->gameObject().activeSelf());
}

}  // namespace

namespace {

// With offer prompts on, the home screen's start prompts the first limited real-money offer by
// priority in its sale item popup, and records the prompt.
TEST_F(StoreVisualsClient, OfferPrompt_TheHomeStartShowsTheLimitedOfferInTheSaleItemPopup) {
    // The offers are written into the init reply before the process starts, because the home
    // screen prompts from the data it gets at start-up.
    nlohmann::ordered_json init = MergedInitJson();
    init["config_data"]["display_offers"] = true;
    // Limited by its count of one available. Its priority of 1 puts it ahead of the second offer's
    // 50, so the lower number wins.
    init["store_items"].push_back({{"id", 860},
                                   {"item_type", 3},
                                   {"name", "Limited Gems"},
                                   {"desc", "Only today"},
                                   {"product_id", "com.quobbly.gems.small"},
                                   {"display_price", "$4.99"},
                                   {"num_available", 1},
                                   {"priority", 1},
                                   {"qty", 2},
                                   {"tabs", {{"gems", 1}}}});
    // Limited by an end time instead of a count. It qualifies as well, which makes the choice
    // between the two depend on priority.
    init["store_items"].push_back({{"id", 861},
                                   {"item_type", 3},
                                   {"name", "Later Gems"},
                                   {"product_id", "com.quobbly.gems.small"},
                                   {"end_time", 1893456000},
                                   {"priority", 50}});
    // The reply is served as plain text, so the server's own base URL has to be filled into it
    // first.
    server_->SetReply("init",
                      fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    CloseHomeStartupPopups();
    SaleItemPopup* offer = nullptr;
    // Searches by type and state together; as `offer` is assigned on the way, it may be used only
    // after this wait has succeeded.
    ASSERT_TRUE(RunUntil([&offer] {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if ((offer = dynamic_cast<SaleItemPopup*>(popup)) && popup->State == Popup::TState::Visible)
                return true;
        return false;
    }));
    ASSERT_TRUE(offer->Item());
    EXPECT_EQ(offer->Item()->ItemID, 860);
    EXPECT_EQ(offer->ItemNameText->text(), "Limited Gems");
    EXPECT_EQ(offer->ItemQuantity->text(), "x2");
    EXPECT_EQ(offer->Navigation().NavElement(), "offer_prompt");
    // The record is kept in the preferences as JSON keyed by item id. The "{}" default keeps the
    // parse from throwing when nothing was saved, so the check below fails clearly instead.
    const auto tracker =
        nlohmann::json::parse(engine::PlayerPrefs::GetString(StoreManager::kOffersTrackerPref, "{}"));
    EXPECT_TRUE(tracker.contains("860"));
    // Only the offer that was shown is recorded; being eligible is not enough.
    EXPECT_FALSE(tracker.contains("861"));
    Picture("SaleItemPopup-OfferPrompt.png");
}

}  // namespace
