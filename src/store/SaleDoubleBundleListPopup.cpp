/*
 * Shows two store items next to each other in one of two forms, chosen by a flag at Init. The
 * template holds both forms in separate containers; Init shows one, hides the other and fills the
 * visible one. The flag is kept because OnHide needs it to decide whether to report the end of the
 * visit. Purchases from the panels go through BuyItem to the shared salebundle::Buy.
 */
#include "store/SaleDoubleBundleListPopup.h"

#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceStoreItemData.h"
#include "store/BundleContentTemplates.h"
#include "store/SaleItemPopup.h"
#include "store/StoreManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

namespace {

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A missing item counts as an empty name, so "Gold" joined with no second item gives "Gold/".
std::string NameOf(const std::shared_ptr<ServiceStoreItemData>& item) {
    return item ? item->Name : std::string();
}

}  // namespace

SaleDoubleBundleListPopup& SaleDoubleBundleListPopup::Init(std::shared_ptr<ServiceStoreItemData> item1,
                                                           std::shared_ptr<ServiceStoreItemData> item2,
                                                           StoreNavigationData navigationData, bool saleItemPopupSkin) {
    Popup::Init();
    _model1 = std::move(item1);
    _model2 = std::move(item2);
    _navigationData = std::move(navigationData);
    _saleItemPopupSkin = saleItemPopupSkin;
    _bundleName = NameOf(_model1) + "/" + NameOf(_model2);
    SetShown(_saleItemContainer, saleItemPopupSkin);
    SetShown(_bundleListContainer, !saleItemPopupSkin);
    if (saleItemPopupSkin) {
        // The empty text makes each half fall back to its item's own Desc. A half whose handle is
        // unset is skipped.
        for (auto [half, item] : {std::pair{_saleItemPopupUp1, _model1}, std::pair{_saleItemPopupUp2, _model2}}) {
            if (!half) continue;
            half->Init(item, _navigationData, "");
            half->gameObject().SetActive(true);
        }
        // Leaves before the tracking below, which would otherwise report the visit again:
        // SaleItemPopup::Init has reported its own item.
        return *this;
    }
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Navigate, std::optional<std::string>(_bundleName));
    // The final true forces the contents list on both panels, whatever the items ask for. The
    // actions look up the stored item when tapped.
    _bundleListView1.Init(*this, _model1, [this] { OnBuyItem1(); }, true);
    _bundleListView2.Init(*this, _model2, [this] { OnBuyItem2(); }, true);
    return *this;
}

void SaleDoubleBundleListPopup::BuyItem(const std::shared_ptr<ServiceStoreItemData>& item) {
    salebundle::Buy(*this, item, _navigationData);
}

void SaleDoubleBundleListPopup::OnBuyItem1() {
    BuyItem(_model1);
}

void SaleDoubleBundleListPopup::OnBuyItem2() {
    BuyItem(_model2);
}

void SaleDoubleBundleListPopup::OnHide() {
    Popup::OnHide();
    // Matches the early return in Init: the popup sent no Navigate for this form, so it sends no
    // Exit.
    if (_saleItemPopupSkin) return;
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Exit, std::optional<std::string>(_bundleName));
}

void SaleDoubleBundleListPopup::RegisterTemplate() {
    bundlecontent::RegisterTemplates();
    // The halves are instantiated by SaleItemPopup's template name, so that template has to be
    // registered as well.
    SaleItemPopup::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<SaleDoubleBundleListPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({11.0f, 7.0f});
        GameObject& panels = Child("BundleListContainer", root);
        popup._bundleListContainer = panels.handle();
        popup._bundleListView1 = SaleBundlePanel::Build(panels, "BundleListView1", {-2.6f, 0, 0});
        popup._bundleListView2 = SaleBundlePanel::Build(panels, "BundleListView2", {2.6f, 0, 0});
        GameObject& halves = Child("SaleItemContainer", root);
        popup._saleItemContainer = halves.handle();
        int index = 0;
        for (auto* half : {&popup._saleItemPopupUp1, &popup._saleItemPopupUp2}) {
            GameObject* object = engine::Templates::Instantiate(SaleItemPopup::kTemplate, &halves);
            if (!object) continue;
            object->SetName(index == 0 ? "SaleItemPopupUp1" : "SaleItemPopupUp2");
            object->transform().SetLocalPosition({index == 0 ? -2.7f : 2.7f, 0, 0});
            // A half's frame is 8.0 wide, which becomes 5.2 here; with centres at -2.7 and 2.7 a
            // gap of 0.2 stays between the two.
            object->transform().SetLocalScale({0.65f, 0.65f, 1});
            *half = object->GetComponent<SaleItemPopup>();
            ++index;
        }
        GameObject& close = Child("CloseButton", root, {5.1f, 3.1f, 0});
        Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        Text(close, "Label", "X");
    });
}
