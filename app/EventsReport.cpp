/*
 * Renders the active events as text, one line each, followed by a line of totals. The helpers turn
 * numeric codes into words and fall back to the number itself for codes they do not know, so new
 * server data still shows up in the report. Lines only reads from the managers and puts the pieces
 * together.
 */
#include "app/EventsReport.h"

#include "battle/CombatManager.h"
#include "core/Managers.h"
#include "events/LTEManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"

namespace {

// The raw number is cast to the enum without a range check, which is allowed for a value that has
// no enumerator; such a value reaches the default and prints as "kind" and its number.
std::string ChallengeKind(int type) {
    switch (static_cast<LTEManager::ChallengeType>(type)) {
        case LTEManager::ChallengeType::Pve: return "pve";
        case LTEManager::ChallengeType::Pvp: return "pvp";
        case LTEManager::ChallengeType::HeroSquad: return "hero squad";
        case LTEManager::ChallengeType::FrippleBoss: return "boss";
        case LTEManager::ChallengeType::SFC: return "top league";
        case LTEManager::ChallengeType::ShowdownNonSFC: return "showdown";
        case LTEManager::ChallengeType::ShowdownSFC: return "top-league showdown";
        case LTEManager::ChallengeType::Economy: return "economy";
        default: return "kind " + std::to_string(type);
    }
}

// Only a challenge event needs its data record here, and that pointer may be null, so the missing
// case gets its own wording.
std::string Kind(const ServiceEventData& event) {
    switch (event.Type) {
        case ServiceEventData::EVENT_TYPE_BRAWL: return "brawl";
        case ServiceEventData::EVENT_TYPE_SFC: return "top-league event";
        case ServiceEventData::EVENT_TYPE_CHALLENGE:
            return event.ChallengeData ? "challenge (" + ChallengeKind(event.ChallengeData->Type) + ")"
                                       : "challenge without data";
        case ServiceEventData::EVENT_TYPE_GUILD_WAR: return "rumble";
        case ServiceEventData::EVENT_TYPE_GUILD_SIEGE: return "guild siege";
        case ServiceEventData::EVENT_TYPE_HERO_TRAINING: return "hero-squad event";
        case ServiceEventData::EVENT_TYPE_SFC_SEASON: return "top-league season";
        default: return "unknown type " + std::to_string(event.Type);
    }
}

// The siege action is defined by LTEManager, the other named ones by ServiceEventData. Zero has
// its own case so that an event without an action is not reported as unknown.
std::string Leads(int action) {
    switch (action) {
        case ServiceEventData::EVENT_ACTION_PVP: return "to the arena";
        case ServiceEventData::EVENT_ACTION_PVE: return "to the event map";
        case ServiceEventData::EVENT_ACTION_GUILD_WAR: return "to the rumble";
        case ServiceEventData::EVENT_ACTION_QUEST: return "to the quests";
        case LTEManager::EVENT_ACTION_GUILD_SIEGE: return "to the siege";
        case 0: return "where its kind says";
        default: return "where its kind says (unknown action " + std::to_string(action) + ")";
    }
}

std::string Effect(const ServiceCombatBattlegroundEffectData& effect) {
    return effect.Name + " (" + std::to_string(effect.EffectID) + ")";
}

}  // namespace

// Without an events manager the result is empty, with no totals line. A missing combat manager
// only affects the lookup of challenge effects.
std::vector<std::string> EventsReport::Lines() {
    std::vector<std::string> lines;
    const LTEManager* events = Managers::Events();
    if (!events) return lines;
    const CombatManager* combat = Managers::Combat();
    for (const auto& event : events->ActiveEvents()) {
        std::string line = "event " + std::to_string(event->EventID) + " \"" + event->Name() + "\": " +
                           Kind(*event) + ", leads " + Leads(event->Action);
        if (event->Permanent) line += ", permanent";
        line += ", effect " + (event->BGE ? Effect(*event->BGE) : std::string("none"));
        // An effect id of 0 means that the challenge brings none, and the part is left out. This
        // effect is separate from the event's own, so a line can show both.
        if (event->ChallengeData && event->ChallengeData->BattlegroundEffectID != 0) {
            const int id = event->ChallengeData->BattlegroundEffectID;
            // The record holds only an id, so the name comes from the combat manager. If that is
            // missing or has no such effect, id 12 prints as "12 unknown".
            const auto effect = combat ? combat->GetBattlegroundEffect(id) : nullptr;
            line += ", challenge effect " + (effect ? Effect(*effect) : std::to_string(id) + " unknown");
        }
        lines.push_back(std::move(line));
    }
    // Added even when no event is active, which tells an empty list apart from a missing manager.
    lines.push_back("events: " + std::to_string(events->ActiveEvents().size()) + " active, " +
                    std::to_string(events->UpcomingEvents().size()) + " upcoming, " +
                    std::to_string(events->ActiveBattlegroundEffects().size()) + " event effects, " +
                    std::to_string(events->ActiveChallengeBGE().size()) + " challenge effects");
    return lines;
}
