/*
 * Adapts the web portal to the payment service by turning bridge notifications into store
 * callbacks. Retrieving products asks for the catalogue and for the user's items, and whichever
 * list arrives last triggers the merge into product descriptions. A purchase opens the portal's
 * dialog; on success the user's items are requested again, since the receipt needs the id of the
 * owned item. The optional members record which lists and requests are outstanding, so the order
 * in which they are set and cleared matters.
 */
#include "platform/QorvaneStore.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"

namespace Qorvane::Purchasing {
namespace {

using platform::QorvaneWeb;

// The separator goes before each text but the first: a and b with ", " give "a, b", and an empty
// list gives an empty text.
std::string Joined(const std::vector<std::string>& codes, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < codes.size(); ++i) text += (i ? separator : "") + codes[i];
    return text;
}

std::string JoinedIds(const std::vector<int>& ids) {
    std::vector<std::string> texts;
    for (int id : ids) texts.push_back(std::to_string(id));
    return Joined(texts, ",");
}

}  // namespace

std::unique_ptr<QorvanePurchasingModule> QorvanePurchasingModule::Instance() {
    return std::make_unique<QorvanePurchasingModule>();
}

std::optional<std::string> QorvanePurchasingModule::Configure() {
    // Asking for the status also creates the bridge object if there is none yet.
    const QorvaneWeb::ApiStatus status = QorvaneWeb::Status();
    if (status == QorvaneWeb::ApiStatus::Uninitialized) {
        std::string message = std::string("You must first intialize ") + "QorvaneWeb" +
                              " before trying to register the store.";
        engine::Log::Error(message);
        return message;
    }
    const bool webPlayer = engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer;
    // The name is registered either way. The store behind it is null off the web player, and also
    // on it when the bridge has no page or its initialisation failed.
    RegisterStore(QorvaneStore::STORE_NAME, webPlayer && status != QorvaneWeb::ApiStatus::Unavailable
                                                ? std::make_unique<QorvaneStore>()
                                                : nullptr);
    return std::nullopt;
}

// Ids 7 and 9 give "Items":[7,9]. The dump throws on text that is not valid UTF-8, so callers
// build receipts inside a try block.
std::string QorvaneStore::Receipt::ToJson() const {
    return nlohmann::json{{"AuthToken", AuthToken}, {"Items", Items}}.dump();
}

QorvaneStore::QorvaneStore() = default;
QorvaneStore::~QorvaneStore() = default;

std::string QorvaneStore::GameAuthToken() {
    // The bridge gives no token, and logs an error, until it is ready; the receipt then carries an
    // empty one.
    return QorvaneWeb::GameAuthToken().value_or("");
}

void QorvaneStore::Initialize(platform::StoreCallback& callback) {
    // Kept by address and not owned: the callback must stay alive as long as this store can report
    // to it.
    _callback = &callback;
    // The listeners below capture this and are tied to this lifetime, so it has to be created
    // before they are added.
    _listening = std::make_unique<engine::Lifetime>();
    QorvaneWeb::StoreItemsReceived().AddListener(
        *_listening, [this](const std::vector<platform::QorvaneStoreItem>& items) { OnItemList(items); });
    QorvaneWeb::UserItemsReceived().AddListener(
        *_listening, [this](const std::vector<platform::QorvaneUserItem>& items) { OnUserItemsUpdated(items); });
    QorvaneWeb::PurchaseSucceeded().AddListener(
        *_listening, [this](const std::vector<std::string>& codes) { OnPurchaseSuccess(codes); });
    QorvaneWeb::PurchaseFailed().AddListener(
        *_listening, [this](const std::vector<std::string>& codes) { OnPurchaseFail(codes); });
}

void QorvaneStore::RetrieveProducts(const std::vector<platform::ProductDefinition>& products) {
    // Marks a retrieval as running; without it OnUserItemsUpdated does not keep the list.
    _pendingProducts = products;
    // Covers a retrieval made before Initialize, so that there is a lifetime to watch.
    if (!_listening) _listening = std::make_unique<engine::Lifetime>();
    // The bridge may hold the ready listener longer than this store lives. It therefore captures
    // the watch instead of this and does nothing once the store is gone.
    engine::LifetimeWatch alive = _listening->Watch();
    QorvaneWeb::BecameReady([alive] {
        if (!alive.Alive()) return;
        QorvaneWeb::RequestItemList(std::nullopt);
        QorvaneWeb::RequestUserItemList(std::nullopt);
    });
}

void QorvaneStore::Purchase(const platform::ProductDefinition& product, const std::string&) {
    // Recorded before the request, so a notification that arrives during the call already finds
    // the purchase. One purchase is tracked at a time.
    _pendingPurchase = product;
    QorvaneWeb::PurchaseItems({product.id});
}

void QorvaneStore::FinishTransaction(const platform::ProductDefinition&, const std::string&) {}

