// The event news popup and the boss challenge screen in the running client, against the events
// fixture: the list's order, the refreshes, the effects strip, the challenge store, the island's
// badge; the boss screen's levels, fight checks, introduction, rankings pages and way back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "assets/AssetPrefab.h"
#include "campaign/ChallengeManager.h"
#include "campaign/MapSceneController.h"
#include "engine/SceneManager.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "events/ChallengeBars.h"
#include "events/EventClaimPopups.h"
#include "events/EventEntries.h"
#include "rewards/RewardPopup.h"
#include "events/EventPopups.h"
#include "events/EventRequirementPopup.h"
#include "events/FrippleBossSceneController.h"
#include "events/LTEManager.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceDeckCommanderData.h"
#include "state/DeckManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/CharacterSpeechPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"
#include "ui/home/EventIslandButton.h"

namespace {

// Takes the sibling of the standard replies folder: "x/replies" gives "x/replies-events". The
// macro must not end in a slash, since parent_path would then strip just the slash and the result
// would lie inside the replies folder.
const std::filesystem::path kEventsReplies =
    std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-events";
// The event's id, as used in row names and the stored level's key. The challenge it carries has an
// id of its own, 79, which is what startChallenge sends.
constexpr int kBossEvent = 69;
constexpr int kUpcomingEvent = 70;

// Runs the client against a second fixture server that answers from the events replies. A test
// boots the home with BootHome, opens the list with OpenNews or goes on to the boss with OpenBoss,
// then changes live event data, the clock or a server reply and watches popups, screens and sent
// requests. Helpers that return void use ASSERT and are called inside ASSERT_NO_FATAL_FAILURE,
// because a fatal failure leaves just the helper and not the test.
class EventNewsClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The base fixture has already started a server on the standard replies. It is replaced
        // here, before BootHome starts the process, and the address override has to follow because
        // the new server has its own address.
        server_->Stop();
        auto config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = kEventsReplies;
        server_ = std::make_unique<fixture::FixtureServer>(config);
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        server_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
    }

    // The events fixture's start-up: the milestone claim and its rewards are taken as a player would.
    void BootHome() {
        // Set before the process starts, so the preference is in place for the whole start-up.
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        ASSERT_NO_FATAL_FAILURE(TakeHomePopups(false));
        CloseHomeStartupPopups();
        // Closing the last popup is not enough: a tap is lost while the screen still loads or
        // touch is off, so all three conditions must hold in the same frame.
        ASSERT_TRUE(RunUntil([] {
            return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen() &&
                   Managers::Screen()->TouchEnabled();
        }));
        // Drops the start-up's requests, so that Sent counts from zero in the tests, as in the
        // check for exactly one "update".
        server_->ClearRequests();
    }

    // The home's start-up popups, taken as a player would, until the home is ready (or, with
    // untilNews, until the event news shows).
    void TakeHomePopups(bool untilNews) {
        const auto home = [] { return engine::GameObject::FindObjectOfType<HomeSceneController>(); };
        // The limit keeps a popup that returns again and again from looping forever. Running out
        // of rounds is no failure here; the caller's own wait afterwards shows whether the home
        // became ready.
        for (int i = 0; i < 40; ++i) {
            std::string waiting;
            // Ends either when the home is ready or when its start-up names a popup it is waiting
            // for. The scene is looked up each frame because it may not exist yet.
            ASSERT_TRUE(RunUntil([&home, &waiting] {
                HomeSceneController* scene = home();
                if (!scene) return false;
                waiting = scene->StartupWaitingPopup();
                return scene->SceneReady() || !waiting.empty();
            }));
            if (home()->SceneReady()) break;
            if (waiting == "QuestCompletePopup") {
                // The quest popup is not closed from here; the loop just waits until the start-up
                // has moved past it.
                ASSERT_TRUE(RunUntil([&home] { return home()->StartupWaitingPopup() != "QuestCompletePopup"; }));
                continue;
            }
            const auto visible = Managers::Popup()->visiblePopups();
            // The start-up can name a popup before it is visible, so the loop goes round again.
            if (visible.empty()) continue;
            Popup* top = visible.back();
            // Leaves the news popup open for the caller. Without untilNews it falls through and is
            // hidden like other popups.
            if (untilNews && dynamic_cast<EventNewsPopup*>(top)) return;
            // Taken before the popup is acted on, because closing may destroy it. The wait at the
            // end of the round asks Alive first and reads the state through the pointer only while
            // the popup still exists.
            const engine::LifetimeWatch alive = top->Watch();
            if (auto* milestone = dynamic_cast<EventMilestoneCompletePopup*>(top)) {
                // The claim's answer must be in before the tap that closes the popup.
                ASSERT_TRUE(RunUntil([milestone] { return milestone->ClaimAnswered(); }));
                milestone->OnTap();
            } else if (auto* reward = dynamic_cast<RewardPopup*>(top)) {
                // The reveals are run to their end first, then the popup is continued.
                ASSERT_TRUE(FinishRewardReveals());
                reward->OnContinue();
            } else {
                top->Hide();
            }
            ASSERT_TRUE(RunUntil([&alive, top] { return !alive.Alive() || top->State != Popup::TState::Visible; }));
        }
    }

    static EventNewsPopup* News() { return engine::GameObject::FindObjectOfType<EventNewsPopup>(); }
    // Null counts as not visible, so the result of News can be passed straight in.
    static bool Visible(const Popup* popup) { return popup && popup->State == Popup::TState::Visible; }
    // Gives the first visible popup of that type or a type derived from it, null when there is
    // none. A popup that exists but is hidden or still opening is not found.
    template <class T>
    static T* VisibleOf() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup)) return found;
        return nullptr;
    }
    // Names are "EventView" and the event's id, in the order of rows(), so an index found here
    // also fits rows(). Empty without a popup.
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        if (!News()) return names;
        for (BaseEventEntry* row : News()->rows()) names.push_back(row->gameObject().name());
        return names;
    }
    // Steps a while with nothing to wait for.
    void Run(int frames) { RunUntil([] { return false; }, frames); }
    // Counts since the last ClearRequests, not since the test began.
    std::size_t Sent(const std::string& message) const { return server_->RequestsFor(message).size(); }

    // A real tap on the row of that event.
    static bool TapRow(int eventID) {
        // False means either no popup or no row for the event, so a caller that gets false has
        // tapped nothing.
        if (!News()) return false;
        for (BaseEventEntry* row : News()->rows())
            if (row->model()->EventID == eventID) return engine::Ui::Tap(row->gameObject());
        return false;
    }
    // The events button; what it runs when the home has it elsewhere.
    static bool PressEvents() {
        // Returns false while there is neither button nor home, which lets RunUntil repeat it
        // until one press has gone through and then stop.
        if (engine::GameObject::FindByPath("/UIContainer/EventsButton")) return engine::Ui::Click("/UIContainer/EventsButton");
        auto* home = engine::GameObject::FindObjectOfType<HomeSceneController>();
        if (home) home->ShowChallengesPopup0();
        return home != nullptr;
    }
    void OpenNews() {
        ASSERT_TRUE(RunUntil([] { return PressEvents(); }));
        // Waits for rows as well as visibility, since tests read the list straight after this.
        ASSERT_TRUE(RunUntil([] { return Visible(News()) && !RowNames().empty(); }));
    }
    // The news popup's boss row, then the boss screen ready.
    FrippleBossSceneController* OpenBoss() {
        // This function returns a pointer, so a fatal failure in OpenNews does not stop it. TapRow
        // then fails softly, the wait runs out and callers get null or an unready screen, with the
        // failures already recorded.
        OpenNews();
        EXPECT_TRUE(TapRow(kBossEvent));
        const auto boss = [] { return engine::GameObject::FindObjectOfType<FrippleBossSceneController>(); };
        // Ready and settled: the screen takes taps once its load has ended, not when touch is on.
        EXPECT_TRUE(RunUntil([&boss] {
            return boss() && boss()->initialized() && Managers::Screen()->TouchEnabled() && !Managers::Screen()->IsLoading();
        }));
        EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::FrippleBoss);
        return boss();
    }
    // Empty stands for no message popup, or one without a text, so comparing with "" checks that
    // no message is shown.
    static std::string LastMessage() {
        auto* message = VisibleOf<MessagePopup>();
        return message && message->Message ? message->Message->text() : std::string();
    }
    static void HideAll() { Managers::Popup()->HideAllPopups(true); }
    // The game clock, which MoveClockTo shifts; event times must be compared with this and not
    // with the device's time.
    static std::int64_t Now() { return Managers::GameTime()->seconds(); }
    // Moves the game clock forward in steps under the clock-change threshold, as time passing
    // would, so the client does not take it for a changed device clock and restart.
    static void MoveClockTo(std::int64_t when) {
        // Goes in steps of 50 seconds: from 1000 to 1120 the clock takes 1050, 1100 and then 1120.
        // The last update sets the exact target.
        TimeManager& clock = *Managers::GameTime();
        while (clock.seconds() + 50 < when) clock.updateTime(clock.seconds() + 50);
        clock.updateTime(when);
    }
};

