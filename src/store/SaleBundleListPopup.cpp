#include "store/SaleBundleListPopup.h"

#include "core/Managers.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/StoreResponses.h"
#include "store/BundleContentScroller.h"
#include "store/BundleContentTemplates.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/StoreManager.h"
#include "engine/Templates.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

void SaleBundlePanel::Init(Popup& owner, const std::shared_ptr<ServiceStoreItemData>& item,
                           std::function<void()> onBuy, bool forceContents) {
    if (!item) return;
    if (Name) Name->SetText(item->Name);
    const bool contents = forceContents || (item->Contents && item->Contents->DisplayRewardList) ||
                          (item->Contents && item->Contents->DisplayAlternativeOfferPopup);
    if (Contents) {
        Contents->gameObject().SetActive(contents);
        if (contents) Contents->Init(item);
    }
    if (Cost) Cost->ShowCost(*item);
    if (Buy) {
        Buy->onClick.RemoveListeners(owner);
        Buy->onClick.AddListener(owner, [onBuy = std::move(onBuy)](engine::Vector2) {
            if (onBuy) onBuy();
        });
    }
}

SaleBundlePanel SaleBundlePanel::Build(GameObject& parent, const char* name, engine::Vector3 at) {
    SaleBundlePanel panel;
    GameObject& root = Child(name, parent, at);
    root.AddComponent<engine::SpriteView>("panel_bundle").SetSize({4.6f, 5.4f});
    panel.Root = root.handle();
    panel.Name = &Text(root, "Name", {}, {0, 2.3f, 0});
    if (GameObject* list = engine::Templates::Instantiate(bundlecontent::kScrollerTemplate, &root)) {
        list->SetName("Contents");
        list->transform().SetLocalPosition({0, 0.1f, 0});
        list->transform().SetLocalScale({0.65f, 0.65f, 1});
        panel.Contents = list->GetComponent<BundleContentScroller>();
    }
    GameObject& buy = Child("BuyButton", root, {0, -2.2f, 0});
    buy.AddComponent<engine::SpriteView>("button_buy").SetSize({2.6f, 0.8f});
    panel.Buy = &Tappable(buy, {2.6f, 0.8f});
    auto& cost = ShopCostDisplay::AddTo<ShopCostDisplayAutoSizeIAP>(Child("Cost", buy));
    cost._IAPCostText = &Text(buy, "IAPCostText");
    panel.Cost = &cost;
    return panel;
}

void salebundle::Buy(Popup& popup, const std::shared_ptr<ServiceStoreItemData>& item,
                     const StoreNavigationData& navigation) {
    StoreManager* store = Managers::Store();
    if (!store || !item) return;
    popup.IsTouchEnabled(false);
    const engine::LifetimeWatch alive = popup.Watch();
    Popup* self = &popup;
    store->BuyItem(
        item, navigation,
        [self, alive](PurchasableItemResponse& reply) {
            if (!alive.Alive()) return;
            self->IsTouchEnabled(true);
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
    _bundleListView.Init(*this, _model, [this] { OnBuyItem(); }, false);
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
    bundlecontent::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<SaleBundleListPopup>();
        root.AddComponent<engine::SpriteView>("popup_frame").SetSize({9.0f, 7.0f});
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
