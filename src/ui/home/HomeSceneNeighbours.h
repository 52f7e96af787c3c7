#pragma once
// What the home scene asks of managers above its folder: the start-up routines that show their
// popups one at a time, the questions its islands and buttons ask before they lead somewhere, and
// the entries of those features. Each manager registers itself when it starts; one that is not
// registered, or whose owner is gone, reads as absent: its routines count as ended at once, its
// questions answer "nothing there".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/UiEvent.h"
#include "ui/StoreNavigationData.h"

class Popup;
class ServiceEventData;
class ServiceStoreItemData;

// The quest manager: the completed quests shown in turn.
class IHomeQuests : public Neighbour<IHomeQuests, "IHomeQuests"> {
  public:
    virtual ~IHomeQuests() = default;
    virtual engine::Routine ShowCompletedAchievements() = 0;
    // Opens the quests popup, or highlights the quest (-1: none) when it is open.
    virtual void ShowQuestsPopup(int questID) = 0;
};

// The login bonus manager.
class IHomeLoginBonus : public Neighbour<IHomeLoginBonus, "IHomeLoginBonus"> {
  public:
    virtual ~IHomeLoginBonus() = default;
    // Shows the day's login rewards when they are due; ends when they are closed.
    virtual engine::Routine ShowLoginBonus() = 0;
    // An event calendar runs.
    virtual bool HasEventLoginBonus() const = 0;
    // The login-bonus calendar on its tab (Event 0, Monthly 1, Weekly 2), nothing claimed; unshown.
    virtual Popup* LoadDailyRewardsPopup(int tab) = 0;
};

// The events manager's start-up routines, its event news and its challenges.
class IHomeEventNews : public Neighbour<IHomeEventNews, "IHomeEventNews"> {
  public:
    using EventPtr = std::shared_ptr<ServiceEventData>;
    virtual ~IHomeEventNews() = default;

    // Each shows its popups one after another and ends when they are closed.
    virtual engine::Routine ShowCompleteMilestoneRewards(int eventTypeFilter, bool instant) = 0;
    virtual engine::Routine ShowCompleteEventRewards() = 0;
    virtual engine::Routine ShowFullScreenEventPopup() = 0;
    virtual engine::Routine CheckAnnouncements() = 0;
    virtual engine::Routine CheckBGEAnnouncement() = 0;
    virtual engine::Routine CheckMegaQuestAnnouncement() = 0;

    // The events manager's GetChallenges (active challenges with data, claim not ended).
    virtual std::vector<EventPtr> ChallengeEvents() const = 0;
    virtual EventPtr GetEvent(int eventID) const = 0;
    virtual std::vector<EventPtr> GetEventIslandEvents() const = 0;
    virtual std::shared_ptr<const ServiceEventData> CurrentHeroSquadEvent() const = 0;
    virtual bool HasAnUnseenEvent() const = 0;
    // A started, running, unlocked challenge whose introduction was never shown.
    virtual bool HasUnseenChallenges() const { return false; }
    // A challenge event (type 6) whose challenge is a boss challenge (4).
    virtual bool IsFrippleBossChallengeEvent(const EventPtr& event) const = 0;
    virtual bool ShouldDisplayEvents() const = 0;
    virtual void SetDisplayedEvents() = 0;

    // The event news popup, new and hidden; the home scene keeps it. Picking a challenge in it
    // calls the handler.
    virtual Popup* LoadEventNewsPopup(std::function<void(EventPtr)> onChallengeSelected) = 0;
    // The details of one event, prepared and unshown.
    virtual Popup* LoadEventInfoPopup(EventPtr event) = 0;
};

// The store, its offers and the purchase queue.
class IHomeStore : public Neighbour<IHomeStore, "IHomeStore"> {
  public:
    using ItemPtr = std::shared_ptr<ServiceStoreItemData>;
    virtual ~IHomeStore() = default;

