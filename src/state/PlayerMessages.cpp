#include "state/PlayerMessages.h"

#include "net/JSONObject.h"

ServerCall<APIResponse> PlayerMessages::GetUserData() {
    return {"getUserData", {}};
}

ServerCall<RecordAdBoostResponse> PlayerMessages::RecordAdBoost() {
    ServerCall<RecordAdBoostResponse> call{"recordAdBoost", {}};
    server_args::AddAdHash(call.args);
    return call;
}

ServerCall<GetBoostLevelResponse> PlayerMessages::GetBoostLevel() {
    return {"getBoostLevel", {}};
}

ServerCall<GetUserProfileResponse> PlayerMessages::GetUserProfile(int userId) {
    ServerCall<GetUserProfileResponse> call{"getUserProfile", {}};
    call.args.Set("target_user_id", userId);
    return call;
}

ServerCall<SetTutorialPackResponse> PlayerMessages::SelectStarterPack(int packId) {
    ServerCall<SetTutorialPackResponse> call{"selectStarterPack", {}};
    call.args.Set("pack_id", packId);
    return call;
}

ServerCall<SkipTutorialResponse> PlayerMessages::SkipTutorial() {
    return {"skipTutorial", {}};
}

ServerCall<SetUserFlagResponse> PlayerMessages::SetUserFlag(const std::string& flag, int value) {
    ServerCall<SetUserFlagResponse> call{"setUserFlag", {}};
    call.args.Set("flag", flag);
    call.args.Set("value", value);
    return call;
}

ServerCall<SetUserFlagResponse> PlayerMessages::SetUserFlag(const std::string& flag, float value) {
    ServerCall<SetUserFlagResponse> call{"setUserFlag", {}};
    call.args.Set("flag", flag);
    call.args.Set("value", value);
    return call;
}

ServerCall<SetUserNameResponse> PlayerMessages::SetUserName(const std::string& name) {
    ServerCall<SetUserNameResponse> call{"setUserName", {}};
    call.args.Set("name", name);
    return call;
}

ServerCall<SetUserAgeResponse> PlayerMessages::SetAge(int age) {
    ServerCall<SetUserAgeResponse> call{"setAge", {}};
    call.args.Set("age", age);
    return call;
}

ServerCall<SetUserPlayerPrefsResponse> PlayerMessages::SetPlayerPrefs(const PrefsMap& prefs) {
    ServerCall<SetUserPlayerPrefsResponse> call{"setPlayerPrefs", {}};
    call.args.Set("player_prefs_data", PrefsText(prefs));
    return call;
}

std::string PlayerMessages::PrefsText(const PrefsMap& prefs) {
    if (prefs.empty()) return {};
    VyxCore::Data::JSONObjectPtr object = VyxCore::Data::JSONObject::obj();
    for (const auto& [key, value] : prefs) object->AddField(key, value);
    return object->print();
}