TEST_F(EventNewsClient, EventsIsland_OpensTheSortedListAndTheBossRowOpensItsScreen) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    const std::vector<BaseEventEntry*> rows = News()->rows();
    // Unlocked before locked, running before ended, then by end time.
    const std::int64_t now = Now();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const ServiceEventData& a = *rows[i - 1]->model();
        const ServiceEventData& b = *rows[i]->model();
        // Tuples compare field by field and false sorts before true. So (false, false, 500),
        // running, comes before (false, true, 100), ended, and both before any locked event,
        // whatever its end time.
        const auto key = [now](const ServiceEventData& e) {
            return std::tuple(e.ChallengeData && e.ChallengeData->Locked, e.EndTime < now, e.EndTime);
        };
        // Equal keys are allowed, as two events may share an end time; their order among
        // themselves is not checked.
        EXPECT_LE(key(a), key(b)) << a.EventID << " before " << b.EventID;
    }
    const auto names = RowNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "EventView69"), names.end());
    // The upcoming event is a row of its own, not started: its points are hidden.
    const auto upcoming = std::find(names.begin(), names.end(), "EventView" + std::to_string(kUpcomingEvent));
    ASSERT_NE(upcoming, names.end());
    // The index found among the names is used on the rows; no frame runs between the two readings,
    // so they still match.
    const BaseEventEntry* row = rows[static_cast<std::size_t>(upcoming - names.begin())];
    EXPECT_FALSE(row->isEventStarted());
    EXPECT_FALSE(row->pointsDisplay->gameObject().activeSelf());
    // Fog Trial carries its effect: no row, but the strip, whose countdown is its end.
    EXPECT_EQ(std::find(names.begin(), names.end(), "EventView20"), names.end());
    // The brawl and Fog Trial carry effects; Fog Trial ends later, so its end is the countdown.
    ASSERT_EQ(News()->bgeList().size(), 2u);
    // The strip keeps one event for its countdown, the one whose effect ends last.
    EXPECT_EQ(News()->bgeEventData()->EventID, 20);
    EXPECT_EQ(News()->currentBgeEndTime(), Managers::Events()->GetEvent(20)->EndTime);
    EXPECT_TRUE(News()->currentBGEsTimeTransform->activeSelf());

    ASSERT_TRUE(TapRow(kBossEvent));
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::FrippleBoss; }));
}

