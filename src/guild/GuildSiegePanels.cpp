/*
 * Fills and moves the siege's smaller views. The history popup first shows a loading state and
 * then draws one entry by its page index; the introduction moves on or hides when a tutorial
 * message tells it to; the rankings panel slides in, asks the siege manager for one side's
 * rankings and turns the reply into rows. The slides share one helper that moves by relative
 * distances, so a panel should be at rest when a new slide starts. Part handles are tested before
 * use, so a view that lacks a part can still run.
 */
#include "guild/GuildSiegePanels.h"

#include <algorithm>

#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "guild/GuildManager.h"
#include "guild/GuildMatchRankings.h"
#include "guild/GuildSiegeIslandPopup.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildSiegeViews.h"
#include "records/IPlayerIdentity.h"
#include "records/PvpRankData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceSiegeStatusData.h"
#include "records/TutorialStepData.h"
#include "responses/BattleResponses.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

constexpr engine::Vector2 kRankRowSize{5.0f, 0.8f};

// A chain of relative x moves on the object: out, in, out (eases quadratic).
std::shared_ptr<engine::TweenChain> SlideX(engine::GameObject& object, const std::vector<std::pair<float, double>>& steps,
                                           const std::vector<engine::Ease>& eases) {
    // Running tweens are stopped before x is read; otherwise they would go on moving the object
    // away from the position the new chain is worked out from.
    engine::Tween::StopAll(object);
    engine::Transform& at = object.transform();
    float x = at.localPosition().x;
    auto chain = engine::TweenChain::Create();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The tweens need absolute targets, so the distances are summed up. From x = -12, the
        // steps -0.3, 5.5 and -0.5 give targets of -12.3, -6.8 and -7.3. The eases are read by the
        // same index, so there must be at least as many of them as steps.
        x += steps[i].first;
        chain->Append(engine::TweenTo::LocalPosition(at, engine::Axis::X, x, steps[i].second, eases[i]));
    }
    chain->SetTarget(object);
    chain->Play();
    return chain;
}

void PlaySwipe() {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(GuildSiegeRankingsPanel::kSwipe);
}

}  // namespace

// Puts the popup into its loading state, with result, arrows and empty message hidden. OnAfterShow
// then takes the wheel away and draws the entry.
void GuildSiegeHistoryPopup::OnShow() {
    Popup::OnShow();
    IsTouchEnabled(true);
    if (VictoryDefeat) VictoryDefeat->gameObject().SetActive(false);
    if (LeftScroller) LeftScroller->SetActive(false);
    if (RightScroller) RightScroller->SetActive(false);
    if (BadgeIcon) {
        BadgeIcon->gameObject().SetActive(true);
        BadgeIcon->SetSpriteName(siegeviews::PlayerBadge());
    }
    const GuildManager* guilds = Managers::Guild();
    if (GuildNameText) GuildNameText->SetText((guilds && guilds->Guild ? guilds->Guild->Name : std::string()) + " Siege History");
    if (MessageText) MessageText->SetText("");
    if (Loading) Loading->SetActive(true);
    if (NoEntriesMessage) NoEntriesMessage->SetActive(false);
    if (GuildListContainer) GuildListContainer->Clear();
}

void GuildSiegeHistoryPopup::OnAfterShow() {
    Popup::OnAfterShow();
    if (Loading) Loading->SetActive(false);
    updateHistory();
}

// Draws the entry at the current index, or the empty message when there is none. With three
// entries, index 0 offers just the left arrow, 1 both and 2 just the right one; with none, both
// arrows stay hidden.
void GuildSiegeHistoryPopup::updateHistory() {
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    // Static, so the reference below has an empty list to refer to when there is no manager.
    static const std::vector<std::shared_ptr<const ServiceSiegeHistoryData>> none;
    const auto& history = sieges ? sieges->SiegeHistory() : none;
    const int i = _currentHistoryIndex;
    const int n = static_cast<int>(history.size());
    const bool shown = i >= 0 && i < n;
    if (VictoryDefeat) {
        VictoryDefeat->gameObject().SetActive(shown);
        if (shown) VictoryDefeat->Init(history, i);
    }
    if (NoEntriesMessage) NoEntriesMessage->SetActive(!shown);
    if (LeftScroller) LeftScroller->SetActive(i < n - 1);
    if (RightScroller) RightScroller->SetActive(i > 0);
}

