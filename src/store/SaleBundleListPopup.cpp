/*
 * Assembles and runs a popup for one bundle offer, and supplies the panel and purchase code that
 * the two-offer popup reuses. RegisterTemplate describes the object tree and stores handles to its
 * parts; Init later fills them from an item, so the buy button has no action until Init has run. A
 * press travels from the view through the handler given at Init to salebundle::Buy, which passes
 * the purchase to the StoreManager and acts on its reply. Init and OnHide report the start and end
 * of the visit with the same navigation data.
 */
#include "store/SaleBundleListPopup.h"

#include "core/Managers.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/StoreResponses.h"
#include "store/BundleContentScroller.h"
#include "store/BundleContentTemplates.h"
#include "store/SaleBundleListView.h"
#include "store/ShopAsset.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/StoreManager.h"
#include "engine/Templates.h"
#include "engine/SlicedArt.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

// Returns without touching the view when there is no item, so the view keeps what it last showed.
// The flag computed here can force the contents list on but not off: the view still shows the list
// when the item's DisplayRewardList asks for it.
void SaleBundlePanel::Init(Popup& owner, const std::shared_ptr<ServiceStoreItemData>& item,
                           std::function<void()> onBuy, bool forceContents) {
    if (!item || !View) return;
    const bool contents = forceContents || (item->Contents && item->Contents->DisplayAlternativeOfferPopup);
    View->Init(&owner, item, std::move(onBuy), contents);
}

// Creates the parts under one root and gives the view handles to them. The buy button gets no
// listener here; the view adds it in its own Init.
SaleBundlePanel SaleBundlePanel::Build(GameObject& parent, const char* name, engine::Vector3 at) {
    SaleBundlePanel panel;
    GameObject& root = Child(name, parent, at);
    engine::Sliced(root.AddComponent<engine::SpriteView>("panel_bundle")).SetSize({4.6f, 5.4f});
    auto& view = root.AddComponent<SaleBundleListView>();
    panel.Root = root.handle();
    panel.View = &view;
    panel.Name = &Text(root, "Name", {}, {0, 2.35f, -0.01f});
    view.ItemNameText = panel.Name;
    GameObject& image = Child("ItemImage", root, {0, 1.35f, -0.01f});
    auto& picture = image.AddComponent<engine::SpriteView>();
    picture.SetSize({1.8f, 1.2f});
    view.ItemImage = &picture;
    // Shares the picture's place, since the view turns one of the two off depending on whether the
    // item has an AssetPrefab.
    GameObject& prefab = Child("Prefab", root, {0, 1.35f, -0.01f});
    prefab.transform().SetLocalScale({0.4f, 0.4f, 1});
    view.Prefab = &prefab.AddComponent<AssetPrefab>();
    view.ShopItemAsset = &prefab.AddComponent<ShopAsset>();
    view.ShopItemAsset->Loader = view.Prefab;
    // Without the scroller template both handles stay empty and the rest of the panel is still
    // built; the view tests ContentScroller before using it.
    if (GameObject* list = engine::Templates::Instantiate(bundlecontent::kScrollerTemplate, &root)) {
        list->SetName("Contents");
        // Its tiles hang from its place: just under the picture, so none covers it.
        list->transform().SetLocalPosition({0, -0.8f, -0.01f});
        list->transform().SetLocalScale({0.6f, 0.6f, 1});
        panel.Contents = list->GetComponent<BundleContentScroller>();
        view.ContentScroller = panel.Contents;
    }
    GameObject& limited = Child("LimitedBanner", root, {0, -1.25f, -0.02f});
    view.LimitedBanner = limited.handle();
    view.LimitedText = &Text(limited, "LimitedText");
    GameObject& timer = Child("TimerFrame", root, {0, -1.6f, -0.02f});
    view.TimerFrame = timer.handle();
    view.TimerText = &Text(timer, "TimerText");
    GameObject& buy = Child("BuyButton", root, {0, -2.2f, -0.01f});
    engine::Sliced(buy.AddComponent<engine::SpriteView>("button_buy")).SetSize({2.6f, 0.8f});
    panel.Buy = &Tappable(buy, {2.6f, 0.8f});
    view.BuyButton = panel.Buy;
    auto& cost = ShopCostDisplay::AddTo<ShopCostDisplayAutoSizeIAP>(Child("Cost", buy, {0, 0, -0.01f}));
    cost._IAPCostText = &Text(buy, "IAPCostText");
    panel.Cost = &cost;
    view.CostDisplays.emplace_back(&cost);
    return panel;
}

void salebundle::Buy(Popup& popup, const std::shared_ptr<ServiceStoreItemData>& item,
                     const StoreNavigationData& navigation) {
    StoreManager* store = Managers::Store();
    if (!store || !item) return;
    popup.IsTouchEnabled(false);
    // The reply can come after the popup is destroyed, so the callback asks the watch before it
    // uses the raw pointer.
    const engine::LifetimeWatch alive = popup.Watch();
    Popup* self = &popup;
    // Asks for a quantity of 1; an item without Contents sends -1 as its choice id.
    store->BuyItem(
        item, navigation,
        [self, alive](PurchasableItemResponse& reply) {
            if (!alive.Alive()) return;
            self->IsTouchEnabled(true);
            // A refusal leaves the popup open with touch back on, so the player can try again.
            if (reply.Response && reply.Response->Result) self->Hide();
        },
        1, item->Contents ? item->Contents->ChoiceID : -1, self, false, false);
}

void salebundle::ShowDropRates(const ServiceStoreItemData& item) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(item.DropRateData, {}, {}, 4, 0, 600, 208);
}

SaleBundleListPopup& SaleBundleListPopup::Init(std::shared_ptr<ServiceStoreItemData> item,
                                               StoreNavigationData navigationData, const std::string& description) {
    Popup::Init();
    _model = std::move(item);
    _navigationData = std::move(navigationData);
    // The handler reads _model and _navigationData at the moment of the tap, so both are stored
    // before the panel is set up.
    _bundleListView.Init(*this, _model, [this] { OnBuyItem(); }, false);
    // Hidden for a missing item as well as for empty drop rates.
    if (_infoButton) _infoButton->SetActive(_model && !_model->DropRateData.empty());
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Navigate, _model.get());
    if (_description) _description->SetText(description);
    return *this;
}

void SaleBundleListPopup::OnBuyItem() {
    salebundle::Buy(*this, _model, _navigationData);
}

void SaleBundleListPopup::OnInfoButtonPressed() {
    if (_model) salebundle::ShowDropRates(*_model);
}

void SaleBundleListPopup::OnHide() {
    Popup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Exit, _model.get());
}

void SaleBundleListPopup::RegisterTemplate() {
    // SaleBundlePanel::Build instantiates a bundlecontent template by name, so those templates are
    // registered along with this one.
    bundlecontent::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<SaleBundleListPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({9.0f, 7.0f});
        popup._bundleListView = SaleBundlePanel::Build(root, "BundleListView", {-1.8f, 0, 0});
        popup._description = &Text(root, "Description", {}, {2.6f, 0.6f, 0});
        GameObject& info = Child("InfoButton", root, {2.6f, -2.2f, 0});
        Tappable(info, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.OnInfoButtonPressed();
        });
        Text(info, "Label", "?");
        popup._infoButton = info.handle();
        GameObject& close = Child("CloseButton", root, {4.1f, 3.1f, 0});
        Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        Text(close, "Label", "X");
    });
}
