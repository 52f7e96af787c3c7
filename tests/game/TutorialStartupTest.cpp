// The tutorials in the running client against the fixture server: the last start-up stage waits
// for the tutorial data of "init", and a new player's first tutorial chooses a starter pack for
// them and hands over to the first battle's tutorial.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/Restart.h"
#include "engine/Camera.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "state/DeckManager.h"
#include "engine/UiSpriteView.h"
#include "engine/Transform.h"
#include "engine/UiDragItem.h"
#include "tutorial/DragHintView.h"
#include "tutorial/TutorialHighlightView.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"

namespace {

class TutorialStartupTest : public ClientFixture {
  protected:
    // The same server, answering from the new player's reply folder.
    void UseNewPlayerReplies() {
        server_->Stop();
        fixture::FixtureServerConfig config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-new-player";
        server_ = std::make_unique<fixture::FixtureServer>(std::move(config));
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        server_->SetReply("recordEvent",
                          fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
        // These start at the home screen's tutorial; the intro scene has tests of its own.
        engine::PlayerPrefs::SetInt("intro_viewed", 1);
    }
    // The new player's "init" with the configured starter pack 9, which the intro then chooses
    // by itself instead of showing the leader selection.
    void UseAutoSelectedStarterPack() {
        const std::filesystem::path folder =
            std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-new-player";
        nlohmann::ordered_json init = MergedInitJson(folder);
        init["config_data"]["auto_select_character_enabled"] = 9;
        server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
    }
    // A new player past the intro, the first battle tutorial running with its highlights up; null
    // when it did not get there.
    TutorialManager* StartAtTheFirstBattleTutorial() {
        UseNewPlayerReplies();
        UseAutoSelectedStarterPack();
        StartProcess();
        ShowIntroAndTapIt();
        const bool running = RunUntil([] {
            const TutorialManager* tutorials = Managers::Tutorial();
            return tutorials && tutorials->ActiveTutorialID() == 2 && !tutorials->HighlightViews().empty();
        });
        return running ? Managers::Tutorial() : nullptr;
    }
    // The home screen's readiness shows the intro's first step; the back button then taps it.
    void ShowIntroAndTapIt() {
        ASSERT_TRUE(BootToFirstScreen());
        ASSERT_EQ(FirstScreen(), "HomeScreen");
        CloseHomeStartupPopups();
        ASSERT_TRUE(RunUntil([] {
            const TutorialManager* tutorials = Managers::Tutorial();
            return tutorials && tutorials->ActiveTutorialID() == 1 && tutorials->IsVisible();
        }));
        Managers::Screen()->NavigateBack();
    }
};

TEST_F(TutorialStartupTest, Startup_TheLastStageEndsOnlyOnceTheTutorialDataWasRead) {
    engine::LogCapture log;
    StartProcess();
    engine::Lifetime owner;
    bool loadedWhenReady = false;
    Messenger::AddListener<>("MANAGERS_BECAME_READY", owner.Watch(),
                             [&log, &loadedWhenReady] { loadedWhenReady = log.Contains("tutorials loaded"); });
    ASSERT_TRUE(BootToFirstScreen());
    EXPECT_TRUE(loadedWhenReady);
    ASSERT_NE(Managers::Tutorial(), nullptr);
    EXPECT_EQ(Managers::Tutorial()->Status(), TManagerStatus::Started);
    // The player outgrew every tutorial but the repeatable one.
    std::vector<int> held;
    for (const auto& [id, state] : Managers::Tutorial()->Tutorials()) held.push_back(id);
    ASSERT_EQ(held.size(), 1u) << ::testing::PrintToString(held);
    EXPECT_EQ(Managers::Tutorial()->Tutorials().begin()->first, 5);
    EXPECT_FALSE(Managers::Tutorial()->IsActive());
}

TEST_F(TutorialStartupTest, Startup_WithoutTutorialDataNeverBecomesReady) {
    nlohmann::ordered_json init = MergedInitJson();
    init.erase("tutorial_data");
    server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
    StartProcess();
    int ready = 0;
    engine::Lifetime owner;
    Messenger::AddListener<>("MANAGERS_BECAME_READY", owner.Watch(), [&ready] { ++ready; });
    EXPECT_FALSE(RunUntil([] { return Managers::IsReady(); }, 400));
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(server_->RequestsFor("init").size(), 1u);
    ASSERT_NE(Managers::Tutorial(), nullptr);
    EXPECT_EQ(Managers::Tutorial()->Status(), TManagerStatus::Uninitialized);
}

TEST_F(TutorialStartupTest, NewPlayer_TheIntroChoosesTheStarterPackAndHandsOverToTheFirstBattle) {
    UseNewPlayerReplies();
    UseAutoSelectedStarterPack();
    engine::LogCapture log;
    StartProcess();
    ShowIntroAndTapIt();
    ASSERT_TRUE(RunUntil([] {
        const TutorialManager* tutorials = Managers::Tutorial();
        return tutorials && tutorials->ActiveTutorialID() == 2;
    }));
    // The tap after the intro's first step chose the pack instead of showing the next step.
    EXPECT_TRUE(log.Contains("Tutorial #1 Step 1/3"));
    const auto requests = server_->RequestsFor("selectStarterPack");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].FormValue("pack_id"), "3") << "pack 9 is not among the starter packs";
    ASSERT_NE(Managers::Deck(), nullptr);
    ASSERT_NE(Managers::Deck()->CurrentDeckCommander(), nullptr);
    EXPECT_EQ(DeckManager::GetStartingCommanderID(), Managers::Deck()->CurrentDeckCommander()->CardID);
    EXPECT_EQ(Managers::Tutorial()->Tutorials().count(1), 0u) << "the intro is complete and gone";
    EXPECT_TRUE(RunUntil([&log] { return log.Contains("Tutorial #2 Step 1/5"); }));
    EXPECT_FALSE(Restart::IsRestarting());
}

