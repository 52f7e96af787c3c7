#include "assets/AssetBundleManager.h"

#include <algorithm>
#include <functional>

#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

namespace Ostrolux {

void AssetBundleManager::Startup() {
    _status = TManagerStatus::Started;
}

void AssetBundleManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

engine::Routine AssetBundleManager::PromptAndDownloadBundles() {
    const auto config = PlayerState::ConfigData();
    // Without a configuration the default asks for a prompt.
    const bool promptAsked = config ? config->ShowDownloadPrompt : true;
    if (!promptAsked || downloadAccepted_) {
        StartBundleDownloads();
        co_return;
    }
    const bool needed = std::any_of(bundles_.begin(), bundles_.end(),
                                    [](const BundleEntry& b) { return !b.cached && !b.approved; });
    if (!needed) co_return;
    promptOpen_ = true;
    engine::WaitWhile open(std::bind(&AssetBundleManager::PromptOpen, this));
    co_yield open;
}

void AssetBundleManager::OnPromptEnded(bool accepted) {
    if (!promptOpen_) return;
    promptOpen_ = false;
    if (accepted) {
        downloadAccepted_ = true;
        StartBundleDownloads();
    }
}

engine::Task<void> AssetBundleManager::WaitForLoadingAsync(bool, engine::CancellationToken) {
    return engine::Task<void>::CompletedTask();
}

void AssetBundleManager::StartBundleDownloads() {
    ++downloadStarts_;
}

}  // namespace Ostrolux
