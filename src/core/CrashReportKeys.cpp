#include "core/CrashReportKeys.h"

#include "engine/CrashReports.h"

void CrashReportKeys::Set(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    const std::string shownValue = value.empty() ? std::string(" ") : value;
    engine::CrashReports::SetCustomKey(key.substr(0, 255), shownValue.substr(0, 1024));
}
