/*
 * Runs a consent check as two asynchronous steps, the information update and then the form, and
 * reports a single result. The caller's callback waits in a function-local static that the nested
 * lambdas reach through Complete, so they capture nothing and each ending passes through one
 * place.
 */
#include "store/UserConsentMessagingManager.h"

#include <utility>

#include "core/SLog.h"
#include "platform/AdConsent.h"

UserConsentMessagingManager::FinishedCallback& UserConsentMessagingManager::completionCallback() {
    static FinishedCallback callback;
    return callback;
}

void UserConsentMessagingManager::Complete(bool completed) {
    // A copy: the callback may start another check.
    FinishedCallback callback = completionCallback();
    if (callback) callback(completed);
}

void UserConsentMessagingManager::CheckUserConsentStatus(FinishedCallback finishedCallback) {
    // Stored before the update starts, so that it is in place even if the service answers within
    // the call.
    completionCallback() = std::move(finishedCallback);
    platform::AdConsent::UpdateParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    platform::AdConsent::Current().Update(parameters, [](const std::optional<std::string>& updateError) {
        if (updateError) {
            SLog::Manager::Error("Consent information update failed: " + *updateError);
            Complete(false);
            return;
        }
        platform::AdConsent::Current().LoadAndShowFormIfRequired([](const std::optional<std::string>& formError) {
            if (formError) {
                SLog::Manager::Error("Consent form failed: " + *formError);
                Complete(false);
                return;
            }
            // Also reached when no form was required, since only an error counts as failure.
            Complete(true);
        });
    });
}

bool UserConsentMessagingManager::HasUserGrantedConsent() {
    return platform::AdConsent::Current().CanRequestAds();
}

void UserConsentMessagingManager::ResetConsent() {
    platform::AdConsent::Current().Reset();
}
