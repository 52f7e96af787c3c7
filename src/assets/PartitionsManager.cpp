/*
 * Registers sprite collections as their data is initialised and unloads those that no active
 * partition lists. Scene events choose the current local partition, initialise events fill
 * _collectionsLoaded, and LateUpdate runs Sweep over that map about once a second. Partitions are
 * held by index into _partitionsData, so SetPartitionsJson rebuilds or clears the indices along
 * with the list. The registry holds weak pointers: it keeps no collection alive, and an entry must
 * be locked before use.
 */
#include "assets/PartitionsManager.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "net/JsonConverter.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

namespace {

// The lost-connection screen's scene leaves the current local partition as it was.
constexpr std::string_view kLostConnectionScene = "LostConnection";

}  // namespace

bool PartitionData::Lists(const std::string& uniqueName) const {
    return std::find(Collections.begin(), Collections.end(), uniqueName) != Collections.end();
}

PartitionsManager& PartitionsManager::Get() {
    if (HasInstance()) return *Instance();
    engine::GameObject& object = engine::GameObject::Create("PartitionsManager");
    return object.AddComponent<PartitionsManager>();
}

bool PartitionsManager::IsEnabled() const {
    // Until start-up has finished the configuration is not even read; afterwards a missing
    // configuration counts as disabled.
    if (!_serverInitialized) return true;
    const auto config = PlayerState::ConfigData();
    return config && config->PartitionsManagerEnabled;
}

void PartitionsManager::OnAwake() {
    engine::DontDestroyOnLoad(&gameObject());
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
    sceneUnloadedId_ = engine::SceneManager::AddSceneUnloaded(
        [this](engine::Scene& scene) { OnSceneUnloaded(scene.name()); });
    collectionInitialisedId_ = engine::SpriteCollection::OnDataInitialised().AddListener(
        *this,
        [this](const engine::SpriteCollectionPtr& collection) { OnCollectionInitialised(collection); });
    const auto setup = engine::Resources::Load<engine::TextAsset>("PartitionsSetup");
    // A missing setup reads as no partitions; while the manager is enabled, Sweep then unloads
    // every live registered collection.
    SetPartitionsJson(setup ? setup->text : "[]");
    _localSpriteCollections = engine::Resources::LoadAll<engine::SpriteCollection>("SpriteCollections");
}

void PartitionsManager::OnDestroy() {
    // The handlers capture this, so they must be removed before the object goes; a later scene
    // event would otherwise call into a destroyed object.
    if (HasInstance() && Instance() == this) {
        engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
        engine::SceneManager::RemoveSceneUnloaded(sceneUnloadedId_);
        engine::SpriteCollection::OnDataInitialised().RemoveListener(collectionInitialisedId_);
    }
    MonobehaviorSingletonBase::OnDestroy();
}

void PartitionsManager::SetPartitionsJson(const std::string& json) {
    // Text that does not read gives an empty list, so the old partitions are gone either way.
    _partitionsData = JsonConvert::DeserializeObject<std::vector<PartitionData>>(json).value_or(
        std::vector<PartitionData>{});
    _globalParitions.clear();
    _localPartitionsBySceneDict.clear();
    // An old index could point past the new list or at another partition. The current one stays
    // unset until a scene listed by a local partition loads.
    _currentLocalPartition.reset();
    _nextLocalPartition.reset();
    for (std::size_t i = 0; i < _partitionsData.size(); ++i) {
        const PartitionData& partition = _partitionsData[i];
        if (partition.IsGlobal()) {
            _globalParitions.push_back(i);
            continue;
        }
        // A scene listed by two local partitions keeps the first.
        for (const std::string& scene : partition.Scenes) _localPartitionsBySceneDict.try_emplace(scene, i);
    }
}

std::string PartitionsManager::GetUniqueCollectionName(const engine::SpriteCollection& collection) {
    return collection.name + "-" + collection.dataGuid;
}

// Also true for a scene that no partition lists; LocalPartitionOf makes that distinction.
bool PartitionsManager::IsLocalPartitionScene(const std::string& sceneName) const {
    return sceneName != kLostConnectionScene;
}

std::optional<std::size_t> PartitionsManager::LocalPartitionOf(const std::string& sceneName) const {
    auto it = _localPartitionsBySceneDict.find(sceneName);
    if (it == _localPartitionsBySceneDict.end()) return std::nullopt;
    return it->second;
}

// The pointer leads into _partitionsData and is good only until SetPartitionsJson replaces the
// list.
const PartitionData* PartitionsManager::Partition(std::optional<std::size_t> index) const {
    return index ? &_partitionsData[*index] : nullptr;
}

void PartitionsManager::SetNextLocalPartition(const std::string& nextSceneName) {
    if (IsLocalPartitionScene(nextSceneName)) _nextLocalPartition = LocalPartitionOf(nextSceneName);
}

