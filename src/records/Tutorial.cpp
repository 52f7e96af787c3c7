/*
 * Turns a tutorial's JSON into view models and writes it back. Both read entry points share one
 * template, which fills the raw steps first and then builds a numbered step from each; a step in
 * turn builds its message and highlights. Writing uses the raw steps, so localised text does not
 * go out.
 */
#include "records/Tutorial.h"

#include "core/LocalizationUtil.h"

using Quobbly::Utils::LocalizationUtil;

namespace Quobbly::Data {

TutorialMessage::TutorialMessage(const TutorialMessageData& raw, int tutorialID, int stepNumber)
    : _raw(raw),
      _text(LocalizationUtil::getLocalizedString("Strings/tutorial_" + std::to_string(tutorialID) + "_step_" +
                                                     std::to_string(stepNumber) + "_text_1",
                                                 raw.Text)) {}

TutorialStep::TutorialStep(const TutorialStepData& raw, int tutorialID, int stepNumber) : _raw(raw) {
    if (raw.Message) _message.emplace(*raw.Message, tutorialID, stepNumber);
    _highlights.reserve(raw.Highlights.size());
    for (std::size_t i = 0; i < raw.Highlights.size(); ++i) {
        _highlights.emplace_back(raw.Highlights[i], static_cast<int>(i));
    }
}

template <class J>
void ReadTutorial(const J& j, Tutorial& v) {
    // On a refused read v keeps its former content.
    if (!jsonbinding::BeginRead(j, "Tutorial")) return;
    jsonbinding::ReadMember(j, "id", v.ID);
    jsonbinding::ReadMember(j, "name", v.Name);
    jsonbinding::ReadMember(j, "multiple_views", v._multipleViews);
    jsonbinding::ReadMember(j, "abtest", v.ABTest);
    jsonbinding::ReadMember(j, "step", v.rawSteps);
    // Without this a second read into the same object would append to the old steps.
    v.Steps.clear();
    v.Steps.reserve(v.rawSteps.size());
    for (std::size_t i = 0; i < v.rawSteps.size(); ++i) {
        // Needs ID and rawSteps already read. Index 0 becomes step 1, so with ID 7 the first
        // message looks up "Strings/tutorial_7_step_1_text_1".
        v.Steps.emplace_back(v.rawSteps[i], v.ID, static_cast<int>(i) + 1);
    }
}

void from_json(const nlohmann::json& j, Tutorial& v) {
    ReadTutorial(j, v);
}

void from_node(const jsonnode::Node& j, Tutorial& v) {
    ReadTutorial(j, v);
}

void to_json(nlohmann::json& j, const Tutorial& v) {
    j = nlohmann::json::object();
    jsonbinding::WriteMember(j, "id", v.ID);
    jsonbinding::WriteMember(j, "name", v.Name);
    jsonbinding::WriteMember(j, "multiple_views", v._multipleViews);
    jsonbinding::WriteMember(j, "abtest", v.ABTest);
    jsonbinding::WriteMember(j, "step", v.rawSteps);
}

}  // namespace Quobbly::Data
