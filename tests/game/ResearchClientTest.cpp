// Research in the running client over the fixture's "init": the pods' states and drawing, the
// research popup's drop rules, prices, instant and ad-locked flows, the progress popup's items,
// ad offers and price, and the complete popup's reveal; each popup drawn to a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardFilterPopup.h"
#include "core/LocalizationPackage.h"
#include "core/Managers.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "game/Screenshots.h"
#include "heroes/ResearchCompletePopup.h"
#include "heroes/ResearchPopup.h"
#include "heroes/ResearchProgressPopup.h"
#include "heroes/ResearchScreen.h"
#include "heroes/ResearchTemplates.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "platform/RecordingRewardedVideo.h"
#include "records/Combo.h"
#include "records/ServiceCardData.h"
#include "records/ServiceItemData.h"
#include "responses/CardResponses.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"
#include "support/TempDir.h"
#include "ui/CallToActionPopup.h"
#include "ui/MessagePopup.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/SliderPopup.h"
#include "ui/TScreenNames.h"

namespace {

using Status = ResearchSlot::ResearchStatus;

// A tutorial that is running and reacts to nothing.
class RunningTutorial : public ITutorialNavigation {
  public:
    bool IsActive() const override { return true; }
    bool IsVisible() const override { return false; }
    // Keeps the name and answers false, so a test can look up afterwards which events were raised;
    // the progress popup's test searches the list for "researchProgressOpened".
    bool EventTriggered(std::string_view name) override {
        events.emplace_back(name);
        return false;
    }
    std::vector<std::string> events;
};

// Fixture for the tests below. It adds to the client fixture a recording video player, a small
// English term list and helpers that feed managers, drag cards and wait on popups. GoogleTest
// builds a new fixture object per test, so the fields start from their initial values each time.
class ResearchClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards. The
        // platform then owns the recorder, and video_ only borrows it until TearDown replaces it.
        video_ = video.get();
        platform::RewardedVideo::SetCurrent(std::move(video));
        auto parsed = LanguageSource::Parse(
            R"({"name":"English","code":"en","terms":{"Messages/Combo Learned Message":"Already learned",)"
            R"("Messages/No Combo Message":"No combo","Messages/Select Cards to Combo Message":"Pick two",)"
            R"("UI Text/Research":"Research","UI Text/Research_Ready":"Ready!"}})",
            "research test");
        // Stops the set-up before the next line would dereference an empty result.
        ASSERT_TRUE(parsed);
        // The same shared pointer goes into the package and stays in terms_, because TearDown
        // needs it to take exactly this source out again.
        terms_ = std::make_shared<const LanguageSource>(*parsed);
        LocalizationPackage::Instance().AddSource(terms_);
    }
    // Undoes SetUp in front of the base class's own TearDown: the term source and the video player
    // are set through static calls and would outlive the fixture object otherwise.
    void TearDown() override {
        LocalizationPackage::Instance().RemoveSource(terms_);
        platform::RewardedVideo::SetCurrent(nullptr);
        ClientFixture::TearDown();
    }

    // The home screen, then the research screen with its pods.
    void BootToResearch() {
        // A failed ASSERT leaves only the function it stands in, and it needs a void return type;
        // that is why the waiting helpers here return void.
        BootHome();
        ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Research));
        ASSERT_TRUE(RunUntil([this] { return Screen() && !Managers::Screen()->IsLoading(); }));
        // A finished load is not enough: the tests click pods right away, so the boot also waits
        // until the screen manager lets touches through.
        ASSERT_TRUE(RunUntil([] { return Managers::Screen()->TouchEnabled(); }));
        // Drops the requests made during the start-up, so that what RequestsFor finds later was
        // sent by the test's own steps.
        server_->ClearRequests();
    }
    static ResearchSceneController* Screen() {
        return engine::GameObject::FindObjectOfType<ResearchSceneController>();
    }
    // Slots count from 1 while the Pods list counts from 0: Pod(3) reads Pods[2]. The slot must be
    // at least 1, since 0 would become a huge index after the cast, and the research screen must
    // exist.
    static ResearchSlot& Pod(int slot) { return *Screen()->Pods[static_cast<std::size_t>(slot - 1)]; }
    // The scene path of a pod, for clicks and label lookups by path; PodPath(2) ends in
    // "Pods/Pod2".
    static std::string PodPath(int slot) { return "/ResearchSceneController/Pods/Pod" + std::to_string(slot); }

    // Hands a manager JSON text through the same OnAPIResponse entry that takes a reply, so a test
    // can set state without a request. The text must parse, because the result is dereferenced at
    // once.
    static void Feed(GameManager& manager, const std::string& text) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(text, false));
    }
    static std::int64_t Now() { return Managers::GameTime()->seconds(); }
    // The player's task list: one research of the recipe per slot, ending that many seconds from now.
    static void Researching(std::vector<std::tuple<int, int, int, std::int64_t>> tasks) {
        // Example: {{2, 103, 101, 90}} gives one task in slot 2 with the ids 103 and 101, begun
        // 100 s ago and ending 90 s from now. A left of 0 ends exactly now. The index starts at 20
        // and rises by one per entry, so tasks in one list stay distinct.
        std::string list;
        int index = 20;
        for (const auto& [slot, card1, card2, left] : tasks) {
            if (!list.empty()) list += ",";
            list += R"({"task_type":1,"task_index":)" + std::to_string(index++) + R"(,"slot_index":)" +
                    std::to_string(slot) + R"(,"task_id_1":)" + std::to_string(card1) + R"(,"task_id_2":)" +
                    std::to_string(card2) + R"(,"start_time":)" + std::to_string(Now() - 100) +
                    R"(,"end_time":)" + std::to_string(Now() + left) + "}";
        }
        // An empty vector still sends a "user_tasks" array, an empty one. The tests use that to
        // clear the slots, and use a new list to replace the researches of the one before.
        Feed(*Managers::Player(), R"({"user_tasks":[)" + list + "]}");
    }
    // Renders the requests of one kind as text: fields are joined with "&", requests with " | ".
    // An equality check on the result therefore proves the values, their order and that exactly
    // one request went out.
    static std::string Sent(const fixture::FixtureServer& server, const std::string& message,
                            const std::vector<std::string>& fields) {
        std::string out;
        for (const auto& request : server.RequestsFor(message)) {
            if (!out.empty()) out += " | ";
            std::string one;
            for (const auto& field : fields) {
                if (!one.empty()) one += "&";
                // A field the request lacks shows as "?", so the failed comparison names the
                // missing field instead of throwing.
                one += field + "=" + request.FormValue(field).value_or("?");
            }
            out += one;
        }
        return out;
    }
    template <class T>
    static T* Visible() {
        // Returns the first visible popup whose dynamic type is T or derives from it, or null. The
        // pointer is borrowed; look it up again after a popup may have closed.
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* typed = dynamic_cast<T*>(popup)) return typed;
        return nullptr;
    }
    static std::string ShownMessage() {
        auto* message = Visible<MessagePopup>();
        return message && message->Message ? message->Message->text() : std::string("<none>");
    }
    void CloseMessages() {
        // Closes messages one at a time, since another may become visible when one hides. The wait
        // compares addresses, so it ends both when nothing is left and when a different message
        // has taken its place.
        while (MessagePopup* message = Visible<MessagePopup>()) {
            message->Hide();
            ASSERT_TRUE(RunUntil([message] { return Visible<MessagePopup>() != message; }));
        }
    }
    // The research popup for the slot, as the screen opens it: hidden, set up, shown.
    void Reopen(ResearchPopup& popup, int slot) {
        // A popup that is already hidden is not hidden again. For one still up, the wait keeps the
        // set-up below from running while the hide is in progress.
        if (popup.State != Popup::TState::Hidden) {
            popup.Hide();
            ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Hidden; }));
        }
        // The slot goes in before Init and Show, so both run with the new slot number.
        popup.Index(slot);
        popup.Init();
        popup.Show();
        // Visible alone is too early for a drop, so touch has to be enabled as well.
        ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Visible && popup.IsTouchEnabled(); }));
    }
    // A library card with that id dragged over the slot (0: over neither) and let go.
    bool DropOn(ResearchPopup& popup, int cardID, int slot) {
        // The parent of the dragged cards is made on the first drop and shared by the later drops
        // of the same test.
        if (!hand_) hand_ = &engine::GameObject::Create("DraggedCards");
        auto data = std::make_shared<ServiceCardData>();
        data->CardID = cardID;
        // Each dragged card gets a unit index of its own, counting up from 900, so two drops of
        // the same card id are still different units.
        data->UnitIndex = UnitIndex::FromRaw(nextUnit_++);
        CardView* card = CardView::instantiateCard(data, CardView::CardStatus::offScreen, 0, hand_);
        card->CardID(cardID);
        // The drop target is decided by where the card is when the drag ends, so it is put right
        // on the slot's position, or at y = -6 for a drop that should hit neither slot.
        card->transform().SetPosition(slot == 0   ? engine::Vector3{0, -6, 0}
                                      : slot == 1 ? popup.CardSlot1->transform().position()
                                                  : popup.CardSlot2->transform().position());
        const bool accepted = popup.OnDeckDragEnd(*popup.LibraryNew, 0, *card);
        // An accepted drop blocks touches for a while, and the next drop has to wait for that. The
        // check is an EXPECT because this function returns a bool, which a fatal assertion does
        // not allow.
        if (accepted) { EXPECT_TRUE(RunUntil([&popup] { return popup.IsTouchEnabled(); }, 200)); }
        return accepted;
    }
    // Slot 1 gets 101, slot 2 gets 103: a pair whose recipe nobody has learned.
    void FillPair(ResearchPopup& popup) {
        // The order matters to the callers: they expect the requests to carry card1=101 and
        // card2=103. The second drop prints the shown message on failure, because a refusal
        // explains itself there.
        ASSERT_TRUE(DropOn(popup, 101, 1));
        ASSERT_TRUE(DropOn(popup, 103, 2)) << "message " << ShownMessage();
    }
    template <class P>
    void WaitShown(P& popup) {
        ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Visible; }));
    }
    template <class P>
    void WaitHidden(P& popup) {
        ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Hidden; }));
    }
    std::vector<std::string> Drawn(const Screenshots& shots) {
        std::vector<std::string> drawn;
        // Cuts the first four characters off the file's stem and leaves the popup's name, which
        // the tests search for. A stem shorter than four characters would make substr throw.
        for (const auto& file : shots.written()) drawn.push_back(file.stem().string().substr(4));
        // With the environment variable set, the pictures are also copied to the directory it
        // names, replacing files of the same name from an earlier run. Without it they stay in the
        // temporary directory.
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS"))
            std::filesystem::copy(pictures_.path() / "shots", keep,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        return drawn;
    }

    // Borrowed from the platform's current video player; usable between SetUp and TearDown.
    platform::RecordingRewardedVideo* video_ = nullptr;
    engine::GameObject* hand_ = nullptr;
    int nextUnit_ = 900;
    // Held for TearDown, which removes the source by this pointer.
    std::shared_ptr<const LanguageSource> terms_;
    testsupport::TempDir pictures_;
};

