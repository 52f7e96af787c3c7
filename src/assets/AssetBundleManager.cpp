#include "assets/AssetBundleManager.h"

namespace Ostrolux {

void AssetBundleManager::Startup() {
    _status = TManagerStatus::Started;
}

void AssetBundleManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

}  // namespace Ostrolux
