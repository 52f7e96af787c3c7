#pragma once
// A row of card widgets on a store or event item that cycles through the item's possible drops
// every four seconds, never showing again one of the last three cards shown while others are left.
// A tap on a card opens its details.
#include <deque>
#include <memory>
#include <vector>

#include "cardviews/CardView.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "records/ServiceStoreItemCardData.h"

class CardInfoPopup;

class CardCycler : public engine::Component {
  public:
    static constexpr int REFRESH_RATE_MS = 4000;
    static constexpr std::size_t kRememberedIDs = 3;

    std::vector<engine::Handle<CardView>> _cardViews;

    // Fills the widgets and, with more cards than widgets, cycles them.
    void Init(std::vector<ServiceStoreItemCardData> cards);
    // Loaded on first use and kept while hidden.
    CardInfoPopup* InfoPopup();

    void Start() override;
    void OnDestroy() override;

  private:
    void FillCards();
    // Ends once the widget is gone, also when it is destroyed without ever having been active.
    engine::Task<void> Cycle(engine::CancellationToken token, engine::LifetimeWatch alive);
    void OnCardClick(CardView& widget);
    void Remember(int id);
    bool RecentlyShown(int id) const;

    std::vector<ServiceStoreItemCardData> _cards;
    int _lastCardPreviewIndex = 0;
    std::deque<int> _usedIDs;
    std::unique_ptr<engine::CancellationTokenSource> _cancellation;
    engine::Handle<CardInfoPopup> _infoPopup;
};
