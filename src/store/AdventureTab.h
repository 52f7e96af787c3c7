#pragma once
// The shop's Adventure tab: one store offer per completed campaign, shown one at a time with
// arrows, the track and chapter name, the offer's picture, its rewards, a countdown for a limited
// offer and the cost. Opened from the campaign map it starts on the campaign the map shows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "store/BaseShopTab.h"

namespace Quobbly::Data {
class Campaign;
}
class ServiceStoreItemData;
class ShopAsset;
class ShopCostDisplay;
class StoreBundleContentView;
class TimeTicker;

class AdventureTab : public BaseShopTab {
  public:
    using CampaignPtr = std::shared_ptr<const Quobbly::Data::Campaign>;
    static constexpr const char* kCountPref = "available_campaign_store_items_count";

    engine::Handle<engine::GameObject> previousButton, nextButton, buyButton;
    engine::Handle<ShopCostDisplay> costDisplay;
    engine::Handle<engine::SlicedSprite> campaignNameContainer;
    engine::Handle<engine::Label> campaignNameText;
    engine::Handle<ShopAsset> storeItemVisual;
    engine::Handle<engine::GameObject> noCampaignAvailableMessage, allCampaignsBoughtMessage;
    std::vector<engine::Handle<StoreBundleContentView>> rewardViews;
    float campaignNameContainerOffset = 0;
    engine::Handle<TimeTicker> timeTicker;
    engine::Handle<engine::GameObject> timerObject;

    void Init(const void* data, const StoreNavigationData& navigation, std::function<void()> refresh) override;
    void ChangeCampaign(int index);
    void ShiftLeft() { ChangeCampaign(campaignIndex_ - 1); }
    void ShiftRight() { ChangeCampaign(campaignIndex_ + 1); }
    void BuyItem();
    void Refresh() override;
    // Shown, the name is looked up again: the tab may have been filled before the localisation
    // arrived.
    using BaseShopTab::Visible;
    void Visible(bool visible) override;
    // The content shows only with an offer to show, whoever asks.
    using BaseShopTab::ContentVisible;
    void ContentVisible(bool visible) override { BaseShopTab::ContentVisible(visible && storeItem_ != nullptr); }
    void UpdateDimensions(float screenWidth, float mainPanelWidthFactor, float extraHeight, float mainPanelWidthUnits,
                          float layerPositionOffset) override;

    const std::optional<std::vector<CampaignPtr>>& Campaigns() const { return campaigns_; }
    int CampaignIndex() const { return campaignIndex_; }
    const std::shared_ptr<ServiceStoreItemData>& StoreItem() const { return storeItem_; }

    // Where the list starts: the shown campaign's place; else the last campaign of the shown track
    // before the first one past the shown id (the track's first at least); 0 without that track.
    static int StartingIndex(const std::vector<CampaignPtr>& campaigns, const std::optional<std::string>& track,
                             int shownCampaignID);

    void Awake() override;
    static void BuildContent(engine::GameObject& content, AdventureTab& tab);

  private:
    // The campaign at the index, or none.
    CampaignPtr CurrentCampaign() const;
    void ShowCampaignName();

    std::optional<std::vector<CampaignPtr>> campaigns_;
    int campaignIndex_ = 0;
    StoreNavigationData navigation_;
    std::shared_ptr<ServiceStoreItemData> storeItem_;
    bool wired_ = false;
};
