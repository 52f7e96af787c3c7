#pragma once
// One feature island of the home screen: the feature's key, a tap handler, art that a template
// named in the configuration can replace, and clouds that cover it while the feature is locked.
// The lock follows the configuration's feature level locks and the marker
// "feature_unlocked_<feature>"; the unlock is animated once and remembered on the server.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceAssetPrefabData.h"

class MainMenuIslandView : public engine::Component {
  public:
    static constexpr const char* kUnlockedPrefix = "feature_unlocked_";
    static constexpr const char* kCloudsClearState = "IslandCloudsClear";

    // Main Elements.
    engine::Handle<engine::GameObject> _mainContainer;
    engine::Handle<engine::GameObject> _defaultSpriteTransform;
    engine::Handle<engine::GameObject> _cloudContainer;
    engine::Handle<engine::Animator> _cloudsAnimator;
    engine::Handle<engine::Button> _button;
    engine::Handle<AssetPrefab> _assetPrefab;
    engine::Handle<engine::Label> _nameLabel;
    engine::Handle<engine::GameObject> _ftueSlot;
    bool _shouldBeLockedUntilAdventureIsCompleted = false;
    engine::Color _lockedColor{1, 1, 1, 0};

    bool IsLocked = false;
    bool ShouldUnlock = false;
    std::string Feature;
    bool LoadingAsset = false;

    engine::GameObject* MainContainer() const { return _mainContainer.get(); }
    engine::GameObject* DefaultSpriteTransform() const { return _defaultSpriteTransform.get(); }
    engine::GameObject* FTUESlot() const { return _ftueSlot.get(); }

    void Init(const std::string& feature, std::function<void()> onTap, const std::string& nameOverride = {},
              const std::string& lockedGraphicTemplate = {});
    virtual void Load(const std::optional<ServiceAssetPrefabData>& art,
                      std::function<void(engine::GameObject*)> onLoaded);
    void LoadLockedGraphic(const std::string& templateName);
    void RefreshLockStatus();
    void FetchReferences();
    void PlayUnlockAnimation();

    // The authoring defaults: the first template slot among the children, the island's own
    // button, the first animator under the clouds.
    void Reset();

  private:
    engine::Routine UnlockRoutine();
    void Tint(const engine::Color& color);

    std::vector<engine::Handle<engine::SpriteView>> _sprites;
    std::vector<engine::Handle<engine::Label>> _texts;
    bool fetched_ = false;
};
