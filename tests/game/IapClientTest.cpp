// Real-money purchases in the running client: the catalogue's products registered with the local
// payment service, a purchase verified by the fixture server and rewarded, the verification's
// failures and bad input, a purchase interrupted by a restart, and promotional purchases.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "engine/CrashReports.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "net/JSONObject.h"
#include "platform/LocalPaymentService.h"
#include "platform/QorvaneAPI.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "rewards/RewardPopup.h"
#include "store/IapManager.h"
#include "store/StoreManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// The product id under which the fixture's item 320 is sold, so Buy(320) must lead to calls that
// name it.
constexpr const char* kGems = "com.quobbly.gems.small";

// Gives the first visible popup that is a T or derives from it, or null when none is, so it can
// serve as a wait condition.
template <class T>
T* Visible() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* typed = dynamic_cast<T*>(popup)) return typed;
    return nullptr;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Only whole lines count. A call logged with more text after the product id would not match, so
// the expected line must be complete.
std::size_t CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// Each test runs the client against a local payment service whose recorded calls, together with
// the server's requests, show the order of a purchase. Buy() only starts one; its outcome lands in
// results once the client calls back.
class IapClient : public ClientFixture {
  protected:
    // The service is in place before a test starts the client, and the crash reports start empty,
    // so a report found later belongs to this test.
    void SetUp() override {
        ClientFixture::SetUp();
        FreshService();
        engine::CrashReports::Reset();
    }
    // The service is dropped last, so the base class still tears the client down with it in place.
    void TearDown() override {
        ClientFixture::TearDown();
        platform::PaymentService::SetCurrent(nullptr);
    }
    // The payment service of a new process, reading the application's listing.
    void FreshService() {
        auto owned = std::make_unique<platform::LocalPaymentService>();
        // The raw pointer has to be taken before the move, which leaves owned null. It is good
        // only while this service stays the current one, so a restart must go through
        // FreshService() again.
        service = owned.get();
        platform::PaymentService::SetCurrent(std::move(owned));
    }
    void Boot() {
        // The preference is written before the process starts, so it already holds during the
        // whole start-up.
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        ASSERT_TRUE(
            RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        // Start-up traffic is discarded, so the request counts in a test begin at zero.
        server_->ClearRequests();
    }
    // Returns at once, so callers wait for results to fill. A reply without a Response is recorded
    // as false, just like a refusal.
    void Buy(int itemID) {
        StoreManager* store = Managers::Store();
        store->BuyItem(
            store->GetStoreItemByID(itemID), StoreNavigationData{"shop_island", "", 1},
            [this](PurchasableItemResponse& reply) { results.push_back(reply.Response && reply.Response->Result); },
            1, -1, nullptr, false, false);
    }
    // Brings the client back to an idle home screen between the passes of a loop. Requests and
    // results are cleared last, so the next pass can expect exactly one of each.
    void CloseAll() {
        EXPECT_TRUE(FinishRewardReveals());
        // Each evaluation hides at most one popup, and a queued one may open after it. The wait
        // therefore ends only when none is open and the queue is empty too.
        EXPECT_TRUE(RunUntil([] {
            PopupManager* popups = Managers::Popup();
            if (popups->popupIsOpen()) popups->HideTopPopup();
            return !popups->popupIsOpen() && popups->queueIsEmpty();
        }));
        server_->ClearRequests();
        results.clear();
    }
    // A copy of the calls made so far, empty when the current API is not the local one. Tests
    // compare its size before and after a step.
    std::vector<std::string> SdkCalls() const {
        auto* sdk = dynamic_cast<platform::LocalQorvaneAPI*>(platform::QorvaneAPI::Current());
        return sdk ? sdk->Calls() : std::vector<std::string>{};
    }
    std::filesystem::path PendingFile() const {
        return engine::Paths::PersistentDataDir() / platform::LocalPaymentService::kPendingFile;
    }

    engine::LogCapture log;
    // Not owned: it points at the current payment service and is replaced by FreshService().
    platform::LocalPaymentService* service = nullptr;
    // One entry for each purchase that has called back, in that order.
    std::vector<bool> results;
};

TEST_F(IapClient, Registration_TierIdsNotTheTieredItemsOwnDuplicatesWarnedUnknownIdsFetched) {
    Boot();
    IapManager* iap = Managers::IAP();
    ASSERT_NE(iap, nullptr);
    EXPECT_TRUE(iap->IsInitialized);
    ASSERT_FALSE(service->Calls().empty());
    // A tiered item is listed by its tiers' ids in place of its own, so com.quobbly.tiered is
    // absent here and has no price below.
    EXPECT_EQ(service->Calls().front(), "Initialize com.quobbly.gems.small,com.quobbly.tier.1,com.quobbly.tier.2,"
                                       "com.quobbly.gems.bonus,com.quobbly.gems.hoard,com.quobbly.path.1,"
                                       "com.quobbly.path.2,com.quobbly.path.3,com.quobbly.gems.flash,"
                                       "com.quobbly.gems.weekend");
    EXPECT_FALSE(log.Contains("Can not add")) << "each item of the fixture sells under its own product id";
    EXPECT_EQ(iap->StoreItemsByProductID().front().second->ItemID, 320) << "in catalogue order";
    EXPECT_EQ(iap->GetPurchasePrice("com.quobbly.tier.2"), "$9.99");
    // Two question marks stand for an id the service was never given; a product that is listed but
    // has no price gives three, as checked further down.
    EXPECT_EQ(iap->GetPurchasePrice("com.quobbly.tiered"), "??");

    // A catalogue change fetches only the ids the service does not know, each once.
    StoreManager* store = Managers::Store();
    // Of the five ids, gems.small is already known, the second gems.large is a repeat and the last
    // tier's is empty. That leaves gems.large and tier.3 to fetch.
    store->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"store_items":[{"id":401,"product_id":"com.quobbly.gems.small"},)"
        R"({"id":402,"product_id":"com.quobbly.gems.large"},)"
        R"({"id":403,"tiered_iap":true,"product_id":"com.quobbly.own","tier":[)"
        R"({"tier_id":1,"product_id":"com.quobbly.tier.3"},{"tier_id":2,"product_id":"com.quobbly.gems.large"},)"
        R"({"tier_id":3,"product_id":""}]}]})",
        false));
    EXPECT_EQ(service->Calls().back(), "FetchAdditionalProducts com.quobbly.gems.large,com.quobbly.tier.3");
    // The numeric price shows that the fetch has arrived. Only then does the text price tell a
    // product without a price text from an unknown one.
    ASSERT_TRUE(RunUntil([iap] { return iap->GetPurchasePriceValue("com.quobbly.gems.large") > 19; }, 10));
    EXPECT_EQ(iap->GetPurchasePrice("com.quobbly.gems.large"), "???") << "listed without a price";

    // The failure is switched on before the catalogue changes, because the change itself starts
    // the fetch.
    service->FailFetches(true);
    store->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"store_items":[{"id":404,"product_id":"com.quobbly.new"},{"id":405,"product_id":"com.quobbly.newer"}]})",
        false));
    ASSERT_TRUE(RunUntil([this] { return log.Contains("Failed to fetch additional products"); }, 10));
    EXPECT_TRUE(log.Contains("Failed to fetch additional products: com.quobbly.new, com.quobbly.newer. Reason: "
                             "NoProductsAvailable. Additional Details: the store did not answer"));

    // A new start over a catalogue whose tier repeats an id, and whose second item repeats the first's.
    store->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"store_items":[{"id":402,"product_id":"com.quobbly.gems.large"},)"
        R"({"id":406,"product_id":"com.quobbly.gems.large"},)"
        R"({"id":403,"tiered_iap":true,"product_id":"com.quobbly.own","tier":[)"
        R"({"tier_id":1,"product_id":"com.quobbly.tier.3"},{"tier_id":2,"product_id":"com.quobbly.gems.large"}]}]})",
        false));
    // Shutting down first makes Startup() build the product list again from the whole catalogue,
    // so the service gets a new Initialize and not a fetch of additional ids.
    iap->Shutdown();
    iap->Startup();
    EXPECT_TRUE(log.Contains("Can not add Item 406. The ProductID com.quobbly.gems.large was already added to the "
                             "storeItems dictionary"));
    // Item 402 comes first and takes gems.large, so item 406 and the second tier of 403 are both
    // turned away. Two ids remain to be registered.
    EXPECT_TRUE(log.Contains("Can not add Tier Item com.quobbly.gems.large. The ProductID com.quobbly.gems.large was "
                             "already added to the storeItems dictionary"));
    EXPECT_EQ(service->Calls().back(), "Initialize com.quobbly.gems.large,com.quobbly.tier.3");
    EXPECT_EQ(iap->StoreItemsByProductID().front().second->ItemID, 402) << "the first item keeps the id";
}

