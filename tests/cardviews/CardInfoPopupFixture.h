/*
 * Merges extra cards and a new skill table into the base catalogue, loads the result and the
 * combos through Dispatch, then builds a popup layer around them. The layer object carries the
 * popup, screen and audio managers, which are registered with Managers before the details popup is
 * loaded from its template. A derived test fills that popup through its Init and calls ShowPopup
 * when it needs it on screen. The text helpers turn a missing label into a readable value, so a
 * broken layout shows up as a failed comparison.
 */
#pragma once
// The card list fixture with the popup layer and one card details popup from its template, kept
// while hidden. The catalogue gains combos of card 301 with partners with and without traits, a
// leader's combos, a combo card with two recipes, and skill types that name battle statuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CardViewFixture.h"
#include "assets/AudioManager.h"
#include "cardviews/CardInfoPopup.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace cardviewstest {

// 1010 is a leader with a trait; 5300 is a combo card made by two recipes. 306 and 1010 are not owned.
inline const char* kDetailCards = R"({
  "1010": {"id": 1010, "name": "Ro", "commander": 1, "rarity": 4, "trait": ["brave"], "health": 30},
  "5300": {"id": 5300, "name": "Combo Five", "rarity": 1, "card_type": 4, "set": 1001, "health": 3, "attack": 3},
  "5301": {"id": 5301, "name": "Ed Ada", "rarity": 1, "card_type": 4, "set": 1001, "health": 4, "attack": 9,
           "release_time": 900},
  "5302": {"id": 5302, "name": "Ada Cy Two", "rarity": 1, "card_type": 4, "set": 1001, "health": 9, "attack": 1,
           "release_time": 10},
  "5303": {"id": 5303, "name": "Ro Bo", "rarity": 1, "card_type": 4, "set": 1001, "health": 3, "attack": 3},
  "5304": {"id": 5304, "name": "Ed Ro", "rarity": 1, "card_type": 4, "set": 1001, "health": 3, "attack": 3}
})";

// An array rather than an object, because a card_id may repeat: 4301 and 5300 each have two rows,
// one per recipe. Card 301 stands on either side of a pair, as card1 for 5302 and as card2 for
// 5301.
inline const char* kDetailCombos = R"([
  {"card_id": 4300, "cards": {"card1": 301, "card2": 303}},
  {"card_id": 4301, "cards": {"card1": 302, "card2": 304}},
  {"card_id": 4301, "cards": {"card1": 304, "card2": 306}},
  {"card_id": 4302, "cards": {"card1": 301, "card2": 302}},
  {"card_id": 5301, "cards": {"card1": 306, "card2": 301}},
  {"card_id": 5302, "cards": {"card1": 301, "card2": 305}},
  {"card_id": 5303, "cards": {"card1": 1010, "card2": 302}},
  {"card_id": 5304, "cards": {"card1": 306, "card2": 1010}},
  {"card_id": 5300, "cards": {"card1": 303, "card2": 304}},
  {"card_id": 5300, "cards": {"card1": 302, "card2": 306}},
  {"card_id": 5305, "cards": {"card1": 301, "card2": 9999}}
])";

// strike and smite share a display name under different ids. A status finds its skill type by
// status_flag, not by id: the flag barrier belongs to shield.
inline const char* kDetailSkills = R"({
  "strike": {"id": "strike", "name": "mighty STRIKE", "desc": "{x}", "order": 1},
  "heal": {"id": "heal", "name": "heal", "desc": "{x}", "order": 2},
  "smite": {"id": "smite", "name": "mighty STRIKE", "desc": "{x}", "order": 3},
  "shield": {"id": "shield", "name": "Shield", "desc": "{x}", "order": 4, "status_flag": "barrier",
             "icon": "skill_shield"},
  "poison": {"id": "poison", "name": "Poison", "desc": "{x}", "order": 5, "status_flag": "poison",
             "icon": "skill_poison"},
  "burn": {"id": "burn", "name": "Burn", "desc": "{x}", "order": 6, "status_flag": "burn"},
  "freeze": {"id": "freeze", "name": "Freeze", "desc": "{x}", "order": 7, "status_flag": "freeze"},
  "rage": {"id": "rage", "name": "Rage", "desc": "{x}", "order": 8, "status_flag": "rage"},
  "hp": {"id": "hp", "name": "Health", "desc": "{x}", "order": 9, "status_flag": "health"}
})";

class CardInfoPopupFixture : public CardViewFixture {
  protected:
    void SetUp() override {
        CardViewFixture::SetUp();
        nlohmann::json catalogue = nlohmann::json::parse(kCatalogue);
        const nlohmann::json cards = nlohmann::json::parse(kDetailCards);
        // Added one at a time so that the base cards stay, while the skill table below is replaced
        // whole.
        for (const auto& [id, card] : cards.items()) catalogue["card_data"][id] = card;
        catalogue["skill_data"] = nlohmann::json::parse(kDetailSkills);
        Dispatch(catalogue.dump());
        Dispatch(std::string(R"({"combo_data": )") + kDetailCombos + "}");

        engine::GameObject& layer = engine::GameObject::Create("PopupLayer");
        popups_ = &layer.AddComponent<PopupManager>();
        auto& screens = layer.AddComponent<ScreenManager>();
        auto& audio = layer.AddComponent<AudioManager>();
        Managers::SetPopup(popups_, popups_->Watch());
        Managers::SetScreen(&screens, screens.Watch());
        Managers::SetAudio(&audio, audio.Watch());
        popups_->Startup();
        audio.Startup();
        CardInfoPopup::RegisterTemplate();
        popup_ = popups_->Load<CardInfoPopup>(CardInfoPopup::kTemplate);
        ASSERT_NE(popup_, nullptr);
        // Keeps the object alive after Hide, so popup_ stays valid and one test can hide, Init and
        // show it again.
        popup_->DontDestroyOnHide = true;
    }

    // Shown and settled.
    void ShowPopup() {
        popup_->Show();
        // A failed wait ends this helper, not the calling test, which goes on with its next line.
        ASSERT_TRUE(StepUntil([this] { return popup_->IsVisible() && popup_->State == Popup::TState::Visible; }));
    }

    static std::string TextOf(const engine::Handle<engine::Label>& label) { return label ? label->text() : "<none>"; }
    // An empty row, an absent child and a child without a Label all give the same placeholder
    // text.
    static std::string ChildText(const engine::Handle<engine::GameObject>& row, const char* child) {
        engine::GameObject* found = row ? row->Find(child) : nullptr;
        auto* label = found ? found->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }

    PopupManager* popups_ = nullptr;
    CardInfoPopup* popup_ = nullptr;
};

}  // namespace cardviewstest
