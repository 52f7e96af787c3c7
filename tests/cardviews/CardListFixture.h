#pragma once
// A started registry of the card catalogue, the player, the combo, item and deck managers and the
// game clock (its transport on the loopback fixture server), fed a small catalogue, an inventory,
// two decks, combos and the mastery table; and hand-built card records over them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardviews/CardStack.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCardStatsData.h"
#include "records/ServiceUserTaskData.h"
#include "state/ComboItemFixture.h"

namespace cardviewstest {

// Names test the collation order ("bo" before "Boost" before "Cy"); 305 shares its name with 303.
// 301 gains "heal" at level 2; "smite" is named as "strike" is. 4300 (301 + 303), 4301 (302 + 304,
// and 304 + 306) and 4302 (301 + 302) are combo results; 306 is not owned.
inline const char* kCatalogue = R"({
  "card_data": {
    "301": {"id": 301, "name": "Ada", "rarity": 3, "type": 1, "card_type": 1, "trait": ["brave"],
            "release_time": 100, "health": 10, "attack": 5, "skill": [{"id": "strike", "x": 1}],
            "upgrade": [{"level": 2, "health": 12, "attack": 6, "power": 90, "skill": [{"id": "heal", "x": 2}]}]},
    "302": {"id": 302, "name": "bo", "rarity": 2, "type": 2, "card_type": 2, "trait": ["sly"],
            "release_time": 300, "health": 20, "attack": 2,
            "upgrade": [{"level": 2, "health": 22, "attack": 3, "power": 10}]},
    "303": {"id": 303, "name": "Cy", "rarity": 2, "type": 1, "card_type": 1, "trait": ["brave", "sly"],
            "release_time": 200, "health": 5, "attack": 8},
    "304": {"id": 304, "name": "Di", "rarity": 4, "type": 3, "card_type": 3, "release_time": 50,
            "health": 1, "attack": 1},
    "305": {"id": 305, "name": "Cy", "rarity": 3, "type": 2, "card_type": 2, "release_time": 200,
            "health": 2, "attack": 8},
    "306": {"id": 306, "name": "Ed", "rarity": 1, "type": 1, "card_type": 1, "health": 2, "attack": 2},
    "7001": {"id": 7001, "name": "Boost", "set": 9000, "rarity": 1, "health": 1},
    "4300": {"id": 4300, "name": "Ada Cy", "rarity": 1, "type": 2, "card_type": 4, "trait": ["fused"],
             "health": 3, "attack": 3, "skill": [{"id": "strike", "x": 1}]},
    "4301": {"id": 4301, "name": "Bo Di", "rarity": 1, "type": 3, "card_type": 4, "health": 3, "attack": 3},
    "4302": {"id": 4302, "name": "Ada Bo", "rarity": 1, "type": 1, "card_type": 4, "health": 3, "attack": 3}
  },
  "card_level_data": {
    "1": {"1": {"level": 1, "rarity": 1, "fusion_level": 0}},
    "2": {"1": {"level": 1, "rarity": 2, "fusion_level": 0}, "2": {"level": 2, "rarity": 2, "fusion_level": 1}},
    "3": {"1": {"level": 1, "rarity": 3, "fusion_level": 1}, "2": {"level": 2, "rarity": 3, "fusion_level": 2}},
    "4": {"1": {"level": 1, "rarity": 4, "fusion_level": 3}}
  },
  "skill_data": {"strike": {"id": "strike", "name": "mighty STRIKE", "desc": "{x}", "order": 1},
                 "heal": {"id": "heal", "name": "heal", "desc": "{x}", "order": 2},
                 "smite": {"id": "smite", "name": "mighty STRIKE", "desc": "{x}", "order": 3}},
  "card_type_data": {"1": {"id": 1, "name": "Brindle Tales"}, "2": {"id": 2, "name": "Cobble Nights"}}
})";

