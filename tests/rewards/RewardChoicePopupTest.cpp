// The reward choice popup: its opening effect, its tiles and their content, selection, the pick sent
// to the server, the reveal of what it granted and the result items' taps, the reroll, and the way
// back after a refused pick.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "assets/AssetPrefab.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/Managers.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "rewards/ItemView.h"
#include "rewards/MythicFragmentReward.h"
#include "rewards/RewardChoicePopup.h"
#include "ui/ConfirmPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"

namespace {

using ::testing::ElementsAre;

// Runs the reward choice popup against a scripted server, from the opening effect through
// selection to the pick or reroll and its outcome. Open() builds it from a JSON record and makes
// the show calls itself, so the popup under test skips the manager's sequences, while the message,
// confirm and loading popups it raises go through the manager in popups_. A server reply must be
// set before the click that sends the request, and frames must be stepped before results are read.
class RewardChoicePopupTest : public rewardtest::RewardFixture {
  protected:
    // The templates of the popups that can be raised along the way are registered as well, and the
    // manager is in place before the popup under test is opened.
    void SetUp() override {
        RewardFixture::SetUp();
        RewardChoicePopup::RegisterTemplate();
        MessagePopup::RegisterTemplate();
        LoadingPopup::RegisterTemplate();
        ConfirmPopup::RegisterTemplate();
        engine::GameObject& layer = engine::GameObject::Create("Popups");
        popups_ = &layer.AddComponent<PopupManager>();
        Managers::SetPopup(popups_, popups_->Watch());
    }

    // Requires the Visible state on top of being in the manager's list, so a popup that is listed
    // but in another state is passed over.
    template <class T>
    T* Visible() {
        for (Popup* popup : popups_->visiblePopups())
            if (auto* typed = dynamic_cast<T*>(popup); typed && typed->State == Popup::TState::Visible)
                return typed;
        return nullptr;
    }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>(true))
            if (message->Message && message->IsVisible()) texts.push_back(message->Message->text());
        return texts;
    }
    // Steps 60 frames after hiding, because the tests compare the full list of message texts and a
    // message still up would appear in the next comparison.
    void HideMessages() {
        for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>(true))
            if (message->IsVisible()) message->Hide();
        StepFrames(60);
    }
    // The loading popup of a reroll is up, or waits to show.
    bool RerollingShown() const {
        // Recognised by its text, so another loading popup is not mistaken for it. A queued one
        // counts too, since the manager may hold it back until there is room.
        for (LoadingPopup* shown : engine::GameObject::FindObjectsOfType<LoadingPopup>(true))
            if (shown->Message && shown->Message->text() == "Rerolling..." &&
                (shown->IsVisible() || popups_->IsQueued(shown)))
                return true;
        return false;
    }
    void SetGems(int gems) {
        Dispatch(R"({"user_data": {"user_id": 100001, "level": 5, "tokens": )" + std::to_string(gems) + "}}");
    }

    static std::shared_ptr<ServiceRewardChoiceData> Choice(const std::string& json) {
        // The detour through nlohmann makes a malformed literal throw here, before the text
        // reaches the game's own parser.
        auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false);
        return std::make_shared<ServiceRewardChoiceData>(tree);
    }

    // Initialised and shown without the popup manager's sequences; with `settle`, a few frames on.
    RewardChoicePopup& Open(const std::string& json, bool settle = true) {
        engine::GameObject* object = engine::Templates::Instantiate(RewardChoicePopup::kTemplate);
        EXPECT_NE(object, nullptr);
        RewardChoicePopup& popup = *object->GetComponent<RewardChoicePopup>();
        popup.Init(Choice(json));
        // Touch stays off from Init until the tiles are placed, so nothing can be picked while an
        // opening effect plays.
        EXPECT_FALSE(popup.IsTouchEnabled());
        object->SetActive(true);
        // These are called in the order shown, after the object is active, in place of the
        // manager.
        popup.OnShow();
        popup.OnAfterShow();
        if (settle) StepFrames(2);
        return popup;
    }

    static engine::GameObject& Tile(RewardChoicePopup& popup, std::size_t i) {
        return *popup.Choices().at(i);
    }
    // The content a tile shows, or none.
    static engine::GameObject* Content(RewardChoicePopup& popup, std::size_t i) {
        // A tile's first child is its own part; content is added behind it. Fewer than two
        // children therefore means the tile shows nothing.
        const auto children = Tile(popup, i).Children();
        return children.size() >= 2 ? children[1] : nullptr;
    }
    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    PopupManager* popups_ = nullptr;
};

