// The leader details popup as laid out: the leader's island on the left, the details panel with the
// show logo, description, level arrows, health and skill rows on the right, the token bar under the
// island and the defense card in the panel's corner.
#include <string>

#include "cardviews/LeaderInfoPopup.h"
#include "engine/SlicedArt.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

// The view is sliced before its size is set, and it comes back by reference so that BuildPopup can
// keep its address in a field, as it does for the portrait, the logo and the health icon.
engine::SpriteView& Picture(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// Rows are placed downwards from the list's origin, 0.8 apart: index 0 lies at y -1.5 and index 2
// at -3.1. The two modifier pictures share an x and sit 0.2 above and below the icon's middle,
// with a slightly different z from the icon they lie beside.
GameObject& SkillRow(GameObject& parent, int index) {
    GameObject& row = Child(("Skill" + std::to_string(index)).c_str(), parent, {0, -1.5f - 0.8f * index, 0});
    Picture(Child("Icon", row, {-2.4f, 0, 0}), "skill_icon", {0.5f, 0.5f});
    Picture(Child("Modifier", row, {-2.0f, 0.2f, -0.01f}), "skill_modifier", {0.25f, 0.25f});
    Picture(Child("IPModifier", row, {-2.0f, -0.2f, -0.01f}), "skill_ip_modifier", {0.25f, 0.25f});
    Text(row, "TitleText", {}, {-0.4f, 0.18f, 0}).SetFontSize(2.6f);
    Text(row, "BodyText", {}, {-0.4f, -0.18f, 0}).SetFontSize(2);
    return row;
}

// The popup component is added first because the parts built below are stored in its fields and
// the tap handlers call into it. A part added here must also be assigned to its field, since the
// popup's fields are filled by these assignments.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<LeaderInfoPopup>();

    GameObject& islandContainer = Child("IslandContainer", root, {-3.6f, 0.6f, 0});
    popup.IslandContainer = &islandContainer;
    GameObject& islandObject = Child("Island", islandContainer, {0, 0, 0});
    LeaderIsland& island = islandObject.AddComponent<LeaderIsland>();
    island.Portrait = &Picture(Child("Portrait", islandObject, {0, 0.4f, 0}), "leader_node", {2.6f, 2.6f});
    island.Island = &Picture(Child("Ground", islandObject, {0, -1.0f, 0.1f}), "leader_island", {3.2f, 1.0f});
    island.NameText = &Text(islandObject, "Name", {}, {0, -1.7f, -0.01f});
    island.LevelText = &Text(islandObject, "Level", {}, {-1.4f, 1.7f, -0.01f});
    // Capturing popup by reference binds the component itself, not the local name, so the handler
    // remains usable after BuildPopup returns for as long as the component exists. The popup is
    // also passed as the listener's owner.
    Tappable(islandObject, {3.0f, 3.2f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnIslandClick(); });
    popup.Island = &island;

    GameObject& bar = Child("XPProgress", islandContainer, {0, -2.5f, 0});
    auto& xp = bar.AddComponent<HeroXPProgressBar>();
    Picture(bar, "progress_bar", {2.8f, 0.35f});
    xp.LevelText = &Text(bar, "LevelText", {}, {-1.7f, 0, -0.01f});
    popup.XPProgress = &xp;
    // The bar is complete with its label and picture but starts inactive, so it stays unseen until
    // something activates it.
    bar.SetActive(false);

    GameObject& details = Child("Details", root, {0, 0, 0});
    popup.Details = &details;
    // The backdrop has z 1 while the other parts placed in Details have z 0 or less, which keeps
    // it apart from them in depth.
    Picture(Child("Panel", details, {2.2f, 0, 1}), "dialog_blue", {7.6f, 7.4f});
    popup.Logo = &Picture(Child("Logo", details, {2.2f, 3.0f, 0}), "show_logo", {2.0f, 0.8f});
    // Description, level, health and skill rows are children of this list, so their offsets add to
    // its own: the last skill row, at -3.1, ends up at y -1.1 within Details.
    GameObject& list = Child("ItemList", details, {2.4f, 2.0f, 0});
    popup.ItemList = &list;
    engine::Label& description = Text(list, "Description", {}, {0, 0, 0});
    description.SetFontSize(2.2f);
    popup.Description = &description;
    GameObject& level = Child("Level", list, {0, -0.6f, 0});
    popup.Level = &level;
    popup.LevelText = &Text(level, "LevelText", {}, {0, 0, 0});
    // Both arrows hang under Level, so deactivating that object takes the label and the arrows
    // away together.
    GameObject& previous = Child("PreviousLevelButton", level, {-2.2f, 0, -0.1f});
    Picture(previous, "btn_arrow_left", {0.6f, 0.6f});
    Tappable(previous, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.PreviousLevel(); });
    popup.PreviousLevelButton = &previous;
    GameObject& next = Child("NextLevelButton", level, {2.2f, 0, -0.1f});
    Picture(next, "btn_arrow_right", {0.6f, 0.6f});
    Tappable(next, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.NextLevel(); });
    popup.NextLevelButton = &next;
    GameObject& health = Child("Health", list, {0, -1.0f, 0});
    popup.HealthIcon = &Picture(Child("HealthIcon", health, {-2.4f, 0, 0}), "icon_health", {0.4f, 0.4f});
    popup.HealthText = &Text(health, "HealthText", {}, {0, 0, 0});
    // Rows are appended in index order, so Skills[i] is the row named with the same i.
    for (int i = 0; i < 3; ++i) popup.Skills.emplace_back(&SkillRow(list, i));

    GameObject& defense = Child("DefenseCard", details, {5.0f, -2.8f, -0.1f});
    Picture(defense, "defense_card", {1.0f, 1.3f});
    Text(defense, "Label", "Defense", {0, -0.85f, -0.01f}).SetFontSize(2);
    Tappable(defense, {1.0f, 1.3f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnDefenseCardClick(); });
    popup.DefenseCard = &defense;
    defense.SetActive(false);

    GameObject& close = Child("CloseButton", details, {5.7f, 3.5f, -0.5f});
    Picture(close, "btn_red", {0.7f, 0.7f});
    Text(close, "Label", "X", {0, 0, -0.01f});
    Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

void LeaderInfoPopup::RegisterTemplate() { templateparts::RegisterOnce(kTemplate, BuildPopup); }
