#pragma once
// One rank of the top-league season with its rewards: the title, emblem and base score, frames by
// the player's own rank, and one reward view per free container in a fixed order (cards with the
// foils first, items, one leader token, coins, gems). A view shown again with the same rank keeps
// the reward views it built.
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"

class CardInfoPopup;
class ServiceSFCRankData;
class ServiceRewardUnitData;
class ServiceUserItemData;

class SFCRankView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Arena/SFCRankView";
    static constexpr const char* kRewardCard = "Prefabs/Arena/SFCRewardCard";
    static constexpr const char* kRewardItem = "Prefabs/Arena/SFCRewardItem";
    static constexpr const char* kRewardCoins = "Prefabs/Arena/SFCRewardCoins";
    static constexpr const char* kRewardGems = "Prefabs/Arena/SFCRewardGems";
    static constexpr const char* kRewardLeaderToken = "Prefabs/Arena/SFCRewardLeaderToken";
    static constexpr const char* kRewardRandomLeaderToken = "Prefabs/Arena/SFCRewardRandomLeaderToken";
    static constexpr const char* kRewardFragment = "Prefabs/Arena/SFCRewardFragment";
    static constexpr const char* kRewardMastery = "Prefabs/Arena/SFCRewardMastery";
    // The child of a reward template that shows its amount.
    static constexpr const char* kAmountText = "Amount";

    engine::Handle<engine::Label> _rankTitleText;
    engine::Handle<AssetPrefab> _trophyPrefab;
    engine::Handle<engine::Label> _progressText;
    int _currentRank = -1;
    engine::Handle<engine::GameObject> _crownGlow;
    std::vector<engine::Handle<engine::GameObject>> _currentRankFrames;
    std::vector<engine::Handle<engine::GameObject>> _otherRankFrames;
    std::vector<engine::Handle<engine::GameObject>> _claimShadows;
    engine::Handle<engine::GameObject> _claimCheckmark;
    std::vector<engine::Handle<engine::GameObject>> _rewardContainers;
    std::string _cardPrefab = kRewardCard;
    std::string _itemPrefab = kRewardItem;
    std::string _softCurrencyPrefab = kRewardCoins;
    std::string _hardCurrencyPrefab = kRewardGems;
    std::string _leaderTokenPrefab = kRewardLeaderToken;
    std::string _leaderTokenRandomPrefab = kRewardRandomLeaderToken;
    std::string _mythicFragmentPrefab = kRewardFragment;
    std::string _comboMasteryTokenPrefab = kRewardMastery;

    // Draws season rank `rank` (an index of the arena manager's list); ignoreVisuals leaves the
    // title, emblem, frames and check mark as they are. An index outside the list shows nothing.
    void Init(int rank, bool ignoreVisuals);
    void ResetRewards();
    void ShowRewards();
    // Parents the view to the container (local values), shows it at scale 1 and position 0.
    void AddItem(engine::GameObject& item, engine::GameObject& container);

    void OnCardClick(engine::Button& item);
    void OnMythicFragmentClick(engine::Button& item);
    void OnItemClick(engine::Button& item);
    void OnMasteryClick(engine::Button& item);
    void OnLeaderTokenClick(engine::Button& item);
    void OnCoinClick(engine::Button& item);
    void OnGemClick(engine::Button& item);

    // Made on first use and kept while the view lives.
    CardInfoPopup* InfoPopup();
    const std::shared_ptr<const ServiceSFCRankData>& RankData() const { return _rankData; }
    // The reward views in container order.
    std::vector<engine::GameObject*> RewardViews() const;

    void OnDestroy() override;
    static void RegisterTemplate();

  private:
    // The next free container, or none: the reward then gets no view.
    engine::GameObject* NextContainer(std::size_t& slot) const;
    engine::GameObject* Place(const std::string& prefab, std::size_t& slot, int amount);
    void Bind(engine::GameObject& view, void (SFCRankView::*handler)(engine::Button&));
    void ShowCard(const ServiceRewardUnitData& unit, std::size_t& slot);
    void ShowItem(const ServiceUserItemData& entry, std::size_t& slot);
    void ShowLeaderToken(std::size_t& slot);
    void Message(const std::string& text);

    std::shared_ptr<const ServiceSFCRankData> _rankData;
    engine::Handle<CardInfoPopup> _infoPopup;
};
