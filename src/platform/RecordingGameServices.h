#pragma once
// Game services that record the calls made of them. A sign-in stays pending until the owner
// answers it (CompleteAuthentication), as a real sign-in answers later.
#include <functional>
#include <string>
#include <vector>

#include "platform/GameServices.h"

namespace platform {

class RecordingGameServices : public GameServices {
  public:
    bool HasLocalUser() const override { return activated_ || user_.authenticated; }
    const GameServicesUser& localUser() const override { return user_; }
    void SetDebugLogEnabled(bool enabled) override { debugLog_ = enabled; }
    void Activate() override {
        ++activations_;
        activated_ = true;
    }
    void Authenticate(std::function<void(bool)> callback) override;
    void SignOut() override {
        user_ = {};
        ++signOuts_;
    }
    int SignOuts() const { return signOuts_; }
    void ShowLeaderboardUI() override { screens_.push_back("leaderboard"); }
    void ShowAchievementsUI() override { screens_.push_back("achievements"); }
    // Recorded and taken at once.
    void ReportProgress(const std::string& achievementID, double percent,
                        std::function<void(bool)> callback) override;
    void ReportScore(const std::string& leaderboardID, long long score,
                     std::function<void(bool)> callback) override;

    // Answers the oldest pending sign-in; on success the local user becomes `user`.
    bool CompleteAuthentication(bool success, GameServicesUser user = {});
    // A user signed in already (a sign-in of an earlier session).
    void SetLocalUser(GameServicesUser user);

    bool DebugLogEnabled() const { return debugLog_; }
    int Activations() const { return activations_; }
    int AuthenticationRequests() const { return authenticationRequests_; }
    std::size_t PendingAuthentications() const { return pending_.size(); }
    // The outcomes of the sign-ins answered so far, in order.
    const std::vector<bool>& AuthenticationOutcomes() const { return outcomes_; }
    // The platform screens shown ("leaderboard", "achievements"), in order.
    const std::vector<std::string>& ScreensShown() const { return screens_; }
    struct Progress {
        std::string id;
        double percent = 0;
    };
    struct Score {
        std::string id;
        long long score = 0;
    };
    // The reports made so far, in order.
    const std::vector<Progress>& ProgressReports() const { return progress_; }
    const std::vector<Score>& ScoreReports() const { return scores_; }

  private:
    GameServicesUser user_;
    bool activated_ = false;
    bool debugLog_ = false;
    int activations_ = 0;
    int authenticationRequests_ = 0;
    int signOuts_ = 0;
    std::vector<std::function<void(bool)>> pending_;
    std::vector<bool> outcomes_;
    std::vector<std::string> screens_;
    std::vector<Progress> progress_;
    std::vector<Score> scores_;
};

}  // namespace platform
