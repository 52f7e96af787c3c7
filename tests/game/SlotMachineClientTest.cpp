// The slot machine after a real start-up: the home screen opens it, a paid pull goes to the server
// and shows its prize (a refused one shows none), the countdowns ask for one fresh record at a
// time, and the prize pool lists the fixture's prizes with their taps.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <nlohmann/json.hpp>

#include "ClientFixture.h"
#include "cardviews/CardView.h"
#include "cardviews/MaxFusionPreviewPopup.h"
#include "core/Managers.h"
#include "engine/Time.h"
#include "engine/UiButton.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceSlotMachineData.h"
#include "rewards/PrizePoolPopup.h"
#include "store/SlotMachineManager.h"
#include "store/SlotMachinePopup.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/home/MysteryBoxButton.h"

namespace {

// Plays the slot machine through the home screen's own entry and checks popups, manager and server
// requests against each other. OpenMachine brings the popup up, Click presses its buttons, and
// Requests tells what reached the server. Records come in two ways: as replies to the client's
// requests, or through Dispatch, which hands JSON to the managers as if a reply had brought it.
// Game time and engine time are both in play: the countdown ends are set from Now, while the
// waiting is measured with engine::Time.
class SlotMachineClient : public ClientFixture {
  protected:
    template <class T>
    static T* Visible() {
        // Popups of type T count as soon as they are listed, whatever their State, so callers that
        // need one fully open check State themselves. Null means none, or no popup manager yet.
        PopupManager* popups = Managers::Popup();
        if (!popups) return nullptr;
        for (Popup* popup : popups->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup)) return found;
        return nullptr;
    }
    // Returns null if the popup never came up, as the failed wait is only reported by EXPECT_TRUE.
    // The tests therefore assert the pointer before using it.
    SlotMachinePopup* OpenMachine() {
        home()->ShowSlotMachinePopup();
        EXPECT_TRUE(RunUntil([] {
            auto* popup = Visible<SlotMachinePopup>();
            return popup && popup->State == Popup::TState::Visible;
        }));
        return Visible<SlotMachinePopup>();
    }
    static HomeSceneController* home() { return engine::GameObject::FindObjectOfType<HomeSceneController>(); }
    static std::int64_t Now() { return Managers::GameTime()->seconds(); }
    // No request is made, so the counts read by Requests stay as they were. The parsed result is
    // dereferenced at once, so the text has to be valid JSON.
    static void Dispatch(const std::string& json) {
        Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(json));
    }
    std::size_t Requests(const char* message) const { return server_->RequestsFor(message).size(); }
    // The path is relative to root. A missing object fails the test but only returns from this
    // helper, so the caller carries on with its next line.
    static void Click(engine::GameObject& root, const char* path) {
        engine::GameObject* object = root.Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Click();
    }
};

