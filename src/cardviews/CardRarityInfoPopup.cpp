/*
 * Fills a row of card widgets and animates it in and out. Init must run first: it loads the
 * widgets, decides which slot belongs to the source card and records which slots got a card. Both
 * animations read that state, moving the source's slot along one path and the slots from
 * DroppedSlots along another. RegisterTemplate builds the object tree whose proxies and captions
 * Init picks up.
 */
#include "cardviews/CardRarityInfoPopup.h"

#include <string>
#include <utility>

#include "cardviews/PopMotion.h"
#include "core/Managers.h"
#include "engine/Transform.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "records/Card.h"
#include "state/PlayerManager.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;
using PopMotion::Uniform;

// Offsets from a card's resting place at the origin of its parent: it waits 10 units up and dips
// half a unit below before settling.
constexpr Vector3 kAbove{0, 10, 0};
constexpr Vector3 kBounce{0, -0.5f, 0};

bool MythicRarityTutorial() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->MythicRarityTutorialEnabled;
}

// The source's world scale in the units of the widget's parent (its local x scale).
Vector3 SourceScaleIn(const CardView& source, const engine::Transform* parent) {
    const Vector3 world = source.transform().lossyScale();
    // A missing parent or a zero x scale divides by 1. A parent scale of 0.5 turns a world scale
    // of 1 into a local 2.
    const float by = parent && parent->localScale().x != 0 ? parent->localScale().x : 1.0f;
    return {world.x / by, world.y / by, world.z / by};
}

}  // namespace

CardRarityInfoPopup& CardRarityInfoPopup::Init(std::vector<CardView::CardPtr> cards, CardView* SourceCard) {
    Popup::Init();
    if (_cards.empty()) {
        for (std::size_t i = 0; i < CardProxies.size(); ++i) {
            CardView* card = CardProxies[i] ? CardProxies[i]->LoadPrefab<CardView>() : nullptr;
            // A failed load still adds an empty handle, so index i stays slot i in _cards,
            // RarityTexts and _filled alike.
            _cards.emplace_back(card);
            // As a child of the card widget, the caption travels with it.
            if (card && i < RarityTexts.size() && RarityTexts[i])
                RarityTexts[i]->gameObject().SetParent(&card->gameObject(), false);
        }
    }
    _sourceCard = SourceCard;
    _mythic = MythicRarityTutorial();
    // With the switch on, the examples start at slot 1 and slot 0 stays out of the row: four cards
    // fill slots 1 to 4 instead of 0 to 3.
    const int m = _mythic ? 1 : 0;
    const int rarity = SourceCard ? SourceCard->CardRarity() : 0;
    const int slots = static_cast<int>(_cards.size());
    // Rarity counts from 1 and slots from 0, so rarity 3 gives slot 2. A null source has rarity 0
    // here, which ends the test before SourceCard is dereferenced.
    _sourceSlot = rarity >= 1 && rarity <= slots && SourceCard->Model() ? rarity - 1 : -1;
    _filled.fill(false);
    // The flag is set only once a widget has really taken a model, so a filled slot implies a
    // widget that existed at that moment.
    const auto fill = [this](int slot, const CardView::CardPtr& model) {
        CardView* card = _cards[static_cast<std::size_t>(slot)].get();
        if (!card || !model) return;
        card->Initialize(model, 1);
        card->TouchEnabled(false);
        _filled[static_cast<std::size_t>(slot)] = true;
    };
    // In the source's slot its own model replaces the example, so the card that lands is the one
    // that took off.
    for (int i = 0; i < static_cast<int>(cards.size()) && i + m < slots; ++i)
        fill(i + m, i + m == _sourceSlot ? SourceCard->Model() : cards[static_cast<std::size_t>(i)]);
    // A source whose rarity lies outside the shown row still gets its own slot to fly into.
    if (_sourceSlot >= 0 && !_filled[static_cast<std::size_t>(_sourceSlot)]) fill(_sourceSlot, SourceCard->Model());
    // Still unfilled means the slot has no widget. Without a source slot, the pop-in leaves the
    // source card visible instead of hiding it with nothing to fly in its place.
    if (_sourceSlot >= 0 && !_filled[static_cast<std::size_t>(_sourceSlot)]) _sourceSlot = -1;

    // The widgets outlive one showing, so they are hidden here and PopInAnimation turns on just
    // those it moves.
    for (const auto& card : _cards)
        if (card) card->gameObject().SetActive(false);
    // Reused after a row with the switch on, the row moves back.
    if (RarityScroller) RarityScroller->transform().SetLocalPosition({_mythic ? -2.4f : 0.0f, 0, 0});
    PopAnimation = TPopAnimation::Custom;
    ShowSound = kSwipeSound;
    HideSound = kSwipeSound;
    ShowCaptions(false);
    return *this;
}

