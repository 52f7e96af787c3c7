#include "campaign/QuestMarkers.h"

#include <string>

#include "campaign/AchievementManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/home/TemplateParts.h"

namespace {

bool ClaimableOrUnseen(int* unseen = nullptr) {
    const AchievementManager* quests = Managers::Achievement();
    if (!quests) return false;
    const int count = quests->UnseenAchievementCount();
    if (unseen) *unseen = count;
    return quests->MegaQuestMilestoneClaimable() || count > 0;
}

}  // namespace

void QuestButton::OnEnable() {
    if (AchievementManager* quests = Managers::Achievement(); quests && _listener < 0)
        _listener = quests->OnMegaQuestsUpdated.AddListener(*this, [this] { Refresh(); });
    Refresh();
}

void QuestButton::OnDisable() {
    if (AchievementManager* quests = Managers::Achievement(); quests && _listener >= 0)
        quests->OnMegaQuestsUpdated.RemoveListener(_listener);
    _listener = -1;
}

void QuestButton::Refresh() {
    const bool on = ClaimableOrUnseen();
    if (_claimable) _claimable->SetActive(on);
    if (_notification) _notification->SetActive(on);
}

void NewQuestNotificationView::Awake() {
    Messenger::AddListener<>("ACHIEVEMENTS_UPDATED", Watch(), [this] { Refresh(); });
    Refresh();
}

void NewQuestNotificationView::Refresh() {
    int unseen = 0;
    const bool on = ClaimableOrUnseen(&unseen);
    gameObject().SetActive(on);
    if (!on) return;
    for (engine::GameObject* child : gameObject().Children())
        if (child->name() == "Text")
            if (auto* label = child->GetComponent<engine::Label>()) label->SetText(std::to_string(unseen));
}

void FirstQuestPrompt::Awake() {
    Messenger::AddListener<>("PLAYER_SETTING_UPDATED", Watch(), [this] { Refresh(); });
    Refresh();
}

void FirstQuestPrompt::Refresh() {
    if (Arrow) Arrow->SetActive(engine::PlayerPrefs::GetInt(SHOW_FIRST_QUEST_PROMPT, 0) == 1);
}

void QuestMarkers::AttachTo(engine::GameObject& button) {
    if (button.GetComponent<QuestButton>()) return;
    // Built inactive so that each marker wakes with its parts set.
    engine::GameObject& markers = templateparts::Child("QuestMarkers", button);
    markers.SetActive(false);
    auto& badge = button.AddComponent<QuestButton>();
    engine::GameObject& claimable = templateparts::Child("Claimable", markers, {0.7f, 0.3f, 0});
    engine::Sliced(claimable.AddComponent<engine::SpriteView>("quest_badge_claimable")).SetSize({0.4f, 0.4f});
    badge._claimable = &claimable;
    // Over the button's upper left corner but inside its left edge: the home's button stands at
    // the screen's left edge, so a badge past it would be cut off.
    engine::GameObject& count = templateparts::Child("NewQuests", markers, {-0.45f, 0.3f, 0});
    engine::Sliced(count.AddComponent<engine::SpriteView>("quest_badge_count")).SetSize({0.45f, 0.45f});
    engine::Label& text = templateparts::Text(count, "Text");
    text.SetFontSize(text.fontSize() * 0.5f);
    badge._notification = &count;
    count.AddComponent<NewQuestNotificationView>();
    auto& prompt = markers.AddComponent<FirstQuestPrompt>();
    engine::GameObject& arrow = templateparts::Child("Arrow", markers, {0, 0.9f, 0});
    arrow.AddComponent<engine::SpriteView>("quest_arrow").SetSize({0.6f, 0.6f});
    prompt.Arrow = &arrow;
    markers.SetActive(true);
    badge.Refresh();
}
