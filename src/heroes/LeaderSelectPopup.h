#pragma once
// Choosing the current deck's leader: the leader strip and, for the selected leader, its island,
// show logo, health and skills at a browsable level, token bar and defense card. A chosen unlocked
// leader leads the deck on the client at once; the server hears of it when the popup hides, unless
// the opener switched that off for this opening (the deck editor saves the deck itself).
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "heroes/LeaderList.h"
#include "portraits/HeroXPProgressBar.h"
#include "portraits/LeaderIsland.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"

class LeaderSelectPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaderSelectPopup";
    static constexpr int kPreviewLevel = 10;
    static constexpr float kVictorySeconds = 2.0f;

    engine::Handle<LeaderIsland> Island;
    engine::Handle<engine::SpriteView> Logo;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<engine::Label> HealthText;
    engine::Handle<engine::SpriteView> HealthIcon;
    // Rows with the children "Icon", "Modifier", "IPModifier", "TitleText" and "BodyText".
    std::vector<engine::Handle<engine::GameObject>> Skills;
    engine::Handle<LeaderList> Leaders;
    engine::Handle<engine::GameObject> ItemList;
    engine::Handle<engine::GameObject> DefenseCard;
    engine::Handle<HeroXPProgressBar> XPProgress;
    engine::Handle<engine::GameObject> PreviousLevelButton;
    engine::Handle<engine::GameObject> NextLevelButton;
    // Shown for a leader that can be bought: its cost, and the tap that buys it.
    engine::Handle<engine::GameObject> BuyButton;
    engine::Handle<engine::Label> BuyCostText;

    bool SaveCommanderOnHide = true;

    LeaderSelectPopup& Init() override;
    void OnShow() override;
    void OnBeforeHide() override;

    void SelectLeader(int index);
    void RefreshSelectedLeader();
    void UpdateLeader();
    void RefreshLeaderStats();
    void NextLevel();
    void PreviousLevel();
    void OnDefenseCardClick();
    // The strip's purchase: the coin check, then "buyHero".
    void Purchase(int index);

    const std::shared_ptr<ServiceCardData>& InitialCardData() const { return _initialCardData; }
    const std::shared_ptr<ServiceCardData>& CardData() const { return _cardData; }
    const std::shared_ptr<ServiceCardData>& PrevLevelCardData() const { return _prevLevelCardData; }
    // Icons pulsed since the popup was made (health icon, skill row icons), for a look at what changed.
    int PulseCount() const { return _pulses; }

    static void RegisterTemplate();

  private:
    void AfterPurchase(int cardID);
    static bool OwnsUnlocked(int cardID);

    std::shared_ptr<ServiceCardData> _initialCardData;
    std::shared_ptr<ServiceCardData> _cardData;
    std::shared_ptr<ServiceCardData> _prevLevelCardData;
    int _pulses = 0;
};
