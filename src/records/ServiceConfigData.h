#pragma once
// The server's configuration of the client ("config_data"): feature switches, unlock levels,
// costs and tuning values, home-screen templates, offer and store behaviour, and a few links. The
// player manager builds a new record from every reply that carries the key and drops the old one
// whole. Map does not keep the raw text.
//
// Switches are read in two forms: bool (a JSON true, a number of at least 1, or the text "1") and
// flag (an integer above 0; a JSON true reads as off). Every key is optional and takes the value
// its member is initialised with below.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ServiceData.h"
#include "records/IOfferStyleCatalog.h"
#include "records/ServiceAdRecords.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceBoostRewardData.h"
#include "records/ServiceDeckData.h"
#include "records/ServiceFeatureLevelLockingData.h"
#include "records/ServiceMegaQuestConfigData.h"
#include "records/ServiceMenuCharacterData.h"
#include "records/ServiceMissionRewardData.h"
#include "records/ServiceOfferStyleData.h"
#include "records/ServiceVIPConfigData.h"
#include "records/SpriteData.h"

class ServiceConfigData : public VyxCore::Data::ServiceData {
  public:
    using FeatureLockList = std::vector<std::shared_ptr<ServiceFeatureLevelLockingData>>;
    using OfferStyleMap = IOfferStyleCatalog::StyleMap;

    // The legal pages opened by the options popup when the configuration names none.
    static constexpr std::string_view kDefaultPrivacyPolicyURL = "https://legal.qorvane.test/privacy";
    static constexpr std::string_view kDefaultTermsOfServiceURL = "https://legal.qorvane.test/terms";
    static constexpr std::string_view kNoDefaultOfferStyle =
        "No offer style was set as default, store bundles might be incorrectly displayed";

    ServiceConfigData() = default;
    explicit ServiceConfigData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Overwrites every plain member; an absent key gives its default.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // The player level that unlocks a feature: the Level of the first lock of that exact name, 0
    // (no lock) when there is none or no lock table at all.
    int FeatureLockLevel(std::string_view feature) const;

    // The switch is on, the platform shows ads and the player has no VIP pass.
    bool ResearchAdSpeedUpAvailable() const;
    // The switch is on and the platform shows ads or the player has a VIP pass.
    bool MysteryBoxFreePullAvailable() const;
    // The hours as whole seconds, truncated toward zero.
    int OfferDisplayIntervalInSeconds() const { return HoursToSeconds(OfferDisplayIntervalInHours); }
    int MinRepeatOfferDisplayIntervalInSeconds() const {
        return HoursToSeconds(MinRepeatOfferDisplayIntervalInHours);
    }

    // Read-only structured members; none when their key was absent.
    const std::optional<std::vector<ServiceMenuCharacterData>>& MenuCharacters() const {
        return _menuCharacters;
    }
    const std::optional<ServiceVIPConfigData>& VIP() const { return _vip; }
    const std::optional<ServiceMegaQuestConfigData>& MegaQuest() const { return _megaQuest; }
    const std::optional<std::vector<ServiceBackfillAdData>>& BackfillAdsList() const {
        return _backfillAdsList;
    }
    const std::optional<std::vector<std::shared_ptr<const ServiceOfferStyleData>>>& OfferStyleList() const {
        return _offerStyles;
    }

    // Structured members.
    std::vector<std::shared_ptr<ServiceBoostRewardData>> BoostRewards;
    std::vector<std::shared_ptr<ServiceDeckTypeData>> DeckTypes;
    // None (not empty) when the configuration has no "feature_lock"; readers tell the two apart.
    std::optional<FeatureLockList> FeatureLevelLocks;
    // The "item" list of "mastery_rewards", each of Type "item".
    std::vector<ServiceMissionRewardData> MasteryRewards;
    std::optional<SpriteData> HomeScreenBackground;
    // Styles by name (the first of a name wins) and the style marked default; none without
    // "offer_styles".
    std::optional<OfferStyleMap> OfferStyles;
    std::shared_ptr<const ServiceOfferStyleData> DefaultOfferStyle;
    // The asset-bundle base URL; none until a valid one has been read.
    std::optional<std::string> AssetBundleUri;
    std::vector<int> FinalFormSets;
    std::vector<int> StorePinnedBundles;

    // Battle and board.
    bool CombatAutoShift = false;
    bool CombatTrample = false;
    float CombatHealthMod = 1.0f;
    int BattleSpeedUnlockLevel = 2;
    bool PracticeModeEnabled = false;
    bool WinStreaksEnabled = false;
    int SquadUnlockRank = 50;

