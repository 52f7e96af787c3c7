/*
 * Builds the state that upgrade and fusion tests start from, and gives them helpers to open the
 * popup and read it back. SetUp runs the base fixture first, merges the cards, levels and costs
 * below into the base catalogue and dispatches it; units, wallet, config and items follow as
 * separate dispatches, since the units refer to cards by id. Only then is the upgrade popup
 * fetched from the card details popup. A test calls Open, which finds the unit in the deck manager
 * and wraps it in a source view, then reads the outcome from upgrade_ and achievements_.
 */
#pragma once
// The card details fixture with a catalogue of a two-tier rarity (levels 1-3 tier 0, 4-6 tier 1)
// and a mythic, their costs, owned copies of both, a wallet and the upgrade popup loaded.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CardInfoPopupFixture.h"
#include "cardviews/UpgradeCardPopup.h"
#include "cardviews/UpgradeNeighbours.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "state/DeckManager.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"

namespace cardviewstest {

// 320 gains attack at every level and "heal" at level 4; 350 is a mythic.
inline const char* kUpgradeCards = R"({
  "320": {"id": 320, "name": "Tier", "rarity": 4, "type": 1, "card_type": 1, "health": 10, "attack": 1,
          "skill": [{"id": "strike", "x": 1}],
          "upgrade": [{"level": 2, "health": 10, "attack": 2, "skill": [{"id": "strike", "x": 1}]},
                      {"level": 3, "health": 10, "attack": 3, "skill": [{"id": "strike", "x": 1}]},
                      {"level": 4, "health": 12, "attack": 3, "skill": [{"id": "strike", "x": 1}, {"id": "heal", "x": 1}]},
                      {"level": 5, "health": 12, "attack": 3, "skill": [{"id": "strike", "x": 2}, {"id": "heal", "x": 1}]},
                      {"level": 6, "health": 14, "attack": 4, "skill": [{"id": "strike", "x": 2}, {"id": "heal", "x": 1}]}]},
  "350": {"id": 350, "name": "Myth", "rarity": 5, "type": 1, "card_type": 1, "health": 5, "attack": 5,
          "upgrade": [{"level": 2, "health": 6, "attack": 6}, {"level": 3, "health": 7, "attack": 7}]}
})";

// Rarity, then level, to the tier. For rarity 4 fusion_level goes from 0 to 1 between levels 3 and
// 4, so plain upgrades of card 320 stop at level 3, where it needs a fusion. Rarity 5 stays at 0
// throughout, so the mythic has no such step.
inline const char* kUpgradeLevels = R"({
  "4": {"1": {"level": 1, "rarity": 4, "fusion_level": 0}, "2": {"level": 2, "rarity": 4, "fusion_level": 0},
        "3": {"level": 3, "rarity": 4, "fusion_level": 0}, "4": {"level": 4, "rarity": 4, "fusion_level": 1},
        "5": {"level": 5, "rarity": 4, "fusion_level": 1}, "6": {"level": 6, "rarity": 4, "fusion_level": 1}},
  "5": {"1": {"level": 1, "rarity": 5, "fusion_level": 0}, "2": {"level": 2, "rarity": 5, "fusion_level": 0},
        "3": {"level": 3, "rarity": 5, "fusion_level": 0}}
})";

// Unit 11 and 12 are a fusion-ready pair; 13 a low copy; 14 the mythic; 15 at the max; 16 a free foil.
inline const char* kUpgradeUnits = R"([
  {"unit_id": 320, "unit_index": 11, "level": 3}, {"unit_id": 320, "unit_index": 12, "level": 3},
  {"unit_id": 320, "unit_index": 13, "level": 1}, {"unit_id": 350, "unit_index": 14, "level": 1},
  {"unit_id": 320, "unit_index": 15, "level": 6}, {"unit_id": 320, "unit_index": 16, "level": 1, "foil_id": 4}
])";

// Keeps the arguments in call order, so a test can compare a whole vector and catch a missing or
// repeated call as well as a wrong value.
class Achievements : public IUpgradeAchievements {
  public:
    void recordCardUpgrade(int level) override { upgrades.push_back(level); }
    void recordFusion(int fusionLevel) override { fusions.push_back(fusionLevel); }
    std::vector<int> upgrades, fusions;
};