TEST_F(ResearchClient, Pods_InitsResearchStateThenEachStatusBySlotsPlatformAndSwitch) {
    BootToResearch();
    // "init": a research of (1003, 1017) in slot 1 with an hour left, two slots, the ad pod switched on.
    EXPECT_EQ(Pod(1).Status(), Status::InProgress);
    Pod(1).Refresh();
    // The remaining time is not exactly 3600, because the clock may have moved while the client
    // booted. The two checks accept 3501 to 3600 s, and the expected label is worked out from the
    // value read here.
    const auto left = Managers::Combo()->GetResearchTimeLeft(1);
    ASSERT_GT(left, 3500);
    ASSERT_LE(left, 3600);
    // Pads to two digits: 7 becomes "07", 42 stays "42".
    const auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // The full hour needs its own text because the other branch writes a fixed "00:" for the
    // hours. 3599 s gives "00:59:59".
    EXPECT_EQ(engine::Ui::LabelText(PodPath(1) + "/Speedup/TimeText").value_or(""),
              left == 3600 ? std::string("01:00:00") : "00:" + two(left / 60 % 60) + ":" + two(left % 60));
    EXPECT_EQ(Pod(1).PodAnimator->currentState(), "ResearchInProgress");
    EXPECT_EQ(Pod(2).Status(), Status::Empty);
    EXPECT_EQ(Pod(2).StatusButton->spriteName(), ResearchSlot::kOpenButton);
    EXPECT_EQ(Pod(2).StatusText->text(), "Research");
    EXPECT_EQ(Pod(3).Status(), Status::Empty) << "the ad pod on an ads platform";

    // The table's pods hang under a root of their own, so they are built fresh per row and leave
    // the screen's three pods alone.
    engine::GameObject& root = engine::GameObject::Create("TestPods");
    // One row of player state and the pod that should result: slots goes in as max_research_slots,
    // adSwitch as ad_research_tube_enabled, and ads picks the platform.
    struct Case {
        const char* why;
        int index;
        int slots;
        bool ads;
        bool adSwitch;
        std::int64_t left;  // below 0: no research in the slot
        Status status;
        const char* button;
    };
    // A pod is open when its index is within the slots. Index 3 with 2 slots is beyond them and
    // opens only with both the ads platform and the switch; either one missing locks it. A
    // research in the slot decides between running and complete, and 0 s left already counts as
    // complete.
    const Case cases[] = {
        {"within the slots", 2, 2, false, false, -1, Status::Empty, ResearchSlot::kOpenButton},
        {"beyond, ads and switch", 3, 2, true, true, -1, Status::Empty, ResearchSlot::kOpenButton},
        {"beyond, ads, no switch", 3, 2, true, false, -1, Status::Locked, ResearchSlot::kGreyButton},
        {"beyond, no ads, switch", 3, 2, false, true, -1, Status::Locked, ResearchSlot::kGreyButton},
        {"beyond one slot", 2, 1, false, false, -1, Status::Locked, ResearchSlot::kGreyButton},
        {"running", 1, 2, false, false, 90, Status::InProgress, ResearchSlot::kGreyButton},
        {"time used up", 1, 2, false, false, 0, Status::Complete, ResearchSlot::kReadyButton},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Android stands for the platform with ads, LinuxPlayer for the one without.
        engine::Application::SetPlatform(c.ads ? engine::RuntimePlatform::Android : engine::RuntimePlatform::LinuxPlayer);
        Feed(*Managers::Player(), R"({"user_data":{"user_id":100001,"max_research_slots":)" + std::to_string(c.slots) +
                                      R"(},"config_data":{"ad_research_tube_enabled":)" + (c.adSwitch ? "1" : "0") +
                                      "}}");
        if (c.left < 0)
            Researching({});
        else
            Researching({{c.index, 103, 101, c.left}});
        // A running number keeps the names apart, Pod1 to Pod7, as the pods of earlier rows are
        // still under the same root.
        const std::string name = "Pod" + std::to_string(++made);
        ResearchSlot& pod = researchtemplates::Pod(root, name.c_str(), {}, c.index);
        pod.Refresh();
        EXPECT_EQ(pod.Status(), c.status);
        EXPECT_EQ(pod.StatusButton->spriteName(), c.button);
        // The three parts follow from the status: the lock shows only when locked, and the
        // countdown takes the place of the status text while a research runs.
        EXPECT_EQ(pod.Lock->gameObject().activeSelf(), c.status == Status::Locked);
        EXPECT_EQ(pod.Speedup->activeSelf(), c.status == Status::InProgress);
        EXPECT_EQ(pod.StatusText->gameObject().activeSelf(), c.status != Status::InProgress);
        if (c.status == Status::Complete) { EXPECT_EQ(pod.StatusText->text(), "Ready!"); }
        if (c.status == Status::Locked) { EXPECT_EQ(pod.PodAnimator->currentState(), "Locked"); }
    }
    // The platform is global state and the last row leaves it on LinuxPlayer, so it is put back to
    // the ads platform here.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

TEST_F(ResearchClient, Pods_CountdownEdgeFallbackAndDoors) {
    BootToResearch();
    ResearchSlot& pod = Pod(2);
    struct Countdown {
        std::int64_t left;
        const char* text;
    };
    // Times under an hour read as hours, minutes and seconds. 2 * 86400 + 3 * 3600 = 183600 s
    // shows days and hours instead.
    for (const Countdown& c : {Countdown{90, "00:01:30"}, Countdown{2 * 86400 + 3 * 3600, "2d 3h"}}) {
        SCOPED_TRACE(c.text);
        Researching({{2, 103, 101, c.left}});
        pod.Refresh();
        EXPECT_EQ(pod.TimeText->text(), c.text);
    }
    // The countdown runs on from the game clock: a second later it reads one second less.
    Researching({{2, 103, 101, 90}});
    pod.Refresh();
    // Moves the clock by hand and does not call Refresh: the pod has to pick up the 89 s by itself
    // within the 200-step limit.
    Managers::GameTime()->updateTime(Now() + 1);
    ASSERT_TRUE(RunUntil([&pod] { return pod.TimeText->text() == "00:01:29"; }, 200));

    const float full = researchtemplates::kBarWidth;
    // Read once before the loop, as the fixed origin from which the edge's position is measured.
    const float maskX = pod.ProgressMask->transform().localPosition().x;
    struct Edge {
        float p;
        bool shown;
        float width;
    };
    // The argument is the finished share and the mask covers the rest: 0.05 leaves 95 % of the
    // width, 0.5 leaves half. Values outside 0 to 1 are clamped, so 1.5 gives width 0 and -1 the
    // full width. The edge shows in the middle and is hidden at 0.05 and 0.95, near the ends.
    for (const Edge& e : {Edge{0.05f, false, full * 0.95f}, Edge{0.5f, true, full * 0.5f},
                          Edge{0.95f, false, full * 0.05f}, Edge{1.5f, false, 0}, Edge{-1, false, full}}) {
        SCOPED_TRACE(e.p);
        pod.ResizeMaskAndMoveEdge(e.p);
        EXPECT_EQ(pod.ProgressEdge->gameObject().activeSelf(), e.shown);
        EXPECT_NEAR(pod.ProgressMask->maskSize().x, e.width, 1e-4);
        if (e.shown) { EXPECT_NEAR(pod.ProgressEdge->transform().localPosition().x, maskX - full * 0.5f, 1e-4); }
    }
    // A slot without research times measures against 3600 s; a full time of 0 draws a full bar.
    Feed(*Managers::Combo(), R"({"research_times_slot":[{"slot_index":1,"research_times":{}}]})");
    // Slot 2 is absent from the times, so 1800 of the fallback's 3600 s are left and the mask
    // covers half. Slot 1 is listed with no times, which makes its full time 0; its mask must come
    // out as 0 and not as a division by zero.
    Researching({{2, 103, 101, 1800}, {1, 103, 101, 1800}});
    pod.Refresh();
    EXPECT_NEAR(pod.ProgressMask->maskSize().x, full * 0.5f, 1e-4) << "1800 s left of the fallback 3600";
    Pod(1).Refresh();
    EXPECT_NEAR(Pod(1).ProgressMask->maskSize().x, 0, 1e-4) << "a full time of 0";
    EXPECT_EQ(Pod(1).Status(), Status::InProgress);

    // The doors: with no callback a routine ends silently; with one it hands over the pod.
    pod.CloseDoor();
    ASSERT_TRUE(RunUntil([&pod] { return pod.PodAnimator->currentState() == "ResearchInProgress"; }, 400));
    ResearchSlot* opened = nullptr;
    // The lambda writes to a local by reference, so the wait below has to see the callback before
    // that local could go out of scope.
    pod.OpenDoor([&opened](ResearchSlot& p) { opened = &p; });
    ASSERT_TRUE(RunUntil([&opened] { return opened != nullptr; }, 400));
    EXPECT_EQ(opened, &pod);
    pod.OpenDoor();
    ASSERT_TRUE(RunUntil([&pod] { return pod.PodAnimator->currentState() == "Empty"; }, 400));

    // The badge: slot 2's research running out lights it without any event.
    engine::GameObject& holder = engine::GameObject::Create("Badge");
    Researching({{2, 103, 101, 2}});
    // A long mastery keeps the badge off until slot 2's countdown reaches 0.
    const std::string tasks = R"({"user_tasks":[{"task_type":1,"task_index":40,"slot_index":2,"task_id_1":103,)"
                              R"("task_id_2":101,"end_time":)" + std::to_string(Now() + 2) +
                              R"(},{"task_type":3,"task_index":41,"slot_index":0,"task_id_1":4100,"end_time":)" +
                              std::to_string(Now() + 100000) + "}]}";
    Feed(*Managers::Player(), tasks);
    auto& badge = holder.AddComponent<ResearchCompleteNotification>();
    engine::GameObject& shown = engine::GameObject::Create("Shown", &holder);
    // The badge object must be set before Refresh, which switches it on or off.
    badge.Badge = &shown;
    badge.Refresh();
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(badge.researchPending());
    // One second past the research's end, with the mastery still far from done, so only the
    // research can light the badge. Refresh is not called again.
    Managers::GameTime()->updateTime(Now() + 3);
    ASSERT_TRUE(RunUntil([&shown] { return shown.activeSelf(); }, 400));
}

// A pod draws its brew while it holds a task: from the door's closing, tinted ready once done, gone
// while the door opens on the card and while the pod is empty or locked.
TEST_F(ResearchClient, Pods_TheBrewShowsWhileThePodHoldsATask) {
    BootToResearch();
    // Reaches the brew through the pod's PodAnimatorExits component. It is dereferenced unchecked,
    // so the pod must carry that component and have a brew set.
    const auto brew = [](const ResearchSlot& pod) -> const engine::SpriteView& {
        return *pod.gameObject().GetComponent<PodAnimatorExits>()->Brew;
    };
    // The condition is false on its first check and true on its second, so RunUntil cannot return
    // at once and the animator's change has time to reach the brew.
    const auto step = [this] {
        int frames = 0;
        ASSERT_TRUE(RunUntil([&frames] { return ++frames > 1; }));
    };
    step();
    // The start-up's research in slot 1 and its running mastery; slot 2 is empty.
    EXPECT_TRUE(brew(Pod(1)).gameObject().activeSelf());
    EXPECT_TRUE(brew(*Screen()->MasteryPod).gameObject().activeSelf());
    EXPECT_FALSE(brew(Pod(2)).gameObject().activeSelf());
    struct Case {
        const char* state;
        bool shown;
        bool ready;
    };
    // Nine animator states: the brew is hidden in three of them, and of the six that show it, the
    // two complete ones use the ready tint.
    const Case cases[] = {{"Locked", false, false},         {"Empty", false, false},
                          {"StartResearch", true, false},   {"ResearchInProgress", true, false},
                          {"ResearchComplete", true, true}, {"RevealCard", false, false},
                          {"StartMastery", true, false},    {"MasteryInProgress", true, false},
                          {"MasteryComplete", true, true}};
    ResearchSlot& pod = Pod(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The state is played straight on the animator while slot 2 has no task, so the brew is
        // seen to follow the animator state and not the task list.
        pod.PodAnimator->Play(c.state);
        step();
        ASSERT_EQ(brew(pod).gameObject().activeSelf(), c.shown);
        // The tint matters only while the brew can be seen, so hidden states stop here.
        if (!c.shown) continue;
        const engine::Color want = c.ready ? PodAnimatorExits::kReady : PodAnimatorExits::kBrewing;
        EXPECT_EQ(brew(pod).color().g, want.g);
    }
}

TEST_F(ResearchClient, ResearchPopup_DropRulesMessagesTabsAndGemIcons) {
    BootToResearch();
    ASSERT_TRUE(engine::Ui::Click(PodPath(2)));
    ResearchPopup& popup = *Screen()->researchPopup();
    WaitShown(popup);
    EXPECT_EQ(popup.Index(), 2);
    EXPECT_FALSE(popup.isAdLocked());

    // The tabs: deck, the inventory outside the deck, all cards; one card per card id each.
    for (const auto& [key, count] : {std::pair{"deck", 3}, std::pair{"inventory", 3}, std::pair{"allcards", 3}}) {
        SCOPED_TRACE(key);
        // PopupTabs maps a key to a tab index, and SelectTab refills the library, whose count is
        // read right after. The loop ends on "allcards", which the drops below work with.
        popup.SelectTab(popup.PopupTabs.at(key));
        EXPECT_EQ(popup.LibraryNew->Count(), count);
    }
    EXPECT_EQ(popup.PopupTabs.at("deck"), 0);
    EXPECT_EQ(popup.PopupTabs.at("inventory"), 1);
    EXPECT_EQ(popup.PopupTabs.at("allcards"), 2);

    const auto drop = [this, &popup](int cardID, int slot) { return DropOn(popup, cardID, slot); };
    // The ids of both slots as a pair, with 0 for an empty slot.
    const auto slotted = [&popup] {
        return std::pair{popup.cardInSlot1() ? popup.cardInSlot1()->CardID() : 0,
                         popup.cardInSlot2() ? popup.cardInSlot2()->CardID() : 0};
    };
    // Taken before the drops. DropOn makes new card views instead of taking them out of the
    // library, so the two cards that replace mode sends back raise the count by 2, from 3 to 5.
    const int libraryBefore = popup.LibraryNew->Count();
    EXPECT_TRUE(drop(101, 1));
    EXPECT_EQ(slotted(), std::pair(101, 0));
    EXPECT_TRUE(drop(103, 1)) << "slot 1 is taken: the card goes to slot 2";
    EXPECT_EQ(slotted(), std::pair(101, 103));
    EXPECT_TRUE(popup.ResearchButtons[0]->activeSelf());
    EXPECT_FALSE(popup.DisabledResearchButtons[0]->activeSelf());
    // With both slots full, a further drop starts a new pair: slot 2 keeps the new card and slot 1
    // becomes empty, which also takes the research button away.
    EXPECT_TRUE(drop(102, 2)) << "replace mode";
    EXPECT_EQ(slotted(), std::pair(0, 102)) << "both old cards went back to the library";
    EXPECT_EQ(popup.LibraryNew->Count(), libraryBefore + 2);
    EXPECT_FALSE(popup.ResearchButtons[0]->activeSelf());

    struct Refusal {
        const char* why;
        int slotted;
        int dropped;
        const char* message;
    };
    // The second row is the only one that needs a task running. It stays in place for the third
    // row too, where the pair 102 and 103 has no recipe anyway.
    const Refusal refusals[] = {
        {"the combo is owned", 102, 101, "Already learned"},
        {"the combo is under research in another pod", 103, 101, "Already learned"},
        {"no recipe", 102, 103, "No combo"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.why);
        if (r.slotted == 103) Researching({{1, 103, 101, 500}});
        // Reopening empties both slots, so each row starts with one known card in slot 2.
        Reopen(popup, 2);
        ASSERT_TRUE(drop(r.slotted, 2));
        // A refused drop returns false and leaves the card already in slot 2 where it is.
        EXPECT_FALSE(drop(r.dropped, 1));
        EXPECT_EQ(slotted(), std::pair(0, r.slotted));
        // The message comes up some frames after the refusal, so the text is waited for.
        EXPECT_TRUE(RunUntil([&r] { return ShownMessage() == r.message; }, 200)) << ShownMessage();
        CloseMessages();
        // The next row can drag again only after the message has closed and the popup takes
        // touches.
        ASSERT_TRUE(RunUntil([&popup] { return popup.IsTouchEnabled(); }, 200));
    }
    EXPECT_FALSE(drop(101, 0)) << "over neither slot";
    // Replaces the task list, so 101 and 103 are no longer under research and the price rows below
    // can pair them.
    Researching({{3, 1003, 1017, 500}});

    // The pair's time and price; a one-digit price puts the gem icons at 1.31, two digits at 1.15.
    struct Price {
        int seconds;
        int price;
        float iconX;
    };
    for (const Price& p : {Price{3300, 9, 1.31f}, Price{3600, 10, 1.15f}}) {
        SCOPED_TRACE(p.price);
        // Both keys get the same time, so the expected result does not depend on which of them
        // applies to the pair. The times are fed before Reopen, which sets the popup up with them.
        Feed(*Managers::Combo(), R"({"research_times_slot":[{"slot_index":2,"research_times":{"1":)" +
                                     std::to_string(p.seconds) + R"(,"2":)" + std::to_string(p.seconds) + "}}]}");
        Reopen(popup, 2);
        ASSERT_TRUE(drop(101, 1));
        ASSERT_TRUE(drop(103, 2));
        EXPECT_EQ(popup.instantResearchCost(), p.price);
        EXPECT_EQ(popup.InstantResearchCostTexts[0]->text(), std::to_string(p.price));
        EXPECT_FLOAT_EQ(popup.InstantResearchCostIcons[0]->transform().localPosition().x, p.iconX);
        // 3300 s is 55 minutes and 3600 s a full hour. These two also sit on either side of the
        // step from one digit to two in the price.
        EXPECT_EQ(popup.ResearchTimeTexts[0]->text(), p.seconds == 3300 ? "00:55:00" : "01:00:00");
        EXPECT_TRUE(popup.InstantResearchButton->activeSelf());
    }
    // An incomplete pair starts nothing.
    Reopen(popup, 2);
    popup.StartResearch();
    EXPECT_TRUE(RunUntil([] { return ShownMessage() == "Pick two"; }, 200));
    // Depending on the frame, the popup is either back on screen or still waiting in the queue;
    // both count as coming back.
    EXPECT_TRUE(popup.IsVisible() || Managers::Popup()->IsQueued(&popup)) << "it comes back after the message";
}

TEST_F(ResearchClient, ResearchPopup_FilterButtonFiltersTheLibraryAndASlottedCardClearsIt) {
    BootToResearch();
    ASSERT_TRUE(engine::Ui::Click(PodPath(2)));
    ResearchPopup& popup = *Screen()->researchPopup();
    WaitShown(popup);
    engine::GameObject* button = popup.gameObject().Find("BottomPanel/FilterButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([] { return Visible<CardFilterPopup>() != nullptr; }));
    CardFilterPopup& filter = *Visible<CardFilterPopup>();
    // The popup keeps hold of the filter it opened, the same object that is visible.
    EXPECT_EQ(popup.filterPopup(), &filter);
    EXPECT_EQ(filter.ViewType(), FilterViewType::Archive);
    // One rarity on: the library takes the filter.
    ASSERT_FALSE(filter.Rarities.empty());
    // Switching the toggle is not enough: the library gets the filter through ApplyFilter, which
    // also hides the filter popup.
    filter.Rarities.front()->SetIsOn(true);
    filter.ApplyFilter();
    ASSERT_TRUE(RunUntil([&filter] { return filter.State == Popup::TState::Hidden; }));
    ASSERT_NE(popup.LibraryNew->CardFilter(), nullptr);
    EXPECT_FALSE(popup.LibraryNew->CardFilter()->Rarities.empty());
    EXPECT_EQ(filter.State, Popup::TState::Hidden) << "kept, not destroyed";
    // A card taken into a tube clears it.
    ASSERT_TRUE(DropOn(popup, 101, 1));
    // Clearing empties the filter's rarities but leaves a filter object in place, so the pointer
    // is still expected to be set.
    ASSERT_NE(popup.LibraryNew->CardFilter(), nullptr);
    EXPECT_TRUE(popup.LibraryNew->CardFilter()->Rarities.empty());
}

TEST_F(ResearchClient, ResearchPopup_StartSendsResearchComboAndInstantAsksGemsOnce) {
    BootToResearch();
    // Created before the popup opens, so that its appearance can be drawn.
    Screenshots shots(Engine(), pictures_.path() / "shots");
    ASSERT_TRUE(engine::Ui::Click(PodPath(2)));
    ResearchPopup& popup = *Screen()->researchPopup();
    WaitShown(popup);
    const auto fill = [this, &popup] { FillPair(popup); };
    fill();
    // The picture has to be finished while the popup is still up, since StartResearch moves on
    // from it.
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    popup.StartResearch();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("researchCombo").empty(); }));
    EXPECT_EQ(Sent(*server_, "researchCombo", {"card1", "card2", "slot_index"}), "card1=101&card2=103&slot_index=2");
    // The reply's task (slot 1 in the fixture's reply) is the player's list now; the pod closes its door.
    ASSERT_TRUE(RunUntil([] {
        const auto recipe = Managers::Combo()->GetResearchedCombo(1);
        return recipe && recipe->resultCardID == 4102;
    }));

    // The instant research: the gem question once per popup, then straight through. The started
    // research is replaced so that the pair stays researchable.
    Researching({{3, 1003, 1017, 500}});
    std::vector<int> instant;
    // Stores three numbers per call: card 1, card 2 and slot. After round r the list holds 3 * (r
    // + 1) entries, and the slot sits at 3r + 2, so at 2 and then at 5. The callback only records.
    popup.SetOnInstantResearch([&instant](int card1, int card2, int slot) { instant.insert(instant.end(), {card1, card2, slot}); });
    // Both rounds use the same popup object, so a confirmation given in round 0 has to survive the
    // hide and reopen before round 1.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Reopen(popup, 2);
        fill();
        popup.InstantResearch();
        if (round == 0) {
            ASSERT_TRUE(RunUntil([] { return Visible<RechargePopup>() != nullptr; }, 200))
                << "the first instant research asks";
            RechargePopup* confirm = Visible<RechargePopup>();
            EXPECT_EQ(confirm->Cost, popup.instantResearchCost());
            // Nothing may start while the question is still open.
            EXPECT_TRUE(instant.empty());
            confirm->Confirm();
            // The confirmed action runs once the question has hidden.
            ASSERT_TRUE(RunUntil([&instant, round] { return instant.size() == 3u * (round + 1); }));
        } else {
            // Absence cannot be waited for, so a few frames pass first to give a question the
            // chance to appear.
            for (int i = 0; i < 5; ++i) Engine().Step();
            EXPECT_EQ(Visible<RechargePopup>(), nullptr) << "confirmed once for the popup";
        }
        EXPECT_TRUE(popup.gemsConfirmed());
        ASSERT_EQ(instant.size(), 3u * (round + 1));
        EXPECT_EQ(instant[3 * round + 2], 2);
        WaitHidden(popup);
    }

    // Too few gems: the offer of gems, and the popup comes back once it closes.
    Feed(*Managers::Combo(), R"({"research_times_slot":[{"slot_index":2,"research_times":{"1":360000,"2":360000}}]})");
    Reopen(popup, 2);
    fill();
    ASSERT_GT(popup.instantResearchCost(), Managers::Player()->HardCurrency());
    // The count before the call shows that no research was started on credit: it must be unchanged
    // once the offer is up.
    const std::size_t before = instant.size();
    popup.InstantResearch();
    ASSERT_TRUE(RunUntil([] { return Visible<CallToActionPopup>() != nullptr; }));
    EXPECT_EQ(instant.size(), before);
    EXPECT_TRUE(Managers::Popup()->IsQueued(&popup) || popup.IsVisible());
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    const auto drawn = Drawn(shots);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "ResearchPopup"), drawn.end());
}