TEST_F(EventNewsClient, NewsPopup_APermanentEventCountsNothingDownWhileOthersDo) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    // A few frames for the rows to write their timer texts before these are read.
    Run(3);
    const auto rowOf = [](int eventID) -> BaseEventEntry* {
        for (BaseEventEntry* row : News()->rows())
            if (row->model()->EventID == eventID) return row;
        return nullptr;
    };
    // Arena Classic runs for good: no "Ended", no time at all.
    BaseEventEntry* permanent = rowOf(23);
    ASSERT_NE(permanent, nullptr);
    ASSERT_TRUE(permanent->model()->Permanent);
    ASSERT_TRUE(permanent->isEventStarted());
    EXPECT_EQ(permanent->timerText->text(), "");
    // A running event with an end still counts down to it.
    BaseEventEntry* running = rowOf(26);
    ASSERT_NE(running, nullptr);
    // Only the word is checked, because the time in front of it depends on the moment of the run.
    EXPECT_NE(running->timerText->text().find("left"), std::string::npos) << running->timerText->text();
}

TEST_F(EventNewsClient, BrawlRow_OpensTheEventMapAsAPlayableMapWithAWayBack) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    // Harbour Hunt's action is the event map.
    ASSERT_EQ(Managers::Events()->GetEvent(26)->Action, ServiceEventData::EVENT_ACTION_PVE);
    ASSERT_TRUE(TapRow(26));
    const auto map = [] { return engine::GameObject::FindObjectOfType<MapSceneController>(); };
    // The screen's name changes before its scene is usable, so the wait also asks for the end of
    // loading and for the controller.
    ASSERT_TRUE(RunUntil([&map] {
        return Managers::Screen()->CurrentScreen() == TScreen::EventMap && !Managers::Screen()->IsLoading() && map();
    }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "EventMapScreen");
    EXPECT_TRUE(map()->Scroller);
    // Its back button leads home again, once the map's own offers are put away.
    engine::GameObject* back = map()->UIContainer ? map()->UIContainer->Find("UpperLeft/BackButton") : nullptr;
    ASSERT_NE(back, nullptr);
    // The button goes away with the map while the wait below still runs. The handle can be tested
    // before each tap, which the plain pointer could not.
    engine::Handle<engine::GameObject> button(back);
    int frame = 0;
    EXPECT_TRUE(RunUntil([&button, &frame] {
        if (Managers::Screen()->CurrentScreen() == TScreen::Home && !Managers::Screen()->IsLoading()) return true;
        // A tap takes a few frames; popups the map opens meanwhile are put away first.
        if (++frame % 10 == 0 && button && !Managers::Screen()->IsLoading()) {
            // Reached on frames 10, 20, 30 and so on. Tapping each frame would start new taps
            // before the last one had finished.
            HideAll();
            engine::Ui::Tap(*button);
        }
        return false;
    }));
}

