#pragma once
// The rarity popup of the battle's tutorial: a row of one example card per rarity. The card the
// player just played flies from the board into its own rarity's place, the others drop in from
// above, then each rarity's caption plays.
#include <array>
#include <memory>
#include <vector>

#include "cardviews/CardView.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Popup.h"
#include "ui/PrefabProxy.h"

class CardRarityInfoPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CardRarityInfoPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";
    static constexpr const char* kCaptionState = "tutorial";
    // Common to Mythic; slot i shows rarity i + 1.
    static constexpr int kSlots = 5;
    static constexpr float kSlotSpacing = 2.4f;

    // One card template proxy per slot, and the slots' captions.
    std::vector<engine::Handle<PrefabProxy>> CardProxies;
    std::vector<engine::Handle<engine::Animator>> RarityTexts;
    engine::Handle<engine::GameObject> RarityScroller;

    using Popup::Init;
    // The examples in rarity order, one per shown slot; the source lands in its own rarity's slot.
    CardRarityInfoPopup& Init(std::vector<CardView::CardPtr> cards, CardView* SourceCard);

    // The slots' widgets, made on the first Init; null where a proxy failed.
    const std::vector<engine::Handle<CardView>>& Cards() const { return _cards; }
    CardView* SourceCard() const { return _sourceCard.get(); }
    // The slot the source card flies into, -1 without a source of a known rarity.
    int SourceSlot() const { return _sourceSlot; }
    bool SlotFilled(int slot) const { return slot >= 0 && slot < kSlots && _filled[static_cast<std::size_t>(slot)]; }
    bool MythicSwitch() const { return _mythic; }

    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;

    static void RegisterTemplate();

  private:
    // The slots that drop in and out: filled, inside the shown row, not the source's.
    std::vector<int> DroppedSlots() const;
    void ShowCaptions(bool shown);

    std::vector<engine::Handle<CardView>> _cards;
    engine::Handle<CardView> _sourceCard;
    std::array<bool, kSlots> _filled{};
    int _sourceSlot = -1;
    bool _mythic = false;
};
