// The slot machine without a server: the jackpot-seen marker as records arrive, and the popup's
// display (texts, price, jackpot cell, countdown placement, the ad-pull objects per state, the
// short layout, stamps), the pull refused for too few gems and the drop rates or prize pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "records/IAdEligibility.h"
#include "rewards/PrizePoolPopup.h"
#include "rewards/RewardPopup.h"
#include "state/PlayerManager.h"
#include "store/SlotMachineManager.h"
#include "store/SlotMachinePopup.h"
#include "support/EngineTest.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"

namespace {

// SetUp sets the clock to this value and the records' times are built as offsets from it, so a
// reset time of kNow + 3600 reads back as exactly 3600 seconds remaining.
constexpr std::int64_t kNow = 1767225661;

// Answers the popup's question about ad support from a plain field, so a test can change the
// answer between two display updates.
class Ads : public IAdSupport {
  public:
    bool supported = false;
    bool PlatformSupportsAds() const override { return supported; }
};

class VIPPass : public IVIPPassHolder {
  public:
    bool held = false;
    bool HasVIPPass() const override { return held; }
};

// Runs the real managers and popups on replies written as JSON text. Tests send their records
// first, then open the machine, and call UpdateDisplay by hand when a later record must show.
class SlotMachineTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        // Keeps the managers' object alive across a scene load. The fixture holds raw pointers to
        // its components.
        engine::DontDestroyOnLoad(&registry);
        popups = &registry.AddComponent<PopupManager>();
        player = &registry.AddComponent<PlayerManager>();
        slots = &registry.AddComponent<SlotMachineManager>();
        clock = &registry.AddComponent<TimeManager>();
        // All four managers are registered before the first Startup below, so a Startup that looks
        // another one up can find it.
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetPlayer(player, player->Watch());
        Managers::SetSlotMachine(slots, slots->Watch());
        VyxCore::AbstractManagers::SetGameTime(clock, clock->Watch());
        popups->Startup();
        player->Startup();
        slots->Startup();
        clock->updateTime(kNow);
        // These are bare pointers to members of the fixture, which is why TearDown has to clear
        // them before the fixture is destroyed.
        IAdSupport::SetCurrent(&ads);
        IVIPPassHolder::SetCurrent(&vip);
        MessagePopup::RegisterTemplate();
        LoadingPopup::RegisterTemplate();
        CallToActionPopup::RegisterTemplate();
        SlotMachinePopup::RegisterTemplate();
    }
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        IAdSupport::SetCurrent(nullptr);
        IVIPPassHolder::SetCurrent(nullptr);
    }

    // Hands one parsed reply to both managers, the player first. Each test reply holds only the
    // sections it needs, so a manager must cope with a reply that has nothing for it.
    void Send(const std::string& json) {
        auto reply = VyxCore::Data::JSONObject::FromText(json, false);
        player->OnAPIResponse(*reply);
        slots->OnAPIResponse(*reply);
    }
    // A record with the given extra members, reset and jackpot an hour and a day away.
    void Slots(const std::string& extra = {}) {
        // The extra text is spliced in after the rewards, still inside slot_machine_data, so it
        // has to begin with a comma, as in ,"stamps":2. The jackpot is the second reward on
        // purpose: a popup that took the first prize for its jackpot cell would show gold instead
        // of the card.
        Send(R"({"slot_machine_data":{"name":"Lucky Reels","desc":"Pull to win","cost":25,"pulls":3,)"
             R"("reset_time":)" + std::to_string(kNow + 3600) + R"(,"mythic_end_time":)" +
             std::to_string(kNow + 86400) +
             R"(,"rewards":[{"gold":500},{"card":{"id":101,"level":2},"jackpot":true}])" + extra + "}}");
    }
    void Config(bool freePull, bool stamps) {
        Send(std::string(R"({"config_data":{"slot_machine_enabled":1,"mystery_box_free_pull_enabled":)") +
             (freePull ? "1" : "0") + R"(,"slot_machine_stamps_enabled":)" + (stamps ? "1" : "0") + "}}");
    }
    void Gems(int gems) { Send(R"({"user_data":{"id":5,"tokens":)" + std::to_string(gems) + "}}"); }

    SlotMachinePopup& Open() {
        auto* popup = popups->Load<SlotMachinePopup>();
        EXPECT_NE(popup, nullptr);
        // Set before the machine can hide. Tests keep using the returned reference after another
        // popup has pushed the machine aside or HideAllPopups has run, so hiding must not destroy
        // it.
        popup->DontDestroyOnHide = true;
        popup->Init();
        popup->Show();
        StepFrames(2);
        return *popup;
    }
    // Finds the first visible popup of type T by dynamic_cast, so a subclass of T matches too.
    // Gives null when there is none, which tests also use to prove that a popup did not appear.
    template <class T>
    T* Visible() const {
        for (Popup* popup : popups->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup)) return found;
        return nullptr;
    }
    // The machine steps aside for a popup that is not stackable.
    template <class T>
    T* ShownSoon() {
        // Waits at most 120 steps. On a timeout the lookup below gives null, so callers assert on
        // the result before they use it.
        StepUntil([this] { return Visible<T>() != nullptr; }, 120);
        return Visible<T>();
    }
    // Reads the object's own active flag, not its parents', so a part can count as on inside a
    // hidden panel. Null counts as off.
    static bool On(const engine::GameObject* object) { return object && object->activeSelf(); }
    template <class C>
    static bool On(const engine::Handle<C>& part) {
        // The branch not taken is never instantiated, so a component needs only gameObject() and a
        // GameObject needs only activeSelf(). An empty handle counts as off.
        if constexpr (std::is_same_v<C, engine::GameObject>)
            return part && part->activeSelf();
        else
            return part && part->gameObject().activeSelf();
    }

    PopupManager* popups = nullptr;
    PlayerManager* player = nullptr;
    SlotMachineManager* slots = nullptr;
    TimeManager* clock = nullptr;
    Ads ads;
    VIPPass vip;
};