TEST_F(EventNewsClient, NewsPopup_StripTakesTheLaterSortedCountdownAndLockedRowsSayWhy) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    LTEManager& events = *Managers::Events();
    // One more running event with an effect, ending after the others: it sets the countdown.
    events.GetEvent(18)->BGE = events.GetEvent(20)->BGE;
    // The data is changed before the list opens, as the strip is built from it. Ending 500 seconds
    // after event 20 makes event 18 the latest, so it must replace 20 as the countdown.
    events.GetEvent(18)->EndTime = events.GetEvent(20)->EndTime + 500;
    // A locked challenge without its own message.
    events.GetEvent(68)->ChallengeData->Locked = true;
    // With its own message emptied, the locked row has to fall back on the general text checked
    // below.
    events.GetEvent(68)->ChallengeData->LockMessage.clear();
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    // The two events that carry effects in the fixture, and event 18 from above.
    EXPECT_EQ(News()->bgeList().size(), 3u);
    EXPECT_EQ(News()->bgeEventData()->EventID, 18);
    EXPECT_EQ(News()->currentBgeEndTime(), events.GetEvent(18)->EndTime);
    // The locked challenge sorts last.
    EXPECT_EQ(RowNames().back(), "EventView68");
    ASSERT_TRUE(TapRow(68));
    ASSERT_TRUE(RunUntil([] { return !LastMessage().empty(); }));
    EXPECT_EQ(LastMessage(), "Challenge is Unavailable.");
}

TEST_F(EventNewsClient, NewsPopup_AnUpcomingStartRefreshesThePlayerDataOnce) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    // The refresh is measured against this count, so requests already sent while opening the list
    // do not matter.
    const std::size_t before = Sent("getUserData");
    // The upcoming event's start passes while the list is open: its row asks for the refresh.
    MoveClockTo(Managers::Events()->UpcomingEvents().back()->StartTime + 5);
    ASSERT_TRUE(RunUntil([this, before] { return Sent("getUserData") > before; }));
    ASSERT_TRUE(RunUntil([] { return Visible(News()) && VisibleOf<LoadingPopup>() == nullptr; }));
    // The fixture still lists it as upcoming: shown again, it is listed, not refreshed for again.
    Run(120);
    EXPECT_FALSE(News()->mustRefresh());
    // After 120 further frames there is still one request. Since the answer keeps listing the
    // event as upcoming, a row that asked whenever its start lay in the past would send again and
    // again.
    EXPECT_EQ(Sent("getUserData"), before + 1);
    EXPECT_TRUE(Visible(News()));
    const auto names = RowNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "EventView" + std::to_string(kUpcomingEvent)), names.end());

    // Hidden and shown again later, an upcoming event already past its start is not refreshed for.
    News()->Hide();
    ASSERT_TRUE(RunUntil([] { return !Visible(News()); }));
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    Run(60);
    EXPECT_EQ(Sent("getUserData"), before + 1);
}

TEST_F(EventNewsClient, NewsPopup_AnEndedCyclingEventIsRefreshedOncePerShowing) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    LTEManager& events = *Managers::Events();
    // Daily Sprint cycles; its cycle ends while the player looks elsewhere.
    const std::int64_t end = events.GetEvent(61)->EndTime;
    // Moved while the list is closed, so the event has already ended when the popup is asked for.
    MoveClockTo(end + 10);
    // Pressed without OpenNews, because the update request and its loading popup are to be
    // followed step by step.
    ASSERT_TRUE(RunUntil([] { return PressEvents(); }));
    ASSERT_TRUE(RunUntil([this] { return Sent("update") == 1; }));
    ASSERT_TRUE(RunUntil([] { return Visible(News()) && !RowNames().empty() && !VisibleOf<LoadingPopup>(); }));
    Run(120);
    // The fixture's update leaves it ended: listed, not refreshed again in this showing.
    EXPECT_EQ(Sent("update"), 1u);

    // A failed refresh closes "Refreshing".
    News()->Hide();
    ASSERT_TRUE(RunUntil([] { return !Visible(News()); }));
    // Set while the popup is hidden, so the next showing's refresh is the one that fails.
    server_->SetReply("update", fixture::FixtureReply::Text(R"({"result":false,"result_message":["Try later"]})"));
    ASSERT_TRUE(RunUntil([] { return PressEvents(); }));
    // The second request shows that the limit holds per showing and not for the whole session.
    ASSERT_TRUE(RunUntil([this] { return Sent("update") == 2; }));
    ASSERT_TRUE(RunUntil([] { return !VisibleOf<LoadingPopup>(); }));
    Run(60);
    // A refused update must not be tried again either, or the player would see the loading popup
    // come back.
    EXPECT_EQ(Sent("update"), 2u);
    EXPECT_EQ(VisibleOf<LoadingPopup>(), nullptr);
}

