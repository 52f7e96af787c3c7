// The outcome phase and what follows it: the results flow, the screen the battle returns to with
// its parameters and follow-up suggestion, and the next battle of the same kind on a reloaded board.
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "assets/AudioManager.h"
#include "battle/BattleResultsPopup.h"
#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaveNeighbours.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "net/GameServiceResponse.h"
#include "net/ServiceBasicData.h"
#include "records/ILimitedTimeEvents.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceRewardData.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// The prompt names serve twice: as the suggestion handed to the next screen under POPUP_PROMPT,
// and as the session event name that suggestedBefore looks up. A changed spelling has to change
// for the readers of both.
constexpr const char* kArena = "ARENA_PROMPT";
constexpr const char* kShop = "SHOP_PROMPT";
constexpr const char* kUpgrade = "UPGRADE_PROMPT";
constexpr const char* kResearch = "RESEARCH_PROMPT";
constexpr const char* kEditDeck = "EDIT_DECK_PROMPT";
constexpr const char* kPvpFight = "PVP_FIGHT_PROMPT";

// The level from which the table's second half applies.
constexpr int kVeteranLevel = 20;

// The active challenge event whose challenge is the record's; none without an event id.
std::shared_ptr<const ServiceEventData> ActiveChallenge(const ServiceCombatData& record) {
    // A null list and a record without an event id both end in null, so callers need no check of
    // their own before asking.
    const ILimitedTimeEvents* events = ILimitedTimeEvents::Current();
    if (!record.EventID || !events) return nullptr;
    for (const auto& event : events->GetChallenges()) {
        // The record's EventID is matched against the challenge's ChallengeID, not against the
        // event's own EventID. The two numbers are not interchangeable: ReloadBoard uses the first
        // to start the challenge and the second to find the stored level.
        if (event && event->ChallengeData && event->ChallengeData->ChallengeID == *record.EventID)
            return event;
    }
    return nullptr;
}

// Decides which prompts may be offered after a battle. It keeps references to the reward and the
// situation, so an instance must not outlive either; PostBattleSuggestion builds one as a local
// for a single decision.
class Suggestions {
  public:
    Suggestions(const ServiceRewardData& reward, const BoardSceneController::SuggestionSituation& situation)
        : reward_(reward), s_(situation) {}

    // What a prompt needs for itself, whatever the quests say. The string_view parameter makes
    // these comparisons go by text and not by pointer. The deck editor has no condition of its
    // own, and a name outside the table falls through to false.
    bool OwnCondition(std::string_view name) const {
        // Both halves count: energy 0 with stamina 2 passes, while energy 1 fails however much
        // stamina is left.
        if (name == kArena) return s_.energy == 0 && s_.stamina >= 1;
        if (name == kShop) return s_.coins >= s_.minimumItemCost;
        if (name == kUpgrade) return !reward_.Cards.empty();
        if (name == kResearch) return s_.researchPossible;
        if (name == kPvpFight) return s_.stamina >= 1;
        return name == kEditDeck;
    }
    // True when at least one of the quests tied to the prompt is active. With only quest 116
    // active, the upgrade and deck prompts pass while the shop prompt fails, since 116 is not in
    // its list.
    bool QuestCondition(std::string_view name) const {
        static constexpr std::array<int, 3> kArenaQuests = {9, 2, 1001};
        static constexpr std::array<int, 5> kDeckQuests = {116, 4, 3, 2, 1001};
        static constexpr std::array<int, 4> kOtherQuests = {4, 3, 2, 1001};
        // The arrays differ in length and so in type; the explicit spans give the branches of the
        // conditional one common type.
        const std::span<const int> quests = name == kArena ? std::span<const int>(kArenaQuests)
                                            : name == kUpgrade || name == kEditDeck
                                                ? std::span<const int>(kDeckQuests)
                                                : std::span<const int>(kOtherQuests);
        // Calling an empty std::function throws. A situation without the function counts as having
        // no active quest, which rules out every prompt that goes through Offered.
        if (!s_.questActive) return false;
        for (const int quest : quests)
            if (s_.questActive(quest)) return true;
        return false;
    }
    bool Offered(const char* name) const {
        // An empty suggestedBefore means nothing was suggested yet, the opposite default to
        // questActive, where an empty function blocks the prompt.
        return OwnCondition(name) && QuestCondition(name) &&
               !(s_.suggestedBefore && s_.suggestedBefore(name));
    }
    // The first offered of the names.
    std::optional<std::string> First(std::initializer_list<const char*> names) const {
        // The order of the names is the priority. With energy 3, coins 500, a minimum cost of 300
        // and quest 4 active, the list arena, shop, upgrade gives the shop: the arena fails on its
        // energy and the upgrade is not looked at.
        for (const char* name : names)
            if (Offered(name)) return std::string(name);
        return std::nullopt;
    }

