/*
 * Defines the reply objects handed to callbacks of the card, deck, item and mail messages. Each
 * class derives from GameServiceResponse, parses in its constructor and exposes public fields, so
 * there is no separate load step to call. Lists start empty, ids at 0 and shared_ptr fields at
 * null, which is what a reader sees for anything the constructor left alone. Several messages may
 * share one class, as the deck edits do with SetDeckResponse.
 */
#pragma once
// Typed responses of the deck, card, combo, item, reward-choice and mailbox messages.
#include <memory>
#include <string>
#include <vector>

#include "net/GameServiceResponse.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCardStatsData.h"
#include "records/ServiceRewardChoiceData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserItemData.h"

class AutoDeckResponse : public GameServiceResponse {
  public:
    explicit AutoDeckResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<int> AutoCards;
    // Filled from the commander_index key, and only when the reply also carries units.
    int AutoCommanderId = 0;
    int AutoDeckId = 0;
};

class DiscoveredCardsResponse : public GameServiceResponse {
  public:
    explicit DiscoveredCardsResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<int> DiscoveredCards;
};

class SetDeckResponse : public GameServiceResponse {
  public:
    explicit SetDeckResponse(const VyxCore::Data::JSONObjectPtr& json);
    // Empty means the reply had no name_message, so an empty test tells whether there is a name
    // problem to show.
    std::string InvalidNameMessage;
};

class FuseCardResponse : public GameServiceResponse {
  public:
    explicit FuseCardResponse(const VyxCore::Data::JSONObjectPtr& json);
    int FusedUnitIndex = 0;
    std::shared_ptr<ServiceRewardData> Rewards;
};

class SalvageCardResponse : public GameServiceResponse {
  public:
    explicit SalvageCardResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<ServiceUserItemData> NewItems;
    std::shared_ptr<ServiceRewardData> Rewards;
};

class BuyBackResponse : public GameServiceResponse {
  public:
    explicit BuyBackResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceRewardData> Rewards;
};

class CompleteResearchResponse : public GameServiceResponse {
  public:
    explicit CompleteResearchResponse(const VyxCore::Data::JSONObjectPtr& json);
    // Starts null, so test it before use.
    std::shared_ptr<ServiceCardStatsData> NewComboStats;
};

class TutorialGiveUpgradeCardResponse : public GameServiceResponse {
  public:
    explicit TutorialGiveUpgradeCardResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<int> cards;
};

class UseItemResponse : public GameServiceResponse {
  public:
    explicit UseItemResponse(const VyxCore::Data::JSONObjectPtr& json);
    // Lets a callback tell which item the reply is about without capturing the id itself.
    int itemID = 0;
    std::shared_ptr<ServiceRewardData> rewards;
};

class RewardChoiceResponse : public GameServiceResponse {
  public:
    explicit RewardChoiceResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceRewardData> rewards;
};

class RewardOptionsResponse : public GameServiceResponse {
  public:
    explicit RewardOptionsResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<std::shared_ptr<ServiceRewardChoiceData>> rewards;
};

class MailboxRewardsResponse : public GameServiceResponse {
  public:
    explicit MailboxRewardsResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<std::shared_ptr<ServiceCardData>> NewCards;
    std::shared_ptr<ServiceRewardData> Rewards;
};

class RecordAdBoostResponse : public GameServiceResponse {
  public:
    explicit RecordAdBoostResponse(const VyxCore::Data::JSONObjectPtr& json);
    // Ad messages for research slots and hero training use this reply class too, so one reward
    // handler can serve them.
    std::shared_ptr<ServiceRewardData> Rewards;
    // True while the quest manager holds a quest of type AdBoost; false before it is registered.
    bool AdBoostDailyQuestActive() const;
};