TEST_F(EventNewsClient, StoreTab_BarsForTheFirstCostItemsAndTheEmptyMessage) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    ASSERT_NO_FATAL_FAILURE(OpenNews());
    EventNewsPopup& news = *News();
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/EventNewsPopup/MainPanel/Tabs/StoreTab"));
    ASSERT_TRUE(RunUntil([&news] { return news.storePanel->activeSelf(); }));
    EXPECT_FALSE(news.eventsPanel->activeSelf());
    // Three challenge items over two cost items, by priority.
    EXPECT_EQ(news.costItems(), (std::vector<int>{1021, 1001}));
    ASSERT_EQ(news.currencyBars.size(), 2u);
    EXPECT_EQ(news.currencyBars[0]->itemID(), 1021);
    EXPECT_EQ(news.currencyBars[1]->itemID(), 1001);
    EXPECT_FALSE(news.noStoreItemsMessage->activeSelf());
    EXPECT_NE(engine::GameObject::FindByPath("/V2Container/EventNewsPopup/MainPanel/StorePanel/StoreScroller/Container/ShopItem 1061"),
              nullptr);

    const struct {
        const char* name;
        const char* items;
        std::vector<int> costs;
        // Bars are limited to two. In the first case the costs are 1021, 1001 and 1002, and 1002
        // gets no bar although it is still listed as a cost.
        std::vector<int> bars;
        bool empty;
    } cases[] = {
        {"three cost items, two bars",
         R"([{"id":1062,"item_type":11,"cost":{"item":1021,"num":1}},{"id":1063,"item_type":11,"cost":{"item":1001,"num":1}},)"
         R"({"id":1064,"item_type":11,"cost":{"item":1002,"num":1}}])",
         {1021, 1001, 1002}, {1021, 1001}, false},
        {"no challenge items", R"([{"id":1065,"item_type":3}])", {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hands the items to the managers as if a server reply had brought them, with no request.
        // ReloadStore must follow, as it is what rebuilds the open store from them.
        Managers::DispatchAPIResponse(
            *VyxCore::Data::JSONObject::FromText(std::string(R"({"store_items":)") + c.items + "}"));
        news.ReloadStore();
        EXPECT_EQ(news.costItems(), c.costs);
        // Collects the active bars only: the list may also hold bars that are switched off, which
        // the player does not see.
        std::vector<int> shown;
        for (const auto& bar : news.currencyBars)
            if (bar->gameObject().activeSelf()) shown.push_back(bar->itemID());
        EXPECT_EQ(shown, c.bars);
        EXPECT_EQ(news.noStoreItemsMessage->activeSelf(), c.empty);
    }
}

TEST_F(EventNewsClient, EventsIslandBadge_UnseenEventsOrUnseenChallenges) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    LTEManager& events = *Managers::Events();
    auto* island = engine::GameObject::FindObjectOfType<EventIslandButton>();
    ASSERT_NE(island, nullptr);
    // Marks the events as seen. The two assertions after it make sure that unseen challenges are
    // the one reason left for the badge, so the first check cannot pass for the other reason.
    events.SetDisplayedEvents();
    ASSERT_FALSE(events.HasAnUnseenEvent());
    // Every event seen, but the boss challenge's introduction never shown.
    ASSERT_TRUE(events.HasUnseenChallenges());
    island->RefreshNotificationBadge();
    EXPECT_TRUE(island->NotificationBadge->activeSelf());
    // Introductions are remembered by the challenge's id, not the event's.
    for (const auto& challenge : events.ChallengeEvents())
        Managers::Challenge()->SetDisplayedDialog(challenge->ChallengeData->ChallengeID);
    // The badge is worked out anew on this call, so it is made again after the change.
    island->RefreshNotificationBadge();
    EXPECT_FALSE(island->NotificationBadge->activeSelf());
}

