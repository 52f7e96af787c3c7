// Hero training in the running client: the squad and training task that "init" brings, the
// training popup over that squad with its start rules and request, the progress popup's price,
// ad offer and finish-now, and the complete popup's fanfare, each drawn to a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "net/JSONObject.h"
#include "game/Screenshots.h"
#include "heroes/HeroSquadScreen.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/LeaderTrainingPopup.h"
#include "heroes/LeaderTrainingProgressPopup.h"
#include "net/TimeManager.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceUserTaskData.h"
#include "store/StoreManager.h"
#include "support/TempDir.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"
#include "ui/OutOfItemPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

namespace {

constexpr const char* kTraining = "/V2Container/LeaderTrainingPopup";
constexpr const char* kProgress = "/V2Container/LeaderTrainingProgressPopup";

class HeroTrainingClient : public ClientFixture {
  protected:
    // Boots on "init" as changed by `change` and waits for the home screen to settle.
    void Boot(const std::function<void(nlohmann::ordered_json&)>& change = {}) {
        nlohmann::ordered_json init = MergedInitJson();
        if (change) change(init);
        server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        ASSERT_TRUE(
            RunUntil([] { return !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled(); }));
        server_->ClearRequests();
    }
    // Init's squad without its training task: Captain Loam at training level 2 and level 4.
    static void NoTraining(nlohmann::ordered_json& init) {
        auto& tasks = init["user_tasks"];
        tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](const auto& t) { return t["task_type"] == 2; }),
                    tasks.end());
    }
    // The player's squad as a reply sends it, Captain Loam at that level and training level.
    static void Squad(int level, int trainingLevel) {
        const std::string reply = R"({"user_hero_squad":[{"hero_id":1005,"user_id":100001,"squad_id":1,"level":)" +
                                  std::to_string(level) + R"(,"training_level":)" + std::to_string(trainingLevel) +
                                  R"(,"unlocked":1}]})";
        Managers::HeroTraining()->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    LeaderTrainingPopup& OpenTraining(int cardID) {
        PopupManager* popups = Managers::Popup();
        if (!training_) training_ = popups->Load<LeaderTrainingPopup>();
        EXPECT_NE(training_, nullptr);
        training_->DontDestroyOnHide = true;
        training_->Init(*Managers::HeroTraining()->GetCommander(cardID), nullptr);
        training_->Show();
        EXPECT_TRUE(RunUntil([this] { return training_->State == Popup::TState::Visible; }));
        return *training_;
    }
    // Shows the popup again for the hero, as its owner does: hidden, set up, shown.
    template <class P, class... A>
    void Reopen(P& popup, A&&... args) {
        popup.Hide();
        ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Hidden; }));
        popup.Init(std::forward<A>(args)...);
        popup.Show();
        ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Visible && popup.IsTouchEnabled(); }));
    }
    static std::string Label(const std::string& path) { return engine::Ui::LabelText(path).value_or("<none>"); }
    static bool Shown(const std::string& path) { return engine::Ui::IsShown(path); }
    static std::string ShownMessage() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* message = dynamic_cast<MessagePopup*>(popup); message && message->Message)
                return message->Message->text();
        return {};
    }
    std::vector<std::string> Drawn(const Screenshots& shots) {
        std::vector<std::string> drawn;
        for (const auto& file : shots.written()) drawn.push_back(file.stem().string().substr(4));
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS"))
            std::filesystem::copy(pictures_.path() / "shots", keep,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        return drawn;
    }

    LeaderTrainingPopup* training_ = nullptr;
    testsupport::TempDir pictures_;
};

TEST_F(HeroTrainingClient, Startup_TheSquadAndTrainingFromInit) {
    Boot();
    const HeroTrainingManager& heroes = *Managers::HeroTraining();
    ASSERT_TRUE(heroes.Heroes().has_value());
    ASSERT_EQ(heroes.Heroes()->size(), 2u);
    EXPECT_EQ(heroes.GetCommander(1005)->TrainingLevel, 2);
    EXPECT_EQ(heroes.GetCommander(1006)->TrainingLevel, 5);
    ASSERT_EQ(heroes.GetCurrentTrainingTasks().size(), 1u);
    EXPECT_EQ(heroes.GetCurrentTrainingTasks().front()->TaskID1, 1005);
    EXPECT_EQ(heroes.TrainingCosts().size(), 5u);
    EXPECT_EQ(heroes.GetBoostsForLevel(1005, 3).size(), 4u);
    EXPECT_TRUE(heroes.IsSquadUnlocked());
}

