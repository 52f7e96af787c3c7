#pragma once
// The small markers on the buttons that open the quests popup: the claimable badge (a claimable
// mega quest milestone or an unseen quest), the counter of unseen quests, and the first-quest
// arrow that quest navigation takes away.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class QuestButton : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _claimable;
    engine::Handle<engine::GameObject> _notification;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

  private:
    int _listener = -1;
};

class NewQuestNotificationView : public engine::Component {
  public:
    void Awake() override;
    void Refresh();
};

class FirstQuestPrompt : public engine::Component {
  public:
    static constexpr const char* SHOW_FIRST_QUEST_PROMPT = "showFirstQuestPrompt";
    engine::Handle<engine::GameObject> Arrow;

    void Awake() override;
    void Refresh();
};

namespace QuestMarkers {
// Puts the three markers on a button that opens the quests popup, once.
void AttachTo(engine::GameObject& button);
// The screens' quest buttons: the home screen's and the map's.
inline constexpr const char* kButtonPaths[] = {"/UIContainer/QuestsButton", "/UIContainer/LowerRight/QuestsButton"};
}  // namespace QuestMarkers
