#pragma once
// One partition of the sprite collections: global partitions stay loaded for the whole run, a
// local one belongs to the scenes it lists. Collections are listed by their unique names (object
// name, "-", data GUID).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "net/JsonConverter.h"

enum class PartitionTypes { GlobalPermanent = 0, GlobalTransient = 1, Local = 2 };

NLOHMANN_JSON_SERIALIZE_ENUM(PartitionTypes, {{PartitionTypes::GlobalPermanent, "GlobalPermanent"},
                                              {PartitionTypes::GlobalTransient, "GlobalTransient"},
                                              {PartitionTypes::Local, "Local"}})

struct PartitionData {
    std::string Name;
    PartitionTypes Type = PartitionTypes::GlobalPermanent;
    std::vector<std::string> Collections;
    std::vector<std::string> Scenes;

    bool IsGlobal() const { return Type != PartitionTypes::Local; }
    bool Lists(const std::string& uniqueName) const;

    QUOBBLY_JSON_FIELDS(PartitionData, (Name, "name"), (Type, "type"), (Collections, "collections"),
                        (Scenes, "scenes"))
};
