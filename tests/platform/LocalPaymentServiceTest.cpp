// The local payment service: its listing, scripted outcomes, synthetic receipts and the pending
// purchases that a restart delivers again.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/LocalPaymentService.h"
#include "support/EngineTest.h"

namespace {

using platform::LocalPaymentService;
using platform::PaymentProduct;
using platform::PurchaseFailureReason;
using platform::PurchaseOutcome;
using platform::PurchaseProcessingResult;

// Records what the service tells it; answers each purchase as told.
class RecordingListener : public platform::PaymentListener {
  public:
    void OnInitialized(platform::PaymentController& c, platform::PaymentExtensions&) override {
        controller = &c;
        events.push_back("initialised");
    }
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::optional<std::string>& details) override {
        events.push_back(std::string("failed ") + platform::ToString(reason) + " " + details.value_or("-"));
    }
    PurchaseProcessingResult ProcessPurchase(const PaymentProduct& product) override {
        events.push_back("purchase " + product.definitionId);
        receipts.push_back(product.receipt);
        return answer;
    }
    void OnPurchaseFailed(const PaymentProduct& product, PurchaseFailureReason reason) override {
        events.push_back("failed " + product.definitionId + " " + std::to_string(static_cast<int>(reason)));
    }
    platform::PaymentController* controller = nullptr;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    std::vector<std::string> events;
    std::vector<std::string> receipts;
};

class LocalPaymentServiceTest : public testsupport::EngineTest {
  protected:
    static std::vector<LocalPaymentService::Listing> Listings() {
        return {{"gems", std::string("$4.99"), 4.99, true},
                {"gone", std::string("$1.99"), 1.99, false},
                {"free", std::nullopt, 0, true}};
    }
    void Initialize(LocalPaymentService& service, RecordingListener& listener,
                    std::vector<std::string> ids = {"gems", "gone", "free", "unlisted"}) {
        platform::PaymentConfiguration config;
        config.consumables = std::move(ids);
        config.onDeferredPurchase = [this](const PaymentProduct& p) { deferred.push_back(p.definitionId); };
        service.Initialize(listener, {}, std::move(config));
    }
    std::vector<std::string> deferred;
};

TEST_F(LocalPaymentServiceTest, Initialize_AnswersOnTheNextFrameWithTheRegisteredListedProducts) {
    LocalPaymentService service(dataDir());
    service.SetListings(Listings());
    RecordingListener listener;
    Initialize(service, listener);
    EXPECT_TRUE(listener.events.empty()) << "answered later, not during the call";
    Step();
    ASSERT_EQ(listener.events, (std::vector<std::string>{"initialised"}));
    const PaymentProduct* gems = service.WithID("gems");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->storeSpecificId, "gems");
    EXPECT_EQ(gems->localizedPriceString, "$4.99");
    EXPECT_DOUBLE_EQ(gems->localizedPrice, 4.99);
    EXPECT_TRUE(gems->availableToPurchase);
    EXPECT_FALSE(service.WithID("gone")->availableToPurchase);
    EXPECT_EQ(service.WithID("free")->localizedPriceString, "");
    EXPECT_EQ(service.WithID("unlisted"), nullptr) << "registered but not in the listing";

    service.FailInitialization(platform::InitializationFailureReason::AppNotKnown, "no account");
    Initialize(service, listener);
    Step();
    EXPECT_EQ(listener.events.back(), "failed AppNotKnown no account");
}

