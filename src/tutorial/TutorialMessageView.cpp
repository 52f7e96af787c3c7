/*
 * Shows one tutorial message as a speaker with a speech bubble, and takes it away again.
 * ShowMessage sets the text and starts loading the portrait; once that is done, the bubble is
 * measured and placed around the speaker, and the island slides in or the speaker pops.
 * HideMessage plays the way out and then clears the state. Message and IsVisible tie the two
 * together: a message cleared while its portrait is loading is not placed.
 */
#include "tutorial/TutorialMessageView.h"

#include <algorithm>
#include <utility>

#include "assets/AudioManager.h"
#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/Camera.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialViewTemplates.h"
#include "ui/ScreenManager.h"

using engine::Ease;
using engine::TweenTo;
using Quobbly::Data::TutorialMessage;

namespace {

// Only the first letter is lowered: "TownGuard" gives "townGuard_dialog". An empty name gives
// "_dialog".
std::string PortraitName(const std::string& character) {
    std::string name = character;
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name + "_dialog";
}

bool IsRight(const TutorialMessage& message) {
    return message.Position() == "right";
}

}  // namespace

// For a right-hand "Orrin" the order is "orrin_dialog_flipped", "orrin_dialog", then the
// placeholder. A left-hand message skips the first.
std::vector<SpriteData> TutorialMessageView::PortraitCandidates(const TutorialMessage& message) {
    const std::string portrait = PortraitName(message.Character());
    std::vector<SpriteData> candidates;
    if (IsRight(message)) candidates.emplace_back(portrait + "_flipped", message.BundleID());
    candidates.emplace_back(portrait, message.BundleID());
    candidates.push_back(SpriteManager::PlaceholderDialog);
    return candidates;
}

// A right-hand portrait is mirrored unless the ready-made flipped one was loaded, so the
// placeholder is mirrored as well.
bool TutorialMessageView::MirrorSpeaker(const TutorialMessage& message, const std::string& loaded) {
    return IsRight(message) && loaded != PortraitName(message.Character()) + "_flipped";
}

void TutorialMessageView::Start() {
    // ShowMessage calls this itself, possibly before the engine does. Without the guard, a later
    // engine call would clear the message already on show.
    if (started_) return;
    started_ = true;
    for (engine::UICamera* ui : engine::GameObject::FindObjectsOfType<engine::UICamera>()) {
        engine::Camera* camera = ui->gameObject().GetComponent<engine::Camera>();
        if (!camera) continue;
        for (engine::CameraAnchor* anchor : {LowerLeftCameraAnchor.get(), LowerRightCameraAnchor.get()}) {
            if (!anchor) continue;
            anchor->AnchorCamera = camera;
            anchor->UpdateAnchor();
        }
        break;
    }
    Message.reset();
    IsVisible = false;
    isTransitioningOut = false;
    const ScreenManager* screens = Managers::Screen();
    AdjustCameraAnchors(screens ? screens->CameraAnchorOffset() : 0);
}

void TutorialMessageView::AdjustCameraAnchors(float offset) {
    // An offset of 0 does not set the flag, so a later call with a real offset still takes effect.
    if (cameraAnchorOffsetAdjusted || offset == 0) return;
    engine::CameraAnchor::ShiftEdgeAnchors(gameObject(), offset);
    cameraAnchorOffsetAdjusted = true;
}

void TutorialMessageView::ShowMessage(const TutorialMessage& message, Callback callback) {
    // Anchors and state must be ready before the message is stored, because the first Start clears
    // Message.
    Start();
    TutorialViewTemplates::DrawOnTop(gameObject());
    Message = message;
    IsVisible = true;
    if (Land) Land->gameObject().SetActive(message.ShowIsland());
    const TutorialManager* tutorials = Managers::Tutorial();
    if (Text) Text->SetText(tutorials ? tutorials->FormattedMessage(message.Text()) : message.Text());
    StartCoroutine(LoadAndPlace(message, std::move(callback)));
}

