#pragma once
// The small result card that pops up over the dragged card on the battle board while it is over a
// card it can combo with, and follows it. A record already shown is not shown again.
#include <memory>

#include "cardviews/CardView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "records/ServiceComboCardData.h"

class ComboThumbnail : public engine::Component {
  public:
    static constexpr float kPopScale = 1.25f;
    static constexpr double kPopSeconds = 0.15;

    engine::Handle<CardView> thumbnailCard;

    // Called once per frame while the dragged card is over a combo partner; none hides the card.
    void SetCard(std::shared_ptr<ServiceComboCardData> cardData, CardView* comboSource,
                 engine::GameObject* activeCard);
    void HideCard();
    void PopIn();
    void PopOut() {}

    bool isOpen() const { return isOpen_; }
    int comboUID() const { return comboUID_; }
    const std::shared_ptr<ServiceComboCardData>& cardData() const { return cardData_; }
    // How often a record was shown (the card initialised).
    int shownCount() const { return shown_; }

    void Start() override;
    void Update() override;

  private:
    void Follow();

    std::shared_ptr<ServiceComboCardData> cardData_;
    bool isOpen_ = false;
    int comboUID_ = 0;
    int shown_ = 0;
    engine::Handle<engine::GameObject> activeCard_;
};