// Cards (the lowest rarity of the option's), an item, a mastery token, a fragment, and options that
// have nothing to show: a card-less, item-less option and an item the catalogue lacks.
constexpr const char* kMixed =
    R"({"type":3,"reroll_hc_cost":20,"rerolls_limited":true,"rerolls_remaining":0,"options":[)"
    R"({"id":1,"give_card":[{"id":102,"level":2},{"id":104,"level":3},{"id":103,"level":4}]},)"
    R"({"id":2,"item":[{"id":1001,"quantity":3}]},)"
    R"({"id":3,"item":[{"id":2004100,"quantity":7}]},)"
    R"({"id":4,"give_mythic_fragment":[{"fragment_id":"10501","quantity":5}]},)"
    R"({"id":5},{"id":6,"item":[{"id":777,"quantity":1}]}]})";

TEST_F(RewardChoicePopupTest, Tiles_PlacedNamedAndFilledByOptionKind) {
    RewardChoicePopup& popup = Open(kMixed);
    ASSERT_EQ(popup.Choices().size(), 6u);
    EXPECT_TRUE(popup.Choosing());
    EXPECT_TRUE(popup.IsTouchEnabled());
    // Ids run from 1 and match the tile's place here. The tiles stand 3.3 apart from x = 0, so the
    // sixth is at 5 * 3.3 = 16.5, and the strip is 6 * 3.3 = 19.8 long.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Tile(popup, i).name(), "Choice");
        EXPECT_EQ(Tile(popup, i).GetComponent<RewardChoice>()->ID(), static_cast<int>(i) + 1);
        const engine::Vector3 at = Tile(popup, i).transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, 3.3f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(at.z, -0.5f);
    }
    EXPECT_FLOAT_EQ(popup.ScrollArea->contentLength(), 6 * 3.3f);
    EXPECT_FLOAT_EQ(popup.ScrollArea->value(), 0.5f);

    CardView* card = Content(popup, 0)->GetComponentInChildren<CardView>(true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardData()->CardID, 103) << "the lowest rarity of the three";
    // Level 4 belongs to card 103 in the record, so the level has to come from the card that was
    // picked, not from the first in the list.
    EXPECT_EQ(card->CardData()->Level, 4);
    EXPECT_FLOAT_EQ(Content(popup, 0)->transform().localScale().x, 0.55f);
    EXPECT_NE(Content(popup, 1)->GetComponentInChildren<ItemView>(true), nullptr);
    EXPECT_EQ(Content(popup, 1)->GetComponentInChildren<engine::Label>(true)->text(), "+3");
    EXPECT_NE(Content(popup, 2)->GetComponentInChildren<ComboMasteryToken>(true), nullptr);
    EXPECT_NE(Content(popup, 3)->GetComponent<MythicFragmentReward>(), nullptr);
    // The tiles themselves remain, six in total, so an option without content still takes its
    // place in the strip.
    EXPECT_EQ(Content(popup, 4), nullptr) << "nothing to show";
    EXPECT_EQ(Content(popup, 5), nullptr) << "an item the catalogue lacks";

    EXPECT_FALSE(Shown(popup.EditDeckButton)) << "a mix of kinds";
    // A positive cost is what shows the reroll button. The count only changes the label and does
    // not hide the button at 0.
    EXPECT_TRUE(Shown(popup._rerollButton)) << "a cost, though no reroll is left";
    EXPECT_TRUE(popup._rerollsRemaining->gameObject().activeSelf());
    EXPECT_EQ(popup._rerollsRemaining->text(), "0 Rerolls Remaining");
    EXPECT_EQ(popup._rerollCost->CostText->text(), "20");
    EXPECT_TRUE(Shown(popup._rerollCost->HardCurrencyIcon)) << "a gem price";
    EXPECT_FALSE(Shown(popup._rerollCost->SoftCurrencyIcon));
    EXPECT_FALSE(Shown(popup.AcceptContainer));
}

