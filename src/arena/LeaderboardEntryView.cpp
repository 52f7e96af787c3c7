/*
 * Fills one leaderboard row from a ranking record, from the local player's data or from the
 * player's guild. The three initialisers share small helpers that each switch one part of the row,
 * and those that show the level bar or the event points hide the other. The record kept by
 * initialize later tells a tap whose profile to open; the two local initialisers leave it as it
 * is. Tappability is stored apart from the collider, so filling the row and Awake may come in
 * either order.
 */
#include "arena/LeaderboardEntryView.h"

#include "arena/ArenaManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlayerText.h"
#include "events/LTEManager.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildIconData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Gives null without a CardManager, so callers pass the result straight on to the portrait.
std::shared_ptr<const Quobbly::Data::Card> CardOf(int cardId) {
    const CardManager* cards = Managers::Card();
    return cards ? cards->GetCardByID(cardId) : nullptr;
}

std::string GuildBadgeSprite(int iconId) {
    const GuildManager* guilds = Managers::Guild();
    const auto icon = guilds ? guilds->GetIcon(iconId) : nullptr;
    return icon ? icon->Name : std::string();
}

}  // namespace

std::string LeaderboardEntryView::DotForm(int rank) { return std::to_string(rank) + "."; }
std::string LeaderboardEntryView::HashForm(int rank) { return "#" + std::to_string(rank); }

// Without a Button there is neither a listener nor a collider, and SetTappable then just stores
// its value.
void LeaderboardEntryView::Awake() {
    if (!Button) return;
    Button->onClick.AddListener(*this, [this](engine::Vector2) { OnClick(); });
    _collider = Button->gameObject().GetComponentInChildren<engine::Collider>(true);
    // A row filled while its list was hidden is made before the collider is found.
    if (_collider) _collider->SetEnabled(_tappable);
}

void LeaderboardEntryView::SetTappable(bool tappable) {
    _tappable = tappable;
    if (_collider) _collider->SetEnabled(tappable);
}

void LeaderboardEntryView::OnClick() {
    // Rows without a user (own rows, guild rows) open nothing.
    if (!_tappable || (_collider && !_collider->enabled())) return;
    PopupManager* popups = Managers::Popup();
    PlayerProfilePopup* popup = popups ? popups->Load<PlayerProfilePopup>() : nullptr;
    if (!popup) return;
    // The id is 0 as long as initialize has not stored a record.
    popup->Init(_data ? _data->UserId : 0);
    popup->Show();
}

void LeaderboardEntryView::SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// With zeroIsUnranked a rank of 0 or less reads N/A in both labels. Without it the number is
// printed as it is: 12 gives "12." and "#12", and 0 would give "0.".
void LeaderboardEntryView::ShowRank(int rank, bool zeroIsUnranked) {
    const bool unranked = zeroIsUnranked && rank <= 0;
    const std::string na = LocalizationUtil::LocalizeUI("N/A");
    if (NumberText) NumberText->SetText(unranked ? na : DotForm(rank));
    if (PlayerRankText) PlayerRankText->SetText(unranked ? na : HashForm(rank));
}

// The rank frame and the trophy take turns: an empty list shows the frame, otherwise the first
// trophy replaces it and further ones are ignored.
void LeaderboardEntryView::ShowTrophies(const std::vector<TrophyData>& trophies) {
    if (RankFrame) RankFrame->SetActive(trophies.empty());
    if (!trophy) return;
    trophy->gameObject().SetActive(!trophies.empty());
    if (!trophies.empty()) trophy->Init(trophies.front());
}

// Counterpart of ShowEventPoints: each turns its own display on and the other one off, so a reused
// row does not show both.
void LeaderboardEntryView::ShowLevelBar(int level, int points) {
    if (PvPProgress) {
        PvPProgress->gameObject().SetActive(true);
        PvPProgress->Init(level, points);
    }
    SetActive(BattlePoints.get(), false);
}

