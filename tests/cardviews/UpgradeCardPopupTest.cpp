// The upgrade popup: what it shows for each card, and what its presses do, on a catalogue with a
// two-tier rarity (levels 1-3 tier 0, 4-6 tier 1) and a mythic.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "cardviews/UpgradeCardPopup.h"
#include "cardviews/UpgradeNeighbours.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "state/DeckManager.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"

namespace {

using cardviewstest::CardSpec;
using cardviewstest::kCatalogue;
using Mode = UpgradeCardPopup::Mode;

// The tests share a few units. 13 is card 320 at level 1, 11 can fuse with its copy 12 to reach
// level 4, 15 stands at the top level 6, 14 is the mythic and 16 is a free foil. Unless a test
// sets the wallet, the player has 1000 salvage and 5000 coins. Open shows the popup for a unit, in
// single or max mode, and the checks then read the popup's fields and widgets.
class UpgradeCardPopupTest : public cardviewstest::UpgradeFixture {};

TEST_F(UpgradeCardPopupTest, ModeTitleAndButtonsFollowTheCard) {
    struct Case {
        int unit;
        bool max;
        Mode mode;
        const char* title;
        bool upgrade, instant, fuse, maxMessage;
    } cases[] = {
        {13, false, Mode::Upgrade, "UPGRADE CAP", true, true, false, false},
        {11, false, Mode::Fusion, "FUSION", false, false, true, false},
        {15, false, Mode::Max, "MAX", false, false, false, true},
        {14, false, Mode::Upgrade, "UPGRADE CAP", true, false, false, false},
    };
    // All cases reuse one popup, so each opening must also undo the buttons and messages of the
    // mode before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        Open(c.unit, c.max);
        EXPECT_EQ(upgrade_->CurrentMode(), c.mode);
        EXPECT_EQ(Text(upgrade_->UpgradeTitleText), c.title);
        EXPECT_EQ(Shown(upgrade_->UpgradeButton), c.upgrade);
        EXPECT_EQ(Shown(upgrade_->InstantUpgradeButton), c.instant);
        EXPECT_EQ(Shown(upgrade_->FuseButton), c.fuse);
        EXPECT_EQ(Shown(upgrade_->MaxLevelMessage), c.maxMessage);
    }
    // The foil variant, from the plain card with the free foil.
    const auto foil = Managers::Deck()->GetCard(UnitIndex::FromRaw(16));
    // Foil mode is reached by passing the foil as third argument. It costs nothing, so the button
    // says what it does and its currency icon is hidden.
    upgrade_->Init(UnitIndex::FromRaw(13), &Source(13), *foil);
    EXPECT_EQ(upgrade_->CurrentMode(), Mode::Foil);
    EXPECT_EQ(Text(upgrade_->UpgradeTitleText), "FUSION");
    EXPECT_EQ(upgrade_->upgradeCost, 0);
    EXPECT_EQ(upgrade_->ResultData().FoilID, 0) << "result of a plain card is the plain card";
    EXPECT_EQ(Text(upgrade_->UpgradeButtonTexts[0]), "Fuse Cards");
    EXPECT_FALSE(Shown(upgrade_->UpgradeButtonIcons[0]));
    EXPECT_FALSE(Shown(upgrade_->FragmentsProgress));
}

TEST_F(UpgradeCardPopupTest, CostsPerKindInSingleAndMaxMode) {
    struct Case {
        int unit;
        bool max;
        int target, upgradeCost, instantCost, fragments;
    } cases[] = {
        {13, false, 2, 10, 25, 0},   // 10 salvage, 2.5 coins each
        {13, true, 3, 30, 75, 0},    // to the tier's last level
        {14, false, 2, 700, 0, 3},   // mythic: coins and fragments for one level
        {14, true, 2, 700, 0, 3},    // mythic costs always cover one level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + (c.max ? " max" : " single"));
        Open(c.unit, c.max);
        // In max mode unit 14 aims at level 3 although its cost covers one level only, so the 2 in
        // that row is replaced here.
        EXPECT_EQ(upgrade_->TargetLevel(), c.max && c.unit == 14 ? 3 : c.target);
        EXPECT_EQ(upgrade_->upgradeCost, c.upgradeCost);
        // The coin price follows from the salvage price at 2.5 coins each: 10 gives 25 and 30
        // gives 75. The mythic has no instant price, so it stays 0.
        EXPECT_EQ(upgrade_->instantUpgradeCost, c.instantCost);
        EXPECT_EQ(upgrade_->numFragmentsToUpgrade, c.fragments);
        EXPECT_EQ(Text(upgrade_->UpgradeCostTexts[0]), std::to_string(c.upgradeCost));
    }
}

