/*
 * Checks how the deck manager keeps its card inventory in step with the server. A full list
 * replaces the inventory, while a delta adds, modifies and deletes cards and brings a checksum of
 * the expected result. The manager writes its cards out as text, hashes that and compares; on a
 * mismatch it asks for the full list, which userUnitsRequests counts. ChecksumText holds the text
 * of the last checksum taken, so the checksum has to be computed before the text is read.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "StateFixture.h"
#include "engine/CrashReports.h"

namespace {

using InventoryTest = StateFixture;

// Index 9 stands before index 5, so the expected text shows that the cards are sorted by index and
// not kept in reply order.
constexpr const char* kTwoCards =
    R"({"user_units":{"9":{"unit_id":2002,"unit_index":9,"level":1},"5":{"unit_id":101,"unit_index":5,"level":3}}})";
constexpr const char* kTwoCardsDigest = "a281f375d1f269d8492384dab944208f";

TEST_F(InventoryTest, Checksum_ListsEveryCardInIndexOrderAndHashesIt) {
    struct Case {
        const char* name;
        const char* reply;
        const char* text;
        const char* digest;
    };
    // Each card gives unit id, index and level, with a dash after each: card 101 at index 5 and
    // level 3 becomes "101-5-3-". The empty list comes second and so also shows that a full list
    // removes the old cards.
    const Case table[] = {
        {"two cards", kTwoCards, "101-5-3-2002-9-1-", kTwoCardsDigest},
        {"empty", R"({"user_units":{}})", "", "d41d8cd98f00b204e9800998ecf8427e"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        Send(Decks(), c.reply);
        EXPECT_EQ(Decks().GetCardInventoryChecksum(), c.digest);
        EXPECT_EQ(Decks().ChecksumText(), c.text);
    }
}

TEST_F(InventoryTest, Delta_WithTheRightChecksumChangesTheInventoryOnce) {
    Send(Decks(), kTwoCards);
    events.clear();
    // Level 4 for index 5, a new card under 12, index 9 gone: "101-5-4-303-12-2-".
    Send(Decks(), R"({"user_units_delta":{"added":[{"unit_id":303,"unit_index":12,"level":2}],)"
                  R"("modified":[{"unit_id":101,"unit_index":5,"level":4}],"deleted":[9],)"
                  R"("checksum":"a9514c3f5c3eb74ae91962387cb193e1"}})");

    EXPECT_EQ(Decks().ChecksumText(), "101-5-4-303-12-2-");
    EXPECT_EQ(Decks().userUnitsRequests, 0);
    // One event for the whole delta, though it adds, modifies and deletes a card.
    EXPECT_EQ(events, std::vector<std::string>{"CARD_INVENTORY_UPDATED"});
    // The count after the delta: 2 cards, plus 1 added, minus 1 deleted.
    EXPECT_EQ(engine::CrashReports::CustomKey("card_count"), "2");
    EXPECT_FALSE(Decks().GetCard(UnitIndex::FromRaw(9)).has_value());
}

TEST_F(InventoryTest, Delta_WithAWrongChecksumAsksForTheWholeList) {
    const std::string digest = kTwoCardsDigest;
    std::string upper = digest;
    // The cast matters because toupper is defined only for unsigned char values and EOF.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::pair<const char*, std::string> table[] = {
        {"missing", R"({"user_units_delta":{"added":[]}})"},
        {"letter case", R"({"user_units_delta":{"added":[],"checksum":")" + upper + R"("}})"},
        {"other", R"({"user_units_delta":{"added":[],"checksum":"0123"}})"},
    };
    int expected = 0;
    for (const auto& [name, reply] : table) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        // Each row starts from the same two cards, and its delta changes none of them, so the
        // client's digest stays kTwoCardsDigest.
        Send(Decks(), kTwoCards);
        Send(Decks(), reply);
        EXPECT_EQ(Decks().userUnitsRequests, ++expected);
        EXPECT_TRUE(log.Contains("DeckManager units update checksum failed server="));
        EXPECT_TRUE(log.Contains(std::string("client=") + kTwoCardsDigest));
    }
    // The matching text itself asks for nothing.
    Send(Decks(), std::string(R"({"user_units_delta":{"checksum":")") + kTwoCardsDigest + R"("}})");
    EXPECT_EQ(Decks().userUnitsRequests, expected);
}

TEST_F(InventoryTest, FullListAndDelta_TheFullListWinsUnchecked) {
    // Position 1 is just behind the opening brace, so the delta comes first in the text and the
    // full list still wins.
    Send(Decks(),
         std::string(kTwoCards).insert(1, R"("user_units_delta":{"deleted":[5],"checksum":"bad"},)"));
    EXPECT_EQ(Decks().ChecksumText(), "");  // no checksum was taken
    // Card 5, which the delta would have deleted, is still there.
    EXPECT_EQ(Decks().GetCardInventoryChecksum(), kTwoCardsDigest);
    EXPECT_EQ(Decks().userUnitsRequests, 0);
}

TEST_F(InventoryTest, Delta_InconsistentEntriesAreReportedAndAppliedAsFarAsTheyGo) {
    engine::LogCapture log;
    Send(Decks(), kTwoCards);
    Send(Decks(), R"({"user_units_delta":{"added":[{"unit_id":777,"unit_index":5,"level":1}],)"
                  R"("modified":[{"unit_id":888,"unit_index":40,"level":1}],"deleted":[41]}})");
    EXPECT_TRUE(log.Contains("DeckManager attempting to add card that already exists unit_index=5"));
    EXPECT_TRUE(log.Contains("DeckManager attempting to modify card that does not exist unit_index=40"));
    EXPECT_TRUE(log.Contains("DeckManager attempting to delete invalid card unit_index=41"));
    // An added card replaces the one already at its index, and a modified card without a match is
    // stored as new. That leaves 5, 9 and 40, three cards.
    EXPECT_EQ(Decks().GetCard(UnitIndex::FromRaw(5))->UnitId, 777);
    EXPECT_EQ(Decks().GetCard(UnitIndex::FromRaw(40))->UnitId, 888);
    EXPECT_EQ(Decks().Inventory().size(), 3u);
}

TEST_F(InventoryTest, Ownership_OneUnfoiledCopyPerCard) {
    Catalogue();
    Send(Decks(),
         R"({"user_units":{"12":{"unit_id":105,"unit_index":12,"level":1,"foil_id":1,"is_foil":true},)"
         R"("5":{"unit_id":105,"unit_index":5,"level":3,"mastery_level":1},)"
         R"("9":{"unit_id":105,"unit_index":9,"level":3,"mastery_level":2},)"
         R"("20":{"unit_id":1005,"unit_index":20},"21":{"unit_id":7001,"unit_index":21}},)"
         R"("free_foils":[{"unit_id":101,"unit_index":30,"foil_id":2}]})");
    EXPECT_TRUE(Decks().IsCardInInventory(105));
    EXPECT_FALSE(Decks().IsCardInInventory(101));
    // Copies 5 and 9 are both at level 3; 9 has the higher mastery.
    EXPECT_EQ(Decks().GetMythicCardById(105)->UnitIndex, UnitIndex::FromRaw(9));
    EXPECT_EQ(Decks().GetMasteryLevelByID(105), 2);
    // A card that is not owned has no mastery level at all, which differs from level 0.
    EXPECT_FALSE(Decks().GetMasteryLevelByID(101).has_value());
    // Copy 12 has a foil and drops out. Copies 5 and 9 tie at level 3, and the lower index wins;
    // once 9 reaches level 4 below, it is chosen instead.
    EXPECT_EQ(Decks().GetUnfoiledCardById(105)->UnitIndex, UnitIndex::FromRaw(5));
    EXPECT_EQ(Decks().GetFoilByCardId(101)->FoilID, 2);
    // Called for its side effect of filling the text. Units 20 and 21 came without a level and are
    // written with level 1.
    Decks().GetCardInventoryChecksum();
    EXPECT_EQ(Decks().ChecksumText(), "105-5-3-105-9-3-105-12-1-1005-20-1-7001-21-1-");
    // Leaders and boosts do not count against the capacity.
    EXPECT_EQ(Decks().GetCardsInInventory().size(), 3u);
    EXPECT_EQ(Decks().GetUpgradeBoostsInInventory().size(), 1u);

    Send(Decks(), R"({"user_units_delta":{"modified":[{"unit_id":105,"unit_index":9,"level":4}]}})");
    EXPECT_EQ(Decks().GetUnfoiledCardById(105)->UnitIndex, UnitIndex::FromRaw(9));
}

}  // namespace
