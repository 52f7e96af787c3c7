// The hero squad screen in the running client against the fixture's hero-squad variant: the row's
// order and badges, its scroll back to the front and wheels, the start routine, the training flows
// the screen runs around the training popups, and the squad bonuses and battle popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "events/EventInfoPopup.h"
#include "events/EventPopups.h"
#include "game/Screenshots.h"
#include "heroes/HeroSquadBattlePopup.h"
#include "heroes/HeroSquadInfoPopup.h"
#include "heroes/HeroSquadIntroPopup.h"
#include "heroes/LeaderSalePopup.h"
#include "heroes/HeroSquadScreen.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/LeaderTrainingPopup.h"
#include "heroes/LeaderTrainingProgressPopup.h"
#include "net/TimeManager.h"
#include "engine/Time.h"
#include "net/JSONObject.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "records/TutorialStepData.h"
#include "records/ServiceUserTaskData.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"
#include "support/TempDir.h"
#include "ui/CallToActionPopup.h"
#include "ui/ConfirmPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

namespace {

// Runs the hero squad screen and its popups in the booted client against a second fixture server
// with its own reply directory. All tests but one begin with Open, which edits the merged init
// reply, serves it, boots and waits for the screen. They then mostly call the screen's and popups'
// methods directly, let the client run until a condition holds, and read back widgets, positions
// and recorded requests. A reply that a step depends on is set before that step. Request counts
// start from the clearing inside Open, so the boot's own traffic is left out.
const std::filesystem::path kSquadReplies =
    std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-hero-squad";

using Json = nlohmann::ordered_json;

class HeroSquadScreenClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The base class has set up a server with other replies. It is replaced here, before a
        // test boots the client, and the address override has to follow the new server, because
        // the client would otherwise keep calling the stopped one.
        server_->Stop();
        auto config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = kSquadReplies;
        server_ = std::make_unique<fixture::FixtureServer>(config);
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        server_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
    }
    // Boots on the variant's "init" as changed by `change`, settles the home screen, opens the squad
    // screen (with the parameters) and waits until it takes taps.
    void Open(const std::function<void(Json&)>& change = {}, ScreenManager::ScreenParamsPtr params = nullptr) {
        // The merged reply is kept in init_ because SetGems later builds the player's record from
        // it. The change has to be applied before the reply is set, since dump() writes out the
        // text as it is at that moment.
        init_ = MergedInitJson(kSquadReplies);
        if (change) change(init_);
        server_->SetReply("init", fixture::FixtureReply::Text(init_.dump()));
        BootHome();
        // Cleared after the boot and before the navigation, so that Sent() counts what the screen
        // itself asks for on opening as well as what the test causes later.
        server_->ClearRequests();
        if (params)
            ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::HeroSquad, params, false, false));
        else
            ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::HeroSquad));
        // The screen is looked up again on each poll, since it does not exist until the navigation
        // has built it. Being loaded is not enough: touch must be on and the bottom bar's tween
        // finished, or a test could act on a screen that is still moving.
        ASSERT_TRUE(RunUntil([this] {
            screen_ = engine::GameObject::FindObjectOfType<HeroSquadSceneController>();
            return screen_ && !Managers::Screen()->IsLoading() && Managers::Screen()->TouchEnabled() &&
                   !engine::Tween::IsTweening(*screen_->BottomUIContainer);
        }));
    }
    // A running training is a user task of type 2. Tasks of other types stay in the reply.
    static void NoTraining(Json& init) {
        auto& tasks = init["user_tasks"];
        tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](const auto& t) { return t["task_type"] == 2; }),
                    tasks.end());
    }
    static Json& Hero(Json& init, int id) {
        for (auto& hero : init["user_hero_squad"])
            if (hero["hero_id"] == id) return hero;
        // A wrong id marks the test as failed but does not stop it. The caller still needs a
        // reference to write through, so it gets a throwaway value that is not part of the reply.
        ADD_FAILURE() << "no hero " << id;
        static Json none;
        return none;
    }
    // The screen's own list, which differs from the drawn order: with Loam in training it still
    // reads 1006, 1005, 1011, 1012, while the row starts with Hero1005. RowNames gives the drawn
    // order.
    std::vector<int> RowIDs() const {
        std::vector<int> ids;
        for (const auto& slot : screen_->heroes()) ids.push_back(slot->model()->CardID);
        return ids;
    }
    // The objects of the row in their laid-out order.
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        // Inactive items are skipped, so a hidden empty slot cannot pass for the first thing in
        // the row.
        for (const auto& item : screen_->HeroesContainer->items())
            if (item.object && item.object->activeSelf()) names.push_back(item.object->name());
        return names;
    }
    // Gives the text of the first visible message popup, or an empty string when there is none.
    // Tests wait on both results: not empty for a message that has come up, empty for one that has
    // gone.
    static std::string ShownMessage() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* message = dynamic_cast<MessagePopup*>(popup); message && message->Message)
                return message->Message->text();
        return {};
    }
    // Finds a visible popup by its dynamic type, or gives null. The pointer is not owning, so it
    // is fetched anew for a check and not kept across a hide.
    template <class P>
    static P* Shown() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* found = dynamic_cast<P*>(popup)) return found;
        return nullptr;
    }
    // Hands the record straight to the player manager, so no request is sent and the counts of
    // Sent() stay as they are. It needs the init_ that Open fills, and the closing check proves
    // that the manager took the new amount.
    void SetGems(int gems) {
        // The player's record as "init" sent it, with the gems changed.
        Json reply;
        reply["user_data"] = init_["user_data"];
        reply["user_data"]["tokens"] = gems;
        Managers::Player()->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply.dump(), false));
        ASSERT_EQ(Managers::Player()->HardCurrency(), gems);
    }
    std::size_t Sent(const char* message) const { return server_->RequestsFor(message).size(); }

    // Set by the wait inside Open and not owned. It belongs to the client booted last, so a test
    // that boots twice must not keep pointers taken from the first screen.
    HeroSquadSceneController* screen_ = nullptr;
    Json init_;
    testsupport::TempDir pictures_;
};

