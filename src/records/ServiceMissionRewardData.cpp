/*
 * Reads and writes one mission reward, where the mere presence of "gold" decides between a gold
 * and a card reward. Both readers pass through one template, so a JSON value and a node tree are
 * interpreted by the same rules.
 */
#include "records/ServiceMissionRewardData.h"

#include <optional>

#include "net/JsonConverter.h"
#include "net/JsonNodeRead.h"

template <class J>
void ReadMissionReward(const J& j, ServiceMissionRewardData& v) {
    if (!jsonbinding::BeginRead(j, "ServiceMissionRewardData")) return;
    std::optional<int> gold;
    int id = 0;
    std::optional<int> base;
    std::optional<int> number;
    jsonbinding::ReadMember(j, "gold", gold);
    jsonbinding::ReadMember(j, "id", id);
    jsonbinding::ReadMember(j, "base", base);
    jsonbinding::ReadMember(j, "number", number);
    v.CardLevel = 1;
    if (gold) {
        // A gold reward ignores its id.
        v.Type = ServiceMissionRewardData::TYPE_GOLD;
        v.Value = *gold;
        v.Quantity = *gold;
    } else {
        v.Type = ServiceMissionRewardData::TYPE_CARD;
        v.Value = id;
        // "base" wins over "number", and 1 stands in when neither is present: base 3 with number 5
        // gives 3.
        v.Quantity = base ? *base : number.value_or(1);
    }
    jsonbinding::ReadMember(j, "min_level", v.MinLevel);
    jsonbinding::ReadMember(j, "level", v.CardLevel);
}

void from_json(const nlohmann::json& j, ServiceMissionRewardData& v) {
    ReadMissionReward(j, v);
}

void from_node(const jsonnode::Node& j, ServiceMissionRewardData& v) {
    ReadMissionReward(j, v);
}

void to_json(nlohmann::json& j, const ServiceMissionRewardData& v) {
    j = nlohmann::json::object();
    if (v.Type == ServiceMissionRewardData::TYPE_GOLD) {
        // Value and Quantity both hold the amount after a read, so one key restores both.
        j["gold"] = v.Value;
    } else {
        j["id"] = v.Value;
        // A quantity that came from "base" goes out as "number", which the reader accepts when
        // "base" is absent.
        j["number"] = v.Quantity;
    }
    j["min_level"] = v.MinLevel;
    j["level"] = v.CardLevel;
}
