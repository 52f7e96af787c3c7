#pragma once
// The mega quest's current milestone: its title, the quest points against the milestone's
// requirement, the regular and premium rewards (or the repeatable reward after the last
// milestone), the premium lock or glow, the claim marker, the quest's remaining time and the tier
// offer. Heads the mega quest track and shows under a reward carousel once quest points arrive.
// The points meter is the two-bar bar the reward popup animates.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "records/ServiceMegaQuestData.h"
#include "ui/LayoutDisplayList.h"
#include "ui/StoreNavigationData.h"
#include "ui/UIProgressBar.h"

class CardView;
class ItemView;
class MegaQuestTierPurchase;

namespace engine {
class LayoutContainer;
class SpriteView;
}  // namespace engine

class MegaQuestMilestone : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/MegaQuest/MegaQuestMilestone";
    static constexpr const char* kPremiumLockNavigation = "mega_quest_milestone_header";

    // One reward's parts: its container, item view, card view and description.
    struct RewardParts {
        engine::Handle<engine::GameObject> Container;
        engine::Handle<ItemView> Item;
        engine::Handle<CardView> Card;
        engine::Handle<engine::Label> Description;
    };

    engine::Handle<engine::Label> _milestoneText;
    engine::Handle<ItemView> _pointsItemView;
    engine::Handle<UIProgressBar> _progressBar;
    engine::Handle<engine::Label> _pointsText;
    std::vector<engine::Handle<engine::Label>> _timerTexts;
    engine::Handle<engine::GameObject> _longTimerFrame;
    engine::Handle<engine::GameObject> _shortTimerFrame;
    engine::Handle<engine::GameObject> _claimText;
    std::string _claimableSprite;
    std::string _unclaimableSprite;
    engine::Handle<engine::SpriteView> _frame;
    engine::Handle<engine::GameObject> _notification;
    engine::Handle<engine::GameObject> _regularRewardPosition;
    engine::Handle<engine::GameObject> _premiumRewardPosition;
    engine::Handle<engine::GameObject> _singleRewardPosition;
    engine::Handle<engine::GameObject> _premiumRewardGlow;
    engine::Handle<engine::GameObject> _premiumRewardLock;
    engine::Handle<engine::Button> _premiumLockButton;
    engine::Handle<UIProgressBar> _progressBarPurchasable;
    engine::Handle<MegaQuestTierPurchase> _tierPurchase;
    RewardParts _regular;
    RewardParts _premium;
    RewardParts _repeatable;

    // Raised by OnTap; the quests popup listens to it.
    engine::UiEvent<> OnPressed;

    void Awake() override;
    // Fills the panel; none hides the title and the rewards.
    void Populate(const ServiceMegaQuestData* megaQuest);
    void OnTap() { OnPressed.Invoke(); }
    void OnRegularCardTap();
    void OnPremiumCardTap();
    // Offers the premium pass unless it is held.
    void OnUnlockPremiumTap(const StoreNavigationData& navigation);
    engine::LayoutContainer* Layout();

    const ServiceMegaQuestData* QuestData() const { return _hasQuest ? &_questData : nullptr; }
    std::int64_t RemainingSeconds() const { return _remaining; }
    bool TimerRunning() const { return _timer.IsRunning(); }
    bool ClaimMarkerShown() const { return _claimMarker; }
    // Whether the tier offer was found offered by the last Populate.
    bool TierOffered() const { return _tierOffered; }

    static void RegisterTemplate();
    // The card of a milestone in a card view; an id the catalogue lacks is logged and changes nothing.
    static void ShowCard(CardView& card, const ServiceMegaQuestMilestoneData& milestone);
    // The card detail popup of the milestone's card (mastery 0), from the tapped card view.
    static void OpenCardInfo(const ServiceMegaQuestMilestoneData& milestone, CardView* source);
    void SetData(const ServiceMegaQuestData& megaQuest) { Populate(&megaQuest); }

  private:
    enum class Anchor { Regular, Premium, Single };
    // Shows the milestone's reward in the parts at the anchor; whether it has one.
    bool ShowReward(RewardParts& parts, const ServiceMegaQuestMilestoneData* milestone, Anchor anchor);
    void FillPointsBar();
    void Hide(RewardParts& parts);
    void ShowTimer();
    engine::Routine TimerRoutine();

    ServiceMegaQuestData _questData;
    bool _hasQuest = false;
    std::optional<ServiceMegaQuestMilestoneData> _currentRegular;
    std::optional<ServiceMegaQuestMilestoneData> _currentPremium;
    std::int64_t _remaining = 0;
    engine::RoutineHandle _timer;
    bool _claimMarker = false;
    bool _tierOffered = false;
    engine::Handle<engine::LayoutContainer> _layout;
    bool _layoutLooked = false;
};

// A list of panels, one per mega quest.
class MegaQuestMilestoneList : public LayoutDisplayList<MegaQuestMilestone, ServiceMegaQuestData> {};

// The points meter the reward popup fills when quest points arrive: a secondary bar that rises
// first and a primary bar that follows.
class MegaQuestMilestoneProgressBar : public engine::Component {
  public:
    static constexpr float START_ANIMATION_DELAY = 0.25f;
    static constexpr float PRIMARY_BAR_ANIMATION_DELAY = 0.25f;

    engine::Handle<engine::Label> _pointsText;
    engine::Handle<UIProgressBar> _progressBarPrimary;
    engine::Handle<UIProgressBar> _progressBarSecondary;

    // Reads the player's quest points and the milestone's requirement.
    void Init();
    // Shows the final points at once.
    void SetPoints();
    // Shows the points rising by the added amount: the secondary bar, then the primary one.
    engine::Routine AnimateRoutine(int addedPoints);
    bool ProgressBarFull() const;
    int points() const { return _points; }
    int maximum() const { return _maximum; }

  private:
    void Show(int points);

    int _points = 0;
    int _maximum = 0;
};
