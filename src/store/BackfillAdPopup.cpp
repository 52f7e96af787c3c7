/*
 * Plays one house ad from setup to teardown. Init stores the ad's data and puts the popup in its
 * waiting state, with no close button and the timer at its full time. OnShow then starts two
 * independent jobs from that data, the picture load and the countdown that brings up the close
 * button. A cancellation source is shared by the show, load and destroy steps, so an outdated load
 * can tell that it must not touch the popup. Init has to run before the popup is shown, as both
 * jobs read the stored data.
 */
#include "store/BackfillAdPopup.h"

#include <cmath>
#include <cstdio>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "ui/DialogParts.h"
#include "ui/PopupManager.h"

// Halves round away from zero: 7.5 gives "08", 7.4 gives "07" and 120 gives "120". The buffer
// holds the longest 64-bit number with its sign and terminator.
std::string BackfillAdPopup::FormatSeconds(float seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%02ld", std::lround(seconds));
    return text;
}

void BackfillAdPopup::Awake() {
    Popup::Awake();
    _cancelationSource = std::make_unique<engine::CancellationTokenSource>();
}

BackfillAdPopup& BackfillAdPopup::Init(const ServiceBackfillAdData& adData) {
    Popup::Init();
    _adData = adData;
    if (_closeButton) _closeButton->gameObject().SetActive(false);
    if (_timerObject) _timerObject->SetActive(true);
    if (_timerText) _timerText->SetText(FormatSeconds(_adData.Time));
    // The template builds the corner anchor without a camera, so it gets the popup camera here.
    PopupManager* popups = Managers::Popup();
    if (_upperRightAnchor && popups) _upperRightAnchor->AnchorCamera = popups->V2Camera();
    return *this;
}

engine::CancellationToken BackfillAdPopup::LoadCancellation() const {
    return _cancelationSource ? _cancelationSource->Token() : engine::CancellationToken{};
}

void BackfillAdPopup::OnShow() {
    Popup::OnShow();
    // Removing the old handlers first keeps a second show without a hide between from opening the
    // link twice per tap.
    if (_adButton) _adButton->onClick.RemoveListener(_adTap);
    if (_closeButton) _closeButton->onClick.RemoveListener(_closeTap);
    if (_adButton) _adTap = _adButton->onClick.AddListener(*this, [this](engine::Vector2) { OpenUrl(); });
    if (_closeButton) _closeTap = _closeButton->onClick.AddListener(*this, [this](engine::Vector2) { Hide(); });
    if (_loadWheel) _loadWheel->SetActive(true);
    // A load from an earlier show is cancelled before its source is replaced; otherwise its late
    // result could still act on this show's wheel.
    if (_cancelationSource) {
        _cancelationSource->Cancel();
        _cancelationSource->Dispose();
    }
    _cancelationSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(LoadAdImage(_cancelationSource->Token()));
    StartCoroutine(ShowCloseButton(_adData.Time));
}

void BackfillAdPopup::OnHide() {
    Popup::OnHide();
    if (_adButton) _adButton->onClick.RemoveListener(_adTap);
    if (_closeButton) _closeButton->onClick.RemoveListener(_closeTap);
    _adTap = _closeTap = 0;
}

void BackfillAdPopup::OnDestroy() {
    if (_cancelationSource) {
        _cancelationSource->Cancel();
        _cancelationSource->Dispose();
    }
    Popup::OnDestroy();
}

void BackfillAdPopup::OpenUrl() {
    PlatformUtil::OpenWebLinkInBrowser(_adData.Url.value_or(""));
}

// A wait of zero or less skips the loop and brings up the close button at once. In the last half
// second the text already reads "00" while the button is still hidden.
engine::Routine BackfillAdPopup::ShowCloseButton(float waitTime) {
    float remaining = waitTime;
    while (remaining > 0) {
        remaining -= static_cast<float>(engine::Time::unscaledDeltaTime());
        // One long frame can take the rest well below zero; without the clamp, -0.6 would be
        // printed as "-1".
        if (_timerText) _timerText->SetText(FormatSeconds(std::max(remaining, 0.0f)));
        co_yield nullptr;
    }
    if (_timerObject) _timerObject->SetActive(false);
    if (_closeButton) _closeButton->gameObject().SetActive(true);
}

engine::Task<void> BackfillAdPopup::LoadAdImage(engine::CancellationToken cancellation) {
    // The popup can be destroyed while the load is awaited. The handle and the local copies of
    // name and bundle live in the coroutine, so they can be used afterwards without touching the
    // popup.
    const engine::Handle<BackfillAdPopup> self(this);
    const std::string name = _adData.ImageName.value_or("");
    const int bundle = _adData.AssetBundleID;
    if (name.empty() || bundle <= 0) {
        SLog::Default::Warn("BackfillAdPopup | house ad {0} names no picture or bundle", _adData.Id);
        co_return;
    }
    SpriteManager* sprites = Managers::Sprite();
    if (!sprites || !_adImage) co_return;
    engine::Task<void> loading = sprites->LoadSprite(_adImage.get(), name, bundle, cancellation);
    co_await loading;
    // This test comes before any member is read again.
    if (!self || cancellation.IsCancellationRequested()) co_return;
    const engine::SpriteDefinition* shown = self->_adImage ? self->_adImage->CurrentSprite() : nullptr;
    // The load returns no result, so success is judged by the name of the sprite the view now
    // holds. On a mismatch the wheel stays on.
    if (shown && shown->name == name) {
        if (self->_loadWheel) self->_loadWheel->SetActive(false);
    } else {
        SLog::Default::Warn("BackfillAdPopup | the picture {0} of bundle {1} did not load", name, bundle);
    }
}

void BackfillAdPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<BackfillAdPopup>();
        engine::GameObject& picture = engine::GameObject::Create("AdImage", &root);
        auto& image = picture.AddComponent<engine::SpriteView>();
        image.SetSize({12.8f, 8.0f});
        popup._adImage = &image;
        // The button has the picture's size, so the whole picture takes the tap.
        auto& tap = picture.AddComponent<engine::Button>();
        tap.SetSize({12.8f, 8.0f});
        popup._adButton = &tap;
        engine::GameObject& wheel = engine::GameObject::Create("LoadWheel", &root);
        wheel.AddComponent<engine::Label>("Loading...");
        popup._loadWheel = &wheel;
        engine::GameObject& anchor = engine::GameObject::Create("UpperRightAnchor", &root);
        auto& corner = anchor.AddComponent<engine::CameraAnchor>();
        corner.anchor = engine::CameraAnchor::Anchor::UpperRight;
        corner.AnchorOffsetPixels = {-90, -90};
        popup._upperRightAnchor = &corner;
        // Timer and close button hang from the same anchor and so share the corner; one replaces
        // the other when the time is up.
        engine::GameObject& timer = engine::GameObject::Create("Timer", &anchor);
        popup._timerObject = &timer;
        popup._timerText = &dialogparts::Text(timer, "TimerText");
        engine::GameObject& close = engine::GameObject::Create("CloseButton", &anchor);
        auto& closeButton = close.AddComponent<engine::Button>();
        closeButton.SetSize({0.9f, 0.9f});
        close.AddComponent<engine::Label>("X");
        popup._closeButton = &closeButton;
    });
}
