#pragma once
// How the payment service reaches a store of its own kind: a purchasing module's configure step
// registers a store adapter under the store's name, and the adapter answers the payment service
// through the callback it is given at initialisation.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PaymentService.h"

namespace platform {

struct ProductDefinition {
    std::string id;
};

// A product as a store lists it; the receipt and transaction id only for products already owned.
struct ProductDescription {
    std::string storeSpecificId;
    std::string priceText;
    std::string title;
    std::string description;
    std::string currencyCode;
    double price = 0;
    std::optional<std::string> receipt;
    std::optional<std::string> transactionId;
};

class StoreCallback {
  public:
    virtual ~StoreCallback() = default;
    virtual void OnProductsRetrieved(const std::vector<ProductDescription>& products) = 0;
    virtual void OnSetupFailed(InitializationFailureReason reason) = 0;
    virtual void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                     const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                  const std::string& message) = 0;
};

class StoreAdapter {
  public:
    virtual ~StoreAdapter() = default;
    // The callback outlives the adapter's use of it.
    virtual void Initialize(StoreCallback& callback) = 0;
    virtual void RetrieveProducts(const std::vector<ProductDefinition>& products) = 0;
    virtual void Purchase(const ProductDefinition& product, const std::string& developerPayload) = 0;
    virtual void FinishTransaction(const ProductDefinition& product, const std::string& transactionId) = 0;
};

// The stores registered with the payment service, by name; a name may be registered with no store.
class StoreRegistry {
  public:
    static void Register(const std::string& name, std::unique_ptr<StoreAdapter> store);
    static bool IsRegistered(const std::string& name);
    // Null when unregistered or registered without a store.
    static StoreAdapter* Find(const std::string& name);
    static void Clear();

  private:
    static std::map<std::string, std::unique_ptr<StoreAdapter>>& Stores();
};

class PurchasingModule {
  public:
    virtual ~PurchasingModule() = default;
    // The refusal's message when the module cannot register its store yet; none once registered.
    virtual std::optional<std::string> Configure() = 0;

  protected:
    void RegisterStore(const std::string& name, std::unique_ptr<StoreAdapter> store) {
        StoreRegistry::Register(name, std::move(store));
    }
};

}  // namespace platform
