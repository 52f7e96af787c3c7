#pragma once
#include <functional>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Routine.h"
#include "engine/UiEvent.h"
#include "platform/PaymentService.h"
#include "responses/StoreResponses.h"

class ServiceStoreItemData;

// Real-money purchases through the platform store's payment service, each verified by the game
// server ("verifyPurchase") before it is confirmed with the service. At most one purchase is
// pending; purchases the service reports with none pending (interrupted or restored ones) wait in
// a queue until the home screen has them verified.
class IapManager : public GameManager, public platform::PaymentListener {
  public:
    using PurchaseCallback = std::function<void(VerifyPurchaseResponse&)>;

    void Startup() override;
    void Shutdown() override;

    // True once the payment service reported it is initialised.
    bool IsInitialized = false;
    bool IsTransactionPending() const { return static_cast<bool>(_purchaseCompletedCallback); }

    // Starts buying one product; the callback gets a refusal, a failure, a deferral or the
    // server's verification reply (none when the verification request is lost on the network).
    void Purchase(const std::string& productID, PurchaseCallback callback);
    // Verifies every queued purchase; each reply raises UnclaimedPurchaseProcessed.
    void ProcessUnclaimedPurchases();
    std::size_t UnclaimedPurchaseCount() const { return _unclaimedPurchases.size(); }
    engine::UiEvent<const std::string&, VerifyPurchaseResponse&> UnclaimedPurchaseProcessed;

    // The localised price text; "?", "??" or "???" when it cannot be had.
    std::string GetPurchasePrice(const std::string& productID) const;
    double GetPurchasePriceValue(const std::string& productID) const;

    // The catalogue item of each registered product id, in catalogue order.
    using ProductItems = std::vector<std::pair<std::string, std::shared_ptr<ServiceStoreItemData>>>;
    const ProductItems& StoreItemsByProductID() const { return _storeItems; }

    // The failed reply of a refusal or failure reason (the payment service's numbers).
    static VerifyPurchaseResponse FailedReply(int reason);
    static VerifyPurchaseResponse DeferredReply();
    static constexpr const char* kDeferredMessage = "Please go to your device's store to complete your purchase";

    // Payment-service listener.
    void OnInitialized(platform::PaymentController& controller, platform::PaymentExtensions& extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::optional<std::string>& details) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PaymentProduct& product) override;
    void OnPurchaseFailed(const platform::PaymentProduct& product, platform::PurchaseFailureReason reason) override;
    void OnDeferredPurchase(const platform::PaymentProduct& product);
    void OnPromotionalPurchase(const platform::PaymentProduct& product);

    // Fetches the catalogue's product ids the payment service does not know yet.
    void OnStoreItemsUpdated();

    // The analytics sale start (product id, quantity) and finish, installed by the composition root.
    using SaleStartReporter = std::function<void(const std::string&, int)>;
    using SaleFinishReporter = std::function<void(const VerifyPurchaseResponse&, const platform::StoreProduct&)>;
    static void SetSaleReporters(SaleStartReporter start, SaleFinishReporter finish);
    struct SaleReporters {
        SaleStartReporter start;
        SaleFinishReporter finish;
    };
    static SaleReporters& Reporters();

  private:
    void BuildProductMap();
    std::vector<std::string> CatalogueProductIDs() const;
    void Refuse(int reason, const PurchaseCallback& callback);
    void StartVerification(const platform::PaymentProduct& product, PurchaseCallback callback);
    // The frame-stepped verification of one bought product.
    engine::Routine VerifyPurchase(platform::PaymentProduct product, PurchaseCallback callback);
    void SendVerification(const platform::PaymentProduct& product, PurchaseCallback callback);
    void OnVerified(const platform::PaymentProduct& product, VerifyPurchaseResponse& reply,
                    const PurchaseCallback& callback);

    platform::PaymentController* _controller = nullptr;
    platform::PaymentExtensions* _extensionProvider = nullptr;
    PurchaseCallback _purchaseCompletedCallback;
    // The product the pending callback is for.
    std::string _pendingProductID;
    std::vector<platform::PaymentProduct> _unclaimedPurchases;
    ProductItems _storeItems;
    bool _listeningToItems = false;
};