TEST_F(UpgradeCardPopupTest, MythicShowsFragmentsAndCoinIconAtCentre) {
    Open(14);
    EXPECT_TRUE(Shown(upgrade_->FragmentsProgress));
    EXPECT_TRUE(Shown(upgrade_->FragmentIcon));
    EXPECT_EQ(Text(upgrade_->FragmentsProgressText), "3/3");
    EXPECT_FALSE(Shown(upgrade_->SoftCurrencyCounter));
    // The mythic has no instant button beside this one, so the upgrade button sits in the middle;
    // for unit 13 it moves to 1.2 to leave room for both.
    EXPECT_FLOAT_EQ(upgrade_->UpgradeButton->transform().localPosition().x, 0.0f);
    engine::GameObject& icons = *upgrade_->UpgradeButtonIcons[0];
    EXPECT_TRUE(icons.Find("SoftCurrencyIcon")->activeSelf());
    EXPECT_FALSE(icons.Find("SalvagePointsIcon")->activeSelf());
    Open(13);
    EXPECT_FLOAT_EQ(upgrade_->UpgradeButton->transform().localPosition().x, 1.2f);
    // The icons object was fetched before the second opening, so this also relies on the popup
    // switching the icons in place and not building new ones.
    EXPECT_TRUE(icons.Find("SalvagePointsIcon")->activeSelf());
    EXPECT_FALSE(Shown(upgrade_->FragmentsProgress));
}

// The icon moves left as the number gets wider: one digit, two digits, then three or more. From
// 1000 on the icon stays put and the label turns to left alignment instead. The costs sit on both
// sides of each change.
TEST_F(UpgradeCardPopupTest, IconPlaceAndLabelAlignmentAtTheCostBoundaries) {
    struct Case {
        int cost;
        float x;
        engine::TextAlignment alignment;
    } cases[] = {{9, -0.3f, engine::TextAlignment::Center},    {10, -0.46f, engine::TextAlignment::Center},
                 {99, -0.46f, engine::TextAlignment::Center},  {100, -0.72f, engine::TextAlignment::Center},
                 {999, -0.72f, engine::TextAlignment::Center}, {1000, -0.72f, engine::TextAlignment::Left}};
    // Salvage is far above the highest cost of 1000, so the upgrade stays affordable in each case.
    SetWallet(100000, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        // Replaces the price unit 13 pays for its next level. It has to be dispatched before Open,
        // which works out the cost and the layout.
        Dispatch(R"({"card_upgrade_costs": {"4": {"1": )" + std::to_string(c.cost) + "}}}");
        Open(13);
        EXPECT_FLOAT_EQ(upgrade_->UpgradeButtonIcons[0]->transform().localPosition().x, c.x);
        EXPECT_EQ(upgrade_->UpgradeButtonTexts[0]->alignment(), c.alignment);
        EXPECT_FLOAT_EQ(upgrade_->UpgradeButtonTexts[0]->margin().right, 1.6f);
    }
}