TEST_F(LocalPaymentServiceTest, Purchases_ScriptedOutcomesAndAnAndroidReceipt) {
    LocalPaymentService service(dataDir());
    service.SetListings(Listings());
    RecordingListener listener;
    Initialize(service, listener);
    Step();
    listener.events.clear();
    struct Case {
        const char* what;
        const char* id;
        std::optional<PurchaseOutcome> outcome;
        std::vector<std::string> events;
        std::vector<std::string> deferred;
    };
    for (const Case& c : {
             Case{"success", "gems", std::nullopt, {"purchase gems"}, {}},
             Case{"cancel", "gems", PurchaseOutcome::Fails(PurchaseFailureReason::UserCancelled), {"failed gems 4"}, {}},
             Case{"decline", "gems", PurchaseOutcome::Fails(PurchaseFailureReason::PaymentDeclined), {"failed gems 5"}, {}},
             Case{"duplicate", "gems", PurchaseOutcome::Fails(PurchaseFailureReason::DuplicateTransaction),
                  {"failed gems 6"}, {}},
             Case{"deferred", "gems", PurchaseOutcome::Defers(), {}, {"gems"}},
             Case{"unavailable product", "gone", std::nullopt, {"failed gone 2"}, {}},
             Case{"unknown product", "unlisted", std::nullopt, {"failed unlisted 2"}, {}},
         }) {
        SCOPED_TRACE(c.what);
        listener.events.clear();
        deferred.clear();
        if (c.outcome) service.ScriptPurchase(*c.outcome);
        service.InitiatePurchase(c.id);
        EXPECT_TRUE(listener.events.empty());
        Step();
        EXPECT_EQ(listener.events, c.events);
        EXPECT_EQ(deferred, c.deferred);
    }
    listener.events.clear();
    service.CompleteDeferred("gems");
    Step();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"purchase gems"}));

    // {"Store","TransactionID","Payload"}, the payload holding the store's purchase data in "json".
    ASSERT_EQ(listener.receipts.size(), 2u);
    EXPECT_NE(listener.receipts[0], listener.receipts[1]) << "each purchase its own transaction";
    const auto receipt = nlohmann::json::parse(listener.receipts[0]);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    ASSERT_TRUE(receipt["TransactionID"].is_string());
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const auto data = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(data["productId"], "gems");
    EXPECT_EQ(data["orderId"], receipt["TransactionID"]);

    service.ScriptPurchase(PurchaseOutcome::BadReceipt());
    service.InitiatePurchase("gems");
    Step();
    EXPECT_TRUE(nlohmann::json::parse(listener.receipts.back(), nullptr, false).is_discarded());
}

TEST_F(LocalPaymentServiceTest, Pending_DeliveredAgainByTheNextServiceUntilConfirmed) {
    {
        LocalPaymentService service(dataDir());
        service.SetListings(Listings());
        RecordingListener listener;
        Initialize(service, listener);
        Step();
        service.InitiatePurchase("gems");
        service.InitiatePurchase("free");
        Step();
        EXPECT_EQ(service.PendingIds(), (std::vector<std::string>{"gems", "free"}));
        PaymentProduct free;
        free.definitionId = "free";
        free.receipt = listener.receipts.at(1);
        service.ConfirmPendingPurchase(free);
        EXPECT_EQ(service.PendingIds(), (std::vector<std::string>{"gems"}));
    }
    // A new process: the unconfirmed purchase arrives again after initialisation, same receipt.
    LocalPaymentService restarted(dataDir());
    restarted.SetListings(Listings());
    RecordingListener listener;
    listener.answer = PurchaseProcessingResult::Complete;
    Initialize(restarted, listener);
    Step();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"initialised", "purchase gems"}));
    EXPECT_FALSE(listener.receipts.at(0).empty());
    EXPECT_TRUE(restarted.PendingIds().empty()) << "answered complete: consumed";

    LocalPaymentService third(dataDir());
    third.SetListings(Listings());
    RecordingListener last;
    Initialize(third, last);
    Step();
    EXPECT_EQ(last.events, (std::vector<std::string>{"initialised"}));
    EXPECT_EQ(third.Calls(), (std::vector<std::string>{"Initialize gems,gone,free,unlisted"}));
}

TEST_F(LocalPaymentServiceTest, Listing_FileWithoutAPriceOrMalformedGivesALogLine) {
    struct Case {
        const char* what;
        const char* text;
        bool loaded;
        std::size_t priced;
        const char* logged;
    };
    for (const Case& c : {
             Case{"good", R"({"products":[{"id":"a","price":"$1","value":1},{"id":"b","price":"$2"}]})", true, 2, ""},
             Case{"no price", R"({"products":[{"id":"a","value":1}]})", true, 0, "listed without a price"},
             Case{"no id", R"({"products":[{"price":"$1"}]})", true, 0, "without an id"},
             Case{"not json", R"({"products":[)", false, 0, "no product listing"},
         }) {
        SCOPED_TRACE(c.what);
        log.Clear();
        const auto file = tempDir() / "listing.json";
        std::ofstream(file) << c.text;
        LocalPaymentService service(dataDir());
        EXPECT_EQ(service.LoadListings(file), c.loaded);
        RecordingListener listener;
        Initialize(service, listener, {"a", "b"});
        Step();
        std::size_t priced = 0;
        for (const char* id : {"a", "b"})
            if (service.WithID(id) && !service.WithID(id)->localizedPriceString.empty()) ++priced;
        EXPECT_EQ(priced, c.priced);
        if (*c.logged) { EXPECT_TRUE(log.Contains(c.logged)); }
    }
}