TEST_F(SlotMachineClient, PaidPull_ARefusedPullShowsNothingAndAGoodOneShowsThePrize) {
    BootHome();
    SlotMachineManager& slots = *Managers::SlotMachine();
    ASSERT_NE(slots.SlotInfo(), nullptr);
    // Read before the popup opens; the same call must give true afterwards, which ties the change
    // to showing the machine.
    EXPECT_FALSE(slots.HasSeenJackpot());
    SlotMachinePopup* popup = OpenMachine();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(slots.HasSeenJackpot()) << "shown, the jackpot is seen";
    EXPECT_EQ(popup->TitleText->text(), "Lucky Reels");
    EXPECT_EQ(popup->BoxesOpenedTexts.front()->text(), "Opened: 1");
    // The jackpot card drawn in its cell as a card view, the card's level with it.
    ASSERT_NE(popup->JackpotReward->card(), nullptr);
    EXPECT_EQ(popup->JackpotReward->card()->CardID(), 101);
    EXPECT_EQ(popup->JackpotReward->card()->Level(), 3);
    EXPECT_TRUE(popup->JackpotReward->card()->gameObject().activeInHierarchy());

    // The refusal is parsed and written out again before it is served, with ordered_json keeping
    // the keys in the order of the file.
    server_->SetReply("slotMachinePull", fixture::FixtureReply::Text(nlohmann::ordered_json::parse(ReplyFile("slotMachinePull-refused.json")).dump()));
    Click(popup->gameObject(), "ShortTab/PullButton");
    // The request is counted when it reaches the server, so the wait also needs the loading popup
    // gone, which comes only with the reply.
    ASSERT_TRUE(RunUntil([&] { return Requests("slotMachinePull") == 1 && !Visible<LoadingPopup>(); }));
    // The refusal is told in its message, the machine stepping aside until the message times out.
    const engine::Handle<SlotMachinePopup> machine(popup);
    MessagePopup* refusal = nullptr;
    ASSERT_TRUE(RunUntil([&refusal] {
        refusal = Visible<MessagePopup>();
        return refusal && refusal->State == Popup::TState::Visible;
    }));
    ASSERT_TRUE(refusal->Message);
    EXPECT_EQ(refusal->Message->text(), "The machine is resting.");
    EXPECT_EQ(Visible<RewardPopup>(), nullptr) << "a refused pull opens no prize";
    // Both conditions are needed: the message must be gone and the machine must be fully open
    // again before its button is pressed a second time.
    ASSERT_TRUE(RunUntil([&machine] {
        return machine && machine->State == Popup::TState::Visible && !Visible<MessagePopup>();
    }));
    EXPECT_EQ(Visible<RewardPopup>(), nullptr);
    EXPECT_EQ(popup->BoxesOpenedTexts.front()->text(), "Opened: 1") << "rebuilt from the record as it stands";

    // Puts the fixture's own reply file back in place of the refusal, so the next pull succeeds.
    server_->SetReply("slotMachinePull", fixture::FixtureReply::File());
    Click(popup->gameObject(), "ShortTab/PullButton");
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
    // Requests were not cleared in between, so the count holds the refused pull and this one.
    EXPECT_EQ(Requests("slotMachinePull"), 2u);
    RewardPopup* prize = Visible<RewardPopup>();
    ASSERT_NE(prize->OpenEffect(), nullptr);
    EXPECT_EQ(prize->OpenEffect()->PrefabName, "ReelsOpen") << "the machine's opening effect";
    EXPECT_TRUE(prize->ShowOpenEffect());
    EXPECT_EQ(prize->DefaultTitle(), "Mystery Box");
    // The popup showed one opened box before, so 2 can only come from the record that arrived with
    // the good pull.
    EXPECT_EQ(slots.SlotInfo()->PullsToday, 2) << "the pull's reply carried the new record";
}