void GuildSiegeHistoryPopup::scrollLeft() {
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const int n = sieges ? static_cast<int>(sieges->SiegeHistory().size()) : 0;
    // Stops at the last entry: with three, index 2 stays 2. For an empty history the inner max
    // turns -1 into 0, so the index never goes negative.
    _currentHistoryIndex = std::min(_currentHistoryIndex + 1, std::max(n - 1, 0));
    updateHistory();
}

void GuildSiegeHistoryPopup::scrollRight() {
    _currentHistoryIndex = std::max(_currentHistoryIndex - 1, 0);
    updateHistory();
}

void GuildSiegeIntroPopup::Awake() {
    Messenger::AddListener<Quobbly::Data::TutorialAction>(
        "TUTORIAL_ACTION", Watch(), [this](const Quobbly::Data::TutorialAction& action) { OnTutorialAction(action); });
}

GuildSiegeIntroPopup& GuildSiegeIntroPopup::Init() {
    Popup::Init();
    const ScreenManager* screens = Managers::Screen();
    if (StepScroller && screens) {
        engine::Vector3 at = StepScroller->transform().localPosition();
        // Half the width the screen lacks against the widest one; the max keeps a wider screen
        // from pulling the strip left. The move adds to the present position, so it counts on one
        // Init per popup.
        at.x += std::max(screens->MaxScreenWidth() - screens->ScreenWidth(), 0.0f) / 2;
        StepScroller->transform().SetLocalPosition(at);
    }
    return *this;
}

// The tutorial drives this popup by action name, and other names are ignored. The step count goes
// up even when there is no strip to slide.
void GuildSiegeIntroPopup::OnTutorialAction(const Quobbly::Data::TutorialAction& action) {
    const std::string name = action.Name();
    if (name == "advanceSiegeIntro") {
        ++steps_;
        if (StepScroller)
            SlideX(*StepScroller, {{-kStepWidth, 0.15}, {0.5f, 0.1}}, {engine::Ease::InQuad, engine::Ease::OutQuad});
    } else if (name == "hideSiegeIntro") {
        Hide();
    }
}

// The flag changes as a slide begins, not when it ends, so during a slide it already names the
// state the panel is moving to.
void GuildSiegeRankingsPanel::Toggle() {
    if (_isOpen)
        Hide();
    else
        Show();
}

void GuildSiegeRankingsPanel::Show() {
    StartCoroutine(ShowRoutine());
}

void GuildSiegeRankingsPanel::Hide() {
    StartCoroutine(HideRoutine());
}

// The three steps take 0.1, 0.15 and 0.1 seconds. Both routines wait for their sum, 0.35, so the
// durations and the waits have to change together.
void GuildSiegeRankingsPanel::Slide(float first, float second, float third) {
    if (!Panel) return;
    SlideX(*Panel, {{first, 0.1}, {second, 0.15}, {third, 0.1}},
           {engine::Ease::OutQuad, engine::Ease::InQuad, engine::Ease::OutQuad});
}

