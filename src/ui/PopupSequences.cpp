// The show and hide sequences of the popups and the dimmer that follows the top popup.
#include <algorithm>

#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "engine/CrashReports.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "ui/PopScale.h"
#include "ui/PopupManager.h"

namespace {

constexpr std::string_view kSolidPattern = "solid_pattern";
constexpr double kDimmerFade = 0.1;
// Popups stand this far apart in depth, and the dimmer halfway between the top one and the one
// beneath: a popup's own parts lie up to one unit behind its root (its panels) and in front of it.
constexpr float kPopupSpacing = 3.0f;
constexpr float kDimmerDepth = kPopupSpacing / 2;

// Squared distance over all four channels; a limit given to it must be squared as well.
float Distance2(const engine::Color& a, const engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

std::string NameOf(const Popup* popup) {
    return popup ? popup->gameObject().name() : std::string();
}

// The pop animation's tweens: the pop-and-settle chains, the popup's own for Custom, none for None.
std::shared_ptr<engine::Tween> PopTween(Popup& popup, bool showing) {
    // Null means no animation: the sequences then skip PlayPop altogether, and with it the popup's
    // sound.
    switch (popup.PopAnimation) {
        case Popup::TPopAnimation::PopSettle:
            return showing ? std::shared_ptr<engine::Tween>(PopScale::In(popup.transform()))
                           : std::shared_ptr<engine::Tween>(PopScale::Out(popup.transform()));
        case Popup::TPopAnimation::Custom:
            return showing ? popup.PopInAnimation() : popup.PopOutAnimation();
        case Popup::TPopAnimation::None:
            break;
    }
    return nullptr;
}

}  // namespace

void PopupManager::PlayPopupSound(const std::string& sound) {
    if (sound.empty()) return;
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(sound, false);
}

// Takes its arguments by value, because they must outlive the suspensions. The popup may go during
// the first yield, so the watch is asked before the tween touches it.
engine::Routine PopupManager::PlayPop(std::shared_ptr<engine::Tween> tween, engine::LifetimeWatch popup,
                                      std::string sound) {
    co_yield nullptr;
    if (!popup.Alive()) co_return;
    tween->Play();
    PlayPopupSound(sound);
    // Waits out the length of the tween instead of its completion, so a tween stopped halfway does
    // not leave the sequence hanging.
    const double duration = tween->duration();
    co_yield engine::WaitForSeconds(duration);
}

// The popup is placed, activated and told of it, then animated. The handle is tested again after
// each step that may run other code, since any of them can end the popup's life.
engine::Routine PopupManager::ShowSequence(engine::Handle<Popup> handle) {
    Popup* popup = handle.get();
    if (!popup) co_return;
    if (popup->State == Popup::TState::Visible || popup->State == Popup::TState::Showing) {
        SLog::Default::Warn("Trying to show popup that's already visible");
        co_return;
    }
    engine::CrashReports::SetCustomKey("next_popup", NameOf(popup));
    RaiseBeginLoad(NameOf(popup));
    const Popup* top = TopVisible();
    // Read before the popup is activated, so the top is another popup. The first one lies at 0, a
    // second at -3, a third at -6.
    const float z = top ? top->transform().localPosition().z - kPopupSpacing : 0.0f;
    popup->transform().SetLocalPosition({0, 0, z});
    // Being last makes it the top popup. This and the activation must precede ShowBackground,
    // which places the dimmer by whichever popup is on top.
    popup->gameObject().SetAsLastSibling();
    popup->gameObject().SetActive(true);
    if (!handle) co_return;
    popup->OnShow();
    if (!handle) co_return;
    // A routine of its own, so that the dimmer fades while the popup pops in.
    StartCoroutine(ShowBackground(), false);
    if (!handle) co_return;

    // PlayPop yields once before it starts the tween; without this the popup would stand at its
    // full size until then.
    if (popup->PopAnimation == Popup::TPopAnimation::PopSettle)
        popup->transform().SetLocalScale({0.5f, 0.5f, 1});
    const std::shared_ptr<engine::Tween> tween = PopTween(*popup, true);
    if (tween) {
        co_yield PlayPop(tween, popup->Watch(), popup->ShowSound);
        if (!handle) co_return;
    }
    handle->OnAfterShow();
    if (!handle) co_return;
    // Copied, because a listener may destroy the popup while the name is still needed for the
    // crash key.
    const std::string name = NameOf(handle.get());
    PerformanceTrackingOnEndLoad().Invoke(name);
    engine::CrashReports::SetCustomKey("current_popup", name);
    SetListKeys();
}

// The popup stays active, and so visible to the manager, until its animation is over. Only then do
// the dimmer, the popup beneath and the queue move on.
engine::Routine PopupManager::HideSequence(engine::Handle<Popup> handle) {
    Popup* popup = handle.get();
    if (!popup) co_return;
    if (popup->State == Popup::TState::Hidden || popup->State == Popup::TState::Hiding) {
        SLog::Default::Warn("Trying to hide popup that's already hidden");
        co_return;
    }
    popup->OnBeforeHide();
    if (!handle) co_return;

    const std::shared_ptr<engine::Tween> tween = PopTween(*popup, false);
    if (tween) {
        co_yield PlayPop(tween, popup->Watch(), popup->HideSound);
        if (!handle) co_return;
    }
    popup = handle.get();
    const std::string name = NameOf(popup);
    popup->gameObject().SetAsFirstSibling();
    popup->gameObject().SetActive(false);
    popup->OnHide();
    PerformanceTrackingOnClose().Invoke(name);
    // A popup replaced by Show is still queued and survives to be shown again; one closed through
    // Hide has left the queue and is destroyed unless it is flagged to stay.
    if (handle && !handle->DontDestroyOnHide && !IsQueued(handle.get()))
        engine::Destroy(&handle->gameObject());
    // Comes after the deactivation, so that the dimmer goes by the popups that remain, and before
    // ShowNextInQueue takes the head off, while the queue still tells that another popup follows.
    StartCoroutine(ShowBackground(), false);
    if (Popup* top = TopVisible()) top->OnRegainFocus();
    ShowNextInQueue();
    SetListKeys();
}

void PopupManager::HideDimmerNow() {
    StopDimmerTweens();
    if (dimmer_) dimmer_->gameObject().SetActive(false);
    if (blocker_) blocker_->SetActive(false);
}

void PopupManager::StopDimmerTweens() {
    if (dimmer_) engine::Tween::StopAll(dimmer_->gameObject());
}

void PopupManager::SetDimmerPattern(const std::string& pattern) {
    if (dimmer_) dimmer_->SetSpriteName(pattern);
}

// Stops the running fade first, so that two tweens never pull the colour different ways. The new
// one is returned unstarted, or null without a dimmer.
std::shared_ptr<engine::Tween> PopupManager::FadeDimmer(engine::Color to) {
    StopDimmerTweens();
    if (!dimmer_) return nullptr;
    return engine::TweenTo::Colour(*dimmer_, to, kDimmerFade);
}

engine::Routine PopupManager::ShowBackground() {
    if (!dimmer_ || !blocker_) co_return;
    const auto visible = visiblePopups();
    if (visible.empty()) {
        // The next popup follows at once: the dimmer stays as it is.
        if (!queue_.empty()) co_return;
        co_yield HideBackground();
        co_return;
    }
    Popup* top = visible.back();
    // With popups at 0 and -3 the dimmer goes to -1.5, between the two.
    const float z = top->transform().localPosition().z + kDimmerDepth;
    for (engine::GameObject* layer : {&dimmer_->gameObject(), blocker_.get()}) {
        layer->transform().SetLocalPosition({0, 0, z});
        // Just before the top popup in the container's order, so that taps reach the popup first.
        const int topIndex = top->gameObject().GetSiblingIndex();
        // Taking a layer out from before the top popup shifts that popup down by one, hence the
        // -1. In the order dimmer, A, B the top index is 2, and index 1 gives A, dimmer, B. A
        // layer coming from behind the popup takes its index and pushes it up. The index is read
        // anew for each layer, as the first move may change it.
        layer->SetSiblingIndex(layer->GetSiblingIndex() < topIndex ? topIndex - 1 : topIndex);
    }
    // Raised for any visible popup, even when none of them wants a dimmer.
    blocker_->SetActive(true);

    const std::string wanted =
        top->BackgroundPattern.empty() ? std::string(kSolidPattern) : top->BackgroundPattern;
    const bool patternChanges = wanted != dimmer_->spriteName();
    const bool tweening = engine::Tween::IsTweening(dimmer_->gameObject());
    // Counts as unchanged only when the dimmer is active, at rest and already in the top popup's
    // colour. The limit is squared: a single channel off by 0.001 gives 1e-6 and counts as a
    // change.
    const bool colourChanges = !(dimmer_->gameObject().activeSelf() && !tweening &&
                                 Distance2(dimmer_->color(), top->Background) < 1e-10f);
    if (!patternChanges && !colourChanges) co_return;

    // The colour may come from a popup further down, while the pattern and the position follow the
    // top one.
    Popup* wanting = nullptr;
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        if (Popup::WantsDimmer((*it)->Background)) {
            wanting = *it;
            break;
        }
    }
    if (!wanting) {
        StopDimmerTweens();
        SetDimmerPattern(wanted);
        dimmer_->SetColor(top->Background);
        dimmer_->gameObject().SetActive(true);
        co_return;
    }
    // On a visible dimmer the solid pattern is replaced at once, but any other pattern stays until
    // the fade has ended.
    bool deferred = false;
    if (dimmer_->gameObject().activeSelf()) {
        StopDimmerTweens();
        if (patternChanges && dimmer_->spriteName() == kSolidPattern) {
            SetDimmerPattern(wanted);
        } else if (patternChanges) {
            deferred = true;
        }
    } else {
        SetDimmerPattern(wanted);
        // Starts fully transparent, so that the fade brings the dimmer in from nothing.
        dimmer_->SetColor(engine::Color::clear());
        dimmer_->gameObject().SetActive(true);
    }
    const std::shared_ptr<engine::Tween> fade = FadeDimmer(wanting->Background);
    if (fade) fade->Play();
    co_yield engine::WaitForSeconds(kDimmerFade);
    if (deferred) SetDimmerPattern(wanted);
}

engine::Routine PopupManager::HideBackground() {
    if (!dimmer_ || !blocker_) co_return;
    if (!dimmer_->gameObject().activeSelf()) {
        blocker_->SetActive(false);
        co_return;
    }
    const std::shared_ptr<engine::Tween> fade = FadeDimmer(engine::Color::clear());
    if (fade) {
        // The callback captures handles and not the manager, and tests each, since the objects may
        // be gone when the fade completes. The blocker stays up until then and swallows taps
        // during the fade.
        engine::Handle<engine::SpriteView> dimmer = dimmer_;
        engine::Handle<engine::GameObject> blocker = blocker_;
        fade->OnComplete([dimmer, blocker] {
            if (dimmer) dimmer->gameObject().SetActive(false);
            if (blocker) blocker->SetActive(false);
        });
        fade->Play();
    }
    co_yield engine::WaitForSeconds(kDimmerFade);
}
