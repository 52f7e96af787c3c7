#pragma once
// The challenge a challenge event runs: its kind, energy with recharge, what a battle costs and
// earns, its battleground effects, lock state, opening speech and economy scoring actions; and
// one step of its reward ladder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceCallToActionData.h"
#include "records/ServiceSpeechData.h"
#include "records/ServiceUserItemData.h"

class FieldFilter;

class ServiceChallengeRewardLevelData : public VyxCore::Data::ServiceData {
  public:
    int ItemID = 0;
    int ItemQuantity = 0;
    int WinPoints = 0;

    ServiceChallengeRewardLevelData() = default;
    explicit ServiceChallengeRewardLevelData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    ServiceChallengeRewardLevelData(int itemID, int itemQuantity, int winPoints)
        : ItemID(itemID), ItemQuantity(itemQuantity), WinPoints(winPoints) {}
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceChallengeData : public VyxCore::Data::ServiceData {
  public:
    int ChallengeID = 0;
    int Level = 0;
    // The events manager's challenge kinds: -1 unknown, 1 PvE, 2 PvP, 3 hero squad, 4 boss,
    // 5 top league, 6 and 7 showdowns, 8 economy.
    int Type = 0;
    bool IsGuildChallenge = false;
    int BattlegroundEffectID = 0;
    std::string Name;
    std::string Description;
    std::optional<ServiceAssetPrefabData> EnergyAsset;
    std::string EnergyName;
    int MaxEnergy = 0;
    int Energy = 0;
    // Seconds for one energy point; the next is due at EnergyUpdateTime + EnergyRechargeTime.
    std::int64_t EnergyRechargeTime = 0;
    std::int64_t EnergyUpdateTime = 0;
    int EnergyRefillCost = 0;
    // 0 for a challenge without energy.
    int BattleEnergyCost = 0;
    int BattleRewardPoints = 1;
    int BattleRewardMaxBonusPoints = 0;
    std::vector<std::shared_ptr<ServiceChallengeRewardLevelData>> BattleRewardLevels;
    int BattleRewardItemID = 0;
    int BattleRewardItemAmount = 1;
    std::vector<ServiceRewardPackData> BattleRewardsItems;
    std::vector<int> BattlegroundIDs;
    std::vector<int> DefenderBattlegroundIDs;
    std::vector<int> AttackerBattlegroundIDs;
    bool Locked = false;
    std::string LockMessage;
    // Never read from the reply.
    std::optional<std::string> PromptText;

    ServiceChallengeData() = default;
    explicit ServiceChallengeData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // Line texts localised as the challenge's lines 1, 2, ...
    const std::optional<ServiceSpeechData>& Speech() const { return _speech; }
    const std::optional<std::vector<ServiceEconomyScoringActionData>>& EconomyScoringActions() const {
        return _economyScoringActions;
    }

  private:
    void MapSpeech(const FieldFilter& fields);
    void MapEnergy(const FieldFilter& fields);
    void MapBattleRewards(const FieldFilter& fields);

    std::optional<ServiceSpeechData> _speech;
    std::optional<std::vector<ServiceEconomyScoringActionData>> _economyScoringActions;
};