TEST_F(RewardChoicePopupTest, EditDeckAndRerollRules) {
    struct Case {
        const char* json;
        bool editDeck;
        bool reroll;
        bool remaining;
    } cases[] = {
        {R"({"type":1,"options":[{"id":1,"give_card":[{"id":101}]},{"id":2,"give_card":[{"id":102}]}]})",
         true, false, false},
        {R"({"type":1,"reroll_hc_cost":5,"options":[{"id":1,"give_mythic_fragment":[{"fragment_id":"10501","quantity":1}]}]})",
         true, true, false},
        {R"({"type":1,"reroll_hc_cost":0,"rerolls_limited":true,"options":[{"id":1,"give_card":[{"id":101}]},{"id":2,"item":[{"id":1001,"quantity":1}]}]})",
         false, false, false},
        {R"({"type":1,"options":[]})", true, false, false},
    };
    // Deck editing is offered when the options are of one kind, be it cards or fragments, and also
    // when there are none; a card next to an item rules it out. The reroll button needs a cost
    // above 0, and the remaining label stays hidden without it even if rerolls are limited, as the
    // third record shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        RewardChoicePopup& popup = Open(c.json);
        EXPECT_EQ(Shown(popup.EditDeckButton), c.editDeck);
        EXPECT_EQ(Shown(popup._rerollButton), c.reroll);
        EXPECT_EQ(popup._rerollsRemaining->gameObject().activeSelf(), c.remaining);
        // Removed after each case so popups do not pile up in the scene.
        engine::Destroy(&popup.gameObject());
    }
}

TEST_F(RewardChoicePopupTest, SelectDeselectAndTheGrowTween) {
    RewardChoicePopup& popup = Open(kMixed);
    popup.OnChoiceClick(Tile(popup, 1));
    EXPECT_EQ(popup.Selected(), Tile(popup, 1).GetComponent<RewardChoice>());
    EXPECT_TRUE(Shown(popup.AcceptContainer));
    EXPECT_TRUE(Tile(popup, 1).GetComponent<RewardChoice>()->selectionGlow->activeSelf());
    // Twenty frames let the grow tween finish, from the resting scale 0.55 to the selected 0.7.
    StepFrames(20);
    EXPECT_FLOAT_EQ(Content(popup, 1)->transform().localScale().x, 0.7f);

    popup.OnChoiceClick(Tile(popup, 2));
    StepFrames(20);
    EXPECT_FLOAT_EQ(Content(popup, 1)->transform().localScale().x, 0.55f) << "the old selection shrinks";
    EXPECT_FALSE(Tile(popup, 1).GetComponent<RewardChoice>()->selectionGlow->activeSelf());

    // A second tap clears the selection on tiles other than cards. On a card tile the selection
    // and the accept button stay, as the taps on the first tile below show.
    popup.OnChoiceClick(Tile(popup, 2));
    EXPECT_EQ(popup.Selected(), nullptr) << "a token tile tapped again deselects";
    EXPECT_FALSE(Shown(popup.AcceptContainer));

    popup.OnChoiceClick(Tile(popup, 0));
    popup.OnChoiceClick(Tile(popup, 0));
    EXPECT_EQ(popup.Selected(), Tile(popup, 0).GetComponent<RewardChoice>()) << "a card tile keeps it";
    EXPECT_TRUE(Shown(popup.AcceptContainer));
}

TEST_F(RewardChoicePopupTest, IDOutsideTheTiles_GoesIntoTheTileOfItsPlace) {
    // With three tiles the ids 9 and 0 fit none. Each falls back to the place of its option in the
    // list: 9 is second, 0 is third.
    RewardChoicePopup& popup = Open(
        R"({"type":2,"options":[{"id":2,"give_card":[{"id":101}]},{"id":9,"give_card":[{"id":102}]},{"id":0,"give_card":[{"id":103}]}]})");
    ASSERT_EQ(popup.Choices().size(), 3u);
    EXPECT_EQ(Content(popup, 0), nullptr) << "no option has id 1";
    // Id 2 goes to the second tile, and so does id 9 from the second place; id 0 takes the third.
    const auto second = Tile(popup, 1).Children();
    // The tile's own part plus two contents, in the order of the options.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1]->GetComponentInChildren<CardView>(true)->CardData()->CardID, 101);
    EXPECT_EQ(second[2]->GetComponentInChildren<CardView>(true)->CardData()->CardID, 102);
    ASSERT_EQ(Tile(popup, 2).childCount(), 2u);
    EXPECT_EQ(Content(popup, 2)->GetComponentInChildren<CardView>(true)->CardData()->CardID, 103);
}

