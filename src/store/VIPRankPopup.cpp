/*
 * Fills the VIP rank popup from the player's VIP record, tier list and VIP configuration. Showing
 * it rebuilds the row of tiers, each of which builds its own headers and rewards, and then eases
 * the row to the player's tier. While VIP is active, a coroutine checks the end time once a
 * second; when it passes, the VIP data is requested and the reply redraws the popup and refreshes
 * the store. Views are destroyed and built anew on each refresh, so nothing should hold on to them
 * across one.
 */
#include "store/VIPRankPopup.h"

#include <algorithm>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "records/ServiceVIPConfigData.h"
#include "records/ServiceVIPRankTierData.h"
#include "records/ServiceVIPUserData.h"
#include "net/GameServiceResponse.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "net/TimeManager.h"
#include "store/SaleItemPopup.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/VIPRankBarPlayer.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

void VIPRankRewardHeader::Init(const std::string& headerText) {
    if (_headerText) _headerText->SetText(headerText);
}

// Fields missing from the record are tolerated: no sprite name leaves the icon as it was, and no
// description gives an empty text.
void VIPRankReward::Init(bool currentPlayerRankTier, const ServiceVIPRankRewardData& rewardData,
                         const ServiceVIPUserData* vipUserData) {
    if (_iconAsset && rewardData.Sprite.Name)
        _iconAsset->LoadAsset(*rewardData.Sprite.Name, rewardData.Sprite.BundleId, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
    if (_descriptionText) _descriptionText->SetText(rewardData.Description.value_or(""));
    const bool active = vipUserData && vipUserData->Active;
    // A permanent reward is lit by the player's tier alone, while one needing activation also
    // wants VIP active. On the player's own tier with VIP lapsed, the first uses
    // _inactivePanelSpriteOn and the second _activePanelSpriteOff.
    const std::string& sprite = !rewardData.ActivationRequired()
                                    ? (currentPlayerRankTier ? _inactivePanelSpriteOn : _inactivePanelSpriteOff)
                                    : (currentPlayerRankTier && active ? _activePanelSpriteOn : _activePanelSpriteOff);
    if (_backgroundPanel) _backgroundPanel->SetSpriteName(sprite);
}

void VIPRankTier::Init(int tierRank, const ServiceVIPRankTierData& tierData, const ServiceVIPUserData* vipUserData,
                       const ServiceVIPConfigData* vipConfigData) {
    if (_titleText) _titleText->SetText(LocalizationUtil::LocalizeUI("Rank") + " " + std::to_string(tierRank));
    if (_vipRankBar) _vipRankBar->Init(tierRank, tierData.PointsRequired);
    // With no record the rank counts as 0, which matches no tier because RefreshRankTiers numbers
    // them from 1. This is set before the panels, colour and rewards below, which depend on it.
    current_ = tierRank == (vipUserData ? vipUserData->Rank : 0);
    const std::string& panel = current_ ? _activePanelSprite : _inactivePanelSprite;
    if (_titlePanel) _titlePanel->SetSpriteName(panel);
    if (_mainPanel) _mainPanel->SetSpriteName(panel);
    if (_innerPanel) _innerPanel->SetColor(current_ ? _activeColor : _inactiveColor);
    RefreshRewards(tierData, current_, vipUserData, vipConfigData);
}

// Empties the tier for a rebuild: the objects are destroyed, and both the handle list and the
// layout drop their entries so that the next fill starts from nothing.
void VIPRankTier::ClearRewards() {
    for (const auto& view : rewardViews_)
        if (view) engine::Destroy(view.get());
    rewardViews_.clear();
    if (_rewardScrollContainer) _rewardScrollContainer->Clear();
}

void VIPRankTier::RefreshRewards(const ServiceVIPRankTierData& tierData, bool currentPlayerRankTier,
                                 const ServiceVIPUserData* vipUserData, const ServiceVIPConfigData* vipConfigData) {
    ClearRewards();
    if (!_rewardScrollContainer) return;
    GameObject* parent = _rewardContainer ? _rewardContainer.get() : &_rewardScrollContainer->gameObject();
    // Creates one row under the parent, gives it the tier's layer, and records it in both the
    // layout and rewardViews_. A template that can't be instantiated adds nothing and returns
    // null, so the callers test the result.
    const auto add = [&](const std::string& prefab, engine::Vector2 size) -> GameObject* {
        GameObject* object = engine::Templates::Instantiate(prefab, parent);
        if (!object) return nullptr;
        object->SetLayerRecursively(gameObject().layer());
        object->SetActive(true);
        _rewardScrollContainer->AddFixedSize(*object, size);
        rewardViews_.emplace_back(object->handle());
        return object;
    };
    // Stands in for a missing reward list, so such a tier ends up empty. It must outlive the
    // reference below.
    const std::vector<ServiceVIPRankRewardData> none;
    const auto& rewards = tierData.Rewards ? *tierData.Rewards : none;
    // One pass per group keeps the server's order inside each. Rewards listed as permanent A,
    // active B, permanent C come out as header, A, C, header, B.
    for (const bool activation : {false, true}) {
        bool headed = false;
        for (const ServiceVIPRankRewardData& reward : rewards) {
            if (reward.ActivationRequired() != activation) continue;
            // The header waits for the first matching reward, so a group without rewards gets no
            // header.
            if (!headed) {
                headed = true;
                // The conditional yields a temporary, since one branch is nullopt; binding it to a
                // const reference keeps it alive to the end of the block.
                const std::optional<std::string>& key =
                    vipConfigData ? (activation ? vipConfigData->ActiveBonusesText : vipConfigData->PermanentBonusesText)
                                  : std::nullopt;
                if (!key) SLog::Data::Warn("The VIP configuration has no text for its bonus headers");
                const std::string fallback = activation ? "Active Bonuses" : "Permanent Bonuses";
                if (GameObject* header = add(_vipRankRewardHeaderPrefab, VIPRankRewardHeader::kSize))
                    if (auto* view = header->GetComponent<VIPRankRewardHeader>())
                        view->Init(LocalizationUtil::LocalizeUI(key.value_or(fallback)));
            }
            if (GameObject* object = add(_vipRankRewardPrefab, VIPRankReward::kSize))
                if (auto* view = object->GetComponent<VIPRankReward>())
                    view->Init(currentPlayerRankTier, reward, vipUserData);
        }
    }
    // The layout is refreshed before its height is read, so the scroll length covers the rows just
    // added.
    _rewardScrollContainer->Refresh();
    if (_rewardScroller) _rewardScroller->SetContentLength(_rewardScrollContainer->innerHeight());
}

// Reads the texts back from the live views rather than the records. Headers get a "# " prefix to
// tell them from rewards, and views already destroyed are skipped.
std::vector<std::string> VIPRankTier::Lines() const {
    std::vector<std::string> lines;
    for (const auto& view : rewardViews_) {
        if (!view) continue;
        if (auto* header = view->GetComponent<VIPRankRewardHeader>(); header && header->_headerText)
            lines.push_back("# " + header->_headerText->text());
        if (auto* reward = view->GetComponent<VIPRankReward>(); reward && reward->_descriptionText)
            lines.push_back(reward->_descriptionText->text());
    }
    return lines;
}

// Returns a fresh copy, so the caller's data doesn't depend on the player's configuration staying
// in place. Null when the player, the configuration or its VIP part is missing.
std::shared_ptr<const ServiceVIPConfigData> VIPRankPopup::VipConfigData() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (!config || !config->VIP()) return nullptr;
    return std::make_shared<const ServiceVIPConfigData>(*config->VIP());
}

