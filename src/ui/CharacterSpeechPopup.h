#pragma once
// A short dialogue between characters: each line is spoken by a friendly character at the lower
// left or an opposing one at the lower right, in a bubble sized to its text. A new speaker slides in
// from the screen's edge; the same speaker going on bounces. A tap turns to the next line; after the
// last, one more tap runs the action and hides the popup unless told to stay. With a quest it also
// shows the quest's name.
#include <functional>
#include <memory>
#include <vector>

#include "engine/CameraAnchor.h"
#include "engine/Routine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceSpeechData.h"
#include "ui/Popup.h"

class ServiceAchievementData;

class CharacterSpeechPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CharacterSpeechPopup";
    // Local x, either way, at which a character is out of sight.
    static constexpr float OFFSCREEN_POS_X = 7.0f;
    static constexpr const char* kSlideInSound = "Tutorial/quobbly_tutorial_character_slide_in";

    engine::Handle<engine::SpriteView> LeftCharacter;
    engine::Handle<engine::SpriteView> LeftSpeechBubble;
    engine::Handle<engine::Label> LeftSpeechText;
    engine::Handle<engine::SpriteView> RightCharacter;
    engine::Handle<engine::SpriteView> RightSpeechBubble;
    engine::Handle<engine::Label> RightSpeechText;
    engine::Handle<engine::CameraAnchor> leftAnchor;
    engine::Handle<engine::CameraAnchor> rightAnchor;
    engine::Handle<engine::CameraAnchor> upperRightAnchor;
    // The full-screen tap that turns to the next line; it refuses taps while a line moves.
    engine::Handle<engine::Button> TapControl;
    engine::Handle<engine::GameObject> QuestBox;
    engine::Handle<engine::Label> QuestName;

    using Popup::Init;
    CharacterSpeechPopup& Init(std::vector<Quobbly::Data::SpeechLine> lines, bool dontHideOnAction,
                               std::shared_ptr<const ServiceAchievementData> quest = nullptr);
    // Runs when the dialogue ends or is skipped.
    void setOnAction(std::function<void(CharacterSpeechPopup&)> action) { _OnAction = std::move(action); }
    void SetQuestData(std::shared_ptr<const ServiceAchievementData> quest);

    void OnShow() override;
    // One step of the dialogue: the next line, or after the last the end.
    engine::Routine ShowNextSpeechLine();
    // The tap control: the next step, unless a line is still moving.
    void Continue();
    void SkipAll();
    void OnAction();

    const std::vector<Quobbly::Data::SpeechLine>& Lines() const { return speechLines; }
    // The line on screen; -1 before the first.
    int LineIndex() const { return currentIndex; }
    // A line is moving in or out (taps wait for it).
    bool Animating() const { return _animating; }
    // The text of the line on screen, or of the one coming in.
    std::string ShownText() const;
    const std::shared_ptr<const ServiceAchievementData>& Quest() const { return questData; }

    static void RegisterTemplate();

  private:
    struct Side {
        engine::SpriteView* character;
        engine::SpriteView* bubble;
        engine::Label* text;
    };
    const Quobbly::Data::SpeechLine* LineAt(int index) const;
    Side SideOf(const Quobbly::Data::SpeechLine& line) const;
    void Format(const Quobbly::Data::SpeechLine& line);
    engine::Task<void> FormatRight(Quobbly::Data::SpeechLine line);
    void PlaceBubble(const Side& side, bool right);
    void SetAnimating(bool animating);

    std::vector<Quobbly::Data::SpeechLine> speechLines;
    int currentIndex = -1;
    std::shared_ptr<const ServiceAchievementData> questData;
    std::function<void(CharacterSpeechPopup&)> _OnAction;
    bool DontHideOnAction = false;
    bool _animating = false;
};
