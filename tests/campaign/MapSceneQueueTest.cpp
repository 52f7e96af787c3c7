// The campaign map screen's popups: the order the queue shows them in after a battle and after a
// multi auto-battle, the chapter select behind the chapter button, a locked mission named by quest
// navigation, and the ad loot boosters' tracking contexts.
#include "MapSceneFixture.h"
#include "campaign/AdventureTabShortcutButton.h"
#include "campaign/ChapterViews.h"
#include "campaign/IMinigameOffer.h"
#include "core/Messenger.h"
#include "engine/UiButton.h"
#include "ui/home/WatchAdsLootBoosterController.h"

namespace {

using mapscenetest::MapSceneTest;

// Stands in for the minigame manager: an offer whose popup is a message reading "minigame".
class OfferingMinigame : public IMinigameOffer {
  public:
    bool MinigameAvailable() override { return available; }
    Popup* LoadOfferPopup() override {
        PopupManager* popups = Managers::Popup();
        MessagePopup* popup = popups ? popups->Message("minigame", {}, {}, 0) : nullptr;
        // Shown by the map's queue, not by the message call.
        if (popup) popup->Hide();
        return popup;
    }
    bool available = true;
};

class MapSceneQueueTest : public MapSceneTest {
  protected:
    void TearDown() override {
        IMinigameOffer::SetCurrent(nullptr, {});
        MapSceneTest::TearDown();
    }
    // The popups the queue shows, one after the other, each closed before the next.
    std::vector<std::string> Drain(MapSceneController& map) {
        std::vector<std::string> shown;
        for (int round = 0; round < 8; ++round) {
            StepFrames(30);
            std::string kind;
            for (Popup* popup : popups.visiblePopups()) {
                if (auto* message = dynamic_cast<MessagePopup*>(popup))
                    kind = message->Message->text() == "minigame" ? "minigame" : "offers";
                else if (dynamic_cast<PostBattleSuggestionPopup*>(popup))
                    kind = "suggestion";
                else if (dynamic_cast<BossSelectPopup*>(popup))
                    kind = "mission";
                if (!kind.empty()) break;
            }
            if (kind.empty() && map.QueuedCount() == 0) break;
            if (!kind.empty()) shown.push_back(kind);
            HideAll();
        }
        return shown;
    }
    // The shop shortcut reports new offers.
    static void ForceNewOffers(MapSceneController& map) {
        map.AdventureShortcut->gameObject().SetActive(true);
        map.AdventureShortcut->Badge->SetActive(true);
    }
    OfferingMinigame minigame;
};

TEST_F(MapSceneQueueTest, PostBattleQueue_MinigameThenNewOffersThenThePopupTheBattleLeft) {
    IMinigameOffer::SetCurrent(&minigame, {});
    engine::PlayerPrefs::SetInt("skip_review", 1);
    struct Case {
        const char* name;
        bool minigame, offers;
        bool autoBattle;  // else a battle return with a suggestion
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"after a battle: all three", true, true, false, {"minigame", "offers", "suggestion"}},
        {"after a battle: no minigame", false, true, false, {"offers", "suggestion"}},
        {"after a battle: no offers", true, false, false, {"minigame", "suggestion"}},
        {"after an auto-battle: all three", true, true, true, {"minigame", "offers", "mission"}},
        {"after an auto-battle: mission alone", false, false, true, {"mission"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        minigame.available = c.minigame;
        const std::map<std::string, std::string> params =
            c.autoBattle ? std::map<std::string, std::string>{}
                         : std::map<std::string, std::string>{{"PARAM_MISSION_ID", "21"},
                                                              {"POPUP_PROMPT", "RESEARCH_PROMPT"}};
        MapSceneController& map = Open(params);
        StepFrames(5);
        HideAll();
        ASSERT_NE(map.AdventureShortcut, nullptr);
        if (c.offers) ForceNewOffers(map);
        if (c.autoBattle) {
            map.MissionPopup->OnFinishedAutoBattle.Invoke(21);
        } else {
            map.StartCoroutine(map.StartRoutine());
        }
        EXPECT_EQ(Drain(map), c.order);
    }
}

TEST_F(MapSceneQueueTest, ChapterButton_OpensTheGridOnTheLastUnlockedChapterAndAPickJumps) {
    ChapterSelectPopup::RegisterTemplate();
    MapSceneController& map = Open({});
    StepFrames(5);
    ASSERT_TRUE(map.ChapterButton->activeSelf());
    // Past chapter 2 onto the locked chapter 3 (campaign 4): the grid selects the last unlocked one.
    map.Scroller->GoToIndex(1);
    StepFrames(2);
    map.Scroller->GoToIndex(2);
    StepFrames(5);
    ASSERT_EQ(map.Scroller->CurrentUnlockedCampaignIndex, 1);
    map.ChapterButton->GetComponent<engine::Button>()->onClick.Invoke({});
    StepFrames(30);
    const auto shown = Visible<ChapterSelectPopup>();
    ASSERT_EQ(shown.size(), 1u);
    ChapterList& grid = *shown[0]->Chapters;
    ASSERT_EQ(grid.buttons().size(), 3u);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    EXPECT_TRUE(grid.buttons()[1]->IsHighlighted());
    EXPECT_TRUE(grid.buttons()[2]->IsLocked());
    // An unlocked chapter is jumped to and the grid goes.
    grid.buttons()[0]->gameObject().GetComponent<engine::Button>()->onClick.Invoke({});
    StepFrames(60);
    EXPECT_EQ(map.Scroller->CurrentCampaignIndex, 0);
    EXPECT_TRUE(Visible<ChapterSelectPopup>().empty());
    // A locked one says so and jumps nowhere.
    map.ChapterButton->GetComponent<engine::Button>()->onClick.Invoke({});
    StepFrames(30);
    ASSERT_EQ(Visible<ChapterSelectPopup>().size(), 1u);
    Visible<ChapterSelectPopup>()[0]
        ->Chapters->buttons()[2]
        ->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.Invoke({});
    StepFrames(30);
    EXPECT_EQ(map.Scroller->CurrentCampaignIndex, 0);
    const auto messages = Visible<MessagePopup>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->Message->text(), "Complete Campaign Message");
}

TEST_F(MapSceneQueueTest, ChapterButton_OnALimitedTrackOnlyWhenTheServerShowsIt) {
    for (const bool show : {false, true}) {
        SCOPED_TRACE(show);
        Send(missions, std::string(R"({"config_data":{"limited_adventure_track":"winter",)") +
                           R"("limited_adventure_track_show_chapter_select":)" + (show ? "true" : "false") +
                           "}}");
        MapSceneController& map = Open({{"PARAM_TRACK_ID", "winter"}});
        StepFrames(5);
        EXPECT_EQ(map.ChapterButton->activeSelf(), show);
        HideAll();
    }
}

TEST_F(MapSceneQueueTest, AMissionNamedByQuestNavigation_LockedAnswersAsItsNodeNeverWithThePreviousMission) {
    MapSceneController& map = Open({});
    StepFrames(5);
    struct Case {
        int mission;
        int popupMission;     // 0: no mission popup
        const char* message;  // empty: no message
    };
    // 21 is unlocked; 22 is locked in the unlocked campaign 2; 41 lies in the locked campaign 4;
    // 999 is in no campaign.
    const Case cases[] = {
        {21, 21, ""},
        {22, 0, "Complete Campaign Message"},
        {41, 0, "Complete Mission Message"},
        {999, 0, "Complete Mission Message"},
        {11, 11, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        Messenger::Broadcast<int>("MAP_SHOW_MISSION", c.mission);
        StepFrames(30);
        const auto missionPopups = Visible<BossSelectPopup>();
        ASSERT_EQ(missionPopups.size(), c.popupMission ? 1u : 0u);
        if (c.popupMission) {
            EXPECT_EQ(missionPopups[0]->MissionID(), c.popupMission);
        }
        const auto messages = Visible<MessagePopup>();
        ASSERT_EQ(messages.size(), *c.message ? 1u : 0u);
        if (*c.message) {
            EXPECT_EQ(messages[0]->Message->text(), c.message);
        }
        HideAll();
    }
}

TEST_F(MapSceneQueueTest, AdLootBoosters_TheMapsAndTheMissionPopupsTrackingContexts) {
    MapSceneController& map = Open({});
    StepFrames(5);
    ASSERT_NE(map.AdLootBooster, nullptr);
    EXPECT_EQ(map.AdLootBooster->Origin(), "Map Screen");
    map.ShowMissionPopup(21);
    StepFrames(30);
    ASSERT_NE(map.MissionPopup->AdLootBooster, nullptr);
    EXPECT_EQ(map.MissionPopup->AdLootBooster->Origin(), "Boss Select Popup");
    // One of its two buttons shows, by whether the build shows ads.
    const bool watchAds = map.MissionPopup->AdLootBooster->WatchAdsButton->activeSelf();
    EXPECT_NE(watchAds, map.MissionPopup->AdLootBooster->LootBoosterButton->activeSelf());
}

}  // namespace
