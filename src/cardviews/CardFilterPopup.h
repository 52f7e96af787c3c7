#pragma once
// The panel in which the player sets a card filter: toggles for rarities, fusion levels, card types,
// shows, traits, skills and combo research states, a radio group of sort orders and a reverse
// switch. The view type decides which groups are offered. Toggles are named by what they stand
// for (a number, a sort order, a card type, a research state); the show, trait and skill toggles
// are built from the game definitions the first time the popup is initialised. Applying builds a
// new filter; the one handed in is never changed.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cardviews/CardFilter.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiToggle.h"
#include "ui/Popup.h"

enum class FilterViewType : int { Uninitialized = 0, Inventory = 1, Archive = 2, FuseCards = 3, Combos = 4 };

class CardFilterPopup : public Popup {
  public:
    using ToggleList = std::vector<engine::Handle<engine::Toggle>>;
    using ActionHandler = std::function<void(const CardFilter&)>;

    static constexpr const char* kTemplate = "Prefabs/Popups/CardFilterPopup";
    static constexpr const char* kToggleTemplate = "Prefabs/CardFilterToggleButton";
    static constexpr const char* kShowToggleTemplate = "Prefabs/CardFilterToggleShowButton";
    static constexpr const char* kGenericShowName = "Generic";
    // The template, its toggle templates and the card widget's, once per engine.
    static void RegisterTemplate();

    ToggleList Rarities;
    ToggleList Fusions;
    engine::Handle<engine::ScrollArea> SortTypesScrollPane;
    ToggleList SortTypes;
    engine::Handle<engine::ScrollArea> TraitsScrollPane;
    engine::Handle<engine::LayoutContainer> TraitsRow1, TraitsRow2;
    engine::Handle<engine::ScrollArea> SkillsScrollPane;
    engine::Handle<engine::LayoutContainer> SkillsRow1, SkillsRow2;
    engine::Handle<engine::ScrollArea> ShowsScrollPane;
    engine::Handle<engine::LayoutContainer> ShowsRow;
    ToggleList _researchStates;
    ToggleList _cardTypes;
    ToggleList _cardTypesForFuseCards;
    engine::Handle<engine::Toggle> _reverseOrderToggleButton;
    engine::Handle<engine::Toggle> _comboMasterySortButton, _foiledSortButton, _clashSortButton;
    engine::Handle<engine::GameObject> _fusionTypePanel, _typeOnlyPanel, _researchPanel;
    engine::Handle<engine::LayoutContainer> _container;
    std::vector<engine::Handle<engine::Label>> _showsTexts;
    std::vector<engine::Handle<engine::Renderer>> _showsRenderers;
    std::string CardFilterToggleButtonPrefab = kToggleTemplate;
    std::string CardFilterToggleShowButtonPrefab = kShowToggleTemplate;

    using Popup::Init;
    // Sets every toggle from the filter (an empty one when none) and shows the view type's groups.
    CardFilterPopup& Init(std::optional<CardFilter> filter, FilterViewType viewType);
    void SetOnAction(ActionHandler handler) { _OnAction = std::move(handler); }
    // Builds the new filter from the toggles, calls back and hides.
    void ApplyFilter();
    // Every toggle off, then apply: the owner gets an empty filter.
    void ClearFilter();
    void TurnOffFilterButtons();
    // Calls back with the current filter, without hiding.
    void OnAction();
    // The sort group's radio behaviour.
    void OnSortToggle(const engine::Toggle& clicked);
    void SetViewType(FilterViewType viewType);
    void RefreshShowsOptions();
    // A toggle that is on shows bright, one that is off dimmed: nothing else tells them apart.
    void Update() override;

    const ToggleList& Traits() const { return _traits; }
    void Traits(ToggleList toggles) { _traits = std::move(toggles); }
    const ToggleList& Skills() const { return _skills; }
    void Skills(ToggleList toggles) { _skills = std::move(toggles); }
    const ToggleList& Shows() const { return _shows; }
    void Shows(ToggleList toggles) { _shows = std::move(toggles); }

    const CardFilter& Filter() const { return _filter; }
    FilterViewType ViewType() const { return _viewType; }

  private:
    void BuildShows();
    void BuildTraits();
    void BuildSkills();
    engine::Toggle* MakeToggle(const std::string& templateName, const std::string& name,
                               engine::LayoutContainer& row, const std::any& definition);
    void ShowPanel(const engine::Handle<engine::GameObject>& panel, std::optional<std::size_t> at);
    void HidePanel(const engine::Handle<engine::GameObject>& panel);
    void ShowViewSorts(bool foiled, bool comboMastery, bool clash);
    void RestoreTypes(const ToggleList& toggles);
    std::vector<::CardType> TypesOn(const ToggleList& toggles) const;

    CardFilter _filter;
    ActionHandler _OnAction;
    FilterViewType _viewType = FilterViewType::Uninitialized;
    // The fusion panel's place among the container's shown panels, looked up on first use.
    int _fusionTypeLayoutIndex = -1;
    ToggleList _traits, _skills, _shows;
};
