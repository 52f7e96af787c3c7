// The leader select popup as laid out: the selected leader's island and stats above, the strip of
// leader tiles below.
#include <string>

#include "engine/SlicedArt.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "heroes/LeaderSelectPopup.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

// Width of the visible strip. The scroll area's size, its visible length and the content's left
// offset of -6.5 all derive from it, so they stay in step when it changes.
constexpr float kStripWidth = 13.0f;
constexpr float kTileHeight = 2.4f;

// Puts the sprite view on the object itself, not on a new child, so a button can carry its art and
// its tap area on one object. The object owns the view, and the returned reference lasts only as
// long as the object does.
engine::SpriteView& Picture(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// Has the shape the leader list expects of a tile template: it hangs a new tile under the parent
// and returns the component on its root. The texts are left empty here, and the root gets no
// position.
LeaderCard* BuildTile(GameObject& parent) {
    GameObject& root = GameObject::Create("Leader", &parent);
    LeaderCard& tile = root.AddComponent<LeaderCard>();
    const float width = 1.9f;
    // Depths step down from 0.02 for the frame to -0.02 for the locked bar, so the portrait lies
    // over the frame and the texts over the portrait.
    tile.Frame = &Picture(Child("Frame", root, {0, 0, 0.02f}), LeaderCard::kFrameBlue, {width, kTileHeight});
    tile.Portrait = &Picture(Child("Portrait", root, {0, 0.2f, 0.01f}), "leader_node", {1.6f, 1.6f});
    tile.LevelFrame = &Picture(Child("LevelFrame", root, {-0.65f, 0.9f, 0}), LeaderCard::kLevelBlue, {0.5f, 0.5f});
    tile.LevelText = &Text(root, "Level", {}, {-0.65f, 0.9f, -0.01f});
    tile.NameText = &Text(root, "Name", {}, {0, -0.9f, -0.01f});
    tile.NameText->SetFontSize(2.2f);
    GameObject& fresh = Child("New", root, {0.65f, 0.9f, -0.01f});
    Picture(fresh, "badge_new", {0.6f, 0.4f});
    // Holds the whole object, so switching it off takes the badge picture with it.
    tile.NewNotification = &fresh;
    GameObject& locked = Child("LockedReq", root, {0, -0.4f, -0.02f});
    tile.LockedReq = &locked.AddComponent<PVPTierBar>();
    Picture(Child("TierPlate", locked, {0, 0, 0}), "tier_plate", {1.4f, 0.4f});
    Text(locked, "TierText", {}, {0, 0, -0.01f}).SetFontSize(2);
    // The tile starts out unlocked in looks; the tier bar, its plate and its text stay hidden
    // until something activates this object.
    locked.SetActive(false);
    // The tap area covers the whole frame and sits on the same object as the tile component, so
    // the captured reference refers to a component that lives and goes with the root.
    Tappable(root, {width, kTileHeight}).onClick.AddListener(tile, [&tile](engine::Vector2) { tile.OnClick(); });
    return &tile;
}

// The child names are a contract: FillSkillRow in the stat rows finds the children by these exact
// strings, and a renamed child is skipped there without an error. Rows run downwards 0.8 apart, so
// index 0 sits at y -0.7 and index 2 at -0.7 - 1.6 = -2.3.
GameObject& SkillRow(GameObject& parent, int index) {
    GameObject& row = Child(("Skill" + std::to_string(index)).c_str(), parent, {0, -0.7f - 0.8f * index, 0});
    Picture(Child("Icon", row, {-2.6f, 0, 0}), "skill_icon", {0.5f, 0.5f});
    Picture(Child("Modifier", row, {-2.2f, 0.2f, -0.01f}), "skill_modifier", {0.25f, 0.25f});
    Picture(Child("IPModifier", row, {-2.2f, -0.2f, -0.01f}), "skill_ip_modifier", {0.25f, 0.25f});
    Text(row, "TitleText", {}, {-0.6f, 0.18f, 0}).SetFontSize(2.6f);
    Text(row, "BodyText", {}, {-0.6f, -0.18f, 0}).SetFontSize(2);
    return row;
}

void BuildPopup(GameObject& root) {
    // Added before anything else because the fields filled in below and the tap listeners all
    // refer to this component.
    auto& popup = root.AddComponent<LeaderSelectPopup>();
    Picture(Child("Panel", root, {0, 0, 1}), "dialog_blue", {14.0f, 8.6f});
    Text(root, "Title", "Select Leader", {0, 3.9f, 0}).SetFontSize(3.6f);
    GameObject& islandObject = Child("Island", root, {-3.8f, 1.2f, 0});
    LeaderIsland& island = islandObject.AddComponent<LeaderIsland>();
    island.Portrait = &Picture(Child("Portrait", islandObject, {0, 0.4f, 0}), "leader_node", {2.4f, 2.4f});
    island.Island = &Picture(Child("Ground", islandObject, {0, -0.9f, 0.1f}), "leader_island", {3.0f, 0.9f});
    island.NameText = &Text(islandObject, "Name", {}, {0, -1.6f, -0.01f});
    island.LevelText = &Text(islandObject, "Level", {}, {-1.4f, 1.6f, -0.01f});
    island.UnlockText = &Text(islandObject, "UnlockText", {}, {0, 0.4f, -0.05f});
    island.UnlockText->SetFontSize(2.4f);
    Tappable(islandObject, {3.0f, 3.0f}).onClick.AddListener(island, [&island](engine::Vector2) { island.OnClick(); });
    popup.Island = &island;
    popup.Logo = &Picture(Child("Logo", root, {-3.8f, 3.2f, 0}), "show_logo", {2.0f, 0.8f});

    // Parent of the level text, the health line and the skill rows, so the popup can move or hide
    // the whole stats block through one object.
    GameObject& stats = Child("ItemList", root, {2.6f, 2.9f, 0});
    popup.ItemList = &stats;
    popup.LevelText = &Text(stats, "LevelText", {}, {0, 0.3f, 0});
    GameObject& health = Child("Health", stats, {0, -0.2f, 0});
    popup.HealthIcon = &Picture(Child("HealthIcon", health, {-2.6f, 0, 0}), "icon_health", {0.4f, 0.4f});
    popup.HealthText = &Text(health, "HealthText", {}, {0, 0, 0});
    // The layout has room for three skills, kept in order from top to bottom; the position in the
    // vector decides which skill a row gets.
    for (int i = 0; i < 3; ++i) popup.Skills.emplace_back(&SkillRow(stats, i));
    GameObject& previous = Child("PreviousLevelButton", root, {-0.4f, 3.2f, -0.1f});
    Picture(previous, "btn_arrow_left", {0.6f, 0.6f});
    Tappable(previous, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.PreviousLevel(); });
    popup.PreviousLevelButton = &previous;
    GameObject& next = Child("NextLevelButton", root, {5.6f, 3.2f, -0.1f});
    Picture(next, "btn_arrow_right", {0.6f, 0.6f});
    Tappable(next, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.NextLevel(); });
    popup.NextLevelButton = &next;

    // Takes the same spot as the buy button, {-3.8, -0.9}. The button is as wide, taller and 0.1
    // nearer, so with both active it would cover the bar.
    GameObject& bar = Child("XPProgress", root, {-3.8f, -0.9f, 0});
    auto& xp = bar.AddComponent<HeroXPProgressBar>();
    Picture(bar, "progress_bar", {2.8f, 0.35f});
    xp.LevelText = &Text(bar, "LevelText", {}, {-1.7f, 0, -0.01f});
    popup.XPProgress = &xp;
    GameObject& defense = Child("DefenseCard", root, {5.6f, -0.6f, -0.1f});
    Picture(defense, "defense_card", {1.0f, 1.3f});
    Text(defense, "Label", "Defense", {0, -0.85f, -0.01f}).SetFontSize(2);
    Tappable(defense, {1.0f, 1.3f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnDefenseCardClick(); });
    popup.DefenseCard = &defense;
    GameObject& buy = Child("BuyButton", root, {-3.8f, -0.9f, -0.1f});
    Picture(buy, "btn_green", {2.8f, 0.7f});
    popup.BuyCostText = &Text(buy, "Label", {}, {0, 0, -0.01f});
    Tappable(buy, {2.8f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
        // Leaders is assigned further down, after this listener is made. That works because the
        // captured popup is read at the time of the tap, and the null test covers a list that is
        // not there.
        if (popup.Leaders) popup.Leaders->OnPurchase(popup.Leaders->SelectedIndex());
    });
    popup.BuyButton = &buy;

    GameObject& strip = Child("Leaders", root, {0, -2.7f, -0.1f});
    auto& area = strip.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    area.SetSize({kStripWidth, kTileHeight + 0.2f});
    area.SetVisibleLength(kStripWidth);
    // Moves the content's origin from the middle of the strip to its left edge, so that x = 0 in
    // the content is where the visible part begins.
    GameObject& content = Child("Content", strip, {-kStripWidth / 2, 0, 0});
    area.SetContent(&content);
    auto& list = strip.AddComponent<LeaderList>();
    list.ScrollPane = &area;
    // The function itself is handed over, so no tile exists yet when the popup has been built.
    list.TileTemplate = BuildTile;
    popup.Leaders = &list;

    // At depth -0.5 it is nearer than the other children of the root, which go no further than
    // -0.1.
    GameObject& close = Child("CloseButton", root, {6.6f, 4.0f, -0.5f});
    Picture(close, "btn_red", {0.7f, 0.7f});
    Text(close, "Label", "X", {0, 0, -0.01f});
    Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

// Only a name and a builder are passed on here; BuildPopup does its work on the root it is given.
void LeaderSelectPopup::RegisterTemplate() { templateparts::RegisterOnce(kTemplate, BuildPopup); }
