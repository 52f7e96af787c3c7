// The store's offer popups in the running client after a real start-up against the fixture
// server, opened by name through the popup manager: the card pool drawing once and showing the
// new progress, the choice bundle sending its chosen option, the step box bought at tier 2 and
// redrawn at tier 3, with a picture of each popup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "fixture/FixtureReply.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "store/BundleChoicePopup.h"
#include "store/CardpoolItemList.h"
#include "store/CardpoolPopup.h"
#include "store/SaleBundleListAlternativePopup.h"
#include "store/SaleBundleListPopup.h"
#include "store/StepBoxPopup.h"
#include "store/StepBoxTiersPopup.h"
#include "store/StoreManager.h"
#include "store/TieredIAPPopup.h"
#include "support/TempDir.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/UIProgressBar.h"

namespace {

// Each test boots the client, looks up a catalogue record by id, gives it to a popup with Init and
// then Show, and reads the popup once it has settled. A purchase is followed from the popup's buy
// handler to the request at the server, then to the reply that updates the catalogue, and last to
// the same popup shown again. That popup is kept through its hiding and held by a handle, because
// closing the reward popups closes it as well. A scripted reply has to be in place before the
// purchase is made.
constexpr int kCardPool = 964;
constexpr int kChoice = 963;
constexpr int kStepBox = 966;

class StorePopupsClient : public ClientFixture {
  protected:
    // Looks the record up afresh on each call, so calling it again after a reply gives the updated
    // item. Null when there is no store manager or the lookup finds nothing.
    static std::shared_ptr<ServiceStoreItemData> StoreItem(int id) {
        const StoreManager* store = Managers::Store();
        return store ? store->GetStoreItemByID(id) : nullptr;
    }
    template <class T>
    static T* Load() {
        return Managers::Popup()->Load<T>();
    }
    // Hiding may destroy the popup, so it is watched through a handle: a popup that is gone counts
    // as hidden. A null popup passes at once for the same reason.
    template <class T>
    void HideAndWait(T* popup) {
        const engine::Handle<T> shown(popup);
        if (shown) shown->Hide();
        RunUntil([shown] { return !shown || shown->State == Popup::TState::Hidden; });
    }
    // The reverse of HideAndWait: a popup that is gone, or null, can never count as visible, so
    // the wait runs to its limit and gives false.
    template <class T>
    bool Settled(T* popup) {
        const engine::Handle<T> shown(popup);
        return RunUntil([shown] { return shown && shown->State == Popup::TState::Visible; });
    }
    // The popup of a catalogue item, kept after hiding, once it has shown; null when it did not.
    template <class T>
    T* ShowKept(int id) {
        T* popup = Load<T>();
        if (!popup) return nullptr;
        // Set before the popup shows, so that it already holds when a purchase or CloseRewards
        // hides the popup and the test wants the same instance back.
        popup->DontDestroyOnHide = true;
        popup->Init(StoreItem(id), navigation);
        popup->Show();
        return Settled(popup) ? popup : nullptr;
    }
    // The buy reply: the catalogue of "init" with one item changed.
    void ReplyWithItem(int id, const std::function<void(nlohmann::ordered_json&)>& change) {
        // An id that is not in the catalogue changes nothing and raises no error; the test would
        // then fail later, waiting for the new value.
        nlohmann::ordered_json items = MergedInitJson()["store_items"];
        for (auto& item : items)
            if (item["id"] == id) change(item);
        nlohmann::ordered_json reply = {{"result", true}, {"message", "buyStoreItem"}, {"store_items", items}};
        server_->SetReply("buyStoreItem", fixture::FixtureReply::Text(reply.dump()));
    }
    // Rewards may open one after another, so there are up to three rounds, each waiting for a
    // popup and then hiding all that are visible; the first round without one ends the loop. This
    // hides the popup under test too, which is why tests keep it and show it again. The last wait
    // also accepts a popup manager that no longer exists.
    void CloseRewards() {
        for (int i = 0; i < 3 && RunUntil([] { return Managers::Popup()->popupIsOpen(); }, 200); ++i)
            for (Popup* popup : Managers::Popup()->visiblePopups()) popup->Hide();
        RunUntil([] { return !Managers::Popup() || !Managers::Popup()->popupIsOpen(); }, 300);
    }

