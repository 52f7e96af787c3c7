#pragma once
// A card the player has just been given: it pops up in the middle of the screen and, when the
// popup closes, flies into the card widget it belongs to. While a tutorial runs, only the tutorial
// closes it.
#include <memory>

#include "cardviews/CardView.h"
#include "engine/Handle.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"
#include "ui/PrefabProxy.h"

class CardReceivedPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CardReceivedPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";
    // The tag by which a tutorial finds what it may highlight.
    static constexpr const char* kTutorialHighlightTag = "TutorialHighlightable";

    engine::Handle<PrefabProxy> CardProxy;

    using Popup::Init;
    CardReceivedPopup& Init(std::shared_ptr<ServiceCardData> cardData, CardView* SourceCard);
    CardView* Card() const { return _card.get(); }
    CardView* SourceCard() const { return _sourceCard.get(); }

    void OnAfterShow() override;
    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;

    static void RegisterTemplate();

  private:
    engine::Handle<CardView> _card;
    engine::Handle<CardView> _sourceCard;
    std::shared_ptr<ServiceCardData> _cardData;
};
