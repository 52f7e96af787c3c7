/*
 * Runs the crafting of one card from opening to closing. Init prepares the card, fragment icon and
 * hidden rarity effect, and picks the pop style by whether a source widget was given. The pop
 * tweens fly the card out of that widget and back, hiding the widget in between. OnAfterShow sends
 * the request, and its reply either closes the popup or starts the timed crafting sequence, which
 * gives touch back at its end. Asynchronous callbacks go through lifetime watches or handles,
 * since the popup may be gone when they run.
 */
#include "cardviews/CraftCardPopup.h"

#include "assets/AudioManager.h"
#include "cardviews/PopMotion.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ResourceCache.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "responses/HeaderResponses.h"
#include "state/DeckManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"

namespace {

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;
using PopMotion::Uniform;
using PopMotion::ScaleAndMove;
using PopMotion::SourcePointIn;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Handle<engine::Label>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

void PlaySound(const char* name) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(name);
}

}  // namespace

CraftCardPopup& CraftCardPopup::Init(const ServiceCardData& cardData, CardView* sourceCard) {
    Popup::Init();
    // The card is loaded on the first Init only; later ones dress the same card again, so each
    // state the crafting changes has to be set back below.
    if (!_card && CardProxy) _card = CardProxy->LoadPrefab<CardView>();
    _cardData = cardData;
    _sourceCard = sourceCard;
    cardCrafted = false;
    SetShown(TitleText, false);
    SetShown(ContinueButton, false);
    if (!sourceCard) {
        PopAnimation = TPopAnimation::PopSettle;
        if (_card) _card->gameObject().SetActive(true);
    } else {
        PopAnimation = TPopAnimation::Custom;
        ShowSound = kSwipeSound;
        HideSound = kSwipeSound;
        // Kept hidden until PopInAnimation has moved it onto the source; otherwise it could be
        // seen at its resting place first.
        if (_card) _card->gameObject().SetActive(false);
    }
    if (_card) {
        _card->Initialize(std::make_shared<ServiceCardData>(_cardData), CardView::CardStatus::offScreen, 0);
        _card->TouchEnabled(false);
        _card->IsUncrafted(true);
        _card->SetRarityGlowActive(false);
        // The all-zero colour is also where AnimateCardCrafting leaves the card, so it is the
        // card's resting colour here. The fragment icon rests at all ones instead.
        _card->Color({0, 0, 0, 0});
    }
    if (FragmentIcon) {
        FragmentIcon->initialize(_cardData.BaseCard());
        FragmentIcon->color({1, 1, 1, 1});
    }
    PlaceRarityEffect();
    return *this;
}

engine::GameObject* CraftCardPopup::RarityEffect() const {
    return _rarityEffect.get();
}

// The popup is reused after hiding: the effect is made once per rarity and only hidden again.
void CraftCardPopup::PlaceRarityEffect() {
    if (!_card) return;
    const auto model = _cardData.BaseCard();
    // A card without a base model gets -1, which fails the range check below and so ends up with
    // no effect.
    const int rarity = model ? model->Rarity : -1;
    if (_rarityEffect && _rarityEffectRarity != rarity) {
        engine::Destroy(_rarityEffect.get());
        _rarityEffect = nullptr;
    }
    // The registered template has six slots and names only the last: rarity 5 gets an effect,
    // rarity 3 finds an empty name, and rarity 6 is out of range.
    const bool hasTemplate = rarity >= 0 && rarity < static_cast<int>(CardRarityPrefabs.size()) &&
                             !CardRarityPrefabs[static_cast<std::size_t>(rarity)].empty();
    if (!_rarityEffect && hasTemplate) {
        engine::GameObject* effect = Quobbly::Utils::ResourceCache::Instantiate<engine::GameObject>(
            CardRarityPrefabs[static_cast<std::size_t>(rarity)], nullptr);
        if (effect) {
            effect->SetName(kRarityEffectName);
            effect->SetParent(&_card->gameObject(), false);
            effect->transform().SetLocalPosition({0, 0, -0.1f});
            _rarityEffect = effect;
            _rarityEffectRarity = rarity;
        }
    }
    if (_rarityEffect) _rarityEffect->SetActive(false);
}

std::shared_ptr<engine::Tween> CraftCardPopup::PopInAnimation() {
    CardView* card = Card();
    if (!card) return nullptr;
    // Tweens still running on the card would compete with the new ones for its position and scale.
    engine::Tween::StopAll(card->gameObject());
    engine::Transform& t = card->transform();
    if (const CardView* source = SourceCard()) {
        // Hiding the source makes the card look lifted out of it; PopOutAnimation's completion
        // shows it again.
        source->gameObject().SetActive(false);
        t.SetLocalPosition(SourcePointIn(*source, t.parent()));
        t.SetLocalScale(source->transform().lossyScale());
    } else {
        t.SetLocalPosition({});
        t.SetLocalScale(Uniform(0.5f));
    }
    card->gameObject().SetActive(true);
    auto chain = engine::TweenChain::Create();
    chain->SetAutoRemove(true);
    // Overshoots to 1.1 in 0.15 s while moving to the parent's origin, then settles at 1.0 in
    // another 0.1 s.
    chain->Append(ScaleAndMove(t, Uniform(1.1f), {}, 0.15, Ease::InQuad))
        .Append(ScaleAndMove(t, Uniform(1.0f), {}, 0.1, Ease::OutQuad));
    return chain;
}

