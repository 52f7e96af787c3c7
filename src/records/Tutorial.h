#pragma once
// A server-defined tutorial ("tutorial_data"): a list of steps, each wrapped after reading into a
// view model with the tutorial and step numbers and the localised message text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/TutorialStepData.h"

namespace Quobbly::Data {

class TutorialMessage {
  public:
    TutorialMessage(const TutorialMessageData& raw, int tutorialID, int stepNumber);

    // "Strings/tutorial_<id>_step_<n>_text_1", falling back to the raw text.
    const std::string& Text() const { return _text; }
    const std::string& Character() const { return _raw.Character; }
    bool ShowIsland() const { return _raw.ShowIsland; }
    const std::string& Position() const { return _raw.Position; }
    float OffsetX() const { return _raw.OffsetX; }
    float OffsetY() const { return _raw.OffsetY; }
    float SpeechBubbleOffsetY() const { return _raw.SpeechBubbleOffsetY; }
    const std::string& TransitionIn() const { return _raw.TransitionIn; }
    const std::string& TransitionOut() const { return _raw.TransitionOut; }
    float Delay() const { return _raw.Delay; }
    int BundleID() const { return _raw.BundleID; }

  private:
    TutorialMessageData _raw;
    std::string _text;
};

class TutorialHighlight {
  public:
    TutorialHighlight(const TutorialHighlightData& raw, int order) : _raw(raw), _order(order) {}

    // The 0-based place in the step's highlights.
    int Order() const { return _order; }
    const std::optional<std::string>& Name() const { return _raw.Name; }
    const std::optional<std::string>& Tag() const { return _raw.Tag; }
    const std::optional<std::string>& OnTap() const { return _raw.OnTap; }
    const std::optional<std::string>& OnDrag() const { return _raw.OnDrag; }
    const std::optional<std::string>& DragTarget() const { return _raw.DragTarget; }
    bool ShowHighlight() const { return _raw.ShowHighlight; }
    float Delay() const { return _raw.Delay; }

  private:
    TutorialHighlightData _raw;
    int _order;
};

class TutorialStep {
  public:
    // stepNumber counts from 1.
    TutorialStep(const TutorialStepData& raw, int tutorialID, int stepNumber);

    const std::optional<TutorialMessage>& Message() const { return _message; }
    const std::vector<TutorialHighlight>& Highlights() const { return _highlights; }
    const std::optional<TutorialTrigger>& Trigger() const { return _raw.Trigger; }
    const std::vector<TutorialArrow>& Arrows() const { return _raw.Arrows; }
    const std::optional<std::string>& Unhighlight() const { return _raw.Unhighlight; }
    const std::optional<TutorialAction>& Action() const { return _raw.Action; }
    const std::optional<std::string>& TrackingDescription() const { return _raw.TrackingDescription; }
    const std::optional<std::string>& TrackingStep() const { return _raw.TrackingStep; }
    bool TrackingFinal() const { return _raw.TrackingFinal; }

  private:
    TutorialStepData _raw;
    std::optional<TutorialMessage> _message;
    std::vector<TutorialHighlight> _highlights;
};

class Tutorial {
  public:
    int ID = 0;
    std::optional<std::string> Name;
    std::optional<std::string> ABTest;
    // Built from the raw steps once the record has been read.
    std::vector<TutorialStep> Steps;

    // Only the exact text "1" allows a repeat after completion.
    bool AllowsMultipleViews() const { return _multipleViews == "1"; }

    friend void from_json(const nlohmann::json& j, Tutorial& v);
    // The same read over the reply's tree in place.
    friend void from_node(const jsonnode::Node& j, Tutorial& v);
    friend void to_json(nlohmann::json& j, const Tutorial& v);
    template <class J>
    friend void ReadTutorial(const J& j, Tutorial& v);

  private:
    std::optional<std::string> _multipleViews;
    std::vector<TutorialStepData> rawSteps;
};

}  // namespace Quobbly::Data
