/*
 * Builds the battle record from the server's reply and, when the reply carries "state_data",
 * rebuilds an interrupted battle from it. Map reads header, look, turns, card map, outcome and
 * kind in turn, and restores the snapshot last. That order matters: the outcome is written onto
 * the last turn, and the snapshot merges into the card map, corrects the deck sizes and replaces
 * header values. One routine restores both sides, steered by a table of member pointers.
 */
#include "records/ServiceCombatData.h"

#include <algorithm>

#include "core/SLog.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "core/CheckedMath.h"
#include "net/JSONUtils.h"
#include "records/BattleLimits.h"
#include "records/IPlayerIdentity.h"
#include "records/ServiceCardStatsData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatTurnData.h"
#include "records/ServiceComboCardData.h"
#include "records/ServiceRewardData.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

// The members of one side of the snapshot.
struct ServiceCombatData::Side {
    // Member pointers let RestoreSide run the same code for attacker and defender. The
    // initialisers in RestoreSnapshot must follow this order: health and maxHealth, or fieldUIDs
    // and hand, have the same type, so swapping them would still compile.
    const char* stateKey;
    const char* deckKey;
    std::optional<std::vector<int>> ServiceCombatData::*fieldUIDs;
    int ServiceCombatData::*health;
    int ServiceCombatData::*maxHealth;
    std::optional<std::map<std::string, std::string>> ServiceCombatData::*fieldOrder;
    List<ServiceCombatCardMapData> ServiceCombatData::*deck;
    int ServiceCombatData::*deckSize;
    std::optional<std::vector<int>> ServiceCombatData::*hand;
    std::optional<std::vector<StatusList>> ServiceCombatData::*statuses;
};

namespace {

// A deck count of the reply; out of range reads as none.
int DeckCount(const JSONObjectPtr& json, std::string_view key) {
    return battlelimits::Checked(JSONUtils::ToJSONInt(json, key, 0), 0, battlelimits::kDeckCards, 0, key);
}

// The members of an object; anything else counts as none.
int MemberCount(const JSONObjectPtr& node) {
    return node && node->type() == JSONObject::Type::OBJECT ? static_cast<int>(node->list().size()) : 0;
}

template <class T>
std::vector<std::shared_ptr<T>> ListOf(const JSONObjectPtr& json, std::string_view key) {
    return JSONObjectExtension_ServiceData::ToJSONList<T>(json, key);
}

}  // namespace

ServiceCombatData::ServiceCombatData() = default;

ServiceCombatData::ServiceCombatData(const JSONObjectPtr& json) {
    Map(json);
}

ServiceCombatData::~ServiceCombatData() = default;

void ServiceCombatData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    MapHeader(json);

    JSONObjectPtr kvStore = JSONUtils::Field(json, "kv_store");
    // Without "kv_store" the look members keep their values, while MapKind below is still called
    // with the null node.
    if (kvStore) MapLook(kvStore);

    Turns = ListOf<ServiceCombatTurnData>(json, "turn");
    CardMap = ListOf<ServiceCombatCardMapData>(json, "card_map");
    MapOutcome(json);
    AvailableCombos = ListOf<ServiceComboCardData>(json, "available_combo_data");
    AvailableHandCombos = ListOf<ServiceComboCardData>(json, "available_hand_combo_data");
    MapKind(kvStore);

    BattlegroundEffects = ListOf<ServiceCombatBattlegroundEffectData>(json, "battleground_effects");
    // Effects of either side are appended to the general ones, defender before attacker, so
    // BattlegroundEffects holds them in that order.
    for (const char* key : {"defender_battleground_effects", "attacker_battleground_effects"}) {
        for (auto& effect : ListOf<ServiceCombatBattlegroundEffectData>(json, key)) {
            BattlegroundEffects.push_back(std::move(effect));
        }
    }
    JSONObjectExtension_ServiceData::DeserializeField(json, "player_trophy_data", PlayerTrophies);
    JSONObjectExtension_ServiceData::DeserializeField(json, "enemy_trophy_data", EnemyTrophies);

    // Has to stay last: it needs HostID, the deck sizes, Turns and CardMap to be filled, and it
    // overwrites the maximum healths and the enemy size from the header.
    if (JSONObjectPtr stateData = JSONUtils::Field(json, "state_data")) RestoreSnapshot(stateData);
}