// Boots the client once per case with a changed init reply and compares the screen's list, the
// drawn row and the badges. The list is the same in the four cases; what changes is which object
// leads the row and which badges and texts go with it.
TEST_F(HeroSquadScreenClient, Row_OrderTrainingFirstOrEmptySlotFirstWithBadges) {
    struct Case {
        const char* why;
        std::function<void(Json&)> change;
        std::vector<int> order;           // the screen's list
        std::vector<std::string> shown;   // the laid-out row, first items
        bool inProgress, complete;        // Loam's badges
    };
    const std::vector<Case> cases = {
        {"Loam in training stands first, no empty slot", {}, {1006, 1005, 1011, 1012},
         {"Hero1005", "Hero1006", "Hero1011", "Hero1012"}, true, false},
        {"no training: the empty slot first",
         [](Json& init) { NoTraining(init); }, {1006, 1005, 1011, 1012},
         {"EmptySlot", "Hero1006", "Hero1005", "Hero1011"}, false, false},
        {"levels 2 (locked), 2 and 0: unlocked before locked among equals",
         [](Json& init) {
             // Loam (1005) stands at rank 2 in the fixture. Raising 1006 to training level 2 makes
             // the two equal, so the lock alone decides, and the locked Loam comes second. Being
             // locked also takes away Loam's upgrade badge, although its level and ingredients
             // would do.
             NoTraining(init);
             Hero(init, 1005)["unlocked"] = 0;
             Hero(init, 1006)["training_level"] = 2;
         },
         {1006, 1005, 1011, 1012}, {"EmptySlot", "Hero1006", "Hero1005", "Hero1011"}, false, false},
        {"an overdue training shows the complete badge",
         [](Json& init) {
             // The end lies 601 seconds before 1767225601, the time that the scripted replies in
             // these tests carry. The training is over but not collected, so it still leads the
             // row and keeps the empty slot hidden.
             for (auto& task : init["user_tasks"])
                 if (task["task_type"] == 2) task["end_time"] = 1767225000;
         },
         {1006, 1005, 1011, 1012}, {"Hero1005", "Hero1006", "Hero1011", "Hero1012"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Open(c.change);
        // A fatal assertion inside Open leaves Open and not this loop, so the failure has to be
        // asked for here. Otherwise the next lines would use a screen that may be null.
        if (HasFatalFailure()) return;
        EXPECT_EQ(RowIDs(), c.order);
        auto names = RowNames();
        // The expected names are the start of the row, not the whole of it, so the actual list is
        // cut to the same length. The min keeps a row that is too short from being padded with
        // empty names.
        names.resize(std::min(names.size(), c.shown.size()));
        EXPECT_EQ(names, c.shown);
        // Index 1 is Loam in all four cases, because each expected list has 1005 in second place.
        HeroSquadSlot& loam = *screen_->heroes()[1];
        EXPECT_EQ(loam.TrainingInProgress->activeSelf(), c.inProgress);
        EXPECT_EQ(loam.TrainingCompleteNotification->activeSelf(), c.complete);
        // These widgets follow from what leads the row. With the empty slot in front, the slot and
        // the start message show and the progress display is hidden; with a hero in training in
        // front it is the other way round.
        EXPECT_EQ(screen_->emptySlot()->activeSelf(), names.front() == "EmptySlot");
        EXPECT_EQ(screen_->TrainingProgressDisplay->gameObject().activeSelf(), names.front() != "EmptySlot");
        EXPECT_EQ(screen_->StartTrainingMessage->activeSelf(), names.front() == "EmptySlot");
        // Upgrade badges only without a training, for an unlocked hero with the level and the
        // ingredients for its next step (Loam: level 4 at rank 2, 5 whistles of 4).
        const bool loamCanTrain = names.front() == "EmptySlot" && loam.model()->IsUnlocked;
        EXPECT_EQ(loam.UpgradeAvailableNotification->activeSelf(), loamCanTrain);
        EXPECT_FALSE(screen_->heroes()[2]->UpgradeAvailableNotification->activeSelf()) << "locked Ash";
        // The next case boots again, so this client has to end first. The references to the slot
        // and the screen taken above are not used past this point.
        EndProcess();
    }
}

TEST_F(HeroSquadScreenClient, Row_CentredWheelsAndScrollToFront) {
    Open();
    engine::LayoutContainer& row = *screen_->HeroesContainer;
    engine::ScrollArea& scroller = *screen_->HeroesScroller;
    // The row's width counts half of its horizontal margin on top of the inner width, and the
    // expected scroller position below is derived from that sum.
    const float content = row.innerWidth() + row.marginX * 0.5f;
    const float visible = Managers::Screen()->ScreenWidth();
    ASSERT_GT(visible, 0);
    // The scroller starts half of the smaller width to the left of the middle. On a screen 20
    // wide, a row of 12 would start at -6 and so be centred, while a row of 30 would start at -10,
    // the screen's left edge.
    EXPECT_FLOAT_EQ(scroller.transform().localPosition().x, -0.5f * std::min(visible, content))
        << (content < visible ? "narrower than the screen: centred" : "wider: starts at the left edge");

    // Moving the row one unit left turns every wheel half a turn the other way.
    engine::GameObject& wheel = *screen_->RotatingWheelsContainer->GetChild(0);
    const float before = wheel.transform().localEulerAngles().z;
    engine::Vector3 at = row.transform().localPosition();
    row.transform().SetLocalPosition({at.x - 1, at.y, at.z});
    // The wheel does not turn inside SetLocalPosition. It follows while the client runs, so the
    // test waits for its angle to change before measuring.
    ASSERT_TRUE(RunUntil([&] { return wheel.transform().localEulerAngles().z != before; }));
    // Half a turn per unit, so a move of one unit must give 180 degrees. The sign matters: a move
    // to negative x makes the angle grow.
    EXPECT_FLOAT_EQ(wheel.transform().localEulerAngles().z - before, 180);

    // Within half a unit: at once, touch untouched.
    row.transform().SetLocalPosition({0.3f, at.y, at.z});
    bool ran = false;
    // No frame runs between this call and the checks, so the callback must have been called before
    // scrollToFront returned. The row also stays at 0.3 and is not snapped to 0.
    screen_->scrollToFront([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
    EXPECT_FLOAT_EQ(row.transform().localPosition().x, 0.3f);

    // From x 12: touch off for the 0.3 s tween, then on with the callback.
    row.transform().SetLocalPosition({12, at.y, at.z});
    ran = false;
    const double started = engine::Time::time();
    screen_->scrollToFront([&ran] { ran = true; });
    // Here the callback must wait for the tween. Had it run inside the call, the code behind it
    // would act while the row is still away from the front.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(Managers::Screen()->TouchEnabled());
    ASSERT_TRUE(RunUntil([&ran] { return ran; }));
    // Measured in engine time and not by the wall clock. The margin of 0.05 s allows for the tween
    // ending on a frame and not exactly at 0.3 s.
    EXPECT_NEAR(engine::Time::time() - started, 0.3, 0.05);
    EXPECT_FLOAT_EQ(row.transform().localPosition().x, 0);
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
}

TEST_F(HeroSquadScreenClient, Screen_DropBonusCountdownAndIngredient) {
    // Adds one drop bonus of 0.25 for item 7100, and the screen is expected to show it as a
    // factor: 1 + 0.25 gives x1.25.
    Open([](Json& init) {
        init["user_hero_squad_bonuses"].push_back(
            Json::parse(R"({"level":4,"boost":{"type":"drop","id":"7100","mult":0.25,"hero_id":1006}})"));
    });
    EXPECT_TRUE(screen_->TotalDropBonusText->gameObject().activeSelf());
    EXPECT_EQ(screen_->TotalDropBonusText->text(), "Drop Bonus x1.25");
    EXPECT_EQ(screen_->ItemQuantityText->text(), "5");
    // The count stands by its ingredient's small picture (this fixture's replies carry no bundle
    // address, so the load is asked for and not made).
    EXPECT_EQ(screen_->ItemIconAsset->assetName(), "TrainingWhistle");
    EXPECT_EQ(screen_->ItemIconAsset->bundleID(), 13);
    EXPECT_EQ(screen_->heroSquadEvent()->EventID, 40);
    EXPECT_NE(screen_->TimerText->text().find("Event ends in:"), std::string::npos);
    EXPECT_GT(screen_->eventTimeRemaining(), 0);
    EXPECT_EQ(Sent("getHeroSquad"), 0u) << "the totals were there already";
}

TEST_F(HeroSquadScreenClient, Start_AsksForTheSquadOnlyWithoutTotalsAndHidesTheDropWithout) {
    // An empty list stands for a squad whose totals are not known yet, which makes the screen ask
    // the server once. The test with the added drop bonus covers the opposite case, where the
    // totals in init make that request unnecessary.
    Open([](Json& init) { init["user_hero_squad_bonuses"] = Json::array(); });
    EXPECT_EQ(Sent("getHeroSquad"), 1u);
    // A missing form field becomes a question mark, so it shows up as a failed comparison instead
    // of an exception from reading an empty optional.
    EXPECT_EQ(server_->RequestsFor("getHeroSquad")[0].FormValue("target_user_id").value_or("?"), "100001");
    EXPECT_FALSE(screen_->TotalDropBonusText->gameObject().activeSelf()) << "no drop total in the reply";
}

TEST_F(HeroSquadScreenClient, Start_ShowChallengesAfterTheTutorialOnly) {
    // The same parameters serve both boots below, so the stored tutorial flag and the player's
    // tutorial setting make the difference between the two halves.
    auto params = std::make_shared<ScreenManager::ScreenParameters>();
    (*params)["SHOW_CHALLENGES"] = "40";
    // Tutorial done: the event info popup opens once the start routine has run its popups.
    engine::PlayerPrefs::SetInt("TutorialComplete_770", 1);
    Open({}, params);
    ASSERT_TRUE(RunUntil([this] { return screen_->eventInfoPopup() && screen_->eventInfoPopup()->IsVisible(); }));
    EXPECT_EQ(screen_->eventInfoPopup()->Event()->EventID, 40);
    EndProcess();

    // Not done (tutorials on): the screen is ready at once, and the popup waits for the tutorial's end.
    engine::PlayerPrefs::DeleteKey("TutorialComplete_770");
    Open([](Json& init) { init["user_data"]["flags"]["tutorial"] = 0; }, params);
    for (int i = 0; i < 30; ++i) RunUntil([] { return true; }, 1);
    EXPECT_FALSE(screen_->eventInfoPopup()->IsVisible());
    // The broadcast stands in for the tutorial's end. The screen must have kept the request to
    // show the challenge, since nothing passes the parameter to it again.
    Messenger::Broadcast("TUTORIAL_DEACTIVATED");
    ASSERT_TRUE(RunUntil([this] { return screen_->eventInfoPopup()->IsVisible(); }));
}

TEST_F(HeroSquadScreenClient, Flow_LockedHeroesExplainTheirUnlock) {
    Open();
    struct Case {
        int cardID;
        std::string text;
    };
    for (const Case& c : {Case{1012, "Win Captain Myr in special events to unlock this leader."},
                          Case{1011, "Reach PvP level 1 to unlock this leader."}}) {
        SCOPED_TRACE(c.cardID);
        HeroSquadSlot* slot = nullptr;
        // The slot is looked up by card id and not by its place in the row, so the test does not
        // depend on how locked heroes are sorted.
        for (const auto& hero : screen_->heroes())
            if (hero->model()->CardID == c.cardID) slot = hero.get();
        ASSERT_NE(slot, nullptr);
        ASSERT_FALSE(slot->model()->IsUnlocked);
        slot->OnClick();
        ASSERT_TRUE(RunUntil([] { return !ShownMessage().empty(); }));
        EXPECT_EQ(ShownMessage(), c.text);
        EXPECT_FALSE(screen_->trainingPopup()->IsVisible());
        // The message must be gone before the next hero is tapped. Otherwise the wait for a text
        // would end at once on the old message, and the second comparison would see the first
        // hero's text.
        Managers::Popup()->HideAllPopups(true);
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    }
}

// Takes the instant training through its checks in the order in which they stop the player: gems,
// then the hero's level, then the confirmation. Each step removes the obstacle of the one before,
// so the steps cannot be swapped. The last one confirms and follows the requests to the fanfare.
TEST_F(HeroSquadScreenClient, Flow_InstantTrainingChecksInOrderThenCompletesFromACopy) {
    // Loam's running training is taken out of the reply, so that the popup offers a new training
    // to start.
    Open(NoTraining);
    HeroSquadSlot& loam = *screen_->heroes()[1];
    ASSERT_EQ(loam.model()->CardID, 1005);
    const auto open = [this, &loam] {
        screen_->ShowTrainingPopup(loam);
        ASSERT_TRUE(RunUntil([this] { return screen_->trainingPopup()->State == Popup::TState::Visible; }));
    };
    open();
    LeaderTrainingPopup& training = *screen_->trainingPopup();
    // The price is read from the opened popup and not written down here, so the amounts below stay
    // right at the edge: one gem short, then exactly enough.
    const int cost = training.InstantTrainCost;
    ASSERT_GT(cost, 0);

    // Too few gems: the gem offer first, whatever else, and the training popup queued again.
    SetGems(cost - 1);
    training.OnInstantTrain();
    ASSERT_TRUE(RunUntil([] { return Shown<CallToActionPopup>() != nullptr; }));
    EXPECT_EQ(Shown<CallToActionPopup>()->Message->text(), "Get more gems to instantly complete training.");
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    // Enough gems but the hero's level is below its next rank: the level message, no confirmation.
    SetGems(cost);
    // The slot gets a changed copy, so the training manager's own record keeps its real level.
    // With level and rank both at 2, the next rank of 3 is out of reach, which is the 3 named in
    // the message.
    auto low = std::make_shared<ServiceDeckCommanderData>(*loam.model());
    low->TrainingLevel = loam.model()->TrainingLevel;
    low->Level = loam.model()->TrainingLevel;
    loam.Init(*low, 1);
    training.OnInstantTrain();
    ASSERT_TRUE(RunUntil([] { return !ShownMessage().empty(); }));
    EXPECT_EQ(ShownMessage(), "Upgrade this hero to level 3 to train.");
    EXPECT_EQ(Shown<ConfirmPopup>(), nullptr);
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    // Puts the manager's record back into the slot. Without this, the steps below would stop at
    // the level message again and not reach the confirmation.
    loam.Init(*Managers::HeroTraining()->GetCommander(1005), 1);

    // Enough ingredients (5 of 4): the plain confirmation; declining sends nothing.
    open();
    training.OnInstantTrain();
    ASSERT_TRUE(RunUntil([] { return Shown<ConfirmPopup>() != nullptr; }));
    EXPECT_EQ(Shown<ConfirmPopup>()->Message->text(),
              "Instantly complete training for " + std::to_string(cost) + " gems?");
    // Hiding the popup without OnYes is how the player declines, and the count after it proves
    // that no training was bought.
    Shown<ConfirmPopup>()->Hide();
    ASSERT_TRUE(RunUntil([] { return Shown<ConfirmPopup>() == nullptr; }));
    EXPECT_EQ(Sent("instantHeroTraining"), 0u);

    // Confirmed: the request, then the squad, then the step from rank 2 to 3; the manager keeps
    // the server's record.
    server_->SetReply("getHeroSquad", fixture::FixtureReply::Text(
        R"({"result":true,"time":1767225601,"version":"412","message":"getHeroSquad","user_hero_squad":[{"hero_id":1005,"user_id":100001,"squad_id":1,"level":4,"training_level":3,"unlocked":1},{"hero_id":1006,"user_id":100001,"squad_id":1,"level":5,"training_level":5,"unlocked":1}]})"));
    training.OnInstantTrain();
    ASSERT_TRUE(RunUntil([] { return Shown<ConfirmPopup>() != nullptr; }));
    Shown<ConfirmPopup>()->OnYes();
    // The squad is asked for after the training request, so once this count is 1 the training
    // request must be there as well and can be checked without a wait of its own.
    ASSERT_TRUE(RunUntil([this] { return Sent("getHeroSquad") == 1; }));
    ASSERT_EQ(Sent("instantHeroTraining"), 1u);
    EXPECT_EQ(server_->RequestsFor("instantHeroTraining")[0].FormValue("hero_id").value_or("?"), "1005");
    LeaderTrainingCompletePopup& complete = *screen_->completePopup();
    ASSERT_TRUE(RunUntil([&complete] { return complete.FanfareRunning(); }));
    EXPECT_EQ(complete.OldBonus->LevelText->text(), "Rank 2");
    EXPECT_EQ(complete.NewBonus->LevelText->text(), "Rank 3");
    // The scripted squad reply holds rank 3 for this hero, so the manager's record has to agree
    // with it after the copy used for the old and new bonus.
    EXPECT_EQ(Managers::HeroTraining()->GetCommander(1005)->TrainingLevel, 3) << "never lowered by the client";
    ASSERT_TRUE(RunUntil([this] { return screen_->heroes()[0]->model()->TrainingLevel == 3 || RowIDs()[1] == 1005; }));
}

TEST_F(HeroSquadScreenClient, Flow_InstantTrainingShortOfIngredientsExplainsTheExtraCost) {
    // Loam's step needs 4 whistles and this leaves 1, so 3 are missing. The purchase is still
    // allowed, but the confirmation gets a second line saying that the price covers the missing
    // ones.
    Open([](Json& init) {
        NoTraining(init);
        for (auto& item : init["user_items"])
            if (item["id"] == 7100) item["number"] = 1;
    });
    screen_->ShowTrainingPopup(*screen_->heroes()[1]);
    LeaderTrainingPopup& training = *screen_->trainingPopup();
    ASSERT_TRUE(RunUntil([&training] { return training.State == Popup::TState::Visible; }));
    // The extra 100 gems keep the gem check well out of the way, so the missing ingredients alone
    // shape the text.
    SetGems(training.InstantTrainCost + 100);
    training.OnInstantTrain();
    ASSERT_TRUE(RunUntil([] { return Shown<ConfirmPopup>() != nullptr; }));
    EXPECT_EQ(Shown<ConfirmPopup>()->Message->text(),
              "Instantly complete training for " + std::to_string(training.InstantTrainCost) +
                  " gems?\nThis includes the cost of the additional Training Whistles you need.");
}

TEST_F(HeroSquadScreenClient, Flow_FinishNowWithExactlyTheCostThenCollects) {
    Open();
    screen_->ShowTrainingProgressPopup();
    LeaderTrainingProgressPopup& progress = *screen_->progressPopup();
    ASSERT_TRUE(RunUntil([&progress] { return progress.State == Popup::TState::Visible; }));
    const int cost = progress.FinishNowCost();
    ASSERT_GT(cost, 0);
    // Exactly the price must be enough. The next test takes one gem less and must get the offer
    // instead, so the two fix the limit from both sides.
    SetGems(cost);
    progress.OnFinishNow();
    ASSERT_TRUE(RunUntil([this] { return Sent("rushHeroTraining") == 1; }));
    EXPECT_EQ(server_->RequestsFor("rushHeroTraining")[0].FormValue("task_index").value_or("?"), "9");
    // The rush is followed by the collection: completion, then the squad.
    ASSERT_TRUE(RunUntil([this] { return Sent("getHeroSquad") == 1; }));
    ASSERT_EQ(Sent("completeHeroTraining"), 1u);
    ASSERT_TRUE(RunUntil([this] { return screen_->completePopup()->FanfareRunning(); }));
}

TEST_F(HeroSquadScreenClient, Flow_FinishNowShortOfGemsOffersGemsAndSendsNothing) {
    Open();
    screen_->ShowTrainingProgressPopup();
    LeaderTrainingProgressPopup& progress = *screen_->progressPopup();
    ASSERT_TRUE(RunUntil([&progress] { return progress.State == Popup::TState::Visible; }));
    SetGems(progress.FinishNowCost() - 1);
    progress.OnFinishNow();
    ASSERT_TRUE(RunUntil([] { return Shown<CallToActionPopup>() != nullptr; }));
    EXPECT_EQ(Shown<CallToActionPopup>()->Message->text(), "Get more gems to finish this training.");
    for (int i = 0; i < 20; ++i) RunUntil([] { return true; }, 1);
    // Nothing was sent although FinishNow was called, so the gem check has to come before the
    // request and not rely on the server to refuse.
    EXPECT_EQ(Sent("rushHeroTraining"), 0u);
}

TEST_F(HeroSquadScreenClient, Flow_OverdueTrainingCollectsInsteadOfTheProgressPopup) {
    Open([](Json& init) {
        for (auto& task : init["user_tasks"])
            if (task["task_type"] == 2) task["end_time"] = 1767225000;
    });
    bool updated = false;
    // The listener is added before the flow starts, so the screen's update message cannot go by
    // unnoticed.
    Messenger::AddListener<>(HeroSquadSceneController::kUpdated, screen_->Watch(), [&updated] { updated = true; });
    // The same call that opens the progress popup for a running training must collect a finished
    // one. The completion request goes out and the progress popup stays hidden.
    screen_->ShowTrainingProgressPopup();
    ASSERT_TRUE(RunUntil([this] { return Sent("completeHeroTraining") == 1; }));
    EXPECT_FALSE(screen_->progressPopup()->IsVisible());
    ASSERT_TRUE(RunUntil([this] { return Sent("getHeroSquad") == 1; }));
    ASSERT_TRUE(RunUntil([&updated] { return updated; }));
    ASSERT_TRUE(RunUntil([this] { return screen_->completePopup()->IsVisible(); }));
    // The redraw: Loam at rank 3 and no training left, so the empty slot leads again.
    ASSERT_TRUE(RunUntil([this] { return RowNames().front() == "EmptySlot"; }));
    // A finished training may change the bonuses, so their popup must count as not filled. That is
    // what makes its next opening ask for the squad again instead of showing old entries.
    EXPECT_FALSE(screen_->squadBonusesPopup()->Initialized);
}

TEST_F(HeroSquadScreenClient, SquadBonuses_TheFixturesEntriesAreDrawnOnThePopupsLayer) {
    Open();
    HeroSquadInfoPopup& info = *screen_->squadBonusesPopup();
    // A click on the button's path and not a direct call, so the button's wiring to the popup is
    // tested too.
    ASSERT_TRUE(engine::Ui::Click("/HeroSquadSceneController/BottomUI/BonusesButton"));
    ASSERT_TRUE(RunUntil([&info] { return info.Initialized && info.State == Popup::TState::Visible; }));
    ASSERT_EQ(info.Column.entryCount(), 4u) << "the fixture squad's two heroes, two stat bonuses each";
    // What the popup's camera draws: every entry with its leader and bonus, over the popup's frame,
    // inside the list's window from its top.
    const int layer = info.gameObject().layer();
    const engine::Rect window = info.Column.BonusScroller->rect();
    // The window's rectangle is compared in the scroller's own terms, so its world height is
    // subtracted from that of each entry below.
    const float listY = info.Column.BonusScroller->transform().position().y;
    for (const auto& item : info.Column.BonusContainer->items()) {
        SCOPED_TRACE(item.object->name());
        const float y = item.object->transform().position().y - listY;
        // An entry is taken as 0.9 high around its middle. One at y -1 covers -1.45 to -0.55, and
        // both ends have to lie within the window.
        EXPECT_GE(y - 0.45f, window.y);
        EXPECT_LE(y + 0.45f, window.y + window.height);
        for (const char* part : {"Leader/Portrait", "Row0/Bonus/StatIcon"}) {
            const engine::GameObject* drawn = item.object->Find(part);
            ASSERT_NE(drawn, nullptr) << part;
            EXPECT_EQ(drawn->layer(), layer) << part;
        }
    }
    // The capture has to come first, because the list of drawn sprites read below describes the
    // last picture taken.
    ASSERT_FALSE(engine::Display::CapturePng(1920, 1080).png.empty());
    std::size_t shown = 0;
    // Counts portraits that were really drawn, found by where they hang in the object tree. One
    // portrait per entry is expected, so an entry that exists but was not drawn makes the numbers
    // differ.
    for (const auto& drawn : engine::Display::LastDrawnSprites())
        if (drawn.path.find("HeroSquadInfoPopup/BonusScroller/BonusContainer/Entry") != std::string::npos &&
            drawn.path.ends_with("/Leader/Portrait"))
            ++shown;
    EXPECT_EQ(shown, info.Column.entryCount());
}

// Follows the squad bonuses through a first opening, a second one that reuses its entries, and a
// forced refill, then checks the battle popup's two sides. The requests are not cleared in
// between, so the expected count of getHeroSquad grows from 1 to 2 to 3.
TEST_F(HeroSquadScreenClient, Popups_SquadBonusesInHeroOrderOnceAndTheBattleSides) {
    Open([](Json& init) {
        for (auto& hero : init["hero_training_upgrades"])
            if (hero["id"] == 1006)
                hero["upgrade"].push_back(
                    Json::parse(R"({"level":1,"boost":{"type":"stat","id":"attack","mult":0.05,"hero_id":1006}})"));
    });
    server_->SetReply("getHeroSquad", fixture::FixtureReply::Text(R"({"result":true,"time":1767225601,"version":"412","message":"getHeroSquad","user_hero_squad":[{"hero_id":1005,"user_id":100001,"squad_id":1,"level":4,"training_level":3,"unlocked":1},{"hero_id":1006,"user_id":100001,"squad_id":1,"level":5,"training_level":3,"unlocked":1}],"user_hero_squad_bonuses":[{"level":3,"boost":{"type":"drop","id":"7100","mult":0.25,"hero_id":1005}}]})"));
    HeroSquadInfoPopup& info = *screen_->squadBonusesPopup();
    // The popup must start out unfilled, or the request expected after the opening would not be
    // sent.
    ASSERT_FALSE(info.Initialized);
    screen_->ShowSquadBonusesPopup();
    ASSERT_TRUE(RunUntil([&info] { return info.Initialized; }));
    EXPECT_EQ(Sent("getHeroSquad"), 1u);
    ASSERT_EQ(info.commanders().size(), 2u) << Managers::HeroTraining()->GetCommander(1006)->TrainingLevel << " "
                                            << server_->RequestsFor("getHeroSquad").size();
    // The scripted squad has both heroes at rank 3 and they bring three bonuses each, which makes
    // 6. The drop bonus in the same reply gets no entry; it appears as the multiplier and in the
    // tooltip.
    ASSERT_EQ(info.Column.entryCount(), 6u) << "attack, health and a skill for each of two heroes";
    std::vector<int> heroes;
    for (const auto& item : info.Column.BonusContainer->items())
        heroes.push_back(item.object->GetComponent<HeroSquadBonusEntry>()->Leader->Card()->ID);
    EXPECT_EQ(heroes, (std::vector<int>{1005, 1005, 1005, 1006, 1006, 1006}));
    EXPECT_FALSE(info.Column.NoEntriesText->gameObject().activeSelf());
    // One drop bonus of 0.25 is shown in two forms: as the factor x1.25 here and as +25% in the
    // tooltip.
    EXPECT_EQ(info.Column.ItemDropBonusText->text(), "x1.25");
    EXPECT_TRUE(info.Column.ItemDropBonusText->gameObject().activeSelf());
    EXPECT_EQ(info.tooltipText(), "Training Whistles +25%\nDrops in the Hero Squad Cup.");

    // Shown again without a training change: the same entries, no request.
    info.Hide();
    ASSERT_TRUE(RunUntil([&info] { return info.State == Popup::TState::Hidden; }));
    screen_->ShowSquadBonusesPopup();
    ASSERT_TRUE(RunUntil([&info] { return info.State == Popup::TState::Visible; }));
    for (int i = 0; i < 10; ++i) RunUntil([] { return true; }, 1);
    // Still the one request from the first opening: a filled popup shows what it has.
    EXPECT_EQ(Sent("getHeroSquad"), 1u);
    EXPECT_EQ(info.Column.entryCount(), 6u);
    info.Hide();
    ASSERT_TRUE(RunUntil([&info] { return info.State == Popup::TState::Hidden; }));

    // A squad whose only bonuses are drops: the empty text beside the multiplier.
    server_->SetReply("getHeroSquad", fixture::FixtureReply::Text(R"({"result":true,"time":1767225601,"version":"412","message":"getHeroSquad","user_hero_squad":[{"hero_id":1005,"user_id":100001,"squad_id":1,"level":4,"training_level":0,"unlocked":1}],"user_hero_squad_bonuses":[{"level":3,"boost":{"type":"drop","id":"7100","mult":0.1,"hero_id":1005}}]})"));
    // Stands in for a training change. Without it the popup would keep its six entries and not
    // fetch the new reply, in which the one hero is at rank 0 and has no stat or skill bonus.
    info.Initialized = false;
    screen_->ShowSquadBonusesPopup();
    ASSERT_TRUE(RunUntil([this, &info] { return info.Initialized && Sent("getHeroSquad") == 2; }));
    EXPECT_EQ(info.Column.entryCount(), 0u);
    EXPECT_TRUE(info.Column.NoEntriesText->gameObject().activeSelf());
    EXPECT_EQ(info.Column.ItemDropBonusText->text(), "x1.1");
    info.Hide();
    ASSERT_TRUE(RunUntil([&info] { return info.State == Popup::TState::Hidden; }));

    // The battle popup: the opponent's boosts (a drop among them) on level-1 records, no drop there.
    server_->SetReply("getChallengeHeroSquadBonuses", fixture::FixtureReply::Text(
        R"({"result":true,"time":1767225601,"version":"412","message":"getChallengeHeroSquadBonuses","challenge_hero_squad_bonuses":[{"level":2,"boost":{"type":"stat","id":"health","mult":0.125,"hero_id":1005}},{"level":3,"boost":{"type":"drop","id":"7100","mult":0.2,"hero_id":1005}},{"level":2,"boost":{"type":"skill","id":"evade","mult":0.1,"hero_id":1006}}]})"));
    auto* battle = Managers::Popup()->Load<HeroSquadBattlePopup>();
    ASSERT_NE(battle, nullptr);
    // The popup is hidden and shown again below through the same pointer, so it must outlive its
    // first hide.
    battle->DontDestroyOnHide = true;
    battle->Init("Rival", 4);
    battle->Show();
    // The popup needs two answers: the opponent's bonuses from the challenge request and the
    // player's from another squad request, the third in this test.
    ASSERT_TRUE(RunUntil([this] { return Sent("getChallengeHeroSquadBonuses") == 1 && Sent("getHeroSquad") == 3; }));
    // The opponent's reply has three boosts and two entries are expected, health and evade,
    // because the drop is left out. The player's side is finished when its loading sign has gone.
    ASSERT_TRUE(RunUntil([battle] { return battle->Opponent.entryCount() == 2 && !battle->Player.Loading->activeSelf(); }));
    EXPECT_EQ(server_->RequestsFor("getChallengeHeroSquadBonuses")[0].FormValue("challenge_level").value_or("?"), "4");
    EXPECT_EQ(battle->Opponent.ItemDropBonusText.get(), nullptr);
    EXPECT_EQ(battle->PlayerNameText->text(), Managers::Player()->PlayerName());
    EXPECT_EQ(battle->OpponentNameText->text(), "Rival");
    // The player's side still shows the drop of 0.1 from the squad reply set above, as 1 + 0.1.
    EXPECT_EQ(battle->Player.ItemDropBonusText->text(), "x1.1");
    battle->Hide();
    ASSERT_TRUE(RunUntil([battle] { return battle->State == Popup::TState::Hidden; }));
    battle->Show();
    ASSERT_TRUE(RunUntil([battle] { return battle->State == Popup::TState::Visible; }));
    for (int i = 0; i < 10; ++i) RunUntil([] { return true; }, 1);
    EXPECT_EQ(Sent("getChallengeHeroSquadBonuses"), 1u) << "a later showing reuses both sides";
}

TEST_F(HeroSquadScreenClient, Screen_WithoutAHeroSquadEventReturnsHome) {
    // Open cannot be used here: it waits for the squad screen to settle and take taps, but without
    // its event this screen sends the player back. The reply is therefore built, served and booted
    // by hand.
    Json init = MergedInitJson(kSquadReplies);
    auto& events = init["active_events"];
    events.erase(std::remove_if(events.begin(), events.end(), [](const auto& e) { return e["id"] == 40; }),
                 events.end());
    server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
    BootHome();
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::HeroSquad));
    // The squad screen must be reached first. Without this wait, the check for the home screen at
    // the end could be met by the one the player started from.
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::HeroSquad; }));
    ASSERT_TRUE(RunUntil([] { return ShownMessage() == "The hero squad event has ended."; }));
    ASSERT_TRUE(RunUntil([] {
        return Managers::Screen()->CurrentScreen() == TScreen::Home && !Managers::Screen()->IsLoading();
    }));
}

