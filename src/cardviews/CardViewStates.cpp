// The looks callers switch a drawn card between: status, banners, dimming, touch, scale, glow,
// traits, stack, new tag, facing, highlights, pulses and effects.
#include <cmath>

#include "cardviews/CardView.h"
#include "cardviews/ViewToggles.h"
#include "core/Managers.h"
#include "core/ResourceCache.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/TimeManager.h"
#include "state/PlayerManager.h"

using cardviews::SetShown;

namespace {

constexpr engine::Color kDimmedBanner{0.5f, 0.5f, 0.5f, 1};

void Tint(const engine::Handle<engine::SpriteView>& sprite, engine::Color color) {
    if (sprite) sprite->SetColor(color);
}

// Compares the squared distance over all four channels, alpha included, so small rounding
// differences do not matter. A single channel off by 0.001 gives 1e-6 and already counts as
// different.
bool SameColour(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void CardView::Index(int index) {
    if (index != _index) _index = index;
}

// Setting the same status again does not redraw.
void CardView::Status(CardStatus status) {
    if (status == _status) return;
    _status = status;
    updateCardStatusDisplay();
}

// On the board and when dead the name is hidden. Elsewhere it returns, but a foil card gets only
// its text back, not the frame.
void CardView::updateCardStatusDisplay() {
    switch (_status) {
        case CardStatus::onBoard:
        case CardStatus::attackingOnBoard:
        case CardStatus::activatingEffectOnBoard:
        case CardStatus::dead:
            SetShown(NameFrame, false);
            SetShown(NameText, false);
            break;
        default:
            SetShown(NameText, true);
            SetShown(NameFrame, !IsFoil());
            break;
    }
    // This also clears _rarityGlowVisible, so a later change of scale does not bring the glow
    // back. Leaving the dead status does not restore it either.
    if (_status == CardStatus::dead) SetRarityGlowActive(false);
}

void CardView::BannerType(Banner banner) {
    _bannerType = banner;
    updateBannerDisplay();
}

void CardView::updateBannerDisplay() {
    // Needs research, learned combo, no combo, combo pass, by banner value.
    static constexpr bool kTable[6][4] = {{false, false, false, false}, {true, false, false, false},
                                          {true, true, false, false},   {false, false, true, false},
                                          {false, true, false, false},  {false, false, false, true}};
    const int banner = static_cast<int>(_bannerType);
    // A value outside the table leaves the banners as they were. Inside it every banner is set,
    // shown or hidden, so nothing remains from the previous type: value 2 shows needs research and
    // learned combo together.
    if (banner < 0 || banner >= 6) return;
    SetShown(_needsResearchBanner, kTable[banner][0]);
    SetShown(_learnedComboBanner, kTable[banner][1]);
    SetShown(_noComboBanner, kTable[banner][2]);
    SetShown(_comboPassBanner, kTable[banner][3]);
}

// Redraws only on a change. The token bar code calls enable and disable directly, which alters the
// look without touching _isActivated.
void CardView::IsActivated(bool activated) {
    if (activated == _isActivated) return;
    _isActivated = activated;
    updateActivationDisplay();
}

void CardView::updateActivationDisplay() {
    _isActivated ? enable() : disable();
}

// Clears the overlay by giving it zero alpha and returns three banners to full colour. The combo
// pass banner is not tinted here or in disable.
void CardView::enable() {
    Color({0, 0, 0, 0});
    for (const auto* banner : {&_needsResearchBanner, &_learnedComboBanner, &_noComboBanner})
        Tint(*banner, engine::Color::white());
}

// Half transparent black darkens the card through the overlay, and the same three banners are
// dimmed to match.
void CardView::disable() {
    Color({0, 0, 0, 0.5f});
    for (const auto* banner : {&_needsResearchBanner, &_learnedComboBanner, &_noComboBanner})
        Tint(*banner, kDimmedBanner);
}

void CardView::Color(engine::Color color) {
    _color = color;
    updateColor();
}

void CardView::updateColor() {
    if (_overlay) _overlay->SetColor(_color);
}

// The overlay is made fully opaque here, unlike the half dimming in disable. A later enable or
// disable call replaces it.
void CardView::SetAsNoComboAvailable() {
    SetShown(_stackAmountObject.get(), false);
    BannerType(Banner::noCombo);
    Color({0, 0, 0, 1});
}

void CardView::TouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    updateTouchEnabled();
}

void CardView::updateTouchEnabled() {
    if (_collider) _collider->SetEnabled(_touchEnabled);
}

// The pressed size is worked out from _cardScale and not stored, so repeated presses do not add
// up: a scale of 0.8 with a press factor of 0.5 gives 0.4 each time. RevertShrinkCard goes back to
// _cardScale.
void CardView::ShrinkCard() {
    if (!ScaleCardOnPress || !CardScaler) return;
    const float s = _cardScale * PressCardScale;
    CardScaler->transform().SetLocalScale({s, s, s});
}

void CardView::RevertShrinkCard() {
    if (!ScaleCardOnPress || !CardScaler) return;
    CardScaler->transform().SetLocalScale({_cardScale, _cardScale, _cardScale});
}

void CardView::CardScale(float scale) {
    _cardScale = scale;
    updateCardScale();
}

void CardView::updateCardScale() {
    if (CardScaler) CardScaler->transform().SetLocalScale({_cardScale, _cardScale, _cardScale});
    if (!_rarityGlow) return;
    if (_cardScale < 1)
        _rarityGlow->SetActive(false);
    else if (_rarityGlowVisible)
        _rarityGlow->SetActive(true);
}

// Records the wish as well as applying it, so that updateCardScale can restore it. Without a glow
// object nothing is recorded.
void CardView::SetRarityGlowActive(bool newState) {
    if (!_rarityGlow) return;
    _rarityGlowVisible = newState;
    _rarityGlow->SetActive(newState);
}

void CardView::ShowTraits() {
    SetShown(TraitsPanel.get(), true);
}

// The panel stays up while one of the card's traits is active, so hiding only affects cards
// without one.
void CardView::HideTraits() {
    SetShown(TraitsPanel.get(), _traitIsActive);
}

void CardView::ToggleStack(bool value) {
    SetShown(_stackAmountObject.get(), value);
    _isStack = value;
}

// A card is new while its release lies within the configured period before now. With now 1000 and
// period 100, a release at 950 is new and one at exactly 900 is not. A release still ahead counts
// as new.
bool CardView::IsNew() const {
    const auto definition = _cardData ? _cardData->BaseCard() : nullptr;
    const std::int64_t releaseTime = definition ? definition->ReleaseTime : 0;
    const TimeManager* clock = Managers::GameTime();
    const PlayerManager* player = Managers::Player();
    const std::int64_t period = player && player->ConfigData() ? player->ConfigData()->NewCardTimePeriod : 0;
    const std::int64_t now = clock ? clock->seconds() : 0;
    return now - period < releaseTime;
}

void CardView::ShowNewTagIfNewRelease(bool showIfNeeded) {
    SetShown(_newTag.get(), showIfNeeded && IsNew());
}

// Follows the actual state of the CardBack object rather than the last show or flip call. A card
// without a back always faces up.
bool CardView::IsFacingUp() const {
    return !CardBack || !CardBack->gameObject().activeSelf();
}

void CardView::showCardFront() {
    if (CardFlipAnimator) CardFlipAnimator->Play("Front");
}

void CardView::showCardBack() {
    if (CardFlipAnimator) CardFlipAnimator->Play("Back");
}

void CardView::flipCard(float speed) {
    if (!CardFlipAnimator) return;
    CardFlipAnimator->SetSpeed(speed);
    CardFlipAnimator->Play("Flip");
}

void CardView::twirlCard(float speed) {
    if (!CardFlipAnimator) return;
    CardFlipAnimator->SetSpeed(speed);
    CardFlipAnimator->Play("Twirl");
}

// Skill fields go through the slot map, because the drawn order is the reverse of the skill order.
// Null means the field has no label at present, as for mastery or a skill that is not drawn, and
// callers have to test for it.
engine::Label* CardView::FieldText(CardField field) const {
    switch (field) {
        case CardField::level:
            return LevelText.get();
        case CardField::attack:
            return AttackText.get();
        case CardField::health:
            return DefenseText.get();
        case CardField::skill1:
        case CardField::skill2:
        case CardField::skill3:
        case CardField::skill4: {
            const int slot = SkillSlotOf(field);
            return slot >= 0 && slot < static_cast<int>(SkillTexts.size()) ? SkillTexts[slot].get() : nullptr;
        }
        default:
            return nullptr;
    }
}

// Turns a skill field into its drawn slot. With three skills drawn the map is {2, 1, 0, 0}, so
// skill1 is slot 2. Returns -1 for other fields and when the map is empty.
int CardView::SkillSlotOf(CardField field) const {
    const int j = static_cast<int>(field) - static_cast<int>(CardField::skill1);
    return j >= 0 && j < static_cast<int>(_skillIndexMap.size()) ? _skillIndexMap[j] : -1;
}

// The label's colour is the only record of a highlight. For the level it has to be set before
// updateLevelDisplay, which reads it to decide whether the last pip is highlighted too.
void CardView::highlightCardField(CardField field) {
    if (field == CardField::mastery) return;
    if (engine::Label* text = FieldText(field)) text->SetColor(_highlightColor);
    if (field == CardField::level) updateLevelDisplay();
}

// White goes on first, so that the redraw of the level no longer sees a highlight. Skill fields
// are redrawn as well, which gives buffed and imbued numbers their own colour back.
void CardView::unhighlightCardField(CardField field) {
    if (field == CardField::mastery) return;
    if (engine::Label* text = FieldText(field)) text->SetColor(engine::Color::white());
    if (field == CardField::level) updateLevelDisplay();
    if (field >= CardField::skill1 && field <= CardField::skill4) UpdateSkillsDisplay(false);
}

void CardView::unhighlightAllCardFields() {
    for (CardField field : {CardField::level, CardField::attack, CardField::health, CardField::skill1,
                            CardField::skill2, CardField::skill3, CardField::skill4})
        unhighlightCardField(field);
}

// Any code that recolours a label therefore also ends its highlight.
bool CardView::cardFieldIsHighlighted(CardField field) const {
    if (field == CardField::mastery) return false;
    const engine::Label* text = FieldText(field);
    return text && SameColour(text->color(), _highlightColor);
}

// Running tweens on the target are stopped first, so two pulses do not pull at the same scale.
// With delay 0.3 and downAfter 0.2 the target grows from 0.3 to 0.4, holds until 0.5 and is back
// to size at 0.6.
void CardView::AddTextPulse(engine::TweenFlow& flow, engine::GameObject& target, float delay,
                            float downAfter) {
    engine::Tween::StopAll(target);
    flow.Insert(delay, engine::TweenTo::LocalScale(target.transform(), {1.5f, 1.5f, 1.5f}, 0.1,
                                                   engine::Ease::OutQuad));
    flow.Insert(delay + downAfter,
                engine::TweenTo::LocalScale(target.transform(), {1, 1, 1}, 0.1, engine::Ease::InOutQuad));
}

// Builds one flow for the field and returns it, or null when there was nothing to animate. The
// callback hangs on that flow's completion, and an empty flow is not played, so callers should not
// wait for the callback after a null result.
std::shared_ptr<engine::TweenFlow> CardView::pulseCardField(CardField field, float delay,
                                                            std::function<void()> callback) {
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    if (callback) flow->OnComplete(std::move(callback));
    switch (field) {
        case CardField::level:
        case CardField::attack:
        case CardField::health:
            if (engine::Label* text = FieldText(field)) AddTextPulse(*flow, text->gameObject(), delay, 0.2f);
            break;
        case CardField::skill1:
        case CardField::skill2:
        case CardField::skill3:
        case CardField::skill4: {
            const int slot = SkillSlotOf(field);
            // A skill that is not drawn has no slot and leaves the flow empty.
            if (slot < 0) break;
            if (engine::Label* text = FieldText(field)) AddTextPulse(*flow, text->gameObject(), delay, 0.2f);
            if (slot < static_cast<int>(SkillIcons.size()) && SkillIcons[slot])
                AddTextPulse(*flow, SkillIcons[slot]->gameObject(), delay, 0.2f);
            break;
        }
        case CardField::mastery: {
            if (MasteryLevelPulse) {
                engine::Handle<engine::GameObject> pulse = MasteryLevelPulse;
                // Both tweens aim for scale 1 and serve mainly to time their start handlers: the
                // pulse object is switched on at 0.3 and off at 2.3. These times do not depend on
                // delay.
                auto show = engine::TweenTo::LocalScale(pulse->transform(), {1, 1, 1}, 0.1);
                // The handlers hold a handle because the object may be gone by the time they run.
                show->OnBegin([pulse] {
                    if (pulse) pulse->SetActive(true);
                });
                auto hide = engine::TweenTo::LocalScale(pulse->transform(), {1, 1, 1}, 0.1);
                hide->OnBegin([pulse] {
                    if (pulse) pulse->SetActive(false);
                });
                flow->Insert(0.3, show);
                flow->Insert(2.3, hide);
            }
            float b = 0;
            bool moved = false;
            // Goes from the highest pip down, skipping inactive ones. Each starts 0.05 after the
            // one before, so three lit pips begin at delay, delay + 0.05 and delay + 0.10.
            for (int i = static_cast<int>(MasteryLevelPips.size()) - 1; i >= 0; --i) {
                engine::GameObject* pip = MasteryLevelPips[i].get();
                if (!pip || !pip->activeSelf()) continue;
                // The first active pip met is the highest one lit, and the pulse object is placed
                // on it once.
                if (!moved && MasteryLevelPulse) {
                    MasteryLevelPulse->transform().SetLocalPosition(pip->transform().localPosition());
                    moved = true;
                }
                // The final pip of the row stays enlarged longer than the others, 0.3 instead of
                // 0.1.
                const bool last = i == static_cast<int>(MasteryLevelPips.size()) - 1;
                AddTextPulse(*flow, *pip, delay + b, last ? 0.3f : 0.1f);
                b += 0.05f;
            }
            break;
        }
    }
    if (flow->duration() > 0) flow->Play();
    return flow->itemCount() > 0 ? flow : nullptr;
}

// Places an effect in the container and plays its animation. A one-off effect destroys itself when
// the animation ends, so the returned pointer must not be kept beyond that. A looping effect, or
// one without an animator, stays until stopEffect removes it.
engine::GameObject* CardView::showEffect(const std::string& path, const std::string& animationName,
                                         const std::string& effectId, bool loop) {
    if (!EffectsContainer) return nullptr;
    engine::GameObject* effect =
        Quobbly::Utils::ResourceCache::Instantiate<engine::GameObject>(path, EffectsContainer.get());
    if (!effect) return nullptr;
    effect->SetActive(true);
    // The name is how stopEffect finds the effect again.
    effect->SetName(effectId);
    effect->SetParent(EffectsContainer.get(), false);
    effect->transform().SetLocalPosition({0, 0, 0});
    effect->transform().SetLocalScale({1, 1, 1});
    engine::Handle<engine::Animator> animator = effect->GetComponent<engine::Animator>();
    if (!animator) return effect;
    if (loop) {
        // On an inactive card the looping effect is placed but its animation is not started.
        if (gameObject().activeInHierarchy()) StartCoroutine(playAnimation(animator, animationName, {}));
        return effect;
    }
    // stopEffect may destroy the effect while it is still playing, so the callback holds a handle
    // and checks it.
    engine::Handle<engine::GameObject> placed = effect;
    StartCoroutine(playAnimation(animator, animationName, [placed] {
        if (!placed) return;
        // Detached first, so that stopEffect no longer finds it among the container's children.
        placed->SetParent(nullptr, false);
        engine::Destroy(placed.get());
    }));
    return effect;
}

// Removes the first effect with this id only; several under one id need a call each.
void CardView::stopEffect(const std::string& effectId) {
    if (!EffectsContainer) return;
    for (engine::GameObject* child : EffectsContainer->Children()) {
        if (child->name() != effectId) continue;
        child->SetParent(nullptr, false);
        engine::Destroy(child);
        // Leaving at once also avoids walking on through a list of children that has just changed.
        return;
    }
}

// Plays the animation, waits until the animator has left that state and then runs the callback.
// The callback also runs when the animator has gone or never entered the state. Arguments are
// taken by value because the routine outlives the call.
engine::Routine CardView::playAnimation(engine::Handle<engine::Animator> animator, std::string animationName,
                                        std::function<void()> callback) {
    if (animator) animator->Play(animationName);
    // Gives the animator one step to enter the new state; checked right after Play, the old state
    // could end the wait at once.
    co_yield nullptr;
    // The current state name is compared with the "Base." prefix included, so "Glow" is looked for
    // as "Base.Glow".
    const std::string state = "Base." + animationName;
    while (animator && animator->GetCurrentStateName(0) == state) co_yield nullptr;
    if (callback) callback();
}
