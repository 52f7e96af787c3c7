#include "store/BundleContentTemplates.h"

#include "cardviews/CardView.h"
#include "engine/Physics.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"
#include "store/BundleContentGrid.h"
#include "store/BundleContentScroller.h"
#include "store/StoreBundleContentView.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

constexpr engine::Vector2 kTileSize{1.6f, 1.6f};

void BuildTile(GameObject& root) {
    auto& tile = root.AddComponent<StoreBundleContentView>();
    root.AddComponent<engine::SpriteView>("bundle_tile").SetSliced(true);
    GameObject& frame = Child("IconFrame", root, {0, 0.25f, 0});
    tile.Icon = &Child("Icon", frame).AddComponent<engine::SpriteView>();
    tile.IconAsset = &Child("IconAsset", frame).AddComponent<AssetPrefab>();
    GameObject& leader = Child("Leader", frame);
    leader.AddComponent<engine::SpriteView>("leader_token_frame");
    tile.Leader = leader.handle();
    tile.LeaderImage = &Child("LeaderImage", leader).AddComponent<engine::SpriteView>();
    if (GameObject* card = CardView::instantiateCard(&frame)) {
        card->transform().SetLocalScale({0.2f, 0.2f, 1});
        tile.cardView = card->GetComponent<CardView>();
        card->SetActive(false);
    }
    tile.NameLabel = &Text(root, "Name", {}, {0, -0.3f, 0});
    tile.QuantityLabel = &Text(root, "Quantity", {}, {0.5f, 0.6f, 0});
    tile.descriptorLabel = &Text(root, "Descriptor", {}, {0, -0.6f, 0});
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

void BuildGrid(GameObject& root) {
    auto& grid = root.AddComponent<BundleContentGrid>();
    for (int r = 0; r < 2; ++r) {
        GameObject& row = Child(r == 0 ? "Row0" : "Row1", root, {0, r == 0 ? 0.9f : -0.9f, 0});
        for (int c = 0; c < 3; ++c) {
            GameObject* tile = engine::Templates::Instantiate(StoreBundleContentView::kTemplate, &row);
            if (tile) {
                tile->SetName("Tile" + std::to_string(c));
                tile->transform().SetLocalPosition({(c - 1) * 1.8f, 0, 0});
            }
        }
        grid.rows.push_back(row.handle());
    }
    GameObject& more = Child("OverflowButton", root);
    more.AddComponent<engine::SpriteView>("bundle_more");
    Text(more, "Label", "More...");
    grid.overflowButton = &Tappable(more, kTileSize);
    more.SetActive(false);
}

void BuildScroller(GameObject& root) {
    auto& scroller = root.AddComponent<BundleContentScroller>();
    auto& area = root.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    area.SetSize({kTileSize.x * bundlecontent::kSectionItems, 5.0f});
    area.SetVisibleLength(5.0f);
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

void bundlecontent::RegisterTemplates() {
    CardView::RegisterTemplates();
    templateparts::RegisterOnce(StoreBundleContentView::kTemplate, &BuildTile);
    templateparts::RegisterOnce(kSectionTemplate, &BuildSection);
    templateparts::RegisterOnce(kGridTemplate, &BuildGrid);
    templateparts::RegisterOnce(kScrollerTemplate, &BuildScroller);
}