TEST_F(HeroTrainingClient, TrainingPopup_BrowsesRanksAndStartsUnderTheRulesInOrder) {
    Boot(NoTraining);
    Screenshots shots(Engine(), pictures_.path() / "shots");
    LeaderTrainingPopup& popup = OpenTraining(1005);
    const std::string details = std::string(kTraining) + "/Details";
    EXPECT_EQ(Label(details + "/Message"), "Train for Better Bonuses!");
    EXPECT_TRUE(Shown(details + "/StartTrainingPanel"));
    EXPECT_FALSE(Shown(details + "/TrainingStatus"));
    EXPECT_EQ(Label(details + "/StartTrainingPanel/IngredientCount"), "5/4");
    EXPECT_EQ(popup.IngredientText->color().g, 1.0f) << "enough held: green";
    EXPECT_EQ(Label(details + "/StartTrainingPanel/LevelRequirementText"), "3");
    EXPECT_EQ(popup.InstantTrainCost, 25);
    EXPECT_FLOAT_EQ(popup.CostIcons[0]->transform().localPosition().x, 1.15f);

    // Rank 2 of a hero whose card reaches 5: ranks 0 to 4, the next panel showing one above.
    struct Step {
        void (LeaderTrainingPopup::*move)();
        int rank;
        bool previous, next;
    };
    for (const Step& step : {Step{&LeaderTrainingPopup::NextLevel, 3, true, true},
                             Step{&LeaderTrainingPopup::NextLevel, 4, true, false},
                             Step{&LeaderTrainingPopup::PreviousLevel, 3, true, true},
                             Step{&LeaderTrainingPopup::PreviousLevel, 2, true, true},
                             Step{&LeaderTrainingPopup::PreviousLevel, 1, true, true},
                             Step{&LeaderTrainingPopup::PreviousLevel, 0, false, true}}) {
        SCOPED_TRACE(step.rank);
        (popup.*step.move)();
        EXPECT_EQ(popup.currentRank(), step.rank);
        EXPECT_EQ(popup.PreviousRankButton->activeSelf(), step.previous);
        EXPECT_EQ(popup.NextRankButton->activeSelf(), step.next);
        EXPECT_EQ(Label(details + "/CurrentAndNext/NextBonus/Rank"), "Rank " + std::to_string(step.rank + 1));
    }

    // Too low a level, then too few whistles: the rules' notices in their order, nothing sent.
    struct Rule {
        int level;
        int trainingLevel;
        const char* notice;  // none: the out-of-item popup
    };
    for (const Rule& rule : {Rule{2, 2, "Before you can begin training, upgrade this hero to level 3 by earning "
                                        "Hero Tokens in the Arena."},
                             Rule{4, 3, nullptr}}) {
        SCOPED_TRACE(rule.trainingLevel);
        Squad(rule.level, rule.trainingLevel);
        Reopen(popup, *Managers::HeroTraining()->GetCommander(1005), nullptr);
        popup.StartTraining();
        if (rule.notice) {
            ASSERT_TRUE(RunUntil([] { return !ShownMessage().empty(); }));
            EXPECT_EQ(ShownMessage(), rule.notice);
        } else {
            ASSERT_TRUE(RunUntil([&popup] { return popup.outOfItemPopup()->IsVisible(); }));
            EXPECT_EQ(popup.outOfItemPopup()->CharacterText->text(), "Out of Training Whistles, eh?");
            popup.outOfItemPopup()->Hide();
        }
        if (rule.notice) Managers::Popup()->HideTopPopup();
        ASSERT_TRUE(RunUntil([&popup] { return ShownMessage().empty() && popup.outOfItemPopup()->IsHidden(); }));
    }
    EXPECT_TRUE(server_->RequestsFor("startHeroTraining").empty());

    // All rules pass: the request with the hero, then the running training shows.
    Squad(4, 2);
    Reopen(popup, *Managers::HeroTraining()->GetCommander(1005), nullptr);
    int updates = 0;
    engine::Lifetime listener;
    Messenger::AddListener<>(TrainingStatus::kUpdated, listener.Watch(), [&updates] { ++updates; });
    ASSERT_TRUE(engine::Ui::Click(details + "/StartTrainingPanel/StartButton"));
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startHeroTraining").empty(); }));
    EXPECT_EQ(server_->RequestsFor("startHeroTraining")[0].FormValue("hero_id"), "1005");
    ASSERT_TRUE(RunUntil([&updates] { return updates == 1; }));
    EXPECT_TRUE(popup.IsTouchEnabled());
    EXPECT_EQ(Label(details + "/Message"), "Training in Progress!");
    EXPECT_TRUE(Shown(details + "/TrainingStatus"));
    EXPECT_FALSE(Shown(details + "/StartTrainingPanel"));
    // A second start reports the running training.
    popup.StartTraining();
    ASSERT_TRUE(RunUntil([] { return !ShownMessage().empty(); }));
    EXPECT_EQ(ShownMessage(), "Finish the current training before new training can begin.");
    EXPECT_EQ(server_->RequestsFor("startHeroTraining").size(), 1u);
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(RunUntil([&shots] { return !Managers::Popup()->popupIsOpen() && shots.idle(); }));
    const auto drawn = Drawn(shots);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "LeaderTrainingPopup"), drawn.end());
}

