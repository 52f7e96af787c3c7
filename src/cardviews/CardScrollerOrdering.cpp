/*
 * Turns a list of card records into the stacks a scroller draws, through a run of stable sorts and
 * removals. ApplySort comes first and lays down the base order; ApplyFilter works on a copy of its
 * result, so whatever the filter's and combo keys leave tied keeps that base order. Grouping comes
 * last, when the order is final. The class keeps no state of its own: besides its arguments, it
 * reads the managers anew in the steps that need them.
 */
#include "cardviews/CardScrollerOrdering.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "cardviews/CardListSort.h"
#include "core/Managers.h"
#include "records/Card.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"

namespace {

using CardList = CardScrollerOrdering::CardList;
using Sort = CardListSort;

// The id of the deck that holds the card, 0 when none does.
int DeckId(const ServiceCardData& card) {
    const DeckManager* decks = Managers::Deck();
    return decks ? decks->GetDeckIdForUnit(card.UnitIndex) : 0;
}

bool IsCharacter(const ServiceCardData& card) {
    const auto definition = card.BaseCard();
    return definition && definition->CardType() == CardType::Character;
}

int LevelPower(const ServiceCardData& card) {
    const auto definition = card.BaseCard();
    // A card without a definition sorts as power 0.
    return definition ? definition->getLevel(card.Level).Power : 0;
}

bool InFront(std::span<const UnitIndex> cardsInFront, const ServiceCardData& card) {
    return std::find(cardsInFront.begin(), cardsInFront.end(), card.UnitIndex) != cardsInFront.end();
}

// A descending key with the name ascending as its tie-break.
void DescendingThenByName(CardList& cards, int (*key)(const ServiceCardData&)) {
    // Both keys go into one comparison, because a plain descending sort of the pair would reverse
    // the names too. Keys (5, B), (5, A) and (7, C) come out as C, A, B.
    Sort::By(
        cards, [key](const ServiceCardData& card) { return std::make_pair(key(card), Sort::NameKey(card)); },
        [](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first > b.first;
            return a.second < b.second;
        });
}

}  // namespace

CardList CardScrollerOrdering::ApplySort(const CardList& cards, SortOrder order,
                                         std::span<const UnitIndex> cardsInFront) {
    CardList sorted;
    sorted.reserve(cards.size());
    // The key functions dereference each entry, so empty ones must go before the first sort. Only
    // the pointers are copied: the records stay shared with the caller's list.
    for (const auto& card : cards)
        if (card) sorted.push_back(card);
    Sort::Ascending(sorted, [](const ServiceCardData& card) { return card.Level; });
    // The two branches run the same sorts in opposite order. A of rarity 1 and B of rarity 3 give
    // A, B alphabetically but B, A otherwise. Level, sorted before both, decides only between
    // cards equal in name and rarity, lowest first.
    if (order == SortOrder::Alphabetically) {
        Sort::Descending(sorted, &Sort::BaseRarity);
        Sort::Ascending(sorted, &Sort::NameKey);
    } else {
        Sort::Ascending(sorted, &Sort::NameKey);
        Sort::Descending(sorted, &Sort::BaseRarity);
    }
    ApplyOrder(sorted, order);
    PlaceFinally(sorted, cardsInFront);
    return sorted;
}

// Within a case the sorts run from weakest to strongest key, so swapping two of them changes the
// result.
void CardScrollerOrdering::ApplyOrder(CardList& cards, SortOrder order) {
    const auto upgradeBoost = [](const ServiceCardData& card) { return card.IsUpgradeBoost(); };
    switch (order) {
        case SortOrder::Attack:
            Sort::Descending(cards, &Sort::StatsAttack);
            break;
        case SortOrder::Defense:
            Sort::Descending(cards, &Sort::StatsHealth);
            break;
        // Cards in no deck have id 0, so they follow those in decks with positive ids; NoDeck
        // turns this round.
        case SortOrder::InDeck:
            Sort::Descending(cards, &DeckId);
            break;
        case SortOrder::NoDeck:
            Sort::Ascending(cards, &DeckId);
            break;
        case SortOrder::DustFirst:
            Sort::First(cards, upgradeBoost);
            break;
        // Upgrade boosts lead, then higher deck ids, then higher rarity: a boost in no deck still
        // precedes a rare card in deck 2.
        case SortOrder::DustInDeckRarity:
            Sort::Descending(cards, &Sort::StatsRarity);
            Sort::Descending(cards, &DeckId);
            Sort::First(cards, upgradeBoost);
            break;
        // Here the boosts go last, and within a deck id the lowest rarity leads.
        case SortOrder::UpgradeTutorial:
            Sort::Ascending(cards, &Sort::StatsRarity);
            Sort::Descending(cards, &DeckId);
            Sort::First(cards, [](const ServiceCardData& card) { return !card.IsUpgradeBoost(); });
            break;
        // The four sorts build four groups: uncrafted and ready, crafted and ready, crafted but
        // not ready, and uncrafted but not ready. Within each group more fragments come first. The
        // last sort is needed because the one before it puts all crafted cards ahead.
        case SortOrder::FragmentCount:
            Sort::Descending(cards, [](const ServiceCardData& card) { return card.Fragments; });
            Sort::First(cards, [](const ServiceCardData& card) { return card.IsReadyToUpgrade; });
            Sort::First(cards, [](const ServiceCardData& card) { return !card.IsUncrafted; });
            Sort::First(
                cards, [](const ServiceCardData& card) { return card.IsUncrafted && card.IsReadyToUpgrade; });
            break;
        case SortOrder::ComboMasteryTokenCount:
            Sort::Descending(cards, &GetMasteryProgress);
            Sort::First(cards, [](const ServiceCardData& card) { return card.ComboMasteryReady; });
            break;
        // True compares above false, so characters lead, and rarity descends within characters and
        // within the rest.
        case SortOrder::CharactersFirst:
            Sort::Descending(cards, [](const ServiceCardData& card) {
                return std::make_pair(IsCharacter(card), Sort::BaseRarity(card));
            });
            break;
        case SortOrder::Foilable:
            Sort::Descending(cards, [](const ServiceCardData& card) {
                const DeckManager* decks = Managers::Deck();
                // Without a deck manager this is false for all cards, and rarity alone decides.
                const bool unfoiled = decks && decks->GetUnfoiledCardById(card.CardID).has_value();
                return std::make_pair(unfoiled, Sort::BaseRarity(card));
            });
            break;
        // Nothing to add: the base sorts in ApplySort already produce these two orders.
        case SortOrder::Alphabetically:
        case SortOrder::Rarity:
            break;
    }
}

