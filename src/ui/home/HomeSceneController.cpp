/*
 * Takes the home screen from its first frame to ready. StartScene adds the listeners, hides or
 * arranges islands, may wait for the clouds asset and then gives the islands their taps and art.
 * SCREEN_INITIALIZED separately starts StartRoutine, which runs rewards, popups and announcements
 * one after another, applies the screen parameters and broadcasts SCENE_READY. The two meet in
 * showEventNewsPopup, which StartScene has decided and StartRoutine uses up. Managers and
 * neighbours are looked up where they are used, and a missing one skips its step or turns its
 * feature off.
 */
#include "ui/home/HomeSceneController.h"

#include <algorithm>
#include <cctype>

#include "assets/AssetBundleManager.h"
#include "core/InterfaceSlots.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/VyxDebug.h"
#include "engine/Camera.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/TemplateDocument.h"
#include "engine/Templates.h"
#include "net/TimeManager.h"
#include "platform/QorvaneAPI.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceStoreItemData.h"
#include "records/TutorialStepData.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/home/HomeNeighbours.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace {

// An empty text is blank too, since all_of holds for an empty range. Taking each character as
// unsigned char keeps isspace defined for bytes above 127, as in UTF-8 text.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Null without a player manager, so callers test the result before reading a setting. The shared
// pointer keeps the record alive for as long as the caller holds it.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

// Without a tutorial manager this is false, so StartScene then falls back to the first-time
// layout.
bool TutorialComplete(int tutorialID) {
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    return tutorial && tutorial->IsTutorialComplete(tutorialID);
}

// A missing tutorial manager counts as not active, so the wait in StartRoutine ends instead of
// holding the startup queue.
bool TutorialActive() {
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    return tutorial && tutorial->IsActive();
}

bool FirstCombatComplete() {
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    return tutorial && tutorial->IsFirstCombatTutorialComplete();
}

bool PlayerHasGuild() {
    const IHomeGuild* guild = IHomeGuild::Current();
    return guild && guild->PlayerHasGuild();
}

// Lives at file level, apart from any one controller. While it is unset, ShowStoredReward gives
// null and the reward steps end without waiting.
HookSlot<Popup*(std::shared_ptr<ServiceRewardData>, const std::string&)> storedRewardHook(
    "HomeSceneController::SetStoredRewardPopup");

// A routine of a manager that is not there counts as ended at once.
engine::Routine Nothing() {
    // This statement makes the function a coroutine, so it can stand opposite a real routine in
    // the conditionals of StartRoutine.
    co_return;
}

}  // namespace

void HomeSceneController::Start() {
    // The task is not awaited, so Start can return while StartScene is still waiting for the
    // clouds asset.
    StartScene();
}

void HomeSceneController::OnDestroy() {
    // Cancels a clouds load still in flight. The pointer is null if the listeners were never
    // added, and the reset below is what StartScene looks for when it resumes.
    if (cancellation_) cancellation_->Cancel();
    cancellation_.reset();
    // The store may have gone since the listeners were added, so it is looked up again; without it
    // there is nothing to remove them from.
    if (IHomeStore* store = IHomeStore::Current())
        for (int id : storeListeners_) store->DisplayStoreItemEvent().RemoveListener(id);
    storeListeners_.clear();
}

