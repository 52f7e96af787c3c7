/*
 * Draws a pod from the state the combo manager reports and plays its door animations.
 * ResearchSlot::Refresh derives the status from the manager, and Update calls it again about once
 * a second while a research runs. PodAnimatorExits moves the animator on from its one-shot states,
 * which is the change the door routines wait for before they call back. AdPodSpeedBonus reads the
 * pod's status to choose its badge, so it has to be refreshed after the pod.
 * ResearchCompleteNotification keeps a countdown of its own and lights a badge when something can
 * be collected or a mastery can begin.
 */
#include "heroes/ResearchSlot.h"

#include <algorithm>
#include <cmath>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "engine/Time.h"
#include "records/Combo.h"
#include "records/IAdEligibility.h"
#include "records/ServiceUserTaskData.h"
#include "records/ServiceConfigData.h"
#include "state/ComboManager.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

template <class T>
void Show(const engine::Handle<T>& component, bool show) {
    if (component) component->gameObject().SetActive(show);
}

// An extra pod beyond the player's slots opens only through a video, where videos exist.
bool SlotIsOpen(int index) {
    const PlayerManager* player = Managers::Player();
    // Pod indices count from 1 here: with two slots, pods 1 and 2 are open and pod 3 falls through
    // to the video check. Without a player there is no config either, so the pod stays locked.
    if (player && index <= player->MaxResearchSlots()) return true;
    const AdManager* ads = Managers::Ads();
    if (!ads || !ads->PlatformSupportsAds()) return false;
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->AdResearchEnabled;
}

}  // namespace

void AdPodSpeedBonus::Slot(int slot) {
    _slot = slot;
    const PlayerManager* player = Managers::Player();
    _adSpeedData = player ? player->GetAdSpeedUpByIndex(_slot) : std::nullopt;
    Refresh();
}

void AdPodSpeedBonus::Start() {
    UIProgressBar::Start();
    // Looks for the pod on the same game object. The index is taken over only if one is found.
    _researchSlot = gameObject().GetComponent<ResearchSlot>();
    if (_researchSlot) Slot(_researchSlot->Index);
}

void AdPodSpeedBonus::Refresh() {
    // Both badges go off first, so every early return below leaves the pod without one.
    Show(_adSpeedBonusGO.get(), false);
    Show(_VIPSpeedBonusGO.get(), false);
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (!config) return;
    // A bar with no pod beside it counts as researching, and the task check below then decides.
    const bool researching = !_researchSlot || _researchSlot->Status() == ResearchSlot::ResearchStatus::InProgress;
    if (config->ResearchAdSpeedUpAvailable() && researching) {
        _adSpeedData = player->GetAdSpeedUpByIndex(_slot);
        if (!_adSpeedData) return;
        const auto& tasks = player->TaskData();
        // Needs a research task for this very slot among the player's tasks; without one neither
        // badge is shown, as the VIP badge is tried only when the outer condition fails.
        const bool running = std::any_of(tasks.begin(), tasks.end(), [this](const auto& task) {
            return task && task->Type == ServiceUserTaskData::TYPE_RESEARCH && task->Slot == _slot;
        });
        if (!running) return;
        Show(_adSpeedBonusGO.get(), true);
        RefreshBar();
        return;
    }
    if (config->ResearchAdSpeedUpEnabled && AdEligibility::HasVIPPass()) Show(_VIPSpeedBonusGO.get(), true);
}

void AdPodSpeedBonus::RefreshBar() {
    if (!_adSpeedData) return;
    MaxValue(static_cast<float>(_adSpeedData->MaxViews));
    Value(static_cast<float>(_adSpeedData->Views));
}

// The start and reveal states play once and are then replaced here by a lasting state. The wait
// loops in ResearchSlot::StartResearch and EndResearch end when the animator leaves the one-shot
// state.
void PodAnimatorExits::Update() {
    if (Animator && Animator->currentStateDone()) {
        if (Animator->currentState() == "StartResearch")
            Animator->Play("ResearchInProgress");
        else if (Animator->currentState() == "StartMastery")
            Animator->Play("MasteryInProgress");
        else if (Animator->currentState() == "RevealCard")
            Animator->Play("Empty");
    }
    ShowBrew();
}

// Derived from the animator's state on every update, so the brew follows whoever changed that
// state. Without an animator the state is empty and the brew is hidden.
void PodAnimatorExits::ShowBrew() {
    if (!Brew) return;
    const std::string state = Animator ? Animator->currentState() : std::string();
    const bool ready = state == "ResearchComplete" || state == "MasteryComplete";
    const bool brewing = ready || state == "StartResearch" || state == "ResearchInProgress" ||
                         state == "StartMastery" || state == "MasteryInProgress";
    Brew->gameObject().SetActive(brewing);
    if (brewing) Brew->SetColor(ready ? kReady : kBrewing);
}

