/*
 * Builds the table from which the registry creates its managers, and connects lower layers to
 * popups and managers they cannot include themselves. Each table entry carries a function that
 * gets or adds the component on the registry's object and publishes it together with a lifetime
 * watch. Popups, screens and the clock have their own functions because they need extra components
 * or listeners beside the manager. The hooks look their managers up at the moment they are called,
 * so Install can run before any manager exists. The table is built once and shared from then on.
 */
#include "game/RegistryTable.h"

#include <string_view>

#include "arena/ArenaManager.h"
#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "assets/PartitionsManager.h"
#include "assets/SplashScreenManager.h"
#include "assets/SpriteManager.h"
#include "battle/CombatManager.h"
#include "campaign/AchievementManager.h"
#include "campaign/ChallengeManager.h"
#include "campaign/MissionManager.h"
#include "collection/ComboPopups.h"
#include "core/EpicGamesScript.h"
#include "core/Managers.h"
#include "core/Restart.h"
#include "core/SteamScript.h"
#include "engine/GameObject.h"
#include "events/LTEManager.h"
#include "events/MinigameManager.h"
#include "game/ScreenSetup.h"
#include "guild/ChatManager.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "heroes/HeroTrainingManager.h"
#include "net/DataCacheManager.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"
#include "portraits/DeckPopups.h"
#include "records/ServiceUserData.h"
#include "rewards/ItemPopups.h"
#include "rewards/LoginBonusManager.h"
#include "rewards/MailboxManager.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"
#include "services/PerformanceManager.h"
#include "session/AppManager.h"
#include "session/AuthenticationManager.h"
#include "session/InitializationManager.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/IapManager.h"
#include "store/SlotMachineManager.h"
#include "store/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/AssetBundleDownloadPopup.h"
#include "ui/ClockNotice.h"
#include "ui/ConfirmSyncPopup.h"
#include "ui/PopupManager.h"
#include "ui/RestartQorvPopup.h"
#include "ui/ScreenManager.h"
#include "ui/UserMessages.h"

