#pragma once
// The server's minigame offer and the minigame definitions. The offer ("show_minigame") is kept in
// memory and, as its JSON text, in the preference of the same name so that it survives a restart;
// the definitions ("minigame_data") are kept in memory only. Reporting the outcome (a win with
// "winMinigame", a loss or refusal with "skipMinigame") withdraws the offer before the request goes.
#include <memory>
#include <optional>
#include <vector>

#include "campaign/IMinigameOffer.h"
#include "core/GameManager.h"
#include "engine/Task.h"
#include "records/IMinigameCatalog.h"
#include "records/ServiceMinigameDefinition.h"
#include "records/ServiceShowMinigameData.h"

class MinigamePopup;
class ServiceRewardData;

class MinigameManager : public GameManager, public IMinigameCatalog, public IMinigameOffer {
  public:
    static constexpr const char* SHOW_MINIGAME_KEY = "show_minigame";

    void Awake() override;
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The offer in memory, else the one stored in the preference (then kept in memory).
    std::optional<ServiceShowMinigameData> CurrentMinigame();
    // None or an offer that is not valid deletes the stored preference.
    void SetCurrentMinigame(std::optional<ServiceShowMinigameData> minigame);
    bool MinigameAvailable() override;
    // IMinigameCatalog.
    const std::vector<ServiceMinigameDefinition>* MinigameDefinitions() const override {
        return &_minigameDefinitions;
    }

    // The offer popup filled with the offer's definition, unshown; null without a template.
    MinigamePopup* LoadMinigamePopup();
    Popup* LoadOfferPopup() override;
    // Opens the offered minigame's screen; from the map it passes the map's track.
    void StartMinigame();

    // Reports a win and completes with the rewards of the reply. A refused reply (its message
    // shown) and a lost request complete with none, so a caller never waits for ever.
    engine::Task<std::shared_ptr<ServiceRewardData>> GetRewards(bool adWatched);
    // Reports a loss or a refusal; completes on the reply or once the request is lost.
    engine::Task<void> SkipMinigame();

  private:
    void Unregister();

    std::optional<ServiceShowMinigameData> _minigameData;
    std::vector<ServiceMinigameDefinition> _minigameDefinitions;
};