TEST_F(RewardChoicePopupTest, Accept_SendsTypeAndChoice_ThenRevealsCardsByRarityThenItems) {
    // The reply lists the rarer card first and also grants gems, so the checks can tell sorting
    // from reply order and show that gems add no item of their own.
    server_->SetReply(
        "confirmUserChoice",
        Reply::Text(R"({"result":true,"rewards":{"card":[{"unit_id":102,"level":1},{"unit_id":103,)"
                    R"("level":2}],"item":[{"id":1001,"number":3},{"id":2004100,"number":4}],"hc":5}})"));
    RewardChoicePopup& popup = Open(kMixed);
    // Accepting without a selection must not reach the server.
    popup.OnAcceptClick();
    EXPECT_TRUE(server_->RequestsFor("confirmUserChoice").empty()) << "nothing selected";

    popup.OnChoiceClick(Tile(popup, 1));
    popup.OnAcceptClick();
    // While the request is out, the options and both buttons are gone, so a second pick or a
    // reroll cannot be started.
    EXPECT_TRUE(Shown(popup.LoadingWheel));
    EXPECT_FALSE(Shown(popup.AcceptContainer));
    EXPECT_FALSE(Shown(popup._rerollButton));
    EXPECT_FALSE(Tile(popup, 0).activeSelf());
    ASSERT_TRUE(RunUntilAnswered("confirmUserChoice", 1));
    // The choice sent is the option's id, 2, not the tile's index, 1.
    EXPECT_THAT(Sent("confirmUserChoice", {"type", "choice"}), ElementsAre("type=3&choice=2"));
    EXPECT_FALSE(Shown(popup.LoadingWheel));
    EXPECT_FALSE(popup.Title->gameObject().activeSelf());

    // Two cards and two items. The gems in the reply produce no fifth entry.
    ASSERT_EQ(popup.Items().size(), 4u);
    EXPECT_EQ(popup.Items()[0]->GetComponentInChildren<CardView>(true)->CardData()->CardID, 103)
        << "common first";
    EXPECT_EQ(popup.Items()[1]->GetComponentInChildren<CardView>(true)->CardData()->CardID, 102);
    EXPECT_NE(popup.Items()[2]->GetComponentInChildren<ItemView>(true), nullptr);
    EXPECT_NE(popup.Items()[3]->GetComponentInChildren<ComboMasteryToken>(true), nullptr);
    // The items exist from the start but are switched on in turn, so the first is visible while
    // the reveal is still going.
    EXPECT_TRUE(popup.Items()[0]->activeSelf());
    EXPECT_FALSE(popup.Items()[1]->activeSelf()) << "one after the other";
    EXPECT_FALSE(popup.RevealEnded());

    ASSERT_TRUE(RunUntil([&popup] { return popup.RevealEnded(); }, 200));
    EXPECT_TRUE(Shown(popup.CloseContainer));
    // The reveal scrolls along as it goes and comes to rest on the last item, the far end of the
    // strip.
    EXPECT_FLOAT_EQ(popup.ScrollArea->value(), 1.0f);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(popup.Items()[i]->name(), "Reward Item");
        EXPECT_FLOAT_EQ(popup.Items()[i]->transform().localPosition().x, 3.3f * static_cast<float>(i));
    }
    // The carousel at the last item: 0.77 in the centre, 0.7 one pitch away, 0.56 far off.
    EXPECT_FLOAT_EQ(popup.Items()[3]->transform().localScale().x, 0.77f);
    EXPECT_FLOAT_EQ(popup.Items()[2]->transform().localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(popup.Items()[0]->transform().localScale().x, 0.56f);
    // The depth follows the distance from the centre as the scale does: -0.5 for the centred item
    // and -0.2 for one far off.
    EXPECT_FLOAT_EQ(popup.Items()[3]->transform().localPosition().z, -0.5f);
    EXPECT_FLOAT_EQ(popup.Items()[0]->transform().localPosition().z, -0.2f);
    EXPECT_EQ(popup.Items()[0]->Find("RarityEffect"), nullptr) << "commons get no glow";
    ASSERT_NE(popup.Items()[1]->Find("RarityEffect"), nullptr);
    EXPECT_TRUE(popup.Items()[1]->Find("RarityEffect")->activeSelf()) << "shown with its card";
}

