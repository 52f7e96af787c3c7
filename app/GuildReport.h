#pragma once
// The player's guild as the guild managers hold it after start-up: the guild and the player's role,
// the rumble's state and the siege's phase.
#include <string>
#include <vector>

class GuildReport {
  public:
    static std::vector<std::string> Lines();
};
