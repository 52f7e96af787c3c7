#pragma once
// Gives the campaign islands the mission manager's missions of a campaign.
namespace MapIslandMissions {
// Registers the answer once; later calls change nothing.
void Install();
}  // namespace MapIslandMissions