std::vector<int> CardRarityInfoPopup::DroppedSlots() const {
    std::vector<int> slots;
    // One end of the row is left out: slot 4 with the switch off, slot 0 with it on. With the
    // switch off, slots 0 to 3 filled and the source in slot 2, the result is 0, 1 and 3.
    const int skipped = _mythic ? 0 : kSlots - 1;
    for (int slot = 0; slot < static_cast<int>(_cards.size()); ++slot)
        if (slot != skipped && slot != _sourceSlot && _filled[static_cast<std::size_t>(slot)] && _cards[static_cast<std::size_t>(slot)])
            slots.push_back(slot);
    return slots;
}

void CardRarityInfoPopup::ShowCaptions(bool shown) {
    for (const auto& caption : RarityTexts) {
        if (!caption) continue;
        caption->gameObject().SetActive(shown);
        if (shown) caption->Play(kCaptionState);
    }
}

// The source's card starts at 0.25 s and lands at 0.5 s, just as the others begin to drop; these
// settle at 0.8 s, and then the captions appear.
std::shared_ptr<engine::Tween> CardRarityInfoPopup::PopInAnimation() {
    auto group = engine::TweenFlow::Create();
    group->SetAutoRemove(true);
    CardView* source = _sourceCard.get();
    CardView* flown = _sourceSlot >= 0 ? _cards[static_cast<std::size_t>(_sourceSlot)].get() : nullptr;
    if (flown) {
        engine::Transform& t = flown->transform();
        // The slot's widget takes the source's place and size as the source disappears, so the two
        // look like one card. If the source has been destroyed since Init, the widget grows or
        // shrinks to size from where it stands.
        if (source) {
            source->gameObject().SetActive(false);
            t.SetLocalPosition(PopMotion::SourcePointIn(*source, t.parent()));
            t.SetLocalScale(SourceScaleIn(*source, t.parent()));
        }
        flown->gameObject().SetActive(true);
        flown->SetRarityGlowActive(true);
        auto chain = engine::TweenChain::Create();
        chain->Append(PopMotion::ScaleAndMove(t, Uniform(1.1f), {0, 0, 0}, 0.15, Ease::InQuad))
            .Append(TweenTo::LocalScale(t, Uniform(1.0f), 0.1, Ease::OutQuad));
        group->Insert(0.25, chain);
    }
    for (const int slot : DroppedSlots()) {
        CardView& card = *_cards[static_cast<std::size_t>(slot)];
        engine::Transform& t = card.transform();
        // Position and scale are set before the widget becomes active, so it doesn't show at its
        // resting place or keep values from an earlier showing.
        t.SetLocalPosition(kAbove);
        t.SetLocalScale(Uniform(1.0f));
        card.gameObject().SetActive(true);
        card.SetRarityGlowActive(true);
        auto chain = engine::TweenChain::Create();
        chain->Append(TweenTo::LocalPosition(t, kBounce, 0.2, Ease::InQuad))
            .Append(TweenTo::LocalPosition(t, {0, 0, 0}, 0.1, Ease::OutQuad));
        group->Insert(0.5, chain);
    }
    // The callback uses this, and the popup may be destroyed while the tween runs; the watch is
    // asked before any member is touched.
    const engine::LifetimeWatch self = Watch();
    group->OnComplete([this, self] {
        if (self.Alive()) ShowCaptions(true);
    });
    return group;
}

