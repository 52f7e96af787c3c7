#pragma once
// A leader's details: the leader's card with its name and level, and the defense card. The portrait
// it was opened from can be hidden while it shows and shown again when it closes.
#include "cardviews/CardView.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class LeaderInfoPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaderInfoPopup";

    // What the popup shows, read when it shows.
    bool ShowLevel = true;
    bool ShowDefenseCard = false;
    // The source island is shown again when the popup closes.
    bool ShowSourceIslandOnClose = true;

    engine::Handle<engine::GameObject> CardContainer;
    engine::Handle<engine::Label> NameText;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<engine::GameObject> DefenseCard;

    using Popup::Init;
    LeaderInfoPopup& Init(CardView::RecordPtr cardData, engine::GameObject* sourceIsland);

    CardView* Card() const { return _card.get(); }
    const CardView::RecordPtr& CardData() const { return _cardData; }
    engine::GameObject* SourceIsland() const { return _sourceIsland.get(); }

    void OnShow() override;
    void OnHide() override;

    static void RegisterTemplate();

  private:
    engine::Handle<CardView> _card;
    CardView::RecordPtr _cardData;
    engine::Handle<engine::GameObject> _sourceIsland;
};
