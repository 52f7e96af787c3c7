/*
 * Takes a real-money purchase from the request up to the start of its verification, and sorts out
 * purchases that arrive unasked. Startup maps the catalogue's product ids and hands them to the
 * payment service, which later supplies through OnInitialized the controller that Purchase needs.
 * The pending purchase lives in _purchaseCompletedCallback and _pendingProductID, which are set
 * together and cleared together on a reply, a failure or a deferral. ProcessPurchase compares a
 * bought product with that pair and either verifies it at once or queues it in
 * _unclaimedPurchases.
 */
#include "store/IapManager.h"

#include <algorithm>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Application.h"
#include "engine/CrashReports.h"
#include "records/ServiceStoreItemData.h"
#include "records/StepBoxTierData.h"
#include "records/StoreOfferContents.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Each tier product id of a tiered item, or the item's own product id; empty ones left out.
template <class F>
void ForEachProductID(const ServiceStoreItemData& item, F&& f) {
    // A tiered item yields only its tier ids; its own ProductID is ignored even when no tier has
    // one. Tiers with the ids "a", empty and "b" give f("a", true) and f("b", true), while an
    // untiered item gives a single call with false.
    if (item.Contents && item.Contents->IsTieredIAP) {
        for (const StepBoxTierData& tier : item.Contents->StepBoxTiers)
            if (tier.ProductID && !tier.ProductID->empty()) f(*tier.ProductID, true);
        return;
    }
    if (!item.ProductID.empty()) f(item.ProductID, false);
}

}  // namespace

// The function-local static is shared by every instance and built on first use, so reporters can
// be installed before a manager exists. Either one may be empty, and callers test it before
// calling.
IapManager::SaleReporters& IapManager::Reporters() {
    static SaleReporters reporters;
    return reporters;
}

void IapManager::SetSaleReporters(SaleStartReporter start, SaleFinishReporter finish) {
    Reporters() = {std::move(start), std::move(finish)};
}

void IapManager::Startup() {
    _purchaseCompletedCallback = nullptr;
    _pendingProductID.clear();
    // Has to come before the consumables are listed below, because they are read from _storeItems.
    BuildProductMap();
    platform::PaymentConfiguration config;
    // The payment callbacks may fire after this manager is gone, so each holds a copy of the watch
    // and tests it before touching this.
    const engine::LifetimeWatch alive = Watch();
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android)
        config.onDeferredPurchase = [this, alive](const platform::PaymentProduct& product) {
            if (alive.Alive()) OnDeferredPurchase(product);
        };
    else if (platform == engine::RuntimePlatform::IPhonePlayer)
        config.onPromotionalPurchase = [this, alive](const platform::PaymentProduct& product) {
            if (alive.Alive()) OnPromotionalPurchase(product);
        };
    for (const auto& [productID, item] : _storeItems) config.consumables.push_back(productID);
    platform::PaymentService::Current().Initialize(*this, alive, std::move(config));
    // Started does not mean that the service is ready: readiness arrives through OnInitialized,
    // which is why Purchase also tests IsInitialized and the controller.
    _status = TManagerStatus::Started;
}

void IapManager::Shutdown() {
    // The flag is reset along with the listener, so that a later OnInitialized subscribes again.
    if (StoreManager* store = Managers::Store(); store && _listeningToItems) store->OnItemsUpdated.RemoveListeners(*this);
    _listeningToItems = false;
    _status = TManagerStatus::Shutdown;
}

void IapManager::BuildProductMap() {
    _storeItems.clear();
    const StoreManager* store = Managers::Store();
    if (!store) return;
    for (const auto& item : store->storeItems()) {
        if (!item) continue;
        ForEachProductID(*item, [this, &item](const std::string& productID, bool tier) {
            // The first item to claim a product id keeps it. If two items share "a", the map holds
            // the earlier one and the later one is only logged. The linear search over a vector
            // keeps catalogue order, which a hashed map would lose.
            const bool known = std::any_of(_storeItems.begin(), _storeItems.end(),
                                           [&productID](const auto& entry) { return entry.first == productID; });
            if (!known) {
                _storeItems.emplace_back(productID, item);
                return;
            }
            if (tier)
                SLog::IAP::Warn(
                    "Can not add Tier Item {0}. The ProductID {1} was already added to the storeItems dictionary",
                    productID, productID);
            else
                SLog::IAP::Warn(
                    "Can not add Item {0}. The ProductID {1} was already added to the storeItems dictionary",
                    item->ItemID, productID);
        });
    }
}

