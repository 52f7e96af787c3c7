#include "store/SaleItemPopup.h"

#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/Managers.h"
#include "core/StringFormat.h"
#include "engine/Physics.h"
#include "engine/UiButton.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/StoreResponses.h"
#include "state/CardManager.h"
#include "store/OfferStyleSkinner.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/StoreManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

namespace {

template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

constexpr int kMasteryShardBase = 2000000;

}  // namespace

SaleItemPopup& SaleItemPopup::Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation,
                                   const std::string& descOverride) {
    Popup::Init();
    model_ = std::move(item);
    navigationData_ = std::move(navigation);
    if (ItemNameText) ItemNameText->SetText(model_ ? model_->Name : std::string());
    if (ItemDescription)
        ItemDescription->SetText(!descOverride.empty() ? descOverride
                                 : model_              ? model_->Desc
                                                       : std::string());
    if (ItemQuantity) {
        const bool several = model_ && model_->Quantity > 1;
        ItemQuantity->gameObject().SetActive(several);
        if (several) ItemQuantity->SetText(StringFormat::Format("x{0}", model_->Quantity));
    }
    if (ItemPrice) ItemPrice->SetText(model_ ? PriceText(*model_) : std::string());
    if (!model_) return *this;
    for (const auto& display : CostDisplays)
        if (display) display->ShowCost(*model_);
    ShowClassic();
    SetShown(DropRateButton, !model_->DropRateData.empty());
    if (Prefab) Prefab->gameObject().SetLayerRecursively(Prefab->gameObject().layer());
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigationData_, StoreNavigationAction::Navigate, model_.get());
    return *this;
}

void SaleItemPopup::ShowClassic() {
    SetShown(Content, true);
    if (OfferStyle) OfferStyle->Init(model_->OfferStyle());
    if (model_->AssetPrefab) {
        SetShown(Prefab, true);
        SetShown(ItemImage, false);
        SetShown(_singleCardPreview, false);
        if (Prefab) {
            const engine::LifetimeWatch alive = Watch();
            Prefab->SetCallback([this, alive](GameObject* loaded) {
                if (alive.Alive()) PrepareLoaded(loaded);
            });
            Prefab->LoadAsset(model_->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
        }
        return;
    }
    const CardManager* catalogue = Managers::Card();
    const auto card = model_->CardID > 0 && catalogue ? catalogue->GetCardByID(model_->CardID) : nullptr;
    if (card && _singleCardPreview) {
        SetShown(Prefab, false);
        SetShown(ItemImage, false);
        SetShown(_singleCardPreview, true);
        _singleCardPreview->Initialize(card, 1);
        return;
    }
    SetShown(Prefab, false);
    SetShown(_singleCardPreview, false);
    SetShown(ItemImage, true);
    if (ItemImage && !ItemImage->SetSprite(model_->Picture)) {
        // The image's own collection has no such sprite; a sprite known by name may still draw.
        ItemImage->SetSpriteName(model_->Picture.empty() ? kFallbackPicture : model_->Picture);
    }
}

void SaleItemPopup::PrepareLoaded(GameObject* loaded) {
    if (!loaded || !model_) return;
    if (auto* view = loaded->GetComponentInChildren<CardView>(true)) {
        if (auto* collider = view->gameObject().GetComponent<engine::BoxCollider>())
            collider->SetEnabled(true);
    }
    if (auto* token = loaded->GetComponentInChildren<ComboMasteryToken>(true)) {
        const auto& grants = model_->Contents ? model_->Contents->InventoryItems : std::nullopt;
        const CardManager* catalogue = Managers::Card();
        if (grants && !grants->empty() && grants->front() && catalogue) {
            if (auto card = catalogue->GetCardByID(grants->front()->InventoryId - kMasteryShardBase))
                token->initialize(card);
        }
    }
}

void SaleItemPopup::OnBuyItem() {
    if (!model_) return;
    if (!model_->RequireConfirmation) {
        Buy();
        return;
    }
    PopupManager* popups = Managers::Popup();
    ConfirmPopup* confirm = popups ? popups->Load<ConfirmPopup>() : nullptr;
    if (!confirm) return;
    const engine::LifetimeWatch alive = Watch();
    confirm->Init("", kConfirmMessage, [this, alive](bool confirmed) {
        if (confirmed && alive.Alive()) Buy();
    });
    confirm->Show();
}

void SaleItemPopup::Buy() {
    StoreManager* store = Managers::Store();
    if (!store) return;
    IsTouchEnabled(false);
    const engine::LifetimeWatch alive = Watch();
    store->BuyItem(
        model_, navigationData_,
        [this, alive](PurchasableItemResponse& reply) {
            if (!alive.Alive()) return;
            IsTouchEnabled(true);
            if (reply.Response && reply.Response->Result) Hide();
        },
        1, -1, this, false, false);
}

void SaleItemPopup::OnDropRateButtonPressed() {
    if (!model_) return;
    if (PopupManager* popups = Managers::Popup())
        popups->Message(model_->DropRateData, {}, {}, 4, 0, 600, 208);
}

void SaleItemPopup::OnHide() {
    Popup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigationData_, StoreNavigationAction::Exit, model_.get());
}

std::string SaleItemPopup::PriceText(const ServiceStoreItemData& item) {
    if (item.IsIAP()) return item.DisplayPrice;
    if (item.IsItemCost()) return StringFormat::Format("{0:N0}", item.ItemCostAmount);
    return StringFormat::Format("{0:N0}", item.Cost());
}

void SaleItemPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<SaleItemPopup>();
        root.AddComponent<engine::SpriteView>("popup_frame").SetSize({8.0f, 6.0f});
        popup.ItemNameText = &Text(root, "ItemNameText", {}, {0, 2.4f, 0});
        popup.ItemDescription = &Text(root, "ItemDescription", {}, {0, -0.6f, 0});
        popup.ItemQuantity = &Text(root, "ItemQuantity", {}, {2.2f, 0.4f, 0});
        popup.ItemPrice = &Text(root, "ItemPrice", {}, {0, -1.6f, 0});
        popup.ItemPrice->gameObject().SetActive(false);
        GameObject& content = Child("Content", root, {0, 0.9f, 0});
        popup.Content = content.handle();
        auto& image = Child("ItemImage", content).AddComponent<engine::SpriteView>();
        image.SetSize({2.4f, 1.8f});
        popup.ItemImage = &image;
        popup.Prefab = &Child("Prefab", content).AddComponent<AssetPrefab>();
        auto& skinner = root.AddComponent<OfferStyleSkinner>();
        skinner.background = root.GetComponent<engine::SpriteView>();
        popup.OfferStyle = &skinner;
        GameObject& buy = Child("BuyButton", root, {0, -2.1f, 0});
        buy.AddComponent<engine::SpriteView>("button_buy").SetSize({2.6f, 0.8f});
        Tappable(buy, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.OnBuyItem();
        });
        GameObject& cost = Child("Cost", buy);
        auto& display = ShopCostDisplay::AddTo<ShopCostDisplayAutoSizeIAP>(cost);
        display._IAPCostText = &Text(buy, "IAPCostText");
        popup.CostDisplays.emplace_back(&display);
        GameObject& rates = Child("DropRateButton", root, {-3.2f, -2.1f, 0});
        Tappable(rates, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.OnDropRateButtonPressed();
        });
        Text(rates, "Label", "?");
        popup.DropRateButton = rates.handle();
        GameObject& close = Child("CloseButton", root, {3.6f, 2.6f, 0});
        Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        Text(close, "Label", "X");
    });
}
