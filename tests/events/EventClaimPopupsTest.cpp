// The claim and announcement popups on the popup manager, without a server: the end-reward
// routine's half-second before each popup and its wait for the claim's end, the announcement's
// page and button rules, and input they cannot use.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "events/AnnouncementPopup.h"
#include "events/EventClaimPopups.h"
#include "events/LTEManager.h"
#include "net/JsonConverter.h"
#include "records/ILimitedTimeEvents.h"
#include "records/ServiceAnnouncementData.h"
#include "records/ServiceEventData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "EventsFixture.h"

namespace {

// Records what the announcement popup marks watched.
class WatchedRecorder : public ILimitedTimeEvents {
  public:
    // The queries give empty answers, so the announcement popup finds nothing already watched and
    // no running event.
    std::vector<int> WatchedAnnouncements() const override { return {}; }
    void MarkAnnouncementWatched(int announcementID) override { marked.push_back(announcementID); }
    std::optional<int> ActiveEventForMegaQuest(int) const override { return std::nullopt; }
    int EventTimeLeft(int) const override { return 0; }
    // Kept in call order with repeats, so a popup that marks its announcement twice would show up.
    std::vector<int> marked;
};

// Puts the popup, screen and audio managers next to the events manager that the base fixture
// provides.
class EventClaimPopupsTest : public eventstest::EventsManagerTest {
  protected:
    void SetUp() override {
        eventstest::EventsManagerTest::SetUp();
        engine::GameObject& registry = engine::GameObject::Create("Registry");
        // The registry has to survive scene loads, since the managers live on it as components.
        engine::DontDestroyOnLoad(&registry);
        popups = &registry.AddComponent<PopupManager>();
        screens = &registry.AddComponent<ScreenManager>();
        audio = &registry.AddComponent<AudioManager>();
        // Each manager is registered together with its watch, and all of them before the first
        // Startup, so one that looks up another while starting finds it.
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(screens, screens->Watch());
        Managers::SetAudio(audio, audio->Watch());
        Managers::SetEvents(events, events->Watch());
        popups->Startup();
        audio->Startup();
        events->Startup();
        EventClaimTemplates::Register();
    }
    template <class T>
    T* Shown() const {
        for (Popup* popup : popups->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup)) return found;
        return nullptr;
    }
    // A missing part counts as inactive. Only the object's own flag is read, so the answer holds
    // for a popup that was initialised but not yet shown.
    static bool Active(const engine::Component* part) { return part && part->gameObject().activeSelf(); }

    // Set in SetUp and owned by the registry object, so a test must not delete them.
    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    AudioManager* audio = nullptr;
};

// Two events in their claim window (the clock reads 1000).
constexpr const char* kTwoClaimable =
    R"({"active_events":[{"id":1,"name":"First","type":2,"tracking_end_time":900,"end_time":1100,"rank":2,"event_reward":[{"tier":1,"req":{"min_rank":5}}]},)"
    R"({"id":2,"name":"Second","type":2,"tracking_end_time":900,"end_time":1100,"points":7,"event_reward":[{"tier":1}]}]})";

TEST_F(EventClaimPopupsTest, EndRewards_HalfASecondBeforeEachPopupAndTheWaitForItsEnd) {
    Send(kTwoClaimable);
    engine::RoutineHandle routine = events->StartCoroutine(events->ShowCompleteEventRewards());
    // The pause is half a second, about 30 frames. After 29 no popup may exist, and within 3 more
    // the first must be visible, so the exact frame is left open.
    StepFrames(29);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<EventClaimRewardsPopup>(), nullptr);
    EventClaimRewardsPopup* first = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (first = Shown<EventClaimRewardsPopup>()) != nullptr; }, 3));
    EXPECT_EQ(first->TitleText->text(), "First");
    // The routine waits on the popup for as long as the player leaves it open.
    StepFrames(120);
    // Two more seconds or so change nothing: the same popup is up and the second has not replaced
    // it.
    EXPECT_EQ(Shown<EventClaimRewardsPopup>(), first);
    EXPECT_TRUE(routine.IsRunning());

    // Without a transport the claim is refused: the popup still reports its end and the next follows.
    first->OnAction();
    // The first popup may take some frames to close. Without this wait the search below could find
    // it again and take it for the second.
    StepFrames(20);
    EventClaimRewardsPopup* second = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (second = Shown<EventClaimRewardsPopup>()) != nullptr; }, 60));
    EXPECT_EQ(second->TitleText->text(), "Second");
    // Closed without claiming (the back key): the routine is not left waiting either.
    second->Hide();
    ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }, 60));
    EXPECT_EQ(engine::GameObject::FindObjectOfType<EventClaimRewardsPopup>(), nullptr);
}

