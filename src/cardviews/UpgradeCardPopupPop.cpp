// The upgrade popup's own pop: the card flies out of the widget it was opened from, the result card
// and the copy grow in beside it, and the buttons appear once the card has landed; on closing the
// card flies back to its return point.
#include <cmath>

#include "cardviews/UpgradeCardPopup.h"
#include "cardviews/PopMotion.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "state/CardManager.h"

namespace {

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;
using PopMotion::Uniform;
using PopMotion::ScaleAndMove;
using PopMotion::InParent;

// The source's world scale over the parent's local x scale.
Vector3 SourceScale(const CardView* source, const engine::Transform* parent) {
    // A parent scale of zero, or no parent, counts as 1, which keeps the division below defined. A
    // source at world scale 0.6 under a parent scaled 0.5 gives a local 1.2, which looks the same
    // size on screen.
    const float parentScale = parent && parent->localScale().x != 0 ? parent->localScale().x : 1;
    const Vector3 world = source ? source->transform().lossyScale() : Uniform(0.5f);
    return world * (1 / parentScale);
}

// Returns the chain without playing it; PopInAnimation inserts it into its flow, which sets the
// start time. Takes two or three steps, since the easing table has three entries.
std::shared_ptr<engine::Tween> GrowIn(CardView& view, std::initializer_list<std::pair<float, double>> steps) {
    engine::Tween::StopAll(view.gameObject());
    view.transform().SetLocalScale(Uniform(0.5f));
    auto chain = engine::TweenChain::Create();
    const Ease eases[] = {Ease::InOutQuad, Ease::InQuad, Ease::OutQuad};
    // Three steps use the whole table. Two steps start at index 1, so the copy's 1.1 and 1.0 get
    // InQuad and OutQuad, the same curves PopInCard2 uses.
    const std::size_t first = steps.size() == 3 ? 0 : 1;
    std::size_t i = first;
    for (const auto& [scale, seconds] : steps) chain->Append(TweenTo::LocalScale(view.transform(), Uniform(scale), seconds, eases[i++]));
    const engine::Handle<CardView> shown = &view;
    // The view is activated when its own chain starts, not when the flow is built, so a hidden
    // card does not appear at half size during the 0.15 seconds before its turn.
    chain->OnBegin([shown] {
        if (CardView* v = shown.get()) v->gameObject().SetActive(true);
    });
    return chain;
}

}  // namespace

std::shared_ptr<engine::Tween> UpgradeCardPopup::PopInAnimation() {
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    // The popup itself stays at full size; the motion is done by the card views inside it.
    transform().SetLocalScale(Uniform(1));
    if (Card) {
        engine::Tween::StopAll(Card->gameObject());
        engine::Transform& t = Card->transform();
        CardView* source = sourceCard.get();
        if (source) {
            // Hidden so that the card is not seen twice. PopOutAnimation's completion callback
            // shows the source again.
            source->gameObject().SetActive(false);
            t.SetLocalPosition(InParent(source->transform().position(), t.parent()));
        } else {
            t.SetLocalPosition({});
        }
        // Starts at the size the source has on screen, so the popup's card seems to be the same
        // card lifting off.
        t.SetLocalScale(SourceScale(source, t.parent()));
        Card->gameObject().SetActive(true);
        auto chain = engine::TweenChain::Create();
        chain->Append(ScaleAndMove(t, Uniform(0.9f), {}, 0.15, Ease::InQuad))
            .Append(ScaleAndMove(t, Uniform(1.0f), {}, 0.1, Ease::OutQuad));
        const engine::Handle<engine::GameObject> ui = UIContainer;
        // Runs after 0.15 + 0.1 seconds, when the card is at rest.
        chain->OnComplete([ui] {
            if (engine::GameObject* container = ui.get()) container->SetActive(true);
        });
        flow->Insert(0, chain);
    }
    if (UpgradeResultCard) {
        highlightChangedStats(*UpgradeResultCard, cardData, _resultData, false);
        flow->Insert(0.15, GrowIn(*UpgradeResultCard, {{1.5f, 0.2}, {0.9f, 0.15}, {1.0f, 0.1}}));
    }
    const CardManager* cards = Managers::Card();
    const auto second = SecondCopy();
    const bool fusionReady = cards && cards->IsFusionReady(cardData);
    if (second && (_foilFusion || fusionReady)) {
        // In the foil variant with a plain source, the second card is the free foil, so the
        // message goes to the foils list. With a foiled source the second card is an ordinary
        // copy. PopOutAnimation makes the same test to pick the matching ADD message, so the two
        // tests must stay alike.
        const bool foilFromPlain = _foilFusion && !cardData.IsFoil && cardData.FoilID == 0;
        Messenger::Broadcast<ServiceCardData>(foilFromPlain ? "REMOVE_CARD_FROM_FOILS_INVENTORY" : "REMOVE_CARD_FROM_INVENTORY",
                                              *second);
        if (Card2) flow->Insert(0.15, GrowIn(*Card2, {{1.1f, 0.15}, {1.0f, 0.1}}));
    }
    return flow;
}

