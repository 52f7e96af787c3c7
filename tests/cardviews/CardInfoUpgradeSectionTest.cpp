// The card details popup's upgrade section: button placement, costs, affordability, what the
// section shows, the card's resting place, the refusals, and the list events raised around the
// upgrade, foil and craft popups; the craft popup's request, routine and refusal.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CraftCardPopup.h"
#include "cardviews/UpgradeCardPopup.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "state/DeckManager.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"

namespace {

using RecordPtr = CardInfoPopup::RecordPtr;

// A listener is added for each name here, so a list event missing from this array would go
// unrecorded.
constexpr const char* kListEvents[] = {
    "REMOVE_CARD_FROM_INVENTORY",   "REMOVE_CARD_FROM_MYTHICS_INVENTORY", "REMOVE_CARD_FROM_FOILS_INVENTORY",
    "ADD_CARD_TO_INVENTORY",        "ADD_CARD_TO_MYTHICS_INVENTORY",      "ADD_CARD_TO_FOILS_INVENTORY",
    "UPDATE_CARD_IN_INVENTORY",     "UPDATE_CARD_IN_MYTHICS_INVENTORY"};

class UpgradeSectionTest : public cardviewstest::UpgradeFixture {
  protected:
    void SetUp() override {
        UpgradeFixture::SetUp();
        // Rarity 4 also sells single levels for coins; the mythic's first level is its craft.
        Dispatch(R"({"card_upgrade_costs": {"4": {"1": 10, "2": 20, "3": 30, "4": 40, "5": 50},
                                            "5": {"0": 2, "1": 3, "2": 4}},
                     "card_upgrade_sc_costs": {"4": {"1": 25, "2": 25, "3": 25, "4": 25, "5": 25},
                                               "5": {"0": 500, "1": 700, "2": 900}}})");
        // The event name is captured as a pointer, which stays valid because the array holds
        // string literals. Only the card id is logged with it, so a plain copy and a foil of one
        // card differ by event name alone.
        for (const char* event : kListEvents)
            Messenger::AddListener<ServiceCardData>(event, listening_.Watch(), [this, event](ServiceCardData card) {
                events_.push_back(std::string(event) + " " + std::to_string(card.CardID));
            });
        popup_->ShowUpgrade = true;
    }
    void TearDown() override {
        // Ends before the base teardown so that list events raised while the scene comes down no
        // longer reach events_.
        listening_.End();
        UpgradeFixture::TearDown();
    }

    // Returns a copy of the deck's card, so a test can change its Level or IsFoil without touching
    // the deck. EXPECT is used because ASSERT cannot stand in a function that returns a value; an
    // unknown unit fails the test and yields a blank record.
    static RecordPtr Owned(int unit) {
        const auto owned = Managers::Deck()->GetCard(UnitIndex::FromRaw(unit));
        EXPECT_TRUE(owned.has_value()) << unit;
        return std::make_shared<ServiceCardData>(owned ? ServiceCardData(*owned) : ServiceCardData());
    }
    // Level is 1 although the card is not crafted yet; IsUncrafted is what makes the costs count
    // from 0.
    static RecordPtr Uncrafted() {
        auto record = std::make_shared<ServiceCardData>(350, 1);
        record->CardUID = 350;
        record->IsUncrafted = true;
        return record;
    }
    // Turns a copy of a plain unit into a foil. The id 9 is the foil_id used in the free foil
    // lists of the tests.
    static RecordPtr Foil(int unit) {
        RecordPtr record = Owned(unit);
        record->IsFoil = true;
        record->FoilID = 9;
        return record;
    }
    static void FreeFoils(const std::string& list) { Dispatch(R"({"free_foils": )" + list + "}"); }

    void Details(RecordPtr record, CardView* source = nullptr) {
        popup_->Init(std::move(record), source, std::nullopt, std::nullopt, false);
    }
    // The tests turn fragments on where they expect the MYTHICS events, and leave it off for the
    // plain list.
    CardView& SourceOf(const RecordPtr& record, bool fragments = false) {
        CardView& card = NewCard();
        card.Initialize(record, CardView::CardStatus::ui, 0);
        card.FragmentsVisible(fragments);
        return card;
    }
    // An empty handle gives a point far off, so that the comparison fails instead of the test
    // dereferencing nothing.
    static engine::Vector3 At(const engine::Handle<engine::GameObject>& object) {
        return object ? object->transform().localPosition() : engine::Vector3{-99, -99, -99};
    }
    static std::string Caption(const std::vector<engine::Handle<engine::Label>>& texts) {
        return texts.empty() || !texts[0] ? "<none>" : texts[0]->text();
    }
    // A popup already marked for destruction can still be found, so it is skipped to keep a
    // dropped message out of the next result.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (MessagePopup* popup : engine::GameObject::FindObjectsOfType<MessagePopup>())
            if (popup->Message && !popup->gameObject().IsDestroying()) texts.push_back(popup->Message->text());
        return texts;
    }
    void DropMessages() {
        for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>())
            engine::Destroy(&message->gameObject());
        StepFrames(1);
    }
    // Waits by state and not by visibility, and returns false when the wait runs out, so callers
    // wrap it in ASSERT_TRUE.
    bool Settled(const Popup& popup) {
        return StepUntil([&popup] { return popup.State == Popup::TState::Visible; });
    }
    bool Gone(const Popup& popup) {
        return StepUntil([&popup] { return popup.State == Popup::TState::Hidden; });
    }

    engine::Lifetime listening_;
    // Texts such as ADD_CARD_TO_INVENTORY 320, in the order raised. Tests clear it between steps
    // to compare one step at a time.
    std::vector<std::string> events_;
};

