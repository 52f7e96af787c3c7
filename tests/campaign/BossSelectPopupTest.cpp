// The mission popup: icon places by the cost's digits, its own reward track against the generic
// pool, the energy check's outcomes and the launch that waits for energy, the deck check, and the
// reward news cleared on show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "battle/MultiAutoBattlePopup.h"
#include "campaign/BossSelectPopup.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "rewards/ItemsPopup.h"
#include "rewards/MissionRewardList.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"

namespace {

// Stands in for the deck check: shortDeck sets the answer, and checks counts how often a launch
// asked, which shows that the check was reached and not bypassed by an earlier stop.
class ShortDeck : public IMissionDeckCheck {
  public:
    bool shortDeck = false;
    int checks = 0;
    // True means that the deck is incomplete and the launch has to stop.
    bool ShowIfDeckIsIncomplete() override {
        ++checks;
        return shortDeck;
    }
};

class BossSelectPopupTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        engine::DontDestroyOnLoad(&registry);
        Managers::SetPopup(&popups, popups.Watch());
        Managers::SetScreen(&screens, screens.Watch());
        Managers::SetAudio(&audio, audio.Watch());
        Managers::SetPlayer(&player, player.Watch());
        Managers::SetMission(&missions, missions.Watch());
        Managers::SetItems(&items, items.Watch());
        popups.Startup();
        audio.Startup();
        RechargePopup::RegisterTemplate();
        ItemsPopup::RegisterTemplate();
        MissionRewardList::RegisterTemplate();
        BossSelectPopup::RegisterTemplate();
        IMissionDeckCheck::SetCurrent(&deck);
        // The generic pool's single reward has min_level 1, while the missions' own tracks use 6
        // and 7. The level of a displayed reward therefore tells which source it came from.
        Send(player, R"({"config_data":{"mastery_rewards":{"item":[{"id":1001,"number":1,"min_level":1}]}}})");
        // The three missions differ in what the popup decides on: costs of 5, 10 and 9 cover one
        // and two digits, and the tracks end below the mission's level, at it, or do not exist.
        Send(missions, R"({"campaign_data":{"2":{"id":2,"missions":[21,22,23]}},)"
                       R"("current_campaigns":{"2":{"id":2}},"current_missions":{)"
                       R"("21":{"id":21,"campaign_id":2,"commander":1006,"energy":5,"level":7,)"
                       R"("mastery_rewards":{"card":[{"id":103,"number":1,"min_level":6}]}},)"
                       R"("22":{"id":22,"campaign_id":2,"commander":1006,"energy":10,"level":7,)"
                       R"("mastery_rewards":{"card":[{"id":103,"number":1,"min_level":7}]}},)"
                       R"("23":{"id":23,"campaign_id":2,"commander":1006,"energy":9,"level":1}}})");
        // Enough for each of the three missions, so a test that needs a shortage lowers it itself.
        Energy(20);
    }
    void TearDown() override {
        // The deck check is registered as a bare pointer without a lifetime, so it is cleared by
        // hand before the fixture's deck goes away.
        IMissionDeckCheck::SetCurrent(nullptr);
        testsupport::EngineTest::TearDown();
    }
    static void Send(GameManager& manager, const std::string& reply) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    void Energy(int energy) { Send(player, R"({"user_data":{"energy":)" + std::to_string(energy) + "}}"); }
    // Loads the popup on the first call and reuses it afterwards, so state such as a pending
    // launch carries over between cases. The start callback is set once and collects mission ids
    // in started; Init runs on each call.
    BossSelectPopup& Popup(int missionID) {
        if (!popup) {
            popup = popups.Load<BossSelectPopup>();
            popup->setOnStartBattle([this](int id) { started.push_back(id); });
        }
        popup->Init(missionID);
        return *popup;
    }
    // Steps enough frames for the popup to settle as visible. HideAll passes over popups that are
    // still in the Showing state, so hiding straight after Show would miss this one.
    void ShowAndSettle(BossSelectPopup& shown) {
        shown.Show();
        StepFrames(60);
    }
    template <class T>
    int Shown() const {
        int count = 0;
        // The state decides, not the existence of the object: a popup that is loaded but hidden is
        // found and not counted. One still animating in counts as shown.
        for (T* p : engine::GameObject::FindObjectsOfType<T>(true))
            if (p->State == Popup::TState::Visible || p->State == Popup::TState::Showing) ++count;
        return count;
    }
    void HideAll() {
        // The leading :: is required, because inside the fixture the plain name finds the member
        // function Popup. Popup::TState works without it, since a lookup before :: ignores
        // functions.
        for (::Popup* p : engine::GameObject::FindObjectsOfType<::Popup>(true))
            if (p->State == Popup::TState::Visible) p->Hide();
        StepFrames(60);
    }

    // The declaration order matters: members are initialised from top to bottom, and each manager
    // below is added to this object.
    engine::GameObject& registry = engine::GameObject::Create("Managers");
    PopupManager& popups = registry.AddComponent<PopupManager>();
    ScreenManager& screens = registry.AddComponent<ScreenManager>();
    AudioManager& audio = registry.AddComponent<AudioManager>();
    PlayerManager& player = registry.AddComponent<PlayerManager>();
    MissionManager& missions = registry.AddComponent<MissionManager>();
    ItemManager& items = registry.AddComponent<ItemManager>();
    ShortDeck deck;
    BossSelectPopup* popup = nullptr;
    std::vector<int> started;
};