TEST_F(IapClient, Purchase_StartedPendingVerifiedAfterTheDelayConfirmedAndRewarded) {
    Boot();
    IapManager* iap = Managers::IAP();
    ASSERT_NE(iap, nullptr);
    // Start-up may already have made calls to the SDK, so the purchase is measured as one call
    // more than before.
    const std::size_t sdkBefore = SdkCalls().size();
    Buy(320);
    EXPECT_EQ(service->Calls().back(), std::string("InitiatePurchase ") + kGems);
    const std::vector<std::string> sdk = SdkCalls();
    ASSERT_EQ(sdk.size(), sdkBefore + 1);
    EXPECT_TRUE(sdk.back().starts_with("StartPurchase(com.quobbly.gems.small,1,{quantity=1")) << sdk.back();
    EXPECT_TRUE(iap->IsTransactionPending());

    // At this point the service holds the purchase as paid but unconfirmed, and the server has not
    // been asked yet.
    ASSERT_TRUE(RunUntil([this] { return !service->PendingIds().empty(); }, 10));
    const double bought = engine::Time::time();
    EXPECT_TRUE(server_->RequestsFor("verifyPurchase").empty());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("verifyPurchase").empty(); }, 1200));
    // The small margin absorbs rounding in the difference of two floating-point times.
    EXPECT_GE(engine::Time::time() - bought, 0.5 - 1e-6) << "\"verification_delay\" of the configuration";
    const auto request = server_->RequestsFor("verifyPurchase").front();
    EXPECT_EQ(request.FormValue("product_id"), kGems);
    EXPECT_EQ(request.FormValue("price_point"), kGems);
    // Parsing without exceptions turns a missing or broken receipt into a value that is no object,
    // so the next assertion fails instead of the test throwing.
    const auto receipt = nlohmann::json::parse(request.FormValue("receipt").value_or(""), nullptr, false);
    ASSERT_TRUE(receipt.is_object());
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    // The loopback reply may already have been handled within the frame that saw the request.
    if (results.empty()) {
        EXPECT_FALSE(Has(service->Calls(), std::string("ConfirmPendingPurchase ") + kGems)) << "not before the reply";
    }

    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }));
    EXPECT_EQ(results, (std::vector<bool>{true}));
    // Confirming takes the purchase off the service's pending list, so it has to happen once, and
    // only after the server's answer.
    EXPECT_EQ(CountOf(service->Calls(), std::string("ConfirmPendingPurchase ") + kGems), 1u);
    EXPECT_TRUE(service->PendingIds().empty());
    EXPECT_FALSE(iap->IsTransactionPending());
    EXPECT_TRUE(SdkCalls().back().starts_with("FinishPurchase(SUCCESS,")) << SdkCalls().back();
    // The purchase callback can come before the popup is shown, so the rewards get a wait of their
    // own.
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }, 1200));
    // No receipt reaches the log.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("TransactionID"), std::string::npos) << line.text;
}

