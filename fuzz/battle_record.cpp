// A battle record read from a reply: the record itself, or a reply holding it under "battle_data",
// with its state snapshot when it has one. What the board sizes its rows and piles by stays within
// what a board and a deck hold, whatever the reply says.
#include <cstddef>
#include <cstdint>
#include <string>

#include "StartedClient.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"
#include "records/BattleLimits.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceCombatTurnData.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void Read(const VyxCore::Data::JSONObjectPtr& json) {
    const ServiceCombatData record(json);
    for (const int count : {record.AttackerDeckSize, record.DefenderDeckSize, record.EnemySize})
        Check(count >= 0 && count <= battlelimits::kDeckCards);
    for (const auto& turn : record.Turns) {
        Check(turn != nullptr);
        for (const ServiceCombatPlayData& play : turn->Plays)
            Check(play.FieldOrder >= -1 && play.FieldOrder < battlelimits::kBoardSlots);
    }
    (void)record.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const VyxCore::Data::JSONObjectPtr root =
        VyxCore::Data::JSONObject::FromText(std::string(reinterpret_cast<const char*>(data), size), false);
    Read(root);
    if (VyxCore::Data::JSONObjectPtr battle = JSONUtils::Field(root, "battle_data")) Read(battle);
    if (VyxCore::Data::JSONObjectPtr battle = JSONUtils::Field(root, "active_battle_data")) Read(battle);
    return 0;
}
