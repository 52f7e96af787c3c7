/*
 * Checks how the filter popup turns a CardFilter into toggles and the toggles back into a
 * CardFilter. Init restores the toggles for a filter and a view type, ApplyFilter reads them into
 * a new filter, and ClearFilter hands back an emptied one. Both deliver through the callback
 * registered in SetUp, which collects the filters in applied. Toggles are identified by the names
 * of their game objects, so the helpers compare names and some tests rename objects to provoke an
 * unknown one.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "CardListFixture.h"
#include "cardviews/CardFilterPopup.h"
#include "cardviews/FilterButton.h"
#include "engine/Templates.h"

namespace {

using cardviewstest::CardListFixture;
using ToggleList = CardFilterPopup::ToggleList;

// Shows 1, 2 and the generic 3; traits brave, sly and the hidden secret; the catalogue's skills.
class CardFilterPopupTest : public CardListFixture {
  protected:
    // The definitions are dispatched before any Init, because the first Init builds the show,
    // trait and skill toggles and later calls reuse them.
    void SetUp() override {
        CardListFixture::SetUp();
        Dispatch(
            R"({"card_type_data": {"1": {"id": 1, "name": "Brindle Tales"}, "2": {"id": 2, "name": "Cobble Nights"},
                                        "3": {"id": 3, "name": "Generic"}},
                     "card_trait_data": {"brave": {"id": "brave", "name": "Brave"}, "sly": {"id": "sly", "name": "Sly"},
                                         "secret": {"id": "secret", "name": "Secret", "hidden": 1}}})");
        CardFilterPopup::RegisterTemplate();
        engine::GameObject* object = engine::Templates::Instantiate(CardFilterPopup::kTemplate);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use popup without
        // a null check.
        ASSERT_NE(object, nullptr);
        popup = object->GetComponent<CardFilterPopup>();
        // Each filter is copied into applied, so a test can inspect it after the popup has gone on
        // to another one.
        popup->SetOnAction([this](const CardFilter& filter) { applied.push_back(filter); });
    }

    // Keeps the order of the list, so comparing the result with a vector checks the order as well
    // as the members.
    static std::vector<std::string> NamesOn(const ToggleList& toggles) {
        std::vector<std::string> on;
        for (const auto& t : toggles)
            if (t->isOn()) on.push_back(t->gameObject().name());
        return on;
    }
    static std::vector<std::string> Names(const ToggleList& toggles) {
        std::vector<std::string> names;
        for (const auto& t : toggles) names.push_back(t->gameObject().name());
        return names;
    }
    // A missing name fails the test but does not end it, as the function has to return a
    // reference. It then falls back to the first toggle, so the list must not be empty.
    engine::Toggle& Named(const ToggleList& toggles, const std::string& name) const {
        for (const auto& t : toggles)
            if (t->gameObject().name() == name) return *t;
        ADD_FAILURE() << "no toggle " << name;
        return *toggles.front();
    }
    // The container's shown panels, in order.
    std::vector<std::string> Panels() const {
        std::vector<std::string> names;
        for (const auto& item : popup->_container->items())
            if (item.object->activeSelf()) names.push_back(item.object->name());
        return names;
    }
    // Fills every list, the sort order and the reversal, so a group that a view leaves out shows
    // up as an empty result. FilterShows keeps its default of true.
    static CardFilter FullFilter() {
        CardFilter filter;
        filter.Rarities = {2, 5};
        filter.Fusions = {1, 3};
        filter.Shows = {2};
        filter.Traits = {"sly"};
        filter.Skills = {"heal"};
        filter.Types = {::CardType::Object, ::CardType::Power};
        filter.ResearchStates = {ComboResearchState::Ready};
        filter.SortOrder = TSortOrder::Defense;
        filter.ReverseOrder = true;
        return filter;
    }

    CardFilterPopup* popup = nullptr;
    std::vector<CardFilter> applied;
};

TEST_F(CardFilterPopupTest, Init_BuildsTheDefinitionTogglesOnceWithoutGeneric) {
    popup->Init(FullFilter(), FilterViewType::Inventory);
    EXPECT_EQ(Names(popup->Shows()), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Names(popup->Traits()), (std::vector<std::string>{"brave", "sly"}));
    // Skills alternate between the two rows.
    EXPECT_EQ(Names(popup->Skills()), (std::vector<std::string>{"heal", "smite", "strike"}));
    // heal and strike, at indexes 0 and 2, go to the first row, and smite, at index 1, to the
    // second.
    EXPECT_EQ(popup->SkillsRow1->itemCount(), 2u);
    EXPECT_EQ(popup->SkillsRow2->itemCount(), 1u);
    EXPECT_FLOAT_EQ(popup->ShowsScrollPane->contentLength(), popup->ShowsRow->innerWidth());
    EXPECT_EQ(NamesOn(popup->Shows()), (std::vector<std::string>{"2"}));
    EXPECT_EQ(NamesOn(popup->Traits()), (std::vector<std::string>{"sly"}));
    EXPECT_EQ(NamesOn(popup->Skills()), (std::vector<std::string>{"heal"}));

    // The address is kept because equal counts and names would not tell a reused toggle from a
    // rebuilt one.
    const engine::Toggle* firstShow = popup->Shows().front().get();
    popup->Init(CardFilter{}, FilterViewType::Archive);
    EXPECT_EQ(popup->Shows().size(), 2u);
    EXPECT_EQ(popup->Shows().front().get(), firstShow) << "built at the first initialisation only";
    EXPECT_EQ(popup->ShowsRow->itemCount(), 2u);
    EXPECT_TRUE(NamesOn(popup->Shows()).empty());
}

TEST_F(CardFilterPopupTest, ViewTypes_OfferTheirGroupsAndRestoreTheirToggles) {
    // One view with the panels it shows, the names of the lit toggles in each group and the
    // visibility of the three optional sort buttons.
    struct Case {
        FilterViewType view;
        std::vector<std::string> panels;
        std::vector<std::string> fusionsOn, typesOn, fuseTypesOn, researchOn;
        bool foiled, comboMastery, clash;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> all{"RarityPanel", "FusionTypePanel", "ShowsPanel",
                                       "TraitsPanel", "SkillsPanel",     "SortPanel"};
    const std::vector<std::string> withoutFusion{"RarityPanel", "ShowsPanel", "TraitsPanel", "SkillsPanel",
                                                 "SortPanel"};
    // Takes the list by value, so withoutFusion is left unchanged and can serve both the fuse and
    // the combos case.
    auto with = [](std::vector<std::string> panels, const std::string& panel) {
        panels.push_back(panel);
        return panels;
    };
    // All cases run on the same popup. Inventory comes first and last, so whatever the views in
    // between hide has to be brought back by a later Init.
    const Case cases[] = {
        {FilterViewType::Inventory, all, {"1", "3"}, {"Object", "Power"}, none, none, true, true, true},
        {FilterViewType::FuseCards,
         with(withoutFusion, "TypeOnlyPanel"),
         none,
         none,
         {"Object", "Power"},
         none,
         false,
         false,
         false},
        {FilterViewType::Combos,
         with(withoutFusion, "ResearchPanel"),
         none,
         none,
         none,
         {"Ready"},
         false,
         true,
         true},
        {FilterViewType::Archive, all, {"1", "3"}, {"Object", "Power"}, none, none, false, false, false},
        {FilterViewType::Inventory, all, {"1", "3"}, {"Object", "Power"}, none, none, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        popup->Init(FullFilter(), c.view);
        EXPECT_EQ(Panels(), c.panels);
        EXPECT_EQ(NamesOn(popup->Rarities), (std::vector<std::string>{"2", "5"}));
        EXPECT_EQ(NamesOn(popup->Fusions), c.fusionsOn);
        EXPECT_EQ(NamesOn(popup->_cardTypes), c.typesOn);
        // The fuse view has a type group of its own. Object and Power light up there, while the
        // ordinary type toggles stay off.
        EXPECT_EQ(NamesOn(popup->_cardTypesForFuseCards), c.fuseTypesOn);
        // Research toggles are only restored, and read, by the combos view.
        if (c.view == FilterViewType::Combos) {
            EXPECT_EQ(NamesOn(popup->_researchStates), c.researchOn);
        }
        EXPECT_EQ(NamesOn(popup->SortTypes), (std::vector<std::string>{"Defense"}));
        EXPECT_TRUE(popup->_reverseOrderToggleButton->isOn());
        // These buttons depend on the view, not on the filter: inventory offers all three, combos
        // offers mastery and clash, and the other two views offer none.
        EXPECT_EQ(popup->_foiledSortButton->gameObject().activeSelf(), c.foiled);
        EXPECT_EQ(popup->_comboMasterySortButton->gameObject().activeSelf(), c.comboMastery);
        EXPECT_EQ(popup->_clashSortButton->gameObject().activeSelf(), c.clash);
    }
}

TEST_F(CardFilterPopupTest, TypeTogglesNamedByNoCardType_AreDisabled) {
    // The renaming has to come before Init, which compares the names with the card types and sets
    // interactable from the outcome. None is treated like the unknown Knight.
    popup->_cardTypes[0]->gameObject().SetName("None");
    popup->_cardTypes[1]->gameObject().SetName("Knight");
    popup->_cardTypesForFuseCards[0]->gameObject().SetName("Wizard");
    popup->Init(FullFilter(), FilterViewType::Archive);
    EXPECT_FALSE(popup->_cardTypes[0]->interactable());
    EXPECT_FALSE(popup->_cardTypes[1]->interactable());
    // A name that matches nothing disables its own toggle only; the third one is still restored
    // from the filter.
    EXPECT_TRUE(popup->_cardTypes[2]->interactable());
    EXPECT_TRUE(popup->_cardTypes[2]->isOn());
    popup->Init(FullFilter(), FilterViewType::FuseCards);
    EXPECT_FALSE(popup->_cardTypesForFuseCards[0]->interactable());
    EXPECT_TRUE(popup->_cardTypesForFuseCards[1]->interactable());
}

TEST_F(CardFilterPopupTest, WithoutFilterShows_ShowTogglesAreGreyedOffAndNeverApplied) {
    // The filter still lists show 2, so an unlit toggle means that FilterShows = false outranks
    // the list.
    CardFilter filter = FullFilter();
    filter.FilterShows = false;
    popup->Init(filter, FilterViewType::Inventory);
    for (const auto& show : popup->Shows()) {
        SCOPED_TRACE(show->gameObject().name());
        EXPECT_FALSE(show->interactable());
        EXPECT_FALSE(show->isOn());
        EXPECT_EQ(show->gameObject().GetComponent<FilterButton>()->_icon->color(),
                  (engine::Color{0.5f, 0.5f, 0.5f, 1}));
        // Asserted because the next line dereferences the tween.
        ASSERT_TRUE(show->gameObject().GetComponent<FilterButton>()->_pressTween);
        EXPECT_FALSE(show->gameObject().GetComponent<FilterButton>()->_pressTween->enabled());
    }
    EXPECT_EQ(popup->_showsTexts[0]->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(popup->_showsRenderers[0]->enabled());
    popup->ApplyFilter();
    ASSERT_EQ(applied.size(), 1u);
    // The listed show 2 is dropped, since the new filter is read from the toggles and these are
    // off. The FilterShows flag itself is carried over.
    EXPECT_TRUE(applied[0].Shows.empty());
    EXPECT_FALSE(applied[0].FilterShows);

    // The same popup is initialised again, so the grey colour, the disabled renderers and the
    // stopped press tween must all be undone. Index 1 is show 2, the one the filter lists.
    popup->Init(FullFilter(), FilterViewType::Inventory);
    EXPECT_TRUE(popup->Shows()[1]->interactable());
    EXPECT_TRUE(popup->Shows()[1]->isOn());
    EXPECT_EQ(popup->_showsTexts[0]->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(popup->_showsRenderers[0]->enabled());
    EXPECT_TRUE(popup->Shows()[1]->gameObject().GetComponent<FilterButton>()->_pressTween->enabled());
}

TEST_F(CardFilterPopupTest, Apply_BuildsANewFilterFromTheToggles) {
    const CardFilter given = FullFilter();
    popup->Init(given, FilterViewType::Inventory);
    // Switched on after Init, so a 6 in the result can only come from the toggles and not from the
    // filter handed in.
    Named(popup->Rarities, "6").SetIsOn(true, false);
    popup->ApplyFilter();
    ASSERT_EQ(applied.size(), 1u);
    // Refers to an element of applied. The second ApplyFilter appends to that vector and may move
    // its storage, so made must not be used after that call.
    const CardFilter& made = applied[0];
    EXPECT_EQ(made.Rarities, (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(made.Fusions, (std::vector<int>{1, 3}));
    EXPECT_EQ(made.Shows, (std::vector<int>{2}));
    EXPECT_EQ(made.Traits, (std::vector<std::string>{"sly"}));
    EXPECT_EQ(made.Skills, (std::vector<std::string>{"heal"}));
    EXPECT_EQ(made.Types, (std::vector<::CardType>{::CardType::Object, ::CardType::Power}));
    EXPECT_TRUE(made.ResearchStates.empty()) << "not offered by the inventory view";
    EXPECT_EQ(made.SortOrder, TSortOrder::Defense);
    EXPECT_TRUE(made.ReverseOrder);
    EXPECT_EQ(given.Rarities, (std::vector<int>{2, 5})) << "the filter handed in is not changed";

    // The combos view hands back research states; no sort toggle on is no order.
    popup->Init(given, FilterViewType::Combos);
    for (const auto& sort : popup->SortTypes) sort->SetIsOn(false, false);
    popup->ApplyFilter();
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].ResearchStates, (std::vector<ComboResearchState>{ComboResearchState::Ready}));
    // The filter handed in lists two types, but the combos view offers no type group, so none come
    // back.
    EXPECT_TRUE(applied[1].Types.empty());
    EXPECT_EQ(applied[1].SortOrder, TSortOrder::None);
}

TEST_F(CardFilterPopupTest, SortGroup_IsARadioGroupAndAnUnknownNameIsLogged) {
    popup->Init(CardFilter{}, FilterViewType::Inventory);
    EXPECT_TRUE(NamesOn(popup->SortTypes).empty());
    Named(popup->SortTypes, "Alpha").SetIsOn(true, false);
    // OnSortToggle is what switches Alpha off. SetIsOn as called here leaves the other toggles
    // alone, which is how the step further down gets two of them lit.
    popup->OnSortToggle(Named(popup->SortTypes, "Power"));
    Named(popup->SortTypes, "Power").SetIsOn(true, false);
    EXPECT_EQ(NamesOn(popup->SortTypes), (std::vector<std::string>{"Power"}));
    // Two on (which the group never leaves): the first in the group wins.
    Named(popup->SortTypes, "Attack").SetIsOn(true, false);
    // OnAction and ApplyFilter deliver one filter each, hence two entries.
    popup->OnAction();
    popup->ApplyFilter();
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].SortOrder, TSortOrder::Attack);

    popup->Init(CardFilter{}, FilterViewType::Inventory);
    // Renamed after Init, because the name is matched with a sort order when the filter is built.
    // An unknown name gives no order and a log entry.
    popup->SortTypes[0]->gameObject().SetName("Shuffle");
    popup->SortTypes[0]->SetIsOn(true, false);
    popup->ApplyFilter();
    EXPECT_EQ(applied.back().SortOrder, TSortOrder::None);
    EXPECT_TRUE(log.Contains("The toggle's name doesn't match with any sorting option"));
}

TEST_F(CardFilterPopupTest, Clear_HandsBackAnEmptyFilterKeepingFilterShows) {
    popup->ClearFilter();
    EXPECT_TRUE(applied.empty()) << "nothing to clear before the first initialisation";
    // Both values are tried, so a flag that was merely reset to its default would fail for false.
    for (bool filterShows : {true, false}) {
        SCOPED_TRACE(filterShows);
        CardFilter filter = FullFilter();
        filter.FilterShows = filterShows;
        popup->Init(filter, FilterViewType::Inventory);
        popup->ClearFilter();
        ASSERT_FALSE(applied.empty());
        // IsCleared ignores FilterShows, so the flag needs the separate check that follows.
        EXPECT_TRUE(applied.back().IsCleared());
        EXPECT_EQ(applied.back().FilterShows, filterShows);
        EXPECT_FALSE(popup->_reverseOrderToggleButton->isOn());
    }
}

TEST_F(CardFilterPopupTest, FilterButton_LogsAnUnsupportedType) {
    FilterButton& button = engine::GameObject::Create("Button").AddComponent<FilterButton>();
    // An int and an empty std::any are both unsupported. Each logs the message once and neither
    // throws.
    button.Init(std::any(42));
    button.Init(std::any());
    EXPECT_EQ(
        log.CountContaining("The type is not supported, only supports [UnitIP], [UnitTrait] or [SkillType]"),
        2u);
}

}  // namespace
