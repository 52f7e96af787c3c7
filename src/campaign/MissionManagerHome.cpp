// What the home scene asks of the mission manager: the tutorial mission, the adventure popup and
// the limited adventure.
#include "campaign/AdventureIslandPopup.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"
#include "net/ServiceBasicData.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerManager.h"
#include "state/ReplyReads.h"
#include "ui/PopupManager.h"

// The early stop relies on the map's ascending id order. With a last tutorial mission of 6,
// missions 1 to 3 unlocked and 1 and 2 completed, the result is 3. With a last id of 0 the first
// positive id ends the loop.
int MissionManager::CurrentTutorialMissionID() const {
    const int last = LastTutorialMissionID();
    for (const auto& [id, mission] : _currentMissions) {
        if (id > last) break;
        if (id > 0 && !CheckMissionCompletion(id)) return id;
    }
    return 0;
}

void MissionManager::StartMission(int missionID, std::function<void(bool, const std::string&)> done) {
    // The lambda takes the reply itself, which selects the other overload. A reply without a
    // response body is reported as a failure with an empty message.
    StartMission(missionID, [done = std::move(done)](StartMissionResponse& reply) {
        const bool result = reply.Response && reply.Response->Result;
        const std::string message = reply.Response ? reply.Response->ResultMessage() : std::string();
        if (done) done(result, message);
    });
}

void MissionManager::ShowAdventurePopup() {
    PlayerManager* player = Managers::Player();
    if (player && player->ShowMessageIfFeatureIsLocked("adventure")) return;
    PopupManager* popups = Managers::Popup();
    AdventureIslandPopup* popup = popups ? popups->Load<AdventureIslandPopup>() : nullptr;
    if (!popup) return;
    popup->Init();
    popup->Show();
}

void MissionManager::ReadPreviousLimitedAdventures(VyxCore::Data::JSONObject& holder) {
    VyxCore::Data::JSONObjectPtr node;
    if (!holder.TryGetField("previous_limited_adventures", node) || !node) return;
    // Stays empty both for a node that is neither array nor object and for one that fails to read,
    // so either case ends in the error below and never overwrites the held list.
    std::optional<std::vector<ServiceAdventureExpansionData>> adventures;
    if (node->type() == VyxCore::Data::JSONObject::Type::ARRAY) {
        adventures = ReplyReads::Read<std::vector<ServiceAdventureExpansionData>>(node);
    } else if (node->type() == VyxCore::Data::JSONObject::Type::OBJECT) {
        // A lone object becomes a list of one, so the rest of the code deals with a single shape.
        if (auto one = ReplyReads::Read<ServiceAdventureExpansionData>(node))
            adventures = std::vector<ServiceAdventureExpansionData>{std::move(*one)};
    }
    if (!adventures) {
        SLog::Manager::Error("Node 'previous_limited_adventures' was an unsupported type.");
        return;
    }
    PreviousLimitedAdventures = std::move(*adventures);
}
