// Where a purchase's answer goes in the running client: a purchase restored from the payment
// service reaches only its own reward popup, never the caller or the cover of a purchase still in
// flight; the shop's navigation record is the one every tile reports, whatever tab it is on now.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "platform/LocalPaymentService.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "rewards/RewardPopup.h"
#include "store/IapManager.h"
#include "store/ScrollingShopTab.h"
#include "store/ShopItemView.h"
#include "store/StoreManager.h"
#include "store/TieredIAPPopup.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"
#include "ui/ShopPopup.h"
#include "ui/home/HardCurrencyBar.h"

namespace {

// The product behind the gem chest: completing this product is what puts the chest into the
// unclaimed queue, and its verification request carries this id.
constexpr const char* kGems = "com.quobbly.gems.small";
constexpr int kGemChest = 320;
// A tiered offer; buying its first tier verifies the product com.quobbly.path.1.
constexpr int kPathOffer = 967;
constexpr int kFlashSale = 941;

// Stricter than being listed: the popup's State must be Visible too, so a popup still on its way
// in or out is skipped and waits last until it has settled.
template <class T>
T* Visible() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* typed = dynamic_cast<T*>(popup); typed && popup->State == Popup::TState::Visible)
            return typed;
    return nullptr;
}

// Runs the client against a local payment service whose purchases a test can script, defer and
// complete.
class StoreRouting : public ClientFixture {
  protected:
    // The service is installed before a test boots the client, so the purchases go to it from the
    // start.
    void SetUp() override {
        ClientFixture::SetUp();
        auto owned = std::make_unique<platform::LocalPaymentService>();
        // Only borrowed: the pointer is taken before the ownership moves into SetCurrent.
        service = owned.get();
        platform::PaymentService::SetCurrent(std::move(owned));
    }
    // The base tears down first, so the payment service is still in place while that happens.
    void TearDown() override {
        ClientFixture::TearDown();
        platform::PaymentService::SetCurrent(nullptr);
    }
    // Leaves the server's requests alone, so a test that counts them afterwards must clear them
    // itself.
    void CloseAll() {
        EXPECT_TRUE(FinishRewardReveals());
        EXPECT_TRUE(RunUntil([] {
            PopupManager* popups = Managers::Popup();
            if (popups->popupIsOpen()) popups->HideTopPopup();
            return !popups->popupIsOpen() && popups->queueIsEmpty();
        }));
    }
    // Steps frames for that much game time.
    void RunSeconds(double seconds) {
        const double until = engine::Time::time() + seconds;
        RunUntil([until] { return engine::Time::time() >= until; });
    }

    engine::LogCapture log;
    platform::LocalPaymentService* service = nullptr;
};

