#pragma once
// Stand-in for the crash-reporting service: non-fatal reports, breadcrumbs and custom keys,
// kept in memory so that tests and the executable can read what was reported.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CrashReports {
public:
    static void SetCustomKey(const std::string& key, std::string value);
    static std::optional<std::string> CustomKey(const std::string& key);
    static const std::map<std::string, std::string>& CustomKeys();

    // A non-fatal report: the process goes on.
    static void LogNonFatal(std::string message);
    static const std::vector<std::string>& NonFatalReports();

    // A breadcrumb line attached to later reports.
    static void Breadcrumb(std::string message);
    static const std::vector<std::string>& Breadcrumbs();

    static void Reset();
};

}  // namespace engine