void LeaderboardEntryView::ShowEventPoints(const std::string& text, const ServiceEventData* eventData) {
    if (PvPProgress) PvPProgress->gameObject().SetActive(false);
    SetActive(BattlePoints.get(), true);
    if (BattlePointsText) {
        // The text's direct parent is switched on as well, which matters in a layout where it is
        // not the BattlePoints object itself.
        SetActive(BattlePointsText->gameObject().parent(), true);
        BattlePointsText->SetText(text);
    }
    // Without an event or a points asset the icon keeps whatever it showed before.
    if (BattlePointsIconAsset && eventData && eventData->PointsAsset)
        BattlePointsIconAsset->LoadAsset(eventData->PointsAsset, std::string(AssetPrefab::DefaultPrefix),
                                         std::string(AssetPrefab::DefaultLoadingPath));
}

// Sets x to a fixed place, -2.2 or -1.7, instead of shifting it, so repeated calls do not add up.
// The other two coordinates stay as the layout has them.
void LeaderboardEntryView::PlaceName(bool victoryPointFormat) {
    if (!PlayerNameText) return;
    engine::Transform& name = PlayerNameText->gameObject().transform();
    engine::Vector3 at = name.localPosition();
    at.x = victoryPointFormat ? kVictoryPointNameX : kNameX;
    name.SetLocalPosition(at);
}

void LeaderboardEntryView::initialize(const ServiceRankLeaderboardData& data, const ServiceEventData* eventData,
                                      bool forOpponent, bool forGuildSiege, int victoryPointFormat) {
    _data = data;
    if (Frame) Frame->SetSpriteName(forOpponent ? "btn_red" : "btn_blue");
    ShowRank(data.Rank, false);
    ShowTrophies(data.Trophies);
    if (PlayerNameText) PlayerNameText->SetText(PlayerText::Neutralise(data.Name));
    // A missing commander counts as id 0. The portrait is used if there is both a commander and a
    // portrait view; otherwise the guild badge stands in and the portrait is hidden.
    const int commander = data.Commander ? data.Commander->UnitId : 0;
    if (commander != 0 && LeaderPortrait) {
        LeaderPortrait->gameObject().SetActive(true);
        LeaderPortrait->Init(CardOf(commander), 1);
        if (BadgeIcon) BadgeIcon->gameObject().SetActive(false);
    } else if (BadgeIcon) {
        BadgeIcon->gameObject().SetActive(true);
        BadgeIcon->SetSpriteName(GuildBadgeSprite(data.GuildIcon));
        if (LeaderPortrait) LeaderPortrait->gameObject().SetActive(false);
    }
    // Arena rows, which have no event, and guild siege rows show the level bar; rows of other
    // events show the record's Stat text as points.
    if (!eventData || forGuildSiege)
        ShowLevelBar(data.Level, data.Points());
    else
        ShowEventPoints(data.Stat, eventData);
    const bool f = victoryPointFormat == 1;
    // Has to follow ShowEventPoints, which has just switched BattlePoints on. In format 1 the
    // matchmaking label is shown in its place.
    if (f) SetActive(BattlePoints.get(), false);
    if (!IsShortEntry) PlaceName(f);
    SetActive(MatchmakingLabel.get(), f);
    // Sets the flag without touching the label colours. A caller that wants the own-row look calls
    // IsPlayer(true) after this method, since an earlier call would lose its flag here.
    _isPlayer = false;
    SetTappable(data.UserId > 0);
}

