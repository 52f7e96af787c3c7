/*
 * Replaces the whole variable map with the printed JSON of each member whenever a reply carries
 * "variables", leaves the earlier values standing otherwise, and lets the getters read that text
 * back with the caller's default.
 */
#include "session/ExperimentManager.h"

#include <charconv>

#include "engine/Log.h"
#include "net/JSONObject.h"

void ExperimentManager::Startup() {
    _status = TManagerStatus::Started;
}

void ExperimentManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void ExperimentManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr list;
    if (!response.TryGetField("variables", list) || !list) return;
    variables.clear();
    for (const std::string_view key : list->keys()) {
        const VyxCore::Data::JSONObjectPtr value = list->GetField(key);
        std::string text = value ? value->print() : std::string();
        engine::Log::Info("Experiment variable: " + std::string(key) + "=" + text);
        variables.insert_or_assign(std::string(key), std::move(text));
    }
}

// The text comes back as print() wrote it. A stored empty text is returned as it is, unlike in
// getVariableInt, where it gives the default.
std::string ExperimentManager::getVariableString(std::string_view key, std::string defaultValue) const {
    const auto it = variables.find(key);
    return it == variables.end() ? defaultValue : it->second;
}

int ExperimentManager::getVariableInt(std::string_view key, int defaultValue) const {
    const auto it = variables.find(key);
    if (it == variables.end() || it->second.empty()) return defaultValue;
    const std::string& text = it->second;
    const char* begin = text.data();
    // A leading plus sign reads as a decimal integer too.
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, but "12.5" stops at the point and
    // "99999999999" is out of range, so both give the default.
    if (error != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}