// The new player's first login grants no calendar day, so the intro's leader choice opens over
// the home screen alone: no login calendar waits under the tutorial's mask, where no tap reaches it.
TEST_F(TutorialStartupTest, NewPlayer_TheIntroOpensWithNoPopupLeftUnderIt) {
    UseNewPlayerReplies();
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    const auto home = [] { return engine::GameObject::FindObjectOfType<HomeSceneController>(); };
    // Close only what the start-up queue waits on, as a player tapping Continue does.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(RunUntil(
            [&home] { return home() && (home()->SceneReady() || !home()->StartupWaitingPopup().empty()); }));
        if (home()->SceneReady()) break;
        ASSERT_TRUE(FinishRewardReveals());
        Managers::Popup()->HideTopPopup();
    }
    ASSERT_TRUE(RunUntil([] {
        const TutorialManager* tutorials = Managers::Tutorial();
        return tutorials && tutorials->ActiveTutorialID() == 1 && tutorials->IsVisible();
    }));
    RunUntil([] { return false; }, 30);
    std::vector<std::string> open;
    for (Popup* popup : Managers::Popup()->visiblePopups()) open.push_back(popup->gameObject().name());
    EXPECT_TRUE(open.empty()) << ::testing::PrintToString(open);
}

TEST_F(TutorialStartupTest, NewPlayer_TheFirstBattleTutorialLiftsTheAdventureIslandAndItsTapStartsMissionOne) {
    engine::LogCapture log;
    TutorialManager* tutorials = StartAtTheFirstBattleTutorial();
    ASSERT_NE(tutorials, nullptr);
    TutorialHighlightView* island = tutorials->HighlightViews()[0];
    EXPECT_EQ(island->TargetName, "AdventureIsland");
    ASSERT_TRUE(RunUntil([tutorials] { return tutorials->ContainerIsActive(); }));
    ASSERT_NE(tutorials->Mask(), nullptr);
    EXPECT_NEAR(tutorials->Mask()->color().a, TutorialManager::kMaskAlpha, 1e-3);
    EXPECT_TRUE(RunUntil([island] { return island->Arrow && island->Arrow->activeSelf(); }));

    island->OnClick();
    EXPECT_TRUE(RunUntil([&log] { return log.Contains("Tutorial #2 Step 2/5"); }));
    EXPECT_TRUE(RunUntil([this] { return !server_->RequestsFor("startMission").empty(); }));
    EXPECT_EQ(server_->RequestsFor("startMission")[0].FormValue("mission_id"), "1");
    EXPECT_TRUE(tutorials->HighlightViews().empty()) << "the step unhighlights all";
}

