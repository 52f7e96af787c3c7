/*
 * Reads an action's JSON object into a map of texts, finds its name there and writes the map back.
 */
#include "records/TutorialStepData.h"

namespace Quobbly::Data {

std::string TutorialAction::Name() const {
    auto it = Entries.find("name");
    return it != Entries.end() ? it->second : std::string();
}

void from_json(const nlohmann::json& j, TutorialAction& v) {
    if (!jsonbinding::BeginRead(j, "TutorialAction")) return;
    v.Entries.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        v.Entries[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    }
}

void to_json(nlohmann::json& j, const TutorialAction& v) {
    j = nlohmann::json::object();
    // Values go out as strings: a number 5 was read as "5" and returns quoted.
    for (const auto& [key, value] : v.Entries) j[key] = value;
}

}  // namespace Quobbly::Data
