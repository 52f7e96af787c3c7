/*
 * Rotates a list of cards through a fixed row of card widgets. Init stores the list and fills the
 * row once, and a list longer than the row also starts Cycle, which refills it after each delay.
 * FillCards carries on from the index where the last fill ended and steps past cards in the short
 * memory of recent IDs. Taps go from the listeners set in Start to a details popup that is loaded
 * once and reused.
 */
#include "cardviews/CardCycler.h"

#include <algorithm>

#include "cardviews/CardInfoPopup.h"
#include "core/AsyncUtils.h"
#include "core/Managers.h"
#include "state/CardManager.h"
#include "ui/PopupManager.h"

void CardCycler::Start() {
    for (const auto& view : _cardViews) {
        CardView* widget = view.get();
        engine::Button* item = widget ? widget->UIItem() : nullptr;
        if (!item) continue;
        engine::Handle<CardView> clicked = view;
        item->onClick.AddListener(*this, [this, clicked](engine::Vector2) {
            if (CardView* w = clicked.get()) OnCardClick(*w);
        });
    }
}

// Cancels the token, so a running Cycle ends.
void CardCycler::OnDestroy() {
    _cancellation = AsyncUtils::CancelAndDispose(_cancellation);
}

void CardCycler::Init(std::vector<ServiceStoreItemCardData> cards) {
    _cards = std::move(cards);
    FillCards();
    if (_cards.size() <= _cardViews.size()) return;
    _cancellation = AsyncUtils::CancelAndDispose(_cancellation);
    _cancellation = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Cycle(_cancellation->Token(), Watch()));
}

// Waits before filling, as Init has already filled the row. The watch is tested again after the
// delay, before any member is touched, because the component may have been destroyed meanwhile.
engine::Task<void> CardCycler::Cycle(engine::CancellationToken token, engine::LifetimeWatch alive) {
    while (!token.IsCancellationRequested() && alive.Alive()) {
        co_await engine::Delay(REFRESH_RATE_MS, token);
        if (!alive.Alive()) co_return;
        FillCards();
    }
}

bool CardCycler::RecentlyShown(int id) const {
    return std::find(_usedIDs.begin(), _usedIDs.end(), id) != _usedIDs.end();
}

void CardCycler::Remember(int id) {
    // Newest at the back, oldest dropped from the front: with 7, 8, 9 held, adding 4 leaves 8, 9,
    // 4.
    _usedIDs.push_back(id);
    while (_usedIDs.size() > kRememberedIDs) _usedIDs.pop_front();
}

void CardCycler::FillCards() {
    const int n = static_cast<int>(_cards.size());
    const CardManager* catalogue = Managers::Card();
    // The remainder keeps an index from an earlier, longer list in range: 5 with three cards now
    // gives 2. An empty list gives 0 and hides every widget.
    int index = n > 0 ? _lastCardPreviewIndex % n : 0;
    bool walkedWholeList = false;
    for (std::size_t i = 0; i < _cardViews.size(); ++i) {
        CardView* widget = _cardViews[i].get();
        if (!widget) continue;
        if (!walkedWholeList) {
            int steps = 0;
            // At most n - 1 steps, so the search ends even when every card is recent. With four
            // cards it stops after three steps and takes the card it has reached.
            while (n > 0 && steps < n - 1 &&
                   (_cards[index].CardID() == 0 || RecentlyShown(_cards[index].CardID()))) {
                index = (index + 1) % n;
                ++steps;
            }
            // After such a full walk the next widget takes the next card as it stands, without
            // another search, and the widget after that searches again.
            walkedWholeList = n > 1 && steps == n - 1;
        } else {
            walkedWholeList = false;
        }
        const ServiceStoreItemCardData* card = n > 0 ? &_cards[index] : nullptr;
        CardView::CardPtr model =
            card && card->CardID() != 0 && catalogue ? catalogue->GetCardByID(card->CardID()) : nullptr;
        // Widgets beyond the number of cards are hidden: two cards in a row of three leave the
        // third off.
        if (!card || static_cast<int>(i) >= n || card->CardID() == 0 || !model) {
            widget->gameObject().SetActive(false);
            continue;
        }
        widget->gameObject().SetActive(true);
        widget->Initialize(model, 1, false, false, false, false, 0, card->FoilID(), card->IsFoil());
        Remember(card->CardID());
        index = (index + 1) % n;
    }
    _lastCardPreviewIndex = index;
}

CardInfoPopup* CardCycler::InfoPopup() {
    if (_infoPopup) return _infoPopup.get();
    PopupManager* popups = Managers::Popup();
    CardInfoPopup* popup = popups ? popups->GetOrLoadPopup<CardInfoPopup>() : nullptr;
    // Hiding must not destroy the popup, since the handle is kept for the next tap.
    if (popup) popup->DontDestroyOnHide = true;
    _infoPopup = popup;
    return popup;
}

void CardCycler::OnCardClick(CardView& widget) {
    const CardView::RecordPtr& shown = widget.CardData();
    auto record = std::make_shared<ServiceCardData>(widget.CardID(), 1, 0, shown ? shown->FoilID : 0,
                                                    shown && shown->IsFoil);
    CardInfoPopup* popup = InfoPopup();
    if (!popup) return;
    popup->Init(std::move(record), &widget, std::nullopt, std::nullopt, false);
    popup->Show();
}