// Reads the store's current items instead of _storeItems, so ids that joined the catalogue after
// Startup are included. Repeated ids are dropped silently here, and without a store the list is
// empty.
std::vector<std::string> IapManager::CatalogueProductIDs() const {
    std::vector<std::string> ids;
    const StoreManager* store = Managers::Store();
    if (!store) return ids;
    for (const auto& item : store->storeItems()) {
        if (!item) continue;
        ForEachProductID(*item, [&ids](const std::string& productID, bool) {
            if (std::find(ids.begin(), ids.end(), productID) == ids.end()) ids.push_back(productID);
        });
    }
    return ids;
}

void IapManager::OnInitialized(platform::PaymentController& controller, platform::PaymentExtensions& extensions) {
    _controller = &controller;
    _extensionProvider = &extensions;
    IsInitialized = true;
    const engine::LifetimeWatch alive = Watch();
    extensions.RegisterAppleDeferredHandler([this, alive](const platform::PaymentProduct& product) {
        if (alive.Alive()) OnDeferredPurchase(product);
    });
    // The flag keeps a repeated initialisation from adding a second listener, which would run
    // OnStoreItemsUpdated twice for one update.
    if (StoreManager* store = Managers::Store(); store && !_listeningToItems) {
        store->OnItemsUpdated.AddListener(*this, [this] { OnStoreItemsUpdated(); });
        _listeningToItems = true;
    }
}

void IapManager::OnInitializeFailed(platform::InitializationFailureReason reason,
                                    const std::optional<std::string>& details) {
    if (details)
        SLog::IAP::Error("Initialize IAP Failed. Reason: {0}. Additional details: {1}", platform::ToString(reason),
                         *details);
    else
        SLog::IAP::Error(std::string("Initialize IAP Failed: ") + platform::ToString(reason));
}

void IapManager::OnStoreItemsUpdated() {
    if (!_controller) return;
    std::vector<std::string> unknown;
    // An id counts as unknown when the controller has no product for it. With "a" known and "b"
    // and "c" new, only "b" and "c" are requested, and the log text becomes "b, c".
    for (const std::string& productID : CatalogueProductIDs())
        if (!_controller->WithID(productID)) unknown.push_back(productID);
    if (unknown.empty()) return;
    std::string joined;
    for (const std::string& productID : unknown) joined += (joined.empty() ? "" : ", ") + productID;
    const engine::LifetimeWatch alive = Watch();
    // Success needs no work here, since later lookups go through the controller. The failure
    // handler owns a copy of the joined ids because the local string is gone once this method
    // returns.
    _controller->FetchAdditionalProducts(
        unknown, [] {},
        [joined, alive](platform::InitializationFailureReason reason, const std::string& details) {
            if (!alive.Alive()) return;
            SLog::IAP::Warn("Failed to fetch additional products: {0}. Reason: {1}. Additional Details: {2}", joined,
                            platform::ToString(reason), details);
        });
}

// Leaves the pending purchase untouched, so refusing a second request does not disturb the first.
// The reply is a named local because the callback takes it by non-const reference.
void IapManager::Refuse(int reason, const PurchaseCallback& callback) {
    VerifyPurchaseResponse refused = FailedReply(reason);
    if (callback) callback(refused);
}

void IapManager::Purchase(const std::string& productID, PurchaseCallback callback) {
    if (_status != TManagerStatus::Started) {
        engine::CrashReports::LogNonFatal("[IAP] " + productID +
                                          ": Attempted to make a purchase before finished initializing");
        Refuse(static_cast<int>(platform::PurchaseFailureReason::Unknown), callback);
        return;
    }
    // Covers the verification as well as the payment: the callback stays set until the reply
    // arrives, so a second purchase is refused during that whole time.
    if (IsTransactionPending()) {
        engine::CrashReports::LogNonFatal(
            "[IAP] " + productID + ": IAP transaction already in progress, can't make more than one purchase at once");
        Refuse(static_cast<int>(platform::PurchaseFailureReason::ExistingPurchasePending), callback);
        return;
    }
    if (IsInitialized && _controller) {
        const platform::PaymentProduct* product = _controller->WithID(productID);
        if (product && product->availableToPurchase) {
            // Both fields are set before InitiatePurchase, so a result delivered during that call
            // already finds its purchase pending. The callback must not be empty, because
            // IsTransactionPending tests nothing else and the product would then go to the
            // unclaimed queue.
            _purchaseCompletedCallback = std::move(callback);
            _pendingProductID = productID;
            _controller->InitiatePurchase(productID);
            if (Reporters().start) Reporters().start(productID, 1);
            return;
        }
        SLog::IAP::Warn(productID + " doesn't exist or isn't available for purchase");
        Refuse(static_cast<int>(platform::PurchaseFailureReason::ProductUnavailable), callback);
        return;
    }
    SLog::IAP::Warn(productID + ": Purchasing is not available at this time");
    Refuse(static_cast<int>(platform::PurchaseFailureReason::PurchasingUnavailable), callback);
}

