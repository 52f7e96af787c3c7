#include "store/IapManager.h"

#include "core/SLog.h"
#include "net/JSONObject.h"

void IapManager::Startup() {
    _status = TManagerStatus::Started;
}

void IapManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void IapManager::BuyProduct(const std::string& productId,
                            std::function<void(VerifyPurchaseResponse&)> callback) {
    SLog::IAP::Warn("Purchase of " + productId + " refused: no platform store");
    VerifyPurchaseResponse refused(VyxCore::Data::JSONObject::FromText("{}"));
    refused.Response->Result = false;
    refused.Response->ResultMessages = {kNoStoreMessage};
    refused.product_id = productId;
    if (callback) callback(refused);
}

void IapManager::ProcessUnclaimedPurchases() {
    std::vector<ServerCall<VerifyPurchaseResponse>> queued;
    queued.swap(_unclaimedPurchases);
    for (const auto& verification : queued) {
        const std::string productId = verification.args.Get("product_id").value_or("");
        SendOn(*this, Server.get(), verification, [this, productId](VerifyPurchaseResponse& reply) {
            UnclaimedPurchaseProcessed.Invoke(productId, reply);
        });
    }
}
