// The step box popups and the tiered real-money offer: the tiers side by side with the bought ones
// greyed, the guaranteed-card layouts, the step box's tier bar set at once and slid after a
// purchase, its chase rewards, cycling previews and countdown, and the tiered offer's states, unlock
// and ribbons.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StorePopupsFixture.h"
#include "cardviews/CardView.h"
#include "cardviews/StepBoxItemView.h"
#include "net/JSONObject.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/StoreResponses.h"
#include "store/BundleContentScroller.h"
#include "store/StepBoxPopup.h"
#include "store/StepBoxTiersPopup.h"
#include "store/TieredIAPPopup.h"
#include "ui/UIProgressBar.h"

namespace {

using storepopupstest::StorePopupsFixture;

// Five tiers: tier 2 guarantees card 301, tier 4 cards 302 and 303, tier 5 has no name.
nlohmann::json StepBox(int current) {
    // The box's own price is 100 while tier t costs 100 * t, so a test can tell which of the two a
    // popup shows. The card pool has one entry and the item pool two, which makes their cycling
    // differ.
    nlohmann::json box = nlohmann::json::parse(R"({"id": 950, "name": "Step Box", "hc_cost": 100, "step_box_id": 7,
      "max_tier": 5, "card_pool": [{"id": 301, "level": 3}], "item_pool": [9102, 9101],
      "step_chase": {"id": 304, "level": 2}})");
    // Written without a range check, so a test can ask for tier 0 or 9 on a box of five.
    box["current_tier"] = current;
    for (int t = 1; t <= 5; ++t) {
        nlohmann::json tier = {{"tier_id", t}, {"hc_cost", 100 * t}, {"banner_text", "Step " + std::to_string(t)},
                               {"contents", {{{"type", "gems"}, {"quantity", 10 * t}}}}};
        // The fifth tier goes without a name to cover the fallback title, a bare "Tier".
        if (t < 5) tier["tier_name"] = "Tier " + std::to_string(t);
        if (t == 2) tier["contents"].push_back({{"type", "specific_card"}, {"id", 301}, {"quantity", 1}});
        if (t == 4)
            for (int id : {302, 303}) tier["contents"].push_back({{"type", "specific_card"}, {"id", id}, {"quantity", 1}});
        // The first push_back turns the missing "tier" member from null into an array. Tiers go in
        // ascending order, so tier t stands at index t - 1.
        box["tier"].push_back(tier);
    }
    return box;
}

// Each tier tries a different ribbon case: style 0 not forced, style 1 forced, and style 7, forced
// but without a ribbon to draw. The first two tiers have a product id, the third a price of 500
// instead.
nlohmann::json Tiered(int current) {
    nlohmann::json offer = nlohmann::json::parse(R"({"id": 960, "name": "Hero Path", "desc": "Three steps",
      "step_box_id": 8, "tiered_iap": true, "max_tier": 3, "tier": [
        {"tier_id": 1, "tier_name": "First", "product_id": "path.1", "ribbon": {"label": "Best", "label_type": 0}},
        {"tier_id": 2, "tier_name": "Second", "product_id": "path.2", "ribbon": {"label": "Hot", "label_type": 1, "force_ribbon": 1}},
        {"tier_id": 3, "tier_name": "Third", "hc_cost": 500, "ribbon": {"label": "Odd", "label_type": 7, "force_ribbon": 1}}]})");
    offer["current_tier"] = current;
    return offer;
}

