#include "core/VyxDebug.h"

#include <vector>

#include "engine/CrashReports.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/PushCrashServices.h"

std::string VyxDebug::LocalPref_bool::key() const {
    return engine::Paths::PersistentDataDir().string() + "/" + _prefUniqueName;
}

void VyxDebug::Fail(std::string_view message) {
    const AssertFailedException failure{std::string(message)};
    const std::string text = logtext::PlainTypeName(typeid(failure)) + ": " + failure.what();
    engine::CrashReports::LogNonFatal(text);
    platform::PushCrashServices::Current().LogNonFatal(text);
    engine::Log::Error(text);
}

bool VyxDebug::GTFO(bool assertionTest, std::string_view message) {
    Assert(assertionTest, message);
    if (assertionTest) return true;
    engine::Log::Error(std::string("GTFO: ") + std::string(message));
    return false;
}

void VyxDebug::HandleDialogResult(int buttonIndex, std::string_view message, std::string_view stackTrace) {
    if (buttonIndex == 1) {
        IgnoredAsserts().insert(std::string(message) + std::string(stackTrace));
    } else if (buttonIndex == 2) {
        std::vector<std::string_view> lines;
        std::size_t start = 0;
        while (start <= stackTrace.size()) {
            std::size_t end = stackTrace.find('\n', start);
            if (end == std::string_view::npos) end = stackTrace.size();
            lines.push_back(stackTrace.substr(start, end - start));
            start = end + 1;
        }
        // A trace of fewer than three lines names no assertion site.
        if (lines.size() >= 3) DisabledAsserts().insert(std::string(lines[2]));
    }
}

std::set<std::string>& VyxDebug::IgnoredAsserts() {
    static std::set<std::string> ignored;
    return ignored;
}

std::set<std::string>& VyxDebug::DisabledAsserts() {
    static std::set<std::string> disabled;
    return disabled;
}
