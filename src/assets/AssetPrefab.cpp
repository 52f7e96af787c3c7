/*
 * Turns a request for a template into an object placed under this component. A LoadAsset call
 * drops the previous request, stores the new one and lets Load choose between a bundle and the
 * local resources; a template handed in directly goes straight to Place. Bundle loads finish
 * later, so _assetName also serves as the token by which Place recognises a result that is still
 * wanted. A template that cannot be loaded ends in ShowError and a callback with null.
 */
#include "assets/AssetPrefab.h"

#include <algorithm>
#include <string_view>

#include "assets/AssetBundleManager.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/ResourceCache.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "core/SpriteUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "state/CardManager.h"

namespace {

// Takes the address of the shared pointer, so the first dereference yields the pointer and the
// second the flag it shares with the callback.
bool IsSet(const std::shared_ptr<bool>* flag) {
    return **flag;
}

// A name the server chose stays under the built-in resources: no parent step, no absolute path,
// no backslash separator.
bool IsSafeResourceName(std::string_view name) {
    if (name.starts_with('/') || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        // Compares whole path steps, so "a/../b" is refused at its second step while "a..b"
        // passes. When no slash is left, end becomes the name's size and start moves past it,
        // which ends the loop. An empty name yields one empty step and is accepted here.
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void AssetPrefab::LoadAsset(const std::optional<ServiceAssetPrefabData>& data, std::string localPrefix,
                            std::string loadingPrefab) {
    if (!data) return;
    // Has to run before the fields are filled: it gives back the reference described by the old
    // name and bundle, then resets those same fields.
    Clear();
    _assetName = data->assetName.value_or("");
    _bundleID = data->assetBundleID;
    _cardID = data->assetCardID;
    _cardLevel = data->assetCardLevel;
    _scale = data->assetScale;
    _offset = data->Offset();
    _localPrefix = std::move(localPrefix);
    _loadingPrefab = std::move(loadingPrefab);
    Load();
}

void AssetPrefab::LoadAsset(const std::optional<ServiceAssetPrefabData>& data, Callback callback) {
    // Stored before loading starts, because a template from the local resources is placed and
    // reported before LoadAsset returns.
    _callback = std::move(callback);
    LoadAsset(data, std::string(DefaultPrefix), std::string(DefaultLoadingPath));
}

// The strings come by value, so passing this loader's own assetName() still works after Clear has
// emptied the member. Scale, offset and card keep the neutral values that Clear left: 1, zero and
// no card.
void AssetPrefab::LoadAsset(std::string assetName, int bundleId, std::string localPrefix,
                            std::string loadingPrefab) {
    Clear();
    _assetName = std::move(assetName);
    _bundleID = bundleId;
    _localPrefix = std::move(localPrefix);
    _loadingPrefab = std::move(loadingPrefab);
    Load();
}

void AssetPrefab::LoadAsset(const std::shared_ptr<const engine::TemplateAsset>& prefab) {
    Clear();
    // A null template still gives up the previous request, but the child already shown stays in
    // place.
    if (!prefab) return;
    _assetName = prefab->name;
    Place(Prefab{prefab, {}}, _assetName);
}

engine::Routine AssetPrefab::LoadAssetRutine(std::optional<ServiceAssetPrefabData> data) {
    // Without a record nothing would ever call back.
    if (!data) co_return;
    // Shared rather than local, because _callback keeps its copy of the lambda after this routine
    // has ended.
    auto finished = std::make_shared<bool>(false);
    _callback = [finished](engine::GameObject*) { *finished = true; };
    LoadAsset(data, std::string(DefaultPrefix), std::string(DefaultLoadingPath));
    // A local template, or a local failure, has already called back by now, so only a bundle load
    // needs the wait.
    if (*finished) co_return;
    engine::WaitUntil called(std::bind(&IsSet, &finished));
    co_yield called;
}

void AssetPrefab::Clear() {
    // Must come first, since it reads the name and bundle that the next lines erase.
    FlagUnload();
    _assetName.clear();
    _bundleID = 0;
    _cardID = 0;
    _cardLevel = 0;
    _scale = 1;
    _offset = {};
    _localPrefix.clear();
}

void AssetPrefab::ClearChildren() {
    for (engine::GameObject* child : gameObject().Children()) engine::Destroy(child);
}

// Leaves the name and bundle as they are; a caller that goes on using the loader has to reset
// them, as Clear does, or the same reference would be flagged again.
void AssetPrefab::FlagUnload() {
    if (!VyxCore::AbstractManagers::IsReady()) return;
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets())
        assets->FlagAssetUnloaded(_assetName, _bundleID, AssetMovementTypes::Prefab);
}

// Repeated calls are harmless because each path is registered only if it is not there yet; Awake
// relies on this, as it runs for each loader.
void AssetPrefab::RegisterTemplates() {
    if (!engine::Templates::IsRegistered(DefaultLoadingPath)) {
        engine::Templates::Register(std::string(DefaultLoadingPath), [](engine::GameObject& root) {
            root.AddComponent<engine::SpriteView>("load_wheel");
        });
    }
    if (!engine::Templates::IsRegistered(ERROR_PREFAB_PATH)) {
        engine::Templates::Register(std::string(ERROR_PREFAB_PATH), [](engine::GameObject& root) {
            root.AddComponent<engine::SpriteView>("exclamation_point");
        });
    }
}

// Two persistent loaders on bundle 7 and one on bundle 9 give {7: 2, 9: 1}. Loaders without a name
// or with bundle 0 hold no bundle reference and are left out.
std::map<int, int> AssetPrefab::SurvivingBundleReferences() {
    std::map<int, int> counts;
    for (AssetPrefab* loader : engine::GameObject::FindObjectsOfType<AssetPrefab>(true)) {
        if (loader->gameObject().scene() != &engine::SceneManager::PersistentScene()) continue;
        if (loader->_bundleID > 0 && !loader->_assetName.empty()) ++counts[loader->_bundleID];
    }
    return counts;
}

void AssetPrefab::Awake() {
    RegisterTemplates();
}

void AssetPrefab::OnDestroy() {
    FlagUnload();
}

void AssetPrefab::Load() {
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    // The moved id replaces the requested one in the member, so the later unload flag and the
    // surviving reference count both name the bundle that was really asked for the template.
    if (assets) _bundleID = assets->GetMovedPrefabBundleId(_assetName, _bundleID);
    if (_bundleID > 0) {
        engine::Forget(LoadFromBundle(_assetName, _bundleID));
        return;
    }
    // Reached only for bundle ids of zero or less, where the name becomes part of a resource path.
    // The check precedes the joining of prefix and name.
    if (!IsSafeResourceName(_assetName)) {
        engine::Log::Warning("Refused the template name (" + _assetName +
                             ") outside the local resources, loading fallback prefab instead");
        ShowError();
        // Null tells the waiter that nothing was placed; without this call LoadAssetRutine would
        // go on waiting.
        if (_callback) _callback(nullptr);
        return;
    }
    const std::string path = _localPrefix + _assetName;
    if (Quobbly::Utils::ResourceCache::Load<engine::TemplateBuilder>(path)) {
        Place(Prefab{nullptr, path}, _assetName);
        return;
    }
    engine::Log::Warning("There was an error loading (" + _assetName +
                         ") from the local resources, loading fallback prefab instead");
    ShowError();
    if (_callback) _callback(nullptr);
}

// The name is a copy because _assetName may belong to a newer request by the time the bundle
// answers; Place compares the two.
engine::Task<void> AssetPrefab::LoadFromBundle(std::string name, int bundleId) {
    // Taken before the wait, since the component can be destroyed during it. After resuming, no
    // member may be touched until this watch has been asked.
    const engine::LifetimeWatch alive = Watch();
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    if (!assets) co_return;
    // A bundle already in memory skips the placeholder, and an empty loading path turns it off.
    if (!assets->IsBundleLoaded(bundleId) && !_loadingPrefab.empty()) {
        if (engine::GameObject* wheel =
                Quobbly::Utils::ResourceCache::Instantiate<engine::GameObject>(_loadingPrefab, &gameObject()))
            Attach(*wheel);
    }
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading =
        assets->LoadAsset<engine::TemplateAsset>(name, bundleId, true, engine::CancellationToken{}, false);
    std::shared_ptr<engine::TemplateAsset> prefab = co_await loading;
    if (!alive.Alive()) co_return;
    if (!prefab) {
        engine::Log::Warning("There was an error loading (" + name + ") from the bundle (" +
                             std::to_string(bundleId) + "), loading fallback prefab instead");
        ShowError();
        if (_callback) _callback(nullptr);
        co_return;
    }
    Place(Prefab{prefab, {}}, name);
}

void AssetPrefab::Place(const Prefab& prefab, const std::string& loadedFor) {
    // Drops a late result: if "A" was requested and then "B", the load of "A" ends here and leaves
    // the children alone. The test precedes ClearChildren for that reason.
    if (loadedFor != _assetName || !prefab) return;
    // Removes the loading placeholder as well as any earlier instance.
    ClearChildren();
    // A bundled template wins over a resource path; the callers fill just one of the two.
    engine::GameObject* instance = prefab.bundled
                                       ? prefab.bundled->document.Instantiate(&gameObject())
                                       : engine::Templates::Instantiate(prefab.resourcePath, &gameObject());
    if (!instance) return;
    instance->SetParent(&gameObject(), false);
    instance->transform().SetLocalPosition({_offset.x, _offset.y, 0});
    instance->transform().SetLocalEulerAngles({0, 0, 0});
    instance->transform().SetLocalScale({_scale, _scale, _scale});
    instance->SetActive(true);
    Quobbly::Utils::ScreenUtil::SetLayer(instance, gameObject().layer(), true);
    if (_cardID > 0) {
        if (auto* cardView = instance->GetComponent<ICardTemplateView>()) {
            // Level 0 means that none was given. The raised value is stored, so cardLevel() then
            // reports 1.
            if (_cardLevel == 0) _cardLevel = 1;
            const CardManager* cards = Managers::Card();
            const auto card = cards ? cards->GetCardByID(_cardID) : nullptr;
            if (card) {
                cardView->InitCard(*card, _cardLevel);
            } else {
                // Placed without its card rather than failing the whole view.
                SLog::Assets::Warn("The card template " + _assetName + " names card " +
                                   std::to_string(_cardID) + ", which the catalogue does not know");
            }
            // Applies to card templates whether or not the card was found.
            if (auto* collider = instance->GetComponentInChildren<engine::BoxCollider>(true))
                collider->SetEnabled(false);
        }
    }
    // The callback runs before the size adjustment, so it can still change UseTargetSize or
    // TargetSize for this instance.
    Report(instance);
    if (UseTargetSize) {
        if (auto* sprite = instance->GetComponentInChildren<engine::SpriteView>(true))
            Quobbly::Utils::SpriteUtils::AdjustSpriteToTargetSize(*sprite, TargetSize);
    }
}

void AssetPrefab::Report(engine::GameObject* instance) {
    if (_callback) _callback(instance);
}

void AssetPrefab::ShowError() {
    ClearChildren();
    engine::GameObject* marker =
        Quobbly::Utils::ResourceCache::Instantiate<engine::GameObject>(ERROR_PREFAB_PATH, &gameObject());
    if (!marker) return;
    // A failed "Foo" appears in the object tree as "Foo (LoadError)", which shows the request that
    // failed.
    marker->SetName(_assetName + " (LoadError)");
    Attach(*marker);
}

// Used for the placeholder and the error marker, which ignore the record's offset and scale and
// sit at the origin in their own size.
void AssetPrefab::Attach(engine::GameObject& child) {
    child.SetParent(&gameObject(), false);
    child.transform().SetLocalPosition({0, 0, 0});
    child.transform().SetLocalScale({1, 1, 1});
    child.SetActive(true);
    Quobbly::Utils::ScreenUtil::SetLayer(&child, gameObject().layer(), true);
}
