/*
 * Flies the tapped card into its slot while a copy at the highest level pops up next to it, then
 * plays the way back on closing. Init makes and fills both cards and leaves them hidden;
 * PopInAnimation hides the source and reveals the pieces one after another. Input is attached in
 * OnAfterShow and detached in OnHide, while PopOutAnimation hands the view back to the source.
 * Tween callbacks hold handles and test them when they run, because a card may be gone by then.
 */
#include "cardviews/MaxFusionPreviewPopup.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/PopMotion.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiLabel.h"
#include "ui/PopupManager.h"

namespace {

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;
using PopMotion::Uniform;
using PopMotion::ScaleAndMove;

// A missing placeholder gives null, so code that uses the cards tests them first.
CardView* MakeCard(const engine::Handle<PrefabProxy>& proxy) {
    return proxy ? proxy->LoadPrefab<CardView>() : nullptr;
}

}  // namespace

// The details popup is loaded once and then reused: later calls return at the first line, so its
// callbacks are not set again. DontDestroyOnHide keeps the instance for the next tap, which is why
// OnDestroy has to destroy it.
void MaxFusionPreviewPopup::LoadCardInfo() {
    if (_cardInfoPopup) return;
    PopupManager* popups = Managers::Popup();
    CardInfoPopup* info = popups ? popups->Load<CardInfoPopup>(CardInfoPopupPrefab) : nullptr;
    if (!info) return;
    info->ShowUpgrade = false;
    info->DontDestroyOnHide = true;
    // The details popup is a separate object holding callbacks with a raw this, so the watch is
    // asked before this is touched.
    const engine::LifetimeWatch self = Watch();
    info->setOnShow([this, self](Popup&) {
        if (self.Alive()) SetCardsShown(false);
    });
    info->setOnHide([this, self](Popup&) {
        if (self.Alive()) SetCardsShown(true);
    });
    _cardInfoPopup = info;
}

// Cards and controls are switched together, and a missing one is skipped. The details popup uses
// this to clear the view while it is open and to restore it on hiding.
void MaxFusionPreviewPopup::SetCardsShown(bool shown) {
    for (CardView* card : {Card(), MaxCard()})
        if (card) card->gameObject().SetActive(shown);
    if (UIContainer) UIContainer->SetActive(shown);
}

// It can be called again on the same popup: existing cards are kept and only filled anew. With
// null data they keep what they showed before.
MaxFusionPreviewPopup& MaxFusionPreviewPopup::Init(CardView::RecordPtr data, CardView* source) {
    Popup::Init();
    LoadCardInfo();
    if (!_card) _card = MakeCard(CardProxy);
    if (!_maxCard) _maxCard = MakeCard(MaxCardProxy);
    for (CardView* card : {Card(), MaxCard()})
        if (card) card->ScaleCardOnPress = true;
    if (data && Card()) Card()->Initialize(data, CardView::CardStatus::offScreen, 0, true, 0, false, false);
    if (data && MaxCard()) {
        // A card without stats falls back to its own level: level 3 with a maximum of 6 gives a
        // copy at 6, without stats a copy at 3. The copy is a new record, so the caller's data is
        // not altered.
        const int maxLevel = data->HasStats() ? data->Stats().MaxLevel() : data->Level;
        auto max = std::make_shared<ServiceCardData>(data->CardID, maxLevel, 0, data->FoilID, false);
        MaxCard()->Initialize(std::move(max), CardView::CardStatus::offScreen, 0, true, 0, false, false);
    }
    _sourceCard = source;
    PopAnimation = TPopAnimation::Custom;
    ShowSound = kSwipeSound;
    HideSound = kSwipeSound;
    // Everything starts hidden, so the cards are not seen resting in their slots before the flight
    // places them.
    SetCardsShown(false);
    return *this;
}

// World scale is turned into local scale for the card's parent: a source at 2 under a parent at 4
// gives 0.5. Only the parent's x is used, so the parent is taken to be evenly scaled. No source or
// a zero parent scale gives 1, which also avoids the division by zero.
Vector3 MaxFusionPreviewPopup::SourceScale() const {
    const CardView* source = SourceCard();
    const engine::Transform* parent = Card() ? Card()->transform().parent() : nullptr;
    const float parentScale = parent ? parent->lossyScale().x : 1;
    if (!source || parentScale == 0) return Uniform(1);
    return source->transform().lossyScale() * (1 / parentScale);
}