TEST_F(ResearchClient, ResearchPopup_AdLockedPodPlaysTheVideoAndARefusedClaimStartsNothing) {
    BootToResearch();
    struct Case {
        const char* why;
        bool refused;
    };
    // The refused case comes first because it has to leave pod 3 empty; the granted case then
    // starts from the same pod.
    for (const Case& c : {Case{"refused", true}, Case{"granted", false}}) {
        SCOPED_TRACE(c.why);
        // The check that no research was sent looks at the whole request list, so each case starts
        // with an empty one.
        server_->ClearRequests();
        const char* reply = c.refused ? "useAdLockedResearchSlot-refused.json" : "useAdLockedResearchSlot.json";
        // Parsing the reply file first makes a malformed file throw here and not inside the
        // client; dump writes it back as compact text.
        server_->SetReply("useAdLockedResearchSlot",
                          fixture::FixtureReply::Text(nlohmann::json::parse(ReplyFile(reply)).dump()));
        ASSERT_EQ(Pod(3).Status(), Status::Empty);
        ASSERT_TRUE(engine::Ui::Click(PodPath(3)));
        ResearchPopup& popup = *Screen()->researchPopup();
        WaitShown(popup);
        EXPECT_TRUE(popup.isAdLocked());
        // The two button panels exclude each other: an ad-locked pod shows its own and hides the
        // usual one. With the pair filled, skipping the ads takes the place of the instant
        // research.
        EXPECT_TRUE(popup.AdLockedButtonPanel->activeSelf());
        EXPECT_FALSE(popup.ButtonPanel->activeSelf());
        FillPair(popup);
        EXPECT_FALSE(popup.InstantResearchButton->activeSelf());
        EXPECT_TRUE(popup._skipAdsButton->activeSelf());
        popup.StartResearch();
        ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("useAdLockedResearchSlot").empty(); }));
        EXPECT_EQ(video_->Calls().back(), "Show researchAd");
        if (c.refused) {
            ASSERT_TRUE(RunUntil([&popup] { return popup.IsVisible() && popup.IsTouchEnabled(); }))
                << "the popup comes back with its pair";
            // Lets 30 frames pass before checking that nothing was sent, so that a late research
            // request would still be caught.
            for (int i = 0; i < 30; ++i) Engine().Step();
            EXPECT_TRUE(server_->RequestsFor("researchCombo").empty()) << "no research after a refusal";
            EXPECT_EQ(Pod(3).Status(), Status::Empty);
            EXPECT_NE(popup.cardInSlot1(), nullptr) << "the pair stays";
            // The popup has come back on screen and must be hidden before the next case clicks the
            // pod.
            popup.Hide();
            WaitHidden(popup);
        } else {
            // After a granted claim the research itself follows as a second request, with the pair
            // dropped earlier and the ad pod's slot 3.
            ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("researchCombo").empty(); }));
            EXPECT_EQ(Sent(*server_, "researchCombo", {"card1", "card2", "slot_index"}),
                      "card1=101&card2=103&slot_index=3");
        }
    }
}

