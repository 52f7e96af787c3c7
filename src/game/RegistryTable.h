#pragma once
// The registry's table of every manager, in declaration order with its stage, built where every
// folder is in reach. Install() before the first registry is created (the executable at start,
// tests in their fixture); it also fills the hooks through which lower folders reach higher ones
// (the refusal message popup, the restart's first step, the splash schedule's time offset).
#include "core/ManagerTable.h"

class RegistryTable {
  public:
    static const ManagerTable& Get();
    static void Install();
};
