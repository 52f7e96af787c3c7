// The filter popup's layout: its groups of toggles in panels stacked by one container.
#include <string>
#include <vector>

#include "cardviews/CardFilterPopup.h"
#include "cardviews/FilterButton.h"
#include "engine/SlicedArt.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
// World units: a toggle is a small labelled button; the panels fill the dialog's width.
constexpr engine::Vector2 kToggleSize{1.3f, 0.55f};
// Size of the toggles made from the two toggle templates, which carry an icon instead of a caption
// and so are narrower.
constexpr engine::Vector2 kIconToggleSize{0.6f, 0.55f};
// Positions in the dialog are measured from its centre, so its edges lie at 6.8 to either side and
// 4.7 above and below.
constexpr engine::Vector2 kDialog{13.6f, 9.4f};
constexpr float kPaneWidth = 12.8f;
// Width kept free at the left of a panel for its title. It is also taken off the scroll panes,
// which are 12.8 - 1.8 = 11 wide.
constexpr float kTitleWidth = 1.8f;
// Height of one row of toggles: 0.07 more than a toggle's 0.55, so that stacked rows do not touch.
constexpr float kRowPitch = 0.62f;

engine::Label& Caption(GameObject& parent, const std::string& name, const std::string& text, engine::Vector3 at,
                       float fontSize) {
    engine::Label& label = templateparts::Text(parent, name.c_str(), text, at);
    label.SetFontSize(fontSize);
    return label;
}

// A toggle is named by its value; its caption may read otherwise.
engine::Toggle& AddToggle(GameObject& parent, const std::string& name, CardFilterPopup::ToggleList& list,
                          const std::string& caption = {}, engine::Vector2 size = kToggleSize) {
    // The object name is the key by which the popup reads and restores the toggle, so renaming one
    // here changes which filter value it stands for.
    GameObject& object = GameObject::Create(name, &parent);
    engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetSize(size);
    toggle.SetRaycastTarget(true);
    engine::Sliced(object.AddComponent<engine::SpriteView>("btn_blue")).SetSize(size);
    Caption(object, "Label", caption.empty() ? name : caption, {}, 1.9f);
    // Under a parent without a layout container the toggle is not placed, and the caller has to
    // set its position.
    if (auto* row = parent.GetComponent<engine::LayoutContainer>()) row->AddFixedSize(object, size);
    list.emplace_back(&toggle);
    return toggle;
}

// A row of toggles with its title at the left.
GameObject& AddPanel(GameObject& parent, const std::string& name, const std::string& title,
                     engine::LayoutContainer* stack, float height) {
    // With a null stack the panel becomes a child of the parent but takes no place in the layout;
    // ShowPanel adds it when a view needs it. The size set on the row is the one ShowPanel later
    // reads through PanelSize.
    GameObject& panel = GameObject::Create(name, &parent);
    auto& row = panel.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    row.SetSize({kPaneWidth, height});
    row.marginX = kTitleWidth;
    row.spacing = 0.1f;
    // Centres the title in the free strip: -6.4 + 0.9 = -5.5, the middle of the span from -6.4 to
    // -4.6.
    if (!title.empty()) Caption(panel, "Title", title, {-kPaneWidth / 2 + kTitleWidth / 2, 0, 0}, 2.0f);
    if (stack) stack->AddFixedSize(panel, {kPaneWidth, height});
    return panel;
}

// A scroll pane right of the panel's title whose content holds the given rows.
engine::ScrollArea& AddPane(GameObject& parent, const std::string& name, int rows,
                            std::vector<engine::LayoutContainer*>& made) {
    const float width = kPaneWidth - kTitleWidth;
    GameObject& object = GameObject::Create(name, &parent);
    // Moving the pane right by half the title width makes it span -4.6 to 6.4, from the end of the
    // title strip to the panel's right edge.
    object.transform().SetLocalPosition({kTitleWidth / 2, 0, 0});
    auto& pane = object.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    pane.SetSize({width, kRowPitch * static_cast<float>(rows)});
    pane.SetVisibleLength(width);
    GameObject& content = GameObject::Create("Content", &object);
    // The content starts at the pane's top left corner and rows go down from there. With two rows
    // the pane is 1.24 high, the content sits at 0.62 and the rows at 0.62 and 0.
    content.transform().SetLocalPosition({-width / 2, kRowPitch * static_cast<float>(rows) / 2, 0});
    for (int r = 0; r < rows; ++r) {
        GameObject& rowObject = GameObject::Create("Row" + std::to_string(r + 1), &content);
        rowObject.transform().SetLocalPosition({0, -kRowPitch * static_cast<float>(r), 0});
        auto& row = rowObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
        row.fitToContent = true;
        row.spacing = 0.1f;
        // Rows are appended in order from the top, so right after the call the caller finds the
        // new ones at the end of the list.
        made.push_back(&row);
    }
    pane.SetContent(&content);
    return pane;
}

