// The reward choice popup in the running client: the pending choice of the start-up reply opens it
// on the home screen's start-up queue, a tapped tile and the accept button send the pick, and the
// popup reveals what the reply granted before its close button lets the queue go on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "rewards/ItemView.h"
#include "rewards/MythicFragmentReward.h"
#include "rewards/RewardChoicePopup.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "ui/home/HomeSceneController.h"

namespace {

// Plays the choice popup from the outside: taps go through its tiles' buttons and the UI paths
// under this one, and outcomes are read from the popup, from the item manager's pending choices
// and from the requests the fixture server recorded. Both tests start in BootToTheChoice, which
// works through the start-up queue and returns the popup once it takes a pick. The first test
// follows one choice from tap to close. The second scripts the confirm reply before booting, so
// that two popups of the same type exist together and have to be told apart by the type of their
// choice.
constexpr const char* kPopup = "/V2Container/RewardChoicePopup";

class RewardChoiceClient : public ClientFixture {
  protected:
    // Boots and steps the home screen's start-up queue, closing what comes before the choice, until
    // the choice popup takes taps.
    RewardChoicePopup* BootToTheChoice() {
        // Set before the process starts, so the start-up already runs with it; the loop below
        // waits for the quest popup to leave without closing it.
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        // The checks in this helper are EXPECTs because gtest's ASSERT macros need a function that
        // returns void. A failure therefore does not stop the helper, and callers must check the
        // result for null.
        EXPECT_TRUE(BootToFirstScreen());
        const auto home = [] { return engine::GameObject::FindObjectOfType<HomeSceneController>(); };
        // One round handles one popup; the bound of ten keeps a queue that stays on the same popup
        // from looping forever.
        for (int i = 0; i < 10; ++i) {
            std::string waiting;
            // Ends on a waiting popup or on a ready scene, whichever comes first. An empty name
            // afterwards means that the queue ran out, or that the wait itself failed.
            EXPECT_TRUE(RunUntil([&home, &waiting] {
                HomeSceneController* scene = home();
                if (!scene) return false;
                waiting = scene->StartupWaitingPopup();
                return scene->SceneReady() || !waiting.empty();
            }));
            if (waiting == "RewardChoicePopup") break;
            if (waiting.empty()) {
                ADD_FAILURE() << "the start-up queue ended without the choice";
                return nullptr;
            }
            if (waiting == "QuestCompletePopup") {
                RunUntil([&home] { return home()->StartupWaitingPopup() != "QuestCompletePopup"; });
                continue;
            }
            // Rewards still being revealed are run to their end first; only then is the popup
            // closed from here.
            EXPECT_TRUE(FinishRewardReveals());
            Managers::Popup()->HideTopPopup();
        }
        auto* popup = engine::GameObject::FindObjectOfType<RewardChoicePopup>();
        EXPECT_NE(popup, nullptr);
        if (popup) {
            // Existing is not enough: the tests tap a tile straight after this returns.
            EXPECT_TRUE(RunUntil([popup] { return popup->Choosing() && popup->IsTouchEnabled(); }));
        }
        return popup;
    }
};

TEST_F(RewardChoiceClient, StartupChoice_PickedAndItsRewardsRevealed) {
    RewardChoicePopup* popup = BootToTheChoice();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(engine::Ui::IsShown(kPopup));
    // The record of "init": a card, an item stack and mythic fragments, rerollable for 20 gems.
    ASSERT_EQ(popup->Choices().size(), 3u);
    // A tile's content is its second child. With fewer children this gives null, so the assertion
    // on it fails before anything is dereferenced.
    const auto content = [popup](std::size_t tile) -> engine::GameObject* {
        const auto children = popup->Choices()[tile]->Children();
        return children.size() >= 2 ? children[1] : nullptr;
    };
    ASSERT_NE(content(0), nullptr);
    EXPECT_NE(content(0)->GetComponentInChildren<CardView>(true), nullptr);
    ASSERT_NE(content(1), nullptr) << "the item option names its item";
    EXPECT_NE(content(1)->GetComponentInChildren<ItemView>(true), nullptr);
    ASSERT_NE(content(2), nullptr);
    EXPECT_NE(content(2)->GetComponent<MythicFragmentReward>(), nullptr);
    EXPECT_TRUE(engine::Ui::IsShown(std::string(kPopup) + "/RerollButton"));
    // A missing label reads as an empty string and fails the comparison.
    EXPECT_EQ(engine::Ui::LabelText(std::string(kPopup) + "/RerollButton/Cost/CostText").value_or(""), "20");
    // Nothing is picked yet, so accept is not offered; the click on it below must succeed once a
    // tile has been tapped.
    EXPECT_FALSE(engine::Ui::IsShown(std::string(kPopup) + "/AcceptContainer"));

    // The middle tile has index 1 here but goes out as choice 2 in the request checked below.
    ASSERT_TRUE(popup->Choices()[1]->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(engine::Ui::Click(std::string(kPopup) + "/AcceptContainer"));
    ASSERT_TRUE(RunUntil([popup] { return popup->RevealEnded(); }));
    const auto sent = server_->RequestsFor("confirmUserChoice");
    // Exactly one request: this guards the indexing and also shows that the pick was not sent
    // twice.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("type"), "3");
    EXPECT_EQ(sent[0].FormValue("choice"), "2");
    EXPECT_TRUE(Managers::Items()->ActiveChoices().empty())
        << "the reply's empty list replaced the pending one";

    // The fixture's grant: cards 103 (rare) and 101 (common), an item, mythic fragments and tokens.
    const auto& items = popup->Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0]->GetComponentInChildren<CardView>(true)->CardData()->CardID, 101)
        << "lowest rarity first";
    EXPECT_EQ(items[1]->GetComponentInChildren<CardView>(true)->CardData()->CardID, 103);
    EXPECT_NE(items[2]->GetComponentInChildren<ItemView>(true), nullptr);
    EXPECT_NE(items[3]->GetComponent<MythicFragmentReward>(), nullptr);
    EXPECT_NE(items[4]->GetComponentInChildren<ComboMasteryToken>(true), nullptr);
    for (const auto& item : items) {
        EXPECT_TRUE(item->activeSelf());
        EXPECT_EQ(item->name(), "Reward Item");
    }
    EXPECT_FALSE(engine::Ui::IsShown(std::string(kPopup) + "/Title"));

