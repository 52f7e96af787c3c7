#pragma once
// The pick-one choice between reward options: one tile per option in a horizontal row, a selection
// confirmed with the accept button, then what the pick granted revealed one item after the other in
// a carousel, ended with the popup's own close control. A reroll swaps the options for new ones.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "ui/Popup.h"

class AssetPrefab;
class CardInfoPopup;
class CardView;
class LoadingPopup;
class ShopCostDisplay;
class RewardChoiceResponse;
class ServiceRewardChoiceData;
class ServiceRewardData;

// The component on each option tile.
class RewardChoice : public engine::Component {
  public:
    engine::Handle<engine::GameObject> selectionGlow;

    int ID() const { return id_; }
    void ID(int id) { id_ = id; }
    void SetGlow(bool shown);

  private:
    int id_ = 0;
};

class RewardChoicePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RewardChoicePopup";
    static constexpr const char* kChoiceTemplate = "Prefabs/Rewards/RewardChoice";
    static constexpr float ScrollerItemLength = 3.3f;
    static constexpr int kRarities = 6;

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::ScrollArea> ScrollArea;
    engine::Handle<engine::GameObject> AcceptContainer;
    engine::Handle<engine::GameObject> CloseContainer;
    engine::Handle<engine::GameObject> LoadingWheel;
    engine::Handle<engine::GameObject> EditDeckButton;
    engine::Handle<engine::GameObject> _rerollButton;
    engine::Handle<ShopCostDisplay> _rerollCost;
    engine::Handle<engine::Label> _rerollsRemaining;
    // The slot the opening effect is loaded into.
    engine::Handle<AssetPrefab> OpenAnimationContainer;
    // Empty entries put no glow behind a revealed card of that rarity.
    std::array<std::string, kRarities> CardRarityPrefabs;
    std::string ChoicePrefab = kChoiceTemplate;
    std::string CardPrefab, ItemPrefab, MythicFragmentPrefab, ComboMasteryTokenPrefab;
    std::string CardInfoPopupPrefab;

    using Popup::Init;
    RewardChoicePopup& Init(std::shared_ptr<ServiceRewardChoiceData> data);
    void OnShow() override;
    void OnAfterShow() override;
    void OnDestroy() override;

    void OnChoiceClick(engine::GameObject& tile);
    void OnAcceptClick();
    void OnScroll();
    // Checks the gems, then asks whether to spend them.
    void OnRerollButton();
    // Asks for new options; the popup shows the first new choice when they arrive.
    void Reroll();

    // The result items' handlers (a card view's touch item, a token or an item tile).
    void OnCardDown(engine::Button& touch);
    void OnCardUp(engine::Button& touch);
    void OnCardClick(engine::Button& touch);
    void OnCardTap(engine::Button& touch);
    void OnMasteryClick(const engine::GameObject& item);
    void OnItemClick(const engine::GameObject& item);
    // Loaded on first use, kept while hidden, destroyed with this popup; null without a template.
    CardInfoPopup* InfoPopup();

    const std::shared_ptr<ServiceRewardChoiceData>& Choice() const { return rewardData; }
    bool Rerolling() const { return rerolling_; }
    const std::vector<engine::Handle<engine::GameObject>>& Choices() const { return scrollerChoices; }
    const std::vector<engine::Handle<engine::GameObject>>& Items() const { return scrollerItems; }
    RewardChoice* Selected() const { return selectedChoice.get(); }
    // True once the tiles are placed and the popup takes taps.
    bool Choosing() const { return choosing_; }
    // True once every result item is shown and the close group is up.
    bool RevealEnded() const { return revealEnded_; }
    // The opening effect's template has finished loading (or there is none).
    bool OpenEffectLoaded() const { return _openBoxPrefabLoaded; }

    static void RegisterTemplate();

  private:
    // The "+N" of a token or item tile, and a card's rarity (0 when unknown): options and results alike.
    static void SetAmountText(engine::GameObject& tile, int amount);
    static int RarityOf(int cardID);
    void ClearChoices();
    void AddChoice(int id);
    void HideControls();
    void LoadOpenEffect();
    void PrepareScroll();
    engine::Routine ChoiceReveal(bool showOpenEffect);
    engine::Routine PlayOpenEffect();
    void PlaceChoices();
    void MakeOptionContent(std::size_t place);
    void Grow(engine::GameObject& tile, bool grow);
    void OnConfirmed(RewardChoiceResponse& reply);
    void BuildResultItems(const ServiceRewardData& reward);
    void AddItem(engine::GameObject& item);
    engine::Routine ResultReveal();
    engine::GameObject* Instantiate(const std::string& prefab, engine::GameObject* parent);
    void ShowCardInfo(CardView& card);
    void AttachCardHandlers(CardView& card);
    void ShowCardDetails(engine::Button& touch, bool hideGlowOnShow);
    void Message(const std::string& text);
    engine::Task<void> RerollTask();
    void EndReroll();

    bool isFirstShow = true;
    bool choosing_ = false;
    bool revealEnded_ = false;
    bool rerolling_ = false;
    bool _openBoxPrefabLoaded = true;
    // The result items placed so far; a reveal stopped by this popup being displaced goes on from
    // there when it shows again.
    std::size_t revealed_ = 0;
    bool resultsBuilt_ = false;
    engine::RoutineHandle resultReveal_;
    std::shared_ptr<ServiceRewardChoiceData> rewardData;
    engine::Handle<RewardChoice> selectedChoice;
    std::vector<engine::Handle<engine::GameObject>> scrollerChoices;
    std::vector<engine::Handle<engine::GameObject>> scrollerItems;
    engine::Handle<CardInfoPopup> _InfoPopup;
    engine::Handle<LoadingPopup> rerollLoading_;
    engine::CancellationTokenSource rerollCancel_;
};