// Adds the two popup templates to the store fixture, along with helpers that turn JSON into items,
// catalogue replies and purchase responses.
class StepBoxPopupsTest : public StorePopupsFixture {
  protected:
    void SetUp() override {
        StorePopupsFixture::SetUp();
        StepBoxPopup::RegisterTemplate();
        TieredIAPPopup::RegisterTemplate();
    }
    static std::shared_ptr<ServiceStoreItemData> Of(const nlohmann::json& json) { return Item(json.dump()); }
    // Sends the store a reply with this one item. An open popup keeps what it has drawn until its
    // next OnShow, so tests call this before hiding and showing it again.
    void Catalogue(const nlohmann::json& item) {
        const nlohmann::json reply = {{"store_items", {item}}};
        store.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply.dump(), false));
    }
    // Carries the result flag and nothing else. The new tier arrives separately, through
    // Catalogue.
    static PurchasableItemResponse Reply(bool result) {
        const nlohmann::json reply = {{"result", result}};
        return PurchasableItemResponse(VyxCore::Data::JSONObject::FromText(reply.dump(), false));
    }
    static std::string Bar(const StepBoxPopup& popup) { return popup.TierBarProgress->progressText->text(); }
};

TEST_F(StepBoxPopupsTest, Tiers_BoughtOnesGreyed_ListAtTheCurrentTier_GuaranteedCardLayouts) {
    auto& popup = Open<StepBoxTiersPopup>();
    popup.Init(Of(StepBox(3)));
    ASSERT_EQ(popup.Views().size(), 5u);
    // With tier 3 of 5 current, two tiers lie before it, and 2 / 5 gives 0.4. The tiered offer
    // further down divides by one less than the number of tiers.
    EXPECT_FLOAT_EQ(popup.ContentScroller->value(), 0.4f);
    EXPECT_EQ(popup.TitleLabel->text(), "Step Box");
    struct Expect {
        // The expected red channel of the labels: 0.5 for a tier already bought, 1 for the current
        // tier and those after it. The panel checks below also use it, a value under 1 meaning the
        // grey texture.
        float shade;
        std::string title;
        int single;            // the single guaranteed card, 0 for none
        std::vector<int> pair;  // the two guaranteed cards
    } expects[] = {{0.5f, "Tier 1", 0, {}},
                   {0.5f, "Tier 2", 301, {}},
                   {1.0f, "Tier 3", 0, {}},
                   {1.0f, "Tier 4", 0, {302, 303}},
                   {1.0f, "Tier", 0, {}}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        const StepBoxTierView& view = *popup.Views()[i];
        const Expect& e = expects[i];
        EXPECT_EQ(view.TierTitleLabel->text(), e.title);
        // The tier without a name has its title text checked but not the title's colour.
        if (i < 4) {
            EXPECT_FLOAT_EQ(view.TierTitleLabel->color().r, e.shade);
        }
        EXPECT_FLOAT_EQ(view.CostDisplay->CostText->color().r, e.shade);
        EXPECT_EQ(view.CostDisplay->CostText->text(), std::to_string(100 * (i + 1)));
        // Compares two yes or no answers, so it fails both when a bought tier is not grey and when
        // an open tier is.
        EXPECT_EQ(view.MainPanel->spriteName() == view.GreyPanelTexture, e.shade < 1);
        EXPECT_EQ(view.TitlePanel->spriteName() == view.GreyPanelTexture, e.shade < 1);
        const bool cards = e.single > 0 || !e.pair.empty();
        // A tier with guaranteed cards gives up half its room to them, so exactly one of the two
        // scrollers may show.
        EXPECT_EQ(Shown(view.FullContentScroller), !cards);
        EXPECT_EQ(Shown(view.HalfContentScroller), cards);
        EXPECT_EQ(Shown(view.GuaranteedCardView), e.single > 0);
        EXPECT_EQ(Shown(view.GuaranteedMultipleCardsParent), !e.pair.empty());
        if (e.single > 0) {
            EXPECT_EQ(view.GuaranteedCardView->CardID(), e.single);
        }
        for (std::size_t k = 0; k < e.pair.size(); ++k)
            EXPECT_EQ(view.GuaranteedMultipleCardViews[k]->CardID(), e.pair[k]);
    }

    // Three guaranteed cards: reported, the first two drawn.
    nlohmann::json three = StepBox(1);
    // Replaces the gems as well, so the first tier holds nothing but the three cards.
    three["tier"][0]["contents"] = {{{"type", "specific_card"}, {"id", 301}},
                                    {{"type", "specific_card"}, {"id", 302}},
                                    {{"type", "specific_card"}, {"id", 303}}};
    // The same popup is filled a second time. The views must be drawn from the new record, and the
    // list must leave its old place at 0.4 for the start.
    popup.Init(Of(three));
    EXPECT_TRUE(log.Contains("More than two specific cards are being sent. Only the first two will be shown."));
    EXPECT_EQ(popup.Views()[0]->GuaranteedMultipleCardViews[1]->CardID(), 302);
    EXPECT_FLOAT_EQ(popup.ContentScroller->value(), 0.0f);
}

