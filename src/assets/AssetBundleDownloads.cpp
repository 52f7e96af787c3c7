// The bundle manager's consent and precaching, and what it loads once bundles arrive: the
// localisation data and the text renderer's inline icons.
#include <algorithm>

#include "assets/AssetBundleManager.h"
#include "core/LocalizationPackage.h"
#include "core/SLog.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextIcons.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

namespace Ostrolux {

engine::Routine AssetBundleManager::PromptAndDownloadBundles() {
    const auto config = PlayerState::ConfigData();
    // Without a configuration the server's default asks for the prompt.
    const bool promptAsked = config ? config->ShowDownloadPrompt : true;
    const bool needsConsent = std::any_of(_bundleOrder.begin(), _bundleOrder.end(), [](const auto& w) {
        return !w->IsCached() && !w->DownloadApproved;
    });
    if (downloadPromptAccepted || !promptAsked || !needsConsent) {
        DownloadBundles();
        co_return;
    }
    if (!_promptPopup || !_promptPopup->prompt || !_promptPopup->owner.Alive())
        _promptPopup = AssetBundleDownloadPrompt::Load();
    if (!_promptPopup->prompt) {
        // The prompt offers no way to decline: without it the download goes ahead.
        SLog::Assets::Error("The bundle download prompt could not be loaded");
        DownloadBundles();
        co_return;
    }
    const engine::LifetimeWatch alive = Watch();
    engine::Routine prompt = _promptPopup->prompt->PromptDownload();
    co_yield std::move(prompt).OwnedBy(_promptPopup->owner);
    // A popup destroyed before it was hidden (a screen change) never agreed; as it cannot decline,
    // the download goes ahead all the same.
    if (alive.Alive() && !downloadPromptAccepted) DownloadBundles();
}

void AssetBundleManager::DownloadBundles() {
    downloadPromptAccepted = true;
    if constexpr (MeridaneGames::AssetBundles::SimulateAssetBundles::IsEnabled()) return;
    engine::Forget(LoadBundles());
}

engine::Task<void> AssetBundleManager::LoadBundles() {
    const engine::LifetimeWatch alive = Watch();
    for (const auto& wrapper : _bundleOrder) wrapper->DownloadApproved = true;
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) {
        auto embedded = _assetBundles.find(kEmbeddedBundleId);
        if (embedded == _assetBundles.end()) co_return;
        const std::shared_ptr<AssetBundleWrapper> bundle = embedded->second;
        engine::Task<void> loading = bundle->LoadBundleTask(false, false);
        co_await loading;
        if (alive.Alive()) StartInlineTextIcons();
        co_return;
    }
    const auto config = PlayerState::ConfigData();
    const int localizationBundle = config ? config->LocalizationBundleID : 0;
    const int iconsBundle = InlineTextIconsBundleId();
    // One at a time, in list order.
    const std::vector<std::shared_ptr<AssetBundleWrapper>> bundles = _bundleOrder;
    for (const auto& wrapper : bundles) {
        engine::Task<void> precaching = wrapper->LoadBundleTask(true, false);
        co_await precaching;
        if (!alive.Alive()) co_return;
        if (localizationBundle > 0 && wrapper->Id() == localizationBundle) engine::Forget(LoadLanguages());
        if (wrapper->Id() == iconsBundle) StartInlineTextIcons();
    }
    // An icon bundle missing from the list is asked for all the same, so that the miss is reported.
    StartInlineTextIcons();
}

int AssetBundleManager::InlineTextIconsBundleId() const {
    const auto config = PlayerState::ConfigData();
    if (!config || !config->InlineTextIconsAsset) return 0;
    const ServiceAssetPrefabData& icons = *config->InlineTextIconsAsset;
    return GetMovedAssetBundleId(icons.assetName.value_or(""), icons.assetBundleID, AssetMovementTypes::Prefab);
}

// Asked for before the download is agreed, the icons' bundle would be fetched without consent; so
// the icons wait for their bundle to have come down, once per run.
void AssetBundleManager::StartInlineTextIcons() {
    if (_inlineTextIconsStarted) return;
    _inlineTextIconsStarted = true;
    engine::Forget(LoadInlineTextIcons());
}

engine::Task<void> AssetBundleManager::LoadLanguages() {
    const engine::LifetimeWatch alive = Watch();
    LocalizationPackage& package = LocalizationPackage::Instance();
    if (_loadedLanguagesSourceData) {
        ForgetLanguages();
        package.RefreshSources();
    }
    const auto config = PlayerState::ConfigData();
    const int bundleId = config ? config->LocalizationBundleID : 0;
    if (bundleId <= 0) co_return;
    engine::Task<std::shared_ptr<engine::TextAsset>> loading =
        LoadAsset<engine::TextAsset>(std::string(LocalizationPackage::kSourceAssetName), bundleId);
    const std::shared_ptr<engine::TextAsset> asset = co_await loading;
    if (!alive.Alive()) co_return;
    std::shared_ptr<const LanguageSource> source =
        asset ? LocalizationPackage::SourceFromAsset(asset->name, asset->text) : nullptr;
    if (!source) {
        engine::Log::Warning("No localization data loaded from bundle " + std::to_string(bundleId));
        co_return;
    }
    // A load that overlapped this one may have put its source in meanwhile.
    ForgetLanguages();
    _loadedLanguagesSourceData = source;
    package.AddSource(std::move(source), true);
}

engine::Task<void> AssetBundleManager::LoadInlineTextIcons() {
    const auto config = PlayerState::ConfigData();
    if (!config || !config->InlineTextIconsAsset) co_return;
    const ServiceAssetPrefabData icons = *config->InlineTextIconsAsset;
    const engine::LifetimeWatch alive = Watch();
    engine::Task<std::shared_ptr<engine::SpriteAsset>> loading =
        LoadAsset<engine::SpriteAsset>(icons.assetName.value_or(""), icons.assetBundleID);
    std::shared_ptr<engine::SpriteAsset> asset = co_await loading;
    if (!alive.Alive()) co_return;
    // Even none replaces the built-in icons: the server named the asset to use.
    engine::TextIcons::SetDefaultSpriteAsset(std::move(asset));
}

}  // namespace Ostrolux
