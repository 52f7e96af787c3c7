/*
 * Describes the player's guild, the rumble and the siege in up to three lines, in that order. Each
 * part depends on its own manager and is left out when that manager is missing, so one gap does
 * not hide the others.
 */
#include "app/GuildReport.h"

#include "core/Managers.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildIconData.h"

namespace {

// The order decides the answer: without a member record no role is tested, and a player who counts
// as both leader and officer is reported as leader.
std::string RoleName(const GuildManager& guilds) {
    if (!guilds.PlayerMemberData) return "not listed";
    if (guilds.PlayerIsLeader()) return "leader";
    if (guilds.PlayerIsOfficer()) return "officer";
    return "member";
}

const char* PhaseName(TSiegePhase phase) {
    switch (phase) {
        case TSiegePhase::None: return "none";
        case TSiegePhase::OptIn: return "opt-in";
        case TSiegePhase::Matchmaking: return "matchmaking";
        case TSiegePhase::Prep: return "prep";
        case TSiegePhase::Battle: return "battle";
        case TSiegePhase::Scoring: return "scoring";
        case TSiegePhase::Ended: return "ended";
        case TSiegePhase::Over: return "over";
    }
    // Reached only by a value outside the listed phases. The switch has no default, so compilers
    // that check enum switches can point out a phase added later.
    return "unknown";
}

}  // namespace

std::vector<std::string> GuildReport::Lines() {
    std::vector<std::string> lines;
    // A missing manager gives no line at all, while a manager without a guild gives "guild: none".
    if (const GuildManager* guilds = Managers::Guild()) {
        if (const auto& guild = guilds->Guild) {
            lines.push_back("guild: " + std::to_string(guild->GuildID) + " " + guild->Name + " (" +
                            std::to_string(guild->MemberCount) + " members, badge " +
                            guilds->GetIcon(guild->Icon)->Name + "), role " + RoleName(*guilds));
        } else {
            lines.push_back("guild: none");
        }
    }
    if (const GuildWarManager* wars = Managers::GuildWar()) {
        const auto war = wars->CurrentGuildWar();
        std::string line = std::string("rumble: ") + (wars->GuildWarActive() ? "active" : "inactive");
        // The event id depends on the record, not on the active state, so an inactive rumble can
        // still name its event.
        if (war) line += ", event " + std::to_string(war->EventID);
        line += ", next start " + std::to_string(wars->NextGuildWarStartTime());
        lines.push_back(line);
    }
    if (const GuildSiegeManager* sieges = Managers::GuildSiege()) {
        const auto siege = sieges->SiegeEvent();
        std::string line = std::string("siege: ") + PhaseName(sieges->GetSiegePhase());
        // As with the rumble, the id appears whenever a siege event is held, whatever the phase,
        // while the rank is printed in either case.
        if (siege) line += ", event " + std::to_string(siege->EventID);
        line += ", rank " + std::to_string(sieges->GetSiegeRank());
        lines.push_back(line);
    }
    return lines;
}