TEST_F(StoreRouting, RestoredPurchase_VerifiedWhileATieredOfferBuys_ShowsItsRewardAndLeavesTheOfferAlone) {
    BootHome();
    IapManager* iap = Managers::IAP();
    StoreManager* store = Managers::Store();
    ASSERT_TRUE(iap && store);

    // A gem chest paid for later: deferred now, delivered while nothing is bought, so it is queued.
    service->ScriptPurchase(platform::PurchaseOutcome::Defers());
    // Collects the chest's answers over the whole test; its size must still be 1 at the end of the
    // restore.
    std::vector<bool> chestReplies;
    store->BuyItem(
        store->GetStoreItemByID(kGemChest), StoreNavigationData{"shop_island", "", 2},
        [&chestReplies](PurchasableItemResponse& reply) { chestReplies.push_back(reply.Response->Result); },
        1, -1, nullptr, false, false);
    // A deferred payment answers its caller right away, without waiting for the money to arrive.
    ASSERT_TRUE(RunUntil([&chestReplies] { return !chestReplies.empty(); }));
    CloseAll();
    service->CompleteDeferred(kGems);
    ASSERT_TRUE(RunUntil([iap] { return iap->UnclaimedPurchaseCount() == 1; }));
    // From here on verification requests can be told apart by index: 0 is the offer's, 1 the
    // chest's.
    server_->ClearRequests();

    // The player buys the path offer's first tier; the server holds its answer until the test says.
    auto offerAnswer = std::make_shared<fixture::ReplyGate>();
    // Only one held reply is scripted, and the offer asks first, so it gets the gate. The chest's
    // later request is answered while the gate is still shut, which produces the overlap under
    // test.
    server_->ScriptReplies("verifyPurchase", {fixture::FixtureReply::File().HeldBy(offerAnswer)});
    store->ShowPurchasePrompt(store->GetStoreItemByID(kPathOffer), StoreNavigationData{"shop_island", "", 0});
    ASSERT_TRUE(RunUntil([] { return Visible<TieredIAPPopup>() != nullptr; }));
    // A handle, because the popup may be destroyed during the test; it is tested again before each
    // later use.
    const engine::Handle<TieredIAPPopup> offer(Visible<TieredIAPPopup>());
    offer->OnBuyItem();
    // No frame has run since OnBuyItem, so the purchase must be pending as soon as that call
    // returns.
    ASSERT_EQ(store->PurchaseRequests().size(), 1u);
    // The processing popup is taken from the pending purchase itself, so later checks follow this
    // very popup and not just any one of its type.
    const engine::Handle<LoadingPopup> cover = store->PurchaseRequests().front().loading;
    ASSERT_TRUE(cover);
    ASSERT_TRUE(RunUntil([this] { return server_->RequestsFor("verifyPurchase").size() == 1; }, 1200));
    EXPECT_EQ(server_->RequestsFor("verifyPurchase")[0].FormValue("product_id"), "com.quobbly.path.1");

    // Meanwhile the home screen has the queue verified: the chest is answered first.
    iap->ProcessUnclaimedPurchases();
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }, 1200));
    // Two requests while one purchase is pending: the restored chest is verified without an entry
    // of its own in the pending list.
    ASSERT_EQ(server_->RequestsFor("verifyPurchase").size(), 2u);
    EXPECT_EQ(server_->RequestsFor("verifyPurchase")[1].FormValue("product_id"), kGems);
    ASSERT_EQ(store->PurchaseRequests().size(), 1u) << "the offer is still buying";
    EXPECT_EQ(Visible<RewardPopup>()->StoreItem()->ItemID, kGemChest) << "the restored chest's own reward";
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->UnlockNextTier()) << "no tier marked bought by another purchase's answer";
    // The tier is still 1 here and becomes 2 only after the offer's own answer at the end of the
    // test.
    EXPECT_EQ(store->GetStoreItemByID(kPathOffer)->Contents->CurrentStepBoxTier, 1);
    EXPECT_EQ(chestReplies.size(), 1u) << "the chest's first caller was answered once, when it was deferred";
    ASSERT_TRUE(cover) << "the offer's cover is kept";
    // The chest's reward may cover the loading popup and send it back to the queue, so being
    // queued counts as kept, as does any state but Hidden.
    EXPECT_TRUE(Managers::Popup()->IsQueued(cover.get()) || cover->State != Popup::TState::Hidden);
    EXPECT_TRUE(log.Contains("A: purchase_attempt; SI: Path of Gems; SNE: shop_featured; NE: shop_island"));
    Picture("RestoredPurchase-ChestReward.png");

    // Once the chest's reward is closed the offer's cover is back, until the offer's own answer.
    EXPECT_TRUE(FinishRewardReveals());
    Visible<RewardPopup>()->Hide();
    // With the reward closed, the queued cover must return by itself, since the offer's answer is
    // still held.
    ASSERT_TRUE(RunUntil([&cover] { return cover && cover->State == Popup::TState::Visible; }, 1200))
        << "the offer's cover shows again";
    EXPECT_EQ(store->PurchaseRequests().size(), 1u);
    Picture("RestoredPurchase-OfferCover.png");
    // Lets the held verification through; only now may the pending purchase end.
    offerAnswer->Open();
    ASSERT_TRUE(RunUntil([store] { return store->PurchaseRequests().empty(); }, 2400));
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }, 1200));
    EXPECT_EQ(Visible<RewardPopup>()->StoreItem()->ItemID, kPathOffer);
    // The handle turns empty when the popup is destroyed, so this demands more than a hidden
    // cover.
    EXPECT_FALSE(cover) << "its own answer takes the cover away";
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->UnlockNextTier());
    EXPECT_EQ(store->GetStoreItemByID(kPathOffer)->Contents->CurrentStepBoxTier, 2);
}

