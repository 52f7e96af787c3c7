#pragma once
// The arena's league window in its least form: three tabs (Milestones, Rankings and the
// top-league promotion), each a panel of its own, and the claim of the top-league season rewards.
#include <array>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

enum class PvpLeaderboardTab { Milestones = 0, Rankings = 1, SFCSeasonsRankUp = 2 };

class PvPLeaderboardPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PvPLeaderboardPopup";
    static constexpr int kTabs = 3;

    // The group of tab buttons; the buttons and their panels, indexed by tab.
    engine::Handle<engine::GameObject> _tabGroup;
    std::array<engine::Handle<engine::GameObject>, kTabs> _tabs;
    std::array<engine::Handle<engine::GameObject>, kTabs> _panels;
    engine::Handle<engine::GameObject> _closeButton;
    engine::Handle<engine::Label> _rankText;
    // On the promotion tab while season rewards wait.
    engine::Handle<engine::GameObject> _claimRewardButton;

    using Popup::Init;
    // Refresh true redraws from the arena manager; false only prepares the popup once.
    PvPLeaderboardPopup& Init(bool refresh);
    // Selects and shows a tab; nothing when its button is inactive or the tab is unknown.
    void ShowTab(int tab);
    int SelectedTab() const { return selected_; }
    // Claims the season rewards of the player's best rank, then shows what came.
    void ClaimRewards();

    static void RegisterTemplate();

  private:
    int selected_ = -1;
};
