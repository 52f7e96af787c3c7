/*
 * Runs the popup with the arena's milestones, its rankings and the animated season rank-up. Init
 * fills the parts and shows the tab in selected_; the rankings list follows when the server
 * replies. ShowTab is the common way to change panels, and the rank-up hides the tabs and the
 * close button until it ends or its rewards are claimed. Replies and routines outlive a single
 * call, so they hold a handle to the popup and test it. Two cancellation sources, one for the
 * rank-up and one for the scroll, are both cancelled when the popup is disabled.
 */
#include "arena/PvPLeaderboardPopup.h"

#include <algorithm>
#include <string>

#include "arena/ArenaManager.h"
#include "arena/LeaderboardEntryView.h"
#include "arena/SFCRankView.h"
#include "cardviews/LeaderInfoPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TweenTo.h"
#include "events/LTEManager.h"
#include "portraits/LeaderIsland.h"
#include "records/IPlayerState.h"
#include "records/PvpRankData.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCommanderUnlockData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServicePVPLevelData.h"
#include "records/ServiceSFCRankData.h"
#include "responses/BattleResponses.h"
#include "rewards/RewardPopup.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/PrefabProxy.h"
#include "ui/PvPXPProgressBar.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Takes empty handles, so a layout may leave out a panel or button without each caller testing for
// it.
void SetShown(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Falls back to one shared default record, so callers read fields without a null check. Read it
// where it is needed instead of keeping the reference, as the manager's record can change.
const PlayerPvpData& Record() {
    static const PlayerPvpData none;
    const ArenaManager* arena = Managers::Arena();
    return arena && arena->PlayerPvPData() ? *arena->PlayerPvPData() : none;
}

// Null stands for no table as well as for an index outside it: a table of 5 accepts 0 to 4.
// Callers use that null as their range check.
std::shared_ptr<const ServiceSFCRankData> SeasonRank(int index) {
    const ArenaManager* arena = Managers::Arena();
    // The conditional yields a temporary optional, and binding it to a const reference keeps it
    // alive to the end of the function.
    const auto& ranks = arena ? arena->SFCRankData() : std::nullopt;
    if (!ranks || index < 0 || index >= static_cast<int>(ranks->size())) return nullptr;
    return (*ranks)[index];
}

// Does nothing without a loader or a rank at that index, so an emblem loaded earlier stays.
void LoadEmblem(const engine::Handle<AssetPrefab>& loader, int index) {
    const auto rank = SeasonRank(index);
    if (loader && rank)
        loader->LoadAsset(rank->AssetPrefabData, std::string(AssetPrefab::DefaultPrefix),
                          std::string(AssetPrefab::DefaultLoadingPath));
}

void ScaleXY(engine::GameObject& object, float scale) {
    object.transform().SetLocalScale({scale, scale, 1});
}

// Works on its own copy of the text, replaces the first match and returns the text unchanged if
// there is none, as with a translation that lacks the placeholder.
std::string ReplaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// Missing manager or level data counts as not platinum.
bool PvPLeaderboardPopup::PlayerIsPlatinum() const {
    const ArenaManager* arena = Managers::Arena();
    const auto level = arena ? arena->PlayerPvPLevelData() : nullptr;
    return level && level->IsPlatinum;
}

PvPLeaderboardPopup& PvPLeaderboardPopup::Init(bool updatePlayer) {
    Popup::Init();
    // The row is loaded through its proxy once and then kept, so a later Init reuses it.
    if (!_playerEntry && _playerEntryProxy)
        if (auto* proxy = _playerEntryProxy->GetComponent<PrefabProxy>())
            _playerEntry = proxy->LoadPrefab<LeaderboardEntryView>();
    // Both start hidden; SetPlayerEntry later shows one of the two.
    if (_playerEntry) _playerEntry->gameObject().SetActive(false);
    if (_unrankedText) _unrankedText->gameObject().SetActive(false);
    ArenaManager* arena = Managers::Arena();
    const auto platinum = arena ? arena->GetPlatinumRank() : nullptr;
    // The tier to finish is the one before platinum: with a platinum Id of 11 the text names Tier
    // 10.
    if (platinum && _unrankedText)
        _unrankedText->SetText(ReplaceFirst(
            LocalizationUtil::LocalizeMessage("Finish Tier {0} to join the rankings!", "Finish Rank Message"),
            "{0}", std::to_string(platinum->Id - 1)));
    const std::string tabText = LocalizationUtil::LocalizeUI(Record().SFCRank < 0 ? "Rewards" : "Ranks");
    for (const auto& text : _milestonesPanelTabTexts)
        if (text) text->SetText(tabText);
    // Without a loaded config the default value of ServiceConfigData decides.
    const auto config = PlayerState::ConfigData();
    const bool leaderboard = config ? config->LeaderboardEnabled : ServiceConfigData().LeaderboardEnabled;
    if (!leaderboard) {
        // The milestones button goes; the rankings button takes its place and the first index.
        if (_tabs[0] && _tabs[1]) {
            _tabs[1]->transform().SetLocalPosition(_tabs[0]->transform().localPosition());
            _tabs[0]->SetActive(false);
        }
        selected_ = 0;
    } else if (updatePlayer) {
        // Refreshes the player's own entry from local data and sends no request; the rows of other
        // players stay as they are.
        UpdatePlayerRanking();
    } else if (arena) {
        // The reply can arrive after the popup is gone, so the callback holds a handle and tests
        // it instead of using this.
        engine::Handle<PvPLeaderboardPopup> self(this);
        arena->GetGlobalRankings([self](GetRankingsResponse& reply) {
            if (self) self->OnRankingsUpdated(reply);
        });
    }
    // Neither call waits for the rankings: milestones and the chosen tab appear at once, and the
    // list fills when the reply comes.
    PopulateMilestones();
    OnTabChange();
    return *this;
}

// Shows either the player's row or the line about joining the rankings. The line appears if a
// platinum tier exists and the player is below it; if no such tier is known, the row is shown.
void PvPLeaderboardPopup::SetPlayerEntry() {
    const ArenaManager* arena = Managers::Arena();
    const bool platinumExists = arena && arena->GetPlatinumRank();
    if (!PlayerIsPlatinum() && platinumExists) {
        if (_playerEntry) _playerEntry->gameObject().SetActive(false);
        if (_unrankedText) _unrankedText->gameObject().SetActive(true);
        return;
    }
    if (_playerEntry) {
        _playerEntry->gameObject().SetActive(true);
        _playerEntry->initializeForPlayer(nullptr);
    }
    if (_unrankedText) _unrankedText->gameObject().SetActive(false);
}

// Finds the player's row by the flag that OnRankingsUpdated set and updates its bar in place. The
// list is not sorted again, and the search stops at the first marked row.
void PvPLeaderboardPopup::UpdatePlayerRanking() {
    SetPlayerEntry();
    if (!_playerListContainer) return;
    const PlayerPvpData& record = Record();
    for (const auto& item : _playerListContainer->items()) {
        auto* row = item.object ? item.object->GetComponent<LeaderboardEntryView>() : nullptr;
        if (!row || !row->IsPlayer()) continue;
        // A player with platinum points is shown by season rank, others by arena level.
        row->UpdatePlayerData(record.PlatinumPoints > 0 ? record.SFCRank : record.Level, record.Points());
        return;
    }
}

// Rebuilds the list from the reply. A failed reply returns before anything is touched, so the rows
// of the last good one remain.
void PvPLeaderboardPopup::OnRankingsUpdated(GetRankingsResponse& response) {
    if (!response.Response || !response.Response->Result) return;
    SetPlayerEntry();
    if (!_playerListContainer) return;
    // The objects are destroyed while the container still lists them; after Clear there would be
    // no items to find them by.
    for (const auto& item : _playerListContainer->items())
        if (item.object) engine::Destroy(item.object.get());
    _playerListContainer->Clear();
    const PlayerManager* player = Managers::Player();
    const int self = player ? player->UserID() : 0;
    for (const ServiceRankLeaderboardData& ranking : response.Rankings) {
        // Rank 0 is left out because initialize prints ranks as they are and would show "0.".
        if (ranking.Rank == 0) continue;
        engine::GameObject* object =
            engine::Templates::Instantiate(_leaderboardEntryPrefab, &_playerListContainer->gameObject());
        auto* row = object ? object->GetComponent<LeaderboardEntryView>() : nullptr;
        if (!row) continue;
        row->initialize(ranking, nullptr, false, false, 0);
        object->SetParent(&_playerListContainer->gameObject(), false);
        // Has to come after initialize, which resets the flag. UpdatePlayerRanking later depends
        // on this mark.
        if (ranking.UserId == self) row->IsPlayer(true);
        const engine::Vector2 size = row->Frame ? row->Frame->size() : engine::Vector2{9.0f, 0.9f};
        _playerListContainer->AddFixedSize(*object, size);
    }
    // The container is laid out before its height is read, so that the scroller gets the length
    // with the new rows.
    _playerListContainer->Refresh();
    if (_playerListScroller) _playerListScroller->SetContentLength(_playerListContainer->innerHeight());
}

// Season ranks need both a running season event and a platinum player; in other cases the leaders
// to unlock are listed.
void PvPLeaderboardPopup::PopulateMilestones() {
    const PlayerPvpData& record = Record();
    const LTEManager* events = Managers::Events();
    if (events && events->CurrentSFCSeasonEvent() && PlayerIsPlatinum())
        PopulateSFCRanks(record.Level, record.Points());
    else
        PopulateRegularMilestones(record.Level);
}

void PvPLeaderboardPopup::PopulateSFCRanks(int level, int points) {
    const ArenaManager* arena = Managers::Arena();
    const int r = arena ? arena->GetSFCRank(points) : -1;
    for (const auto& bar : _playerSFCProgressBars)
        if (bar) bar->Init(level, points);
    // The title doubles as the last part of the string key and as the second argument of the
    // lookup.
    const std::string title = std::string(ArenaManager::SFC_RANK_TITLE) + std::to_string(r);
    for (const auto& text : _rankTexts)
        if (text) text->SetText(LocalizationUtil::getLocalizedString("Strings/" + title, title));
    if (!_sfcSeasonRankContainer) return;
    const int count = arena && arena->SFCRankData() ? static_cast<int>(arena->SFCRankData()->size()) : 0;
    // Index 0 gets no view, so rank k sits in slot k - 1: a table of 6 fills slots 0 to 4 with
    // ranks 1 to 5.
    for (int k = 1; k < count; ++k) {
        // Read anew on each pass because the pass before may have added an item.
        const auto items = _sfcSeasonRankContainer->items();
        // Fewer than k items means slot k - 1 is still free. With two views present, k = 2 refills
        // the second and k = 3 creates a third, so repeated calls do not pile up views.
        if (static_cast<int>(items.size()) < k) {
            engine::GameObject* object = engine::Templates::Instantiate(
                _sfcSeasonRankRewardPrefab, &_sfcSeasonRankContainer->gameObject());
            auto* view = object ? object->GetComponent<SFCRankView>() : nullptr;
            // Stops instead of skipping: the next rank would otherwise land in this rank's slot
            // and break the match of rank k to slot k - 1.
            if (!view) break;
            object->SetParent(&_sfcSeasonRankContainer->gameObject(), false);
            object->SetLayerRecursively(gameObject().layer());
            view->Init(k, false);
            object->SetActive(true);
            _sfcSeasonRankContainer->AddFixedSize(*object, {5.8f, 4.6f});
        } else if (auto* view =
                       items[k - 1].object ? items[k - 1].object->GetComponent<SFCRankView>() : nullptr) {
            view->Init(k, false);
        }
    }
    _sfcSeasonRankContainer->Refresh();
    if (_sfcSeasonRankScroller)
        _sfcSeasonRankScroller->SetContentLength(_sfcSeasonRankContainer->innerWidth());
    // Started without waiting; the routine itself waits until the popup is visible.
    engine::Forget(ScrollToCurrentRank(engine::Handle<PvPLeaderboardPopup>(this)));
}

// Rebuilds the row of leaders by the arena level they need, then appends the platinum plate as the
// last item.
void PvPLeaderboardPopup::PopulateRegularMilestones(int level) {
    const CardManager* cards = Managers::Card();
    if (!_milestonesContainer) return;
    auto leaders = cards ? cards->GetAttainableCommanderCards() : std::vector<CardManager::CardPtr>{};
    // No unlock data means a requirement of 0, so such leaders sort to the front and are not
    // locked.
    const auto requirement = [cards](const CardManager::CardPtr& card) {
        const ServiceCommanderUnlockData* unlock =
            card && cards ? cards->GetCommanderUnlockData(card->ID) : nullptr;
        return unlock ? unlock->PVPLevelReq : 0;
    };
    // The stable sort keeps leaders with the same requirement in the order the CardManager gave
    // them.
    std::stable_sort(leaders.begin(), leaders.end(),
                     [&](const auto& a, const auto& b) { return requirement(a) < requirement(b); });
    for (const auto& item : _milestonesContainer->items())
        if (item.object) engine::Destroy(item.object.get());
    _milestonesContainer->Clear();
    const DeckManager* decks = Managers::Deck();
    engine::GameObject& container = _milestonesContainer->gameObject();
    for (const auto& card : leaders) {
        // cards needs no test here: without a CardManager the list is empty and the loop does not
        // run. Leaders marked as rewards are then left out.
        const ServiceCommanderUnlockData* unlock = card ? cards->GetCommanderUnlockData(card->ID) : nullptr;
        if (!card || (unlock && unlock->IsReward)) continue;
        engine::GameObject* object = engine::Templates::Instantiate(_pvpRewardPrefab, &container);
        auto* island = object ? object->GetComponent<LeaderIsland>() : nullptr;
        if (!island) continue;
        object->SetParent(&container, false);
        object->SetLayerRecursively(gameObject().layer());
        const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(card->ID) : nullptr;
        // A leader the player does not own is shown at level 1.
        island->Init(card, owned ? owned->Level : 1, 0);
        // Reaching the level is enough: with a requirement of 5, level 4 is locked and level 5 is
        // open.
        island->SetLocked(level < (unlock ? unlock->PVPLevelReq : 0));
        // The click goes through a handle, so it does nothing once the island is destroyed, for
        // instance by the next rebuild.
        const engine::Handle<LeaderIsland> handle(island);
        island->SetOnClick([this, handle] {
            if (handle) OnLeaderRewardClicked(*handle);
        });
        _milestonesContainer->AddFixedSize(*object, {2.4f, 3.2f});
    }
    const ArenaManager* arena = Managers::Arena();
    if (const auto platinum = arena ? arena->GetPlatinumRank() : nullptr) {
        if (engine::GameObject* plate = engine::Templates::Instantiate(_platinumUnlockPrefab, &container)) {
            plate->SetParent(&container, false);
            plate->SetActive(true);
            // Locked until the platinum tier itself is reached. With an Id of 11, level 10 is
            // still locked and the text asks to complete Tier 10.
            const bool locked = level < platinum->Id;
            engine::GameObject* text = plate->Find("Text");
            engine::GameObject* lock = plate->Find("Lock");
            if (text) text->SetActive(locked);
            if (lock) lock->SetActive(locked);
            if (auto* label = text ? text->GetComponent<engine::Label>() : nullptr)
                label->SetText(ReplaceFirst(
                    LocalizationUtil::LocalizeMessage("Complete Tier {0} to unlock Vudize Duvor Izev!",
                                                      "Fight Club Unlock Message"),
                    "{0}", std::to_string(platinum->Id - 1)));
            _milestonesContainer->AddFixedSize(*plate, {2.8f, 3.2f});
        }
    }
    _milestonesContainer->Refresh();
    if (_milestonesScroller) _milestonesScroller->SetContentLength(_milestonesContainer->innerWidth() - 0.8f);
}

void PvPLeaderboardPopup::OnTabChange() {
    ShowTab(selected_);
}

// Ignores an index out of range and a tab whose button is switched off, leaving the present panel.
// An empty button handle does not block, so a tab without a button in the layout can still be
// shown from code.
void PvPLeaderboardPopup::ShowTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    if (_tabs[tab] && !_tabs[tab]->activeSelf()) return;
    // Stored before the panel is shown, because ShowSFCSeasonsRankUp may overwrite it when it
    // falls back to the milestones.
    selected_ = tab;
    switch (static_cast<PvpLeaderboardTab>(tab)) {
        case PvpLeaderboardTab::Milestones:
            ShowMilestones();
            break;
        case PvpLeaderboardTab::Rankings:
            ShowRankings(false);
            break;
        case PvpLeaderboardTab::SFCSeasonsRankUp:
            ShowSFCSeasonsRankUp();
            break;
    }
}