TEST_F(UpgradeCardPopupTest, PreparedMessagesAndTheInstantButtonsConditions) {
    struct Case {
        int unit, salvage, coins;
        bool locked;
        bool upgrade, instant;
        const char* message;
        const char* instantMessage;
    } cases[] = {
        {13, 9, 5000, false, false, true, "Not enough Thrumblewatts. Recycle some cards to get more.", ""},
        {13, 1000, 24, false, true, false, "", "Not enough coins to upgrade this card."},
        {13, 1000, 5000, true, true, false, "", ""},
        {14, 0, 699, false, false, false, "Not enough coins to upgrade this card.", "" },
    };
    // The amounts lie one below the price: 9 salvage against 10, 24 coins against 25 and 699 coins
    // against 700. In the third case the player can afford both, but the locked feature hides the
    // instant button and leaves no message.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.salvage) + " " + std::to_string(c.coins));
        SetWallet(c.salvage, c.coins);
        // The lock list is sent in each case, empty where nothing is locked, so the lock of the
        // third case does not carry over to the fourth.
        Dispatch(std::string(R"({"config_data": {"instant_upgrade_sc_per_watt": 2.5, "feature_lock": [)") +
                 (c.locked ? R"({"feature": "instant_card_upgrade", "level": 50})" : "") + "]}}");
        Open(c.unit);
        EXPECT_EQ(Shown(upgrade_->UpgradeButton), c.upgrade);
        EXPECT_EQ(Shown(upgrade_->InstantUpgradeButton), c.instant);
        EXPECT_EQ(upgrade_->NotEnoughToUpgradeMessage(), c.message);
        EXPECT_EQ(upgrade_->NotEnoughToInstantUpgradeMessage(), c.instantMessage);
    }
    // Fragments short with coins enough.
    SetWallet(0, 5000);
    // Two fragments are one short of the three needed, and 5000 coins cover the price of 700, so
    // only the fragments can be the reason.
    Dispatch(R"({"user_items": [{"id": 350, "number": 2}]})");
    Open(14);
    EXPECT_EQ(upgrade_->NotEnoughToUpgradeMessage(), "Not enough fragments to upgrade this card.");
}

TEST_F(UpgradeCardPopupTest, ResultCardsFoilIdComesFromTheCopyOnlyWhenThePlainCardHasNone) {
    Open(11);
    EXPECT_EQ(upgrade_->ResultData().Level, 4);
    EXPECT_EQ(upgrade_->ResultData().FoilID, 0);
    ServiceCardData foiled = upgrade_->cardData;
    // The opened card has foil id 0, so the copy's 7 goes into the result. Once the card has its
    // own 3 below, that wins and the copy's 7 is ignored.
    upgrade_->fusionCardPairData->FoilID = 7;
    // ResultData changes only when the display is refreshed, so each edit of the card or its copy
    // needs this call before it is checked.
    upgrade_->RefreshUpgradeDisplay();
    EXPECT_EQ(upgrade_->ResultData().FoilID, 7);
    upgrade_->cardData.FoilID = 3;
    upgrade_->RefreshUpgradeDisplay();
    EXPECT_EQ(upgrade_->ResultData().FoilID, 3);
}

