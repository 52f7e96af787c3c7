// The row's batch run: one request at a time, each for at most "multiautobattles_per_call"
// battles, until the chosen count is played or the server refuses a batch.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/AutoBattleEntry.h"
#include "battle/AutoBattleNeighbours.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "net/ServiceBasicData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "responses/BattleResponses.h"
#include "state/PlayerManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"

namespace {

// What the callback of one batch leaves for the run.
struct BatchReply {
    bool came = false;
    bool accepted = false;
    std::shared_ptr<ServiceCombatData> battle;
    std::vector<std::shared_ptr<ServiceEventData>> events;
};

engine::RoutineHandle SendBatch(const AutoBattleEntry::Data& data, int battles, int level,
                                const std::shared_ptr<BatchReply>& reply) {
    AutoBattleCallback callback = [reply](AutoBattleResponse& response) {
        reply->came = true;
        reply->accepted = response.Response && response.Response->Result;
        reply->battle = response.BattleData;
        reply->events = response.ActiveEvents;
    };
    switch (data.Type()) {
        case AutoBattleEntry::BattleType::Adventure:
            if (IAutoBattleMissions* missions = IAutoBattleMissions::Current();
                missions && data.AdventureMissionData())
                return missions->AutoBattle(data.AdventureMissionData()->MissionID, battles,
                                            std::move(callback));
            break;
        case AutoBattleEntry::BattleType::Arena:
            if (IAutoBattleArena* arena = IAutoBattleArena::Current())
                return arena->StartAutoBattle(battles, std::move(callback));
            break;
        case AutoBattleEntry::BattleType::Event:
            if (IAutoBattleChallenges* challenges = IAutoBattleChallenges::Current();
                challenges && data.EventData() && data.EventData()->ChallengeData)
                return challenges->StartAutoChallenge(data.EventData()->ChallengeData->ChallengeID, level,
                                                      battles, std::move(callback));
            break;
        case AutoBattleEntry::BattleType::NotSet:
            break;
    }
    return {};
}

// The level of the row's challenge as the reply's events have it now; the previous one when the
// reply no longer lists the event.
int FollowedLevel(const AutoBattleEntry::Data& data, const BatchReply& reply, int level) {
    if (data.Type() != AutoBattleEntry::BattleType::Event || !data.EventData()) return level;
    for (const auto& event : reply.events)
        if (event && event->EventID == data.EventData()->EventID && event->ChallengeData)
            return event->ChallengeData->Level;
    return level;
}

engine::Routine RunBatches(AutoBattleEntry::Data data, int total, AutoBattleEntry::ResultCallback callback) {
    if (total <= 0) co_return;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // A batch size of 0 or less would never play anything and never end.
    const int batch = std::max(1, config ? config->MultiAutoBattlesPerCall : 5);
    PopupManager* popups = Managers::Popup();
    LoadingPopup* shown =
        popups ? popups->Loading(Quobbly::Utils::LocalizationUtil::LocalizeUI("Running Battles"), {}, {},
                                 false, true, static_cast<float>(total))
               : nullptr;
    const engine::Handle<LoadingPopup> loading(shown);
    const auto& event = data.EventData();
    int level = data.Type() == AutoBattleEntry::BattleType::Event && event && event->ChallengeData
                    ? event->ChallengeData->Level
                    : -1;

    AutoBattleEntry::Result result;
    int played = 0;
    while (played < total) {
        const int battles = std::min(batch, total - played);
        auto reply = std::make_shared<BatchReply>();
        engine::RoutineHandle request = SendBatch(data, battles, level, reply);
        if (request.IsRunning()) co_yield request;
        if (!reply->came || !reply->accepted) {
            result.Failed = true;
            break;
        }
        if (reply->battle) result.CombatDataList.push_back(reply->battle);
        level = FollowedLevel(data, *reply, level);
        // Progress goes by whole batches; the popup shows no more than its maximum.
        played += batch;
        if (loading) loading->Value(static_cast<float>(played));
    }
    co_yield engine::WaitForSeconds(1.0);
    if (loading && popups) popups->Hide(loading.get());
    if (data.Type() == AutoBattleEntry::BattleType::Event && event) {
        result.PointsIconPrefabData = event->PointsAsset;
        result.ChallengeData = event->ChallengeData;
    } else if (data.Type() == AutoBattleEntry::BattleType::Arena && event) {
        result.PointsIconPrefabData = event->PointsAsset;
    }
    if (callback) callback(result);
}

}  // namespace

engine::Routine AutoBattleEntry::AutoBattle(ResultCallback callback) {
    // Taken now: the row may be refilled, or go, while the run is under way.
    return RunBatches(data_, battleCount_, std::move(callback));
}
