#pragma once
// The popup in which an uncrafted mythic card is crafted from its fragments. The card flies in from
// the widget it was opened from; once the popup has shown, the craft is asked of the server, and on
// success the uncrafted card turns into the owned one with its rarity glow and effect. The card
// details popup owns one, reuses it after hiding and reads cardCrafted when it has hidden.
#include <memory>
#include <string>
#include <vector>

#include "cardviews/CardFragment.h"
#include "cardviews/CardView.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"
#include "ui/PrefabProxy.h"

class CraftMythicResponse;
class LoadingPopup;

class CraftCardPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CraftCardPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";
    static constexpr const char* kCraftSound = "UpgradeRecycle/sfx_vexmoor_mythic_crafting";
    static constexpr const char* kCraftState = "craft";
    static constexpr const char* kRarityEffectName = "RarityEffect";

    engine::Handle<engine::Label> TitleText;
    engine::Handle<PrefabProxy> CardProxy;
    engine::Handle<CardFragment> FragmentIcon;
    engine::Handle<engine::Animator> CraftingAnimation;
    engine::Handle<engine::GameObject> ContinueButton;
    // Effect templates by rarity; an empty name means no effect.
    std::vector<std::string> CardRarityPrefabs;

    bool cardCrafted = false;

    CraftCardPopup& Init(const ServiceCardData& cardData, CardView* sourceCard);
    CardView* Card() const { return _card.get(); }
    const ServiceCardData& CardData() const { return _cardData; }
    CardView* SourceCard() const { return _sourceCard.get(); }
    // The effect placed on the card; none when the rarity has no template.
    engine::GameObject* RarityEffect() const;

    engine::Routine AnimateCardCrafting();

    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;
    void OnAfterShow() override;

    static void RegisterTemplate();

  private:
    void OnCraftReply(CraftMythicResponse& response);
    void PlaceRarityEffect();

    engine::Handle<CardView> _card;
    engine::Handle<CardView> _sourceCard;
    ServiceCardData _cardData;
    engine::Handle<LoadingPopup> _loading;
    engine::Handle<engine::GameObject> _rarityEffect;
    int _rarityEffectRarity = -1;
};
