#pragma once
// The player's hero squad and running hero training as the training manager holds them after
// start-up.
#include <string>
#include <vector>

class HeroesReport {
  public:
    static std::vector<std::string> Lines();
};
