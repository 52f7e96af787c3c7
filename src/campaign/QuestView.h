#pragma once
// One quest as a row: icon, title, description, progress bar and "n/m" text, the countdown of a
// limited quest, its markers (lock, check mark, unread dialog, "new" badge), the frame of a mega
// quest task, and its rewards as tiles that take turns. The quests popup's rows and part rows use
// it; the mini variant (no frame, no reward tiles) suits a view that is filled again and again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"

class CardView;
class ServiceAchievementData;
class UIProgressBar;

namespace engine {
class SpriteView;
}

class QuestView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Quests/QuestView";
    static constexpr const char* kSubQuestTemplate = "Prefabs/Quests/SubQuestView";
    static constexpr float REWARD_CYCLE_TIME = 2.0f;
    using QuestPtr = std::shared_ptr<ServiceAchievementData>;

    // Reward tile templates; an absent one makes no tile of its kind.
    std::string XPPrefab, SoftCurrencyPrefab, HardCurrencyPrefab, InkPrefab, PackPrefab, CardGenericPrefab,
        CardPrefab, ItemPrefab, MythicFragmentPrefab;
    engine::Handle<engine::SpriteView> Frame;
    engine::Handle<engine::GameObject> SubQuestIndicator;
    engine::Handle<engine::SpriteView> Icon;
    engine::Handle<engine::GameObject> Lock;
    engine::Handle<engine::GameObject> Checkmark;
    engine::Handle<engine::GameObject> HasDialog;
    engine::Handle<engine::Label> TitleText;
    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<engine::Label> TimerText;
    engine::Handle<UIProgressBar> Progress;
    engine::Handle<engine::GameObject> NotificationBadge;
    engine::Handle<engine::GameObject> RewardsPanel;
    engine::Handle<engine::Label> _descriptionText;
    engine::Handle<engine::Label> _progressText;
    engine::Handle<engine::GameObject> _progressBarFrame;
    std::string _dailyQuestFrameSprite{"quest_frame_daily"};
    std::string _weeklyQuestFrameSprite{"quest_frame_weekly"};
    std::string _eliteWeeklyQuestFrameSprite{"quest_frame_elite"};

    // Raised with the tapped reward card.
    engine::UiEvent<CardView*> CardRewardClicked;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void initialize(QuestPtr quest, bool showPreviousProgress);
    // The held quest of that id, without previous progress; nothing when it is not held.
    void initialize(int questID);
    void RefreshNotificationBadge();
    void AnimateProgress();
    void UpdateProgressBar();
    void RefreshCountdownDisplay();
    void SetOnShowInfo(std::function<void(int)> action) { _OnShowInfo = std::move(action); }
    // The row's tap.
    void ShowInfo();

    const QuestPtr& model() const { return questData; }
    int questID = 0;
    float questTimeRemaining = 0;
    // The reward tiles in build order.
    const std::vector<engine::Handle<engine::GameObject>>& Rewards() const { return _rewards; }

    static void RegisterTemplates();

  protected:
    virtual void PostInit(const ServiceAchievementData& quest);
    void RefreshRewards();

    QuestPtr questData;

  private:
    engine::GameObject* Tile(const std::string& prefab, const std::string& text);
    engine::GameObject* CardTile(engine::Handle<engine::GameObject>& kept, int cardID, int foilID, bool isFoil);
    void StartCycle();
    engine::Routine CycleRewards(int generation);

    std::vector<engine::Handle<engine::GameObject>> _rewards;
    engine::Handle<engine::GameObject> _cardGenericReward;
    engine::Handle<engine::GameObject> _cardReward;
    engine::Handle<engine::GameObject> _foilReward;
    std::function<void(int)> _OnShowInfo;
    bool _started = false;
    int _cycleGeneration = 0;
};

class QuestViewMini : public QuestView {
  public:
    static constexpr const char* kTemplate = "Prefabs/Quests/QuestViewMini";

  protected:
    void PostInit(const ServiceAchievementData& quest) override;
};
