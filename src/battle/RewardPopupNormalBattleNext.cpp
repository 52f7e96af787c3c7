// Whether the battle's kind allows another battle at once, from the state of its feature.
#include <algorithm>
#include <string>

#include "battle/BattleResultsNeighbours.h"
#include "battle/LeaveNeighbours.h"
#include "battle/RewardPopupNormalBattle.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "records/ILimitedTimeEvents.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceSiegeStatusData.h"
#include "state/PlayerManager.h"

namespace {

// Finds the challenge whose ChallengeID equals the battle's EventID; the first match decides and
// later entries are not looked at. Entries without challenge data are skipped, and a battle
// without an EventID gets no next battle.
bool NextChallengePossible(const ServiceCombatData& combatData) {
    const ILimitedTimeEvents* challenges = ILimitedTimeEvents::Current();
    if (!challenges || !combatData.EventID) return false;
    const int eventID = *combatData.EventID;
    for (const auto& event : challenges->GetChallenges()) {
        if (!event || !event->ChallengeData || event->ChallengeData->ChallengeID != eventID) continue;
        const ServiceChallengeData& challenge = *event->ChallengeData;
        const int storedLevel = engine::PlayerPrefs::GetInt("ChallengeLevel_" + std::to_string(eventID), 0);
        // A stored level of 0, also the default when nothing is stored, accepts whatever level the
        // challenge has. Otherwise the levels must agree: with energy 10 and cost 5, stored 3
        // against level 4 gives false, stored 4 gives true.
        return challenge.Energy >= challenge.BattleEnergyCost &&
               (storedLevel == 0 || storedLevel == challenge.Level);
    }
    return false;
}

bool NextGuildWarPossible() {
    const INextBattleGuildWar* guildWar = INextBattleGuildWar::Current();
    const auto war = guildWar ? guildWar->CurrentGuildWar() : nullptr;
    return war && war->GuildWarData && war->GuildWarData->Energy > 0;
}

bool NextSiegePossible() {
    const INextBattleSiege* siege = INextBattleSiege::Current();
    if (!siege || !siege->SiegeEvent()) return false;
    const auto status = siege->SiegeStatus();
    if (!status || status->NumAttacks < 1) return false;
    const IGuildSiegeNextBattle* fights = IGuildSiegeNextBattle::Current();
    // Without a fights object the slot is 0, and the search below then looks for a location with
    // that SlotID.
    const int slot = fights ? fights->LastSlotID() : 0;
    const auto& locations = status->EnemyLocations;
    const auto attacked = std::find_if(locations.begin(), locations.end(), [slot](const auto& location) {
        return location && location->SlotID == slot;
    });
    // The end test must come first, since the iterator may be dereferenced only when a location
    // matched. A location with no health left cannot be fought again.
    return attacked != locations.end() && (*attacked)->Health > 0;
}

}  // namespace

// ShowButtons asks this to choose between its button groups. Each listed kind checks its own
// resource, such as stamina above 0 for hunting; a kind not listed here yields false.
bool RewardPopupNormalBattle::NextBattlePossible(const ServiceCombatData& combatData) {
    if (combatData.BattleType == ServiceCombatData::BATTLE_HUNTING) {
        const PlayerManager* player = Managers::Player();
        return player && player->Stamina() > 0;
    }
    if (combatData.BattleType == ServiceCombatData::BATTLE_CHALLENGE)
        return NextChallengePossible(combatData);
    if (combatData.BattleType == ServiceCombatData::BATTLE_GUILD_WAR) return NextGuildWarPossible();
    if (combatData.BattleType == ServiceCombatData::BATTLE_GUILD_SIEGE) return NextSiegePossible();
    return false;
}
