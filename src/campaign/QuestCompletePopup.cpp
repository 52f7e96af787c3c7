/*
 * Claims a finished quest and leads the player from the claim to its rewards. Init resets the
 * state and blocks closing, OnAfterShow sends the claim, and both its reply and a missing quest
 * end in Claimed. From there the popup either hides by itself or accepts a tap, with the crate
 * animation running if the claim succeeded. Hiding after a successful claim opens the reward
 * popup, which takes over the after-rewards action. The flags and _rewards decide which of these
 * endings applies, so they must be set before the popup hides.
 */
#include "campaign/QuestCompletePopup.h"

#include "assets/AudioManager.h"
#include "campaign/AchievementManager.h"
#include "campaign/QuestView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceAchievementData.h"
#include "records/ServiceCardData.h"
#include "records/ServiceRewardData.h"
#include "responses/BattleResponses.h"
#include "rewards/RewardPopup.h"
#include "ui/PopScale.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void PlaySound(const char* sound) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(sound);
}

engine::SkeletonAnimation* CrateAnimation(engine::GameObject* box) {
    return box ? box->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// Covers the whole screen (1920x1080 at 100 pixels a unit).
constexpr engine::Vector2 kTapAreaSize{19.2f, 10.8f};
// Used once upwards and once downwards, so the two lines end up 0.6 units apart.
constexpr float kQuestLineGap = 0.3f;

// After a claim: the quest lists changed, and the next unfinished quest's toast may show.
void BroadcastQuestsMoved() {
    Messenger::Broadcast("ACHIEVEMENTS_UPDATED");
    const AchievementManager* quests = Managers::Achievement();
    const int next = quests ? quests->GetNextAchievementID() : 0;
    // Without a quest manager the id stays 0, and just the list update goes out.
    if (next > 0) Messenger::Broadcast<int>("ACHIEVEMENT_PROGRESS_UPDATED", next);
}

}  // namespace

// Puts the state of an earlier quest back to its start. The after-rewards action is not part of
// that: one set before this call stays in place.
QuestCompletePopup& QuestCompletePopup::Init(QuestPtr quest, bool autoComplete) {
    Popup::Init();
    PopAnimation = TPopAnimation::Custom;
    ShowSound = "UI/quobbly_quest_complete";
    HideSound.clear();
    // Nothing closes the popup until its claim has answered.
    CanClose = false;
    if (TapArea) TapArea->SetInteractable(false);
    if (Loading) Loading->SetActive(false);
    if (RewardBox) RewardBox->SetActive(false);
    if (quest) {
        const AchievementManager* quests = Managers::Achievement();
        // Needed just for the plain labels, since the quest row works out its own text. A
        // checkpoint of 10 with a maximum of 20 reads "10/20"; without a quest manager the quest's
        // own progress stands in.
        const int checkpoint = quests ? quests->GetPreviousProgressForAchievement(quest->ID) : quest->Progress;
        if (Quest) {
            Quest->initialize(quest, true);
        } else {
            if (QuestName) QuestName->SetText(quest->Name);
            if (QuestProgress)
                QuestProgress->SetText(std::to_string(checkpoint) + "/" + std::to_string(quest->MaxProgress));
        }
    }
    // Moved last, because the code above still reads the quest.
    _questData = std::move(quest);
    _autoComplete = autoComplete;
    _hasClickedBox = false;
    _claimed = false;
    _rewards.reset();
    return *this;
}

std::shared_ptr<engine::Tween> QuestCompletePopup::PopInAnimation() {
    transform().SetLocalScale({0.5f, 0.5f, 1});
    return PopScale::In(transform());
}

std::shared_ptr<engine::Tween> QuestCompletePopup::PopOutAnimation() {
    // Shrinks the contents where there are any, while the opening animation scales the whole
    // popup.
    engine::Transform& target = Contents ? Contents->transform() : transform();
    return PopScale::Out(target);
}

void QuestCompletePopup::OnAfterShow() {
    Popup::OnAfterShow();
    // Touch stays off until Claimed turns it on again, so every path out of this method has to
    // reach Claimed.
    IsTouchEnabled(false);
    if (Loading) Loading->SetActive(true);
    AchievementManager* quests = Managers::Achievement();
    if (!quests || !_questData) {
        SLog::Default::Error("QuestData is null");
        // Taking the failure path lets the popup close and the quest's turn end even though no
        // claim was sent.
        Claimed(false, nullptr);
        return;
    }
    // The reply can arrive after the popup is gone, so the callback holds a handle, which
    // OnClaimReply checks, and not a bare pointer.
    engine::Handle<QuestCompletePopup> self(this);
    quests->CompleteAchievement(_questData->ID, [self](CompleteAchievementResponse& reply) {
        OnClaimReply(self, reply);
    });
}