TEST_F(HeroTrainingClient, TrainingPopup_AFullyTrainedHeroShowsItsMaximum) {
    Boot();
    LeaderTrainingPopup& popup = OpenTraining(1006);
    const std::string details = std::string(kTraining) + "/Details";
    EXPECT_EQ(Label(details + "/Message"), "Max Bonus Achieved!");
    EXPECT_FLOAT_EQ(popup.TrainingMessageText->color().g, 0.922f);
    EXPECT_TRUE(Shown(details + "/MaxBonusPanel"));
    EXPECT_TRUE(Shown(details + "/MaxTrainingMessage"));
    EXPECT_FALSE(Shown(details + "/CurrentAndNext"));
    EXPECT_FALSE(Shown(details + "/StartTrainingPanel"));
    EXPECT_FALSE(popup.PreviousRankButton->activeSelf());
    EXPECT_FALSE(popup.NextRankButton->activeSelf());
    EXPECT_EQ(Label(details + "/MaxBonusPanel/MaxBonus/Rank"), "Rank 5");
    // The island under the hero: its art by the island number, drawn at random without a source.
    LeaderIsland& island = *popup.Hero->Leader;
    EXPECT_EQ(island.Island->spriteName(), "character_island_" + std::to_string(island.island()));
    island.Init(island.model(), 5, 2);
    EXPECT_EQ(island.Island->spriteName(), "character_island_2");
    popup.StartTraining();
    int frames = 0;
    RunUntil([&frames] { return ++frames > 5; });
    EXPECT_TRUE(ShownMessage().empty());
    EXPECT_TRUE(server_->RequestsFor("startHeroTraining").empty());
}