// Every path returns Pending, which keeps the transaction open with the service until OnVerified
// confirms it. Returning a completed result here would close it before the server has seen the
// receipt.
platform::PurchaseProcessingResult IapManager::ProcessPurchase(const platform::PaymentProduct& product) {
    // A purchase whose offer has left the catalogue was still paid for: the server knows what was
    // sold, so it is queued for verification like any other rather than used up with no reward.
    if (!_controller || !_controller->WithID(product.definitionId)) {
        engine::CrashReports::LogNonFatal("Recovered purchase with ID " + product.definitionId +
                                          ", but no store item had that ID. Verifying it with the server");
        _unclaimedPurchases.push_back(product);
        return platform::PurchaseProcessingResult::Pending;
    }
    // Only the product being bought answers the pending purchase: any other one (a purchase the
    // service delivers again) waits in the queue, so it is never shown as the new one.
    if (IsTransactionPending() && product.definitionId == _pendingProductID) {
        const engine::LifetimeWatch alive = Watch();
        StartVerification(product, [this, alive](VerifyPurchaseResponse& reply) {
            if (!alive.Alive()) return;
            // The callback is moved out and the pending state cleared before the call, so the
            // callback itself may start another purchase without being refused. The explicit
            // nullptr is needed because a moved-from std::function is not guaranteed to be empty.
            PurchaseCallback callback = std::move(_purchaseCompletedCallback);
            _purchaseCompletedCallback = nullptr;
            _pendingProductID.clear();
            if (callback) callback(reply);
        });
        return platform::PurchaseProcessingResult::Pending;
    }
    _unclaimedPurchases.push_back(product);
    return platform::PurchaseProcessingResult::Pending;
}

void IapManager::OnPurchaseFailed(const platform::PaymentProduct& /*product*/, platform::PurchaseFailureReason reason) {
    // Clears the pending state before answering, in the same order as a verified reply, so the
    // caller can retry from inside its callback. With nothing pending the callback is empty and
    // Refuse does nothing visible.
    PurchaseCallback callback = std::move(_purchaseCompletedCallback);
    _purchaseCompletedCallback = nullptr;
    _pendingProductID.clear();
    Refuse(static_cast<int>(reason), callback);
}

void IapManager::OnDeferredPurchase(const platform::PaymentProduct& product) {
    SLog::IAP::Warn("Purchase of " + product.definitionId + " is deferred");
    // A deferral ends the wait without a verification. If the purchase is approved later,
    // ProcessPurchase finds no pending match and queues it as unclaimed.
    PurchaseCallback callback = std::move(_purchaseCompletedCallback);
    _purchaseCompletedCallback = nullptr;
    _pendingProductID.clear();
    VerifyPurchaseResponse deferred = DeferredReply();
    if (callback) callback(deferred);
}

void IapManager::OnPromotionalPurchase(const platform::PaymentProduct& /*product*/) {
    const PlayerManager* player = Managers::Player();
    const auto user = player ? player->UserData() : nullptr;
    // One recorded promotional purchase is enough to stop here with a message. When the count is
    // zero, or no user data is loaded, the held promotional purchase is continued through the
    // extensions.
    if (user && user->PromoIAPPurchased > 0) {
        if (PopupManager* popups = Managers::Popup())
            popups->Message(LocalizationUtil::LocalizeMessage("Item already purchased", "IAP Limit Message"));
        return;
    }
    if (_extensionProvider) _extensionProvider->ContinuePromotionalPurchases();
}