void HomeSceneController::AddListeners() {
    Messenger::AddListener("SCREEN_INITIALIZED", this, &HomeSceneController::OnScreenInitialized);
    Messenger::AddListener<>("SCREEN_LOADED", Watch(), [] {});
    Messenger::AddListener("BACK_BUTTON_PRESSED", this, &HomeSceneController::ShowExitPopup);
    Messenger::AddListener("TUTORIAL_ACTION", this, &HomeSceneController::OnTutorialAction);
    Messenger::AddListener("TUTORIAL_DEACTIVATED", this, &HomeSceneController::EndTutorial);
    Messenger::AddListener("DISPLAY_QORV_PANEL", this, &HomeSceneController::ShowQorvPopup);
    Messenger::AddListener<>("SHOW_GUILD_POPUP", Watch(), [] {
        if (IHomeGuilds* guilds = IHomeGuilds::Current()) guilds->ShowGuildPopup();
    });
    Messenger::AddListener<>("SHOW_INVENTORY_POPUP", Watch(), [this] { ShowItemsPopup(); });
    Messenger::AddListener<int>("SHOW_CHALLENGES", Watch(),
                                [this](int eventID) { ShowChallengesPopup(eventID); });
    Messenger::AddListener("GO_TO_GUILD_WAR", this, &HomeSceneController::GoToGuildWar);
    Messenger::AddListener("GO_TO_GUILD_SIEGE", this, &HomeSceneController::GoToGuildSiege);
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &HomeSceneController::OnPlayerUpdate);
    Messenger::AddListener("ACHIEVEMENTS_UPDATED", this, &HomeSceneController::OnPlayerUpdate);
    Messenger::AddListener("ITEM_INVENTORY_UPDATED", this, &HomeSceneController::RefreshSlotMachineButton);
    // The ids are kept because OnDestroy removes these listeners by id.
    if (IHomeStore* store = IHomeStore::Current())
        storeListeners_.push_back(store->DisplayStoreItemEvent().AddListener(
            *this, [this](int id, const StoreNavigationData& navigation) { GoToStoreItem(id, navigation); }));
    if (IHomeSlotMachine* slots = IHomeSlotMachine::Current())
        slots->SlotMachineDataUpdated().AddListener(*this, [this] { RefreshSlotMachineButton(); });
    // StartScene dereferences this for the token of the clouds load, so it has to exist before
    // that point.
    cancellation_ = std::make_unique<engine::CancellationTokenSource>();
}