std::shared_ptr<engine::Tween> UpgradeCardPopup::PopOutAnimation() {
    if (!Card) return nullptr;
    engine::Tween::StopAll(Card->gameObject());
    engine::Transform& t = Card->transform();
    // After a foil fusion the player last saw the card where the foil result was shown, so the
    // flight starts there instead of jumping.
    if (_foilFusionCompleted && CardFoilFusionResult)
        t.SetLocalPosition(InParent(CardFoilFusionResult->transform().position(), t.parent()));
    CardView* source = sourceCard.get();
    Vector3 back = _cardSourcePos;
    // Compared with a small tolerance because the components are floats.
    const bool zero = std::abs(back.x) < 1e-5f && std::abs(back.y) < 1e-5f && std::abs(back.z) < 1e-5f;
    if (zero) {
        const bool foilApplied = _foilFusion && _foilFusionCompleted && cardData.FoilID == 0;
        back = foilApplied && t.parent() ? t.parent()->position()
               : source                  ? source->transform().position()
                                         : t.position();
    }
    auto chain = engine::TweenChain::Create();
    chain->SetAutoRemove(true);
    // Swells to 1.25 first, then shrinks to the source's on-screen size while moving, so the card
    // fits the widget it lands on.
    chain->Append(TweenTo::LocalScale(t, Uniform(1.25f), 0.1, Ease::OutQuad))
        .Append(ScaleAndMove(t, SourceScale(source, t.parent()), InParent(back, t.parent()), 0.15, Ease::InOutQuad));
    const engine::LifetimeWatch self = Watch();
    chain->OnBegin([this, self] {
        if (!self.Alive()) return;
        if (UIContainer) UIContainer->SetActive(false);
        if (Card2) Card2->gameObject().SetActive(false);
        if (UpgradeResultCard) UpgradeResultCard->gameObject().SetActive(false);
        // A copy that was not fused goes back to the lists.
        if (const auto second = SecondCopy()) {
            const bool foilFromPlain = _foilFusion && !cardData.IsFoil && cardData.FoilID == 0;
            Messenger::Broadcast<ServiceCardData>(foilFromPlain ? "ADD_CARD_TO_FOILS_INVENTORY" : "ADD_CARD_TO_INVENTORY",
                                                  *second);
        }
    });
    const engine::Handle<CardView> from = sourceCard;
    CardView* flown = Card;
    const engine::Handle<CardView> card = flown;
    // Captures handles instead of the popup, so the source can be shown again even if the popup
    // has gone by then.
    chain->OnComplete([from, card] {
        if (CardView* s = from.get()) s->gameObject().SetActive(true);
        if (CardView* c = card.get()) c->gameObject().SetActive(false);
    });
    return chain;
}
