/*
 * Plays a list of speech lines as a sequence of timed steps, each run by the coroutine
 * ShowNextSpeechLine. Init stores the lines and resets the state, OnShow starts the first step,
 * and each accepted tap starts another through Continue. A step moves the old speaker out if
 * needed, fills and places the next bubble, waits for the motion and only then advances
 * `currentIndex`. The `_animating` flag keeps steps from overlapping. Because waits, image loads
 * and the action handler can outlast the popup, a lifetime watch is checked after them.
 */
#include "ui/CharacterSpeechPopup.h"

#include <algorithm>

#include "assets/AudioManager.h"
#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "engine/SlicedArt.h"
#include "records/ServiceAchievementData.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using engine::Ease;
using engine::TweenTo;
using Quobbly::Data::SpeechLine;

namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr float kBubbleWidth = 5.0f;
constexpr float kMinTextHeight = 1.6f;
// Equals kMinTextHeight at 100 pixels per unit (1.6 units), so the smallest bubble and the
// smallest text area have the same height.
constexpr float kMinBubblePixels = 160.0f;
constexpr engine::Vector2 kCharacterSize{2.56f, 3.84f};

// The side counts as well as the portrait: the same sprite moving from friend to enemy is a new
// speaker and slides in again.
bool SameSpeaker(const SpeechLine& a, const SpeechLine& b) {
    return a.Sprite().Equals(b.Sprite()) && a.IsEnemy() == b.IsEnemy();
}

void SetShown(engine::Component* part, bool on) {
    if (part) part->gameObject().SetActive(on);
}

}  // namespace

CharacterSpeechPopup& CharacterSpeechPopup::Init(std::vector<SpeechLine> lines, bool dontHideOnAction,
                                                 std::shared_ptr<const ServiceAchievementData> quest) {
    Popup::Init();
    speechLines = std::move(lines);
    // The characters' own moves are the dialogue's entrance.
    PopAnimation = TPopAnimation::None;
    // With -1 there is no current line, so the first step skips the exit and goes straight to the
    // slide-in.
    currentIndex = -1;
    DontHideOnAction = dontHideOnAction;
    _animating = false;
    if (TapControl) TapControl->SetInteractable(true);
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             LeftCharacter.get(), LeftSpeechBubble.get(), RightCharacter.get(), RightSpeechBubble.get()})
        SetShown(part, false);
    // Without a popup manager or its camera the anchors are left as they are.
    PopupManager* popups = Managers::Popup();
    engine::Camera* camera = popups ? popups->V2Camera() : nullptr;
    for (const auto& anchor : {leftAnchor, rightAnchor, upperRightAnchor})
        if (anchor && camera) {
            anchor->AnchorCamera = camera;
            anchor->UpdateAnchor();
        }
    SetQuestData(std::move(quest));
    return *this;
}

// A null quest hides the box and clears the name, so no earlier quest's name is left behind.
void CharacterSpeechPopup::SetQuestData(std::shared_ptr<const ServiceAchievementData> quest) {
    questData = std::move(quest);
    if (QuestBox) QuestBox->SetActive(questData != nullptr);
    if (QuestName) QuestName->SetText(questData ? questData->Name : std::string());
}

// Init must have supplied the lines by now, since the first step reads them.
void CharacterSpeechPopup::OnShow() {
    Popup::OnShow();
    StartCoroutine(ShowNextSpeechLine());
}

// Returns null outside the list, which lets a step ask for the line before the first and the one
// after the last without checks of its own. The pointer refers into `speechLines` and is good only
// while that list is unchanged.
const SpeechLine* CharacterSpeechPopup::LineAt(int index) const {
    return index >= 0 && index < static_cast<int>(speechLines.size()) ? &speechLines[index] : nullptr;
}

// The parts are plain pointers read from the handles at the time of the call and may be null, so
// callers test each one.
CharacterSpeechPopup::Side CharacterSpeechPopup::SideOf(const SpeechLine& line) const {
    if (line.IsEnemy()) return {RightCharacter.get(), RightSpeechBubble.get(), RightSpeechText.get()};
    return {LeftCharacter.get(), LeftSpeechBubble.get(), LeftSpeechText.get()};
}

