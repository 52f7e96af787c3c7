#include "events/EventInfoPopup.h"

#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "events/EventCardsPopup.h"
#include "events/LTEManager.h"
#include "records/ServiceEventData.h"
#include "ui/PopupManager.h"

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

EventInfoPopup& EventInfoPopup::Init(std::shared_ptr<ServiceEventData> event) {
    Popup::Init();
    event_ = std::move(event);
    if (Title) Title->SetText(event_ ? event_->Name() : std::string());
    if (Description) Description->SetText(event_ ? event_->Desc() : std::string());
    return *this;
}

void EventInfoPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<EventInfoPopup>();
        popup.Title = &TextChild(root, "Title", {0, 2.5f, 0});
        popup.Description = &TextChild(root, "Description", {0, 1.0f, 0});
        CloseButton(root, popup);
        // The event views: the event's featured cards, and the scoring of an economy challenge.
        engine::GameObject& cards = engine::GameObject::Create("CardsButton", &root);
        cards.transform().SetLocalPosition({-1.2f, -2.5f, 0});
        cards.AddComponent<engine::Button>().onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ShowCards(); });
        TextChild(cards, "Label", {}).SetText("Cards");
        engine::GameObject& scoring = engine::GameObject::Create("ScoringButton", &root);
        scoring.transform().SetLocalPosition({1.2f, -2.5f, 0});
        scoring.AddComponent<engine::Button>().onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ShowScoring(); });
        TextChild(scoring, "Label", {}).SetText("Scoring");
    });
}

void EventInfoPopup::ShowCards() {
    PopupManager* popups = Managers::Popup();
    EventCardsPopup* cards = popups && event_ ? popups->GetOrLoadPopup<EventCardsPopup>() : nullptr;
    if (!cards) return;
    cards->Init(event_);
    cards->Show();
}

void EventInfoPopup::ShowScoring() {
    PopupManager* popups = Managers::Popup();
    if (!popups || !LTEManager::IsEconomyChallengeEvent(event_.get())) return;
    if (ScoringPopup* scoring = popups->GetOrLoadPopup<ScoringPopup>()) {
        scoring->Init(event_);
        scoring->Show();
    }
}