TEST_F(UpgradeCardPopupTest, HighlightMarksLevelAttackHealthAndTheFirstThreeChangedSkills) {
    // Makes the same card at any level, so the pairs below differ only in what the catalogue says
    // about the two levels.
    auto data = [](int level) { return *cardviewstest::MakeCard({.unit = 13, .cardID = 320, .level = level}); };
    CardView& view = NewCard();
    view.Initialize(std::make_shared<ServiceCardData>(data(3)), CardView::CardStatus::ui, 0);
    // 3 -> 4: health and a new skill at position 1; attack the same.
    EXPECT_TRUE(upgrade_->skillsChanged(data(3), data(4)));
    EXPECT_TRUE(UpgradeCardPopup::attackHealthChanged(data(3), data(4)));
    // 4 -> 5: strike's value changes at position 0; stats unchanged.
    EXPECT_TRUE(upgrade_->skillsChanged(data(4), data(5)));
    EXPECT_FALSE(UpgradeCardPopup::attackHealthChanged(data(4), data(5)));
    // 1 -> 2: attack only.
    EXPECT_FALSE(upgrade_->skillsChanged(data(1), data(2)));
    EXPECT_TRUE(UpgradeCardPopup::attackHealthChanged(data(1), data(2)));
    EXPECT_FALSE(upgrade_->skillsChanged(data(1), data(1)));

    using F = CardView::CardField;
    // The widget tells skill marks apart by colour only where it draws them; stats are checked here.
    const F all[] = {F::level, F::attack, F::health};
    struct Case {
        int from, to;
        std::vector<F> marked;
    } cases[] = {
        {1, 2, {F::level, F::attack}},
        {3, 4, {F::level, F::health}},
        {4, 5, {F::level}},
        {5, 6, {F::level, F::attack, F::health}},
        {2, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // A mark is left on attack on purpose. Cases such as 3 -> 4 and 2 -> 2 do not expect it,
        // so they fail unless old marks are cleared before new ones are set.
        view.highlightCardField(F::attack);
        upgrade_->highlightChangedStats(view, data(c.from), data(c.to), true);
        std::vector<F> marked;
        for (F field : all)
            if (view.cardFieldIsHighlighted(field)) marked.push_back(field);
        // The level is marked only when it really differs: 2 -> 2 ends with no marks at all.
        EXPECT_EQ(marked, c.marked);
    }
}

// The checks run in a fixed order. In the third case the deck limit of 25 would refuse the fusion
// too, since 13 already does in the fourth, yet the message is about the absent copy, so that is
// tested first.
TEST_F(UpgradeCardPopupTest, PressChecksShowTheirMessages) {
    struct Case {
        int unit;
        int salvage;
        int minDeck;
        bool dropPair;
        bool instant;
        const char* message;
    } cases[] = {
        {13, 0, 25, false, false, "Not enough Thrumblewatts. Recycle some cards to get more."},
        {13, 1000, 25, false, true, "Not enough coins to upgrade this card."},
        {11, 1000, 25, true, false, "Need Card Fusion Message"},
        {11, 1000, 13, false, false, "Fusing these cards will leave fewer than 13 cards in deck."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Messages must return exactly one text, so popups left by the previous case are destroyed
        // and a frame is stepped before the next press.
        for (MessagePopup* popup : engine::GameObject::FindObjectsOfType<MessagePopup>())
            engine::Destroy(&popup->gameObject());
        Step();
        SetWallet(c.salvage, c.instant ? 0 : 5000);
        Managers::Deck()->MinDeckCards = c.minDeck;
        Open(c.unit);
        // The copy is taken away after opening, because Open is what looks it up; the press must
        // then cope with a pair that is gone.
        if (c.dropPair) upgrade_->fusionCardPairData.reset();
        upgrade_->OnUpgradeCard(c.instant);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_FALSE(upgrade_->changesMade) << "no sequence started";
    }
}

TEST_F(UpgradeCardPopupTest, TargetLevelsAndIncrement) {
    struct Case {
        int unit;
        bool max;
        int target, incremented;
    } cases[] = {{13, false, 2, 2}, {13, true, 3, 3}, {11, false, 4, 4}, {11, true, 4, 4}, {15, true, 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + (c.max ? " max" : ""));
        Open(c.unit, c.max);
        EXPECT_EQ(upgrade_->TargetLevel(), c.target);
        const UnitIndex index = upgrade_->cardData.UnitIndex;
        // One call moves the card straight to the target level and not just one level up: unit 13
        // goes from 1 to 3 in max mode. At the top, unit 15 stays at 6, and a fusion gives 4 in
        // either mode.
        upgrade_->incrementCardDataLevel();
        EXPECT_EQ(upgrade_->cardData.Level, c.incremented);
        EXPECT_EQ(upgrade_->cardData.UnitIndex, index);
    }
}

TEST_F(UpgradeCardPopupTest, CurrencyListenersMoveTheLocalTotals) {
    Open(13);
    const int salvage = upgrade_->totalSalvagePoints;
    Messenger::Broadcast<int>("DEDUCT_SALVAGE_POINTS_FOR_CARD_UPGRADE", 40);
    Messenger::Broadcast<int>("ADD_SALVAGE_POINTS_FOR_RECYCLE", 15);
    Messenger::Broadcast<int>("DEDUCT_SOFT_CURRENCY_FOR_CARD_UPGRADE", 100);
    // The messages add up: -40 for the upgrade and +15 for the recycling make -25.
    EXPECT_EQ(upgrade_->totalSalvagePoints, salvage - 25);
    EXPECT_EQ(upgrade_->totalSoftCurrency, 4900);
    EXPECT_EQ(Text(upgrade_->SoftCurrencyText), "4900");
    // The next opening reads the player again.
    Open(13);
    // The broadcasts changed only the popup's own totals and not the player's wallet, so reopening
    // brings back the full amounts.
    EXPECT_EQ(upgrade_->totalSalvagePoints, 1000);
    EXPECT_EQ(upgrade_->totalSoftCurrency, 5000);
}

TEST_F(UpgradeCardPopupTest, PlainUpgradePaysAtOnceAndSendsItsRequestAfterTheAnimation) {
    Open(13);
    upgrade_->OnNormalUpgradeCard();
    EXPECT_TRUE(upgrade_->changesMade);
    // Touch is off from the press on, while the level and the salvage, 1000 - 10 = 990, already
    // show the result before the server has answered.
    EXPECT_FALSE(upgrade_->IsTouchEnabled());
    EXPECT_EQ(upgrade_->cardData.Level, 2);
    EXPECT_EQ(upgrade_->totalSalvagePoints, 990);
    EXPECT_EQ(upgrade_->LastUpgradeAnimations(),
              (std::vector<std::string>{"Card Upgrade Top Left Corner", "Card Upgrade Bottom Right Corner"}));
    StepSeconds(1.5);
    EXPECT_TRUE(server_->RequestsFor("upgradeUnit").empty()) << "the animation plays first";
    // The request carries the level to reach and not the number of levels, as target_level=2 shows
    // below.
    ASSERT_TRUE(RunUntilAnswered("upgradeUnit", 1));
    EXPECT_EQ(Sent("upgradeUnit", {"unit_index", "target_level"}),
              std::vector<std::string>{"unit_index=13&target_level=2"});
    EXPECT_EQ(achievements_.upgrades, std::vector<int>{2});
}

TEST_F(UpgradeCardPopupTest, RefusedUpgradeRestoresTheCardAndTheCounters) {
    // The refusal has to be in place before the press, since the popup takes the payment first and
    // learns of the answer later.
    server_->SetReply("buyUpgradeUnitWithCoins", Reply::Text(R"({"result":false,"result_message":"No."})"));
    Open(13);
    upgrade_->OnInstantUpgradeCard();
    EXPECT_EQ(upgrade_->totalSoftCurrency, 4975);
    ASSERT_TRUE(RunUntilAnswered("buyUpgradeUnitWithCoins", 1));
    // Everything changed in advance is taken back: the level returns from 2 to 1 and the 25 coins
    // are returned, 4975 to 5000, in the field and in its label.
    EXPECT_EQ(upgrade_->cardData.Level, 1);
    EXPECT_EQ(upgrade_->totalSoftCurrency, 5000);
    EXPECT_EQ(Text(upgrade_->SoftCurrencyText), "5000");
    EXPECT_TRUE(achievements_.upgrades.empty());
}

TEST_F(UpgradeCardPopupTest, UpgradeStoppedEarlyStillSendsItsRequest) {
    Open(13);
    upgrade_->OnNormalUpgradeCard();
    StepSeconds(0.5);
    // A navigation away stops the popup manager's routines.
    Managers::Popup()->StopAllCoroutines();
    // Half a second in, the animation is still running and the request has not gone out. The card
    // is already raised and paid for locally, so stopping the routine must still send the request,
    // or server and client would disagree.
    ASSERT_TRUE(RunUntilAnswered("upgradeUnit", 1));
    EXPECT_EQ(Sent("upgradeUnit", {"unit_index", "target_level"}),
              std::vector<std::string>{"unit_index=13&target_level=2"});
}

TEST_F(UpgradeCardPopupTest, FusionSendsTheCardAndItsCopy) {
    // Fusing uses up a card, so the minimum is lowered to keep the deck size check from refusing
    // the press.
    Managers::Deck()->MinDeckCards = 5;
    Open(11);
    upgrade_->OnNormalUpgradeCard();
    ASSERT_TRUE(RunUntilAnswered("startFusion", 1));
    // The request names the card by its id 320, and the components list the opened unit first and
    // its copy second.
    EXPECT_EQ(Sent("startFusion", {"fusion_id", "components"}),
              std::vector<std::string>{"fusion_id=320&components=[11,12]"});
}

}  // namespace
