/*
 * Carries the server's minigame offer from the reply to the popup, the screen and the report of
 * its outcome. OnAPIResponse takes in definitions and offer; readers then reach the offer through
 * CurrentMinigame, which falls back to the stored text when memory holds none. GetRewards and
 * SkipMinigame end an offer: they withdraw it, send their call and wait on a flag shared with the
 * reply callback.
 */
#include "events/MinigameManager.h"

#include <string>
#include <utility>

#include "campaign/MapSceneController.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "events/MinigamePopup.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "responses/HeaderResponses.h"
#include "responses/ServerCall.h"
#include "responses/StoreResponses.h"
#include "state/ReplyReads.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

// What the reply of a report left: whether a reply came (a lost request leaves none) and the
// rewards it carried.
struct ReportReply {
    bool replied = false;
    std::shared_ptr<ServiceRewardData> rewards;
};

// Empty without a popup manager, hence the test before each Hide.
engine::Handle<LoadingPopup> ShowLoading() {
    PopupManager* popups = Managers::Popup();
    return engine::Handle<LoadingPopup>(
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading..."), {}, {}, false, false) : nullptr);
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void MinigameManager::Awake() {
    // The start-up reply reaches the managers before the last stage starts them: an offer read
    // then must find the definitions of the same reply.
    IMinigameCatalog::SetCurrent(this);
}

void MinigameManager::Startup() {
    // Set again although Awake did it: a Startup after a Shutdown would otherwise find it cleared.
    IMinigameCatalog::SetCurrent(this);
    IMinigameOffer::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void MinigameManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void MinigameManager::OnDestroy() {
    Unregister();
}

// Clears a registration only while it holds this manager, so a late OnDestroy does not remove
// another instance that has registered since. A second call, after Shutdown, changes nothing.
void MinigameManager::Unregister() {
    if (IMinigameCatalog::Current() == this) IMinigameCatalog::SetCurrent(nullptr);
    if (IMinigameOffer::Current() == this) IMinigameOffer::SetCurrent(nullptr, {});
}

// Definitions are read before the offer, so they are in place when SetCurrentMinigame checks it. A
// node that does not read leaves what was held before.
void MinigameManager::OnAPIResponse(JSONObject& response) {
    if (JSONObjectPtr node; response.TryGetField("minigame_data", node) && node) {
        if (auto definitions = ReplyReads::Read<std::vector<ServiceMinigameDefinition>>(node))
            _minigameDefinitions = std::move(*definitions);
    }
    if (JSONObjectPtr node; response.TryGetField(SHOW_MINIGAME_KEY, node) && node) {
        if (auto offer = ReplyReads::Read<ServiceShowMinigameData>(node)) {
            // Stored first, because SetCurrentMinigame deletes the key for an offer that is not
            // valid; the other way round such an offer would stay stored.
            engine::PlayerPrefs::SetString(SHOW_MINIGAME_KEY, node->print());
            SetCurrentMinigame(std::move(offer));
        }
    }
}

std::optional<ServiceShowMinigameData> MinigameManager::CurrentMinigame() {
    if (_minigameData) return _minigameData;
    const std::string stored = engine::PlayerPrefs::GetString(SHOW_MINIGAME_KEY);
    if (IsBlank(stored)) return std::nullopt;
    auto offer = JsonConvert::DeserializeObject<ServiceShowMinigameData>(stored);
    if (!offer) {
        // Unreadable text never becomes readable: dropped so it is not parsed again every time.
        SLog::Manager::Error("Dropped a stored minigame offer that does not read");
        engine::PlayerPrefs::DeleteKey(SHOW_MINIGAME_KEY);
        return std::nullopt;
    }
    // Kept without a validity check; MinigameAvailable makes that check on each call.
    _minigameData = std::move(offer);
    return _minigameData;
}

// A valid offer is not written to the preference here; OnAPIResponse does that, as it has the JSON
// text.
void MinigameManager::SetCurrentMinigame(std::optional<ServiceShowMinigameData> minigame) {
    _minigameData = std::move(minigame);
    if (!_minigameData || !_minigameData->IsValid()) engine::PlayerPrefs::DeleteKey(SHOW_MINIGAME_KEY);
}

bool MinigameManager::MinigameAvailable() {
    const auto offer = CurrentMinigame();
    return offer && offer->IsValid();
}

MinigamePopup* MinigameManager::LoadMinigamePopup() {
    PopupManager* popups = Managers::Popup();
    MinigamePopup* popup = popups ? popups->GetOrLoadPopup<MinigamePopup>() : nullptr;
    if (!popup) return nullptr;
    const auto offer = CurrentMinigame();
    popup->Init(offer ? offer->Definition() : std::nullopt);
    return popup;
}

Popup* MinigameManager::LoadOfferPopup() {
    return LoadMinigamePopup();
}

void MinigameManager::StartMinigame() {
    ScreenManager* screens = Managers::Screen();
    const auto offer = CurrentMinigame();
    if (!screens || !offer) return;
    auto params = std::make_shared<ScreenManager::ScreenParameters>();
    if (screens->CurrentScreen() == TScreen::Map) {
        // The track id is empty when no map controller is found or it has no track.
        const auto* map = engine::GameObject::FindObjectOfType<MapSceneController>();
        (*params)[MapSceneController::PARAM_TRACK_ID] = map ? map->AdventureTrack().value_or("") : "";
    }
    // An offer with another ID opens no screen.
    if (offer->ID == MinigameID::ThreeCardMonte)
        screens->NavigateTo(TScreen::MinigameThreeCardMonte, std::move(params), false, false);
}

// The arguments are built from a copy of the offer before it is withdrawn, since afterwards
// CurrentMinigame finds none. A missing config or definition goes out as id 0.
engine::Task<std::shared_ptr<ServiceRewardData>> MinigameManager::GetRewards(bool adWatched) {
    engine::Handle<LoadingPopup> loading = ShowLoading();
    const auto offer = CurrentMinigame();
    const auto definition = offer ? offer->Definition() : std::nullopt;
    ServerCall<WinMinigameResponse> call{"winMinigame", {}};
    call.args.Set("minigame_id", MinigameIDName(offer ? offer->ID : MinigameID::ThreeCardMonte));
    call.args.Set("config_minigame_id", std::to_string(offer && offer->ThreeCardMonteConfig ? offer->ThreeCardMonteConfig->ID : 0));
    call.args.Set("minigame_event_id", std::to_string(definition ? definition->EventID : 0));
    call.args.Set("ad_watch", server_args::Flag(adWatched));
    // Withdrawn before the wait, not after: a second call in the meantime finds no old offer, and
    // a new one arriving during the wait is not wiped.
    SetCurrentMinigame(std::nullopt);
    auto reply = std::make_shared<ReportReply>();
    const engine::RoutineHandle sending =
        SendOn(*this, Server.get(), call, [reply](WinMinigameResponse& response) {
            reply->replied = true;
            // A refusal's message has been shown; what it carries is no reward.
            const bool refused = response.Response && !response.Response->Result;
            // A reply without a Response part counts as not refused, so its rewards are taken.
            if (!refused) reply->rewards = response.rewards;
        });
    // The flag covers a reply, the ended routine a lost request; with the flag alone a lost
    // request would be waited on for ever.
    const engine::WaitUntil ended([reply, sending] { return reply->replied || !sending.IsRunning(); });
    co_await ended;
    if (loading) loading->Hide();
    if (!reply->replied) SLog::Manager::Error("winMinigame got no reply");
    co_return reply->rewards;
}

// Follows the same steps as GetRewards but sends no arguments, and a refused reply ends the wait
// like any other.
engine::Task<void> MinigameManager::SkipMinigame() {
    engine::Handle<LoadingPopup> loading = ShowLoading();
    SetCurrentMinigame(std::nullopt);
    auto reply = std::make_shared<ReportReply>();
    const ServerCall<SkipMinigameResponse> call{"skipMinigame", {}};
    const engine::RoutineHandle sending =
        SendOn(*this, Server.get(), call, [reply](SkipMinigameResponse&) { reply->replied = true; });
    const engine::WaitUntil ended([reply, sending] { return reply->replied || !sending.IsRunning(); });
    co_await ended;
    if (loading) loading->Hide();
    if (!reply->replied) SLog::Manager::Error("skipMinigame got no reply");
}
