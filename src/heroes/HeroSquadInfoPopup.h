#pragma once
// The squad bonuses popup of the hero squad screen: one entry per bonus of every squad hero, and
// the squad's drop multiplier with its tooltip. The column fills from a squad request on the
// first showing and again only after the screen clears `Initialized`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "ui/Popup.h"

class HeroSquadBonusEntry;
class ServiceDeckCommanderData;
class ServiceHeroTrainingBoostLevelData;

namespace herosquadpopups {

// One column of bonus entries with its loading marker, empty text and drop multiplier.
struct BonusColumn {
    engine::Handle<engine::ScrollArea> BonusScroller;
    engine::Handle<engine::LayoutContainer> BonusContainer;
    engine::Handle<AssetPrefab> ItemDropIcon;
    engine::Handle<engine::Label> ItemDropBonusText;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::Label> NoEntriesText;

    void Clear();
    void HideAll();
    // Entries for every non-drop boost of each hero at its training level, in hero order.
    void Fill(const std::vector<std::shared_ptr<ServiceDeckCommanderData>>& heroes);
    // Entries for the challenge's boosts, each on a level-1 record of its hero.
    void FillOpponent(const std::vector<std::shared_ptr<ServiceHeroTrainingBoostLevelData>>& boosts);
    // The multiplier beside the item's icon, the pair centred.
    void ShowDrop(const ServiceHeroTrainingBoostLevelData& total);
    std::size_t entryCount() const;

  private:
    void Add(const ServiceDeckCommanderData& hero, const ServiceHeroTrainingBoostLevelData& boost);
    void Finish(std::size_t made);
};

// The column's parts under `parent`, centred at x; the drop pair below it when asked.
void BuildColumn(engine::GameObject& parent, BonusColumn& column, float x, bool withDrop,
                 const engine::Component& owner, std::function<void()> onDropTap);

std::string DropTooltip(const ServiceHeroTrainingBoostLevelData& total);
// The first "drop" boost; none without one.
std::shared_ptr<ServiceHeroTrainingBoostLevelData> FirstDrop(
    const std::vector<std::shared_ptr<ServiceHeroTrainingBoostLevelData>>& totals);

}  // namespace herosquadpopups

class HeroSquadInfoPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/HeroSquadInfoPopup";

    herosquadpopups::BonusColumn Column;
    bool Initialized = false;

    HeroSquadInfoPopup& Init() override;
    void OnShow() override;
    void OnAfterShow() override;
    void ShowItemDropBonusTooltip();
    const std::string& tooltipText() const { return _itemDropBonusTooltipText; }
    const std::vector<std::shared_ptr<ServiceDeckCommanderData>>& commanders() const { return _commanders; }

    static void RegisterTemplate();

  private:
    std::vector<std::shared_ptr<ServiceDeckCommanderData>> _commanders;
    std::shared_ptr<ServiceHeroTrainingBoostLevelData> _totalDropBonus;
    std::string _itemDropBonusTooltipText;
};