engine::Routine GuildSiegeRankingsPanel::ShowRoutine() {
    _isOpen = true;
    // Off while the panel moves: a tap halfway would start the opposite slide from the wrong x,
    // and the panel would not come back to its resting place.
    if (UIItem) UIItem->SetInteractable(false);
    GuildSiegeManager* sieges = Managers::GuildSiege();
    _event = sieges ? sieges->SiegeEvent() : nullptr;
    PlaySwipe();
    const auto status = sieges ? sieges->SiegeStatus() : nullptr;
    if (BadgeIcon)
        BadgeIcon->SetSpriteName(IsOpponent ? siegeviews::Badge(status ? status->OpponentGuildIcon : 0)
                                            : siegeviews::PlayerBadge());
    if (GuildNameText) GuildNameText->SetText("");
    if (MessageText) MessageText->SetText("");
    if (Loading) Loading->SetActive(true);
    if (NoEntriesMessage) NoEntriesMessage->SetActive(false);
    if (MemberListContainer) {
        // The row objects are destroyed while the container still lists them; after Clear there
        // would be nothing left to go through.
        for (const auto& item : MemberListContainer->items())
            if (item.object) engine::Destroy(item.object.get());
        MemberListContainer->Clear();
    }
    // Mirrors the distances for the two sides. For the opponent, 0.3 - 5.5 + 0.5 is -4.7, which
    // takes the panel from 12 to 7.3; the player's goes from -12 to -7.3.
    const float side = IsOpponent ? 1.0f : -1.0f;
    Slide(0.3f * side, -5.5f * side, 0.5f * side);
    co_yield engine::WaitForSeconds(0.35);
    if (UIItem) UIItem->SetInteractable(true);
    if (!sieges) co_return;
    // The reply can come after the panel is gone, so the callback holds a handle and tests it
    // instead of capturing this.
    const engine::Handle<GuildSiegeRankingsPanel> self(this);
    engine::Routine request = sieges->GetGuildSiegeCurrentMatchRankings(IsOpponent, [self](GetRankingsResponse& reply) {
        if (self) self->OnRankingsUpdate(reply);
    });
    if (request.IsValid()) co_yield std::move(request);
}

// Runs the steps of ShowRoutine backwards with opposite signs, so the sum is 4.7 the other way and
// the panel ends exactly where it started.
engine::Routine GuildSiegeRankingsPanel::HideRoutine() {
    _isOpen = false;
    if (UIItem) UIItem->SetInteractable(false);
    PlaySwipe();
    const float side = IsOpponent ? 1.0f : -1.0f;
    Slide(-0.5f * side, 5.5f * side, -0.3f * side);
    co_yield engine::WaitForSeconds(0.35);
    if (UIItem) UIItem->SetInteractable(true);
}

// The wheel goes off for a failed reply too; the rest is filled in only when the reply holds a
// result.
void GuildSiegeRankingsPanel::OnRankingsUpdate(GetRankingsResponse& response) {
    if (Loading) Loading->SetActive(false);
    if (!response.Response || !response.Response->Result) return;
    if (GuildNameText) GuildNameText->SetText(response.Name);
    if (MessageText) MessageText->SetText(response.Note);
    if (NoEntriesMessage) NoEntriesMessage->SetActive(response.Rankings.empty());
    if (!MemberListContainer) return;
    const int player = PlayerIdentity::UserID();
    for (const ServiceRankLeaderboardData& row : response.Rankings) {
        if (row.Rank == 0) continue;
        engine::GameObject* object = GuildMatchRankings::MakeRow(
            MemberListContainer->gameObject(),
            {GuildMemberEntryPrefab.c_str(), &row, _event.get(), IsOpponent, row.UserId == player});
        if (!object) continue;
        MemberListContainer->AddFixedSize(*object, kRankRowSize);
    }
    // The rows are laid out before the height is read, so the scroll length is taken from the new
    // rows and not from the emptied list.
    MemberListContainer->Refresh();
    if (MemberListScroller) MemberListScroller->SetContentLength(MemberListContainer->innerHeight());
    engine::Vector3 at = MemberListContainer->transform().localPosition();
    // Scrolling moves the container, so it is put back to the top for the new list.
    at.y = 0;
    MemberListContainer->transform().SetLocalPosition(at);
}

std::size_t GuildSiegeRankingsPanel::rowCount() const {
    return MemberListContainer ? MemberListContainer->itemCount() : 0;
}
