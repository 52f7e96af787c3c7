// The black market's built-in templates: the offer tile, the tab body with the two offers of the
// day beside a row of four further offers, and the purchase confirmation.
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "engine/Physics.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "store/BlackMarketConfirmationPopup.h"
#include "store/BlackMarketItemView.h"
#include "store/BlackMarketTab.h"
#include "store/BundleContentTemplates.h"
#include "store/StoreBundleContentView.h"
#include "ui/ShopCostDisplay.h"
#include "ui/TimeTicker.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// The background sprite and its tap area share this size. Tiles 2.95 apart, as in the row of
// further offers, leave a gap of 0.25 between them.
constexpr engine::Vector2 kTileSize{2.7f, 5.6f};

// Every part is a child of the root at a fixed offset, and its handle goes into the view, so the
// view need not look parts up by name. Smaller z lies nearer the viewer: the background is at
// 0.02, the card and content at -0.01, the tap area at -0.03 and the quantity label at -0.04. The
// tap targets get no listeners here.
void BuildItemView(GameObject& root) {
    auto& view = root.AddComponent<BlackMarketItemView>();
    GameObject& background = Child("Background", root, {0, 0, 0.02f});
    engine::Sliced(background.AddComponent<engine::SpriteView>("bundle_tile")).SetSize(kTileSize);
    Tappable(background, kTileSize);
    view.backgroundButton = background.handle();
    view.nameLabel = &Text(root, "NameLabel", {}, {0, 2.45f, -0.01f});
    view.nameLabel->SetSize({2.5f, 0.5f});
    GameObject& card = Child("CardProxy", root, {0, 0.75f, -0.01f});
    card.transform().SetLocalScale({0.55f, 0.55f, 1});
    view.cardProxy = card.handle();
    // The content tile takes the same spot as the card slot because an offer shows one or the
    // other. If the template yields no object, contentView stays empty.
    if (GameObject* tile = engine::Templates::Instantiate(StoreBundleContentView::kTemplate, &root)) {
        tile->SetName("ContentView");
        tile->transform().SetLocalPosition({0, 0.75f, -0.01f});
        view.contentView = tile->GetComponent<StoreBundleContentView>();
    }
    GameObject& tap = Child("TapArea", root, {0, 0.75f, -0.03f});
    Tappable(tap, {2.0f, 2.6f});
    view.tapArea = tap.handle();
    view.quantityLabel = &Text(root, "QuantityLabel", {}, {0.9f, -0.3f, -0.04f});
    GameObject& available = Child("AvailableContainer", root, {0, -0.85f, -0.01f});
    engine::Sliced(available.AddComponent<engine::SpriteView>("progress_frame")).SetSize({1.2f, 0.45f});
    view.availableContainer = available.handle();
    view.availableLabel = &Text(available, "AvailableLabel", {}, {0, 0, -0.01f});
    GameObject& timer = Child("Timer", root, {0, -1.45f, -0.01f});
    auto& ticker = timer.AddComponent<TimeTicker>();
    ticker.TimeRemainingText = &Text(timer, "TimeRemaining");
    view.timer = &ticker;
    GameObject& buy = Child("BuyButton", root, {0, -2.3f, -0.01f});
    engine::Sliced(buy.AddComponent<engine::SpriteView>("button_buy")).SetSize({2.2f, 0.75f});
    Tappable(buy, {2.2f, 0.75f});
    view.costDisplay = &ShopCostDisplay::AddTo<ShopCostDisplay>(Child("Cost", buy, {0, 0, -0.01f}));
    view.buyButton = buy.handle();
    // The sold-out plate has the buy button's place and size, so only one of the two should be
    // active at a time. It starts hidden, with the buy button showing.
    GameObject& soldOut = Child("SoldOut", root, {0, -2.3f, -0.01f});
    engine::Sliced(soldOut.AddComponent<engine::SpriteView>("button_disabled")).SetSize({2.2f, 0.75f});
    Text(soldOut, "Label", LocalizationUtil::LocalizeUI("Sold Out"), {0, 0, -0.01f});
    soldOut.SetActive(false);
    view.soldOut = soldOut.handle();
}