TEST_F(EventClaimPopupsTest, GoneEvents_EndTheirPopupsAtOnce) {
    Send(kTwoClaimable);
    // The routine is started while both events still exist and loses them before its first pause
    // ends.
    engine::RoutineHandle routine = events->StartCoroutine(events->ShowCompleteEventRewards());
    // Both events leave before their turn: each popup finds no record and hides itself.
    Send(R"({"active_events":[]})");
    // The limit leaves room for two pauses of about 30 frames each and for both popups to go away
    // by themselves.
    ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }, 200));

    auto* milestone = popups->Load<EventMilestoneCompletePopup>();
    ASSERT_NE(milestone, nullptr);
    int after = 0;
    // A null event stands for a record that is gone. The callback is set before Show, because the
    // popup then closes without any input.
    milestone->Init(nullptr);
    milestone->setOnAfterRewards([&after](EventMilestoneCompletePopup*) { ++after; });
    milestone->Show();
    ASSERT_TRUE(StepUntil([&] { return !popups->popupIsOpen(); }, 120));
    // The callback runs even though there was nothing to reward, and exactly once, so whoever
    // waits for it is released.
    EXPECT_EQ(after, 1);
}

TEST_F(EventClaimPopupsTest, Announcement_PagesButtonsAndCounter) {
    WatchedRecorder recorder;
    // The popup reports to the current instance, which is global, so the recorder is put in its
    // place for this test and taken out at the end.
    ILimitedTimeEvents::SetCurrent(&recorder);
    struct Case {
        const char* name;
        const char* json;
        // How many times Next is called after Init, so 2 leads to the third page.
        int pagesForward;
        bool prev, next, confirm, corner, counter;
        // Null means that the counter's text is not checked, as when there are no pages to count.
        const char* counterText;
        const char* buttonText;
    };
    const char* three =
        R"({"id":9,"steps":[{"sub_title":"A","description":"a"},{"sub_title":"B","description":"b"},)"
        R"({"sub_title":"C","description":"c","hide_page_count":true}],"button_text":"Sail"})";
    // A last page with a description gets the corner button, and one without gets the ordinary
    // button. A single page hides the counter but still fills in "1/1". A button text that is
    // missing or only blanks falls back to "Let's Go!".
    const Case cases[] = {
        {"one page with a description", R"({"id":9,"steps":[{"description":"news"}]})", 0, false, false, false, true, false, "1/1", "Let's Go!"},
        {"one page without one", R"({"id":9,"steps":[{"sub_title":"Only"}],"button_text":"  "})", 0, false, false, true, false, false, "1/1", "Let's Go!"},
        {"first of three", three, 0, false, true, false, false, true, "1/3", "Sail"},
        {"second of three", three, 1, true, true, false, false, true, "2/3", "Sail"},
        {"last of three hides its counter", three, 2, true, false, false, true, false, "3/3", "Sail"},
        {"no pages, no styling", R"({"id":9})", 0, false, false, true, false, false, nullptr, "Let's Go!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* popup = popups->Load<AnnouncementPopup>();
        ASSERT_NE(popup, nullptr);
        ServiceAnnouncementData data;
        ASSERT_TRUE(JsonConvert::DeserializeObject(c.json, data));
        popup->Init(data);
        // The pages are turned without showing the popup, so the checks need no frames for an
        // opening animation.
        for (int i = 0; i < c.pagesForward; ++i) popup->Next();
        EXPECT_EQ(Active(popup->prev.get()), c.prev);
        EXPECT_EQ(Active(popup->next.get()), c.next);
        EXPECT_EQ(Active(popup->confirm.get()), c.confirm);
        EXPECT_EQ(Active(popup->confirmCorner.get()), c.corner);
        EXPECT_EQ(Active(popup->pageCount.get()), c.counter);
        if (c.counterText) {
            EXPECT_EQ(popup->pageCount->text(), c.counterText);
        }
        // Both the ordinary and the corner button can carry the text, so every copy is compared
        // and not just the visible one.
        for (const auto& text : popup->confirmTexts) EXPECT_EQ(text->text(), c.buttonText);
        engine::Destroy(&popup->gameObject());
        // Destroy is deferred, so one frame is run to remove this popup before the next case loads
        // its own.
        StepFrames(1);
    }

    // Deep link 0: closing only marks it watched and hides.
    auto* popup = popups->Load<AnnouncementPopup>();
    ServiceAnnouncementData data;
    ASSERT_TRUE(JsonConvert::DeserializeObject(R"({"id":12,"steps":[{"description":"x"}],"deep_link":0})", data));
    popup->Init(data);
    popup->Show();
    // Closing is tested from the fully open state, so the test waits until the popup has finished
    // appearing.
    ASSERT_TRUE(StepUntil([&] { return popup->State == Popup::TState::Visible; }, 120));
    const TScreen before = screens->CurrentScreen();
    popup->Close();
    ASSERT_TRUE(StepUntil([&] { return !popups->popupIsOpen(); }, 120));
    // Only 12 is in the list: the popups of the cases above were destroyed without being closed
    // and marked nothing.
    EXPECT_EQ(recorder.marked, (std::vector<int>{12}));
    // With deep link 0 there is nowhere to go, so the current screen has to be the one from before
    // closing.
    EXPECT_EQ(screens->CurrentScreen(), before);
    // The recorder is a local and ends with this test, so the events manager becomes the current
    // instance again.
    ILimitedTimeEvents::SetCurrent(events);
}

}  // namespace
