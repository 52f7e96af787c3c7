#pragma once
// The static definition of a mission ("mission_data"): its opponent and energy cost. A plain
// record read by the general serializer.
#include <string>

#include "net/JsonConverter.h"

namespace Quobbly::Data {

class Mission {
  public:
    int ID = 0;
    std::string EnemyName;
    // As sent: a text.
    std::string EnemyHealth;
    int CommanderID = 0;
    int CommanderLevel = 0;
    int EnergyReq = 0;

    std::string Name() const;
    std::string Desc() const;

    QUOBBLY_JSON_FIELDS(Mission, (ID, "id"), (EnemyName, "enemy_name"), (EnemyHealth, "health"),
                        (CommanderID, "commander"), (CommanderLevel, "commander_level"),
                        (EnergyReq, "energy"), (_name, "name"), (_desc, "desc"))

  private:
    std::string _name;
    std::string _desc;
};

}  // namespace Quobbly::Data
