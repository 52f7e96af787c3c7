#include "assets/PartitionsManager.h"

#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

PartitionsManager& PartitionsManager::Get() {
    if (HasInstance()) return *Instance();
    engine::GameObject& object = engine::GameObject::Create("PartitionsManager");
    return object.AddComponent<PartitionsManager>();
}

bool PartitionsManager::IsEnabled() const {
    if (!_serverInitialized) return true;
    const auto config = PlayerState::ConfigData();
    return config && config->PartitionsManagerEnabled;
}

void PartitionsManager::OnAwake() {
    engine::DontDestroyOnLoad(&gameObject());
}
