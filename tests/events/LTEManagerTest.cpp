// The events manager's reading of the replies: events, the battleground effects their challenges
// name (resolved through the battle manager), announcements and the watched list, and the time left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventsFixture.h"
#include "battle/CombatManager.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "events/LTEManager.h"
#include "events/MinigameManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"
#include "responses/InitResponse.h"
#include "state/CardNeighbours.h"
#include "support/EngineTest.h"

namespace {

using eventstest::EffectIds;
using LTEManagerTest = eventstest::EventsManagerTest;

// An event can name effects in two places, and they are kept apart: its own "effect" ends up in
// BGE, while the "battleground_effect_id" in its challenge data feeds the two challenge lists. The
// battle manager resolves both for challenges, and an event of another type keeps what its reply
// carried.
TEST_F(LTEManagerTest, ActiveEvents_ChallengesResolveTheirEffectsOthersKeepTheirOwn) {
    Send(
        R"({"active_events":[)"
        R"({"id":1,"type":2,"end_time":2000,"effect":{"id":12,"name":"as carried"}},)"
        R"({"id":2,"type":6,"end_time":2000,"effect":{"id":12},"challenge_data":{"id":7,"battleground_effect_id":13}},)"
        R"({"id":3,"type":6,"end_time":2000,"effect":{"id":99},"challenge_data":{"id":8,"battleground_effect_id":13}},)"
        R"({"id":4,"type":6,"end_time":2000,"challenge_data":{"id":9,"battleground_effect_id":98}}],)"
        R"("upcoming_events":[{"id":5,"type":6,"challenge_data":{"id":10,"battleground_effect_id":12}},)"
        R"({"id":6,"type":2,"effect":{"id":13}}]})");
    EXPECT_EQ(updates, 2);
    // The brawl keeps the record it carried; the first challenge's is the battle manager's
    // definition; an effect the battle manager does not know is dropped.
    ASSERT_NE(events->GetEvent(1)->BGE, nullptr);
    EXPECT_EQ(events->GetEvent(1)->BGE->Name, "as carried");
    ASSERT_NE(events->GetEvent(2)->BGE, nullptr);
    EXPECT_EQ(events->GetEvent(2)->BGE->Name, "Fog");
    // Effect 99 is unknown, so the event is left without one. The valid 13 in its challenge data
    // does not step in for it.
    EXPECT_EQ(events->GetEvent(3)->BGE, nullptr);
    // Events 1 and 2 both have effect 12, and the list holds it once.
    EXPECT_EQ(EffectIds(events->ActiveBattlegroundEffects()), std::vector<int>{12});
    // Two challenges naming one effect list it twice; an unknown one is left out.
    EXPECT_EQ(EffectIds(events->ActiveChallengeBGE()), (std::vector<int>{13, 13}));
    // Only event 5 contributes. Event 6 has effect 13 but is no challenge.
    EXPECT_EQ(EffectIds(events->UpcomingChallengeBGE()), std::vector<int>{12});

    // A reply with active events only leaves the upcoming ones as they were.
    Send(R"({"active_events":[{"id":1,"type":2,"end_time":2000}]})");
    EXPECT_TRUE(events->ActiveChallengeBGE().empty());
    EXPECT_EQ(events->UpcomingEvents().size(), 2u);
    EXPECT_EQ(EffectIds(events->UpcomingChallengeBGE()), std::vector<int>{12});
    // The active list is replaced as a whole and not merged by id, so event 2 is gone once a reply
    // no longer names it.
    EXPECT_EQ(events->GetEvent(2), nullptr);
}

// The typed reply of the same reply is given the records the manager read, not a second read;
// the challenge whose effect the manager swapped for the battle manager's keeps, in the typed
// reply, the effect its reply carried.
TEST_F(LTEManagerTest, ActiveEvents_TypedReplySharesTheRecordsReadAndKeepsTheCarriedEffect) {
    // One tree goes to both managers and then to the typed reply. Sharing the records depends on
    // that: parsing the text again would give another tree.
    auto tree = VyxCore::Data::JSONObject::FromText(
        R"({"active_events":[{"id":1,"type":2,"end_time":2000,"effect":{"id":12,"name":"as carried"}},)"
        R"({"id":2,"type":6,"end_time":2000,"effect":{"id":12,"name":"carried"},)"
        R"("challenge_data":{"id":7,"battleground_effect_id":13}}],)"
        R"("upcoming_events":[{"id":5,"type":6,"challenge_data":{"id":10,"battleground_effect_id":12}}]})",
        false);
    // The battle manager reads the reply first, because the events manager asks it for the effects
    // while reading its own part.
    combat->OnAPIResponse(*tree);
    events->OnAPIResponse(*tree);
    // Built after the events manager has read the tree, so the records are already there to be
    // shared.
    const InitResponse typed(tree);

    ASSERT_EQ(typed.ActiveEventsData.size(), 2u);
    ASSERT_EQ(typed.UpcomingEventsData.size(), 1u);
    // This compares pointers, so a second record with equal contents would fail.
    EXPECT_EQ(typed.ActiveEventsData[0], events->GetEvent(1)) << "one record, read once";
    EXPECT_EQ(typed.UpcomingEventsData[0], events->UpcomingEvents()[0]);
    ASSERT_NE(events->GetEvent(2)->BGE, nullptr);
    EXPECT_EQ(events->GetEvent(2)->BGE->Name, "Fog");
    ASSERT_NE(typed.ActiveEventsData[1]->BGE, nullptr);
    // For event 2 the manager's record says "Fog" and the typed one "carried", so the two must be
    // separate objects. If the swap were made on a shared record, it would show here as well.
    EXPECT_EQ(typed.ActiveEventsData[1]->BGE->Name, "carried");
    EXPECT_EQ(typed.ActiveEventsData[1]->EventID, 2);

    // A later reply's records are read anew.
    auto next = VyxCore::Data::JSONObject::FromText(
        R"({"active_events":[{"id":1,"type":2,"end_time":2000}]})", false);
    events->OnAPIResponse(*next);
    const InitResponse later(next);
    ASSERT_EQ(later.ActiveEventsData.size(), 1u);
    EXPECT_EQ(later.ActiveEventsData[0], events->GetEvent(1));
    // The first typed reply still holds its record, so the new one cannot have been given the same
    // address by chance.
    EXPECT_NE(later.ActiveEventsData[0], typed.ActiveEventsData[0]);
}

// The time left is the end time minus the clock, which stands at 1000: event 1 gives 1600 - 1000 =
// 600 and event 4 gives 2000. Event 2 would give -100 and is held at 0. Event 3 is permanent and
// gives 0 in spite of its end at 5000, and the unknown event 42 gives 0 too.
TEST_F(LTEManagerTest, EventTimeLeft_NeverBelowZeroAndZeroForPermanentOrUnknownEvents) {
    Send(R"({"active_events":[{"id":1,"end_time":1600},{"id":2,"end_time":900},)"
         R"({"id":3,"end_time":5000,"permanent":1},{"id":4,"end_time":3000,"mega_quest_id":7}]})");
    struct Case {
        int event;
        int left;
    };
    for (const Case& c : {Case{1, 600}, Case{2, 0}, Case{3, 0}, Case{4, 2000}, Case{42, 0}}) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(events->EventTimeLeft(c.event), c.left);
    }
    // The lookup goes from the quest's id to the event's id. A quest without an active event gives
    // an empty optional, so no event id has to stand for "none".
    EXPECT_EQ(events->ActiveEventForMegaQuest(7), 4);
    EXPECT_FALSE(events->ActiveEventForMegaQuest(8).has_value());
}

