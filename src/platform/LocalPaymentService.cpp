/*
 * Plays a payment store through a queue of delayed answers. Initialize loads the listing and the
 * pending purchases, then a queued step makes the configured products known, tells the listener
 * and delivers what is still pending. A purchase takes a scripted outcome; a successful one is
 * saved, handed to the listener and dropped once confirmed. Answers pass through Later, which runs
 * them on an engine frame, or at once when there is no engine, so callers must expect callbacks
 * even before their call returns.
 */
#include "platform/LocalPaymentService.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace platform {

LocalPaymentService::LocalPaymentService(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    std::random_device entropy;
    // Eight hexadecimal digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(entropy()));
    tag_ = text;
}

LocalPaymentService::~LocalPaymentService() {
    // The frame service's callback captures this, so it must not outlive the object. An expired
    // token means the service is already gone and serviceId_ no longer names it.
    if (!serviceToken_.expired() && engine::Engine::HasCurrent())
        engine::Engine::Current().RemoveFrameService(serviceId_);
}

bool LocalPaymentService::LoadListings(const std::filesystem::path& file) {
    // Set even if reading fails, so Initialize then keeps the empty listing instead of turning to
    // the default file.
    listingsSet_ = true;
    return ReadListings(file);
}

bool LocalPaymentService::ReadListings(const std::filesystem::path& file) {
    listings_.clear();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // below together with a file that did not open.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object() || !doc.contains("products") || !doc["products"].is_array()) {
        engine::Log::Warning("payments: no product listing in " + file.filename().string());
        return false;
    }
    for (const auto& entry : doc["products"]) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            engine::Log::Warning("payments: a listing entry without an id is skipped");
            continue;
        }
        // A missing or wrongly typed field leaves the default in place: no price text, value 0,
        // available. Only the missing price is logged.
        Listing listing;
        listing.id = entry["id"].get<std::string>();
        if (entry.contains("price") && entry["price"].is_string())
            listing.price = entry["price"].get<std::string>();
        else
            engine::Log::Warning("payments: product " + listing.id + " is listed without a price");
        if (entry.contains("value") && entry["value"].is_number()) listing.value = entry["value"].get<double>();
        if (entry.contains("available") && entry["available"].is_boolean())
            listing.available = entry["available"].get<bool>();
        listings_.push_back(std::move(listing));
    }
    return true;
}

std::vector<std::string> LocalPaymentService::PendingIds() const {
    std::vector<std::string> ids;
    for (const Pending& pending : pending_) ids.push_back(pending.id);
    return ids;
}

// The listing and the pending file are read before this returns; only the answer is queued. The
// listener is held as a plain pointer, so each queued step that calls it first asks alive_.
void LocalPaymentService::Initialize(PaymentListener& listener, engine::LifetimeWatch alive,
                                     PaymentConfiguration config) {
    std::string ids;
    for (const std::string& id : config.consumables) ids += (ids.empty() ? "" : ",") + id;
    calls_.push_back("Initialize " + ids);
    listener_ = &listener;
    alive_ = std::move(alive);
    config_ = std::move(config);
    initialized_ = false;
    known_.clear();
    // Read again at each start, as a device store answers its listing anew.
    if (!listingsSet_) ReadListings(engine::Paths::ResourcesDir() / kListingFile);
    LoadPending();
    Later([this] {
        if (!ListenerAlive()) return;
        // After a scripted failure nothing becomes known, initialized_ stays false and pending
        // purchases are not delivered; they remain stored for a later initialisation.
        if (initFailure_) {
            listener_->OnInitializeFailed(initFailure_->first, initFailure_->second);
            return;
        }
        for (const std::string& id : config_.consumables) AddKnown(id);
        initialized_ = true;
        // The listener receives the controller before any old purchase, so it can already confirm
        // while handling one.
        listener_->OnInitialized(*this, *this);
        DeliverPending();
    });
}

// Finds only products made known by initialisation or a fetch, not everything listed. The pointer
// leads into known_ and may dangle once a fetch adds products or Initialize clears them.
const PaymentProduct* LocalPaymentService::WithID(const std::string& id) const {
    auto found = std::find_if(known_.begin(), known_.end(),
                              [&id](const PaymentProduct& product) { return product.definitionId == id; });
    return found == known_.end() ? nullptr : &*found;
}

PaymentProduct* LocalPaymentService::Known(const std::string& id) {
    // The cast is valid because known_ belongs to this non-const object; it spares a second copy
    // of the search.
    return const_cast<PaymentProduct*>(WithID(id));
}

void LocalPaymentService::AddKnown(const std::string& id) {
    // A product already known is kept as it is, with its receipt. An id without a listing is
    // skipped silently, and of duplicate listings the first counts.
    if (WithID(id)) return;
    auto listing = std::find_if(listings_.begin(), listings_.end(),
                                [&id](const Listing& entry) { return entry.id == id; });
    if (listing == listings_.end()) return;
    PaymentProduct product = Unlisted(id);
    product.availableToPurchase = listing->available;
    product.localizedPriceString = listing->price.value_or("");
    product.localizedPrice = listing->value;
    known_.push_back(std::move(product));
}