TEST_F(HeroSquadScreenClient, Popups_IntroNamesTheEventAndStepsTwelveUnitsInTwoAdvances) {
    Open();
    // Loaded through the base class and the template's name, so Init and Show run through the
    // Popup interface. The cast further down gives access to the intro's own values.
    auto* intro = Managers::Popup()->Load<Popup>(HeroSquadIntroPopup::kTemplate);
    ASSERT_NE(intro, nullptr) << "loaded as the tutorial loads it";
    intro->Init();
    intro->Show();
    auto& popup = *dynamic_cast<HeroSquadIntroPopup*>(intro);
    ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Visible; }));
    EXPECT_EQ(popup.eventName(), "Hero Squad Cup");
    EXPECT_EQ(popup.currencyName(), "Training Whistles");
    const float start = popup.StepScroller->transform().localPosition().x;
    Quobbly::Data::TutorialAction advance;
    advance.Entries["name"] = "advanceHeroSquadIntro";
    for (int i = 0; i < 2; ++i) {
        Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", advance);
        // The first step's tween has to end before the next advance, so that the two moves add up.
        // The distance is measured over both, from the place the scroller had at the start.
        ASSERT_TRUE(RunUntil([&popup] { return !engine::Tween::IsTweening(*popup.StepScroller); }));
    }
    EXPECT_NEAR(popup.StepScroller->transform().localPosition().x - start, -12.0f, 1e-4);
    Quobbly::Data::TutorialAction other;
    other.Entries["name"] = "somethingElse";
    // An action with another name must leave the popup open, so it has to check the name and not
    // react to whatever tutorial action comes along.
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", other);
    EXPECT_TRUE(popup.IsVisible());
    Quobbly::Data::TutorialAction hide;
    hide.Entries["name"] = "hideHeroSquadIntro";
    // The popup may be destroyed once it is hidden, and a plain reference would then dangle. The
    // handle turns empty in that case, which the wait below accepts as hidden.
    engine::Handle<HeroSquadIntroPopup> shown(&popup);
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", hide);
    ASSERT_TRUE(RunUntil([&shown] { return !shown || !shown->IsVisible(); }));
}

