/*
 * Lends out card objects and takes them back by keeping two lists of handles: one of the objects
 * it has adopted or made, one of those now idle. Start fills both from the pool's children.
 * GetAvailableCard takes from the front of the idle list and builds a new object when that runs
 * out, while ReturnCard appends to the back. An object on loan stays in the full list, and that is
 * how Owns recognises it on its return.
 */
#include "battle/CardObjectPool.h"

#include "cardviews/CardView.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/UiDragItem.h"
#include "ui/Fader.h"

void CardObjectPool::Start() {
    for (engine::GameObject* child : gameObject().Children()) {
        // A child already listed is skipped, so running this again adds no duplicates.
        if (Owns(child)) continue;
        fullCardPool.push_back(child->handle());
        availableCardList.push_back(child->handle());
        child->SetActive(false);
    }
}

engine::GameObject& CardObjectPool::Instantiate() {
    engine::GameObject* card = engine::Templates::IsRegistered(cardPrefab)
                                   ? engine::Templates::Instantiate(cardPrefab, &gameObject())
                                   : nullptr;
    if (!card) {
        engine::Log::Error("The card template " + cardPrefab + " is missing: a bare card widget stands in");
        card = &engine::GameObject::Create("Card", &gameObject());
        card->AddComponent<CardView>();
    }
    if (!card->GetComponent<Fader>()) {
        // The card's visible parts sit below its top objects; a card fade reaches them.
        Fader& fader = card->AddComponent<Fader>();
        fader.autoPopulateChildren = true;
        fader.Initialize();
    }
    // The hand enables dragging while the player holds a card.
    if (!card->GetComponent<engine::DragItem>()) card->AddComponent<engine::DragItem>().SetEnabled(false);
    return *card;
}

bool CardObjectPool::Owns(const engine::GameObject* card) const {
    if (!card) return false;
    for (const ObjectHandle& held : fullCardPool)
        if (held.get() == card) return true;
    return false;
}

engine::GameObject* CardObjectPool::GetAvailableCard() {
    while (!availableCardList.empty()) {
        engine::GameObject* card = availableCardList.front().get();
        availableCardList.erase(availableCardList.begin());
        // A handle whose object is gone is dropped, and the next one is tried.
        if (!card) continue;
        card->SetActive(true);
        return card;
    }
    engine::GameObject& card = Instantiate();
    fullCardPool.push_back(card.handle());
    card.SetActive(true);
    return &card;
}

void CardObjectPool::ReturnCard(engine::GameObject* card) {
    if (!Owns(card)) return;
    // A second return of the same card ends here; listed twice, it would be lent to two callers at
    // once.
    for (const ObjectHandle& idle : availableCardList)
        if (idle.get() == card) return;
    availableCardList.push_back(card->handle());
    card->SetActive(false);
    card->SetParent(&gameObject(), false);
}