    // Energy, stamina, prices and timers.
    int EnergyRechargeCost = 999;
    int StaminaRechargeCost = 999;
    int MaxEnergyOverflow = 100;
    int SpeedUpCostBase = 0;
    float SpeedUpCostExponent = 1.0f;
    int TrainingSpeedUpCostBase = 0;
    float TrainingSpeedUpCostExponent = 1.0f;
    float InstantUpgradeSCPerWatt = 500.0f;
    float InstantUpgradeHCPerWatt = 1.0f;
    float InstantUpgradeHCPerHeroToken = 1.0f;
    int RewardPopupSpeedLevel = 2147483647;
    float RewardPopupSpeedMultiplier = 1.0f;

    // Cards, decks and recycling.
    int MinimumDeckSizeRequirement = 25;
    int MaximumDeckSizeRequirement = 999;
    int MaximumNumDecks = 3;
    int StartingCardSalvageLevel = 10;
    bool RecycleAutoDeckCardsEnabled = false;
    // Seconds.
    int NewCardTimePeriod = 0;
    bool WaitResponseToFuse = false;
    float ComboBaseMultiplier = 1.0f;
    bool FetchExtendedComboDataEnabled = false;
    int ComboPreviewPoints = 120;

    // Missions, mastery and currencies.
    int LastTutorialMissionID = 6;
    int MaxAdventureMissionLevel = 0;
    bool OnyxMasteryEnabled = false;
    bool MasteryRewardsEnabled = false;
    bool ShowMasteryBoosts = true;
    bool HideEmptyMasteryTokenRewards = true;
    bool ComboMasteryEnabled = false;
    int MetaCurrencyID = 0;
    int MasteryCurrencyID = 0;

    // Auto-battles.
    bool AutoBattleEnabled = false;
    bool MultiAutoBattleEnabled = true;
    int MultiAutoBattleVIPLevel = 5;
    int MultiAutoBattlesPerCall = 5;

    // Home islands and art; a template is null when absent.
    std::optional<ServiceAssetPrefabData> HomeResearchsAsset;
    std::optional<ServiceAssetPrefabData> HomeEditDeckAsset;
    std::optional<ServiceAssetPrefabData> HomeAdventureAsset;
    std::optional<ServiceAssetPrefabData> ClassicAdventureAsset;
    std::optional<ServiceAssetPrefabData> HomeLimitedAdventureAsset;
    std::optional<ServiceAssetPrefabData> HomeShopAsset;
    std::optional<ServiceAssetPrefabData> HomeArenaAsset;
    std::optional<ServiceAssetPrefabData> HomeHeroSquadAsset;
    std::optional<ServiceAssetPrefabData> HomeGuildAsset;
    std::optional<ServiceAssetPrefabData> HomeGuildEventAsset;
    std::optional<ServiceAssetPrefabData> HomeGuildWarAsset;
    std::optional<ServiceAssetPrefabData> HomeGuildSiegeAsset;
    std::optional<ServiceAssetPrefabData> HomeEventsAsset;
    std::optional<ServiceAssetPrefabData> HomeEventsBarAsset;
    std::optional<ServiceAssetPrefabData> HomeEventsIconAsset;
    std::optional<ServiceAssetPrefabData> HomeEventsIconBackAsset;
    std::optional<ServiceAssetPrefabData> HomeChallengesAsset;
    std::optional<ServiceAssetPrefabData> ChallengeOverlayAsset;
    std::optional<ServiceAssetPrefabData> HomeScreenBackgroundPrefab;
    std::optional<ServiceAssetPrefabData> HomeScreenClouds;
    std::string HomeEventsName{"Events"};
    bool EventsIslandEnabled = false;
    bool GuildIslandEnabled = false;
    bool AdventureIslandsPopupEnabled = false;

    // After launch: intro and tutorial.
    bool DisplayEventPopup = true;
    // Seconds.
    int SpecialEventsPopupThreshold = 21600;
    bool BGEAnnouncementEnabled = false;
    bool MegaquestAnnouncementEnabled = false;
    bool ShowIntro = false;
    bool VelvetineEnabled = false;
    // A starter pack id; 0 picks none.
    int AutoSelectPackID = 0;
    bool MythicRarityTutorialEnabled = false;
    bool LeaderSelectDeckPreviewEnabled = false;

    // Guilds, chat, arena and profiles.
    int GuildUnlockLevel = 3;
    int GuildLevelReq = 0;
    int GuildCost = 0;
    bool SiegeEnabled = false;
    bool AllowGuildLeaveDuringRumble = false;
    int GuildUpdateMinutes = 0;
    std::string GuildWarForumPostURL;
    std::string ComboMasteryForumPostURL;
    bool PhotonChatEnabled = false;
    bool ManualChatConnectionEnabled = false;
    bool GuildChatRequiresCoppa = true;
    std::string COPPAMessage;
    bool VxLeagueMinRankEnabled = false;
    bool LeaderboardEnabled = true;
    bool GoogleLeaderboardEnabled = false;
    bool ExtendedPlayerProfileEnabled = true;
    bool MegaQuestEnabled = false;
    int ChallengeUnlockLevel = 3;