TEST_F(StepBoxPopupsTest, StepBox_TierBarAtOnce_ThenSlidAfterAPurchase_UnchangedNotRedrawn) {
    Catalogue(StepBox(2));
    auto& popup = Open<StepBoxPopup>();
    popup.Init(Of(StepBox(2)), navigation);
    MakeVisible(popup);
    // Called by hand, so the test decides when the popup compares its drawn record with the
    // store's.
    popup.OnShow();
    EXPECT_EQ(Bar(popup), "Tier 2/5");
    EXPECT_EQ(popup.ChaseLabel->text(), "Step 2");
    // The price comes from the box itself. Tier 2 has a price of its own, 200, which must not
    // appear here.
    EXPECT_EQ(popup.CostDisplays[0]->CostText->text(), "100");
    EXPECT_EQ(popup.LatestTier(), 2);
    // Later checks compare with this count, so they do not depend on how many times Init and the
    // first showing draw.
    const int redraws = popup.Redraws();

    // Shown again with the record unchanged: no redraw.
    popup.OnHide();
    popup.OnShow();
    EXPECT_EQ(popup.Redraws(), redraws);

    // The purchase's reply carries tier 3: the next showing redraws and slides from 2.
    Catalogue(StepBox(3));
    popup.OnHide();
    popup.OnShow();
    EXPECT_EQ(popup.Redraws(), redraws + 1);
    EXPECT_EQ(popup.ChaseLabel->text(), "Step 3");
    // The slide has only just begun, so the bar must be at 2 or past it but not yet at 3. A bar
    // set at once would already read 3.
    EXPECT_LT(popup.TierBarProgress->Value(), 3.0f);
    EXPECT_GE(popup.TierBarProgress->Value(), 2.0f);
    AdvanceSeconds(0.8);
    EXPECT_FLOAT_EQ(popup.TierBarProgress->Value(), 3.0f);
    EXPECT_EQ(Bar(popup), "Tier 3/5");
    EXPECT_EQ(popup.LatestTier(), 3);
}

TEST_F(StepBoxPopupsTest, StepBox_ChaseCard_CyclesEveryFourSecondsAtLevelOne_EmptyPoolPlacement) {
    nlohmann::json box = StepBox(1);
    // A list of one chase does not replace the single step_chase: the card shown below is 304, not
    // 305. Only the longer list in the second half brings up the pair.
    box["step_chases"] = {{{"id", 305}}};
    auto& popup = Open<StepBoxPopup>();
    popup.Init(Of(box), navigation);
    MakeVisible(popup);
    popup.OnShow();
    EXPECT_TRUE(Shown(popup.ChaseCard));
    EXPECT_FALSE(Shown(popup.ChaseCardsParent));
    EXPECT_FALSE(Shown(popup.ChaseItem));
    EXPECT_EQ(popup.ChaseCard->CardID(), 304);
    EXPECT_EQ(popup.CyclingCard->CardID(), 301);
    EXPECT_EQ(popup.CyclingCard->Level(), 3);
    EXPECT_EQ(popup.CyclingItem->model()->ItemID, 9102);
    // No end time: no countdown.
    EXPECT_FALSE(Shown(popup.TimeRemainingLabel));
    // Just past the first change at four seconds. The wait after it brings the total to 8.1, past
    // the second change, where the item index wraps from 1 back to 0.
    AdvanceSeconds(4.1);
    EXPECT_EQ(popup.CardIndex(), 0);  // one card: the same again
    EXPECT_EQ(popup.CyclingCard->CardID(), 301);
    // The pool gives this card level 3, and the first preview showed that. From the first change
    // on, the preview is drawn at level 1, even when the same card comes round again.
    EXPECT_EQ(popup.CyclingCard->Level(), 1);
    EXPECT_EQ(popup.ItemIndex(), 1);
    EXPECT_EQ(popup.CyclingItem->model()->ItemID, 9101);
    AdvanceSeconds(4.0);
    EXPECT_EQ(popup.ItemIndex(), 0);
    EXPECT_EQ(popup.CyclingItem->model()->ItemID, 9102);

    // Two chase cards: the pair; an empty card pool: the item preview centred, the card one hidden.
    nlohmann::json other = StepBox(1);
    other["step_chases"] = {{{"id", 302}}, {{"id", 303}}};
    other["card_pool"] = nlohmann::json::array();
    // A new popup, so nothing left over from the first box can satisfy the checks on the pair and
    // the placement.
    auto& second = Open<StepBoxPopup>();
    second.Init(Of(other), navigation);
    EXPECT_TRUE(Shown(second.ChaseCardsParent));
    EXPECT_FALSE(Shown(second.ChaseCard));
    EXPECT_EQ(second.ChaseCards[1]->CardID(), 303);
    EXPECT_FALSE(Shown(second.CyclingCard));
    const engine::Vector3 at = second.CyclingItem->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 0.1f);
}

