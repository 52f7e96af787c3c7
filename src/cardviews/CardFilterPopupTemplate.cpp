// The filter popup's layout: its groups of toggles in panels stacked by one container.
#include <string>
#include <vector>

#include "cardviews/CardFilterPopup.h"
#include "cardviews/FilterButton.h"
#include "engine/Templates.h"
#include "engine/UiLabel.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"

namespace {

using engine::GameObject;
constexpr engine::Vector2 kToggleSize{80, 80};
constexpr float kPaneWidth = 900;

engine::Toggle& AddToggle(GameObject& parent, const std::string& name, CardFilterPopup::ToggleList& list) {
    GameObject& object = GameObject::Create(name, &parent);
    engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetSize(kToggleSize);
    toggle.SetRaycastTarget(true);
    GameObject::Create("Label", &object).AddComponent<engine::Label>().SetText(name);
    if (auto* row = parent.GetComponent<engine::LayoutContainer>()) row->AddFixedSize(object, kToggleSize);
    list.emplace_back(&toggle);
    return toggle;
}

GameObject& AddPanel(GameObject& parent, const std::string& name, engine::LayoutContainer* stack,
                     float height) {
    GameObject& panel = GameObject::Create(name, &parent);
    auto& row = panel.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    row.SetSize({kPaneWidth, height});
    if (stack) stack->AddFixedSize(panel, {kPaneWidth, height});
    return panel;
}

// A scroll pane whose content holds the given rows.
engine::ScrollArea& AddPane(GameObject& parent, const std::string& name, int rows,
                            std::vector<engine::LayoutContainer*>& made) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& pane = object.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    pane.SetSize({kPaneWidth, kToggleSize.y * static_cast<float>(rows)});
    pane.SetVisibleLength(kPaneWidth);
    GameObject& content = GameObject::Create("Content", &object);
    for (int r = 0; r < rows; ++r) {
        GameObject& rowObject = GameObject::Create("Row" + std::to_string(r + 1), &content);
        rowObject.transform().SetLocalPosition({0, -kToggleSize.y * static_cast<float>(r), 0});
        auto& row = rowObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
        row.fitToContent = true;
        made.push_back(&row);
    }
    pane.SetContent(&content);
    return pane;
}

void BuildToggle(GameObject& root, bool show) {
    engine::Toggle& toggle = root.AddComponent<engine::Toggle>();
    toggle.SetSize(kToggleSize);
    toggle.SetRaycastTarget(true);
    GameObject& icon = GameObject::Create("Icon", &root);
    FilterButton& button = root.AddComponent<FilterButton>();
    button._icon = &icon.AddComponent<engine::SpriteView>();
    if (!show) return;
    GameObject::Create("Frame", &root).AddComponent<engine::SpriteView>();
    // Greyed shows do not answer a press, so their feedback is switched with them.
    button._pressTween = &root.AddComponent<engine::PressFeedback>();
}

void BuildPopup(GameObject& root) {
    CardFilterPopup& popup = root.AddComponent<CardFilterPopup>();
    GameObject& stackObject = GameObject::Create("Container", &root);
    auto& stack = stackObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    stack.SetSize({kPaneWidth, 1000});
    popup._container = &stack;

    GameObject& rarities = AddPanel(stackObject, "RarityPanel", &stack, kToggleSize.y);
    for (int rarity = 1; rarity <= 6; ++rarity) AddToggle(rarities, std::to_string(rarity), popup.Rarities);

    GameObject& fusion = AddPanel(stackObject, "FusionTypePanel", &stack, kToggleSize.y);
    popup._fusionTypePanel = &fusion;
    for (int level = 0; level <= 3; ++level) AddToggle(fusion, std::to_string(level), popup.Fusions);
    for (const char* type : {"Character", "Object", "Power"}) AddToggle(fusion, type, popup._cardTypes);

    GameObject& typeOnly = AddPanel(stackObject, "TypeOnlyPanel", nullptr, kToggleSize.y);
    popup._typeOnlyPanel = &typeOnly;
    for (const char* type : {"Character", "Object", "Power"})
        AddToggle(typeOnly, type, popup._cardTypesForFuseCards);
    typeOnly.SetActive(false);

    GameObject& research = AddPanel(stackObject, "ResearchPanel", nullptr, kToggleSize.y);
    popup._researchPanel = &research;
    for (const char* state : {"Completed", "Ready", "NotReady"})
        AddToggle(research, state, popup._researchStates);
    research.SetActive(false);

    GameObject& shows = AddPanel(stackObject, "ShowsPanel", &stack, kToggleSize.y + 40);
    GameObject& showsTitle = GameObject::Create("Title", &shows);
    showsTitle.AddComponent<engine::Label>().SetText("Shows");
    popup._showsTexts.emplace_back(showsTitle.GetComponent<engine::Label>());
    popup._showsRenderers.emplace_back(
        &GameObject::Create("Divider", &shows).AddComponent<engine::SpriteRenderer>());
    std::vector<engine::LayoutContainer*> rows;
    popup.ShowsScrollPane = &AddPane(shows, "ShowsScrollPane", 1, rows);
    popup.ShowsRow = rows.back();

    GameObject& traits = AddPanel(stackObject, "TraitsPanel", &stack, kToggleSize.y * 2);
    popup.TraitsScrollPane = &AddPane(traits, "TraitsScrollPane", 2, rows);
    popup.TraitsRow1 = rows[rows.size() - 2];
    popup.TraitsRow2 = rows.back();

    GameObject& skills = AddPanel(stackObject, "SkillsPanel", &stack, kToggleSize.y * 2);
    popup.SkillsScrollPane = &AddPane(skills, "SkillsScrollPane", 2, rows);
    popup.SkillsRow1 = rows[rows.size() - 2];
    popup.SkillsRow2 = rows.back();

    GameObject& sortsPanel = AddPanel(stackObject, "SortPanel", &stack, kToggleSize.y);
    std::vector<engine::LayoutContainer*> sortRows;
    popup.SortTypesScrollPane = &AddPane(sortsPanel, "SortTypesScrollPane", 1, sortRows);
    GameObject& sorts = sortRows.back()->gameObject();
    for (const char* order : {"Alpha", "Attack", "Defense", "Power", "New"})
        AddToggle(sorts, order, popup.SortTypes);
    popup._clashSortButton = &AddToggle(sorts, "Clash", popup.SortTypes);
    popup._comboMasterySortButton = &AddToggle(sorts, "ComboMastery", popup.SortTypes);
    popup._foiledSortButton = &AddToggle(sorts, "Foiled", popup.SortTypes);
    // The sort toggles' own content is their row; the pane refreshes it.
    popup.SortTypesScrollPane->SetContent(&sorts);

    CardFilterPopup::ToggleList reverse;
    popup._reverseOrderToggleButton = &AddToggle(root, "ReverseOrder", reverse);
    stack.Refresh();
}

}  // namespace

void CardFilterPopup::RegisterTemplate() {
    if (!engine::Templates::IsRegistered(kToggleTemplate))
        engine::Templates::Register(kToggleTemplate, [](GameObject& root) { BuildToggle(root, false); });
    if (!engine::Templates::IsRegistered(kShowToggleTemplate))
        engine::Templates::Register(kShowToggleTemplate, [](GameObject& root) { BuildToggle(root, true); });
    if (!engine::Templates::IsRegistered(kTemplate)) engine::Templates::Register(kTemplate, BuildPopup);
}
