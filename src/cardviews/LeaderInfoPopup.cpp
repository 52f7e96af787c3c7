#include "cardviews/LeaderInfoPopup.h"

#include <string>
#include <utility>

#include "engine/Templates.h"

LeaderInfoPopup& LeaderInfoPopup::Init(CardView::RecordPtr cardData, engine::GameObject* sourceIsland) {
    Popup::Init();
    _cardData = std::move(cardData);
    _sourceIsland = sourceIsland ? sourceIsland->handle() : engine::Handle<engine::GameObject>();
    if (!_card) {
        engine::GameObject* parent = CardContainer ? CardContainer.get() : &gameObject();
        engine::GameObject* object = CardView::instantiateCard(parent);
        _card = object ? object->GetComponent<CardView>() : nullptr;
    }
    if (_card && _cardData) {
        _card->Initialize(_cardData, CardView::CardStatus::offScreen, 0);
        _card->TouchEnabled(false);
    }
    const bool named = _card && _cardData && _card->Model();
    if (NameText) NameText->SetText(named ? _card->Model()->Name() : std::string());
    if (LevelText) LevelText->SetText(_cardData ? std::to_string(_cardData->Level) : std::string());
    return *this;
}

void LeaderInfoPopup::OnShow() {
    if (LevelText) LevelText->gameObject().SetActive(ShowLevel);
    if (DefenseCard) DefenseCard->SetActive(ShowDefenseCard);
    Popup::OnShow();
}

void LeaderInfoPopup::OnHide() {
    if (ShowSourceIslandOnClose && _sourceIsland) _sourceIsland->SetActive(true);
    Popup::OnHide();
}

void LeaderInfoPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        LeaderInfoPopup& popup = root.AddComponent<LeaderInfoPopup>();
        popup.CardContainer = engine::GameObject::Create("CardContainer", &root).handle();
        popup.NameText = &engine::GameObject::Create("Name", &root).AddComponent<engine::Label>();
        popup.LevelText = &engine::GameObject::Create("Level", &root).AddComponent<engine::Label>();
        engine::GameObject& defense = engine::GameObject::Create("DefenseCard", &root);
        defense.SetActive(false);
        popup.DefenseCard = defense.handle();
    });
}
