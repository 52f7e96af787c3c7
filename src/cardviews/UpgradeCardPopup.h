#pragma once
// The popup in which a card is upgraded, fused or foiled; the card details popup owns one and
// reuses it. It works on its own copy of the card and its own view of the player's salvage points
// and coins; the managers change the player's state when they handle the replies. The card list
// that opened the details popup keeps the point its card returns to up to date.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cardviews/CardView.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/Vector.h"
#include "records/InventoryCard.h"
#include "records/ServiceCardData.h"
#include "ui/Counter.h"
#include "ui/Popup.h"

class UIProgressBar;
class UpgradeCardResponse;
class FuseCardResponse;
class GameServiceResponse;

class UpgradeCardPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/UpgradeCardPopup";
    static constexpr int UPGRADE_TUTORIAL_2_ID = 501;
    static constexpr int kMythicRarity = 5;
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";
    static constexpr const char* kUpgradeSound = "UpgradeRecycle/quobbly_upgrade";
    static constexpr const char* kMythicUpgradeSound = "UpgradeRecycle/sfx_vexmoor_mythic_upgrade";
    static constexpr const char* kFusionSound = "UpgradeRecycle/sfx_vexmoor_fusion";
    static constexpr const char* kFusionAnimation = "Card Fusion Animation Final";
    // The result card's bounce: uniform scales and their seconds (ease-in, out, in, out).
    static constexpr std::array<std::pair<float, double>, 4> kResultBounce{
        {{0.75f, 0.1}, {1.5f, 0.2}, {0.9f, 0.15}, {1.0f, 0.1}}};
    static constexpr engine::Color kEnoughColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color kNotEnoughColor{1, 0, 0, 1};

    enum class Mode { Foil, Max, Fusion, Upgrade };

    // Card views, made on the first Init.
    CardView* Card = nullptr;
    CardView* Card2 = nullptr;
    CardView* UpgradeResultCard = nullptr;
    CardView* CardUpgradeAnimationCard = nullptr;
    CardView* MythicUpgradeAnimationCard = nullptr;
    CardView* CardFusionAnimationTopCard = nullptr;
    CardView* CardFusionAnimationBottomCard = nullptr;
    CardView* CardFusionAnimationResultCard = nullptr;
    CardView* CardFoilFusionResult = nullptr;
    // Where each card view is made; a missing slot leaves its view absent.
    std::array<engine::Handle<engine::GameObject>, 9> CardSlots;

    engine::Handle<engine::GameObject> UIContainer, MaxLevelMessage, UpgradeButton, InstantUpgradeButton,
        FuseButton, CardFusionAnimationContainer, CardUpgradeAnimation, MythicUpgradeAnimation, CardFusionAnimation;
    engine::Handle<engine::Label> UpgradeTitleText;
    std::vector<engine::Handle<engine::GameObject>> FuseLoadingWheels, FuseTexts;
    std::vector<engine::Handle<engine::Label>> UpgradeButtonTexts, UpgradeCostTexts, InstantUpgradeCostTexts;
    // Each has the children "SalvagePointsIcon" and "SoftCurrencyIcon".
    std::vector<engine::Handle<engine::GameObject>> UpgradeButtonIcons, InstantUpgradeButtonIcons;
    engine::Handle<Counter> SalvagePointsCounter;
    engine::Handle<engine::GameObject> SoftCurrencyCounter;
    engine::Handle<engine::Label> SoftCurrencyText;
    // Fragments owned against needed (mythic): the bar's object and its "value/max" text.
    engine::Handle<engine::GameObject> FragmentsProgress, FragmentIcon;
    engine::Handle<engine::Label> FragmentsProgressText;
    engine::Handle<UIProgressBar> FragmentsBar;

    ServiceCardData cardData;
    bool needCardScrollerUpdate = false;
    bool changesMade = false;
    bool isMythic = false;
    engine::Handle<CardView> sourceCard;
    std::optional<InventoryCard> fusionCardPairData;
    int totalSalvagePoints = 0;
    int totalSoftCurrency = 0;
    int upgradeCost = 0;
    int instantUpgradeCost = 0;
    int numFragmentsToUpgrade = 0;
    bool maxUpgrade = false;

    // The upgrade variant; the card comes from the source view's data.
    UpgradeCardPopup& Init(UnitIndex unitIndex, CardView* source, bool max);
    // The foil variant: otherCard is the free foil, or the unfoiled copy when the source is the foil.
    UpgradeCardPopup& Init(UnitIndex unitIndex, CardView* source, const InventoryCard& otherCard);

    void RefreshUpgradeDisplay();
    Mode CurrentMode() const { return _mode; }
    // The level an upgrade press raises the card to.
    int TargetLevel() const;
    void incrementCardDataLevel();

    void highlightChangedStats(CardView& view, const ServiceCardData& oldData, const ServiceCardData& newData,
                               bool pulse) const;
    bool skillsChanged(const ServiceCardData& oldData, const ServiceCardData& newData) const;
    static bool attackHealthChanged(const ServiceCardData& oldData, const ServiceCardData& newData);

    // Press handlers.
    void OnNormalUpgradeCard() { OnUpgradeCard(false); }
    void OnInstantUpgradeCard() { OnUpgradeCard(true); }
    void OnUpgradeCard(bool instantUpgrade);
    engine::Routine UpgradeCard(bool instantUpgrade, bool waitForServerResponse);
    engine::Routine FuseCards(bool waitForServerResponse);

    void Reset();
    void EndTutorial();

    bool HasEnoughToUpgrade() const { return _hasEnoughToUpgrade; }
    bool HasEnoughToInstantUpgrade() const { return _hasEnoughToInstantUpgrade; }
    const std::string& NotEnoughToUpgradeMessage() const { return _notEnoughToUpgradeMessage; }
    const std::string& NotEnoughToInstantUpgradeMessage() const { return _notEnoughToInstantUpgradeMessage; }
    bool IsFoilFusion() const { return _foilFusion; }
    bool FoilFusionCompleted() const { return _foilFusionCompleted; }
    bool WaitingServerResponseToFuse() const { return _waitingServerResponseToFuse; }
    // The skeletal animations the last sequence played, in the order it started them.
    const std::vector<std::string>& LastUpgradeAnimations() const { return _lastUpgradeAnimations; }
    // The card the result views show.
    const ServiceCardData& ResultData() const { return _resultData; }

    // Zero: the source card's own position.
    const engine::Vector3& CardSourcePos() const { return _cardSourcePos; }
    void SetSourceCardPosition(float x, float y, float z) { _cardSourcePos = {x, y, z}; }

    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;
    void Awake() override;
    void OnDestroy() override;

    static void RegisterTemplate();

  private:
    void InitCommon();
    void Listen();
    void MakeCardViews();
    void ShowFuseLabels();
    void ShowUpgradeLabels();
    void ShowFuseWait(bool waiting);
    void addSalvagePoints(int n);
    void deductSalvagePoints(int n);
    void deductSoftCurrency(int n);
    void ShowSoftCurrency();
    void OnUpgradeReply(UpgradeCardResponse& response, ServiceCardData oldData, int oldSalvage, int oldCoins,
                        int cost, bool instant);
    void TakeFusionResult(UnitIndex resultIndex);
    void TouchAfterSequence();
    // The sequences' motions (UpgradeCardPopupMotion.cpp).
    void BounceResultCard(double delay);
    void PopInCard2();
    void PlayAnimation(const engine::Handle<engine::GameObject>& holder, const std::string& name, int track);
    static void PlaySound(const char* name);
    std::optional<ServiceCardData> SecondCopy() const;

    bool _listening = false;
    Mode _mode = Mode::Upgrade;
    std::vector<std::string> _lastUpgradeAnimations;
    ServiceCardData _resultData;
    bool _hasEnoughToUpgrade = false;
    bool _hasEnoughToInstantUpgrade = false;
    std::string _notEnoughToUpgradeMessage;
    std::string _notEnoughToInstantUpgradeMessage;
    bool _foilFusion = false;
    bool _foilFusionCompleted = false;
    engine::Vector3 _cardSourcePos;
    bool _waitingServerResponseToFuse = false;
    // The request of a non-mythic upgrade that has not left yet.
    struct PendingUpgrade {
        UnitIndex index;
        int target = 0;
        bool instant = false;
        ServiceCardData oldData;
        int oldSalvage = 0, oldCoins = 0, cost = 0;
    };
    std::optional<PendingUpgrade> _pendingUpgrade;
    void SendPendingUpgrade();
    // Fusion replies.
    UnitIndex _resultUnitIndex;
    bool _requestFinished = false;
    std::shared_ptr<class ServiceRewardData> _returnReward;
};
