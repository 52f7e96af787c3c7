#pragma once
// The raw parts of a server-defined tutorial step as sent: trigger, speech message, arrows,
// highlights and action. Plain records read by the general serializer.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"

namespace Quobbly::Data {

// Each set field must match; an unset one matches anything.
class TutorialTrigger {
  public:
    std::optional<std::string> Scene;
    std::optional<std::string> Event;
    std::optional<std::string> Value;

    QUOBBLY_JSON_FIELDS(TutorialTrigger, (Scene, "scene"), (Event, "event"), (Value, "value"))
};

class TutorialMessageData {
  public:
    // Fallback of the localised text.
    std::string Text;
    std::string Character;
    bool ShowIsland = false;
    std::string Position;
    std::string TransitionIn;
    std::string TransitionOut;
    int BundleID = 0;
    float OffsetX = 1;
    float OffsetY = 0;
    float SpeechBubbleOffsetY = 0;
    // Seconds.
    float Delay = 0;

    QUOBBLY_JSON_FIELDS(TutorialMessageData, (Text, "text"), (Character, "character"),
                        (ShowIsland, "showIsland"), (Position, "position"), (TransitionIn, "transitionIn"),
                        (TransitionOut, "transitionOut"), (BundleID, "bundleId"), (OffsetX, "offsetX"),
                        (OffsetY, "offsetY"), (SpeechBubbleOffsetY, "speechBubbleOffsetY"), (Delay, "delay"))
};

class TutorialHighlightData {
  public:
    // Also the name "unhighlight" removes.
    std::optional<std::string> Name;
    std::optional<std::string> Tag;
    // Tutorial events raised by a tap or a drag of the object.
    std::optional<std::string> OnTap;
    std::optional<std::string> OnDrag;
    std::optional<std::string> DragTarget;
    bool ShowHighlight = true;
    float Delay = 0;

    QUOBBLY_JSON_FIELDS(TutorialHighlightData, (Name, "name"), (Tag, "tag"), (OnTap, "onTap"),
                        (OnDrag, "onDrag"), (DragTarget, "dragTarget"), (ShowHighlight, "showHighlight"),
                        (Delay, "delay"))
};

class TutorialArrow {
  public:
    std::optional<std::string> ObjectID;
    std::optional<std::string> Position;
    bool ShowHighlight = true;
    float Delay = 0;
    float OffsetX = 0;
    float OffsetY = 0;

    QUOBBLY_JSON_FIELDS(TutorialArrow, (ObjectID, "id"), (Position, "position"),
                        (ShowHighlight, "showHighlight"), (Delay, "delay"), (OffsetX, "offsetX"),
                        (OffsetY, "offsetY"))
};

// The entries of the action's object as texts; "name" names the action, the rest are its
// arguments. Entries that are not texts keep their JSON text.
class TutorialAction {
  public:
    std::map<std::string, std::string> Entries;

    // Empty when the object has no "name".
    std::string Name() const;

    friend void from_json(const nlohmann::json& j, TutorialAction& v);
    friend void to_json(nlohmann::json& j, const TutorialAction& v);
};

class TutorialStepData {
  public:
    // None: any event starts the step.
    std::optional<TutorialTrigger> Trigger;
    std::optional<TutorialMessageData> Message;
    std::vector<TutorialArrow> Arrows;
    std::vector<TutorialHighlightData> Highlights;
    // "all" removes every highlight.
    std::optional<std::string> Unhighlight;
    std::optional<TutorialAction> Action;
    std::optional<std::string> TrackingDescription;
    std::optional<std::string> TrackingStep;
    bool TrackingFinal = false;

    QUOBBLY_JSON_FIELDS(TutorialStepData, (Trigger, "trigger"), (Message, "message"), (Arrows, "arrow"),
                        (Highlights, "highlight"), (Unhighlight, "unhighlight"), (Action, "action"),
                        (TrackingDescription, "trackingDescription"), (TrackingStep, "trackingStep"),
                        (TrackingFinal, "trackingFinal"))
};

}  // namespace Quobbly::Data
