#pragma once
// The events island: a feature island whose art is its own (the configuration's events island
// art, no template of the island table) and whose badge tells of an event not yet seen.
#include <functional>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/home/MainMenuIslandView.h"

class EventIslandButton : public MainMenuIslandView {
  public:
    engine::Handle<engine::GameObject> NotificationBadge;

    void Load(const std::optional<ServiceAssetPrefabData>& art,
              std::function<void(engine::GameObject*)> onLoaded) override;
    void RefreshNotificationBadge();
};
