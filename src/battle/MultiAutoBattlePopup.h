#pragma once
// Auto-battles one source many times in a row: the player picks a count on a slider (1 to the
// caller's maximum) and confirms; the popup hides and the run goes on on the popup manager (it
// stops when the screen changes): batches of the configuration's "multiautobattles_per_call", one
// request at a time behind a progress popup, then, when a batch succeeded, what the variant shows.
// The variants send the batch request and decide what comes before, between and after.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "battle/AutoBattleNeighbours.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceAssetPrefabData.h"
#include "ui/Popup.h"

class AutoBattleResponse;
class ServiceCombatData;
class ServiceEventData;
class SliderBar;

class MultiAutoBattlePopup : public Popup {
  public:
    using CombatDataList = std::vector<std::shared_ptr<const ServiceCombatData>>;

    engine::Handle<engine::SpriteView> Icon;
    engine::Handle<engine::Label> BattlesText;
    engine::Handle<engine::Label> BattlesCounterText;
    engine::Handle<engine::Label> InfoText;
    engine::Handle<engine::Label> EnergyText;
    engine::Handle<engine::Label> TitleText;
    std::vector<engine::Handle<engine::Label>> ActionTexts;
    engine::Handle<SliderBar> Slider;
    engine::Handle<AssetPrefab> IconHolder;

    using Popup::Init;
    // The icon is a sprite of that name.
    MultiAutoBattlePopup& Init(const std::string& iconSpriteName, int energyAmount, int maximum);
    // The icon is an asset; once it has loaded it takes the sprite's place.
    MultiAutoBattlePopup& Init(const std::optional<ServiceAssetPrefabData>& icon, int energyAmount,
                               int maximum);
    MultiAutoBattlePopup& Init(int energyAmount, int maximum);

    void UpdateBattles(int battles);
    // The confirm button: hides the popup and hands the run to the popup manager.
    void OnConfirm();
    // The batch loop.
    engine::Routine ProcessBattles();

    int BattleCount() const { return battleCount_; }
    int MaxBattles() const { return maxBattles_; }

    // The layout the three popups' object templates share.
    static void BuildTemplate(engine::GameObject& root, MultiAutoBattlePopup& popup);

  protected:
    // The whole run; it runs ProcessBattles.
    virtual engine::Routine StartBattling() = 0;
    // Sends one batch and ends once its request has.
    virtual engine::Routine Battle(int batchSize, int played, AutoBattleCallback callback) = 0;
    // After each accepted batch; one frame here.
    virtual engine::Routine AfterABattle(std::shared_ptr<AutoBattleResponse> response);
    // Once after the loop, when at least one batch was accepted.
    virtual engine::Routine AfterBattling(CombatDataList combatDataList) = 0;

    // The number of battles the next batch sends.
    int BatchBattles(int batchSize, int played) const;

  private:
    engine::Routine Run();

    int battleCount_ = 0;
    int maxBattles_ = 0;
    bool confirmed_ = false;
    int sliderListener_ = 0;
};

// A mission of the campaign, opened by the mission popup.
class AdventureMultiAutoBattlePopup : public MultiAutoBattlePopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AdventureMultiAutoBattlePopup";

    // Each is run to its end, in order, between the results and the completed quests.
    std::vector<std::function<engine::Routine()>> OnBeforeAchievements;
    // The mission the map opens next: the one the run unlocked, else the one fought.
    engine::UiEvent<int> OnFinished;

    using MultiAutoBattlePopup::Init;
    AdventureMultiAutoBattlePopup& Init(int missionID, const std::string& iconSpriteName, int energyAmount,
                                        int maximum, Popup* parentPopup);

    int MissionID() const { return missionID_; }

    static void RegisterTemplate();

  protected:
    engine::Routine StartBattling() override;
    engine::Routine Battle(int batchSize, int played, AutoBattleCallback callback) override;
    engine::Routine AfterBattling(CombatDataList combatDataList) override;

  private:
    int missionID_ = 0;
    engine::Handle<Popup> parentPopup_;
    // What the mission manager held as unlocked before the run: news the map had not shown yet.
    int unlockedBeforeRun_ = 0;
};

// An event challenge, opened by the event details popup.
class EventMultiAutoBattlePopup : public MultiAutoBattlePopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EventMultiAutoBattlePopup";

    using MultiAutoBattlePopup::Init;
    EventMultiAutoBattlePopup& Init(std::shared_ptr<const ServiceEventData> event, int challengeLevel,
                                    const std::optional<ServiceAssetPrefabData>& icon, int energyAmount,
                                    int maximum);
    EventMultiAutoBattlePopup& Init(std::shared_ptr<const ServiceEventData> event, int challengeLevel,
                                    const std::string& iconSpriteName, int energyAmount, int maximum);

    const std::shared_ptr<const ServiceEventData>& Event() const { return event_; }
    int LevelSent() const { return levelSent_; }
    bool LevelIsMaxed() const { return levelIsMaxed_; }

    static void RegisterTemplate();

  protected:
    engine::Routine StartBattling() override;
    engine::Routine Battle(int batchSize, int played, AutoBattleCallback callback) override;
    engine::Routine AfterABattle(std::shared_ptr<AutoBattleResponse> response) override;
    engine::Routine AfterBattling(CombatDataList combatDataList) override;

  private:
    std::shared_ptr<const ServiceEventData> event_;
    int challengeLevel_ = 0;
    bool levelIsMaxed_ = false;
    int levelSent_ = 0;
};

// The arena, opened by the arena screen.
class PVPMultiAutoBattlePopup : public MultiAutoBattlePopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PVPMultiAutoBattlePopup";

    // Raised when the run is over, whether a batch succeeded or not.
    engine::UiEvent<> OnAfterBattling;

    static void RegisterTemplate();

  protected:
    engine::Routine StartBattling() override;
    engine::Routine Battle(int batchSize, int played, AutoBattleCallback callback) override;
    engine::Routine AfterBattling(CombatDataList combatDataList) override;
};
