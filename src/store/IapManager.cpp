#include "store/IapManager.h"

void IapManager::Startup() {
    _status = TManagerStatus::Started;
}

void IapManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void IapManager::ProcessUnclaimedPurchases() {
    std::vector<ServerCall<VerifyPurchaseResponse>> queued;
    queued.swap(_unclaimedPurchases);
    for (const auto& verification : queued) SendOn(*this, Server.get(), verification);
}
