// The home scene's ways to the features: island taps, scene buttons, event requests and tutorial
// actions, each behind its feature lock; the publisher panel, the age gate and the quit dialog.
#include <memory>

#include "core/InterfaceSlots.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/StringFormat.h"
#include "engine/Application.h"
#include "engine/PlatformNames.h"
#include "platform/QorvaneAPI.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "records/TutorialStepData.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/COPPACompliancePopup.h"
#include "ui/CallToActionPopup.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeNeighbours.h"
#include "ui/home/HomeSceneController.h"
#include "ui/home/HomeSceneNeighbours.h"
#include "ui/home/LimitedAdventureButton.h"

namespace {

using Quobbly::Utils::LocalizationUtil;

// Functions set from outside through the two static setters below. Either may be unset, so the
// callers test them before the call.
HookSlot<void()> delayedQuitHook("HomeSceneController::SetDelayedQuit");
HookSlot<Popup*()> autoBattleListHook("HomeSceneController::SetAutoBattleListPopupLoader");

void FirstClick(const std::string& name) {
    if (IHomeServices* services = IHomeServices::Current()) services->TrackFirstClick(name);
}

// Without parameters the shorter overload is used, which leaves the remaining arguments to the
// screen manager's own defaults.
void Navigate(TScreen screen, ScreenManager::ScreenParamsPtr params = nullptr) {
    ScreenManager* screens = Managers::Screen();
    if (!screens) return;
    if (params) {
        screens->NavigateTo(screen, std::move(params), false, false);
    } else {
        screens->NavigateTo(screen);
    }
}

// `onHide` lets a caller chain a next step to the message, as the guild methods do to open the
// join popup.
void Message(const std::string& text, Popup::Handler onHide = {}) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, std::move(onHide));
}

void ShowJoinGuild() {
    if (IHomeGuilds* guilds = IHomeGuilds::Current()) guilds->ShowJoinGuildPopup();
}

// A missing guild service counts as having no guild.
bool PlayerHasGuild() {
    const IHomeGuild* guild = IHomeGuild::Current();
    return guild && guild->PlayerHasGuild();
}

std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

// True also guarantees that the tutorial service exists, which ShowCOPPACompliancePopup relies on
// when it uses the pointer unchecked.
bool TutorialActive() {
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    return tutorial && tutorial->IsActive();
}

// A popup loaded the first time it is asked for and kept when hidden; `first` prepares it then.
template <class T>
T* Cached(engine::Handle<T>& slot, const std::function<T*()>& load,
          const std::function<void(T&)>& first = {}) {
    // A failed load leaves the slot empty, so the next request tries again. The keep flag is set
    // before the popup is handed out, because a popup destroyed on hiding could not be reused from
    // the slot.
    if (!slot) {
        T* popup = load();
        if (!popup) return nullptr;
        popup->DontDestroyOnHide = true;
        if (first) first(*popup);
        slot = popup;
    }
    return slot.get();
}

template <class T>
T* LoadPopup() {
    PopupManager* popups = Managers::Popup();
    return popups ? popups->Load<T>() : nullptr;
}

}  // namespace

void HomeSceneController::SetDelayedQuit(std::function<void()> quit) {
    delayedQuitHook.Set(std::move(quit));
}

// More than a query: for a locked feature it also shows the player a message, so call it once per
// tap. Without a player manager it answers false and the feature counts as open.
bool HomeSceneController::IsLocked(std::string_view feature) {
    PlayerManager* player = Managers::Player();
    return player && player->ShowMessageIfFeatureIsLocked(feature);
}

void HomeSceneController::GoToShop() {
    // The lock comes before the click tracking, so a tap on a locked shop is not reported as a
    // first click.
    if (IsLocked("shop")) return;
    FirstClick("shop");
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    Popup* shop =
        popups->Shop(StoreNavigationData{"shop_island", "", -1}, ShopTab::Featured, false, nullptr, true);
    if (shop) shop->Show();
}

void HomeSceneController::ShowQuestsPopup() {
    FirstClick("quest");
    if (IHomeQuests* quests = IHomeQuests::Current()) quests->ShowQuestsPopup(-1);
}