TEST_F(EventNewsClient, EventsIsland_ArtAndNameBarFromTheConfiguration) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    auto* island = engine::GameObject::FindObjectOfType<EventIslandButton>();
    ASSERT_NE(island, nullptr);
    auto& config = const_cast<ServiceConfigData&>(*Managers::Player()->ConfigData());
    // The test writes into the player's live configuration, which the island reads when it loads;
    // this copy puts it back at the end.
    const ServiceConfigData saved = config;
    ServiceAssetPrefabData art;
    art.assetName = "EventPointsIcon";
    const struct {
        const char* name;
        bool bar, icons;
    } cases[] = {
        {"no bar art: the plain bar", false, false},
        {"bar art with its icon and back", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config.HomeEventsAsset = art;
        // Each case sets or clears all the optional parts, so nothing is carried over from the
        // case before.
        config.HomeEventsBarAsset = c.bar ? std::optional(art) : std::nullopt;
        config.HomeEventsIconAsset = c.icons ? std::optional(art) : std::nullopt;
        config.HomeEventsIconBackAsset = c.icons ? std::optional(art) : std::nullopt;
        int called = 0;
        // Starts as true, so the later false proves that the callback ran and was given null.
        bool withObject = true;
        island->Load(std::nullopt, [&](engine::GameObject* loaded) {
            ++called;
            withObject = loaded != nullptr;
        });
        // Also keeps the callback within the lifetime of the locals it captures by reference.
        ASSERT_TRUE(RunUntil([island] { return !island->LoadingAsset; }));
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(withObject);
        EXPECT_EQ(island->_assetPrefab->assetName(), "EventPointsIcon");
        // The plain bar and the bar art exclude each other: one is shown exactly when the other is
        // not configured.
        EXPECT_EQ(island->defaultNameBar->activeSelf(), !c.bar);
        // A part without configuration ends with an empty asset name, so art from an earlier load
        // would be noticed.
        EXPECT_EQ(island->nameBarAsset->assetName(), c.bar ? "EventPointsIcon" : "");
        EXPECT_EQ(island->nameBarIconAsset->assetName(), c.icons ? "EventPointsIcon" : "");
        EXPECT_EQ(island->nameBarIconBackAsset->assetName(), c.icons ? "EventPointsIcon" : "");
    }
    config = saved;
}

TEST_F(EventNewsClient, Boss_LevelsStepWithinTheUnlockedOnesAndTheHighestIsStoredAsZero) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    FrippleBossSceneController* boss = OpenBoss();
    ASSERT_NE(boss, nullptr);
    const std::string key = "ChallengeLevel_" + std::to_string(kBossEvent);
    // The fixture unlocks three levels, and with nothing stored the screen starts on the highest.
    ASSERT_EQ(boss->currentLevel(), 3);
    EXPECT_EQ(boss->LevelLabel->text(), "Level: 3");
    // Walks 3, 2, 1 and back, pushing against both ends. At the top the first step changes nothing
    // and stores nothing. Coming back up to 3 stores 0, not 3, so the stored value stands for the
    // highest level rather than a fixed number.
    const struct {
        bool next;
        int level;
        int stored;  // -1: nothing stored
    } steps[] = {{true, 3, -1}, {false, 2, 2}, {false, 1, 1}, {false, 1, 1}, {true, 2, 2}, {true, 3, 0}, {true, 3, 0}};
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(n++);
        if (s.next)
            boss->NextLevel();
        else
            boss->PreviousLevel();
        EXPECT_EQ(boss->currentLevel(), s.level);
        // The default of -1 keeps "nothing stored" apart from the 0 that stands for the highest
        // level.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), s.stored);
        // The rewards panel counts from zero: level 3 on the screen is 2 there.
        EXPECT_EQ(boss->BattleRewards->currentLevel(), s.level - 1);
    }
    // Level 2 pays two of the item and 20 points.
    boss->PreviousLevel();
    EXPECT_EQ(boss->BattleRewards->ItemQuantityText->text(), "x2");
    EXPECT_EQ(boss->BattleRewards->PointsQuantityText->text(), "+20");
}

