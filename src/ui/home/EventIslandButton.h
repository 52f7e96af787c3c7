#pragma once
// The events island: a feature island whose art is its own (the configuration's events island
// art and name bar, no template of the island table) and whose badge tells of an event or a
// challenge not yet seen.
#include <functional>
#include <optional>

#include "assets/AssetPrefab.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/home/MainMenuIslandView.h"

class EventIslandButton : public MainMenuIslandView {
  public:
    // The bar shown when the configuration has no bar art of its own.
    engine::Handle<engine::GameObject> defaultNameBar;
    engine::Handle<AssetPrefab> nameBarAsset, nameBarIconBackAsset, nameBarIconAsset;
    engine::Handle<engine::Label> nameText;
    engine::Handle<engine::GameObject> NotificationBadge;

    // The template argument is not used: the island's art all comes from the configuration.
    void Load(const std::optional<ServiceAssetPrefabData>& art,
              std::function<void(engine::GameObject*)> onLoaded) override;
    void RefreshNotificationBadge();

  private:
    engine::Routine LoadArt(std::function<void(engine::GameObject*)> onLoaded);
};
