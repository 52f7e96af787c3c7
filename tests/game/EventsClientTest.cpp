// The events in the running client: what the start-up's "init" brings, an event's rankings from
// the server, going to an event from the home screen, and the events island's badge.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "campaign/ChallengeManager.h"
#include "records/ServiceChallengeData.h"
#include "campaign/QuestsPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Log.h"
#include "events/LTEManager.h"
#include "net/JSONObject.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "responses/BattleResponses.h"
#include "ui/ScreenManager.h"
#include "ui/home/EventIslandButton.h"

namespace {

// Checks the event manager of a client booted to its home screen, from the records it holds after
// start-up to the requests, screen changes and badge that follow from them. Every test starts with
// BootHome, which also empties the server's request record, so later request counts cover the
// test's own traffic. Replies are scripted on the fake server or dispatched straight to the
// managers. Results that arrive later are awaited with RunUntil before they are read.
class EventsClient : public ClientFixture {
  protected:
    // Hides the base method of the same name; the qualified call inside is what keeps it from
    // calling itself.
    void BootHome() {
        ClientFixture::BootHome();
        server_->ClearRequests();
    }

    // Keeps order and duplicates, so comparing the result with a literal list checks both.
    static std::vector<int> Ids(const std::vector<LTEManager::EventPtr>& events) {
        std::vector<int> ids;
        for (const auto& event : events) ids.push_back(event->EventID);
        return ids;
    }
    static std::vector<int> EffectIds(const std::vector<LTEManager::EffectPtr>& effects) {
        std::vector<int> ids;
        for (const auto& effect : effects) ids.push_back(effect->EffectID);
        return ids;
    }

    // A fixture member, so it exists before the test body boots the client and catches what
    // start-up logs, such as the line about event 21.
    engine::LogCapture log;
};

TEST_F(EventsClient, Startup_TheInitEventsWithTheirKindsAndResolvedEffects) {
    BootHome();
    const LTEManager& events = *Managers::Events();
    EXPECT_EQ(Ids(events.ActiveEvents()), (std::vector<int>{17, 18, 20, 21, 23, 24, 25, 26, 27, 50}));
    EXPECT_EQ(Ids(events.UpcomingEvents()), (std::vector<int>{19, 28}));
    // The brawl keeps the effect it carried; one challenge's own effect is the catalogue's, the
    // other's unknown one is dropped; two challenges name the same effect.
    ASSERT_NE(events.GetEvent(17)->BGE, nullptr);
    ASSERT_NE(events.GetEvent(20)->BGE, nullptr);
    EXPECT_EQ(events.GetEvent(20)->BGE->Name, "Fog");
    EXPECT_EQ(events.GetEvent(21)->BGE, nullptr);
    EXPECT_EQ(EffectIds(events.ActiveBattlegroundEffects()), std::vector<int>{12});
    // Duplicates stay in this list: two challenges with effect 12 give 12 twice, while the list
    // above holds it once.
    EXPECT_EQ(EffectIds(events.ActiveChallengeBGE()), (std::vector<int>{12, 12}));
    EXPECT_TRUE(log.Contains("event 21 | battleground effect 77 is not in the catalogue"));

    // Expected kind flags and action per event. The flags can overlap, as 18 and 20 are both
    // challenge and economy. Events 23, 24 and 27 match none of the four kinds and differ here by
    // action alone.
    const struct {
        int event;
        bool brawl, challenge, economy, rumble;
        int action;
    } kinds[] = {{17, true, false, false, false, 0},  {18, false, true, true, false, 0},
                 {20, false, true, true, false, 0},   {23, false, false, false, false, 1},
                 {24, false, false, false, false, 0}, {25, false, false, false, true, 3},
                 {26, true, false, false, false, 2},  {27, false, false, false, false, 4}};
    for (const auto& c : kinds) {
        // The checks below do not stop the loop, so the trace names the event a failure belongs
        // to.
        SCOPED_TRACE(c.event);
        const ServiceEventData* event = events.GetEvent(c.event).get();
        EXPECT_EQ(LTEManager::IsBrawlEvent(event), c.brawl);
        EXPECT_EQ(LTEManager::IsChallengeEvent(event), c.challenge);
        EXPECT_EQ(LTEManager::IsEconomyChallengeEvent(event), c.economy);
        EXPECT_EQ(LTEManager::IsGuildWarEvent(event), c.rumble);
        EXPECT_EQ(event->Action, c.action);
    }
    EXPECT_EQ(events.GetEvent(24)->Type, ServiceEventData::EVENT_TYPE_HERO_TRAINING);
    // Index 1 is event 28, by the upcoming list checked above.
    EXPECT_EQ(events.UpcomingEvents()[1]->Type, ServiceEventData::EVENT_TYPE_GUILD_SIEGE);
    // No rumble is running: the server's own entry stays, with its reward lists.
    EXPECT_EQ(events.GetEvent(25)->EventRewards.size(), 2u);
    EXPECT_EQ(events.GetEvent(25)->MilestoneRewards.size(), 1u);
    // The cycling challenge and its previous cycle; the permanent event has no time left.
    ASSERT_NE(events.GetEvent(21, 2), nullptr);
    EXPECT_EQ(events.GetEvent(21, 2)->Points, 40);
    EXPECT_EQ(events.GetEvent(21, 3), events.GetEvent(21));
    EXPECT_EQ(events.GetEvent(21, 1), nullptr);
    // Zero does not mean ended here: 23 is still in the active list above.
    EXPECT_EQ(events.EventTimeLeft(23), 0);
    EXPECT_GT(events.EventTimeLeft(26), 0);
}

TEST_F(EventsClient, GetEventRankings_TheServersRankingsOfTheEvent) {
    BootHome();
    // The default reply is the arena's; the event's rankings come from their own file.
    const std::string eventRankings = nlohmann::json::parse(ReplyFile("getRankings-event.json")).dump();
    server_->ScriptReplies("getRankings", {fixture::FixtureReply::Text(eventRankings)});
    // Empty until the callback runs, which tells no answer yet apart from an answer. The response
    // is copied out because the checks come after the callback has returned.
    std::optional<GetRankingsResponse> reply;
    Managers::Events()->GetEventRankings(17, [&reply](GetRankingsResponse& response) { reply = response; });
    ASSERT_TRUE(RunUntil([&reply] { return reply.has_value(); }));
    const auto requests = server_->RequestsFor("getRankings");
    ASSERT_EQ(requests.size(), 1u);
    // The id field carries the kind of ranking and the index field the event's number, sent as
    // text.
    EXPECT_EQ(requests[0].FormValue("ranking_id"), "event");
    EXPECT_EQ(requests[0].FormValue("ranking_index"), "17");
    ASSERT_NE(reply->Response, nullptr);
    EXPECT_TRUE(reply->Response->Result);
    EXPECT_EQ(reply->Name, "New Year Brawl");
    ASSERT_EQ(reply->Rankings.size(), 3u);
    // A position in the list is not a rank: the third entry stands at 44.
    EXPECT_EQ(reply->Rankings[2].Rank, 44);
    EXPECT_EQ(reply->Rankings[0].Stat, "940");

    // A refusal still reaches the caller.
    server_->SetReply("getRankings", fixture::FixtureReply::Text(
                                         R"({"result":false,"result_message":["No rankings yet"]})"));
    // Without the reset the wait below would end at once on the first reply.
    reply.reset();
    Managers::Events()->GetEventRankings(18, [&reply](GetRankingsResponse& response) { reply = response; });
    ASSERT_TRUE(RunUntil([&reply] { return reply.has_value(); }));
    // A refusal comes as a parsed response whose Result is false, not as a null one.
    ASSERT_NE(reply->Response, nullptr);
    EXPECT_FALSE(reply->Response->Result);
}

TEST_F(EventsClient, GoToEvent_FromTheHomeScreen) {
    BootHome();
    LTEManager& events = *Managers::Events();
    std::vector<std::string> heard;
    engine::Lifetime owner;
    // The listener writes to a local by reference, so it is tied to owner, whose lifetime is ended
    // while heard still exists.
    Messenger::AddListener<>("GO_TO_GUILD_WAR", owner.Watch(), [&heard] { heard.push_back("GO_TO_GUILD_WAR"); });

    // The quests popup, in place.
    events.GoToEvent(27, {"event_news_popup", "", -1});
    // The popup may not exist yet on the first passes, so null is tested before visibility.
    ASSERT_TRUE(RunUntil([] {
        const auto* popup = engine::GameObject::FindObjectOfType<QuestsPopup>();
        return popup && popup->IsVisible();
    }));
    EXPECT_EQ(engine::GameObject::FindObjectOfType<QuestsPopup>()->HighlightedQuest(), -1);
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Home);

