#pragma once
// Keeps in memory only the sprite collections the current screen needs. One instance for the life
// of the application, on an object that survives scene loads; it is not a manager of the registry.
// Until the boot reports the server start-up finished (and again from the start of a restart) it
// counts as enabled whatever the server configuration says.
//
// The setup ("PartitionsSetup" of the resources) groups collections into partitions. Every
// collection whose data the toolkit initialises is registered; once a second, after the frame's
// work, every registered collection that no global partition and not the current scene's local
// partition lists is unloaded. The application's own collections ("SpriteCollections" of the
// resources) are handed out by name.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/PartitionData.h"
#include "core/MonobehaviorSingletonBase.h"
#include "engine/SpriteCollection.h"

class PartitionsManager : public VyxCore::MonobehaviorSingletonBase<PartitionsManager> {
  public:
    static constexpr double CLEANUP_TIME = 1.0;
    // No partition anomaly is reported.
    static constexpr bool WarningsEnabled = false;

    // The single instance, made on first use.
    static PartitionsManager& Get();

    // Enabled while the server start-up has not finished, or when the configuration's
    // "partitions_manager_enabled" is on.
    bool IsEnabled() const;
    // The boot's server start-up is over: from now on the configuration decides.
    void OnStartupFinished() { _serverInitialized = true; }
    // A restart begins.
    void OnRestart() { _serverInitialized = false; }
    bool serverInitialized() const { return _serverInitialized; }

    // The application's collection of that name: the registered one when its data is initialised,
    // else its platform instance (which registers it). None when the application has none.
    engine::SpriteCollectionPtr LoadLocalCollection(const std::string& name);
    // The first of the application's collections that holds a sprite of that name, as
    // LoadLocalCollection gives it; none when none does.
    engine::SpriteCollectionPtr LoadLocalCollectionHolding(const std::string& spriteName);
    bool IsCollectionLoaded(const std::string& uniqueName) const;
    bool IsSceneLoaded(const std::string& sceneName) const;
    static std::string GetUniqueCollectionName(const engine::SpriteCollection& collection);

    // The navigator announces the scene it is about to load.
    void SetNextLocalPartition(const std::string& nextSceneName);

    const std::vector<PartitionData>& PartitionsData() const { return _partitionsData; }
    const PartitionData* CurrentLocalPartition() const { return Partition(_currentLocalPartition); }
    const std::vector<std::string>& CollectionsWithNoPartition() const { return _collectionsWithNoPartition; }

    // The setup file's text; replaces the partitions read at set-up.
    void SetPartitionsJson(const std::string& json);
    // The application's own collections; read from the resources at set-up.
    void SetLocalSpriteCollections(std::vector<engine::SpriteCollectionPtr> collections) {
        _localSpriteCollections = std::move(collections);
    }

    void LateUpdate() override;
    void OnDestroy() override;

  protected:
    void OnAwake() override;

  private:
    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneUnloaded(const std::string& sceneName);
    void OnCollectionInitialised(const engine::SpriteCollectionPtr& collection);
    void AddLoadedCollection(const std::string& uniqueName, const engine::SpriteCollectionPtr& collection);
    bool IsLocalPartitionScene(const std::string& sceneName) const;
    std::optional<std::size_t> LocalPartitionOf(const std::string& sceneName) const;
    const PartitionData* Partition(std::optional<std::size_t> index) const;
    bool Keeps(const std::string& uniqueName) const;
    void Sweep();

    std::vector<engine::SpriteCollectionPtr> _localSpriteCollections;
    bool _serverInitialized = false;
    std::vector<PartitionData> _partitionsData;
    // Indices into _partitionsData.
    std::vector<std::size_t> _globalParitions;
    std::map<std::string, std::size_t> _localPartitionsBySceneDict;
    std::optional<std::size_t> _currentLocalPartition;
    std::optional<std::size_t> _nextLocalPartition;
    std::map<std::string, std::weak_ptr<engine::SpriteCollection>> _collectionsLoaded;
    std::vector<std::string> _collectionsWithNoPartition;
    std::vector<std::string> _scenesLoaded;
    double _deltaTime = 0;
    int sceneLoadedId_ = 0;
    int sceneUnloadedId_ = 0;
    int collectionInitialisedId_ = 0;
};