void PvPLeaderboardPopup::HideAllPanels() {
    SetShown(_rankingsPanel, false);
    SetShown(_milestonesPanel, false);
    SetShown(_rankUpPanel, false);
}

// Tabs and close button go together: while they are hidden the player cannot leave the panel by
// them, so each path that hides them must lead to a call with true.
void PvPLeaderboardPopup::ShowTabsAndClose(bool shown) {
    SetShown(_tabGroup, shown);
    SetShown(_closeButton, shown);
}

void PvPLeaderboardPopup::ShowMilestones() {
    HideAllPanels();
    ShowTabsAndClose(true);
    SetShown(_milestonesPanel, true);
    const ArenaManager* arena = Managers::Arena();
    // The platinum panel needs a platinum player and a loaded rank table; otherwise the regular
    // one is shown.
    const bool platinum = PlayerIsPlatinum() && arena && arena->SFCRankData();
    SetShown(_milestonesRegularPanel, !platinum);
    SetShown(_milestonesPlatinumPanel, platinum);
}

void PvPLeaderboardPopup::ShowRankings(bool) {
    HideAllPanels();
    ShowTabsAndClose(true);
    SetShown(_rankingsPanel, true);
}

// Prepares the change from rank i - 1 to rank i and starts the animation. Rank 1 is the lowest
// that works, going from entry 0 to entry 1.
void PvPLeaderboardPopup::ShowSFCSeasonsRankUp() {
    HideAllPanels();
    ShowTabsAndClose(false);
    const int i = Record().SFCRank;
    // No season rank to show, or one past the table: the milestones with the tabs and the close
    // button, rather than an empty panel that cannot be closed.
    if (i <= 0 || !SeasonRank(i) || !SeasonRank(i - 1)) {
        selected_ = static_cast<int>(PvpLeaderboardTab::Milestones);
        ShowMilestones();
        return;
    }
    SetShown(_rankUpPanel, true);
    LoadEmblem(_oldRank, i - 1);
    LoadEmblem(_newRank, i);
    // Both emblems begin at the same marker, or at the local origin if the layout has none.
    const engine::Vector3 start =
        _ranksStartPosition ? _ranksStartPosition->transform().localPosition() : engine::Vector3{};
    if (_oldRank) {
        ScaleXY(_oldRank->gameObject(), _oldRankStartScale);
        _oldRank->transform().SetLocalPosition(start);
    }
    if (_newRankGO) {
        ScaleXY(*_newRankGO, _newRankStartScale);
        _newRankGO->transform().SetLocalPosition(start);
    }
    // Rewards, claim button and glow stay hidden until FinishRankUp finds something to claim.
    SetShown(_rewardsPanel, false);
    SetShown(_claimRewardButton, false);
    SetShown(_rankGlowParticles, false);
    if (_rewardView) _rewardView->Init(i, true);
    engine::Forget(RankUpIntroAnimation(engine::Handle<PvPLeaderboardPopup>(this)));
}

