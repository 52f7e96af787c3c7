/*
 * Builds the requests about the account, settings and reporting: each builder pairs a message name
 * with its arguments and returns them as a typed call, unsent. The exception is the account
 * routine, which takes the base table, waits for the SDK unless the build skips it, adds the SDK's
 * fields and then sends. The helpers at the end turn preferences and time-zone offsets into text
 * arguments. The class keeps no state of its own.
 */
#include "responses/AccountMessages.h"

#include <cstdlib>

#include "core/AppInfo.h"
#include "core/JsonEscape.h"
#include "core/VyxDebug.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Task.h"
#include "responses/AccountResponses.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "platform/QorvaneAPI.h"

namespace {

// Fetches the instance at each call, so the wait in GetUserAccount notices one that is created or
// replaced meanwhile. No instance counts as not ready.
bool SdkReady() {
    const platform::QorvaneAPI* api = platform::QorvaneAPI::Current();
    return api && api->IsReady();
}

// Only the web player's own builds skip the SDK.
bool SendsWithoutSdk() {
    return engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer &&
           !AppInfo::instance()._BuildManifest.IsJenkinsBuild;
}

}  // namespace

ServerCall<GetVersionResponse> AccountMessages::GetVersionNumber() {
    return {"getVersionNumber", {}};
}

ServerCall<GetUserAccountResponse> AccountMessages::GetUserAccountBase() {
    ServerCall<GetUserAccountResponse> call{"getUserAccount", {}};
    call.args.Set("device_type", engine::Application::deviceModel());
    call.args.Set("os_version", engine::Application::operatingSystem());
    return call;
}

void AccountMessages::AddQorvaneFields(MessageArgs& args, platform::QorvaneAPI& api) {
    platform::QorvaneServices* services = api.Services();
    platform::QorvaneAnalytics* analytics = api.Analytics();
    // A ready SDK may still lack either part, so both are tested before use.
    if (services && analytics) {
        if (!services->IsGuest()) args.Set("qorv_vars", analytics->GetAutoPropertiesJSON());
        return;
    }
    // Services are tested first: with both parts null the reason reads "no services", while the
    // text lists both as null.
    const std::string failure = !services ? "no services" : "no analytics";
    const std::string text = logtext::Format("QorvSDK failure ({2}) Services = {0}, Analytics = {1}",
                                             services ? "QorvaneServices" : "null",
                                             analytics ? "QorvaneAnalytics" : "null", failure);
    args.Set("qorv_error", text);
    VyxDebug::Fail(text);
}

engine::Routine AccountMessages::GetUserAccount(ServerMessageHandler* server,
                                                std::function<void(GetUserAccountResponse&)> callback) {
    ServerCall<GetUserAccountResponse> call = GetUserAccountBase();
    if (!SendsWithoutSdk()) {
        // Nothing is sent until SdkReady returns true.
        co_yield engine::WaitUntil(&SdkReady);
        // Read afresh: the instance may have been replaced while waiting.
        if (platform::QorvaneAPI* api = platform::QorvaneAPI::Current()) AddQorvaneFields(call.args, *api);
    }
    // If no instance is left after the wait, the call still goes out, with the base fields alone.
    engine::Routine send = call.Send(*server, std::move(callback));
    co_yield std::move(send);
}

ServerCall<APIResponse> AccountMessages::GetUserData() {
    return {"getUserData", {}};
}

ServerCall<GetUserProfileResponse> AccountMessages::GetUserProfile(int UserID) {
    ServerCall<GetUserProfileResponse> call{"getUserProfile", {}};
    call.args.Set("target_user_id", UserID);
    return call;
}

ServerCall<SetUserFlagResponse> AccountMessages::SetUserFlag(const std::string& flag, int value) {
    ServerCall<SetUserFlagResponse> call{"setUserFlag", {}};
    call.args.Set("flag", flag);
    call.args.Set("value", value);
    return call;
}

// A double argument is ambiguous between this overload and the int one, so callers write 0.5f, not
// 0.5.
ServerCall<SetUserFlagResponse> AccountMessages::SetUserFlag(const std::string& flag, float value) {
    ServerCall<SetUserFlagResponse> call{"setUserFlag", {}};
    call.args.Set("flag", flag);
    call.args.Set("value", value);
    return call;
}

