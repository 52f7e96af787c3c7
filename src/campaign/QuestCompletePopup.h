#pragma once
// The popup that claims one finished quest: it sends the claim as soon as it has shown and, once
// the reply is in, lets the player open the reward crate (or, when claiming without presentation,
// hides at once). The quest manager shows one of these per finished quest and waits for its
// after-rewards action.
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class CompleteAchievementResponse;
class ServiceAchievementData;
class ServiceRewardData;
class QuestView;

class QuestCompletePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/QuestCompletePopup";
    using QuestPtr = std::shared_ptr<ServiceAchievementData>;

    // The quest's row, showing its progress against the previous checkpoint; its title and
    // progress text.
    engine::Handle<QuestView> Quest;
    engine::Handle<engine::Label> QuestName;
    engine::Handle<engine::Label> QuestProgress;
    engine::Handle<engine::GameObject> Contents;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> RewardBox;
    // Full-screen: the player's tap that closes the popup, taken once it may close.
    engine::Handle<engine::Button> TapArea;

    using Popup::Init;
    QuestCompletePopup& Init(QuestPtr quest, bool autoComplete);
    // Runs once the quest's turn is over: after the reward popup has closed, or when the popup
    // hides after a failed claim or a claim without presentation.
    void setOnAfterRewards(std::function<void()> action) { _onAfterRewards = std::move(action); }

    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    // A tap on the popup: closes it (opening the rewards) once it may close.
    void OnTap();

    const QuestPtr& questData() const { return _questData; }
    bool AutoComplete() const { return _autoComplete; }
    bool HasClickedBox() const { return _hasClickedBox; }
    bool ClaimAnswered() const { return _claimed; }
    // The rewards the claim granted; none before a successful reply.
    const std::shared_ptr<ServiceRewardData>& Rewards() const { return _rewards; }

    // The rewards of a successful claim: the reply's own, else the quest's reward with one level-1
    // card for every new card the reply names.
    static std::shared_ptr<ServiceRewardData> ClaimedRewards(const ServiceAchievementData& quest,
                                                             const CompleteAchievementResponse& reply);

    static void RegisterTemplate();

  private:
    static void OnClaimReply(engine::Handle<QuestCompletePopup> self, CompleteAchievementResponse& reply);
    void Claimed(bool result, std::shared_ptr<ServiceRewardData> rewards);
    void OpenRewards();
    void AfterRewards();
    engine::Routine CrateRoutine();

    QuestPtr _questData;
    std::function<void()> _onAfterRewards;
    std::shared_ptr<ServiceRewardData> _rewards;
    bool _hasClickedBox = false;
    bool _autoComplete = false;
    bool _claimed = false;
};
