/*
 * Supplies the world that a reward popup needs in a test: reward and store records built from
 * JSON, a season quest, item data, and one object that answers for everything outside the rewards
 * folder. A test sets the public fields of `above`, opens a popup, then reads the recorded calls
 * back from the same object. SetUp installs `above` behind seven interfaces before it dispatches
 * server data and registers the popup template, so NewPopup works only after it. TearDown takes
 * the registrations down again before the base fixture ends.
 */
#pragma once
// The started registry of the state tests (card catalogue, player, combos, items, decks, clock)
// with a reward catalogue of its own, the reward popup's templates, and recorded stand-ins for the
// store, the quests, the events and the tutorial above the rewards folder.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../state/ComboItemFixture.h"
#include "engine/Templates.h"
#include "records/IMegaQuestSource.h"
#include "records/IStoreCatalog.h"
#include "records/ServiceEventData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceMegaQuestData.h"
#include "records/ServiceStoreItemData.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/RewardPopup.h"
#include "ui/ScreenNeighbours.h"

namespace rewardtest {

// One object implements all seven interfaces, so a test has a single place to set answers and read
// calls. Answers are looked up on each call, so a field changed between two popups takes effect
// for the second.
class Above : public IRewardStore,
              public IRewardQuests,
              public IRewardEvents,
              public IRewardHeroTraining,
              public ITutorialNavigation,
              public IMegaQuestSource,
              public IStoreCatalog {
  public:
    // IRewardStore.
    std::shared_ptr<ServiceStoreItemData> GetStoreItemByID(int itemID) const override {
        for (const auto& item : storeItems)
            if (item->ItemID == itemID) return item;
        // An id that is not in storeItems means the item is no longer sold.
        return nullptr;
    }
    // No value and an empty list are kept apart; the default is no value.
    std::optional<std::vector<int>> BlackMarketItemIDs() const override { return blackMarket; }
    bool CanBuyItem(const ServiceStoreItemData&) const override { return canBuy; }
    void BuyItem(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation,
                 std::function<void(PurchasableItemResponse&)>, int quantity, int choiceID, Popup* origin,
                 bool buyMore, bool buyMultiple) override {
        // The reply callback is dropped, so a purchase is recorded but never answered. A null item
        // is recorded as id 0 instead of being dereferenced, and of the origin only its being null
        // is kept.
        purchases.push_back({item ? item->ItemID : 0, navigation.NavElement(), quantity, choiceID,
                             origin == nullptr, buyMore, buyMultiple});
    }
    // IRewardQuests.
    const ServiceMegaQuestData* MegaQuest() const override { return megaQuest ? &*megaQuest : nullptr; }
    void ShowQuestsPopupOnTab(int tab) override { questTabs.push_back(tab); }
    void ShowQuestsRewardsTab() override { ++rewardsTabShown; }
    void PurchaseMegaQuestTier(int megaQuestID, int tier, int cost,
                               std::function<void(BuyMegaQuestTierResponse&)> callback) override {
        tierPurchases.push_back({megaQuestID, tier, cost});
        // Unlike in BuyItem, the callback is kept at the same index as its purchase, so a test can
        // answer it when it chooses.
        tierPurchaseReplies.push_back(std::move(callback));
    }
    // IRewardEvents.
    std::shared_ptr<const ServiceEventData> GetActiveEvent(int eventID) const override {
        for (const auto& event : events)
            if (event->EventID == eventID) return event;
        return nullptr;
    }
    std::shared_ptr<const ServiceEventData> GetCycleEvent(int eventID, int cycleID) const override {
        // Cycle 0 matches whatever cycle the event has, and the first match in list order wins.
        // With events {17, cycle 2} and {17, cycle 3}, cycle 0 gives the first and cycle 3 the
        // second.
        for (const auto& event : events)
            if (event->EventID == eventID && (cycleID == 0 || event->CycleID == cycleID)) return event;
        return nullptr;
    }
    bool IsChallengeEvent(int eventID) const override { return eventID == challengeEvent; }
    std::shared_ptr<const ServiceEventData> CurrentHeroSquadEvent() const override { return heroSquadEvent; }
    // IRewardHeroTraining.
    std::shared_ptr<const ServiceHeroTrainingCostData> GetTrainingReqForLevel(int level) const override {
        // The level is recorded before the ingredient is checked, so a question that gets null is
        // seen too.
        trainingLevelsAsked.push_back(level);
        if (!trainingIngredient) return nullptr;
        auto req = std::make_shared<ServiceHeroTrainingCostData>();
        req->IngredientID = *trainingIngredient;
        return req;
    }
    // ITutorialNavigation.
    bool IsActive() const override { return tutorialActive; }
    bool IsVisible() const override { return false; }
    bool EventTriggered(std::string_view name) override {
        tutorialEvents.emplace_back(name);
        // The tutorial turns active during the call itself, so a caller that asks IsActive
        // afterwards already sees it running, although the result is false.
        if (startTutorialOn == name) tutorialActive = true;
        return false;
    }
    // IMegaQuestSource.
    std::optional<int> MegaQuestPointsItemId() const override {
        // Taken from megaQuest, so the points item and the quest cannot disagree; without a quest
        // there is no points item either.
        return megaQuest ? std::optional<int>(megaQuest->QuestPointsItemId) : std::nullopt;
    }

    struct Purchase {
        int itemID;
        std::string navigation;
        int quantity;
        int choiceID;
        bool noOrigin;
        bool buyMore;
        bool buyMultiple;
        // Lets a matcher compare a whole purchase at once, so an unexpected value in any field
        // fails the test.
        bool operator==(const Purchase&) const = default;
    };
    std::vector<std::shared_ptr<ServiceStoreItemData>> storeItems;
    std::optional<std::vector<int>> blackMarket;
    bool canBuy = true;
    std::vector<Purchase> purchases;
    // MegaQuest() hands out a pointer into this optional, so resetting it ends the life of what a
    // popup may still point to.
    std::optional<ServiceMegaQuestData> megaQuest;
    std::vector<int> questTabs;
    int rewardsTabShown = 0;
    // Quest id, tier and cost of each "purchaseMqTier"; its reply waits in the callbacks.
    std::vector<std::array<int, 3>> tierPurchases;
    std::vector<std::function<void(BuyMegaQuestTierResponse&)>> tierPurchaseReplies;
    std::vector<std::shared_ptr<ServiceEventData>> events;
    int challengeEvent = 0;
    std::shared_ptr<const ServiceEventData> heroSquadEvent;
    std::optional<int> trainingIngredient;
    // Mutable because the interface's method is const and still has to record the question.
    mutable std::vector<int> trainingLevelsAsked;
    bool tutorialActive = false;
    std::vector<std::string> tutorialEvents;
    // An event that makes a tutorial run, as a tutorial step waiting for it would.
    std::string startTutorialOn;
};

// Items of every kind the popup tells apart: plain items, a mythic card's fragments (10501), a combo
// mastery token (card 4100), and the mega quest's points (900).
inline const char* kItems = R"({"item_data": [
  {"id": 1001, "name": "Small Energy Refill", "desc": "Refills 10 energy.", "icon": "energy"},
  {"id": 1002, "name": "Gem Pouch", "desc": "A few gems.", "number": 2, "icon": "gems"},
  {"id": 10501, "name": "Myth Fragments", "mythic": true},
  {"id": 2004100, "name": "Combo Shards", "desc": "Tokens of the combo.", "mastery": 1},
  {"id": 900, "name": "Season Points"}
], "user_items": [{"id": 10501, "number": 25}, {"id": 900, "number": 130}]})";

