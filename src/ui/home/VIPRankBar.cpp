/*
 * Draws what the VIP rank bars have in common and leaves rank, requirement and points text to the
 * subclass. RefreshBaseContent loads the points, calls RefreshContent, and then uses the _rank and
 * _vipPointsRequired that it may have set. The same refresh runs again on each inventory message
 * once ListenToInventory has registered it.
 */
#include "ui/home/VIPRankBar.h"

#include <algorithm>
#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/StringFormat.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceVIPUserData.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIProgressBar.h"

using Quobbly::Utils::LocalizationUtil;

bool VIPRankBar::VIPEnabled() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->VIPEnabled;
}

void VIPRankBar::Awake() {
    const bool enabled = VIPEnabled();
    gameObject().SetActive(enabled);
    if (enabled) ListenToInventory();
}

void VIPRankBar::ListenToInventory() {
    // Both Awake and a later Init may ask for this; the stored id keeps the bar from registering
    // twice.
    if (!listener_)
        listener_ = Messenger::AddListener("ITEM_INVENTORY_UPDATED", this, &VIPRankBar::RefreshBaseContent);
}

void VIPRankBar::OnDestroy() {
    // The listener was registered with this object's pointer, so it has to go before the object
    // does.
    if (listener_) Messenger::RemoveListener("ITEM_INVENTORY_UPDATED", listener_);
    listener_ = {};
}

void VIPRankBar::RefreshBaseContent() {
    const ItemManager* items = Managers::Items();
    _vipPoints = items ? items->VIPPoints() : 0;
    const PlayerManager* player = Managers::Player();
    const auto vip = player ? player->VIPUserData() : nullptr;
    const bool active = vip && vip->Active;
    if (_vipActiveIcon) _vipActiveIcon->SetActive(active);
    if (_vipInactiveIcon) _vipInactiveIcon->SetActive(!active);
    if (_activeText)
        _activeText->SetText(active ? LocalizationUtil::LocalizeUI("ACTIVE!") : LocalizationUtil::LocalizeUI("NOT ACTIVE!"));
    // Has to come after the points are read and before the rank and progress bar are updated,
    // since RefreshContent uses the first and may set the values behind the others.
    RefreshContent();
    if (_vipRankText) _vipRankText->SetText(std::to_string(_rank));
    // Shown only with an active fill and a positive requirement; a subclass that sets the
    // requirement to 0 thereby hides the bar.
    if (_progressBar) _progressBar->gameObject().SetActive(_fill && _fill->activeSelf() && _vipPointsRequired > 0);
}

void VIPRankBar::OnTap() {
    PopupManager* popups = Managers::Popup();
    Popup* popup = popups ? popups->Load<Popup>(_vipRankPopupPrefab) : nullptr;
    if (!popup) return;
    popup->Init();
    popup->Show();
}

void VIPRankBarTier::Init(int rank, int vipPointsRequired) {
    if (!VIPEnabled()) return;
    _rank = rank;
    _vipPointsRequired = vipPointsRequired;
    RefreshBaseContent();
}

void VIPRankBarTier::RefreshContent() {
    // std::clamp needs its upper bound not to be below the lower one, so a negative requirement
    // becomes 0. With 100 required, 40 points fill the bar to 40 and read "40/100", while 150
    // points stop at 100 and read as complete.
    const int required = std::max(_vipPointsRequired, 0);
    if (_progressBar) {
        _progressBar->MinValue(0);
        _progressBar->MaxValue(static_cast<float>(required));
        _progressBar->Value(static_cast<float>(std::clamp(_vipPoints, 0, required)));
    }
    if (!_vipPointsText) return;
    if (_vipPoints >= _vipPointsRequired)
        _vipPointsText->SetText(LocalizationUtil::LocalizeUI("COMPLETE!"));
    else
        _vipPointsText->SetText(StringFormat::Format("{0}/{1}", _vipPoints, _vipPointsRequired));
}