ServerCall<SetUserPlayerPrefsResponse> AccountMessages::SetPlayerPrefs(const PrefsMap& prefs) {
    ServerCall<SetUserPlayerPrefsResponse> call{"setPlayerPrefs", {}};
    // An empty list still sets the argument, to empty text rather than "{}".
    call.args.Set("player_prefs_data", PlayerPrefsText(prefs));
    return call;
}

ServerCall<SetUserNameResponse> AccountMessages::SetUserName(const std::string& name) {
    ServerCall<SetUserNameResponse> call{"setUserName", {}};
    call.args.Set("name", name);
    return call;
}

ServerCall<SetUserAgeResponse> AccountMessages::SetUserAge(int age) {
    ServerCall<SetUserAgeResponse> call{"setAge", {}};
    call.args.Set("age", age);
    return call;
}

ServerCall<SetTutorialPackResponse> AccountMessages::SetTutorialPackSelected(int packID) {
    ServerCall<SetTutorialPackResponse> call{"selectStarterPack", {}};
    call.args.Set("pack_id", packID);
    return call;
}

ServerCall<SkipTutorialResponse> AccountMessages::SkipTutorial() {
    return {"skipTutorial", {}};
}

ServerCall<RecordAdBoostResponse> AccountMessages::RecordAdBoost() {
    ServerCall<RecordAdBoostResponse> call{"recordAdBoost", {}};
    server_args::AddAdHash(call.args);
    return call;
}

ServerCall<GetBoostLevelResponse> AccountMessages::GetBoostLevel() {
    return {"getBoostLevel", {}};
}

ServerCall<NoReply> AccountMessages::LogEvent(const std::string& eventName, const std::string& subcat,
                                              const std::string& item_id) {
    ServerCall<NoReply> call{"recordEvent", {}};
    call.args.Set("category", eventName);
    call.args.Set("sub_category", subcat);
    call.args.Set("item_id", item_id);
    return call;
}

ServerCall<NoReply> AccountMessages::LogEvent(const std::string& eventName, MessageArgs table) {
    // The table is moved into the call, so the category has to be set on call.args; table must not
    // be used afterwards.
    ServerCall<NoReply> call{"recordEvent", std::move(table)};
    call.args.Set("category", eventName);
    return call;
}

ServerCall<NoReply> AccountMessages::RecordPerformanceData(const std::string& performanceData) {
    ServerCall<NoReply> call{"recordPerformanceData", {}};
    call.args.Set("performance_data", performanceData);
    return call;
}

ServerCall<APIResponse> AccountMessages::SetFirebaseToken(const std::string& firebaseToken) {
    ServerCall<APIResponse> call{"setFirebaseToken", {}};
    call.args.Set("firebase_token", firebaseToken);
    // Checked once for both fields, so they agree: without a current engine they are "UTC" and
    // "+00:00".
    const bool clock = engine::Engine::HasCurrent();
    call.args.Set("local_timezone", clock ? engine::Engine::Current().TimeZoneId() : std::string("UTC"));
    call.args.Set("local_timezone_offset",
                  OffsetText(clock ? engine::Engine::Current().UtcOffset() : std::chrono::seconds(0)));
    return call;
}

std::string AccountMessages::PlayerPrefsText(const PrefsMap& prefs) {
    if (prefs.empty()) return {};
    std::string out = "{";
    for (const auto& [key, value] : prefs) {
        // The opening brace makes the size 1, so a larger size means a pair is already written and
        // needs a comma. Pairs "a", 1 and "b", 2 give {"a":1,"b":2}; a repeated key is written
        // twice.
        if (out.size() > 1) out += ',';
        out += '"';
        AppendJsonEscaped(out, key);
        out += "\":" + std::to_string(value);
    }
    out += '}';
    return out;
}

std::string AccountMessages::OffsetText(std::chrono::seconds offset) {
    // Division drops odd seconds towards zero, so -30 seconds gives "+00:00". For -19800 seconds
    // the total is -330, and its absolute value 330 splits into 5 and 30, giving "-05:30".
    const long long total = offset.count() / 60;
    const long long minutes = std::llabs(total);
    char text[32];
    // The sign comes from total because minutes has lost it; splitting the negative total instead
    // would put a second minus before the minutes.
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", total < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}