TEST_F(HeroTrainingClient, ProgressPopup_PriceAdOfferAndFinishNowThenTheCompleteFanfare) {
    Boot();
    Screenshots shots(Engine(), pictures_.path() / "shots");
    LeaderTrainingPopup& training = OpenTraining(1005);
    bool completed = false;
    training.setOnCompleteTraining([&completed] { completed = true; });
    EXPECT_EQ(Label(std::string(kTraining) + "/Details/Message"), "Training in Progress!");
    ASSERT_TRUE(engine::Ui::Click(std::string(kTraining) + "/Details/TrainingStatus"));
    LeaderTrainingProgressPopup& progress = *training.progressPopup();
    ASSERT_TRUE(RunUntil([&progress] { return progress.State == Popup::TState::Visible; }));
    EXPECT_TRUE(training.SubPopupOpen);
    const std::int64_t now = Managers::GameTime()->seconds();
    const auto& task = *progress.task();
    EXPECT_EQ(task.TaskID1, 1005);
    EXPECT_EQ(progress.FinishNowCost(), Managers::HeroTraining()->FinishNowCost(task, now));
    EXPECT_GT(progress.FinishNowCost(), 0);
    EXPECT_EQ(Label(std::string(kProgress) + "/Details/FinishNowButton/Cost"), std::to_string(progress.FinishNowCost()));
    EXPECT_NE(Label(std::string(kProgress) + "/Details/Time").find("Time Remaining:"), std::string::npos);
    EXPECT_NEAR(progress.Details->transform().localPosition().x, 0, 1e-3) << "the details slid in";

    // The ad offer: once per UTC day, by the stored time of the last speed-up that moved the end.
    struct Offer {
        const char* why;
        std::int64_t last;  // 0: never
        bool shown;
    };
    const std::int64_t midnight = now / 86400 * 86400;
    for (const Offer& offer : {Offer{"never", 0, true}, Offer{"earlier today", midnight + 1, false},
                               Offer{"just before midnight", midnight - 1, true}}) {
        SCOPED_TRACE(offer.why);
        if (offer.last == 0)
            engine::PlayerPrefs::DeleteKey(HeroTrainingManager::kLastAdSpeedUpKey);
        else
            engine::PlayerPrefs::SetInt(HeroTrainingManager::kLastAdSpeedUpKey, static_cast<int>(offer.last));
        progress.Refresh();
        EXPECT_EQ(progress.SpeedUpButton->activeSelf(), offer.shown);
    }

    // 59 s left: the countdown and the store's price for that time.
    const auto running = progress.task();
    const ServiceDeckCommanderData& loam = *Managers::HeroTraining()->GetCommander(1005);
    auto soon = std::make_shared<ServiceUserTaskData>();
    soon->Type = ServiceUserTaskData::TYPE_TRAINING;
    soon->Index = running->Index;
    soon->TaskID1 = 1005;
    soon->EndTime = Managers::GameTime()->seconds() + 59;
    Reopen(progress, loam, soon, training.Hero.get());
    // Reopening takes a moment of the game clock.
    const int left = static_cast<int>(soon->EndTime - Managers::GameTime()->seconds());
    ASSERT_GT(left, 50);
    EXPECT_EQ(Label(std::string(kProgress) + "/Details/Time"), "Time Remaining: 00:00:" + std::to_string(left));
    EXPECT_EQ(progress.FinishNowCost(), StoreManager::FinishNowCost(left, 0.8f, 30));
    EXPECT_FLOAT_EQ(progress.CostIcons[0]->transform().localPosition().x,
                    progress.FinishNowCost() < 10 ? 1.31f : 1.15f);
    Reopen(progress, loam, running, training.Hero.get());
    ASSERT_TRUE(progress.FinishNowButton->activeSelf());

    // Finish now with enough gems: the rush, then the completion action once the loading is gone.
    ASSERT_GE(Managers::Player()->HardCurrency(), progress.FinishNowCost());
    ASSERT_TRUE(engine::Ui::Click(std::string(kProgress) + "/Details/FinishNowButton"));
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("rushHeroTraining").empty(); }));
    EXPECT_EQ(server_->RequestsFor("rushHeroTraining")[0].FormValue("task_index"), "9");
    ASSERT_TRUE(RunUntil([&completed] { return completed; }));
    EXPECT_TRUE(training.IsTouchEnabled());

    // The training's time is up now: its status runs the completion instead of the progress popup.
    completed = false;
    ASSERT_TRUE(RunUntil([&training] { return training.IsVisible(); }));
    training.ShowTrainingProgressPopup();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(progress.IsVisible());

    // A shown progress popup closes itself when its time runs out.
    auto ending = std::make_shared<ServiceUserTaskData>();
    ending->Type = ServiceUserTaskData::TYPE_TRAINING;
    ending->Index = task.Index;
    ending->TaskID1 = task.TaskID1;
    ending->EndTime = Managers::GameTime()->seconds() + 1;
    progress.Init(*Managers::HeroTraining()->GetCommander(1005), ending, nullptr);
    progress.Show();
    ASSERT_TRUE(RunUntil([&progress] { return progress.State == Popup::TState::Visible; }));
    ASSERT_TRUE(RunUntil([&progress] { return progress.State == Popup::TState::Hidden; }, 20000));

    // The fanfare of the step from training level 2: pips up by one, touch off throughout.
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    auto* complete = Managers::Popup()->Load<LeaderTrainingCompletePopup>();
    ASSERT_NE(complete, nullptr);
    complete->Init(*Managers::HeroTraining()->GetCommander(1005));
    complete->Show();
    ASSERT_TRUE(RunUntil([complete] { return complete->FanfareRunning(); }));
    EXPECT_EQ(complete->TrainingLevel->Level(), 2);
    EXPECT_FALSE(complete->IsTouchEnabled());
    ASSERT_TRUE(RunUntil([complete] { return complete->TrainingLevel->Level() == 3; }));
    EXPECT_EQ(complete->LevelUpAnimator->currentState(), LeaderTrainingCompletePopup::kLevelUpState);
    EXPECT_FALSE(complete->IsTouchEnabled());
    ASSERT_TRUE(RunUntil([complete] { return !complete->FanfareRunning(); }));
    EXPECT_TRUE(complete->IsTouchEnabled());
    EXPECT_FLOAT_EQ(complete->Leader->Portrait->color().r, 1.0f) << "tinted green, then back to white";
    complete->Hide();
    ASSERT_TRUE(RunUntil([&shots] { return !Managers::Popup()->popupIsOpen() && shots.idle(); }));
    const auto drawn = Drawn(shots);
    for (const char* name : {"LeaderTrainingPopup", "LeaderTrainingProgressPopup", "LeaderTrainingCompletePopup"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
}

TEST_F(HeroTrainingClient, SquadScreen_ASlotOpensTrainingAndCompletionShowsTheStepFromTheOldLevel) {
    // The screen belongs to a running hero-squad event.
    Boot([](nlohmann::ordered_json& init) {
        init["active_events"].push_back(nlohmann::ordered_json::parse(
            R"({"id":40,"name":"Hero Squad Cup","type":6,"start_time":1767139201,"end_time":1767657601,
                "challenge_data":{"id":90,"level":1,"type":3,"name":"Hero Squad Cup","locked":0}})"));
    });
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::HeroSquad));
    HeroSquadSceneController* screen = nullptr;
    ASSERT_TRUE(RunUntil([&screen] {
        screen = engine::GameObject::FindObjectOfType<HeroSquadSceneController>();
        return screen && screen->heroes().size() == 4 && Managers::Screen()->TouchEnabled();
    }));
    // The list keeps the rank order (Fen's 5 first); the training hero leads the laid-out row.
    HeroSquadSlot& loam = *screen->heroes()[1];
    EXPECT_EQ(loam.model()->CardID, 1005);
    EXPECT_EQ(screen->HeroesContainer->items().front().object.get(), &loam.gameObject());
    EXPECT_TRUE(loam.InTraining()) << "the hero of the running training";
    EXPECT_TRUE(loam.TrainingInProgress->activeSelf());
    EXPECT_TRUE(screen->TrainingProgressDisplay->gameObject().activeSelf());
    loam.OnClick();
    LeaderTrainingPopup& popup = *screen->trainingPopup();
    ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Visible; }));
    EXPECT_EQ(popup.commander()->CardID, 1005);

    // The squad the collection asks for afterwards carries the new rank, as the server's would.
    server_->SetReply("getHeroSquad", fixture::FixtureReply::Text(
        R"({"result":true,"time":1767225601,"version":"412","message":"getHeroSquad","user_hero_squad":[{"hero_id":1005,"user_id":100001,"squad_id":1,"level":4,"training_level":3,"unlocked":1},{"hero_id":1006,"user_id":100001,"squad_id":1,"level":5,"training_level":5,"unlocked":1}]})"));
    popup.OnCompleteTraining();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("completeHeroTraining").empty(); }));
    EXPECT_EQ(server_->RequestsFor("completeHeroTraining")[0].FormValue("task_index"), "9");
    LeaderTrainingCompletePopup& complete = *screen->completePopup();
    ASSERT_TRUE(RunUntil([&complete] { return complete.FanfareRunning(); }));
    EXPECT_EQ(complete.TrainingLevel->Level(), 2) << "from the level before the step";
    EXPECT_EQ(complete.OldBonus->LevelText->text(), "Rank 2");
    EXPECT_EQ(complete.NewBonus->LevelText->text(), "Rank 3");
    EXPECT_EQ(Managers::HeroTraining()->GetCommander(1005)->TrainingLevel, 3);
    ASSERT_TRUE(RunUntil([&complete] { return !complete.FanfareRunning(); }));
    EXPECT_EQ(complete.TrainingLevel->Level(), 3);
}

}  // namespace
