// Going to an event: by its action, and for any other action by its kind, on the home screen and
// elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../ui/NavigationFixture.h"
#include "campaign/AchievementManager.h"
#include "campaign/QuestsPopup.h"
#include "events/LTEManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"

namespace {

using Strings = std::vector<std::string>;
using Shown = std::vector<std::pair<int, std::string>>;

// Answers the hero-squad lock question for the tests, which flip `unlocked` for each case. It
// starts locked.
struct SquadLock : IHeroSquadUnlock {
    bool unlocked = false;
    bool IsSquadUnlocked() const override { return unlocked; }
};

// Events 1 to 5 name an action. The rest have none, or the unknown action 7 of event 10, and so go
// by their kind. No test goes to event 12: its challenge is there so that a hero-squad challenge
// is running, and the shorter reply below omits it.
constexpr const char* kGoToEvents =
    R"({"active_events":[)"
    R"({"id":1,"type":5,"view_action":1},{"id":2,"type":2,"view_action":2},{"id":3,"type":8,"view_action":3},)"
    R"({"id":4,"type":5,"view_action":4},{"id":5,"type":9,"view_action":9},)"
    R"({"id":6,"type":10,"store_item":301},{"id":7,"type":10},)"
    R"({"id":8,"type":6,"challenge_data":{"id":80}},{"id":9,"type":2,"event_box":302},)"
    R"({"id":10,"type":6,"view_action":7,"store_item":303},{"id":11,"type":12},)"
    R"({"id":12,"type":6,"challenge_data":{"id":90,"type":3}}]})";
// The same hero-squad events while no hero-squad challenge runs.
constexpr const char* kSquadEventsWithoutChallenge =
    R"({"active_events":[{"id":6,"type":10,"store_item":301},{"id":7,"type":10}]})";

class LTEManagerGoTo : public navtest::NavigationTest {
  protected:
    // The converters are registered before the reply is read, and the managers exist before it is
    // handed over. Call this once, at the start of a test; `lte` and `quests` are null until then.
    void StartWithEvents(const char* reply = kGoToEvents) {
        JsonConverterSetup::RegisterCustomConverters();
        Start();
        engine::GameObject& object = engine::GameObject::Create("EventManagers");
        // The tests load other screens; without this the managers would go with the old scene and
        // `lte` would point at a destroyed component.
        engine::DontDestroyOnLoad(&object);
        lte = &object.AddComponent<LTEManager>();
        quests = &object.AddComponent<AchievementManager>();
        Managers::SetAchievement(quests, quests->Watch());
        IHeroSquadUnlock::SetCurrent(&squads, owner.Watch());
        Messenger::AddListener<>("GO_TO_GUILD_SIEGE", owner.Watch(), [this] { extra_.push_back("GO_TO_GUILD_SIEGE"); });
        auto tree = VyxCore::Data::JSONObject::FromText(reply, false);
        lte->OnAPIResponse(*tree);
    }

    // Returns what was broadcast since the last call and empties both lists. The siege message is
    // added after the base fixture's, so order between the two lists is not kept.
    Strings Heard() {
        Strings heard = events;
        heard.insert(heard.end(), extra_.begin(), extra_.end());
        events.clear();
        extra_.clear();
        return heard;
    }

