#pragma once
// A card flown from where it was tapped to the middle of the screen, beside the same card at its
// highest level; a tap on either opens its details. Closing flies the card back to its source.
#include <memory>
#include <string>
#include <vector>

#include "cardviews/CardView.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Popup.h"
#include "ui/PrefabProxy.h"

class CardInfoPopup;

class MaxFusionPreviewPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MaxFusionPreviewPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";
    static void RegisterTemplate();

    engine::Handle<PrefabProxy> CardProxy, MaxCardProxy;
    engine::Handle<engine::GameObject> UIContainer;
    std::string CardInfoPopupPrefab;

    MaxFusionPreviewPopup() { CanClose = true; }

    using Popup::Init;
    MaxFusionPreviewPopup& Init(CardView::RecordPtr data, CardView* source);

    CardView* Card() const { return _card.get(); }
    void Card(CardView* card) { _card = card; }
    CardView* MaxCard() const { return _maxCard.get(); }
    void MaxCard(CardView* card) { _maxCard = card; }
    CardView* SourceCard() const { return _sourceCard.get(); }
    CardInfoPopup* CardInfo() const { return _cardInfoPopup.get(); }

    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;
    void OnAfterShow() override;
    void OnHide() override;
    void OnDestroy() override;

  private:
    struct Listeners {
        engine::Handle<engine::Button> item;
        std::vector<int> ids;
    };
    void LoadCardInfo();
    void SetCardsShown(bool shown);
    void OpenDetails(CardView& widget);
    // The source's world scale over the x scale of the card's parent, and its world point at the
    // depth of the card's parent.
    engine::Vector3 SourceScale() const;
    engine::Vector3 SourcePoint() const;

    engine::Handle<CardView> _card, _maxCard, _sourceCard;
    engine::Handle<CardInfoPopup> _cardInfoPopup;
    std::vector<Listeners> _listeners;
};
