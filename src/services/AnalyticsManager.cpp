#include "services/AnalyticsManager.h"

#include "engine/CrashReports.h"

void AnalyticsManager::Startup() {
    _status = TManagerStatus::Started;
}

void AnalyticsManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void AnalyticsManager::SendBasicEvent(const std::string& eventName, const AnalyticsArgs& args) {
    sentBasicEvents_.push_back({eventName, args});
}

void AnalyticsManager::SetExceptionReportCustomKey(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    const std::string shownValue = value.empty() ? std::string(" ") : value;
    engine::CrashReports::SetCustomKey(key.substr(0, 255), shownValue.substr(0, 1024));
}

void AnalyticsManager::SetExceptionReportUserID(const std::string& userId) {
    SetExceptionReportCustomKey("user_id", userId);
}
