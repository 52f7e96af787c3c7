#pragma once
// The text whose MD5 the server sends with an inventory delta: every owned card listed.
#include <map>
#include <string>

#include "records/InventoryCard.h"

class InventoryChecksum {
  public:
    // "cardId-unitIndex-level-" for each card in ascending unit index order, into `text`
    // (cleared first, so one buffer serves every checksum).
    static void BuildText(const std::map<UnitIndex, InventoryCard>& inventory, std::string& text);
};
