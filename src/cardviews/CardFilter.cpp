/*
 * Decides whether cards and combos pass a set of chosen criteria and describes those criteria as
 * text. The IsMatch overloads for an owned card and for a combo both narrow down to the one for a
 * base card with a level and an optional rarity. Combos must also pass MatchesResearchStates,
 * which asks the combo and deck managers about the player's progress. The description is built
 * separately from the same lists and has no effect on matching.
 */
#include "cardviews/CardFilter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/AssetUtils.h"
#include "core/Managers.h"
#include "records/Card.h"
#include "records/Combo.h"
#include "records/ICardCatalog.h"
#include "records/ServiceCardData.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"

namespace {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Appends the items joined by ", ", where the separator goes before every item whose key differs
// from the first item's key (so a repeat of the first item is joined without one).
template <class Item, class Key, class Text>
void AppendItems(std::string& out, const std::vector<Item>& items, Key key, Text text) {
    if (items.empty()) return;
    const auto first = key(items.front());
    for (const Item& item : items) {
        if (key(item) != first) out += ", ";
        out += text(item);
    }
}

}  // namespace

// These texts appear in the "-Sort by" line of GetFilterDescription. A value outside the listed
// ones falls out of the switch and is given as its number.
std::string ToString(TSortOrder order) {
    switch (order) {
        case TSortOrder::None:
            return "None";
        case TSortOrder::Alpha:
            return "Alpha";
        case TSortOrder::Attack:
            return "Attack";
        case TSortOrder::Defense:
            return "Defense";
        case TSortOrder::Power:
            return "Power";
        case TSortOrder::Clash:
            return "Clash";
        case TSortOrder::New:
            return "New";
        case TSortOrder::ComboMastery:
            return "ComboMastery";
        case TSortOrder::Foiled:
            return "Foiled";
    }
    return std::to_string(static_cast<int>(order));
}

// Sort order and reversal count as well, so a filter that only reorders is not cleared.
// FilterShows is left out because it matters only when Shows has entries, and those are tested
// here.
bool CardFilter::IsCleared() const {
    return Rarities.empty() && Traits.empty() && Fusions.empty() && Shows.empty() && Skills.empty() &&
           SortOrder == TSortOrder::None && Types.empty() && ResearchStates.empty() && !ReverseOrder;
}

// An empty list lets everything pass. Values within one list are alternatives, while the lists
// must all agree: rarities 3 and 4 with one trait accept a card of either rarity, but only if it
// has that trait. A null card never matches. Research states are not tested here, as they belong
// to combos.
bool CardFilter::IsMatch(const Quobbly::Data::Card* card, int level, std::optional<int> rarity) const {
    if (!card) return false;
    // The given rarity replaces the card's own in both the rarity and the fusion test, which lets
    // a combo's result be judged by the combo's rarity.
    const int testedRarity = rarity.value_or(card->Rarity);
    if (!Rarities.empty() && !Contains(Rarities, testedRarity)) return false;
    if (!Traits.empty() && std::none_of(Traits.begin(), Traits.end(), [card](const std::string& trait) {
            return Contains(card->Traits, trait);
        })) {
        return false;
    }
    if (!Fusions.empty() && !Contains(Fusions, CardCatalog::GetFusionLevel(testedRarity, level)))
        return false;
    if (FilterShows && !Shows.empty() && !Contains(Shows, card->IP)) return false;
    if (!Skills.empty()) {
        // Skills are read at the given level, so the same card may match at one level and not at
        // another. Entries without a skill ID are passed over.
        const Quobbly::Data::CardLevelStats stats = card->getLevel(level);
        const bool hasSkill = std::any_of(
            stats.Skills.begin(), stats.Skills.end(),
            [this](const auto& skill) { return skill.SkillID && Contains(Skills, *skill.SkillID); });
        if (!hasSkill) return false;
    }
    if (!Types.empty() && !Contains(Types, card->CardType())) return false;
    return true;
}

// A card without a base card hands on null and so does not match.
bool CardFilter::IsMatch(const ServiceCardData& card) const {
    return IsMatch(card.BaseCard().get(), card.Level);
}

