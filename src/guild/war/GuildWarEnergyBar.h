#pragma once
// The rumble energy bar: hidden until the energy's icon has loaded (and for good without an icon
// template), one lower as soon as a battle starts.
#include <memory>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/UIProgressBar.h"

class AssetPrefab;
class ServiceCombatData;
class ServiceGuildWarData;

class GuildWarEnergyBar : public UIProgressBar {
  public:
    engine::Handle<AssetPrefab> IconAsset;

    const std::shared_ptr<const ServiceGuildWarData>& model() const { return model_; }

    void initialize(std::shared_ptr<const ServiceGuildWarData> data);
    engine::Routine AnimateUpdate(int energy);
    void decrementEnergy(const std::shared_ptr<ServiceCombatData>& combatData);

    void Awake() override;

  private:
    std::shared_ptr<const ServiceGuildWarData> model_;
};