// The overview draws the boss, the rank icon, the energy bar with its icon and the fight's energy.
TEST_F(EventNewsClient, Boss_OverviewDrawsTheArtItsEventNames) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    FrippleBossSceneController* boss = OpenBoss();
    ASSERT_NE(boss, nullptr);
    // A loaded asset is a child named after its template. An empty handle gives false, so this can
    // be polled before the screen has filled it.
    const auto holds = [](const engine::Handle<AssetPrefab>& at, const char* name) {
        return at && at->gameObject().Find(name) != nullptr;
    };
    EXPECT_TRUE(RunUntil([&] { return holds(boss->BossIcon, "KrakenBoss") && holds(boss->RankIcon, "EventRankIcon"); }));
    EXPECT_TRUE(RunUntil([&] { return boss->EnergyBar->gameObject().activeSelf(); })) << "shown once its icon loaded";
    // Without this an empty list would skip the loop below and pass with no icon checked.
    ASSERT_FALSE(boss->EnergyIconAssets.empty());
    for (const auto& icon : boss->EnergyIconAssets) EXPECT_TRUE(holds(icon, "HarpoonIcon"));
}

TEST_F(EventNewsClient, Boss_FightChecksInOrder) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    FrippleBossSceneController* boss = OpenBoss();
    ASSERT_NE(boss, nullptr);
    // References to the data the screen itself uses, so a change made by a case takes effect at
    // the next press with no reload.
    ServiceEventData& event = *boss->frippleBossEventData();
    ServiceChallengeData& challenge = *event.ChallengeData;
    const ServiceEventData saved = event;
    const ServiceChallengeData savedChallenge = challenge;
    // Requirements are set relative to the player's own leader: this id meets them, and this id
    // plus one does not.
    const int leader = Managers::Deck()->CurrentDeckCommander()->CardID;
    // Most cases break a later rule as well, which is what proves the order. The first sets the
    // start 100 seconds ahead and the end one second back, and "starts soon" must win; the second
    // adds a wrong leader to an ended event, and the third adds empty energy to a wrong leader.
    const struct {
        const char* name;
        std::function<void()> set;
        std::string message;
        bool requirement, recharge;
    } cases[] = {
        {"before the start", [&] { event.StartTime = Now() + 100; event.EndTime = Now() - 1; }, "Challenge starts soon!",
         false, false},
        {"after the end", [&] { event.EndTime = Now() - 1; event.HeroRequirement = leader + 1; }, "Challenge has ended.",
         false, false},
        {"another leader", [&] { event.HeroRequirement = leader + 1; challenge.Energy = 0; }, "", true, false},
        {"either requirement holds", [&] { event.HeroRequirement = leader; event.HeroIPRequirement = 999; challenge.Energy = 0;
                                           challenge.EnergyRefillCost = 0; },
         "Wait for Harpoons to refill!", false, false},
        {"no energy, refill by gems", [&] { challenge.Energy = 0; }, "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture's values, since it changes only the fields it needs.
        event = saved;
        challenge = savedChallenge;
        // Popups of the previous case are removed and waited for, or they would be taken for this
        // case's result.
        HideAll();
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
        c.set();
        server_->ClearRequests();
        boss->OnFightButtonPressed();
        Run(3);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(VisibleOf<EventRequirementPopup>() != nullptr, c.requirement);
        EXPECT_EQ(VisibleOf<RechargePopup>() != nullptr, c.recharge);
        // A stopped fight sends nothing to the server, and the introduction is not played either:
        // the checks come before both.
        EXPECT_EQ(Sent("startChallenge"), 0u);
        EXPECT_EQ(VisibleOf<CharacterSpeechPopup>(), nullptr);
    }
    event = saved;
    challenge = savedChallenge;
    HideAll();
}

TEST_F(EventNewsClient, Boss_TheIntroductionOnceBeforeTheFirstBattleThenStraightToBattle) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    FrippleBossSceneController* boss = OpenBoss();
    ASSERT_NE(boss, nullptr);
    // The first fight is refused so that the player stays on this screen and can press the button
    // a second time.
    server_->SetReply("startChallenge", fixture::FixtureReply::Text(
                                            R"({"result":false,"result_message":["The kraken sleeps"]})"));
    boss->OnFightButtonPressed();
    ASSERT_TRUE(RunUntil([] { return VisibleOf<CharacterSpeechPopup>() != nullptr; }));
    EXPECT_EQ(VisibleOf<CharacterSpeechPopup>()->Lines().size(), 2u);
    // The battle is requested after the speech has ended, not while it is on screen.
    EXPECT_EQ(Sent("startChallenge"), 0u);
    VisibleOf<CharacterSpeechPopup>()->SkipAll();
    ASSERT_TRUE(RunUntil([this] { return Sent("startChallenge") == 1; }));
    const auto start = server_->RequestsFor("startChallenge")[0];
    // The challenge's id and not the event's 69. The level is sent as the label shows it, counted
    // from one.
    EXPECT_EQ(start.FormValue("challenge_id"), "79");
    EXPECT_EQ(start.FormValue("level"), "3");
    // Refused: the player stays, touch comes back, the server's message shows.
    ASSERT_TRUE(RunUntil([] { return LastMessage() == "The kraken sleeps" && Managers::Screen()->TouchEnabled(); }));
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::FrippleBoss);
    HideAll();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    // The second fight goes straight to the battle.
    server_->SetReply("startChallenge", fixture::FixtureReply::Text(
                                            nlohmann::json::parse(ReplyFile("startChallenge.json")).dump()));
    boss->OnFightButtonPressed();
    ASSERT_TRUE(RunUntil([this] { return Sent("startChallenge") == 2; }));
    // The introduction counts as shown even though the first battle was refused, so the second
    // press goes straight to the request.
    EXPECT_EQ(VisibleOf<CharacterSpeechPopup>(), nullptr);
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Combat; }));
}

