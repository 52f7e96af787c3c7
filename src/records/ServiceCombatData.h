#pragma once
// The battle record ("battle_data"): both sides, the battlefield's look, the turns so far, the
// cards taking part, the outcome with rewards and results, playable combos, battleground effects,
// trophies, and for an interrupted battle the snapshot it resumes from. Leaders take the card
// uids -1 (attacker) and -2 (defender).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/SpriteData.h"

class ServiceCardLevelUpData;
class ServiceCombatBattlegroundEffectData;
class ServiceCombatCardMapData;
class ServiceCombatStatusData;
class ServiceCombatTurnData;
class ServiceComboCardData;
class ServiceRewardData;

struct ServiceAutoBattleOpponent {
    std::optional<std::string> Name;
    // The card id of the opponent's leader.
    int CommanderId = 0;
    std::optional<std::string> GuildName;
    QUOBBLY_JSON_FIELDS(ServiceAutoBattleOpponent, (Name, "name"), (CommanderId, "commander_id"),
                        (GuildName, "guild_name"))
};

// One result line of the battle, for example one fight of an auto-battle series.
struct ServiceResultData {
    int MasteryLevel = 0;
    bool Winner = false;
    int Points = 0;
    int RatingChange = 0;
    std::optional<ServiceAutoBattleOpponent> Opponent;
    QUOBBLY_JSON_FIELDS(ServiceResultData, (MasteryLevel, "mastery_level"), (Winner, "winner"),
                        (Points, "points"), (RatingChange, "rating_change"), (Opponent, "opponent"))
};

class ServiceCombatData : public VyxCore::Data::ServiceData {
  public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    using StatusList = std::vector<ServiceCombatStatusData>;

    static inline const int BATTLE_MISSION = 1;
    static inline const int BATTLE_RAID = 4;
    static inline const int BATTLE_HUNTING = 5;
    static inline const int BATTLE_REVENGE = 6;
    static inline const int BATTLE_GAUNTLET = 7;
    static inline const int BATTLE_PRACTICE = 8;
    static inline const int BATTLE_CHALLENGE = 9;
    static inline const int BATTLE_GUILD_WAR = 10;
    static inline const int BATTLE_GUILD_SIEGE = 11;

    std::int64_t BattleID = 0;
    int BoardID = 0;
    int HostID = 0;
    bool HostIsAttacker = false;
    int AttackCommanderID = 0;
    int AttackCommanderLevel = 1;
    List<ServiceCombatCardMapData> AttackDeck;
    int DefendCommanderID = 0;
    int DefendCommanderLevel = 1;
    List<ServiceCombatCardMapData> DefendDeck;
    // Cards left in the enemy's deck.
    int EnemySize = 0;
    // 0 when the enemy is not a player.
    int EnemyID = 0;
    int EnemyRank = 0;
    std::string EnemyName;
    std::string EnemyGuildName;
    int EnemyGuildIcon = 0;
    int EnemyMaxHealth = 0;
    int PlayerMaxHealth = 0;
    // Event battles (gauntlet, challenge) and missions carry their id.
    std::optional<int> EventID;
    std::optional<int> MissionID;
    List<ServiceCombatTurnData> Turns;
    List<ServiceCombatCardMapData> CardMap;
    // Never filled.
    std::optional<std::string> EndTime;
    bool IsWinner = false;
    bool IsLoser = false;
    bool HasOutcome = false;
    bool HasRewards = false;
    bool HasResults = false;
    // The asset bundle of terrain, sky and background.
    int TerrainBundleID = 0;
    std::string TerrainImage;
    std::string BackgroundImage;
    std::string SkyImage;
    List<ServiceRewardData> Rewards;
    std::optional<std::vector<ServiceResultData>> Results;
    List<ServiceComboCardData> AvailableCombos;
    List<ServiceComboCardData> AvailableHandCombos;
    int BattleType = 0;
    bool GuildPractice = false;
    int ChallengeType = 0;
    std::vector<TrophyData> PlayerTrophies;
    std::vector<TrophyData> EnemyTrophies;

    // The resume snapshot; the lists and tables stay none until their keys arrive.
    std::optional<std::vector<int>> AttackerFieldUIDs;
    std::optional<std::vector<int>> DefenderFieldUIDs;
    // Card uid to board position, both in decimal.
    std::optional<std::map<std::string, std::string>> AttackerFieldOrder;
    std::optional<std::map<std::string, std::string>> DefenderFieldOrder;
    std::optional<std::vector<int>> AttackerHand;
    std::optional<std::vector<int>> DefenderHand;
    int AttackerHealth = 0;
    int AttackerMaxHealth = 0;
    int AttackerDeckSize = 0;
    int DefenderHealth = 0;
    int DefenderMaxHealth = 0;
    int DefenderDeckSize = 0;
    // One status list per unit of the side's snapshot.
    std::optional<std::vector<StatusList>> AttackerCardStatuses;
    std::optional<std::vector<StatusList>> DefenderCardStatuses;
    // The index into Turns from which a resumed battle continues.
    int resumeTurn = 0;

    // The autopilot's play; the battle scene plays the first two entries as one play.
    std::vector<int> AutoplayCardIds;
    // Never filled by this record.
    std::optional<List<ServiceCardLevelUpData>> CardLevelUpData;
    // General, then defender, then attacker effects, duplicates kept.
    List<ServiceCombatBattlegroundEffectData> BattlegroundEffects;
    bool HeroSquadBonusActive = false;

    ServiceCombatData();
    explicit ServiceCombatData(const VyxCore::Data::JSONObjectPtr& json);
    ServiceCombatData(const ServiceCombatData&) = delete;
    ServiceCombatData& operator=(const ServiceCombatData&) = delete;
    ~ServiceCombatData() override;

    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // Against the registered player's user id.
    bool PlayerIsAttacker() const;
    bool IsPVPBattle() const { return EnemyID > 0; }
    bool InLiveBattle() const { return false; }
    // "sky_" and the sky's name with its first letter lower-cased; bundle 1 for the default sky.
    const SpriteData& SkySpriteData() const { return _skySpriteData; }

    // For logs only.
    std::string ToString() const;

  private:
    struct Side;
    void MapHeader(const VyxCore::Data::JSONObjectPtr& json);
    void MapLook(const VyxCore::Data::JSONObjectPtr& kvStore);
    void MapOutcome(const VyxCore::Data::JSONObjectPtr& json);
    void MapKind(const VyxCore::Data::JSONObjectPtr& kvStore);
    void RestoreSnapshot(const VyxCore::Data::JSONObjectPtr& stateData);
    void RestoreSide(const VyxCore::Data::JSONObjectPtr& stateData, Side side);

    SpriteData _skySpriteData;
};
