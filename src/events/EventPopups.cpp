#include "events/EventPopups.h"

#include "core/Managers.h"
#include "engine/Templates.h"
#include "ui/PopupManager.h"
#include "engine/UiButton.h"
#include "records/ServiceEventData.h"

namespace {

engine::Label& TextChild(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object.AddComponent<engine::Label>();
}

void CloseButton(engine::GameObject& root, Popup& popup) {
    engine::GameObject& close = engine::GameObject::Create("CloseButton", &root);
    close.transform().SetLocalPosition({3.5f, 2.5f, 0});
    close.AddComponent<engine::Button>().onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

EventNewsPopup& EventNewsPopup::Init(const std::vector<EventPtr>& events) {
    Popup::Init();
    events_ = events;
    if (Title) Title->SetText("Events");
    if (!List) return *this;
    for (engine::GameObject* child : List->Children()) engine::Destroy(child);
    float y = 0;
    for (const EventPtr& event : events_) {
        if (!event) continue;
        engine::GameObject& entry = engine::GameObject::Create("Event " + std::to_string(event->EventID), List.get());
        entry.transform().SetLocalPosition({0, y, 0});
        entry.AddComponent<engine::Label>().SetText(event->Name());
        if (event->ChallengeData) {
            const engine::LifetimeWatch alive = Watch();
            entry.AddComponent<engine::Button>().onClick.AddListener(*this, [this, alive, event](engine::Vector2) {
                if (alive.Alive()) SelectChallenge(event);
            });
        }
        y -= 0.6f;
    }
    return *this;
}

void EventNewsPopup::SelectChallenge(const EventPtr& event) {
    if (OnChallengeSelected) OnChallengeSelected(event);
}

void EventNewsPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<EventNewsPopup>();
        popup.Title = &TextChild(root, "Title", {0, 2.5f, 0});
        popup.List = &engine::GameObject::Create("List", &root);
        popup.List->transform().SetLocalPosition({0, 1.5f, 0});
        CloseButton(root, popup);
    });
}
