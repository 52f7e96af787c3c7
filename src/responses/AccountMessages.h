#pragma once
// Argument tables of the messages about the account, the game version, the player's record,
// settings and tutorial choices, and reporting; and the account routine, which waits for the
// publisher SDK before it sends "getUserAccount".
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "responses/ServerCall.h"

namespace platform {
class QorvaneAPI;
}

class APIResponse;
class GetVersionResponse;
class GetUserAccountResponse;
class GetUserProfileResponse;
class SetUserFlagResponse;
class SetUserPlayerPrefsResponse;
class SetUserNameResponse;
class SetUserAgeResponse;
class SetTutorialPackResponse;
class SkipTutorialResponse;
class RecordAdBoostResponse;
class GetBoostLevelResponse;

class AccountMessages {
  public:
    // Integer preferences, in the order they go out.
    using PrefsMap = std::vector<std::pair<std::string, int>>;

    // Account, version and initial data.
    static ServerCall<GetVersionResponse> GetVersionNumber();
    // The table before the publisher SDK's part: "device_type" and "os_version".
    static ServerCall<GetUserAccountResponse> GetUserAccountBase();
    // Adds "qorv_vars" (a signed-in player's automatic properties) or, when the SDK lacks a part,
    // "qorv_error" with the failure, which is also asserted. A guest adds nothing.
    static void AddQorvaneFields(MessageArgs& args, platform::QorvaneAPI& api);
    // The account routine: on a web build not made by the build server it sends at once; otherwise
    // it waits, one check per frame, until the SDK reports ready, then adds its fields and sends.
    // The transport must outlive the routine (the calling manager holds it).
    static engine::Routine GetUserAccount(ServerMessageHandler* server,
                                          std::function<void(GetUserAccountResponse&)> callback);
    static ServerCall<APIResponse> GetUserData();
    static ServerCall<GetUserProfileResponse> GetUserProfile(int UserID);

    // Settings and tutorial choices.
    static ServerCall<SetUserFlagResponse> SetUserFlag(const std::string& flag, int value);
    static ServerCall<SetUserFlagResponse> SetUserFlag(const std::string& flag, float value);
    static ServerCall<SetUserPlayerPrefsResponse> SetPlayerPrefs(const PrefsMap& prefs);
    static ServerCall<SetUserNameResponse> SetUserName(const std::string& name);
    static ServerCall<SetUserAgeResponse> SetUserAge(int age);
    static ServerCall<SetTutorialPackResponse> SetTutorialPackSelected(int packID);
    static ServerCall<SkipTutorialResponse> SkipTutorial();
    static ServerCall<RecordAdBoostResponse> RecordAdBoost();
    static ServerCall<GetBoostLevelResponse> GetBoostLevel();

    // Reporting.
    static ServerCall<NoReply> LogEvent(const std::string& eventName, const std::string& subcat,
                                        const std::string& item_id);
    static ServerCall<NoReply> LogEvent(const std::string& eventName, MessageArgs table);
    static ServerCall<NoReply> RecordPerformanceData(const std::string& performanceData);
    // The time-zone fields come from the device's clock settings.
    static ServerCall<APIResponse> SetFirebaseToken(const std::string& firebaseToken);

    // The pairs as one compact JSON object, keys escaped; the empty text for no pairs.
    static std::string PlayerPrefsText(const PrefsMap& prefs);
    // A UTC offset as sign, hours and minutes: "+01:00", "-05:30".
    static std::string OffsetText(std::chrono::seconds offset);
};