// Makes one offer tile under the parent. The result is null when the template yields no object or
// the object has no item view, and callers store it as it comes, so users of those handles must
// test them.
BlackMarketItemView* Tile(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject* object = engine::Templates::Instantiate(BlackMarketItemView::kTemplate, &parent);
    if (!object) return nullptr;
    object->SetName(name);
    object->transform().SetLocalPosition(at);
    return object->GetComponent<BlackMarketItemView>();
}

// The popup shows the offer in a full item tile of its own, so the item view template has to be
// registered before this builder runs.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<BlackMarketConfirmationPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({9.0f, 7.0f});
    GameObject& title = Child("NameFrame", root, {0, 3.0f, -0.01f});
    auto& frame = title.AddComponent<engine::SlicedSprite>();
    frame.SetSpriteName("title_frame");
    frame.SetDimensions({105, 70});
    popup.nameFrame = &frame;
    popup.nameLabel = &Text(title, "NameLabel", {}, {0, 0, -0.01f});
    popup.itemView = Tile(root, "ItemView", {-2.3f, -0.2f, -0.01f});
    popup.descriptionText = &Text(root, "Description", {}, {1.9f, 0.9f, -0.01f});
    popup.descriptionText->SetSize({4.4f, 3.0f});
    GameObject& buy = Child("BuyButton", root, {1.9f, -2.4f, -0.01f});
    engine::Sliced(buy.AddComponent<engine::SpriteView>("button_buy")).SetSize({3.0f, 0.9f});
    // The button is a child of the popup's own object, and the popup is also named as the
    // listener's owner, so the captured reference belongs to the same object tree.
    Tappable(buy, {3.0f, 0.9f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnBuyItem(); });
    popup.costDisplay = &ShopCostDisplay::AddTo<ShopCostDisplay>(Child("Cost", buy, {0, 0, -0.01f}));
    popup.buyButton = buy.handle();
    GameObject& close = Child("CloseButton", root, {4.1f, 3.1f, -0.01f});
    close.AddComponent<engine::SpriteView>("quests_close").SetSize({0.8f, 0.8f});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

// Registers the cost display and bundle content along with the tile and the popup, because the
// tile's builder uses both. BuildContent and the popup's RegisterTemplate both come through here,
// so repeated calls have to be harmless.
void BlackMarketTab::RegisterTemplates() {
    ShopCostDisplay::RegisterTemplates();
    bundlecontent::RegisterTemplates();
    templateparts::RegisterOnce(BlackMarketItemView::kTemplate, &BuildItemView);
    templateparts::RegisterOnce(BlackMarketConfirmationPopup::kTemplate, &BuildPopup);
}

// The popup's builder needs the item tile and its parts, so the whole set is registered and not
// just the popup.
void BlackMarketConfirmationPopup::RegisterTemplate() { BlackMarketTab::RegisterTemplates(); }

// Tiles are appended to itemViews, so a tab should be filled once.
void BlackMarketTab::BuildContent(GameObject& content, BlackMarketTab& tab) {
    BlackMarketTab::RegisterTemplates();
    GameObject& day = Child("OfTheDay", content, {-5.8f, 0, 0});
    engine::Sliced(day.AddComponent<engine::SpriteView>("panel_bundle")).SetSize({6.0f, 6.0f});
    Text(day, "Label", LocalizationUtil::LocalizeUI("Deals of the day"), {0, 2.8f, -0.01f});
    tab.characterOfTheDay = Tile(day, "CharacterOfTheDay", {-1.45f, -0.2f, -0.01f});
    tab.objectOfTheDay = Tile(day, "ObjectOfTheDay", {1.45f, -0.2f, -0.01f});
    // The centres fall at x = -1.35, 1.6, 4.55 and 7.5. The first tile's left edge is then at
    // -2.7, just right of the day panel, which ends at -5.8 + 3.0 = -2.8.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Item" + std::to_string(i);
        tab.itemViews.emplace_back(Tile(content, name.c_str(), {-1.35f + 2.95f * static_cast<float>(i), -0.2f, 0}));
    }
}