// Owned copies: 302 and 304 unfoiled, the others foiled. Deck 1 holds unit 3, deck 2 units 1 and 5.
// The combo 301 + 303 is owned (learned); the others are not.
inline const char* kPlayerState = R"({
  "user_units": {
    "1": {"unit_id": 301, "unit_index": 1, "level": 1, "foil_id": 2},
    "2": {"unit_id": 302, "unit_index": 2, "level": 2},
    "3": {"unit_id": 303, "unit_index": 3, "level": 1, "foil_id": 3},
    "4": {"unit_id": 304, "unit_index": 4, "level": 1},
    "5": {"unit_id": 302, "unit_index": 5, "level": 1},
    "6": {"unit_id": 7001, "unit_index": 6, "level": 1, "foil_id": 1},
    "7": {"unit_id": 305, "unit_index": 7, "level": 1, "foil_id": 1}
  },
  "user_decks": [
    {"deck_id": 1, "name": "One", "units": [{"unit_id": 303, "unit_index": 3, "level": 1}]},
    {"deck_id": 2, "name": "Two", "units": [{"unit_id": 301, "unit_index": 1, "level": 1},
                                            {"unit_id": 302, "unit_index": 5, "level": 1}]}
  ],
  "combo_data": [{"card_id": 4300, "cards": {"card1": 301, "card2": 303}},
                 {"card_id": 4301, "cards": {"card1": 302, "card2": 304}},
                 {"card_id": 4301, "cards": {"card1": 304, "card2": 306}},
                 {"card_id": 4302, "cards": {"card1": 301, "card2": 302}}],
  "user_combos": [{"card_id": 4300, "level": 1, "unit_index": -1, "cards": {"card1": 301, "card2": 303}}],
  "combo_mastery_levels": {
    "1": {"level": 1, "shard_cost": 10, "item_cost_id": 0, "item_cost": 0},
    "2": {"level": 2, "shard_cost": 20, "item_cost_id": 0, "item_cost": 0},
    "3": {"level": 3, "shard_cost": 0, "item_cost_id": 200010, "item_cost": 30},
    "4": {"level": 4, "shard_cost": 80, "item_cost_id": 200010, "item_cost": 20},
    "5": {"level": 5, "shard_cost": 160, "item_cost_id": 200010, "item_cost": 40}
  }
})";

// What a hand-built card carries; stats fields of -1 keep the catalogue's.
struct CardSpec {
    int unit = 0;
    int cardID = 0;
    int level = 1;
    int attack = -1;
    int health = -1;
    int rarity = -1;
    int masteryLevel = 0;
    int foilID = 0;
    int fragments = 0;
    bool readyToUpgrade = false;
    bool uncrafted = false;
    int masteryTokens = 0;
    bool masteryReady = false;
};

inline std::shared_ptr<ServiceCardData> MakeCard(const CardSpec& spec) {
    auto card = std::make_shared<ServiceCardData>(spec.cardID, spec.level, spec.masteryLevel, spec.foilID);
    card->UnitIndex = UnitIndex::FromRaw(spec.unit);
    auto stats =
        std::make_shared<ServiceCardStatsData>(ServiceCardStatsData::FromCatalog(spec.cardID, spec.level));
    if (spec.attack >= 0) stats->Attack = spec.attack;
    if (spec.health >= 0) stats->Health = spec.health;
    if (spec.rarity >= 0) stats->SetRarity(spec.rarity);
    stats->MasteryLevel = spec.masteryLevel;
    card->SetStats(std::move(stats));
    card->Fragments = spec.fragments;
    card->IsReadyToUpgrade = spec.readyToUpgrade;
    card->IsUncrafted = spec.uncrafted;
    card->ComboMasteryTokens = spec.masteryTokens;
    card->ComboMasteryReady = spec.masteryReady;
    return card;
}

inline std::vector<std::shared_ptr<ServiceCardData>> MakeCards(const std::vector<CardSpec>& specs) {
    std::vector<std::shared_ptr<ServiceCardData>> cards;
    for (const CardSpec& spec : specs) cards.push_back(MakeCard(spec));
    return cards;
}

template <class List>
std::vector<int> Units(const List& cards) {
    std::vector<int> units;
    for (const auto& card : cards) units.push_back(card->UnitIndex.RawValue());
    return units;
}
// The unit index of each stack's top card.
inline std::vector<int> StackUnits(const std::vector<CardStack>& stacks) {
    std::vector<int> units;
    for (const CardStack& stack : stacks) units.push_back(stack.CardData->UnitIndex.RawValue());
    return units;
}

// The combo and item fixture's registry, its catalogue replaced by this one, with the player state above.
class CardListFixture : public comboitemtest::ComboItemFixture {
  protected:
    void SetUp() override {
        ComboItemFixture::SetUp();
        Dispatch(kCatalogue);
        Dispatch(kPlayerState);
    }

    // The player's stock of the mastery currency (item 200010, named by the configuration).
    static void SetMasteryCurrency(int count) {
        Dispatch(R"({"config_data": {"masterycurrency_id": 200010},
                     "item_data": [{"id": 200010, "name": "Mastery Stones"}],
                     "user_items": [{"id": 200010, "number": )" +
                 std::to_string(count) + "}]}");
    }
    // Research of the pair running in slot 0.
    static void SetResearching(int card1, int card2) {
        SetTasks({Task(ServiceUserTaskData::TYPE_RESEARCH, 1, 0, card1, card2, 100)});
    }
};

}  // namespace cardviewstest