// Shakes the old emblem, swaps in the new one and hands over to FinishRankUp. The popup can be
// destroyed during any wait, so self is tested after each one before it is used.
engine::Task<void> PvPLeaderboardPopup::RankUpIntroAnimation(engine::Handle<PvPLeaderboardPopup> self) {
    if (!self) co_return;
    self->_animCancellation = std::make_unique<engine::CancellationTokenSource>();
    self->_rankUpRunning = true;
    const engine::CancellationToken token = self->_animCancellation->Token();
    const int steps = self->_shakeAmount;
    for (int step = 0; step < steps && !token.IsCancellationRequested(); ++step) {
        // At least one frame per step, cancellable without ending the routine.
        const double until = engine::Time::time() + self->_shakeDelay / 1000.0;
        // Captures the token and the time by value and not the popup, so the test can run after
        // the popup is gone. Cancelling also ends the wait early.
        const std::function<bool()> ready = [token, until] {
            return token.IsCancellationRequested() ||
                   engine::Time::time() >= until - engine::Tween::kTimeEpsilon;
        };
        co_await engine::NextFrame{};
        engine::WaitUntil wait(ready);
        co_await wait;
        if (!self) co_return;
        // Leaves the loop but not the routine, so that FinishRankUp still runs after a cancel.
        if (token.IsCancellationRequested() || !self->_oldRank || !self->_ranksStartPosition) break;
        const float offset = self->_shakeOffset;
        const float dx = engine::Random::Range(-offset, offset);
        const float dy = engine::Random::Range(-offset, offset);
        // Each offset is taken from the fixed marker and not from the emblem's last place, so the
        // shaking does not drift away.
        const engine::Vector3 at = self->_ranksStartPosition->transform().position();
        self->_oldRank->transform().SetPosition({at.x + dx, at.y + dy, at.z});
    }
    // Puts both emblems exactly on the marker, which removes the last random offset before the
    // tweens start.
    if (!token.IsCancellationRequested() && self->_ranksStartPosition) {
        const engine::Vector3 at = self->_ranksStartPosition->transform().position();
        if (self->_oldRank) self->_oldRank->transform().SetPosition(at);
        if (self->_newRankGO) self->_newRankGO->transform().SetPosition(at);
        // The old emblem reaches its final scale from 0 to 0.3 seconds. The new one goes to its
        // middle scale from 0.2 to 0.8, then to its final scale and place from 1.0 to 1.6.
        auto flow = engine::TweenFlow::Create();
        const float oldEnd = self->_oldRankFinalScale, mid = self->_newRankMidScale,
                    end = self->_newRankFinalScale;
        if (self->_oldRank)
            flow->Insert(0.0, engine::TweenTo::LocalScale(self->_oldRank->transform(), {oldEnd, oldEnd, 1},
                                                          0.3, engine::Ease::ExpoOut));
        if (self->_newRankGO && self->_ranksEndPosition) {
            engine::Transform& emblem = self->_newRankGO->transform();
            flow->Insert(0.2, engine::TweenTo::LocalScale(emblem, {mid, mid, 1}, 0.6, engine::Ease::ExpoOut));
            flow->Insert(1.0, engine::TweenTo::LocalScale(emblem, {end, end, 1}, 0.6, engine::Ease::ExpoOut));
            const engine::GameObject* parent = self->_newRankGO->parent();
            const engine::Vector3 world = self->_ranksEndPosition->transform().position();
            // The tween moves the local position, so the marker's world position is converted into
            // the space of the emblem's parent.
            const engine::Vector3 local = parent ? parent->transform().InverseTransformPoint(world) : world;
            flow->Insert(1.0, engine::TweenTo::LocalPosition(emblem, local, 0.6, engine::Ease::ExpoOut));
        }
        // Kept so that FinishRankUp can stop the tweens on a cancel and OnDestroy can drop them
        // with the popup.
        self->_rankUpChain = flow;
        flow->Play();
        // Waits 1.1 of the 1.6 seconds, so the rewards or the milestones appear while the last
        // move is still running.
        const double until = engine::Time::time() + 1.1;
        const std::function<bool()> ready = [token, until] {
            return token.IsCancellationRequested() ||
                   engine::Time::time() >= until - engine::Tween::kTimeEpsilon;
        };
        engine::WaitUntil wait(ready);
        co_await wait;
        if (!self) co_return;
    }
    // Reached after a full run and after a cancel alike, which is what brings the tabs and the
    // close button back or offers the rewards.
    self->FinishRankUp(token.IsCancellationRequested());
}