    // The rumble is the home screen's to open: it hears the broadcast and opens the rumble screen.
    events.GoToEvent(25, {});
    // Read without running the client in between, so the broadcast has to go out inside GoToEvent
    // itself.
    EXPECT_EQ(heard, std::vector<std::string>{"GO_TO_GUILD_WAR"});
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::GuildWar);

    // The arena is another screen.
    events.GoToEvent(23, {});
    // Right after the call the change may be loading already or merely be set as the next screen;
    // either is accepted.
    EXPECT_TRUE(Managers::Screen()->IsLoading() || Managers::Screen()->NextScreen() == TScreen::PvP);
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::PvP);
    owner.End();
}

TEST_F(EventsClient, EventsIslandBadge_FollowsTheUnseenEvents) {
    BootHome();
    LTEManager& events = *Managers::Events();
    auto* island = engine::GameObject::FindObjectOfType<EventIslandButton>();
    ASSERT_NE(island, nullptr);
    ASSERT_TRUE(island->NotificationBadge);
    island->RefreshNotificationBadge();
    // Compared with the two sources, not a fixed value, so it holds whatever start-up left unseen.
    EXPECT_EQ(island->NotificationBadge->activeSelf(), events.HasAnUnseenEvent() || events.HasUnseenChallenges());

    // The badge has two sources and both must be cleared: events are marked here in one call,
    // challenges one by one below, passing over those without challenge data.
    events.SetDisplayedEvents();
    // Challenges whose introduction is unseen keep the badge on too.
    for (const auto& challenge : events.ChallengeEvents())
        if (challenge->ChallengeData) Managers::Challenge()->SetDisplayedDialog(challenge->ChallengeData->ChallengeID);
    island->RefreshNotificationBadge();
    EXPECT_FALSE(island->NotificationBadge->activeSelf());

    // Feeds a response to the managers without a server request. Event 17 was marked as displayed
    // above, so the new 90 is what turns the badge back on.
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"active_events":[{"id":17,"type":2},{"id":90,"type":2,"name":"Surprise Brawl"}]})"));
    // The test refreshes the badge itself after each change before reading its state.
    island->RefreshNotificationBadge();
    EXPECT_TRUE(events.HasAnUnseenEvent());
    EXPECT_TRUE(island->NotificationBadge->activeSelf());
}

}  // namespace
