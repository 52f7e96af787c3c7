/*
 * Checks, with a real registry and the fixture server, that the state managers fill from the
 * "init" reply and that popups follow that state. SetUp waits for the managers and makes sure
 * "init" has been answered, so a test can read them at once. Later effects take frames: a test
 * calls a manager or popup, steps the engine until a condition holds, then finds the popup in the
 * popup manager's visible list. Coroutines returned by a manager run on a small host component,
 * and the handle tells when they end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RegistryFixture.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "engine/HttpClient.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"
#include "records/ServiceRewardData.h"
#include "responses/CardResponses.h"
#include "responses/InitResponse.h"
#include "rewards/ItemPopups.h"
#include "rewards/RewardPopup.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "collection/ComboGridPopup.h"
#include "collection/ComboPopups.h"
#include "ui/PopupManager.h"
#include "rewards/RewardChoicePopup.h"
#include "ui/ScreenManager.h"

namespace {

// Adds nothing to Component; a test puts it on an object of its own to have something that can
// start a manager's coroutine.
class RoutineHost : public engine::Component {};

// The game's registry started for real against the fixture server, with the item manager's popups
// on the registry object as the composition root puts them.
class ComboItemState : public RegistryFixture {
  protected:
    // The popup components go onto the registry object before CreateRegistry, so they are already
    // there when the managers start.
    void SetUp() override {
        RegistryFixture::SetUp();
        AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
        engine::SceneManager::Register("HomeScreen", [](engine::Scene&) {});
        RegistryObject().AddComponent<ItemPopups>();
        RegistryObject().AddComponent<ComboPopups>();
        CreateRegistry();
        ASSERT_TRUE(RunUntil([] { return Managers::IsReady(); }));
        // Sends "init" only if the start-up has not done so, so each test begins with its data
        // applied. The callback sets a local flag by reference, which is why the reply is awaited
        // inside this block.
        if (fixtureServer_->RequestsFor("init").empty()) {
            bool done = false;
            Managers::Player()->StartCoroutine(Managers::Instance()->Server()->SendMessage<InitResponse>(
                "init", std::nullopt, [&done](InitResponse&) { done = true; }));
            ASSERT_TRUE(RunUntil([&] { return done; }));
        }
    }

    // Gives the first visible popup that is a T or derives from it, or null when there is none, so
    // the same call can wait for a popup to appear and for it to go away.
    template <class T>
    static T* Visible() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* typed = dynamic_cast<T*>(popup)) return typed;
        return nullptr;
    }

    ComboManager& Combos() { return *Managers::Combo(); }
    ItemManager& Items() { return *Managers::Items(); }
};

TEST_F(ComboItemState, Init_FillsTheCombosResearchMasteryAndItems) {
    ComboManager& combos = Combos();
    EXPECT_EQ(combos.Status(), TManagerStatus::Started);
    EXPECT_EQ(combos.Combos().size(), 4u);
    ASSERT_NE(combos.GetComboResult(102, 101), nullptr);
    EXPECT_EQ(combos.GetComboResult(102, 101)->resultCardID, 4100);
    EXPECT_EQ(combos.GetCombosByResultCardID(4100).size(), 2u);
    EXPECT_EQ(combos.ResearchedComboCount(), 1);
    EXPECT_TRUE(combos.IsComboInInventory(101, 102));
    EXPECT_EQ(combos.GetComboInventoryByCardID(4100).front()->MasteryLevel, 2);
    EXPECT_EQ(combos.GetComboMasteryCard(4100)->MasteryLevel, 2);
    EXPECT_EQ(combos.MaxComboMasteryLevel(), 5);
    EXPECT_FLOAT_EQ(combos.GetMasteryTime(2), 43200.0f);
    // The player's research task of "init" is the recipe (1003, 1017) in slot 1.
    ASSERT_NE(combos.GetResearchedCombo(1), nullptr);
    EXPECT_EQ(combos.GetResearchedCombo(1)->resultCardID, 4101);
    // The recipe is (1003, 1017) and is asked for here as (1017, 1003): the order of the two cards
    // must not matter.
    EXPECT_TRUE(combos.IsComboLearned(1017, 1003));
    EXPECT_EQ(combos.ResearchSlotsAvailable(), 1);
    EXPECT_TRUE(combos.SlotsResearchTimes().has_value());

    ItemManager& items = Items();
    EXPECT_EQ(items.Status(), TManagerStatus::Started);
    EXPECT_TRUE(items.HasVIPPass());
    EXPECT_TRUE(ItemManager::HadVIPPass());
    EXPECT_TRUE(items.CanExchangeStonesItems());
    EXPECT_EQ(items.GetArenaRefillItem(), 1021);
    EXPECT_EQ(items.GetMasteryTokens(4100), 50);
    // 50 tokens pay level 3 (40) of the owned combo at level 2.
    EXPECT_TRUE(combos.MasteryAvailable());
    // The choice from "init" is already held at this point; it is only its popup that has to wait
    // for the home screen.
    ASSERT_EQ(items.ActiveChoices().size(), 1u);
    EXPECT_EQ(Visible<RewardChoicePopup>(), nullptr) << "no choice shown during the start-up";
}

TEST_F(ComboItemState, RewardChoice_ShowsOnHomeAndTheHomeRoutineWaitsForIt) {
    Managers::Screen()->NavigateTo(TScreen::Home);
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    RoutineHost& host = engine::GameObject::Create("Host").AddComponent<RoutineHost>();
    engine::RoutineHandle routine = host.StartCoroutine(Items().ShowRewardChoices());
    ASSERT_TRUE(RunUntil([] { return Visible<RewardChoicePopup>() != nullptr; }));
    RewardChoicePopup* popup = Visible<RewardChoicePopup>();
    ASSERT_TRUE(popup->Choice());
    EXPECT_EQ(popup->Choice()->Type, 3);
    // Three frames give the routine the chance to run on, so a routine that did not wait for the
    // popup would have ended by now.
    engine_->StepFrames(3);
    EXPECT_TRUE(routine.IsRunning()) << "waits while the popup is open";

    // The reroll takes a round trip to the server, so the options may be read only after
    // Rerolling() has turned false.
    popup->Reroll();
    ASSERT_TRUE(RunUntil([popup] { return !popup->Rerolling(); }));
    EXPECT_EQ(popup->Choice()->RerollHCCost, 40) << "the new options";

    // Picks the second option, for which the request must carry "2". The click only selects;
    // accepting sends the choice, and the rewards can be read once the reveal has ended.
    popup->OnChoiceClick(*popup->Choices().at(1));
    popup->OnAcceptClick();
    ASSERT_TRUE(RunUntil([popup] { return popup->RevealEnded(); }));
    EXPECT_EQ(fixtureServer_->RequestsFor("confirmUserChoice").at(0).FormValue("choice"), "2");
    ASSERT_FALSE(popup->Items().empty()) << "the granted rewards are revealed in the popup";
    // Invokes the close button's handler directly, without a touch. Closing the popup is what lets
    // the waiting home routine finish, hence the order of the two waits.
    popup->CloseContainer->GetComponent<engine::Button>()->onClick.Invoke({});
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    ASSERT_TRUE(RunUntil([&routine] { return !routine.IsRunning(); }));

    // A new choice arriving on the home screen shows at once.
    ItemManager& items = Items();
    // Dispatched as if a reply had brought it. The earlier routine has ended and no new one is
    // started, so the popup must open by itself. Type 5 tells this choice from the first one,
    // which had type 3.
    auto tree =
        VyxCore::Data::JSONObject::FromText(R"({"active_choices":[{"type":5,"options":[{"id":1}]}]})", false);
    Managers::DispatchAPIResponse(*tree);
    ASSERT_TRUE(RunUntil([] { return Visible<RewardChoicePopup>() != nullptr; }));
    EXPECT_EQ(Visible<RewardChoicePopup>()->Choice()->Type, 5);
    EXPECT_EQ(items.ActiveChoices().size(), 1u);
}

TEST_F(ComboItemState, UsedStones_PresentTheCraftedCardWithTheItemsSound) {
    bool replied = false;
    // The reply and the popup may come in different frames, so each has its own wait.
    Items().UseItem(30010, 1, [&replied](UseItemResponse&) { replied = true; });
    ASSERT_TRUE(RunUntil([&replied] { return replied; }));
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
    RewardPopup* popup = Visible<RewardPopup>();
    EXPECT_EQ(popup->_title->text(), "Crafted an Epic Card!");
    EXPECT_EQ(popup->BoxOpenSound(), "UI/stones_open");
    ASSERT_FALSE(popup->Rewards().empty());
    EXPECT_EQ(popup->Rewards().front()->HardCurrency, 10);
    popup->OnContinue();
    EXPECT_TRUE(RunUntil([] { return Visible<RewardPopup>() == nullptr; }));
}

TEST_F(ComboItemState, ComboGrid_OpensForACardWithTheDiscoveredCards) {
    RoutineHost& host = engine::GameObject::Create("Host").AddComponent<RoutineHost>();
    Quobbly::Data::Card card;
    card.ID = 101;
    // Only the card's ID is filled in; the grid is looked up by it.
    engine::RoutineHandle routine = host.StartCoroutine(Combos().LoadComboGridPopup(card, false));
    ASSERT_TRUE(RunUntil([&routine] { return !routine.IsRunning(); }));
    ASSERT_TRUE(RunUntil([] { return Visible<ComboGridPopup>() != nullptr; }));
    ComboGridPopup* grid = Visible<ComboGridPopup>();
    EXPECT_EQ(grid->CardID(), 101);
    // Four cards are discovered, but only two of them make a recipe with 101, so the grid below
    // holds two combo cards and not four.
    EXPECT_EQ(grid->Discovered(), (std::vector<int>{101, 102, 103, 201}));
    // The recipes with 101 in "init": 4100 with the discovered 102, 4102 with the discovered 103.
    EXPECT_EQ(grid->ComboCards().size(), 2u);
    EXPECT_TRUE(RunUntil([] { return Managers::Popup()->visiblePopups().size() == 1; }))
        << "the loading notice is gone";
}

}  // namespace