engine::Task<void> HomeSceneController::StartScene() {
    // Taken before the first wait and kept in the coroutine's own frame, so it can be asked after
    // the wait without touching a member of a controller that may be gone.
    const engine::LifetimeWatch alive = Watch();
    AddListeners();
    _islands.clear();
    for (MainMenuIslandView* island : engine::GameObject::FindObjectsOfType<MainMenuIslandView>(true))
        _islands.emplace_back(island);

    // First-time layout: until the first two tutorials are done the islands stand in their slots.
    const bool layoutComplete = TutorialComplete(1) && TutorialComplete(2);
    if (!layoutComplete) {
        for (auto& island : _islands) {
            // The scene gives slots to the adventure and deck islands. An island without one stays
            // in its row and disappears with the strip, which is switched off below.
            engine::GameObject* slot = island ? island->FTUESlot() : nullptr;
            if (!slot) continue;
            island->gameObject().SetParent(slot, false);
            // Puts the island exactly on its slot, dropping the offset it had in its row.
            island->gameObject().transform().SetLocalPosition({0, 0, 0});
        }
        if (BackgroundScroller) BackgroundScroller->gameObject().SetActive(false);
    }
    if (UIContainer) UIContainer->SetActive(layoutComplete);

    // Covers a player who finished the first combat but not tutorial 2. layoutComplete was read
    // earlier, so this visit keeps the first-time layout even though the tutorial is completed
    // here.
    if (FirstCombatComplete() && !TutorialComplete(2)) {
        if (IHomeTutorial* tutorial = IHomeTutorial::Current()) {
            tutorial->AutoCompleteTutorial(2);
            tutorial->OfferEvent(TutorialEvents::SCENE_OPEN, std::string(kSceneName));
        }
    }
    if (platform::QorvaneAPI* sdk = platform::QorvaneAPI::Current(); sdk && sdk->IsReady())
        if (platform::QorvaneMobile* mobile = sdk->Mobile()) mobile->HideFloatingButton();

    if (guildButton) {
        // Both handlers capture nothing and look the guild manager up at the tap, so they stay
        // valid when it registers late or goes away.
        guildButton->OnAction = [] {
            if (IHomeGuilds* guilds = IHomeGuilds::Current()) guilds->ShowGuildPopup();
        };
        guildButton->OnNoGuildAction = [] {
            if (IHomeGuilds* guilds = IHomeGuilds::Current()) guilds->ShowJoinGuildPopup();
        };
    }

    // This copy of the shared pointer is held across the wait below and keeps the references taken
    // into the config valid.
    const auto config = Config();
    const PlayerManager* player = Managers::Player();
    if (_limitedAdventureIsland) {
        const IHomeMissions* missions = IHomeMissions::Current();
        const std::string track = missions ? missions->LimitedAdventureTrackID() : std::string();
        // A track ID made up of spaces counts as no track, so the island is hidden for it as for
        // an empty one.
        _limitedAdventureIsland->gameObject().SetActive(!track.empty() && !Blank(track));
    }
    if (_guildsIsland && !(config && config->GuildIslandEnabled))
        _guildsIsland->gameObject().SetActive(false);
    // Reaching the unlock level shows the island, and so does FeatureLevelLocks at any level. With
    // an unlock level of 10, a level 5 player sees it just when FeatureLevelLocks is on. Without a
    // config it is hidden.
    if (_guildEventsIsland && !((player && config && player->Level() >= config->GuildUnlockLevel) ||
                                (config && config->FeatureLevelLocks)))
        _guildEventsIsland->gameObject().SetActive(false);
    if (_swoleIsland) {
        const IHomeEventNews* events = IHomeEventNews::Current();
        const IHomeSquads* squads = IHomeSquads::Current();
        // Both a current squad event and an unlocked squad are needed; a missing manager hides the
        // island as well.
        if (!(events && events->CurrentHeroSquadEvent() && squads && squads->IsSquadUnlocked()))
            _swoleIsland->gameObject().SetActive(false);
    }
    // InitIslands reads this active state later and leaves the island alone when it is off.
    if (_eventsIsland) _eventsIsland->gameObject().SetActive(layoutComplete);

    if (Ostrolux::AssetBundleManager* assets = Managers::Assets())
        StartCoroutine(assets->PromptAndDownloadBundles());

    // Has to come before the clouds wait: the SCREEN_INITIALIZED listener is already in place, so
    // StartRoutine may begin during that wait and read the result.
    DecideEventNews();

    if (_watchAdsLootBoosterController) _watchAdsLootBoosterController->Init("Home Screen");
    LoadIslandOverlays();
    LoadCharacters();

    // Configured art needs tutorials 1, 2 and 3; the island layout needs just the first two. A
    // player between the two stages gets the strip with the islands' default art.
    const bool homeArtComplete = layoutComplete && TutorialComplete(3);
    // Stays empty when no clouds are configured or the load gives nothing, and is passed to the
    // islands in that state.
    std::string lockedGraphic;
    if (homeArtComplete && config) {
        PopulateBackground(config->HomeScreenBackgroundPrefab);
        // A reference into the config, read again after the wait to build the template name.
        const auto& clouds = config->HomeScreenClouds;
        Ostrolux::AssetBundleManager* assets = Managers::Assets();
        if (assets && clouds && clouds->assetName && !clouds->assetName->empty()) {
            engine::Task<std::shared_ptr<engine::TemplateAsset>> loading =
                assets->LoadAsset<engine::TemplateAsset>(*clouds->assetName, clouds->assetBundleID, false,
                                                         cancellation_->Token());
            std::shared_ptr<engine::TemplateAsset> cloudsTemplate = co_await loading;
            // The watch is asked first, because cancellation_ is a member and may not be read once
            // the controller is destroyed. A null source means OnDestroy has run. In each case the
            // remaining setup is skipped.
            if (!alive.Alive() || !cancellation_ || cancellation_->IsCancellationRequested()) co_return;
            if (cloudsTemplate) {
                // The islands copy the clouds by template name.
                lockedGraphic = std::string(kLockedGraphicPrefix) + *clouds->assetName;
                // The template has to be registered before InitIslands hands its name to the
                // islands.
                engine::Templates::Register(lockedGraphic, cloudsTemplate->document);
            }
        }
    }

    // Comes after the clouds wait because Init takes the locked graphic's name. The islands
    // receive their tap handlers here, so none is set while the asset loads.
    InitIslands(homeArtComplete, lockedGraphic);
    // SizeStrip dereferences the scroller without a test, so this check is its precondition. It
    // also leaves out the strip hidden by the first-time layout.
    if (BackgroundScroller && BackgroundScroller->gameObject().activeSelf()) SizeStrip();

    newFeaturesUnlocked = false;
    RefreshSlotMachineButton();
    if (IScreenSegments* segments = IScreenSegments::Current()) {
        segments->MarkSegmentActive("startup");
        segments->MarkSegmentDormant("startup");
        segments->MarkSegmentActive("full_session");
    }
    // Set last, so it stays false during the clouds wait and when the setup was broken off there.
    sceneStarted_ = true;
}