    virtual ItemPtr GetStoreItemByID(int itemID) const = 0;
    virtual ItemPtr GetStoreItemByInventoryItemID(int inventoryItemID) const = 0;
    // Sends "getStoreData".
    virtual void Refresh(std::function<void()> callback) = 0;
    // Offers at most one offer unless offers are off or a tutorial runs.
    virtual void CheckForOfferDisplay() = 0;
    // Verifies each queued purchase with the server and empties the queue.
    virtual void ProcessUnclaimedPurchases() = 0;
    // Opens the purchase popup that fits the item.
    virtual void ShowPurchasePrompt(const ItemPtr& item, const StoreNavigationData& navigation) = 0;
    // Asks the current screen to show a store item's purchase prompt.
    virtual engine::UiEvent<int, const StoreNavigationData&>& DisplayStoreItemEvent() = 0;
    // The VIP pass offer, prepared and unshown.
    virtual Popup* LoadVIPPassPopup(const ItemPtr& item, const StoreNavigationData& navigation) = 0;
    // The slot machine, prepared and unshown.
    virtual Popup* LoadSlotMachinePopup() = 0;
};

// The guild, its chat, its siege and its war.
class IHomeGuilds : public Neighbour<IHomeGuilds, "IHomeGuilds"> {
  public:
    virtual ~IHomeGuilds() = default;

    virtual int MemberCount() const = 0;
    // Unless the feature "guilds" is locked: the player's guild (the join popup without one), the
    // join popup, the guild events (the join popup without a guild).
    virtual void ShowGuildPopup() = 0;
    virtual void ShowJoinGuildPopup() = 0;
    virtual void ShowGuildEventsPopup() = 0;
    // The join popup while it exists; its tab selection and its after-show step.
    virtual Popup* JoinGuildPopup() const = 0;
    virtual void SelectJoinGuildTab(int tab) = 0;

    // The chat: the client's own guild chat is allowed, is connected, connect it.
    virtual bool OwnChatEnabled() const = 0;
    virtual bool ChatConnected() const = 0;
    virtual void ConnectChat() = 0;

    virtual bool HasSiegeEvent() const = 0;
    // None without a siege status.
    virtual std::optional<int> SiegeMinimumMemberReq() const = 0;
    virtual void GoToGuildWar() = 0;
};

// The missions of the adventure islands.
class IHomeMissions : public Neighbour<IHomeMissions, "IHomeMissions"> {
  public:
    virtual ~IHomeMissions() = default;
    virtual bool TutorialMissionsActive() const = 0;
    virtual int CurrentTutorialMissionID() const = 0;
    // Sends "startMission"; the callback gets the reply's result and message.
    virtual void StartMission(int missionID,
                              std::function<void(bool result, const std::string& message)> done) = 0;
    virtual void ShowAdventurePopup() = 0;
    virtual bool HasPreviousLimitedAdventures() const = 0;
    // Empty when no limited adventure runs.
    virtual std::string LimitedAdventureTrackID() const = 0;
    virtual std::string LimitedAdventureTrackName() const = 0;
};

// The tutorial manager beyond what the navigator asks.
class IHomeTutorial : public Neighbour<IHomeTutorial, "IHomeTutorial"> {
  public:
    virtual ~IHomeTutorial() = default;
    virtual bool IsActive() const = 0;
    virtual bool IsTutorialComplete(int tutorialID) const = 0;
    virtual bool IsFirstCombatTutorialComplete() const = 0;
    virtual void AutoCompleteTutorial(int tutorialID) = 0;
    // Offers the event to the tutorials; true when one reacted.
    virtual bool OfferEvent(const std::string& eventName, std::optional<std::string> value) = 0;
    virtual void DisableContainer() = 0;
    virtual void EnabledContainer() = 0;
};

// The analytics manager.
class IHomeServices : public Neighbour<IHomeServices, "IHomeServices"> {
  public:
    virtual ~IHomeServices() = default;
    // Outside the tutorial, the player's first click on that name, once.
    virtual void TrackFirstClick(const std::string& name) = 0;
    // 0 when unknown.
    virtual int PlayerAge() const = 0;
};

// The hero training manager.
class IHomeSquads : public Neighbour<IHomeSquads, "IHomeSquads"> {
  public:
    virtual ~IHomeSquads() = default;
    virtual bool IsSquadUnlocked() const = 0;
};
