#pragma once
// What the reward presentation asks of managers above its folder: the store (the catalogue's
// current record of a bought item, whether the player can pay for it, buying it again), the quests
// (the player's mega quest, the quests popup), the events (an active event, whether it is a
// challenge, the running hero-squad event) and leader training. Each manager fills its slot while
// it is started; an empty slot reads as absent and the popup goes on without it (no buy-more, no
// mega quest view, no event-points tile).
#include <functional>
#include <memory>

#include "engine/Lifetime.h"
#include "ui/StoreNavigationData.h"

class BuyMegaQuestTierResponse;
class Popup;
class PurchasableItemResponse;
class ServiceEventData;
class ServiceHeroTrainingCostData;
class ServiceMegaQuestData;
class ServiceStoreItemData;

class IRewardStore {
  public:
    virtual ~IRewardStore() = default;
    // The first catalogue item with that id; none when none has it.
    virtual std::shared_ptr<ServiceStoreItemData> GetStoreItemByID(int itemID) const = 0;
    // The player holds the item-currency amount (if any), enough gems and enough coins.
    virtual bool CanBuyItem(const ServiceStoreItemData& item) const = 0;
    virtual void BuyItem(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation,
                         std::function<void(PurchasableItemResponse&)> callback, int quantity, int choiceID,
                         Popup* originPopup, bool buyMore, bool buyMultiple) = 0;

    static IRewardStore* Current();
    static void SetCurrent(IRewardStore* store, engine::LifetimeWatch owner);
};

class IRewardQuests {
  public:
    virtual ~IRewardQuests() = default;
    // The player's current mega quest; none when there is none.
    virtual const ServiceMegaQuestData* MegaQuest() const = 0;
    // Opens the quests popup on the tab (Rewards 0), or selects the tab when it is open.
    virtual void ShowQuestsPopupOnTab(int tab) = 0;
    // The open quests popup shows its rewards tab; nothing when none is open.
    virtual void ShowQuestsRewardsTab() = 0;
    // "purchaseMqTier" with the milestone in progress and the gem cost the offer showed.
    virtual void PurchaseMegaQuestTier(int megaQuestID, int tier, int cost,
                                       std::function<void(BuyMegaQuestTierResponse&)> callback) = 0;

    static IRewardQuests* Current();
    static void SetCurrent(IRewardQuests* quests, engine::LifetimeWatch owner);
};

class IRewardEvents {
  public:
    virtual ~IRewardEvents() = default;
    // The active event of that id; none when no active event has it.
    virtual std::shared_ptr<const ServiceEventData> GetActiveEvent(int eventID) const = 0;
    // That event for cycle 0 or its own cycle, its previous cycle's record for that cycle; else none.
    virtual std::shared_ptr<const ServiceEventData> GetCycleEvent(int eventID, int cycleID) const = 0;
    // A challenge event (type 6 with challenge data).
    virtual bool IsChallengeEvent(int eventID) const = 0;
    // The running hero-squad event; none when none runs.
    virtual std::shared_ptr<const ServiceEventData> CurrentHeroSquadEvent() const = 0;

    static IRewardEvents* Current();
    static void SetCurrent(IRewardEvents* events, engine::LifetimeWatch owner);
};

// Leader training, for the item drops that start the hero-squad tutorial.
class IRewardHeroTraining {
  public:
    virtual ~IRewardHeroTraining() = default;
    // The requirement of that training level; none when it is not known.
    virtual std::shared_ptr<const ServiceHeroTrainingCostData> GetTrainingReqForLevel(int level) const = 0;

    // Filled by the hero training manager; empty, the hero-squad item rule never applies.
    static IRewardHeroTraining* Current();
    static void SetCurrent(IRewardHeroTraining* training, engine::LifetimeWatch owner);
};