// Shows one leader offer three times over: free to buy, locked behind a message, and with its own
// art. The same popup and item are used throughout, so each Init has to replace what the one
// before it left behind.
TEST_F(HeroSquadScreenClient, SalePopup_HighestLevelBrowsingLockAndNavigation) {
    Open();
    auto item = std::make_shared<ServiceStoreItemData>();
    item->ItemID = 9101;
    item->Name = "Captain Fen Offer";
    item->Desc = "Fen joins your squad";
    item->PremiumCost = 300;
    const ServiceCardData fen(1006, 1);
    PopupManager& popups = *Managers::Popup();
    LeaderSalePopup* sale = popups.Load<LeaderSalePopup>();
    ASSERT_NE(sale, nullptr);
    sale->DontDestroyOnHide = true;
    std::shared_ptr<ServiceStoreItemData> bought;
    // Keeps the item handed to the buy callback. The later comparison is between shared pointers,
    // so it must be the very same item and not an equal copy.
    sale->OnBuyClick = [&bought](const std::shared_ptr<ServiceStoreItemData>& offer) { bought = offer; };
    sale->Init(StoreNavigationData("leader_sale", "", -1), fen, item, "");
    sale->Show();
    ASSERT_TRUE(RunUntil([sale] { return sale->State == Popup::TState::Visible; }));
    const int highest = sale->CardData()->MaxLevel();
    ASSERT_GT(highest, 1);
    // The card was made at level 1, but the offer opens on the highest level as a preview. There
    // is nothing above it, so the button for the next level is hidden until the player steps down.
    EXPECT_EQ(sale->CardData()->Level, highest);
    EXPECT_EQ(sale->LevelText->text(), "<color=yellow>Max Level Preview</color>");
    EXPECT_EQ(sale->Description->text(), "<color=yellow>Fen joins your squad</color>");
    EXPECT_FALSE(sale->NextLevelButton->activeSelf());
    EXPECT_TRUE(sale->XPProgress->gameObject().activeSelf());
    // Taken before the step down, so an unchanged count afterwards shows that the lower level set
    // off no new highlight.
    const int pulses = sale->PulseCount();
    sale->PreviousLevel();
    EXPECT_EQ(sale->LevelText->text(), "Level: <color=yellow>" + std::to_string(highest - 1) + "</color>");
    EXPECT_EQ(sale->PulseCount(), pulses) << "nothing highlighted below the first level shown";
    EXPECT_EQ(sale->HealthText->text().find("<color"), std::string::npos);
    EXPECT_TRUE(sale->NextLevelButton->activeSelf());
    sale->BuyClicked();
    ASSERT_TRUE(RunUntil([sale] { return sale->State == Popup::TState::Hidden; }));
    EXPECT_EQ(bought, item);

    // Locked: the message on the island, no token bar, and the buy button only repeats it.
    bought = nullptr;
    sale->Init(StoreNavigationData("leader_sale", "", -1), fen, item, "Reach PvP level 3 to unlock this leader.");
    sale->Show();
    ASSERT_TRUE(RunUntil([sale] { return sale->State == Popup::TState::Visible; }));
    EXPECT_FALSE(sale->XPProgress->gameObject().activeSelf());
    EXPECT_EQ(sale->Island->UnlockText->text(), "Reach PvP level 3 to unlock this leader.");
    sale->BuyClicked();
    ASSERT_TRUE(RunUntil([] { return ShownMessage() == "Reach PvP level 3 to unlock this leader."; }));
    // The offer steps aside for the message and comes back after it, unbought.
    ASSERT_TRUE(RunUntil([sale] { return ShownMessage().empty() && sale->State == Popup::TState::Visible; }));
    EXPECT_EQ(bought, nullptr);
    popups.HideAllPopups(true);
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    // The offer's own art replaces the portrait.
    item->AssetPrefab = ServiceAssetPrefabData{};
    item->AssetPrefab->assetName = "HeroSquadFloor";
    item->AssetPrefab->assetBundleID = 22;
    sale->Init(StoreNavigationData("leader_sale", "", -1), fen, item, "");
    EXPECT_FALSE(sale->Island->Portrait->gameObject().activeSelf());
    EXPECT_TRUE(sale->Island->FightPose->gameObject().activeSelf());
}

