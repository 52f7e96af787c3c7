#pragma once
// The web-portal store as a store of the payment service: products from the portal catalogue
// priced in Plinks, purchases through the portal's purchase dialog, and receipts built from the
// items the portal user owns. Everything goes through the web-portal bridge; the module registers
// the store on the web player only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "platform/QorvaneWeb.h"
#include "platform/StoreAdapter.h"

namespace Qorvane::Purchasing {

class QorvanePurchasingModule : public platform::PurchasingModule {
  public:
    static std::unique_ptr<QorvanePurchasingModule> Instance();
    std::optional<std::string> Configure() override;
};

class QorvaneStore : public platform::StoreAdapter {
  public:
    static constexpr const char* STORE_NAME = "Qorvane";

    struct Receipt {
        std::string AuthToken;
        std::vector<int> Items;
        std::string ToJson() const;
    };

    QorvaneStore();
    ~QorvaneStore() override;

    void Initialize(platform::StoreCallback& callback) override;
    void RetrieveProducts(const std::vector<platform::ProductDefinition>& products) override;
    void Purchase(const platform::ProductDefinition& product, const std::string& developerPayload) override;
    void FinishTransaction(const platform::ProductDefinition& product, const std::string& transactionId) override;

    // The bridge's notifications, also reachable for the tests of their ordering.
    void OnItemList(const std::vector<platform::QorvaneStoreItem>& items);
    void OnUserItemsUpdated(const std::vector<platform::QorvaneUserItem>& items);
    void OnPurchaseSuccess(const std::vector<std::string>& codes);
    void OnPurchaseFail(const std::vector<std::string>& codes);

  private:
    void ProcessStoreItems();
    void OnUpdateUserItemsAfterPurchase(const std::vector<platform::QorvaneUserItem>& items);
    static std::string GameAuthToken();

    platform::StoreCallback* _callback = nullptr;
    std::optional<std::vector<platform::ProductDefinition>> _pendingProducts;
    std::optional<std::map<std::string, platform::QorvaneStoreItem>> _storeItems;
    std::optional<std::map<std::string, std::vector<platform::QorvaneUserItem>>> _userItems;
    std::optional<platform::ProductDefinition> _pendingPurchase;
    // Owns the bridge listeners and tells a late ready listener that the store is gone.
    std::unique_ptr<engine::Lifetime> _listening;
};

}  // namespace Qorvane::Purchasing
