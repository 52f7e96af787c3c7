// The notification badges: each condition at its boundaries against the game clock, the two
// acknowledgements and what brings their markers back, the refresh triggers, the inventory badges'
// refresh switch, and the slow-network indicator.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "state/DeckManager.h"
#include "ui/BadgeNeighbours.h"
#include "ui/NetworkStatusView.h"
#include "ui/NewChallengeNotification.h"
#include "ui/NewDailyGiftNotification.h"
#include "ui/NewFoilsNotification.h"
#include "ui/NewFragmentsNotification.h"
#include "ui/NewGuildEventNotification.h"
#include "ui/NewGuildSiegeNotification.h"
#include "ui/NewGuildWarNotification.h"
#include "ui/NewLimitedAdventureNotification.h"

namespace {

using engine::GameObject;
using EventPtr = std::shared_ptr<const ServiceEventData>;

// The managers the badges ask, as far as they ask them.
class FakeSources : public IChallengeBadges,
                    public IGuildWarBadges,
                    public IGuildSiegeBadges,
                    public IDailyGiftStore,
                    public ILimitedAdventureTrack {
  public:
    // Hands out the test's own list in its order, ended and already displayed challenges included,
    // so leaving those out is up to the badge.
    std::vector<EventPtr> GetChallengeEvents() const override { return challenges; }
    // Looks through the list in order and returns the first match, or null when the id is absent.
    // It reads ChallengeData on each event it passes, so an event put into the list must carry
    // one, as those from Event() do.
    EventPtr GetChallenge(int challengeID) const override {
        for (const auto& c : challenges)
            if (c->ChallengeData->ChallengeID == challengeID) return c;
        return nullptr;
    }
    bool HasDisplayedDialog(int challengeID) const override { return displayed.contains(challengeID); }
    bool GuildWarActive() const override { return warActive; }
    EventPtr CurrentGuildWar() const override { return war; }
    bool HasSeenGuildWar(int eventID) const override { return seen.contains(eventID); }
    EventPtr SiegeEvent() const override { return siege; }
    bool HasSeenGuildSiege(int eventID) const override { return seen.contains(eventID); }
    const std::vector<std::shared_ptr<ServiceStoreItemData>>& storeItems() const override { return items; }
    engine::UiEvent<>& ItemsUpdated() override { return itemsUpdated; }
    std::string LimitedAdventureTrackID() const override { return track; }

    // Makes this one object the current source for all five interfaces, tied to a single lifetime.
    // Ending that lifetime ends all five registrations together.
    void Install(engine::LifetimeWatch owner) {
        IChallengeBadges::SetCurrent(this, owner);
        IGuildWarBadges::SetCurrent(this, owner);
        IGuildSiegeBadges::SetCurrent(this, owner);
        IDailyGiftStore::SetCurrent(this, owner);
        ILimitedAdventureTrack::SetCurrent(this, owner);
    }

    std::vector<EventPtr> challenges;
    std::set<int> displayed;
    bool warActive = true;
    EventPtr war, siege;
    // Shared by the war and the siege lookups, so a test that uses both must give them different
    // event ids, such as 10 and 20 below. With equal ids, seeing one would also mark the other.
    std::set<int> seen;
    std::vector<std::shared_ptr<ServiceStoreItemData>> items;
    engine::UiEvent<> itemsUpdated;
    std::string track;
};

// Builds an event with its ChallengeData always set, because FakeSources::GetChallenge reads it
// unchecked. The guild tests leave the challenge id at 0.
EventPtr Event(int eventID, std::int64_t start, std::int64_t end, int challengeID = 0) {
    auto event = std::make_shared<ServiceEventData>();
    event->EventID = eventID;
    event->StartTime = start;
    event->EndTime = end;
    event->ChallengeData = std::make_shared<ServiceChallengeData>();
    event->ChallengeData->ChallengeID = challengeID;
    return event;
}

// Runs on top of HomeFixture, whose constructor has already set the clock to kNow, so the cases
// below can place their times as offsets from it.
class Badges : public hometest::HomeFixture {
  protected:
    Badges() { sources.Install(sourcesOwner.Watch()); }
    // Ends the registrations in the destructor body, while the fake still exists. Members go in
    // reverse order of declaration, so without this line sources would be destroyed before the
    // lifetime its registrations hang on.
    ~Badges() override { sourcesOwner.End(); }

