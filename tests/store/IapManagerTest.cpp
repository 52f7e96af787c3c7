// The purchase manager against the local payment service, without a game server: refusals in
// their order, failure replies, deferral, promotional purchases, prices and what it does with
// purchases it did not ask for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/CrashReports.h"
#include "engine/GameObject.h"
#include "platform/LocalPaymentService.h"
#include "store/IapManager.h"
#include "support/EngineTest.h"

namespace {

using platform::LocalPaymentService;
using platform::PurchaseFailureReason;

// A copy of the parts of a reply the tests check. The callback gets the reply by reference, so the
// values are taken while it runs.
struct Answer {
    bool result = true;
    bool deferred = false;
    std::vector<std::string> messages;
};

class IapManagerTest : public testsupport::EngineTest {
  protected:
    // Member initialisers run before this body, so the manager component already exists when the
    // service is installed. The tests must call Startup only afterwards. In the listings the last
    // field marks whether a product can be bought, and "noprice" has a numeric price but no price
    // text.
    IapManagerTest() {
        auto owned = std::make_unique<LocalPaymentService>(dataDir());
        service = owned.get();
        service->SetListings({{"gems", std::string("$4.99"), 4.99, true},
                              {"coins", std::string("$0.99"), 0.99, true},
                              {"gone", std::string("$1.99"), 1.99, false},
                              {"noprice", std::nullopt, 2.5, true}});
        // Ownership moves to PaymentService here; the raw pointer in service is kept so that tests
        // can script outcomes and read the calls made.
        platform::PaymentService::SetCurrent(std::move(owned));
        engine::CrashReports::Reset();
    }
    // The current service and the crash reports are global, so both are cleared to keep one test
    // from seeing another's.
    ~IapManagerTest() override {
        platform::PaymentService::SetCurrent(nullptr);
        engine::CrashReports::Reset();
    }
    // Started and initialised; the listing's products known to the service as a catalogue
    // update would make them.
    void Initialise() {
        // Startup only begins the initialisation; IsInitialized turns true during the following
        // step. The product fetch likewise needs a step of its own before the products can be
        // bought. A failed ASSERT leaves only this helper, and the test that called it runs on.
        iap.Startup();
        Step();
        ASSERT_TRUE(iap.IsInitialized);
        service->FetchAdditionalProducts({"gems", "coins", "gone", "noprice"}, {}, {});
        Step();
    }
    // A reply without a Response is recorded as a failed result with no messages, so the tests
    // never have to handle a null. The callback holds the fixture's this and must not run after
    // the fixture is gone.
    IapManager::PurchaseCallback Recorder() {
        return [this](VerifyPurchaseResponse& reply) {
            answers.push_back({reply.Response && reply.Response->Result, reply.IsDeferred,
                               reply.Response ? reply.Response->ResultMessages : std::vector<std::string>{}});
        };
    }
    std::vector<std::string> NonFatal() const { return engine::CrashReports::NonFatalReports(); }

    LocalPaymentService* service = nullptr;
    IapManager& iap = engine::GameObject::Create("Managers").AddComponent<IapManager>();
    std::vector<Answer> answers;
};

TEST_F(IapManagerTest, Refusals_InTheirOrderEachAnsweringAtOnceWithItsMessage) {
    // Refusals answer inside the Purchase call itself, which is why no Step stands between the
    // call and the check.
    iap.Purchase("gems", Recorder());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].result);
    EXPECT_EQ(answers[0].messages, (std::vector<std::string>{"Purchase failed"})) << "before Started: 7";
    // The whole list is compared, so this refusal must leave exactly one non-fatal report.
    EXPECT_EQ(NonFatal(), (std::vector<std::string>{
                              "[IAP] gems: Attempted to make a purchase before finished initializing"}));

    iap.Startup();
    // With Startup called but no step taken, the manager is in between: the message is a different
    // one from before Startup, and the reason goes to the log.
    iap.Purchase("gems", Recorder());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].messages,
              (std::vector<std::string>{"Purchasing is currently unavailable. Please verify billing is enabled on "
                                        "your device's settings"}))
        << "started, not yet initialised: 0";
    EXPECT_TRUE(log.Contains("gems: Purchasing is not available at this time"));

    // This step completes the initialisation; the fetch and the second step then make the products
    // known.
    Step();
    service->FetchAdditionalProducts({"gems", "coins", "gone"}, {}, {});
    Step();
    answers.clear();
    // "unknown" is not listed at all and "gone" is listed as unavailable; both get the same answer
    // and the same log line.
    for (const char* id : {"unknown", "gone"}) {
        SCOPED_TRACE(id);
        iap.Purchase(id, Recorder());
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].messages, (std::vector<std::string>{"This product is no longer available"}));
        EXPECT_TRUE(log.Contains(std::string(id) + " doesn't exist or isn't available for purchase"));
        answers.clear();
    }

    // Accepted, so it records no answer yet and stays pending. That makes the coins purchase below
    // the one that is refused.
    iap.Purchase("gems", Recorder());
    EXPECT_TRUE(iap.IsTransactionPending());
    iap.Purchase("coins", Recorder());
    ASSERT_EQ(answers.size(), 1u) << "only the second answers now";
    EXPECT_EQ(answers[0].messages,
              (std::vector<std::string>{"Another purchase is already in process, please wait until it finishes "
                                        "before attempting another purchase"}));
    EXPECT_EQ(NonFatal().back(),
              "[IAP] coins: IAP transaction already in progress, can't make more than one purchase at once");
    EXPECT_TRUE(iap.IsTransactionPending()) << "the pending purchase is untouched";
    // The last call is still the one for gems, which shows that the refused coins purchase never
    // reached the service.
    EXPECT_EQ(service->Calls().back(), "InitiatePurchase gems");
}

