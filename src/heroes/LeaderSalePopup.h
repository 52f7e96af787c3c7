#pragma once
// A store offer that sells a leader: the leader on its island (or the offer's own art), its show
// logo, the offer's description, health and skills at a browsable level from the highest, the
// token bar, the defense card and the price. The buy action belongs to the opener; a locked offer
// shows its lock message, and then the buy button only repeats it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "heroes/LeaderStatRows.h"
#include "portraits/HeroXPProgressBar.h"
#include "portraits/LeaderIsland.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class OfferStyleSkinner;
class ServiceStoreItemData;
class ShopCostDisplay;

class LeaderSalePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaderSalePopup";
    static constexpr float kVictorySeconds = 2.0f;

    engine::Handle<LeaderIsland> Island;
    engine::Handle<engine::GameObject> IslandContainer;
    engine::Handle<engine::GameObject> Details;
    engine::Handle<engine::SpriteView> Logo;
    engine::Handle<engine::Label> Description;
    engine::Handle<engine::GameObject> Level;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<engine::Label> HealthText;
    engine::Handle<engine::SpriteView> HealthIcon;
    std::vector<engine::Handle<engine::GameObject>> Skills;
    engine::Handle<engine::GameObject> DefenseCard;
    engine::Handle<HeroXPProgressBar> XPProgress;
    engine::Handle<engine::GameObject> PreviousLevelButton;
    engine::Handle<engine::GameObject> NextLevelButton;
    std::vector<engine::Handle<ShopCostDisplay>> CostDisplays;
    engine::Handle<OfferStyleSkinner> OfferStyleSkin;

    bool ShowLogo = true;
    bool ShowDescription = true;
    bool ShowLevel = true;
    bool ShowSkills = true;
    bool ShowTaunt = false;

    std::function<void(const std::shared_ptr<ServiceStoreItemData>&)> OnBuyClick;

    using Popup::Init;
    LeaderSalePopup& Init(StoreNavigationData navigation, const ServiceCardData& leader,
                          std::shared_ptr<ServiceStoreItemData> storeItem, std::string lockedMessage);
    void Refresh();
    void NextLevel();
    void PreviousLevel();
    void OnDefenseCardClick();
    void OnIslandClick();
    void BuyClicked();
    void OnHide() override;

    const std::shared_ptr<ServiceCardData>& CardData() const { return _cardData; }
    const std::shared_ptr<ServiceCardData>& PrevLevelCardData() const { return _prevLevelCardData; }
    int PulseCount() const { return _pulses; }

    static void RegisterTemplate();

  private:
    void Browse(int level);

    std::shared_ptr<ServiceCardData> _initialCardData;
    std::shared_ptr<ServiceCardData> _cardData;
    std::shared_ptr<ServiceCardData> _prevLevelCardData;
    std::shared_ptr<ServiceStoreItemData> _storeItem;
    std::string _lockedMessage;
    StoreNavigationData _navigationData;
    int _pulses = 0;
};
