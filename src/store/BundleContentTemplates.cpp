/*
 * Builds the object trees for the bundle contents by adding components to a bare root and storing
 * handles to the parts in the root's main component. RegisterTemplates hands each builder over
 * under a template name. The trees depend on one another by name: the grid instantiates the tile
 * template, and the scroller is given the section template's name for later fills. The tile size
 * and the section count are shared, so a section and the scroll area both come out four tiles
 * wide.
 */
#include "store/BundleContentTemplates.h"

#include "cardviews/CardView.h"
#include "engine/Physics.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "store/BundleContentGrid.h"
#include "store/BundleContentScroller.h"
#include "store/StoreBundleContentView.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// A 2.6 wide tile at a pitch of 2.9 leaves a gap of 0.3. Rows at 1.35 above and below the centre
// lie 2.7 apart, which leaves the same 0.3 between 2.4 high tiles.
constexpr engine::Vector2 kTileSize{2.6f, 2.4f};
constexpr float kColumnPitch = 2.9f;
constexpr float kRowOffset = 1.35f;

engine::Label& SmallText(GameObject& parent, const char* name, engine::Vector3 at, float size = 2.0f) {
    engine::Label& label = Text(parent, name, {}, at);
    label.SetFontSize(size);
    label.SetSize({kTileSize.x - 0.2f, 0.5f});
    return label;
}

void BuildTile(GameObject& root) {
    auto& tile = root.AddComponent<StoreBundleContentView>();
    // The labels sit below the icon in this layout, so a missing descriptor leaves them there.
    tile.realignIfMissingDescriptor = false;
    auto& back = engine::Sliced(root.AddComponent<engine::SpriteView>("bundle_tile"));
    back.SetSliced(true);
    back.SetSize(kTileSize);
    GameObject& frame = Child("IconFrame", root, {0, 0.3f, 0});
    auto& icon = Child("Icon", frame).AddComponent<engine::SpriteView>();
    icon.SetSize({0.9f, 0.9f});
    tile.Icon = &icon;
    tile.IconAsset = &Child("IconAsset", frame).AddComponent<AssetPrefab>();
    GameObject& leader = Child("Leader", frame);
    leader.AddComponent<engine::SpriteView>("leader_token_frame").SetSize({1.0f, 1.0f});
    tile.Leader = leader.handle();
    auto& portrait = Child("LeaderImage", leader).AddComponent<engine::SpriteView>();
    portrait.SetSize({0.85f, 0.85f});
    tile.LeaderImage = &portrait;
    // The card view is optional: if no card can be made, cardView stays empty. A card that is made
    // starts hidden.
    if (GameObject* card = CardView::instantiateCard(&frame)) {
        card->transform().SetLocalScale({0.3f, 0.3f, 1});
        tile.cardView = card->GetComponent<CardView>();
        card->SetActive(false);
    }
    tile.NameLabel = &SmallText(root, "Name", {0, -0.45f, 0});
    tile.QuantityLabel = &SmallText(root, "Quantity", {0.8f, 0.85f, 0}, 2.4f);
    // Replaces the 2.4 wide box from SmallText, which would reach past the tile's edge at 1.3 from
    // this offset.
    tile.QuantityLabel->SetSize({0.9f, 0.4f});
    tile.descriptorLabel = &SmallText(root, "Descriptor", {0, -0.85f, 0}, 1.8f);
    root.AddComponent<engine::BoxCollider>().SetSize({kTileSize.x, kTileSize.y, 0.1f});
    Tappable(root, kTileSize).onClick.AddListener(tile, [&tile](engine::Vector2) { tile.OnTap(); });
    auto& press = root.AddComponent<engine::PressFeedback>();
    press.SetEnabled(false);
    tile.pressTween = &press;
}

void BuildSection(GameObject& root) {
    auto& section = root.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    section.SetSize({kTileSize.x * bundlecontent::kSectionItems, kTileSize.y});
}

// The frame is 2.9 * 3 + 0.6 = 9.3 by 1.35 * 4 + 0.6 = 6.0. The outer tile edges lie at 4.2 and
// 2.55 from the centre, so a margin of 0.45 remains on each side.
void BuildGrid(GameObject& root) {
    auto& grid = root.AddComponent<BundleContentGrid>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame"))
        .SetSize({kColumnPitch * 3 + 0.6f, kRowOffset * 4 + 0.6f});
    for (int r = 0; r < 2; ++r) {
        GameObject& row = Child(r == 0 ? "Row0" : "Row1", root, {0, r == 0 ? kRowOffset : -kRowOffset, 0});
        for (int c = 0; c < 3; ++c) {
            // A tile that cannot be made leaves its place empty, and the row is still added, so
            // row indices hold.
            GameObject* tile = engine::Templates::Instantiate(StoreBundleContentView::kTemplate, &row);
            if (tile) {
                tile->SetName("Tile" + std::to_string(c));
                tile->transform().SetLocalPosition({static_cast<float>(c - 1) * kColumnPitch, 0, 0});
            }
        }
        grid.rows.push_back(row.handle());
    }
    GameObject& more = Child("OverflowButton", root);
    more.AddComponent<engine::SpriteView>("bundle_more").SetSize(kTileSize);
    Text(more, "Label", "More...");
    grid.overflowButton = &Tappable(more, kTileSize);
    more.SetActive(false);
}

void BuildScroller(GameObject& root) {
    auto& scroller = root.AddComponent<BundleContentScroller>();
    auto& area = root.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    area.SetSize({kTileSize.x * bundlecontent::kSectionItems, 5.0f});
    area.SetVisibleLength(5.0f);
    // The container's origin sits at the top edge of the 5.0 high area, and the list's rect runs
    // from -5.0 to 0 there, so it hangs down from that edge.
    GameObject& content = Child("Container", root, {0, 2.5f, 0});
    auto& list = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    list.SetRect({-kTileSize.x * bundlecontent::kSectionItems / 2, -5.0f,
                  kTileSize.x * bundlecontent::kSectionItems, 5.0f});
    area.SetContent(&content);
    scroller.Container = &list;
    scroller.Scroller = &area;
    scroller.sectionPrefab = bundlecontent::kSectionTemplate;
    scroller.useSections = true;
    scroller.itemsPerSection = bundlecontent::kSectionItems;
    scroller.entrySize = kTileSize;
}

}  // namespace

// The card templates are needed too, because BuildTile makes a card inside each tile.
void bundlecontent::RegisterTemplates() {
    CardView::RegisterTemplates();
    templateparts::RegisterOnce(StoreBundleContentView::kTemplate, &BuildTile);
    templateparts::RegisterOnce(kSectionTemplate, &BuildSection);
    templateparts::RegisterOnce(kGridTemplate, &BuildGrid);
    templateparts::RegisterOnce(kScrollerTemplate, &BuildScroller);
}
