#include "game/ClientRoot.h"

#include <memory>

// Publisher SDK bridge.
#include "core/LoginReport.h"
#include "session/QorvGameObject.h"
// Minigame.
#include "events/MinigamePopup.h"
#include "events/MinigameResultPopup.h"
#include "events/ThreeCardMonteController.h"

#include "battle/AutoBattleButton.h"
#include "battle/AutoBattleEntry.h"
#include "battle/BoardView.h"
#include "battle/CombatAnimator.h"
#include "battle/CombatScreen.h"
#include "battle/ControlsNeighbours.h"
#include "heroes/HeroSquadBattlePopup.h"
#include "battle/DefeatPopup.h"
#include "battle/PostBattleSuggestionPopup.h"
#include "battle/RewardPopupNormalBattle.h"
#include "battle/VictoryPopup.h"
#include "cardviews/CardFilterPopup.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardRarityInfoPopup.h"
#include "cardviews/LeaderInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/DeckEntry.h"
#include "cardviews/MaxFusionPreviewPopup.h"
#include "cardviews/RecycleCardScroller.h"
#include "core/Restart.h"
#include "engine/SceneManager.h"
#include "game/MissionDetails.h"
#include "game/RegistryTable.h"
#include "game/ScreenSetup.h"
#include "game/SpriteLoadingTestSceneController.h"
#include "game/Startup.h"
#include "net/JsonConverter.h"
#include "ui/EditDeckPopup.h"
#include "ui/TScreenNames.h"
#include "ui/home/HomeTemplates.h"
#include "ui/home/HomeScene.h"
#include "ui/home/HomeSceneController.h"
#include "ui/PopupManager.h"
#include "rewards/RewardPopup.h"
#include "rewards/RevealCardsPopup.h"
#include "ui/HomePopups.h"
#include "rewards/DailyRewardsPopup.h"
#include "rewards/MailboxButton.h"
#include "rewards/InventoryButton.h"
#include "rewards/ItemsPopup.h"
#include "heroes/ResearchScreen.h"
#include "rewards/MailboxPopup.h"
#include "store/SlotMachinePopup.h"
#include "campaign/AdventurePopup.h"
#include "campaign/QuestsPopup.h"
#include "events/EventInfoPopup.h"
#include "events/EventPopups.h"
#include "guild/GuildPopups.h"
#include "core/Messenger.h"
// Guild managers: the SDK bridge.
#include "platform/QorvaneAPI.h"
// Guild chat: the chat popup and the chat button.
#include "guild/ChatPopup.h"
#include "guild/GuildChatButton.h"
#include "guild/GuildEventEntries.h"
#include "guild/GuildEventIsland.h"
#include "records/ServiceEventData.h"
// Guild popups: the guild battle through the arena and the game update after a failed feed.
#include "arena/ArenaManager.h"
#include "events/EventsNeighbours.h"
#include "guild/GuildBattles.h"
#include "responses/HeaderResponses.h"
#include "session/AppManager.h"
#include "store/VIPPassPopup.h"
#include "store/StoreHomeViews.h"
#include "core/Managers.h"
#include "ui/home/HudTemplates.h"
// Tutorials: their analytics events and the starter packs of the last "init".
#include "records/ServiceStarterPackData.h"
#include "services/AnalyticsManager.h"
// Performance reports and local notifications.
#include "game/NotificationSources.h"
#include "session/InitializationManager.h"
#include "tutorial/TutorialManager.h"
// The results of auto-battle batches.
#include "battle/BattleResultsPopup.h"
#include "battle/ResultsPopup.h"
#include "battle/RewardPopupAutoBattle.h"
#include "events/LTEManager.h"
// The auto-battle list popup, opened from the home screen, and the store's sale item popup.
#include "battle/AutoBattleListNeighbours.h"
#include "battle/AutoBattleListPopup.h"
#include "store/SaleItemPopup.h"
// Multi auto-battles.
#include "battle/MultiAutoBattlePopup.h"
// Push messaging and crash reports.
#include "engine/GameObject.h"
#include "services/PushCrashWrapper.h"
// The arena's versus, win-streak and opponent popups.
#include "arena/PvPOpponentPopup.h"
#include "arena/VSPopup.h"
#include "arena/WinStreakPopup.h"
// Leaderboard rows.
#include "arena/LeaderboardEntryView.h"
// League ranks and the player profile: the season rank view and the profile's views above its folder.
#include "arena/SFCRankView.h"
#include "game/PlayerProfilePopupSources.h"
#include "ui/PlayerProfilePopup.h"
// Quest dialogs and the quest toast.
#include "campaign/AchievementManager.h"
#include "ui/CharacterSpeechPopup.h"
#include "tutorial/IntroScene.h"
// Store navigation tracking: its "nav_actions" events.
#include "store/StoreManager.h"
// The battle manager's interrupted battle from the start-up reply.
#include "battle/CombatManager.h"
#include "responses/InitResponse.h"
#include "session/InitializationManager.h"
// Event views: the event cards, scoring, effect announcement and affected-cards popups.
#include "events/EventViewTemplates.h"
// Event claims and announcements: the claim, milestone, announcement and full-screen popups.
#include "events/EventClaimPopups.h"
// Art of sprites known by name only.
#include "assets/PartitionsManager.h"
#include "engine/UiSpriteView.h"
// Campaign islands: the missions their nodes show; the adventure islands' popup and its chapter tiles.
#include "campaign/AdventureIslandPopup.h"
#include "campaign/MapIslandMissions.h"
#include "campaign/MegaquestAnnouncementPopup.h"
// The mega quest: its milestone panel, tier offer confirmation, track and pass offer.
#include "campaign/MegaQuestRewardsContainer.h"
#include "rewards/MegaQuestMilestone.h"
#include "rewards/MegaQuestPassOffer.h"
#include "rewards/MegaQuestTierPurchase.h"
// The incomplete-deck warning that battle starts check first; the mission popup's deck check.
#include "campaign/BossSelectPopup.h"
#include "collection/IncompleteDeckPopup.h"
// Hero training: the hero squad screen and its leader training popups.
#include "heroes/HeroSquadScreen.h"
#include "events/FrippleBossSceneController.h"
// Hero squads: the squad bonuses popup and the tutorial's introduction.
#include "heroes/HeroSquadInfoPopup.h"
#include "heroes/HeroSquadIntroPopup.h"
#include "heroes/LeaderSalePopup.h"
// The deck screen: the deck and the collection, saved on leaving.
#include "collection/EditDeckScene.h"
// The deck editor as a popup, the deck selection and renaming popups.
#include "collection/DeckEditorPopup.h"
#include "collection/DeckSelectPopup.h"
// The collection archive and the buy-back of recycled cards.
#include "collection/CardArchivePopup.h"
#include "collection/RecoverRecycledCardPopup.h"
// Tutorial views: the leader selection, name entry and show intro, and the starter packs they show.
#include "tutorial/LeaderSelectView.h"
#include "tutorial/TutorialViewTemplates.h"
// The campaign map screen.
#include "campaign/MapSceneController.h"
// The rumble screen, its popups and the rumble button of the guild events popup.
#include "guild/war/GuildWarSceneController.h"
// The quests popup: its rows, tabs and their "nav_actions" events; the ad-boost quests' popup.
#include "campaign/QuestsPopup.h"
#include "campaign/WatchAdsPopup.h"
#include "campaign/LootBoosterPopup.h"
#include "store/OfferwallButton.h"
#include "ui/home/WatchAdsLootBoosterController.h"
#include "campaign/QuestMarkers.h"
#include "campaign/MegaQuestHomeButtons.h"
#include "ui/ShopPopup.h"
#include "engine/SceneManager.h"
// The mega quest outside the quests popup: home buttons, reminders and the token-boost badge.
#include "campaign/MegaQuestAnnouncements.h"
// The guild siege screen with its island, island choice, history and intro popups.
#include "guild/GuildSiegeSceneController.h"
// In-app purchases: their analytics sale start and finish.
#include "store/IapManager.h"
#include "game/PlatformServices.h"
// Research: the research screen's pods and the research popups.
#include "heroes/ResearchTemplates.h"
// The received-card popup the deck editor's tutorial shows its free card in.
#include "cardviews/CardReceivedPopup.h"
// The arena screen: the opponent, the fight, the win streak and the league status.
#include "arena/PvPLeaderboardPopup.h"
#include "arena/PvPSceneController.h"
// Leader choice: the leader select popup, the event requirement and fragment source popups and
// the rumble info popup.
#include "cardviews/FragmentSources.h"
#include "events/EventRequirementPopup.h"
#include "events/FragmentCallToActionPopup.h"
#include "guild/war/GuildWarInfoPopup.h"
#include "heroes/MasteryPopup.h"
#include "heroes/LeaderSelectPopup.h"
// Store item visuals
#include "cardviews/CardListPopup.h"
#include "store/BundleContentTemplates.h"
#include "ui/ShopCostDisplay.h"
// Rewarded ads: the ad manager's analytics events and crash keys, and the consent screen.
#include "store/AdConsentPopup.h"
#include "store/AdManager.h"
// Prizes: the slot machine's prize pool and the single prize card.
#include "rewards/PrizePoolPopup.h"
// The event details popup: its leaderboard rows and the rumble info popup.
#include "engine/Templates.h"
#include "records/PvpRankData.h"
// Store offer popups: loaded by name through the popup manager.
#include "store/BundleChoicePopup.h"
#include "store/CardpoolPopup.h"
#include "store/SaleBundleListAlternativePopup.h"
#include "store/SaleBundleListPopup.h"
#include "store/SaleDoubleBundleListPopup.h"
#include "store/ShopSliderPopup.h"
#include "store/StepBoxPopup.h"
#include "store/StepBoxTiersPopup.h"
#include "store/TieredIAPPopup.h"
#include "store/PurchasePrompt.h"
#include <type_traits>
#include "ui/RechargePopup.h"
#include "store/ShopSceneController.h"