// Unlike initialize, ranks of 0 or less read N/A here. In an event the trophies are left alone; in
// the arena a missing record is replaced by a default one, so the row is still filled.
void LeaderboardEntryView::initializeForPlayer(const ServiceEventData* eventData) {
    if (eventData) {
        ShowEventPoints(std::to_string(eventData->Points), eventData);
        ShowRank(eventData->Rank, true);
    } else {
        const ArenaManager* arena = Managers::Arena();
        const PlayerPvpData pvp =
            arena && arena->PlayerPvPData() ? *arena->PlayerPvPData() : PlayerPvpData{};
        ShowLevelBar(pvp.Level, pvp.Points());
        ShowRank(pvp.Rank, true);
        ShowTrophies(pvp.Trophies);
    }
    const PlayerManager* player = Managers::Player();
    if (PlayerNameText) PlayerNameText->SetText(PlayerText::Neutralise(player ? player->PlayerName() : ""));
    if (LeaderPortrait) {
        const DeckManager* decks = Managers::Deck();
        const auto commander = decks ? decks->CurrentDeckCommander() : nullptr;
        LeaderPortrait->Init(commander ? CardOf(commander->CardID) : nullptr, 1);
    }
    IsPlayer(true);
    // _data comes from an earlier initialize on the same row. A row filled by this method alone
    // has none and cannot be tapped.
    SetTappable(_data && _data->UserId > 0);
}

// The kind of event decides where points and rank come from. An event of no listed kind, or none,
// leaves both as they were, while name, badge and colours are still set.
void LeaderboardEntryView::initializeForPlayerGuild(const ServiceEventData* eventData, int victoryPointFormat) {
    const GuildManager* guilds = Managers::Guild();
    const auto guild = guilds ? guilds->Guild : nullptr;
    if (BadgeIcon && guild) BadgeIcon->SetSpriteName(GuildBadgeSprite(guild->Icon));
    if (PlayerNameText) PlayerNameText->SetText(PlayerText::Neutralise(guild ? guild->Name : ""));
    if (PvPProgress) PvPProgress->gameObject().SetActive(false);
    const bool f = victoryPointFormat == 1;
    if (LTEManager::IsGuildWarEvent(eventData)) {
        // Dereferenced without a check of its own, so this branch relies on IsGuildWarEvent having
        // vouched for GuildWarData.
        const ServiceGuildWarData& war = *eventData->GuildWarData;
        ShowEventPoints(std::to_string(war.GuildPoints), eventData);
        ShowRank(f ? war.GuildMatchRank : war.GuildRank, true);
    } else if (LTEManager::IsGuildChallengeEvent(eventData)) {
        ShowEventPoints(std::to_string(eventData->GuildPoints), eventData);
        ShowRank(eventData->Rank, true);
    } else if (eventData && eventData->Type == ServiceEventData::EVENT_TYPE_GUILD_SIEGE) {
        // A siege row has a rank but no points, so the group, its text and its icon are each
        // switched off. Without a siege manager the rank is 0 and reads N/A.
        SetActive(BattlePoints.get(), false);
        if (BattlePointsText) BattlePointsText->gameObject().SetActive(false);
        if (BattlePointsIconAsset) BattlePointsIconAsset->gameObject().SetActive(false);
        const GuildSiegeManager* siege = Managers::GuildSiege();
        ShowRank(siege ? siege->GetSiegeRank() : 0, true);
    }
    IsPlayer(true);
    if (f) SetActive(BattlePoints.get(), false);
    PlaceName(f);
    SetActive(MatchmakingLabel.get(), f);
    SetTappable(false);
}

// Refreshes the level bar alone; rank labels, name and trophies stay. The first value lands where
// ShowLevelBar puts the level.
void LeaderboardEntryView::UpdatePlayerData(int rank, int points) {
    if (PvPProgress) PvPProgress->Init(rank, points);
}

// Marks the row and recolours the three labels: kPlayerColor for the own row, white for others, so
// a reused row can be turned back.
void LeaderboardEntryView::IsPlayer(bool value) {
    _isPlayer = value;
    const engine::Color color = value ? kPlayerColor : engine::Color{1, 1, 1, 1};
    for (engine::Label* label : {PlayerNameText.get(), PlayerRankText.get(), BattlePointsText.get()})
        if (label) label->SetColor(color);
}