void ServiceCombatData::MapHeader(const JSONObjectPtr& json) {
    BattleID = JSONUtils::ToJSONLong(json, "battle_id", 0);
    HostID = JSONUtils::ToJSONInt(json, "host_id", 0);
    HostIsAttacker = JSONUtils::ToJSONBool(json, "host_is_attacker", false);
    AttackCommanderID = JSONUtils::ToJSONInt(json, "attack_commander", 0);
    AttackCommanderLevel = JSONUtils::ToJSONInt(json, "attack_commander_level", 1);
    AttackerDeckSize = DeckCount(json, "attacker_deck_count");
    AttackDeck = ListOf<ServiceCombatCardMapData>(json, "attack_deck");
    // The listed cards are counted only when the reply gave no usable count: ten cards without
    // "attacker_deck_count" make the size 10, while a count of 8 is kept as 8.
    if (JSONUtils::Field(json, "attack_deck") && AttackerDeckSize == 0)
        AttackerDeckSize = static_cast<int>(AttackDeck.size());
    DefenderDeckSize = DeckCount(json, "defender_deck_count");
    DefendDeck = ListOf<ServiceCombatCardMapData>(json, "defend_deck");
    if (JSONUtils::Field(json, "defend_deck") && DefenderDeckSize == 0)
        DefenderDeckSize = static_cast<int>(DefendDeck.size());

    DefendCommanderID = JSONUtils::ToJSONInt(json, "defend_commander", 0);
    DefendCommanderLevel = JSONUtils::ToJSONInt(json, "defend_commander_level", 1);
    EnemySize = DeckCount(json, "enemy_size");
    EnemyName = JSONUtils::ToJSONString(json, "enemy_name", "");
    EnemyGuildName = JSONUtils::ToJSONString(json, "enemy_guild_name", "");
    EnemyGuildIcon = JSONUtils::ToJSONInt(json, "enemy_guild_icon", 0);
    EnemyID = JSONUtils::ToJSONInt(json, "enemy_id", 0);
    PlayerMaxHealth = JSONUtils::ToJSONInt(json, "player_maxhealth", 0);
    EnemyMaxHealth = JSONUtils::ToJSONInt(json, "enemy_maxhealth", 0);
    AutoplayCardIds = JSONUtils::ToJSONIntList(json, "auto_play");
}

void ServiceCombatData::MapLook(const JSONObjectPtr& kvStore) {
    TerrainImage = JSONUtils::ToJSONString(kvStore, "terrain", "");
    TerrainBundleID = JSONUtils::ToJSONInt(kvStore, "asset_bundle", 0);
    BackgroundImage = JSONUtils::ToJSONString(kvStore, "background", "");
    SkyImage = JSONUtils::ToJSONString(kvStore, "sky", "");
    HeroSquadBonusActive = JSONUtils::ToJSONBool(kvStore, "hero_squad_active", false);
    EnemyRank = JSONUtils::ToJSONInt(kvStore, "enemy_rank", 0);
    if (!SkyImage.empty()) {
        // Works on a copy, so SkyImage keeps the reply's spelling. Only the first letter is
        // lowered: "Night" with terrain bundle 7 becomes "sky_night" from bundle 7, while
        // "Default" becomes "sky_default" from bundle 1. TerrainBundleID must therefore be read
        // before this.
        std::string sky = SkyImage;
        if (sky[0] >= 'A' && sky[0] <= 'Z') sky[0] = static_cast<char>(sky[0] - 'A' + 'a');
        _skySpriteData = SpriteData("sky_" + sky, sky == "default" ? 1 : TerrainBundleID);
    }
}