class UpgradeFixture : public CardInfoPopupFixture {
  protected:
    void SetUp() override {
        CardInfoPopupFixture::SetUp();
        nlohmann::json catalogue = nlohmann::json::parse(kCatalogue);
        const nlohmann::json cards = nlohmann::json::parse(kUpgradeCards);
        // Added by id beside the base cards; a base entry with the same id would be replaced.
        for (const auto& [id, card] : cards.items()) catalogue["card_data"][id] = card;
        const nlohmann::json levels = nlohmann::json::parse(kUpgradeLevels);
        for (const auto& [rarity, byLevel] : levels.items()) catalogue["card_level_data"][rarity] = byLevel;
        catalogue["skill_data"]["strike"]["short_desc"] = "strike {x}";
        catalogue["skill_data"]["heal"]["short_desc"] = "heal {x}";
        // Keyed by rarity, then by the level being left: 320 has six levels and five costs, the
        // last one for going from 5 to 6.
        catalogue["card_upgrade_costs"] = nlohmann::json::parse(
            R"({"4": {"1": 10, "2": 20, "3": 30, "4": 40, "5": 50}, "5": {"1": 3, "2": 4}})");
        catalogue["card_upgrade_sc_costs"] = nlohmann::json::parse(R"({"5": {"1": 700, "2": 900}})");
        Dispatch(catalogue.dump());
        // Starts from the base player's units so that they stay in the dispatched map, then adds
        // the ones above under their unit_index as text, which is the map's key.
        nlohmann::json units = nlohmann::json::parse(cardviewstest::kPlayerState)["user_units"];
        for (const auto& unit : nlohmann::json::parse(kUpgradeUnits))
            units[std::to_string(unit["unit_index"].get<int>())] = unit;
        Dispatch(nlohmann::json{{"user_units", units}}.dump());
        SetWallet(1000, 5000);
        Dispatch(R"({"config_data": {"instant_upgrade_sc_per_watt": 2.5, "feature_lock": []}})");
        // Three of item 350 are exactly the mythic's cost from level 1, so one upgrade takes the
        // count to 0.
        Dispatch(R"({"user_items": [{"id": 350, "number": 3}]})");
        MessagePopup::RegisterTemplate();
        LoadingPopup::RegisterTemplate();
        IUpgradeAchievements::SetCurrent(&achievements_, owner_.Watch());
        upgrade_ = popup_->UpgradeCardPopup();
        // A fatal failure here keeps the test body from running, so tests can use upgrade_ without
        // checking it.
        ASSERT_NE(upgrade_, nullptr);
    }
    void TearDown() override {
        // The registration ends before the base fixture is taken down, the reverse of the order in
        // SetUp.
        owner_.End();
        CardInfoPopupFixture::TearDown();
    }

    static void SetWallet(int salvage, int coins) {
        Dispatch(R"({"user_data": {"user_id": 100001, "level": 5, "salvage": )" + std::to_string(salvage) +
                 R"(, "money": )" + std::to_string(coins) + "}}");
    }

    // A source card view of the owned unit.
    CardView& Source(int unit) {
        const auto owned = Managers::Deck()->GetCard(UnitIndex::FromRaw(unit));
        EXPECT_TRUE(owned.has_value());
        CardView& card = NewCard();
        card.Initialize(std::make_shared<ServiceCardData>(*owned), CardView::CardStatus::ui, 0);
        return card;
    }
    // Makes a new source view on each call. With max the upgrade goes straight to the top level of
    // the unit's tier: unit 13 goes from 1 to 3, not to 6.
    UpgradeCardPopup& Open(int unit, bool max = false) {
        return upgrade_->Init(UnitIndex::FromRaw(unit), &Source(unit), max);
    }

    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (MessagePopup* popup : engine::GameObject::FindObjectsOfType<MessagePopup>())
            if (popup->Message) texts.push_back(popup->Message->text());
        return texts;
    }
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(CardView* view) { return view && view->gameObject().activeSelf(); }
    static std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->text() : "<none>"; }

    void StepSeconds(double seconds) {
        // Rounds to the nearest frame at 60 a second: 0.5 s gives 30.5, cut to 30 frames.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        StepFrames(frames);
    }

    UpgradeCardPopup* upgrade_ = nullptr;
    // Declared before owner_, so it is destroyed after it and outlives the lifetime its
    // registration is tied to.
    Achievements achievements_;
    engine::Lifetime owner_;
};

}  // namespace cardviewstest
