#pragma once
// What happens in a battle turn by turn: statuses at the start and end, draws, plays and the skill
// actions that resolve with their blocks and status changes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceCombatStatusData.h"

class ServiceCombatBlockData : public VyxCore::Data::ServiceData {
  public:
    static constexpr std::string_view SKILL_ARMORED = "armored";

    int CardUID = 0;
    std::string SkillID;
    int Value = 0;

    ServiceCombatBlockData() = default;
    explicit ServiceCombatBlockData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    ServiceCombatBlockData(int cardUID, std::string skillID, int value)
        : CardUID(cardUID), SkillID(std::move(skillID)), Value(value) {}

    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
    std::string ToString() const;
};

class ServiceCombatDrawData : public VyxCore::Data::ServiceData {
  public:
    int CardUID = 0;

    ServiceCombatDrawData() = default;
    explicit ServiceCombatDrawData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // The element is the card uid itself, a number or a numeric text.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
    std::string ToString() const;
};

class ServiceCombatPlayData : public VyxCore::Data::ServiceData {
  public:
    // The combo card for a combo.
    int CardUID = 0;
    int Card1UID = 0;
    int Card2UID = 0;
    int FieldOrder = -1;
    // 0 or more replaces the played card's wait.
    int Cooldown = -1;
    std::vector<ServiceCombatStatusData> Status;

    ServiceCombatPlayData() = default;
    explicit ServiceCombatPlayData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    bool HasStatus(std::string_view status_id) const;
    int GetStatusValue(std::string_view status_id, int def = 0) const;
    std::string StatusText() const;
    std::string ToString() const;
};

class ServiceCombatActionData : public VyxCore::Data::ServiceData {
  public:
    int CardUID = 0;
    // "0" is a plain attack.
    std::string SkillID = "0";
    std::vector<int> Targets;
    int Value = 0;
    std::vector<ServiceCombatStatusData> Status;
    std::vector<ServiceCombatBlockData> Block;
    bool Instant = false;
    int Trample = 0;
    // The leader trample hits: -1 for a card of uid 100 or more, -2 otherwise.
    int TrampleCardUID = 0;
    std::optional<std::string> Message;
    // Above 0 marks a quest-progress action.
    int QuestID = 0;

    ServiceCombatActionData() = default;
    explicit ServiceCombatActionData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    bool HasCardStatus(int cardUID) const;
    const ServiceCombatStatusData* CardStatus(int cardUID, std::string_view flag) const;
    bool HasCardBlock(int cardUID) const;
    const ServiceCombatBlockData* CardBlock(int cardUID, std::string_view skillID) const;
    std::string StatusText() const;
    std::string BlockText() const;
    std::string TargetText() const;
    std::string ToString() const;
};

class ServiceCombatUpkeepData : public ServiceCombatActionData {
  public:
    ServiceCombatUpkeepData() = default;
    explicit ServiceCombatUpkeepData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
};

class ServiceCombatTurnData : public VyxCore::Data::ServiceData {
  public:
    // The member key under which the turn stands.
    int Turn = 0;
    std::vector<ServiceCombatStatusData> BeginData;
    std::vector<ServiceCombatUpkeepData> UpkeepData;
    std::vector<ServiceCombatDrawData> Draws;
    std::vector<ServiceCombatPlayData> Plays;
    std::vector<ServiceCombatActionData> Actions;
    std::vector<ServiceCombatStatusData> EndData;
    std::vector<int> AttackRemovals;
    std::vector<int> DefendRemovals;
    // Set by the battle record on its last turn.
    bool OutcomeWin = false;
    bool OutcomeLoss = false;

    ServiceCombatTurnData() = default;
    explicit ServiceCombatTurnData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    bool HasBeginData() const { return !BeginData.empty(); }
    bool HasUpkeepData() const { return !UpkeepData.empty(); }
    bool HasDraws() const { return !Draws.empty(); }
    bool HasPlays() const { return !Plays.empty(); }
    bool HasActions() const { return !Actions.empty(); }
    bool HasEndData() const { return !EndData.empty(); }
    bool HasOutcome() const { return OutcomeWin || OutcomeLoss; }
    std::string ToString() const;
};
