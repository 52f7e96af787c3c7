/*
 * Backs the catalog interfaces that records query with plain in-memory maps, so a lookup finds
 * just what the test stored. ContentRecordsTest owns one instance of each double and hands its
 * address to the matching interface before the test body runs; the body then fills the public
 * containers, and lookups read them at call time. Static helpers turn JSON text or a named fixture
 * into nodes, lists or single records. A derived fixture that overrides SetUp has to call this
 * one, or none of the doubles is registered.
 */
#pragma once
// Test doubles of the card, combo, item, battle, minigame and mission managers as the content
// records see them, registered for the length of a test; a translation source; the reply fixtures.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "records/RecordsTestSupport.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JsonConverter.h"
#include "records/Campaign.h"
#include "records/Card.h"
#include "records/IBattlegroundEffectCatalog.h"
#include "records/ICampaignCatalog.h"
#include "records/ICardCatalog.h"
#include "records/ICardContentCatalog.h"
#include "records/IComboCatalog.h"
#include "records/IItemCatalog.h"
#include "records/IMinigameCatalog.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceMinigameDefinition.h"
#include "records/ServiceSkillData.h"

namespace content_test {

using CardPtr = std::shared_ptr<const Quobbly::Data::Card>;

// A parse failure is recorded together with the JSON text and yields null, and the test goes on:
// ASSERT_TRUE cannot stand here, as it needs a function returning void. A null put into one of the
// maps is found like any other entry.
inline CardPtr MakeCard(const std::string& json) {
    auto card = JsonConvert::DeserializeObject<Quobbly::Data::Card>(json);
    EXPECT_TRUE(card.has_value()) << json;
    return card ? std::make_shared<const Quobbly::Data::Card>(*card) : nullptr;
}

// Cards by id, cards by skill id, trait names and "r<rarity>" rarity names.
class Cards : public ICardCatalog, public ICardContentCatalog {
  public:
    std::map<int, CardPtr> byID;
    std::map<std::string, std::vector<CardPtr>> bySkill;
    std::map<std::string, std::string> traits;

    // An id the test did not store gives null, which getCardName turns into an empty name instead
    // of dereferencing it.
    CardPtr GetCardByID(int cardID) const override {
        auto it = byID.find(cardID);
        return it != byID.end() ? it->second : nullptr;
    }
    std::string getCardName(int cardID) const override {
        auto card = GetCardByID(cardID);
        return card ? card->Name() : std::string();
    }
    int getSkillOrder(const std::string&) const override { return -1; }
    // Levels pass through unchanged, so a test can expect the very number it put in, with no
    // offset for fusion.
    int GetDisplayLevel(int, int level) const override { return level; }
    int GetDisplayMaxLevel(int, int, int maxLevel) const override { return maxLevel; }
    int GetFusionLevel(int, int) const override { return 0; }
    int GetMaxFusionLevel(int, int) const override { return 0; }