TEST_F(SlotMachineTest, JackpotMarker_FollowsTheJackpotEndTimeOfEachRecord) {
    int updates = 0;
    EXPECT_TRUE(slots->HasSeenJackpot()) << "no record: nothing to flag";
    slots->MarkJackpotAsSeen();
    // Added after the first mark, so the count starts at zero and covers just the events from here
    // on.
    slots->SlotMachineDataUpdated().AddListener(*slots, [&updates] { ++updates; });
    slots->MarkJackpotAsSeen();
    EXPECT_EQ(updates, 0) << "marking without a record raises nothing";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("slotMachineJackpotSeen.0"));

    // This record raises the first update, the mark below the second and the next record the
    // third. The reply without a record must leave the count at 3.
    Send(R"({"slot_machine_data":{"mythic_end_time":1767830401}})");
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(slots->HasSeenJackpot());
    slots->MarkJackpotAsSeen();
    EXPECT_EQ(updates, 2);
    // The marker is stored under a key that ends in the jackpot's end time. A record with another
    // end time therefore looks for another key and finds it unset, with no need to clear the old
    // one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("slotMachineJackpotSeen.1767830401", 0), 1);
    EXPECT_TRUE(slots->HasSeenJackpot());

    Send(R"({"slot_machine_data":{"mythic_end_time":1767830401,"pulls":4}})");
    EXPECT_TRUE(slots->HasSeenJackpot()) << "the same jackpot keeps its marker";
    Send(R"({"result":true})");
    EXPECT_EQ(updates, 3) << "a reply without the record raises nothing";
    // The count of 4 came with the previous record, so a reply without slot_machine_data must keep
    // the stored record as well as stay silent.
    EXPECT_EQ(slots->SlotInfo()->PullsToday, 4);
    Send(R"({"slot_machine_data":{"mythic_end_time":1767916801}})");
    EXPECT_FALSE(slots->HasSeenJackpot()) << "a new jackpot is unseen";
}

