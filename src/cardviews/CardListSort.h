#pragma once
// Stable sorts of a card list by one key, computed once per card and sort, and the keys that card
// lists share. A chain of these sorts orders a list with the last sort as the primary key.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "records/InventoryCard.h"
#include "records/ServiceCardData.h"

class CardListSort {
  public:
    using CardList = std::vector<std::shared_ptr<ServiceCardData>>;

    // Cards with equal keys keep their order. `less` orders two keys.
    template <class KeyFn, class Less = std::less<>>
    static void By(CardList& cards, KeyFn&& key, Less less = {}) {
        using Key = std::decay_t<std::invoke_result_t<KeyFn&, const ServiceCardData&>>;
        std::vector<std::pair<Key, std::size_t>> keyed;
        keyed.reserve(cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) keyed.emplace_back(key(*cards[i]), i);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
        CardList sorted;
        sorted.reserve(cards.size());
        for (auto& entry : keyed) sorted.push_back(std::move(cards[entry.second]));
        cards = std::move(sorted);
    }
    template <class KeyFn>
    static void Ascending(CardList& cards, KeyFn&& key) {
        By(cards, std::forward<KeyFn>(key), std::less<>{});
    }
    template <class KeyFn>
    static void Descending(CardList& cards, KeyFn&& key) {
        By(cards, std::forward<KeyFn>(key), std::greater<>{});
    }
    // The cards for which `test` holds come first.
    template <class Test>
    static void First(CardList& cards, Test&& test) {
        Descending(cards, [&test](const ServiceCardData& card) { return static_cast<bool>(test(card)); });
    }
    static void CardsInFrontFirst(CardList& cards, std::span<const UnitIndex> cardsInFront);

    // Keys of the card's definition; an unknown card sorts as an empty name of rarity 0.
    // Names compare in the collation order of the root locale (case and accents only break ties),
    // as the player reads an alphabetical list; the key's bytes compare in that order.
    static std::string NameKey(const ServiceCardData& card);
    static std::string CollationKey(std::string_view text);
    static int BaseRarity(const ServiceCardData& card);
    // The card's own stats.
    static int StatsRarity(const ServiceCardData& card) { return card.Stats().Rarity(); }
    static int StatsAttack(const ServiceCardData& card) { return card.Stats().Attack; }
    static int StatsHealth(const ServiceCardData& card) { return card.Stats().Health; }
};