TEST_F(BossSelectPopupTest, CostTextsIconPlacesAndRewardTrack) {
    struct Case {
        int mission;
        const char* cost;
        // The icon sits at 0.84 beside a one-digit cost and at 0.68 beside a two-digit one. The 9
        // of mission 23 pins the upper edge of the first group, the 10 of mission 22 the lower
        // edge of the second.
        float iconX;
        bool generic;
        // The expected values are one below the mission's level: 6 for level 7 and 0 for level 1.
        int mastery;
    };
    // 21's track tops out below its level; 22's reaches it; 23 has no track at all.
    const Case cases[] = {{21, "5", 0.84f, true, 6}, {22, "10", 0.68f, false, 6}, {23, "9", 0.84f, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        BossSelectPopup& shown = Popup(c.mission);
        EXPECT_EQ(shown.MissionID(), c.mission);
        EXPECT_EQ(shown.Mastery(), c.mastery);
        ASSERT_FALSE(shown.EnergyCostTexts.empty());
        EXPECT_EQ(shown.EnergyCostTexts[0]->text(), c.cost);
        EXPECT_FLOAT_EQ(shown.EnergyIcons[0]->transform().localPosition().x, c.iconX);
        EXPECT_EQ(shown.UsesGenericRewards(), c.generic);
        EXPECT_EQ(shown.ChangePoolText->activeSelf(), c.generic);
        ASSERT_TRUE(shown.RewardsV2);
        ASSERT_EQ(shown.RewardsV2->Rewards().size(), 1u);
        // Level 1 is the generic reward and 7 is mission 22's own. A 6 would mean that mission 21
        // still showed its own track although that ends below its level.
        EXPECT_EQ(shown.RewardsV2->Rewards()[0].MinLevel, c.generic ? 1 : 7);
    }
}

TEST_F(BossSelectPopupTest, EnergyCheckOutcomes) {
    struct Case {
        const char* name;
        int energy;
        bool refillItem;
        bool passes;
        int itemsPopups;
        int rechargePopups;
        BossSelectPopup::BattleActions pending;
    };
    using A = BossSelectPopup::BattleActions;
    // Mission 21 costs 5, so an energy of exactly 5 passes. With 3, an owned refill item leads to
    // the items popup and leaves no pending launch; without one the recharge popup opens and the
    // battle stays pending.
    const Case cases[] = {
        {"enough", 5, false, true, 0, 0, A::NONE},
        {"short, refill item owned", 3, true, false, 1, 0, A::NONE},
        {"short, no refill item", 3, false, false, 0, 1, A::NORMAL_BATTLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Energy(c.energy);
        // Sent in each case, also when empty, so that the refill item of one case is not still
        // owned in the next.
        Send(items, c.refillItem ? R"({"user_items":[{"id":1003,"number":1}]})" : R"({"user_items":[]})");
        BossSelectPopup& shown = Popup(21);
        EXPECT_EQ(shown.CheckEnergyBeforePlay(A::NORMAL_BATTLE), c.passes);
        StepFrames(60);
        EXPECT_EQ(Shown<ItemsPopup>(), c.itemsPopups);
        EXPECT_EQ(Shown<RechargePopup>(), c.rechargePopups);
        EXPECT_EQ(shown.PendingLaunch(), c.pending);
        HideAll();
    }
}

TEST_F(BossSelectPopupTest, PendingLaunchRunsOnceWhenEnergySufficesOrIsDropped) {
    // Without a refill item the shortage takes the recharge route, which is the one that leaves a
    // launch pending.
    Send(items, R"({"user_items":[]})");
    for (const bool refilled : {true, false}) {
        SCOPED_TRACE(refilled ? "refilled" : "still short");
        started.clear();
        Energy(3);
        BossSelectPopup& shown = Popup(21);
        shown.OnStartBattle();
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(shown.PendingLaunch(), BossSelectPopup::BattleActions::NORMAL_BATTLE);
        HideAll();
        // 8 covers the cost of 5. In the other round the energy stays at 3, and the next show has
        // to drop the pending launch instead of keeping it.
        if (refilled) Energy(8);
        ShowAndSettle(shown);
        EXPECT_EQ(started, refilled ? std::vector<int>{21} : std::vector<int>{});
        EXPECT_EQ(shown.PendingLaunch(), BossSelectPopup::BattleActions::NONE);
        HideAll();
        // A second show with the pending launch gone must not start the battle again.
        ShowAndSettle(shown);
        EXPECT_EQ(started.size(), refilled ? 1u : 0u) << "run once at most";
        HideAll();
    }
}

TEST_F(BossSelectPopupTest, ShortDeckStopsTheLaunch) {
    BossSelectPopup& shown = Popup(21);
    // Energy is still at 20 here, so the deck check is what stops both the normal and the
    // automatic battle. Each button asks it once.
    deck.shortDeck = true;
    shown.OnStartBattle();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(deck.checks, 1);
    shown.OnAutoBattleButton();
    EXPECT_EQ(deck.checks, 2);
    EXPECT_EQ(Shown<AdventureMultiAutoBattlePopup>(), 0);
    deck.shortDeck = false;
    shown.OnStartBattle();
    // One entry, not two: the launch refused earlier was not kept for later.
    EXPECT_EQ(started, std::vector<int>{21});
}

TEST_F(BossSelectPopupTest, ShowingClearsThisMissionsRewardNews) {
    // News for mission 21 is cleared to 0 when its popup shows, while news for mission 22 has to
    // survive it.
    for (const int news : {21, 22}) {
        SCOPED_TRACE(news);
        missions.SetUnlockedMissionReward(news);
        BossSelectPopup& shown = Popup(21);
        ShowAndSettle(shown);
        EXPECT_EQ(missions.UnlockedMissionReward(), news == 21 ? 0 : 22);
        HideAll();
    }
}

TEST_F(BossSelectPopupTest, UnknownMissionLeavesThePopupAsItWas) {
    BossSelectPopup& shown = Popup(22);
    // Mission 99 is in none of the replies, so Init must leave the id and the texts of mission 22
    // in place.
    shown.Init(99);
    EXPECT_EQ(shown.MissionID(), 22);
    EXPECT_EQ(shown.EnergyCostTexts[0]->text(), "10");
}

}  // namespace
