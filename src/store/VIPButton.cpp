/*
 * Keeps the VIP button in step with the player's VIP state and opens the pass offer on a tap.
 * Refresh looks up the configured store item and keeps it in vipPassItem, which helps decide
 * whether the button shows and which popup a tap opens. OnEnable subscribes to VIP data updates
 * and OnDisable ends the subscription.
 */
#include "store/VIPButton.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "records/IAdEligibility.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "records/ServiceVIPUserData.h"
#include "state/PlayerManager.h"
#include "store/SaleDoubleBundleListPopup.h"
#include "store/SaleItemPopup.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

void VIPButton::Awake() { Created(); }

void VIPButton::Created() {
    if (_vipButton) _vipButton->onClick.AddListener(*this, [this](engine::Vector2) { OnButtonClick(); });
}

void HomeVIPButton::Created() {
    // The base step attaches the tap listener, so leaving it out would make the button dead.
    VIPButton::Created();
    navigationData = StoreNavigationData(kNavElement, "");
}

bool VIPButton::IsVisible() const { return _vipButton && _vipButton->gameObject().activeSelf(); }

void VIPButton::OnEnable() {
    PlayerManager* player = Managers::Player();
    if (!player) return;
    // A subscription_ of 0 means none is held; the check prevents a second one if the component is
    // enabled again without being disabled.
    if (!subscription_)
        subscription_ = player->AddOnUserVIPDataUpdate(Watch(), [this](const ServiceVIPUserData& vip) { RefreshCallback(vip); });
    // Catches up on changes that came while the component was disabled.
    Refresh(player->VIPUserData().get());
}

void VIPButton::OnDisable() {
    if (PlayerManager* player = Managers::Player(); player && subscription_) player->RemoveOnUserVIPDataUpdate(subscription_);
    subscription_ = 0;
}

void VIPButton::Refresh(const ServiceVIPUserData* vipUserData) {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const StoreManager* store = Managers::Store();
    vipPassItem = config && config->VIP() && store ? store->GetStoreItemByID(config->VIP()->DeepLinkStoreItemID) : nullptr;
    // Missing VIP data counts as not active, so the pass is still offered.
    const bool shown = vipPassItem && !(vipUserData && vipUserData->Active);
    if (_vipButton) _vipButton->gameObject().SetActive(shown);
    if (!shown) return;
    for (const auto& icon : _vipIconPrefabs)
        if (icon)
            icon->LoadAsset(vipPassItem->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                            std::string(AssetPrefab::DefaultLoadingPath));
    if (AdEligibility::PlatformSupportsAds()) return;
    for (const auto& label : _skipAdTexts)
        if (label) label->SetText(LocalizationUtil::LocalizeUI("VIP Pass", "VIP Pass"));
}

void VIPButton::OnButtonClick() {
    if (!vipPassItem) return;
    const StoreNavigationData navigation = navigationData ? *navigationData : StoreNavigationData(kNavElement, "");
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    if (auto bundle = vipPassItem->LinkedBundle()) {
        if (auto* popup = popups->GetOrLoadPopup<SaleDoubleBundleListPopup>()) {
            popup->Init(vipPassItem, std::move(bundle), navigation, false);
            popup->Show();
        }
    } else if (auto* popup = popups->GetOrLoadPopup<SaleItemPopup>()) {
        popup->Init(vipPassItem, navigation, "");
        popup->Show();
    }
    // Runs even if the popup could not be loaded, but not without a pass item or a popup manager.
    if (OnClick) OnClick();
}