// Lower priority numbers come first and equal ones keep the order of the reply: event order 1, 2,
// 3 with priorities 5, 1, 5 becomes 2, 1, 3.
TEST_F(LTEManagerTest, Announcements_ByPriorityAndTheWatchedListFromTheReplies) {
    Send(R"({"announcements":[{"id":1,"priority":5},{"id":2,"priority":1},{"id":3,"priority":5}],)"
         R"("watched_announcements":[2,3]})");
    std::vector<int> order;
    for (const auto& announcement : events->Announcements()) order.push_back(announcement.ID);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(events->WatchedAnnouncements(), (std::vector<int>{2, 3}));
    // A reply that does not mention the watched list leaves it as it was.
    Send(R"({"result":true})");
    EXPECT_EQ(events->WatchedAnnouncements(), (std::vector<int>{2, 3}));
}

// Three events are passed over before the answer: 1 has the right data but is no challenge, 2 is a
// challenge of another kind, and 3 has no data. Events 4 and 5 both qualify, and the first in list
// order wins.
TEST_F(LTEManagerTest, CurrentHeroSquadEvent_TheFirstActiveChallengeOfTheHeroSquadKind) {
    // Before any reply with events the answer is null, so callers must check it.
    EXPECT_EQ(events->CurrentHeroSquadEvent(), nullptr);
    Send(R"({"active_events":[{"id":1,"type":2,"challenge_data":{"id":5,"type":3}},)"
         R"({"id":2,"type":6,"challenge_data":{"id":6,"type":1}},{"id":3,"type":6},)"
         R"({"id":4,"type":6,"challenge_data":{"id":7,"type":3}},)"
         R"({"id":5,"type":6,"challenge_data":{"id":8,"type":3}}]})");
    ASSERT_NE(events->CurrentHeroSquadEvent(), nullptr);
    EXPECT_EQ(events->CurrentHeroSquadEvent()->EventID, 4);
    // An empty list is not the same as an absent one: it clears the active events, and the answer
    // is null again.
    Send(R"({"active_events":[]})");
    EXPECT_EQ(events->CurrentHeroSquadEvent(), nullptr);
}