    // Cards come back in the order the test listed them, and a skill id without an entry gives an
    // empty list.
    std::vector<CardPtr> GetCardsBySkill(const ServiceSkillData& skill) const override {
        auto it = bySkill.find(skill.SkillID.value_or(""));
        return it != bySkill.end() ? it->second : std::vector<CardPtr>{};
    }
    std::string GetRarityName(int rarity) const override { return "r" + std::to_string(rarity); }
    std::optional<std::string> GetTraitName(const std::string& traitID) const override {
        auto it = traits.find(traitID);
        return it != traits.end() ? std::optional<std::string>(it->second) : std::nullopt;
    }
};

class Combos : public IComboCatalog {
  public:
    std::map<int, CardPtr> best;
    CardPtr GetBestComboCard(int cardID) const override {
        auto it = best.find(cardID);
        return it != best.end() ? it->second : nullptr;
    }
};

class Items : public IItemCatalog {
  public:
    std::map<int, std::shared_ptr<const ServiceItemData>> byID;
    std::shared_ptr<const ServiceItemData> GetItemDefinition(int itemID) const override {
        auto it = byID.find(itemID);
        return it != byID.end() ? it->second : nullptr;
    }
};

class Effects : public IBattlegroundEffectCatalog {
  public:
    std::map<int, std::shared_ptr<const ServiceCombatBattlegroundEffectData>> byID;
    std::shared_ptr<const ServiceCombatBattlegroundEffectData> GetBattlegroundEffect(
        int effectID) const override {
        auto it = byID.find(effectID);
        return it != byID.end() ? it->second : nullptr;
    }
    // Empty whatever byID holds: in this double an effect can be reached by its id alone.
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> BattleEffectsInForce()
        const override {
        return {};
    }
};

class Minigames : public IMinigameCatalog {
  public:
    std::optional<std::vector<ServiceMinigameDefinition>> definitions;
    // Null means that definitions was not set, which a caller can tell from a list that was set
    // but is empty. The pointer leads into the optional, so it holds only until the test assigns
    // or resets definitions.
    const std::vector<ServiceMinigameDefinition>* MinigameDefinitions() const override {
        return definitions ? &*definitions : nullptr;
    }
};

class CampaignList : public ICampaignCatalog {
  public:
    std::vector<std::shared_ptr<const Quobbly::Data::Campaign>> list;
    std::vector<std::shared_ptr<const Quobbly::Data::Campaign>> Campaigns() const override { return list; }
};

}  // namespace content_test

class ContentRecordsTest : public ::testing::Test {
  protected:
    // Converters are registered before the test body can parse any JSON. The catalogs receive raw
    // addresses of this fixture's members; cards goes in twice because it implements both card
    // interfaces.
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        ICardCatalog::SetCurrent(&cards);
        ICardContentCatalog::SetCurrent(&cards);
        IComboCatalog::SetCurrent(&combos);
        IItemCatalog::SetCurrent(&items);
        IBattlegroundEffectCatalog::SetCurrent(&effects);
        IMinigameCatalog::SetCurrent(&minigames);
        ICampaignCatalog::SetCurrent(&campaigns);
    }
    // GoogleTest destroys the fixture object after each test, so the registered pointers are
    // cleared here, before the doubles they point to are gone.
    void TearDown() override {
        ICardCatalog::SetCurrent(nullptr);
        ICardContentCatalog::SetCurrent(nullptr);
        IComboCatalog::SetCurrent(nullptr);
        IItemCatalog::SetCurrent(nullptr);
        IBattlegroundEffectCatalog::SetCurrent(nullptr);
        IMinigameCatalog::SetCurrent(nullptr);
        ICampaignCatalog::SetCurrent(nullptr);
    }

    void Translate(const std::map<std::string, std::string>& terms) { translations_.Set(terms); }
    static VyxCore::Data::JSONObjectPtr Fixture(const std::string& name) {
        return records_test::TextFixture("content", name);
    }
    static VyxCore::Data::JSONObjectPtr Node(const std::string& text) { return records_test::Node(text); }
    template <class T>
    static std::vector<std::shared_ptr<T>> ListOf(const VyxCore::Data::JSONObjectPtr& reply,
                                                  const char* key) {
        return records_test::ListOf<T>(reply, key);
    }
    // Yields the records by value, where ListOf yields shared pointers.
    template <class T>
    static std::vector<T> PlainListOf(const VyxCore::Data::JSONObjectPtr& reply, const char* key) {
        return VyxCore::Data::JSONObjectExtension_ServiceData::DeserializeList<T>(reply, key);
    }
    // T must be default constructible, as the reader fills an existing value. A failed read is
    // recorded and the value is still returned, with whatever it holds by then.
    template <class T>
    static T Plain(const std::string& text) {
        T value{};
        EXPECT_TRUE(JsonConvert::DeserializeObject(text, value)) << text;
        return value;
    }

    content_test::Cards cards;
    content_test::Combos combos;
    content_test::Items items;
    content_test::Effects effects;
    content_test::Minigames minigames;
    content_test::CampaignList campaigns;

  private:
    records_test::Translations translations_;
};