// The pair of current and next line picks the case. No current line: the next speaker slides in.
// Same speaker: a bounce. Different speakers: one leaves, the other enters. No next line: the last
// speaker leaves and the action runs. `speechLines` must not change while a step is under way, as
// `current` is used again after a wait.
engine::Routine CharacterSpeechPopup::ShowNextSpeechLine() {
    const int index = currentIndex;
    const SpeechLine* current = LineAt(index);
    const SpeechLine* next = LineAt(index + 1);
    // Reached with an empty list, or by a tap after the end of a dialogue that was told to stay,
    // when `currentIndex` equals the number of lines.
    if (!current && !next) co_return;
    // Set before the first wait, so that a tap during the step can't start a second one from the
    // same index.
    SetAnimating(true);
    const engine::LifetimeWatch alive = Watch();

    // The end of the dialogue counts as a change, so the last speaker also leaves.
    const bool speakerChanges = current && (!next || !SameSpeaker(*current, *next));
    if (speakerChanges) {
        const Side out = SideOf(*current);
        if (out.character) {
            engine::Transform& t = out.character->transform();
            const bool right = current->IsEnemy();
            // A short relative move toward the middle of the screen, before the character runs off
            // the other way.
            auto nudge = TweenTo::LocalPosition(t, engine::Axis::X, right ? -0.75f : 0.75f, 0.1, Ease::OutQuad);
            nudge->SetRelative(true);
            auto chain = engine::TweenChain::Create();
            chain->Append(nudge).Append(TweenTo::LocalPosition(t, engine::Axis::X,
                                                               right ? OFFSCREEN_POS_X : -OFFSCREEN_POS_X, 0.3,
                                                               Ease::InQuad));
            chain->SetTarget(gameObject());
            chain->Play();
        }
        // Half of the 0.4 seconds the exit takes, so what follows begins while the speaker is
        // still leaving.
        co_yield engine::WaitForSeconds(0.2);
        if (!alive.Alive()) co_return;
    }

    if (next) {
        const Side in = SideOf(*next);
        // The bubble and its text come before Format, which measures the text to size the bubble.
        SetShown(in.bubble, true);
        if (in.text) in.text->SetText(next->Text);
        Format(*next);
        if (!current || speakerChanges) {
            if (AudioManager* audio = Managers::Audio()) audio->PlaySound(AudioManager::RandomizeClip(kSlideInSound, 3));
            if (in.character) {
                SetShown(in.character, true);
                const bool right = next->IsEnemy();
                engine::Rect bounds = in.character->GetBounds();
                const float half = bounds.width > 0 ? bounds.width / 2 : kCharacterSize.x / 2;
                // Keeps the portrait's near edge one unit from its anchor. A width of 2.56 gives a
                // home x of 2.28 on the left and -2.28 on the right.
                const float home = right ? -1 - half : half + 1;
                engine::Transform& t = in.character->transform();
                engine::Vector3 start = t.localPosition();
                start.x = right ? OFFSCREEN_POS_X : -OFFSCREEN_POS_X;
                t.SetLocalPosition(start);
                auto chain = engine::TweenChain::Create();
                // Overshoots home by 0.75 toward the middle, then settles back: for a home of 2.28
                // it runs to 3.03 first. The two parts last 0.3 and 0.1 seconds, which the wait
                // below matches.
                chain->Append(TweenTo::LocalPosition(t, engine::Axis::X, right ? home - 0.75f : home + 0.75f, 0.3,
                                                     Ease::InQuad))
                    .Append(TweenTo::LocalPosition(t, engine::Axis::X, home, 0.1, Ease::OutQuad));
                chain->SetTarget(gameObject());
                chain->Play();
            }
            co_yield engine::WaitForSeconds(0.4);
            if (!alive.Alive()) co_return;
            if (current) {
                const Side old = SideOf(*current);
                // When both speakers use the same side, the bubble already holds the new line and
                // must stay visible.
                if (old.bubble && old.bubble != in.bubble) SetShown(old.bubble, false);
            }
        } else {
            if (in.character) {
                engine::Transform& t = in.character->transform();
                auto chain = engine::TweenChain::Create();
                chain->Append(TweenTo::LocalScale(t, {1.15f, 1.15f, 1}, 0.1, Ease::InQuad))
                    .Append(TweenTo::LocalScale(t, {1, 1, 1}, 0.15, Ease::OutQuad));
                chain->SetTarget(gameObject());
                chain->Play();
            }
            // Covers the bounce, 0.1 seconds up and 0.15 back.
            co_yield engine::WaitForSeconds(0.25);
            if (!alive.Alive()) co_return;
        }
    } else {
        co_yield engine::WaitForSeconds(0.2);
        if (!alive.Alive()) co_return;
        OnAction();
        // The action may have destroyed the popup, so the members below are touched only if it
        // still lives.
        if (!alive.Alive()) co_return;
    }
    // Advanced last: until here ShownText counts one ahead to find the line coming in.
    currentIndex = index + 1;
    SetAnimating(false);
}

// Switches the flag, the popup's touch input and the tap control together, so that they don't
// disagree about whether a tap is welcome.
void CharacterSpeechPopup::SetAnimating(bool animating) {
    _animating = animating;
    IsTouchEnabled(!animating);
    if (TapControl) TapControl->SetInteractable(!animating);
}