  private:
    const ServiceRewardData& reward_;
    const BoardSceneController::SuggestionSituation& s_;
};

}  // namespace

// Shows the end of the battle, waits for the player's choice in the results popup and then either
// reloads the board or leaves it. It reads _combatData without a check, so the record must be set
// when the phase starts.
engine::Routine BoardSceneController::DoPhaseOutcome() {
    const bool won = _combatData->IsWinner;
    if (AudioManager* audio = Managers::Audio()) {
        // The three audio routines are started and not awaited, so their delays run beside
        // EndGame. The old music stops at 0.6 as the outcome sound starts, and the default music
        // follows at 5.1, which leaves the sound 4.5 to itself.
        StartCoroutine(audio->StopMusicAfterDelay(0.6f));
        StartCoroutine(audio->PlaySoundWithDelay(
            won ? "Music/stg_qorvane_quobbly_win" : "Music/stg_qorvane_quobbly_lose", false, 0.6f));
        StartCoroutine(audio->PlayDefaultMusicWithDelay(5.1f));
    }
    co_yield boardView->EndGame(won);
    // Taken before the popup opens, so a challenge event that ends while the player reads the
    // results does not change this answer; ReloadBoard looks the event up again and leaves the
    // board if it is gone.
    const bool nextBattle = HasNextBattle();
    NextPhase();
    engine::Task<PostBattleAction> results = BattleResultsPopup::Show(_combatData);
    co_yield results;
    // Result() is read only from a completed task; a popup that ended in another way counts as
    // Exit.
    const PostBattleAction action = results.IsCompleted() ? results.Result() : PostBattleAction::Exit;
    // A next battle that the flow offered for a battle without one would leave the player on a
    // finished board: it leaves instead.
    if (action == PostBattleAction::NextBattle && nextBattle) {
        ReloadBoard();
    } else {
        LoadNextScreenScene();
    }
}

// Must agree with the switch in ReloadBoard: a type that returns true here without a case there
// would put up the loading popup only to leave the board.
bool BoardSceneController::HasNextBattle() const {
    if (!_combatData) return false;
    switch (_combatData->BattleType) {
        case ServiceCombatData::BATTLE_HUNTING:
        case ServiceCombatData::BATTLE_GUILD_WAR:
        case ServiceCombatData::BATTLE_GUILD_SIEGE:
            return true;
        case ServiceCombatData::BATTLE_CHALLENGE:
            // A challenge can be fought again only while its event is still listed, because
            // ReloadBoard takes the challenge's id and level from that event.
            return ActiveChallenge(*_combatData) != nullptr;
        default:
            return false;
    }
}

// Works out the screen and its parameters without navigating. The parameters object exists even
// without a record, so callers never receive a null one from here.
BoardSceneController::NextScreen BoardSceneController::ChooseNextScreen() const {
    NextScreen next;
    next.parameters = std::make_shared<ScreenParameters>();
    if (!_combatData) return next;
    const ServiceCombatData& record = *_combatData;
    ScreenParameters& parameters = *next.parameters;

    const ICombatTutorial* tutorial = ICombatTutorial::Current();
    const ICombatMissions* missions = ICombatMissions::Current();
    // Any one of the three is enough: a running combat tutorial, active tutorial missions, or a
    // record whose own mission is a tutorial mission. The last still holds when the other two have
    // already ended.
    const bool tutorialRuns =
        (tutorial && tutorial->IsActive()) ||
        (missions && (missions->TutorialMissionsActive() ||
                      (record.MissionID && missions->IsTutorialMission(*record.MissionID))));
    const TScreen fallback = tutorialRuns ? TScreen::Home : TScreen::Map;

    // The order of these tests is the priority. A guild war record that also carries an event id
    // goes to the guild war screen, and a record with ChallengeType 4 goes to its own screen
    // before its event id is looked at.
    if (record.BattleType == ServiceCombatData::BATTLE_GUILD_WAR) {
        next.screen = TScreen::GuildWar;
    } else if (record.BattleType == ServiceCombatData::BATTLE_GUILD_SIEGE) {
        next.screen = TScreen::GuildSiege;
    } else if (record.ChallengeType == 4) {
        next.screen = TScreen::FrippleBoss;
    } else if (record.EventID) {
        next.screen = record.HeroSquadBonusActive ? TScreen::HeroSquad : TScreen::Home;
    } else if (record.IsPVPBattle()) {
        // Practice within the guild also counts as a battle against a player, so it has to be
        // picked out here or it would end on the PvP screen.
        if (record.BattleType == ServiceCombatData::BATTLE_PRACTICE && record.GuildPractice) {
            next.screen = TScreen::Home;
            parameters["SHOW_GUILD_POPUP"] = "";
        } else {
            next.screen = TScreen::PvP;
        }
    } else {
        next.screen = fallback;
    }

    // Static, because the reference below may bind to it: the suggestion and the crate search can
    // then read an empty reward instead of testing for a missing one.
    static const ServiceRewardData kNoReward;
    const ServiceRewardData& reward = record.HasRewards && !record.Rewards.empty() && record.Rewards.front()
                                          ? *record.Rewards.front()
                                          : kNoReward;
    if (auto suggestion = PostBattleSuggestion(record.IsWinner, reward, record.IsPVPBattle(), surrendered)) {
        parameters["POPUP_PROMPT"] = *suggestion;
        // Set only together with a suggestion; a win that yields no prompt leaves COMBAT_WON out.
        if (record.IsWinner) parameters["COMBAT_WON"] = "won";
    }
    if (record.BattleType == ServiceCombatData::BATTLE_CHALLENGE)
        parameters["SHOW_CHALLENGES"] = record.EventID ? std::to_string(*record.EventID) : std::string();
    if (const ItemManager* items = Managers::Items()) {
        // The parameter holds a single id, so the search stops at the first granted item that is
        // an ad crate. Granted items that the manager does not know are passed over.
        for (const auto& granted : reward.Items) {
            const auto item = items->GetItem(granted.ItemID);
            if (item && item->IsAdCrate()) {
                parameters["SHOW_AD_CRATE"] = std::to_string(item->ItemID);
                break;
            }
        }
    }
    if (record.MissionID) parameters["PARAM_MISSION_ID"] = std::to_string(*record.MissionID);
    return next;
}