TEST_F(RewardChoicePopupTest, ASingleResultShowsAtOnce) {
    server_->SetReply("confirmUserChoice",
                      Reply::Text(R"({"result":true,"rewards":{"item":[{"id":1001,"number":3}]}})"));
    RewardChoicePopup& popup = Open(kMixed);
    popup.OnChoiceClick(Tile(popup, 1));
    popup.OnAcceptClick();
    ASSERT_TRUE(RunUntilAnswered("confirmUserChoice", 1));
    // Checked without stepping further frames: with one item there is nowhere to scroll, so the
    // reveal has to end as part of handling the reply.
    EXPECT_TRUE(popup.RevealEnded()) << "no scroll tween and no wait";
    EXPECT_TRUE(Shown(popup.CloseContainer));
    EXPECT_FLOAT_EQ(popup.Items()[0]->transform().localScale().x, 0.77f);
}

TEST_F(RewardChoicePopupTest, ARefusedPick_GivesTheOptionsAndTheAcceptButtonBack) {
    server_->SetReply("confirmUserChoice",
                      Reply::Text(R"({"result":false,"result_message":["Choice already taken"]})"));
    RewardChoicePopup& popup = Open(kMixed);
    popup.OnChoiceClick(Tile(popup, 3));
    popup.OnAcceptClick();
    ASSERT_TRUE(RunUntilAnswered("confirmUserChoice", 1));
    EXPECT_FALSE(Shown(popup.LoadingWheel));
    EXPECT_TRUE(Shown(popup.AcceptContainer));
    EXPECT_TRUE(Shown(popup._rerollButton));
    // Hidden tiles are switched on again rather than rebuilt, and no result item may be left
    // behind by the refused pick.
    for (const auto& tile : popup.Choices()) EXPECT_TRUE(tile->activeSelf());
    EXPECT_TRUE(popup.Items().empty());
    EXPECT_FALSE(Shown(popup.CloseContainer));
    EXPECT_TRUE(popup.Choosing());
}

// The opening effects: a skeleton with "open" (1 s) resting on "idle" (2 s), and an animator resting
// in "Closed" (1.5 s) with the trigger "open" to "Opened".
void RegisterEffects() {
    // The guards let the function be called again without registering the same name twice.
    if (!engine::Templates::IsRegistered("Prefabs/Test/ChoiceSkeleton"))
        engine::Templates::Register("Prefabs/Test/ChoiceSkeleton", [](engine::GameObject& root) {
            auto data = std::make_shared<engine::SkeletonData>();
            data->AddAnimation("open", 1.0).AddAnimation("idle", 2.0);
            // Starting on "idle" gives the popup an animation to measure when the record names
            // none, or one the skeleton lacks.
            auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
            skeleton.SetSkeletonData(data);
            skeleton.startingAnimation = "idle";
        });
    if (!engine::Templates::IsRegistered("Prefabs/Test/ChoiceAnimator"))
        engine::Templates::Register("Prefabs/Test/ChoiceAnimator", [](engine::GameObject& root) {
            auto& animator = root.AddComponent<engine::Animator>();
            // Both states have a length, so the test can tell which one the popup waits for.
            animator.AddState("Closed", 1.5);
            animator.AddState("Opened", 0.4);
            animator.AddTransition("open", "Opened");
            animator.Play("Closed");
        });
}

std::string WithEffect(const std::string& effect) {
    // The effect is spliced in as a JSON value, so the argument must be a complete object, braces
    // included.
    return R"({"type":1,"open_effect":)" + effect +
           R"(,"options":[{"id":1,"give_card":[{"id":101}]},{"id":2,"item":[{"id":1001,"quantity":2}]}]})";
}