    // Mailbox, events and screens.
    bool MailboxDisabled = false;
    bool MailClaimEnabled = false;
    // Hours.
    int MailboxRewardDelay = 0;
    bool InventoryEnabled = false;
    bool BuybackEnabled = false;
    bool StackInventoryEnabled = false;
    bool ShowChallengesEventFilter = false;

    // Rate-us prompt.
    bool ReviewEnabled = false;
    int ReviewMaxCount = 0;
    int ReviewTriggerThreshold = 0;
    int ReviewMinLevel = 4;
    bool ReviewResearchRequired = false;
    std::string ReviewFeedbackLink;
    bool ReviewFeedbackToForum = false;

    // Store and purchases.
    bool BlackMarketEnabled = true;
    bool AdventureIAPsEnabled = false;
    bool AdventureIAPsCardPreviewsEnabled = false;
    bool SlotMachineEnabled = false;
    bool SlotMachineStampsEnabled = false;
    int SlotCostBase = 25;
    int SlotCostIncrement = 25;
    int MysteryBoxDisplayCount = 0;
    bool MysteryBoxFreePullEnabled = false;
    bool StoreSortLimitedBundlesByMostRecent = false;
    bool UseOfferStyleSorting = false;
    bool UseOfferUIVariant = false;
    bool HideAlternativePopupRewardsWhenOnlyOneReward = false;
    bool ExposePurchaseErrorMessages = true;
    // Seconds.
    float PurchaseVerifyDelaySeconds = 0.0f;
    bool TrackNavExit = false;
    bool DailyGiftNotificationsEnabled = true;
    bool BonusWeeklyCalendarEnabled = false;

    // Automatic offer prompts.
    bool DisplayOffers = false;
    float OfferDisplayIntervalInHours = 2.0f;
    float MinRepeatOfferDisplayIntervalInHours = 24.0f;

    // Rewarded ads and boosts.
    bool NewAdBoostsEnabled = false;
    bool AdArenaEnergyBonusEnabled = false;
    bool DailyAdGemRewardEnabled = false;
    int DailyAdGemReward = 0;
    bool AdResearchEnabled = false;
    bool ResearchAdSpeedUpEnabled = false;
    int ResearchAdSpeedUpTime = 0;
    bool HeroTrainingAdSpeedUpEnabled = false;
    int HeroTrainingAdSpeedUpTime = 0;
    bool BackfillAdsEnabled = false;
    int ECPMSegmentThreshold = 0;

    // VIP.
    bool VIPEnabled = false;

    // Asset bundles, sprites and localisation.
    bool AssetBundlesV3Enabled = false;
    bool MoveSpritesEnabled = false;
    bool ShowDownloadPrompt = true;
    bool AssetUnloadingOptimization = false;
    bool SpriteLookupCacheReleaseOptimization = false;
    bool PartitionsManagerEnabled = false;
    std::optional<ServiceAssetPrefabData> InlineTextIconsAsset;
    int LocalizationBundleID = 0;
    int LocalizationVersion = 1;

    // Client behaviour and options.
    // Seconds; 0 or less turns the clock check off.
    int TimeHackThreshold = 60;
    float SlowNetworkTime = 0.0f;
    bool DelayedQuitOptimization = false;
    bool UserBugReportingEnabled = false;
    bool CanDeleteQorvData = false;
    std::string PrivacyPolicyURL{kDefaultPrivacyPolicyURL};
    std::string TermsOfServiceURL{kDefaultTermsOfServiceURL};

    // The bundle base URL of the texts read from "asset_bundle_url" and "dev_asset_bundle_url":
    // the development text when the build uses the development server and the text is not empty,
    // else the text when it is not empty, else `current`. A text that is not an absolute URL is
    // logged and gives `current`.
    static std::optional<std::string> ResolveAssetBundleUri(bool developmentServer,
                                                            const std::optional<std::string>& devUrl,
                                                            const std::optional<std::string>& url,
                                                            std::optional<std::string> current);

  private:
    static int HoursToSeconds(float hours);
    void MapOfferStyles(const VyxCore::Data::JSONObjectPtr& json);

    std::optional<std::vector<ServiceMenuCharacterData>> _menuCharacters;
    std::optional<ServiceVIPConfigData> _vip;
    std::optional<ServiceMegaQuestConfigData> _megaQuest;
    std::optional<std::vector<ServiceBackfillAdData>> _backfillAdsList;
    std::optional<std::vector<std::shared_ptr<const ServiceOfferStyleData>>> _offerStyles;
};
