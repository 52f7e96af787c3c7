// The step display's overlay and the actions whose views the manager places in it.
#include <string>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "records/TutorialStepData.h"
#include "state/PlayerManager.h"
#include "tutorial/IPIntroView.h"
#include "tutorial/LeaderSelectView.h"
#include "tutorial/NameInputView.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageView.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
constexpr const char* kContainerName = "TutorialContainer";
}  // namespace

void TutorialManager::CreateContainer() {
    if (_container) return;
    PopupManager* popups = Managers::Popup();
    engine::GameObject* layer = popups ? popups->V2Container() : nullptr;
    // Under the popup layer, whose camera draws it and takes its taps.
    engine::GameObject& container = engine::GameObject::Create(kContainerName, layer);
    container.transform().SetLocalPosition({0, 0, -5});
    container.SetLayer(Popup::kEnabledLayer);
    _container = container.handle();
    engine::GameObject* message = PlaceView(TutorialMessageView::kTemplate);
    _messageView = message ? message->GetComponent<TutorialMessageView>() : nullptr;
}

void TutorialManager::DestroyContainer() {
    if (!_container) return;
    engine::GameObject* container = _container.get();
    _container.Reset();
    _messageView.Reset();
    container->SetParent(nullptr, false);
    engine::Destroy(container);
}

engine::GameObject* TutorialManager::PlaceView(const char* templateName) {
    if (!_container) return nullptr;
    engine::GameObject* view = engine::Templates::Instantiate(templateName, _container.get());
    if (!view) {
        SLog::Manager::Error(std::string("Tutorial view template missing: ") + templateName);
        return nullptr;
    }
    view->SetLayerRecursively(_container->layer());
    return view;
}

void TutorialManager::ShowAction(const Quobbly::Data::TutorialAction& action) {
    const std::string name = action.Name();
    if (name == "selectLeader") {
        engine::GameObject* object = PlaceView(LeaderSelectView::kTemplate);
        if (LeaderSelectView* view = object ? object->GetComponent<LeaderSelectView>() : nullptr)
            view->Show();
    } else if (name == "enterName") {
        const PlayerManager* player = Managers::Player();
        const std::string current = player ? player->PlayerName() : std::string();
        if (!current.empty() && current != "Player") {
            EventTriggered("nameEntered");
            return;
        }
        engine::GameObject* object = PlaceView(NameInputView::kTemplate);
        if (NameInputView* view = object ? object->GetComponent<NameInputView>() : nullptr) view->Show();
    } else if (name == "showIPIntro") {
        const auto ip = action.Entries.find("ip");
        if (ip == action.Entries.end()) return;
        const auto island = action.Entries.find("show_island");
        const bool showIsland =
            island == action.Entries.end() || island->second == "true" || island->second == "1";
        engine::GameObject* object = PlaceView(IPIntroView::kTemplate);
        IPIntroView* view = object ? object->GetComponent<IPIntroView>() : nullptr;
        if (!view) return;
        view->SetIP(ip->second, showIsland);
        view->Show(3);
    } else {
        PerformAction(action);
    }
}
