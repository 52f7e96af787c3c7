/*
 * Feeds the deck manager JSON replies and local edits and checks its state, its events and its log
 * lines. Send passes a reply to the manager, and the events it raises collect in the fixture's
 * list, which tests clear when earlier ones do not matter. Several tests start from kDecks, and
 * the fusion and deck card tests load the catalogue before they send cards. Deck id 0 in a query
 * stands for the current deck, and an id without a deck gives an empty or negative answer.
 */
#include <gtest/gtest.h>

#include "StateFixture.h"
#include "state/PlayerManager.h"

namespace {

using DeckManagerTest = StateFixture;

// Deck 1 holds unit index 4 twice and 12 once, led by 20; deck 2 has neither cards nor leader. In
// "user_deck_types" key 1 is the siege deck and key 2 the rumble deck. Deck 7 is not in the list,
// but its id is taken as it stands.
constexpr const char* kDecks =
    R"({"user_units":{"4":{"unit_id":101,"unit_index":4},"12":{"unit_id":103,"unit_index":12},)"
    R"("20":{"unit_id":1005,"unit_index":20}},)"
    R"("user_heroes":[{"unit_id":1005,"unit_index":20,"unlocked":1},{"unit_id":1006,"unlocked":0}],)"
    R"("user_data":{"active_deck":1},)"
    R"("user_decks":[{"deck_id":1,"name":"Main","units":[{"unit_id":101,"unit_index":4},)"
    R"({"unit_id":103,"unit_index":12},{"unit_id":101,"unit_index":4}],)"
    R"("commander":{"unit_id":1005,"unit_index":20,"unlocked":1}},{"deck_id":2,"name":"Spare"}],)"
    R"("user_deck_types":{"1":2,"2":7}})";

TEST_F(DeckManagerTest, Reply_RaisesItsEventsInIntakeOrder) {
    Send(Decks(), kDecks);
    // The three ACTIVE_DECK_UPDATED and DECK_UPDATED pairs fit three changes: the active deck
    // before the deck list, then the siege and rumble decks after it. The comparison is exact, so
    // a change in the order of intake fails here.
    EXPECT_EQ(events, (std::vector<std::string>{"CARD_INVENTORY_UPDATED", "CARD_INVENTORY_UPDATED",
                                                "ACTIVE_DECK_UPDATED", "DECK_UPDATED", "NEW_DECK_ADDED",
                                                "ACTIVE_DECK_UPDATED", "DECK_UPDATED", "ACTIVE_DECK_UPDATED",
                                                "DECK_UPDATED"}));
    EXPECT_EQ(Decks().CurrentDeckID(), 1);
    EXPECT_EQ(Decks().CurrentSiegeDefenseDeckID(), 2);
    EXPECT_EQ(Decks().CurrentRumbleDefenseDeckID(), 7);
    // The first leader list records no unlock.
    EXPECT_EQ(Decks().UnlockedCommanderID, 0);
}

TEST_F(DeckManagerTest, Reply_RaisesEventsOnlyForChanges) {
    Send(Decks(), kDecks);
    struct Case {
        const char* name;
        const char* reply;
        std::vector<std::string> events;
    };
    const Case table[] = {
        {"same active deck", R"({"user_data":{"active_deck":1}})", {}},
        {"other active deck", R"({"user_data":{"active_deck":2}})", {"ACTIVE_DECK_UPDATED", "DECK_UPDATED"}},
        {"same deck count", R"({"user_decks":[{"deck_id":1},{"deck_id":2}]})", {}},
        {"one more deck",
         R"({"user_decks":[{"deck_id":1},{"deck_id":2},{"deck_id":3}]})",
         {"NEW_DECK_ADDED"}},
        {"rumble entry gone", R"({"user_deck_types":{"1":2}})", {"ACTIVE_DECK_UPDATED", "DECK_UPDATED"}},
    };
    // The rows run on one manager and build on each other, so their order matters: "one more deck"
    // is news only because the manager held two decks before it.
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        events.clear();
        Send(Decks(), c.reply);
        EXPECT_EQ(events, c.events);
    }
    // What the rows add up to: the second moved the current deck to 2, and the last dropped the
    // rumble entry, turning 7 into 0. The siege deck was repeated and stays 2.
    EXPECT_EQ(Decks().CurrentDeckID(), 2);
    EXPECT_EQ(Decks().CurrentRumbleDefenseDeckID(), 0);
    EXPECT_EQ(Decks().CurrentSiegeDefenseDeckID(), 2);
}

