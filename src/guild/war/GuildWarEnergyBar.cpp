/*
 * Shows the rumble energy as a progress bar and animates its changes. initialize sets range and
 * value from the record, while the combat message registered in Awake starts the one-point drop
 * without waiting for a new record.
 */
#include "guild/war/GuildWarEnergyBar.h"

#include <string>

#include "assets/AssetPrefab.h"
#include "core/Messenger.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceGuildWarData.h"

void GuildWarEnergyBar::Awake() {
    Messenger::AddListener<std::shared_ptr<ServiceCombatData>>(
        "COMBAT_STARTED", Watch(), [this](const std::shared_ptr<ServiceCombatData>& data) { decrementEnergy(data); });
}

void GuildWarEnergyBar::initialize(std::shared_ptr<const ServiceGuildWarData> data) {
    model_ = std::move(data);
    gameObject().SetActive(false);
    if (model_ && model_->EnergyAsset && IconAsset) {
        // The bar shows itself only once its icon is there.
        engine::Handle<engine::GameObject> self(&gameObject());
        // The callback is set before the load starts, so an immediate finish is not missed. It
        // holds a handle, since the bar may be gone by then.
        IconAsset->SetCallback([self](engine::GameObject*) {
            if (self) self->SetActive(true);
        });
        IconAsset->LoadAsset(model_->EnergyAsset, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
    }
    if (!model_) return;
    MaxValue(static_cast<float>(model_->MaxEnergy));
    Value(static_cast<float>(model_->Energy));
}

engine::Routine GuildWarEnergyBar::AnimateUpdate(int energy) {
    co_yield ValueTo(static_cast<float>(energy), 1.0f, 0.1f);
}

// Counts down from the displayed value, so 5 heads for 4; the record stays unchanged.
void GuildWarEnergyBar::decrementEnergy(const std::shared_ptr<ServiceCombatData>&) {
    StartCoroutine(ValueTo(Value() - 1.0f, 1.0f, 0.1f));
}
