/*
 * Keeps custom keys, non-fatal reports and breadcrumbs in one process-wide state made on first
 * use; the lists grow in call order until Reset.
 */
#include "engine/CrashReports.h"

#include <utility>

namespace engine {
namespace {

struct CrashState {
    std::map<std::string, std::string> keys;
    std::vector<std::string> reports;
    std::vector<std::string> breadcrumbs;
};

CrashState& State() {
    static CrashState state;
    return state;
}

}  // namespace

void CrashReports::SetCustomKey(const std::string& key, std::string value) { State().keys[key] = std::move(value); }

// Looks the key up with find, since operator[] would add an empty entry for an unknown key. The
// caller gets a copy.
std::optional<std::string> CrashReports::CustomKey(const std::string& key) {
    auto& keys = State().keys;
    auto it = keys.find(key);
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

const std::map<std::string, std::string>& CrashReports::CustomKeys() { return State().keys; }

void CrashReports::LogNonFatal(std::string message) { State().reports.push_back(std::move(message)); }
const std::vector<std::string>& CrashReports::NonFatalReports() { return State().reports; }

void CrashReports::Breadcrumb(std::string message) { State().breadcrumbs.push_back(std::move(message)); }
const std::vector<std::string>& CrashReports::Breadcrumbs() { return State().breadcrumbs; }

// The state object stays in place, so references returned earlier now show empty containers.
void CrashReports::Reset() { State() = CrashState{}; }

}  // namespace engine
