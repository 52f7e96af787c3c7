// The card operations against the fixture server: what each sends, the typed reply it hands back,
// the attribution events, and the inventory changed by the reply's delta.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RequestFixture.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"

namespace requesttest {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Wraps a raw inventory number in the index type that the deck operations take.
UnitIndex Unit(int index) {
    return UnitIndex::FromRaw(index);
}

// Keeps the Adjust tokens in the order they were sent. Each is copied into a string, since a
// string_view does not own its characters. Publisher events are dropped, so the tests can compare
// the whole list with the tokens they expect.
class RecordingAttribution : public IAttributionEvents {
  public:
    void SendAdjustEvent(std::string_view token) override { sent.emplace_back(token); }
    void SendPublisherEvent(std::string_view) override {}
    std::vector<std::string> sent;
};

class CardRequestsTest : public RequestFixture {
  protected:
    void SetUp() override {
        RequestFixture::SetUp();
        // The watch on alive_ ties the registration to this fixture's lifetime.
        IAttributionEvents::SetCurrent(&attribution, alive_.Watch());
    }
    void TearDown() override {
        // Unregistered before the base class tears down, so an event sent during that teardown
        // does not reach the recorder.
        IAttributionEvents::SetCurrent(nullptr, {});
        RequestFixture::TearDown();
    }

    // The fields of the one request of the message.
    Fields Sent(const std::string& message, const std::vector<std::string>& names) {
        const auto sent = RequestsFor(message);
        // The function returns a value, and ASSERT macros work only in void functions. The count
        // is therefore a soft check, and the empty case returns before front() is called on an
        // empty list.
        EXPECT_EQ(sent.size(), 1u) << message;
        Fields out;
        if (sent.empty()) return out;
        // A name missing from the form reads as "<absent>", which keeps it apart from a field that
        // was sent empty.
        for (const std::string& name : names)
            out.emplace_back(name, sent.front().FormValue(name).value_or("<absent>"));
        return out;
    }

    RecordingAttribution attribution;