namespace {

// The mission popup's deck check: the incomplete-deck warning.
class MissionDeckCheck : public IMissionDeckCheck {
  public:
    bool ShowIfDeckIsIncomplete() override { return IncompleteDeckPopup::ShowIfDeckIsIncomplete(); }
};

void RegisterMissingScreens() {
    for (int screen = 0; screen <= static_cast<int>(TScreen::None); ++screen) {
        const auto value = static_cast<TScreen>(screen);
        if (!TScreenNames::Has(value)) continue;
        const std::string name = *TScreenNames::Get(value);
        if (!engine::SceneManager::IsRegistered(name))
            engine::SceneManager::Register(name, [](engine::Scene&) {});
    }
}

}  // namespace

namespace {

// The mega quest pass offered alone: the store's bundle offer popup.
void ShowPassOffer(std::shared_ptr<ServiceStoreItemData> pass, const StoreNavigationData& navigation,
                   const std::string& description) {
    PopupManager* popups = Managers::Popup();
    if (auto* popup = pass && popups ? popups->GetOrLoadPopup<SaleBundleListPopup>() : nullptr)
        popup->Init(std::move(pass), navigation, description).Show();
}

}  // namespace

void ClientRoot::Install() {
    // The registry's table first: the boot scene creates the registry from it.
    RegistryTable::Install();
    Startup::RegisterScene();
    Restart::RegisterScenes();
    CombatScreen::RegisterScene();
    SpriteLoadingTestSceneController::RegisterScene();
    HomeScene::RegisterScene();
    ResearchSceneController::RegisterScene();
    // The campaign map screen.
    MapScene::RegisterScene();
    // Hero training: the hero squad screen and its leader training popups.
    HeroSquadSceneController::RegisterScene();
    // Hero squads: the squad bonuses popup and the tutorial's introduction.
    HeroSquadInfoPopup::RegisterTemplate();
    HeroSquadIntroPopup::RegisterTemplate();
    LeaderSalePopup::RegisterTemplate();
    // The deck screen: the deck and the collection, saved on leaving.
    EditDeckSceneController::RegisterScene();
    // The deck editor as a popup (under the editor's template), the deck selection and renaming.
    DeckEditorPopup::RegisterTemplate();
    // The editor's leader button: the leader popup changes the deck on the client only; the
    // editor saves the deck with its leader on leaving.
    DeckEditorPopup::PrepareLeaderPopup() = [](Popup& popup) {
        if (auto* leaders = dynamic_cast<LeaderSelectPopup*>(&popup)) leaders->SaveCommanderOnHide = false;
    };
    DeckSelectPopup::RegisterTemplate();
    DeckRenamePopup::RegisterTemplate();
    // The collection archive (the deck editor's archive buttons) and its buy-back popup.
    CardArchivePopup::RegisterTemplate();
    RecoverRecycledCardPopup::RegisterTemplate();
    CardArchivePopup::ActiveEvents() = [] {
        CardArchivePopup::EventList events;
        if (const LTEManager* lte = Managers::Events())
            for (const auto& event : lte->ActiveEvents()) events.push_back(event);
        return events;
    };
    // The rumble screen, its popups and the rumble button of the guild events popup.
    GuildWarScene::RegisterScene();
    GuildWarScene::RegisterTemplates();
    // The guild siege screen with its island, island choice, history and intro popups.
    GuildSiegeScene::RegisterScene();
    // The siege screen's rewards and rankings buttons open the event details popup on the siege.
    GuildSiegeSceneController::SetInfoPopupOpener([](std::shared_ptr<const ServiceEventData> event, int tab) -> Popup* {
        PopupManager* popups = Managers::Popup();
        EventInfoPopup* popup = popups ? popups->Load<EventInfoPopup>(EventInfoPopup::kTemplate) : nullptr;
        if (!popup) return nullptr;
        popup->Init(std::const_pointer_cast<ServiceEventData>(std::move(event)));
        popup->Show();
        popup->SelectTab(static_cast<EventInfoPopup::PopupTabs>(tab));
        return popup;
    });
    // Research: the research screen's pods and the research popups.
    researchtemplates::RegisterPopups();
    // The arena screen: the opponent, the fight, the win streak and the league status.
    PvPScene::RegisterScene();
    PvPLeaderboardPopup::RegisterTemplate();
    // The intro a new player sees once before the home screen.
    IntroSceneController::RegisterScene();
    // Minigame: the three-card shuffle screen, the offer and result popups.
    ThreeCardMonteController::RegisterScene();
    MinigamePopup::RegisterTemplate();
    MinigameResultPopup::RegisterTemplate();
    // The boss challenge screen.
    FrippleBossSceneController::RegisterScene();
    // Every other screen the navigation names loads as an empty scene until it has a view.
    RegisterMissingScreens();
    CardView::RegisterTemplates();
    CardInfoPopup::RegisterTemplate();
    CardRarityInfoPopup::RegisterTemplate();
    LeaderInfoPopup::RegisterTemplate();
    RecycleCardScroller::RegisterTemplate();
    CardFilterPopup::RegisterTemplate();
    DeckEntry::RegisterTemplate();
    EditDeckPopup::RegisterTemplate();
    MaxFusionPreviewPopup::RegisterTemplate();
    CombatAnimator::RegisterTemplates();
    BoardView::RegisterPlayTemplates();
    HudTemplates::Register();
    HomeTemplates::Register();
    EventNewsPopup::RegisterTemplate();
    EventInfoPopup::RegisterTemplate();
    VIPPassPopup::RegisterTemplate();
    QuestsPopup::RegisterTemplate();
    AdventurePopup::RegisterTemplate();
    ItemsPopup::RegisterTemplate();
    OptionsPopup::RegisterTemplate();
    DailyRewardsPopup::RegisterTemplate();
    MailboxPopup::RegisterTemplate();
    MailboxButton::RegisterComponentType();
    InventoryButton::RegisterComponentType();
    // Auto-battles: the button and the list's row.
    AutoBattleButton::RegisterComponentType();
    AutoBattleEntry::RegisterTemplate();
    SlotMachinePopup::RegisterTemplate();
    GuildPopups::RegisterTemplates();
    // Guild managers: the SDK bridge's guild broadcasts reach the event bus.
    platform::LocalQorvaneAPI::SetBridge([](const std::string& event) { Messenger::Broadcast(event); });
    // Guild chat: the chat popup's templates and the chat button the home places by name.
    ChatPopup::RegisterTemplates();
    GuildChatButton::RegisterComponentType();
    // The home's guild event island, placed by name.
    GuildEventIsland::RegisterComponentType();
    // The siege's countdown button, placed by name on the guild popup's siege teaser.
    GuildSiegeButton::RegisterComponentType();
    // Guild popups: the guild battle through the arena and the game update after a failed feed.
    GuildBattles::Install([](int userId, GuildBattles::Callback callback) {
        ArenaManager* arena = Managers::Arena();
        return arena && arena->StartGuildBattle(userId, std::move(callback));
    });
    GuildPopup::GameUpdate = [] {
        if (IEventsGameUpdate* update = IEventsGameUpdate::Current())
            engine::Forget(update->SendUpdate(engine::CancellationToken::None()));
    };
    // The battle's result popups, loaded by name through the popup manager.
    VictoryPopup::RegisterTemplate();
    DefeatPopup::RegisterTemplate();
    // Opened by no feature yet; loaded like any popup.
    RevealCardsPopup::RegisterTemplate();
    // The battle's reward popup with the choice to leave or fight on.
    RewardPopupNormalBattle::RegisterTemplate();
    // The results of auto-battle batches: their reward popup and the battle history popups.
    RewardPopupAutoBattle::RegisterTemplate();
    ResultsPopup::RegisterTemplates();
    BattleResultsPopup::SetPvPChallengeTest(
        [](const ServiceChallengeData* challenge) { return LTEManager::IsPvPChallengeEvent(challenge); });
    // Multi auto-battles: loaded by name through the popup manager by the mission popup, the event
    // details popup and the arena screen.
    AdventureMultiAutoBattlePopup::RegisterTemplate();
    EventMultiAutoBattlePopup::RegisterTemplate();
    PVPMultiAutoBattlePopup::RegisterTemplate();
    // The arena's versus, win-streak and opponent popups, loaded by name through the popup manager
    // by the arena screen.
    VSPopup::RegisterTemplate();
    WinStreakPopup::RegisterTemplate();
    PvPOpponentPopup::RegisterTemplate();
    // Leaderboard rows: the row every ranking list places, loaded by name.
    LeaderboardEntryView::RegisterTemplate();
    // League ranks and the player profile: the season rank view the league popup places, and the
    // profile's guild, event ranks, deck strip and leader portrait.
    SFCRankView::RegisterTemplate();
    PlayerProfilePopup::RegisterTemplate();
    static PlayerProfilePopupSources profileSources;
    IPlayerProfileSources::SetCurrent(&profileSources);
    // The profile's archive buttons open the collection archive on its cards or combos tab.
    PlayerProfilePopupSources::SetArchiveOpener([](int tab) {
        PopupManager* popups = Managers::Popup();
        CardArchivePopup* archive = popups ? popups->Load<CardArchivePopup>() : nullptr;
        if (!archive) return;
        archive->Init(static_cast<CardArchivePopup::Tab>(tab));
        archive->Show();
    });
    // The suggestion of a next step after a battle, opened by the screen the battle returns to.
    PostBattleSuggestionPopup::RegisterTemplate();
    HomeSceneController::SetStoredRewardPopup([](std::shared_ptr<ServiceRewardData> reward, const std::string& title) {
        PopupManager* popups = Managers::Popup();
        RewardPopup* popup = popups ? popups->Load<RewardPopup>() : nullptr;
        if (!popup) return static_cast<Popup*>(nullptr);
        popup->Init(std::move(reward), nullptr, true, "UI/quobbly_crate_open", title, true, true);
        popup->ShowOrQueue();
        return static_cast<Popup*>(popup);
    });
    // The battle's hero-squad bonus popup, opened from the board.
    HeroSquadBattlePopup::RegisterTemplate();
    BattlePopups::SetHeroSquadPopupLoader(
        [](const std::string& templateName, const std::string& opponentName, int challengeLevel) {
            PopupManager* popups = Managers::Popup();
            HeroSquadBattlePopup* popup = popups ? popups->Load<HeroSquadBattlePopup>(templateName) : nullptr;
            if (popup) popup->Init(opponentName, challengeLevel);
            return static_cast<Popup*>(popup);
        });
    HomeSceneController::SetDelayedQuit([] {
        if (AppManager* app = Managers::App()) app->DelayedQuit();
    });
    // The auto-battle list popup of the home screen, and the sale item popup its unlock offers.
    AutoBattleListPopup::RegisterTemplate();
    SaleItemPopup::RegisterTemplate();
    HomeSceneController::SetAutoBattleListPopupLoader([]() -> Popup* {
        PopupManager* popups = Managers::Popup();
        AutoBattleListPopup* popup = popups ? popups->GetOrLoadPopup<AutoBattleListPopup>() : nullptr;
        return popup ? &popup->Init() : nullptr;
    });
    AutoBattleListStore::SetSaleItemPopupLoader(
        [](std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation,
           const std::string& descOverride) -> Popup* {
            PopupManager* popups = Managers::Popup();
            SaleItemPopup* popup = popups ? popups->GetOrLoadPopup<SaleItemPopup>() : nullptr;
            return popup ? &popup->Init(std::move(item), navigation, descOverride) : nullptr;
        });
    // Quest dialogs and the quest toast: the quest manager loads them by name.
    CharacterSpeechPopup::RegisterTemplate();
    AchievementManager::RegisterQuestToastTemplate();
    // Tutorials: their analytics events and the starter packs of the last "init".
    TutorialManager::SetBasicEventSender([](const std::string& name, const AnalyticsArgs& args) {
        if (AnalyticsManager* analytics = Managers::Analytics()) analytics->SendBasicEvent(name, args);
    });
    TutorialManager::SetStarterPackSource([] {
        std::vector<int> packs;
        const InitializationManager* init = Managers::Initialization();
        if (!init || !init->LastResponse()) return packs;
        for (const auto& pack : init->LastResponse()->StarterPacks)
            if (pack) packs.push_back(pack->PackID);
        return packs;
    });
    // Store navigation tracking: its "nav_actions" events.
    StoreManager::SetBasicEventSender([](const std::string& name, const AnalyticsArgs& args) {
        if (AnalyticsManager* analytics = Managers::Analytics()) analytics->SendBasicEvent(name, args);
    });
    // The battle manager's interrupted battle: the start-up reply's, read when the manager starts.
    CombatManager::SetStartupReply([]() -> std::shared_ptr<const InitResponse> {
        const InitializationManager* init = Managers::Initialization();
        return init ? init->LastResponse() : nullptr;
    });
    // Event views: the event cards, scoring, effect announcement and affected-cards popups.
    EventViewTemplates::Register();
    // Event claims and announcements: the claim, milestone, announcement and full-screen popups.
    EventClaimTemplates::Register();
    // Art of sprites known by name only: the application's own collections.
    // The boot screen's own pictures are there before any manager.
    engine::SpriteView::SetArtByName([](const std::string& spriteName) -> engine::SpriteCollectionPtr {
        if (PartitionsManager::HasInstance()) {
            if (auto collection = PartitionsManager::Get().LoadLocalCollectionHolding(spriteName)) return collection;
        }
        return Startup::BootArtHolding(spriteName);
    });
    // Campaign islands: the missions their nodes show; the adventure islands' popup and its chapter tiles.
    MapIslandMissions::Install();
    AdventureIslandPopup::RegisterTemplate();
    ChapterButton::RegisterTemplate();
    ChapterSelectPopup::RegisterTemplate();
    // The mega quest: its milestone panel, tier offer confirmation, track, season announcement and
    // the pass offer in the store's bundle popup.
    MegaQuestMilestone::RegisterTemplate();
    MegaQuestTierPurchaseConfirmPopup::RegisterTemplate();
    MegaQuestRewardsContainer::RegisterTemplate();
    MegaquestAnnouncementPopup::RegisterTemplate();
    MegaQuestPassOffer::Set([](const StoreNavigationData& navigation, const std::string& description) {
        if (AnalyticsManager* analytics = Managers::Analytics()) analytics->SendBasicEvent("mega_quest_info_msg", {});
        const StoreManager* store = Managers::Store();
        auto pass = store ? store->MegaQuestPass() : nullptr;
        if (pass) ShowPassOffer(std::move(pass), navigation, description);
    });
    // The quests popup: its rows, tabs and their "nav_actions" events; the ad-boost quests' popup.
    QuestsPopup::RegisterTemplate();
    WatchAdsPopup::RegisterTemplate();
    WatchAdsPopup::SetVideoCheck([] {
        if (AdManager* ads = Managers::Ads()) ads->CheckRewardedVideo();
    });
    // The side menu's ad boost popups, loaded on first use and kept after hiding.
    LootBoosterPopup::RegisterTemplate();
    WatchAdsLootBoosterController::SetPopupLoaders(
        [](const std::string& context) -> Popup* {
            PopupManager* popups = Managers::Popup();
            WatchAdsPopup* popup = popups ? popups->Load<WatchAdsPopup>() : nullptr;
            if (!popup) return nullptr;
            popup->DontDestroyOnHide = true;
            return &popup->Init(context, std::nullopt);
        },
        [](const std::string& context) -> Popup* {
            PopupManager* popups = Managers::Popup();
            LootBoosterPopup* popup = popups ? popups->Load<LootBoosterPopup>() : nullptr;
            if (!popup) return nullptr;
            popup->DontDestroyOnHide = true;
            return &popup->Init(context);
        });
    // The home screen's offerwall button, beside its other offers.
    engine::SceneManager::AddSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != HomeSceneController::kSceneName) return;
        if (engine::GameObject* ui = engine::GameObject::FindByPath("/UIContainer"))
            OfferwallButton::Build(*ui, {8.6f, 0.4f, 0});
    });
    QuestsPopup::SetBasicEventSender([](const std::string& name, const AnalyticsArgs& args) {
        if (AnalyticsManager* analytics = Managers::Analytics()) analytics->SendBasicEvent(name, args);
    });
    // The quest buttons of the home screen and the map carry the quest markers.
    engine::SceneManager::AddSceneLoaded([](engine::Scene&, engine::LoadSceneMode) {
        for (const char* path : QuestMarkers::kButtonPaths)
            if (engine::GameObject* button = engine::GameObject::FindByPath(path)) QuestMarkers::AttachTo(*button);
    });
    // The home screen's two mega quest buttons, at the HUD's right edge.
    engine::SceneManager::AddSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != HomeSceneController::kSceneName) return;
        if (engine::GameObject* ui = engine::GameObject::FindByPath("/UIContainer")) MegaQuestHomeButtons::AttachTo(*ui);
    });
    // The mega quest outside the quests popup: home buttons, reminders and the token-boost badge,
    // whose pass offers are the store's bundle popups.
    MegaQuestOffers::Install({
        [] {
            const StoreManager* store = Managers::Store();
            return store ? store->MegaQuestPass() : nullptr;
        },
        [](const MegaQuestOffers::ItemPtr& pass, const StoreNavigationData& navigation,
           const std::string& description) { ShowPassOffer(pass, navigation, description); },
        [](const MegaQuestOffers::ItemPtr& pass, const MegaQuestOffers::ItemPtr& bundle,
           const StoreNavigationData& navigation) {
            PopupManager* popups = Managers::Popup();
            if (auto* popup = popups ? popups->GetOrLoadPopup<SaleDoubleBundleListPopup>() : nullptr)
                popup->Init(pass, bundle, navigation, false).Show();
        },
    });
    MegaQuestReminderPopup::RegisterTemplate();
    ShopPopup::SetAfterShowReminder([] { MegaQuestReminderPopup::ShowDaysLeftIfDue(); });
    MegaQuestRewardsContainer::SetProgressReminder(
        [](const ServiceMegaQuestData& megaQuest) { MegaQuestReminderPopup::ShowProgressComplete(megaQuest); });
    TokenBonus::SetBasicEventSender([](const std::string& name) {
        if (AnalyticsManager* analytics = Managers::Analytics()) analytics->SendBasicEvent(name, {});
    });
    // The incomplete-deck warning that battle starts check first; the mission popup's deck check.
    IncompleteDeckPopup::RegisterTemplate();
    BossSelectPopup::RegisterTemplate();
    static MissionDeckCheck deckCheck;
    IMissionDeckCheck::SetCurrent(&deckCheck);
    // The mission popup's reward card and leader taps: their detail popups.
    static MissionDetails missionDetails;
    IMissionDetails::SetCurrent(&missionDetails);
    // Tutorial views: the leader selection, name entry and show intro, and the starter packs of
    // the last "init" that the leader selection shows.
    TutorialViewTemplates::Register();
    LeaderSelectView::SetStarterPackSource([] {
        LeaderSelectView::StarterPacks packs;
        const InitializationManager* init = Managers::Initialization();
        if (!init || !init->LastResponse()) return packs;
        for (const auto& pack : init->LastResponse()->StarterPacks) packs.push_back(pack);
        return packs;
    });
    // The received-card popup the deck editor's tutorial shows its free card in.
    CardReceivedPopup::RegisterTemplate();
    // Leader choice: the leader select popup, loaded by name by the deck editor and opened by the
    // event requirement popup once it has hidden; where a mythic card's fragments are found, for the
    // card details; the rumble info popup.
    LeaderSelectPopup::RegisterTemplate();
    EventRequirementPopup::RegisterTemplate();
    EventRequirementPopup::SetLeaderSelectOpener([] {
        PopupManager* popups = Managers::Popup();
        if (LeaderSelectPopup* popup = popups ? popups->Load<LeaderSelectPopup>() : nullptr) popup->Init().Show();
    });
    FragmentCallToActionPopup::RegisterTemplate();
    fragmentsources::SetFiller(
        [](Popup* reuse, const std::string& templateName, const ServiceCardData& card,
           std::function<void()> onAction) -> Popup* {
            PopupManager* popups = Managers::Popup();
            auto* popup = reuse ? dynamic_cast<FragmentCallToActionPopup*>(reuse)
                                : (popups ? popups->Load<FragmentCallToActionPopup>(templateName) : nullptr);
            if (!popup) return nullptr;
            popup->Init(card, false, true);
            popup->setOnAction(std::move(onAction));
            return popup;
        });
    GuildWarInfoPopup::RegisterTemplate();
    // The combo mastery popup's help opens the same info popup with its forum link.
    MasteryPopup::SetInfoOpener([](const std::string& message, const std::string& linkText, const std::string& url) {
        PopupManager* popups = Managers::Popup();
        if (auto* info = popups ? popups->Load<GuildWarInfoPopup>() : nullptr) info->Init(message, linkText, url).Show();
    });
    PvPSceneController::SetLeaderSelect(
        []() -> Popup* {
            PopupManager* popups = Managers::Popup();
            LeaderSelectPopup* popup = popups ? popups->Load<LeaderSelectPopup>() : nullptr;
            return popup ? &popup->Init() : nullptr;
        },
        [](Popup& popup, int index) {
            if (auto* leaders = dynamic_cast<LeaderSelectPopup*>(&popup)) leaders->SelectLeader(index);
        });
    // Tutorial step display: the active tutorial named in crash reports.
    TutorialManager::SetCrashKeySetter([](const std::string& key, const std::string& value) {
        if (AnalyticsManager* analytics = Managers::Analytics()) analytics->SetExceptionReportCustomKey(key, value);
    });
    // Before anything else hears of a scene load: the popup layer adjusts the main camera.
    ScreenSetup::InstallMainCameras();
    auto installed = std::make_shared<bool>(false);
    engine::SceneManager::AddSceneLoaded([installed](engine::Scene&, engine::LoadSceneMode) {
        if (*installed) return;
        *installed = true;
        JsonConverterSetup::RegisterCustomConverters();
    });
    // In-app purchases: their analytics sale start and finish.
    IapManager::SetSaleReporters(
        [](const std::string& productID, int quantity) {
            if (AnalyticsManager* analytics = Managers::Analytics()) analytics->StartSale(productID, quantity);
        },
        [](const VerifyPurchaseResponse& reply, const platform::StoreProduct& product) {
            if (AnalyticsManager* analytics = Managers::Analytics()) analytics->FinishSale(reply, product);
        });
    // Store item visuals: the price widget's real-money prices, the pool list with its item tiles,
    // and the bundle content tiles, grid and scroller.
    ShopCostDisplay::SetPriceLookup([](const std::string& productID) {
        const IapManager* iap = Managers::IAP();
        if (!iap) return ShopCostDisplay::ProductPrice{"?", 0};
        return ShopCostDisplay::ProductPrice{iap->GetPurchasePrice(productID), iap->GetPurchasePriceValue(productID)};
    });
    ShopCostDisplay::RegisterTemplates();
    CardListPopup::RegisterTemplate();
    bundlecontent::RegisterTemplates();
    // Push messaging and crash reports: every boot scene brings a wrapper; the first one lives for
    // the whole process and a later one destroys itself.
    engine::SceneManager::AddSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() == Startup::kSceneName)
            engine::GameObject::Create("PushCrashWrapper").AddComponent<PushCrashWrapper>();
    });
    // Performance reports and local notifications: the delayed-call queue and the guild's and
    // the hero training's state.
    NotificationSources::Install();
    // Rewarded ads: the ad manager's analytics events and crash keys, and the consent screen.
    AdManager::SetBasicEventSender([](const std::string& name, const AnalyticsArgs& args) {
        if (AnalyticsManager* analytics = Managers::Analytics()) analytics->SendBasicEvent(name, args);
    });
    AdManager::SetCrashKeySetter([](const std::string& key, const std::string& value) {
        if (AnalyticsManager* analytics = Managers::Analytics()) analytics->SetExceptionReportCustomKey(key, value);
    });
    AdConsentPopup::RegisterTemplate();
    // Prizes: the slot machine's prize pool and the single prize card.
    PrizePoolPopup::RegisterTemplate();
    PrizeCardPopup::RegisterTemplate();
    // The event details popup: its ranking rows are the leaderboard's rows, and the rumble's
    // points explanation opens the rumble info popup.
    EventInfoPopup::SetRowMaker([](engine::GameObject& parent, const EventInfoPopup::RowSpec& spec) {
        engine::GameObject* row = engine::Templates::Instantiate(LeaderboardEntryView::kTemplate, &parent);
        auto* view = row ? row->GetComponent<LeaderboardEntryView>() : nullptr;
        if (!view) return row;
        if (spec.row)
            view->initialize(*spec.row, spec.event, false, spec.forGuildSiege, spec.victoryPointFormat);
        else if (spec.kind == EventInfoPopup::RowKind::Player)
            view->initializeForPlayer(spec.event);
        else
            view->initializeForPlayerGuild(spec.event, spec.victoryPointFormat);
        if (spec.row) view->IsPlayer(spec.isPlayer);
        return row;
    });
    EventInfoPopup::SetGuildWarInfoOpener(
        [](const std::string& message, const std::string& linkText, const std::string& url) -> Popup* {
            PopupManager* popups = Managers::Popup();
            auto* info = popups ? popups->Load<GuildWarInfoPopup>() : nullptr;
            if (info) info->Init(message, linkText, url).Show();
            return info;
        });
    // Publisher SDK bridge: every boot scene brings one; the first lives for the whole process and
    // a later one destroys itself. The registry's wait for logins reads its login.
    engine::SceneManager::AddSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() == Startup::kSceneName)
            engine::GameObject::Create("QorvGameObject").AddComponent<QorvGameObject>();
    });
    LoginReport::Set(&QorvGameObject::HasLogged);
    // The shop: its popup, tabs and item tiles; the popup manager opens it through the store.
    ShopPopup::Install();
    ShopPopup::RegisterTemplate();
    // Store offer popups: loaded by name through the popup manager.
    ShopSliderPopup::RegisterTemplate();
    BundleChoicePopup::RegisterTemplate();
    CardpoolPopup::RegisterTemplate();
    SaleBundleListPopup::RegisterTemplate();
    SaleBundleListAlternativePopup::RegisterTemplate();
    SaleDoubleBundleListPopup::RegisterTemplate();
    StepBoxTiersPopup::RegisterTemplate();
    StepBoxPopup::RegisterTemplate();
    TieredIAPPopup::RegisterTemplate();
    // The purchase prompt opens the offer popups through these: each loads its popup, initialises
    // it with the item and the visit, and shows it.
    const auto opener = []<typename T>(std::type_identity<T>) {
        return [](const PurchasePrompt::ItemPtr& item, const StoreNavigationData& navigation) {
            PopupManager* popups = Managers::Popup();
            T* popup = popups ? popups->Load<T>() : nullptr;
            if (!popup) return false;
            popup->Init(item, navigation);
            popup->Show();
            return true;
        };
    };
    PurchasePrompt::SetOpener(PurchasePrompt::kCardpoolPopup, opener(std::type_identity<CardpoolPopup>{}));
    PurchasePrompt::SetOpener(PurchasePrompt::kAlternativeBundleListPopup,
                              opener(std::type_identity<SaleBundleListAlternativePopup>{}));
    PurchasePrompt::SetOpener(PurchasePrompt::kBundleListPopup, opener(std::type_identity<SaleBundleListPopup>{}));
    PurchasePrompt::SetOpener(PurchasePrompt::kTieredIAPPopup, opener(std::type_identity<TieredIAPPopup>{}));
    PurchasePrompt::SetOpener(PurchasePrompt::kStepBoxPopup, opener(std::type_identity<StepBoxPopup>{}));
    // The choice popup is kept between showings: its views keep one handler each.
    PurchasePrompt::SetOpener(PurchasePrompt::kBundleChoicePopup,
                              [](const PurchasePrompt::ItemPtr& item, const StoreNavigationData& navigation) {
                                  PopupManager* popups = Managers::Popup();
                                  auto* popup = popups ? popups->GetOrLoadPopup<BundleChoicePopup>() : nullptr;
                                  if (!popup) return false;
                                  popup->Init(item, navigation);
                                  popup->Show();
                                  return true;
                              });
    PurchasePrompt::SetSliderOpener([](const PurchasePrompt::ItemPtr& item, const StoreNavigationData& navigation,
                                       int minimum, int maximum, int start,
                                       std::function<void(int, std::function<void()>)> onConfirm) {
        PopupManager* popups = Managers::Popup();
        auto* popup = popups ? popups->Load<ShopSliderPopup>() : nullptr;
        if (!popup) return false;
        popup->Init(navigation, item, minimum, maximum, start, true, "");
        const engine::Handle<ShopSliderPopup> slider(popup);
        popup->OnBuy.AddListener(*popup, [onConfirm, slider](ShopSliderPopup&, const PurchasePrompt::ItemPtr&,
                                                             int quantity) {
            onConfirm(quantity, [slider] {
                if (slider) slider->Hide();
            });
        });
        popup->Show();
        return true;
    });
    PurchasePrompt::SetLeaderOpener([](const PurchasePrompt::ItemPtr& item, const StoreNavigationData& navigation,
                                       std::shared_ptr<ServiceCardData> leader, const std::string& lockedMessage,
                                       std::function<void(PurchasePrompt::ItemPtr)> onBuy) {
        PopupManager* popups = Managers::Popup();
        auto* popup = popups ? popups->Load<LeaderSalePopup>() : nullptr;
        if (!popup || !leader) return false;
        popup->Init(navigation, *leader, item, lockedMessage);
        popup->OnBuyClick = [onBuy](const PurchasePrompt::ItemPtr& bought) {
            if (onBuy) onBuy(bought);
        };
        popup->Show();
        return true;
    });
    // The card pool's completion card opens in the single prize card popup.
    CardpoolPopup::SetPrizeCardOpener([](int cardID, const std::string& title, const std::string& message) {
        PopupManager* popups = Managers::Popup();
        if (auto* popup = popups ? popups->Load<PrizeCardPopup>() : nullptr) popup->Init(cardID, title, message).Show();
    });
    // The gem refill of energy and stamina asks the store; its inventory button opens the items.
    RechargePopup::SetRecharger([](bool stamina, std::function<void()> finished) {
        StoreManager* store = Managers::Store();
        if (!store) {
            if (finished) finished();
            return;
        }
        auto done = [finished](VerifyPurchaseResponse&) {
            if (finished) finished();
        };
        if (stamina)
            store->RechargeStamina(done);
        else
            store->RechargeEnergy(done);
    });
    // The full-screen shop: nothing navigates there, but its scene is there for whoever does.
    ShopSceneController::RegisterScene();
    RechargePopup::SetInventoryOpener([] {
        PopupManager* popups = Managers::Popup();
        if (auto* items = popups ? popups->Load<ItemsPopup>() : nullptr) items->Init().Show();
    });
    // Platform services: the web store, settings, the developer scene and bug reports.
    PlatformServices::Install();
    // The VIP pass offer, the VIP rank popup the rank bars open, and the home screen's store views.
    StoreHomeViews::RegisterTemplates();
    engine::SceneManager::AddSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != HomeSceneController::kSceneName) return;
        if (engine::GameObject* ui = engine::GameObject::FindByPath("/UIContainer")) StoreHomeViews::AttachTo(*ui);
    });
}
