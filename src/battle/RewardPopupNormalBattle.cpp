/*
 * Shows one battle's reward and turns the player's tap into a PostBattleAction that a caller can
 * await. Init hides both button groups, and ShowButtons later picks one of them from the finished
 * battle's data. WaitForResult records the tap through two event listeners and completes its task
 * when the popup hides, so it has to be called before the player can tap.
 */
#include "battle/RewardPopupNormalBattle.h"

#include "battle/BattleRewardLayout.h"
#include "battle/CombatManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "records/ServiceCombatData.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"
#include "engine/SlicedArt.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

RewardPopupNormalBattle& RewardPopupNormalBattle::Init(RewardPtr rewardData) {
    RewardPopup::Init(std::move(rewardData), nullptr, false, "UI/quobbly_crate_open",
                      LocalizationUtil::LocalizeUI("Battle Rewards"), true, false, std::nullopt);
    _isPostBattleFlow = true;
    if (_exitButton) _exitButton->SetActive(false);
    if (_nextBattleContainer) _nextBattleContainer->SetActive(false);
    return *this;
}

void RewardPopupNormalBattle::ShowButtons() {
    const CombatManager* combat = Managers::Combat();
    // With no combat manager or no combat data the answer is false, and the player is offered the
    // exit alone.
    const bool next = combat && combat->CombatData && NextBattlePossible(*combat->CombatData);
    // The two groups are exact opposites. The container holds an exit button of its own, so the
    // player can leave in either case.
    if (_nextBattleContainer) _nextBattleContainer->SetActive(next);
    if (_exitButton) _exitButton->SetActive(!next);
    // Covers the labels of both groups, the hidden one included, and replaces the fixed "Exit"
    // text that the template gave them.
    for (auto& text : _exitTexts)
        if (text) text->SetText(LocalizationUtil::LocalizeUI("Exit"));
}

engine::Task<PostBattleAction> RewardPopupNormalBattle::WaitForResult() {
    // Shared by the three callbacks below, because they run after this function has returned. An
    // empty optional means that no button has been taken yet; if both events fire, the later one
    // wins.
    auto result = std::make_shared<std::optional<PostBattleAction>>();
    OnDismiss.AddListener(*this, [result]() { *result = PostBattleAction::Exit; });
    _onNextBattle.AddListener(*this, [result]() { *result = PostBattleAction::NextBattle; });
    engine::TaskCompletionSource<PostBattleAction> done;
    OnHideEvent.push_back([result, done](Popup& popup) mutable {
        // Set aside by a popup shown over it (the coins-cap message), it comes back for the choice.
        const PopupManager* popups = Managers::Popup();
        // A recorded choice completes the task even if the popup is queued. Only a hide without a
        // choice, while the popup waits in the queue, leaves the task pending.
        if (!result->has_value() && popups && popups->IsQueued(&popup)) return;
        VyxDebug::Assert(result->has_value(),
                         "Closed RewardPopupNormalBattle without clicking dismiss or next battle button");
        // Falling back to Exit lets the awaiting flow go on when the popup was closed by something
        // other than its buttons.
        done.TrySetResult(result->value_or(PostBattleAction::Exit));
    });
    return done.task();
}

namespace {

constexpr engine::Vector2 kButtonSize{2.5f, 0.8f};

// The action is a pointer to a RewardPopup member, so one helper serves both OnContinue and
// OnNextBattleClicked. The x position is local to the parent.
GameObject& Button(GameObject& parent, const char* name, float x, RewardPopupNormalBattle& popup,
                   void (RewardPopup::*action)()) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition({x, battlerewards::kButtonsY, 0});
    templateparts::Tappable(object, kButtonSize).onClick.AddListener(popup, [&popup, action](engine::Vector2) {
        (popup.*action)();
    });
    engine::Sliced(object.AddComponent<engine::SpriteView>("btn_green")).SetSize(kButtonSize);
    return object;
}

void MakePopup(GameObject& root) {
    auto& popup = root.AddComponent<RewardPopupNormalBattle>();
    battlerewards::AddBackdrop(root);
    RewardPopup::BuildTemplate(root, popup);
    battlerewards::RaiseTiles(root);
    GameObject& exit = Button(root, "ExitButton", 0, popup, &RewardPopup::OnContinue);
    popup._exitButton = &exit;
    popup._exitTexts.push_back(&templateparts::Text(exit, "Label", "Exit"));
    // The container is given no position of its own, and its buttons use the same height as the
    // lone exit button, at x -1.5 and 1.5 instead of 0.
    GameObject& next = GameObject::Create("NextBattleContainer", &root);
    GameObject& nextExit = Button(next, "ExitButton", -1.5f, popup, &RewardPopup::OnContinue);
    popup._exitTexts.push_back(&templateparts::Text(nextExit, "Label", "Exit"));
    GameObject& nextBattle = Button(next, "NextBattleButton", 1.5f, popup, &RewardPopup::OnNextBattleClicked);
    templateparts::Text(nextBattle, "Label", LocalizationUtil::LocalizeUI("Next Battle"));
    popup._nextBattleContainer = &next;
}

}  // namespace

void RewardPopupNormalBattle::RegisterTemplate() {
    RewardPopup::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &MakePopup);
}