// The message is taken by value, since the caller's copy may be gone by the time the portrait has
// loaded.
engine::Routine TutorialMessageView::LoadAndPlace(TutorialMessage message, Callback callback) {
    SpriteManager* sprites = Managers::Sprite();
    if (sprites && Speaker) {
        engine::Task<void> load = sprites->LoadFirstValidSprite(Speaker.get(), PortraitCandidates(message));
        co_yield load;
    } else if (Speaker) {
        Speaker->SetSpriteName(SpriteManager::PlaceholderDialog.Name.value_or(""));
    }
    // Hidden before the portrait came: nothing is placed.
    if (!Message || !Speaker) co_return;
    // Decided after loading, because it depends on which candidate was found.
    Speaker->SetFlipX(MirrorSpeaker(*Message, Speaker->spriteName()));
    PlaceAndAnimate(message, std::move(callback));
}

void TutorialMessageView::PlaceAndAnimate(const TutorialMessage& given, Callback callback) {
    const TutorialMessage& current = *Message;
    const bool right = IsRight(current);
    engine::Rect bounds = Speaker->GetBounds();
    // A portrait without usable bounds falls back to its rectangle, so the bubble still has
    // something to stand beside.
    if (bounds.width <= 0 || bounds.height <= 0) bounds = Speaker->rect();
    const engine::Vector3 local = Speaker->transform().localPosition();
    const engine::Vector2 centre{local.x + bounds.x + bounds.width / 2,
                                 local.y + bounds.y + bounds.height / 2};
    const engine::Vector2 extents{bounds.width / 2, bounds.height / 2};
    const bool fromOffscreen = current.TransitionIn() == "enterFromOffscreen";
    engine::CameraAnchor* anchor = right ? LowerRightCameraAnchor.get() : LowerLeftCameraAnchor.get();
    // Measured from the corner anchor, inwards on either side. With a half width of 1 and an
    // offset of 0.5, home is 1.5 on the left and -1.5 on the right.
    const float homeX = right ? -extents.x - given.OffsetX() : extents.x + given.OffsetX();
    const float overshoot = right ? -0.75f : 0.75f;
    if (Island) {
        if (anchor) Island->SetParent(&anchor->gameObject(), true);
        const float startX = fromOffscreen ? (right ? OFFSCREEN_POS_X : -OFFSCREEN_POS_X) : homeX;
        Island->transform().SetLocalPosition({startX, given.OffsetY(), 0});
    }
    if (Text) {
        // The wider margin is on the side nearest the speaker. Margin and width are set before the
        // height is measured, because both affect how the text wraps.
        Text->SetMargin(right ? engine::Label::Margin{0.2f, 0.2f, 0.6f, 0.2f}
                              : engine::Label::Margin{0.6f, 0.2f, 0.2f, 0.2f});
        Text->SetAlignment(right ? engine::TextAlignment::Right : engine::TextAlignment::Left);
        Text->SetVerticalAlignment(engine::TextVerticalAlignment::Bottom);
        const float width = BubblePixels.x / kPixelsPerUnit;
        Text->SetSize({width, kMinTextHeight});
        const float h = Text->preferredHeight();
        Text->SetSize({width, std::max(h, kMinTextHeight)});
        // A text height of 2.4 gives 240 pixels; a height of 1 is raised to the minimum of 160,
        // matching the 1.6 units of the label.
        BubblePixels.y = std::max(h * kPixelsPerUnit, kMinBubblePixels);
    }
    if (Bubble) {
        Bubble->SetFlipX(right);
        const float x = right ? centre.x - extents.x - 0.1f : centre.x + extents.x + 0.1f;
        // With the centre at 1 and a half height of 1, this gives 1 + 0.5 - 1.1 = 0.4 before the
        // message's own offset.
        float y = centre.y + extents.y * 0.5f - 1.1f + current.SpeechBubbleOffsetY();
        // Never below the island's line.
        y = std::max(y, 0.0f);
        const engine::Vector2 size{BubblePixels.x / kPixelsPerUnit, BubblePixels.y / kPixelsPerUnit};
        Bubble->SetSize(size);
        // Anchored at its lower corner: the rectangle grows up and away from the speaker.
        const float cx = right ? x - size.x / 2 : x + size.x / 2;
        Bubble->transform().SetLocalPosition({cx, y + size.y / 2, -0.01f});
        // The text shares the bubble's centre but lies slightly in front of it, at -0.02 against
        // -0.01.
        if (Text) Text->transform().SetLocalPosition({cx, y + size.y / 2, -0.02f});
    }

    auto chain = engine::TweenChain::Create();
    const float delay = current.Delay();
    if (delay > 0) chain->AppendInterval(delay);
    if (fromOffscreen && Island) {
        if (AudioManager* audio = Managers::Audio()) {
            const std::string clip = AudioManager::RandomizeClip(kSlideInSound, 3);
            if (delay > 0) {
                StartCoroutine(audio->PlaySoundWithDelay(clip, true, delay));
            } else {
                audio->PlaySound(clip);
            }
        }
        engine::Transform& t = Island->transform();
        // The island runs 0.75 past its home and settles back: from -7 to 2.25, then to 1.5, for a
        // left-hand home of 1.5.
        chain->Append(TweenTo::LocalPosition(t, engine::Axis::X, homeX + overshoot, 0.3, Ease::InQuad))
            .Append(TweenTo::LocalPosition(t, engine::Axis::X, homeX, 0.1, Ease::OutQuad));
    } else if (Speaker) {
        engine::Transform& t = Speaker->transform();
        chain->Append(TweenTo::LocalScale(t, {1.15f, 1.15f, 1}, 0.1, Ease::InQuad))
            .Append(TweenTo::LocalScale(t, {1, 1, 1}, 0.15, Ease::OutQuad));
    }
    if (callback) chain->OnComplete(std::move(callback));
    chain->SetTarget(gameObject());
    chain->Play();
}