TEST_F(RewardChoicePopupTest, OpeningEffect_PlaysBeforeTheTiles) {
    RegisterEffects();
    // The player's reward popups run twice as fast from level 3 on; the player is at level 5.
    Dispatch(R"({"config_data":{"reward_popup_speed_level":3,"reward_popup_speed_multiplier":2.0}})");
    // The skeleton waits for the named animation, 1 second, or for "idle", 2 seconds, if the name
    // is missing or unknown, and the speed multiplier does not shorten this. The animator runs at
    // double speed and is timed by the state it rests in: 1.5 / 2 = 0.75, not by the 0.4 of
    // "Opened".
    struct Case {
        const char* effect;
        double seconds;  // until the tiles are placed
    } cases[] = {
        {R"({"prefab":"Test/ChoiceSkeleton","animation":"open","open_sound":"UI/choice_open"})", 1.0},
        {R"({"prefab":"Test/ChoiceSkeleton","animation":"missing"})", 2.0},
        {R"({"prefab":"Test/ChoiceSkeleton"})", 2.0},
        {R"({"prefab":"Test/ChoiceAnimator","animation":"open"})", 0.75},
        {R"({"prefab":"Test/NoSuchEffect","animation":"open"})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        // Opened without the settling frames, so the waiting time is measured from the moment the
        // popup is shown.
        RewardChoicePopup& popup = Open(WithEffect(c.effect), false);
        EXPECT_TRUE(popup.OpenEffectLoaded());
        engine::GameObject& slot = popup.OpenAnimationContainer->gameObject();
        if (c.seconds == 0) {
            EXPECT_TRUE(popup.Choosing()) << "a template that fails to load still shows the tiles";
            EXPECT_EQ(slot.childCount(), 1u);
            // The failed load leaves a marker object in the slot, so the slot is not empty even
            // though there is nothing to wait for.
            EXPECT_EQ(slot.Children()[0]->name(), "Test/NoSuchEffect (LoadError)");
        } else {
            EXPECT_FALSE(popup.Choosing());
            EXPECT_TRUE(slot.activeSelf());
            EXPECT_NE(Tile(popup, 0).name(), "Choice") << "not placed yet";
            // Brackets the expected moment: 0.05 seconds before it the tiles must not be placed,
            // 0.05 after it they must. For the animator that means 0.70 and 0.80.
            AdvanceSeconds(c.seconds - 0.05);
            EXPECT_FALSE(popup.Choosing());
            AdvanceSeconds(0.1);
            EXPECT_TRUE(popup.Choosing());
        }
        EXPECT_FALSE(slot.activeSelf()) << "hidden once the tiles are placed";
        EXPECT_EQ(Tile(popup, 1).name(), "Choice");
        EXPECT_NE(Content(popup, 0), nullptr);
        EXPECT_TRUE(popup.IsTouchEnabled());
        // The skeleton cases have no animator in the slot and skip this. With one, the player's
        // speed and the trigger from the record must both have reached it.
        if (auto* animator = slot.GetComponentInChildren<engine::Animator>(true)) {
            EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
            EXPECT_THAT(animator->requests(), ::testing::Contains("trigger open"));
        }
        engine::Destroy(&popup.gameObject());
    }
}

TEST_F(RewardChoicePopupTest, WithoutAnOpeningEffect_TheTilesArePlacedAtOnce) {
    RewardChoicePopup& popup = Open(kMixed, false);
    // No settling frames here either: the tiles must be in place by the end of the show calls.
    EXPECT_TRUE(popup.Choosing());
    EXPECT_EQ(Tile(popup, 0).name(), "Choice");
    // The content made after the popup's layer was set takes it too, down to the card's parts.
    CardView* card = Content(popup, 0)->GetComponentInChildren<CardView>(true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->gameObject().layer(), popup.gameObject().layer());
    EXPECT_TRUE(card->TraitsPanel && card->TraitsPanel->activeSelf()) << "the option's card shows its traits";
}

constexpr const char* kRerollable =
    R"({"type":3,"reroll_hc_cost":20,"rerolls_limited":true,"rerolls_remaining":2,"options":[)"
    R"({"id":1,"give_card":[{"id":101}]},{"id":2,"give_card":[{"id":102}]}]})";

TEST_F(RewardChoicePopupTest, Reroll_TooFewGemsOrAConfirmedSpend) {
    RewardChoicePopup& popup = Open(kRerollable);
    EXPECT_TRUE(Shown(popup.EditDeckButton));
    // One gem less than the cost of 20: a message appears and the confirmation does not. Exactly
    // 20 is enough further down.
    SetGems(19);
    popup.OnRerollButton();
    StepFrames(30);
    EXPECT_THAT(MessageTexts(), ElementsAre("Not Enough Gems"));
    EXPECT_EQ(Visible<ConfirmPopup>(), nullptr);
    HideMessages();

    SetGems(20);
    popup.OnRerollButton();
    ASSERT_TRUE(RunUntil([this] { return Visible<ConfirmPopup>() != nullptr; }, 120));
    ConfirmPopup* confirm = Visible<ConfirmPopup>();
    EXPECT_EQ(confirm->Title->text(), "Reroll choices");
    EXPECT_EQ(confirm->Message->text(), "Spend 20 Gems to reroll your choices?");
    // Closing the confirmation without answering counts as a refusal.
    confirm->Hide();
    StepFrames(60);
    EXPECT_TRUE(server_->RequestsFor("rerollUserChoice").empty()) << "declined";

    popup.OnRerollButton();
    ASSERT_TRUE(RunUntil([this] { return Visible<ConfirmPopup>() != nullptr; }, 120));
    // Touch goes off and the loading popup goes up within this call, before the request is
    // answered, so no option can be picked from the old set meanwhile.
    Visible<ConfirmPopup>()->OnYes();
    EXPECT_TRUE(popup.Rerolling());
    EXPECT_FALSE(popup.IsTouchEnabled());
    EXPECT_TRUE(RerollingShown());
    bool touchWhileRerolling = false;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled on each check of the wait, since a short moment of enabled touch in the middle
        // of the reroll would not be seen in the end state.
        touchWhileRerolling = touchWhileRerolling || (popup.Rerolling() && popup.IsTouchEnabled());
        return !popup.Rerolling();
    }));
    EXPECT_FALSE(touchWhileRerolling);
    EXPECT_EQ(server_->RequestsFor("rerollUserChoice").size(), 1u);
    // The fixture's new record: a card, an item and fragments, 40 gems a reroll.
    EXPECT_EQ(popup.Choice()->RerollHCCost, 40);
    // The tiles are rebuilt from the new record, three where there were two, and cost, remaining
    // count and deck button follow it as well.
    ASSERT_EQ(popup.Choices().size(), 3u);
    EXPECT_EQ(popup._rerollCost->CostText->text(), "40");
    EXPECT_EQ(popup._rerollsRemaining->text(), "1 Rerolls Remaining");
    EXPECT_FALSE(Shown(popup.EditDeckButton)) << "a mix of kinds";
    EXPECT_NE(Content(popup, 2)->GetComponent<MythicFragmentReward>(), nullptr);
    EXPECT_TRUE(popup.IsTouchEnabled());
    EXPECT_TRUE(popup.Choosing());
    // The loading popup may need frames to leave after the reroll itself has ended.
    StepFrames(60);
    EXPECT_FALSE(RerollingShown());
}

