#include "store/AdManager.h"

#include "core/PlatformUtil.h"

void AdManager::Startup() {
    IAdSupport::SetCurrent(this);
    _status = TManagerStatus::Started;
}

void AdManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void AdManager::OnDestroy() {
    Unregister();
}

void AdManager::Unregister() {
    if (IAdSupport::Current() == this) IAdSupport::SetCurrent(nullptr);
}

bool AdManager::PlatformSupportsAds() const {
    return !PlatformUtil::IsStandalone();
}