// Leaves the object's name and the icon's content open; MakeToggle sets the name and passes the
// definition to the FilterButton. For toggles other than shows _pressTween stays unset, which is
// why RefreshShowsOptions tests it.
void BuildToggle(GameObject& root, bool show) {
    engine::Toggle& toggle = root.AddComponent<engine::Toggle>();
    toggle.SetSize(kIconToggleSize);
    toggle.SetRaycastTarget(true);
    engine::Sliced(root.AddComponent<engine::SpriteView>("btn_blue")).SetSize(kIconToggleSize);
    GameObject& icon = GameObject::Create("Icon", &root);
    FilterButton& button = root.AddComponent<FilterButton>();
    button._icon = &icon.AddComponent<engine::SpriteView>();
    button._icon->SetSize({0.45f, 0.45f});
    if (!show) return;
    GameObject::Create("Frame", &root).AddComponent<engine::SpriteView>();
    // Greyed shows do not answer a press, so their feedback is switched with them.
    button._pressTween = &root.AddComponent<engine::PressFeedback>();
}

GameObject& ActionButton(GameObject& root, const char* name, const char* caption, engine::Vector3 at, engine::Vector2 size,
                   CardFilterPopup& popup, void (CardFilterPopup::*action)()) {
    GameObject& object = GameObject::Create(name, &root);
    object.transform().SetLocalPosition(at);
    engine::Sliced(object.AddComponent<engine::SpriteView>("btn_green")).SetSize(size);
    Caption(object, "Label", caption, {}, 2.2f);
    auto& button = object.AddComponent<engine::Button>();
    button.SetSize(size);
    button.SetRaycastTarget(true);
    // The popup is registered as the listener's owner and captured by reference, so the button
    // must not outlive it. The click position is not used.
    button.onClick.AddListener(popup, [&popup, action](engine::Vector2) { (popup.*action)(); });
    return object;
}