void PartitionsManager::OnSceneLoaded(const std::string& sceneName) {
    _scenesLoaded.push_back(sceneName);
    _nextLocalPartition.reset();
    if (!IsLocalPartitionScene(sceneName)) return;
    // A scene that no local partition lists keeps the previous choice: after a scene of partition
    // 2, an unlisted scene leaves partition 2 current.
    if (auto partition = LocalPartitionOf(sceneName)) _currentLocalPartition = partition;
}

void PartitionsManager::OnSceneUnloaded(const std::string& sceneName) {
    // Removes one entry, so a scene loaded twice still counts as loaded after one unload.
    auto it = std::find(_scenesLoaded.begin(), _scenesLoaded.end(), sceneName);
    if (it != _scenesLoaded.end()) _scenesLoaded.erase(it);
}

bool PartitionsManager::IsSceneLoaded(const std::string& sceneName) const {
    return std::find(_scenesLoaded.begin(), _scenesLoaded.end(), sceneName) != _scenesLoaded.end();
}

bool PartitionsManager::IsCollectionLoaded(const std::string& uniqueName) const {
    return _collectionsLoaded.contains(uniqueName);
}

void PartitionsManager::OnCollectionInitialised(const engine::SpriteCollectionPtr& collection) {
    if (!collection) return;
    const std::string uniqueName = GetUniqueCollectionName(*collection);
    if (_collectionsLoaded.contains(uniqueName)) return;
    AddLoadedCollection(uniqueName, collection);
}

void PartitionsManager::AddLoadedCollection(const std::string& uniqueName,
                                            const engine::SpriteCollectionPtr& collection) {
    _collectionsLoaded.emplace(uniqueName, collection);
    // A collection listed only by inactive partitions needs nothing more: the next sweep unloads it.
    const bool listed = std::any_of(_partitionsData.begin(), _partitionsData.end(),
                                    [&](const PartitionData& p) { return p.Lists(uniqueName); });
    if (!listed) _collectionsWithNoPartition.push_back(uniqueName);
}

engine::SpriteCollectionPtr PartitionsManager::LoadLocalCollection(const std::string& name) {
    auto found = std::find_if(_localSpriteCollections.begin(), _localSpriteCollections.end(),
                              [&](const engine::SpriteCollectionPtr& c) { return c && c->name == name; });
    if (found == _localSpriteCollections.end()) return nullptr;
    const engine::SpriteCollectionPtr collection = *found;
    auto registered = _collectionsLoaded.find(GetUniqueCollectionName(*collection));
    if (registered != _collectionsLoaded.end()) {
        // The weak entry can outlive its collection, so it counts only if it still locks.
        if (auto live = registered->second.lock()) return live;
    }
    collection->PlatformInstance();
    return collection;
}

engine::SpriteCollectionPtr PartitionsManager::LoadLocalCollectionHolding(const std::string& spriteName) {
    for (const engine::SpriteCollectionPtr& collection : _localSpriteCollections) {
        // Goes back by name so that a live registered instance is preferred to the listed one.
        if (collection && collection->Find(spriteName)) return LoadLocalCollection(collection->name);
    }
    return nullptr;
}

// Both global types count, so a GlobalTransient partition holds its collections as firmly as a
// GlobalPermanent one.
bool PartitionsManager::Keeps(const std::string& uniqueName) const {
    for (std::size_t index : _globalParitions) {
        if (_partitionsData[index].Lists(uniqueName)) return true;
    }
    const PartitionData* local = CurrentLocalPartition();
    return local && local->Lists(uniqueName);
}

void PartitionsManager::LateUpdate() {
    // With frames of 0.4 s the sum goes 0.4, 0.8, 1.2, and the third frame sweeps.
    _deltaTime += engine::Time::deltaTime();
    if (_deltaTime < CLEANUP_TIME) return;
    // The excess is dropped: a long frame makes one sweep.
    _deltaTime = 0;
    Sweep();
}

void PartitionsManager::Sweep() {
    // Names are gathered first, because erasing from the map inside the range loop would
    // invalidate its iterator.
    std::vector<std::string> removed;
    const bool enabled = IsEnabled();
    for (const auto& [uniqueName, weak] : _collectionsLoaded) {
        const engine::SpriteCollectionPtr collection = weak.lock();
        // Dead entries are dropped even while the manager is disabled; only the unloading depends
        // on the flag.
        if (!collection || collection->IsDestroyed()) {
            removed.push_back(uniqueName);
            continue;
        }
        if (!enabled || Keeps(uniqueName)) continue;
        collection->UnloadTexturesAndData();
        // An unloaded collection must leave the registry too: OnCollectionInitialised ignores a
        // registered name and could not take it in again when its data returns.
        removed.push_back(uniqueName);
    }
    for (const std::string& name : removed) {
        _collectionsLoaded.erase(name);
        std::erase(_collectionsWithNoPartition, name);
    }
}
