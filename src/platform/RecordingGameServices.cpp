/*
 * Sign-in callbacks queue in pending_ and are answered oldest first, while progress and score
 * reports are stored and confirmed before the call returns.
 */
#include "platform/RecordingGameServices.h"

namespace platform {

void RecordingGameServices::Authenticate(std::function<void(bool)> callback) {
    ++authenticationRequests_;
    pending_.push_back(std::move(callback));
}

bool RecordingGameServices::CompleteAuthentication(bool success, GameServicesUser user) {
    if (pending_.empty()) return false;
    // Taken off the queue before it runs, so a callback that signs in again simply joins the end.
    auto callback = std::move(pending_.front());
    pending_.erase(pending_.begin());
    outcomes_.push_back(success);
    if (success) {
        // Set here so that even the default user counts as signed in; a failed sign-in leaves
        // user_ untouched.
        user.authenticated = true;
        user_ = std::move(user);
    }
    if (callback) callback(success);
    return true;
}

void RecordingGameServices::ReportProgress(const std::string& achievementID, double percent,
                                           std::function<void(bool)> callback) {
    progress_.push_back({achievementID, percent});
    if (callback) callback(true);
}

void RecordingGameServices::ReportScore(const std::string& leaderboardID, long long score,
                                        std::function<void(bool)> callback) {
    scores_.push_back({leaderboardID, score});
    if (callback) callback(true);
}

void RecordingGameServices::SetLocalUser(GameServicesUser user) {
    user_ = std::move(user);
}

}  // namespace platform
