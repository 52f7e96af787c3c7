// The speech dialogs attached to quests: each quest's dialog of a trigger is shown once, also
// across runs of the application.
#include <memory>

#include "campaign/AchievementManager.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceAchievementData.h"
#include "ui/CharacterSpeechPopup.h"
#include "ui/PopupManager.h"

namespace {

// The trigger is part of the key, so a quest's dialogs are remembered separately: quest 12 with
// trigger "end" gives "questDialog.12.end".
std::string DialogKey(int questID, const std::string& trigger) {
    return "questDialog." + std::to_string(questID) + "." + trigger;
}

// The first speech with the trigger wins; null when there is none. The caller must hold the quest
// while it uses the result.
const ServiceSpeechData* SpeechOf(const ServiceAchievementData& quest, const std::string& trigger) {
    for (const ServiceSpeechData& speech : quest.SpeechList())
        if (speech.Trigger() == trigger) return &speech;
    return nullptr;
}

}  // namespace

bool AchievementManager::HasDialog(int questID, const std::string& trigger) const {
    const QuestPtr quest = GetAchievement(questID);
    return quest && SpeechOf(*quest, trigger) != nullptr;
}

bool AchievementManager::HasDisplayedDialog(int questID, const std::string& trigger) const {
    return engine::PlayerPrefs::GetInt(DialogKey(questID, trigger), 0) > 0;
}

// On a false return nothing has been stored and the action will not run, so the caller has to
// carry on by itself. True means shown or queued.
bool AchievementManager::DisplayDialog(int questID, const std::string& trigger, std::function<void()> action) {
    const QuestPtr quest = GetAchievement(questID);
    if (!quest || HasDisplayedDialog(questID, trigger)) return false;
    const ServiceSpeechData* speech = SpeechOf(*quest, trigger);
    if (!speech) return false;
    PopupManager* popups = Managers::Popup();
    CharacterSpeechPopup* popup = popups ? popups->Load<CharacterSpeechPopup>() : nullptr;
    if (!popup) return false;
    popup->Init(speech->Lines, false, speech->DisplayQuest > 0 ? quest : nullptr);
    if (action) popup->setOnHide([action = std::move(action)](Popup&) { action(); });
    const std::string key = DialogKey(questID, trigger);
    // The mark is written when the popup appears, not when it is queued, so a dialog that never
    // reached the screen can still be shown later. The key is captured by value because this
    // function may have returned by then.
    popup->setOnShow([key](Popup&) { engine::PlayerPrefs::SetInt(key, 1); });
    popup->ShowOrQueue();
    return true;
}
