// What the home scene and the battle ask of the tutorials beyond events and completion.
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "tutorial/TutorialManager.h"

namespace {

// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, or the search would keep matching.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

bool TutorialManager::IsFirstCombatTutorialComplete() const {
    // Kept under its own key, apart from the markers IsTutorialComplete reads.
    return engine::PlayerPrefs::GetInt(kFirstCombatPref, 0) == 1;
}

void TutorialManager::SetFirstCombatTutorialComplete() {
    engine::PlayerPrefs::SetInt(kFirstCombatPref, 1);
}

void TutorialManager::SetHighlightable(engine::GameObject& object) {
    object.SetTag(TutorialTags::HIGHLIGHT);
}

void TutorialManager::SetLastCard(engine::GameObject& object) {
    // Earlier holders lose the tag first, so that a search by tag finds just the newest card.
    for (engine::GameObject* tagged : engine::GameObject::FindGameObjectsWithTag(TutorialTags::LAST_CARD))
        tagged->SetTag("Untagged");
    object.SetTag(TutorialTags::LAST_CARD);
}

std::string TutorialManager::FormattedMessage(std::string text) const {
    const PlayerManager* player = Managers::Player();
    // Without a player the placeholder is replaced by nothing rather than left visible.
    ReplaceAll(text, "{PlayerName}", player ? player->PlayerName() : std::string());
    ReplaceAll(text, "{LeaderIP}", "Brindlewood");
    ReplaceAll(text, "{LeaderName}", "Orrin");
    return text;
}