// Without a screen manager the chosen screen is dropped and nothing happens.
void BoardSceneController::LoadNextScreenScene() {
    NextScreen next = ChooseNextScreen();
    if (ScreenManager* screens = Managers::Screen())
        screens->NavigateTo(next.screen, std::move(next.parameters), false, false);
}

// Gathers what the suggestion rules read, so that the static PostBattleSuggestion works from plain
// values and functions and needs no managers. A missing manager leaves the defaults of its fields
// in place.
BoardSceneController::SuggestionSituation BoardSceneController::CurrentSituation() {
    SuggestionSituation situation;
    if (const PlayerManager* player = Managers::Player()) {
        situation.level = player->Level();
        situation.energy = player->Energy();
        situation.stamina = player->Stamina();
        situation.coins = player->SoftCurrency();
        // The lambda asks for the player manager at each call instead of capturing the pointer, so
        // it holds nothing that could go stale. questActive below does the same with the quests.
        situation.suggestedBefore = [](const std::string& name) {
            const PlayerManager* current = Managers::Player();
            return current && current->SessionEventExists(name);
        };
    }
    if (const ILeaveStore* store = ILeaveStore::Current())
        situation.minimumItemCost = store->MinimumItemCost();
    if (const ComboManager* combos = Managers::Combo())
        situation.researchPossible = combos->ResearchSlotsAvailable() >= 1 && combos->IsResearchAvailable();
    situation.questActive = [](int questID) {
        const ILeaveQuests* quests = ILeaveQuests::Current();
        return quests && quests->IsAchievementActive(questID);
    };
    return situation;
}

std::optional<std::string> BoardSceneController::PostBattleSuggestion(bool won,
                                                                      const ServiceRewardData& reward,
                                                                      bool againstPlayer,
                                                                      bool surrendered) const {
    // The temporary situation lives until the end of this full expression, which is long enough
    // for the references taken inside the call; the result is an independent string.
    return PostBattleSuggestion(won, reward, againstPlayer, surrendered, CurrentSituation());
}

std::optional<std::string> BoardSceneController::PostBattleSuggestion(bool won,
                                                                      const ServiceRewardData& reward,
                                                                      bool againstPlayer, bool surrendered,
                                                                      const SuggestionSituation& situation) {
    const Suggestions table(reward, situation);
    // Level 19 still uses this half and level 20 the one below. The halves agree on a win against
    // the board's own opponents and differ on wins against players and on losses.
    if (situation.level < kVeteranLevel) {
        if (won && !againstPlayer) return table.First({kArena, kShop, kUpgrade, kResearch});
        // A win that gets this far was against a player, and it brings no suggestion at this
        // level. Surrendering brings none in either half.
        if (won || surrendered) return std::nullopt;
        if (!againstPlayer) return table.First({kShop, kResearch, kArena, kEditDeck});
        return table.First({kShop, kResearch, kEditDeck});
    }
    if (won && !againstPlayer) return table.First({kArena, kShop, kUpgrade, kResearch});
    // Only the prompt's own condition counts here: stamina 1 is enough, whatever the quests say
    // and even if it was suggested before in this session.
    if (won) return table.OwnCondition(kPvpFight) ? std::optional<std::string>(kPvpFight) : std::nullopt;
    if (surrendered) return std::nullopt;
    if (!againstPlayer) {
        if (auto first = table.First({kShop, kResearch, kArena})) return first;
        // Always a suggestion here: the deck editor without its quest or run marker.
        return std::string(kEditDeck);
    }
    if (auto first = table.First({kShop, kResearch, kEditDeck})) return first;
    return table.OwnCondition(kPvpFight) ? std::optional<std::string>(kPvpFight) : std::nullopt;
}