TEST_F(StoreRouting, Navigation_APurchaseAfterATabChangeLogsTheTabItWasBoughtOn) {
    BootHome();
    // The gem meter opens the shop on its Currency tab.
    HardCurrencyBar* meter = engine::GameObject::FindObjectOfType<HardCurrencyBar>();
    ASSERT_NE(meter, nullptr);
    ASSERT_TRUE(engine::Ui::Tap(meter->gameObject()));
    ASSERT_TRUE(RunUntil([] { return Visible<ShopPopup>() != nullptr; }));
    // Kept for the whole test: the tab changes inside this one shop popup, which isn't opened
    // again.
    ShopPopup* shop = Visible<ShopPopup>();
    EXPECT_EQ(shop->CurrentTab(), static_cast<int>(ShopTab::Currency));
    EXPECT_TRUE(log.Contains("A: navigate; SI: ; SNE: shop_gems; NE: gem_meter; O: home_screen"));

    // The tab is found by name and tapped like a player would, so the real tab change runs.
    engine::GameObject* featured = shop->Tabs->gameObject().Find("Featured");
    ASSERT_NE(featured, nullptr);
    ASSERT_TRUE(engine::Ui::Tap(*featured));
    ASSERT_TRUE(RunUntil([shop] { return shop->CurrentTab() == static_cast<int>(ShopTab::Featured); }));
    EXPECT_TRUE(log.Contains("A: navigate; SI: ; SNE: shop_featured; NE: gem_meter; O: home_screen"));
    ShopItemView* tile = shop->scrollingTab->GetShopItemByID(kFlashSale);
    ASSERT_NE(tile, nullptr);
    // Sharing is what lets a tile report a tab change made after the shop opened; a copy taken at
    // opening would still say shop_gems.
    EXPECT_TRUE(tile->Navigation().SharesRecordWith(shop->Navigation))
        << "one record for the shop and its tiles";

    // Drops the navigation lines, so that only what the purchase logs is collected.
    log.Clear();
    engine::GameObject* buy = tile->gameObject().Find("BuyButton");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(engine::Ui::Tap(*buy));
    // The semicolon matters: it keeps "A: purchase_attempt;" from ending the wait too early.
    ASSERT_TRUE(RunUntil([this] { return log.Contains("A: purchase;"); }));
    std::vector<std::string> lines;
    // Here the pattern has no semicolon, so attempt and purchase both match. Cutting each line at
    // the match removes whatever the log puts before it.
    for (const auto& line : log.Lines())
        if (line.text.find("A: purchase") != std::string::npos)
            lines.push_back(line.text.substr(line.text.find("A: purchase")));
    // Both lines must name the tab of the purchase, shop_featured, while gem_meter stays as the
    // way into the shop.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "A: purchase_attempt; SI: Flash Coin Sale; SNE: shop_featured; NE: gem_meter; O: home_screen",
            "A: purchase; SI: Flash Coin Sale; SNE: shop_featured; NE: gem_meter; O: home_screen",
        }));
}

TEST_F(StoreRouting, RechargeGemsOffer_NamesItsActionGetGems) {
    BootHome();
    EXPECT_EQ(Quobbly::Utils::LocalizationUtil::LocalizeUI("", "Get Gems"), "Get Gems");
    PopupManager* popups = Managers::Popup();
    RechargePopup* recharge = popups->Load<RechargePopup>();
    ASSERT_NE(recharge, nullptr);
    // With an amount of 999999 the click ends in the gems offer, so the empty callback has nothing
    // to do in this test.
    recharge->Init(
        999999, "Siege Energy", [] {}, StoreNavigationData{"pve_bar", "", -1});
    recharge->Show();
    ASSERT_TRUE(RunUntil([] { return Visible<RechargePopup>() != nullptr; }));
    recharge->OnRechargeClick();
    ASSERT_TRUE(RunUntil([] { return Visible<CallToActionPopup>() != nullptr; }));
    const CallToActionPopup* offer = Visible<CallToActionPopup>();
    // Without this an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(offer->ActionTexts.empty());
    for (const auto& text : offer->ActionTexts) {
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), "Get Gems");
    }
    Picture("RechargePopup-GetGems.png");
}

}  // namespace
