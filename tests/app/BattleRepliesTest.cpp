// `quobbly-client --battle 1` against battle replies a broken or hostile server could send: each run
// ends, within its frame budget, with the battle's result or one clear error, and the data folder it
// leaves lets the next start-up reach the first screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/BattleRun.h"
#include "game/ClientFixture.h"

namespace {

using ::testing::Contains;
using Json = nlohmann::ordered_json;

// The three battle replies of the fixture's mission: its start and the two plays.
struct Replies {
    // Json is the ordered kind, so the keys are sent in the order the reply files hold them.
    Json start;
    std::vector<Json> plays;
};

// Every play of every turn of every reply.
void ForEachPlay(Replies& replies, const std::function<void(Json&)>& change) {
    // Pointers, so that change edits the caller's replies in place and not copies of them.
    std::vector<Json*> records{&replies.start};
    for (Json& play : replies.plays) records.push_back(&play);
    for (Json* reply : records) {
        // Indexing a JSON object with a missing key adds a null member instead of failing. The
        // type tests below then skip a reply without turns and the remaining ones are still
        // changed.
        Json& battle = (*reply)["battle_data"];
        if (!battle.is_object() || !battle["turn"].is_object()) continue;
        for (auto& [number, turn] : battle["turn"].items())
            if (turn.contains("plays"))
                for (Json& play : turn["plays"]) change(play);
    }
}

// Hands over battle_data itself, without the type tests of ForEachPlay, so a change that sets keys
// relies on the fixture files holding an object there.
void ForEachRecord(Replies& replies, const std::function<void(Json&)>& change) {
    change(replies.start["battle_data"]);
    for (Json& play : replies.plays) change(play["battle_data"]);
}

// One way of breaking the good replies, with the line the run has to log for it.
struct Case {
    const char* name;
    std::function<void(Replies&)> mutate;
    // The run's last word: the battle's result, or its error line.
    const char* ends;
};

// Each Fight is one whole client life: replies set, process started, battle run, process ended.
// The test can therefore start a second client on what the first one left behind.
class BattleRepliesTest : public ClientFixture {
  protected:
    // Serves the mutated replies, fights mission 1 and returns the run's lines (empty when the run
    // did not end within its frames).
    std::vector<std::string> Fight(const Case& c, bool& ended) {
        // Parsed anew for each case, so one case's changes cannot reach the next.
        Replies replies{Json::parse(ReplyFile("startMission.json")),
                        {Json::parse(ReplyFile("playCard-1.json")), Json::parse(ReplyFile("playCard-2.json"))}};
        c.mutate(replies);
        server_->SetReply("startMission", fixture::FixtureReply::Text(replies.start.dump()));
        std::vector<fixture::FixtureReply> plays;
        for (const Json& play : replies.plays) plays.push_back(fixture::FixtureReply::Text(play.dump()));
        server_->ScriptReplies("playCard", std::move(plays));

        StartProcess();
        EXPECT_TRUE(BootToFirstScreen());
        std::vector<std::string> lines;
        // Held by pointer so that it can be destroyed before the process ends. Its sink refers to
        // lines, which has to outlive it.
        auto run = std::make_unique<BattleRun>(1, [&lines](const std::string& line) { lines.push_back(line); });
        // Polls first and tests afterwards, so the frame in which the run finishes is also the one
        // that ends the loop.
        ended = RunUntil([&run] {
            run->Poll();
            return run->Done() || run->Failed();
        });
        run.reset();
        EndProcess();
        return lines;
    }
};

TEST_F(BattleRepliesTest, EachBrokenBattleReplyEndsWithAResultOrOneErrorAndLeavesAStartableDataFolder) {
    constexpr const char* kWon = "battle over: won";
    constexpr const char* kNoBattle = "battle: the reply held no usable battle";
    // The inner lambda captures by copy because it is stored in the table after this call has
    // returned. It touches only the start reply: setStart("battle_id", -5) leaves both plays as
    // they were.
    const auto setStart = [](const char* key, Json value) {
        return [key, value](Replies& r) { r.start["battle_data"][key] = value; };
    };
    // Bad slots, deck counts and status values must still let the battle be won, whereas a start
    // reply without a usable battle object or id has to give the error line.
    const std::vector<Case> cases{
        {"every slot at a billion", [](Replies& r) { ForEachPlay(r, [](Json& p) { p["field_order"] = 1000000000; }); }, kWon},
        {"a slot beyond the board", [](Replies& r) { ForEachPlay(r, [](Json& p) { p["field_order"] = 999; }); }, kWon},
        {"negative slots", [](Replies& r) { ForEachPlay(r, [](Json& p) { p["field_order"] = -2147483648LL; }); }, kWon},
        {"slots as text", [](Replies& r) { ForEachPlay(r, [](Json& p) { p["field_order"] = "x"; }); }, kWon},
        {"slots as arrays", [](Replies& r) { ForEachPlay(r, [](Json& p) { p["field_order"] = Json::array({1}); }); }, kWon},
        {"battle_data as text", [](Replies& r) { r.start["battle_data"] = "x"; }, kNoBattle},
        {"battle_data null", [](Replies& r) { r.start["battle_data"] = nullptr; }, kNoBattle},
        {"battle_data an array", [](Replies& r) { r.start["battle_data"] = Json::array({1, 2}); }, kNoBattle},
        {"battle_data missing", [](Replies& r) { r.start.erase("battle_data"); }, kNoBattle},
        {"battle_id as text", setStart("battle_id", "abc"), kNoBattle},
        {"battle_id negative", setStart("battle_id", -5), kNoBattle},
        {"deck count at the int's top with a one-card hand",
         [](Replies& r) {
             // Both values matter together: 2147483647 cards in the deck plus the one in the hand
             // is one more than a 32-bit int can hold.
             ForEachRecord(r, [](Json& b) {
                 b["attacker_deck_count"] = 2147483647;
                 b["state_data"] = {{"attacker_state", {{"hand", {{"0", 1}}}}}};
             });
         },
         kWon},
        {"deck counts at the int's bottom",
         [](Replies& r) {
             // The lowest 32-bit int has no positive counterpart, so negating it or taking one
             // card away would leave the range.
             ForEachRecord(r, [](Json& b) {
                 b["attacker_deck_count"] = -2147483648LL;
                 b["defender_deck_count"] = -2147483648LL;
             });
         },
         kWon},
        {"deck counts as text and null",
         [](Replies& r) {
             // One count has the wrong type and the other is null, so a single battle meets both
             // kinds of unusable value.
             ForEachRecord(r, [](Json& b) {
                 b["attacker_deck_count"] = "ten";
                 b["defender_deck_count"] = nullptr;
             });
         },
         kWon},
        {"status values at the int's top",
         [](Replies& r) {
             // Both entries copy the play's own card_uid, so they name the card of that play. Each
             // value is already at the top of the int, so adding even 1 to it would overflow.
             ForEachPlay(r, [](Json& p) {
                 p["status"] = Json::array({{{"card_uid", p["card_uid"]}, {"status_flag", "skill_boost"},
                                             {"value", 2147483647}, {"status_string", "evade"}},
                                            {{"card_uid", p["card_uid"]}, {"status_flag", "imbued_value"},
                                             {"value", 2147483647}, {"status_string", "evade"}}});
             });
         },
         kWon},
        {"a play's battle_data as text", [](Replies& r) { r.plays[0]["battle_data"] = "x"; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ended = false;
        const std::vector<std::string> lines = Fight(c, ended);
        // Not fatal, so the start-up check below still runs for a case that did not end.
        EXPECT_TRUE(ended) << "the run did not end within its frames";
        // A null here means the case asks only that the run ends, not how.
        if (c.ends) {
            EXPECT_THAT(lines, Contains(c.ends));
        }
        // The data folder it leaves: the next start-up reaches its first screen.
        server_->ClearReplies();
        server_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
        StartProcess();
        EXPECT_TRUE(BootToFirstScreen());
        EndProcess();
        server_->ClearRequests();
    }
}

}  // namespace