std::shared_ptr<engine::Tween> CraftCardPopup::PopOutAnimation() {
    CardView* card = Card();
    if (!card) return nullptr;
    engine::Tween::StopAll(card->gameObject());
    engine::Transform& t = card->transform();
    // Without a source the card stays where it is and shrinks to half size.
    Vector3 target = t.localPosition();
    Vector3 scale = Uniform(0.5f);
    if (const CardView* source = SourceCard()) {
        target = SourcePointIn(*source, t.parent());
        scale = source->transform().lossyScale();
    }
    auto chain = engine::TweenChain::Create();
    chain->SetAutoRemove(true);
    chain->Append(TweenTo::LocalScale(t, Uniform(1.1f), 0.1, Ease::OutQuad))
        .Append(ScaleAndMove(t, scale, target, 0.15, Ease::InOutQuad));
    const engine::LifetimeWatch self = Watch();
    // The glow, effect and controls go when the tween begins, not when it is built. The callback
    // uses this, so it checks the watch first.
    chain->OnBegin([this, self] {
        if (!self.Alive()) return;
        if (_card) _card->SetRarityGlowActive(false);
        if (engine::GameObject* effect = RarityEffect()) effect->SetActive(false);
        SetShown(TitleText, false);
        SetShown(ContinueButton, false);
    });
    const engine::Handle<CardView> source = _sourceCard;
    const engine::Handle<CardView> flown = _card;
    // Captures handles rather than this, so the source comes back even if the popup is destroyed
    // before the flight ends.
    chain->OnComplete([source, flown] {
        if (CardView* s = source.get()) s->gameObject().SetActive(true);
        if (CardView* c = flown.get()) c->gameObject().SetActive(false);
    });
    return chain;
}

void CraftCardPopup::OnAfterShow() {
    Popup::OnAfterShow();
    PopupManager* popups = Managers::Popup();
    // Stacked: a loading popup of its own would hide this one before the crafting plays.
    _loading = popups ? popups->Loading(Quobbly::Utils::LocalizationUtil::LocalizeUI("Processing...", "Processing"),
                                        {}, {}, true, false, 100)
                      : nullptr;
    DeckManager* decks = Managers::Deck();
    if (!decks) return;
    const engine::LifetimeWatch self = Watch();
    // The reply can arrive after the popup is destroyed; the watch then drops it.
    decks->CraftMythic(_cardData.CardID, [this, self](CraftMythicResponse& response) {
        if (self.Alive()) OnCraftReply(response);
    });
}

void CraftCardPopup::OnCraftReply(CraftMythicResponse& response) {
    if (_loading) _loading->Hide();
    _loading = nullptr;
    // A missing answer and a refused craft are treated alike: the popup closes with cardCrafted
    // still false, which is what its owner reads.
    if (!response.Response || !response.Response->Result) {
        Hide();
        return;
    }
    cardCrafted = true;
    StartCoroutine(AnimateCardCrafting());
}

// Waits of 1.0, 1.2, 0.15 and 0.15 s add up to 2.5 s, the length the template gives the craft
// state. Changing a wait shifts the later steps against that animation.
engine::Routine CraftCardPopup::AnimateCardCrafting() {
    IsTouchEnabled(false);
    if (_card) _card->Color({0, 0, 0, 0});
    if (FragmentIcon) FragmentIcon->color({0, 0, 0, 0});
    if (CraftingAnimation) CraftingAnimation->Play(kCraftState);
    PlaySound(kCraftSound);
    co_yield engine::WaitForSeconds(1.0);

    if (FragmentIcon) {
        // Starts at 1.0 s and lasts 1.0 s, so the icon is fully back at 2.0 s, shortly before the
        // card lights up at 2.2 s.
        auto fade = TweenTo::Property(*FragmentIcon, "color", engine::Color{1, 1, 1, 1}, 1.0);
        fade->SetAutoRemove(true);
        fade->Play();
    }
    co_yield engine::WaitForSeconds(1.2);

    if (_card) _card->Color({1, 1, 1, 1});
    co_yield engine::WaitForSeconds(0.15);

    if (_card) {
        // The uncrafted look is dropped while the card is at full colour, so the fade that follows
        // uncovers the finished card. That fade takes 0.3 s and is half done when the title and
        // button appear.
        _card->IsUncrafted(false);
        _card->SetRarityGlowActive(true);
        if (engine::GameObject* effect = RarityEffect()) effect->SetActive(true);
        auto fade = TweenTo::Property(*_card, std::string(CardView::COLOR_PROPERTY_NAME), engine::Color{0, 0, 0, 0}, 0.3);
        fade->SetAutoRemove(true);
        fade->Play();
    }
    co_yield engine::WaitForSeconds(0.15);

    SetShown(TitleText, true);
    SetShown(ContinueButton, true);
    IsTouchEnabled(true);
}