TEST_F(IapClient, TieredOffer_BuysItsCurrentTiersProduct_TheFixturesVerificationMovesItATierOn) {
    Boot();
    struct Step {
        const char* product;
        int tierAfter;
        const char* productAfter;
    };
    // The first purchase buys path.1 at tier 1, and its reply moves the offer to tier 2 with
    // path.2. The second pass buys that and ends at tier 3 with path.3, so the order of the steps
    // matters.
    for (const Step& step : {Step{"com.quobbly.path.1", 2, "com.quobbly.path.2"},
                             Step{"com.quobbly.path.2", 3, "com.quobbly.path.3"}}) {
        SCOPED_TRACE(step.product);
        Buy(967);
        ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 1200));
        EXPECT_EQ(results, (std::vector<bool>{true}));
        ASSERT_EQ(server_->RequestsFor("verifyPurchase").size(), 1u);
        EXPECT_EQ(server_->RequestsFor("verifyPurchase").front().FormValue("product_id"), step.product);
        // The offer is looked up again after the reply, so the check sees what the catalogue holds
        // now.
        const auto offer = Managers::Store()->GetStoreItemByID(967);
        ASSERT_TRUE(offer && offer->Contents);
        EXPECT_EQ(offer->Contents->CurrentStepBoxTier, step.tierAfter);
        EXPECT_EQ(offer->ProductID, step.productAfter);
        EXPECT_NE(Managers::Store()->GetStoreItemByID(966), nullptr) << "the rest of the catalogue stays";
        CloseAll();
    }
}

