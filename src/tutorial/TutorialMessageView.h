#pragma once
// A tutorial step's speech: a speaker portrait on a small island in a lower corner, with a bubble
// holding the message. The portrait loads first; then the bubble is placed around it, sized to the
// text, and the speaker slides or pops in.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/Vector.h"
#include "records/SpriteData.h"
#include "records/Tutorial.h"

namespace engine {
class CameraAnchor;
}

class TutorialMessageView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Tutorial/Message";
    static constexpr float OFFSCREEN_POS_X = 7.0f;
    static constexpr float kMinTextHeight = 1.6f;
    static constexpr float kMinBubblePixels = 160;
    static constexpr float kPixelsPerUnit = 100;
    static constexpr const char* kSlideInSound = "Tutorial/quobbly_tutorial_character_slide_in";
    using Callback = std::function<void()>;

    engine::Handle<engine::GameObject> Island;
    engine::Handle<engine::Label> Text;
    engine::Handle<engine::SpriteView> Land;
    engine::Handle<engine::SpriteView> Bubble;
    engine::Handle<engine::SpriteView> Speaker;
    engine::Handle<engine::CameraAnchor> LowerLeftCameraAnchor;
    engine::Handle<engine::CameraAnchor> LowerRightCameraAnchor;
    std::optional<Quobbly::Data::TutorialMessage> Message;
    bool IsVisible = false;
    bool isTransitioningOut = false;
    bool cameraAnchorOffsetAdjusted = false;
    // The bubble's size in the bubble sprite's pixels.
    engine::Vector2 BubblePixels{500, 160};

    // The portraits tried in order for the message's side; the placeholder last.
    static std::vector<SpriteData> PortraitCandidates(const Quobbly::Data::TutorialMessage& message);
    // A right-hand speaker faces left whichever portrait was found.
    static bool MirrorSpeaker(const Quobbly::Data::TutorialMessage& message, const std::string& loaded);

    void Start() override;
    // Shifts the edge anchors by the screen's side offset, once per view.
    void AdjustCameraAnchors(float offset);
    void ShowMessage(const Quobbly::Data::TutorialMessage& message, Callback callback);
    engine::Routine HideMessage(Callback callback);

  private:
    engine::Routine LoadAndPlace(Quobbly::Data::TutorialMessage message, Callback callback);
    void PlaceAndAnimate(const Quobbly::Data::TutorialMessage& message, Callback callback);

    bool started_ = false;
};