std::shared_ptr<const ServiceVIPUserData> VIPRankPopup::VipUserData() const {
    const PlayerManager* player = Managers::Player();
    return player ? player->VIPUserData() : nullptr;
}

int VIPRankPopup::VipPoints() const {
    const ItemManager* items = Managers::Items();
    return items ? items->VIPPoints() : 0;
}

Popup& VIPRankPopup::Init() {
    Popup::Init();
    if (_vipRankBar) _vipRankBar->Init();
    return *this;
}

void VIPRankPopup::OnShow() {
    Popup::OnShow();
    RefreshRankTiers();
    const auto vip = VipUserData();
    const bool active = vip && vip->Active;
    if (_activateButton) _activateButton->SetActive(!active);
    // The flag stops a repeated OnShow from starting a second watch beside the first.
    if (active && !watching_) {
        watching_ = true;
        watch_ = StartCoroutine(EndTimeWatch(engine::Handle<VIPRankPopup>(this)));
    }
}

// Runs the scroll here, as the target needs the tiers that OnShow has built and laid out.
void VIPRankPopup::OnAfterShow() {
    Popup::OnAfterShow();
    ScrollToCurrentRank();
}

void VIPRankPopup::OnHide() {
    Popup::OnHide();
    // A watch that reached the end time has cleared the flag itself, so only a running one is
    // stopped. Clearing it lets the next OnShow start again.
    if (watching_) StopCoroutine(watch_);
    watching_ = false;
}