TEST_F(DeckManagerTest, Leaders_OnlyTheFirstNewlyUnlockedIsRecorded) {
    // This list sets the baseline. Without it the next one would be the first list, which records
    // no unlock.
    Send(Decks(), R"({"user_heroes":[{"unit_id":1005,"unlocked":0},{"unit_id":1006,"unlocked":0}]})");
    Send(Decks(), R"({"user_heroes":[{"unit_id":1005,"unlocked":1},{"unit_id":1006,"unlocked":1}]})");
    // Both leaders unlock in one reply, and 1005 stands first in it.
    EXPECT_EQ(Decks().UnlockedCommanderID, 1005);
    EXPECT_EQ(Decks().GetUnlockedCommanders().size(), 2u);
    // Nothing new: the id is kept until presented.
    Send(Decks(), R"({"user_heroes":[{"unit_id":1005,"unlocked":1},{"unit_id":1006,"unlocked":1}]})");
    EXPECT_EQ(Decks().UnlockedCommanderID, 1005);
}

TEST_F(DeckManagerTest, Queries_AnswerForTheCurrentDeckAndEveryDeck) {
    Send(Decks(), kDecks);
    // Set by hand because Startup, which copies the configured size, is not called here. Deck 1
    // has exactly three cards and so just counts as complete.
    Decks().MinDeckCards = 3;
    const UnitIndex four = UnitIndex::FromRaw(4);
    EXPECT_TRUE(Decks().IsCardInDeck(four, 0));
    EXPECT_FALSE(Decks().IsCardInDeck(four, 2));
    EXPECT_FALSE(Decks().IsCardInDeck(four, 99));
    // Deck 1 holds the card twice, but decks are counted, not copies.
    EXPECT_EQ(Decks().GetNumberOfDecksContainingCard(four), 1);
    // Unit 20 is in deck 1 as its leader, not among its cards, and is still found.
    EXPECT_EQ(Decks().GetDeckIdForUnit(UnitIndex::FromRaw(20)), 1);
    EXPECT_EQ(Decks().GetDeckIdForUnit(UnitIndex::FromRaw(99)), 0);
    EXPECT_FALSE(Decks().IsDeckIncomplete(0));
    EXPECT_TRUE(Decks().IsDeckIncomplete(2));
    EXPECT_TRUE(Decks().IsDeckIncomplete(99));
    EXPECT_TRUE(Decks().GetCardsInDeck(99).empty());
}

TEST_F(DeckManagerTest, LocalEdits_ChangeTheDeckOrRefuseWithALog) {
    Send(Decks(), kDecks);
    // Drops the events of the first reply, so that the list compared below holds those of the
    // edits alone.
    events.clear();
    engine::LogCapture log;
    const UnitIndex four = UnitIndex::FromRaw(4);

    // The deck goes from 4, 12, 4 to 12, 4, which is why unit 4 is now at position 1.
    ASSERT_TRUE(Decks().RemoveCardFromDeck(1, four).has_value());
    // Only the first of the two copies went.
    ASSERT_EQ(Decks().GetCardsInDeck(1).size(), 2u);
    EXPECT_EQ(Decks().GetCardsInDeck(1)[1].UnitIndex, four);

    EXPECT_FALSE(Decks().AddCardToDeck(99, four).has_value());
    EXPECT_TRUE(log.Contains("invalid deck id: 99"));
    EXPECT_FALSE(Decks().AddCardToDeck(2, UnitIndex::FromRaw(20)).has_value());
    EXPECT_TRUE(log.Contains("Can't add Commander card. Use SetDeckCommander instead"));
    EXPECT_FALSE(Decks().RemoveCardFromDeck(1, UnitIndex::FromRaw(20)).has_value());
    EXPECT_TRUE(log.Contains("Can't remove. Deck must have a Commander card"));
    EXPECT_FALSE(Decks().RemoveCardFromDeck(1, UnitIndex::FromRaw(77)).has_value());
    EXPECT_TRUE(log.Contains("Invalid unitIndex: 77"));
    ASSERT_TRUE(Decks().AddCardToDeck(2, four).has_value());

    // SetDeckCommander takes a card id, unlike the add and remove calls, which take a unit index.
    EXPECT_FALSE(Decks().SetDeckCommander(2, 4242));
    EXPECT_TRUE(log.Contains("Invalid cardID: 4242"));
    // Choosing the same leader again counts as success, but it is logged and raises no event.
    EXPECT_TRUE(Decks().SetDeckCommander(1, 1005));
    EXPECT_TRUE(log.Contains("New Commander is the same as old Commander"));
    // 1006 is still locked in kDecks; the local edit accepts it all the same.
    EXPECT_TRUE(Decks().SetDeckCommander(2, 1006));
    EXPECT_EQ(Decks().GetDeckByID(2)->commander->CardID, 1006);

    // One event for each edit that changed a deck: the removal from deck 1, the card added to deck
    // 2 and the new leader of deck 2.
    EXPECT_EQ(events, (std::vector<std::string>{"DECK_UPDATED", "DECK_UPDATED", "DECK_UPDATED"}));
    EXPECT_TRUE(Decks().RemoveCardFromAllDecks(four));
    EXPECT_FALSE(Decks().IsCardInDeck(four, 2));
    EXPECT_EQ(events.size(), 3u);  // no event for the sweep
}

}  // namespace