void PvPLeaderboardPopup::FinishRankUp(bool cancelled) {
    _rankUpRunning = false;
    if (cancelled) {
        // The tweens go first, as they would otherwise overwrite the final scale and place set
        // below.
        if (_rankUpChain) _rankUpChain->Destroy();
        if (_oldRank) ScaleXY(_oldRank->gameObject(), _oldRankFinalScale);
        if (_newRankGO) {
            ScaleXY(*_newRankGO, _newRankFinalScale);
            if (_ranksEndPosition)
                _newRankGO->transform().SetPosition(_ranksEndPosition->transform().position());
        }
    }
    const ArenaManager* arena = Managers::Arena();
    // With rewards to claim, tabs and close button stay hidden, and ClaimRewards brings them back
    // once the reward popup closes. Without any, the popup returns to the milestones right away.
    if (arena && arena->HasClaimableSFCSeasonRewards()) {
        SetShown(_rewardsPanel, true);
        SetShown(_claimRewardButton, true);
        SetShown(_rankGlowParticles, true);
        return;
    }
    ShowTabsAndClose(true);
    ShowTab(static_cast<int>(PvpLeaderboardTab::Milestones));
}

// Just sends the signal. The routine sees it at its next check and jumps to the final picture
// through FinishRankUp.
void PvPLeaderboardPopup::CancelRankUp() {
    if (_animCancellation) _animCancellation->Cancel();
}

