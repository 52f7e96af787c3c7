#pragma once
// The player's account credentials and sign-in. The credentials live in the preferences store
// (AccountPrefs, which the transport below this folder reads too). At start-up the manager waits for
// the publisher SDK's auth token, asks the server for the account with "getUserAccount" and stores
// what the server hands out; when the server proposes another account than the stored one, the
// player chooses. It reports Started only once the credentials are settled.
//
// The password and tokens never reach a log line or a crash-report key.
#include <functional>
#include <string>

#include "core/AccountPrefs.h"
#include "core/GameManager.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "responses/AccountResponses.h"

namespace engine {
class HttpForm;
}

class AuthenticationManager : public GameManager {
  public:
    // The account choice popup: shown with the reply and whether the stored account is linked to a
    // publisher account; it answers with OnConfirmYes or OnConfirmNo on the manager.
    using ConfirmSyncPopup =
        std::function<void(AuthenticationManager&, const GetUserAccountResponse&, bool hasQorvId)>;
    // Installed by the composition root (popups live above this folder). Without one the stored
    // account is kept for this run, and "no_sync" is left alone since the player chose nothing.
    static void SetConfirmSyncPopup(ConfirmSyncPopup popup);

    // The publisher SDK's stored login, in the persistent data folder.
    static constexpr const char* kQorvaneLoginFile = "qorvane.qorvane.data";

    static std::string UserIdPref() { return AccountPrefs::UserIdPref(); }
    static std::string PasswordPref() { return AccountPrefs::PasswordPref(); }
    static bool HasUserID() { return AccountPrefs::HasUserID(); }
    static std::string UserID() { return AccountPrefs::UserID(); }
    static std::string Password() { return AccountPrefs::Password(); }
    // The user id and the password are only ever written together, in one transaction.
    static bool SetCredentials(const std::string& userId, const std::string& password) {
        return AccountPrefs::SetCredentials(userId, password);
    }
    static bool HasCredentials() { return AccountPrefs::HasCredentials(); }
    static bool NoSync() { return AccountPrefs::NoSync(); }
    void StopSync() { AccountPrefs::StopSync(); }
    void ResetSync() { AccountPrefs::ResetSync(); }

    void Startup() override;
    void Shutdown() override;

    // Common form field of every request: "no_sync" while NoSync.
    void APIFields(engine::HttpForm& form) const;

    void GetUserAccount();
    void OnUserAccount(GetUserAccountResponse& response);
    // The player accepted the proposed account.
    void OnConfirmYes();
    // The player refused it: the stored account stays and sync is off for good on this device.
    void OnConfirmNo();
    void FinishAuthentication();
    // Empties the credentials and then the whole preferences store; the next start is a first run.
    void ResetCredentials();
    void RemoveQorvaneCredentials();
    // A development request; nothing in the client calls it. A failed request never completes.
    engine::Task<GetDevPasswordResponse> GetDevPassword(int userId);
    void OnQorvLogged() {}
    // Hands the credentials to the developer account list in the editor; nothing in the application.
    void ValidateAccountForEditor() {}

    // The reply under consideration.
    const GetUserAccountResponse& Response() const { return _response; }

  private:
    engine::Routine SignIn();
    // The server's event log, sent only with a transport and a stored user id.
    void LogServerEvent(const std::string& category, const std::string& subcat, const std::string& item);

    GetUserAccountResponse _response;
    int formFieldsId_ = 0;
};