TEST_F(EventNewsClient, Boss_RankingsSixPerPageWithTheOwnRow) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    FrippleBossSceneController* boss = OpenBoss();
    ASSERT_NE(boss, nullptr);
    boss->OnRankingsButtonPressed();
    // Read without running a frame: the panels change at the press itself, while the rankings
    // arrive later.
    EXPECT_FALSE(boss->OverviewPanel->activeSelf());
    EXPECT_TRUE(boss->RankingsPanel->activeSelf());
    ASSERT_TRUE(RunUntil([boss] { return boss->rankings().size() == 13; }));
    EXPECT_FALSE(boss->RankingsLoading->activeSelf());
    EXPECT_TRUE(boss->PlayerRankEntry->activeSelf());
    EXPECT_GT(boss->PlayerRankEntry->childCount(), 0);
    // Thirteen entries at six per page make pages 0, 1 and 2 with 6, 6 and 1 entries; the last
    // holds 13 - 12 = 1. A further press down on page 2 or up on page 0 leaves the page as it is.
    const struct {
        bool down;
        int page, count;
    } steps[] = {{true, 1, 6}, {true, 2, 1}, {true, 2, 1}, {false, 1, 6}, {false, 0, 6}, {false, 0, 6}};
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(n++);
        if (s.down)
            boss->OnRankingsDownPressed();
        else
            boss->OnRankingsUpPressed();
        EXPECT_EQ(boss->currentRankingsPage(), s.page);
        EXPECT_EQ(boss->currentRankingsPageElementCount(), s.count);
    }

    // Exactly twelve: the second page is the last.
    auto twelve = nlohmann::json::parse(ReplyFile("getRankings-event-69.json"));
    // Removes index 12, the thirteenth entry, which leaves exactly two full pages.
    twelve["rankings"]["data"].erase(12);
    server_->SetReply("getRankings", fixture::FixtureReply::Text(twelve.dump()));
    boss->OnRankingsButtonPressed();
    // The list still holds thirteen entries until the new answer arrives, so the size also tells
    // that the reply was replaced.
    ASSERT_TRUE(RunUntil([boss] { return boss->rankings().size() == 12; }));
    boss->OnRankingsDownPressed();
    EXPECT_EQ(boss->currentRankingsPage(), 1);
    // Twelve divided by six leaves no rest, and a page 2 would be empty. The second press must
    // therefore stay on page 1.
    boss->OnRankingsDownPressed();
    EXPECT_EQ(boss->currentRankingsPage(), 1);
    EXPECT_EQ(boss->currentRankingsPageElementCount(), 6);

    boss->OnOverviewButtonPressed();
    EXPECT_TRUE(boss->OverviewPanel->activeSelf());
    EXPECT_FALSE(boss->RankingsPanel->activeSelf());
}

TEST_F(EventNewsClient, Boss_BackGoesHomeToTheChallengeList) {
    ASSERT_NO_FATAL_FAILURE(BootHome());
    ASSERT_NE(OpenBoss(), nullptr);
    ASSERT_TRUE(engine::Ui::Tap("/FrippleBossSceneController/BackButton"));
    ASSERT_TRUE(RunUntil([] {
        return Managers::Screen()->CurrentScreen() == TScreen::Home && !Managers::Screen()->IsLoading();
    }));
    const auto& params = Managers::Screen()->ScreenParams();
    ASSERT_NE(params, nullptr);
    // Checked as an ASSERT before the value is read, because at throws when the key is absent.
    ASSERT_EQ(params->count("SHOW_CHALLENGES"), 1u);
    EXPECT_EQ(params->at("SHOW_CHALLENGES"), "");
    // The claims still open come first on the way home, then the list.
    ASSERT_NO_FATAL_FAILURE(TakeHomePopups(true));
    EXPECT_TRUE(RunUntil([] { return Visible(News()); }));
}

}  // namespace
