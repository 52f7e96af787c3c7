// The details popup's tabs, ranking lists, fights and defense deck.
#include "battle/MultiAutoBattlePopup.h"

#include "engine/HandleActive.h"
#include "campaign/ChallengeManager.h"
#include "collection/DeckSelectPopup.h"
#include "collection/IncompleteDeckPopup.h"
#include "core/InterfaceSlots.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "events/ChallengeBars.h"
#include "events/EventInfoPopup.h"
#include "events/EventRankViews.h"
#include "events/ChallengeFightChecks.h"
#include "events/LTEManager.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "net/ServiceBasicData.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/PvpRankData.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceUserDeckTypeData.h"
#include "records/SkillType.h"
#include "responses/BattleResponses.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "rewards/EventPointsDisplay.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/StoreNavigationData.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// One slot at file level serves every instance of the popup. While it is empty, MakeRow returns
// null and FillRows falls back to plain text rows.
HookSlot<engine::GameObject*(engine::GameObject&, const EventInfoPopup::RowSpec&)> rowMaker("EventInfoPopup.RowMaker");

// The ranking lists by the handler that fills them.
enum Which { kMatching = 0, kPoints = 1, kGuild = 2, kWarLog = 3 };

// Replaces just the first "{x}" in the text, three characters long. "Rankings update every {x}
// minutes." with "15" gives "Rankings update every 15 minutes."; a text without the mark comes
// back unchanged.
std::string WithValue(std::string text, const std::string& value) {
    if (const auto at = text.find("{x}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// A reply with no Response at all counts as failed, so callers may read reply.Response freely only
// after this returns false.
bool Failed(const GameServiceResponse& reply) {
    return !reply.Response || !reply.Response->Result;
}

}  // namespace

void EventInfoPopup::SetRowMaker(RowMaker maker) {
    rowMaker.Set(std::move(maker));
}

engine::GameObject* EventInfoPopup::MakeRow(engine::GameObject& parent, const RowSpec& spec) {
    const auto& maker = rowMaker.Get();
    return maker ? maker(parent, spec) : nullptr;
}

// The enum values double as toggle indices, so the buttons must stay in the order of PopupTabs. A
// missing toggle group or a negative index (nothing selected) reads as Overview.
EventInfoPopup::PopupTabs EventInfoPopup::CurrentTab() const {
    const int index = Tabs ? Tabs->selectedIndex() : 0;
    return index < 0 ? PopupTabs::Overview : static_cast<PopupTabs>(index);
}

// Only index 1 means POINTS; 0, a negative index or a missing group all fall back to MATCHING.
EventInfoPopup::RankingsSubTabs EventInfoPopup::CurrentRankingsSubTab() const {
    const int index = RankingsSubTabGroup ? RankingsSubTabGroup->selectedIndex() : 0;
    return index == 1 ? RankingsSubTabs::POINTS : RankingsSubTabs::MATCHING;
}

EventInfoPopup::RewardsSubTabs EventInfoPopup::CurrentRewardsSubTab() const {
    const int index = RewardsSubTabGroup ? RewardsSubTabGroup->selectedIndex() : 0;
    return index == 1 ? RewardsSubTabs::MILESTONES : RewardsSubTabs::TIERS;
}

void EventInfoPopup::SelectTab(PopupTabs tab) {
    if (Tabs) Tabs->Select(static_cast<int>(tab), false);
    // The panel is switched here directly rather than left to the toggle's own callback, so the
    // tab also changes when the layout has no toggle group.
    ShowTab(tab);
}

void EventInfoPopup::OnTabChange() {
    ShowTab(CurrentTab());
}

void EventInfoPopup::OnRankingsTabChange() {
    // A sub-tab toggle may change while another tab is open. Without this test its callback would
    // replace the visible tab with the rankings.
    if (CurrentTab() == PopupTabs::Rankings) ShowTab(PopupTabs::Rankings);
}

void EventInfoPopup::OnRewardsTabChange() {
    if (CurrentTab() == PopupTabs::Rewards) ShowRewardsTab();
}

// Puts back the neutral layout from which ShowTab makes its per-tab changes. Anything a tab moves,
// hides or shows has to be undone here, or it would leak into the next tab opened.
void EventInfoPopup::ResetTabs() {
    if (TopPanel) {
        engine::Vector3 at = TopPanel->transform().localPosition();
        TopPanel->transform().SetLocalPosition({at.x, TOP_PANEL_UPPER_Y, at.z});
    }
    if (TimeFrame) {
        engine::Vector3 at = TimeFrame->transform().localPosition();
        // Only x is reset. The Overview of a challenge moves the frame to -1, and the other tabs
        // need it back at 0.
        TimeFrame->transform().SetLocalPosition({0, at.y, at.z});
    }
    for (const auto& panel : TabPanels) SetActive(panel, false);
    SetActive(Matching.Panel, false);
    SetActive(Points.Panel, false);
    SetActive(TiersPanel, false);
    SetActive(MilestonesPanel, false);
    SetActive(RewardDetails, false);
    // The rank and points displays are on by default; the challenge and guild siege branches of
    // ShowTab switch them off again afterwards.
    SetActive(RankDisplay, true);
    SetActive(PointsDisplay, true);
    SetActive(CurrentScoreText, false);
    SetActive(HighScoreText, false);
    SetActive(EnergyBar, false);
}

// Runs in a fixed order: reset, activate the tab's panel, apply the differences for the event
// type, then request the list if the tab has one. Does nothing until Init has set an event.
// Rewards leaves early because ShowRewardsTab does its own drawing.
void EventInfoPopup::ShowTab(PopupTabs tab) {
    if (!eventData) return;
    if (tab == PopupTabs::Rewards) {
        ShowRewardsTab();
        return;
    }
    ResetTabs();
    // The enum value is the index into TabPanels, so 0 to 4 must match the array's five entries.
    SetActive(TabPanels[static_cast<int>(tab)], true);
    bool matchRank = false;
    switch (tab) {
        case PopupTabs::Overview:
            if (_isChallenge) {
                SetActive(CurrentScoreText, true);
                SetActive(EnergyBar, !_isEconomyEvent);
                if (TimeFrame) {
                    engine::Vector3 at = TimeFrame->transform().localPosition();
                    TimeFrame->transform().SetLocalPosition({-1, at.y, at.z});
                }
            }
            if (_isGuildSiege) SetActive(PointsDisplay, false);
            break;
        case PopupTabs::Rankings: {
            // The top panel drops from 3.4 to 2.71 for this tab alone; ResetTabs raises it again
            // on the next change.
            if (TopPanel) {
                engine::Vector3 at = TopPanel->transform().localPosition();
                TopPanel->transform().SetLocalPosition({at.x, TOP_PANEL_LOWER_Y, at.z});
            }
            if (CurrentRankingsSubTab() == RankingsSubTabs::MATCHING) {
                SetActive(Matching.Panel, true);
                // In a challenge's matching list the high score takes the place of the rank and
                // points displays.
                if (_isChallenge) {
                    SetActive(RankDisplay, false);
                    SetActive(PointsDisplay, false);
                    SetActive(HighScoreText, true);
                }
                if (_isGuildSiege) SetActive(PointsDisplay, false);
                Request(Matching, kMatching);
                matchRank = true;
            } else {
                SetActive(Points.Panel, true);
                Request(Points, kPoints);
            }
            break;
        }
        case PopupTabs::Guild:
            if (_isChallenge) {
                SetActive(RankDisplay, false);
                SetActive(PointsDisplay, false);
                SetActive(HighScoreText, true);
            }
            Request(GuildMembers, kGuild);
            break;
        case PopupTabs::WarLog:
            Request(WarLog, kWarLog);
            matchRank = true;
            break;
        // Already handled before the switch; the case is here so that the switch covers every tab.
        case PopupTabs::Rewards:
            break;
    }
    // Set on each pass, true or false, so the match rank from the rankings or war log does not
    // stay on when another tab opens.
    if (RankDisplay) RankDisplay->SetShowMatchRank(matchRank);
}

void EventInfoPopup::Request(RankingPanel& panel, int which) {
    // A list is asked for only while its loading indicator shows: once per popup unless it failed.
    if (!panel.Loading || !panel.Loading->activeSelf()) return;
    // The reply may arrive after the popup is destroyed. The lambda holds a bare this, so the
    // watch must be tested before any member is touched.
    const engine::LifetimeWatch alive = Watch();
    auto reply = [this, alive, which](GetRankingsResponse& response) {
        if (alive.Alive()) OnRankingsReply(which, response);
    };
    const int eventID = eventData->EventID;
    const bool vpf1 = _isGuildWar && eventData->GuildWarData && eventData->GuildWarData->VictoryPointFormat == 1;
    // The first match wins, so the order matters. A guild siege's matching list comes from the
    // siege manager, and a guild war with victory point format 1 uses the war's match rankings.
    // Any other matching list, and the points list of every event type, uses the event rankings.
    // If the manager is missing, nothing is sent and the loading indicator stays on, so the next
    // visit tries again.
    if (which == kMatching && _isGuildSiege) {
        if (GuildSiegeManager* sieges = Managers::GuildSiege())
            sieges->StartCoroutine(sieges->GetGlobalGuildSiegeRankings(reply));
    } else if (which == kMatching && vpf1) {
        if (GuildWarManager* wars = Managers::GuildWar()) wars->GetGuildWarMatchRankings(reply);
    } else if (which == kMatching || which == kPoints) {
        if (LTEManager* events = Managers::Events()) events->GetEventRankings(eventID, reply);
    } else if (which == kGuild) {
        if (GuildWarManager* wars = Managers::GuildWar()) wars->GetGuildEventRankings(eventID, reply);
    } else if (GuildWarManager* wars = Managers::GuildWar()) {
        wars->GetGuildWarHistory(reply);
    }
}

void EventInfoPopup::OnRankingsReply(int which, GetRankingsResponse& reply) {
    // A failed reply leaves the loading indicator on, and that is what lets Request ask again when
    // the tab is next opened.
    if (Failed(reply) || !eventData) return;
    // The order must follow the Which values: 2, for example, is kGuild and picks GuildMembers.
    RankingPanel* panels[] = {&Matching, &Points, &GuildMembers, &WarLog};
    FillRows(*panels[which], which, reply);
}

// Rebuilds one list from a reply. All four lists share the row loop; after it the guild list stops
// first, then the war log, and only the matching and points lists go on to the message and the
// player's own row.
void EventInfoPopup::FillRows(RankingPanel& panel, int which, GetRankingsResponse& reply) {
    // Hiding the indicator also marks the list as loaded, since Request does nothing while it is
    // inactive.
    SetActive(panel.Loading, false);
    if (!panel.Container) return;
    // The old rows go first. The indicator stays on while a request is pending, so reopening the
    // tab can bring a second reply, which must replace the rows and not add to them.
    for (engine::GameObject* child : panel.Container->gameObject().Children()) {
        child->SetActive(false);
        engine::Destroy(child);
    }
    panel.Container->Clear();
    const bool guildEvent = _isGuildWar || _isGuildSiege || _isGuildChallenge;
    // Stays 0 outside guild wars, whatever other data the event carries.
    const int vpf = _isGuildWar && eventData->GuildWarData ? eventData->GuildWarData->VictoryPointFormat : 0;
    const GuildManager* guilds = Managers::Guild();
    const int guildID = guilds && guilds->Guild ? guilds->Guild->GuildID : 0;
    const PlayerManager* player = Managers::Player();
    const int userID = player ? player->UserID() : 0;
    // The same spec is reused for each row, with row and isPlayer overwritten in the loop. Its
    // pointers are borrowed: row points into the reply and event into the popup's own event.
    RowSpec spec;
    spec.event = eventData.get();
    switch (which) {
        case kMatching:
            spec.kind = guildEvent ? RowKind::Guild : RowKind::Player;
            spec.forGuildSiege = _isGuildSiege;
            spec.victoryPointFormat = vpf;
            break;
        case kPoints: spec.kind = RowKind::Guild; break;
        case kGuild: spec.kind = RowKind::Player; break;
        default: spec.kind = RowKind::WarLog; break;
    }
    const auto& maker = rowMaker.Get();
    for (const ServiceRankLeaderboardData& row : reply.Rankings) {
        // War log entries with rank 0 are left out.
        if (which == kWarLog && row.Rank == 0) continue;
        spec.row = &row;
        // Marks the player's own line: by guild in guild lists, by user ID in player lists, and
        // not at all in the war log. The test for a nonzero guildID matters because a player
        // without a guild has 0 here, which would otherwise match a row whose GuildID is 0.
        spec.isPlayer = which == kWarLog ? false
                        : spec.kind == RowKind::Guild ? guildID != 0 && row.GuildID == guildID
                                                      : row.UserId == userID;
        engine::GameObject* made = maker ? maker(panel.Container->gameObject(), spec) : nullptr;
        if (!made) {
            // Without the row template the list still shows who stands where.
            made = &engine::GameObject::Create("Row", &panel.Container->gameObject());
            made->AddComponent<engine::Label>().SetText(std::to_string(row.Rank) + ". " + row.Name);
        }
        panel.Container->AddFixedSize(*made, {7.4f, 0.8f});
    }
    panel.Container->Refresh();
    // The scroll length is read after Refresh, so that it reflects the rows just added.
    if (panel.Scroller) panel.Scroller->SetContentLength(panel.Container->innerHeight());
    if (which == kGuild) return;
    SetActive(panel.EmptyText, reply.Rankings.empty());
    if (which == kWarLog) return;
    if (panel.MessageText) {
        // The server's note wins over the standard text. Without config data the standard text
        // shows 0 minutes.
        std::string text = reply.Note;
        if (text.empty()) {
            const auto config = player ? player->ConfigData() : nullptr;
            text = WithValue(LocalizationUtil::LocalizeMessage("Rankings update every {x} minutes.",
                                                             "Rankings Update Frequency Message"),
                           std::to_string(config ? config->GuildUpdateMinutes : 0));
        }
        panel.MessageText->SetText(text);
        panel.MessageText->gameObject().SetActive(true);
    }
    // The own row has no plain text fallback, so it needs an installed maker. The earlier one is
    // destroyed first, so repeated replies leave one row.
    if (panel.OwnRowParent && maker) {
        for (engine::GameObject* child : panel.OwnRowParent->Children()) engine::Destroy(child);
        // The row pointer stays null, which tells the maker to build the player's own row. For the
        // points list it is a guild row with format 0, whatever the event type.
        RowSpec own;
        own.event = eventData.get();
        own.kind = which == kPoints || guildEvent ? RowKind::Guild : RowKind::Player;
        own.victoryPointFormat = which == kPoints ? 0 : vpf;
        own.isPlayer = true;
        maker(*panel.OwnRowParent, own);
        panel.OwnRowParent->SetActive(true);
    }
}

// --- Fights ---

void EventInfoPopup::OnFight() {
    if (_onFight) {
        // The action's owner checks the deck itself, and may close this popup.
        const std::function<void()> action = _onFight;
        // Runs the local copy: if the action destroys the popup, _onFight goes with it while the
        // copy lives on. Return straight after, without touching any member.
        action();
        return;
    }
    if (IncompleteDeckPopup::ShowIfDeckIsIncomplete()) return;
    // The challenge test comes before the guild war test; an event that is neither does nothing
    // here.
    if (_isChallenge)
        OnFightChallenge(false);
    else if (_isGuildWar)
        OnFightGuildWar();
}

// Does not consult _onFight: a screen's own action replaces the normal fight button only.
void EventInfoPopup::OnAutoFight() {
    if (IncompleteDeckPopup::ShowIfDeckIsIncomplete()) return;
    if (_isChallenge || _isBrawl) {
        // A brawl without challenge data has nothing to fight, as its fight button does nothing.
        if (!eventData || !eventData->ChallengeData) return;
        OnFightChallenge(true);
    } else if (_isGuildWar) {
        // A guild war has no series, so this button starts the same single fight as OnFight.
        OnFightGuildWar();
    }
}

void EventInfoPopup::OnFightChallenge(bool autoBattle) {
    if (!eventData || !eventData->ChallengeData) return;
    // Checked before both the single fight and the series, so neither path may skip it.
    if (!challengefight::CanStart(*eventData, "event_info_popup")) return;
    const ServiceChallengeData& challenge = *eventData->ChallengeData;
    if (!autoBattle) {
        StartChallenge();
        return;
    }
    PopupManager* popups = Managers::Popup();
    auto* series = popups ? popups->GetOrLoadPopup<EventMultiAutoBattlePopup>() : nullptr;
    if (!series) return;
    series->Init(eventData, _currentChallengeLevel, challenge.EnergyAsset, challenge.Energy, challenge.Energy);
    series->Show();
}

// Input is locked on the popup and on the screen before the request goes out. Each way out after
// that must release the screen and, unless the popup is gone or all popups are being hidden, the
// popup too.
void EventInfoPopup::StartChallenge() {
    ChallengeManager* challenges = Managers::Challenge();
    if (!challenges || !eventData || !eventData->ChallengeData) return;
    IsTouchEnabled(false);
    ScreenManager* screens = Managers::Screen();
    if (screens) screens->TouchEnabled(false);
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading...", "Loading..."), {}, {}, true) : nullptr);
    const engine::LifetimeWatch alive = Watch();
    const bool sent = challenges->StartChallenge(
        eventData->ChallengeData->ChallengeID, _currentChallengeLevel,
        std::function<void(StartChallengeResponse&)>([this, alive, loading](StartChallengeResponse& reply) {
            ScreenManager* current = Managers::Screen();
            if (!Failed(reply)) {
                // The loading popup is not hidden separately on success, because all popups are
                // closed before the change to combat.
                if (PopupManager* all = Managers::Popup()) all->HideAllPopups(false);
                if (current) current->NavigateTo(TScreen::Combat);
            } else {
                if (loading) loading->Hide();
                // The loading popup has a handle of its own and can be hidden even if this popup
                // is gone; only the call on this needs the watch.
                if (alive.Alive()) IsTouchEnabled(true);
            }
            // Outside the branches on purpose: the screen manager outlives this popup and would
            // otherwise keep its input locked.
            if (current) current->TouchEnabled(true);
        }));
    // When nothing was sent, the unlocking normally done in the reply is done here instead.
    if (sent) return;
    if (loading) loading->Hide();
    IsTouchEnabled(true);
    if (screens) screens->TouchEnabled(true);
}

void EventInfoPopup::OnFightGuildWar() {
    // With no guild war energy left the button does nothing, and no request is sent.
    if (!eventData || !eventData->GuildWarData || eventData->GuildWarData->Energy == 0) return;
    GuildWarManager* wars = Managers::GuildWar();
    if (!wars) return;
    IsTouchEnabled(false);
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading...", "Loading..."), {}, {}, true) : nullptr);
    const engine::LifetimeWatch alive = Watch();
    // Unlike StartChallenge, this locks only the popup's input. On success it stays locked, as the
    // game moves on to combat; on failure it is released and the server's messages are shown.
    const bool sent = wars->FightGuildWar(
        std::function<void(FightGuildWarResponse&)>([this, alive, loading](FightGuildWarResponse& reply) {
            if (loading) loading->Hide();
            if (!Failed(reply)) {
                if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat);
                return;
            }
            if (!alive.Alive()) return;
            IsTouchEnabled(true);
            std::string text;
            // Joins the messages with line breaks and none in front: "A" and "B" become two lines.
            // A reply without a Response gives an empty text.
            for (const std::string& line : reply.Response ? reply.Response->ResultMessages : std::vector<std::string>{})
                text += (text.empty() ? "" : "\n") + line;
            Message(text);
        }));
    if (sent) return;
    if (loading) loading->Hide();
    IsTouchEnabled(true);
}

void EventInfoPopup::OnSwapDeck() {
    PopupManager* popups = Managers::Popup();
    if (auto* editor = popups ? popups->Load<EditDeckPopup>() : nullptr) editor->Show();
}

// --- The defense deck ---

int EventInfoPopup::DefenseDeckID() const {
    const DeckManager* decks = Managers::Deck();
    if (!decks || !eventData || !decks->UserDefenseDeckTypes()) return 0;
    const auto& table = decks->UserDefenseDeckTypes()->DeckTypeDict;
    const auto found = table.find(eventData->EventID);
    return found == table.end() ? 0 : found->second;
}

bool EventInfoPopup::HasDefenseDeck() const {
    const DeckManager* decks = Managers::Deck();
    if (!decks || !eventData || !decks->UserDefenseDeckTypes()) return false;
    return decks->UserDefenseDeckTypes()->DeckTypeDict.count(eventData->EventID) > 0;
}

void EventInfoPopup::ShowSelectDeckPopup() {
    if (!eventData) return;
    const engine::LifetimeWatch alive = Watch();
    DeckSelectPopup::ShowChooseOnly(DefenseDeckID(),
                                    eventData->Name() + " " + LocalizationUtil::LocalizeUI("Defense Deck Selection"),
                                    false, [this, alive](int chosen) {
                                        if (alive.Alive()) OnDeckPopupHide(chosen);
                                    });
}

void EventInfoPopup::OnDeckPopupHide(int chosenDeckID) {
    // Choosing the same deck again sends nothing. HasDefenseDeck must be part of the test: with no
    // entry DefenseDeckID gives 0, and a chosen 0 would wrongly count as unchanged.
    if (HasDefenseDeck() && chosenDeckID == DefenseDeckID()) return;
    DeckManager* decks = Managers::Deck();
    if (!decks || !eventData) return;
    IsTouchEnabled(false);
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(popups ? popups->Loading("", {}, {}, true) : nullptr);
    const engine::LifetimeWatch alive = Watch();
    decks->SetEventDefenseDeck(chosenDeckID, *eventData, [this, alive, loading](SetDeckResponse&) {
        if (loading) loading->Hide();
        if (!alive.Alive()) return;
        IsTouchEnabled(true);
        // Worked out again from the deck table rather than from the reply: the badge shows while
        // the event offers a defense deck and the table has no entry for it.
        SetActive(DefenseDeckNotificationBadge, eventData->DefenseDeckAvailable && !HasDefenseDeck());
    });
}
