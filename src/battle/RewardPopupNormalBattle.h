#pragma once
// The rewards of one finished battle, then the choice to leave or to fight the next battle of the
// same kind at once. The results flow awaits that choice; its buttons replace the base popup's.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/UiLabel.h"
#include "rewards/RewardPopup.h"

class ServiceCombatData;

enum class PostBattleAction { Exit = 0, NextBattle = 1 };

class RewardPopupNormalBattle : public RewardPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RewardPopupNormalBattle";

    engine::Handle<engine::GameObject> _exitButton;
    engine::Handle<engine::GameObject> _nextBattleContainer;
    std::vector<engine::Handle<engine::Label>> _exitTexts;

    using RewardPopup::Init;
    RewardPopupNormalBattle& Init(RewardPtr rewardData);
    void ShowButtons() override;
    // Completes when the popup hides: the button taken, Exit when it hid without one.
    engine::Task<PostBattleAction> WaitForResult();

    // Whether the battle's kind allows another battle at once.
    static bool NextBattlePossible(const ServiceCombatData& combatData);

    static void RegisterTemplate();
};