TEST_F(SlotMachineTest, Popup_ShowsTheRecordAndMarksTheJackpotSeen) {
    Config(false, false);
    Gems(40);
    Slots();
    SlotMachinePopup& popup = Open();
    EXPECT_EQ(popup.TitleText->text(), "Lucky Reels");
    EXPECT_EQ(popup.DescriptionText->text(), "Pull to win");
    EXPECT_EQ(popup.PremiumBalance->text(), "40");
    EXPECT_EQ(popup.BoxesOpenedTexts.front()->text(), "Opened: 3");
    ASSERT_EQ(popup.CostDisplays.size(), 2u);
    EXPECT_EQ(popup.CostDisplays.front()->CostText->text(), "25");
    EXPECT_EQ(popup.JackpotReward->kind(), EventRewardType::Card) << "the pool's jackpot, not its first prize";
    EXPECT_EQ(popup.timeRemaining(), 3600);
    EXPECT_NE(popup.TimeRemainingTexts.front()->text().find("Resets in:"), std::string::npos);
    EXPECT_NE(popup.NextJackpotTimeRemainingText->text().find("New Jackpot in:"), std::string::npos);
    EXPECT_TRUE(On(popup.NextJackpotTimeRemainingFrame));
    // The prize sits at 0.05 while the jackpot countdown shows below and drops to -0.2 once the
    // countdown is gone. Both heights are checked so that a change to one placement is noticed.
    EXPECT_FLOAT_EQ(popup.JackpotReward->gameObject().Find("Frame/RewardContainer")->transform().localPosition().y,
                    0.05f);
    EXPECT_TRUE(slots->HasSeenJackpot()) << "shown: the jackpot is seen";

    Gems(70);
    // The test raises the message itself and does not call UpdateDisplay, so the balance has to
    // follow the broadcast.
    Messenger::Broadcast("PLAYER_CURRENCY_UPDATED");
    EXPECT_EQ(popup.PremiumBalance->text(), "70");

    // The jackpot ended one second before the clock's time. The record names no rewards either, so
    // there is no new jackpot prize to draw in the cell.
    Send(R"({"slot_machine_data":{"mythic_end_time":)" + std::to_string(kNow - 1) + "}}");
    popup.UpdateDisplay();
    EXPECT_FALSE(On(popup.NextJackpotTimeRemainingFrame));
    EXPECT_FLOAT_EQ(popup.JackpotReward->gameObject().Find("Frame/RewardContainer")->transform().localPosition().y,
                    -0.2f);
    EXPECT_EQ(popup.JackpotReward->kind(), EventRewardType::Card) << "without a jackpot the cell keeps its prize";
}

TEST_F(SlotMachineTest, AdPullArea_ObjectsPerStateAndPass) {
    // One row is one state with or without the pass, followed by the parts expected on. Row {2,
    // true, ...} expects the bonus free button and the glow; the same state without the pass
    // expects the bonus ad button and the glow. State 1 shows the same button either way.
    struct Case {
        int state;
        bool vip;
        bool free, disabledAd, disabledFree, bonusAd, bonusFree, glow;
    };
    const std::vector<Case> cases = {
        {0, false, false, true, false, false, false, false}, {0, true, false, false, true, false, false, false},
        {1, false, true, false, false, false, false, false}, {1, true, true, false, false, false, false, false},
        {2, false, false, false, false, true, false, true},  {2, true, false, false, false, false, true, true},
    };
    Config(true, false);
    // Without this the rows that lack the pass would get the short layout, and the long tab check
    // would fail.
    ads.supported = true;
    Slots();
    SlotMachinePopup& popup = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + (c.vip ? " with" : " without") + " the pass");
        vip.held = c.vip;
        // Lists untouched in the Unavailable state keep what the last state left: start from a known one.
        for (auto* list : {&popup._freePullTexts, &popup._adPullTexts, &popup._watchAdIcons})
            for (auto& part : *list) part->SetActive(true);
        Slots(R"(,"ad_pull_available":)" + std::to_string(c.state));
        popup.UpdateDisplay();
        EXPECT_TRUE(On(popup._longTab));
        EXPECT_FALSE(On(popup._shortTab));
        EXPECT_EQ(On(popup._freePullButton), c.free);
        EXPECT_EQ(On(popup._disabledAdPullButton), c.disabledAd);
        EXPECT_EQ(On(popup._disabledFreePullButton), c.disabledFree);
        EXPECT_EQ(On(popup._bonusAdWatchButton), c.bonusAd);
        EXPECT_EQ(On(popup._bonusFreeWatchButton), c.bonusFree);
        EXPECT_EQ(On(popup._bonusActiveGlow), c.glow);
        // State 0 leaves the three lists alone, so they keep the true set above. In states 1 and 2
        // the free texts follow the pass, and the ad texts and icons show the opposite.
        const bool listsSet = c.state != 0;
        EXPECT_EQ(On(popup._freePullTexts.front()), listsSet ? c.vip : true);
        EXPECT_EQ(On(popup._adPullTexts.front()), listsSet ? !c.vip : true);
        EXPECT_EQ(On(popup._watchAdIcons.front()), listsSet ? !c.vip : true);
    }
}