// Gives the distance to move the container left so that the item is centred, or 0 when there is
// nothing to scroll.
float PvPLeaderboardPopup::ScrollTarget(int index) const {
    if (!_sfcSeasonRankContainer || !_sfcSeasonRankScroller) return 0;
    const auto items = _sfcSeasonRankContainer->items();
    if (items.empty()) return 0;
    // A rank past the last view centres the last one.
    const auto& item = items[std::clamp(index, 0, static_cast<int>(items.size()) - 1)];
    if (!item.object) return 0;
    // Items sit centred in their slots; offsets count from the first item's left edge.
    const auto first = _sfcSeasonRankContainer->FirstItemBounds();
    const float left = first ? first->x : 0;
    const float visible = _sfcSeasonRankScroller->visibleLength();
    // With a visible length of 10 and content of 30, an item 17 from the left edge gives 12. One
    // at 3 gives -2 and becomes 0, and one at 27 gives 22 and is held at the limit of 20.
    float offset = item.object->transform().localPosition().x - left - visible / 2;
    const float limit = _sfcSeasonRankScroller->contentLength() - visible;
    if (offset < 0)
        offset = 0;
    else if (offset > limit)
        offset = std::max(limit, 0.0f);
    return offset;
}

// Waits a frame and then until the popup is active, and moves the container smoothly to the
// player's rank.
engine::Task<void> PvPLeaderboardPopup::ScrollToCurrentRank(engine::Handle<PvPLeaderboardPopup> self) {
    if (!self) co_return;
    co_await engine::NextFrame{};
    // A popup initialised before it is shown scrolls once shown, under the source of that enabling.
    const std::function<bool()> shown = [self] { return !self || self->gameObject().activeInHierarchy(); };
    engine::WaitUntil active(shown);
    co_await active;
    if (!self || !self->_sfcSeasonRankContainer) co_return;
    // Normally OnEnable has made the source by now; this covers the case that none exists yet.
    if (!self->_scrollCancellation)
        self->_scrollCancellation = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken token = self->_scrollCancellation->Token();
    // Rank k is in slot k - 1; ranks of 0 and below go to the first slot.
    const float offset = self->ScrollTarget(std::max(Record().SFCRank - 1, 0));
    engine::Transform& container = self->_sfcSeasonRankContainer->transform();
    const engine::Vector3 start = container.localPosition();
    double elapsed = 0;
    while (self && self->gameObject().activeInHierarchy() && elapsed <= SCROLL_DURATION) {
        const double t = std::clamp(elapsed, 0.0, 1.0);
        // Smoothstep: slow at both ends and halfway at t = 0.5, where 0.75 - 0.25 gives 0.5. At t
        // = 0.25 it is about 0.16.
        const double s = 3 * t * t - 2 * t * t * t;
        engine::Vector3 at = self->_sfcSeasonRankContainer->transform().localPosition();
        // Computed from the start position on each frame, so rounding does not add up, while y and
        // z keep their current values.
        at.x = start.x - static_cast<float>(s) * offset;
        self->_sfcSeasonRankContainer->transform().SetLocalPosition(at);
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        // OnDisable cancels the token, so a scroll begun in one showing does not go on in the
        // next.
        if (token.IsCancellationRequested()) co_return;
    }
}