// Each case sets both countdown ends in a new record, rebuilds the popup and counts the refreshes
// asked for in a fixed span.
TEST_F(SlotMachineClient, Countdowns_OneRefreshAtATimeAlsoFromASlowServer) {
    BootHome();
    // The home's mystery box buttons keep their own jackpot countdown; only the popup's is measured.
    for (auto* button : engine::GameObject::FindObjectsOfType<MysteryBoxButton>()) button->gameObject().SetActive(false);
    // The delay leaves a gap between a countdown's end and the new record. A popup that asked
    // again during that gap would be counted twice.
    server_->SetReply("recordSlotMachineData",
                      fixture::FixtureReply::File().WithDelay(std::chrono::milliseconds(1500)));
    SlotMachinePopup* popup = OpenMachine();
    ASSERT_NE(popup, nullptr);
    const auto refreshes = [this] { return Requests("recordSlotMachineData"); };
    // reset and jackpot are seconds from now, negative when already past; expected is the number
    // of refresh requests.
    struct Case {
        const char* what;
        std::int64_t reset, jackpot;
        std::size_t expected;
    };
    // An end 2 seconds away runs out within the measured span, while 86400 keeps the other
    // countdown out of the way. The last case shows that a jackpot already over when the popup is
    // built asks for nothing.
    const Case cases[] = {
        {"the reset passes", 2, 86400, 1},
        {"the jackpot passes", 86400, 2, 1},
        {"the jackpot had passed when built", 86400, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The offsets become absolute times on the game clock. At 1000, the first case sends
        // reset_time 1002 and mythic_end_time 87400.
        Dispatch(R"({"slot_machine_data":{"name":"Lucky Reels","reset_time":)" + std::to_string(Now() + c.reset) +
                 R"(,"mythic_end_time":)" + std::to_string(Now() + c.jackpot) + "}}");
        popup->UpdateDisplay();
        // Cleared after the popup is rebuilt, so only requests from the countdowns themselves are
        // counted.
        server_->ClearRequests();
        // Four seconds cover the 2 until the run-out and the 1.5 of the delayed reply, with half a
        // second to spare.
        const double until = engine::Time::time() + 4.0;
        // Past the run-out, and past the slow reply's arrival when one was asked for.
        ASSERT_TRUE(RunUntil([&] {
            // Waiting for the update to end as well keeps a late reply from overwriting the next
            // case's record.
            return engine::Time::time() > until && !Managers::SlotMachine()->IsUpdatingSlotMachineData();
        }, 20000));
        EXPECT_EQ(refreshes(), c.expected);
        EXPECT_EQ(Visible<LoadingPopup>(), nullptr) << "the notice closes with the reply";
    }
}

TEST_F(SlotMachineClient, PrizePool_ListsThePrizesWithTheJackpotInItsCellAndTapsThem) {
    BootHome();
    SlotMachinePopup* machine = OpenMachine();
    ASSERT_NE(machine, nullptr);
    Click(machine->gameObject(), "PrizePoolButton");
    ASSERT_TRUE(RunUntil([] { return Visible<PrizePoolPopup>() != nullptr; }));
    PrizePoolPopup& pool = *Visible<PrizePoolPopup>();
    EXPECT_EQ(pool.JackpotReward->kind(), EventRewardType::Card);
    // The jackpot is not in this list because it has a cell of its own. The order matters, as each
    // entry is compared with the reward at the same index.
    const EventRewardType kinds[] = {EventRewardType::Card,  EventRewardType::Pack, EventRewardType::Coins,
                                     EventRewardType::Gems,  EventRewardType::Item, EventRewardType::Item};
    ASSERT_EQ(pool.Rewards().size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(pool.Rewards()[i]->kind(), kinds[i]) << i;
    // The row runs sideways, so the scroller's length is compared with the container's width.
    EXPECT_FLOAT_EQ(pool.RewardsScroller->contentLength(), pool.RewardsContainer->innerWidth());

    // Index 2 is the coins prize, whose tap shows its description as a message.
    pool.Rewards()[2]->OnTap();
    ASSERT_TRUE(RunUntil([] { return Visible<MessagePopup>() != nullptr; }));
    EXPECT_EQ(Visible<MessagePopup>()->Message->text(), pool.Rewards()[2]->description());
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(RunUntil([] { return Managers::Popup()->visiblePopups().empty(); }));

    // Only a jackpot: nothing in the row, and its tap previews the card at maximum fusion.
    const auto jackpot = Managers::SlotMachine()->SlotInfo()->SlotPrizePool.front();
    ASSERT_TRUE(jackpot->IsJackpot);
    // Init on a popup already filled must replace its rewards and not add to them, so the row ends
    // up empty and its length is measured again.
    pool.Init({jackpot});
    EXPECT_TRUE(pool.Rewards().empty());
    EXPECT_FLOAT_EQ(pool.RewardsScroller->contentLength(), pool.RewardsContainer->innerWidth());
    pool.JackpotReward->OnTap();
    ASSERT_TRUE(RunUntil([] { return Visible<MaxFusionPreviewPopup>() != nullptr; }));
    EXPECT_EQ(Visible<MaxFusionPreviewPopup>()->Card()->CardData()->CardID, 101);
}

// Init is called twice on one popup. The first call leaves out the texts and keeps the template's,
// and the second must replace the card and both texts.
TEST_F(SlotMachineClient, PrizeCard_TheCardOnThePopupWithTheTemplatesTextsUnlessGiven) {
    BootHome();
    PrizeCardPopup* popup = Managers::Popup()->Load<PrizeCardPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init(101);
    ASSERT_NE(popup->Card(), nullptr);
    EXPECT_EQ(popup->Card()->CardData()->CardID, 101);
    EXPECT_EQ(popup->Card()->CardData()->Level, 1);
    // The card has to share the popup's layer, since cameras draw by layer and could otherwise
    // leave it out.
    EXPECT_EQ(popup->Card()->gameObject().layer(), popup->gameObject().layer());
    EXPECT_EQ(popup->TitleText->text(), "Completion Bonus");
    EXPECT_EQ(popup->MessageText->text(), "Complete your collection and receive this bonus card!");
    popup->Init(102, "Top Prize", "Yours at the end");
    EXPECT_EQ(popup->TitleText->text(), "Top Prize");
    EXPECT_EQ(popup->MessageText->text(), "Yours at the end");
    EXPECT_EQ(popup->Card()->CardData()->CardID, 102);
}

}  // namespace