    // Puts the badge alone on a fresh object. The tests then take a Step() before their first
    // check, so that the new component gets its start.
    template <class T>
    T& Make(const char* name = "Badge") {
        GameObject& object = GameObject::Create(name);
        T& badge = object.AddComponent<T>();
        return badge;
    }
    // A badge with its marker and button, as the daily gift and limited adventure badges are set.
    template <class T>
    T& MakeWithButton() {
        // The marker is a separate object under the button, because these two badges hide only the
        // marker. The button stays active and can still be clicked while nothing is marked. Both
        // fields are filled before the first Step().
        GameObject& button = GameObject::Create("Button");
        T& badge = button.AddComponent<T>();
        badge._button = &button.AddComponent<engine::Button>();
        badge._notification = &GameObject::Create("Marker", &button);
        return badge;
    }

    engine::Lifetime sourcesOwner;
    FakeSources sources;
};

// A challenge counts while start < now <= end. With now at kNow, a start of kNow is still too
// early and kNow - 1 is enough, while an end of kNow still shows and kNow - 1 does not.
TEST_F(Badges, Challenge_RunsFromStrictlyAfterItsStartToItsEndInclusive) {
    const struct {
        const char* name;
        std::int64_t start, end;
        bool displayed;
        bool shown;
    } cases[] = {
        {"starts now", kNow, kNow + 60, false, false},
        {"started a second ago", kNow - 1, kNow + 60, false, true},
        {"ends now", kNow - 60, kNow, false, true},
        {"ended a second ago", kNow - 60, kNow - 1, false, false},
        {"dialog displayed", kNow - 60, kNow + 60, true, false},
    };
    for (const bool withID : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withID ? " (by id)" : " (any challenge)"));
            // The first event, with challenge 4, ended 30 seconds ago and is there as a decoy. The
            // search by id must get past it to 9, and the search over any challenge must not stop
            // at an ended entry.
            sources.challenges = {Event(1, kNow - 60, kNow - 30, 4), Event(2, c.start, c.end, 9)};
            sources.displayed = c.displayed ? std::set<int>{9} : std::set<int>{};
            NewChallengeNotification& badge = Make<NewChallengeNotification>();
            Step();
            // The check follows at once with no further Step(), so the state has to be right as
            // soon as the id is set.
            if (withID) badge.SetChallengeID(9);
            EXPECT_EQ(badge.gameObject().activeSelf(), c.shown);
            // Removes the badge before the next of the ten runs, so that no earlier badge stays
            // around to react to later data.
            engine::DestroyImmediate(&badge.gameObject());
        }
    }
}

// The badge switches off its own object, yet it must still hear EVENTS_UPDATED while inactive, or
// it could never come back. A listener dropped on deactivation would break the first EXPECT_TRUE.
TEST_F(Badges, Challenge_FollowsEventsUpdatedAndAnUnknownIdMeansAnyChallenge) {
    NewChallengeNotification& badge = Make<NewChallengeNotification>();
    Step();
    EXPECT_FALSE(badge.gameObject().activeSelf());
    sources.challenges = {Event(1, kNow - 60, kNow + 60, 4)};
    Messenger::Broadcast("EVENTS_UPDATED");
    EXPECT_TRUE(badge.gameObject().activeSelf());
    // No event carries challenge 77, so GetChallenge returns null and the running challenge 4
    // keeps the badge up.
    badge.SetChallengeID(77);
    EXPECT_TRUE(badge.gameObject().activeSelf()) << "a challenge not found falls back to every running one";
    sources.displayed = {4};
    Messenger::Broadcast("EVENTS_UPDATED");
    EXPECT_FALSE(badge.gameObject().activeSelf());
}