// Claims up to the highest season rank, with a loading popup in front until the reply hides it.
void PvPLeaderboardPopup::ClaimRewards() {
    ArenaManager* arena = Managers::Arena();
    PopupManager* popups = Managers::Popup();
    if (!arena || !arena->PlayerPvPData() || !popups) return;
    engine::Handle<Popup> loading(
        popups->Loading(LocalizationUtil::LocalizeMessage("Claiming Rewards"), {}, {}, true, false));
    // Both popups are held by handle in the callback, since either may be gone when the reply
    // comes.
    engine::Handle<PvPLeaderboardPopup> self(this);
    const bool sent = arena->ClaimSFCSeasonRewards(
        arena->PlayerPvPData()->MaxSFCRank(), [self, loading](ClaimSFCSeasonRewardResponse& reply) {
            if (loading) loading->Hide();
            if (!reply.Rewards) return;
            PopupManager* shown = Managers::Popup();
            RewardPopup* popup = shown ? shown->Load<RewardPopup>() : nullptr;
            if (!popup) return;
            // The title is set if the reply says that rewards of earlier ranks were among those
            // claimed.
            const std::string title = reply.UnclaimedRewards
                                          ? LocalizationUtil::LocalizeUI("Previous ranks' rewards claimed!",
                                                                         "SFC Claim Previous Rank Rewards")
                                          : std::string();
            popup->Init(reply.Rewards, nullptr, true, "", title, true, true);
            // Tabs and milestones return after the player has closed the reward popup, not when
            // the reply arrives.
            popup->setOnHide([self](Popup&) {
                if (!self) return;
                self->ShowTabsAndClose(true);
                self->ShowTab(static_cast<int>(PvpLeaderboardTab::Milestones));
            });
            popup->Show();
        });
    // If nothing was sent, the loading popup is hidden here instead of in the reply.
    if (!sent && loading) loading->Hide();
}

