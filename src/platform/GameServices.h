#pragma once
// The platform's game services (achievements, leaderboards, the signed-in local user). The process
// has one current service; on this machine it is a RecordingGameServices, which signs nobody in by
// itself and remembers what it was asked.
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct GameServicesUser {
    std::string id;  // empty until a sign-in succeeded
    std::string userName;
    bool authenticated = false;
};

class GameServices {
  public:
    virtual ~GameServices() = default;

    // Whether a local user object exists at all (it does once the service is activated).
    virtual bool HasLocalUser() const = 0;
    virtual const GameServicesUser& localUser() const = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes this service the platform's social back end.
    virtual void Activate() = 0;
    // Signs the local user in; the callback gets the outcome, maybe on a later frame.
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    virtual void SignOut() = 0;
    // The platform's own screens of the signed-in player's leaderboards and achievements.
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    // An achievement's completion in percent, and a leaderboard score; the callback gets whether
    // the service took it, maybe on a later frame.
    virtual void ReportProgress(const std::string& achievementID, double percent,
                                std::function<void(bool)> callback) = 0;
    virtual void ReportScore(const std::string& leaderboardID, long long score,
                             std::function<void(bool)> callback) = 0;

    // The current service (a RecordingGameServices until another is set).
    static GameServices& Current();
    // Replaces the current service; null restores a fresh RecordingGameServices.
    static void SetCurrent(std::unique_ptr<GameServices> services);
};

}  // namespace platform