// The result is a world point, so it suits SetPosition directly but must be converted before a
// local move. Without a source it is the origin at the parent's depth.
Vector3 MaxFusionPreviewPopup::SourcePoint() const {
    const CardView* source = SourceCard();
    const engine::Transform* parent = Card() ? Card()->transform().parent() : nullptr;
    Vector3 point = source ? source->transform().position() : Vector3{};
    point.z = parent ? parent->position().z : 0;
    return point;
}

std::shared_ptr<engine::Tween> MaxFusionPreviewPopup::PopInAnimation() {
    // The popup's own scale is reset first because SourceScale reads the world scale of the card's
    // parent, which a leftover scale here would distort.
    transform().SetLocalScale(Uniform(1));
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    if (CardView* card = Card()) {
        // Tweens still running on the card are stopped before it is placed, or they would go on
        // moving it away from the starting point.
        engine::Tween::StopAll(card->gameObject());
        if (CardView* source = SourceCard()) source->gameObject().SetActive(false);
        // Place and scale are set while the card is still to be activated, so it first appears
        // exactly over the source.
        card->transform().SetPosition(SourcePoint());
        card->transform().SetLocalScale(SourceScale());
        card->gameObject().SetActive(true);
        auto chain = engine::TweenChain::Create();
        engine::Transform& t = card->transform();
        // The whole move happens in the first 0.15 seconds, down to a scale of 0.9; the second
        // step has the same target position and only settles the scale at 1.
        chain->Append(ScaleAndMove(t, Uniform(0.9f), {}, 0.15, Ease::InQuad))
            .Append(ScaleAndMove(t, Uniform(1), {}, 0.1, Ease::OutQuad));
        const engine::Handle<engine::GameObject> container = UIContainer;
        // The controls appear when the card has landed, 0.25 seconds in.
        chain->OnComplete([container] {
            if (engine::GameObject* c = container.get()) c->SetActive(true);
        });
        flow->Insert(0, chain);
    }
    if (CardView* max = MaxCard()) {
        engine::Tween::StopAll(max->gameObject());
        max->transform().SetLocalScale(Uniform(0.5f));
        auto chain = engine::TweenChain::Create();
        engine::Transform& t = max->transform();
        chain->Append(ScaleAndMove(t, Uniform(1.5f), {}, 0.2, Ease::InOutQuad))
            .Append(TweenTo::LocalScale(t, Uniform(0.9f), 0.15, Ease::InQuad))
            .Append(TweenTo::LocalScale(t, Uniform(1), 0.1, Ease::OutQuad));
        const engine::Handle<CardView> shown = _maxCard;
        // The card is activated only when its own chain begins, so it remains hidden during the
        // first part of the flight.
        chain->OnBegin([shown] {
            if (CardView* c = shown.get()) c->gameObject().SetActive(true);
        });
        // The start at 0.15 meets the end of the first card's move; with 0.45 seconds of steps the
        // whole animation ends at 0.6.
        flow->Insert(0.15, chain);
    }
    return flow;
}

// Without a card the result is an empty flow rather than null, so the caller still has a tween to
// play.
std::shared_ptr<engine::Tween> MaxFusionPreviewPopup::PopOutAnimation() {
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    CardView* card = Card();
    if (!card) return flow;
    engine::Tween::StopAll(card->gameObject());
    const Vector3 scale = SourceScale();
    const engine::Transform* parent = card->transform().parent();
    const Vector3 point = SourcePoint();
    // ScaleAndMove works on the local position while SourcePoint is in world space, hence the
    // conversion through the parent.
    const Vector3 local = parent ? parent->InverseTransformPoint(point) : point;
    engine::Transform& t = card->transform();
    auto chain = engine::TweenChain::Create();
    chain->Append(TweenTo::LocalScale(t, Uniform(1.25f), 0.1, Ease::OutQuad))
        .Append(ScaleAndMove(t, scale, local, 0.15, Ease::InOutQuad));
    const engine::Handle<engine::GameObject> container = UIContainer;
    const engine::Handle<CardView> max = _maxCard;
    // The controls and the second card vanish as the flight begins, leaving just the returning
    // card in view.
    chain->OnBegin([container, max] {
        if (engine::GameObject* c = container.get()) c->SetActive(false);
        if (CardView* m = max.get()) m->gameObject().SetActive(false);
    });
    const engine::Handle<CardView> source = _sourceCard;
    const engine::Handle<CardView> flown = _card;
    // Source and flown card change places in one callback, so the picture passes from one to the
    // other without a gap.
    chain->OnComplete([source, flown] {
        if (CardView* s = source.get()) s->gameObject().SetActive(true);
        if (CardView* c = flown.get()) c->gameObject().SetActive(false);
    });
    flow->Insert(0, chain);
    return flow;
}