// The first battle's player turn lifts a hand card and the slot it goes to, shows the drag hint
// between them once the step's longest delay has passed, and a drag of the card into the slot
// moves the tutorial on to its last step.
TEST_F(TutorialStartupTest, NewPlayer_TheFirstBattlesTurnShowsTheDragHintAndADragIntoTheSlotMovesOn) {
    engine::LogCapture log;
    TutorialManager* tutorials = StartAtTheFirstBattleTutorial();
    ASSERT_NE(tutorials, nullptr);
    tutorials->HighlightViews()[0]->OnClick();
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneName() == "CombatScreen"; }));
    ASSERT_TRUE(RunUntil([&log] { return log.Contains("Tutorial #2 Step 4/5"); }));
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<DragHintView>().empty())
        << "the hint waits for the highlights it runs between";

    ASSERT_TRUE(RunUntil([] { return !engine::GameObject::FindObjectsOfType<DragHintView>().empty(); }));
    DragHintView* hint = engine::GameObject::FindObjectsOfType<DragHintView>()[0];
    TutorialHighlightView* card = nullptr;
    TutorialHighlightView* slot = nullptr;
    for (TutorialHighlightView* view : tutorials->HighlightViews()) {
        if (view->TargetName == "LeftCardSlot") slot = view;
        if (view->Target() && view->Target()->CompareTag("TutorialHighlightable")) card = view;
    }
    ASSERT_NE(card, nullptr) << "a hand card is lifted";
    ASSERT_NE(card->Target()->transform().parent(), nullptr);
    EXPECT_EQ(card->Target()->transform().parent()->gameObject().name(), "CardsInHandContainer")
        << "not a card the player has already played";
    ASSERT_NE(slot, nullptr) << "the slot is lifted";
    EXPECT_EQ(hint->transform().parent(), &tutorials->Container()->transform());
    EXPECT_EQ(hint->startPos, card->transform().localPosition());
    EXPECT_EQ(hint->targetPos, slot->transform().localPosition());
    EXPECT_EQ(hint->closeOnAction, "selectCard");
    EXPECT_EQ(card->Target()->layer(), TutorialHighlightView::kTutorialLayer);
    // The overlay's camera draws the lifted objects again, over its mask.
    ASSERT_NE(Managers::Popup()->V2Camera(), nullptr);
    EXPECT_TRUE(Managers::Popup()->V2Camera()->Draws(TutorialHighlightView::kTutorialLayer));
    EXPECT_TRUE(RunUntil([slot] { return slot->Arrow && slot->Arrow->activeSelf(); }));

    // The finger takes the card onto the slot and lets go there.
    ASSERT_TRUE(card->DragControl && card->DragControl->enabled());
    card->OnDown({0, 0});
    const engine::Vector3 over = slot->transform().position();
    const engine::Vector3 from = card->transform().position();
    card->transform().SetPosition({over.x, over.y, from.z});
    ASSERT_TRUE(RunUntil([card, over] {
        const engine::Vector3 at = card->Target()->transform().position();
        return std::abs(at.x - over.x) < 1e-3f && std::abs(at.y - over.y) < 1e-3f;
    }));
    card->OnDragEnd();
    EXPECT_TRUE(RunUntil([&log] { return log.Contains("Tutorial #2 Step 5/5"); }));
    EXPECT_TRUE(RunUntil([tutorials] { return tutorials->IsTutorialComplete(2) && !tutorials->IsActive(); }));
}

TEST_F(TutorialStartupTest, NewPlayer_ARefusedStarterPackRestartsTheGame) {
    UseNewPlayerReplies();
    UseAutoSelectedStarterPack();
    const std::string refused = ReplyFile("selectStarterPack-refused.json");
    ASSERT_NE(refused.find("\"result\": false"), std::string::npos);
    // Served as the fixture serves its files: compact.
    server_->SetReply("selectStarterPack", fixture::FixtureReply::Text(nlohmann::json::parse(refused).dump()));
    engine::LogCapture log;
    StartProcess();
    ShowIntroAndTapIt();
    EXPECT_TRUE(RunUntil([&log] { return log.Contains("selectStarterPack refused or without a leader"); }));
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneName() == "RestartScreen" ||
                                     engine::SceneManager::activeSceneName() == "BootLoader"; }));
    EXPECT_EQ(DeckManager::GetStartingCommanderID(), 0);
}

}  // namespace