void HomeSceneController::DecideEventNews() {
    const IHomeEventNews* events = IHomeEventNews::Current();
    const ScreenManager* screens = Managers::Screen();
    // The news is considered after the first combat, with events to show, and on arrival from the
    // Start screen. Returning from another screen therefore does not bring it up.
    showEventNewsPopup = FirstCombatComplete() && events && !events->GetEventIslandEvents().empty() &&
                         screens && screens->PreviousScreen() == TScreen::Start &&
                         events->ShouldDisplayEvents();
    if (!showEventNewsPopup) return;
    const auto config = Config();
    // Compared with a clock in seconds, so the fallback of 21600 is six hours.
    const std::int64_t threshold = config ? config->SpecialEventsPopupThreshold : 21600;
    const std::string stored = engine::PlayerPrefs::GetString(kLastEventPopupKey, "");
    std::int64_t last = 0;
    if (!stored.empty()) {
        try {
            last = std::stoll(stored);
        } catch (const std::exception&) {
            // Text that is no number, or one too large for 64 bits, is treated like a popup that
            // was never shown.
            last = 0;
        }
    }
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    // Inside the threshold the popup needs an unseen event; after it the popup shows regardless.
    // With a last time of 100000 and a threshold of 21600, 110000 is below 121600 and asks for an
    // unseen event, while 121600 does not. Without a clock, now is 0 and normally falls inside the
    // threshold.
    if (now < last + threshold) showEventNewsPopup = events->HasAnUnseenEvent();
}

void HomeSceneController::InitIslands(bool homeArtComplete, const std::string& lockedGraphic) {
    const auto config = Config();
    const IHomeMissions* missions = IHomeMissions::Current();
    struct Entry {
        MainMenuIslandView* island;
        const char* feature;
        void (HomeSceneController::*onTap)();
        const std::optional<ServiceAssetPrefabData>* art;
    };
    // Stands for "no art" in the table, so an entry's art pointer is never null and can be
    // dereferenced untested. The other pointers lead into config, which the local shared pointer
    // keeps alive for the whole method.
    static const std::optional<ServiceAssetPrefabData> none;
    auto art = [&config](std::optional<ServiceAssetPrefabData> ServiceConfigData::*field) {
        return config ? &((*config).*field) : &none;
    };
    const bool guildIsland = config && config->GuildIslandEnabled;
    // One row per island: the view, its feature key, its tap method and its art setting. A null
    // tap method marks the guilds island, whose tap is handled differently below.
    const Entry entries[] = {
        {_researchIsland.get(), "research", &HomeSceneController::GoToResearch,
         art(&ServiceConfigData::HomeResearchsAsset)},
        {_editDeckIsland.get(), "deck", &HomeSceneController::GoToEditDeck,
         art(&ServiceConfigData::HomeEditDeckAsset)},
        {_adventureIsland.get(), "adventure", &HomeSceneController::OnAdventureClick,
         art(&ServiceConfigData::HomeAdventureAsset)},
        {_limitedAdventureIsland.get(), "adventure_limited", &HomeSceneController::OnLimitedAdventureClick,
         art(&ServiceConfigData::HomeLimitedAdventureAsset)},
        {_shopIsland.get(), "shop", &HomeSceneController::GoToShop, art(&ServiceConfigData::HomeShopAsset)},
        {_arenaIsland.get(), "arena", &HomeSceneController::GoToPvP, art(&ServiceConfigData::HomeArenaAsset)},
        {_swoleIsland.get(), "swoleclub", &HomeSceneController::GoToHeroSquad,
         art(&ServiceConfigData::HomeHeroSquadAsset)},
        {_guildsIsland.get(), "guilds", nullptr,
         guildIsland ? art(&ServiceConfigData::HomeGuildAsset) : &none},
        {_guildEventsIsland.get(), "guildevents", &HomeSceneController::GoToGuildPopup,
         art(&ServiceConfigData::HomeGuildEventAsset)},
    };
    const engine::LifetimeWatch alive = Watch();
    for (const Entry& entry : entries) {
        if (!entry.island) continue;
        std::function<void()> onTap;
        if (entry.onTap) {
            // The island keeps this closure, which may be called after the controller is gone. The
            // watch is captured by value and asked before this is used.
            onTap = [this, alive, method = entry.onTap] {
                if (alive.Alive()) (this->*method)();
            };
        } else {
            // The guilds island stands in for the side menu's guild button, so its tap goes
            // through that button and reaches the handlers StartScene gave it.
            onTap = [this, alive] {
                if (alive.Alive() && guildButton) guildButton->OnTap();
            };
        }
        // Just the limited adventure island takes its name from the running track; the others get
        // an empty override.
        const std::string nameOverride = entry.island == _limitedAdventureIsland.get() && missions
                                             ? missions->LimitedAdventureTrackName()
                                             : "";
        entry.island->Init(entry.feature, std::move(onTap), nameOverride, lockedGraphic);
        const bool configured = entry.art->has_value() && (*entry.art)->assetName;
        // Configured art is loaded once the home art is unlocked. Otherwise the island keeps its
        // default sprite and its lock status is refreshed here directly.
        if (homeArtComplete && configured) {
            std::function<void(engine::GameObject*)> onLoaded;
            if (entry.island == _adventureIsland.get()) {
                // Moves the two characters from the default sprite onto the loaded art, when that
                // art arrives. If it has no "Sprite" object, they stay where they are.
                onLoaded = [this, alive](engine::GameObject* loaded) {
                    if (!alive.Alive() || !loaded) return;
                    engine::GameObject* sprite = loaded->Find("Sprite");
                    if (!sprite) return;
                    if (_character1) _character1->gameObject().SetParent(sprite, false);
                    if (_character2) _character2->gameObject().SetParent(sprite, false);
                };
            }
            entry.island->Load(*entry.art, std::move(onLoaded));
        } else {
            entry.island->RefreshLockStatus();
            if (entry.island == _adventureIsland.get()) {
                if (engine::GameObject* sprite = entry.island->DefaultSpriteTransform()) {
                    if (_character1) _character1->gameObject().SetParent(sprite, false);
                    if (_character2) _character2->gameObject().SetParent(sprite, false);
                }
            }
            // Follows RefreshLockStatus because it copies the island's IsLocked to the guild
            // button.
            if (entry.island == _guildsIsland.get()) SyncGuildButtonToIsland();
        }
    }
    // Kept out of the table because it takes no configured art and goes through Load even when the
    // home art is still locked. An inactive island, as in the first-time layout, is skipped.
    if (_eventsIsland && _eventsIsland->gameObject().activeSelf()) {
        _eventsIsland->Init(
            "events_island",
            [this, alive] {
                if (alive.Alive()) ShowEventPopup();
            },
            "", lockedGraphic);
        _eventsIsland->Load(std::nullopt, {});
    }
}