// Takes one of three ways: straight into the current tutorial mission, to the adventure popup, or
// to the map. No lock is tested on the tutorial way; the other two test "adventure" in the method
// they call.
void HomeSceneController::OnAdventureClick() {
    FirstClick("pve_screen");
    IHomeMissions* missions = IHomeMissions::Current();
    if (missions && missions->TutorialMissionsActive()) {
        // Touch goes off before the request, so a second tap cannot start the mission twice while
        // the reply is pending.
        touchEnabled(false);
        PopupManager* popups = Managers::Popup();
        engine::Handle<Popup> loading(
            popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading...", "Loading..."), {}, {}, false,
                                     false, 100)
                   : nullptr);
        // The reply may arrive after this controller is gone. The watch guards the member call;
        // Navigate and Message are free functions and work without the controller.
        const engine::LifetimeWatch alive = Watch();
        missions->StartMission(missions->CurrentTutorialMissionID(),
                               [this, alive, loading](bool result, const std::string& message) {
                                   if (loading) loading->Hide();
                                   // Success goes on to combat with touch still off; only a
                                   // failure turns it back on, and then shows the server's
                                   // message.
                                   if (result) {
                                       Navigate(TScreen::Combat);
                                       return;
                                   }
                                   if (alive.Alive()) touchEnabled(true);
                                   Message(message);
                               });
        return;
    }
    const auto config = Config();
    // The popup needs the configuration switch and at least one earlier limited adventure; if
    // either is missing, the tap goes to the map.
    if (config && config->AdventureIslandsPopupEnabled && missions &&
        missions->HasPreviousLimitedAdventures()) {
        GoToAdventurePopup();
    } else {
        GoToMap("", "adventure");
    }
}

void HomeSceneController::GoToAdventurePopup() {
    if (IsLocked("adventure")) return;
    if (IHomeMissions* missions = IHomeMissions::Current()) missions->ShowAdventurePopup();
}

// `feature` names the lock to test and `campaignTrack` travels to the map screen as a parameter,
// so the normal and the limited adventure share this method with different locks.
void HomeSceneController::GoToMap(const std::string& campaignTrack, const std::string& feature) {
    if (IsLocked(feature)) return;
    auto params = std::make_shared<ScreenManager::ScreenParameters>();
    (*params)["PARAM_TRACK_ID"] = campaignTrack;
    Navigate(TScreen::Map, std::move(params));
}

void HomeSceneController::OnLimitedAdventureClick() {
    // A locked island ignores the tap without a message, unlike the checks through IsLocked.
    if (!_limitedAdventureIsland || _limitedAdventureIsland->IsLocked) return;
    const auto* button =
        _limitedAdventureIsland->gameObject().GetComponentInChildren<LimitedAdventureButton>(true);
    // The adventure can end while its island is still on screen, so the tap is answered with a
    // message and neither tracked nor sent to the map.
    if (button && button->AdventureEnded) {
        Message(LocalizationUtil::LocalizeMessage("This island is no longer available",
                                                  "LimitedAdventure Ended"));
        return;
    }
    FirstClick("limited_pve_screen");
    const IHomeMissions* missions = IHomeMissions::Current();
    // Passing this island's own lock is not enough: GoToMap still tests "adventure_limited", after
    // the click has been tracked.
    GoToMap(missions ? missions->LimitedAdventureTrackID() : std::string(), "adventure_limited");
}

void HomeSceneController::GoToEditDeck() {
    if (IsLocked("deck")) return;
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    // A second gate behind the feature lock. Without a tutorial service the step counts as not
    // completed, and the player gets the message instead of the deck.
    if (tutorial && tutorial->IsTutorialComplete(10001)) {
        FirstClick("edit_deck");
        Navigate(TScreen::EditDeck);
    } else {
        Message(LocalizationUtil::LocalizeMessage("Beat the first adventure boss to unlock this feature!",
                                                  "Edit Deck Requirement"));
    }
}

void HomeSceneController::GoToPvP() {
    if (IsLocked("arena")) return;
    FirstClick("pvp_screen");
    Navigate(TScreen::PvP);
}

void HomeSceneController::GoToResearch() {
    if (IsLocked("research")) return;
    FirstClick("research");
    Navigate(TScreen::Research);
}

void HomeSceneController::GoToHeroSquad() {
    if (IsLocked("swoleclub")) return;
    Navigate(TScreen::HeroSquad);
}

