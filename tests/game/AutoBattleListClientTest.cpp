// The auto-battle list popup in the running client: opened by the home screen's button, its VIP
// gate and unlock answers, the rows it builds, the refresh of ended events over the shared
// "update", and the run over every row with its results against the fixture server.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "ClientFixture.h"
#include "battle/AutoBattleEntry.h"
#include "battle/AutoBattleListPopup.h"
#include "battle/ResultsPopup.h"
#include "battle/RewardPopupAutoBattle.h"
#include "campaign/AchievementManager.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/CancellationToken.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "events/LTEManager.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "store/AdCratePopup.h"
#include "store/SaleItemPopup.h"
#include "store/StoreManager.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/SliderBar.h"

namespace {

using Row = AutoBattleEntry;
using Type = AutoBattleEntry::BattleType;

// Delivers a reply to the managers without going through the server, so it adds nothing to the
// requests that the tests count.
void Dispatch(const std::string& json) {
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(json));
}

std::int64_t Now() {
    return Managers::GameTime()->seconds();
}

// Rank and activity are set separately because the gate depends on both: a high rank without an
// active VIP must not open it.
void SetVIP(bool active, int rank) {
    Dispatch(nlohmann::json{{"user_vip_data", {{"vip_active", active}, {"vip_rank", rank}}}}.dump());
}

// A challenge event of type 6 as the server lists it.
nlohmann::json Challenge(int eventID, int challengeType, int energy, std::int64_t end, bool locked = false,
                         bool cycling = false) {
    // The given end is the end of tracking, and end_time follows a day later. With end = Now() -
    // 60 the challenge is over but still within its listed time. The challenge id is the event id
    // plus 100, such as 141 for event 41, so the two cannot be mistaken for each other.
    return {{"id", eventID},
            {"name", "Challenge " + std::to_string(eventID)},
            {"type", 6},
            {"start_time", Now() - 3600},
            {"tracking_end_time", end},
            {"end_time", end + 86400},
            {"is_cycling", cycling ? 1 : 0},
            {"cycle_id", cycling ? 1 : 0},
            {"challenge_data",
             {{"id", 100 + eventID},
              {"level", 1},
              {"type", challengeType},
              {"name", "Challenge " + std::to_string(eventID)},
              {"locked", locked ? 1 : 0},
              {"energy",
               {{"max_value", 10},
                {"current_value", energy},
                {"recharge_time", 600},
                {"last_recharge_time", Now()}}}}}};
}

// The dispatched list takes the place of the previous one: an event left out of it no longer gets
// a row.
void SetEvents(const nlohmann::json& events) {
    Dispatch(nlohmann::json{{"active_events", events}}.dump());
}

// Accepts null, so the result of a failed cast or search can be passed straight in.
bool Shown(const Popup* popup) {
    return popup && popup->State == Popup::TState::Visible;
}

// Finds the first popup of the type that is fully on screen. One that is still opening or already
// closing gives null, which makes this usable as a condition to poll.
template <class P>
P* VisiblePopup() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* p = dynamic_cast<P*>(popup); Shown(p)) return p;
    return nullptr;
}

// What a row runs, in a few letters: "E<event id>", "A" (arena), "M" (adventure).
std::string RowName(const Row& row) {
    switch (row.RowData().Type()) {
        case Type::Event:
            // An event row without its event data reads "E0", which makes a wrong row show up in a
            // comparison instead of crashing the test.
            return "E" + std::to_string(row.EventData() ? row.EventData()->EventID : 0);
        case Type::Arena:
            return "A";
        case Type::Adventure:
            return "M";
        default:
            return "?";
    }
}

// Tests open the list through the home screen's real button, then describe what they find as short
// strings (row names, popups seen, form fields), so a whole sequence can be compared in one
// expectation.
class AutoBattleListClient : public ClientFixture {
  protected:
    // The start-up's own requests are dropped, so a test may expect an exact number of "update" or
    // battle requests.
    void BootHome() {
        ClientFixture::BootHome();
        server_->ClearRequests();
    }

