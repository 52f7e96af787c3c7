/*
 * Declares a popup made of nested views: VIPRankPopup creates a VIPRankTier per tier, and each
 * tier fills itself with VIPRankRewardHeader and VIPRankReward rows. Data flows down through the
 * Init calls as plain references and pointers, which the views read during the call and don't
 * store. The public handles are set by the template builders, and the code tests them before use,
 * so a template may omit parts. Each level finds the next by template name, so those templates
 * have to be registered before the popup is shown.
 */
#pragma once
// The VIP programme: every rank tier side by side with its rewards (permanent ones first, then
// those that work only while VIP is active), the player's tier highlighted and scrolled to, and
// the pass offered while VIP is not active. The server decides the rank; when the active time ends
// while the popup is open, the VIP data and the catalogue are asked again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "ui/Popup.h"

class ServiceVIPConfigData;
class ServiceVIPRankRewardData;
class ServiceVIPRankTierData;
class ServiceVIPUserData;
class VIPRankBarPlayer;
class VIPRankBarTier;

// The line above a group of rewards; it holds only the text, which the tier has already localized.
class VIPRankRewardHeader : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/VIP/VIPRankRewardHeader";
    // The space the tier's layout reserves for this row, whatever the size of its art.
    static constexpr engine::Vector2 kSize{3.0f, 0.45f};

    engine::Handle<engine::Label> _headerText;

    void Init(const std::string& headerText);
};

// One reward row: icon, description and a background that shows whether the reward currently
// applies.
class VIPRankReward : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/VIP/VIPRankReward";
    static constexpr engine::Vector2 kSize{3.0f, 0.7f};

    engine::Handle<AssetPrefab> _iconAsset;
    engine::Handle<engine::Label> _descriptionText;
    engine::Handle<engine::SlicedSprite> _backgroundPanel;
    // Active and inactive here tell whether the reward needs VIP activation, not whether it is on;
    // the On and Off endings say that.
    std::string _activePanelSpriteOn = "vip_reward_active_on";
    std::string _activePanelSpriteOff = "vip_reward_active_off";
    std::string _inactivePanelSpriteOn = "vip_reward_inactive_on";
    std::string _inactivePanelSpriteOff = "vip_reward_inactive_off";

    void Init(bool currentPlayerRankTier, const ServiceVIPRankRewardData& rewardData,
              const ServiceVIPUserData* vipUserData);
};

// One column of the popup, for a single rank. Init may be called again, since it clears the old
// rewards before adding new ones.
class VIPRankTier : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/VIP/VIPRankTier";
    static constexpr engine::Vector2 kSize{3.4f, 5.4f};

    engine::Handle<engine::SlicedSprite> _mainPanel, _titlePanel, _innerPanel;
    // Used for the main and title panels; the inner panel keeps its sprite and changes only its
    // colour.
    std::string _activePanelSprite = "vip_tier_active";
    std::string _inactivePanelSprite = "vip_tier_inactive";
    engine::Color _activeColor{1.0f, 0.85f, 0.35f, 1};
    engine::Color _inactiveColor{0.55f, 0.55f, 0.6f, 1};
    engine::Handle<engine::Label> _titleText;
    engine::Handle<VIPRankBarTier> _vipRankBar;
    engine::Handle<engine::ScrollArea> _rewardScroller;
    engine::Handle<engine::LayoutContainer> _rewardScrollContainer;
    // Parent of the reward rows; when unset, the layout container's own object takes them.
    engine::Handle<engine::GameObject> _rewardContainer;
    std::string _vipRankRewardPrefab = VIPRankReward::kTemplate;
    std::string _vipRankRewardHeaderPrefab = VIPRankRewardHeader::kTemplate;

    void Init(int tierRank, const ServiceVIPRankTierData& tierData, const ServiceVIPUserData* vipUserData,
              const ServiceVIPConfigData* vipConfigData);
    void RefreshRewards(const ServiceVIPRankTierData& tierData, bool currentPlayerRankTier,
                        const ServiceVIPUserData* vipUserData, const ServiceVIPConfigData* vipConfigData);

    bool IsCurrent() const { return current_; }
    // Header texts and reward descriptions in the order shown.
    std::vector<std::string> Lines() const;

  private:
    // Must precede each fill, or old rows would stay beside the new.
    void ClearRewards();

    bool current_ = false;
    // Headers and rewards together in display order, which Lines relies on.
    std::vector<engine::Handle<engine::GameObject>> rewardViews_;
};

// The popup itself. It reads the VIP state from the managers at each use instead of caching it, so
// a refresh picks up whatever has been reloaded.
class VIPRankPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/VIPRankPopup";
    static constexpr const char* kNavElement = "vip_rank_popup";

    engine::Handle<VIPRankBarPlayer> _vipRankBar;
    engine::Handle<engine::GameObject> _activateButton;
    engine::Handle<engine::ScrollArea> _rankTierScroller;
    engine::Handle<engine::LayoutContainer> _rankTierScrollContainer;
    engine::Handle<engine::GameObject> _rankTierContainer;
    std::string _vipRankTierPrefab = VIPRankTier::kTemplate;
    // Length of the scroll to the player's tier, in the unit of Time::deltaTime; zero jumps there
    // at once.
    float _scrollDuration = 0.5f;
    // Shifts the scroll target before it is clamped, so it can't push the row past either end.
    float _scrollFudge = 0;

    std::shared_ptr<const ServiceVIPConfigData> VipConfigData() const;
    std::shared_ptr<const ServiceVIPUserData> VipUserData() const;
    int VipPoints() const;

    Popup& Init() override;
    void OnInfoButtonTap();
    void OnActivateButtonTap();
    void RefreshRankTiers();
    void ScrollToCurrentRank();
    // The offset ScrollToCurrentRank eases to; none with no rank or a rank beyond the tiers.
    std::optional<float> ScrollTarget() const;

    const std::vector<engine::Handle<VIPRankTier>>& Tiers() const { return tiers_; }
    bool WatchingEndTime() const { return watching_; }

    void OnShow() override;
    void OnAfterShow() override;
    void OnHide() override;

    static void RegisterTemplate();

  private:
    // Both routines are static and take a handle, so a popup destroyed while they wait ends them
    // instead of leaving a dangling this.
    static engine::Routine ScrollRoutine(engine::Handle<VIPRankPopup> popup, float from, float offset);
    static engine::Routine EndTimeWatch(engine::Handle<VIPRankPopup> popup);
    void OnVIPDataReloaded();

    std::vector<engine::Handle<VIPRankTier>> tiers_;
    // True from an OnShow with VIP active until the end time passes or the popup hides; watch_ is
    // meaningful only meanwhile.
    bool watching_ = false;
    engine::RoutineHandle watch_;
    engine::RoutineHandle scroll_;
};