void HomeSceneController::GoToGuildPopup() {
    if (IsLocked("guilds")) return;
    // Members go to the guild events. Others first read why a guild is needed, and closing that
    // message opens the join popup.
    if (PlayerHasGuild()) {
        if (IHomeGuilds* guilds = IHomeGuilds::Current()) guilds->ShowGuildEventsPopup();
        return;
    }
    Message(LocalizationUtil::LocalizeMessage("Join a Guild to Participate in Rumbles and Sieges",
                                              "Rumble Siege Requirement"),
            [](Popup&) { ShowJoinGuild(); });
}

void HomeSceneController::GoToGuildSiege() {
    if (IsLocked("siege")) return;
    const auto config = Config();
    // With sieges switched off, or without a configuration, the tap ends here with no message.
    if (!(config && config->SiegeEnabled)) return;
    IHomeGuilds* guilds = IHomeGuilds::Current();
    if (!(guilds && guilds->HasSiegeEvent()))
        Message(LocalizationUtil::LocalizeMessage("Check back later for a new Siege event!",
                                                  "No Siege Event Message"));
    if (!PlayerHasGuild()) {
        Message(
            LocalizationUtil::LocalizeMessage("Join a Guild to Participate in Sieges", "Siege Requirement"),
            [](Popup&) { ShowJoinGuild(); });
        return;
    }
    const std::optional<int> minimum = guilds ? guilds->SiegeMinimumMemberReq() : std::nullopt;
    // No stated minimum means no limit. With a minimum of 10, a guild of 10 goes through, while
    // one of 9 falls to the message below.
    if (!minimum || (guilds && guilds->MemberCount() >= *minimum)) {
        Navigate(TScreen::GuildSiege);
        return;
    }
    std::string text = LocalizationUtil::LocalizeMessage(
        "Your Guild must have at least {x} members to participate!", "Rumble Guild Size Message");
    // The search guards against a translation without the placeholder, where replacing at npos
    // would throw. The minimum is known to be set here, since the branch above returned when it
    // was not. A minimum of 10 gives "at least 10 members".
    if (const auto at = text.find("{x}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(*minimum));
    Message(text);
}

void HomeSceneController::GoToGuildWar() {
    if (IHomeGuilds* guilds = IHomeGuilds::Current()) guilds->GoToGuildWar();
}

void HomeSceneController::GoToStoreItem(int storeItemID, const StoreNavigationData& navigation) {
    IHomeStore* store = IHomeStore::Current();
    if (!store) return;
    // An ID the store does not know opens nothing.
    if (const auto item = store->GetStoreItemByID(storeItemID)) store->ShowPurchasePrompt(item, navigation);
}

void HomeSceneController::ShowChallengesPopup(int eventID) {
    if (IsLocked("challenges")) return;
    IHomeEventNews* events = IHomeEventNews::Current();
    // An ID of 0 or less skips the event's own popup and goes straight to the news.
    if (eventID > 0 && events)
        if (Popup* info = events->LoadEventInfoPopup(events->GetEvent(eventID))) info->Show();
    // The info popup may have just been shown, so the news uses ShowOrQueue where ShowEventPopup
    // uses a plain Show.
    if (Popup* news = EventNewsPopup()) news->ShowOrQueue();
}

void HomeSceneController::ShowEventInfoPopup(std::shared_ptr<ServiceEventData> event) {
    // Tested here as well because the news popup's callback comes in directly, without passing
    // ShowChallengesPopup.
    if (IsLocked("challenges")) return;
    IHomeEventNews* events = IHomeEventNews::Current();
    if (!events) return;
    if (Popup* info = events->LoadEventInfoPopup(std::move(event))) info->Show();
}

void HomeSceneController::ShowEventPopup() {
    if (IsLocked("events_island")) return;
    if (Popup* news = EventNewsPopup()) news->Show();
    // The events are marked as displayed before the badge refresh, since the badge asks for unseen
    // ones and would otherwise stay lit.
    if (IHomeEventNews* events = IHomeEventNews::Current()) events->SetDisplayedEvents();
    if (_eventsIsland) _eventsIsland->RefreshNotificationBadge();
}

// Loads the news popup on first use and keeps it. The callbacks are attached in that one load, so
// reopening the popup does not add them again.
Popup* HomeSceneController::EventNewsPopup() {
    if (eventNewsPopup_) return eventNewsPopup_.get();
    IHomeEventNews* events = IHomeEventNews::Current();
    if (!events) return nullptr;
    // Both callbacks may run after this controller is gone, so they check the watch before using
    // `this`.
    const engine::LifetimeWatch alive = Watch();
    Popup* popup = events->LoadEventNewsPopup([this, alive](IHomeEventNews::EventPtr event) {
        if (alive.Alive()) ShowEventInfoPopup(std::move(event));
    });
    if (!popup) return nullptr;
    popup->DontDestroyOnHide = true;
    popup->OnHideEvent.push_back([this, alive](Popup&) {
        // Purchases are processed on hiding even when the controller no longer exists; only the
        // badge refresh depends on it.
        if (IHomeStore* store = IHomeStore::Current()) store->ProcessUnclaimedPurchases();
        if (alive.Alive() && _eventsIsland) _eventsIsland->RefreshNotificationBadge();
    });
    eventNewsPopup_ = popup;
    return popup;
}

void HomeSceneController::ShowComingSoonPopup() {
    PopupManager* popups = Managers::Popup();
    CallToActionPopup* popup = popups ? popups->Load<CallToActionPopup>() : nullptr;
    if (!popup) return;
    popup->Init(LocalizationUtil::getLocalizedString("Messages/Coming Soon!", ""),
                LocalizationUtil::getLocalizedString("Messages/Coming Soon Message", ""),
                LocalizationUtil::LocalizeUI("OK"), "", "", false, false, "", true);
    popup->Show();
}

// Runs as a routine because the panel may have to wait for the tutorial.
void HomeSceneController::ShowQorvPopup() {
    StartCoroutine(QorvPopupRoutine());
}

engine::Routine HomeSceneController::QorvPopupRoutine() {
    if (PlayerManager* player = Managers::Player()) player->CheckCoppa();
    // Holds back while the tutorial is active with step 2 completed. If step 2 is still open, or
    // no tutorial runs, the routine goes on at once.
    engine::WaitWhile tutorialRuns([] {
        const IHomeTutorial* tutorial = IHomeTutorial::Current();
        return tutorial && tutorial->IsActive() && tutorial->IsTutorialComplete(2);
    });
    co_yield tutorialRuns;
    FirstClick("qorv_panel");
    const IHomeServices* services = IHomeServices::Current();
    // An age of 0, or no services object, leads to the age gate instead of the panel. With an age
    // present but the SDK not ready, nothing opens.
    if (services && services->PlayerAge() != 0) {
        platform::QorvaneAPI* sdk = platform::QorvaneAPI::Current();
        if (sdk && sdk->IsReady())
            if (platform::QorvaneMobile* mobile = sdk->Mobile()) mobile->OpenQorvaneWindow("");
    } else {
        ShowCOPPACompliancePopup();
    }
}

void HomeSceneController::ShowCOPPACompliancePopup() {
    PopupManager* popups = Managers::Popup();
    COPPACompliancePopup* popup = popups ? popups->Load<COPPACompliancePopup>() : nullptr;
    if (!popup) return;
    popup->Init("game_load");
    if (TutorialActive()) {
        IHomeTutorial* tutorial = IHomeTutorial::Current();
        // Decided once and captured, so hiding undoes exactly what showing did. If step 2 were
        // asked for again on hiding and had been completed meanwhile, the container would stay
        // disabled.
        const bool hideOverlay = !tutorial->IsTutorialComplete(2);
        if (hideOverlay) tutorial->DisableContainer();
        popup->OnHideEvent.push_back([hideOverlay](Popup&) {
            // Looked up anew, because the popup may close after the tutorial service has gone.
            IHomeTutorial* tutorial = IHomeTutorial::Current();
            if (!tutorial) return;
            tutorial->OfferEvent(TutorialEvents::COPPA_COMPLIANCE_COMPLETE, std::nullopt);
            if (hideOverlay) tutorial->EnabledContainer();
        });
    }
    popup->Show();
}

void HomeSceneController::ShowExitPopup() {
    // A web page has no application to quit, so the dialog is not offered there.
    if (PlatformUtil::IsWebGL()) return;
    // Android 11 carries "API-30" in its system string and gets no quit dialog; the string is not
    // looked at on other platforms.
    if (engine::Application::platform() == engine::RuntimePlatform::Android &&
        engine::Application::operatingSystem().find("API-30") != std::string::npos)
        return;
    PopupManager* popups = Managers::Popup();
    CallToActionPopup* popup = popups ? popups->Load<CallToActionPopup>() : nullptr;
    if (!popup) return;
    popup->Init(LocalizationUtil::LocalizeMessage("Quit Game?", "Quit Game?"),
                LocalizationUtil::LocalizeMessage("Leaving so soon?", "Quit Game Message"),
                LocalizationUtil::LocalizeUI("Quit Game"), "", "", false, false, "", true);
    popup->setOnAction([](CallToActionPopup& dialog) {
        dialog.Hide();
        // Without a quit function set, confirming just closes the dialog.
        if (const auto& quit = delayedQuitHook.Get()) quit();
    });
    popup->Show();
}

// Maps the tutorial's action names to this controller's methods and the guild service. A name not
// listed here is ignored, and so are the guild actions when there is no guild service.
void HomeSceneController::OnTutorialAction(const Quobbly::Data::TutorialAction& action) {
    const std::string name = action.Name();
    IHomeGuilds* guilds = IHomeGuilds::Current();
    if (name == TutorialActions::OPEN_QUESTS) {
        ShowQuestsPopup();
    } else if (name == TutorialActions::OPEN_SHOP) {
        GoToShop();
    } else if (name == TutorialActions::SHOW_GUILD_POPUP) {
        if (guilds) guilds->ShowGuildPopup();
    } else if (name == TutorialActions::SHOW_JOIN_GUILD_TAB) {
        if (guilds) guilds->SelectJoinGuildTab(0);
    } else if (name == TutorialActions::SHOW_GUILD_PERKS_TAB) {
        // The perks share the popup and the call of the join tab: index 0 selects joining, 2 the
        // perks.
        if (guilds) guilds->SelectJoinGuildTab(2);
    } else if (name == TutorialActions::SHOW_COPPA_COMPLIANCE) {
        ShowCOPPACompliancePopup();
    }
}

void HomeSceneController::EndTutorial() {
    IHomeGuilds* guilds = IHomeGuilds::Current();
    Popup* join = guilds ? guilds->JoinGuildPopup() : nullptr;
    // A join popup that is already on screen gets its after-show step run again; a hidden or
    // unloaded one is left alone.
    if (join && join->IsVisible()) join->OnAfterShow();
}

void HomeSceneController::ShowItemsPopup() {
    Popup* popup = Cached<Popup>(itemsPopup_, [] {
        PopupManager* popups = Managers::Popup();
        return popups ? popups->Load<Popup>(kItemsPopupTemplate) : nullptr;
    });
    if (!popup) return;
    // Runs on each opening, since the popup is kept between uses, whereas the options popup is
    // initialised just once, when it is loaded.
    popup->Init();
    popup->Show();
}

void HomeSceneController::ShowDailyRewardsPopup() {
    IHomeLoginBonus* loginBonus = IHomeLoginBonus::Current();
    if (!loginBonus) return;
    const PlayerManager* player = Managers::Player();
    // Event 0, Monthly 1, Weekly 2.
    const int tab = loginBonus->HasEventLoginBonus()                          ? 0
                    : player && player->BonusWeeklyCalendarActiveAndEnabled() ? 2
                                                                              : 1;
    if (Popup* popup = loginBonus->LoadDailyRewardsPopup(tab)) popup->Show();
}

void HomeSceneController::ShowOptionsPopup() {
    FirstClick("options");
    // The preparing function runs on the first load alone; later openings show the same popup as
    // it was left.
    OptionsPopup* popup = Cached<OptionsPopup>(optionsPopup_, &LoadPopup<OptionsPopup>,
                                               [](OptionsPopup& options) { options.Init(false); });
    if (popup) popup->Show();
}

void HomeSceneController::ShowSlotMachinePopup() {
    // Without a store the loader gives null, the slot stays empty and the next tap tries again.
    Popup* popup = Cached<Popup>(slotMachinePopup_, [] {
        IHomeStore* store = IHomeStore::Current();
        return store ? store->LoadSlotMachinePopup() : nullptr;
    });
    if (popup) popup->Show();
}

void HomeSceneController::SetAutoBattleListPopupLoader(std::function<Popup*()> load) {
    autoBattleListHook.Set(std::move(load));
}

void HomeSceneController::ShowAutoBattleListPopup() {
    const auto& load = autoBattleListHook.Get();
    // The loader is asked on each opening and its popup is not stored here; with no loader set,
    // nothing is shown.
    if (Popup* popup = load ? load() : nullptr) popup->Show();
}
