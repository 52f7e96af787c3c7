#pragma once
// The picture of a store item: loads the item's object template and dresses it for its kind. A
// chance pack shows its chase card or cycles the mastery tokens of its pool, a box carries one or
// two chase cards on its slots, a mastery offer draws its token and an adventure offer its card.
// Each load's dressing is the one chosen by the latest Init, so a later item never gets an
// earlier item's dressing.
#include <memory>
#include <string>

#include "assets/AssetPrefab.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class ServiceStoreItemData;

class ShopAsset : public engine::Component {
  public:
    static constexpr int kMasteryShardBase = 2000000;
    static constexpr int kMaxCycledCards = 5;
    static constexpr const char* kCycleState = "ChancePackCycle";

    engine::Handle<AssetPrefab> Loader;

    void Init(std::shared_ptr<const ServiceStoreItemData> item);

    const engine::Handle<engine::Animator>& chancePackAnimator() const { return _chancePackAnimator; }
    const std::string& chancePackState() const { return _chancePackState; }

    // Places a card under a new "CardContainer" on the parent, at a third of its size, on that layer.
    static engine::GameObject* SetChaseCardContainer(engine::GameObject& parent, int cardID, int layer,
                                                     int foilID, bool isFoil);

    void OnEnable() override;
    void Start() override;

  private:
    void PlayCycle();
    void OnChancePack(const ServiceStoreItemData& item, engine::GameObject* loaded);
    void OnBox(const ServiceStoreItemData& item, engine::GameObject* loaded) const;
    void OnMasteryToken(const ServiceStoreItemData& item, engine::GameObject* loaded) const;
    void OnAdventure(const ServiceStoreItemData& item, engine::GameObject* loaded) const;

    engine::Handle<engine::Animator> _chancePackAnimator;
    std::string _chancePackState;
};