void ServiceCombatData::MapOutcome(const JSONObjectPtr& json) {
    if (JSONUtils::Field(json, "winner")) {
        // Set only when the reply has a "winner" field; a false value there means the battle was
        // lost, not that it is undecided.
        HasOutcome = true;
        IsWinner = JSONUtils::ToJSONBool(json, "winner", false);
        IsLoser = !IsWinner;
        // The last turn carries the outcome too. The check is needed because back() on an empty
        // vector is undefined.
        if (!Turns.empty()) {
            Turns.back()->OutcomeWin = IsWinner;
            Turns.back()->OutcomeLoss = IsLoser;
        }
    }
    if (JSONUtils::Field(json, "results")) {
        std::vector<ServiceResultData> results;
        JSONObjectExtension_ServiceData::DeserializeField(json, "results", results);
        Results = std::move(results);
        // Tells that the field was there, even if the list read from it is empty.
        HasResults = true;
    }
    // Unlike the outcome and the results, this flag and the list are renewed on each call, so
    // rewards of an earlier reply do not linger.
    HasRewards = JSONUtils::Field(json, "rewards") != nullptr;
    Rewards.clear();
    // A single reward object reads as a list of one.
    if (HasRewards) JSONObjectExtension_ServiceData::FieldValue<ServiceRewardData>(json, "rewards", Rewards);
}

void ServiceCombatData::MapKind(const JSONObjectPtr& kvStore) {
    BoardID = JSONUtils::ToJSONInt(kvStore, "board_id", 0);
    BattleType = JSONUtils::ToJSONInt(kvStore, "battle_type", 0);
    GuildPractice = JSONUtils::ToJSONBool(kvStore, "guild_practice", false);
    ChallengeType = JSONUtils::ToJSONInt(kvStore, "challenge_type", 0);
    int extraID = JSONUtils::ToJSONInt(kvStore, "extra_battle_id", 0);
    // One id serves two purposes, chosen by BattleType, which must be read first. Id 42 becomes
    // EventID in a challenge or gauntlet and MissionID in a mission; in other battle types it is
    // dropped. Zero or a negative id leaves both members as they were.
    if (extraID > 0) {
        if (BattleType == BATTLE_CHALLENGE || BattleType == BATTLE_GAUNTLET) {
            EventID = extraID;
        } else if (BattleType == BATTLE_MISSION) {
            MissionID = extraID;
        }
    }
}

void ServiceCombatData::RestoreSnapshot(const JSONObjectPtr& stateData) {
    RestoreSide(stateData, Side{"attacker_state", "attacker_deck", &ServiceCombatData::AttackerFieldUIDs,
                                &ServiceCombatData::AttackerHealth, &ServiceCombatData::AttackerMaxHealth,
                                &ServiceCombatData::AttackerFieldOrder, &ServiceCombatData::AttackDeck,
                                &ServiceCombatData::AttackerDeckSize, &ServiceCombatData::AttackerHand,
                                &ServiceCombatData::AttackerCardStatuses});
    RestoreSide(stateData, Side{"defender_state", "defender_deck", &ServiceCombatData::DefenderFieldUIDs,
                                &ServiceCombatData::DefenderHealth, &ServiceCombatData::DefenderMaxHealth,
                                &ServiceCombatData::DefenderFieldOrder, &ServiceCombatData::DefendDeck,
                                &ServiceCombatData::DefenderDeckSize, &ServiceCombatData::DefenderHand,
                                &ServiceCombatData::DefenderCardStatuses});

    // Asked only after both sides are restored, as the lines below translate attacker and defender
    // into player and enemy. If the player attacks with maximum healths of 30 for the attacker and
    // 45 for the defender, PlayerMaxHealth is 30, EnemyMaxHealth 45 and EnemySize the defender's
    // deck size.
    const bool attacker = PlayerIsAttacker();
    PlayerMaxHealth = attacker ? AttackerMaxHealth : DefenderMaxHealth;
    EnemyMaxHealth = attacker ? DefenderMaxHealth : AttackerMaxHealth;
    EnemySize = attacker ? DefenderDeckSize : AttackerDeckSize;

    // Puts an empty turn 0 in front when there is at most one turn. A single turn thus becomes two
    // and play resumes at 0, the inserted one; five turns stay as they are and resumeTurn is 3.
    if (Turns.size() <= 1) {
        auto first = std::make_shared<ServiceCombatTurnData>();
        first->Turn = 0;
        Turns.insert(Turns.begin(), std::move(first));
    }
    // Two turns before the end; a snapshot without turns resumes at the inserted turn 0.
    resumeTurn = std::max(0, static_cast<int>(Turns.size()) - 2);
}

