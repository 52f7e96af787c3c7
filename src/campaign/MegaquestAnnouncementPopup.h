#pragma once
// The season announcement of a mega quest: its headline rewards, what the pass holds, its price
// and the time left, with the pass's purchase prompt behind the buy and info buttons.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceMegaQuestData.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class MegaQuestChaseRewardsView;
class ServiceStoreItemData;

class MegaquestAnnouncementView : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _buyButton;
    engine::Handle<engine::GameObject> _infoButton;
    std::vector<engine::Handle<engine::Label>> _costDisplays;
    engine::Handle<engine::Label> _ticker;
    // The pass's contents as a list of items, one row each: icon, name and quantity.
    engine::Handle<engine::GameObject> _contentScroller;
    static constexpr float kContentRowHeight = 0.55f;
    engine::Handle<MegaQuestChaseRewardsView> _topRewardsView;

    void Init(std::shared_ptr<ServiceStoreItemData> storeItem, StoreNavigationData navigation,
              const ServiceMegaQuestData& megaQuest);
    void OpenStoreItemView();
    void Update() override;
    // The countdown's text for the seconds left.
    static std::string TickerText(std::int64_t secondsLeft);

  private:
    void DrawTicker();
    void FillContents();
    std::shared_ptr<ServiceStoreItemData> _storeItemData;
    StoreNavigationData _navigationData;
    std::int64_t _endTime = 0;
    std::int64_t _drawnLeft = -1;
};

class MegaquestAnnouncementPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MegaquestAnnouncementPopup";

    engine::Handle<MegaquestAnnouncementView> _megaquestAnnouncementView;
    engine::Handle<engine::GameObject> _closeButton;

    using Popup::Init;
    MegaquestAnnouncementPopup& Init(std::shared_ptr<ServiceStoreItemData> storeItem,
                                     StoreNavigationData navigation, const ServiceMegaQuestData& megaQuest);

    static void RegisterTemplate();
};