bool ResearchSlot::touchEnabled() const {
    return Button && Button->enabled();
}

void ResearchSlot::touchEnabled(bool enabled) {
    if (Button) Button->SetEnabled(enabled);
}

void ResearchSlot::Awake() {
    _adPodSpeedBonus = gameObject().GetComponent<AdPodSpeedBonus>();
}

void ResearchSlot::Start() {
    _researchTimeRemaining = 0;
    Refresh();
    // Refresh leaves the animator alone for a running research, so a pod that starts out in that
    // state needs its animation set here.
    if (_status == ResearchStatus::InProgress && PodAnimator) PodAnimator->Play("ResearchInProgress");
    // The bar started before the pod knew its status: it redraws with it.
    if (_adPodSpeedBonus) _adPodSpeedBonus->Refresh();
}

void ResearchSlot::Refresh() {
    const ComboManager* combos = Managers::Combo();
    const auto recipe = combos ? combos->GetResearchedCombo(Index) : nullptr;
    if (!recipe) {
        const bool open = SlotIsOpen(Index);
        _status = open ? ResearchStatus::Empty : ResearchStatus::Locked;
        if (StatusText)
            StatusText->SetText(open ? LocalizationUtil::getLocalizedString("UI Text/Research", "") : std::string());
        Show(Lock, !open);
        if (StatusButton) StatusButton->SetSpriteName(open ? kOpenButton : kGreyButton);
        Show(StatusText, true);
        Show(Speedup.get(), false);
        Show(ProgressFill, false);
        Show(ProgressEdge, false);
        if (PodAnimator) PodAnimator->Play(open ? "Empty" : "Locked");
        return;
    }
    const std::int64_t left = combos->GetResearchTimeLeft(Index);
    _researchTimeRemaining = static_cast<float>(left);
    // Zero seconds left already counts as complete, so Update has nothing more to count down.
    if (left <= 0) {
        _status = ResearchStatus::Complete;
        Show(StatusText, true);
        if (StatusText) StatusText->SetText(LocalizationUtil::getLocalizedString("UI Text/Research_Ready", ""));
        Show(Lock, false);
        Show(Speedup.get(), false);
        Show(ProgressFill, false);
        Show(ProgressEdge, false);
        if (StatusButton) StatusButton->SetSpriteName(kReadyButton);
        if (PodAnimator) PodAnimator->Play("ResearchComplete");
        if (_adPodSpeedBonus) _adPodSpeedBonus->Refresh();
        return;
    }
    // No animation is played in this branch: Refresh runs about once a second and just before
    // CloseDoor, and playing one here would cut the closing door short.
    _status = ResearchStatus::InProgress;
    Show(StatusText, false);
    Show(Speedup.get(), true);
    ShowCountdown(left);
    Show(Lock, false);
    if (StatusButton) StatusButton->SetSpriteName(kGreyButton);
    Show(ProgressFill, true);
    // The bar shows the share already done: with a total of 3600 seconds and 900 left it is 2700 /
    // 3600, or 0.75.
    const float total = combos->GetResearchTime(*recipe, Index);
    // A research whose full time is 0 has nothing left to wait for: the bar is full.
    ResizeMaskAndMoveEdge(total > 0 ? (total - static_cast<float>(left)) / total : 1.0f);
}

void ResearchSlot::ShowCountdown(std::int64_t secondsLeft) {
    ScreenUtil::ShowCountdown(TimeText.get(), secondsLeft, {}, {}, false, false);
}

void ResearchSlot::Update() {
    if (_status != ResearchStatus::InProgress || _researchTimeRemaining <= 0) return;
    const float step = static_cast<float>(engine::Time::deltaTime());
    // Redraws only when the count crosses a whole second: going from 12.3 to 11.9 lowers the floor
    // from 12 to 11. Refresh also replaces the local count with the manager's, so drift does not
    // build up.
    if (std::floor(_researchTimeRemaining - step) < std::floor(_researchTimeRemaining)) Refresh();
    // Comes after Refresh, which stores a whole number such as 12. Left at exactly 12, the count
    // would cross a second again in the next frame and redraw every time.
    _researchTimeRemaining -= step;
}

