// The built-in templates of the items popup: the popup with its list, details and buttons, and
// one list tile.
#include "cardviews/CardListPopup.h"
#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "rewards/ItemsPopup.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

constexpr engine::Vector2 kButtonSize{2.2f, 0.8f};
constexpr float kListLength = 6.0f;
constexpr float kTileTextWidth = 2.4f;
constexpr float kTileIconSize = 0.8f;
constexpr engine::Vector2 kPanelSize{12.8f, 8.4f};

void BuildTile(GameObject& root) {
    auto& view = root.AddComponent<ItemView>();
    Tappable(root, ItemsPopup::kTileSize).onClick.AddListener(view, [&view](engine::Vector2) {
        view.ShowInfo();
    });
    GameObject& frame = Child("Frame", root);
    engine::Sliced(frame.AddComponent<engine::SpriteView>("btn_blue")).SetSize(ItemsPopup::kTileSize);
    view.Frame = &frame;
    view.IconAsset = &Child("Icon", root, {-1.25f, 0, -0.01f}).AddComponent<AssetPrefab>();
    view.ItemTargetSize = kTileIconSize;
    // The name keeps to the tile beside the icon, on two lines when it must.
    view.TitleText = &Text(root, "TitleText", {}, {0.45f, 0.15f, -0.01f});
    view.TitleText->SetFontSize(view.TitleText->fontSize() * 0.6f);
    view.TitleText->SetSize({kTileTextWidth, 0.5f});
    GameObject& count = Child("CountFrame", root, {0.45f, -0.28f, -0.01f});
    view.QuantityText = &Text(count, "QuantityText");
    view.QuantityText->SetFontSize(view.QuantityText->fontSize() * 0.6f);
}

}  // namespace

void BuildItemsPopup(GameObject& root) {
    auto& popup = root.AddComponent<ItemsPopup>();
    engine::Sliced(Child("Panel", root, {0, 0, 0.5f}).AddComponent<engine::SpriteView>("popup_frame"))
        .SetSize(kPanelSize);
    Text(root, "Title", LocalizationUtil::LocalizeUI("Items"), {0, 3.4f, 0});
    GameObject& close = Child("CloseButton", root, {5.9f, 3.6f, -0.01f});
    close.AddComponent<engine::SpriteView>("button_close").SetSize({0.8f, 0.8f});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });

    GameObject& empty = Child("NoItemsMessage", root, {-3.4f, 0, 0});
    empty.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("No Items"));
    popup.NoItemsMessage = &empty;

    GameObject& scrollerObject = Child("ItemsScroller", root, {-3.4f, 0, 0});
    auto& scroller = scrollerObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    scroller.SetSize({ItemsPopup::kTileSize.x, kListLength});
    scroller.SetVisibleLength(kListLength);
    GameObject& itemsObject = Child("Items", scrollerObject);
    auto& items = itemsObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    items.SetSize({ItemsPopup::kTileSize.x, kListLength});
    items.spacing = 0.1f;
    scroller.SetContent(&itemsObject);
    popup.ItemsScroller = &scroller;
    popup.ItemsContainer = &items;
    popup._scroller = &scroller;
    popup._scrollerContainer = &items;

    GameObject& details = Child("SelectedItemView", root, {2.4f, 0.8f, 0});
    auto& selected = details.AddComponent<ItemView>();
    selected.IconAsset = &Child("Icon", details, {0, 1.2f, 0}).AddComponent<AssetPrefab>();
    selected.TitleText = &Text(details, "TitleText", {}, {0, 0.2f, 0});
    selected.DescriptionText = &Text(details, "DescriptionText", {}, {0, -0.4f, 0});
    GameObject& count = Child("CountFrame", details, {0, -1.0f, 0});
    selected.QuantityText = &Text(count, "QuantityText");
    selected.adjustSprite(false);
    popup.SelectedItemView = &selected;

    GameObject& use = Child("UseItemButton", root, {2.4f, -2.6f, 0});
    engine::Sliced(use.AddComponent<engine::SpriteView>("button_frame")).SetSize(kButtonSize);
    Tappable(use, kButtonSize).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.UseItem(); });
    popup.UseItemTexts.emplace_back(&Text(use, "Label", LocalizationUtil::LocalizeUI("Use Item")));
    popup.UseItemButton = &use;

    GameObject& info = Child("InfoButton", root, {4.4f, 1.8f, 0});
    Tappable(info, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.OnClickInfoButton();
    });
    Text(info, "Label", "i");
    popup.InfoButton = &info;
}

void ItemsPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kItemTemplate, &BuildTile);
    templateparts::RegisterOnce(kTemplate, &BuildItemsPopup);
    SliderPopup::RegisterTemplate();
    CardListPopup::RegisterTemplate();
    ItemView::RegisterTemplates();
}
