/*
 * Turns the battleground ids of a challenge or event into effect records, and those effects into
 * one list of featured cards. GetBGEAffectedCards drives the whole path: it collects the effects
 * first, then lets each effect add the cards it names and the cards that have its skills. Both
 * card steps append to the same list and check it before adding, so the order of effects decides
 * the order of cards. Effects are not checked for repeats.
 */
#include "records/EventEffectCards.h"

#include <algorithm>

#include "core/VyxDebug.h"
#include "records/Card.h"
#include "records/IBattlegroundEffectCatalog.h"
#include "records/ICardCatalog.h"
#include "records/ICardContentCatalog.h"
#include "records/IComboCatalog.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"

using Quobbly::Data::Card;

namespace {

// Adds to the end of the list, so several calls build one list in call order. Without a catalogue
// the list stays as it was; an id present in two source lists is added twice.
void AppendEffects(const std::vector<int>& ids, std::vector<EventEffectCards::Effect>& effects) {
    const IBattlegroundEffectCatalog* catalog = IBattlegroundEffectCatalog::Current();
    if (catalog == nullptr) return;
    for (int id : ids) {
        if (auto effect = catalog->GetBattlegroundEffect(id)) effects.push_back(std::move(effect));
    }
}

// Dereferences each entry, so the list must never hold a null card; both append steps test for
// null before they push.
bool HoldsCardID(const std::vector<EventEffectCards::CardPtr>& cards, int id) {
    return std::any_of(cards.begin(), cards.end(), [id](const auto& card) { return card->ID == id; });
}

void AppendAffectedCards(const ServiceCombatBattlegroundEffectData& effect,
                         std::vector<EventEffectCards::CardPtr>& cards) {
    if (!effect.AffectedCards) return;
    const IComboCatalog* combos = IComboCatalog::Current();
    for (int id : *effect.AffectedCards) {
        // Skips the lookups for an id already listed. The list also holds cards from earlier
        // effects, so a skill card added before with this id keeps its place and the best combo
        // card is not fetched.
        if (HoldsCardID(cards, id)) continue;
        const auto card = CardCatalog::GetCardByID(id);
        // Only combo cards count; the best combo card of the id stands for it.
        if (!card || card->CardType() != CardType::Combo) continue;
        // Without a combo catalogue this is null for each id, so each combo card ends in the
        // assertion and is left out.
        auto best = combos != nullptr ? combos->GetBestComboCard(id) : nullptr;
        if (!best) {
            VyxDebug::Assert(false, "No combo card found for card ID {0}", id);
            continue;
        }
        // Compares pointers, not ids: this catches two different ids that lead to the same best
        // card object, which the id check above cannot see.
        if (std::find(cards.begin(), cards.end(), best) == cards.end()) cards.push_back(std::move(best));
    }
}

void AppendSkillCards(const ServiceCombatBattlegroundEffectData& effect,
                      std::vector<EventEffectCards::CardPtr>& cards) {
    const ICardContentCatalog* catalog = ICardContentCatalog::Current();
    if (catalog == nullptr) return;
    for (const ServiceSkillData& skill : effect.Effects) {
        for (auto& card : catalog->GetCardsBySkill(skill)) {
            if (card && std::find(cards.begin(), cards.end(), card) == cards.end())
                cards.push_back(std::move(card));
        }
    }
}

}  // namespace

std::vector<EventEffectCards::Effect> EventEffectCards::BattlegroundEffects(
    const ServiceChallengeData& challenge) {
    std::vector<Effect> effects;
    AppendEffects(challenge.BattlegroundIDs, effects);
    AppendEffects(challenge.DefenderBattlegroundIDs, effects);
    AppendEffects(challenge.AttackerBattlegroundIDs, effects);
    return effects;
}

std::vector<EventEffectCards::Effect> EventEffectCards::BGEsThatAffectThePlayer(
    const ServiceEventData& event) {
    std::vector<Effect> effects;
    if (!event.ChallengeData) return effects;
    AppendEffects(event.ChallengeData->BattlegroundIDs, effects);
    // Defender effects reach the player only through a defense deck, whereas BattlegroundEffects
    // adds them unconditionally.
    if (event.DefenseDeckAvailable) AppendEffects(event.ChallengeData->DefenderBattlegroundIDs, effects);
    AppendEffects(event.ChallengeData->AttackerBattlegroundIDs, effects);
    return effects;
}

std::vector<EventEffectCards::CardPtr> EventEffectCards::GetBGEAffectedCards(
    const ServiceEventData& event, std::vector<Effect>* effectsOut) {
    std::vector<CardPtr> cards;
    std::vector<Effect> effects;
    if (event.ChallengeData) {
        effects = BGEsThatAffectThePlayer(event);
        // The single id is a fallback for when the three lists produced no effect, which includes
        // lists whose ids are all unknown to the catalogue. An id of 0 or below counts as unset.
        if (effects.empty() && event.ChallengeData->BattlegroundEffectID >= 1) {
            AppendEffects({event.ChallengeData->BattlegroundEffectID}, effects);
        }
    }
    // The event's own effect is added even when there is no challenge, and always comes after the
    // challenge's effects.
    if (event.BGE) AppendEffects({event.BGE->EffectID}, effects);
    for (const Effect& effect : effects) {
        AppendAffectedCards(*effect, cards);
        AppendSkillCards(*effect, cards);
    }
    // Moved out only after the loop has read the effects; whatever the caller's list held before
    // is replaced.
    if (effectsOut != nullptr) *effectsOut = std::move(effects);
    return cards;
}
