#pragma once
// Argument tables of the messages about the player's own record, settings and preferences.
#include <string>
#include <utility>
#include <vector>

#include "net/responses/ServerCall.h"

class APIResponse;
class GetBoostLevelResponse;
class GetUserProfileResponse;
class RecordAdBoostResponse;
class SetTutorialPackResponse;
class SetUserAgeResponse;
class SetUserFlagResponse;
class SetUserNameResponse;
class SetUserPlayerPrefsResponse;
class SkipTutorialResponse;

class PlayerMessages {
  public:
    // Integer preferences in the order they are written and sent.
    using PrefsMap = std::vector<std::pair<std::string, int>>;

    static ServerCall<APIResponse> GetUserData();
    static ServerCall<RecordAdBoostResponse> RecordAdBoost();
    static ServerCall<GetBoostLevelResponse> GetBoostLevel();
    static ServerCall<GetUserProfileResponse> GetUserProfile(int userId);
    static ServerCall<SetTutorialPackResponse> SelectStarterPack(int packId);
    static ServerCall<SkipTutorialResponse> SkipTutorial();

    static ServerCall<SetUserFlagResponse> SetUserFlag(const std::string& flag, int value);
    static ServerCall<SetUserFlagResponse> SetUserFlag(const std::string& flag, float value);
    static ServerCall<SetUserNameResponse> SetUserName(const std::string& name);
    static ServerCall<SetUserAgeResponse> SetAge(int age);
    static ServerCall<SetUserPlayerPrefsResponse> SetPlayerPrefs(const PrefsMap& prefs);

    // The pairs as one compact JSON object, keys escaped; "" for no pairs.
    static std::string PrefsText(const PrefsMap& prefs);
};
