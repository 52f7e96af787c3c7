#pragma once
// The running combo mastery: the combo at its level beside the combo at the next one with the
// changed stats lit, the new level and its boost, the countdown, the finish-now price and the row
// of mastery speed-up items. Finishing with gems and the all-combos button are the host's.
#include <functional>

#include "heroes/ResearchProgressPopup.h"

class MasteryProgressPopup : public ResearchProgressPopupBase {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MasteryProgressPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";

    engine::Handle<engine::Label> MasteryText;
    engine::Handle<engine::Label> BoostText;
    engine::Handle<engine::GameObject> _info;
    engine::Handle<engine::GameObject> _infoWithBoostPos;
    engine::Handle<engine::GameObject> _infoWithoutBoostPos;
    std::function<void()> OnAllCombosClicked;

    float masteryTimeRemaining() const { return _masteryTimeRemaining; }
    int finishNowCost() const { return _finishNowCost; }
    CardView* GetCardBeingResearched() const { return Card1.get(); }

    MasteryProgressPopup& Init() override;
    void setOnFinishNow(std::function<void()> action) { _onFinishNow = std::move(action); }
    void OnFinishNow();
    void AllCombosClicked();

    int GetResearchTimeRemaining() override;
    void UseSpeedupItem(int itemId, std::function<void()> callback, int quantity) override;
    void Refresh() override;

    void Update() override;
    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;

  private:
    std::function<void()> _onFinishNow;
    float _masteryTimeRemaining = -1;
    int _finishNowCost = 0;
};