TEST_F(ResearchClient, ProgressPopup_SliderBoundsItemsAdGroupsAndPrice) {
    BootToResearch();
    Screenshots shots(Engine(), pictures_.path() / "shots");
    ASSERT_EQ(Pod(1).Status(), Status::InProgress);
    ASSERT_TRUE(engine::Ui::Click(PodPath(1)));
    ResearchProgressPopup& progress = *Screen()->progressPopup();
    WaitShown(progress);
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    EXPECT_EQ(progress.Index(), 1);
    ASSERT_EQ(progress.Tiles().size(), 1u) << "the catalogue's one research boost";
    EXPECT_EQ(progress.Tiles()[0]->QuantityTexts[0]->text(), "x2");

    // 3 h left; a 1 h booster held 5, 2 and 1 times, with and without the slider.
    struct Case {
        int held;
        bool slider;
        int maximum;  // 0: no slider, one item used at once
    };
    // The slider's maximum is the smaller of items held and hours left: 5 held for 3 hours gives
    // 3, 2 held gives 2. When only one could be used, or the item has no slider flag, the tap
    // sends a single item straight away.
    for (const Case& c : {Case{5, true, 3}, Case{2, true, 2}, Case{1, true, 0}, Case{5, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.held) + (c.slider ? " slider" : " plain"));
        server_->ClearRequests();
        // Set again in each row, so that the 3 hours do not depend on what the previous row's use
        // did to the time.
        Researching({{1, 1003, 1017, 3 * 3600}});
        Feed(*Managers::Items(), R"({"user_items":[{"id":3001,"name":"Research Boost","number":)" +
                                     std::to_string(c.held) + R"(,"research_speed_up_time":1,"slider":)" +
                                     (c.slider ? "1" : "0") + "}]}");
        progress.Refresh();
        ResearchSpeedUpTile& tile = *progress.Tiles().at(0);
        // This calculation does not look at the slider flag: the plain row with 5 held gives 3
        // here as well, though no slider opens for it.
        EXPECT_EQ(progress.CalculateMaxSliderValue(*Managers::Items()->GetUserItem(3001)), std::min(c.held, 3));
        progress.OnBoostTap(tile);
        if (c.maximum > 0) {
            SliderPopup* slider = progress.Slider();
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->Slider->Min, 1);
            EXPECT_EQ(slider->Slider->Max, c.maximum);
            // The slider opens at its maximum, so using it untouched sends that quantity.
            EXPECT_EQ(slider->Value(), c.maximum);
            WaitShown(*slider);
            slider->UseItem();
            ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("useResearchSpeedUpItem").empty(); }));
            EXPECT_EQ(Sent(*server_, "useResearchSpeedUpItem", {"slot_index", "item_id", "quantity"}),
                      "slot_index=1&item_id=3001&quantity=" + std::to_string(c.maximum));
            // A handle and not the raw pointer, because the popup may be destroyed when it closes.
            // The handle then tests as empty, which ends the wait without touching a dead object.
            engine::Handle<SliderPopup> used(slider);
            ASSERT_TRUE(RunUntil([used] { return !used || used->State == Popup::TState::Hidden; }));
        } else {
            ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("useResearchSpeedUpItem").empty(); }));
            EXPECT_EQ(Sent(*server_, "useResearchSpeedUpItem", {"slot_index", "item_id", "quantity"}),
                      "slot_index=1&item_id=3001&quantity=1");
        }
        // The reply has to be dealt with before the next tap, and touch coming back marks that.
        ASSERT_TRUE(RunUntil([&progress] { return progress.IsTouchEnabled(); }));
    }
    // An item the player lacks cannot be tapped; a tap after the time ran out does nothing.
    Feed(*Managers::Items(), R"({"user_items":[]})");
    progress.Refresh();
    EXPECT_FALSE(progress.Tiles().at(0)->Tappable());
    EXPECT_TRUE(progress.Tiles().at(0)->Down->activeSelf());

    // The price: 0 in a tutorial; a one-digit price puts the gem icons at 0.85, more at 0.65.
    Researching({{1, 1003, 1017, 3300}});
    progress.Refresh();
    // The cost and its icons are brought up to date as frames run, so two steps go by before they
    // are read.
    Engine().Step();
    Engine().Step();
    EXPECT_EQ(progress.finishNowCost(), Managers::Store()->GetFinishNowCost(static_cast<int>(progress.researchTimeRemaining())));
    EXPECT_EQ(progress.finishNowCost(), 9);
    EXPECT_FLOAT_EQ(progress.CostIcons[0]->transform().localPosition().x, 0.85f);
    Researching({{1, 1003, 1017, 7200}});
    progress.Refresh();
    Engine().Step();
    Engine().Step();
    EXPECT_GE(progress.finishNowCost(), 10);
    EXPECT_FLOAT_EQ(progress.CostIcons[0]->transform().localPosition().x, 0.65f);
    {
        // The block limits how long the tutorial is installed. The lifetime's watch is registered
        // with it, so its end can be noticed if the block is left early by a failed assertion.
        engine::Lifetime owner;
        RunningTutorial tutorial;
        ITutorialNavigation* previous = ITutorialNavigation::Current();
        ITutorialNavigation::SetCurrent(&tutorial, owner.Watch());
        // One frame with the running tutorial in place is enough for the price to drop to 0,
        // although 7200 s are still left.
        Engine().Step();
        EXPECT_EQ(progress.finishNowCost(), 0);
        EXPECT_EQ(progress.CostTexts[0]->text(), "0");
        progress.OnShow();
        EXPECT_NE(std::find(tutorial.events.begin(), tutorial.events.end(), "researchProgressOpened"),
                  tutorial.events.end());
        // Puts the earlier tutorial back while the local one still exists, so the global pointer
        // does not refer to a destroyed object.
        ITutorialNavigation::SetCurrent(previous, engine::LifetimeWatch());
    }

    // The ad groups: offered while views are left and speed-ups are available (no VIP pass here).
    Feed(*Managers::Items(), R"({"user_items":[{"id":3001,"number":2,"research_speed_up_time":1}]})");
    struct Group {
        int slot;
        bool offer;
    };
    // Slot 1 has ad views left and slot 3 has none to offer. Exactly one of the two finish groups
    // is active in either case.
    for (const Group& g : {Group{1, true}, Group{3, false}}) {
        SCOPED_TRACE(g.slot);
        progress.Index(g.slot);
        progress.RefreshSpeedUpData();
        EXPECT_EQ(progress._speedUpFinishNow->activeSelf(), g.offer);
        EXPECT_EQ(progress._finishNow->activeSelf(), !g.offer);
    }
    EXPECT_EQ(progress._speedUpTimeTexts[0]->text(), "- 00:15:00");
    // The text has three forms: singular for 1, plural above it, and its own sentence for 0.
    EXPECT_EQ(AdBoostPopup::RemainingAdsText(1), "Watch up to 1 more time");
    EXPECT_EQ(AdBoostPopup::RemainingAdsText(3), "Watch up to 3 more times");
    EXPECT_EQ(AdBoostPopup::RemainingAdsText(0), "There are no more Ads to watch");
    // The loop above ended on slot 3, which has no offer, so the popup goes back to slot 1 before
    // it opens the ad offer.
    progress.Index(1);
    progress.RefreshSpeedUpData();
    progress.ShowAdBoostPopUp();
    AdBoostPopup* offer = Visible<AdBoostPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_remainingAdsMessage->text(), "Watch up to 2 more times");
    EXPECT_TRUE(offer->Stackable);
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    // Called only after the pictures are done, because the video and the request that follow take
    // the flow on from the offer.
    offer->BoostAdResearch();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("triggerResearchAd").empty(); }));
    EXPECT_EQ(video_->Calls().back(), "Show researchSpeedup");
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    const auto drawn = Drawn(shots);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "ResearchProgressPopup"), drawn.end());
}

