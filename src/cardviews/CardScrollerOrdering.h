#pragma once
// The ordering pass of a card scroller: its card data list sorted by the scroller's own sort order
// (ApplySort; the result replaces the scroller's list), then filtered, ordered for combos and
// grouped into the stacks it draws (ApplyFilter). Every sort is stable, and sorts run one after
// another, so the last one is the primary key and earlier ones break its ties.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "cardviews/CardFilter.h"
#include "cardviews/CardStack.h"
#include "records/InventoryCard.h"
#include "records/ServiceCardData.h"

class CardScrollerOrdering {
  public:
    using CardList = std::vector<std::shared_ptr<ServiceCardData>>;

    // The scroller's own sort orders (the scroller names them as its nested SortOrder).
    enum class SortOrder : int {
        Alphabetically = 0,
        Attack = 1,
        Defense = 2,
        InDeck = 3,
        NoDeck = 4,
        DustFirst = 5,
        DustInDeckRarity = 6,
        UpgradeTutorial = 7,
        FragmentCount = 8,
        ComboMasteryTokenCount = 9,
        Rarity = 10,
        CharactersFirst = 11,
        Foilable = 12,
    };

    // What the pass reads of its scroller, viewed for the length of one pass.
    struct Settings {
        SortOrder sortOrder = SortOrder::Alphabetically;
        // May be empty.
        const CardFilter* cardFilter = nullptr;
        std::span<const UnitIndex> cardsInFront;
        bool sortByComboAvailability = false;
        // The cards of the two combo slot widgets; each may be empty.
        const ServiceCardData* comboSortCard1 = nullptr;
        const ServiceCardData* comboSortCard2 = nullptr;
        bool stackCards = false;
        // The card ids that the filter's Clash order keeps: the card catalogue's challenge cards.
        // Empty: no card is a challenge card.
        std::function<std::vector<int>()> clashCardsIDs;
    };

    // A new list of the same records, empty entries left out: the cards by level, then name and
    // rarity, then the order, then the final placement
    // (cards in front first, or mastery level first when the player holds enough mastery currency
    // for the cheapest mastery upgrade).
    static CardList ApplySort(const CardList& cards, SortOrder order,
                              std::span<const UnitIndex> cardsInFront);
    // The stacks to draw from the sorted list (ApplySort's, which holds no empty entry). Combo
    // ordering sets `comboableCardID`; when it is not 0 only the cards that make a combo with it
    // remain.
    static std::vector<CardStack> ApplyFilter(const CardList& sorted, const Settings& settings,
                                              int& comboableCardID);
    // The combo ordering of `cards` (part of the filtered list); `allCards` is the scroller's whole
    // sorted list, whose cards are the research partners.
    static void SortByComboAvailability(CardList& cards, const CardList& allCards, const Settings& settings,
                                        int& comboableCardID);

    // A card's mastery progress for ComboMasteryTokenCount: tokens over the next level's cost, 0 at
    // the highest level. A cost of 0 gives infinity with tokens, and with none the lowest progress.
    struct MasteryProgress {
        // 0: no tokens over a cost of 0, below every other progress; 1: the ratio.
        int tier = 1;
        double ratio = 0;
        auto operator<=>(const MasteryProgress&) const = default;
    };
    static MasteryProgress GetMasteryProgress(const ServiceCardData& card);

  private:
    static void ApplyOrder(CardList& cards, SortOrder order);
    static void ApplyFilterSortOrder(CardList& cards, const Settings& settings);
    static void PlaceFinally(CardList& cards, std::span<const UnitIndex> cardsInFront);
    static std::vector<CardStack> Stack(const CardList& cards, bool stackCards);
};