    LTEManager* lte = nullptr;
    AchievementManager* quests = nullptr;
    SquadLock squads;
    Strings extra_;
};

TEST_F(LTEManagerGoTo, ByActionThenByKind_OnHomeAndElsewhere) {
    // Rumble and siege broadcast on Home, where no load is needed, and load their own screen from
    // elsewhere. A locked hero squad falls back to its store item, 301 for event 6, and event 7
    // has none, so nothing happens. Event 10 has both a challenge kind and store item 303, and the
    // challenge wins.
    const struct {
        const char* name;
        int event;
        TScreen on;
        bool squadUnlocked;
        Strings heard;  // broadcast, no load
        TScreen goesTo;  // None: stays
        Shown store;
    } cases[] = {
        {"arena", 1, TScreen::Home, false, {}, TScreen::PvP, {}},
        {"event map", 2, TScreen::Map, false, {}, TScreen::EventMap, {}},
        {"rumble on Home", 3, TScreen::Home, false, {"GO_TO_GUILD_WAR"}, TScreen::None, {}},
        {"rumble elsewhere", 3, TScreen::Map, false, {}, TScreen::GuildWar, {}},
        {"siege on Home", 5, TScreen::Home, false, {"GO_TO_GUILD_SIEGE"}, TScreen::None, {}},
        {"siege elsewhere", 5, TScreen::PvP, false, {}, TScreen::GuildSiege, {}},
        {"hero squad unlocked", 6, TScreen::Home, true, {}, TScreen::HeroSquad, {}},
        {"hero squad locked, its store item", 6, TScreen::Home, false, {}, TScreen::None, {{301, "event_news_popup"}}},
        {"hero squad locked, no store item", 7, TScreen::Home, false, {}, TScreen::None, {}},
        {"challenge on Home", 8, TScreen::Home, false, {"SHOW_CHALLENGES 8"}, TScreen::None, {}},
        {"challenge elsewhere", 8, TScreen::Map, true, {"SHOW_CHALLENGES 8"}, TScreen::None, {}},
        {"store item", 9, TScreen::Map, false, {}, TScreen::None, {{302, "event_news_popup"}}},
        {"unknown action, a challenge before its store item", 10, TScreen::Home, false, {"SHOW_CHALLENGES 10"},
         TScreen::None, {}},
        {"nothing to go to", 11, TScreen::Home, true, {}, TScreen::None, {}},
        {"not active", 42, TScreen::Home, true, {}, TScreen::None, {}},
    };
    StartWithEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case starts on the screen the one before ended on, so it navigates only when that
        // differs.
        if (screens->CurrentScreen() != c.on) GoTo(c.on);
        // The result is dropped on purpose: this clears whatever the navigation above broadcast,
        // so that only GoToEvent is heard below.
        Heard();
        store.shown.clear();
        squads.unlocked = c.squadUnlocked;
        // The first string is handed on to the store, and comes back as the second half of each
        // entry in `store.shown`.
        lte->GoToEvent(c.event, {"event_news_popup", "", -1});
        EXPECT_EQ(store.shown, c.store);
        // With no screen to go to, the case ends here, with its broadcasts compared and no load
        // begun.
        if (c.goesTo == TScreen::None) {
            EXPECT_EQ(Heard(), c.heard);
            EXPECT_FALSE(screens->IsLoading());
            continue;
        }
        // Checked before stepping, while only the start of the transition has been announced.
        // `heard` is not used for these cases.
        EXPECT_EQ(Heard(), Strings{"SCREEN_TRANSITION_OUT"});
        ASSERT_TRUE(StepUntilLoaded());
        EXPECT_EQ(screens->CurrentScreen(), c.goesTo);
    }
}

TEST_F(LTEManagerGoTo, HeroSquadEvent_WithoutARunningSquadChallengeTakesItsOtherWaysIn) {
    const struct {
        const char* name;
        int event;
        Shown store;
    } cases[] = {
        {"its store item", 6, {{301, "event_news_popup"}}},
        {"no store item: nothing", 7, {}},
    };
    StartWithEvents(kSquadEventsWithoutChallenge);
    // The precondition for both cases: with a squad challenge running, event 6 would lead to the
    // HeroSquad screen.
    ASSERT_EQ(lte->CurrentHeroSquadEvent(), nullptr);
    GoTo(TScreen::Home);
    // Unlocked, so the lock cannot be the reason that the squad screen is not opened; only the
    // missing challenge is left.
    squads.unlocked = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Heard();
        store.shown.clear();
        lte->GoToEvent(c.event, {"event_news_popup", "", -1});
        EXPECT_EQ(store.shown, c.store);
        EXPECT_FALSE(screens->IsLoading());
        EXPECT_EQ(screens->CurrentScreen(), TScreen::Home);
    }
}

TEST_F(LTEManagerGoTo, Quests_TheQuestsPopupWithNothingHighlighted) {
    StartWithEvents();
    GoTo(TScreen::Home);
    // Event 4 has the quests action. The empty argument names no store source, as no store item is
    // involved.
    lte->GoToEvent(4, {});
    EXPECT_FALSE(screens->IsLoading());
    // The popup is looked up only after these frames, which give it time to be created and become
    // visible.
    StepFrames(60);
    QuestsPopup* popup = engine::GameObject::FindObjectOfType<QuestsPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVisible());
    // -1 means that no quest is highlighted.
    EXPECT_EQ(popup->HighlightedQuest(), -1);
}

}  // namespace