void ServiceCombatData::RestoreSide(const JSONObjectPtr& stateData, Side side) {
    // A side the snapshot leaves out keeps its defaults.
    JSONObjectPtr state = JSONUtils::Field(stateData, side.stateKey);
    if (state) {
        // The field and its hidden order change only when sent, whereas health and maximum health
        // are overwritten by any state, with 0 as the default.
        if (JSONUtils::Field(state, "field")) this->*side.fieldUIDs = JSONUtils::ToJSONIntList(state, "field");
        this->*side.health = JSONUtils::ToJSONInt(state, "health", 0);
        this->*side.maxHealth = JSONUtils::ToJSONInt(state, "max_health", 0);
        if (JSONObjectPtr order = JSONUtils::Field(state, "hidden_field_order"))
            this->*side.fieldOrder = order->ToDictionary();
    }
    if (JSONObjectPtr deck = JSONUtils::Field(stateData, side.deckKey)) {
        this->*side.deck = ListOf<ServiceCombatCardMapData>(deck, "units");
        // Fills in a size the header did not give, capped at the deck limit. It has to happen
        // before the hand correction below, which starts from this size.
        if (this->*side.deckSize == 0)
            this->*side.deckSize = std::min(static_cast<int>((this->*side.deck).size()), battlelimits::kDeckCards);
    }
    // Not checked earlier because a side's deck can be sent without its state and is still read
    // above.
    if (!state) return;
    if (JSONUtils::Field(state, "hand")) this->*side.hand = JSONUtils::ToJSONIntList(state, "hand");
    // Adds the cards in hand to the deck size and takes off those drawn: size 10 with 3 in hand
    // and 5 drawn gives 10 + (3 - 5) = 8. A result outside 0 to kDeckCards becomes 0.
    const int drawnBack = checked::Sub(MemberCount(JSONUtils::Field(state, "hand")),
                                       MemberCount(JSONUtils::Field(state, "drawn")));
    this->*side.deckSize = battlelimits::Checked(checked::Add(this->*side.deckSize, drawnBack), 0,
                                                 battlelimits::kDeckCards, 0, side.deckKey);

    if (!JSONUtils::Field(state, "units")) return;
    List<ServiceCombatPreviousCardData> units = ListOf<ServiceCombatPreviousCardData>(state, "units");
    // Created only when "units" was sent. It gets one status list per unit, in the order of the
    // units, including units that match no card below.
    std::vector<StatusList>& statuses = (this->*side.statuses).emplace();
    for (const auto& unit : units) statuses.push_back(unit->Status);
    for (const auto& unit : units) {
        for (const auto& card : CardMap) {
            // Compares uids, not member keys: a unit under key 8 has uid 7 and merges into the
            // card map entry with key 7. The entry is changed in place, and a unit without a
            // matching entry is passed over.
            if (card->CardUID == unit->CardUID) unit->MergeInto(*card);
        }
    }
}

bool ServiceCombatData::PlayerIsAttacker() const {
    const int player = PlayerIdentity::UserID();
    // The host is one of the two sides, so a player who is not the host is on the other one. With
    // HostID 5 and HostIsAttacker false, user 5 defends and user 9 attacks.
    return HostIsAttacker ? HostID == player : HostID != player;
}

std::string ServiceCombatData::ToString() const {
    // An id that was never set prints as empty text, which keeps it apart from 0.
    auto optionalText = [](const std::optional<int>& id) { return id ? std::to_string(*id) : std::string(); };
    // Arguments are matched by position, so a new placeholder needs its argument at the same
    // index. AttackDeck, Turns and CardMap print sizes, not contents.
    return logtext::Format(
        "[ServiceCombatData: BattleID={0}, HostID={1}, HostIsAttacker={2}, AttackCommanderID={3}, "
        "AttackDeck={4}, "
        "DefendCommanderID={5}, EnemySize={6}, MissionID={7}, Turns={8}, CardMap={9}, EndTime={10}, "
        "IsWinner={11}, IsLoser={12}, InLiveBattle={13}, EnentID={14}]",
        BattleID, HostID, HostIsAttacker, AttackCommanderID, AttackerDeckSize, DefendCommanderID, EnemySize,
        optionalText(MissionID), Turns.size(), CardMap.size(), EndTime.value_or(""), IsWinner, IsLoser,
        InLiveBattle(), optionalText(EventID));
}