void CardScrollerOrdering::PlaceFinally(CardList& cards, std::span<const UnitIndex> cardsInFront) {
    const ItemManager* items = Managers::Items();
    const PlayerManager* player = Managers::Player();
    const ComboManager* combos = Managers::Combo();
    const auto config = player ? player->ConfigData() : nullptr;
    const int held = items && config ? items->GetNumItem(config->MasteryCurrencyID) : 0;
    const int cheapest = combos ? combos->GetMinimumCostToUpgradeWithItem() : 0;
    // Mastery leads only if the currency covers the cheapest upgrade: with a cost of 3, holding 5
    // passes and holding 2 doesn't. The second test is needed for a cost of 0, where holding 0
    // isn't less than the cost and the first test wouldn't stop it.
    if (held < cheapest || cheapest < 1) {
        Sort::CardsInFrontFirst(cards, cardsInFront);
        return;
    }
    // The lowest mastery level leads, even over a front card of a higher level. InFront is negated
    // because false sorts before true, which puts front cards first within their level.
    Sort::Ascending(cards, [cardsInFront](const ServiceCardData& card) {
        return std::make_pair(card.MasteryLevel, !InFront(cardsInFront, card));
    });
}

CardScrollerOrdering::MasteryProgress CardScrollerOrdering::GetMasteryProgress(const ServiceCardData& card) {
    const ComboManager* combos = Managers::Combo();
    // The default value is tier 1 with ratio 0, so a card at the highest level ranks equal to one
    // with no tokens towards a positive cost.
    if (!combos || card.MasteryLevel >= combos->MaxComboMasteryLevel()) return {};
    const int cost = combos->GetMasteryCost(card.MasteryLevel + 1);
    const int tokens = card.ComboMasteryTokens;
    // The cast keeps the fraction: 3 tokens towards a cost of 12 give 0.25, where integer division
    // would give 0.
    if (cost != 0) return {1, static_cast<double>(tokens) / cost};
    // A division by 0 would give NaN for no tokens, which breaks every comparison of the sort.
    if (tokens == 0) return {0, 0};
    return {1,
            tokens > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity()};
}

std::vector<CardStack> CardScrollerOrdering::ApplyFilter(const CardList& sorted, const Settings& settings,
                                                         int& comboableCardID) {
    // The input stays whole because the combo ordering below also needs the cards that the filter
    // removes.
    CardList cards = sorted;
    if (const CardFilter* filter = settings.cardFilter) {
        std::erase_if(cards, [filter](const auto& card) { return !filter->IsMatch(*card); });
        ApplyFilterSortOrder(cards, settings);
        // Reversing flips ties as well, so copies that stood by rising level now fall. It happens
        // before the combo ordering, which would otherwise end up with its front cards at the
        // back.
        if (filter->ReverseOrder) std::reverse(cards.begin(), cards.end());
    }
    if (settings.sortByComboAvailability) SortByComboAvailability(cards, sorted, settings, comboableCardID);
    // The id is also an input: with combo ordering off, the caller's value still restricts the
    // list. If it isn't 0 and there is no combo manager, no card remains.
    if (comboableCardID != 0) {
        const ComboManager* combos = Managers::Combo();
        std::erase_if(cards, [combos, comboableCardID](const auto& card) {
            return !combos || !combos->GetComboResult(card->CardID, comboableCardID);
        });
    }
    return Stack(cards, settings.stackCards);
}