// Rebuilds the row from the player's tier list. With no container or no player it stays empty, and
// ScrollTarget then finds nothing to scroll to.
void VIPRankPopup::RefreshRankTiers() {
    for (const auto& tier : tiers_)
        if (tier) engine::Destroy(&tier->gameObject());
    tiers_.clear();
    if (!_rankTierScrollContainer) return;
    _rankTierScrollContainer->Clear();
    const PlayerManager* player = Managers::Player();
    if (!player) return;
    const auto vip = VipUserData();
    const auto config = VipConfigData();
    GameObject* parent = _rankTierContainer ? _rankTierContainer.get() : &_rankTierScrollContainer->gameObject();
    const auto& tiers = player->VIPRankTiers();
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        GameObject* object = engine::Templates::Instantiate(_vipRankTierPrefab, parent);
        VIPRankTier* view = object ? object->GetComponent<VIPRankTier>() : nullptr;
        if (!view) continue;
        object->SetLayerRecursively(gameObject().layer());
        object->SetActive(true);
        // Ranks start at 1 while the list starts at 0, so the third entry is rank 3.
        view->Init(static_cast<int>(i) + 1, tiers[i], vip.get(), config.get());
        _rankTierScrollContainer->AddFixedSize(*object, VIPRankTier::kSize);
        tiers_.emplace_back(view);
    }
    _rankTierScrollContainer->Refresh();
    if (_rankTierScroller) _rankTierScroller->SetContentLength(_rankTierScrollContainer->innerWidth());
}

std::optional<float> VIPRankPopup::ScrollTarget() const {
    const auto vip = VipUserData();
    const int rank = vip ? vip->Rank : 0;
    // Guards the index below: with 5 tiers, ranks 0 and 6 both give no target.
    if (rank <= 0 || rank > static_cast<int>(tiers_.size()) || !_rankTierScroller) return std::nullopt;
    const VIPRankTier* tier = tiers_[static_cast<std::size_t>(rank - 1)].get();
    if (!tier) return std::nullopt;
    // The layout places each tier by its centre, measured from the content's left edge: the
    // tier's x already holds its half width and the content's place on screen.
    const float visible = _rankTierScroller->visibleLength();
    // Puts the tier's centre in the middle of the view. With no fudge and 11.2 visible, a centre
    // at 12.5 gives 12.5 - 5.6 = 6.9, while one at 1.7 gives -3.9, which the next line raises to
    // 0.
    float offset = _scrollFudge + tier->transform().localPosition().x - visible / 2;
    offset = std::max(offset, 0.0f);
    // Stops at the end of the row; the inner max keeps the limit at 0 when the content is shorter
    // than the view.
    offset = std::min(offset, std::max(_rankTierScroller->contentLength() - visible, 0.0f));
    return offset;
}

