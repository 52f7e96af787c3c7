// Values read back from the preferences store: rows of any kind and value (as another program, an
// older build or a damaged file may leave them) are put into the store of a started client, then
// everything of the client that reads the store reads them. The store is put back after each input.
// An input is rows as PrefRows reads them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "PrefRows.h"
#include "StartedClient.h"
#include "assets/SplashScreenManager.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "services/AnalyticsManager.h"
#include "session/DelayedServerMessageHandler.h"
#include "session/InitializationManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "tutorial/TutorialManager.h"

namespace {

// Everything of the client that reads the store.
void ReadEverything() {
    AccountPrefs::HasUserID();
    AccountPrefs::UserID();
    AccountPrefs::Password();
    AccountPrefs::NoSync();
    AppInfo::TargetServer();
    AppInfo::DevBranch();
    AppInfo::UseLocalServer();
    AppInfo::LocalHostName();
    AppInfo::DevServerOverride();
    SplashScreenManager::GetSplashScreenConfiguration();
    SplashScreenManager::GetConfiguredSplashScreen();
    if (AnalyticsManager* analytics = Managers::Analytics()) {
        analytics->CommonProperties();
        analytics->PlayerAge();
    }
    if (PlayerManager* player = Managers::Player()) {
        player->IsCOPPAcompliant();
        player->GetArrayOfLocalLogout();
        player->QorvRestartNeeded();
        player->SyncLocalPlayerPrefsToServer();
    }
    if (DeckManager* decks = Managers::Deck()) decks->IsNewFoilsNotification();
    DeckManager::GetStartingCommanderID();
    ItemManager::HadVIPPass();
    if (ItemManager* items = Managers::Items()) items->IsNewFragmentsNotification();
    if (TutorialManager* tutorial = Managers::Tutorial())
        for (int id = 0; id < 4; ++id) tutorial->IsTutorialComplete(id);
    if (InitializationManager* init = Managers::Initialization()) init->HandleNewSession();
    DelayedServerMessageHandler::RegisterServerCall("recordEvent", {});
    if (DelayedServerMessageHandler* delayed = DelayedServerMessageHandler::Instance())
        delayed->SendDelayedCalls();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::StartedClient::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::StartedClient& client = fuzzsupport::StartedClient::Get();
    static fuzzsupport::PrefRows direct;
    static const std::vector<fuzzsupport::PrefRow> started = direct.All();
    direct.Replace(fuzzsupport::PrefRows::Parse(std::string_view(reinterpret_cast<const char*>(data), size)),
                   false);
    ReadEverything();
    direct.Replace(started, true);
    client.Settle();
    return 0;
}
