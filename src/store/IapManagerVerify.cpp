// Verification of bought products with the game server, the unclaimed queue, the failed replies
// and the prices of the cost displays.
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/CrashReports.h"
#include "net/JSONObject.h"
#include "records/ServiceConfigData.h"
#include "responses/StoreMessages.h"
#include "state/PlayerManager.h"
#include "store/IapManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"

namespace {

// The result message of each refusal or failure reason; none for a cancel or an unknown value.
std::vector<std::string> FailureMessages(int reason) {
    // The numbers must stay in step with platform::PurchaseFailureReason, whose values Purchase
    // and OnPurchaseFailed cast to int. Reason 4 has no case and falls to the default, giving an
    // empty list, so a caller must not assume that a failed reply carries a message.
    switch (reason) {
        case 0:
            return {"Purchasing is currently unavailable. Please verify billing is enabled on your device's settings"};
        case 1:
            return {"Another purchase is already in process, please wait until it finishes before attempting another "
                    "purchase"};
        case 2:
            return {"This product is no longer available"};
        case 3:
            return {"Invalid purchase"};
        case 5:
            return {"There was a problem with the payment, please check with your payment provider"};
        case 6:
            return {"This purchase has already been made"};
        case 7:
            return {"Purchase failed"};
        default:
            return {};
    }
}

// Gives 0 when the player or the configuration is not there, which VerifyPurchase treats as a wait
// of one frame.
float VerificationDelay() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config ? config->PurchaseVerifyDelaySeconds : 0.0f;
}

}  // namespace

// Builds the reply locally from an empty JSON object, so callers handle refusals and server
// answers through one type. FailedReply(2), for example, has Result false and the single message
// "This product is no longer available".
VerifyPurchaseResponse IapManager::FailedReply(int reason) {
    VerifyPurchaseResponse reply(VyxCore::Data::JSONObject::FromText("{}"));
    if (reply.Response) {
        reply.Response->Result = false;
        reply.Response->ResultMessages = FailureMessages(reason);
    }
    return reply;
}

VerifyPurchaseResponse IapManager::DeferredReply() {
    // The second argument sets this reply apart from the one FailedReply builds; Result is false
    // in both.
    VerifyPurchaseResponse reply(VyxCore::Data::JSONObject::FromText("{}"), true);
    if (reply.Response) {
        reply.Response->Result = false;
        reply.Response->ResultMessages = {kDeferredMessage};
    }
    return reply;
}

void IapManager::StartVerification(const platform::PaymentProduct& product, PurchaseCallback callback) {
    StartCoroutine(VerifyPurchase(product, std::move(callback)));
}

// The parameters are taken by value because the coroutine resumes after its caller has returned,
// when references to the product or callback could dangle.
engine::Routine IapManager::VerifyPurchase(platform::PaymentProduct product, PurchaseCallback callback) {
    PopupManager* popups = Managers::Popup();
    engine::Handle<LoadingPopup> loading;
    if (popups) loading = popups->Loading("Processing...", {}, {}, false, false);
    const float delay = VerificationDelay();
    if (delay > 0) {
        co_yield engine::WaitForSeconds(delay);
    } else {
        co_yield engine::NextFrame{};
    }
    // The handle is tested again after the wait, since the popup may have been destroyed in the
    // meantime.
    if (loading) loading->Hide();
    SendVerification(product, std::move(callback));
}

void IapManager::SendVerification(const platform::PaymentProduct& product, PurchaseCallback callback) {
    const auto call = StoreMessages::VerifyPurchase(product.definitionId, product.storeSpecificId, product.receipt);
    // The product and callback are captured by copy because the reply comes after this call has
    // ended, and OnVerified needs the same product to confirm the right transaction.
    SendOn(*this, Server.get(), call, [this, product, callback](VerifyPurchaseResponse& reply) {
        OnVerified(product, reply, callback);
    });
}

void IapManager::OnVerified(const platform::PaymentProduct& product, VerifyPurchaseResponse& reply,
                            const PurchaseCallback& callback) {
    // The sale is reported for refused replies too, so the reporter has to read the result itself.
    // The caller's callback runs last, once the transaction has been confirmed.
    if (Reporters().finish) Reporters().finish(reply, product);
    // The server's readable answer is final, a refusal included: the purchase is consumed either
    // way, by its own transaction. A failed or unreadable one never comes here (the transport
    // fails it), so the purchase stays pending for the next start.
    if (_controller) _controller->ConfirmPendingPurchase(product);
    if (callback) callback(reply);
}

void IapManager::ProcessUnclaimedPurchases() {
    std::vector<platform::PaymentProduct> queued;
    // Emptying the queue first means a second call cannot verify the same products again, and a
    // purchase queued during the loop does not disturb the iteration. With three products queued,
    // the count drops to 0 at once and three separate verifications start.
    queued.swap(_unclaimedPurchases);
    const engine::LifetimeWatch alive = Watch();
    for (const platform::PaymentProduct& product : queued) {
        // The lambda needs its own copy of the id, because the local list is destroyed before the
        // replies arrive.
        const std::string productID = product.definitionId;
        StartVerification(product, [this, alive, productID](VerifyPurchaseResponse& reply) {
            if (alive.Alive()) UnclaimedPurchaseProcessed.Invoke(productID, reply);
        });
    }
}

std::string IapManager::GetPurchasePrice(const std::string& productID) const {
    if (!_controller) {
        engine::CrashReports::LogNonFatal("[IAP] Store controller not initialized, unable to get product " + productID);
        return "?";
    }
    const platform::PaymentProduct* product = _controller->WithID(productID);
    if (!product) {
        engine::CrashReports::LogNonFatal("[IAP] No store product found for product ID " + productID +
                                          ", unable to get product");
        return "??";
    }
    if (product->localizedPriceString.empty()) {
        engine::CrashReports::LogNonFatal("[IAP] No localized price for product " + productID);
        return "???";
    }
    return product->localizedPriceString;
}

double IapManager::GetPurchasePriceValue(const std::string& productID) const {
    const platform::PaymentProduct* product = _controller ? _controller->WithID(productID) : nullptr;
    // A result of 0.0 can mean that the price is unavailable, so it should not be read as free.
    return product ? product->localizedPrice : 0.0;
}