  private:
    // Declared after attribution and so destroyed before it: the watch given out in SetUp lapses
    // while the recorder still exists.
    engine::Lifetime alive_;
};

TEST_F(CardRequestsTest, Operations_SendTheirFormFieldsAndHandBackTheTypedReply) {
    // One operation: the message it must send, the form fields expected with it, and the text its
    // callback must produce. The callbacks take different reply types, so each send lambda turns
    // its own reply into a string, and a single loop can check them all.
    struct Case {
        const char* name;
        std::string message;
        // Starts the request; the callback records what the caller reads of the reply.
        std::function<void(DeckManager&, std::function<void(std::string)>)> send;
        Fields fields;
        std::string reply;
    };
    const std::vector<Case> table = {
        {"upgrade",
         "upgradeUnit",
         [](DeckManager& d, auto done) {
             d.UpgradeCard(Unit(1), 3, [done](UpgradeCardResponse&) { done("ok"); });
         },
         {{"unit_index", "1"}, {"target_level", "3"}},
         "ok"},
        {"instant upgrade by one",
         "buyUpgradeUnitWithCoins",
         [](DeckManager& d, auto done) {
             // Without a level the form has no target_level at all, rather than a default value.
             // The next row uses the overload that does send one.
             d.InstantUpgradeCard(Unit(1), [done](UpgradeCardResponse&) { done("ok"); });
         },
         {{"unit_index", "1"}, {"target_level", "<absent>"}},
         "ok"},
        {"instant upgrade to a level",
         "buyUpgradeUnitWithCoins",
         [](DeckManager& d, auto done) {
             d.InstantUpgradeCard(Unit(1), 4, [done](UpgradeCardResponse&) { done("ok"); });
         },
         {{"unit_index", "1"}, {"target_level", "4"}},
         "ok"},
        {"salvage",
         "salvageUnitList",
         [](DeckManager& d, auto done) {
             // The units travel as a JSON array in a single field. An empty list is still sent, as
             // "[]", which the row after this one checks.
             d.SalvageCards({Unit(3), Unit(8)},
                            [done](SalvageCardResponse& r) { done(r.Rewards ? "rewards" : "no rewards"); });
         },
         {{"units", "[3,8]"}},
         "rewards"},
        {"salvage nothing",
         "salvageUnitList",
         [](DeckManager& d, auto done) { d.SalvageCards({}, [done](SalvageCardResponse&) { done("ok"); }); },
         {{"units", "[]"}},
         "ok"},
        {"buy back",
         "buybackCard",
         [](DeckManager& d, auto done) {
             // The arguments are card, level and amount in that order. All three are plain
             // numbers, so swapping two would still compile; the distinct values 102, 1 and 2
             // reveal it.
             d.BuybackCard(102, 1, 2, [done](BuyBackResponse&) { done("ok"); });
         },
         {{"card_id", "102"}, {"level", "1"}, {"amount", "2"}},
         "ok"},
        // The components go out in the order given.
        {"fuse",
         "startFusion",
         [](DeckManager& d, auto done) {
             d.FuseCard(9, Unit(17), Unit(4),
                        [done](FuseCardResponse& r) { done(std::to_string(r.FusedUnitIndex)); });
         },
         {{"fusion_id", "9"}, {"components", "[17,4]"}},
         "1"},
        {"craft",
         "craftMythicCard",
         [](DeckManager& d, auto done) { d.CraftMythic(105, [done](CraftMythicResponse&) { done("ok"); }); },
         {{"card_id", "105"}},
         "ok"},
        {"foil",
         "applyFoil",
         [](DeckManager& d, auto done) {
             // Foiling has no reply type of its own; the callback gets the general
             // GameServiceResponse.
             d.ApplyFoil(2, 101, Unit(1), [done](GameServiceResponse&) { done("ok"); });
         },
         {{"foil_id", "2"}, {"card_id", "101"}, {"unit_index", "1"}},
         "ok"},
        {"unlock leader",
         "buyHero",
         [](DeckManager& d, auto done) {
             // The card id of the leader goes out under the field name hero_id.
             d.UnlockCommander(1006, [done](UnlockCommanderResponse&) { done("ok"); });
         },
         {{"hero_id", "1006"}},
         "ok"},
        {"tutorial upgrade card",
         "tutorialGiveUpgradeCard",
         [](DeckManager& d, auto done) {
             d.TutorialGiveUpgradeCard([done](TutorialGiveUpgradeCardResponse& r) {
                 // The size is checked before the element is read, so a reply with no card or
                 // several gives "?" and a failed comparison instead of a read past the end.
                 done(r.cards.size() == 1 ? std::to_string(r.cards[0]) : "?");
             });
         },
         {{"unit_index", "<absent>"}},
         "7001"},
        {"discovered cards",
         "getDiscoveredCards",
         [](DeckManager& d, auto done) {
             d.GetDiscoveredCards(
                 [done](DiscoveredCardsResponse& r) { done(std::to_string(r.DiscoveredCards.size())); });
         },
         {{"card_id", "<absent>"}},
         "4"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Sent() expects exactly one request for the message, and two rows in a sequence may use
        // the same message, so earlier requests have to go first.
        server_->ClearRequests();
        // Stays empty until the callback runs, which tells "no reply yet" from a reply that
        // produced an empty text. The callback writes to it by reference, so it has to live until
        // RunUntil has seen the reply.
        std::optional<std::string> read;
        c.send(Decks(), [&read](std::string value) { read = std::move(value); });
        RunUntil([&] { return read.has_value(); });
        EXPECT_EQ(read, c.reply);
        // Just the names listed in the row are read back. A field that must not be sent is
        // therefore listed too, with "<absent>" as its value.
        std::vector<std::string> names;
        for (const auto& [name, value] : c.fields) names.push_back(name);
        EXPECT_EQ(Sent(c.message, names), c.fields);
    }
}

TEST_F(CardRequestsTest, Refusal_IsShownEvenWithoutACallback) {
    server_->SetReply("craftMythicCard",
                      Reply::Text(R"({"result":false,"result_message":"Not enough fragments."})"));
    // No callback is passed, so the popup is the one sign that the refusal arrived, and the wait
    // below watches for it.
    Decks().CraftMythic(105);
    RunUntil([&] { return !refusalPopups.empty(); });
    EXPECT_THAT(refusalPopups, ElementsAre("Not enough fragments."));
}

TEST_F(CardRequestsTest, Attribution_PlainOperationsReportAtOnceWaitingOnesAfterTheReply) {
    bool replied = false;
    Decks().UpgradeCard(Unit(1), 2, [&](UpgradeCardResponse&) { replied = true; });
    // Reported as the request starts, before any reply.
    EXPECT_THAT(attribution.sent, ElementsAre(std::string(DeckManager::kCardUpgradeToken)));
    // Waits for the reply before going on, because the callback refers to the local variable above
    // and its request should not run into the cases below.
    RunUntil([&] { return replied; });

    // Each row builds a routine without starting it, so the loop can check the recorder right
    // after the start and again at the end.
    struct Case {
        const char* name;
        std::function<engine::Routine(DeckManager&, std::function<void()>)> routine;
        std::string token;
    };
    const std::vector<Case> table = {
        {"upgrade",
         [](DeckManager& d, auto done) {
             return d.UpgradeCardAndWaitForResponse(Unit(1), 3, [done](UpgradeCardResponse&) { done(); });
         },
         std::string(DeckManager::kCardUpgradeToken)},
        {"instant upgrade",
         [](DeckManager& d, auto done) {
             return d.InstantUpgradeCardAndWaitForResponse(Unit(1), [done](UpgradeCardResponse&) { done(); });
         },
         std::string(DeckManager::kCardUpgradeToken)},
        {"instant upgrade to a level",
         [](DeckManager& d, auto done) {
             return d.InstantUpgradeCardAndWaitForResponse(Unit(1), 5,
                                                           [done](UpgradeCardResponse&) { done(); });
         },
         std::string(DeckManager::kCardUpgradeToken)},
        {"fuse",
         [](DeckManager& d, auto done) {
             return d.FuseCardAndWaitForResponse(9, Unit(1), Unit(2), [done](FuseCardResponse&) { done(); });
         },
         std::string(DeckManager::kFusionToken)},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        attribution.sent.clear();
        std::vector<std::string> order;
        // The callback notes how many events had been sent when it ran. "callback:0" thus proves
        // that the reply was handled before the report.
        auto routine = c.routine(
            Decks(), [&] { order.push_back("callback:" + std::to_string(attribution.sent.size())); });
        engine::RoutineHandle handle = Decks().StartCoroutine(std::move(routine));
        // Unlike the plain upgrade above, starting the routine reports nothing yet.
        EXPECT_THAT(attribution.sent, IsEmpty());
        // Waits for the routine to end, not for the callback: the event follows the callback, so
        // stopping at the callback could miss it.
        RunUntil([&] { return !handle.IsRunning(); });
        // The callback ran before the event was reported.
        EXPECT_THAT(order, ElementsAre("callback:0"));
        EXPECT_THAT(attribution.sent, ElementsAre(c.token));
    }
}

TEST_F(CardRequestsTest, RoundTrip_DeltaChangesTheInventoryUnderAMatchingChecksum) {
    // The expected inventory is a full list of index and level pairs in the inventory's own order,
    // so a unit that should not have changed is checked as well.
    struct Case {
        const char* name;
        std::function<void(DeckManager&, bool&)> send;
        std::vector<std::pair<int, int>> indexAndLevel;
    };
    const std::vector<Case> table = {
        {"upgrade",
         [](DeckManager& d, bool& done) {
             // Unit 1 rises from level 1 to 2, and the other eight units stay as they are.
             d.UpgradeCard(Unit(1), 2, [&done](UpgradeCardResponse&) { done = true; });
         },
         {{1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {21, 3}, {22, 1}, {23, 2}}},
        {"salvage",
         [](DeckManager& d, bool& done) {
             // Units 22 and 23 disappear and unit 26 arrives at level 1, so nine units become 9 -
             // 2 + 1 = 8.
             d.SalvageCards({Unit(22), Unit(23)}, [&done](SalvageCardResponse&) { done = true; });
         },
         {{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {21, 3}, {26, 1}}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Each delta is taken against the inventory of "init".
        bool initDone = false;
        Decks().StartCoroutine(Transport().SendMessage<GameServiceResponse>(
            "init", std::nullopt, [&](GameServiceResponse&) { initDone = true; }));
        RunUntil([&] { return initDone; });
        // Nine units show that "init" restored the inventory after the previous row. Without this,
        // the salvage row would start from the upgraded unit 1.
        ASSERT_EQ(Decks().Inventory().size(), 9u);
        server_->ClearRequests();
        // Loading "init" may raise inventory events too. They are dropped here so that the single
        // event expected below comes from the delta.
        events.clear();

        bool done = false;
        c.send(Decks(), done);
        RunUntil([&] { return done; });
        std::vector<std::pair<int, int>> held;
        for (const auto& [index, card] : Decks().Inventory()) held.emplace_back(index.RawValue(), card.Level);
        EXPECT_EQ(held, c.indexAndLevel);
        EXPECT_THAT(events, ElementsAre("CARD_INVENTORY_UPDATED"));
        // A matching checksum asks for no reload.
        StepFrames(5);
        // getUserUnits is the reload request. The frames stepped above give it time to be sent,
        // since a check made at once could pass too early.
        EXPECT_THAT(RequestsFor("getUserUnits"), IsEmpty());
    }
}

TEST_F(CardRequestsTest, Inventory_SpaceAndNewFoilsFollowThePlayer) {
    // The player manager is added by hand and needs three steps before use: the server connection,
    // its registration in Managers, and a reply with the user data.
    PlayerManager& player = Decks().gameObject().AddComponent<PlayerManager>();
    player.PreInit(VyxCore::AbstractManagers::Instance()->Server());
    Managers::SetPlayer(&player, player.Watch());
    player.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"user_data":{"user_id":100001,"caps":{"max_cards":50,"max_salvage":150}}})", false));
    // Four of the six cards count: the leader and the upgrade boost do not.
    EXPECT_EQ(Decks().GetInventorySpaceRemaining(), 46);

    // Sends a free_foils list with the given number of equal entries. The comma goes before every
    // entry but the first, so a count of 0 would still be valid JSON.
    auto foils = [&](int count) {
        std::string list;
        for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + R"({"unit_id":101,"is_foil":1})";
        Decks().OnAPIResponse(
            *VyxCore::Data::JSONObject::FromText(R"({"free_foils":[)" + list + "]}", false));
    };
    // The stored count starts level with the first list, so three foils are nothing new.
    engine::PlayerPrefs::SetInt("foilCount", 3);
    foils(3);
    EXPECT_FALSE(Decks().IsNewFoilsNotification());
    foils(4);
    // Asking has a side effect: the first call finds 4 above the stored 3, returns true and stores
    // 4. The same question right after returns false.
    EXPECT_TRUE(Decks().IsNewFoilsNotification());
    EXPECT_FALSE(Decks().IsNewFoilsNotification());
    // A shrinking list does not lower the count.
    foils(2);
    EXPECT_FALSE(Decks().IsNewFoilsNotification());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("foilCount", 0), 4);
    RunUntil([&] { return !RequestsFor("setPlayerPrefs").empty(); });
    const auto sent = RequestsFor("setPlayerPrefs");
    // Four questions lead to one request, because the count is sent when it rises and not each
    // time it is read.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().FormValue("player_prefs_data"), R"({"foilCount":4})");
    // Takes back the registration made in this test, so code that runs later does not find this
    // player through Managers.
    Managers::SetPlayer(nullptr, {});
}

}  // namespace
}  // namespace requesttest