// Loads the popup on first use and keeps it. DontDestroyOnHide lets the same one serve each later
// click, and OnDestroy removes it.
LeaderInfoPopup* PvPLeaderboardPopup::InfoPopup() {
    if (!_InfoPopup) {
        PopupManager* popups = Managers::Popup();
        LeaderInfoPopup* popup = popups ? popups->Load<LeaderInfoPopup>(_leaderInfoPopupPrefab) : nullptr;
        if (!popup) return nullptr;
        popup->DontDestroyOnHide = true;
        _InfoPopup = popup;
    }
    return _InfoPopup.get();
}

void PvPLeaderboardPopup::OnLeaderRewardClicked(LeaderIsland& island) {
    LeaderInfoPopup* popup = InfoPopup();
    if (!popup || !island.model()) return;
    popup->ShowLevel = true;
    popup->ShowXPProgress = true;
    // The card data is made up for this view from the island's card and the level it shows, so it
    // also works for leaders the player does not own.
    popup->Init(std::make_shared<ServiceCardData>(island.model()->ID, island.level(), 0, 0, false),
                &island.gameObject());
    popup->Show();
}

// Each showing gets its own scroll source. The old one is cancelled first, so a scroll still
// holding its token stops instead of moving the container together with the new one.
void PvPLeaderboardPopup::OnEnable() {
    Popup::OnEnable();
    if (_scrollCancellation) _scrollCancellation->Cancel();
    _scrollCancellation = std::make_unique<engine::CancellationTokenSource>();
}

// Cancelling the rank-up does not complete it here; its routine does that when it next runs.
void PvPLeaderboardPopup::OnDisable() {
    if (_animCancellation) _animCancellation->Cancel();
    if (_scrollCancellation) _scrollCancellation->Cancel();
    Popup::OnDisable();
}

// The info popup is kept alive when hidden, so it has to be destroyed along with its owner, as do
// the rank-up tweens.
void PvPLeaderboardPopup::OnDestroy() {
    if (_InfoPopup) engine::Destroy(&_InfoPopup->gameObject());
    if (_rankUpChain) _rankUpChain->Destroy();
    Popup::OnDestroy();
}
