#include "cardviews/CardRarityInfoPopup.h"

#include <utility>

#include "engine/Templates.h"

CardRarityInfoPopup& CardRarityInfoPopup::Init(std::vector<CardView::CardPtr> exampleCards, CardView* sourceCard) {
    Popup::Init();
    engine::GameObject* parent = CardsContainer ? CardsContainer.get() : &gameObject();
    while (_cards.size() < exampleCards.size()) {
        engine::GameObject* object = CardView::instantiateCard(parent);
        if (!object) break;
        _cards.emplace_back(object->GetComponent<CardView>());
    }
    const float first = -kCardSpacing * static_cast<float>(exampleCards.size() - 1) / 2;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        CardView* card = _cards[i].get();
        if (!card) continue;
        const bool used = i < exampleCards.size() && exampleCards[i];
        card->gameObject().SetActive(used);
        if (!used) continue;
        card->transform().SetLocalPosition({first + kCardSpacing * static_cast<float>(i), 0, 0});
        const bool source = sourceCard && sourceCard->CardData() && sourceCard->CardRarity() == exampleCards[i]->Rarity;
        if (source) {
            card->Initialize(sourceCard->CardData(), CardView::CardStatus::offScreen, static_cast<int>(i));
        } else {
            card->Initialize(exampleCards[i], 1);
        }
        card->TouchEnabled(false);
    }
    return *this;
}

void CardRarityInfoPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        CardRarityInfoPopup& popup = root.AddComponent<CardRarityInfoPopup>();
        popup.CardsContainer = engine::GameObject::Create("Cards", &root).handle();
    });
}
