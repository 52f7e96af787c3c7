/*
 * Checks the cards a player owns in their two forms: inventory units, read straight into
 * InventoryCard, and ServiceCardData, which adds stats to a card. Stats either arrive with the
 * card or are worked out from the catalogue when first needed, so tests that ask for them load the
 * catalogue beforehand. The shared catalog counts its lookups and config supplies the health
 * modifier, which lets a test see where a number came from. Further tests cover the unit index
 * type, equality, id ranges, upgrade cost rows and input of the wrong type.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Log.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JsonConverter.h"
#include "records/CardRecordsFixture.h"
#include "records/InventoryCard.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCardStatsData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;

using OwnedCardsTest = CardRecordsTest;

TEST_F(OwnedCardsTest, Inventory_ReadsUnitsAndDeltaOfTheFixture) {
    auto root = nlohmann::json::parse(FixtureText("owned.json"));
    std::map<UnitIndex, InventoryCard> units;
    ASSERT_TRUE(JsonConvert::FromJson(root["user_units"], units));
    ASSERT_EQ(units.size(), 2u);
    const InventoryCard& ada = units.at(UnitIndex(17));
    EXPECT_EQ(ada.UnitId, 101);
    EXPECT_EQ(ada.UnitIndex, UnitIndex(17)) << "the index sent as a text";
    EXPECT_EQ(ada.Level, 3);
    EXPECT_TRUE(ada.IsFoil);
    EXPECT_TRUE(ada.Reserved());
    EXPECT_EQ(ada.MasteryCurrentAttack, 6);
    // Asserted before the list is used, since reading through an empty optional is undefined.
    ASSERT_TRUE(ada.MasteryCurrentSkills.has_value());
    EXPECT_EQ(ada.MasteryCurrentSkills->at(0).X, 4);
    const InventoryCard& loam = units.at(UnitIndex(18));
    EXPECT_EQ(loam.Level, 1);
    EXPECT_FALSE(loam.Reserved());
    // Skills that were not sent leave the optional empty, which differs from an empty list.
    EXPECT_FALSE(loam.MasteryCurrentSkills.has_value());
    EXPECT_EQ(units.begin()->first, UnitIndex(17)) << "ascending unit-index order";

    UserUnitsDelta delta;
    ASSERT_TRUE(JsonConvert::FromJson(root["user_units_delta"], delta));
    ASSERT_EQ(delta.Added.size(), 1u);
    EXPECT_EQ(delta.Added[0].UnitIndex, UnitIndex(19));
    EXPECT_TRUE(delta.Modified.empty());
    // The vectors are compared whole, so the order of the deleted indexes counts as well.
    EXPECT_EQ(delta.Deleted, (std::vector<UnitIndex>{UnitIndex(17), UnitIndex(18)}));
    EXPECT_EQ(delta.Checksum, "0123456789abcdef0123456789abcdef");
    UserUnitsDelta empty;
    ASSERT_TRUE(JsonConvert::DeserializeObject("{}", empty));
    // A delta without a checksum holds none, not an empty text.
    EXPECT_FALSE(empty.Checksum.has_value());
}

TEST_F(OwnedCardsTest, UnitIndex_ReadFromNumberOrTextElseFails) {
    struct Case {
        const char* json;
        std::optional<int> index;
        const char* error;
    };
    // An empty index marks a text that must fail to read. A fraction is refused, not rounded, and
    // a text is accepted only when it is a number.
    const Case cases[] = {
        {"17", 17, nullptr},
        {R"("17")", 17, nullptr},
        {"-3", -3, nullptr},
        {"17.5", std::nullopt, "Cannot cast Float to UnitIndex"},
        {"true", std::nullopt, "Cannot cast Boolean to UnitIndex"},
        {"[1]", std::nullopt, "Cannot cast StartArray to UnitIndex"},
        {R"("x7")", std::nullopt, "UnitIndex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        // Starting at 99 shows that a failed read leaves the old value alone; starting at 0 could
        // not tell that from a reset.
        UnitIndex index(99);
        const bool read = JsonConvert::DeserializeObject(c.json, index);
        EXPECT_EQ(read, c.index.has_value());
        EXPECT_EQ(index.RawValue(), c.index.value_or(99));
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error));
        }
    }
    // Inside a record the failure is the member's alone.
    engine::LogCapture log;
    InventoryCard card;
    // The null index fails on its own: the record still reads, the index keeps its default of 0,
    // and the level that follows is taken.
    ASSERT_TRUE(JsonConvert::DeserializeObject(R"({"unit_id":5,"unit_index":null,"level":2})", card));
    EXPECT_EQ(card.UnitIndex, UnitIndex(0));
    EXPECT_EQ(card.Level, 2);
    EXPECT_EQ(UnitIndex(4).ToString(), "4");
    EXPECT_LT(UnitIndex(3).CompareTo(UnitIndex(4)), 0);
}

TEST_F(OwnedCardsTest, InventoryCard_EqualityComparesIdentityNotMastery) {
    // Takes every compared field plus the mastery level, so each case below differs from the base
    // card in one value at most.
    auto make = [](int index, int unit, int level, int foil, bool isFoil, int mastery) {
        InventoryCard card;
        card.UnitIndex = UnitIndex(index);
        card.UnitId = unit;
        card.Level = level;
        card.FoilID = foil;
        card.IsFoil = isFoil;
        card.MasteryLevel = mastery;
        return card;
    };
    const InventoryCard base = make(1, 101, 3, 0, false, 0);
    struct Case {
        const char* name;
        InventoryCard other;
        bool equal;
    };
    // The foil id and the foil flag count separately, while mastery does not count. Two reads of
    // the same unit thus stay equal after its mastery changes.
    const Case cases[] = {
        {"same", make(1, 101, 3, 0, false, 0), true},
        {"mastery differs", make(1, 101, 3, 0, false, 4), true},
        {"foil id differs", make(1, 101, 3, 2, false, 0), false},
        {"foil flag differs", make(1, 101, 3, 0, true, 0), false},
        {"unit index differs", make(2, 101, 3, 0, false, 0), false},
        {"level differs", make(1, 101, 4, 0, false, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base == c.other, c.equal);
        EXPECT_EQ(base.EqualsObject(c.other), c.equal);
        // Equal cards must share a hash code or hashed containers would lose them. Unequal cards
        // may collide, so nothing is asked of their hashes.
        if (c.equal) {
            EXPECT_EQ(base.GetHashCode(), c.other.GetHashCode());
        }
    }
    // A bare card id has no unit index, so it can match the owned card only on id, level, foil id
    // and foil flag.
    const CardId plain(101, 3, 0, false);
    EXPECT_TRUE(plain.Equals(base));
    EXPECT_TRUE(plain.EqualsObject(base));
    // EqualsObject is not symmetric between the two types: the bare id accepts the owned card, but
    // not the other way round.
    EXPECT_FALSE(base.EqualsObject(plain)) << "an owned card is never equal to a bare card id";
    EXPECT_TRUE(base.Equals(static_cast<const CardId&>(plain)));
}

TEST_F(OwnedCardsTest, CardData_ReadsOwnedCardsOfTheFixture) {
    LoadCatalogue();
    auto root = Fixture("owned.json");
    auto cards = JSONObjectExtension_ServiceData::ToJSONList<ServiceCardData>(root, "cards");
    ASSERT_EQ(cards.size(), 2u);
    ServiceCardData& ada = *cards[0];
    EXPECT_EQ(ada.CardID, 101);
    EXPECT_EQ(ada.UnitIndex, UnitIndex(17));
    EXPECT_TRUE(ada.IsFoil);
    EXPECT_EQ(ada.MasteryLevel, 3) << "taken from the stats when the card says 0";
    ASSERT_TRUE(ada.HasStats());
    EXPECT_EQ(ada.Stats().CardID, 101) << "the stats take the card's id";
    EXPECT_EQ(ada.Stats().Health, 14);
    EXPECT_EQ(ada.Stats().Skills.at(0).Y, "2");
    // This has to come before the Rarity() call below, which turns to the card's definition.
    EXPECT_EQ(catalog.lookups, 0) << "a card read with stats does not consult the catalogue";
    EXPECT_EQ(ada.Stats().Rarity(), 3) << "rarity 0 stands for the definition's";
    // The field is read directly here, because calling Rarity() again could not show that the
    // value was stored.
    EXPECT_EQ(ada.Stats()._rarity, 3) << "and is kept after the first read";
    EXPECT_TRUE(ada.RawData().has_value());

    ServiceCardData& defense = *cards[1];
    // The second card has index -1, whereas a card built from an id and a level has index 0.
    EXPECT_EQ(defense.UnitIndex, UnitIndex(-1));
    EXPECT_EQ(defense.Level, 1);
    // HasStats only reports what is there; it does not work the stats out, so it stays false until
    // something asks for them.
    EXPECT_FALSE(defense.HasStats());

    auto levelUp = std::make_shared<ServiceCardLevelUpData>(root->GetField("level_up"));
    EXPECT_EQ(levelUp->UnitIndex, 17);
    EXPECT_EQ(levelUp->NumLevelUps, 2);
    EXPECT_EQ(levelUp->NewCost, 300);
    // A level-up without an index gives -1, so it cannot be taken for a unit with index 0.
    EXPECT_EQ(ServiceCardLevelUpData(Node("{}")).UnitIndex, -1);
}

TEST_F(OwnedCardsTest, CardData_StatsFromTheCatalogueAtALevel) {
    LoadCatalogue();
    ServiceCardData card(101, 4);
    EXPECT_EQ(card.UnitIndex, UnitIndex(0));
    // The first call to Stats() works them out from the catalogue.
    const ServiceCardStatsData& stats = card.Stats();
    EXPECT_EQ(stats.Level, 4) << "the requested level is kept";
    EXPECT_EQ(stats.Health, 12);
    EXPECT_EQ(stats.Attack, 4);
    EXPECT_EQ(card.MaxLevel(), 4);
    EXPECT_EQ(card.BaseCard()->ID, 101);

    // The third argument is the mastery level, and it is handed on to the stats.
    ServiceCardData leader(1005, 1, 2);
    EXPECT_EQ(leader.Stats().MasteryLevel, 2);
    EXPECT_EQ(leader.Stats().Health, 30);

    InventoryCard owned;
    owned.UnitId = 101;
    owned.UnitIndex = UnitIndex(9);
    owned.Level = 2;
    owned.MasteryLevel = 1;
    ServiceCardData fromInventory(owned);
    EXPECT_EQ(fromInventory.UnitIndex, UnitIndex(9));
    EXPECT_EQ(fromInventory.Stats().MasteryLevel, 1);
    EXPECT_EQ(fromInventory.Stats().Health, 12);
    // The new id takes the unit's card id, level and foil values, but not its unit index or
    // mastery level.
    EXPECT_EQ(fromInventory.NewCardId(), CardId(101, 2, 0, false));

    const auto& definition = *catalog.cards.at(101);
    // Doubles health only: 24 against the 12 seen above, while attack stays 4. Set just before the
    // card is built, so the cards above keep their unmodified numbers.
    config.healthMod = 2.0f;
    ServiceCardData fromDefinition(definition, definition.getLevel(3), 2);
    EXPECT_EQ(fromDefinition.Level, 1) << "level stats from getLevel carry level 1";
    EXPECT_EQ(fromDefinition.Stats().Health, 24);
    EXPECT_EQ(fromDefinition.Stats().Attack, 4);
    EXPECT_EQ(fromDefinition.Stats()._rarity, 3);
    EXPECT_EQ(fromDefinition.Stats().MasteryLevel, 2);
}

TEST_F(OwnedCardsTest, CardData_CopyComputesSourceStatsAndOwnsItsCopy) {
    LoadCatalogue();
    // No stats are asked of the source before the copy, so finding them afterwards shows that
    // copying worked them out.
    ServiceCardData source(101, 2);
    source.CardUID = 5;
    source.Fragments = 8;
    source.IsReadyToUpgrade = true;
    ServiceCardData copy(source);
    EXPECT_TRUE(source.HasStats()) << "the source's stats were computed for the copy";
    EXPECT_EQ(copy.CardUID, 5);
    // The copy takes the card's identity but not its upgrade state: fragments and the ready flag
    // go back to their defaults.
    EXPECT_EQ(copy.Fragments, 0);
    EXPECT_FALSE(copy.IsReadyToUpgrade);
    // Stats() gives access to the stored stats, so this writes into the copy. The source keeping
    // 12 shows that the two do not share one object.
    copy.Stats().Health = 99;
    EXPECT_EQ(source.Stats().Health, 12);
}

TEST_F(OwnedCardsTest, CardData_UnknownCardGivesNoDefinitionAndOneError) {
    LoadCatalogue();
    engine::LogCapture log;
    ServiceCardData card(777, 3);
    EXPECT_EQ(card.BaseCard(), nullptr);
    EXPECT_EQ(card.MaxLevel(), 0);
    EXPECT_FALSE(card.IsUpgradeBoost());
    // An unknown card still gets stats: they are zero, but keep the requested level of 3.
    EXPECT_EQ(card.Stats().Health, 0);
    EXPECT_EQ(card.Stats().Level, 3);
    EXPECT_TRUE(log.Contains("No card found with ID \"777\""));

    ICardCatalog::SetCurrent(nullptr);
    // A second capture, opened after the catalogue is taken away, counts only what the next card
    // logs.
    engine::LogCapture early;
    ServiceCardData beforeCatalogue(101, 1);
    EXPECT_EQ(beforeCatalogue.Stats().Health, 0);
    EXPECT_EQ(early.CountContaining("CardManager is not yet initialized"), 1u);
}

TEST_F(OwnedCardsTest, CardData_LeaderAndDefenseIdRanges) {
    struct Case {
        int id;
        bool commander, defense;
    };
    // Commander ids run from 1000 to 9999 with both ends included, and defense ids from 4000 to
    // 4999 lie inside them, so a card can be both. Id 14123 is a defense card without being a
    // commander, and a negative id is neither.
    const Case cases[] = {{999, false, false},   {1000, true, false},  {9999, true, false},
                          {10000, false, false}, {4000, true, true},   {4999, true, true},
                          {5000, true, false},   {14123, false, true}, {3999, true, false},
                          {-4000, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ServiceCardData card;
        card.CardID = c.id;
        EXPECT_EQ(card.IsCommander(), c.commander);
        EXPECT_EQ(card.IsDefenseCard(), c.defense);
    }
}

TEST_F(OwnedCardsTest, CostRow_IndexedByLevelKeyAndSizedToHoldEveryKey) {
    struct Case {
        const char* json;
        int rarity;
        std::vector<int> costs;
    };
    // A level key is the slot its cost goes to, except 999, which fills slot 0. The size is the
    // larger of the key count plus one and the highest usable key plus one: three keys give 4
    // slots, and the single key 5 gives 6. The keys x, -1 and 5000 store nothing but are still
    // counted, so the last row has 5 slots. A cost sent as text is read as a number.
    const Case cases[] = {
        {R"({"3":{"1":100,"2":250,"999":5}})", 3, {5, 100, 250, 0}},
        {R"({"4":{"5":10}})", 4, {0, 0, 0, 0, 0, 10}},
        {R"({"2":{}})", 2, {0}},
        {R"({"1":{"2":"7","x":3,"-1":4,"5000":6}})", 1, {0, 0, 7, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto table = Node(c.json);
        // Each outer key becomes one row, with the key itself as the rarity.
        auto rows = JSONObjectExtension_ServiceData::ToJSONList<ServiceCardUpgradeCostData>(table);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->Rarity, c.rarity);
        EXPECT_EQ(rows[0]->Costs, c.costs);
        EXPECT_FALSE(rows[0]->RawData().has_value()) << "a cost row keeps no raw text";
    }
}

TEST_F(OwnedCardsTest, BadInput_WrongTypesGiveDefaults) {
    LoadCatalogue();
    engine::LogCapture log;
    ServiceCardData card(Node(R"({"unit_id":"abc","unit_index":[1],"level":{"a":1},"is_foil":"yes",)"
                              R"("stats":{"health":"x","skills":7}})"));
    EXPECT_EQ(card.CardID, 0);
    EXPECT_EQ(card.UnitIndex, UnitIndex(0));
    // The level drops to 0 here, whereas the inventory card below keeps its default of 1 for an
    // unreadable level.
    EXPECT_EQ(card.Level, 0);
    EXPECT_FALSE(card.IsFoil);
    // The stats object was sent, so it exists even though nothing in it could be read.
    ASSERT_TRUE(card.HasStats());
    EXPECT_EQ(card.Stats().Health, 0);
    EXPECT_TRUE(card.Stats().Skills.empty());
    // Only a lower bound, so the test does not depend on how many of the bad members log a line.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);

    InventoryCard inventory;
    // Bad members do not fail the read as a whole; each one keeps its default.
    EXPECT_TRUE(JsonConvert::DeserializeObject(R"({"unit_id":"x","level":"y","mastery_current_skills":3})",
                                               inventory));
    EXPECT_EQ(inventory.UnitId, 0);
    EXPECT_EQ(inventory.Level, 1);
    EXPECT_FALSE(inventory.MasteryCurrentSkills.has_value());
}
