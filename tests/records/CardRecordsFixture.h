/*
 * Lets a test control the card catalogue and the player configuration that the records ask for
 * through global pointers. SetUp points those globals at two members of the test object, and
 * TearDown clears them before the members are destroyed. Tests change the public fields of the
 * doubles to steer the code. The catalogue starts empty, so a test that needs cards calls
 * LoadCatalogue or Add first.
 */
#pragma once
// Test doubles of the catalogue and the configuration, registered for the length of a test, and
// the reply fixtures of the card records.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "net/JSONObject.h"
#include "records/RecordsTestSupport.h"
#include "net/JsonConverter.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/IPlayerConfig.h"

class FakeCardCatalog : public ICardCatalog {
  public:
    std::map<int, std::shared_ptr<const Quobbly::Data::Card>> cards;
    std::map<std::string, int> skillOrder;
    // Counts hits and misses alike; mutable because the lookup is const.
    mutable int lookups = 0;

    // The id is saved before the card is moved from. A card with an id already present replaces
    // the earlier one.
    void Add(Quobbly::Data::Card card) {
        const int id = card.ID;
        cards[id] = std::make_shared<const Quobbly::Data::Card>(std::move(card));
    }

    // A miss logs an error as well as returning null, so it also shows up in a test that counts
    // logged errors.
    std::shared_ptr<const Quobbly::Data::Card> GetCardByID(int cardID) const override {
        ++lookups;
        auto it = cards.find(cardID);
        if (it != cards.end()) return it->second;
        engine::Log::Error("No card found with ID \"" + std::to_string(cardID) + "\"");
        return nullptr;
    }
    // Goes through GetCardByID, so it counts as a lookup and logs on a miss.
    std::string getCardName(int cardID) const override {
        auto card = GetCardByID(cardID);
        return card ? card->Name() : std::string();
    }
    int getSkillOrder(const std::string& skillID) const override {
        auto it = skillOrder.find(skillID);
        // An unknown skill gives -1, which stays distinct from the 0 that LoadCatalogue stores for
        // a skill without an order.
        return it != skillOrder.end() ? it->second : -1;
    }
    // Levels pass through unchanged here and below, so expected values in tests need no
    // conversion.
    int GetDisplayLevel(int, int level) const override { return level; }
    int GetDisplayMaxLevel(int, int, int maxLevel) const override { return maxLevel; }
    int GetFusionLevel(int, int level) const override { return level; }
    int GetMaxFusionLevel(int, int maxLevel) const override { return maxLevel; }
};

class FakePlayerConfig : public IPlayerConfig {
  public:
    float healthMod = 1.0f;
    std::vector<int> finalFormSets;

    float CombatHealthMod() const override { return healthMod; }
    bool IsFinalFormSet(int cardSet) const override {
        return std::find(finalFormSets.begin(), finalFormSets.end(), cardSet) != finalFormSets.end();
    }
};

class CardRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        ICardCatalog::SetCurrent(&catalog);
        IPlayerConfig::SetCurrent(&config);
    }
    void TearDown() override {
        ICardCatalog::SetCurrent(nullptr);
        IPlayerConfig::SetCurrent(nullptr);
    }

    static std::string FixtureText(const std::string& name) { return records_test::FixtureText("cards", name); }
    // A reply fixture as the transport hands it over: unparsed until read.
    static VyxCore::Data::JSONObjectPtr Fixture(const std::string& name) {
        return records_test::Node(FixtureText(name));
    }
    static VyxCore::Data::JSONObjectPtr Node(const std::string& text) { return records_test::Node(text); }

    // The catalogue's cards of the fixture, registered in the fake.
    void LoadCatalogue() {
        auto root = nlohmann::json::parse(FixtureText("catalogue.json"));
        std::map<std::string, Quobbly::Data::Card> cards;
        ASSERT_TRUE(JsonConvert::FromJson(root["card_data"], cards));
        // Filed under the card's own ID; the key from the JSON is not used. Add receives a copy.
        for (auto& [id, card] : cards) catalog.Add(card);
        for (auto& [id, skill] : root["skill_data"].items()) skillOrder(id, skill.value("order", 0));
    }
    void skillOrder(const std::string& id, int order) { catalog.skillOrder[id] = order; }

    FakeCardCatalog catalog;
    FakePlayerConfig config;
};
