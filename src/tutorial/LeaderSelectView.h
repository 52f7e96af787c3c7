#pragma once
// The new player's choice of a starter pack: the packs of the last "init" as leader buttons in a
// row, the chosen one's inspector, and the confirmation that sends the choice and lets the intro
// tutorial go on ("leaderSelected"). Development and staging builds also offer a skip of all
// tutorials and show the player's id.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiToggle.h"

class LeaderSelectButton;
class ServiceStarterPackData;
class SetTutorialPackResponse;
class StartingDeckInspector;

class LeaderSelectView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Tutorial/LeaderSelect";
    static constexpr const char* kFrameBlue = "leaderCard_hud_frame_blue";
    static constexpr const char* kFrameYellow = "leaderCard_hud_frame_yellow";
    static constexpr float kStartX = -15;

    using StarterPacks = std::vector<std::shared_ptr<const ServiceStarterPackData>>;
    // The starter packs of the last "init", installed by the composition root.
    using StarterPackSource = std::function<StarterPacks()>;
    static void SetStarterPackSource(StarterPackSource source);
    static StarterPacks CurrentStarterPacks();
    // The leader's card id of a pack; 0 when empty or not a number.
    static int LeaderCardID(const ServiceStarterPackData& pack);
    // Whether this build offers the skip and shows the player's id.
    static bool DevelopmentBuild();
    static void SetDevelopmentBuildOverride(std::function<bool()> isDevelopment);

    std::vector<engine::Handle<LeaderSelectButton>> _leaders;
    engine::Handle<engine::GameObject> _container;
    engine::Handle<engine::GameObject> SkipButton;
    engine::Handle<engine::Toggle> CoppaUserToggle;
    engine::Handle<engine::GameObject> QorvButton;
    engine::Handle<engine::GameObject> _scrollbar;
    bool _shouldDisplayScrollbar = false;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<StartingDeckInspector> startingDeckInspector;
    engine::Handle<engine::Label> PlayerID;
    engine::Handle<engine::GameObject> LeadersRow;
    engine::Handle<engine::Button> ConfirmButton;
    StarterPacks starterPacks;
    int selectedLeaderIndex = -1;
    int selectedLeaderId = -1;

    void Start() override { Build(); }
    void Show();
    void OnLeaderClick(LeaderSelectButton& button);
    void DeselectLeader();
    void ConfirmAndClose();
    void ConfirmAndSkip();
    void ShowQorvPopup();
    bool Responded() const { return responded_; }

  private:
    void Build();
    void OnStarterPackReply(SetTutorialPackResponse& response);
    void OnSlideOutEnded();
    static bool DeckPreviewEnabled();

    bool built_ = false;
    bool responded_ = false;
    bool confirmed_ = false;
};