TEST_F(IapManagerTest, Failures_EachReasonItsMessageAndThePendingPurchaseCleared) {
    Initialise();
    struct Case {
        // A plain int, cast on use, so that a value such as 42 can go through the same path as the
        // others.
        int reason;
        std::vector<std::string> messages;
    };
    // Reasons 4 and 42 give an empty message list, but their callback still runs: a caller waiting
    // for a reply gets one for every reason in this table.
    for (const Case& c : {
             Case{0, {"Purchasing is currently unavailable. Please verify billing is enabled on your device's "
                      "settings"}},
             Case{1, {"Another purchase is already in process, please wait until it finishes before attempting "
                      "another purchase"}},
             Case{2, {"This product is no longer available"}},
             Case{3, {"Invalid purchase"}},
             Case{4, {}},
             Case{5, {"There was a problem with the payment, please check with your payment provider"}},
             Case{6, {"This purchase has already been made"}},
             Case{7, {"Purchase failed"}},
             Case{42, {}},
         }) {
        SCOPED_TRACE(c.reason);
        answers.clear();
        service->ScriptPurchase(platform::PurchaseOutcome::Fails(static_cast<PurchaseFailureReason>(c.reason)));
        iap.Purchase("gems", Recorder());
        // Unlike a refusal, a failure from the service arrives with the next step, never during
        // Purchase.
        EXPECT_TRUE(answers.empty());
        Step();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].result);
        EXPECT_FALSE(answers[0].deferred);
        EXPECT_EQ(answers[0].messages, c.messages);
        // The next round depends on this: with a purchase still pending, its Purchase call would
        // be refused as already in process.
        EXPECT_FALSE(iap.IsTransactionPending());
    }
    // A failure with nothing pending answers no one.
    answers.clear();
    // Called directly, as nothing is pending after the loop. The manager must cope with having no
    // callback to run.
    iap.OnPurchaseFailed(*service->WithID("gems"), PurchaseFailureReason::Unknown);
    EXPECT_TRUE(answers.empty());
}

TEST_F(IapManagerTest, Deferred_TheDeferredReplyThenTheLaterPaymentIsQueued) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Initialise();
    service->ScriptPurchase(platform::PurchaseOutcome::Defers());
    iap.Purchase("gems", Recorder());
    Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].deferred);
    EXPECT_FALSE(answers[0].result);
    EXPECT_EQ(answers[0].messages, (std::vector<std::string>{IapManager::kDeferredMessage}));
    EXPECT_TRUE(log.Contains("Purchase of gems is deferred"));
    // Deferral ends the pending purchase, so the player can buy something else while the payment
    // is awaited.
    EXPECT_FALSE(iap.IsTransactionPending());

    // The payment arrives when no purchase is pending. The callback has already been used for the
    // deferred reply and is not run again, so the purchase is counted as unclaimed.
    service->CompleteDeferred("gems");
    Step();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(iap.UnclaimedPurchaseCount(), 1u);
}