// Static, so that it can be entered without a living popup. The rewards are built only for a
// successful claim; otherwise Claimed receives null.
void QuestCompletePopup::OnClaimReply(engine::Handle<QuestCompletePopup> self, CompleteAchievementResponse& reply) {
    if (!self) return;
    const bool result = reply.Response && reply.Response->Result;
    std::shared_ptr<ServiceRewardData> rewards;
    if (result && self->_questData) rewards = ClaimedRewards(*self->_questData, reply);
    self->Claimed(result, std::move(rewards));
}

void QuestCompletePopup::Claimed(bool result, std::shared_ptr<ServiceRewardData> rewards) {
    if (Loading) Loading->SetActive(false);
    IsTouchEnabled(true);
    // Means that the claim was answered, not that it succeeded: a failure sets it too.
    _claimed = true;
    if (_questData) {
        // Claimed, a repeatable quest or the next step of a chain counts as unseen again.
        if (AchievementManager* quests = Managers::Achievement())
            quests->MarkAchievementCompleted(_questData->ID);
        SLog::Default::Info(std::string(result ? "Quest Complete Success:" : "Quest Complete Fail:") +
                             _questData->Name);
    }
    // Claimed without presentation, the popup goes at once whatever the reply said: the quest's
    // turn ends and the next finished quest follows.
    if (_autoComplete) {
        // The hook is set before Hide so that it is in place when the popup hides. _rewards is
        // still null here, so OnBeforeHide opens no reward popup.
        setOnHide([](Popup& popup) { static_cast<QuestCompletePopup&>(popup).AfterRewards(); });
        Hide();
        return;
    }
    CanClose = true;
    if (TapArea) TapArea->SetInteractable(true);
    // The hook below copies the action as it is now, so one set later would not run. Unlike
    // AfterRewards, this ending broadcasts no quest update.
    if (!result) {
        // No rewards to present: the quest's turn ends when the player closes the popup.
        setOnHide([action = _onAfterRewards](Popup&) {
            if (action) action();
        });
        return;
    }
    // Stored only on this path, which is what tells OnBeforeHide that there is something to open.
    _rewards = std::move(rewards);
    StartCoroutine(CrateRoutine());
}

void QuestCompletePopup::OnTap() {
    if (CanClose && IsTouchEnabled()) Hide();
}

void QuestCompletePopup::OnBeforeHide() {
    Popup::OnBeforeHide();
    // Opens the rewards as part of closing, at most once: OpenRewards sets _hasClickedBox, so a
    // second pass does nothing. After a failed claim _rewards is null and the popup just closes.
    if (_claimed && _rewards && !_hasClickedBox && !_autoComplete) OpenRewards();
}

void QuestCompletePopup::OpenRewards() {
    // Also the condition that ends the loop in CrateRoutine.
    _hasClickedBox = true;
    PopupManager* popups = Managers::Popup();
    RewardPopup* reward = popups ? popups->Load<RewardPopup>() : nullptr;
    if (!reward) {
        // With no reward popup to wait for, the turn ends right here; otherwise whoever waits for
        // the action would wait forever.
        AfterRewards();
        return;
    }
    reward->Init(_rewards, nullptr, false, "UI/quobbly_crate_open", LocalizationUtil::LocalizeUI("Quest Rewards"),
                 true, true);
    // The quest's turn outlives this popup: the action and the quest go with the reward popup.
    // This popup is gone by the time the rewards close: the action travels with the reward popup.
    reward->setOnHide([action = _onAfterRewards](Popup&) {
        // Repeats the steps of AfterRewards in the same order, but without calling it, as that
        // would need this popup.
        BroadcastQuestsMoved();
        if (action) action();
    });
    reward->ShowNext();
}

void QuestCompletePopup::AfterRewards() {
    BroadcastQuestsMoved();
    if (_onAfterRewards) _onAfterRewards();
}

