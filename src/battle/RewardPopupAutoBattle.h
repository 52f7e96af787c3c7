#pragma once
// The rewards of a run of auto-battles with the line that counts its victories and defeats, an
// exit and a button that opens the run's battle history. The popup stays open on that button;
// only the exit (or a hide) ends it.
#include <optional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "rewards/RewardPopup.h"

class RewardPopupAutoBattle : public RewardPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RewardPopupAutoBattle";

    struct MultiAutoBattleResult {
        int victories = 0;
        int defeats = 0;
    };

    // Raised by the results button.
    engine::UiEvent<> OnResuts;
    engine::Handle<engine::GameObject> _resultsButton;
    engine::Handle<engine::Label> _textMultiAutoBattleResult;
    engine::Handle<engine::GameObject> _exitButton;

    using RewardPopup::Init;
    RewardPopupAutoBattle& Init(RewardList rewardDataList,
                                std::optional<MultiAutoBattleResult> autoBattleResults);
    void ShowButtons() override;
    void OnResultsClicked();

    const std::optional<MultiAutoBattleResult>& Result() const { return _multiAutoBattleResult; }
    // The coloured line for the counts.
    static std::string SummaryText(const MultiAutoBattleResult& result);

    static void RegisterTemplate();

  private:
    std::optional<MultiAutoBattleResult> _multiAutoBattleResult;
};
