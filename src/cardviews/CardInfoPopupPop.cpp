// The card details popup's own pop: the card flies out of the widget it was opened from while the
// details slide in, and back onto it when the popup closes.
#include "cardviews/CardInfoPopup.h"
#include "cardviews/PopMotion.h"
#include "core/Messenger.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"

namespace {

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;
using PopMotion::Uniform;
using PopMotion::ScaleAndMove;
using PopMotion::SourcePointIn;

}  // namespace

// Places the card in its start pose at once, before the flow plays, and returns two chains that
// both start at 0 and last 0.15 + 0.1 = 0.25 seconds, so the card and the details arrive together.
std::shared_ptr<engine::Tween> CardInfoPopup::PopInAnimation() {
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    if (CardView* card = Card()) {
        // A pop that is still running would go on writing the same transform, so it is stopped
        // before the start pose is set.
        engine::Tween::StopAll(card->gameObject());
        if (CardContainer) {
            engine::Transform& c = CardContainer->transform();
            c.SetLocalPosition({ShowDetails ? 2.9f : -2.9f, c.localPosition().y, c.localPosition().z});
        }
        engine::Transform& t = card->transform();
        if (const CardView* source = SourceCard()) {
            t.SetLocalPosition(SourcePointIn(*source, t.parent()));
            t.SetLocalScale(source->transform().lossyScale());
        } else {
            t.SetLocalPosition({});
            t.SetLocalScale(Uniform(0.5f));
        }
        // The resting place depends on _showingFoilFusion, _showingMaxUpgrade and the fragment
        // count, so PlaceUpgradeButtons and RefreshUpgradeDisplay have to run for this card before
        // the animation is built.
        const Vector3 rest = GetCardDestPosition();
        auto chain = engine::TweenChain::Create();
        // The flight ends at scale 0.9; the second step has the same position, so the card just
        // settles to 0.8 there.
        chain->Append(ScaleAndMove(t, Uniform(0.9f), rest, 0.15, Ease::InQuad))
            .Append(ScaleAndMove(t, Uniform(0.8f), rest, 0.1, Ease::OutQuad));
        const engine::Handle<CardView> source = _sourceCard;
        const engine::Handle<CardView> flown = _card;
        // The source goes and the flown card appears in one step, so the two are not seen side by
        // side. Handles are captured because either view may be gone by then.
        chain->OnBegin([source, flown] {
            if (CardView* s = source.get()) s->gameObject().SetActive(false);
            if (CardView* c = flown.get()) c->gameObject().SetActive(true);
        });
        flow->Insert(0, chain);
    }
    if (DetailsContainer) {
        engine::Tween::StopAll(*DetailsContainer);
        engine::Transform& d = DetailsContainer->transform();
        auto chain = engine::TweenChain::Create();
        chain->Append(TweenTo::LocalPosition(d, {1, -0.3f, 0}, 0.15, Ease::InQuad))
            .Append(TweenTo::LocalPosition(d, {0, -0.3f, 0}, 0.1, Ease::OutQuad));
        const engine::LifetimeWatch self = Watch();
        // This callback calls into the popup, so it checks the lifetime watch first; the handles
        // above do the same job for the card views.
        chain->OnComplete([this, self] {
            if (self.Alive()) ShowPoppedInParts();
        });
        flow->Insert(0, chain);
    }
    return flow;
}

std::shared_ptr<engine::Tween> CardInfoPopup::PopOutAnimation() {
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    if (CardView* card = Card()) {
        engine::Tween::StopAll(card->gameObject());
        engine::Transform& t = card->transform();
        const float containerScale = CardContainer ? CardContainer->transform().localScale().x : 1;
        // Cancels the container's scale for a card that hangs under it: with a container at 0.5, a
        // source scale of 0.4 becomes 0.8, and 0.8 * 0.5 is 0.4 again. A zero scale falls back to
        // 1 to avoid dividing by it.
        const float divisor = containerScale != 0 ? containerScale : 1;
        // Without a source the target stays the current position, so the card shrinks on the spot.
        Vector3 target = t.localPosition();
        Vector3 scale = Uniform(0.5f / divisor);
        if (const CardView* source = SourceCard()) {
            target = SourcePointIn(*source, t.parent());
            scale = source->transform().lossyScale() * (1 / divisor);
        }
        auto chain = engine::TweenChain::Create();
        chain->Append(TweenTo::LocalScale(t, Uniform(0.9f), 0.1, Ease::OutQuad))
            .Append(ScaleAndMove(t, scale, target, 0.15, Ease::InOutQuad));
        const engine::LifetimeWatch self = Watch();
        // The effects and the combo message hang from the popup's root and not from the card, so
        // they would stay behind in the air if they were not hidden before the flight.
        chain->OnBegin([this, self] {
            if (!self.Alive()) return;
            for (const auto* part : {&EffectsContainer, &ComboMessageContainer, &UpgradeContainer})
                if (*part) (*part)->SetActive(false);
        });
        const engine::Handle<CardView> source = _sourceCard;
        const engine::Handle<CardView> flown = _card;
        // The source returns only when the card has landed on it, and the scroller is told after
        // the source is active again.
        chain->OnComplete([source, flown] {
            if (CardView* s = source.get()) {
                s->gameObject().SetActive(true);
                Messenger::Broadcast("REFRESH_CARD_SCROLLER_DISPLAY");
            }
            if (CardView* c = flown.get()) c->gameObject().SetActive(false);
        });
        flow->Insert(0, chain);
    }
    if (DetailsContainer) {
        engine::Tween::StopAll(*DetailsContainer);
        engine::Transform& d = DetailsContainer->transform();
        auto chain = engine::TweenChain::Create();
        // Moves a little to the right first, then out to the left; x = -8 is also where the next
        // slide-in starts from.
        chain->Append(TweenTo::LocalPosition(d, {1, -0.3f, 0}, 0.1, Ease::OutQuad))
            .Append(TweenTo::LocalPosition(d, {-8, -0.3f, 0}, 0.15, Ease::InQuad));
        flow->Insert(0, chain);
    }
    return flow;
}