// Mirrors the pop-in: the dropped cards dip and rise during the first 0.3 s, while the source's
// card starts back at 0.25 s and arrives at 0.5 s.
std::shared_ptr<engine::Tween> CardRarityInfoPopup::PopOutAnimation() {
    ShowCaptions(false);
    auto group = engine::TweenFlow::Create();
    group->SetAutoRemove(true);
    CardView* flown = _sourceSlot >= 0 ? _cards[static_cast<std::size_t>(_sourceSlot)].get() : nullptr;
    if (flown) {
        engine::Transform& t = flown->transform();
        const CardView* source = _sourceCard.get();
        // With the source gone, the targets are the widget's current position and scale, so it
        // only shrinks to 0.9 and recovers before it is hidden.
        const Vector3 target = source ? PopMotion::SourcePointIn(*source, t.parent()) : t.localPosition();
        const Vector3 scale = source ? SourceScaleIn(*source, t.parent()) : t.localScale();
        auto chain = engine::TweenChain::Create();
        chain->Append(TweenTo::LocalScale(t, Uniform(0.9f), 0.1, Ease::OutQuad))
            .Append(PopMotion::ScaleAndMove(t, scale, target, 0.15, Ease::InOutQuad));
        const engine::Handle<CardView> back = _sourceCard;
        const engine::Handle<CardView> widget = flown;
        chain->OnComplete([back, widget] {
            if (CardView* s = back.get()) s->gameObject().SetActive(true);
            if (CardView* w = widget.get()) w->gameObject().SetActive(false);
        });
        group->Insert(0.25, chain);
    }
    for (const int slot : DroppedSlots()) {
        engine::Transform& t = _cards[static_cast<std::size_t>(slot)]->transform();
        auto chain = engine::TweenChain::Create();
        chain->Append(TweenTo::LocalPosition(t, kBounce, 0.1, Ease::InQuad))
            .Append(TweenTo::LocalPosition(t, kAbove, 0.2, Ease::OutQuad));
        group->Insert(0, chain);
    }
    return group;
}

void CardRarityInfoPopup::RegisterTemplate() {
    // The slots' proxies refer to the card template by name, so it is registered along with this
    // one.
    CardView::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<CardRarityInfoPopup>();
        engine::GameObject& row = templateparts::Child("RarityScroller", root);
        popup.RarityScroller = &row;
        // The slots lie at x -3.6, -1.2, 1.2, 3.6 and 6, which centres the first four. Init's
        // shift of the row by -2.4, one spacing, centres the last four instead.
        for (int i = 0; i < kSlots; ++i) {
            const std::string name = "Slot" + std::to_string(i);
            engine::GameObject& slot =
                templateparts::Child(name.c_str(), row, {(static_cast<float>(i) - 1.5f) * kSlotSpacing, 0.4f, 0});
            slot.transform().SetLocalScale(Uniform(0.85f));
            auto& proxy = templateparts::Child("Card", slot).AddComponent<PrefabProxy>();
            proxy.Prefab = std::string(CardView::kTemplate);
            proxy.Name = "Rarity Card " + std::to_string(i);
            popup.CardProxies.emplace_back(&proxy);
            engine::GameObject& caption = templateparts::Child("RarityText", slot, {0, -2.2f, -0.1f});
            templateparts::Text(caption, "Label", Quobbly::Data::Card::GetRarityDescription(i + 1)).SetFontSize(3);
            auto& animator = caption.AddComponent<engine::Animator>();
            animator.AddState(kCaptionState, 0.5);
            popup.RarityTexts.emplace_back(&animator);
            caption.SetActive(false);
        }
    });
}