// Builds the fixed parts and stores them in the popup's fields, without setting a filter. The
// order in which panels join the stack is their order on screen and puts the fusion panel at index
// 1, the place SetViewType remembers.
void BuildPopup(GameObject& root) {
    CardFilterPopup& popup = root.AddComponent<CardFilterPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize(kDialog);
    Caption(root, "Title", "Filter", {0, kDialog.y / 2 - 0.45f, 0}, 2.8f);
    GameObject& stackObject = GameObject::Create("Container", &root);
    stackObject.transform().SetLocalPosition({0, 0.15f, 0});
    auto& stack = stackObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    stack.SetSize({kPaneWidth, 7.4f});
    stack.spacing = 0.08f;
    popup._container = &stack;

    GameObject& rarities = AddPanel(stackObject, "RarityPanel", "Rarity", &stack, kRowPitch);
    // Rarities start at 1 and the array at 0, so the toggle named "4" reads "Legendary". The
    // loop's upper bound must match the number of captions.
    const char* rarityNames[] = {"Common", "Rare", "Epic", "Legendary", "Mythic", "Special"};
    for (int rarity = 1; rarity <= 6; ++rarity)
        AddToggle(rarities, std::to_string(rarity), popup.Rarities, rarityNames[rarity - 1]);

    GameObject& fusion = AddPanel(stackObject, "FusionTypePanel", "Fusion", &stack, kRowPitch);
    popup._fusionTypePanel = &fusion;
    for (int level = 0; level <= 3; ++level) AddToggle(fusion, std::to_string(level), popup.Fusions);
    // Card types share the fusion row and vanish with it, so the fuse view needs its own set
    // below. Seven toggles with gaps take 9.7 of the 11 units beside the title; an eighth would
    // need 11.1.
    for (const char* type : {"Character", "Object", "Power"}) AddToggle(fusion, type, popup._cardTypes);

    GameObject& typeOnly = AddPanel(stackObject, "TypeOnlyPanel", "Type", nullptr, kRowPitch);
    popup._typeOnlyPanel = &typeOnly;
    for (const char* type : {"Character", "Object", "Power"})
        AddToggle(typeOnly, type, popup._cardTypesForFuseCards);
    // Must start inactive: ShowPanel skips an active panel, so this one would never be added to
    // the stack.
    typeOnly.SetActive(false);

    GameObject& research = AddPanel(stackObject, "ResearchPanel", "Research", nullptr, kRowPitch);
    popup._researchPanel = &research;
    // Comparing with a std::string compares the text, not the addresses of two literals. An empty
    // caption makes AddToggle show the name.
    for (const char* state : {"Completed", "Ready", "NotReady"})
        AddToggle(research, state, popup._researchStates, state == std::string("NotReady") ? "Not Ready" : "");
    research.SetActive(false);

    GameObject& shows = AddPanel(stackObject, "ShowsPanel", "", &stack, kRowPitch);
    // The panel is created without a title so that this label can be kept in _showsTexts, where
    // RefreshShowsOptions tints it along with the toggles.
    popup._showsTexts.emplace_back(
        &Caption(shows, "Title", "Shows", {-kPaneWidth / 2 + kTitleWidth / 2, 0, 0}, 2.0f));
    popup._showsRenderers.emplace_back(
        &GameObject::Create("Divider", &shows).AddComponent<engine::SpriteRenderer>());
    // Shared by the three panes below, so the rows must be picked up right after their AddPane
    // call. The list holds one row after the shows, three after the traits and five after the
    // skills.
    std::vector<engine::LayoutContainer*> rows;
    popup.ShowsScrollPane = &AddPane(shows, "ShowsScrollPane", 1, rows);
    popup.ShowsRow = rows.back();

    GameObject& traits = AddPanel(stackObject, "TraitsPanel", "Traits", &stack, kRowPitch * 2);
    popup.TraitsScrollPane = &AddPane(traits, "TraitsScrollPane", 2, rows);
    popup.TraitsRow1 = rows[rows.size() - 2];
    popup.TraitsRow2 = rows.back();

    GameObject& skills = AddPanel(stackObject, "SkillsPanel", "Skills", &stack, kRowPitch * 2);
    popup.SkillsScrollPane = &AddPane(skills, "SkillsScrollPane", 2, rows);
    popup.SkillsRow1 = rows[rows.size() - 2];
    popup.SkillsRow2 = rows.back();

    GameObject& sortsPanel = AddPanel(stackObject, "SortPanel", "Sort", &stack, kRowPitch);
    std::vector<engine::LayoutContainer*> sortRows;
    popup.SortTypesScrollPane = &AddPane(sortsPanel, "SortTypesScrollPane", 1, sortRows);
    GameObject& sorts = sortRows.back()->gameObject();
    for (const char* order : {"Alpha", "Attack", "Defense", "Power", "New"})
        AddToggle(sorts, order, popup.SortTypes, order == std::string("Alpha") ? "Name" : "");
    // These three are offered only in some views, so they are also kept on their own for
    // ShowViewSorts. They stay in SortTypes too, which makes them part of the radio group.
    popup._clashSortButton = &AddToggle(sorts, "Clash", popup.SortTypes);
    popup._comboMasterySortButton = &AddToggle(sorts, "ComboMastery", popup.SortTypes, "Mastery");
    popup._foiledSortButton = &AddToggle(sorts, "Foiled", popup.SortTypes);
    // The sort toggles' own content is their row; the pane refreshes it.
    popup.SortTypesScrollPane->SetContent(&sorts);

    // AddToggle needs a list to append to, but this one is thrown away: the reverse switch belongs
    // to no group and is reached through its own field.
    CardFilterPopup::ToggleList reverse;
    engine::Toggle& reverseToggle =
        AddToggle(root, "ReverseOrder", reverse, "Reverse", {2.2f, kToggleSize.y});
    // The root has no layout container, so the switch is placed by hand at -5, -4.1; the apply
    // button mirrors it at 5, -4.1.
    reverseToggle.transform().SetLocalPosition({-kDialog.x / 2 + 1.8f, -kDialog.y / 2 + 0.6f, 0});
    popup._reverseOrderToggleButton = &reverseToggle;
    const float buttonsY = -kDialog.y / 2 + 0.6f;
    ActionButton(root, "ApplyButton", "Apply", {kDialog.x / 2 - 1.8f, buttonsY, 0}, {2.2f, 0.65f}, popup, &CardFilterPopup::ApplyFilter);
    // Only the panels that hold their toggles directly are laid out here. The show, trait and
    // skill rows are still empty and are refreshed once built, the sort row by SetViewType.
    for (GameObject* panel : {&rarities, &fusion, &typeOnly, &research})
        panel->GetComponent<engine::LayoutContainer>()->Refresh();
    stack.Refresh();
}

}  // namespace

// May be called repeatedly, since a template already registered is left as it is. The toggle
// templates must be registered before the popup's first Init, which instantiates them by name.
void CardFilterPopup::RegisterTemplate() {
    if (!engine::Templates::IsRegistered(kToggleTemplate))
        engine::Templates::Register(kToggleTemplate, [](GameObject& root) { BuildToggle(root, false); });
    if (!engine::Templates::IsRegistered(kShowToggleTemplate))
        engine::Templates::Register(kShowToggleTemplate, [](GameObject& root) { BuildToggle(root, true); });
    if (!engine::Templates::IsRegistered(kTemplate)) engine::Templates::Register(kTemplate, BuildPopup);
}