TEST_F(SlotMachineTest, AdPullArea_WithoutAdsOrPassTheShortLayoutShows) {
    Config(true, false);
    // State 2 would light the glow in the long layout, so finding it off shows that the short
    // layout overrides the state. Ads and pass are both off by the fixture's defaults.
    Slots(R"(,"ad_pull_available":2)");
    SlotMachinePopup& popup = Open();
    EXPECT_FALSE(On(popup._longTab));
    EXPECT_TRUE(On(popup._shortTab));
    for (const engine::GameObject* part :
         {&popup._freePullButton->gameObject(), popup._disabledAdPullButton.get(), popup._disabledFreePullButton.get(),
          popup._bonusActiveGlow.get()})
        EXPECT_FALSE(On(part)) << part->name();
}

TEST_F(SlotMachineTest, Stamps_OnePerCollectedUpToTheSlots) {
    Config(false, true);
    Slots();
    SlotMachinePopup& popup = Open();
    // Taken from the popup's own template, so the test still holds if stamp slots are added. The
    // check below keeps at least two, which the case of 2 collected needs.
    const int slotsShown = static_cast<int>(popup._collectedStamps.size());
    ASSERT_GT(slotsShown, 1);
    // None, some, and more than there is room for. With 2 collected, slots 0 and 1 are on and slot
    // 2, if there is one, is off; with four too many every slot is on and nothing past the last is
    // touched.
    for (int collected : {0, 2, slotsShown + 4}) {
        SCOPED_TRACE(collected);
        Slots(R"(,"stamps":)" + std::to_string(collected));
        popup.UpdateDisplay();
        EXPECT_TRUE(On(popup._stampPanel));
        for (int i = 0; i < slotsShown; ++i) EXPECT_EQ(On(popup._collectedStamps[i]), collected >= i + 1) << i;
    }
    // The last record still carries stamps, so the panel must hide because of the setting alone.
    Config(false, false);
    popup.UpdateDisplay();
    EXPECT_FALSE(On(popup._stampPanel));
}

TEST_F(SlotMachineTest, PaidPull_WithTooFewGemsOffersTheShopAndSendsNothing) {
    Config(false, false);
    // One gem short of the price of 25, the closest balance that must still be refused.
    Gems(24);
    Slots();
    SlotMachinePopup& popup = Open();
    popup.OnPullSlotMachine();
    CallToActionPopup* offer = ShownSoon<CallToActionPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Title->text(), "Not Enough Gems");
    EXPECT_EQ(offer->Message->text(), "Get more gems to buy this item.");
    EXPECT_EQ(Visible<LoadingPopup>(), nullptr) << "no pull was asked for";
}

TEST_F(SlotMachineTest, DropRates_TextWhenGivenElseThePrizePool) {
    Config(false, false);
    Slots(R"(,"drop_rate_data":"1% mythic")");
    SlotMachinePopup& popup = Open();
    popup.ShowDropRates();
    MessagePopup* message = ShownSoon<MessagePopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Message->text(), "1% mythic");
    EXPECT_EQ(Visible<PrizePoolPopup>(), nullptr);

    Slots();
    // Clears the message away first, and the frames below let the hiding finish, so the next popup
    // found comes from the second ShowDropRates call.
    popups->HideAllPopups(true);
    StepFrames(30);
    popup.ShowDropRates();
    PrizePoolPopup* pool = ShownSoon<PrizePoolPopup>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool, popup.prizePoolPopup()) << "the pool popup made with the machine";
    // The record has two rewards. The card marked as jackpot goes to the cell of its own, which
    // leaves only the 500 gold in the list.
    ASSERT_EQ(pool->Rewards().size(), 1u) << "the jackpot has its own cell";
    EXPECT_EQ(pool->Rewards().front()->kind(), EventRewardType::Coins);
    EXPECT_EQ(pool->JackpotReward->kind(), EventRewardType::Card);
}

}  // namespace