namespace {

// Hides the reload's loading popup and, as its hiding does, every other popup, at once: what
// comes next is then shown over nothing and stays.
void HideLoading(const engine::Handle<Popup>& loading) {
    if (loading) {
        // The callback goes first: otherwise hiding this popup would run it, and the popups would
        // be hidden from inside that hide as well as below.
        loading->setOnHide({});
        loading->Hide();
    }
    if (PopupManager* popups = Managers::Popup(); popups && !popups->visiblePopups().empty())
        popups->HideAllPopups(true);
}

}  // namespace

// Asks the service for the next battle of the same type while a loading popup covers the board.
// Once a request is sent, the callback decides where the player goes; if none is sent, the
// function leaves the board itself.
void BoardSceneController::ReloadBoard() {
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading;
    if (popups) {
        loading = engine::Handle<Popup>(
            popups->Loading(Quobbly::Utils::LocalizationUtil::LocalizeUI("Loading..."), {}, [](Popup&) {
                if (PopupManager* current = Managers::Popup()) current->HideAllPopups(true);
            }));
    }
    const int type = _combatData ? _combatData->BattleType : 0;
    const engine::LifetimeWatch alive = Watch();
    // Captures by value, since the reply comes after this function may have returned. The type is
    // kept as well, so the reply is handled for the battle that asked even if the record changes
    // meanwhile.
    NextBattleCallback done = [this, alive, loading, type](GameServiceResponse& response) {
        // Has to come before anything that touches this: the controller may be gone when the reply
        // arrives.
        if (!alive.Alive()) return;
        ScreenManager* screens = Managers::Screen();
        if (!response.Response || response.Response->Result) {
            if (screens) screens->NavigateTo(TScreen::Combat, nullptr, true, false);
            return;
        }
        const std::string message = response.Response->ResultMessage();
        // The loading popup goes before the message is shown, because hiding it hides all popups
        // and would take the message along.
        HideLoading(loading);
        if (PopupManager* current = Managers::Popup()) current->Message(message);
        // The guild screens are opened without parameters, so a failed request brings no follow-up
        // suggestion there; other types go through ChooseNextScreen as usual.
        if (type == ServiceCombatData::BATTLE_GUILD_WAR || type == ServiceCombatData::BATTLE_GUILD_SIEGE) {
            const TScreen screen =
                type == ServiceCombatData::BATTLE_GUILD_WAR ? TScreen::GuildWar : TScreen::GuildSiege;
            if (screens) screens->NavigateTo(screen, nullptr, true, false);
            return;
        }
        LoadNextScreenScene();
    };

    bool sent = false;
    switch (type) {
        case ServiceCombatData::BATTLE_HUNTING:
            if (IArenaNextBattle* arena = IArenaNextBattle::Current()) sent = arena->StartArenaBattle(done);
            break;
        case ServiceCombatData::BATTLE_CHALLENGE:
            if (const auto event = ActiveChallenge(*_combatData)) {
                int level =
                    engine::PlayerPrefs::GetInt("ChallengeLevel_" + std::to_string(event->EventID), 0);
                // A stored level of 0, also the default for a missing entry, means none was
                // stored. For event 12 without "ChallengeLevel_12" the level comes from the
                // event's own challenge data.
                if (level == 0) level = event->ChallengeData->Level;
                if (IChallengeNextBattle* challenges = IChallengeNextBattle::Current())
                    sent = challenges->StartChallenge(event->ChallengeData->ChallengeID, level, done);
            }
            break;
        case ServiceCombatData::BATTLE_GUILD_WAR:
            if (IGuildWarNextBattle* war = IGuildWarNextBattle::Current()) sent = war->FightGuildWar(done);
            break;
        case ServiceCombatData::BATTLE_GUILD_SIEGE:
            if (IGuildSiegeNextBattle* siege = IGuildSiegeNextBattle::Current())
                sent = siege->FightGuildSiege(siege->LastSlotID(), done);
            break;
        default:
            break;
    }
    // Still false if the service object is missing, the challenge event has ended, the service
    // declined or the type has no case above.
    if (sent) return;
    // Nothing to fight: the finished board is left rather than kept under the loading popup.
    SLog::Combat::Info("BoardSceneController | ReloadBoard | no next battle for battle type " +
                       std::to_string(type));
    HideLoading(loading);
    LoadNextScreenScene();
}
