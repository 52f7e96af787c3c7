#include "events/MinigameManager.h"

#include "net/JSONObject.h"
#include "state/ReplyReads.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void MinigameManager::Startup() {
    IMinigameCatalog::SetCurrent(this);
    _status = TManagerStatus::Started;
}

void MinigameManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void MinigameManager::OnDestroy() {
    Unregister();
}

void MinigameManager::Unregister() {
    if (IMinigameCatalog::Current() == this) IMinigameCatalog::SetCurrent(nullptr);
}

void MinigameManager::OnAPIResponse(JSONObject& response) {
    if (JSONObjectPtr node; response.TryGetField("minigame_data", node) && node) {
        if (auto definitions = ReplyReads::Read<std::vector<ServiceMinigameDefinition>>(node))
            _minigameDefinitions = std::move(*definitions);
    }
}