// The type picks which of the three cards is tested, in each case at level 1. A card missing from
// the catalogue makes the match fail.
bool CardFilter::IsMatch(const Combo& combo, FilterComboType type) const {
    const auto first = CardCatalog::GetCardByID(combo.comboCard1ID());
    const auto second = CardCatalog::GetCardByID(combo.comboCard2ID());
    const auto result = CardCatalog::GetCardByID(combo.resultCardID);
    bool matches = false;
    switch (type) {
        case FilterComboType::ByFirstCard:
            matches = IsMatch(first.get(), 1);
            break;
        case FilterComboType::BySecondCard:
            matches = IsMatch(second.get(), 1);
            break;
        case FilterComboType::ByResultCard:
            // The combo's rarity is the rounded-up mean of its ingredients' (2 and 3 give 3).
            if (first && second) {
                const int rarity = static_cast<int>(std::ceil((first->Rarity + second->Rarity) * 0.5));
                matches = IsMatch(result.get(), 1, rarity);
            }
            break;
    }
    return matches && MatchesResearchStates(combo);
}

// Exactly one state holds for any combo: learned means Completed, whatever is held; otherwise
// holding both cards means Ready, and lacking either means NotReady. Choosing Ready and NotReady
// together therefore selects all unlearned combos. If the managers are missing, nothing counts as
// learned or held, which gives NotReady.
bool CardFilter::MatchesResearchStates(const Combo& combo) const {
    if (ResearchStates.empty()) return true;
    const ComboManager* combos = Managers::Combo();
    const DeckManager* decks = Managers::Deck();
    const bool learned = combos && combos->IsComboLearned(combo.comboCard1ID(), combo.comboCard2ID());
    const auto held = [decks](int cardID) { return decks && decks->IsCardInInventory(cardID); };
    const bool bothHeld = held(combo.comboCard1ID()) && held(combo.comboCard2ID());
    return std::any_of(ResearchStates.begin(), ResearchStates.end(), [&](ComboResearchState state) {
        switch (state) {
            case ComboResearchState::Completed:
                return learned;
            case ComboResearchState::Ready:
                return !learned && bothHeld;
            case ComboResearchState::NotReady:
                return !learned && !bothHeld;
        }
        // Reached only by a value outside the three states, which matches nothing.
        return false;
    });
}

// Each part adds its own line only when it is set, and every line ends in a newline. Attack order
// with reversal gives "-Sort by: Attack" and then "-Reversed", while a cleared filter gives an
// empty string.
std::string CardFilter::GetFilterDescription() const {
    const CardManager* catalogue = Managers::Card();
    const auto same = [](const auto& item) { return item; };
    std::string out;
    if (!Rarities.empty()) {
        out += "-Rarity: ";
        AppendItems(out, Rarities, same, &Quobbly::Data::Card::GetRarityDescriptionCamelCase);
        out += "\n";
    }
    if (!Traits.empty()) {
        out += "-Traits: ";
        AppendItems(out, Traits, same,
                    [](const std::string& trait) { return AssetUtils::ToTitleCase(trait); });
        out += "\n";
    }
    if (!Shows.empty()) {
        out += "-Shows: ";
        AppendItems(out, Shows, same, [catalogue](int show) {
            const Quobbly::Data::UnitIP* ip = catalogue ? catalogue->GetUnitIPByID(show) : nullptr;
            // The question marks stand in when the catalogue is missing, the ID is unknown or the
            // entry has no name.
            return ip && ip->Name ? *ip->Name : std::string("???");
        });
        out += "\n";
    }
    if (!Skills.empty()) {
        const auto name = [catalogue](const std::string& skill) {
            return catalogue ? catalogue->getSkillName(skill) : std::string("???");
        };
        out += "-Skills: ";
        // The name serves as the key here, so AppendItems compares displayed names and not skill
        // IDs.
        AppendItems(out, Skills, name,
                    [&name](const std::string& skill) { return AssetUtils::ToTitleCase(name(skill)); });
        out += "\n";
    }
    if (SortOrder != TSortOrder::None) out += "-Sort by: " + ToString(SortOrder) + "\n";
    if (!ResearchStates.empty()) {
        out += "-Research States: ";
        AppendItems(out, ResearchStates, same, &CardFilter::GetResearchStateString);
        out += "\n";
    }
    if (ReverseOrder) out += "-Reversed\n";
    return out;
}

// Handed to AppendItems as the text function, so these words appear in the filter description as
// they are.
std::string CardFilter::GetResearchStateString(ComboResearchState state) {
    switch (state) {
        case ComboResearchState::Completed:
            return "Completed";
        case ComboResearchState::Ready:
            return "Ready";
        case ComboResearchState::NotReady:
            return "Not Ready";
    }
    return "???";
}
