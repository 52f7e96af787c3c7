#pragma once
// One day tile of a login-bonus calendar, or the event calendar's completion tile: the day's
// reward icon and quantity, its day text, its state (unavailable, available, claimed) with the
// state's art and tint, the current-day marker and the claimed check mark. In an interactable
// calendar a tap explains an unavailable day and claims or buys an available one.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceLoginBonusData.h"
#include "records/ServiceLoginBonusRewardData.h"

class BuyLoginBonusResponse;
class CardFragment;
class CardView;
class ItemView;
class LeaderTokenReward;

class DailyLoginReward : public engine::Component {
  public:
    // Built-in templates of the day tile and the completion tile, under "Prefabs/".
    static constexpr const char* kTemplateName = "DailyLoginReward";
    static constexpr const char* kFinalTemplateName = "DailyLoginFinalReward";

    enum class RewardState { Unavailable = 0, Available = 1, Claimed = 2 };
    // The icon shown, in the order the day's contents are looked at.
    enum class Icon { None, FoilCard, Card, Pack, RandomHeroToken, HeroToken, Coins, Gems, Salvage, Fragment, Item };
    static const char* IconName(Icon icon);

    using RecordPtr = std::shared_ptr<ServiceLoginBonusRewardData>;
    using CalendarPtr = std::shared_ptr<ServiceLoginBonusData>;

    // --- Parts set on the template ---
    engine::Handle<engine::Button> _tapArea;
    engine::Handle<engine::GameObject> _unavailableState, _availableState, _claimedState;
    engine::Handle<engine::GameObject> _currentDayMarker;
    std::vector<engine::Handle<engine::Label>> _quantityTexts;
    std::vector<engine::Handle<engine::Label>> _dayTexts;
    bool _setDayText = true;
    engine::Handle<engine::GameObject> _checkMark;
    engine::Handle<engine::GameObject> _rewardsRoot;
    engine::Color _unavailableColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color _availableColor{1, 1, 1, 1};
    engine::Color _claimedColor{0.7f, 0.7f, 0.7f, 1};
    engine::Handle<engine::GameObject> _card;
    engine::Handle<engine::SpriteView> _hiddenCard;
    engine::Handle<engine::SpriteView> _pack;
    engine::Handle<engine::GameObject> _salvage, _coins, _gems, _randomHeroToken;
    engine::Handle<LeaderTokenReward> _heroToken;
    engine::Handle<ItemView> _itemView;
    engine::Handle<CardFragment> _fragment;

    // --- Operations ---
    void Init(RecordPtr rewardData, int claimedReward, float maxHeight, CalendarPtr loginBonus);
    void InitFinalReward(RecordPtr rewardData, bool lastDayAvailable, float maxHeight, CalendarPtr loginBonus,
                         bool isClaimed);
    void SetRewardState(RewardState newState, bool updateReward, int claimedReward, bool canEnableCollider);
    engine::Routine ShowClaimedAnimation(float animationDelay);
    void TryClaimReward();
    void ShowInfo();
    void TintRewards();
    void UpdateReward(int claimedReward);
    void HideRewardIcons();
    void ShowCurrentRewardIcon(bool updateText);
    void ResizeIconAsset(engine::GameObject& icon);
    // The tap on the tile.
    void OnTap();
    void OnDisable() override;

    // --- Read by the popup, the tests and the client's print ---
    RewardState State() const { return _state; }
    Icon ShownIcon() const { return _shownIcon; }
    const RecordPtr& RewardData() const { return _rewardData; }
    const CalendarPtr& LoginBonus() const { return _loginBonus; }
    bool CheckMarkShown() const;
    // The card widget of the card icon, made on first use.
    CardView* CardWidget();
    // "Day 3: Available coins +300": the day text, the state, the icon and its quantity text.
    std::string Describe() const;

    static void RegisterTemplates();

  private:
    void ShowCard(const ServiceRewardUnitData& unit, bool foil);
    void ShowIcon(engine::GameObject* icon, Icon kind, const std::string& quantity);
    void Purchase();
    void OnPurchased(BuyLoginBonusResponse& response);
    std::string InfoText() const;

    RewardState _state = RewardState::Unavailable;
    Icon _shownIcon = Icon::None;
    RecordPtr _rewardData;
    CalendarPtr _loginBonus;
    float _maxHeight = -1;
    bool _canEnableCollider = true;
    std::string _quantity;
    engine::Handle<CardView> _cardView;
};