// Copies one way, from island to button, so it has to be called again after the island's lock
// changes.
void HomeSceneController::SyncGuildButtonToIsland() {
    if (guildButton && _guildsIsland) guildButton->SetLocked(_guildsIsland->IsLocked);
}

void HomeSceneController::SizeStrip() {
    // The rows are laid out first because their inner widths are read below, and islands hidden by
    // StartScene no longer count towards them.
    if (_upperIslandRow) _upperIslandRow->Refresh();
    if (_lowerIslandRow) _lowerIslandRow->Refresh();
    float visible = 0;
    if (const engine::Camera* camera = engine::Camera::main()) {
        const float left = camera->ScreenToWorldPoint({0, 0, 0}).x;
        const float right = camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0, 0}).x;
        // The screen's width in world units, cut to the share the strip may fill. Without a main
        // camera it stays 0.
        visible = (right - left) * kVisibleShare;
    }
    float content = 0;
    if (_upperIslandRow) content = std::max(content, _upperIslandRow->innerWidth());
    if (_lowerIslandRow) content = std::max(content, _lowerIslandRow->innerWidth());
    // Widens content that nearly matches the visible length, leaving it larger than the view. With
    // a growth of 1 and a view of 16, content of 15.5 becomes 16.5 and 16.3 becomes 17.3, while 18
    // stays as it is.
    if (std::abs(content - visible) < kStripGrowth) content += kStripGrowth;
    engine::ScrollArea& strip = *BackgroundScroller;
    strip.SetVisibleLength(visible);
    strip.SetContentLength(content);
    const engine::Vector3 at = strip.gameObject().transform().localPosition();
    // Moves the strip by half the overflow: content of 20 in a view of 14 gives 3. Content
    // narrower than the view leaves it at 0.
    const float x = visible > content ? 0.0f : (content - visible) / 2;
    strip.gameObject().transform().SetLocalPosition({x, at.y, at.z});
    strip.onScroll.AddListener(*this, [this](float) {
        if (BackgroundScroller) OnMenuScroll(*BackgroundScroller);
    });
    // Starts the strip in the middle. The direct call below then applies the scroll handler to
    // that position without waiting for a first drag.
    strip.SetValue(0.5f, false);
    OnMenuScroll(strip);
}