TEST_F(ResearchClient, SpeedBonus_VIPMarkerWhetherOrNotResearchingAdMarkerOnlyWhileTheSlotsTaskRuns) {
    // The ad crate's player holds no VIP pass: after the start-up the running pod shows its views.
    UseVariant("replies-ad-crate");
    BootToResearch();
    AdPodSpeedBonus& pod = *Pod(1).gameObject().GetComponent<AdPodSpeedBonus>();
    ASSERT_EQ(Pod(1).Status(), Status::InProgress);
    EXPECT_TRUE(pod._adSpeedBonusGO->activeSelf());
    EXPECT_FALSE(pod._VIPSpeedBonusGO->activeSelf());
    EXPECT_EQ(pod.Slot(), 1);
    EXPECT_EQ(pod.progressText->text(), "1/3");
    // The share is views over the maximum: 1 of 3.
    EXPECT_FLOAT_EQ(pod.Percent(), 1.0f / 3);
    ASSERT_EQ(Screen()->progressPopup()->_adPodSpeedBonuses.size(), 1u);
    AdPodSpeedBonus& inPopup = *Screen()->progressPopup()->_adPodSpeedBonuses[0];

    struct Case {
        const char* why;
        bool vip;
        bool adSwitch;
        bool task;    // a research runs in slot 1
        bool record;  // the slot's ad speed-up record is known
        bool ad;
        bool vipMarker;
    };
    // The VIP marker needs the pass and the switch, with or without a research. The ad marker
    // needs four things together: no pass, the switch on, a running research and a known record.
    // No row shows both.
    const Case cases[] = {
        {"VIP, researching", true, true, true, true, false, true},
        {"VIP, not researching", true, true, false, true, false, true},
        {"VIP, switch off", true, false, true, true, false, false},
        {"no VIP, researching", false, true, true, true, true, false},
        {"no VIP, not researching", false, true, false, true, false, false},
        {"no VIP, researching, no record", false, true, true, false, false, false},
        {"no VIP, switch off", false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The item with id 212 is what makes the player a VIP here; the other rows send an empty
        // item list, which takes it away again.
        Feed(*Managers::Items(), std::string(R"({"user_items":[)") + (c.vip ? R"({"id":212,"number":1})" : "") + "]}");
        // The record has 2 of 3 views used, which gives the "2/3" checked below. Without a record
        // the array is sent empty, so one from an earlier row does not linger.
        Feed(*Managers::Player(), std::string(R"({"config_data":{"research_ad_speed_up":)") +
                                      (c.adSwitch ? "1" : "0") + R"(},"research_ad_speed_ups":[)" +
                                      (c.record ? R"({"slot_index":1,"views":2,"max_views":3,"next_speed_up":600})"
                                                : "") +
                                      "]}");
        if (c.task)
            Researching({{1, 1003, 1017, 3600}});
        else
            Researching({});
        // The managers are fed first, then the pod is refreshed, then the bars that show its
        // state.
        Pod(1).Refresh();
        pod.Refresh();
        // Setting the slot is the only call made on the popup's bar, so it has to bring the
        // markers up to date by itself.
        inPopup.Slot(1);
        for (AdPodSpeedBonus* bar : {&pod, &inPopup}) {
            SCOPED_TRACE(bar == &pod ? "on the pod" : "in the progress popup");
            EXPECT_EQ(bar->_adSpeedBonusGO->activeSelf(), c.ad);
            EXPECT_EQ(bar->_VIPSpeedBonusGO->activeSelf(), c.vipMarker);
            if (c.ad) {
                EXPECT_EQ(bar->progressText->text(), "2/3");
                EXPECT_FLOAT_EQ(bar->MaxValue(), 3);
            }
        }
    }
}

TEST_F(ResearchClient, CompletePopup_OffsetsEffectsAndTheHideAfterTheGrowth) {
    BootToResearch();
    Screenshots shots(Engine(), pictures_.path() / "shots");
    // The result card 4102 with its two ingredients 103 and 101, shared by the three rows.
    const ServiceComboCardData combo(4102, 103, 101);
    struct Case {
        int slot;
        engine::Vector3 offset;
        const char* effect;
    };
    for (const Case& c : {Case{1, {1.05f, 0, 0}, ResearchCompletePopup::kRevealLeft},
                          Case{2, {0, 0, 0}, ResearchCompletePopup::kRevealRight},
                          Case{3, {-1.4f, 0, 0}, ResearchCompletePopup::kRevealLeft}}) {
        SCOPED_TRACE(c.slot);
        ResearchCompletePopup* reveal = Managers::Popup()->Load<ResearchCompletePopup>();
        ASSERT_NE(reveal, nullptr);
        reveal->Init(combo, c.slot);
        EXPECT_FLOAT_EQ(reveal->offset().x, c.offset.x);
        // The effect is read from the skeleton's track 0. It must not loop, as the reveal plays
        // once.
        EXPECT_EQ(reveal->Skeleton->state().GetCurrent(0)->animation().name, c.effect);
        EXPECT_FALSE(reveal->Skeleton->state().GetCurrent(0)->loop());
        // Slots 1 and 3 check only what Init sets up. Slot 2 goes on through the whole reveal,
        // which takes several seconds of engine time.
        if (c.slot != 2) {
            reveal->Hide();
            continue;
        }
        // The hide comes 3.5 s after the combo card has grown to scale 1.
        engine::Transform& bone = reveal->_comboCardSpineTransform->transform();
        reveal->Show();
        ASSERT_TRUE(RunUntil([reveal] { return reveal->revealing(); }));
        EXPECT_FALSE(reveal->IsTouchEnabled());
        // Reads the squared length of the bone's scale vector, summed over the three axes, to
        // notice when the growth has got far enough.
        ASSERT_TRUE(RunUntil([&bone] {
            const engine::Vector3 s = bone.localScale();
            return s.x * s.x + s.y * s.y + s.z * s.z >= 1.0f;
        }));
        // One more frame lets the popup react to the grown card before the time is taken and the
        // touch and rarity checks are made.
        Engine().Step();
        const double grown = Engine().time();
        EXPECT_TRUE(reveal->IsTouchEnabled());
        EXPECT_TRUE(reveal->RarityEffect->activeSelf());
        // The higher step limit leaves room for the whole display time.
        ASSERT_TRUE(RunUntil([reveal] { return !reveal->revealing(); }, 2000));
        // Engine time advances in frames and the growth is noticed between two of them, so the
        // duration is compared with a tolerance of 0.1 s.
        EXPECT_NEAR(Engine().time() - grown, ResearchCompletePopup::COMBO_RESULT_DISPLAY_DURATION, 0.1);
    }
    // Waits until no popup is open and the last picture is written, so that the list of drawn
    // files is complete.
    ASSERT_TRUE(RunUntil([&shots] { return !Managers::Popup()->popupIsOpen() && shots.idle(); }));
    const auto drawn = Drawn(shots);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "ResearchCompletePopup"), drawn.end());
}