class RewardFixture : public comboitemtest::ComboItemFixture {
  protected:
    void SetUp() override {
        // The base comes first, since the dispatches below need its started registry.
        ComboItemFixture::SetUp();
        IRewardStore::SetCurrent(&above, owner_.Watch());
        IRewardQuests::SetCurrent(&above, owner_.Watch());
        IRewardEvents::SetCurrent(&above, owner_.Watch());
        IRewardHeroTraining::SetCurrent(&above, owner_.Watch());
        ITutorialNavigation::SetCurrent(&above, owner_.Watch());
        // These two take no lifetime, so ending owner_ does not cover them and TearDown must clear
        // them by hand.
        IMegaQuestSource::SetCurrent(&above);
        IStoreCatalog::SetCurrent(&above);
        // The quest stands at milestone 2, which needs 150 points, while kItems gives the player
        // 130. It is set before the items are dispatched, so a question about the points item
        // during loading is answered with 900.
        above.megaQuest = nlohmann::json::parse(
                              R"({"id": 7, "name": "Season 7", "points_item_id": 900, "milestone_progress": 2,
                                  "milestones": [{"number": 1, "points_req": 0}, {"number": 2, "points_req": 150,
                                  "reward_name": "Chest"}]})")
                              .get<ServiceMegaQuestData>();
        Dispatch(kItems);
        Dispatch(R"({"user_data": {"user_id": 100001, "level": 5, "xp": 420, "base_xp": 400}})");
        RewardPopup::RegisterTemplate();
    }

    void TearDown() override {
        owner_.End();
        IMegaQuestSource::SetCurrent(nullptr);
        IStoreCatalog::SetCurrent(nullptr);
        ComboItemFixture::TearDown();
    }

    // A fresh popup from the built-in template, not yet initialised.
    RewardPopup& NewPopup() {
        engine::GameObject* object = engine::Templates::Instantiate(RewardPopup::kTemplate);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<RewardPopup>();
    }

    // A reward record from the server's JSON (compact, as the server sends it).
    static std::shared_ptr<ServiceRewardData> Reward(const std::string& json) {
        // Parsing and dumping strips the whitespace, so tests may lay out their JSON freely, and
        // malformed text throws here instead of giving a half-read record.
        auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false);
        return std::make_shared<ServiceRewardData>(tree);
    }

    static std::shared_ptr<ServiceStoreItemData> StoreItem(const std::string& json) {
        auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false);
        return std::make_shared<ServiceStoreItemData>(tree);
    }

    Above above;

  private:
    // Declared after `above`, so it is destroyed first and the object it vouches for is still
    // alive at that moment.
    engine::Lifetime owner_;
};

}  // namespace rewardtest
