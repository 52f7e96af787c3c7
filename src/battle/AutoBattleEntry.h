#pragma once
// One row of the auto-battle list: the adventure mission, the arena, or one event challenge. It
// shows the row's energy pool with a refill timer, lets the player pick how many battles to run on
// a slider (every row starts at its maximum), and runs them in batches of the configuration's
// "multiautobattles_per_call", one request at a time behind a progress popup.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceMissionData.h"

class BattlegroundEffectStripView;
class EventPointsDisplay;
class MapNodeView;
class ServiceChallengeData;
class ServiceCombatData;
class ServiceEventData;
class SliderBar;

class AutoBattleEntry : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/AutoBattle/AutoBattleEntry";

    enum class BattleType { NotSet = 0, Adventure = 1, Arena = 2, Event = 3 };

    // What one row runs. Its energy is read from the managers whenever it is asked.
    class Data {
      public:
        void InitForEvent(std::shared_ptr<const ServiceEventData> event);
        // The running top-league season.
        void InitForArena();
        // The mission the player's auto-battle settings remember, else the current mission.
        void InitForAdventure();

        // Adventure: battles the energy pays for (at least one when the mission's energy is
        // there); the others: points of energy.
        int EnergyAvailable() const;
        bool HasReachedEnergyCap() const;
        const std::shared_ptr<const ServiceEventData>& EventData() const { return eventData_; }
        // A copy of the player's record when the row was made.
        const std::optional<ServiceMissionData>& AdventureMissionData() const { return missionData_; }
        BattleType Type() const { return type_; }

      private:
        std::shared_ptr<const ServiceEventData> eventData_;
        std::optional<ServiceMissionData> missionData_;
        BattleType type_ = BattleType::NotSet;
    };

    // What a run hands back: one battle record per batch the server accepted, in order.
    struct Result {
        std::vector<std::shared_ptr<ServiceCombatData>> CombatDataList;
        std::optional<ServiceAssetPrefabData> PointsIconPrefabData;
        std::shared_ptr<const ServiceChallengeData> ChallengeData;
        bool Failed = false;
    };
    using ResultCallback = std::function<void(const Result&)>;

    engine::Handle<AssetPrefab> EntryImage;
    engine::Handle<MapNodeView> BossNode;
    engine::Handle<engine::Label> EventNameText;
    engine::Handle<engine::Label> ChapterNameText;
    // Shown and hidden through its parent object.
    engine::Handle<engine::Label> TimeRemainingText;
    engine::Handle<engine::Label> RefillInText;
    std::vector<engine::Handle<AssetPrefab>> EnergyIconHolders;
    engine::Handle<engine::Label> EnergyCostText;
    engine::Handle<engine::GameObject> EnergyContainer;
    engine::Handle<engine::Label> AdventureEnergyText;
    engine::Handle<engine::GameObject> AdventureEnergyContainer;
    engine::Handle<engine::GameObject> EnergyIconObject;
    engine::Handle<SliderBar> Slider;
    engine::Handle<EventPointsDisplay> PointsDisplay;
    engine::Handle<BattlegroundEffectStripView> BgeStrip;
    engine::Handle<engine::GameObject> Layout;
    float WideNameWidth = 6.0f;
    float ShortNameWidth = 4.0f;

    // Raised when the row's data has gone stale: its event ended, or energy came back to a row
    // that had none. Once per population.
    engine::UiEvent<> OnNeedsRefreshing;

    // Sets every element of the row for the data's type; the battle count starts at the maximum.
    void Populate(const Data& data);
    // The slider's value becomes the battle count.
    void UpdateBattles();
    // Runs the chosen battles; with none chosen it ends at once and calls nothing back. The row's
    // data and count are taken when it starts.
    engine::Routine AutoBattle(ResultCallback callback);

    const Data& RowData() const { return data_; }
    int BattleCount() const { return battleCount_; }
    const std::shared_ptr<const ServiceEventData>& EventData() const { return data_.EventData(); }
    const std::optional<ServiceMissionData>& MissionData() const { return data_.AdventureMissionData(); }

    void Awake() override;
    void Update() override;

    // The row's object template (the list's element), registered once per engine.
    static void RegisterTemplate();

  private:
    void ShowEvent(const ServiceEventData* event, bool isSeason);
    void ShowAdventure();
    void ShowEnergy();
    void UpdateTimeRemaining();
    void UpdateRefill(int available);
    void RaiseNeedsRefreshing();

    Data data_;
    int battleCount_ = 0;
    bool energyEmptyOnPopulate_ = false;
    bool refreshRaised_ = false;
};
