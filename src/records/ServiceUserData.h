#pragma once
// The player's account state as the server reports it ("user_data"), with the player's settings
// and the last level-up reward. Live values (energy, stamina) are computed from it against the
// game clock on every read and never stored back.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "net/ServiceData.h"

enum class AutoBattleSettingType : std::int32_t { Invalid = 0, Adventure = 1 };

class ServiceUserFlagData : public VyxCore::Data::ServiceData {
  public:
    bool MusicOn = true;
    bool SoundOn = true;
    // At 1 start-up skips the intro and ordinary tutorials count as done.
    int Tutorial = 0;
    bool AutoPilotOn = false;
    int Speed = 0;
    bool AutoComboOn = false;
    bool AutoDeckOn = false;
    int NumDecksEnabled = 3;
    bool TurboBattle = false;
    float TimeOffset = 0;

    ServiceUserFlagData() = default;
    explicit ServiceUserFlagData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceLevelRewardData : public VyxCore::Data::ServiceData {
  public:
    int EnergyIncrease = 0;
    bool EnergyRefill = false;

    ServiceLevelRewardData() = default;
    explicit ServiceLevelRewardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceUserData : public VyxCore::Data::ServiceData {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    int UserID = 0;
    std::string Name;
    // Local (unspecified) date and time; a text without a date means the current day.
    DateTime InstallDate{};
    int LocationID = 0;
    int LastUpdateTime = 0;
    int HardCurrency = 0;
    int SoftCurrency = 0;
    int MaxSoftCurrency = 0;
    // Exact at EnergyUpdateTime.
    int Energy = 0;
    // Exact at LastStaminaTime.
    int Stamina = 0;
    int MaxStamina = 0;
    int MaxEnergy = 0;
    // Seconds per point.
    int EnergyRechargeTime = 60;
    int EnergyUpdateTime = 0;
    int StaminaRechargeTime = 300;
    int LastStaminaTime = 0;
    int SalvagePoints = 0;
    int ActiveDeckID = 0;
    int BaseXP = 0;
    int NextXP = 0;
    int XP = 0;
    int Level = 1;
    // 150 and 50 only when the reply has "caps"; 0 otherwise.
    int MaxSalvage = 0;
    int MaxCards = 0;
    int MaxResearchSlots = 0;
    int ArenaRating = 0;
    int ArenaWins = 0;
    int PvEWins = 0;
    int DiscoveredCards = 0;
    int DiscoveredCombos = 0;
    bool UsingBattlefieldCombos = false;
    int BoostLevel = 0;
    int BoostEndTime = 0;
    bool LootBoostActive = false;
    int LootBoostEndTime = 0;
    bool DailyAdViewed = false;
    std::map<std::string, int> TopDeckSkills;
    // Rarity number to card count.
    std::map<int, int> CardsByRarity;
    int PromoIAPPurchased = 0;
    int ClientLogoutTime = 0;
    std::int64_t ComboPassExpirationTime = 0;
    bool FtueProgressSyncEnable = false;
    // The key's presence counts, not its value.
    bool HasQorvID = false;
    ServiceUserFlagData Flags;
    ServiceLevelRewardData LevelReward;
    // For Adventure: the mission chosen for repeated auto-battles.
    std::map<AutoBattleSettingType, int> AutoBattleSettings;

    ServiceUserData();
    explicit ServiceUserData(const VyxCore::Data::JSONObjectPtr& json);
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // `now` is the game clock in whole seconds.
    bool IsComboPassActive(std::int64_t now) const { return now < ComboPassExpirationTime; }

    // Energy and stamina as the player manager reads them at `now`: a stored value above its cap
    // stays; otherwise one point per recharge period since the update, up to the cap.
    int GetCurrentEnergy(std::int64_t now) const;
    // 0 at or above the cap, and when the recharge time is 0 or less.
    int SecondsToNextEnergy(std::int64_t now) const;
    int GetCurrentStamina(std::int64_t now) const;
    int SecondsToNextStamina(std::int64_t now) const;

    // "00:00:00" style texts give that time of the current local day; a text that cannot be read
    // gives midnight of the current day after a logged error.
    static DateTime ParseInstallDate(const std::string& text);
};
