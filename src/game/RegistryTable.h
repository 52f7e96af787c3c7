#pragma once
// The registry's table of every manager, in declaration order with its stage, built where every
// folder is in reach. Install() before the first registry is created (the executable at start,
// tests in their fixture).
#include "core/ManagerTable.h"

class RegistryTable {
  public:
    static const ManagerTable& Get();
    static void Install();
};
