/*
 * Reads a deck and a deck type from json. A deck's plain values come through JSONUtils with a
 * default for each, its power level arrives as text and is parsed here, and its units and
 * commander are read as nested records.
 */
#include "records/ServiceDeckData.h"

#include <charconv>

#include "core/SLog.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectPtr;

namespace {
// A decimal number with a point; a text that is not one gives 1 after a logged error.
float ParsePowerLevel(const std::string& text) {
    float value = 1;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and stops at the first character it can't use, so comparing
    // ptr with end rejects trailing text: "1.5" gives 1.5, while "1.5x" and an empty text give 1.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        _Log<SLog::Data>::Error("ServiceDeckData: power_level '{0}' is not a number", text);
        return 1;
    }
    return value;
}
}  // namespace

void ServiceDeckData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    DeckID = JSONUtils::ToJSONInt(json, "deck_id", 0);
    AutoDeck = JSONUtils::ToJSONInt(json, "autodeck", 0) == 1;
    Name = JSONUtils::ToJSONString(json, "name", "");
    RepairStartTime = JSONUtils::ToJSONLong(json, "repair_start_time", 0);
    RepairEndTime = JSONUtils::ToJSONLong(json, "repair_end_time", 0);
    // The default text "1" parses, so a deck without the key gets 1 with no error logged.
    PowerLevel = ParsePowerLevel(JSONUtils::ToJSONString(json, "power_level", "1"));
    SquadDamage = JSONUtils::ToJSONInt(json, "squad_damage", 0);
    MaxDamage = JSONUtils::ToJSONInt(json, "max_damage", 0);
    RepairSpeed = JSONUtils::ToJSONInt(json, "repair_speed", 0);
    RetreatDamage = JSONUtils::ToJSONInt(json, "retreat_damage", 0);
    VyxCore::Data::JSONObjectExtension_ServiceData::DeserializeField(json, "units", cards);
    JSONObjectPtr node;
    if (json && json->TryGetField("commander", node))
        commander = std::make_shared<ServiceDeckCommanderData>(node);
}

std::string ServiceDeckData::ToString() const {
    return "[ServiceDeckData: DeckID=" + std::to_string(DeckID) + ", Name=" + Name +
           ", RepairTime=" + std::to_string(RepairEndTime) + "]";
}

void ServiceDeckTypeData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    DeckTypeID = JSONUtils::ToJSONInt(json, "id", 0);
    Name = JSONUtils::ToJSONString(json, "name", "");
}
