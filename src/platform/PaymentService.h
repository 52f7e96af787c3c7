#pragma once
// The platform store's payment service as the purchase manager relies on it: consumable products
// registered by id, an asynchronous initialisation answered to a listener, a controller that looks
// products up, starts purchases, confirms (consumes) them and fetches more, and the platform hooks
// for deferred and promotional purchases. A purchase answered "pending" and never confirmed is
// delivered again at the next initialisation. The process has one current service; on this machine
// it is a LocalPaymentService.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "platform/StoreProduct.h"

namespace platform {

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
};
const char* ToString(InitializationFailureReason reason);

enum class PurchaseProcessingResult { Complete, Pending };

// A product of the store's listing; the receipt is the one of its latest purchase.
struct PaymentProduct : StoreProduct {
    bool availableToPurchase = false;
    // Empty when the listing gives no price text.
    std::string localizedPriceString;
    double localizedPrice = 0;
};

class PaymentController {
  public:
    virtual ~PaymentController() = default;
    // Null when the store does not know the id.
    virtual const PaymentProduct* WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    // Consumes the purchase the product was delivered with (its receipt names the transaction),
    // not any other pending purchase of the same id.
    virtual void ConfirmPendingPurchase(const PaymentProduct& product) = 0;
    virtual void FetchAdditionalProducts(const std::vector<std::string>& ids, std::function<void()> onSuccess,
                                         std::function<void(InitializationFailureReason, const std::string&)>
                                             onFailure) = 0;
};

// The platform extensions: the Apple one takes the deferred handler and resumes promotional
// purchases that the game held back.
class PaymentExtensions {
  public:
    virtual ~PaymentExtensions() = default;
    virtual void RegisterAppleDeferredHandler(std::function<void(const PaymentProduct&)> handler) = 0;
    virtual void ContinuePromotionalPurchases() = 0;
};

class PaymentListener {
  public:
    virtual ~PaymentListener() = default;
    virtual void OnInitialized(PaymentController& controller, PaymentExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& details) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PaymentProduct& product) = 0;
    virtual void OnPurchaseFailed(const PaymentProduct& product, PurchaseFailureReason reason) = 0;
};

struct PaymentConfiguration {
    std::vector<std::string> consumables;
    // Android: a purchase waiting on the player's payment method.
    std::function<void(const PaymentProduct&)> onDeferredPurchase;
    // iOS: a purchase started from the store's own page, held until ContinuePromotionalPurchases.
    std::function<void(const PaymentProduct&)> onPromotionalPurchase;
};

class PaymentService {
  public:
    virtual ~PaymentService() = default;

    // Answers the listener on a later frame, unless its owner is gone by then.
    virtual void Initialize(PaymentListener& listener, engine::LifetimeWatch alive, PaymentConfiguration config) = 0;

    static PaymentService& Current();
    // Replaces the current service; null restores a fresh LocalPaymentService.
    static void SetCurrent(std::unique_ptr<PaymentService> service);
};

}  // namespace platform