    // A tap on the home screen's auto-battle button.
    static void TapAutoBattleButton() {
        engine::GameObject* button = engine::GameObject::FindByPath(
            "/UIContainer/SlidingMenu/Container/InnerFrame/AutoBattleButton", true);
        // The button must be active along with its parents; otherwise the test would be tapping
        // something the player cannot see. Being an ASSERT in a helper, a failure ends the helper
        // and leaves the test running.
        ASSERT_TRUE(button && button->activeInHierarchy());
        button->GetComponent<engine::Button>()->onClick.Invoke(engine::Vector2{});
    }
    // The tap; the list popup once it is on screen.
    AutoBattleListPopup* OpenFromHome() {
        // The tap and the wait are separate helpers because one test has to look at the screen
        // straight after the tap, before any frame has passed.
        TapAutoBattleButton();
        return WaitForList();
    }
    AutoBattleListPopup* WaitForList() {
        AutoBattleListPopup* popup = nullptr;
        // The condition assigns and tests in one go, so the popup returned is the one that ended
        // the wait. On a timeout this is null, and callers check for it.
        EXPECT_TRUE(RunUntil([&popup] { return (popup = VisiblePopup<AutoBattleListPopup>()) != nullptr; }));
        return popup;
    }

    void Close(Popup* popup) {
        // A handle is used because the popup may be destroyed while it hides. An empty handle
        // counts as closed, where a plain pointer would be left dangling.
        const engine::Handle<Popup> handle(popup);
        popup->Hide();
        ASSERT_TRUE(RunUntil([&handle] { return !handle || handle->State == Popup::TState::Hidden; }));
    }

    static std::vector<std::string> RowNames(const AutoBattleListPopup& popup) {
        std::vector<std::string> names;
        for (const Row* row : popup.Rows()) names.push_back(RowName(*row));
        return names;
    }

    // Steps the run to its end: for each result opens its history from the reward popup, closes it,
    // continues the rewards, and closes each ad crate. What was seen, in order: the history
    // popup's type with its number of rows, "Rewards" for each reward popup continued, "AdCrate" for each
    // crate closed.
    std::vector<std::string> FinishRun(AutoBattleListPopup& popup) {
        std::vector<std::string> seen;
        // Remembers which reward popup has had its history opened. The same popup is met twice,
        // and this tells the first meeting (open the history) from the second (continue).
        engine::Handle<Popup> historyOpenedFor;
        const engine::Handle<AutoBattleListPopup> list(&popup);
        const bool ended = RunUntil(
            [&] {
                // Each check acts on one popup at most, with the history first because it is
                // opened from the reward popup. One result thus goes: rewards seen, history
                // opened; history noted and hidden; rewards seen again, "Rewards" noted and
                // continued; then a crate, if there is one.
                if (auto* history = VisiblePopup<ResultsPopup>()) {
                    seen.push_back(logtext::PlainTypeName(typeid(*history)) + " " +
                                   std::to_string(history->Entries().size()));
                    history->Hide();
                } else if (auto* rewards = VisiblePopup<RewardPopupAutoBattle>();
                           rewards && rewards->_exitButton->activeSelf()) {
                    // This branch is reached once the reward popup's exit button is active; until
                    // then the popup is left alone and the loop goes on stepping.
                    if (historyOpenedFor.get() != rewards) {
                        historyOpenedFor = engine::Handle<Popup>(rewards);
                        rewards->OnResultsClicked();
                    } else {
                        seen.push_back("Rewards");
                        rewards->OnContinue();
                    }
                } else if (auto* crate = VisiblePopup<AdCratePopup>()) {
                    seen.push_back("AdCrate");
                    crate->Hide();
                }
                // If the list itself were destroyed, the handle would be empty and the condition
                // would stay false, so the wait runs into its limit and the expectation below
                // reports it.
                return list && !list->RunInProgress();
            },
            20000);
        EXPECT_TRUE(ended);
        return seen;
    }

    std::vector<std::string> Forms(const std::string& message, const std::string& field) const {
        std::vector<std::string> values;
        for (const auto& request : server_->RequestsFor(message))
            values.push_back(request.FormValue(field).value_or("<none>"));
        return values;
    }

    // The "update" reply file with the game clock's time.
    std::string UpdateReply(const std::string& file) {
        // The events in these tests are timed from Now(), so the reply must carry the same clock;
        // a time stored in the file would not agree with them.
        nlohmann::json reply = nlohmann::json::parse(ReplyFile(file));
        reply["time"] = Now();
        return reply.dump();
    }
};

