#include "ui/CharacterSpeechPopup.h"

#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "records/ServiceAchievementData.h"

CharacterSpeechPopup& CharacterSpeechPopup::Init(std::vector<Quobbly::Data::SpeechLine> lines,
                                                 bool doNotHideOnAction,
                                                 std::shared_ptr<const ServiceAchievementData> quest) {
    Popup::Init();
    _lines = std::move(lines);
    _line = 0;
    _doNotHideOnAction = doNotHideOnAction;
    _quest = std::move(quest);
    if (QuestBox) QuestBox->SetActive(_quest != nullptr);
    if (QuestName) QuestName->SetText(_quest ? _quest->Name : std::string());
    ShowLine();
    return *this;
}

void CharacterSpeechPopup::ShowLine() {
    const Quobbly::Data::SpeechLine* line = _line < _lines.size() ? &_lines[_line] : nullptr;
    if (Text) Text->SetText(line ? line->Text : std::string());
    if (Speaker) Speaker->SetText(line ? line->Sprite().Name.value_or("") : std::string());
}

void CharacterSpeechPopup::Continue() {
    if (_line + 1 < _lines.size()) {
        ++_line;
        ShowLine();
        return;
    }
    if (OnAction) OnAction(*this);
    if (!_doNotHideOnAction) Hide();
}

void CharacterSpeechPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<CharacterSpeechPopup>();
        engine::GameObject& speaker = engine::GameObject::Create("Speaker", &root);
        speaker.transform().SetLocalPosition({-2.5f, 1.5f, 0});
        popup.Speaker = &speaker.AddComponent<engine::Label>();
        engine::GameObject& text = engine::GameObject::Create("Text", &root);
        text.transform().SetLocalPosition({0, 0.5f, 0});
        popup.Text = &text.AddComponent<engine::Label>();
        engine::GameObject& box = engine::GameObject::Create("QuestBox", &root);
        box.transform().SetLocalPosition({0, -0.8f, 0});
        popup.QuestBox = &box;
        popup.QuestName = &engine::GameObject::Create("QuestName", &box).AddComponent<engine::Label>();
        engine::GameObject& action = engine::GameObject::Create("ActionButton", &root);
        action.transform().SetLocalPosition({0, -2, 0});
        action.AddComponent<engine::Button>().onClick.AddListener(popup,
                                                                  [&popup](engine::Vector2) { popup.Continue(); });
    });
}