TEST_F(LocalPaymentServiceTest, Fetch_AddsListedProductsOrFails) {
    LocalPaymentService service(dataDir());
    service.SetListings(Listings());
    RecordingListener listener;
    Initialize(service, listener, {});
    Step();
    std::vector<std::string> answers;
    service.FetchAdditionalProducts({"gems"}, [&answers] { answers.push_back("ok"); },
                                    [&answers](platform::InitializationFailureReason, const std::string&) {
                                        answers.push_back("failed");
                                    });
    Step();
    EXPECT_NE(service.WithID("gems"), nullptr);
    service.FailFetches(true);
    service.FetchAdditionalProducts({"free"}, [&answers] { answers.push_back("ok"); },
                                    [&answers](platform::InitializationFailureReason, const std::string&) {
                                        answers.push_back("failed");
                                    });
    Step();
    EXPECT_EQ(service.WithID("free"), nullptr);
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "failed"}));
}

}  // namespace

namespace {

PaymentProduct Delivered(const std::string& id, const std::string& receipt) {
    PaymentProduct product;
    product.definitionId = id;
    product.storeSpecificId = id;
    product.receipt = receipt;
    return product;
}

TEST_F(LocalPaymentServiceTest, Confirm_TwoPurchasesOfOneProductEachByItsOwnTransaction) {
    LocalPaymentService service(dataDir());
    service.SetListings(Listings());
    RecordingListener listener;
    Initialize(service, listener);
    Step();
    service.InitiatePurchase("gems");
    Step();
    service.InitiatePurchase("gems");
    Step();
    ASSERT_EQ(listener.receipts.size(), 2u);
    ASSERT_NE(listener.receipts[0], listener.receipts[1]);
    // The later purchase is confirmed first: the earlier one stays, with its own receipt.
    service.ConfirmPendingPurchase(Delivered("gems", listener.receipts[1]));
    EXPECT_EQ(service.PendingIds(), (std::vector<std::string>{"gems"}));
    service.ConfirmPendingPurchase(Delivered("gems", listener.receipts[1]));
    EXPECT_EQ(service.PendingIds(), (std::vector<std::string>{"gems"})) << "confirmed twice, consumed once";
    EXPECT_TRUE(log.Contains("no pending purchase of gems has that receipt"));

    LocalPaymentService restarted(dataDir());
    restarted.SetListings(Listings());
    RecordingListener again;
    Initialize(restarted, again);
    Step();
    EXPECT_EQ(again.receipts, (std::vector<std::string>{listener.receipts[0]}))
        << "the earlier one comes back";
}

TEST_F(LocalPaymentServiceTest, DamagedFile_KeptAsideAndItsReadableEntriesRecovered) {
    std::string first, second, last;
    {
        LocalPaymentService service(dataDir());
        service.SetListings(Listings());
        RecordingListener listener;
        Initialize(service, listener);
        Step();
        service.InitiatePurchase("gems");
        service.InitiatePurchase("free");
        service.InitiatePurchase("gems");
        Step();
        ASSERT_EQ(listener.receipts.size(), 3u);
        first = listener.receipts[0];
        second = listener.receipts[1];
        last = listener.receipts[2];
    }
    const auto file = dataDir() / LocalPaymentService::kPendingFile;
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* what;
        std::string damaged;
        std::vector<std::string> receipts;
    };
    // The third entry begins two thirds in; cutting inside it keeps the first two.
    const std::size_t third = text.rfind(R"({"id":)");
    for (const Case& c : {
             Case{"cut inside the last entry", text.substr(0, third + 20), {first, second}},
             Case{"a bad byte before the list", "\x01" + text.substr(1), {first, second, last}},
             Case{"nothing readable", "\xff\xfe garbage", {}},
         }) {
        SCOPED_TRACE(c.what);
        log.Clear();
        { std::ofstream(file, std::ios::binary | std::ios::trunc) << c.damaged; }
        LocalPaymentService restarted(dataDir());
        restarted.SetListings(Listings());
        RecordingListener listener;
        Initialize(restarted, listener);
        Step();
        EXPECT_EQ(listener.receipts, c.receipts);
        EXPECT_TRUE(log.Contains(
            "the pending purchases file could not be read; kept as payment-pending.json.damaged"));
        std::ifstream aside(dataDir() / (std::string(LocalPaymentService::kPendingFile) + ".damaged"),
                            std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(aside)), {});
        EXPECT_EQ(kept, c.damaged) << "kept as it was";
        // The recovered entries are saved whole; a new purchase gets a transaction not used before.
        EXPECT_EQ(restarted.PendingIds().size(), c.receipts.size());
        restarted.InitiatePurchase("gems");
        Step();
        const auto newest = nlohmann::json::parse(listener.receipts.back());
        for (const std::string& old : {first, second, last})
            EXPECT_NE(nlohmann::json::parse(old)["TransactionID"], newest["TransactionID"]);
        std::ifstream saved(file);
        EXPECT_FALSE(nlohmann::json::parse(saved, nullptr, false).is_discarded());
        // Back to the three purchases for the next case.
        { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }
    }
}

}  // namespace