    StoreNavigationData navigation{"store_popups_test", "Home"};
};

TEST_F(StorePopupsClient, CardPool_DrawSendsTheRequest_AndTheNextShowingDrawsTheNewProgress) {
    BootHome();
    auto pool = StoreItem(kCardPool);
    ASSERT_TRUE(pool && pool->Contents);
    CardpoolPopup* popup = Load<CardpoolPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init(pool, navigation);
    popup->Show();
    ASSERT_TRUE(Settled(popup));
    // The full pool is still being built after the popup counts as visible, so the texts and the
    // picture wait for that as well.
    ASSERT_TRUE(RunUntil([popup] { return !popup->_cardPool._fullCardPool->Building(); }));
    EXPECT_EQ(popup->TotalProgressText->text(), "Collected: 2/7");
    EXPECT_EQ(popup->MultiBuyText[0]->text(), "Buy x10");
    EXPECT_TRUE(popup->TimeRemainingText->gameObject().activeSelf());
    Picture("CardpoolPopup.png");

    // The total shown goes from 2 to 3 with only this card changed, so card 101 had been received
    // once before.
    ReplyWithItem(kCardPool, [](nlohmann::ordered_json& item) { item["cards_received"]["101"] = 2; });
    popup->DontDestroyOnHide = true;
    const engine::Handle<CardpoolPopup> held(popup);
    popup->OnBuyItem();
    // Two waits, as two things happen in turn: the server gets the request, then the client
    // handles the reply. The second one reads the popup's own item, not the catalogue, so it shows
    // that the popup has taken over the new record.
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("buyStoreItem").empty(); }));
    EXPECT_EQ(server_->RequestsFor("buyStoreItem")[0].FormValue("item_id"), "964");
    ASSERT_TRUE(RunUntil([held] { return held && held->Item()->Contents->BoxProgress.at(101) == 2; }));
    CloseRewards();
    ASSERT_TRUE(held);
    held->Show();
    ASSERT_TRUE(Settled(held.get()));
    ASSERT_TRUE(RunUntil([held] { return !held->_cardPool._fullCardPool->Building(); }));
    EXPECT_EQ(held->TotalProgressText->text(), "Collected: 3/7");
}

TEST_F(StorePopupsClient, ChoiceAndBundleLists_PicturesAndTheChosenOptionSent) {
    BootHome();
    BundleChoicePopup* choice = Load<BundleChoicePopup>();
    ASSERT_NE(choice, nullptr);
    choice->Init(StoreItem(kChoice), navigation);
    choice->Show();
    ASSERT_TRUE(Settled(choice));
    ASSERT_EQ(choice->Views().size(), 3u);
    choice->Views()[1]->OnButtonClick();
    // The choice sent is the option's own id and not its index: the view at index 1 has id 2.
    EXPECT_EQ(choice->ChoiceID(), 2);
    Picture("BundleChoicePopup.png");
    // A refusal carries no catalogue, so the popup must come back with the record and the choice
    // it had.
    server_->SetReply("buyStoreItem", fixture::FixtureReply::Text(R"({"result":false,"message":"buyStoreItem"})"));
    const engine::Handle<BundleChoicePopup> shown(choice);
    choice->Purchase();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("buyStoreItem").empty(); }));
    EXPECT_EQ(server_->RequestsFor("buyStoreItem")[0].FormValue("choice"), "2");
    // Refused: the popup comes back with touch on once the refusal's message is closed.
    ASSERT_TRUE(RunUntil([shown] { return shown && shown->IsTouchEnabled(); }));
    // Only the popups other than the choice bundle are hidden, since it is the one that has to
    // return by itself.
    for (Popup* open : Managers::Popup()->visiblePopups())
        if (open != shown.get()) open->Hide();
    ASSERT_TRUE(RunUntil([shown] { return shown && shown->State == Popup::TState::Visible; }));
    // The choice outlives the refusal, so another try would send the same option.
    EXPECT_EQ(shown->ChoiceID(), 2);
    // Closes the choice bundle, so that the next popup does not open on top of it.
    CloseRewards();

    SaleBundleListPopup* list = Load<SaleBundleListPopup>();
    ASSERT_NE(list, nullptr);
    list->Init(StoreItem(968), navigation, "Ready for the road");
    list->Show();
    ASSERT_TRUE(Settled(list));
    EXPECT_TRUE(list->_infoButton->activeSelf());
    Picture("SaleBundleListPopup.png");
    HideAndWait(list);

    SaleBundleListAlternativePopup* alternative = Load<SaleBundleListAlternativePopup>();
    ASSERT_NE(alternative, nullptr);
    alternative->Init(StoreItem(962), navigation);
    alternative->Show();
    ASSERT_TRUE(Settled(alternative));
    EXPECT_TRUE(alternative->_smallDescriptionContainer->activeSelf());
    Picture("SaleBundleListAlternativePopup.png");
}

