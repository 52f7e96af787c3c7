#pragma once
// The auto-battle list: one row per data item, reused between fills; rows are made from the
// row's template and populated with their item, also while the list's object is still inactive
// (a popup is filled before it is shown).
#include <vector>

#include "battle/AutoBattleEntry.h"
#include "engine/DisplayList.h"

class AutoBattleList : public engine::DisplayList<AutoBattleEntry::Data> {
  public:
    AutoBattleList();
    std::vector<AutoBattleEntry*> Entries() const;
};
