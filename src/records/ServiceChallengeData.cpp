#include "records/ServiceChallengeData.h"

#include "core/LocalizationUtil.h"
#include "core/StringFormat.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceChallengeRewardLevelData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    ItemID = JSONUtils::ToJSONInt(json, "reward_item_id", 0);
    ItemQuantity = JSONUtils::ToJSONInt(json, "reward_item_amount", 0);
    WinPoints = JSONUtils::ToJSONInt(json, "win_points", 0);
}

void ServiceChallengeData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    BattleRewardItemID = 0;
    BattleRewardItemAmount = 1;
    BattleRewardPoints = 1;
    ChallengeID = JSONUtils::ToJSONInt(json, "id", 0);
    Level = JSONUtils::ToJSONInt(json, "level", 0);
    Type = JSONUtils::ToJSONInt(json, "type", 0);
    IsGuildChallenge = JSONUtils::ToJSONInt(json, "guild_event", 0) == 1;
    BattlegroundEffectID = JSONUtils::ToJSONInt(json, "battleground_effect_id", 0);
    Name = LocalizationUtil::LocalizeString(JSONUtils::ToJSONString(json, "name", ""),
                                            StringFormat::Format("challenge_{0}_name", ChallengeID));
    Description = LocalizationUtil::LocalizeString(JSONUtils::ToJSONString(json, "desc", ""),
                                                   StringFormat::Format("challenge_{0}_desc", ChallengeID));
    MapSpeech(json);
    EnergyAsset.reset();
    if (JSONUtils::Present(json, "energy_prefab"))
        JSONObjectExtension_ServiceData::DeserializeField(json, "energy_prefab", EnergyAsset);
    MapEnergy(json);
    MapBattleRewards(json);
    BattlegroundIDs = JSONUtils::ToJSONIntList(json, "battleground_id");
    DefenderBattlegroundIDs = JSONUtils::ToJSONIntList(json, "defender_battleground_id");
    AttackerBattlegroundIDs = JSONUtils::ToJSONIntList(json, "attacker_battleground_id");
    Locked = JSONUtils::ToJSONBool(json, "locked", false);
    LockMessage = JSONUtils::ToJSONString(json, "lock_message", "");
    _economyScoringActions.reset();
    if (JSONUtils::Present(json, "scoring_actions")) {
        std::vector<ServiceEconomyScoringActionData> actions;
        JSONObjectExtension_ServiceData::DeserializeField(json, "scoring_actions", actions);
        _economyScoringActions = std::move(actions);
    }
}

void ServiceChallengeData::MapSpeech(const JSONObjectPtr& json) {
    _speech.reset();
    if (!JSONUtils::Present(json, "speech")) return;
    ServiceSpeechData speech;
    if (!jsonnode::Deserialize(*json->GetField("speech"), speech)) return;
    int number = 1;
    for (Quobbly::Data::SpeechLine& line : speech.Lines) {
        line.Text = LocalizationUtil::LocalizeString(
            line.Text, StringFormat::Format("challenge_{0}_speech_{1}", ChallengeID, number++));
    }
    _speech = std::move(speech);
}

void ServiceChallengeData::MapEnergy(const JSONObjectPtr& json) {
    // Without "energy" the challenge costs no energy at all.
    JSONObjectPtr energy = JSONUtils::Present(json, "energy");
    EnergyName = LocalizationUtil::LocalizeString(JSONUtils::ToJSONString(energy, "display_name", ""),
                                                  StringFormat::Format("challenge_{0}_energy", ChallengeID));
    MaxEnergy = JSONUtils::ToJSONInt(energy, "max_value", 0);
    Energy = JSONUtils::ToJSONInt(energy, "current_value", 0);
    EnergyRechargeTime = JSONUtils::ToJSONLong(energy, "recharge_time", 0);
    EnergyUpdateTime = JSONUtils::ToJSONLong(energy, "last_recharge_time", 0);
    EnergyRefillCost = JSONUtils::ToJSONInt(energy, "recharge_cost", 0);
    BattleEnergyCost = energy ? JSONUtils::ToJSONInt(energy, "battle_cost", 1) : 0;
}

void ServiceChallengeData::MapBattleRewards(const JSONObjectPtr& json) {
    JSONObjectPtr reward = JSONUtils::Present(json, "battle_reward");
    BattleRewardPoints = JSONUtils::ToJSONInt(reward, "win_points", 1);
    BattleRewardMaxBonusPoints = JSONUtils::ToJSONInt(reward, "max_bonus_points", 0);
    BattleRewardLevels = JSONObjectExtension_ServiceData::ToJSONList<ServiceChallengeRewardLevelData>(
        json, "battle_reward_levels");
    BattleRewardItemID = JSONUtils::ToJSONInt(json, "reward_item_id", 0);
    BattleRewardItemAmount = JSONUtils::ToJSONInt(json, "reward_item_amount", 1);
    BattleRewardsItems.clear();
    if (JSONUtils::Present(json, "reward_items")) {
        JSONObjectExtension_ServiceData::DeserializeField(json, "reward_items", BattleRewardsItems);
    } else {
        BattleRewardsItems.emplace_back(BattleRewardItemID, BattleRewardItemAmount, 999, false);
    }
}
