/*
 * Signs the player in and settles which account this device keeps. Startup announces stored
 * credentials, registers the form field and starts SignIn, which waits for the SDK and its token
 * before GetUserAccount sends the request. OnUserAccount keeps the reply in _response and either
 * finishes or leaves the choice to the popup, which answers through OnConfirmYes or OnConfirmNo.
 * These paths meet in FinishAuthentication, which stores the new account if _response.NewUser is
 * still set; clearing that field is how the stored account is kept.
 */
#include "session/AuthenticationManager.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/InterfaceSlots.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Application.h"
#include "engine/HttpForm.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "net/ServerMessageHandler.h"
#include "responses/DrovakMobileService.h"
#include "platform/QorvaneAPI.h"
#include "services/AnalyticsManager.h"
#include "state/PlayerManager.h"

namespace {

// Held at file scope, so the popup belongs to no single manager and is shared by all instances.
HookSlot<void(AuthenticationManager&, const GetUserAccountResponse&, bool)> confirmHook(
    "AuthenticationManager::SetConfirmSyncPopup");

platform::QorvaneServices* SdkServices() {
    platform::QorvaneAPI* api = platform::QorvaneAPI::Current();
    return api ? api->Services() : nullptr;
}

bool SdkAvailable() {
    return platform::QorvaneAPI::Current() != nullptr;
}

// Polled by SignIn: absent services, an absent token and an empty token all mean "not yet".
bool HasAuthToken() {
    platform::QorvaneServices* services = SdkServices();
    if (!services) return false;
    const auto token = services->GetGameAuthToken();
    return token && !token->empty();
}

// Absent services read as "not a guest", so a wait on this condition also ends when the services
// are gone.
bool IsGuest() {
    platform::QorvaneServices* services = SdkServices();
    return services && services->IsGuest();
}

bool WebSdkReady() {
    platform::QorvaneAPI* api = platform::QorvaneAPI::Current();
    return api && api->IsWebReady();
}

}  // namespace

void AuthenticationManager::SetConfirmSyncPopup(ConfirmSyncPopup popup) {
    confirmHook.Set(std::move(popup));
}

void AuthenticationManager::Startup() {
    _status = TManagerStatus::Initializing;
    if (HasCredentials()) {
        SLog::Network::Info("authentication has credentials: " + UserID());
        // FinishAuthentication broadcasts this again, so listeners must cope with hearing it twice
        // in one start.
        Messenger::Broadcast("CREDENTIALS_UPDATED");
    }
    // An id of 0 means not registered. The test keeps a repeated Startup from adding the field
    // callback twice, and Shutdown sets 0 again so that a later Startup can register anew.
    if (Server && formFieldsId_ == 0) {
        formFieldsId_ =
            Server->AddCommonFormFields(Watch(), [this](engine::HttpForm& form) { APIFields(form); });
    }
    Messenger::Broadcast<std::string>("LOADING_EVENT", "Authenticating user...");
    StartCoroutine(SignIn());
}

void AuthenticationManager::Shutdown() {
    if (Server && formFieldsId_ != 0) Server->RemoveCommonFormFields(formFieldsId_);
    formFieldsId_ = 0;
    _status = TManagerStatus::Shutdown;
}

void AuthenticationManager::APIFields(engine::HttpForm& form) const {
    if (NoSync()) form.AddField("no_sync", "no_sync");
}

engine::Routine AuthenticationManager::SignIn() {
    // The SDK must exist before its token can be asked for. Neither wait has a time limit, and the
    // status stays Initializing meanwhile.
    co_yield engine::WaitUntil(&SdkAvailable);
    co_yield engine::WaitUntil(&HasAuthToken);
    if (engine::Application::platform() != engine::RuntimePlatform::WebGLPlayer) {
        GetUserAccount();
        co_return;
    }
    if (WebSdkReady()) {
        // On the web the request is held back until the player is no longer a guest; the other
        // platforms ask for guests too.
        co_yield engine::WaitWhile(&IsGuest);
        GetUserAccount();
    }
}

void AuthenticationManager::GetUserAccount() {
    if (!Server) {
        SLog::Network::Error("getUserAccount needs a transport");
        return;
    }
    StartCoroutine(DrovakMobileService::GetUserAccount(
        *Server, [this](GetUserAccountResponse& response) { OnUserAccount(response); }));
}

