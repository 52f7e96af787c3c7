// The guild events list: the time bars of the rumble and siege entries, the entries' order, the
// popup closing when the guild is gone, the siege row's checks, and the siege button's countdown.
#include <gtest/gtest.h>

#include "GuildPopupFixture.h"
#include "SiegeScreenFixture.h"
#include "engine/Templates.h"
#include "guild/GuildEventEntries.h"
#include "guild/GuildSiegeSceneController.h"
#include "state/PlayerNeighbours.h"

namespace guildtest {
namespace {

class GuildEventEntriesTest : public GuildPopupTest {
  protected:
    void SetUp() override {
        GuildPopupTest::SetUp();
        // Code under test finds the events through this global pointer, which points into the
        // fixture itself. TearDown must clear it before the member is destroyed.
        ILimitedTimeEvents::SetCurrent(&events);
    }
    void TearDown() override {
        // Cleared ahead of the base class, so nothing that runs during its teardown reaches the
        // events.
        ILimitedTimeEvents::SetCurrent(nullptr);
        GuildPopupTest::TearDown();
    }
    // A siege whose phases each last 100 s from the clock's 1000.
    void Siege() {
        // With these bounds a clock of 1090 is in the opt-in phase with 10 s left, 1250 is in
        // preparation and 1450 is in scoring, after the battle's end at 1400.
        events.siege = std::make_shared<ServiceEventData>();
        events.siege->EventID = 29;
        events.siege->Type = 9;
        events.siege->StartTime = 1000;
        events.siege->OptInEndTime = 1100;
        events.siege->MatchmakingEndTime = 1200;
        events.siege->PrepEndTime = 1300;
        events.siege->EndTime = 1400;
        events.siege->ScoringEndTime = 1500;
        events.siege->ClaimEndTime = 1600;
    }
    // A running rumble, its match from `start` to `end`.
    void Rumble(std::int64_t start, std::int64_t end, std::int64_t warEnd = 5000) {
        // The match has its own bounds inside the longer rumble. The default end of 5000 lies well
        // past a clock of 1000, so a test that wants the rumble over moves the clock or passes
        // another end.
        Send(R"({"guild_war_active":true,"guild_war_event_data":{"id":70,"type":8,"start_time":500,"end_time":)" +
             std::to_string(warEnd) + R"(,"match_start_time":)" + std::to_string(start) +
             R"(,"guild_war_current_match":{"id":2,"end_time":)" + std::to_string(end) + R"(,"them_icon":7}}})");
    }
    template <class Entry>
    Entry& Make() {
        // Built from the entry's registered template, so the parts the tests look at are wired as
        // the template says. The object is made active before Init runs.
        engine::GameObject* object = engine::Templates::Instantiate(Entry::kTemplate);
        EXPECT_NE(object, nullptr);
        object->SetActive(true);
        auto& entry = *object->GetComponent<Entry>();
        entry.Init();
        return entry;
    }

