#pragma once
// The hero-squad bonuses of a battle: the player's squad beside the challenge's opponent squad,
// each side filled from its own request on the first showing and kept for the battle. Only the
// player's side shows a drop bonus.
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "heroes/HeroSquadInfoPopup.h"
#include "ui/Popup.h"

class HeroSquadBattlePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/HeroSquadBattlePopup";

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> PlayerNameText;
    engine::Handle<engine::Label> OpponentNameText;
    herosquadpopups::BonusColumn Player;
    herosquadpopups::BonusColumn Opponent;

    using Popup::Init;
    HeroSquadBattlePopup& Init(const std::string& opponentName, int challengeLevel);
    int ChallengeLevel() const { return _level; }
    void OnAfterShow() override;
    void ShowPlayerItemDropBonusTooltip();
    const std::string& playerTooltipText() const { return _playerItemDropBonusTooltipText; }

    static void RegisterTemplate();

  private:
    std::vector<std::shared_ptr<ServiceHeroTrainingBoostLevelData>> _opponentBonuses;
    bool _opponentInitialized = false;
    std::vector<std::shared_ptr<ServiceDeckCommanderData>> _playerCommanders;
    std::shared_ptr<ServiceHeroTrainingBoostLevelData> _playerTotalDropBonus;
    std::string _playerItemDropBonusTooltipText;
    bool _playerInitialized = false;
    int _level = 0;
};
