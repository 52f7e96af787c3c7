#pragma once
// What stops a challenge's fight before it starts, wherever its fight button is: the challenge's
// time, the leader it asks for, and its energy.
#include <string>

struct ServiceEventData;

namespace challengefight {

// Shows the player what stops the fight (a message, the requirement popup or the energy refill
// offer, which names `navigationSource` to the store); true when nothing does.
bool CanStart(const ServiceEventData& event, const std::string& navigationSource);

}  // namespace challengefight