    SiegeEvents events;
};

// The player manager's lock message, kept.
class LockMessages : public IUserMessage {
  public:
    // Kept as a list, so a test can check how often the lock message came as well as that it came.
    std::vector<std::string> texts;
    void Message(const std::string& text, float, float, float, float) override { texts.push_back(text); }
};

bool ToSiege(const ScreenManager& screens) {
    // A screen change is first pending and then current. Looking at both lets a polling test catch
    // it at either stage.
    return screens.NextScreen() == TScreen::GuildSiege || screens.CurrentScreen() == TScreen::GuildSiege;
}

TEST(GuildEntryBars, ProgressAndTheRedThreshold) {
    struct Case {
        double length;
        double left;
        double progress;
        bool red;
    };
    // Progress is the elapsed share, (length - left) / length: 10 of 100 left gives 0.9. It is not
    // clamped here, so 150 left gives -0.5. A zero length avoids the division: time left gives 0,
    // none left gives 1. Red already holds at 0.8.
    const std::vector<Case> cases = {
        {100, 10, 0.9, true},   {100, 20, 0.8, true},  {100, 50, 0.5, false}, {100, 150, -0.5, false},
        {0, 5, 0.0, false},     {0, 0, 1.0, true},     {0, -3, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + "/" + std::to_string(c.left));
        EXPECT_NEAR(guildentries::Progress(c.length, c.left), c.progress, 1e-9);
        EXPECT_EQ(guildentries::Critical(guildentries::Progress(c.length, c.left)), c.red);
    }
}

TEST_F(GuildEventEntriesTest, RumbleBarBeforeTheMatchInItsLastFifthAndEnded) {
    Guild(0);
    Badges();
    struct Case {
        std::int64_t now;
        std::int64_t start;
        std::int64_t end;
        std::int64_t warEnd;
        float width;
        bool red;
        bool ribbon;
        std::string text;
    };
    // The first two have a match of L = 100 s. Starting in 50 s gives (100 - 50) / 100 = 0.5;
    // starting in 500 s gives -4, which the bar shows as 0.
    const std::vector<Case> cases = {
        // Before the match: (L - time to start) / L.
        {1000, 1050, 1150, 5000, 0.5f, false, true, "Next match in:"},
        {1000, 1500, 1600, 5000, 0.0f, false, true, "Next match in:"},
        // Running, 10 of 100 s left: red.
        {1000, 910, 1010, 5000, 0.9f, true, true, "Match ends in:"},
        // The rumble over: "Ended" with a full yellow bar.
        {6000, 910, 1010, 5000, 1.0f, false, false, "Ended"},
    };
    auto& entry = Make<GuildEventEntryRumble>();
    // Inside the match from 910 to 1010, as the rival's badge is expected only while it runs.
    clock->updateTime(1000);
    // During the match the rival's badge shows; without a guild both stay "guildNone".
    Rumble(910, 1010);
    entry.OnUpdateGuildRumbleStatus();
    EXPECT_EQ(entry._opponentGuildIcon->spriteName(), "badge7");
    NoGuild();
    entry.OnUpdateGuildRumbleStatus();
    EXPECT_EQ(entry._playerGuildIcon->spriteName(), "guildNone");
    EXPECT_EQ(entry._opponentGuildIcon->spriteName(), "guildNone");
    // The guild was just taken away for the badge check, and the cases below need it again.
    Guild(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        clock->updateTime(c.now);
        Rumble(c.start, c.end, c.warEnd);
        entry.OnUpdateGuildRumbleStatus();
        EXPECT_NEAR(entry.maskWidth(), c.width, 1e-5);
        // The green channel tells the two fills apart: low in red, high in yellow.
        EXPECT_EQ(entry._timeBarFillSprite->color().g < 0.5f, c.red);
        EXPECT_EQ(entry.RibbonShown(), c.ribbon);
        // A countdown follows the label in the running cases, so the text is searched rather than
        // compared whole.
        EXPECT_NE(entry._timeRemainingText->text().find(c.text), std::string::npos) << entry._timeRemainingText->text();
    }
}

TEST_F(GuildEventEntriesTest, SiegeRowByPhase) {
    Player(12, 0, R"({"guild_siege_enabled":true})");
    Guild(0);
    Siege();
    auto& entry = Make<GuildEventEntrySiege>();
    // OptIn with 10 % left: red and 90 % filled.
    clock->updateTime(1090);
    entry.Refresh();
    EXPECT_NEAR(entry.maskWidth(), 0.9f, 1e-5);
    EXPECT_LT(entry._timeBarFillSprite->color().g, 0.5f);
    EXPECT_TRUE(entry.RibbonShown());
    EXPECT_NE(entry._timeRemainingText->text().find("Join:"), std::string::npos);
    // After the battle of a participating guild: "Ended", a full yellow bar, no ribbon.
    Send(R"({"guild_siege_status":{"locations":[{"slot_id":1,"location_id":101,"hp":1200,"max_hp":1200,)"
         R"("data":{"id":101,"terrain":"Rock"},"users":[]}],"enemy_locations":[]}})");
    // The event still exists until 1600, yet the row already reads "Ended" because 1450 is past
    // the battle's end.
    clock->updateTime(1450);
    entry.Refresh();
    EXPECT_EQ(entry._timeRemainingText->text(), "Ended");
    // The text turns red here while the bar is yellow, so the two colours are checked separately.
    EXPECT_GT(entry._timeRemainingText->color().r, 0.5f);
    EXPECT_LT(entry._timeRemainingText->color().g, 0.5f);
    EXPECT_NEAR(entry.maskWidth(), 1.0f, 1e-5);
    EXPECT_GT(entry._timeBarFillSprite->color().g, 0.5f);
    EXPECT_FALSE(entry.RibbonShown());
    // Without an event: "Coming soon" and an empty bar.
    events.siege = nullptr;
    entry.Refresh();
    EXPECT_EQ(entry._timeRemainingText->text(), "Coming soon");
    EXPECT_NEAR(entry.maskWidth(), 0.0f, 1e-5);
    EXPECT_FALSE(entry.IsActive());
}

TEST_F(GuildEventEntriesTest, TryGoToSiegeChecksInOrder) {
    // Scene registration outlasts a single test, so it is done only if no earlier test has done
    // it.
    if (!engine::SceneManager::IsRegistered(GuildSiegeSceneController::kSceneName)) GuildSiegeScene::RegisterScene();
    Siege();
    auto& entry = Make<GuildEventEntrySiege>();
    // Locked: the lock message only.
    LockMessages locks;
    // Declared after the message sink, so it is destroyed first and the watch has ended by the
    // time the sink goes away.
    engine::Lifetime lockOwner;
    IUserMessage::SetCurrent(&locks, lockOwner.Watch());
    Player(12, 0, R"({"guild_siege_enabled":true,"feature_lock":[{"feature":"siege","level":99}]})");
    Guild(0);
    entry.TryGoToSiege();
    // A few frames pass before checking that nothing happened, as a message or a screen change
    // could come late.
    StepFrames(3);
    EXPECT_EQ(locks.texts.size(), 1u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(ToSiege(*screens));
    // Switched off: nothing at all.
    Player(12, 0, R"({"guild_siege_enabled":false})");
    entry.TryGoToSiege();
    StepFrames(3);
    EXPECT_TRUE(Messages().empty());
    // Too small a guild: the size message with the requirement.
    Player(12, 0, R"({"guild_siege_enabled":true})");
    // At least 5 members are required and the guild set above has fewer, so the check stops on
    // size.
    Send(R"({"guild_siege_status":{"min_members":5,"locations":[],"enemy_locations":[]}})");
    entry.TryGoToSiege();
    EXPECT_TRUE(StepUntil([&] { return LastMessage() == "Your Guild must have at least 5 members to participate!"; }));
    // Without this the next wait could look at a message left by the previous step.
    ClearMessages();
    // No guild: the join message, then the join popup.
    NoGuild();
    entry.TryGoToSiege();
    EXPECT_TRUE(StepUntil([&] { return LastMessage() == "Join a Guild to Participate in Sieges"; }));
    ClearMessages();
    // No event: the message, and on to the screen.
    Guild(0, R"({"user_id":8},{"user_id":9},{"user_id":10},{"user_id":11})", 5);
    events.siege = nullptr;
    entry.Refresh();
    entry.TryGoToSiege();
    EXPECT_TRUE(StepUntil([&] { return LastMessage() == "Check back later for a new Siege event!"; }));
    EXPECT_TRUE(StepUntil([&] { return ToSiege(*screens); }));
    // Still the one message from the first step: none of the later refusals goes through the lock.
    EXPECT_EQ(locks.texts.size(), 1u);
}

TEST_F(GuildEventEntriesTest, PopupOrdersActiveEntriesFirstAndClosesWithoutAGuild) {
    Guild(0);
    auto* popup = popups->Load<GuildEventsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init("Guild Events");
    popup->Show();
    // Entries are placed over several frames, so their order can be read only after this wait.
    ASSERT_TRUE(StepUntil([&] { return popup->entriesPlaced(); }));
    // Neither a rumble nor a siege: the guild entry leads.
    auto entries = popup->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->gameObject().name(), "Guild Entry");
    EXPECT_EQ(entries[1]->gameObject().name(), "Rumble Entry");
    EXPECT_EQ(entries[2]->gameObject().name(), "Siege Entry");
    // The guild is taken away only once the popup is fully open, so closing is not mixed up with
    // opening.
    ASSERT_TRUE(StepUntil([&] { return popup->IsVisible() && popup->IsTouchEnabled(); }));
    // Closing may destroy the popup, and the raw pointer would then dangle. The handle tests false
    // in that case, which counts as closed.
    const engine::Handle<GuildEventsPopup> handle(popup);
    NoGuild();
    EXPECT_TRUE(StepUntil([&] { return !handle || !handle->IsVisible(); }));
}

TEST_F(GuildEventEntriesTest, PopupWithARumbleAndASiegeKeepsTheirOrder) {
    Guild(0);
    Siege();
    // The clock stands exactly on the siege's start, which already counts as active, and inside
    // the rumble's match. Both events are in place before the popup is loaded, as it orders its
    // entries while placing them.
    clock->updateTime(1000);
    Rumble(910, 1010);
    auto* popup = popups->Load<GuildEventsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init("Guild Events");
    // Show is not called here: Init is enough to get the entries placed.
    ASSERT_TRUE(StepUntil([&] { return popup->entriesPlaced(); }));
    auto entries = popup->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->gameObject().name(), "Rumble Entry");
    EXPECT_EQ(entries[1]->gameObject().name(), "Siege Entry");
    EXPECT_EQ(entries[2]->gameObject().name(), "Guild Entry");
}

TEST_F(GuildEventEntriesTest, SiegeButtonCountsDownByPhase) {
    GuildSiegeButton::RegisterComponentType();
    engine::GameObject& object = engine::GameObject::Create("SiegeButton");
    // Added through the registered type name with empty data, the way a template would, so the
    // button has to come up with its own timer parts.
    engine::ComponentTypes::AddTo(object, GuildSiegeButton::kComponentType, nlohmann::json::object());
    auto* button = object.GetComponent<GuildSiegeButton>();
    ASSERT_NE(button, nullptr);
    // No siege is set yet, so the timer frame must be hidden.
    button->Refresh();
    EXPECT_FALSE(button->TimerFrame->activeSelf());
    Siege();
    clock->updateTime(1050);
    button->Refresh();
    EXPECT_TRUE(button->TimerFrame->activeSelf());
    // Only the start of the text is compared, since the remaining time follows it.
    EXPECT_EQ(button->TimerText->text().rfind("Join:", 0), 0u) << button->TimerText->text();
    // Past opt-in and matchmaking, the preparation phase switches the label from joining to the
    // coming siege.
    clock->updateTime(1250);
    button->Refresh();
    EXPECT_EQ(button->TimerText->text().rfind("Next Siege:", 0), 0u) << button->TimerText->text();
}

}  // namespace
}  // namespace guildtest