// An enemy line needs its loaded sprite before its direction can be settled, so it goes through a
// task that is not awaited here. A friendly portrait is never mirrored, and its bubble need not
// wait for the load.
void CharacterSpeechPopup::Format(const SpeechLine& line) {
    if (line.IsEnemy()) {
        engine::Forget(FormatRight(line));
        return;
    }
    const Side side = SideOf(line);
    SpriteManager* sprites = Managers::Sprite();
    if (sprites && side.character) {
        side.character->SetFlipX(false);
        engine::Forget(sprites->LoadSprite(side.character, line.Sprite(), engine::CancellationToken{}));
    }
    // Placed at once, from the portrait's bounds as they stand now.
    PlaceBubble(side, false);
}

// Takes the line by value because the task is suspended during the load and needs its own copy
// afterwards. The candidates run from the mirrored portrait through the plain one to the
// placeholder. Without a sprite manager the bubble is placed straight away.
engine::Task<void> CharacterSpeechPopup::FormatRight(SpeechLine line) {
    const Side side = SideOf(line);
    SpriteManager* sprites = Managers::Sprite();
    const engine::LifetimeWatch alive = Watch();
    if (sprites && side.character) {
        std::vector<SpriteData> candidates{line.SpriteFlipped(), line.Sprite(), SpriteManager::PlaceholderDialog};
        engine::Task<void> loading = sprites->LoadFirstValidSprite(side.character, std::move(candidates));
        co_await loading;
        // The popup may have gone during the load, and the pointers in `side` with it.
        if (!alive.Alive()) co_return;
        // The opposing speaker always faces left: a portrait that is not the mirrored one is mirrored.
        side.character->SetFlipX(side.character->spriteName() != line.SpriteFlipped().Name.value_or(""));
    }
    PlaceBubble(side, true);
}

void CharacterSpeechPopup::PlaceBubble(const Side& side, bool right) {
    if (!side.bubble || !side.character) return;
    engine::Rect bounds = side.character->GetBounds();
    if (bounds.width <= 0 || bounds.height <= 0) bounds = {-kCharacterSize.x / 2, -kCharacterSize.y / 2,
                                                           kCharacterSize.x, kCharacterSize.y};
    const engine::Vector3 local = side.character->transform().localPosition();
    const engine::Vector2 centre{local.x + bounds.x + bounds.width / 2, local.y + bounds.y + bounds.height / 2};
    const engine::Vector2 extents{bounds.width / 2, bounds.height / 2};
    // The bubble stands beside the speaker's home place, not where the slide has it now.
    const float homeCentre = right ? -1 - extents.x : extents.x + 1;
    const float x = right ? homeCentre - extents.x - 0.1f : homeCentre + extents.x + 0.1f;
    float y = centre.y + extents.y * 0.5f - 1.1f;
    float bubblePixelsHeight = kMinBubblePixels;
    if (side.text) {
        side.text->SetMargin(right ? engine::Label::Margin{0.2f, 0.2f, 0.6f, 0.2f}
                                   : engine::Label::Margin{0.6f, 0.2f, 0.2f, 0.2f});
        side.text->SetAlignment(right ? engine::TextAlignment::Right : engine::TextAlignment::Left);
        side.text->SetVerticalAlignment(engine::TextVerticalAlignment::Bottom);
        // The width has to be set before the height is asked for, since wrapping depends on it. A
        // preferred height of 2.1 gives a bubble of 2.1 units; one of 0.9 is raised to 1.6.
        side.text->SetSize({kBubbleWidth, kMinTextHeight});
        const float h = side.text->preferredHeight();
        side.text->SetSize({kBubbleWidth, std::max(h, kMinTextHeight)});
        bubblePixelsHeight = std::max(h * kPixelsPerUnit, kMinBubblePixels);
    }
    // Keeps the lower edge from falling below the anchor's own height.
    y = std::max(y, 0.0f);
    const engine::Vector2 size{kBubbleWidth, bubblePixelsHeight / kPixelsPerUnit};
    side.bubble->SetFlipX(right);
    side.bubble->SetSize(size);
    // Anchored at its lower corner: the bubble grows up and away from the speaker.
    const float cx = right ? x - size.x / 2 : x + size.x / 2;
    side.bubble->transform().SetLocalPosition({cx, y + size.y / 2, -0.01f});
}

// A second step started now would read the same `currentIndex` and play the same line again, so
// taps during a step are dropped.
void CharacterSpeechPopup::Continue() {
    if (_animating) return;
    StartCoroutine(ShowNextSpeechLine());
}

void CharacterSpeechPopup::SkipAll() { OnAction(); }

