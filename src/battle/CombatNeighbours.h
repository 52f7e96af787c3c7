#pragma once
// What the battle asks of managers above its folder: the tutorial (whether one runs, offering it
// an event), the missions (the mission started last, its campaign, the tutorial missions), the
// quests (their progress checkpoint, holding back quest toasts) and the hero squad (the running
// hero-squad event, the squad's unlock). Each implementer fills its slot while it is started;
// an empty slot reads as absent and the battle goes on without it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

namespace Quobbly::Data {
class Campaign;
}
class ServiceDeepLinkData;
class ServiceEventData;
struct StoreNavigationData;

class ICombatTutorial : public Neighbour<ICombatTutorial, "ICombatTutorial"> {
  public:
    virtual ~ICombatTutorial() = default;
    virtual bool IsActive() const = 0;
    // True when a tutorial step waited for the event and was shown.
    virtual bool EventTriggered(std::string_view eventName, std::optional<std::string> value) = 0;
    // The opponent's leader fell in the first combat tutorial.
    virtual void SetFirstCombatTutorialComplete() {}
};

class ICombatMissions : public Neighbour<ICombatMissions, "ICombatMissions"> {
  public:
    virtual ~ICombatMissions() = default;
    // The mission of the last mission start; 0 before any.
    virtual int LastMissionID() const = 0;
    // The campaign of the player's record of the mission; none while the mission is locked.
    virtual std::shared_ptr<const Quobbly::Data::Campaign> UnlockedMissionCampaign(int missionID) const = 0;
    // True until the last tutorial mission is completed.
    virtual bool TutorialMissionsActive() const = 0;
    // A mission id from 1 up to the last tutorial mission's.
    virtual bool IsTutorialMission(int missionID) const = 0;
};

class ICombatQuests : public Neighbour<ICombatQuests, "ICombatQuests"> {
  public:
    virtual ~ICombatQuests() = default;
    // Every quest's progress of this moment, so that the results show what the battle added.
    virtual void SetProgressCheckpointForAllAchievements() = 0;
    // Off: completed quests wait; on: they show as they come.
    virtual void SetAutoShowCompleted(bool show) = 0;
    virtual bool AutoShowCompleted() const = 0;
    // The post-battle suggestion's button: takes the player to the target the deep link names.
    // Without a quests manager the button only closes its popup.
    virtual void GoToQuest(const ServiceDeepLinkData& /*quest*/, const StoreNavigationData& /*navigation*/) {}
};

class IHeroSquadEvents : public Neighbour<IHeroSquadEvents, "IHeroSquadEvents"> {
  public:
    virtual ~IHeroSquadEvents() = default;
    // The running hero-squad challenge event; none when none runs.
    virtual std::shared_ptr<const ServiceEventData> CurrentHeroSquadEvent() const = 0;
};

class IHeroSquadUnlock : public Neighbour<IHeroSquadUnlock, "IHeroSquadUnlock"> {
  public:
    virtual ~IHeroSquadUnlock() = default;
    // The player may use hero squads.
    virtual bool IsSquadUnlocked() const = 0;
};