// The filter is dereferenced unchecked, so callers must have one; ApplyFilter calls this only
// inside its own null test.
void CardScrollerOrdering::ApplyFilterSortOrder(CardList& cards, const Settings& settings) {
    switch (settings.cardFilter->SortOrder) {
        case TSortOrder::Alpha:
            Sort::Ascending(cards, &Sort::NameKey);
            break;
        case TSortOrder::Attack:
            Sort::Descending(cards, &Sort::StatsAttack);
            break;
        case TSortOrder::Defense:
            Sort::Descending(cards, &Sort::StatsHealth);
            break;
        case TSortOrder::Power:
            DescendingThenByName(cards, &LevelPower);
            break;
        // This order also removes cards: those whose id isn't in the clash list, which is fetched
        // once for the pass.
        case TSortOrder::Clash: {
            const std::vector<int> clash =
                settings.clashCardsIDs ? settings.clashCardsIDs() : std::vector<int>{};
            std::erase_if(cards, [&clash](const auto& card) {
                return std::find(clash.begin(), clash.end(), card->CardID) == clash.end();
            });
            Sort::Ascending(cards, &Sort::NameKey);
            break;
        }
        case TSortOrder::New:
            // The latest release leads; a card without a definition counts as time 0.
            Sort::Descending(cards, [](const ServiceCardData& card) {
                const auto definition = card.BaseCard();
                return definition ? definition->ReleaseTime : 0;
            });
            break;
        case TSortOrder::ComboMastery:
            DescendingThenByName(cards,
                                 [](const ServiceCardData& card) { return card.Stats().MasteryLevel; });
            break;
        case TSortOrder::Foiled:
            Sort::Descending(cards, [](const ServiceCardData& card) { return card.FoilID; });
            break;
        case TSortOrder::None:
            break;
    }
}

void CardScrollerOrdering::SortByComboAvailability(CardList& cards, const CardList& allCards,
                                                   const Settings& settings, int& comboableCardID) {
    const ComboManager* combos = Managers::Combo();
    // An order chosen by the filter is kept as the tie-break for what follows. Otherwise a fixed
    // one is set: rarity descending, then name, then level. Negating the rarity lets one ascending
    // sort do this, as 3 and 1 become -3 and -1.
    if (!settings.cardFilter || settings.cardFilter->SortOrder == TSortOrder::None) {
        Sort::Ascending(cards, [](const ServiceCardData& card) {
            return std::make_tuple(-Sort::StatsRarity(card), Sort::NameKey(card), card.Level);
        });
    }
    const ServiceCardData* slot1 = settings.comboSortCard1;
    const ServiceCardData* slot2 = settings.comboSortCard2;
    // True when exactly one slot holds a card, which then becomes the partner the others are
    // matched with.
    if ((slot1 == nullptr) != (slot2 == nullptr)) {
        const int partner = (slot1 ? slot1 : slot2)->CardID;
        comboableCardID = partner;
        // Together the two sorts put available combos first, and within both the available and the
        // other cards those not yet learned lead.
        Sort::First(cards, [combos, partner](const ServiceCardData& card) {
            return !combos || !combos->IsComboLearned(partner, card.CardID);
        });
        Sort::First(cards, [combos, partner](const ServiceCardData& card) {
            return combos && combos->IsComboAvailable(partner, card.CardID);
        });
    } else {
        // With both slots filled or both empty there is no single partner, and 0 makes ApplyFilter
        // skip its combo removal.
        comboableCardID = 0;
        // The research partners as the combo manager takes them.
        std::vector<ServiceCardData> partners;
        // The records are copied by value once, before the sort, and not anew for each card
        // tested. An empty entry in allCards would be dereferenced here.
        partners.reserve(allCards.size());
        for (const auto& card : allCards) partners.push_back(*card);
        Sort::First(cards, [combos, &partners](const ServiceCardData& card) {
            return combos && combos->IsResearchAvailable(card.CardID, partners);
        });
    }
    // Running last, this puts the front cards ahead even of available combos.
    Sort::CardsInFrontFirst(cards, settings.cardsInFront);
}

std::vector<CardStack> CardScrollerOrdering::Stack(const CardList& cards, bool stackCards) {
    std::vector<CardStack> stacks;
    stacks.reserve(cards.size());
    if (!stackCards) {
        for (const auto& card : cards) stacks.push_back({card, 1});
        return stacks;
    }
    std::unordered_map<CardId, std::size_t> stackOf;
    for (const auto& card : cards) {
        // The size before the push is the index the new stack will get. For a known id nothing is
        // inserted and the stored index leads to its stack. The first copy met gives the stack its
        // card and place: A, B, A becomes A with count 2, then B with 1.
        const auto [at, added] = stackOf.try_emplace(card->NewCardId(), stacks.size());
        if (added) {
            stacks.push_back({card, 1});
        } else {
            ++stacks[at->second].Count;
        }
    }
    return stacks;
}
