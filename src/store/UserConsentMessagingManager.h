#pragma once
// The client's front to the advertising-consent service. A check updates the consent information
// (the request never tagged as under the age of consent), then lets the service show its form if
// one is required; the callback of the latest check learns whether that completed without error,
// not whether the player consented.
#include <functional>

class UserConsentMessagingManager {
  public:
    using FinishedCallback = std::function<void(bool completed)>;

    // Returns at once; a second call replaces the first one's callback.
    static void CheckUserConsentStatus(FinishedCallback finishedCallback);
    // The service says ads may be requested now.
    static bool HasUserGrantedConsent();
    // The next check asks again.
    static void ResetConsent();

  private:
    static FinishedCallback& completionCallback();
    static void Complete(bool completed);
};
