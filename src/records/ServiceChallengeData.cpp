/*
 * Reads a challenge and the steps of its reward ladder out of a JSON reply. The challenge's Map
 * takes the plain fields first, then passes one FieldFilter to the helpers for speech, energy and
 * battle rewards. ChallengeID has to be read before any text is localised, because it is part of
 * those localisation keys. Speech, energy asset and scoring actions are reset before they are
 * read, so mapping a record again does not keep the old ones.
 */
#include "records/ServiceChallengeData.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/FieldFilter.h"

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
    const FieldFilter fields(json);
    BattleRewardItemID = 0;
    BattleRewardItemAmount = 1;
    BattleRewardPoints = 1;
    ChallengeID = fields.Int("id", 0);
    Level = fields.Int("level", 0);
    Type = fields.Int("type", 0);
    IsGuildChallenge = fields.Int("guild_event", 0) == 1;
    BattlegroundEffectID = fields.Int("battleground_effect_id", 0);
    // The reply's own text goes in together with a key built from the id: challenge 12 uses
    // "challenge_12_name".
    Name = LocalizationUtil::LocalizeString(fields.String("name", ""),
                                            "challenge_" + std::to_string(ChallengeID) + "_name");
    Description = LocalizationUtil::LocalizeString(fields.String("desc", ""),
                                                   "challenge_" + std::to_string(ChallengeID) + "_desc");
    MapSpeech(fields);
    EnergyAsset.reset();
    if (fields.Present("energy_prefab")) fields.Deserialize("energy_prefab", EnergyAsset);
    MapEnergy(fields);
    MapBattleRewards(fields);
    BattlegroundIDs = fields.IntList("battleground_id");
    DefenderBattlegroundIDs = fields.IntList("defender_battleground_id");
    AttackerBattlegroundIDs = fields.IntList("attacker_battleground_id");
    Locked = fields.Bool("locked", false);
    LockMessage = fields.String("lock_message", "");
    _economyScoringActions.reset();
    if (fields.Present("scoring_actions")) {
        // The list is stored whenever the field is present, even if it ends up empty, so an unset
        // optional means the reply had no "scoring_actions".
        std::vector<ServiceEconomyScoringActionData> actions;
        fields.Deserialize("scoring_actions", actions);
        _economyScoringActions = std::move(actions);
    }
}

void ServiceChallengeData::MapSpeech(const FieldFilter& fields) {
    _speech.reset();
    if (!fields.Present("speech")) return;
    // Filled and localised as a local first, so _speech stays unset when the field cannot be
    // deserialized.
    ServiceSpeechData speech;
    if (!jsonnode::Deserialize(*fields.Node()->GetField("speech"), speech)) return;
    // Counts from 1 and advances on each line, so the second line of challenge 12 gets the key
    // "challenge_12_speech_2".
    int number = 1;
    for (Quobbly::Data::SpeechLine& line : speech.Lines) {
        line.Text = LocalizationUtil::LocalizeString(
            line.Text, "challenge_" + std::to_string(ChallengeID) + "_speech_" + std::to_string(number++));
    }
    _speech = std::move(speech);
}

void ServiceChallengeData::MapEnergy(const FieldFilter& fields) {
    // Without "energy" the challenge costs no energy at all.
    JSONObjectPtr energy = fields.Present("energy");
    EnergyName = LocalizationUtil::LocalizeString(JSONUtils::ToJSONString(energy, "display_name", ""),
                                                  "challenge_" + std::to_string(ChallengeID) + "_energy");
    MaxEnergy = JSONUtils::ToJSONInt(energy, "max_value", 0);
    Energy = JSONUtils::ToJSONInt(energy, "current_value", 0);
    EnergyRechargeTime = JSONUtils::ToJSONLong(energy, "recharge_time", 0);
    EnergyUpdateTime = JSONUtils::ToJSONLong(energy, "last_recharge_time", 0);
    EnergyRefillCost = JSONUtils::ToJSONInt(energy, "recharge_cost", 0);
    // An energy object without "battle_cost" still costs 1 per battle; only a missing energy
    // object makes battles free.
    BattleEnergyCost = energy ? JSONUtils::ToJSONInt(energy, "battle_cost", 1) : 0;
}

void ServiceChallengeData::MapBattleRewards(const FieldFilter& fields) {
    JSONObjectPtr reward = fields.Present("battle_reward");
    BattleRewardPoints = JSONUtils::ToJSONInt(reward, "win_points", 1);
    BattleRewardMaxBonusPoints = JSONUtils::ToJSONInt(reward, "max_bonus_points", 0);
    BattleRewardLevels = fields.List<ServiceChallengeRewardLevelData>("battle_reward_levels");
    BattleRewardItemID = fields.Int("reward_item_id", 0);
    BattleRewardItemAmount = fields.Int("reward_item_amount", 1);
    BattleRewardsItems.clear();
    if (fields.Present("reward_items")) {
        fields.Deserialize("reward_items", BattleRewardsItems);
    } else {
        // Without "reward_items" the single reward becomes a list of one, which is why the id and
        // amount are read first. Id 501 with no amount gives (501, 1, 999, false); with no id at
        // all, an entry for item 0 is still added.
        BattleRewardsItems.emplace_back(BattleRewardItemID, BattleRewardItemAmount, 999, false);
    }
}
