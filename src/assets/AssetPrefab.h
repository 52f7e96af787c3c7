#pragma once
// Where a view shows art that the server chose: given an object-template reference it loads the
// template from an asset bundle (through the bundle manager) or from the application's resources,
// places an instance of it as its only child, shows a loading placeholder while a bundle still has
// to load and an error marker when loading fails, and gives its bundle reference back when it is
// cleared or destroyed. The last requested name wins, whatever order the loads complete in.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/TemplateDocument.h"
#include "engine/Vector.h"
#include "records/ServiceAssetPrefabData.h"

namespace Quobbly::Data {
class Card;
}

// A template's root component that shows a card of the catalogue (the card widget implements it).
class ICardTemplateView {
  public:
    virtual ~ICardTemplateView() = default;
    // Shows the card at that level with every other option off.
    virtual void InitCard(const Quobbly::Data::Card& card, int level) = 0;
};

class AssetPrefab : public engine::Component {
  public:
    static constexpr std::string_view ERROR_PREFAB_PATH = "Prefabs/exclamationPoint";
    static constexpr std::string_view DefaultPrefix = "Prefabs/";
    static constexpr std::string_view DefaultLoadingPath = "Prefabs/LoadWheel";

    using Callback = std::function<void(engine::GameObject*)>;

    // A missing record changes nothing at all.
    void LoadAsset(const std::optional<ServiceAssetPrefabData>& data, std::string localPrefix,
                   std::string loadingPrefab);
    void LoadAsset(const std::optional<ServiceAssetPrefabData>& data, Callback callback);
    void LoadAsset(std::string assetName, int bundleId, std::string localPrefix, std::string loadingPrefab);
    // Places an instance of the template directly: no bundle, no reference.
    void LoadAsset(const std::shared_ptr<const engine::TemplateAsset>& prefab);
    // Loads the record and ends once the load has called back (also on failure).
    engine::Routine LoadAssetRutine(std::optional<ServiceAssetPrefabData> data);
    void SetCallback(Callback callback) { _callback = std::move(callback); }
    // Gives the reference back and forgets it; the callback, the loading path and the child stay.
    void Clear();
    void ClearChildren();
    // Gives the bundle reference of the current reference back (once the registry is ready).
    void FlagUnload();

    const std::string& assetName() const { return _assetName; }
    int bundleID() const { return _bundleID; }
    int cardLevel() const { return _cardLevel; }

    // Optional size normalisation of the shown sprite.
    bool UseTargetSize = false;
    float TargetSize = 1;

    // Bundle references held by loaders that survive a screen change (those of the persistent
    // scene), counted per bundle after template moves.
    static std::map<int, int> SurvivingBundleReferences();
    // The application's loading placeholder and error marker, registered once per engine.
    static void RegisterTemplates();

    void Awake() override;
    void OnDestroy() override;

  private:
    struct Prefab {
        std::shared_ptr<const engine::TemplateAsset> bundled;
        // A template registered with the engine (the resources).
        std::string resourcePath;
        explicit operator bool() const { return bundled || !resourcePath.empty(); }
    };

    void Load();
    engine::Task<void> LoadFromBundle(std::string name, int bundleId);
    void Place(const Prefab& prefab, const std::string& loadedFor);
    void ShowError();
    void Attach(engine::GameObject& child);
    void Report(engine::GameObject* instance);

    Callback _callback;
    std::string _assetName;
    int _bundleID = 0;
    int _cardID = 0;
    int _cardLevel = 0;
    float _scale = 1;
    engine::Vector2 _offset;
    std::string _localPrefix;
    std::string _loadingPrefab;
};
