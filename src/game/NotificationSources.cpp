/*
 * Connects lower-level services to the guild, training and session code through hooks, so that
 * they need not include it. Install sets the two hooks and a scene listener; the work happens
 * later, when a hook is called or the boot scene loads. The notification hook fills a
 * NotificationInputs with what is known at that moment and leaves out whatever has no source.
 */
#include "game/NotificationSources.h"

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/Startup.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "heroes/HeroTrainingManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceSiegeStatusData.h"
#include "records/ServiceUserTaskData.h"
#include "services/GameNotifications.h"
#include "services/NotificationManager.h"
#include "services/PerformanceManager.h"
#include "session/DelayedServerMessageHandler.h"

namespace {

// The three parts are independent, but the siege part leaves by early return, so anything added
// after it would be skipped for a player without a guild or a siege event.
void ReadGuildAndTraining(NotificationInputs& in) {
    if (const GuildWarManager* wars = Managers::GuildWar(); wars && wars->GuildWarActive()) {
        const auto event = wars->CurrentGuildWar();
        if (event && event->GuildWarData)
            in.guildWar = NotificationInputs::GuildWar{event->GuildWarData->MatchStartTime,
                                                       event->GuildWarData->MatchDuration, event->EndTime};
    }
    if (const HeroTrainingManager* training = Managers::HeroTraining()) {
        const auto tasks = training->GetCurrentTrainingTasks();
        // Only the first training task counts; the end times of later ones are not read.
        if (!tasks.empty() && tasks.front()) in.heroTrainingEnd = tasks.front()->EndTime;
    }
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const GuildManager* guild = Managers::Guild();
    if (!sieges || !guild || !guild->PlayerHasGuild()) return;
    const auto event = sieges->SiegeEvent();
    if (!event) return;
    NotificationInputs::Siege siege;
    siege.officerOrLeader = guild->PlayerIsOfficer() || guild->PlayerIsLeader();
    siege.claimEnd = event->ClaimEndTime;
    siege.prepEnd = event->PrepEndTime;
    const TSiegePhase phase = sieges->GetSiegePhase(event.get());
    // True in the three phases named here; any other phase gives false.
    siege.beforePrepEnd = phase == TSiegePhase::OptIn || phase == TSiegePhase::Matchmaking || phase == TSiegePhase::Prep;
    const auto status = sieges->SiegeStatus();
    siege.participating = status && status->IsParticipating;
    // Assigned last, so the siege input is set only once all its fields are filled.
    in.siege = siege;
}

}  // namespace

void NotificationSources::Install() {
    PerformanceManager::DelayedCallHook().Set(
        [](const std::string& message, const std::string& field, const std::string& value) {
            DelayedServerMessageHandler::RegisterServerCall(message, {{field, value}});
        });
    NotificationManager::GuildAndTrainingHook().Set(&ReadGuildAndTraining);
    // The in-game notification queue and its presenter live for the whole run from the boot on.
    engine::SceneManager::AddSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode) {
        // The listener hears every scene load. If the boot scene loads again while the object
        // still exists, the lookup prevents a second queue and presenter.
        if (scene.name() != Startup::kSceneName || engine::GameObject::FindByPath("/GameNotifications")) return;
        engine::GameObject& object = engine::GameObject::Create("GameNotifications");
        object.AddComponent<SimpleNotificationPopup>();
        object.AddComponent<GameNotifications>();
    });
}