TEST_F(AutoBattleListClient, VIPGate_ShowsConfirmOnlyFromTheConfiguredRank_AndTheUnlockButtonAnswers) {
    BootHome();
    struct Case {
        bool active;
        int rank;
        bool confirm;
    };
    // The configured level is the default 5.
    for (const Case& c : {Case{true, 4, false}, Case{true, 5, true}, Case{false, 7, false}}) {
        SCOPED_TRACE(std::to_string(c.active) + " " + std::to_string(c.rank));
        SetVIP(c.active, c.rank);
        AutoBattleListPopup* popup = OpenFromHome();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ConfirmButton->gameObject().activeSelf(), c.confirm);
        EXPECT_EQ(popup->UnlockButton->gameObject().activeSelf(), !c.confirm);
        EXPECT_EQ(popup->UnlockTexts.front()->text(), "VIP 5");
        // The popup is closed before the next case, so each case opens the list anew with its own
        // VIP data in place.
        Close(popup);
    }

    // Active below the rank: the level needed.
    SetVIP(true, 4);
    AutoBattleListPopup* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    // Each activation looks again.
    SetVIP(true, 6);
    // The VIP data changed while the popup was open. Switching the object off and on activates it
    // again without closing it, first with a sufficient rank and then with one that is too low.
    popup->gameObject().SetActive(false);
    popup->gameObject().SetActive(true);
    EXPECT_TRUE(popup->ConfirmButton->gameObject().activeSelf());
    SetVIP(true, 4);
    popup->gameObject().SetActive(false);
    popup->gameObject().SetActive(true);
    ASSERT_TRUE(popup->UnlockButton->gameObject().activeSelf());
    popup->UnlockButton->onClick.Invoke(engine::Vector2{});
    auto* message = engine::GameObject::FindObjectOfType<MessagePopup>(true);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Message->text(), "Reach VIP 5 to auto-battle every mode at once.");
    // With an active VIP the answer is a message about the rank; the sale offer belongs to players
    // without one.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<SaleItemPopup>(), nullptr);
    // Clears the message and the list behind it together, so the next part starts from the bare
    // home screen.
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    // No active record: the VIP offer, once the catalogue has it; nothing before.
    SetVIP(false, 0);
    popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    // The store has not been refreshed in this test yet, so the tap has no offer to show and must
    // also not fall back on the rank message.
    popup->UnlockButton->onClick.Invoke(engine::Vector2{});
    EXPECT_EQ(engine::GameObject::FindObjectOfType<SaleItemPopup>(), nullptr);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<MessagePopup>(), nullptr);
    bool refreshed = false;
    // The same tap is repeated once the catalogue has arrived. The wait also keeps the local flag
    // alive until the callback has written to it.
    Managers::Store()->Refresh([&refreshed] { refreshed = true; });
    ASSERT_TRUE(RunUntil([&refreshed] { return refreshed; }));
    popup->UnlockButton->onClick.Invoke(engine::Vector2{});
    SaleItemPopup* sale = nullptr;
    ASSERT_TRUE(RunUntil([&sale] { return (sale = VisiblePopup<SaleItemPopup>()) != nullptr; }));
    EXPECT_EQ(sale->Item()->ItemID, 2120);
    EXPECT_EQ(sale->ItemNameText->text(), "VIP Pass");
    EXPECT_EQ(sale->ItemDescription->text(),
              "Become a VIP and reach VIP 5 to auto-battle every mode at once.");
    EXPECT_EQ(sale->ItemPrice->text(), "$9.99");
    EXPECT_FALSE(sale->ItemQuantity->gameObject().activeSelf());
    EXPECT_EQ(sale->Navigation().NavElement(), "auto_battle_list_popup");
    EXPECT_EQ(sale->Navigation().ShopTabIndex(), -1);
    // The list waits behind the offer and comes back when it closes.
    const engine::Handle<AutoBattleListPopup> list(popup);
    Close(sale);
    EXPECT_TRUE(RunUntil([&list] { return list && Shown(list.get()); }));
}