// Of the five, event 2 has the wrong type, 3 has no challenge data, and 5 ended at 999, before the
// clock's 1000. Event 4 ends exactly at 1000 and is kept, because the claim end is inclusive.
TEST_F(LTEManagerTest, GetChallenges_ActiveChallengesWithDataWhoseClaimHasNotEnded) {
    // The clock stands at 1000; "end_time" is the claim end.
    Send(R"({"active_events":[{"id":1,"type":6,"end_time":2000,"challenge_data":{"id":5}},)"
         R"({"id":2,"type":2,"end_time":2000,"challenge_data":{"id":6}},{"id":3,"type":6,"end_time":2000},)"
         R"({"id":4,"type":6,"end_time":1000,"challenge_data":{"id":7}},)"
         R"({"id":5,"type":6,"end_time":999,"challenge_data":{"id":8}}]})");
    std::vector<int> ids;
    for (const auto& event : events->GetChallenges()) ids.push_back(event->EventID);
    EXPECT_EQ(ids, (std::vector<int>{1, 4}));
}

// Other code reaches these managers through the Current() slots of their interfaces. Startup fills
// every slot checked here and Shutdown empties it again, so a stopped manager is no longer handed
// out.
TEST_F(LTEManagerTest, Slots_FilledWhileStarted) {
    MinigameManager& minigames = engine::GameObject::Create("More").AddComponent<MinigameManager>();
    events->Startup();
    minigames.Startup();
    // One events manager stands behind three of the interfaces, so its Startup and Shutdown must
    // handle all three slots together.
    EXPECT_EQ(ILimitedTimeEvents::Current(), events);
    EXPECT_EQ(IChallengeEffects::Current(), events);
    EXPECT_EQ(IHeroSquadEvents::Current(), events);
    EXPECT_EQ(IMinigameCatalog::Current(), &minigames);
    events->Shutdown();
    minigames.Shutdown();
    EXPECT_EQ(ILimitedTimeEvents::Current(), nullptr);
    EXPECT_EQ(IChallengeEffects::Current(), nullptr);
    EXPECT_EQ(IHeroSquadEvents::Current(), nullptr);
    EXPECT_EQ(IMinigameCatalog::Current(), nullptr);
}

}  // namespace

namespace {

// Asks by id, which adds a lookup in the active events to the classification. Event 6 is of type 6
// without data and belongs to no kind, event 7 stays a brawl although it has challenge data, and
// the unknown 42 answers false everywhere.
TEST_F(LTEManagerTest, EventKinds_ByIdAmongTheActiveEventsChallengesNeedTheirData) {
    Send(R"({"active_events":[{"id":1,"type":2},{"id":2,"type":6,"challenge_data":{"id":5,"type":1}},)"
         R"({"id":3,"type":6,"challenge_data":{"id":6,"type":2}},)"
         R"({"id":4,"type":6,"challenge_data":{"id":7,"type":4}},)"
         R"({"id":5,"type":6,"challenge_data":{"id":8,"type":1,"guild_event":1}},)"
         R"({"id":6,"type":6},{"id":7,"type":2,"challenge_data":{"id":9,"type":4}}]})");
    struct Case {
        int event;
        bool brawl, challenge, guild, pvp, boss;
    };
    const Case cases[] = {
        {1, true, false, false, false, false}, {2, false, true, false, false, false},
        {3, false, true, false, true, false},  {4, false, true, false, false, true},
        {5, false, true, true, false, false},  {6, false, false, false, false, false},
        {7, true, false, false, false, false}, {42, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(events->IsBrawlEvent(c.event), c.brawl);
        EXPECT_EQ(events->IsChallengeEvent(c.event), c.challenge);
        EXPECT_EQ(events->IsGuildChallengeEvent(c.event), c.guild);
        EXPECT_EQ(events->IsPvPChallengeEvent(c.event), c.pvp);
        EXPECT_EQ(events->IsFrippleBossChallengeEvent(c.event), c.boss);
    }
    // This overload takes the challenge data alone, for callers that have no event at hand.
    EXPECT_TRUE(LTEManager::IsPvPChallengeEvent(events->GetEvent(3)->ChallengeData.get()));
    // The cast gives the null a type and so selects the overload for challenge data, which must
    // answer false for it.
    EXPECT_FALSE(LTEManager::IsPvPChallengeEvent(static_cast<const ServiceChallengeData*>(nullptr)));
    events->Startup();
    // The result events slot follows the same rule as the others: filled by Startup, empty after
    // Shutdown.
    EXPECT_EQ(IResultEvents::Current(), events);
    events->Shutdown();
    EXPECT_EQ(IResultEvents::Current(), nullptr);
}

}  // namespace