TEST_F(StorePopupsClient, StepBox_BuyingTier2_RedrawsAtTier3_TiersAndTieredOfferPictures) {
    BootHome();
    StepBoxPopup* popup = ShowKept<StepBoxPopup>(kStepBox);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TierBarProgress->progressText->text(), "Tier 2/5");
    EXPECT_EQ(popup->ChaseLabel->text(), "Ada guaranteed");
    Picture("StepBoxPopup.png");

    // Only the tier changes, from 2 to 3; the reward label and the bar have to follow from that
    // alone.
    ReplyWithItem(kStepBox, [](nlohmann::ordered_json& item) { item["current_tier"] = 3; });
    const engine::Handle<StepBoxPopup> held(popup);
    popup->OnClickBuyButton();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("buyStoreItem").empty(); }));
    // The record is looked up again on every pass, because the reply's tier is seen through the
    // catalogue and a record fetched earlier need not show it.
    ASSERT_TRUE(RunUntil([] {
        const auto item = StoreItem(kStepBox);
        return item && item->Contents->CurrentStepBoxTier == 3;
    }));
    CloseRewards();
    ASSERT_TRUE(held);
    held->Show();
    ASSERT_TRUE(Settled(held.get()));
    EXPECT_EQ(held->ChaseLabel->text(), "Two heroes");
    // The bar reaches its value some time after the popup is visible, so the text is read only
    // once the value is exactly 3.
    ASSERT_TRUE(RunUntil([held] { return held->TierBarProgress->Value() == 3.0f; }));
    EXPECT_EQ(held->TierBarProgress->progressText->text(), "Tier 3/5");
    HideAndWait(held.get());
    CloseRewards();

    StepBoxTiersPopup* tiers = Load<StepBoxTiersPopup>();
    ASSERT_NE(tiers, nullptr);
    tiers->Init(StoreItem(kStepBox));
    tiers->Show();
    ASSERT_TRUE(Settled(tiers));
    // One view for each tier, matching the 5 in "Tier 3/5".
    EXPECT_EQ(tiers->Views().size(), 5u);
    Picture("StepBoxTiersPopup.png");
    HideAndWait(tiers);
    CloseRewards();

    TieredIAPPopup* tiered = Load<TieredIAPPopup>();
    ASSERT_NE(tiered, nullptr);
    tiered->Init(StoreItem(967), navigation);
    tiered->Show();
    ASSERT_TRUE(Settled(tiered));
    ASSERT_EQ(tiered->Views().size(), 3u);
    EXPECT_EQ(tiered->Views()[0]->TieredIAPStatus, TieredIAPView::StepBoxStatus::Available);
    Picture("TieredIAPPopup.png");
}

// The fixture's own buy replies, as the running client gets them: the step box a tier on at that
// tier's price, the card pool with the drawn card counted, the rest of the catalogue kept.
TEST_F(StorePopupsClient, FixtureBuyReplies_StepBoxATierOnAtItsPrice_CardPoolCountsTheDraw) {
    BootHome();
    StepBoxPopup* popup = ShowKept<StepBoxPopup>(kStepBox);
    ASSERT_NE(popup, nullptr);
    const engine::Handle<StepBoxPopup> held(popup);
    // No reply is set in this test, so the purchase is answered by the fixture server itself.
    popup->OnClickBuyButton();
    ASSERT_TRUE(RunUntil([] {
        const auto item = StoreItem(kStepBox);
        return item && item->Contents->CurrentStepBoxTier == 3;
    }));
    // Reading the first request needs no wait of its own: the tier could not have moved to 3
    // without the purchase having reached the server.
    EXPECT_EQ(server_->RequestsFor("buyStoreItem")[0].FormValue("item_id"), "966");
    EXPECT_EQ(StoreItem(kStepBox)->PremiumCost, 150);
    // The card pool was not bought, so finding it still there shows that the reply did not cut the
    // catalogue down to the step box.
    EXPECT_NE(StoreItem(kCardPool), nullptr);
    CloseRewards();
    ASSERT_TRUE(held);
    held->Show();
    ASSERT_TRUE(Settled(held.get()));
    ASSERT_TRUE(RunUntil([held] { return held->TierBarProgress->Value() == 3.0f; }));
    EXPECT_EQ(held->TierBarProgress->progressText->text(), "Tier 3/5");
    // The price is checked in the record and again on the popup, as the popup could still show the
    // cost of tier 2.
    EXPECT_EQ(held->CostDisplays.front()->CostText->text(), "150");
    HideAndWait(held.get());
    CloseRewards();

    CardpoolPopup* pool = ShowKept<CardpoolPopup>(kCardPool);
    ASSERT_NE(pool, nullptr);
    const engine::Handle<CardpoolPopup> shown(pool);
    pool->OnBuyItem();
    // The fixture counts card 102 here, where the scripted reply above raised card 101. Either way
    // one more card is received, so the total again goes from 2 to 3.
    ASSERT_TRUE(RunUntil([shown] { return shown && shown->Item()->Contents->BoxProgress.at(102) == 1; }));
    CloseRewards();
    ASSERT_TRUE(shown);
    shown->Show();
    ASSERT_TRUE(Settled(shown.get()));
    ASSERT_TRUE(RunUntil([shown] { return !shown->_cardPool._fullCardPool->Building(); }));
    EXPECT_EQ(shown->TotalProgressText->text(), "Collected: 3/7");
}

}  // namespace
