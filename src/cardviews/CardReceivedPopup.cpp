/*
 * Shows one card in a popup that grows in as a whole but closes by sending just the card widget
 * away. Init loads that widget through its proxy and fills it, and the pop-out later needs both
 * the widget and the remembered source card. A tap on the template's large tap area starts the
 * closing.
 */
#include "cardviews/CardReceivedPopup.h"

#include <string>

#include "cardviews/PopMotion.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiSpriteView.h"
#include "ui/ScreenNeighbours.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;
using PopMotion::Uniform;

}  // namespace

CardReceivedPopup& CardReceivedPopup::Init(std::shared_ptr<ServiceCardData> cardData, CardView* SourceCard) {
    Popup::Init();
    // The widget is loaded once and reused by later calls; after a failed load the handle stays
    // empty and the next Init tries again.
    if (!_card && CardProxy) _card = CardProxy->LoadPrefab<CardView>();
    _cardData = std::move(cardData);
    _sourceCard = SourceCard;
    if (_card && _cardData) {
        _card->Initialize(_cardData, CardView::CardStatus::offScreen, 0, true);
        _card->TouchEnabled(false);
        _card->unhighlightAllCardFields();
        _card->gameObject().SetTag(kTutorialHighlightTag);
        // An earlier pop-out leaves the widget inactive, so it has to be turned on again for
        // reuse.
        _card->gameObject().SetActive(true);
    }
    PopAnimation = TPopAnimation::Custom;
    ShowSound.clear();
    HideSound = kSwipeSound;
    return *this;
}

// The base turns touch on once shown; a running tutorial keeps it off.
void CardReceivedPopup::OnAfterShow() {
    Popup::OnAfterShow();
    const ITutorialNavigation* tutorials = ITutorialNavigation::Current();
    if (tutorials && tutorials->IsActive()) IsTouchEnabled(false);
}

std::shared_ptr<engine::Tween> CardReceivedPopup::PopInAnimation() {
    // This is the popup's own transform, so everything under it scales together: from 0.5 past
    // full size to 1.1, then back to 1 after 0.175 s.
    engine::Transform& t = transform();
    t.SetLocalScale(Uniform(0.5f));
    auto chain = engine::TweenChain::Create();
    chain->SetAutoRemove(true);
    chain->Append(TweenTo::LocalScale(t, Uniform(1.1f), 0.1, Ease::InQuad))
        .Append(TweenTo::LocalScale(t, Uniform(1.0f), 0.075, Ease::OutQuad));
    return chain;
}

std::shared_ptr<engine::Tween> CardReceivedPopup::PopOutAnimation() {
    CardView* card = Card();
    // Without a card widget there is nothing to fly, and the caller gets no tween.
    if (!card) return nullptr;
    // A tween still running on the card would compete with the flight for the same position and
    // scale.
    engine::Tween::StopAll(card->gameObject());
    engine::Transform& t = card->transform();
    // These defaults serve a missing source: the card shrinks to half size where it is.
    Vector3 target = t.localPosition();
    Vector3 scale = Uniform(0.5f);
    if (const CardView* source = SourceCard()) {
        target = PopMotion::SourcePointIn(*source, t.parent());
        scale = source->transform().lossyScale();
    }
    // Scale and position both start at 0 within the flow, so the chain treats them as one step
    // after the 0.1 s swell, and the whole takes 0.25 s.
    auto both = engine::TweenFlow::Create();
    both->Insert(0, TweenTo::LocalScale(t, scale, 0.15, Ease::InOutQuad));
    both->Insert(0, TweenTo::LocalPosition(t, target, 0.15, Ease::InOutQuad));
    auto chain = engine::TweenChain::Create();
    chain->SetAutoRemove(true);
    chain->Append(TweenTo::LocalScale(t, Uniform(1.1f), 0.1, Ease::OutQuad)).Append(both);
    // The callback holds handles and checks each, since either widget may be gone by then. The
    // source is switched on as the flown card is switched off, so one replaces the other.
    const engine::Handle<CardView> source = _sourceCard;
    const engine::Handle<CardView> flown = _card;
    chain->OnComplete([source, flown] {
        if (CardView* s = source.get()) s->gameObject().SetActive(true);
        if (CardView* c = flown.get()) c->gameObject().SetActive(false);
    });
    return chain;
}

void CardReceivedPopup::RegisterTemplate() {
    CardView::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<CardReceivedPopup>();
        auto& proxy = templateparts::Child("Card", root).AddComponent<PrefabProxy>();
        proxy.Prefab = std::string(CardView::kTemplate);
        popup.CardProxy = &proxy;
        engine::GameObject& tap = templateparts::Child("TapArea", root, {0, 0, 1});
        templateparts::Tappable(tap, {16.0f, 10.0f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
