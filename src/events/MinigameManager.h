#pragma once
// Minigame definitions and state. Starts at once; what it holds so far is the definition list of
// the latest reply that carried "minigame_data" (empty before).
#include <vector>

#include "core/GameManager.h"
#include "records/IMinigameCatalog.h"
#include "records/ServiceMinigameDefinition.h"

class MinigameManager : public GameManager, public IMinigameCatalog {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // IMinigameCatalog.
    const std::vector<ServiceMinigameDefinition>* MinigameDefinitions() const override {
        return &_minigameDefinitions;
    }

  private:
    void Unregister();

    std::vector<ServiceMinigameDefinition> _minigameDefinitions;
};