PaymentProduct LocalPaymentService::Unlisted(const std::string& id) {
    PaymentProduct product;
    product.definitionId = id;
    product.storeSpecificId = id;
    return product;
}

void LocalPaymentService::InitiatePurchase(const std::string& id) {
    calls_.push_back("InitiatePurchase " + id);
    // The outcome is taken at the call, not when the answer runs, so purchases match the script in
    // calling order. It is used up even if the product proves unavailable.
    const PurchaseOutcome outcome = outcomes_.empty() ? PurchaseOutcome::Succeeds() : outcomes_.front();
    if (!outcomes_.empty()) outcomes_.pop_front();
    Later([this, id, outcome] {
        if (!ListenerAlive()) return;
        const PaymentProduct* product = WithID(id);
        if (!product || !product->availableToPurchase) {
            listener_->OnPurchaseFailed(product ? *product : Unlisted(id), PurchaseFailureReason::ProductUnavailable);
            return;
        }
        switch (outcome.kind) {
            case PurchaseOutcome::Kind::Failure:
                listener_->OnPurchaseFailed(*product, outcome.reason);
                return;
            case PurchaseOutcome::Kind::Deferred:
                // No receipt exists yet and nothing is saved; the id waits in memory until
                // CompleteDeferred. The configured callback runs on any platform, the Apple
                // handler only on IPhonePlayer.
                deferred_.push_back(id);
                if (config_.onDeferredPurchase) config_.onDeferredPurchase(*product);
                if (appleDeferred_ && engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
                    appleDeferred_(*product);
                return;
            case PurchaseOutcome::Kind::Success:
            case PurchaseOutcome::Kind::MalformedReceipt:
                Deliver(id, outcome.kind == PurchaseOutcome::Kind::MalformedReceipt);
                return;
        }
    });
}

void LocalPaymentService::CompleteDeferred(const std::string& id) {
    calls_.push_back("CompleteDeferred " + id);
    auto found = std::find(deferred_.begin(), deferred_.end(), id);
    if (found == deferred_.end()) return;
    // One call settles one entry, so a product deferred twice needs two calls. Erasing now rather
    // than in the queued step keeps a repeated call from paying the same entry again.
    deferred_.erase(found);
    Later([this, id] {
        if (ListenerAlive()) Deliver(id, false);
    });
}

void LocalPaymentService::StartPromotionalPurchase(const std::string& id) {
    calls_.push_back("StartPromotionalPurchase " + id);
    Later([this, id] {
        if (!ListenerAlive()) return;
        const PaymentProduct* product = WithID(id);
        if (!product) return;
        // With no handler to ask, the purchase goes straight through.
        if (!config_.onPromotionalPurchase) {
            Deliver(id, false);
            return;
        }
        // Held before the handler is called, so the handler may itself call
        // ContinuePromotionalPurchases and release it.
        heldPromotions_.push_back(id);
        config_.onPromotionalPurchase(*product);
    });
}

void LocalPaymentService::ContinuePromotionalPurchases() {
    calls_.push_back("ContinuePromotionalPurchases");
    std::vector<std::string> held;
    // The swap releases each held purchase once, and the loop is untouched if a delivery that runs
    // at once causes another promotion to be held.
    held.swap(heldPromotions_);
    for (const std::string& id : held)
        Later([this, id] {
            if (ListenerAlive()) Deliver(id, false);
        });
}

void LocalPaymentService::RegisterAppleDeferredHandler(std::function<void(const PaymentProduct&)> handler) {
    calls_.push_back("RegisterAppleDeferredHandler");
    appleDeferred_ = std::move(handler);
}

void LocalPaymentService::Deliver(const std::string& id, bool malformedReceipt) {
    PaymentProduct* product = Known(id);
    if (!product) return;
    product->receipt = malformedReceipt ? std::string("<receipt ") + id : NewReceipt(id);
    // Stored and saved before the listener hears of it, so a process that ends inside
    // ProcessPurchase still finds the purchase at the next start.
    pending_.push_back({id, product->receipt});
    SavePending();
    // A copy, because the listener may fetch products or buy again, which can move known_ or
    // change the receipt. The confirmation needs the receipt of this very purchase.
    const PaymentProduct delivered = *product;
    if (listener_->ProcessPurchase(delivered) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(delivered);
}

void LocalPaymentService::DeliverPending() {
    // Works on a copy, since confirming erases from pending_ during the loop.
    const std::vector<Pending> pending = pending_;
    for (const Pending& entry : pending) {
        if (!ListenerAlive()) return;
        // A product no longer listed is still delivered, under a bare product that carries its id
        // and stored receipt.
        PaymentProduct product = WithID(entry.id) ? *WithID(entry.id) : Unlisted(entry.id);
        product.receipt = entry.receipt;
        if (PaymentProduct* known = Known(entry.id)) known->receipt = entry.receipt;
        if (listener_->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
            ConfirmPendingPurchase(product);
    }
}

void LocalPaymentService::ConfirmPendingPurchase(const PaymentProduct& product) {
    const std::string& id = product.definitionId;
    calls_.push_back("ConfirmPendingPurchase " + id);
    // Id and receipt must both match. If one product was bought twice, the id alone could remove
    // the other purchase; a product passed with an outdated receipt confirms nothing.
    auto found = std::find_if(pending_.begin(), pending_.end(), [&product](const Pending& entry) {
        return entry.id == product.definitionId && entry.receipt == product.receipt;
    });
    if (found == pending_.end()) {
        engine::Log::Warning("payments: no pending purchase of " + id + " has that receipt; nothing confirmed");
        return;
    }
    pending_.erase(found);
    SavePending();
}

void LocalPaymentService::FetchAdditionalProducts(
    const std::vector<std::string>& ids, std::function<void()> onSuccess,
    std::function<void(InitializationFailureReason, const std::string&)> onFailure) {
    std::string joined;
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    calls_.push_back("FetchAdditionalProducts " + joined);
    Later([this, ids, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        // Read when the answer runs, so FailFetches can still change the result of a fetch already
        // queued.
        if (failFetches_) {
            if (onFailure) onFailure(InitializationFailureReason::NoProductsAvailable, "the store did not answer");
            return;
        }
        // Ids without a listing are passed over and the fetch still succeeds, so the caller should
        // check WithID for each.
        for (const std::string& id : ids) AddKnown(id);
        if (onSuccess) onSuccess();
    });
}

std::string LocalPaymentService::NewReceipt(const std::string& id) {
    // The number counts this folder's purchases; the tag of this service keeps ids unique even
    // when a lost file restarts the count.
    const std::string transaction = "LOCAL." + std::to_string(nextTransaction_++) + "." + tag_;
    const nlohmann::json purchaseData{{"orderId", transaction},
                                      {"packageName", "quobbly.local"},
                                      {"productId", id},
                                      {"purchaseState", 0},
                                      {"purchaseToken", "token." + transaction}};
    // JSON is nested as text: Payload is a string holding an object whose "json" is again a
    // string. A reader parses three times to reach orderId, which equals TransactionID.
    const nlohmann::json payload{{"json", purchaseData.dump()}, {"signature", ""}};
    const nlohmann::json receipt{{"Store", "GooglePlay"}, {"TransactionID", transaction}, {"Payload", payload.dump()}};
    return receipt.dump();
}

std::filesystem::path LocalPaymentService::PendingPath() const {
    return (dataDir_.empty() ? engine::Paths::PersistentDataDir() : dataDir_) / kPendingFile;
}

void LocalPaymentService::LoadPending() {
    PendingPurchases read = ReadPendingPurchases(PendingPath());
    pending_ = std::move(read.entries);
    // The count never goes back: with 5 in memory and 3 in the file it stays 5, so a number
    // already used by this service is not given out again.
    nextTransaction_ = std::max(nextTransaction_, read.nextTransaction);
    // What was recovered from a damaged file is written whole again at once.
    if (read.damaged) SavePending();
}

void LocalPaymentService::SavePending() {
    std::error_code ec;
    // The error code overload reports through ec instead of throwing. The code is not examined; a
    // failed write is logged below.
    std::filesystem::create_directories(PendingPath().parent_path(), ec);
    const std::string text = PendingPurchasesText({pending_, nextTransaction_, false});
    if (std::string error; !engine::Paths::WriteAllBytes(PendingPath(), text, error))
        engine::Log::Warning("payments: pending purchases not saved: " + error);
}

void LocalPaymentService::Later(std::function<void()> work) {
    if (!engine::Engine::HasCurrent()) {
        // Without an engine there are no frames to wait for, so the work runs inside the caller.
        work();
        return;
    }
    due_.push_back(std::move(work));
    // A live token means a frame service is already registered and will run this work too. The
    // service's lambda holds the token, so when an engine goes away with its services the token
    // expires and the next call registers with the current engine.
    if (!serviceToken_.expired()) return;
    auto token = std::make_shared<char>();
    serviceToken_ = token;
    serviceId_ = engine::Engine::Current().AddFrameService([this, token] { RunDue(); });
}

void LocalPaymentService::RunDue() {
    std::deque<std::function<void()>> due;
    // Work queued while these run lands in the emptied due_ and waits for a later frame, so
    // answers that trigger further calls cannot keep this loop going forever.
    due.swap(due_);
    for (auto& work : due) work();
    // Unregisters when no new work arrived, so an idle service costs nothing per frame. The reset
    // makes the token count as expired at once, even while the running lambda still holds it, and
    // the next Later registers anew.
    if (due_.empty() && engine::Engine::HasCurrent()) {
        engine::Engine::Current().RemoveFrameService(serviceId_);
        serviceToken_.reset();
    }
}

}  // namespace platform