namespace {

TEST_F(DeckManagerTest, Fusion_PairsTwoCopiesAtAFusionReadyLevel) {
    Catalogue();
    Send(
        Decks(),
        R"({"user_units":{"3":{"unit_id":101,"unit_index":3,"level":5},)"
        R"("8":{"unit_id":101,"unit_index":8,"level":5},"9":{"unit_id":101,"unit_index":9,"level":4},)"
        R"("11":{"unit_id":105,"unit_index":11,"level":5},"12":{"unit_id":105,"unit_index":12,"level":5}}})");
    struct Case {
        const char* name;
        int cardID, index, level;
        std::optional<int> pair;
    };
    // Card 8 at level 5 has copies 3 and 9; 9 is only at level 4, so 3 is the partner. Card 11 has
    // a twin at its own level in 12 and still gets none, so for 105 level and number of copies do
    // not decide.
    const Case table[] = {
        {"lowest other copy", 101, 8, 5, 3},
        {"not at the end of a tier", 101, 9, 4, std::nullopt},
        {"mythic never fuses", 105, 11, 5, std::nullopt},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        ServiceCardData card(c.cardID, c.level);
        // The index is what tells the card from its copies, so that it is not offered as its own
        // partner.
        card.UnitIndex = UnitIndex::FromRaw(c.index);
        const std::optional<InventoryCard> pair = Decks().GetFusionCardPair(card);
        // Compared first, so that a missing or unexpected pair is reported; the check below then
        // keeps an empty optional from being read.
        EXPECT_EQ(pair.has_value(), c.pair.has_value());
        if (pair && c.pair) {
            EXPECT_EQ(pair->UnitIndex.RawValue(), *c.pair);
        }
    }
}

TEST_F(DeckManagerTest, DeckCards_EachDefinitionOnceAndTheRestOfTheCollection) {
    Catalogue();
    Send(Decks(), kDecks);
    std::vector<int> ids;
    for (const auto& card : Decks().GetDeckCards(1)) ids.push_back(card->ID);
    EXPECT_EQ(ids, (std::vector<int>{101, 103}));
    // Id 0 means deck 1 here, which already uses both cards of the collection.
    EXPECT_TRUE(Decks().GetCardsNotInDeck(0).empty());
    // Deck 2 is empty, so cards 4 and 12 both come back; leader 20 is left out.
    ASSERT_EQ(Decks().GetCardsNotInDeck(2).size(), 2u);
    EXPECT_TRUE(Decks().GetCardsNotInDeck(99).empty());
    EXPECT_EQ(Decks().CurrentDeckCommander()->CardID, 1005);
}

}  // namespace

namespace {

TEST_F(DeckManagerTest, RefreshCardInventory_ReachesLiveSubscribersOnly) {
    int callbacks = 0;
    std::vector<int> refreshed;
    // With no subscriber the callback does not run: the manager leaves that to whoever handles the
    // refresh.
    Decks().OnRefreshCardInventory(ServiceCardData(101, 1), [&]() { ++callbacks; });
    EXPECT_EQ(callbacks, 0);

    auto editor = std::make_unique<engine::Lifetime>();
    Decks().AddRefreshCardInventory(editor->Watch(),
                                    [&](const ServiceCardData& card, std::function<void()> done) {
                                        refreshed.push_back(card.CardID);
                                        done();
                                    });
    Decks().OnRefreshCardInventory(ServiceCardData(101, 1), [&]() { ++callbacks; });
    EXPECT_EQ(refreshed, std::vector<int>{101});
    EXPECT_EQ(callbacks, 1);

    // Ending the lifetime is enough to end the subscription; no separate call removes it.
    editor.reset();
    Decks().OnRefreshCardInventory(ServiceCardData(103, 1), [&]() { ++callbacks; });
    EXPECT_EQ(refreshed, std::vector<int>{101});
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DeckManagerTest, Startup_CopiesTheDeckSizesOfTheConfigurationOnce) {
    PlayerManager& player = Decks().gameObject().AddComponent<PlayerManager>();
    // The configuration has to be in the player manager before the deck manager starts, because
    // Startup is when the sizes are copied.
    player.OnAPIResponse(*Reply(R"({"config_data":{"min_deck_size":30,"max_deck_size":40}})"));
    player.Startup();
    Decks().Startup();
    EXPECT_EQ(Decks().MinDeckCards, 30);
    EXPECT_EQ(Decks().MaxDeckCards, 40);
    // A later configuration leaves decks being edited alone.
    player.OnAPIResponse(*Reply(R"({"config_data":{"min_deck_size":10,"max_deck_size":20}})"));
    EXPECT_EQ(Decks().MinDeckCards, 30);
    EXPECT_EQ(Decks().MaxDeckCards, 40);
    // The test started this component itself, so it also shuts it down.
    player.Shutdown();
}

}  // namespace