engine::Routine QuestCompletePopup::CrateRoutine() {
    if (!RewardBox) co_return;
    RewardBox->SetActive(true);
    engine::SkeletonAnimation* crate = CrateAnimation(RewardBox.get());
    if (!crate) co_return;
    engine::TrackEntryPtr spawn = crate->state().SetAnimation(0, "Crate_V2_Spawn", false);
    if (spawn) {
        // Also accepts an entry that has ended, so an animation that is replaced before completing
        // can't leave the routine waiting.
        engine::WaitUntil spawned([spawn] { return spawn->IsComplete() || spawn->ended(); });
        co_yield spawned;
    }
    // One pass lasts 0.35 + 1.5 + 2.2 = 4.05 seconds, with the sound at 0.35 and 1.85. The
    // animation is started anew on each pass instead of looping, which keeps it in step with the
    // sounds. The flag is read only between passes.
    while (!_hasClickedBox) {
        crate->state().SetAnimation(0, "Crate_V2_Loop", false);
        co_yield engine::WaitForSeconds(0.35);
        PlaySound("UI/quobbly_crate_open_intro");
        co_yield engine::WaitForSeconds(1.5);
        PlaySound("UI/quobbly_crate_open_intro");
        co_yield engine::WaitForSeconds(2.2);
    }
}

std::shared_ptr<ServiceRewardData> QuestCompletePopup::ClaimedRewards(const ServiceAchievementData& quest,
                                                                      const CompleteAchievementResponse& reply) {
    // The reply's own rewards are taken as they are, and its new cards are then not added.
    if (reply.Rewards) return reply.Rewards;
    // Works on a copy, so the cards added below don't end up in the quest's own reward. A reward
    // with one card and a reply with two new ones give three cards; a quest without a reward
    // starts from an empty one.
    auto rewards = std::make_shared<ServiceRewardData>(quest.Reward ? *quest.Reward : ServiceRewardData());
    for (const auto& card : reply.NewCards) {
        if (!card) continue;
        auto unit = std::make_shared<ServiceRewardUnitData>();
        unit->ID = card->CardID;
        unit->Level = 1;
        rewards->Cards.push_back(std::move(unit));
    }
    return rewards;
}

void QuestCompletePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    // OpenRewards loads this popup later, so its template is registered along with this one.
    RewardPopup::RegisterTemplate();
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        QuestCompletePopup& popup = root.AddComponent<QuestCompletePopup>();
        engine::GameObject& contents = engine::GameObject::Create("Contents", &root);
        popup.Contents = &contents;
        auto& title = engine::GameObject::Create("Title", &contents).AddComponent<engine::Label>(
            LocalizationUtil::LocalizeUI("Quest Complete!"));
        title.transform().SetLocalPosition({0, 2.3f, 0});
        QuestView::RegisterTemplates();
        // With a quest row, the name and progress handles point at the row's own labels. Without
        // one, two plain labels take their place and Init fills them itself.
        if (engine::GameObject* row = engine::Templates::Instantiate(QuestView::kTemplate, &contents)) {
            row->SetName("Quest");
            row->transform().SetLocalPosition({0, 0.8f, 0});
            popup.Quest = row->GetComponent<QuestView>();
            popup.QuestName = popup.Quest ? popup.Quest->TitleText : engine::Handle<engine::Label>();
            popup.QuestProgress = popup.Quest ? popup.Quest->_progressText : engine::Handle<engine::Label>();
        } else {
            engine::GameObject& quest = engine::GameObject::Create("Quest", &contents);
            popup.QuestName = &engine::GameObject::Create("Name", &quest).AddComponent<engine::Label>();
            popup.QuestProgress = &engine::GameObject::Create("Progress", &quest).AddComponent<engine::Label>();
            // The quest's name over its progress, not on top of it.
            popup.QuestName->transform().SetLocalPosition({0, kQuestLineGap, 0});
            popup.QuestProgress->transform().SetLocalPosition({0, -kQuestLineGap, 0});
        }
        popup.Loading = &engine::GameObject::Create("Loading", &contents);
        engine::GameObject& box = engine::GameObject::Create("RewardBox", &contents);
        box.transform().SetLocalPosition({0, -2.0f, 0});
        box.AddComponent<engine::SpriteView>("reward_crate").SetSize({2.4f, 2.4f});
        auto& crate = box.AddComponent<engine::SkeletonAnimation>();
        auto data = std::make_shared<engine::SkeletonData>();
        // The names must match those CrateRoutine plays.
        data->AddAnimation("Crate_V2_Spawn", 0.5);
        data->AddAnimation("Crate_V2_Loop", 1.0);
        crate.SetSkeletonData(std::move(data));
        popup.RewardBox = &box;
        // The player opens the rewards with a tap anywhere once the claim has answered.
        engine::GameObject& tap = engine::GameObject::Create("TapArea", &root);
        // The tap area hangs on the root, not on the contents, so the closing animation doesn't
        // shrink it.
        auto& button = tap.AddComponent<engine::Button>();
        button.SetSize(kTapAreaSize);
        button.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnTap(); });
        popup.TapArea = &button;
    });
}
