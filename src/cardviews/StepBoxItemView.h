#pragma once
// The tile of one item of an offer's pool: the item's icon object, or the card's mastery token
// when the item is a mastery shard (item id 2000000 + card id). Taps run the owner's action.
#include <functional>
#include <memory>

#include "assets/AssetPrefab.h"
#include "cardviews/ComboMasteryToken.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class ServiceItemData;

class StepBoxItemView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/StepBoxItemView";
    static constexpr int kMasteryShardBase = 2000000;
    static constexpr const char* kGenericIcon = "ItemIcon";

    engine::Handle<AssetPrefab> Prefab;
    engine::Handle<ComboMasteryToken> MasteryToken;
    // The template's caption: the item's name (not in every template).
    engine::Handle<engine::Label> NameText;

    void initialize(std::shared_ptr<const ServiceItemData> item);
    // Looks the definition up in the item catalogue; an unknown id draws as no item.
    void initialize(int itemID);
    void SetOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }
    void OnTap();

    const std::shared_ptr<const ServiceItemData>& model() const { return model_; }
    // The card a mastery-shard item stands for; none for another item or an unknown card.
    std::shared_ptr<const Quobbly::Data::Card> MasteryCard() const;

    // The tile template, once per engine.
    static void RegisterTemplate();

  private:
    std::shared_ptr<const ServiceItemData> model_;
    std::function<void()> onTap_;
};
