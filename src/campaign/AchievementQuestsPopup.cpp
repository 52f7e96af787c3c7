#include "campaign/AchievementManager.h"
#include "campaign/QuestsPopup.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "ui/PopupManager.h"

void AchievementManager::ShowQuestsPopup(int tab) {
    const auto questTab = static_cast<QuestsPopup::QuestTab>(tab);
    for (QuestsPopup* open : engine::GameObject::FindObjectsOfType<QuestsPopup>()) {
        if (open->IsVisible()) {
            open->SelectTab(questTab);
            return;
        }
    }
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    QuestsPopup::RegisterTemplate();
    QuestsPopup* popup = popups->Load<QuestsPopup>();
    if (!popup) return;
    popup->Init(questTab).ShowOrQueue();
}