// Here the end is exclusive, unlike the challenge badge: an end of kNow + 1 shows and an end of
// kNow is already over. Each row sets only one of the two events, so the other badge also proves
// that it stays hidden on null.
TEST_F(Badges, GuildWarSiegeAndGuildEvent_ShowUntilStrictlyBeforeTheirEnd) {
    const struct {
        const char* name;
        EventPtr war, siege;
        bool warActive;
        std::set<int> seen;
        bool warShown, siegeShown;
    } cases[] = {
        {"war ends in a second", Event(10, 0, kNow + 1), nullptr, true, {}, true, false},
        {"war ends now", Event(10, 0, kNow), nullptr, true, {}, false, false},
        {"war not active", Event(10, 0, kNow + 60), nullptr, false, {}, false, false},
        {"war seen", Event(10, 0, kNow + 60), nullptr, true, {10}, false, false},
        {"siege ends in a second", nullptr, Event(20, 0, kNow + 1), true, {}, false, true},
        {"siege ends now", nullptr, Event(20, 0, kNow), true, {}, false, false},
        {"siege seen", nullptr, Event(20, 0, kNow + 60), true, {20}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sources.war = c.war;
        sources.siege = c.siege;
        sources.warActive = c.warActive;
        sources.seen = c.seen;
        // The badges are created after the sources are filled, so their first Step() already sees
        // the data of this row and no broadcast is needed.
        auto& war = Make<NewGuildWarNotification>();
        auto& siege = Make<NewGuildSiegeNotification>();
        auto& guild = Make<NewGuildEventNotification>();
        Step();
        EXPECT_EQ(war.gameObject().activeSelf(), c.warShown);
        EXPECT_EQ(siege.gameObject().activeSelf(), c.siegeShown);
        // The guild event badge is the OR of the other two, which is why the table has no column
        // for it.
        EXPECT_EQ(guild.gameObject().activeSelf(), c.warShown || c.siegeShown);
        // The three pointers have different types, so the list names the common base class
        // explicitly; a plain braced list could not deduce one.
        for (engine::Component* badge : std::initializer_list<engine::Component*>{&war, &siege, &guild})
            engine::DestroyImmediate(&badge->gameObject());
    }
}

TEST_F(Badges, GuildBadges_RefreshOnTheirOwnEvents) {
    auto& war = Make<NewGuildWarNotification>();
    auto& siege = Make<NewGuildSiegeNotification>();
    auto& guild = Make<NewGuildEventNotification>();
    Step();
    EXPECT_FALSE(guild.gameObject().activeSelf()) << "nothing exists: hidden without a look";
    sources.war = Event(10, 0, kNow + 60);
    sources.siege = Event(20, 0, kNow + 60);
    // Both events exist by now, but this message reaches only the siege badge. The war and guild
    // badges keep their old hidden state until EVENTS_UPDATED, which shows that each badge listens
    // to its own trigger.
    Messenger::Broadcast("GUILD_SIEGE_STATUS_UPDATED");
    EXPECT_FALSE(war.gameObject().activeSelf());
    EXPECT_TRUE(siege.gameObject().activeSelf());
    EXPECT_FALSE(guild.gameObject().activeSelf());
    Messenger::Broadcast("EVENTS_UPDATED");
    EXPECT_TRUE(war.gameObject().activeSelf());
    EXPECT_TRUE(guild.gameObject().activeSelf());
    // Id 10 is the war. Its badge goes, while the guild badge stays because siege 20 is not in the
    // set.
    sources.seen = {10};
    Messenger::Broadcast("EVENTS_UPDATED");
    EXPECT_FALSE(war.gameObject().activeSelf());
    EXPECT_TRUE(guild.gameObject().activeSelf()) << "the siege is still new";
}

// The marker needs a gift whose reset time differs from the stored one and which either has ads
// left or is free. The steps change one of these at a time, so each expectation has a single
// cause.
TEST_F(Badges, DailyGift_AcknowledgedUntilTheResetTimeChanges) {
    auto gift = std::make_shared<ServiceStoreItemData>();
    gift->IsAdWatch = true;
    gift->AdWatchResetTime = kNow + 3600;
    gift->AdsRemaining = 2;
    // A plain item with IsAdWatch left unset. It stands first in the list, so the badge has to
    // search for the gift and cannot just take the first entry.
    auto other = std::make_shared<ServiceStoreItemData>();
    sources.items = {other, gift};
    auto& badge = MakeWithButton<NewDailyGiftNotification>();
    Step();
    EXPECT_EQ(badge.dailyGift, gift);
    EXPECT_TRUE(badge._notification->activeSelf());

    // The click stores the gift's reset time as decimal text, here kNow + 3600. Later refreshes
    // compare against that text, so the acknowledgement belongs to one reset and not to the gift
    // as such.
    badge._button->Click();
    EXPECT_FALSE(badge._notification->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetString("daily_gift_notification", ""), std::to_string(kNow + 3600));
    sources.itemsUpdated.Invoke();
    EXPECT_FALSE(badge._notification->activeSelf()) << "ads remain, but this reset was acknowledged";

    // The new reset time no longer equals the stored kNow + 3600, so the old acknowledgement stops
    // counting. It stays unacknowledged for the rest of the test, which leaves ads and the free
    // flag to decide.
    gift->AdWatchResetTime = kNow + 90000;
    sources.itemsUpdated.Invoke();
    EXPECT_TRUE(badge._notification->activeSelf());
    gift->AdsRemaining = 0;
    sources.itemsUpdated.Invoke();
    EXPECT_FALSE(badge._notification->activeSelf()) << "no ads left and not free";
    gift->IsFree = true;
    sources.itemsUpdated.Invoke();
    EXPECT_TRUE(badge._notification->activeSelf());
    sources.items = {other};
    sources.itemsUpdated.Invoke();
    EXPECT_FALSE(badge._notification->activeSelf());
    // The stored value must still be kNow + 3600 from the first click. If the badge held on to the
    // vanished gift, kNow + 90000 would be written here.
    badge._button->Click();
    EXPECT_EQ(engine::PlayerPrefs::GetString("daily_gift_notification", ""), std::to_string(kNow + 3600))
        << "no gift: the tap changes nothing";
}

// The gift is free, so only the acknowledgement can hide it. Its reset time is left at 0, and the
// marker stays hidden only if the stored text is read as 0 as well.
TEST_F(Badges, DailyGift_AnUnreadableAcknowledgementCountsAsZero) {
    auto gift = std::make_shared<ServiceStoreItemData>();
    gift->IsAdWatch = true;
    gift->IsFree = true;
    sources.items = {gift};
    // The last value has twenty digits and exceeds the largest 64-bit integer, so it covers
    // overflow, while the first covers text that is no number. Neither may throw out of the badge.
    for (const char* stored : {"garbage", "0", "99999999999999999999"}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetString("daily_gift_notification", stored);
        auto& badge = MakeWithButton<NewDailyGiftNotification>();
        Step();
        EXPECT_FALSE(badge._notification->activeSelf()) << "reset time 0 equals the stored 0";
        engine::DestroyImmediate(&badge.gameObject());
    }
}

// The marker shows when the track id is not blank and differs from the stored one. Only equality
// counts, so "spring" after "winter" shows again.
TEST_F(Badges, LimitedAdventure_ANewTrackShowsTheMarkerAgain) {
    const struct {
        const char* name;
        const char* track;
        const char* acknowledged;
        bool shown;
    } cases[] = {
        {"no adventure", "", "", false},
        {"blank track", "  ", "", false},
        {"new track", "winter", "", true},
        {"acknowledged", "winter", "winter", false},
        {"a later track", "spring", "winter", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sources.track = c.track;
        engine::PlayerPrefs::SetString("limited_adventure_notification", c.acknowledged);
        auto& badge = MakeWithButton<NewLimitedAdventureNotification>();
        Step();
        EXPECT_EQ(badge._notification->activeSelf(), c.shown);
        // Clicked in every row, marked or not. A shown marker stores its track id; otherwise the
        // stored text must stay as it was, so the blank track leaves "" and does not write its two
        // spaces.
        badge._button->Click();
        EXPECT_FALSE(badge._notification->activeSelf());
        EXPECT_EQ(engine::PlayerPrefs::GetString("limited_adventure_notification", ""),
                  c.shown ? c.track : c.acknowledged);
        engine::DestroyImmediate(&badge.gameObject());
    }
}

TEST_F(Badges, Fragments_RefreshSwitchedOffKeepsTheStateUntilSwitchedOn) {
    // Taken before the badge exists, since other objects may listen to the same event. The checks
    // at the end are relative to this count.
    const std::size_t listeners = MessengerInternal::ListenerCount("ITEM_INVENTORY_UPDATED");
    auto& badge = Make<NewFragmentsNotification>();
    Step();
    EXPECT_FALSE(badge.gameObject().activeSelf());
    Reply(R"({"user_items":[{"id":10501,"mythic":true,"number":1}]})");
    EXPECT_TRUE(badge.gameObject().activeSelf()) << "ITEM_INVENTORY_UPDATED refreshes";

    // With refreshing off, the emptied inventory in the next reply must leave the badge as it was,
    // still shown.
    badge.SetRefreshEnabled(false);
    Reply(R"({"user_items":[]})");
    EXPECT_TRUE(badge.gameObject().activeSelf());
    // Switching off twice and on once must be enough to refresh again: the switch is a state and
    // not a counter.
    badge.SetRefreshEnabled(false);
    badge.SetRefreshEnabled(true);
    Messenger::Broadcast("ITEM_INVENTORY_UPDATED");
    EXPECT_FALSE(badge.gameObject().activeSelf());
    // A second switch-on must not add a second listener. The count of listeners + 1 further down
    // would catch that.
    badge.SetRefreshEnabled(true);
    Reply(R"({"user_items":[{"id":10501,"mythic":true,"number":1}]})");
    EXPECT_TRUE(badge.gameObject().activeSelf());
    badge.HideNotification();
    EXPECT_FALSE(badge.gameObject().activeSelf());
    EXPECT_EQ(MessengerInternal::ListenerCount("ITEM_INVENTORY_UPDATED"), listeners + 1);
    // Destroying the badge must take its listener along, or a later broadcast would call into a
    // component that is gone.
    engine::DestroyImmediate(&badge.gameObject());
    EXPECT_EQ(MessengerInternal::ListenerCount("ITEM_INVENTORY_UPDATED"), listeners);
}

TEST_F(Badges, Foils_ShownForFoilsNotYetToldOf) {
    // HomeFixture sets up no deck manager, so this test adds one to the same registry object and
    // registers it under its own lifetime.
    DeckManager& decks = popups->gameObject().AddComponent<DeckManager>();
    Managers::SetDeck(&decks, decks.Watch());
    auto& badge = Make<NewFoilsNotification>();
    Step();
    EXPECT_FALSE(badge.gameObject().activeSelf());
    decks.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"free_foils":[{"unit_id":101,"is_foil":true},{"unit_id":102,"is_foil":true}]})", false));
    // The first refresh shows the two foils and in doing so uses up the news, so the second one
    // finds nothing new. One more refresh before the check would make this test fail.
    Messenger::Broadcast("ITEM_INVENTORY_UPDATED");
    EXPECT_TRUE(badge.gameObject().activeSelf());
    Messenger::Broadcast("ITEM_INVENTORY_UPDATED");
    EXPECT_FALSE(badge.gameObject().activeSelf()) << "the deck manager counts them as told of";
}

TEST_F(Badges, NetworkStatus_HiddenAtStartShownWhileSlow) {
    auto& view = Make<NetworkStatusView>("NetworkStatus");
    // Sent before the view has had its first step. The start must end up hidden even if a slow
    // signal came earlier; only a signal after it shows the indicator.
    Messenger::Broadcast("NETWORK_SLOW");
    Step();
    EXPECT_FALSE(view.gameObject().activeSelf()) << "a scene starts with the indicator hidden";
    Messenger::Broadcast("NETWORK_SLOW");
    EXPECT_TRUE(view.gameObject().activeSelf());
    Messenger::Broadcast("NETWORK_NORMAL");
    EXPECT_FALSE(view.gameObject().activeSelf());
}

}  // namespace