// The handler may destroy the popup, hence the watch before `DontHideOnAction` is read.
void CharacterSpeechPopup::OnAction() {
    const engine::LifetimeWatch alive = Watch();
    if (_OnAction) _OnAction(*this);
    if (alive.Alive() && !DontHideOnAction) Hide();
}

// While the last speaker leaves, the index is past the end and the result is empty. Otherwise the
// text is read back from the label on the line's side, not from the line itself.
std::string CharacterSpeechPopup::ShownText() const {
    const int index = _animating ? currentIndex + 1 : currentIndex;
    if (index < 0 || index >= static_cast<int>(speechLines.size())) return {};
    const bool right = speechLines[index].IsEnemy();
    const engine::Label* text = right ? RightSpeechText.get() : LeftSpeechText.get();
    return text ? text->text() : std::string();
}

void CharacterSpeechPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using templateparts::Child;
        auto& popup = root.AddComponent<CharacterSpeechPopup>();
        // The whole screen takes the tap that turns to the next line.
        engine::GameObject& tap = Child("TapArea", root, {0, 0, 0.1f});
        tap.AddComponent<engine::BoxCollider>().SetSize({40, 24, 1});
        popup.TapControl = &templateparts::Tappable(tap, {40, 24});
        popup.TapControl->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Continue(); });
        // Builds one speaker's corner and stores its handles; both sides share this code and
        // differ only in anchor, starting edge and target fields.
        const auto side = [&](const char* name, engine::CameraAnchor::Anchor place, bool right) {
            engine::GameObject& anchorObject = Child(name, root);
            auto& anchor = anchorObject.AddComponent<engine::CameraAnchor>();
            anchor.anchor = place;
            // Starts out of sight, with its lower edge 0.2 above the anchor.
            engine::GameObject& character =
                Child("Character", anchorObject, {right ? OFFSCREEN_POS_X : -OFFSCREEN_POS_X, kCharacterSize.y / 2 + 0.2f, 0});
            auto& portrait = engine::Sliced(character.AddComponent<engine::SpriteView>("placeholder_dialog"));
            portrait.SetSize(kCharacterSize);
            engine::GameObject& bubbleObject = Child("SpeechBubble", anchorObject, {0, 0, -0.01f});
            auto& bubble = engine::Sliced(bubbleObject.AddComponent<engine::SpriteView>("speech_bubble"));
            bubble.SetSize({kBubbleWidth, kMinTextHeight});
            bubble.SetSliced(true);
            bubble.SetStandInColor({0.95f, 0.95f, 0.9f, 1});
            // The text goes and comes with its bubble.
            engine::Label& text = templateparts::Text(bubbleObject, "SpeechText", "", {0, 0, -0.01f});
            // Light on the bubble's dark plate, as on every other plate of the art.
            text.SetColor({1, 1, 1, 1});
            text.SetSize({kBubbleWidth, kMinTextHeight});
            if (right) {
                popup.rightAnchor = &anchor;
                popup.RightCharacter = &portrait;
                popup.RightSpeechBubble = &bubble;
                popup.RightSpeechText = &text;
            } else {
                popup.leftAnchor = &anchor;
                popup.LeftCharacter = &portrait;
                popup.LeftSpeechBubble = &bubble;
                popup.LeftSpeechText = &text;
            }
        };
        side("LeftAnchor", engine::CameraAnchor::Anchor::LowerLeft, false);
        side("RightAnchor", engine::CameraAnchor::Anchor::LowerRight, true);
        // The skip control in the upper right corner.
        engine::GameObject& upper = Child("UpperRightAnchor", root);
        auto& upperAnchor = upper.AddComponent<engine::CameraAnchor>();
        upperAnchor.anchor = engine::CameraAnchor::Anchor::UpperRight;
        popup.upperRightAnchor = &upperAnchor;
        engine::GameObject& skip = Child("SkipButton", upper, {-1.0f, -0.6f, -0.05f});
        engine::Sliced(skip.AddComponent<engine::SpriteView>("frame_small")).SetSize({1.4f, 0.7f});
        templateparts::Text(skip, "Label", "Skip", {0, 0, -0.01f}).SetSize({1.4f, 0.7f});
        templateparts::Tappable(skip, {1.4f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.SkipAll();
        });
        // The quest the dialogue belongs to, at the top.
        engine::GameObject& box = Child("QuestBox", root, {0, 3.6f, -0.05f});
        engine::Sliced(box.AddComponent<engine::SpriteView>("quest_frame")).SetSize({6.0f, 1.0f});
        popup.QuestBox = &box;
        popup.QuestName = &templateparts::Text(box, "QuestName", "", {0, 0, -0.01f});
        // Stays hidden until SetQuestData receives a quest.
        box.SetActive(false);
    });
}