TEST_F(AutoBattleListClient,
       Refresh_SkipsEconomyLockedAndEndedChallenges_ListsEnergyFirst_AndHoldsOneHandlerPerRow) {
    BootHome();
    SetVIP(true, 5);
    const std::int64_t day = Now() + 86400;
    // The order given here differs from the order expected: 41 comes first but has no energy, so
    // it must end up behind the arena and the adventure. Of the five, 42, 43 and 44 must each be
    // dropped for a different reason.
    SetEvents(nlohmann::json::array({
        Challenge(41, 1, 0, day),          // no energy: after the rows that can battle
        Challenge(42, 8, 10, day),         // economy
        Challenge(43, 1, 10, day, true),   // locked
        Challenge(44, 1, 10, Now() - 60),  // ended, not cycling
        Challenge(45, 2, 6, day),
    }));
    AutoBattleListPopup* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    // Event 44 has ended but does not cycle, so it is no reason to ask the server for new events.
    EXPECT_TRUE(server_->RequestsFor("update").empty());
    EXPECT_EQ(RowNames(*popup), (std::vector<std::string>{"E45", "A", "M", "E41"}));
    for (Row* row : popup->Rows()) EXPECT_EQ(row->OnNeedsRefreshing.listenerCount(), 1u) << RowName(*row);

    // The same views filled again hold the handler once; a row that goes stale rebuilds the list.
    popup->Refresh();
    popup->Refresh();
    for (Row* row : popup->Rows()) EXPECT_EQ(row->OnNeedsRefreshing.listenerCount(), 1u) << RowName(*row);
    // The events change under the open popup and a row's refresh event is raised by hand, in place
    // of waiting for a row to go stale. The missing E41 shows that the list was rebuilt from the
    // new events.
    SetEvents(nlohmann::json::array({Challenge(45, 2, 6, day)}));
    popup->Rows().front()->OnNeedsRefreshing.Invoke();
    EXPECT_EQ(RowNames(*popup), (std::vector<std::string>{"E45", "A", "M"}));
}

