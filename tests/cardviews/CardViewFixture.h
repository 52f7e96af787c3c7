#pragma once
// The card list fixture's registry and catalogue with the card widget's templates, and a widget
// made from "Prefabs/Card".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardListFixture.h"
#include "cardviews/CardView.h"
#include "engine/GameObject.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace cardviewstest {

class CardViewFixture : public CardListFixture {
  protected:
    void SetUp() override {
        CardListFixture::SetUp();
        CardView::RegisterTemplates();
    }

    CardView& NewCard() {
        engine::GameObject* object = CardView::instantiateCard();
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<CardView>();
    }
    CardView& CardOf(const CardSpec& spec) {
        CardView& card = NewCard();
        card.Initialize(MakeCard(spec), CardView::CardStatus::ui, 0);
        return card;
    }

    template <class C>
    static bool Shown(const engine::Handle<C>& component) {
        return component && component->gameObject().activeSelf();
    }
    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    // Which entries of the list are shown.
    template <class C>
    static std::vector<bool> ShownOf(const std::vector<engine::Handle<C>>& list) {
        std::vector<bool> shown;
        for (const auto& item : list) shown.push_back(Shown(item));
        return shown;
    }
};

}  // namespace cardviewstest