void VIPRankPopup::ScrollToCurrentRank() {
    const std::optional<float> target = ScrollTarget();
    if (!target) return;
    // Two routines would pull the scroller to different offsets in turn, so a running one is
    // stopped first. A target also implies a scroller, which makes the dereference below valid.
    if (scroll_.IsRunning()) StopCoroutine(scroll_);
    scroll_ = StartCoroutine(ScrollRoutine(engine::Handle<VIPRankPopup>(this), _rankTierScroller->contentOffset(), *target));
}

// Static and given a handle instead of using this, because the popup can be destroyed between
// frames; the handle is tested again after each yield.
engine::Routine VIPRankPopup::ScrollRoutine(engine::Handle<VIPRankPopup> popup, float from, float offset) {
    float elapsed = 0;
    while (popup && popup->_rankTierScroller && elapsed <= popup->_scrollDuration) {
        const float duration = popup->_scrollDuration;
        // A duration of zero would divide by zero, so it jumps straight to the end.
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        // Smoothstep: slow at both ends and even in the middle. A quarter of the way through time,
        // t = 0.25 gives 0.0625 * 2.5, about 0.16 of the distance.
        const float eased = t * t * (3 - 2 * t);
        popup->_rankTierScroller->ScrollTo(from + (offset - from) * eased, false);
        elapsed += static_cast<float>(engine::Time::deltaTime());
        co_yield nullptr;
    }
    // The last frame in the loop usually falls short of the full duration, so this lands exactly
    // on the target.
    if (popup && popup->_rankTierScroller) popup->_rankTierScroller->ScrollTo(offset, false);
}

engine::Routine VIPRankPopup::EndTimeWatch(engine::Handle<VIPRankPopup> popup) {
    while (popup) {
        const auto vip = popup->VipUserData();
        const TimeManager* clock = Managers::GameTime();
        const std::int64_t now = clock ? clock->seconds() : 0;
        // A missing record counts as ended. Without a clock now is 0, so an end time above 0 keeps
        // the watch waiting.
        if (!vip || vip->EndTime - now <= 0) {
            // Cleared before the request, as this routine is about to finish and OnHide must not
            // stop it.
            popup->watching_ = false;
            if (ItemManager* items = Managers::Items()) {
                // The reply may arrive after the popup is destroyed, so the callback holds a
                // handle and tests it.
                items->GetVIPData([popup](GameServiceResponse&) {
                    if (popup) popup->OnVIPDataReloaded();
                });
            }
            co_return;
        }
        co_yield engine::WaitForSeconds(1);
    }
}

// Brings the open popup in line with the reloaded record. The tiers are rebuilt before the scroll,
// because the rank may have changed and the target is read from the new views.
void VIPRankPopup::OnVIPDataReloaded() {
    const auto vip = VipUserData();
    if (_activateButton) _activateButton->SetActive(!(vip && vip->Active));
    RefreshRankTiers();
    ScrollToCurrentRank();
    if (StoreManager* store = Managers::Store()) store->Refresh({});
}

void VIPRankPopup::OnInfoButtonTap() {
    const auto config = VipConfigData();
    if (!config || !config->FeatureDescription) {
        SLog::Data::Warn("The VIP configuration has no feature description");
        return;
    }
    if (PopupManager* popups = Managers::Popup()) popups->Message(*config->FeatureDescription, {}, {}, 4, 0, 600, 208);
}

// Looks up the pass by the store item id in the VIP configuration and offers it in the sale popup.
// A missing configuration, store, item or popup ends the tap with nothing shown.
void VIPRankPopup::OnActivateButtonTap() {
    const auto config = VipConfigData();
    const StoreManager* store = Managers::Store();
    auto item = config && store ? store->GetStoreItemByID(config->DeepLinkStoreItemID) : nullptr;
    if (!item) return;
    PopupManager* popups = Managers::Popup();
    SaleItemPopup* popup = popups ? popups->GetOrLoadPopup<SaleItemPopup>() : nullptr;
    if (!popup) return;
    popup->Init(std::move(item), StoreNavigationData(kNavElement, ""), "");
    popup->Show();
}
