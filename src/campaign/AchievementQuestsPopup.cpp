#include "campaign/AchievementManager.h"
#include "campaign/QuestsPopup.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "ui/PopupManager.h"

namespace {

QuestsPopup* OpenQuestsPopup() {
    for (QuestsPopup* open : engine::GameObject::FindObjectsOfType<QuestsPopup>())
        if (open->IsVisible()) return open;
    return nullptr;
}

QuestsPopup* LoadQuestsPopup() {
    PopupManager* popups = Managers::Popup();
    if (!popups) return nullptr;
    QuestsPopup::RegisterTemplate();
    return popups->Load<QuestsPopup>();
}

}  // namespace

void AchievementManager::ShowQuestsPopup(int questID) {
    if (QuestsPopup* open = OpenQuestsPopup()) {
        open->HighlightQuest(questID);
        return;
    }
    QuestsPopup* popup = LoadQuestsPopup();
    if (!popup) return;
    popup->Init(QuestsPopup::QuestTab::Unset).HighlightQuest(questID);
    popup->Show();
}

void AchievementManager::ShowQuestsPopupOnTab(int tab) {
    const auto questTab = static_cast<QuestsPopup::QuestTab>(tab);
    if (QuestsPopup* open = OpenQuestsPopup()) {
        open->SelectTab(questTab);
        return;
    }
    if (QuestsPopup* popup = LoadQuestsPopup()) popup->Init(questTab).ShowOrQueue();
}

void AchievementManager::ShowQuestsRewardsTab() {
    if (QuestsPopup* open = OpenQuestsPopup()) open->SelectTab(QuestsPopup::QuestTab::Rewards);
}