TEST_F(IapClient, Verification_RefusedMissingMembersAndBadReceiptsAreConfirmedWithoutACrash) {
    Boot();
    // The flags give what the buyer's callback reports and whether a reward popup follows; an
    // empty logged text means no log line is checked.
    struct Case {
        const char* what;
        std::string reply;
        bool badReceipt;
        bool result;
        bool rewards;
        const char* logged;
    };
    // A bare "result":true is enough for success and a popup. An unreadable receipt changes
    // neither, and shows only as a line in the log.
    for (const Case& c : {
             Case{"refused", ReplyFile("verifyPurchase-refused.json"), false, false, false, ""},
             Case{"missing members", R"({"result":true,"message":"verifyPurchase"})", false, true, true, ""},
             Case{"malformed receipt", ReplyFile("verifyPurchase.json"), true, true, true,
                  "not reported: its receipt could not be read"},
         }) {
        SCOPED_TRACE(c.what);
        log.Clear();
        server_->SetReply("verifyPurchase", fixture::FixtureReply::Text(nlohmann::json::parse(c.reply).dump()));
        if (c.badReceipt) service->ScriptPurchase(platform::PurchaseOutcome::BadReceipt());
        // The service's calls are not cleared between cases, so the third case already finds two
        // confirmations. Each case therefore expects one more than it started with.
        const std::size_t confirmed = CountOf(service->Calls(), std::string("ConfirmPendingPurchase ") + kGems);
        Buy(320);
        ASSERT_TRUE(RunUntil([this] { return !results.empty(); }));
        EXPECT_EQ(results, (std::vector<bool>{c.result}));
        EXPECT_EQ(server_->RequestsFor("verifyPurchase").size(), 1u);
        EXPECT_EQ(CountOf(service->Calls(), std::string("ConfirmPendingPurchase ") + kGems), confirmed + 1)
            << "the server's answer is final";
        EXPECT_TRUE(service->PendingIds().empty());
        // The outcome of the wait is itself the check: a refused purchase must let it run out
        // without a popup.
        EXPECT_EQ(RunUntil([] { return Visible<RewardPopup>() != nullptr; }, 30), c.rewards);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        CloseAll();
    }
}

