/*
 * Puts badges and an arrow on a quest button and keeps them in step with the achievement manager
 * and a saved flag. AttachTo builds the marker objects, hands them to the components that switch
 * them, and wakes the set last. From then on the button's badges follow the manager's event while
 * the button is enabled, and the counter and the arrow follow Messenger broadcasts. QuestButton
 * and the counter view both switch the counter object, and agree because they share one test.
 */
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

// Without a manager the answer is false and unseen is left unwritten, so the caller has to
// initialise it.
bool ClaimableOrUnseen(int* unseen = nullptr) {
    const AchievementManager* quests = Managers::Achievement();
    if (!quests) return false;
    const int count = quests->UnseenAchievementCount();
    if (unseen) *unseen = count;
    return quests->MegaQuestMilestoneClaimable() || count > 0;
}

}  // namespace

void QuestButton::OnEnable() {
    // A negative _listener means not subscribed, which keeps a repeated enable from adding a
    // second listener.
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
    // Subscribed in Awake rather than on enable because Refresh switches off this very object: the
    // listener has to outlast that to switch it on again.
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
    // The badges sit on the button's right-hand corners, clear of its caption: the home's button
    // stands at the screen's left edge, where a badge past its left corner would be cut off. Each
    // is a little smaller than the gap to the buttons above and below it, so it meets neither.
    const auto* face = button.GetComponent<engine::SpriteView>();
    const engine::Vector2 size = face && face->size().x > 0 ? face->size() : engine::Vector2{1.35f, 0.8f};
    constexpr float kBadge = 0.4f;
    // With the fallback size of 1.35 by 0.8, corner is 0.675 and edge 0.38: the two badges stand
    // 0.76 apart in height, so at 0.4 tall they do not overlap.
    const float corner = size.x / 2, edge = size.y / 2 - 0.02f;
    engine::GameObject& count = templateparts::Child("NewQuests", markers, {corner, edge, -0.2f});
    engine::Sliced(count.AddComponent<engine::SpriteView>("quest_badge_count")).SetSize({kBadge, kBadge});
    engine::Label& text = templateparts::Text(count, "Text");
    text.SetFontSize(text.fontSize() * 0.5f);
    badge._notification = &count;
    engine::GameObject& claimable = templateparts::Child("Claimable", markers, {corner, -edge, -0.2f});
    engine::Sliced(claimable.AddComponent<engine::SpriteView>("quest_badge_claimable"))
        .SetSize({kBadge, kBadge});
    badge._claimable = &claimable;
    count.AddComponent<NewQuestNotificationView>();
    auto& prompt = markers.AddComponent<FirstQuestPrompt>();
    engine::GameObject& arrow = templateparts::Child("Arrow", markers, {0, 0.9f, 0});
    arrow.AddComponent<engine::SpriteView>("quest_arrow").SetSize({0.6f, 0.6f});
    prompt.Arrow = &arrow;
    markers.SetActive(true);
    // The badge component sits on the button itself, not under the inactive markers, so it may
    // have been enabled while both handles were still empty.
    badge.Refresh();
}