void HomeSceneController::OnScreenInitialized() {
    StartCoroutine(StartRoutine());
}

// Names the popup that is holding up startup. The answer is empty before the queue starts, once
// the scene is ready, and when no popup is up.
std::string HomeSceneController::StartupWaitingPopup() const {
    if (!queueRunning_ || sceneReady_) return {};
    const PopupManager* popups = Managers::Popup();
    if (!popups) return {};
    const std::vector<Popup*> visible = popups->visiblePopups();
    // The last visible popup is taken as the top one, and it counts only in the Visible state, not
    // in any other state it passes through.
    if (visible.empty() || visible.back()->State != Popup::TState::Visible) return {};
    const Popup& top = *visible.back();
    return logtext::PlainTypeName(typeid(top));
}

// Yielding each step's handle makes the next step wait until the previous one has ended, so the
// popups come one at a time in this order. Managers are looked up again after a wait, since one
// may have gone or registered meanwhile.
engine::Routine HomeSceneController::StartRoutine() {
    queueRunning_ = true;
    engine::RoutineHandle step = StartCoroutine(CheckInitRewards());
    co_yield step;
    step = StartCoroutine(CheckOfferwallRewards());
    co_yield step;
    IHomeQuests* quests = IHomeQuests::Current();
    step = StartCoroutine(quests ? quests->ShowCompletedAchievements() : Nothing());
    co_yield step;

    PlayerManager* player = Managers::Player();
    // Players with more than 5 XP who pass CheckCoppa wait here for a running tutorial to end; for
    // others the queue goes straight on.
    if (player && player->XP() > 5 && player->CheckCoppa()) {
        engine::WaitWhile tutorialRuns([] { return TutorialActive(); });
        co_yield tutorialRuns;
    }
    IHomeLoginBonus* loginBonus = IHomeLoginBonus::Current();
    step = StartCoroutine(loginBonus ? loginBonus->ShowLoginBonus() : Nothing());
    co_yield step;

    IHomeEventNews* events = IHomeEventNews::Current();
    step = StartCoroutine(events ? events->ShowCompleteMilestoneRewards(-1, false) : Nothing());
    co_yield step;
    events = IHomeEventNews::Current();
    step = StartCoroutine(events ? events->ShowCompleteEventRewards() : Nothing());
    co_yield step;
    DeckManager* decks = Managers::Deck();
    step = StartCoroutine(decks ? decks->ShowLeaderUnlock({}) : Nothing());
    co_yield step;
    events = IHomeEventNews::Current();
    step = StartCoroutine(events ? events->ShowFullScreenEventPopup() : Nothing());
    co_yield step;
    ItemManager* items = Managers::Items();
    step = StartCoroutine(items ? items->ShowRewardChoices() : Nothing());
    co_yield step;

    // Unclaimed purchases are handled on both paths: after the news popup hides, by its handler,
    // or at once in the other branch for players of level 2 and up.
    if (showEventNewsPopup) {
        step = StartCoroutine(ShowEventPopupAndWait());
        co_yield step;
        // Used up here, so a second SCREEN_INITIALIZED does not show the news again.
        showEventNewsPopup = false;
    } else {
        player = Managers::Player();
        if (player && player->Level() >= 2)
            if (IHomeStore* store = IHomeStore::Current()) store->ProcessUnclaimedPurchases();
    }
    co_yield engine::NextFrame{};

    // Placed after the queued rewards and news, so a popup or screen asked for by a parameter does
    // not compete with them.
    ApplyScreenParameters();
    CheckVIPPassExpiry();

    step = StartCoroutine(unlockFeatures());
    co_yield step;
    events = IHomeEventNews::Current();
    step = StartCoroutine(events ? events->CheckAnnouncements() : Nothing());
    co_yield step;
    // Read after the long waits above, so the settings are those in force now.
    const auto config = Config();
    if (config && config->BGEAnnouncementEnabled) {
        events = IHomeEventNews::Current();
        step = StartCoroutine(events ? events->CheckBGEAnnouncement() : Nothing());
        co_yield step;
    }
    if (config && config->MegaquestAnnouncementEnabled) {
        events = IHomeEventNews::Current();
        step = StartCoroutine(events ? events->CheckMegaQuestAnnouncement() : Nothing());
        co_yield step;
    }

    // A second SCREEN_INITIALIZED runs this routine again; the flag keeps it from starting a
    // second timer loop.
    if (!timerStarted_) {
        timerStarted_ = true;
        StartCoroutine(TimerLoop());
    }
    // Set before the broadcast, so a listener to SCENE_READY already finds the scene ready.
    sceneReady_ = true;
    Messenger::Broadcast("SCENE_READY");
    co_yield engine::NextFrame{};

    IHomeStore* store = IHomeStore::Current();
    if (store) store->CheckForOfferDisplay();
    if (PlayerHasGuild()) {
        IHomeGuilds* guilds = IHomeGuilds::Current();
        // Chat connects by itself when it is enabled and not yet connected, unless the config
        // leaves connecting to the player.
        if (guilds && guilds->OwnChatEnabled() && !guilds->ChatConnected() &&
            !(config && config->ManualChatConnectionEnabled))
            guilds->ConnectChat();
        const ScreenManager* screens = Managers::Screen();
        const TScreen previous = screens ? screens->PreviousScreen() : TScreen::None;
        // A player coming back from a siege or guild war lands on the guild events popup again.
        if (guilds && (previous == TScreen::GuildSiege || previous == TScreen::GuildWar))
            guilds->ShowGuildEventsPopup();
    }
}