engine::Routine TutorialMessageView::HideMessage(Callback callback) {
    // A second call during the slide out ends at once, and its callback is not called.
    if (isTransitioningOut) co_return;
    isTransitioningOut = true;
    const bool right = Message && IsRight(*Message);
    const float offscreenX = right ? OFFSCREEN_POS_X : -OFFSCREEN_POS_X;
    const std::string out = Message ? Message->TransitionOut() : std::string();
    if (out == "moveOffscreen" && Island) {
        engine::Transform& t = Island->transform();
        auto chain = engine::TweenChain::Create();
        auto nudge = TweenTo::LocalPosition(t, engine::Axis::X, right ? -0.75f : 0.75f, 0.1, Ease::OutQuad);
        // Relative to where the island stands: from 1.5 on the left it first leans in to 2.25,
        // then leaves for -7.
        nudge->SetRelative(true);
        chain->Append(nudge).Append(
            TweenTo::LocalPosition(t, engine::Axis::X, offscreenX, 0.3, Ease::InQuad));
        if (callback) chain->OnComplete(std::move(callback));
        chain->SetTarget(gameObject());
        chain->Play();
        // Equals the two tweens together, 0.1 and 0.3 seconds, so the state is cleared only when
        // the island has left.
        co_yield engine::WaitForSeconds(0.4);
    } else {
        if (out == "hide" && Island) Island->transform().SetLocalPosition({offscreenX, 0, 0});
        // Nothing is animated here, so the callback runs straight away instead of at the end of a
        // chain.
        if (callback) callback();
    }
    // Cleared last, because the side and the kind of exit are read from the message above.
    Message.reset();
    IsVisible = false;
    isTransitioningOut = false;
    co_yield nullptr;
}