TEST_F(IapManagerTest, ProcessPurchase_UnknownQueuedForTheServerOtherProductQueuedPendingOneVerified) {
    Initialise();
    // Paid for, though its offer has left the catalogue: kept for the server, never used up unrewarded.
    platform::PaymentProduct retired;
    retired.definitionId = retired.storeSpecificId = "retired";
    // Pending leaves the purchase open at the service. The product is handed over directly,
    // without a Purchase call, as one recovered from an earlier session would be.
    EXPECT_EQ(iap.ProcessPurchase(retired), platform::PurchaseProcessingResult::Pending);
    EXPECT_EQ(NonFatal().back(), "Recovered purchase with ID retired, but no store item had that ID. Verifying it "
                                 "with the server");
    EXPECT_EQ(iap.UnclaimedPurchaseCount(), 1u);
    EXPECT_FALSE(iap.IsTransactionPending());

    // Bought while coins are pending: gems go to the queue, coins to the pending purchase.
    iap.Purchase("coins", Recorder());
    platform::PaymentProduct gems = *service->WithID("gems");
    // A pending purchase accepts only its own product. Gems arriving now must not complete the
    // coins purchase, so they join "retired" in the queue and coins stay pending.
    EXPECT_EQ(iap.ProcessPurchase(gems), platform::PurchaseProcessingResult::Pending);
    EXPECT_EQ(iap.UnclaimedPurchaseCount(), 2u);
    EXPECT_TRUE(iap.IsTransactionPending());
    // Cleared so that the checks below see only lines written from the coins delivery onwards.
    log.Clear();
    Step();
    // Coins have been delivered by this step; the count staying at 2 shows they were matched to
    // the pending purchase and not queued.
    EXPECT_EQ(iap.UnclaimedPurchaseCount(), 2u);
    // No game server here: the verification goes nowhere, and the purchase stays pending.
    EXPECT_FALSE(log.Contains("verifyPurchase not sent")) << "the verification waits one frame";
    Step();
    EXPECT_TRUE(log.Contains("verifyPurchase not sent"));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(iap.IsTransactionPending());
    // Only coins were bought through the service. The other two were passed straight to
    // ProcessPurchase, so the service has no record of them.
    EXPECT_EQ(service->PendingIds(), (std::vector<std::string>{"coins"}));
}

TEST_F(IapManagerTest, Prices_BeforeAndAfterInitialisation) {
    struct Case {
        const char* id;
        const char* price;
        double value;
        // An empty string means that the lookup must leave no report.
        const char* report;
    };
    const auto check = [this](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            // Reset for each case, because the full list of reports is compared. Both lookups run
            // before that comparison, yet a single report is expected for the pair.
            engine::CrashReports::Reset();
            EXPECT_EQ(iap.GetPurchasePrice(c.id), c.price);
            EXPECT_DOUBLE_EQ(iap.GetPurchasePriceValue(c.id), c.value);
            if (*c.report)
                EXPECT_EQ(NonFatal(), (std::vector<std::string>{c.report}));
            else
                EXPECT_TRUE(NonFatal().empty());
        }
    };
    // Before initialisation a listed and an unlisted product look the same: "?" as text and 0 as
    // value.
    check({
        Case{"gems", "?", 0, "[IAP] Store controller not initialized, unable to get product gems"},
        Case{"unknown", "?", 0, "[IAP] Store controller not initialized, unable to get product unknown"},
    });
    Initialise();
    check({
        Case{"gems", "$4.99", 4.99, ""},
        Case{"gone", "$1.99", 1.99, ""},
        Case{"unknown", "??", 0, "[IAP] No store product found for product ID unknown, unable to get product"},
        Case{"noprice", "???", 2.5, "[IAP] No localized price for product noprice"},
    });
}

TEST_F(IapManagerTest, Promotional_ContinuedWithoutAPlayerRecordOnIOS) {
    // The platform has to be set before Initialise, since the Apple deferred handler checked below
    // is registered during initialisation.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Initialise();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_NE(std::find(service->Calls().begin(), service->Calls().end(), "RegisterAppleDeferredHandler"),
              service->Calls().end());
    service->StartPromotionalPurchase("gems");
    Step();
    // The first step only lets the promotional purchase continue; the purchase itself is delivered
    // by the second one.
    EXPECT_EQ(service->Calls().back(), "ContinuePromotionalPurchases");
    Step();
    EXPECT_EQ(iap.UnclaimedPurchaseCount(), 1u) << "bought from the store's page with nothing pending";
}

TEST_F(IapManagerTest, InitialisationFailure_LoggedWithOrWithoutDetails) {
    struct Case {
        std::optional<std::string> details;
        const char* line;
    };
    // Both rounds use the same manager, so Startup must be able to run again after a failure. The
    // two log lines differ right after "Failed", so the first round's line cannot satisfy the
    // second check.
    for (const Case& c : {Case{std::nullopt, "Initialize IAP Failed: PurchasingUnavailable"},
                          Case{std::string("no billing"),
                               "Initialize IAP Failed. Reason: PurchasingUnavailable. Additional details: no billing"}}) {
        SCOPED_TRACE(c.line);
        // The failure must be arranged before Startup, which is what sets the initialisation
        // going.
        service->FailInitialization(platform::InitializationFailureReason::PurchasingUnavailable, c.details);
        iap.Startup();
        Step();
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(iap.IsInitialized);
    }
}

}  // namespace
