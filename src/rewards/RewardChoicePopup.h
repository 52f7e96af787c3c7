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
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "ui/Popup.h"

class CardInfoPopup;
class CardView;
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
    engine::Handle<engine::Label> _rerollCost;
    engine::Handle<engine::Label> _rerollsRemaining;
    // Empty entries put no glow behind a revealed card of that rarity.
    std::array<std::string, kRarities> CardRarityPrefabs;
    std::string ChoicePrefab = kChoiceTemplate;
    std::string CardPrefab, ItemPrefab, MythicFragmentPrefab, ComboMasteryTokenPrefab;

    using Popup::Init;
    RewardChoicePopup& Init(std::shared_ptr<ServiceRewardChoiceData> data);
    void OnShow() override;
    void OnAfterShow() override;
    void OnDestroy() override;

    void OnChoiceClick(engine::GameObject& tile);
    void OnAcceptClick();
    void OnScroll();
    // Asks for new options; the popup shows the first new choice when they arrive.
    void Reroll();

    const std::shared_ptr<ServiceRewardChoiceData>& Choice() const { return rewardData; }
    bool Rerolling() const { return rerolling_; }
    const std::vector<engine::Handle<engine::GameObject>>& Choices() const { return scrollerChoices; }
    const std::vector<engine::Handle<engine::GameObject>>& Items() const { return scrollerItems; }
    RewardChoice* Selected() const { return selectedChoice.get(); }
    // True once the tiles are placed and the popup takes taps.
    bool Choosing() const { return choosing_; }
    // True once every result item is shown and the close group is up.
    bool RevealEnded() const { return revealEnded_; }

    static void RegisterTemplate();

  private:
    void ClearChoices();
    void AddChoice(int id);
    void HideControls();
    void ChoiceReveal();
    void MakeOptionContent(std::size_t place);
    void Grow(engine::GameObject& tile, bool grow);
    void OnConfirmed(RewardChoiceResponse& reply);
    void BuildResultItems(const ServiceRewardData& reward);
    void AddItem(engine::GameObject& item);
    engine::Routine ResultReveal();
    engine::GameObject* Instantiate(const std::string& prefab, engine::GameObject* parent);
    void ShowCardInfo(CardView& card);
    engine::Routine AwaitReroll();

    bool isFirstShow = true;
    bool choosing_ = false;
    bool revealEnded_ = false;
    bool rerolling_ = false;
    std::shared_ptr<ServiceRewardChoiceData> rewardData;
    engine::Handle<RewardChoice> selectedChoice;
    std::vector<engine::Handle<engine::GameObject>> scrollerChoices;
    std::vector<engine::Handle<engine::GameObject>> scrollerItems;
    engine::Handle<CardInfoPopup> _InfoPopup;
    engine::CancellationTokenSource rerollCancel_;
};