TEST_F(AutoBattleListClient, RefreshEvents_AnEndedCyclingChallengeOrSeasonSendsOneUpdateBeforeAnyRow) {
    BootHome();
    SetVIP(true, 5);
    struct Case {
        const char* name;
        nlohmann::json ended;
        const char* replyFile;
        std::vector<std::string> rowsAfter;
    };
    // In the first case the update brings event 20 back running, so it gets a row. In the second
    // the ended event is a season, which needs an update as well but has no row of its own,
    // leaving the arena and the adventure.
    const Case cases[] = {
        {"cycling challenge",
         Challenge(20, 1, 10, Now() - 60, false, true),
         "update-cycled.json",
         {"E20", "A", "M"}},
        {"season",
         {{"id", 30},
          {"name", "Top League Season 7"},
          {"type", 12},
          {"start_time", Now() - 86400},
          {"tracking_end_time", Now() - 60},
          {"end_time", Now() + 3600}},
         "update-season.json",
         {"A", "M"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_->ClearRequests();
        // The ended event and the scripted reply must both be in place before the tap, because
        // opening the list is what sends the update.
        SetEvents(nlohmann::json::array({c.ended}));
        server_->ScriptReplies("update", {fixture::FixtureReply::Text(UpdateReply(c.replyFile))});
        TapAutoBattleButton();
        // No frame has been stepped since the tap, so the loading popup has to exist as soon as
        // the list is opened.
        const auto loading = engine::GameObject::FindObjectsOfType<LoadingPopup>(true);
        ASSERT_EQ(loading.size(), 1u);
        EXPECT_EQ(loading.front()->Message->text(), "Refreshing");
        auto* popup = engine::GameObject::FindObjectOfType<AutoBattleListPopup>(true);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->Rows().empty()) << "no row before the events are up to date";
        const engine::Handle<AutoBattleListPopup> list(popup);
        // A filled list is not enough to go on: it must also be on screen, or the Close at the end
        // of the pass would act on a popup that is still opening.
        ASSERT_TRUE(RunUntil([&list] { return list && !list->Rows().empty() && Shown(list.get()); }));
        EXPECT_EQ(RowNames(*list), c.rowsAfter);
        EXPECT_EQ(server_->RequestsFor("update").size(), 1u);
        EXPECT_EQ(VisiblePopup<LoadingPopup>(), nullptr);
        Close(list.get());
    }
    // The last case was the season, and its reply put event 31 in the place of the ended event 30.
    ASSERT_TRUE(Managers::Events()->CurrentSFCSeasonEvent());
    EXPECT_EQ(Managers::Events()->CurrentSFCSeasonEvent()->EventID, 31);
}

TEST_F(AutoBattleListClient, UpdateCyclingChallenges_ThreeCallersShareOneUpdate_ALaterCallSendsAnother) {
    BootHome();
    LTEManager* events = Managers::Events();
    engine::CancellationTokenSource giveUp;
    // The three calls are made with no frame in between, so the second and third find the first
    // one's update still running. The middle one has a token of its own, to be cancelled
    // separately.
    std::vector<engine::Task<void>> waits{events->UpdateCyclingChallenges(engine::CancellationToken::None()),
                                          events->UpdateCyclingChallenges(giveUp.Token()),
                                          events->UpdateCyclingChallenges(engine::CancellationToken::None())};
    // One caller giving up ends its own wait only.
    giveUp.Cancel();
    // Just the two callers that kept waiting are waited for. The cancelled one is checked
    // afterwards and must have ended as canceled, not as completed.
    ASSERT_TRUE(RunUntil([&waits] { return waits[0].IsDone() && waits[2].IsDone(); }));
    EXPECT_TRUE(waits[0].IsCompleted());
    EXPECT_TRUE(waits[1].IsCanceled());
    EXPECT_TRUE(waits[2].IsCompleted());
    // One request for three callers also shows that cancelling neither stopped the shared update
    // nor made another caller send it again.
    EXPECT_EQ(server_->RequestsFor("update").size(), 1u);

    engine::Task<void> later = events->UpdateCyclingChallenges(engine::CancellationToken::None());
    ASSERT_TRUE(RunUntil([&later] { return later.IsDone(); }));
    EXPECT_TRUE(later.IsCompleted());
    // The requests were not cleared, so this is the shared update plus the later one: a finished
    // update is not reused.
    EXPECT_EQ(server_->RequestsFor("update").size(), 2u);
}

TEST_F(AutoBattleListClient, Run_FromTheHomeButton_RowsInTurn_ResultsAndAdCrateInOrder_ThenTheListRebuilt) {
    BootHome();
    SetVIP(true, 5);
    // The adventure's batch brings an ad crate.
    nlohmann::json mission = nlohmann::json::parse(ReplyFile("startMission-auto.json"));
    // The crate is added to the first reward of the stored reply. The altered reply must be set
    // before the run starts, since the batch asks for it then.
    mission["battle_data"]["rewards"][0]["item"] = nlohmann::json::array({{{"id", 30020}, {"quantity", 1}}});
    server_->SetReply("startMission-auto", fixture::FixtureReply::Text(mission.dump()));
    // Switched on beforehand, so that both steps can be seen: the run turns it off, and its end
    // puts it back. Starting from off, the two would look the same.
    Managers::Achievement()->SetAutoShowCompleted(true);

    AutoBattleListPopup* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    // The fixture's only challenge is an economy one.
    ASSERT_EQ(RowNames(*popup), (std::vector<std::string>{"A", "M"}));
    // Seven makes the arena take two batches, and it differs from the row's maximum, which the
    // rebuilt row is compared with at the end. The adventure row keeps its starting count.
    popup->Rows()[0]->Slider->SetValue(7);
    popup->ConfirmButton->onClick.Invoke(engine::Vector2{});
    // Checked directly after the tap, before any frame: the run is already marked as going, the
    // frame is hidden and the quest showing is off.
    ASSERT_TRUE(popup->RunInProgress());
    EXPECT_FALSE(popup->Frame->activeSelf());
    EXPECT_FALSE(Managers::Achievement()->AutoShowCompleted());
    const engine::Handle<AutoBattleListPopup> list(popup);
    const std::vector<std::string> seen = FinishRun(*popup);
    ASSERT_TRUE(list);

    // The arena's two batches, then the adventure's one; each result's history, rewards and crate.
    EXPECT_EQ(Forms("startHuntingBattle", "auto_battle"), (std::vector<std::string>{"5", "2"}));
    EXPECT_EQ(Forms("startMission", "auto_battle"), (std::vector<std::string>{"4"}));
    const auto& requests = server_->Requests();
    // From the first mission request to the end of the list no arena battle may follow, so the
    // arena row had sent its last batch before the adventure began.
    const auto firstMission = std::find_if(requests.begin(), requests.end(),
                                           [](const auto& r) { return r.message == "startMission"; });
    EXPECT_TRUE(std::none_of(firstMission, requests.end(),
                             [](const auto& r) { return r.message == "startHuntingBattle"; }));
    // The arena's two batches are shown as one result with 10 entries, not as two results. The
    // crate came with the adventure's reward, so it follows that reward popup.
    EXPECT_EQ(seen, (std::vector<std::string>{"ArenaResultsPopup 10", "Rewards", "AdventureResultsPopup 5",
                                              "Rewards", "AdCrate"}));

    // Back on screen, rebuilt: the arena row starts at its maximum again.
    EXPECT_TRUE(Shown(list.get()));
    EXPECT_TRUE(list->Frame->activeSelf());
    ASSERT_EQ(RowNames(*list), (std::vector<std::string>{"A", "M"}));
    // The row had been set to 7 before the run; a count equal to the full pool means that it was
    // filled again and not merely shown again.
    EXPECT_EQ(list->Rows()[0]->BattleCount(), list->Rows()[0]->RowData().EnergyAvailable());
    EXPECT_TRUE(Managers::Achievement()->AutoShowCompleted()) << "put back as it was";
}

TEST_F(AutoBattleListClient, Run_ARefusedBatchEndsTheRun_TheRowsWonBatchesStillShown_QuestShowingPutBack) {
    BootHome();
    SetVIP(true, 5);
    struct Case {
        int refusedBatch;
        int shownBatches;
    };
    // The first case is refused before anything is won, the second after one batch, so the number
    // of batches to show is the refused batch less one.
    for (const Case& c : {Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.refusedBatch);
        server_->ClearRequests();
        // The vector starts with one ordinary reply for each batch that should succeed: none when
        // the first is refused, one when the second is. The refusal is then added at the end.
        std::vector<fixture::FixtureReply> replies(c.refusedBatch - 1, fixture::FixtureReply::File());
        replies.push_back(fixture::FixtureReply::Text(nlohmann::ordered_json::parse(ReplyFile("auto-battle-refused.json")).dump()));
        server_->ScriptReplies("startHuntingBattle-auto", replies);
        Managers::Achievement()->SetAutoShowCompleted(true);
        AutoBattleListPopup* popup = OpenFromHome();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(RowNames(*popup), (std::vector<std::string>{"A", "M"}));
        // The slider is left alone, so the arena row runs its full count, which has to be more
        // than one batch for the second case to reach its refusal.
        popup->ConfirmButton->onClick.Invoke(engine::Vector2{});
        const engine::Handle<AutoBattleListPopup> list(popup);
        const std::vector<std::string> seen = FinishRun(*popup);
        // The count equals the number of the refused batch, so the refused one was neither
        // repeated nor followed by another.
        EXPECT_EQ(server_->RequestsFor("startHuntingBattle").size(),
                  static_cast<std::size_t>(c.refusedBatch));
        EXPECT_TRUE(server_->RequestsFor("startMission").empty()) << "no row runs after a refused one";
        // A run with nothing won presents no popups. With one batch won, its 5 entries and the
        // rewards are shown although the run itself failed.
        const std::vector<std::string> presented =
            c.shownBatches ? std::vector<std::string>{"ArenaResultsPopup 5", "Rewards"}
                           : std::vector<std::string>{};
        EXPECT_EQ(seen, presented);
        EXPECT_TRUE(Managers::Achievement()->AutoShowCompleted()) << "put back as it was";
        ASSERT_TRUE(list);
        // FinishRun ends as soon as the run is no longer in progress, and the list may still be on
        // its way back to the screen then. It has to be visible before it is closed for the next
        // case.
        ASSERT_TRUE(RunUntil([&list] { return Shown(list.get()); }));
        Close(list.get());
    }
}

}  // namespace