TEST_F(RewardChoicePopupTest, Reroll_AnEmptyReplyKeepsTheOldOptions) {
    // The server reports success but sends no new choices, so the result flag alone must not be
    // taken as a reason to replace the options.
    server_->SetReply("rerollUserChoice",
                      Reply::Text(R"({"result":true,"message":"rerollUserChoice","new_active_choices":[]})"));
    RewardChoicePopup& popup = Open(kRerollable);
    // A copy, so it can still be compared if the popup's own list is rebuilt.
    const std::vector<engine::Handle<engine::GameObject>> before = popup.Choices();
    popup.OnChoiceClick(Tile(popup, 1));
    // Cleared so that the line found below must come from this reroll.
    log.Clear();
    // Called directly, which bypasses the gem check and the confirmation that the button goes
    // through.
    popup.Reroll();
    EXPECT_FALSE(popup.IsTouchEnabled());
    EXPECT_TRUE(RerollingShown());
    ASSERT_TRUE(RunUntil([&popup] { return !popup.Rerolling(); }));
    EXPECT_TRUE(log.Contains("Server returned empty reroll data"));
    // The same handles, not equal-looking new tiles. The cost and the selection survive along with
    // them.
    EXPECT_EQ(popup.Choices(), before);
    EXPECT_EQ(popup.Choice()->RerollHCCost, 20);
    EXPECT_EQ(popup.Selected(), Tile(popup, 1).GetComponent<RewardChoice>());
    EXPECT_TRUE(popup.IsTouchEnabled());
    StepFrames(60);
    EXPECT_FALSE(RerollingShown());
}