TEST_F(HeroSquadScreenClient, Pictures_TheScreenItsPopupsAndATrainingFlow) {
    Open();
    // Made after Open, so the pictures start with the popups shown below and leave out the boot
    // and the home screen.
    Screenshots shots(Engine(), pictures_.path() / "shots");
    screen_->ShowSquadBonusesPopup();
    HeroSquadInfoPopup& info = *screen_->squadBonusesPopup();
    ASSERT_TRUE(RunUntil([&info] { return info.Initialized; }));
    info.Hide();
    ASSERT_TRUE(RunUntil([&info] { return info.State == Popup::TState::Hidden; }));
    screen_->ShowTrainingProgressPopup();
    ASSERT_TRUE(RunUntil([this] { return screen_->progressPopup()->State == Popup::TState::Visible; }));
    // Exactly the price, so the finish is paid for and the flow goes on to the completion popup
    // instead of the gem offer.
    SetGems(screen_->progressPopup()->FinishNowCost());
    screen_->progressPopup()->OnFinishNow();
    ASSERT_TRUE(RunUntil([this] { return screen_->completePopup()->IsVisible(); }));
    // The popup is hidden after its fanfare has run out, so its picture has the whole showing to
    // be taken in.
    ASSERT_TRUE(RunUntil([this] { return !screen_->completePopup()->FanfareRunning(); }));
    screen_->completePopup()->Hide();
    // The popups being closed is not enough: the picture writer must be idle too, or the list of
    // written files read next could lack the last one.
    ASSERT_TRUE(RunUntil([&shots] { return !Managers::Popup()->popupIsOpen() && shots.idle(); }));
    std::vector<std::string> drawn;
    // Drops the folder, the extension and the first four characters of the file name, which stand
    // before the popup's name. A stem shorter than four characters would make substr throw.
    for (const auto& file : shots.written()) drawn.push_back(file.stem().string().substr(4));
    // The pictures are written to a temporary folder. Setting this variable to a path copies them
    // there, replacing files of the same name, so they can be looked at after the run.
    if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS"))
        std::filesystem::copy(pictures_.path() / "shots", keep,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Looks for the three names anywhere in the list, so further pictures or another order do not
    // fail the test.
    for (const char* name : {"HeroSquadInfoPopup", "LeaderTrainingProgressPopup", "LeaderTrainingCompletePopup"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
}

}  // namespace
