#pragma once
// What a card list shows: the rarities, traits, fusion levels, shows, skills, card types and combo
// research states that pass, and how the passing cards are sorted. A plain value: list owners keep
// one and replace it whenever the filter popup hands back a new one. An empty list places no
// restriction on its criterion.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/CardType.h"

namespace Quobbly::Data {
class Card;
}
class Combo;
class ServiceCardData;

// How a list owner sorts the cards that pass a filter.
enum class TSortOrder : int {
    None = 0,
    Alpha = 1,
    Attack = 2,
    Defense = 3,
    Power = 4,
    Clash = 5,
    New = 6,
    ComboMastery = 7,
    Foiled = 8,
};
// The enumeration name ("ComboMastery"); the number for a value outside it.
std::string ToString(TSortOrder order);

enum class ComboResearchState : int { Completed = 0, Ready = 1, NotReady = 2 };

class CardFilter {
  public:
    // Which card of a combo recipe the card criteria are tested on.
    enum class FilterComboType : int { ByFirstCard = 0, BySecondCard = 1, ByResultCard = 2 };

    std::vector<int> Rarities;
    std::vector<std::string> Traits;
    std::vector<int> Fusions;
    // Show (IP) ids.
    std::vector<int> Shows;
    std::vector<std::string> Skills;
    TSortOrder SortOrder = TSortOrder::None;
    std::vector<::CardType> Types;
    std::vector<ComboResearchState> ResearchStates;
    bool ReverseOrder = false;
    // When false the shows list is ignored by matching (the popup greys its show toggles out).
    bool FilterShows = true;

    // Every list empty, no sort order and no reversal; FilterShows does not count.
    bool IsCleared() const;

    // The card criteria on a definition at a level, its rarity replaced by `rarity` when given.
    // No card never matches.
    bool IsMatch(const Quobbly::Data::Card* card, int level, std::optional<int> rarity = std::nullopt) const;
    // The card criteria on the card's definition at the card's level.
    bool IsMatch(const ServiceCardData& card) const;
    // The card criteria on one card of the recipe at level 1, then the research states.
    bool IsMatch(const Combo& combo, FilterComboType type) const;

    // One line per set criterion ("-Rarity: Epic, Legendary"), each ending with a line break.
    std::string GetFilterDescription() const;
    // "Completed", "Ready", "Not Ready", or "???" for any other value.
    static std::string GetResearchStateString(ComboResearchState state);

  private:
    bool MatchesResearchStates(const Combo& combo) const;
};
