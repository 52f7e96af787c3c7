#pragma once
// The intro a new player sees once: a scripted story of speech bubbles beside characters on
// islands, two animations of a first stage (a laboratory), a white flash into a second stage where
// the newcomers' islands slide in one by one, and a blur that sends some islands to the back. At
// the end, or on a skip, the intro is marked viewed and the home screen follows. The scene is built
// in code, as the home scene is.
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/Vector.h"

// The bubble beside a speaking character: sized to its text, mirrored for a character that faces left.
class SpeechBubble : public engine::Component {
  public:
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr float kMinTextHeight = 1.6f;
    static constexpr float kMinFramePixels = 160.0f;

    // The frame (sliced, in pixels at 100 per unit) and the text inside it.
    engine::Handle<engine::SpriteView> Bubble;
    engine::Handle<engine::Label> DialogText;

    void Start() override;
    void Init(const engine::SpriteView& character, const std::string& dialog, bool flipped, float width,
              float offsetX, float offsetY);
    engine::Routine Show();
    engine::Routine Hide();

    // The frame's size in pixels, as last set.
    engine::Vector2 FramePixels() const { return framePixels_; }

  private:
    engine::Vector2 framePixels_{0, kMinFramePixels};
};

class IntroSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "IntroScreen";
    static constexpr const char* IntroViewedPref = "intro_viewed";
    static constexpr const char* kIntroSound = "Tutorial/quobbly_intro";
    static constexpr const char* kSlideInSound = "Tutorial/quobbly_tutorial_character_slide_in";
    // The shocked pose of the host's third line; a "_flipped" name mirrors the bubble.
    static constexpr const char* kShockedSprite = "intro_host_shocked_flipped";

    enum class IntroStepType : std::int32_t { speech = 0, blur = 1, animation = 2, nextScene = 3, none = 4 };

    struct IntroStep {
        IntroStepType type = IntroStepType::none;
        float delay = 0;
        // speech
        bool transitionIn = false;
        int speaker = 0;
        std::string speech;
        float duration = 0;
        float bubbleWidth = 0;
        std::string imageName;
        float offsetX = 0;
        float offsetY = 0;
        // blur
        std::vector<int> charactersToBlur;
        // animation
        std::string animationName;
    };

    engine::Handle<SpeechBubble> Bubble;
    engine::Handle<engine::SpriteView> Fader;
    std::vector<engine::Handle<engine::GameObject>> Scenes;
    std::vector<engine::Handle<engine::GameObject>> CharacterInitialPositions;
    std::vector<float> CharacterTransitionInDurations;
    std::vector<engine::Handle<engine::SpriteView>> _newCharacters;
    std::vector<engine::Handle<engine::SpriteView>> _oldCharacters;
    std::vector<engine::Handle<engine::GameObject>> _newIslands;
    std::vector<engine::Handle<engine::GameObject>> _oldIslands;

    void Start() override;

    bool touchEnabled() const;
    void touchEnabled(bool enabled);
    // A tap while a bubble stays: ends the speech step on screen.
    void SkipStep();
    // The skip control: the intro is viewed, home follows.
    void SkipIntro();
    static void ChangeIslandsActiveState(const std::vector<engine::Handle<engine::GameObject>>& islands, bool show);
    void InitializeSteps();

    const std::vector<IntroStep>& Steps() const { return steps; }
    int CurrentStepIndex() const { return currentStepIndex; }
    int CurrentSceneIndex() const { return currentSceneIndex; }
    bool ShowsNewIntro() const { return _showNewIntro; }
    const std::vector<engine::Handle<engine::GameObject>>& Islands() const { return _islands; }
    const std::vector<engine::Handle<engine::SpriteView>>& Characters() const { return _characters; }

    static void RegisterScene();

  private:
    engine::Routine StartSequence();
    engine::Routine ShowCurrentStep();
    engine::Routine ShowSpeech(IntroStep step);
    engine::Routine ShowBlur(IntroStep step);
    engine::Routine ShowAnimation(IntroStep step);
    engine::Routine ShowNextScene(IntroStep step);
    engine::Routine EndStepAfterDelay(int stepIndex, float delay);
    void Finish();

    std::vector<engine::Vector3> characterFinalPositions;
    std::vector<engine::Vector3> characterFinalScales;
    std::vector<IntroStep> steps;
    int currentStepIndex = 0;
    bool endStep = false;
    int currentSceneIndex = 0;
    std::vector<engine::Handle<engine::SpriteView>> _characters;
    std::vector<engine::Handle<engine::GameObject>> _islands;
    bool _showNewIntro = false;
    bool finished_ = false;
};

// Ends the intro when its animator enters the state that carries it.
class IntroMovieStateMachine : public engine::StateBehaviour {
  public:
    void OnStateEnter(engine::Animator& animator, std::string_view state) override;
};