TEST_F(UpgradeSectionTest, FoilFusionPlacesTheButtons) {
    // The letters are keys into the anchors map built in the loop. The buttons take the double
    // anchors when both are offered: unit 13 with a free foil gives u and f, while unit 15 at its
    // maximum has no upgrade, so the foil button takes the single place.
    struct Case {
        const char* name;
        RecordPtr record;
        const char* freeFoils;
        bool foilShown;
        // Where the upgrade and foil buttons stand: 's' single, 'u'/'f' the double anchors, '-' untouched.
        char upgradeAt, foilAt;
    } cases[] = {
        {"plain with a free foil", Owned(13), R"([{"unit_id": 320, "level": 1, "foil_id": 9, "is_foil": true}])", true,
         'u', 'f'},
        {"plain at its maximum with a free foil", Owned(15), R"([{"unit_id": 320, "level": 1, "foil_id": 9}])", true,
         '-', 's'},
        {"a foil", Foil(13), "[]", true, '-', 's'},
        {"plain without a free foil", Owned(13), "[]", false, 's', '-'},
        {"foil id set", Owned(16), R"([{"unit_id": 320, "level": 1, "foil_id": 9}])", false, 's', '-'},
        {"uncrafted mythic", Uncrafted(), R"([{"unit_id": 350, "level": 1, "foil_id": 9}])", false, 's', '-'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeFoils(c.freeFoils);
        // Off every anchor, so that an untouched button shows as such.
        for (auto* button : {&popup_->UpgradeButton, &popup_->_foilFusionButton})
            (*button)->transform().SetLocalPosition({5, 5, 5});
        Details(c.record);
        EXPECT_EQ(popup_->ShowingFoilFusion(), c.foilShown);
        EXPECT_EQ(popup_->_foilFusionButton->activeSelf(), c.foilShown);
        // The '-' key maps to the parking point set above, so one lookup covers moved and
        // untouched buttons alike.
        const std::map<char, engine::Vector3> anchors{{'s', At(popup_->_singleButtonPosition)},
                                                      {'u', At(popup_->_doubleButtonUpgradePosition)},
                                                      {'f', At(popup_->_doubleButtonFoilPosition)},
                                                      {'-', {5, 5, 5}}};
        EXPECT_EQ(At(popup_->UpgradeButton), anchors.at(c.upgradeAt));
        EXPECT_EQ(At(popup_->_foilFusionButton), anchors.at(c.foilAt));
    }
    EXPECT_EQ(popup_->_foilFusionIconCards[0]->spriteName(), "icon_card_005");
}

TEST_F(UpgradeSectionTest, CostsForMythicUncraftedAndOtherCards) {
    // Changes the copy only; unit 13 in the deck stays at level 1, as the first row needs.
    auto atFour = Owned(13);
    atFour->Level = 4;
    // Each cost is keyed by the level it starts from. Unit 13 at level 1 pays 10, and 10 + 20 = 30
    // to reach 3, where the tier ends. From level 4 it pays 40, and 40 + 50 = 90 to the maximum.
    // Mythics are priced in coins and have no max-out, hence 0.
    struct Case {
        const char* name;
        RecordPtr record;
        int cost, maxCost, fragmentsNeeded, fragments;
    } cases[] = {
        {"level 1 of a tier ending at 3", Owned(13), 10, 30, 0, 0},
        {"fusion-ready at 3", Owned(11), 30, 0, 0, 0},
        {"level 4, no fusion after: to the maximum", atFour, 40, 90, 0, 0},
        {"owned mythic", Owned(14), 700, 0, 3, 3},
        {"uncrafted mythic: from 0 to 1", Uncrafted(), 500, 0, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Details(c.record);
        EXPECT_EQ(popup_->UpgradeCost(), c.cost);
        EXPECT_EQ(popup_->MaxUpgradeCost(), c.maxCost);
        EXPECT_EQ(popup_->NumFragmentsToUpgrade(), c.fragmentsNeeded);
        EXPECT_EQ(popup_->CardData()->Fragments, c.fragments) << "the item count for mythics, else 0";
    }
}

TEST_F(UpgradeSectionTest, AffordabilityBySalvageThenCoinsAndItsColours) {
    const engine::Color yellow = CardInfoPopup::kAffordableColor, red = CardInfoPopup::kUnaffordableColor;
    // Salvage pays if it covers the cost; otherwise coins may pay for a single level, as 9 salvage
    // is short of 10 but 25 coins match the coin price. For the max-out, 29 salvage is one short
    // of 30. The mythic's max-out counts as affordable even when coins are short, because its
    // max-out cost is 0.
    struct Case {
        const char* name;
        int unit, salvage, coins;
        bool single, max;
    } cases[] = {
        {"salvage for one level", 13, 10, 0, true, false},
        {"salvage short, coins for the level", 13, 9, 25, true, false},
        {"neither", 13, 9, 24, false, false},
        {"salvage for the max-out", 13, 30, 0, true, true},
        {"max-out one short", 13, 29, 0, true, false},
        {"mythic: coins", 14, 0, 700, true, true},
        {"mythic: coins short, salvage plenty", 14, 5000, 699, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWallet(c.salvage, c.coins);
        Details(Owned(c.unit));
        EXPECT_EQ(popup_->hasEnoughToUpgrade(false), c.single);
        EXPECT_EQ(popup_->hasEnoughToUpgrade(true), c.max);
        EXPECT_EQ(popup_->UpgradeCostTexts[0]->color(), c.single ? yellow : red);
        if (c.unit != 14) {
            EXPECT_EQ(popup_->MaxUpgradeCostTexts[0]->color(), c.max ? yellow : red);
        }
    }
    // The needs are 3 fragments for the owned mythic, 2 for the uncrafted one and 0 for an
    // ordinary card, so no fragments at all still suffice there.
    struct Fragments {
        RecordPtr record;
        int owned;
        bool enough;
    } fragments[] = {{Owned(14), 3, true}, {Owned(14), 2, false}, {Uncrafted(), 2, true}, {Owned(13), 0, true}};
    for (const Fragments& f : fragments) {
        SCOPED_TRACE(std::to_string(f.record->CardID) + " with " + std::to_string(f.owned));
        // Fragments are a player item whose id equals the card's id, 350.
        Dispatch(R"({"user_items": [{"id": 350, "number": )" + std::to_string(f.owned) + "}]}");
        Details(f.record);
        EXPECT_EQ(popup_->hasEnoughFragmentsToUpgrade(), f.enough);
    }
}

TEST_F(UpgradeSectionTest, SectionShowsButtonsLabelsAndIconsByCard) {
    // Kept text means that Init left the label alone, while an empty cost means it was cleared: a
    // fusion-ready card still has its button but no price.
    struct Case {
        const char* name;
        RecordPtr record;
        bool upgrade, max, fragmentBar;
        const char* caption;
        const char* cost;
        bool icons, coinIcon;
    } cases[] = {
        {"plain", Owned(13), true, true, false, "Upgrade", "10", true, false},
        {"fusion-ready: no cost", Owned(11), true, false, false, "<kept>", "", false, false},
        {"at its maximum", Owned(15), false, false, false, "<kept>", "<kept>", false, false},
        {"a foil", Foil(13), false, false, false, "<kept>", "<kept>", false, false},
        {"owned mythic", Owned(14), true, false, true, "Upgrade", "700", true, true},
        {"uncrafted mythic", Uncrafted(), true, false, true, "Craft", "500", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each label gets a marker and the icons are switched off before Init, so neither can pass
        // on a value left by the row before.
        popup_->UpgradeButtonTexts[0]->SetText("<kept>");
        popup_->UpgradeCostTexts[0]->SetText("<kept>");
        popup_->UpgradeButtonIcons[0]->SetActive(false);
        Details(c.record);
        EXPECT_EQ(popup_->UpgradeButton->activeSelf(), c.upgrade);
        EXPECT_EQ(popup_->MaxUpgradeButton->activeSelf(), c.max);
        EXPECT_EQ(popup_->FragmentsProgress->gameObject().activeSelf(), c.fragmentBar);
        EXPECT_EQ(popup_->FragmentIcon->gameObject().activeSelf(), c.fragmentBar);
        EXPECT_EQ(Caption(popup_->UpgradeButtonTexts), c.caption);
        EXPECT_EQ(Caption(popup_->UpgradeCostTexts), c.cost);
        engine::GameObject& icons = *popup_->UpgradeButtonIcons[0];
        EXPECT_EQ(icons.activeSelf(), c.icons);
        if (c.icons) {
            EXPECT_EQ(icons.Find("SoftCurrencyIcon")->activeSelf(), c.coinIcon);
            EXPECT_EQ(icons.Find("SalvagePointsIcon")->activeSelf(), !c.coinIcon);
        }
        // This row is picked by the start of its name, so a renamed row has to keep that prefix
        // for the margin and alignment to be checked.
        if (std::string(c.name).starts_with("fusion")) {
            EXPECT_FLOAT_EQ(popup_->UpgradeButtonTexts[0]->margin().right, 0.15f);
            EXPECT_EQ(popup_->UpgradeButtonTexts[0]->alignment(), engine::TextAlignment::Center);
        }
    }
    Details(Owned(14));
    EXPECT_FLOAT_EQ(popup_->FragmentsProgress->MaxValue(), 3);
    EXPECT_FLOAT_EQ(popup_->FragmentsProgress->Value(), 3);
}

TEST_F(UpgradeSectionTest, CostAlignmentAndIconPlacesAtTheBoundaries) {
    // The rows sit on both sides of each change in digit count. The icon moves 0.16 per digit,
    // from 0.9 to 0.74 to 0.58, and stays there from three digits on; at four digits the text
    // turns to the left instead.
    struct Case {
        int cost;
        float x;
        engine::TextAlignment alignment;
    } cases[] = {{9, 0.9f, engine::TextAlignment::Center},    {10, 0.74f, engine::TextAlignment::Center},
                 {99, 0.74f, engine::TextAlignment::Center},  {100, 0.58f, engine::TextAlignment::Center},
                 {999, 0.58f, engine::TextAlignment::Center}, {1000, 0.58f, engine::TextAlignment::Left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        // The single level and the max-out (two levels) both cost c.cost.
        Dispatch(R"({"card_upgrade_costs": {"4": {"1": )" + std::to_string(c.cost) + R"(, "2": 0}}})");
        Details(Owned(13));
        EXPECT_FLOAT_EQ(popup_->UpgradeButtonIcons[0]->transform().localPosition().x, c.x);
        EXPECT_FLOAT_EQ(popup_->MaxUpgradeButtonIcons[0]->transform().localPosition().x, c.x);
        EXPECT_EQ(popup_->UpgradeButtonTexts[0]->alignment(), c.alignment);
        EXPECT_EQ(popup_->MaxUpgradeButtonTexts[0]->alignment(), c.alignment);
        EXPECT_FLOAT_EQ(popup_->UpgradeButtonTexts[0]->margin().right, 1.6f);
        EXPECT_EQ(Caption(popup_->MaxUpgradeButtonTexts), "Max Out");
    }
}

TEST_F(UpgradeSectionTest, CardRestsWhereTheButtonsLeaveRoom) {
    // The height depends on what else is shown. The foil button with upgrade and max-out gives
    // 0.33, without the max-out 0.45, and with upgrades off 1.1. A fragment bar lifts the card to
    // 1.1 only while upgrades are on; with neither, the card stays at the origin.
    struct Case {
        const char* name;
        RecordPtr record;
        const char* freeFoils;
        bool showUpgrade;
        engine::Vector3 rest;
    } cases[] = {
        {"foil button beside upgrade and max-out", Owned(13), R"([{"unit_id": 320, "level": 1, "foil_id": 9}])",
         true, {0, 0.33f, 0}},
        {"foil button alone", Foil(13), "[]", true, {0, 0.45f, 0}},
        {"foil button, fusion-ready (no max-out)", Owned(11), R"([{"unit_id": 320, "level": 1, "foil_id": 9}])",
         true, {0, 0.45f, 0}},
        {"foil button, upgrades off", Owned(13), R"([{"unit_id": 320, "level": 1, "foil_id": 9}])", false,
         {0, 1.1f, 0}},
        {"fragment bar below the maximum", Owned(14), "[]", true, {0, 1.1f, 0}},
        {"fragment bar, upgrades off", Owned(14), "[]", false, {0, 0, 0}},
        {"plain", Owned(13), "[]", true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeFoils(c.freeFoils);
        // Set before Init, which places the card from it, and written on every pass because the
        // popup is shared by the rows.
        popup_->ShowUpgrade = c.showUpgrade;
        Details(c.record);
        EXPECT_EQ(popup_->GetCardDestPosition(), c.rest);
        EXPECT_EQ(popup_->Card()->transform().localPosition(), c.rest) << "opened without a source";
    }
}

TEST_F(UpgradeSectionTest, RefusalsNameWhatIsShort) {
    // The mythic rows leave one resource short and the other ample, so the message can be traced
    // to one cause. The last row needs both short, since 10 salvage or 25 coins would each pay for
    // the level.
    struct Case {
        const char* name;
        RecordPtr record;
        int salvage, coins, fragments;
        const char* message;
    } cases[] = {
        {"uncrafted, fragments short", Uncrafted(), 0, 5000, 1, "Not enough fragments to craft this card."},
        {"mythic, fragments short", Owned(14), 0, 5000, 2, "Not enough fragments to upgrade this card."},
        {"uncrafted, coins short", Uncrafted(), 0, 499, 3, "Not enough coins to craft this card."},
        {"mythic, coins short", Owned(14), 0, 699, 3, "Not enough coins to upgrade this card."},
        {"salvage and coins short", Owned(13), 9, 24, 0, "Not enough Thrumblewatts. Recycle some cards to get more."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWallet(c.salvage, c.coins);
        Dispatch(R"({"user_items": [{"id": 350, "number": )" + std::to_string(c.fragments) + "}]}");
        Details(c.record);
        ShowPopup();
        popup_->ShowUpgradePopup();
        StepFrames(40);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_NE(upgrade_->State, Popup::TState::Showing);
        EXPECT_FALSE(upgrade_->IsVisible());
        DropMessages();
        popup_->Hide();
        ASSERT_TRUE(Gone(*popup_));
    }
}

TEST_F(UpgradeSectionTest, UpgradeHooksRaiseTheListEventsBySourceAndOutcome) {
    // The order counts in onShow and onHide: the card is first put back into its list and then
    // updated there. With needCardScrollerUpdate the list events are left out and the deck
    // manager's refresh gets the new card.
    struct Case {
        const char* name;
        int unit;
        bool fragmentsShown, changes, scrollerUpdate;
        std::vector<std::string> onShow, onHide;
    } cases[] = {
        {"no changes", 13, false, false, false, {"REMOVE_CARD_FROM_INVENTORY 320"}, {"ADD_CARD_TO_INVENTORY 320"}},
        {"changed", 13, false, true, false, {"REMOVE_CARD_FROM_INVENTORY 320"},
         {"ADD_CARD_TO_INVENTORY 320", "UPDATE_CARD_IN_INVENTORY 320"}},
        {"changed, strip refreshed instead", 13, false, true, true, {"REMOVE_CARD_FROM_INVENTORY 320"}, {}},
        {"mythics list, no changes", 14, true, false, false, {"REMOVE_CARD_FROM_MYTHICS_INVENTORY 350"},
         {"ADD_CARD_TO_MYTHICS_INVENTORY 350"}},
        {"mythics list, changed", 14, true, true, false, {"REMOVE_CARD_FROM_MYTHICS_INVENTORY 350"},
         {"ADD_CARD_TO_MYTHICS_INVENTORY 350", "UPDATE_CARD_IN_MYTHICS_INVENTORY 350"}},
    };
    std::vector<int> refreshed;
    engine::Lifetime editor;
    // Stands in for the card strip: it notes the level it was given and calls done at once.
    Managers::Deck()->AddRefreshCardInventory(editor.Watch(), [&refreshed](const ServiceCardData& card,
                                                                          std::function<void()> done) {
        refreshed.push_back(card.Level);
        done();
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refreshed.clear();
        RecordPtr record = Owned(c.unit);
        Details(record, &SourceOf(record, c.fragmentsShown));
        ShowPopup();
        events_.clear();
        popup_->ShowUpgradePopup();
        ASSERT_TRUE(Settled(*upgrade_));
        EXPECT_FALSE(popup_->IsVisible()) << "the details hide behind the upgrade";
        EXPECT_TRUE(upgrade_->UIContainer->activeSelf()) << "the buttons come in with the card";
        EXPECT_FALSE(popup_->CardContainer->activeSelf());
        EXPECT_EQ(events_, c.onShow);
        events_.clear();
        // The outcome is written straight into the upgrade popup instead of pressing its buttons.
        // Level 2 there is what the page and its card take over after the hide.
        if (c.changes) {
            upgrade_->changesMade = true;
            upgrade_->cardData.Level = 2;
            upgrade_->needCardScrollerUpdate = c.scrollerUpdate;
        }
        upgrade_->Hide();
        ASSERT_TRUE(Gone(*upgrade_));
        EXPECT_EQ(events_, c.onHide);
        EXPECT_TRUE(popup_->CardContainer->activeSelf());
        EXPECT_TRUE(popup_->DetailsContainer->activeSelf());
        EXPECT_FALSE(popup_->IsVisible()) << "the details stay hidden";
        EXPECT_EQ(popup_->CardData()->Level, c.changes ? 2 : 1);
        EXPECT_EQ(popup_->Card()->CardData()->Level, c.changes ? 2 : 1);
        EXPECT_EQ(refreshed, c.scrollerUpdate ? std::vector<int>{2} : std::vector<int>{});
    }
    editor.End();
}

TEST_F(UpgradeSectionTest, BrowsedLevelGoesBackToTheOwnedOneBeforeTheUpgrade) {
    RecordPtr record = Owned(13);
    Details(record, &SourceOf(record));
    ShowPopup();
    // Two steps from level 1 reach 3. The browsed copy is for viewing only, so the upgrade still
    // goes from the owned level 1 to 2 and not from 3 to 4.
    popup_->NextLevel();
    popup_->NextLevel();
    ASSERT_EQ(popup_->CardData()->Level, 3);
    popup_->ShowUpgradePopup();
    ASSERT_TRUE(Settled(*upgrade_));
    EXPECT_EQ(upgrade_->cardData.Level, 1);
    EXPECT_EQ(upgrade_->TargetLevel(), 2);
    upgrade_->Hide();
    ASSERT_TRUE(Gone(*upgrade_));
}

TEST_F(UpgradeSectionTest, FoilFusionHooksAndTheMissingCopy) {
    FreeFoils(R"([{"unit_id": 320, "level": 1, "foil_id": 9, "is_foil": true}])");
    // In the foil row the card and its copy each raise a FOILS event; the log holds only the id,
    // so the two entries read alike.
    struct Case {
        const char* name;
        RecordPtr record;
        bool changes, resultFoil;
        std::vector<std::string> onShow, onHide;
    } cases[] = {
        // The upgrade popup also takes its copy (the free foil, or the plain copy) off the lists and
        // puts it back unless fused.
        {"plain card, no changes", Owned(13), false, false,
         {"REMOVE_CARD_FROM_INVENTORY 320", "REMOVE_CARD_FROM_FOILS_INVENTORY 320"},
         {"ADD_CARD_TO_INVENTORY 320", "ADD_CARD_TO_FOILS_INVENTORY 320"}},
        {"a foil, no changes", Foil(13), false, false,
         {"REMOVE_CARD_FROM_FOILS_INVENTORY 320", "REMOVE_CARD_FROM_FOILS_INVENTORY 320"},
         {"ADD_CARD_TO_FOILS_INVENTORY 320", "ADD_CARD_TO_FOILS_INVENTORY 320"}},
        {"plain card turned foil", Owned(13), true, true,
         {"REMOVE_CARD_FROM_INVENTORY 320", "REMOVE_CARD_FROM_FOILS_INVENTORY 320"}, {}},
        {"changed, still plain", Owned(13), true, false,
         {"REMOVE_CARD_FROM_INVENTORY 320", "REMOVE_CARD_FROM_FOILS_INVENTORY 320"},
         {"ADD_CARD_TO_INVENTORY 320", "UPDATE_CARD_IN_INVENTORY 320"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Details(c.record, &SourceOf(c.record));
        ShowPopup();
        events_.clear();
        popup_->ShowFoilFusionPopup();
        ASSERT_TRUE(Settled(*upgrade_));
        EXPECT_TRUE(upgrade_->IsFoilFusion());
        EXPECT_EQ(events_, c.onShow);
        events_.clear();
        // Imitates a finished fusion. Clearing fusionCardPairData marks the copy as spent, so it
        // is not put back on the foils list at the hide.
        if (c.changes) {
            upgrade_->changesMade = true;
            upgrade_->cardData.IsFoil = c.resultFoil;
            upgrade_->fusionCardPairData.reset();
        }
        upgrade_->Hide();
        ASSERT_TRUE(Gone(*upgrade_));
        EXPECT_EQ(events_, c.onHide);
        EXPECT_FALSE(popup_->IsVisible());
    }

    // A foil whose plain copy is gone: the message, nothing else.
    auto lone = std::make_shared<ServiceCardData>(306, 1);
    lone->IsFoil = true;
    Details(lone);
    ShowPopup();
    events_.clear();
    popup_->ShowFoilFusionPopup();
    StepFrames(40);
    EXPECT_EQ(Messages(), std::vector<std::string>{""}) << "the keyed message, empty without a text";
    EXPECT_FALSE(upgrade_->IsVisible());
    EXPECT_NE(upgrade_->State, Popup::TState::Showing);
    EXPECT_TRUE(events_.empty());
}

// Adds the craft popup to the upgrade tests. OpenCraft goes through the details page as a player
// would; the popup then sends craftMythicCard by itself once it has settled, so each test sets its
// reply before opening.
class CraftSectionTest : public UpgradeSectionTest {
  protected:
    void SetUp() override {
        UpgradeSectionTest::SetUp();
        // The shared fixture's reply crafts its own mythic and replaces the player's items; this
        // card's craft answers with a bare success.
        server_->SetReply("craftMythicCard",
                          Reply::Text(R"({"result":true,"time":1767225601,"version":"412","result_message":[],)"
                                      R"("message":"craftMythicCard","user_id":"100001"})"));
    }
    // For an uncrafted record ShowUpgradePopup leads to the craft popup. The source shows
    // fragments, like the other sources whose events go to the mythics list. A failed ASSERT
    // leaves this helper only, not the test.
    void OpenCraft() {
        RecordPtr record = Uncrafted();
        Details(record, &SourceOf(record, true));
        ShowPopup();
        popup_->ShowUpgradePopup();
        craft_ = popup_->CraftCardPopup();
        ASSERT_NE(craft_, nullptr);
    }
    // Turns seconds into frames of 1/60 s; the 0.5 rounds to the nearest frame, where a bare cast
    // would cut off. From 0.5 to 2.28 is 1.78 s or 106.8 frames, stepped as 107.
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    CraftCardPopup* craft_ = nullptr;
};

TEST_F(CraftSectionTest, RequestAfterTheFlyInThenTheRoutineAndContinue) {
    OpenCraft();
    // Catches the popup while it is still coming in, to show that the request waits for it to
    // settle.
    ASSERT_TRUE(StepUntil([this] { return craft_->State == Popup::TState::Showing; }));
    EXPECT_TRUE(server_->RequestsFor("craftMythicCard").empty()) << "not before the popup has shown";
    ASSERT_TRUE(Settled(*craft_));
    EXPECT_EQ(events_, std::vector<std::string>{"REMOVE_CARD_FROM_MYTHICS_INVENTORY 350"});
    // Stepped frame by frame so that the routine's start is the origin of the times below.
    ASSERT_TRUE(RunUntil([this] { return craft_->cardCrafted; }));
    EXPECT_EQ(Sent("craftMythicCard", {"card_id"}), std::vector<std::string>{"card_id=350"});
    CardView* card = craft_->Card();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(craft_->RarityEffect(), nullptr);

    // The routine's steps: 1 s, 1.2 s, 0.15 s, 0.15 s (about 2.5 s), touch off throughout.
    struct Step {
        double at;
        bool touch, uncrafted, effect, continueShown;
        float overlayAlpha;
    } steps[] = {
        {0.5, false, true, false, false, 0.0f},
        {2.28, false, true, false, false, 1.0f},
        {2.42, false, false, true, false, -1},
        {2.7, true, false, true, true, 0.0f},
    };
    double elapsed = 0;
    // The sample times lie between the steps' ends at 1, 2.2, 2.35 and 2.5 s: 2.28 finds the
    // overlay full with the card still uncrafted, 2.42 the card changed in mid-fade, 2.7
    // everything done. An alpha of -1 means not compared, as its value there depends on the exact
    // frame.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        StepSeconds(s.at - elapsed);
        elapsed = s.at;
        EXPECT_EQ(craft_->IsTouchEnabled(), s.touch);
        EXPECT_EQ(card->IsUncrafted(), s.uncrafted);
        EXPECT_EQ(craft_->RarityEffect()->activeSelf(), s.effect);
        EXPECT_EQ(craft_->ContinueButton->activeSelf(), s.continueShown);
        EXPECT_EQ(craft_->TitleText->gameObject().activeSelf(), s.continueShown);
        if (s.overlayAlpha >= 0) {
            EXPECT_FLOAT_EQ(card->Color().a, s.overlayAlpha);
        }
    }
    EXPECT_EQ(craft_->CraftingAnimation->requests(), std::vector<std::string>{"play craft"});
    EXPECT_FLOAT_EQ(craft_->FragmentIcon->color().a, 1.0f);

    events_.clear();
    craft_->Hide();
    ASSERT_TRUE(Gone(*craft_));
    EXPECT_FALSE(popup_->CardData()->IsUncrafted) << "the page shows the crafted card";
    // The bare success carries no items, so the count stays at 3.
    EXPECT_EQ(popup_->CardData()->Fragments, 3);
    EXPECT_EQ(Caption(popup_->UpgradeButtonTexts), "Upgrade");
    EXPECT_TRUE(events_.empty()) << "a crafted card goes through the deck manager's refresh";

    // Reused: one effect on the card after the next Init.
    craft_->Init(*Uncrafted(), nullptr);
    // Counts the children by name, since a second Init that added an effect without removing the
    // old one would leave two.
    int effects = 0;
    for (engine::GameObject* child : card->gameObject().Children())
        if (child->name() == CraftCardPopup::kRarityEffectName) ++effects;
    EXPECT_EQ(effects, 1);
    EXPECT_FALSE(craft_->RarityEffect()->activeSelf());
}

TEST_F(CraftSectionTest, RefusalHidesThePopupAndLeavesTheCardUncrafted) {
    // Replaces the reply from SetUp before the popup can send its request.
    server_->SetReply("craftMythicCard", Reply::Text(R"({"result":false,"result_message":"No."})"));
    OpenCraft();
    ASSERT_TRUE(RunUntilAnswered("craftMythicCard", 1));
    // No Hide is called here: the refusal closes the popup, and the card taken off the mythics
    // list when it opened is put back.
    ASSERT_TRUE(Gone(*craft_));
    EXPECT_FALSE(craft_->cardCrafted);
    EXPECT_TRUE(popup_->CardData()->IsUncrafted);
    EXPECT_EQ(events_, (std::vector<std::string>{"REMOVE_CARD_FROM_MYTHICS_INVENTORY 350",
                                                 "ADD_CARD_TO_MYTHICS_INVENTORY 350"}));
    for (LoadingPopup* loading : engine::GameObject::FindObjectsOfType<LoadingPopup>())
        EXPECT_FALSE(loading->IsVisible());
}

TEST_F(CraftSectionTest, WithoutASourceOrARarityEffect) {
    CraftCardPopup* craft = popup_->CraftCardPopup();
    ASSERT_NE(craft, nullptr);
    // Emptied before Init, which is where the effect is made.
    craft->CardRarityPrefabs[5].clear();
    craft->Init(*Uncrafted(), nullptr);
    EXPECT_EQ(craft->PopAnimation, Popup::TPopAnimation::PopSettle);
    EXPECT_TRUE(craft->Card()->gameObject().activeSelf());
    EXPECT_EQ(craft->RarityEffect(), nullptr);
    // The call alone sets the starting scale of 0.5, before a frame is stepped; the returned
    // animation is just held in pop.
    auto pop = craft->PopInAnimation();
    EXPECT_EQ(craft->Card()->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    craft->Show();
    ASSERT_TRUE(RunUntilAnswered("craftMythicCard", 1));
    // 200 frames are about 3.3 s, past the roughly 2.5 s of the routine.
    StepFrames(200);
    EXPECT_TRUE(craft->ContinueButton->activeSelf()) << "the routine runs without an effect";
}

}  // namespace
