#include "heroes/ResearchScreen.h"

#include "core/LocalizationUtil.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/UiLabel.h"

void ResearchSceneController::Start() {
    Messenger::Broadcast("SCENE_READY");
}

void ResearchSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        engine::GameObject& root = engine::GameObject::Create("ResearchSceneController");
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        title.transform().SetLocalPosition({0, 3.4f, 0});
        title.AddComponent<engine::Label>(Quobbly::Utils::LocalizationUtil::LocalizeUI("Research"));
        root.AddComponent<ResearchSceneController>();
    });
}
