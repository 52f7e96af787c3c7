#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SLog.h"
#include "engine/Lifetime.h"
#include "net/TimeManager.h"
#include "responses/IPlayerProgressSync.h"
#include "responses/ServerCall.h"
#include "records/IOfferStyleCatalog.h"
#include "records/IPlayerConfig.h"
#include "records/IPlayerIdentity.h"
#include "records/IPlayerState.h"
#include "records/ServiceAdRecords.h"
#include "records/ServiceConfigData.h"
#include "records/ServicePostBattleGuideData.h"
#include "records/ServiceUserData.h"
#include "records/ServiceUserTaskData.h"
#include "records/ServiceVIPRankTierData.h"
#include "records/ServiceVIPUserData.h"
#include "responses/AccountMessages.h"

class APIResponse;
class GetBoostLevelResponse;
class GetUserProfileResponse;
class RecordAdBoostResponse;
class SetTutorialPackResponse;
class SetUserAgeResponse;
class SetUserFlagResponse;
class SkipTutorialResponse;

// The player's own record and counters, the server configuration, the player's settings and
// preferences, feature locks and the forced-logout marker. Records are replaced whole from every
// reply that carries them. Starts at once; registers itself with the records and the game clock
// while started.
class PlayerManager : public GameManager,
                      public IPlayerConfig,
                      public IPlayerState,
                      public IPlayerIdentity,
                      public IPlayerProgressSync,
                      public IOfferStyleCatalog,
                      public IClockConfig {
  public:
    using PrefsMap = AccountMessages::PrefsMap;
    using VIPDataHandler = std::function<void(const ServiceVIPUserData&)>;

    static constexpr std::string_view kLogoutMarkerKey = "ClientLogoutTime";
    static constexpr std::string_view kOfferwallRewardsKey = "offerwall_rewards";
    static constexpr std::string_view kUserAgeKey = "user_age";
    static constexpr std::string_view kEnergyNotifKey = "energy_notifications";
    static constexpr std::string_view kResearchNotifKey = "research_notifications";
    static constexpr std::string_view kGuildWarMatchNotifKey = "guild_war_match_notifications";
    static constexpr std::string_view kStackDuplicateCardsKey = "stack_duplicate_cards";
    static constexpr std::string_view kFeatureLockedMessage =
        "Complete Quests to reach Level {x} and unlock the {y} Mode.";
    static constexpr std::string_view kFeatureLockedMessageKey = "Feature Locked Message";
    // Attribution tokens of the player levels and of the days after install.
    static constexpr std::string_view kLevel2Token = "q7lv02";
    static constexpr std::string_view kLevel3Token = "q7lv03";
    static constexpr std::string_view kLevel4Token = "q7lv04";
    static constexpr std::string_view kLevel5Token = "q7lv05";
    static constexpr std::string_view kLevel5PublisherToken = "q7pl05";
    static constexpr std::string_view kLevel6PublisherToken = "q7pl06";
    static constexpr std::string_view kLevel7PublisherToken = "q7pl07";
    static constexpr std::string_view kDay2Token = "q7day2";
    static constexpr std::string_view kDay3Token = "q7day3";

    PlayerManager();

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;
    void OnDestroy() override;

    // Records. Null before the first reply that carries each.
    std::shared_ptr<const ServiceConfigData> ConfigData() const override { return configData_; }
    std::shared_ptr<const ServiceUserData> UserData() const { return userData_; }
    const std::vector<std::shared_ptr<ServiceUserTaskData>>& TaskData() const { return taskData_; }
    const std::vector<std::vector<ServiceAdBoostRewardData>>& AdBoostRewardTiers() const {
        return adBoostRewardTiers_;
    }
    std::shared_ptr<const ServiceVIPUserData> VIPUserData() const { return vipUserData_; }
    const std::vector<ServiceVIPRankTierData>& VIPRankTiers() const { return vipRankTiers_; }
    // The campaign map shows the guide once and then clears it.
    std::shared_ptr<ServicePostBattleGuideData> PostBattleGuide;
    std::int64_t FTUECompletionTime() const override { return ftueCompletionTime_; }

    // Fired with every VIP record that arrives; handlers end with their owner.
    int AddOnUserVIPDataUpdate(engine::LifetimeWatch owner, VIPDataHandler handler);
    void RemoveOnUserVIPDataUpdate(int id);

    // Copies of the last user record; 0 (Level 0) before the first.
    int UserID() const override { return userID_; }
    ServiceUserData::DateTime InstallDate() const { return installDate_; }
    int SoftCurrency() const { return softCurrency_; }
    int HardCurrency() const { return hardCurrency_; }
    int SalvagePoints() const { return salvagePoints_; }
    int MaxSalvage() const { return maxSalvage_; }
    int MaxCards() const { return maxCards_; }
    int ActiveDeckID() const { return activeDeckID_; }
    int BaseXP() const { return baseXP_; }
    int XP() const { return xp_; }
    int NextXP() const { return nextXP_; }
    int Level() const { return level_; }
    int MaxResearchSlots() const { return maxResearchSlots_; }
    int EnergyRechargeTime() const { return energyRechargeTime_; }
    int MaxEnergy() const { return maxEnergy_; }
    int StaminaRechargeTime() const { return staminaRechargeTime_; }
    int MaxStamina() const { return maxStamina_; }
    // Also written by the rewarded-ad flow between replies.
    int BoostLevel() const { return boostLevel_; }
    void SetBoostLevel(int level) { boostLevel_ = level; }
    std::int64_t BoostEndTime() const { return boostEndTime_; }
    void SetBoostEndTime(std::int64_t time) { boostEndTime_ = time; }

    // Energy and stamina at the game clock's current second; 0 before the first user record.
    int Energy() const;
    int EnergyRechargeTimeLeft() const;
    int SecondsSinceEnergyUpdate() const;
    int Stamina() const;
    int StaminaRechargeTimeLeft() const;
    int SecondsSinceStaminaUpdate() const;

    std::string PlayerName() const { return userData_ ? userData_->Name : std::string(); }
    // Replaces the record's name at once and sends it; nothing when it is the same.
    void SetPlayerName(const std::string& name);
    int ArenaRating() const { return userData_ ? userData_->ArenaRating : 0; }
    int ArenaWins() const { return userData_ ? userData_->ArenaWins : 0; }
    bool UsingBattlefieldCombos() const { return userData_ && userData_->UsingBattlefieldCombos; }
    bool FtueProgressSyncEnable() const override { return userData_ && userData_->FtueProgressSyncEnable; }

    // The XP table: the XP at which a level starts, 0 for a level not in it; the top level's max
    // is its base.
    int LevelBaseXP(int level) const;
    int LevelMaxXP(int level) const;

    // Configuration reads, with their defaults while none is held.
    int EnergyRefillCost() const { return configData_ ? configData_->EnergyRechargeCost : 999; }
    int StaminaRefillCost() const { return configData_ ? configData_->StaminaRechargeCost : 999; }
    bool CombatAutoShift() const { return configData_ && configData_->CombatAutoShift; }
    bool CombatTrample() const { return configData_ && configData_->CombatTrample; }
    float CombatHealthMod() const override { return configData_ ? configData_->CombatHealthMod : 1.0f; }
    float RewardPopupSpeed() const;
    bool BonusWeeklyCalendarActiveAndEnabled() const;
    bool IsFinalFormSet(int cardSet) const override;
    std::optional<int> TimeHackThreshold() const override;
    const StyleMap* OfferStylesByName() const override;
    std::shared_ptr<const ServiceOfferStyleData> DefaultOfferStyle() const override;

    // The first research ad speed-up of the slot; none when there is none or no list arrived.
    std::optional<ServiceAdSpeedUpsData> GetAdSpeedUpByIndex(int index) const;

    // Per-run markers, never persisted.
    bool SessionEventExists(const std::string& name) const;
    // The stored value, or none when absent.
    std::optional<std::any> SessionEventGet(const std::string& name) const;
    void SessionEventAdd(const std::string& name, std::any value);

    // Requests: each runs as a routine on this manager; the reply reaches every manager first.
    void Refresh(std::function<void(const VyxCore::Data::JSONObjectPtr&)> callback = {});
    void RecordAdBoost(ServerCall<RecordAdBoostResponse>::Callback callback);
    void GetBoostLevel(ServerCall<GetBoostLevelResponse>::Callback callback);
    void GetPlayerProfile(int userId, ServerCall<GetUserProfileResponse>::Callback callback);
    void SetTutorialStarterPack(int packId, ServerCall<SetTutorialPackResponse>::Callback callback);
    void SkipTutorial(ServerCall<SkipTutorialResponse>::Callback callback);
    void SetPlayerAge(int age, ServerCall<SetUserAgeResponse>::Callback callback);

    // Server flags: a change is sent with "setUserFlag"; a refused one is undone.
    bool MusicSetting() const { return music_; }
    void SetMusicSetting(bool on);
    bool SoundSetting() const { return sound_; }
    void SetSoundSetting(bool on);
    bool VfxSetting() const { return vfx_; }
    void SetVfxSetting(bool on);
    bool AutoPilotSetting() const { return autoPilot_; }
    void SetAutoPilotSetting(bool on);
    bool TurboBattleSetting() const { return turboBattle_; }
    void SetTurboBattleSetting(bool on);
    bool AutoComboSetting() const { return autoCombo_; }
    void SetAutoComboSetting(bool on);
    bool AutoDeckSetting() const { return autoDeck_; }
    void SetAutoDeckSetting(bool on);
    // 4 while combat actions are skipped; 1 for a held value below 2.
    int CombatSpeedSetting() const;
    // Limited to 1..4 after the comparison with the held value.
    void SetCombatSpeedSetting(int speed);
    // The speed as stored, whatever a skip makes CombatSpeedSetting read.
    int HeldCombatSpeed() const { return speed_; }
    int TutorialSetting() const { return tutorial_; }
    void SetTutorialSetting(int value);
    float TimeOffsetSetting() const { return timeOffset_; }
    // Always sent; the game restarts on the reply.
    void SetTimeOffsetSetting(float offset);
    int NumDecksEnabled() const { return numDecksEnabled_; }

    // Local settings of the preferences store.
    bool EnergyNotifSetting() const { return energyNotif_; }
    void SetEnergyNotifSetting(bool on);
    bool ResearchNotifSetting() const { return researchNotif_; }
    void SetResearchNotifSetting(bool on);
    bool GuildWarMatchNotifSetting() const { return guildWarMatchNotif_; }
    void SetGuildWarMatchNotifSetting(bool on);
    // The local value only while the configuration enables stacking.
    bool StackDuplicateCardsSetting() const;
    void SetStackDuplicateCardsSetting(bool on);
    // Set by the battle's skip button, cleared by the battle.
    bool SkipCombatActions = false;

    // Preferences that follow the player to the server.
    void SaveIntPlayerPref(const std::string& key, int value);
    // Writes every pair locally, then sends them all in one "setPlayerPrefs"; nothing for none.
    void SendPlayerPrefsToServer(const PrefsMap& prefs);
    // Sends the local values of the keys the last "init" listed in "player_prefs_config".
    void SyncLocalPlayerPrefsToServer();
    void SyncLocalPlayerPrefsToServer(const std::vector<std::string>& keys);

    // Feature locks of the configuration's "feature_lock".
    int GetFeatureUnlockLevel(std::string_view feature) const;
    bool IsFeatureUnlocked(std::string_view feature) const;
    // True (after showing the locked message) when the player's level is below the lock level.
    bool ShowMessageIfFeatureIsLocked(std::string_view feature);
    // The locked message as shown for the feature.
    std::string FeatureLockedMessage(std::string_view feature) const;
    bool AutoBattleEnabled() const;

    // The stored age is above 13.
    bool IsCOPPAcompliant() const;
    // Offers "coppaComplianceCheck" to the tutorials; true when one reacted.
    bool CheckCoppa();

    // The forced-logout marker: time, user id and force flag as texts ("0", "0", "false" when
    // missing or unreadable).
    std::vector<std::string> GetArrayOfLocalLogout() const;
    void SaveLocalLogoutOnPlayerPref(const std::string& time, const std::string& userId, bool force);
    // True when the game must stop at start-up and ask the player to sign in again.
    bool QorvRestartNeeded();

  private:
    enum class Flag { Music, Sound, Vfx, AutoPilot, TurboBattle, AutoCombo, AutoDeck, Speed, Tutorial };
    struct VIPSubscription {
        int id;
        engine::LifetimeWatch owner;
        VIPDataHandler handler;
    };

    void Register();
    void Unregister();
    void UpdateUserData(std::shared_ptr<ServiceUserData> record);
    void SendLevelUpEvents(int level);
    void SendInstallDayEvents();
    void ReadLocalSettings();
    void CopyServerFlags(const ServiceUserFlagData& flags);
    void ReadOfferwallRewards(const VyxCore::Data::JSONObjectPtr& node);
    void FireVIPDataUpdate();

    std::int64_t Now() const;
    // Seconds since `since`, never below 0, in 64 bits.
    std::int64_t Elapsed(int since) const;
    static int Points(int value, int cap, int period, std::int64_t elapsed);
    static int TimeLeft(int current, int cap, int period, std::int64_t elapsed);

    int& FlagValue(Flag flag);
    static const char* FlagName(Flag flag);
    void ChangeFlag(Flag flag, int value, bool broadcastAtOnce);
    int& ConfirmedValue(Flag flag) { return confirmed_[static_cast<std::size_t>(flag)]; }
    void SendFlag(Flag flag, int value);
    void OnUserFlagSet(Flag flag, int sent, const SetUserFlagResponse& response);
    void OnTimeOffsetSet(float sent, const SetUserFlagResponse& response);
    void ChangeLocalSetting(bool& held, std::string_view key, bool on, bool broadcast);
    // Starts the call's routine on this manager; without a transport it is logged and dropped.
    template <class T>
    void Send(const ServerCall<T>& call, typename ServerCall<T>::Callback callback) {
        SendOn(*this, Server.get(), call, std::move(callback));
    }

    std::shared_ptr<const ServiceConfigData> configData_;
    std::shared_ptr<ServiceUserData> userData_;
    std::vector<std::shared_ptr<ServiceUserTaskData>> taskData_;
    std::map<int, int> xpTable_;
    bool xpTableHeld_ = false;
    std::vector<std::vector<ServiceAdBoostRewardData>> adBoostRewardTiers_;
    std::shared_ptr<const ServiceVIPUserData> vipUserData_;
    std::vector<ServiceVIPRankTierData> vipRankTiers_;
    std::optional<std::vector<ServiceAdSpeedUpsData>> adSpeedUps_;
    std::int64_t ftueCompletionTime_ = 0;
    std::optional<std::vector<std::string>> playerPrefsConfig_;
    std::map<std::string, std::any> sessionData_;
    std::vector<VIPSubscription> vipSubscriptions_;
    int nextVIPSubscription_ = 1;

    int userID_ = 0;
    ServiceUserData::DateTime installDate_{};
    int softCurrency_ = 0;
    int hardCurrency_ = 0;
    int salvagePoints_ = 0;
    int maxSalvage_ = 0;
    int maxCards_ = 0;
    int activeDeckID_ = 0;
    int baseXP_ = 0;
    int xp_ = 0;
    int nextXP_ = 0;
    int level_ = 0;
    int maxResearchSlots_ = 0;
    int boostLevel_ = 0;
    std::int64_t boostEndTime_ = 0;
    int energyRechargeTime_ = 60;
    int maxEnergy_ = 0;
    int staminaRechargeTime_ = 300;
    int maxStamina_ = 0;

    // Server flags, as ints so that one path sends and restores them all.
    int music_ = 1;
    int sound_ = 1;
    int vfx_ = 1;
    int autoPilot_ = 0;
    int turboBattle_ = 0;
    int autoCombo_ = 0;
    int autoDeck_ = 0;
    int speed_ = 0;
    int tutorial_ = 0;
    float timeOffset_ = 0;
    int numDecksEnabled_ = 0;
    // What the server last reported or accepted, per flag: a refused change goes back to it.
    std::array<int, 9> confirmed_{1, 1, 1, 0, 0, 0, 0, 0, 0};
    float confirmedTimeOffset_ = 0;

    bool energyNotif_ = true;
    bool researchNotif_ = true;
    bool guildWarMatchNotif_ = true;
    bool stackDuplicateCards_ = true;
};
