#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/home/HomeSceneNeighbours.h"
#include "battle/CombatNeighbours.h"
#include "core/GameManager.h"
#include "rewards/RewardNeighbours.h"

// Hero training and hero squads. Starts at once; the state it owns arrives with the replies it
// reads: the cost of every training level ("training_levels"), every hero's boost table
// ("hero_training_upgrades") and the player's own squad with its bonus totals ("user_hero_squad",
// "user_hero_squad_bonuses"). A running training is one of the player's timed tasks; the manager
// keeps no timer of its own. The squad opens at the configuration's arena level
// ("squad_unlock_rank").
class ServiceDeckCommanderData;
class ServiceHeroTrainingBoostLevelData;
class ServiceHeroTrainingCostData;
class ServiceHeroTrainingData;
class ServiceUserTaskData;
class GameServiceResponse;
class RecordAdBoostResponse;
class HeroSquadResponse;
class ChallengeHeroSquadBonusesResponse;
class ServiceEventData;

class HeroTrainingManager : public GameManager,
                            public IHeroSquadUnlock,
                            public IHomeSquads,
                            public IRewardHeroTraining {
  public:
    template <class T>
    using Callback = std::function<void(T&)>;
    using HeroPtr = std::shared_ptr<ServiceDeckCommanderData>;
    using BoostPtr = std::shared_ptr<ServiceHeroTrainingBoostLevelData>;

    // Why a training cannot start, checked in this order.
    enum class TStartCheck { FullyTrained, TrainingRunning, MissingIngredient, HeroLevelTooLow, Ready };

    // The preference holding the game-clock seconds of the last ad speed-up.
    static constexpr const char* kLastAdSpeedUpKey = "last_ad_speedup_training_time";
    static constexpr const char* kFinishedNotification = "Hero Finished Training!";

    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    bool IsSquadUnlocked() const override;

    // In the server's order; empty until a reply carries "training_levels".
    const std::vector<std::shared_ptr<ServiceHeroTrainingCostData>>& TrainingCosts() const {
        return _trainingCosts;
    }
    // The player's own squad as last sent; none until then.
    const std::optional<std::vector<HeroPtr>>& Heroes() const { return _heroes; }
    const std::vector<std::shared_ptr<ServiceHeroTrainingData>>& HeroBoostLevels() const {
        return _heroBoostLevels;
    }
    const std::vector<BoostPtr>& PlayerBoostTotals() const { return _playerBoostTotals; }

    // The first cost whose ID is the training level; none when no cost has it.
    std::shared_ptr<const ServiceHeroTrainingCostData> GetTrainingReqForLevel(int level) const override;
    // The player's training tasks in the task list's order.
    std::vector<std::shared_ptr<ServiceUserTaskData>> GetCurrentTrainingTasks() const;
    // The squad's record of the leader, else the player's leader record; none without either.
    const ServiceDeckCommanderData* GetCommander(int cardID) const;
    // The squad when held, else the player's leader records.
    std::vector<const ServiceDeckCommanderData*> GetCommanders() const;
    // The player's leader records of the current squad.
    std::vector<const ServiceDeckCommanderData*> GetSquadHeroes() const;
    std::shared_ptr<const ServiceHeroTrainingData> GetBoostLevels(int cardID) const;
    // Each boost id at its highest level reached, where it first appeared; then the highest drop
    // boost reached.
    std::vector<BoostPtr> GetBoostsForLevel(int cardID, int trainingLevel) const;

    // Training rules the screens apply before they ask for a training.
    TStartCheck CheckStartTraining(const ServiceDeckCommanderData& hero) const;
    // Instant training skips ingredients and a running training; it needs the hero's level.
    bool CanInstantTrain(const ServiceDeckCommanderData& hero) const;
    int InstantTrainingCost(const ServiceDeckCommanderData& hero) const;
    // Gems to finish the task now: none while a tutorial runs.
    int FinishNowCost(const ServiceUserTaskData& task, std::int64_t now) const;
    // At most once per UTC day, while the task has time left and the configuration allows it.
    bool IsAdSpeedUpOffered(const ServiceUserTaskData& task, std::int64_t now) const;
    static void RecordAdSpeedUp(std::int64_t now);
    // The out-of-item notice: title, text and the event whose character art it shows (none when no
    // hero-squad event runs: the text then names no event).
    struct OutOfItemNotice {
        std::string title;
        std::string text;
        std::shared_ptr<const ServiceEventData> event;
    };
    OutOfItemNotice OutOfItem(int ingredientID) const;

    // Requests: the reply reaches every manager first, then the callback.
    void StartHeroTraining(int heroCardID, Callback<GameServiceResponse> callback = {});
    void RushHeroTraining(int taskIndex, Callback<GameServiceResponse> callback = {});
    void SpeedUpHeroTrainingAd(int taskIndex, Callback<RecordAdBoostResponse> callback = {});
    void InstantHeroTraining(int heroCardID, Callback<GameServiceResponse> callback = {});
    void CompleteHeroTraining(int taskIndex, Callback<GameServiceResponse> callback = {});
    void UpdateHeroTraining(Callback<GameServiceResponse> callback = {});
    void GetHeroSquad(int targetUserID, Callback<HeroSquadResponse> callback = {});
    void GetHeroSquad(Callback<HeroSquadResponse> callback = {});
    void SetHeroSquad(const std::vector<int>& heroCardIDs, Callback<GameServiceResponse> callback = {});
    void GetChallengeHeroSquadBonuses(int challengeLevel,
                                      Callback<ChallengeHeroSquadBonusesResponse> callback = {});

    // The notice for the end of the first training task; none without one.
    struct FinishedNotice {
        std::string text;
        std::int64_t at = 0;
    };
    std::optional<FinishedNotice> TrainingFinishedNotice() const;

  private:
    void Unregister();
    static int PlayerUserID();

    std::vector<std::shared_ptr<ServiceHeroTrainingCostData>> _trainingCosts;
    std::optional<std::vector<HeroPtr>> _heroes;
    std::vector<std::shared_ptr<ServiceHeroTrainingData>> _heroBoostLevels;
    std::vector<BoostPtr> _playerBoostTotals;
    int _currentSquadID = 1;
};