TEST_F(StepBoxPopupsTest, StepBox_EndsAtTheNextTick_AndBadTiers) {
    // Set before Init, so the box has exactly one second left when it is drawn and must not count
    // as ended yet.
    Clock().updateTime(1800000000);
    nlohmann::json box = StepBox(2);
    box["end_time"] = 1800000001;
    int updates = 0;
    store.OnItemsUpdated.AddListener(store, [&updates] { ++updates; });
    auto& popup = Open<StepBoxPopup>();
    popup.Init(Of(box), navigation);
    MakeVisible(popup);
    popup.OnShow();
    EXPECT_TRUE(Shown(popup.TimeRemainingLabel));
    EXPECT_EQ(updates, 0);
    // Moving the clock is not enough by itself. The popup notices on its next tick, so the test
    // also lets a little over a second of frames pass.
    Clock().updateTime(1800000001);
    AdvanceSeconds(1.05);
    EXPECT_EQ(popup.TimeRemainingLabel->text(), "Ended");
    // The end asks for the store's items to be refreshed once, and the timer stops, so later ticks
    // cannot ask again.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(popup.TimerRunning());

    // A current tier past the list and one below 1: reported, drawn as the nearest tier.
    auto& past = Open<StepBoxPopup>();
    past.Init(Of(StepBox(9)), navigation);
    // Tier 9 is drawn as tier 5, the last in the list, and tier 0 below as tier 1. The log lines
    // are checked too, so the correction is never silent.
    EXPECT_EQ(past.ChaseLabel->text(), "Step 5");
    EXPECT_TRUE(log.Contains("has no tier 9 of 5"));
    past.Init(Of(StepBox(0)), navigation);
    EXPECT_TRUE(log.Contains("The current step box tier should never be less than 1."));
    EXPECT_EQ(past.ChaseLabel->text(), "Step 1");
    auto& none = Open<StepBoxPopup>();
    // No tier list at all, so there is no nearest tier to fall back on. Init must report the box
    // by name and return.
    none.Init(Item(R"({"id": 951, "name": "Broken", "step_box_id": 3, "current_tier": 1})"), navigation);
    EXPECT_TRUE(log.Contains("The step box Broken has no tiers"));
}

