#pragma once
// A character's dialog of several lines, one at a time; with a quest it also shows the quest. In
// its least form it shows the line's text, the speaker and the quest's name; the action button
// turns to the next line and, after the last, runs the action and hides unless told not to.
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceSpeechData.h"
#include "ui/Popup.h"

class ServiceAchievementData;

class CharacterSpeechPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CharacterSpeechPopup";

    engine::Handle<engine::Label> Text;
    engine::Handle<engine::Label> Speaker;
    engine::Handle<engine::GameObject> QuestBox;
    engine::Handle<engine::Label> QuestName;

    // Runs when the player takes the action after the last line.
    std::function<void(CharacterSpeechPopup&)> OnAction;

    using Popup::Init;
    CharacterSpeechPopup& Init(std::vector<Quobbly::Data::SpeechLine> lines, bool doNotHideOnAction,
                               std::shared_ptr<const ServiceAchievementData> quest = nullptr);
    // The action button: the next line, or after the last the action.
    void Continue();

    const std::vector<Quobbly::Data::SpeechLine>& Lines() const { return _lines; }
    std::size_t LineIndex() const { return _line; }
    const std::shared_ptr<const ServiceAchievementData>& Quest() const { return _quest; }

    static void RegisterTemplate();

  private:
    void ShowLine();

    std::vector<Quobbly::Data::SpeechLine> _lines;
    std::size_t _line = 0;
    bool _doNotHideOnAction = false;
    std::shared_ptr<const ServiceAchievementData> _quest;
};