// A purchase can outlive the process that started it. The service's pending file carries it over,
// and the next run has to verify and confirm it without a new Buy().
TEST_F(IapClient, Restart_APendingPurchaseIsQueuedVerifiedOnceAndOneOfAGoneOfferVerifiedToo) {
    Boot();
    Buy(320);
    ASSERT_TRUE(RunUntil([this] { return !service->PendingIds().empty(); }, 10));
    // The process ends before the verification goes out.
    EXPECT_TRUE(server_->RequestsFor("verifyPurchase").empty());
    EndProcess();

    std::ifstream in(PendingFile());
    std::stringstream text;
    text << in.rdbuf();
    auto pending = nlohmann::json::parse(text.str());
    ASSERT_EQ(pending["pending"].size(), 1u);
    // A second purchase is written in by hand, under an id that no item of the catalogue sells.
    pending["pending"].push_back({{"id", "com.quobbly.retired"}, {"receipt", "{}"}});
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // new service is made.
    std::ofstream(PendingFile()) << pending.dump();

    // Boot() is not used for the second start: it would close the start-up popups, which sets the
    // verification off, before the listener below could be added.
    FreshService();
    server_->ClearRequests();
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    IapManager* iap = Managers::IAP();
    ASSERT_NE(iap, nullptr);
    std::vector<std::string> processed;
    // This event reports purchases that no Buy() of this run is waiting for, so results stays
    // empty and processed is watched in its place.
    iap->UnclaimedPurchaseProcessed.AddListener(*iap, [&processed](const std::string& id, VerifyPurchaseResponse& reply) {
        processed.push_back(id + (reply.Response && reply.Response->Result ? " verified" : " refused"));
    });
    // The home screen has the queue verified once its start-up popups are done.
    CloseHomeStartupPopups();
    ASSERT_TRUE(RunUntil([&processed] { return processed.size() == 2; }));
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }, 60)) << "its rewards";
    // The offer is gone from the catalogue, but it was paid for: the server is asked, not skipped.
    // Both verifications are in flight at once, so their answers come in either order.
    std::vector<std::string> answered = processed;
    // Sorting makes the comparison independent of which answer came first; the gems id sorts
    // before the retired one.
    std::sort(answered.begin(), answered.end());
    EXPECT_EQ(answered,
              (std::vector<std::string>{std::string(kGems) + " verified", "com.quobbly.retired verified"}));
    EXPECT_EQ(server_->RequestsFor("verifyPurchase").size(), 2u);
    EXPECT_EQ(CountOf(service->Calls(), std::string("ConfirmPendingPurchase ") + kGems), 1u);
    EXPECT_EQ(CountOf(service->Calls(), "ConfirmPendingPurchase com.quobbly.retired"), 1u);
    // The missing offer is reported as non-fatal and the purchase still goes on to the server.
    EXPECT_TRUE(Has(engine::CrashReports::NonFatalReports(),
                    "Recovered purchase with ID com.quobbly.retired, but no store item had that ID. Verifying it "
                    "with the server"));
    EXPECT_TRUE(service->PendingIds().empty());
    EXPECT_EQ(iap->UnclaimedPurchaseCount(), 0u);

    // Verified once: running on, or asking again, sends nothing more.
    iap->ProcessUnclaimedPurchases();
    // The condition never holds, so this simply runs the client to the limit of 60, giving a
    // repeated request time to show up in the counts.
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(processed.size(), 2u);
    EXPECT_EQ(server_->RequestsFor("verifyPurchase").size(), 2u);
}

// No purchase is made here first, so the refusal rests on the state that start-up loaded.
TEST_F(IapClient, Promotional_RefusedWithTheLimitMessageWhenThePlayerBoughtOne) {
    Boot();
    // The store's own page started buying (the service routes it here on iOS).
    Managers::IAP()->OnPromotionalPurchase(*service->WithID(kGems));
    ASSERT_TRUE(RunUntil([] { return Visible<MessagePopup>() != nullptr; }, 30));
    const MessagePopup* message = Visible<MessagePopup>();
    ASSERT_TRUE(message->Message);
    EXPECT_EQ(message->Message->text(), "Item already purchased");
    // A refusal must neither let the store go on with the purchase nor leave one queued for later
    // verification.
    EXPECT_FALSE(Has(service->Calls(), "ContinuePromotionalPurchases"));
    EXPECT_EQ(Managers::IAP()->UnclaimedPurchaseCount(), 0u);
}

}  // namespace