TEST_F(StepBoxPopupsTest, Tiered_StatesUnlockAndLastTier) {
    using Status = TieredIAPView::StepBoxStatus;
    Catalogue(Tiered(1));
    auto& popup = Open<TieredIAPPopup>();
    popup.Init(Of(Tiered(1)), navigation);
    MakeVisible(popup);
    popup.OnShow();
    ASSERT_EQ(popup.Views().size(), 3u);
    // Reads the views afresh on each call, so the same lambda serves before and after the unlock.
    const auto statuses = [&popup] {
        std::vector<Status> all;
        for (const auto& view : popup.Views()) all.push_back(view->TieredIAPStatus);
        return all;
    };
    EXPECT_EQ(statuses(), (std::vector<Status>{Status::Available, Status::Locked, Status::Locked}));
    EXPECT_FLOAT_EQ(popup.ContentScroller->value(), 0.0f);
    // These references are used again after the redraw below, so the popup has to update its
    // existing views and not replace them.
    const TieredIAPView& first = *popup.Views()[0];
    const TieredIAPView& second = *popup.Views()[1];
    EXPECT_EQ(first.MainPanel->spriteName(), first.BluePanelTexture);
    EXPECT_EQ(first.BuyButtonSprite->spriteName(), first.GreenButtonTexture);
    EXPECT_TRUE(first.BuyButtonItem->interactable());
    EXPECT_TRUE(Shown(first.BackgroundGlow));
    EXPECT_EQ(second.MainPanel->spriteName(), second.GreyPanelTexture);
    EXPECT_EQ(second.BuyButtonSprite->spriteName(), second.RedButtonTexture);
    EXPECT_FALSE(second.BuyButtonItem->interactable());
    EXPECT_TRUE(Shown(second.LockedImage));
    EXPECT_FLOAT_EQ(second.TierTitleLabel->color().r, 0.5f);
    // Ribbons: the available tier's label; the locked one forced; an unknown style none, logged.
    EXPECT_EQ(first.ShownRibbon(), 0);
    EXPECT_EQ(first.Ribbons[0].Label->text(), "Best");
    // The shown ribbon is an index into Ribbons equal to the record's label_type, and -1 means
    // none. A locked tier gets its ribbon here because the record forces it.
    EXPECT_EQ(second.ShownRibbon(), 1);
    EXPECT_EQ(popup.Views()[2]->ShownRibbon(), -1);

    // A refused purchase only clears the flag: the next showing redraws nothing.
    popup.OnTieredIAPPurchase(*std::make_unique<PurchasableItemResponse>(Reply(false)));
    EXPECT_FALSE(popup.UnlockNextTier());

    // A successful one: the next showing re-reads tier 2 and plays the unlock on it.
    auto success = Reply(true);
    popup.OnTieredIAPPurchase(success);
    // The reply itself redraws nothing. The flag waits for the next OnShow, which by then finds
    // tier 2 in the catalogue.
    EXPECT_TRUE(popup.UnlockNextTier());
    Catalogue(Tiered(2));
    popup.OnHide();
    popup.OnShow();
    EXPECT_EQ(statuses(), (std::vector<Status>{Status::Purchased, Status::Available, Status::Locked}));
    // One tier is behind the current one, and 1 / (3 - 1) gives 0.5.
    EXPECT_FLOAT_EQ(popup.ContentScroller->value(), 0.5f);
    EXPECT_TRUE(Shown(first.PurchasedImage));
    EXPECT_TRUE(Shown(first.PurchasedButton));
    // The first tier's ribbon is not forced, so it goes away once the tier is bought.
    EXPECT_EQ(first.ShownRibbon(), -1);
    // The animator enters its unlock state on the next step, not inside OnShow.
    Step();
    EXPECT_EQ(second.FeatureLockAnimator->currentState(), TieredIAPView::kUnlockState);
    EXPECT_EQ(popup.Views().size(), 3u);
    EXPECT_TRUE(log.Contains("has ribbon style 7 which has no ribbon"));

    // One tier: position 0.
    nlohmann::json one = Tiered(1);
    // Leaves max_tier at 3 but lists one tier. Dividing by one less than the number of tiers would
    // divide by zero here, so the position has to be settled separately as 0.
    one["tier"] = nlohmann::json::array({one["tier"][0]});
    auto& single = Open<TieredIAPPopup>();
    single.Init(Of(one), navigation);
    EXPECT_FLOAT_EQ(single.ContentScroller->value(), 0.0f);
}

}  // namespace
