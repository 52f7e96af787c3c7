/*
 * Shows a bundle and picks one of two layouts for its description. Init hands the item to the
 * panel, decides from the player's configuration and RewardCount which containers are visible, and
 * tracks the visit; OnHide tracks the exit with the same item and navigation data. Buying and the
 * drop rates are passed on to the salebundle functions. RegisterTemplate fills the handles that
 * Init switches, and an empty handle is skipped.
 */
#include "store/SaleBundleListAlternativePopup.h"

#include <algorithm>
#include <cctype>

#include "core/Managers.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "state/PlayerManager.h"
#include "store/BundleContentScroller.h"
#include "store/BundleContentTemplates.h"
#include "store/StoreManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

namespace {

// An empty text counts as blank too, since all_of is true over nothing. Taking unsigned char
// matters: isspace is undefined for negative values, which plain char can give for the bytes of
// non-ASCII text.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(list.size());
}

// The overload for lists that may be absent, which count as 0; RewardCount can then add up both
// kinds alike.
template <class List>
int CountOf(const std::optional<List>& list) {
    return list ? static_cast<int>(list->size()) : 0;
}

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// A list counts once per entry, a currency once whatever its amount: two card drops and 500 soft
// currency make 3 rewards. An item without contents has 0.
int SaleBundleListAlternativePopup::RewardCount(const ServiceStoreItemData& item) {
    const StoreOfferContents* contents = item.Contents.get();
    if (!contents) return 0;
    int count = CountOf(contents->InventoryItems) + CountOf(contents->BundleContents()) +
                CountOf(contents->HeroTokens) + CountOf(contents->MythicBonusItems) + CountOf(contents->CardDrops);
    for (int amount : {contents->SoftCurrencyAmount, contents->BonusHardCurrencyAmount, contents->HardCurrencyAmount,
                       contents->SalvageAmount})
        if (amount > 0) ++count;
    return count;
}

SaleBundleListAlternativePopup& SaleBundleListAlternativePopup::Init(std::shared_ptr<ServiceStoreItemData> item,
                                                                     StoreNavigationData navigationData) {
    Popup::Init();
    // Both parameters are moved from, so everything below has to read the members.
    _model = std::move(item);
    _navigationData = std::move(navigationData);
    _bundleListView.Init(*this, _model, [this] { OnBuyItem(); }, false);
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Without a player or a configuration the ordinary layout stays. A count of 0 qualifies as
    // well as 1.
    const bool single =
        config && config->HideAlternativePopupRewardsWhenOnlyOneReward && _model && RewardCount(*_model) <= 1;
    const bool described = _model && !IsBlank(_model->Desc);
    // At most one description container is visible, and a blank description hides both. With the
    // switch on, a described bundle of one reward shows only the large text; one of three rewards
    // shows its list and the small text.
    SetShown(_rewardsContainer, !single);
    SetShown(_smallDescriptionContainer, !single && described);
    SetShown(_bigDescriptionContainer, single && described);
    // Both layouts' labels get the text, so it does not matter here which one is visible; without
    // an item they are emptied.
    for (const auto& label : _descriptions)
        if (label) label->SetText(_model ? _model->Desc : std::string());
    // The button opens the drop rates, so it is there only when the item has some.
    SetShown(_infoButton, _model && !_model->DropRateData.empty());
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Navigate, _model.get());
    return *this;
}

void SaleBundleListAlternativePopup::OnBuyItem() {
    salebundle::Buy(*this, _model, _navigationData);
}

void SaleBundleListAlternativePopup::OnInfoButtonPressed() {
    if (_model) salebundle::ShowDropRates(*_model);
}

// The counterpart of the Navigate action tracked in Init, so a visit is recorded with its
// beginning and its end.
void SaleBundleListAlternativePopup::OnHide() {
    Popup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Exit, _model.get());
}

void SaleBundleListAlternativePopup::RegisterTemplate() {
    // Brings in the bundle content templates as well, so registering this popup is enough for a
    // caller.
    bundlecontent::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<SaleBundleListAlternativePopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({9.0f, 7.0f});
        popup._bundleListView = SaleBundlePanel::Build(root, "BundleListView", {-1.8f, 0, 0});
        // The rewards are the panel's contents list.
        if (popup._bundleListView.Contents)
            popup._rewardsContainer = popup._bundleListView.Contents->gameObject().handle();
        GameObject& small = Child("SmallDescription", root, {2.6f, 1.2f, 0});
        popup._smallDescriptionContainer = small.handle();
        popup._descriptions.emplace_back(&Text(small, "Description"));
        GameObject& big = Child("BigDescription", root, {2.6f, 0.2f, 0});
        popup._bigDescriptionContainer = big.handle();
        auto& bigText = Text(big, "Description");
        bigText.SetFontSize(4.5f);
        popup._descriptions.emplace_back(&bigText);
        GameObject& info = Child("InfoButton", root, {2.6f, -2.2f, 0});
        // The captured reference holds because the button belongs to the same object tree as the
        // popup, which is also given as the listener's owner.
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