TEST_F(ResearchClient, BadInput_TaskWithoutTimesUnknownSlotAndUnknownItem) {
    BootToResearch();
    // A task without times reads as finished; a slot nobody has is empty; an unknown item is skipped.
    Feed(*Managers::Player(), R"({"user_tasks":[{"task_type":1,"task_index":3,"slot_index":2,"task_id_1":103,"task_id_2":101}]})");
    Pod(2).Refresh();
    EXPECT_EQ(Pod(2).Status(), Status::Complete);
    engine::GameObject& root = engine::GameObject::Create("TestPods");
    // Index 9 is beyond the player's slots, and no task or research time is known for it.
    ResearchSlot& unknown = researchtemplates::Pod(root, "Pod9", {}, 9);
    unknown.Refresh();
    EXPECT_EQ(unknown.Status(), Status::Empty) << "beyond the slots, opened by ads";
    EXPECT_EQ(unknown.researchTimeRemaining(), 0);
    ResearchProgressPopup* progress = Screen()->progressPopup();
    // The popup takes the unknown slot too and reports 0 s instead of failing on the missing task.
    progress->Init(9);
    EXPECT_EQ(progress->GetResearchTimeRemaining(), 0);
    ResearchSpeedUpTile& tile = *progress->Tiles().at(0);
    // Puts a default-built item into an existing tile, one the player's inventory does not hold.
    // The tap must then neither open a slider nor send a request.
    tile.Item = std::make_shared<ServiceItemData>();
    progress->OnBoostTap(tile);
    EXPECT_EQ(progress->Slider(), nullptr);
    EXPECT_TRUE(server_->RequestsFor("useResearchSpeedUpItem").empty());
}

}  // namespace
