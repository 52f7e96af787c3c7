#pragma once
// The auto-battle batch records of tests/data/records/player/battle_batches.json: three mission
// batches with 3, 2 and 1 result rows (4 won, 2 lost), the first two with rewards, the first won.
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "net/JSONObject.h"
#include "records/ServiceCombatData.h"

namespace battlebatches {

inline std::vector<std::shared_ptr<ServiceCombatData>> Load() {
    std::ifstream in(std::string(QUOBBLY_TESTDATA_DIR) + "/records/player/battle_batches.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::shared_ptr<ServiceCombatData>> batches;
    // Compact, as the server sends it.
    auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::ordered_json::parse(text.str()).dump());
    if (!tree || !(*tree)["batches"]) return batches;
    for (const auto& record : (*tree)["batches"]->list())
        batches.push_back(std::make_shared<ServiceCombatData>(record));
    return batches;
}

// The same records as the results flow takes them, of the given battle type.
inline std::vector<std::shared_ptr<const ServiceCombatData>> Batch(std::vector<std::size_t> which,
                                                                   int battleType = 1) {
    const auto all = Load();
    std::vector<std::shared_ptr<const ServiceCombatData>> batch;
    for (std::size_t i : which) {
        if (i >= all.size()) continue;
        all[i]->BattleType = battleType;
        batch.push_back(all[i]);
    }
    return batch;
}

}  // namespace battlebatches