void QorvaneStore::OnItemList(const std::vector<platform::QorvaneStoreItem>& items) {
    std::map<std::string, platform::QorvaneStoreItem> byCode;
    for (const auto& item : items) {
        // One code listed twice cannot be keyed: the first listing is the one sold.
        if (!byCode.emplace(item.Identifier, item).second)
            engine::Log::Warning("QorvaneStore: the catalogue lists " + item.Identifier + " twice; the first is kept");
    }
    _storeItems = std::move(byCode);
    // _userItems is only set while _pendingProducts is, so its presence also proves that there are
    // products to describe.
    if (_userItems) ProcessStoreItems();
}

void QorvaneStore::OnUserItemsUpdated(const std::vector<platform::QorvaneUserItem>& items) {
    // A pending purchase takes the list first; the same list can then still serve a product
    // retrieval.
    if (_pendingPurchase) OnUpdateUserItemsAfterPurchase(items);
    if (!_pendingProducts) return;
    std::map<std::string, std::vector<platform::QorvaneUserItem>> byCode;
    for (const auto& item : items) {
        if (item.Identifier.empty()) {
            engine::Log::Warning("QorvaneStore: an owned item without a code is skipped (id " +
                                 std::to_string(item.Id) + ")");
            continue;
        }
        // One code can be owned several times, so the items are grouped: ids 7 and 9 with one code
        // end up in one list.
        byCode[item.Identifier].push_back(item);
    }
    _userItems = std::move(byCode);
    if (_storeItems) ProcessStoreItems();
}

// Needs all three optionals set, which both callers ensure, and clears them at the end.
void QorvaneStore::ProcessStoreItems() {
    try {
        std::vector<platform::ProductDescription> products;
        const std::string token = GameAuthToken();
        for (const auto& definition : *_pendingProducts) {
            const auto listed = _storeItems->find(definition.id);
            // A product the portal does not list is left out of the result.
            if (listed == _storeItems->end()) continue;
            const platform::QorvaneStoreItem& item = listed->second;
            platform::ProductDescription product;
            product.storeSpecificId = definition.id;
            product.priceText = std::to_string(item.Price) + " Plinks";
            product.title = item.Name;
            product.description = item.Description;
            product.currencyCode = "plinks";
            product.price = item.Price;
            const auto owned = _userItems->find(definition.id);
            if (owned != _userItems->end() && !owned->second.empty()) {
                // An owned product carries a receipt for all its items: ids 7 and 9 give the
                // transaction id "7,9". Products not owned get neither.
                Receipt receipt{token, {}};
                for (const auto& userItem : owned->second) receipt.Items.push_back(userItem.Id);
                product.receipt = receipt.ToJson();
                product.transactionId = JoinedIds(receipt.Items);
            }
            products.push_back(std::move(product));
        }
        if (_callback) _callback->OnProductsRetrieved(products);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("QorvaneStore: the portal catalogue could not be described: ") + failure.what());
        if (_callback) _callback->OnSetupFailed(platform::InitializationFailureReason::NoProductsAvailable);
    }
    // Cleared after a failure too, so the next retrieval starts without lists from this one.
    _pendingProducts.reset();
    _storeItems.reset();
    _userItems.reset();
}

void QorvaneStore::OnPurchaseSuccess(const std::vector<std::string>& codes) {
    if (!_pendingPurchase) {
        engine::Log::Error("Received purchase success notification when no purchase was in progress: " +
                           Joined(codes, ", "));
        return;
    }
    // The notification brings only codes. The purchase stays pending until the user's items arrive
    // with the id for the receipt.
    QorvaneWeb::RequestUserItemList(std::nullopt);
}

void QorvaneStore::OnPurchaseFail(const std::vector<std::string>& codes) {
    if (!_pendingPurchase) {
        engine::Log::Error("Received purchase failure notification when no purchase was in progress: " +
                           Joined(codes, ", "));
        return;
    }
    // The id is copied out and the purchase cleared before the callback, which may then start
    // another purchase. The bridge gives no reason, so each failure is reported as a cancellation.
    const std::string id = _pendingPurchase->id;
    _pendingPurchase.reset();
    if (_callback)
        _callback->OnPurchaseFailed(id, platform::PurchaseFailureReason::UserCancelled, "User closed purchase dialog");
}

void QorvaneStore::OnUpdateUserItemsAfterPurchase(const std::vector<platform::QorvaneUserItem>& items) {
    if (!_pendingPurchase) {
        engine::Log::Error("Updated items list when no purchase was pending");
        return;
    }
    const std::string id = _pendingPurchase->id;
    _pendingPurchase.reset();
    try {
        for (const auto& item : items) {
            // The first item with the purchased code is reported: buying gem with items 3 (hat)
            // and 7 (gem) gives a receipt for 7 and the transaction id "7".
            if (item.Identifier != id) continue;
            const Receipt receipt{GameAuthToken(), {item.Id}};
            if (_callback) _callback->OnPurchaseSucceeded(item.Identifier, receipt.ToJson(), std::to_string(item.Id));
            return;
        }
        if (_callback)
            _callback->OnPurchaseFailed(id, platform::PurchaseFailureReason::Unknown,
                                        "Purchased product not found in user's items");
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("QorvaneStore: reporting the purchase failed: ") + failure.what());
    }
}

}  // namespace Qorvane::Purchasing
