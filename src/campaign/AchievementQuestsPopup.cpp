/*
 * Sends requests for the quests popup to the one on screen, or else initialises and shows a kept
 * instance. A visible popup is only steered to a quest or tab and is not initialised again. The
 * rewards request acts on a visible popup alone and opens nothing.
 */
#include "campaign/AchievementManager.h"
#include "campaign/QuestsPopup.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/PopupManager.h"

namespace {

// Searches by visibility because the kept instance still exists while hidden.
QuestsPopup* OpenQuestsPopup() {
    for (QuestsPopup* open : engine::GameObject::FindObjectsOfType<QuestsPopup>())
        if (open->IsVisible()) return open;
    return nullptr;
}

// One instance, kept while hidden and initialised again on every opening.
QuestsPopup* LoadQuestsPopup() {
    // An empty handle leads to a new load, so a failed attempt is repeated on the next call.
    static engine::Handle<QuestsPopup> kept;
    if (kept) return kept.get();
    PopupManager* popups = Managers::Popup();
    if (!popups) return nullptr;
    QuestsPopup::RegisterTemplate();
    kept = popups->Load<QuestsPopup>();
    if (kept) kept->DontDestroyOnHide = true;
    return kept.get();
}

}  // namespace

void AchievementManager::ShowQuestsPopup(int questID) {
    if (QuestsPopup* open = OpenQuestsPopup()) {
        open->HighlightQuest(questID);
        return;
    }
    QuestsPopup* popup = LoadQuestsPopup();
    if (!popup) return;
    popup->Init(questID, QuestsPopup::QuestTab::Unset).Show();
}

void AchievementManager::ShowQuestsPopupOnTab(int tab) {
    const auto questTab = static_cast<QuestsPopup::QuestTab>(tab);
    if (QuestsPopup* open = OpenQuestsPopup()) {
        open->SelectTab(questTab);
        return;
    }
    // There is no quest to point at here, so -1 is passed in place of an id.
    if (QuestsPopup* popup = LoadQuestsPopup()) popup->Init(-1, questTab).ShowOrQueue();
}

void AchievementManager::ShowQuestsRewardsTab() {
    if (QuestsPopup* open = OpenQuestsPopup()) open->ShowRewards();
}
