#pragma once
// The arena opponent as a popup: name, level plates, what a win pays, the leader token that drops,
// and buttons to fight (through the stamina offer when there is none), to replace the opponent for
// coins, to swap the deck and to see the opponent leader's details.
#include <functional>
#include <memory>
#include <vector>

#include "battle/BoardBadges.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/PVPTierBar.h"
#include "ui/Popup.h"

class LeaderInfoPopup;
class ServiceOpponentData;

class PvPOpponentPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PvPOpponentPopup";
    static constexpr const char* kRefreshSound = "PvP/quobbly_refresh_opponent";
    // Names longer than this show their first kNameKept characters and "...".
    static constexpr std::size_t kNameLongest = 9;
    static constexpr std::size_t kNameKept = 8;
    static constexpr float kLongMove = 7;

    engine::Handle<engine::Label> OpponentNameText;
    engine::Handle<PVPTierBar> OppRankIcons;
    engine::Handle<engine::Label> CoinRewardText;
    engine::Handle<engine::Label> BattlePointsRewardText;
    std::vector<engine::Handle<engine::Label>> RefreshCostTexts;
    engine::Handle<engine::SpriteView> TokenRewardSprite;
    engine::Handle<LeaderIsland> OppIsland;
    engine::Handle<engine::Button> FightButton;
    engine::Handle<engine::Button> RefreshButton;
    engine::Handle<engine::Button> SwapDeckButton;

    std::function<void()> _OnFight;
    std::function<void()> _OnRefresh;
    std::shared_ptr<ServiceOpponentData> Opponent;
    bool _startClicked = false;

    PvPOpponentPopup& Init() override;
    void setOnFight(std::function<void()> action) { _OnFight = std::move(action); }
    void setOnRefresh(std::function<void()> action) { _OnRefresh = std::move(action); }

    void OnFight();
    void OnRefresh();
    void OnSwapDeck();
    void ShowOppLeaderInfoPopup();
    // Draws Opponent.
    void OnOpponentUpdate();
    void OnShow() override;

    // Loaded on first use and kept when it hides.
    LeaderInfoPopup* InfoPopup();

    void Awake() override;

    static void RegisterTemplate();

  private:
    void WireButtons();
    engine::Routine AnimateOpponentUpdate();
    engine::Handle<LeaderInfoPopup> _InfoPopup;
};
