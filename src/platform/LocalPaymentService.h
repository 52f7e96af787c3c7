#pragma once
// The payment service of this machine: no device store account, so purchases answer as they are
// scripted. Its listing (id, price text, price value, availability) is set or read from a file;
// a bought product gets a synthetic Android receipt and stays pending in a small file of the
// persistent data folder until it is confirmed, so a restart before confirmation delivers it
// again. Each purchase is its own transaction: two of one product are kept and confirmed apart.
// Answers arrive on a later frame; every call is recorded.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PaymentService.h"
#include "platform/PendingPurchasesFile.h"

namespace platform {

struct PurchaseOutcome {
    enum class Kind { Success, Failure, Deferred, MalformedReceipt };
    Kind kind = Kind::Success;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;

    static PurchaseOutcome Succeeds() { return {}; }
    static PurchaseOutcome Fails(PurchaseFailureReason reason) { return {Kind::Failure, reason}; }
    static PurchaseOutcome Defers() { return {Kind::Deferred, PurchaseFailureReason::Unknown}; }
    // The store hands over a receipt that is not JSON.
    static PurchaseOutcome BadReceipt() { return {Kind::MalformedReceipt, PurchaseFailureReason::Unknown}; }
};

class LocalPaymentService : public PaymentService, public PaymentController, public PaymentExtensions {
  public:
    struct Listing {
        std::string id;
        // Missing: the listing has no price text.
        std::optional<std::string> price;
        double value = 0;
        bool available = true;
    };

    // The pending purchases live in `dataDir`; empty: the persistent data folder at initialisation.
    explicit LocalPaymentService(std::filesystem::path dataDir = {});
    ~LocalPaymentService() override;

    // Without one set or loaded, each initialisation reads the application's listing file.
    void SetListings(std::vector<Listing> listings) {
        listings_ = std::move(listings);
        listingsSet_ = true;
    }
    // {"products":[{"id","price","value","available"}]}; false, with a log line, when the file
    // cannot be read (the listing is then empty). An entry without an id is skipped.
    bool LoadListings(const std::filesystem::path& file);
    static constexpr const char* kListingFile = "PaymentProducts.json";
    static constexpr const char* kPendingFile = "payment-pending.json";

    // Outcomes of the next purchases, in order; a purchase without one succeeds.
    void ScriptPurchase(PurchaseOutcome outcome) { outcomes_.push_back(outcome); }
    void FailInitialization(InitializationFailureReason reason, std::optional<std::string> details) {
        initFailure_ = {reason, std::move(details)};
    }
    void FailFetches(bool fail) { failFetches_ = fail; }
    // The store's own page starts buying `id` (iOS promotional purchase).
    void StartPromotionalPurchase(const std::string& id);
    // A deferred purchase is paid: it arrives as a new purchase.
    void CompleteDeferred(const std::string& id);

    const std::vector<std::string>& Calls() const { return calls_; }
    bool IsInitialized() const { return initialized_; }
    // Ids bought and not yet confirmed, oldest first.
    std::vector<std::string> PendingIds() const;

    // PaymentService
    void Initialize(PaymentListener& listener, engine::LifetimeWatch alive, PaymentConfiguration config) override;
    // PaymentController
    const PaymentProduct* WithID(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const PaymentProduct& product) override;
    void FetchAdditionalProducts(const std::vector<std::string>& ids, std::function<void()> onSuccess,
                                 std::function<void(InitializationFailureReason, const std::string&)> onFailure) override;
    // PaymentExtensions
    void RegisterAppleDeferredHandler(std::function<void(const PaymentProduct&)> handler) override;
    void ContinuePromotionalPurchases() override;

  private:
    using Pending = PendingPurchase;

    bool ReadListings(const std::filesystem::path& file);
    void Later(std::function<void()> work);
    void RunDue();
    bool ListenerAlive() const { return listener_ && alive_.Alive(); }
    PaymentProduct* Known(const std::string& id);
    void AddKnown(const std::string& id);
    // A product for an id the store does not list: what a failure or an old purchase names.
    static PaymentProduct Unlisted(const std::string& id);
    void Deliver(const std::string& id, bool malformedReceipt);
    void DeliverPending();
    std::string NewReceipt(const std::string& id);
    std::filesystem::path PendingPath() const;
    void LoadPending();
    void SavePending();

    std::filesystem::path dataDir_;
    std::vector<Listing> listings_;
    std::vector<PaymentProduct> known_;
    std::vector<Pending> pending_;
    std::vector<std::string> deferred_;
    std::vector<std::string> heldPromotions_;
    int nextTransaction_ = 1;
    std::string tag_;
    std::deque<PurchaseOutcome> outcomes_;
    std::optional<std::pair<InitializationFailureReason, std::optional<std::string>>> initFailure_;
    bool failFetches_ = false;
    bool listingsSet_ = false;
    bool initialized_ = false;
    PaymentListener* listener_ = nullptr;
    engine::LifetimeWatch alive_;
    PaymentConfiguration config_;
    std::function<void(const PaymentProduct&)> appleDeferred_;
    std::vector<std::string> calls_;

    std::deque<std::function<void()>> due_;
    // Held by the frame service of the engine that runs the due work: expired once that service
    // is gone, with its engine or by removal.
    std::weak_ptr<char> serviceToken_;
    int serviceId_ = 0;
};

}  // namespace platform