void HomeSceneController::ApplyScreenParameters() {
    const ScreenManager* screens = Managers::Screen();
    if (!screens || !screens->ScreenParams()) return;
    // Works on a copy, because the actions below can change screens and with them the stored
    // parameters, while the lookup at the end still needs its iterator. The tests are independent,
    // so several keys can act in one visit.
    const ScreenManager::ScreenParameters params = *screens->ScreenParams();
    if (params.contains("shop")) GoToShop();
    if (params.contains("DISPLAY_QORV_PANEL")) StartCoroutine(QorvPopupRoutine());
    if (params.contains("SHOW_GUILD_POPUP"))
        if (IHomeGuilds* guilds = IHomeGuilds::Current()) guilds->ShowGuildPopup();
    if (params.contains("SHOW_INVENTORY_POPUP")) ShowItemsPopup();
    if (params.contains("GO_TO_GUILD_WAR")) GoToGuildWar();
    if (params.contains("DISPLAY_ACHIEVEMENTS_POPUP")) ShowQuestsPopup();
    if (auto challenge = params.find("SHOW_CHALLENGES"); challenge != params.end())
        ShowChallengeParameter(challenge->second);
}

void HomeSceneController::ShowChallengeParameter(const std::string& value) {
    int id = 0;
    std::size_t used = 0;
    try {
        id = std::stoi(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole text has to be a number. "12" uses both characters and gives 12; "12a" uses two of
    // three and opens the general challenges popup, as does an empty text, for which stoi throws.
    if (used == 0 || used != value.size()) {
        ShowChallengesPopup(0);
        return;
    }
    IHomeEventNews* events = IHomeEventNews::Current();
    if (!events) return;
    const auto challenges = events->ChallengeEvents();
    IHomeEventNews::EventPtr found;
    // Challenge IDs are searched through the whole list before event IDs. If 7 is one event's
    // EventID and another's ChallengeID, the second event is chosen wherever it stands.
    for (const auto& event : challenges)
        if (event && event->ChallengeData && event->ChallengeData->ChallengeID == id) {
            found = event;
            break;
        }
    if (!found)
        for (const auto& event : challenges)
            if (event && event->EventID == id) {
                found = event;
                break;
            }
    // A proper number that matches nothing opens no popup, unlike a value that is not a number.
    if (!found) return;
    // Boss challenges have a screen of their own, so neither popup is shown for them.
    if (events->IsFrippleBossChallengeEvent(found)) {
        if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::FrippleBoss);
        return;
    }
    if (Popup* info = events->LoadEventInfoPopup(found)) info->Show();
    if (Popup* news = EventNewsPopup()) news->ShowOrQueue();
}

void HomeSceneController::CheckVIPPassExpiry() {
    ItemManager* items = Managers::Items();
    // Goes on just when the stored flag says the player had a pass and the inventory no longer
    // holds one.
    if (!items || !ItemManager::HadVIPPass() || items->HasVIPPass()) return;
    IHomeStore* store = IHomeStore::Current();
    if (!store) return;
    const IHomeStore::ItemPtr pass = store->GetStoreItemByInventoryItemID(ItemManager::VIP_PASS_ID);
    // The pass is not in the store's list yet, so a refresh is requested. The flag stays set, and
    // a later check can still announce the expiry.
    if (!pass) {
        store->Refresh({});
        return;
    }
    Popup* popup = store->LoadVIPPassPopup(pass, StoreNavigationData{"vip_expiration", "", -1});
    if (!popup) return;
    // The flag is cleared once the popup has shown, so a popup that never gets its turn leaves the
    // notice due.
    popup->setOnAfterShow([](Popup&) { ItemManager::SetHadVIPPass(false); });
    popup->ShowNext();
}

engine::Routine HomeSceneController::CheckInitRewards() {
    if (!engine::PlayerPrefs::HasKey(kInitRewardsKey)) co_return;
    const std::string text = engine::PlayerPrefs::GetString(kInitRewardsKey);
    // Deleted before the popup is shown, so leaving the scene during the wait does not show the
    // same reward again.
    engine::PlayerPrefs::DeleteKey(kInitRewardsKey);
    auto reward = std::make_shared<ServiceRewardData>(VyxCore::Data::JSONObject::FromText(text));
    const std::string title =
        reward->Title.empty() ? Quobbly::Utils::LocalizationUtil::LocalizeUI("VIP Reward")
                              : Quobbly::Utils::LocalizationUtil::LocalizeUI(reward->Title, reward->Title);
    // May be null when no popup function is set; the wait below then ends at once.
    Popup* popup = ShowStoredReward(reward, title);
    co_yield WaitForPopupHide(engine::Handle<Popup>(popup));
}

engine::Routine HomeSceneController::CheckOfferwallRewards() {
    // Works like CheckInitRewards, but the stored value is a plain gem count, from which a reward
    // record is built here.
    if (!engine::PlayerPrefs::HasKey(kOfferwallRewardsKey)) co_return;
    const int gems = engine::PlayerPrefs::GetInt(kOfferwallRewardsKey);
    engine::PlayerPrefs::DeleteKey(kOfferwallRewardsKey);
    auto reward = std::make_shared<ServiceRewardData>();
    reward->HardCurrency = gems;
    Popup* popup = ShowStoredReward(reward, Quobbly::Utils::LocalizationUtil::LocalizeUI("Offerwall Reward"));
    co_yield WaitForPopupHide(engine::Handle<Popup>(popup));
}

engine::Routine HomeSceneController::WaitForPopupHide(engine::Handle<Popup> popup) {
    if (!popup) co_return;
    // Shared with the handler, which may outlive this routine.
    auto hidden = std::make_shared<bool>(false);
    // The handler holds its own share of the flag and no reference to the controller, so it can
    // run after both are gone.
    popup->OnHideEvent.push_back([hidden](Popup&) { *hidden = true; });
    // A popup destroyed before it hid ends the wait too.
    engine::WaitUntil gone([hidden, popup] { return *hidden || !popup; });
    co_yield gone;
}

engine::Routine HomeSceneController::ShowEventPopupAndWait() {
    Popup* popup = EventNewsPopup();
    if (!popup) co_return;
    engine::Handle<Popup> handle(popup);
    auto hidden = std::make_shared<bool>(false);
    // The flag does two jobs: it ends the wait below, and it makes a second hide of the same popup
    // return before purchases are processed again.
    popup->OnHideEvent.push_back([hidden](Popup&) {
        if (*hidden) return;
        *hidden = true;
        if (IHomeStore* store = IHomeStore::Current()) store->ProcessUnclaimedPurchases();
    });
    // Shown after the handler is attached, so even an immediate hide is noticed.
    popup->ShowOrQueue();
    // Also ends when the popup is destroyed without hiding, in which case the purchases are not
    // processed here.
    engine::WaitUntil gone([hidden, handle] { return *hidden || !handle; });
    co_yield gone;
    co_yield engine::NextFrame{};
}

Popup* HomeSceneController::ShowStoredReward(std::shared_ptr<ServiceRewardData> reward,
                                             const std::string& title) {
    const auto& show = storedRewardHook.Get();
    // Passes on whatever popup the installed function returns, which the callers wait on.
    return show ? show(std::move(reward), title) : nullptr;
}

// Replaces the function for every home scene, since the hook is shared. It has to be set before
// StartRoutine reaches its first steps, because those delete the stored reward whether or not a
// popup comes up.
void HomeSceneController::SetStoredRewardPopup(StoredRewardPopup show) {
    storedRewardHook.Set(std::move(show));
}
