#pragma once
// Analytics events and crash-report keys. No publisher SDK runs on this platform, so basic
// events go nowhere but are kept in order for whoever needs to read what was sent.
#include <string>
#include <vector>

#include "core/AnalyticsArgs.h"
#include "core/GameManager.h"

class AnalyticsManager : public GameManager {
  public:
    struct BasicEvent {
        std::string name;
        AnalyticsArgs args;
    };

    void Startup() override;
    void Shutdown() override;

    void SendBasicEvent(const std::string& eventName, const AnalyticsArgs& args);
    const std::vector<BasicEvent>& SentBasicEvents() const { return sentBasicEvents_; }

    // An empty key does nothing; key and value are cut to the service's limits.
    void SetExceptionReportCustomKey(const std::string& key, const std::string& value);
    void SetExceptionReportUserID(const std::string& userId);

  private:
    std::vector<BasicEvent> sentBasicEvents_;
};