TEST_F(RewardChoicePopupTest, ResultItems_AnswerTapsAndAreHighlightable) {
    server_->SetReply(
        "confirmUserChoice",
        Reply::Text(R"({"result":true,"rewards":{"card":[{"unit_id":102,"level":1}],)"
                    R"("item":[{"id":1001,"number":3},{"id":2004100,"number":4},{"id":1002,"number":1}]}})"));
    RewardChoicePopup& popup = Open(kMixed);
    popup.OnChoiceClick(Tile(popup, 1));
    popup.OnAcceptClick();
    ASSERT_TRUE(RunUntilAnswered("confirmUserChoice", 1));
    ASSERT_TRUE(RunUntil([&popup] { return popup.RevealEnded(); }, 200));
    // One card, then three items in the order of the reply; the indexes used below rely on this.
    ASSERT_EQ(popup.Items().size(), 4u);
    for (const auto& item : popup.Items()) EXPECT_EQ(item->tag(), "Highlight");

    // The card: traits while pressed, details on a click with the glow hidden meanwhile.
    CardView* card = popup.Items()[0]->GetComponentInChildren<CardView>(true);
    ASSERT_TRUE(card && card->_uiItem && card->TraitsPanel);
    card->_uiItem->onPress.Invoke({});
    EXPECT_TRUE(card->TraitsPanel->activeSelf());
    card->_uiItem->onRelease.Invoke({});
    EXPECT_FALSE(card->TraitsPanel->activeSelf());
    engine::GameObject* glow = popup.Items()[0]->Find("RarityEffect");
    ASSERT_NE(glow, nullptr);
    card->_uiItem->onClick.Invoke({});
    // The glow must go on the click itself, before the details have come in.
    EXPECT_FALSE(glow->activeSelf());
    CardInfoPopup* info = popup.InfoPopup();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(RunUntil([info] { return info->IsVisible(); }, 200));
    // The details show the very data object of the tapped card.
    EXPECT_EQ(info->CardData(), card->CardData());
    info->Hide();
    ASSERT_TRUE(RunUntil([info] { return info->State == Popup::TState::Hidden; }, 200));
    // The glow returns once the details are hidden.
    EXPECT_TRUE(glow->activeSelf());
    // The other tap handler hides the glow as the details show.
    popup.OnCardTap(*card->_uiItem);
    ASSERT_TRUE(RunUntil([info] { return info->IsVisible(); }, 200));
    EXPECT_FALSE(glow->activeSelf());
    // The second tap reuses the details popup created by the first, which is why it can be
    // destroyed along with its owner at the end.
    EXPECT_EQ(popup.InfoPopup(), info) << "one for the popup's life";
    info->Hide();
    StepFrames(60);

    // Items and tokens tell what they are; 1002 comes in twos, so its plural name shows.
    struct Case {
        std::size_t item;
        const char* message;
    } cases[] = {{1, "Small Energy Refill\nRefills 10 energy."},
                 {2, "Tokens of the combo."},
                 {3, "Gem Pouchs\nA few gems."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto* touch = popup.Items()[c.item]->GetComponentInChildren<engine::Button>(true);
        ASSERT_NE(touch, nullptr);
        touch->onClick.Invoke({});
        StepFrames(30);
        // Exactly one message may be up, so the one before must have left.
        EXPECT_THAT(MessageTexts(), ElementsAre(c.message));
        HideMessages();
    }

    // The handle turns false when its object is destroyed, so it can be tested afterwards where
    // the raw pointer could not.
    const engine::Handle<CardInfoPopup> kept(info);
    engine::Destroy(&popup.gameObject());
    StepFrames(2);
    EXPECT_FALSE(kept) << "destroyed with the popup";
}

}  // namespace