namespace {

// The setter is a template argument, so every manager type gets a plain function with the same
// signature, and its address fits in a table entry. GetOrAddComponent makes a repeated call return
// the component already there.
template <class T, void (*Set)(T*, engine::LifetimeWatch)>
IManager* Acquire(VyxCore::AbstractManagers& registry) {
    T& manager = registry.gameObject().GetOrAddComponent<T>();
    Set(&manager, manager.Watch());
    return &manager;
}

// "Ostrolux::AssetBundleManager" -> "Ostrolux.AssetBundleManager"
std::string FullTypeName(std::string_view cxxName) {
    // Each "::" becomes one dot and the extra ++i steps over its second colon. A single colon,
    // even at the very end, is copied as it is, since compare then sees a shorter piece that does
    // not match.
    std::string out;
    for (std::size_t i = 0; i < cxxName.size(); ++i) {
        if (cxxName.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += cxxName[i];
        }
    }
    return out;
}

// The clock tells the player of a moved device clock through the screens layer above it.
IManager* AcquireClock(VyxCore::AbstractManagers& registry) {
    TimeManager& clock = registry.gameObject().GetOrAddComponent<TimeManager>();
    VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
    // The notice sits on the same object as the clock and is handed over with its own watch, so
    // the clock can tell whether it still lives.
    ClockNotice& notice = registry.gameObject().GetOrAddComponent<ClockNotice>();
    clock.SetNotice(&notice, notice.Watch());
    return &clock;
}

// Passed to ServerMessageHandler as its message popup. While there is no popup manager the text is
// dropped.
void ShowRefusal(const std::string& text, float duration, float offset, float width, float height) {
    if (PopupManager* popups = Managers::Popup())
        popups->Message(text, {}, {}, duration, offset, width, height);
}

void EndPartitionsStartup() {
    PartitionsManager::Get().OnRestart();
}

// The sign-out instructions' restart button: the device forgets its account and marks the
// player's forced logout as done.
void RemoveCredentials() {
    AuthenticationManager* authentication = Managers::Authentication();
    if (authentication) authentication->ResetCredentials();
    if (PlayerManager* player = Managers::Player()) {
        // Both values are stored as text; with no user data loaded the logout time is written as
        // "0". The two credential steps around this block are skipped when there is no
        // authentication manager, but the logout mark is still saved.
        const auto user = player->UserData();
        player->SaveLocalLogoutOnPlayerPref(std::to_string(user ? user->ClientLogoutTime : 0),
                                            std::to_string(player->UserID()), true);
    }
    if (authentication) authentication->RemoveQorvaneCredentials();
}

// The account question of the sign-in; its answers go back to the manager that asked, while it lives.
void AskAccountChoice(AuthenticationManager& authentication, const GetUserAccountResponse& response,
                      bool hasQorvId) {
    PopupManager* popups = Managers::Popup();
    ConfirmSyncPopup* popup = popups ? popups->Load<ConfirmSyncPopup>() : nullptr;
    if (!popup) return;
    popup->Init(response, hasQorvId);
    // The popup can outlive the manager that asked. The callbacks hold a bare reference to it, so
    // each carries a copy of this watch and tests it before touching the reference.
    const engine::LifetimeWatch asker = authentication.Watch();
    popup->OnConfirmYes = [&authentication, asker] {
        if (asker.Alive()) authentication.OnConfirmYes();
    };
    popup->OnConfirmNo = [&authentication, asker] {
        if (asker.Alive()) authentication.OnConfirmNo();
    };
    popup->Show();
}

// The bundle manager's download prompt, loaded once and kept across its hides.
Ostrolux::LoadedDownloadPrompt LoadDownloadPrompt() {
    PopupManager* popups = Managers::Popup();
    if (!popups) return {};
    // The template is registered ahead of the load below, so the popup can be found without any
    // other setup having run.
    AssetBundleDownloadPopup::RegisterTemplate();
    AssetBundleDownloadPopup* popup = popups->Load<AssetBundleDownloadPopup>();
    if (!popup) return {};
    popup->DontDestroyOnHide = true;
    // The watch goes out with the pointer, so whoever keeps the prompt can check that it still
    // exists before showing it again.
    return {popup, popup->Watch()};
}

// Gives the splash schedule the player's time offset, or 0.0 while there is no player manager.
double DeveloperTimeOffset() {
    const PlayerManager* player = Managers::Player();
    return player ? player->TimeOffsetSetting() : 0.0;
}

// Every call makes a new handler owned by the caller through the shared pointer; nothing is kept
// here.
std::shared_ptr<ServerMessageHandler> CreateServer() {
    return std::make_shared<ServerMessageHandler>();
}

// An event sent while there is no analytics manager is lost, not queued.
void SendBasicEvent(const std::string& eventName, const AnalyticsArgs& args) {
    if (AnalyticsManager* analytics = Managers::Analytics()) analytics->SendBasicEvent(eventName, args);
}

// The popup manager and the ways of the state managers below it to their popups.
IManager* AcquirePopups(VyxCore::AbstractManagers& registry) {
    engine::GameObject& object = registry.gameObject();
    PopupManager& popups = object.GetOrAddComponent<PopupManager>();
    // Published before the four components below are added, so Managers::Popup() already answers
    // if they ask for it while being set up.
    Managers::SetPopup(&popups, popups.Watch());
    object.GetOrAddComponent<UserMessages>();
    object.GetOrAddComponent<DeckPopups>();
    object.GetOrAddComponent<ItemPopups>();
    object.GetOrAddComponent<ComboPopups>();
    return &popups;
}

// The navigator with the cloud transition the editor gives it.
IManager* AcquireScreens(VyxCore::AbstractManagers& registry) {
    ScreenManager& screens = registry.gameObject().GetOrAddComponent<ScreenManager>();
    Managers::SetScreen(&screens, screens.Watch());
    // The overlay is built only when the navigator has none, so acquiring it again does not leave
    // a second one in the scene.
    if (!screens.TransitionOverlay()) screens.SetTransitionOverlay(&ScreenSetup::BuildTransitionOverlay());
    // The partitions follow the scene the navigator is about to load.
    screens.OnAboutToLoadScene.AddListener(screens.Watch(), [](const std::string& sceneName) {
        if (PartitionsManager::HasInstance()) PartitionsManager::Instance()->SetNextLocalPartition(sceneName);
    });
    return &screens;
}

ManagerTable MakeTable() {
    ManagerTable table;
// #Property and #Type turn the list's words into text, and Set##Property joins them into a setter
// name. An entry for the property Popup therefore gets the name "Popup" and the setter
// Managers::SetPopup. A new manager in the list needs a setter named this way or the table will
// not compile.
#define QUOBBLY_TABLE_ENTRY(Property, Type, Attribute) \
    table.entries.push_back(                           \
        {#Property, FullTypeName(#Type), Attribute, &Acquire<Type, &Managers::Set##Property>});
    QUOBBLY_MANAGERS(QUOBBLY_TABLE_ENTRY)
#undef QUOBBLY_TABLE_ENTRY
    for (ManagerTableEntry& entry : table.entries)
        if (entry.property == "Popup") entry.acquire = &AcquirePopups;
    // As with "Popup" before it, the acquire function alone is swapped. The entry keeps its type
    // name, attribute and place in the order. The match is on the property text, so renaming the
    // property would silently bring back the plain Acquire.
    for (ManagerTableEntry& entry : table.entries)
        if (entry.property == "Screen") entry.acquire = &AcquireScreens;
    // Declared on the base, after every property of Managers: the clock hears each reply last.
    table.entries.push_back({"GameTime", "TimeManager", ManagerAttribute(), &AcquireClock});
    table.createServer = &CreateServer;
    table.sendBasicEvent = &SendBasicEvent;
    return table;
}

}  // namespace

// The static is made on the first call and its address stays valid until the program ends, which
// the registry relies on because Install hands it a pointer.
const ManagerTable& RegistryTable::Get() {
    static const ManagerTable table = MakeTable();
    return table;
}

void RegistryTable::Install() {
    VyxCore::AbstractManagers::SetManagerTable(&Get());
    ServerMessageHandler::SetMessagePopup(&ShowRefusal);
    Restart::SetOnRestart(&EndPartitionsStartup);
    SplashScreenManager::SetDeveloperTimeOffset(&DeveloperTimeOffset);
    RestartQorvPopup::SetRemoveCredentials(&RemoveCredentials);
    AuthenticationManager::SetConfirmSyncPopup(&AskAccountChoice);
    Ostrolux::AssetBundleDownloadPrompt::SetLoader(&LoadDownloadPrompt);
}