    ASSERT_TRUE(engine::Ui::Click(std::string(kPopup) + "/CloseContainer"));
    // Either end counts as closed, the object destroyed or merely no longer shown.
    ASSERT_TRUE(RunUntil([] {
        return engine::GameObject::FindObjectOfType<RewardChoicePopup>() == nullptr ||
               !engine::Ui::IsShown(kPopup);
    }));
    // The queue may have more popups after the choice, and the scene is ready only when they are
    // done.
    CloseHomeStartupPopups();
    EXPECT_TRUE(engine::GameObject::FindObjectOfType<HomeSceneController>()->SceneReady());
}

// A confirm reply that carries a further pending choice shows its popup as the reply is dispatched;
// the first popup, displaced meanwhile, ends its reveal once it is back.
TEST_F(RewardChoiceClient, AFurtherChoiceInTheConfirmReply_OpensItsOwnPopupFirst) {
    // The rewards make five items, two cards and three item stacks. The further choice has type 7,
    // while the first is confirmed as type 3, and the search below relies on that difference.
    server_->SetReply(
        "confirmUserChoice",
        fixture::FixtureReply::Text(
            R"({"result":true,"message":"confirmUserChoice","rewards":{"card":[{"unit_id":101,)"
            R"("level":1},{"unit_id":103,"level":1}],"item":[{"id":1001,"number":2},{"id":1021,)"
            R"("number":1},{"id":200010,"number":5}]},"active_choices":[{"type":7,)"
            R"("options":[{"id":1,"give_card":[{"id":102,"level":1}]}]}]})"));
    RewardChoicePopup* first = BootToTheChoice();
    ASSERT_NE(first, nullptr);
    // A handle turns false when its object is destroyed, so the later checks can ask whether the
    // first popup survived being displaced.
    const engine::Handle<RewardChoicePopup> kept(first);
    ASSERT_TRUE(first->Choices()[0]->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(engine::Ui::Click(std::string(kPopup) + "/AcceptContainer"));
    RewardChoicePopup* further = nullptr;
    ASSERT_TRUE(RunUntil([&further] {
        // Both popups have the same class, so a search for a single one could return the first;
        // all are examined and the choice's type decides.
        for (RewardChoicePopup* popup : engine::GameObject::FindObjectsOfType<RewardChoicePopup>(false))
            if (popup->Choice() && popup->Choice()->Type == 7 && popup->Choosing()) further = popup;
        return further != nullptr;
    }));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->RevealEnded()) << "five items take longer than its hide";
    EXPECT_FALSE(kept->IsVisible());
    // The reply's list replaced the old one: one entry, not the answered choice plus the new one.
    ASSERT_EQ(Managers::Items()->ActiveChoices().size(), 1u);

    // Closed without a pick, which is enough to bring the first popup back.
    further->Hide();
    ASSERT_TRUE(RunUntil([&kept] { return kept && kept->RevealEnded(); }));
    EXPECT_TRUE(kept->IsVisible());
    ASSERT_EQ(kept->Items().size(), 5u);
    for (const auto& item : kept->Items()) EXPECT_EQ(item->name(), "Reward Item");
    EXPECT_TRUE(kept->CloseContainer->activeSelf());
}

}  // namespace
