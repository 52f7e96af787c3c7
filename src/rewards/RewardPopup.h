#pragma once
// The one popup through which every granted reward is presented: each part of each reward record
// becomes a tile (an amount, an item, a card ...) in a horizontal carousel, revealed out of a crate
// or a custom opening effect, and then the buttons that fit: continue, buy more, claim, or close.
// It grants nothing: the server has credited the rewards already. Init prepares the records in
// place (foil cards set apart, mega quest points gathered into one record appended last).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceStoreItemData.h"
#include "rewards/MegaQuestMilestone.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class ServiceAnimatedPrefabData;
class ServiceItemData;

class RewardPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RewardPopup";
    static constexpr const char* SkipAnimationPref = "skip_reward_animation";
    static constexpr int kRarities = 6;
    // The clip lengths of the built-in crate, the drop container and the opening effects of the
    // resources ("Prefabs/StoneOpen" animator-driven, "Prefabs/PackOpen" skeletal), in seconds.
    static constexpr double kCrateSpawnLength = 0.8;
    static constexpr double kCrateOpeningLength = 1.2;
    static constexpr double kDropLength = 1.4;
    static constexpr double kAnimatorEffectLength = 1.5;
    static constexpr double kSkeletalEffectLength = 2.0;

    using RewardPtr = std::shared_ptr<ServiceRewardData>;
    using RewardList = std::vector<RewardPtr>;
    using StoreItemPtr = std::shared_ptr<ServiceStoreItemData>;

    // What a tile shows, for the tile list that tests and the client's print read.
    enum class TileKind {
        XP,
        Energy,
        Coins,
        Gems,
        Salvage,
        EventPoints,
        LeaderTokens,
        MythicFragments,
        MasteryTokens,
        Item,
        Foil,
        Card
    };
    struct Tile {
        TileKind kind;
        // The item, card, leader or event id; 0 for the amounts.
        int id = 0;
        // The count, points or tokens; a card's level.
        int amount = 0;
        std::string title;
    };
    static const char* KindName(TileKind kind);

    // --- References set on the template ---
    engine::Handle<engine::CameraAnchor> _rightAnchor;
    engine::Handle<engine::Label> _title;
    engine::Handle<engine::GameObject> _skipButton;
    engine::Handle<engine::SpriteView> _skipButtonUpFrame;
    engine::Handle<AssetPrefab> _bannerAsset;
    engine::Handle<engine::ScrollArea> _scrollArea;
    engine::Handle<AssetPrefab> _openAnimationContainer;
    engine::Handle<engine::GameObject> _buyContinueContainer;
    engine::Handle<engine::GameObject> _closeContainer;
    engine::Handle<engine::GameObject> _continueButton;
    engine::Handle<engine::GameObject> _claimButton;
    engine::Handle<MegaQuestMilestone> _megaQuest;
    engine::Handle<MegaQuestMilestoneProgressBar> _megaQuestProgressBar;
    std::string _openBoxPrefab;
    std::string _itemDropPrefab;
    std::string _cardPrefab, _itemPrefab, _XPPrefab, _salvagePrefab, _softCurrencyPrefab, _hardCurrencyPrefab,
        _energyPrefab, _eventPointsPrefab, _leaderTokenPrefab, _mythicFragmentPrefab,
        _comboMasteryTokenPrefab;
    std::string _cardInfoPopupPrefab = CardInfoPopup::kTemplate;
    // Empty entries put no glow behind a card of that rarity.
    std::array<std::string, kRarities> _cardRarityPrefabs;

    // --- Events ---
    engine::UiEvent<> OnDismiss;
    engine::UiEvent<> _onNextBattle;
    engine::UiEvent<> _onFinishShowingReward;

    bool IsTutorialFlow = false;
    bool BuyMoreClicked = false;
    float _itemLength = 3.3f;

    // --- Opening ---
    using Popup::Init;
    RewardPopup& Init(RewardPtr rewardData, StoreItemPtr StoreItem, bool SpawnBox, std::string BoxOpenSound,
                      std::string TitleText, bool CloseOnContinue, bool ShowOpenEffect,
                      std::optional<StoreNavigationData> navigationData = std::nullopt);
    // One level-1 card per id, in the given order.
    RewardPopup& Init(const std::vector<int>& CardIDs, StoreItemPtr StoreItem, bool SpawnBox,
                      std::string BoxOpenSound, std::string TitleText, bool CloseOnContinue,
                      bool ShowOpenEffect, std::optional<StoreNavigationData> navigationData = std::nullopt);
    // The list is changed in place: a record is appended and items move between records.
    RewardPopup& Init(RewardList rewardDataList, StoreItemPtr StoreItem, bool SpawnBox,
                      std::string BoxOpenSound, std::string TitleText, bool CloseOnContinue,
                      bool ShowOpenEffect, std::optional<StoreNavigationData> navigationData = std::nullopt);

    // Completes the next time the reveal finishes; take it right after showing the popup.
    engine::Task<void> WaitForFinishShowingReward();
    // The card details popup, loaded on first read and kept while hidden.
    CardInfoPopup* InfoPopup();

    // --- The reveal ---
    // Opens the crate or the effect, drops the tiles one by one, then puts up the buttons; started
    // on the first show.
    engine::Routine ShowRoutine();
    // The skip control: the rest of the reveal runs in its skipping form; it cannot be undone.
    void SkipAnimation();
    // A development switch ("skip_reward_animation"); reads false and writes nothing in release builds.
    static bool SkipAnimationEnabled();
    static void SkipAnimationEnabled(bool value);
    // Scales and orders the tiles around the centred one; once the reveal has ended the title
    // follows the centred tile.
    void OnScroll();
    bool SkippingAnimation() const { return _skipAnimation; }
    bool Revealing() const { return _revealing; }

    // The drop's sound and animation told by the tile's card rarity.
    struct DropStyle {
        const char* sound;
        const char* animation;
    };
    static DropStyle DropStyleForRarity(int rarity);
    static DropStyle DropStyleFor(const engine::GameObject& tile);
    // The tutorial event an item tile raises once dropped, or none; heroSquadIngredientID is the
    // item of the level-1 training requirement while a hero-squad event runs, else empty.
    static const char* ItemDropTutorialEvent(const ServiceItemData& item, bool heroSquadEventRunning,
                                             std::optional<int> heroSquadIngredientID);

    // --- Popup ---
    void OnShow() override;
    void OnAfterShow() override;
    void OnHide() override;
    void OnDestroy() override;
    // Called when the reveal ends; the battle reward popups put up their own buttons.
    virtual void ShowButtons();

    // --- Buttons ---
    void OnContinue();
    void OnClaim();
    void OnNextBattleClicked();
    void OnBuyMoreClick();

    // --- Tiles ---
    void OnXPClick();
    void OnEnergyClick();
    void OnCoinClick();
    void OnGemClick();
    void OnSalvagePointsClick();
    void OnEventPointsClick(const engine::GameObject& tile);
    void OnItemClick(const engine::GameObject& tile);
    void OnMasteryClick(const engine::GameObject& tile);
    void OnLeaderTokenClick(const engine::GameObject& tile);
    void OnCardDown(engine::Button& touch);
    void OnCardUp(engine::Button& touch);
    void OnCardClick(engine::Button& touch);
    // Card details like OnCardClick, but nothing for an upgrade boost and the glow hidden on show.
    void OnCardTap(engine::Button& touch);

    // --- Read by the reveal, the tests and the client's print ---
    const RewardList& Rewards() const { return _rewards; }
    const std::vector<engine::Handle<engine::GameObject>>& Items() const { return _items; }
    const std::vector<std::string>& ItemTitles() const { return _itemTitles; }
    const std::vector<Tile>& Tiles() const { return _tiles; }
    // One line per tile in reveal order: its kind, id, amount (a card's level) and title.
    std::vector<std::string> DescribeTiles() const;
    const StoreItemPtr& StoreItem() const { return _storeItem; }
    const std::shared_ptr<ServiceAnimatedPrefabData>& OpenEffect() const { return _openEffect; }
    const std::string& BoxOpenSound() const { return _boxOpenSound; }
    const std::string& DefaultTitle() const { return _defaultTitle; }
    bool SpawnBox() const { return _spawnBox; }
    bool ShowOpenEffect() const { return _showOpenEffect; }
    bool CloseOnContinue() const { return _closeOnContinue; }
    bool OpenBoxPrefabLoaded() const { return _openBoxPrefabLoaded; }
    int MegaQuestPoints() const { return _megaQuestPoints; }
    bool IsFirstShow() const { return _isFirstShow; }

    // This popup's template and its tile templates, unless registered.
    static void RegisterTemplate();
    // The template's tree around a popup already added to root (the battle reward popups).
    static void BuildTemplate(engine::GameObject& root, RewardPopup& popup);

  protected:
    // Set by the battle reward popups: the popup belongs to the post-battle flow.
    bool _isPostBattleFlow = false;

  private:
    engine::Routine OpenRoutine(float speed);
    engine::Routine DropRoutine(int index, float speed);
    engine::Routine EndRoutine();
    engine::GameObject* OpeningObject() const;
    void FinishReveal();
    void Close();
    void LoadOpenEffect();
    void BuildTiles(ServiceRewardData& record, bool callerRecord);
    void BuildAmountTile(const std::string& prefab, TileKind kind, int amount, const std::string& title,
                         void (RewardPopup::*onClick)());
    void BuildEventPointsTile(const ServiceRewardData& record);
    void BuildLeaderTokenTiles(const ServiceRewardData& record);
    void BuildItemTiles(const ServiceRewardData& record);
    void BuildItemTile(const ServiceUserItemData& entry, const std::shared_ptr<ServiceItemData>& item,
                       const std::string& title);
    void BuildFragmentTile(const ServiceUserItemData& entry, const std::string& title);
    void BuildMasteryTile(const ServiceUserItemData& entry, const std::string& title);
    void BuildCardTiles(const ServiceRewardData::UnitList& units, bool foils, const std::string& title);
    void BuildCardTile(const ServiceRewardUnitData& unit, int rarity, bool foil, const std::string& title);
    void AttachCardHandlers(CardView& card);
    void AddRarityGlow(engine::GameObject& tile, const CardView& card, int rarity, bool atCardPosition);
    void SetBanner(const std::optional<ServiceAssetPrefabData>& banner);
    void AddItem(engine::GameObject& tile, const std::string& title, Tile description);
    engine::GameObject* InstantiateTile(const std::string& prefab);
    void ShowCardDetails(engine::Button& touch, bool hideGlowOnShow);
    static void Message(const std::string& text);

    RewardList _rewards;
    StoreItemPtr _storeItem;
    std::shared_ptr<ServiceAnimatedPrefabData> _openEffect;
    bool _spawnBox = false;
    std::string _boxOpenSound;
    bool _isFirstShow = true;
    bool _closeOnContinue = true;
    bool _showOpenEffect = true;
    std::vector<engine::Handle<engine::GameObject>> _items;
    std::vector<std::string> _itemTitles;
    std::vector<Tile> _tiles;
    std::string _defaultTitle;
    bool _openBoxPrefabLoaded = false;
    int _megaQuestPoints = 0;
    bool _skipAnimation = false;
    bool _revealing = false;
    std::optional<StoreNavigationData> _navigationData;
    engine::Handle<CardInfoPopup> _InfoPopup;
    std::vector<engine::TaskCompletionSource<void>> _finishWaiters;
};
