#pragma once
// Buys back copies of one recycled card for salvage: a chooser for the number of copies within
// what the entry holds, the total price, an inventory space check, then "buybackCard" and the
// common reward popup for the cards returned.
#include <memory>
#include <optional>
#include <vector>

#include "cardviews/CardView.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/Card.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"

class CardInfoPopup;

class RecoverRecycledCardPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RecoverRecycledCardPopup";
    static void RegisterTemplate();

    engine::Handle<CardView> _cardView;
    std::vector<engine::Handle<engine::Label>> _recoverCosts;
    engine::Handle<engine::Label> _cardsToBuyBackText;
    engine::Handle<engine::GameObject> _decreaseCardCountButton, _increaseCardCountButton;
    // The last buy-back succeeded; set before the popup hides, so hide handlers can read it.
    bool CardRecovered = false;

    using Popup::Init;
    RecoverRecycledCardPopup& Init(std::shared_ptr<const ServiceCardData> cardData);
    void IncreaseCardCount();
    void DecreaseCardCount();
    void MaxCards();
    void MinCards();
    void RecoverRecycledCard();
    void OnCardClick();
    // A hide by the player: CardRecovered cleared.
    void Hide() override;
    void OnDestroy() override;

    int CardsToBuyBack() const { return _cardsToBuyBack; }
    const Quobbly::Data::RecycledCardData& Entry() const { return _recycledCardData; }
    CardInfoPopup* InfoPopup();

  private:
    void RefreshInfo();

    int _cardsToBuyBack = 1;
    std::shared_ptr<const ServiceCardData> _cardData;
    Quobbly::Data::RecycledCardData _recycledCardData;
    engine::Handle<CardInfoPopup> _infoPopup;
};
