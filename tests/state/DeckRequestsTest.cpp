// The deck requests against the fixture server: what each sends, what its reply changes, and the
// requests that must not go out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RequestFixture.h"
#include "responses/CardResponses.h"
#include "records/ServiceEventData.h"
#include "state/IDeckPopups.h"
#include "state/PlayerNeighbours.h"

namespace requesttest {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Drives requests through the fixture server and collects their traces. The tests rely on the
// fixture's starting state: deck 1 is the current deck and the siege deck, with units 1, 3 and 4,
// and deck 2 holds unit 2.
class DeckRequestsTest : public RequestFixture {
  protected:
    // Sends one request and runs frames until its callback has run; the fields it went out with.
    fixture::RecordedRequest SendOne(const std::string& message,
                                     const std::function<void(DeckManager::DeckCallback)>& send) {
        // Forgets earlier requests, so that the count of one below covers this send alone.
        server_->ClearRequests();
        bool called = false;
        send([&](SetDeckResponse&) {
            // Goes into the same list as the manager's events, which lets a test compare the order
            // of the two.
            events.push_back("callback");
            called = true;
        });
        // The callback refers to the local flag, so the reply has to be handled before this
        // function returns.
        RunUntil([&] { return called; });
        const auto sent = RequestsFor(message);
        // An ASSERT cannot be used in a function that returns a value, so the next line has to
        // cope with an empty list itself.
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? fixture::RecordedRequest{} : sent.front();
    }
    // Reads the named fields in the given order. A field that was not sent shows up as "<absent>",
    // which keeps it apart from one sent empty.
    static Fields Pick(const fixture::RecordedRequest& request, const std::vector<std::string>& names) {
        Fields out;
        for (const std::string& name : names)
            out.emplace_back(name, request.FormValue(name).value_or("<absent>"));
        return out;
    }
    static ServiceEventData Event(int id, bool cycling, int cycle) {
        ServiceEventData event;
        event.EventID = id;
        event.IsCycling = cycling;
        event.CycleID = cycle;
        return event;
    }
};

TEST_F(DeckRequestsTest, Requests_SendTheirFormFields) {
    struct Case {
        const char* name;
        std::string message;
        std::function<void(DeckManager&, DeckManager::DeckCallback)> send;
        Fields fields;
    };
    // The rows share one manager, and some depend on its state: the siege and rumble rows must
    // name a deck that is not yet assigned, and the active row one that is not current, or nothing
    // would be sent. The ampersand in "Rush & Co" has to survive form encoding, or the name read
    // back would be cut short.
    const std::vector<Case> table = {
        {"save the current deck",
         "setDeckUnits",
         [](DeckManager& d, auto cb) { d.SaveDeck(1, cb); },
         {{"deck_id", "1"}, {"commander_index", "1005"}, {"units", "[1,3,4]"}}},
        // Another deck goes out with its own cards and leader, not the current deck's.
        {"save another deck",
         "setDeckUnits",
         [](DeckManager& d, auto cb) { d.SaveDeck(2, cb); },
         {{"deck_id", "2"}, {"commander_index", "1005"}, {"units", "[2]"}}},
        {"leader",
         "setDeckCommander",
         [](DeckManager& d, auto cb) { d.SaveDeckCommander(2, cb); },
         {{"deck_id", "2"}, {"commander_id", "1005"}}},
        {"name",
         "setDeckName",
         [](DeckManager& d, auto cb) { d.SetDeckName(2, "Rush & Co", cb); },
         {{"deck_id", "2"}, {"name", "Rush & Co"}}},
        {"auto on",
         "setAutoDeck",
         [](DeckManager& d, auto cb) { d.SetAutoDeck(2, true, cb); },
         {{"deck_id", "2"}, {"value", "1"}}},
        {"auto off",
         "setAutoDeck",
         [](DeckManager& d, auto cb) { d.SetAutoDeck(2, false, cb); },
         {{"deck_id", "2"}, {"value", "0"}}},
        {"siege",
         "setDeckType",
         [](DeckManager& d, auto cb) { d.SetSiegeDefenseDeck(2, cb); },
         {{"deck_id", "2"}, {"deck_type", "1"}}},
        {"rumble",
         "setDeckType",
         [](DeckManager& d, auto cb) { d.SetRumbleDefenseDeck(1, cb); },
         {{"deck_id", "1"}, {"deck_type", "2"}}},
        {"cycling event",
         "setDefenseDeck",
         [](DeckManager& d, auto cb) { d.SetEventDefenseDeck(2, Event(40, true, 6), cb); },
         {{"deck_id", "2"}, {"event_id", "40"}, {"cycle_id", "6"}}},
        // The deck is not checked; a plain event sends cycle 0 whatever its record holds.
        {"plain event",
         "setDefenseDeck",
         [](DeckManager& d, auto cb) { d.SetEventDefenseDeck(77, Event(41, false, 6), cb); },
         {{"deck_id", "77"}, {"event_id", "41"}, {"cycle_id", "0"}}},
        {"active",
         "setActiveDeck",
         [](DeckManager& d, auto cb) { d.SetActiveDeck(2, cb); },
         {{"deck_id", "2"}}},
        {"add", "enableAdditionalDeck", [](DeckManager& d, auto cb) { d.AddDeck(cb); }, {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Hands the row the callback built by SendOne; the row has to pass it on, or the wait for
        // the reply would not end as planned.
        const auto request = SendOne(c.message, [&](auto cb) { c.send(Decks(), cb); });
        std::vector<std::string> names;
        for (const auto& [name, value] : c.fields) names.push_back(name);
        EXPECT_EQ(Pick(request, names), c.fields);
        // Comparing two empty lists proves nothing, so this row checks instead that typical deck
        // fields are missing.
        if (c.fields.empty()) {
            for (const char* field : {"deck_id", "units", "name"}) EXPECT_FALSE(request.FormValue(field));
        }
    }
    // The assignments left by the rows above. Event decks are kept by event id, without the cycle,
    // so event 40 maps to deck 2 and event 41 to deck 77.
    EXPECT_EQ(Decks().CurrentSiegeDefenseDeckID(), 2);
    EXPECT_EQ(Decks().CurrentRumbleDefenseDeckID(), 1);
    EXPECT_EQ(Decks().UserDefenseDeckTypes()->DeckTypeDict, (std::map<int, int>{{40, 2}, {41, 77}}));
}

TEST_F(DeckRequestsTest, SaveDeck_SendsAnEmptyDeckAsEmptyBrackets) {
    // Unit 2 is the deck's one card. The local edit alone sends nothing; SaveDeck then sends the
    // deck as the manager now holds it.
    Decks().RemoveCardFromDeck(2, UnitIndex::FromRaw(2));
    const auto request = SendOne("setDeckUnits", [&](auto cb) { Decks().SaveDeck(2, cb); });
    EXPECT_EQ(request.FormValue("units"), "[]");
}

TEST_F(DeckRequestsTest, Replies_RaiseTheirDeckEventsBeforeTheCallback) {
    struct Case {
        const char* name;
        std::string message;
        std::function<void(DeckManager&, DeckManager::DeckCallback)> send;
        std::vector<std::string> events;
    };
    // Each list ends with "callback", so a caller already finds the manager up to date when its
    // callback runs. An accepted name gives one DECK_UPDATED, not a second one for the reply.
    const std::vector<Case> table = {
        {"name: shown at once",
         "setDeckName",
         [](DeckManager& d, auto cb) { d.SetDeckName(1, "New", cb); },
         {"DECK_UPDATED", "callback"}},
        {"auto: no event",
         "setAutoDeck",
         [](DeckManager& d, auto cb) { d.SetAutoDeck(1, true, cb); },
         {"callback"}},
        // The reply's "active_deck" moves the current deck; the request itself changes nothing.
        {"active",
         "setActiveDeck",
         [](DeckManager& d, auto cb) { d.SetActiveDeck(2, cb); },
         {"ACTIVE_DECK_UPDATED", "DECK_UPDATED", "callback"}},
        {"add",
         "enableAdditionalDeck",
         [](DeckManager& d, auto cb) { d.AddDeck(cb); },
         {"NEW_DECK_ADDED", "callback"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        events.clear();
        SendOne(c.message, [&](auto cb) { c.send(Decks(), cb); });
        EXPECT_EQ(events, c.events);
    }
    // The active row moved the current deck from 1 to 2, and the add row's reply brought a third
    // deck.
    EXPECT_EQ(Decks().CurrentDeckID(), 2);
    EXPECT_EQ(Decks().Decks()->size(), 3u);
}

TEST_F(DeckRequestsTest, Requests_WhoseConditionFailsSendNothingAndNeverCallBack) {
    // Deck 3: a leader-less deck.
    Decks().OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"user_decks":[{"deck_id":1,"name":"Main","units":[{"unit_id":101,"unit_index":1}],)"
        R"("commander":{"unit_id":1005,"unit_index":5,"unlocked":1}},{"deck_id":3,"name":"Bare"}],)"
        R"("user_deck_types":{"1":1,"2":3}})",
        false));
    struct Case {
        const char* name;
        std::function<void(DeckManager&, DeckManager::DeckCallback)> send;
    };
    // Deck 99 does not exist and deck 3 has no leader. The reply above also made 1 the siege deck
    // and 3 the rumble deck, so the two "already assigned" rows name existing decks and stop just
    // because nothing would change.
    const std::vector<Case> table = {
        {"save absent deck", [](DeckManager& d, auto cb) { d.SaveDeck(99, cb); }},
        {"save deck without leader", [](DeckManager& d, auto cb) { d.SaveDeck(3, cb); }},
        {"leader of absent deck", [](DeckManager& d, auto cb) { d.SaveDeckCommander(99, cb); }},
        {"leader of deck without one", [](DeckManager& d, auto cb) { d.SaveDeckCommander(3, cb); }},
        {"name of absent deck", [](DeckManager& d, auto cb) { d.SetDeckName(99, "x", cb); }},
        {"auto of absent deck", [](DeckManager& d, auto cb) { d.SetAutoDeck(99, true, cb); }},
        {"active: already current", [](DeckManager& d, auto cb) { d.SetActiveDeck(1, cb); }},
        {"active: absent deck", [](DeckManager& d, auto cb) { d.SetActiveDeck(99, cb); }},
        {"siege: already assigned", [](DeckManager& d, auto cb) { d.SetSiegeDefenseDeck(1, cb); }},
        {"siege: absent deck", [](DeckManager& d, auto cb) { d.SetSiegeDefenseDeck(99, cb); }},
        {"rumble: already assigned", [](DeckManager& d, auto cb) { d.SetRumbleDefenseDeck(3, cb); }},
        {"rumble: absent deck", [](DeckManager& d, auto cb) { d.SetRumbleDefenseDeck(99, cb); }},
    };
    server_->ClearRequests();
    int callbacks = 0;
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.send(Decks(), [&](SetDeckResponse&) { ++callbacks; });
        // A refused call leaves no trace in the events either; even the rename, which otherwise
        // shows at once, raises nothing for an absent deck.
        EXPECT_THAT(events, ::testing::IsEmpty());
    }
    // A request sent after them is the only one the server sees.
    bool added = false;
    // Adding a deck is not held back by the conditions tested above. Waiting for its reply gives a
    // request from one of the twelve rows time to reach the server and be counted.
    Decks().AddDeck([&](SetDeckResponse&) { added = true; });
    RunUntil([&] { return added; });
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(server_->RequestCount(), 1u);
    EXPECT_EQ(server_->Requests().front().message, "enableAdditionalDeck");
    EXPECT_EQ(callbacks, 0);
}

// Records what the deck manager asks of the popup layer.
class RecordingPopups : public IDeckPopups, public IUserMessage {
  public:
    void HideTopmost() override { calls.push_back("hide top"); }
    // Answers that no unlock popup was shown and records nothing, as no test here looks at it.
    bool ShowLeaderUnlock(const Quobbly::Data::Card&, int, std::function<void()>) override { return false; }
    // Writes the call as one string to compare. The numbers are cut to whole ones: "4 0 600x208"
    // is 4 seconds, no vertical offset, 600 wide and 208 high.
    void Message(const std::string& text, float seconds, float offsetY, float width, float height) override {
        calls.push_back("message " + text + " " + std::to_string(int(seconds)) + " " +
                        std::to_string(int(offsetY)) + " " + std::to_string(int(width)) + "x" +
                        std::to_string(int(height)));
    }
    std::vector<std::string> calls;
};

TEST_F(DeckRequestsTest, SetDeckName_RefusedNameIsRestored) {
    RecordingPopups popups;
    // Declared after the popups and so destroyed before them: the watch handed out below ends
    // while the object it guards still exists.
    engine::Lifetime popupsAlive;
    IDeckPopups::SetCurrent(&popups, popupsAlive.Watch());
    IUserMessage::SetCurrent(&popups, popupsAlive.Watch());
    // "transport" lists the messages the request layer shows by itself, "popups" what the deck
    // manager asks of the popup layer.
    struct Case {
        const char* name;
        std::string reply;
        std::string finalName;
        std::vector<std::string> events;
        std::vector<std::string> transport;
        std::vector<std::string> popups;
    };
    // A refusal gives two DECK_UPDATED events, one when the new name is shown at once and one when
    // the old name returns. The replacement message joins both texts with a space: "Name refused."
    // and "Try another." become "Name refused. Try another."
    const std::vector<Case> table = {
        {"accepted", R"({"result":true})", "Rush", {"DECK_UPDATED", "callback"}, {}, {}},
        // The transport's own message is replaced by the one naming the refusal.
        {"refused with a name message",
         R"({"result":false,"result_message":"Name refused.","name_message":"Try another."})",
         "Second",
         {"DECK_UPDATED", "DECK_UPDATED", "callback"},
         {"Name refused."},
         {"hide top", "message Name refused. Try another. 4 0 600x208"}},
        // Without a name message the transport's popup stays.
        {"refused without a name message",
         R"({"result":false,"result_message":"Name refused."})",
         "Second",
         {"DECK_UPDATED", "DECK_UPDATED", "callback"},
         {"Name refused."},
         {}},
        {"refused silently",
         R"({"result":false})",
         "Second",
         {"DECK_UPDATED", "DECK_UPDATED", "callback"},
         {},
         {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // The accepted row leaves "Rush" behind, so the old name is put back for the next row. It
        // is written straight into the deck, which sends no request.
        Decks().GetDeckByID(2)->Name = "Second";
        events.clear();
        refusalPopups.clear();
        popups.calls.clear();
        server_->SetReply("setDeckName", Reply::Text(c.reply));
        std::string nameSeenByCallback;
        SendOne("setDeckName", [&](auto cb) {
            // Wraps the callback of SendOne to look at the name at that very moment. It must still
            // call cb, because SendOne waits for it.
            Decks().SetDeckName(2, "Rush", [&, cb](SetDeckResponse& r) {
                nameSeenByCallback = Decks().GetDeckByID(2)->Name;
                cb(r);
            });
        });
        EXPECT_EQ(Decks().GetDeckByID(2)->Name, c.finalName);
        // The old name is back before the caller hears of the refusal, not after.
        EXPECT_EQ(nameSeenByCallback, c.finalName);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(refusalPopups, c.transport);
        EXPECT_EQ(popups.calls, c.popups);
    }
    // The current popup layer is set through static functions and would outlast the test, so it is
    // cleared while the local object still exists.
    IDeckPopups::SetCurrent(nullptr, {});
    IUserMessage::SetCurrent(nullptr, {});
}

TEST_F(DeckRequestsTest, DefenseDecks_AreTakenOnlyFromASuccessfulReply) {
    server_->SetReply("setDeckType", Reply::Text(R"({"result":false})"));
    server_->SetReply("setDefenseDeck", Reply::Text(R"({"result":false})"));
    // Starts at a value that is no deck id, so a callback that did not run cannot pass for the old
    // siege deck, 1.
    int siegeSeen = -1;
    SendOne("setDeckType", [&](auto cb) {
        Decks().SetSiegeDefenseDeck(2, [&, cb](SetDeckResponse& r) {
            siegeSeen = Decks().CurrentSiegeDefenseDeckID();
            cb(r);
        });
    });
    SendOne("setDefenseDeck", [&](auto cb) { Decks().SetEventDefenseDeck(2, Event(40, false, 0), cb); });
    // Deck 1 keeps the siege role after the refusal, and the refused event deck leaves no entry.
    EXPECT_EQ(siegeSeen, 1);
    EXPECT_TRUE(Decks().UserDefenseDeckTypes()->DeckTypeDict.empty());

    // From here on the server accepts. Because the refusal left deck 1 assigned, asking for deck 2
    // again is still a change and the request goes out.
    server_->SetReply("setDeckType", Reply::Text(R"({"result":true})"));
    SendOne("setDeckType", [&](auto cb) {
        Decks().SetSiegeDefenseDeck(2, [&, cb](SetDeckResponse& r) {
            siegeSeen = Decks().CurrentSiegeDefenseDeckID();
            cb(r);
        });
    });
    // Taken before the callback runs, without an event.
    EXPECT_EQ(siegeSeen, 2);
    // Three requests and three callbacks, with no deck event between them, whether the server
    // accepted or refused.
    EXPECT_THAT(events, ::testing::ElementsAre("callback", "callback", "callback"));
}

}  // namespace
}  // namespace requesttest
