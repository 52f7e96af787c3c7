// The card inventory through the game's whole registry and the fixture server: "init" fills it,
// and an upgrade and a salvage change it through a delta whose checksum matches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RegistryFixture.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "engine/HttpClient.h"
#include "fixture/FixtureServer.h"
#include "net/ServerMessageHandler.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "responses/InitResponse.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"

namespace {

using IndexAndLevel = std::vector<std::pair<int, int>>;

class CardRoundTrip : public RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
        CreateRegistry();
        ASSERT_TRUE(StepUntilReady());
        ASSERT_NE(Managers::Deck(), nullptr);
        Init();
    }

    DeckManager& Decks() { return *Managers::Deck(); }

    // The fixture's "init": the start-up's own, or else one sent through the registry's transport.
    void Init() {
        if (!fixtureServer_->RequestsFor("init").empty()) return;
        bool done = false;
        Decks().StartCoroutine(Managers::Instance()->Server()->SendMessage<InitResponse>(
            "init", std::nullopt, [&done](InitResponse&) { done = true; }));
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    IndexAndLevel Held() {
        IndexAndLevel out;
        for (const auto& [index, card] : Decks().Inventory()) out.emplace_back(index.RawValue(), card.Level);
        return out;
    }
};

TEST_F(CardRoundTrip, Init_FillsTheInventoryDecksAndLeaders) {
    EXPECT_EQ(Held(), (IndexAndLevel{{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {21, 3}, {22, 1}, {23, 2}}));
    EXPECT_EQ(Decks().CurrentDeckID(), 1);
    ASSERT_NE(Decks().CurrentDeck(), nullptr);
    EXPECT_EQ(Decks().CurrentDeck()->Name, "Main");
    ASSERT_NE(Decks().CurrentDeckCommander(), nullptr);
    EXPECT_EQ(Decks().CurrentDeckCommander()->CardID, 1005);
    EXPECT_EQ(Decks().GetUnlockedCommanders().size(), 1u);
    EXPECT_EQ(Decks().CurrentSiegeDefenseDeckID(), 1);
    // The leader and the upgrade boost take no room.
    EXPECT_EQ(Decks().GetInventorySpaceRemaining(), Managers::Player()->MaxCards() - 7);
}

TEST_F(CardRoundTrip, UpgradeAndSalvage_ChangeTheInventoryThroughAMatchingDelta) {
    bool upgraded = false;
    Decks().UpgradeCard(UnitIndex::FromRaw(1), 2, [&](UpgradeCardResponse&) { upgraded = true; });
    ASSERT_TRUE(RunUntil([&] { return upgraded; }));
    EXPECT_EQ(Held(), (IndexAndLevel{{1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {21, 3}, {22, 1}, {23, 2}}));
    EXPECT_EQ(Decks().GetCardInventoryChecksum(), "d07082a9240b9a3e08fee57105ee49d6");

    // The salvage reply's delta is taken against the inventory of "init": start from it again.
    fixtureServer_->ClearRequests();
    bool reloaded = false;
    Decks().StartCoroutine(Managers::Instance()->Server()->SendMessage<InitResponse>(
        "init", std::nullopt, [&](InitResponse&) { reloaded = true; }));
    ASSERT_TRUE(RunUntil([&] { return reloaded; }));
    bool salvaged = false;
    Decks().SalvageCards({UnitIndex::FromRaw(22), UnitIndex::FromRaw(23)},
                         [&](SalvageCardResponse&) { salvaged = true; });
    ASSERT_TRUE(RunUntil([&] { return salvaged; }));
    EXPECT_EQ(Held(), (IndexAndLevel{{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {21, 3}, {26, 1}}));
    EXPECT_EQ(fixtureServer_->RequestsFor("salvageUnitList")[0].FormValue("units"), "[22,23]");
    engine_->StepFrames(5);
    EXPECT_TRUE(fixtureServer_->RequestsFor("getUserUnits").empty());
}

}  // namespace