void ResearchSlot::ResizeMaskAndMoveEdge(float p) {
    if (!ProgressMask) return;
    if (!_maskSizeInitialized) {
        // Read once, because the mask's own width is overwritten below and would shrink further
        // with each call.
        _maskInitialWidth = ProgressMask->maskSize().x;
        _maskSizeInitialized = true;
    }
    const float clamped = std::clamp(p, 0.0f, 1.0f);
    // A mask 200 wide at 0.75 becomes 50 wide, and the edge then sits 50 to the left of the mask's
    // x. The clamp covers a time left longer than the total, which would give a negative share.
    const float width = _maskInitialWidth * (1 - clamped);
    ProgressMask->SetMaskSize({width, ProgressMask->maskSize().y});
    ProgressMask->Build();
    // The mask covers the part still to do, from the bar's front to the mask's own x, its right end.
    const float height = ProgressMask->maskSize().y;
    ProgressMask->SetRect({-width, -height / 2, width, height});
    const bool edge = p > SHOW_EDGE_MIN_PERCENTAGE && p < SHOW_EDGE_MAX_PERCENTAGE;
    Show(ProgressEdge, edge);
    if (edge && ProgressEdge) {
        engine::Vector3 at = ProgressEdge->transform().localPosition();
        at.x = ProgressMask->transform().localPosition().x - width;
        ProgressEdge->transform().SetLocalPosition(at);
    }
}

void ResearchSlot::OnClickHandler() {
    if (OnClick) OnClick(*this);
}

void ResearchSlot::CloseDoor(std::function<void(ResearchSlot&)> callback) {
    StartCoroutine(StartResearch(std::move(callback)));
}

void ResearchSlot::OpenDoor(std::function<void(ResearchSlot&)> callback) {
    StartCoroutine(EndResearch(std::move(callback)));
}

// Plays the closing door only; it sends no request. The callback comes after the animation, or
// after the short waits alone when there is no animator.
engine::Routine ResearchSlot::StartResearch(std::function<void(ResearchSlot&)> callback) {
    engine::WaitForSeconds settle(0.5);
    co_yield settle;
    if (PodAnimator) PodAnimator->Play("StartResearch");
    // Gives the animator a frame to enter the state; tested at once, the loop below could end
    // before the animation began.
    co_yield nullptr;
    while (PodAnimator && PodAnimator->IsCurrentState("Base.StartResearch")) co_yield nullptr;
    if (callback) callback(*this);
}

engine::Routine ResearchSlot::EndResearch(std::function<void(ResearchSlot&)> callback) {
    if (PodAnimator) PodAnimator->Play("RevealCard");
    co_yield nullptr;
    while (PodAnimator && PodAnimator->IsCurrentState("Base.RevealCard")) co_yield nullptr;
    // The pause follows the animation here, while StartResearch pauses before it.
    engine::WaitForSeconds settle(0.5);
    co_yield settle;
    if (callback) callback(*this);
}

void ResearchCompleteNotification::Awake() {
    _researchPending = false;
    _researchTimeRemaining = 0;
    Refresh();
    Messenger::AddListener<>("ITEM_INVENTORY_UPDATED", Watch(), [this] { Refresh(); });
    Messenger::AddListener<>("COMBO_MASTERY_RESEARCH_STARTED", Watch(), [this] { Refresh(); });
}

void ResearchCompleteNotification::ShowBadge(bool show) {
    if (Badge) Badge->SetActive(show);
}

// Checks pod 1, pod 2 and then the mastery, and stops at the first that is finished. If none is,
// the shortest time left remains for Update to count down.
void ResearchCompleteNotification::Refresh() {
    _researchPending = false;
    _researchTimeRemaining = 0;
    ShowBadge(false);
    const ComboManager* combos = Managers::Combo();
    if (!combos) return;
    // A time of 0 counts as none when the next one is combined with it.
    const auto combine = [this](float left) {
        // With 300 seconds left on the first research and 120 on the second, 120 is kept.
        _researchTimeRemaining = _researchTimeRemaining > 0 ? std::min(_researchTimeRemaining, left) : left;
    };
    if (combos->GetResearchedCombo(1)) {
        _researchPending = true;
        _researchTimeRemaining = static_cast<float>(combos->GetResearchTimeLeft(1));
        if (_researchTimeRemaining <= 0) {
            ShowBadge(true);
            return;
        }
    }
    if (combos->GetResearchedCombo(2)) {
        _researchPending = true;
        const float left = static_cast<float>(combos->GetResearchTimeLeft(2));
        if (left <= 0) {
            // Stops the countdown in Update, since the badge is already lit.
            _researchTimeRemaining = 0;
            ShowBadge(true);
            return;
        }
        combine(left);
    }
    if (combos->GetMasteredCombo()) {
        _researchPending = true;
        const float left = static_cast<float>(combos->GetMasteryTimeLeft());
        if (left <= 0) {
            _researchTimeRemaining = 0;
            ShowBadge(true);
            return;
        }
        combine(left);
        return;
    }
    // Reached only when no mastery is under way; the badge can light here while a research is
    // still counting down.
    if (combos->MasteryAvailable()) ShowBadge(true);
}

void ResearchCompleteNotification::Update() {
    if (_researchTimeRemaining <= 0) return;
    _researchTimeRemaining -= static_cast<float>(engine::Time::deltaTime());
    // The manager is asked again only when the local count runs out. If it still reports time
    // left, Refresh starts the countdown over from that value.
    if (_researchTimeRemaining <= 0) Refresh();
}
