#pragma once
// The siege screen ("GuildSiegeScreen"): the current siege by phase, role and participation: the
// join button or the officers' waiting text during opt-in, the guild's and the rival's islands,
// the attack energy, the defense deck and island choice, the rankings tabs and the result. It asks
// for the status whenever the phase changes (checked once a second, never under an open popup) and
// redraws on every status or history update.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "guild/GuildSiegeManager.h"

class GuildSiegeIsland;
class GuildSiegeIslandPopup;
class GuildSiegeMatchDisplay;
class GuildSiegeRankingsPanel;
class GuildSiegeVictoryDefeat;
class Popup;
class ServiceEventData;
class ServiceSiegeStatusData;
class UIProgressBar;

class GuildSiegeSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "GuildSiegeScreen";
    static constexpr int kSiegeTutorial = 760;
    // Popups of other features, loaded by name through the popup layer.
    static constexpr const char* kEventInfoPopup = "Prefabs/Popups/EventInfoPopup";
    static constexpr const char* kDeckSelectPopup = "Prefabs/Popups/DeckSelectPopup";
    static constexpr const char* kIntroPopup = "Prefabs/Popups/GuildSiegeIntroPopup";

    engine::Handle<GuildSiegeMatchDisplay> CurrentMatchDisplay;
    engine::Handle<GuildSiegeVictoryDefeat> VictoryDefeat;
    engine::Handle<engine::GameObject> PlayerIslandsContainer;
    engine::Handle<engine::GameObject> OpponentIslandsContainer;
    std::vector<engine::Handle<GuildSiegeIsland>> PlayerIslands;
    std::vector<engine::Handle<GuildSiegeIsland>> OpponentIslands;
    engine::Handle<engine::GameObject> OpponentWaitingText;
    engine::Handle<engine::GameObject> OfficerWaitingText;
    engine::Handle<engine::GameObject> JoinPic;
    engine::Handle<engine::GameObject> PopupButtons;
    engine::Handle<engine::GameObject> PlayerRankingsTab;
    engine::Handle<engine::GameObject> OpponentRankingsTab;
    engine::Handle<UIProgressBar> EnergyBar;
    engine::Handle<engine::GameObject> JoinButton;
    engine::Handle<engine::GameObject> ChangeButton;
    engine::Handle<engine::GameObject> DeckButton;
    engine::Handle<engine::Label> PlayerGuildName;
    engine::Handle<engine::Label> OppGuildName;
    engine::Handle<engine::SpriteView> PlayerGuildFlag;
    engine::Handle<engine::SpriteView> OppGuildFlag;
    engine::Handle<GuildSiegeRankingsPanel> PlayerRankingsPanel;
    engine::Handle<GuildSiegeRankingsPanel> OpponentRankingsPanel;

    // Opens the event details popup on the siege event at that tab (Rankings 1, Rewards 4) and
    // returns it; the details popup lives above this folder, so the composition root installs it.
    using InfoPopupOpener = std::function<Popup*(std::shared_ptr<const ServiceEventData> event, int tab)>;
    static void SetInfoPopupOpener(InfoPopupOpener opener);

    void Awake() override;
    void Start() override;

    void OnGuildSiegeStatusUpdated();
    void OnOptInClick();
    void OnIslandClick(GuildSiegeIsland& island);
    void ShowIslandSelectPopup();
    void ShowSelectDeckPopup();
    void ShowHistoryPopup();
    void ShowRewardsPopup();
    void ShowEventPopup();
    void ShowMatchRankings();
    void ShowOpponentMatchRankings();
    void ShowSiegeTutorial();
    void GoBack();
    void RefreshSiegeStatus();
    // The deck popup has hidden with this deck chosen.
    void OnDeckChosen(int selectedDeckID);
    // One check of the phase watch: refreshes when the phase changed and no popup is open.
    void CheckPhase();

    TSiegePhase eventPhase() const { return _eventPhase; }
    GuildSiegeIslandPopup* islandPopup() const { return _islandPopup.get(); }
    Popup* rankingsPopup() const { return _rankingsPopup.get(); }
    Popup* infoPopup() const { return _infoPopup.get(); }
    bool historyUpdated() const { return _historyUpdated; }
    int refreshCount() const { return refreshes_; }

  private:
    void TransitionIn();
    engine::Routine PhaseWatch();
    engine::Routine RefreshRoutine();
    void HideAll();
    void ShowMatchRankings(bool opponent);
    void ShowInfoPopup(int tab);
    void OnTutorialAction(const std::string& name);

    std::shared_ptr<const ServiceEventData> _eventData;
    std::shared_ptr<const ServiceSiegeStatusData> _siegeData;
    TSiegePhase _eventPhase = TSiegePhase::None;
    engine::Handle<GuildSiegeIslandPopup> _islandPopup;
    engine::Handle<Popup> _rankingsPopup;
    engine::Handle<Popup> _infoPopup;
    bool _historyUpdated = false;
    bool watching_ = false;
    int refreshes_ = 0;
};

namespace GuildSiegeScene {
// The scene and the templates of the siege's popups and rows.
void RegisterScene();
void RegisterTemplates();
}  // namespace GuildSiegeScene
