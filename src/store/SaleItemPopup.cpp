#include "store/SaleItemPopup.h"

#include "core/StringFormat.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceStoreItemData.h"
#include "ui/home/TemplateParts.h"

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
    return *this;
}

std::string SaleItemPopup::PriceText(const ServiceStoreItemData& item) {
    if (item.IsIAP()) return item.DisplayPrice;
    if (item.IsItemCost()) return StringFormat::Format("{0:N0}", item.ItemCostAmount);
    return StringFormat::Format("{0:N0}", item.Cost());
}

void SaleItemPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<SaleItemPopup>();
        root.AddComponent<engine::SpriteView>("popup_frame").SetSize({8.0f, 6.0f});
        popup.ItemNameText = &templateparts::Text(root, "ItemNameText", {}, {0, 2.4f, 0});
        popup.ItemDescription = &templateparts::Text(root, "ItemDescription", {}, {0, 0.8f, 0});
        popup.ItemQuantity = &templateparts::Text(root, "ItemQuantity", {}, {0, -0.4f, 0});
        popup.ItemPrice = &templateparts::Text(root, "ItemPrice", {}, {0, -1.6f, 0});
        engine::GameObject& close = engine::GameObject::Create("CloseButton", &root);
        close.transform().SetLocalPosition({3.6f, 2.6f, 0});
        templateparts::Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
        templateparts::Text(close, "Label", "X");
    });
}
