#pragma once
// Limited-time events and announcements. Starts at once; what it holds arrives with the replies
// it reads: the active and upcoming events with the battleground effects their challenges name,
// the announcements and the ids of those the player has watched.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/AutoBattleNeighbours.h"
// The auto-battle list: the shared refresh of the cycling challenges.
#include "battle/AutoBattleListNeighbours.h"
#include "battle/BattleResultsNeighbours.h"
#include "battle/CombatNeighbours.h"
// Multi auto-battles.
#include "battle/MultiAutoBattleNeighbours.h"
#include "battle/ResultNeighbours.h"
#include "core/GameManager.h"
#include "net/JSONObject.h"
#include "records/ILimitedTimeEvents.h"
#include "records/ServiceAnnouncementData.h"
#include "rewards/RewardNeighbours.h"
#include "state/CardNeighbours.h"
#include "ui/home/HomeNeighbours.h"
#include "ui/home/HomeSceneNeighbours.h"

class ClaimEventRewardsResponse;
class GetRankingsResponse;
class ServiceChallengeData;
class ServiceEventData;
class ServiceCombatBattlegroundEffectData;
class ServiceEventRewardData;
struct StoreNavigationData;

class LTEManager : public GameManager,
                   public ILimitedTimeEvents,
                   public IChallengeEffects,
                   public IHeroSquadEvents,
                   public IHomeEvents,
                   public IRewardEvents,
                   public IHomeEventNews,
                   public IResultEvents,
                   public IAutoBattleEvents,
                   public IAutoBattleListEvents,
                   // Multi auto-battles.
                   public IMultiAutoBattleEvents {
  public:
    using EventPtr = std::shared_ptr<ServiceEventData>;
    using EffectPtr = std::shared_ptr<const ServiceCombatBattlegroundEffectData>;
    // The kind of a challenge (ServiceChallengeData::Type).
    enum class ChallengeType {
        Unknown = -1,
        Pve = 1,
        Pvp = 2,
        HeroSquad = 3,
        FrippleBoss = 4,
        SFC = 5,
        ShowdownNonSFC = 6,
        ShowdownSFC = 7,
        Economy = 8,
    };
    // The screens' action for an event's siege; it has no constant of the record's own.
    static constexpr int EVENT_ACTION_GUILD_SIEGE = 9;

    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    const std::vector<EventPtr>& ActiveEvents() const { return _activeEvents; }
    const std::vector<EventPtr>& UpcomingEvents() const { return _upcomingEvents; }
    std::vector<std::shared_ptr<const ServiceEventData>> ActiveEventList() const override {
        return {_activeEvents.begin(), _activeEvents.end()};
    }
    std::vector<std::shared_ptr<const ServiceEventData>> UpcomingEventList() const override {
        return {_upcomingEvents.begin(), _upcomingEvents.end()};
    }
    // The events' own effects, resolved to the battle manager's definitions, of active challenges.
    const std::vector<EffectPtr>& ActiveBattlegroundEffects() const override {
        return _activeBattlegroundEffects;
    }
    // By Priority ascending; equal priorities in the server's order.
    const std::vector<ServiceAnnouncementData>& Announcements() const { return _announcements; }

    // The first active event of that id; none when no active event has it.
    EventPtr GetEvent(int eventID) const override;
    // That event for cycle 0 or its own cycle; its previous cycle's record for that cycle; else none.
    EventPtr GetEvent(int eventID, int cycleID) const;
    // Type 6 with challenge data, among the active events.
    bool IsChallengeEvent(int eventID) const override;
    // IRewardEvents and IResultEvents.
    std::shared_ptr<const ServiceEventData> GetActiveEvent(int eventID) const override {
        return GetEvent(eventID);
    }
    std::shared_ptr<const ServiceEventData> GetCycleEvent(int eventID, int cycleID) const override {
        return GetEvent(eventID, cycleID);
    }
    // The kinds of an event, and by id among the active events (IResultEvents); a challenge kind
    // needs type 6 with challenge data.
    static bool IsBrawlEvent(const ServiceEventData* event);
    static bool IsChallengeEvent(const ServiceEventData* event);
    static bool IsGuildChallengeEvent(const ServiceEventData* event);
    static bool IsPvPChallengeEvent(const ServiceChallengeData* challenge);
    static bool IsFrippleBossChallengeEvent(const ServiceEventData* event);
    static bool IsHeroSquadChallengeEvent(const ServiceEventData* event);
    static bool IsEconomyChallengeEvent(const ServiceEventData* event);
    static bool IsSFCOrShowdownEvent(const ServiceEventData* event);
    // Type 8 with the rumble's data.
    static bool IsGuildWarEvent(const ServiceEventData* event);
    bool IsBrawlEvent(int eventID) const override;
    bool IsGuildChallengeEvent(int eventID) const override;
    bool IsPvPChallengeEvent(int eventID) const override;
    bool IsFrippleBossChallengeEvent(int eventID) const override;
    // IHeroSquadEvents: the first active challenge event whose challenge is a hero-squad one.
    std::shared_ptr<const ServiceEventData> CurrentHeroSquadEvent() const override;
    // The first active challenge event whose challenge is a boss one.
    EventPtr CurrentFrippleBossEvent() const;

    // ILimitedTimeEvents.
    std::vector<int> WatchedAnnouncements() const override { return _watchedAnnouncements; }
    void MarkAnnouncementWatched(int announcementID) override;
    std::optional<int> ActiveEventForMegaQuest(int megaQuestID) const override;
    int EventTimeLeft(int eventID) const override;
    std::vector<std::shared_ptr<const ServiceEventData>> GetChallenges() const override;
    std::shared_ptr<const ServiceEventData> GetGuildSiegeEvent() const override;

    // IHomeEvents: the first active event whose action is the event map (2), respectively the arena (1).
    std::shared_ptr<const ServiceEventData> CurrentPVEEvent() const override { return FirstWithAction(2); }
    std::shared_ptr<const ServiceEventData> CurrentPVPEvent() const override { return FirstWithAction(1); }

    // IHomeEventNews. The start-up routines end at once while there is nothing of theirs to show.
    engine::Routine ShowCompleteMilestoneRewards(int eventTypeFilter, bool instant) override;
    engine::Routine ShowCompleteEventRewards() override;
    engine::Routine ShowFullScreenEventPopup() override;
    engine::Routine CheckAnnouncements() override;
    engine::Routine CheckBGEAnnouncement() override;
    engine::Routine CheckMegaQuestAnnouncement() override;
    // IHomeEventNews: GetChallenges, as events the home scene can hand on.
    std::vector<EventPtr> ChallengeEvents() const override;
    std::vector<EventPtr> GetEventIslandEvents() const override;
    bool HasAnUnseenEvent() const override;
    bool IsFrippleBossChallengeEvent(const EventPtr& event) const override;
    bool ShouldDisplayEvents() const override;
    void SetDisplayedEvents() override;
    Popup* LoadEventNewsPopup(std::function<void(EventPtr)> onChallengeSelected) override;
    Popup* LoadEventInfoPopup(EventPtr event) override;

    // IChallengeEffects.
    Effects ActiveChallengeBGE() const override { return _activeChallengeBGE; }
    Effects UpcomingChallengeBGE() const override { return _upcomingChallengeBGE; }

    // IAutoBattleEvents (LTEManagerSeason.cpp).
    std::shared_ptr<const ServiceEventData> CurrentSFCSeasonEvent() const override;

    // --- Going to an event, its rankings and the unseen challenges (LTEManagerGoTo.cpp) ---
    // Nothing for an event that is not active; else by its action (arena, event map, rumble,
    // quests, siege), and for any other action by its kind: the hero squad while it is unlocked,
    // the challenge list, or the event's store item with the navigation data.
    void GoToEvent(int eventID, const StoreNavigationData& navigationData);
    // "getRankings" for "event"; the reply, failed or not, goes to the callback when there is one.
    void GetEventRankings(int eventID, std::function<void(GetRankingsResponse&)> callback = {});
    // A challenge of GetChallenges with an id whose introduction was never shown, started
    // (strictly), not ended and not locked.
    bool HasUnseenChallenges() const override;
    // The rumble record of the guild war manager in place of the server's type-8 events, last,
    // with the server copy's reward lists; nothing without a current rumble. Never broadcasts.
    void OnGuildWarStatusUpdated();
    // --- end of going to an event ---

    // --- The shared refresh of the cycling challenges (LTEManagerCycling.cpp) ---
    // Completes once the shared "update" has; callers while it is in flight share it, and a call
    // after it ended sends a new one. A failed or cancelled update ends every waiter cancelled; a
    // caller's own token ends only its own wait.
    engine::Task<void> UpdateCyclingChallenges(engine::CancellationToken cancellation) override;
    // --- end of the shared refresh ---

    // --- Multi auto-battles (LTEManagerMilestones.cpp) ---
    // Starts ShowCompleteMilestoneRewards(eventType, instant) on the manager and returns at once.
    void InstantShowCompleteMilestone(int eventType) override;
    // --- end of multi auto-battles ---

    // --- Event reward claims and milestones (LTEManagerRewards.cpp, LTEManagerMilestones.cpp) ---
    // A pair [event id, cycle id] of the end-reward routine.
    struct ClaimPair {
        int EventID = 0;
        int CycleID = 0;
        bool operator==(const ClaimPair&) const = default;
    };
    using ClaimCallback = std::function<void(ClaimEventRewardsResponse&)>;
    // The player's standing: a rumble's personal points and guild rank, else Points and Rank.
    static int StandingPoints(const ServiceEventData& event);
    static int StandingRank(const ServiceEventData& event);
    // MinRank 0 or 1 <= rank <= MinRank, and at least MinPoints.
    static bool TierEarned(const ServiceEventRewardData& tier, int rank, int points);
    // Not claimed, tiers, ClaimStartTime < now <= ClaimEndTime, a standing and an earned tier.
    bool HasUnclaimedEventRewards(const ServiceEventData* event) const;
    bool HasUnclaimedEventRewards(int eventID) const;
    // Per active event: its own cycle when it has something, else its previous cycle when that has.
    std::vector<ClaimPair> EventsWithUnclaimedRewards() const;
    int EventWithUnclaimedRewards() const;
    // An active event with milestones, now <= ClaimEndTime, and an earned unclaimed one.
    bool HasUnclaimedEventMilestoneRewards(int eventID) const;
    // The first such active event of that type; any type for 0 or below.
    int EventWithUnclaimedMilestoneRewards(int eventType) const;
    // Each sends its message and ends once the reply, refused or not, has reached the callback.
    engine::Routine ClaimEventRewards(int eventID, ClaimCallback callback);
    engine::Routine ClaimCyclingEventRewards(int eventID, int cycleID, ClaimCallback callback);
    engine::Routine ClaimMilestoneRewards(int eventID, ClaimCallback callback);
    engine::Routine ClaimCyclingMilestoneRewards(int eventID, int cycleID, ClaimCallback callback);
    // --- end of event reward claims ---

    // --- Announcements and promotions (LTEManagerAnnouncements.cpp) ---
    // The first announcement ready now, lowest priority first; none when none is.
    const ServiceAnnouncementData* ReadyAnnouncement() const;
    // The first event by Priority whose full-screen promotion is due: an event kind never shown on
    // this device, a store item while the purchase service is ready; either with showings left in
    // this run, or promoted on a frequency (a store item's hours since its last showing).
    EventPtr DueFullScreenEvent() const;
    bool HasShownFullScreenEvent() const { return _hasShownFullScreenEvent; }
    // --- end of announcements and promotions ---

  private:
    void ReadActiveEvents(const VyxCore::Data::JSONObjectPtr& node);
    void ReadUpcomingEvents(const VyxCore::Data::JSONObjectPtr& node);
    // The records of a list, each checked first (LTEManagerChecks.cpp): a key of the wrong kind,
    // an unknown type or action is logged and the record keeps its defaults.
    static std::vector<EventPtr> ReadEvents(const VyxCore::Data::JSONObjectPtr& node,
                                            std::string_view listName);
    static void UnknownEffect(const ServiceEventData& event, int effectID);
    void Unregister();
    EventPtr FirstWithAction(int action) const;
    EventPtr FirstChallengeOfType(ChallengeType type) const;

    std::vector<EventPtr> _activeEvents;
    // The active events as the reply gave them, shared with the typed reply of that reply (the
    // records of _activeEvents whose effect was swapped are copies of these).
    std::vector<EventPtr> _activeEventsAsRead;
    std::vector<EventPtr> _upcomingEvents;
    std::vector<EffectPtr> _activeBattlegroundEffects;
    std::vector<EffectPtr> _activeChallengeBGE;
    std::vector<EffectPtr> _upcomingChallengeBGE;
    std::vector<ServiceAnnouncementData> _announcements;
    std::vector<int> _watchedAnnouncements;
    // Subscribed to the guild war manager's status updates while started.
    bool _hearsGuildWar = false;
    // The event news popup was shown in this run.
    bool _displayedEvents = false;
    // The shared refresh of the cycling challenges: the last "update" sent for it.
    engine::Task<void> _updateTask;
    // The full-screen promotion routine ran in this run.
    bool _hasShownFullScreenEvent = false;
};