void AuthenticationManager::OnUserAccount(GetUserAccountResponse& response) {
    // The result is only logged. The steps below go by NewUser, so a refused reply without one
    // still reaches FinishAuthentication.
    const bool result = response.Response && response.Response->Result;
    SLog::Network::Info(std::string("user account received result: ") + (result ? "True" : "False"));
    // Copied because the popup may answer long after the callback's reference has ended.
    _response = response;
    LogServerEvent("tutorial", "0", "1");
    // With no stored credentials there is nothing to lose, so a proposed account is taken without
    // asking.
    if (!_response.NewUser.empty() && HasCredentials()) {
        // An earlier refusal still holds, so the proposal is declined without showing the popup.
        if (NoSync()) {
            OnConfirmNo();
            return;
        }
        // Absent data counts as id 0. Stored 41 against proposed 57 asks the player; 57 against 57
        // asks nothing and goes on to store the credentials from the reply.
        const int current = _response.UserData ? _response.UserData->UserID : 0;
        const int proposed = _response.NewUserData ? _response.NewUserData->UserID : 0;
        if (proposed != current) {
            const bool hasQorvId = _response.UserData && _response.UserData->HasQorvID;
            if (const ConfirmSyncPopup& popup = confirmHook.Get()) {
                popup(*this, _response, hasQorvId);
                // The status is not Started yet; sign-in rests until the popup calls one of the
                // two confirm methods.
                return;
            }
            SLog::Network::Warn("no account choice popup: the stored account is kept");
            _response.NewUser.clear();
        }
    }
    FinishAuthentication();
}

void AuthenticationManager::OnConfirmYes() {
    FinishAuthentication();
}

void AuthenticationManager::OnConfirmNo() {
    // This must come before FinishAuthentication, which would otherwise store the refused account
    // over the kept one.
    _response.NewUser.clear();
    StopSync();
    FinishAuthentication();
}

void AuthenticationManager::FinishAuthentication() {
    const bool newUser = !_response.NewUser.empty();
    if (newUser) {
        if (!SetCredentials(_response.NewUser, _response.NewPassword))
            SLog::Network::Error("the new account could not be stored");
        SLog::Network::Info("new user id: " + _response.NewUser);
        if (AnalyticsManager* analytics = Managers::Analytics())
            analytics->SetExceptionReportUserID(_response.NewUser);
    }
    // Sent after the credentials are written, so listeners that read them get the new account, and
    // before the status becomes Started.
    Messenger::Broadcast("CREDENTIALS_UPDATED");
    _status = TManagerStatus::Started;
    if (newUser && !_response.IsNewInstall) {
        if (PlayerManager* player = Managers::Player()) player->SetTutorialSetting(1);
    }
    LogServerEvent("tutorial", "0", "5");
    if (engine::Application::isEditor() && (!_response.InvalidCredentials || newUser))
        ValidateAccountForEditor();
}

void AuthenticationManager::ResetCredentials() {
    SetCredentials("", "");
    engine::PlayerPrefs::DeleteAll();
    // Comes last so that listeners reading the store find it already emptied.
    Messenger::Broadcast("CREDENTIALS_UPDATED");
}

void AuthenticationManager::RemoveQorvaneCredentials() {
    const std::filesystem::path file = engine::Paths::PersistentDataDir() / kQorvaneLoginFile;
    std::error_code error;
    // The error-code overload does not throw; a missing file, or a check that fails, leaves
    // nothing to do here.
    if (!std::filesystem::exists(file, error)) return;
    // The file is cut to an empty JSON object rather than deleted, so a reader still finds valid
    // JSON.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "{}";
    // A failed open also leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!out) SLog::Network::Error("Cannot clear the publisher login file " + file.string());
}

engine::Task<GetDevPasswordResponse> AuthenticationManager::GetDevPassword(int userId) {
    if (!Server) {
        SLog::Network::Error("userPassword needs a transport");
        // Nothing completes this task, which matches what a caller gets from a failed request.
        return engine::TaskCompletionSource<GetDevPasswordResponse>().task();
    }
    MessageArgs args;
    args.Set("user_id", userId);
    return Server->SendMessageAsync<GetDevPasswordResponse>("userPassword", args);
}

void AuthenticationManager::LogServerEvent(const std::string& category, const std::string& subcat,
                                           const std::string& item) {
    if (AnalyticsManager* analytics = Managers::Analytics()) analytics->logCortexEvent(category, subcat, item);
}
