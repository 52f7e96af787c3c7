#pragma once
// Starts the platform's push, analytics and crash-reporting service, hands the device's push token
// to the game server once per run, and sets crash-report keys and the user id. One instance lives
// for the whole process; a later one destroys itself. Crash-report calls made before the service's
// dependency check answered "available" are dropped. The push token never reaches a log line.
#include <string>

#include "core/MonobehaviorSingletonBase.h"
#include "engine/Routine.h"
#include "platform/PushCrashServices.h"

class PushCrashWrapper : public VyxCore::MonobehaviorSingletonBase<PushCrashWrapper> {
  public:
    static constexpr const char* DevUserProperty = "developmentUser";
    static constexpr const char* kTokenPref = "firebase_token";

    void OnDestroy() override;

    engine::Routine InitializeAsync();
    void OnTokenReceived(const platform::TokenReceivedEvent& event);
    void OnMessageReceived(const platform::PushMessageEvent& event);
    // Only the first token of a run goes out, once the registry is ready and the notification
    // manager exists.
    void SubmitPushToken(const std::string& token);
    void SetCrashKey(const std::string& key, const std::string& value);
    void SetCrashUserID(const std::string& id);

    // The last push token the game server accepted.
    static std::string Token();
    static void SetToken(const std::string& token);

    bool IsInitialized() const { return appReady_; }
    bool TokenSubmitted() const { return tokenSubmitted_; }

  protected:
    void OnAwake() override;

  private:
    static engine::Routine SubmitWhenReady(std::string token);

    bool appReady_ = false;
    bool tokenSubmitted_ = false;
};