void MaxFusionPreviewPopup::OnAfterShow() {
    Popup::OnAfterShow();
    for (CardView* card : {Card(), MaxCard()}) {
        engine::Button* item = card ? card->UIItem() : nullptr;
        if (!item) continue;
        const engine::Handle<CardView> widget(card);
        // The ids are stored in the order press, release, click. OnHide reads them by index, so
        // both places must change together.
        Listeners added{engine::Handle<engine::Button>(item), {}};
        added.ids.push_back(item->onPress.AddListener(*this, [widget](engine::Vector2) {
            if (CardView* w = widget.get()) w->ShowTraits();
        }));
        added.ids.push_back(item->onRelease.AddListener(*this, [widget](engine::Vector2) {
            if (CardView* w = widget.get()) w->HideTraits();
        }));
        added.ids.push_back(item->onClick.AddListener(*this, [this, widget](engine::Vector2) {
            if (CardView* w = widget.get()) OpenDetails(*w);
        }));
        _listeners.push_back(std::move(added));
    }
}

// Buttons that no longer exist are skipped. The list is emptied so that the next OnAfterShow does
// not add to old entries.
void MaxFusionPreviewPopup::OnHide() {
    Popup::OnHide();
    for (const Listeners& listeners : _listeners)
        if (engine::Button* item = listeners.item.get()) {
            item->onPress.RemoveListener(listeners.ids[0]);
            item->onRelease.RemoveListener(listeners.ids[1]);
            item->onClick.RemoveListener(listeners.ids[2]);
        }
    _listeners.clear();
}

void MaxFusionPreviewPopup::OnDestroy() {
    if (CardInfoPopup* info = _cardInfoPopup.get()) engine::Destroy(&info->gameObject());
    Popup::OnDestroy();
}

// Without a loaded details popup a tap does nothing. The tapped widget is passed along as the
// source for the details.
void MaxFusionPreviewPopup::OpenDetails(CardView& widget) {
    CardInfoPopup* info = _cardInfoPopup.get();
    if (!info) return;
    info->Init(widget.CardData(), &widget, std::nullopt, std::nullopt, false);
    info->Show();
}

void MaxFusionPreviewPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    // The card and details templates are registered first, as this popup loads both by name.
    CardView::RegisterTemplates();
    CardInfoPopup::RegisterTemplate();
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        MaxFusionPreviewPopup& popup = root.AddComponent<MaxFusionPreviewPopup>();
        popup.CardInfoPopupPrefab = CardInfoPopup::kTemplate;
        // Each card flies to the centre of its own slot.
        for (const auto& [name, x] : {std::pair{"Card", -220.0f}, std::pair{"MaxCard", 220.0f}}) {
            // The slot carries the sideways offset, -220 or 220, so the animations can use a local
            // position of zero as the target for either card.
            engine::GameObject& slot = engine::GameObject::Create(std::string(name) + "Slot", &root);
            slot.transform().SetLocalPosition({x, 0, 0});
            engine::GameObject& placeholder = engine::GameObject::Create(name, &slot);
            PrefabProxy& proxy = placeholder.AddComponent<PrefabProxy>();
            proxy.Prefab = std::string(CardView::kTemplate);
            (std::string_view(name) == "Card" ? popup.CardProxy : popup.MaxCardProxy) = &proxy;
        }
        engine::GameObject& controls = engine::GameObject::Create("UIContainer", &root);
        engine::GameObject::Create("Title", &controls).AddComponent<engine::Label>().SetText("Max Fusion");
        popup.UIContainer = &controls;
    });
}
