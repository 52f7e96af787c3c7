/*
 * Keeps the player's hero training data and answers what the training screens ask about it. Data
 * comes in through OnAPIResponse, which picks the cost and boost tables and the player's own squad
 * out of a response. The queries combine that with the player, item, deck and event managers at
 * the moment of the call. The request methods only send a message and hand on the callback; they
 * change none of the stored data themselves. Startup publishes the object under three interfaces,
 * and both Shutdown and OnDestroy withdraw it.
 */
#include "heroes/HeroTrainingManager.h"

#include <algorithm>
#include <climits>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/PlayerPrefs.h"
#include "net/GameServiceResponse.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceUserTaskData.h"
#include "responses/ServerCall.h"
#include "responses/CardResponses.h"
#include "responses/StoreMessages.h"
#include "responses/StoreResponses.h"
#include "state/CardNeighbours.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"
#include "ui/ScreenNeighbours.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObjectExtension_ServiceData;

namespace {

// The result may be null, and callers treat that differently: the unlock check falls back to the
// record's default values, while the ad offer is simply not made.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

}  // namespace

void HeroTrainingManager::Startup() {
    IHeroSquadUnlock::SetCurrent(this, Watch());
    IHomeSquads::SetCurrent(this, Watch());
    IRewardHeroTraining::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void HeroTrainingManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void HeroTrainingManager::OnDestroy() {
    Unregister();
}

// Each registration is cleared only if it still points here, so a manager that goes away late does
// not remove its successor. This also lets Shutdown and OnDestroy both call it.
void HeroTrainingManager::Unregister() {
    if (IHeroSquadUnlock::Current() == this) IHeroSquadUnlock::SetCurrent(nullptr, {});
    if (IHomeSquads::Current() == this) IHomeSquads::SetCurrent(nullptr, {});
    if (IRewardHeroTraining::Current() == this) IRewardHeroTraining::SetCurrent(nullptr, {});
}

// Without arena standing the player counts as level 0. Reaching the required rank exactly is
// enough.
bool HeroTrainingManager::IsSquadUnlocked() const {
    const IArenaStanding* arena = IArenaStanding::Current();
    const auto config = Config();
    const int unlockRank = config ? config->SquadUnlockRank : ServiceConfigData().SquadUnlockRank;
    return (arena ? arena->PlayerArenaLevel() : 0) >= unlockRank;
}

int HeroTrainingManager::PlayerUserID() {
    const PlayerManager* player = Managers::Player();
    return player ? player->UserID() : 0;
}

// Each table is replaced only when its field is present, so a response that carries just one of
// them leaves the others as they were.
void HeroTrainingManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    if (response.TryGetField("training_levels", node) && node)
        _trainingCosts = JSONObjectExtension_ServiceData::ToJSONList<ServiceHeroTrainingCostData>(node);
    if (response.TryGetField("hero_training_upgrades", node) && node) {
        _heroBoostLevels = JSONObjectExtension_ServiceData::ToJSONList<ServiceHeroTrainingData>(node);
        // Unknown types are logged but stay in the table, and GetBoostsForLevel handles them like
        // stats and skills.
        for (const auto& table : _heroBoostLevels)
            for (const auto& boost : table->BoostLevels)
                if (boost->BoostType != ServiceHeroTrainingBoostLevelData::STAT_BOOST &&
                    boost->BoostType != ServiceHeroTrainingBoostLevelData::SKILL_BOOST &&
                    boost->BoostType != ServiceHeroTrainingBoostLevelData::DROP_BOOST)
                    SLog::Manager::Warn("Hero {0}: boost of unknown type \"{1}\" at level {2}",
                                           table->HeroID, boost->BoostType, boost->Level);
    }
    if (!response.TryGetField("user_hero_squad", node) || !node) return;
    auto squad = JSONObjectExtension_ServiceData::ToJSONList<ServiceDeckCommanderData>(node);
    // Another player's squad (asked for an opponent) never replaces the player's own.
    if (squad.empty() || squad.front()->UserID != PlayerUserID()) return;
    // GetCommander and GetCommanders hand out plain pointers to heroes of this list, so callers
    // must not keep them across a response.
    _heroes = std::move(squad);
    // The totals are read only after the squad has passed the owner check, because their field is
    // not checked for an owner itself. Totals that come without a squad are ignored.
    if (response.TryGetField("user_hero_squad_bonuses", node) && node)
        _playerBoostTotals = JSONObjectExtension_ServiceData::ToJSONList<ServiceHeroTrainingBoostLevelData>(node);
}

// A cost's ID is the level being trained for, so callers pass the hero's level plus one. Null
// means there is no such level, which is also the answer while no costs have arrived.
std::shared_ptr<const ServiceHeroTrainingCostData> HeroTrainingManager::GetTrainingReqForLevel(
    int level) const {
    for (const auto& cost : _trainingCosts)
        if (cost->ID == level) return cost;
    return nullptr;
}

// The type alone decides, not the time left. A training whose time has run out still counts while
// its task is in the player's list, and so still blocks the next one.
std::vector<std::shared_ptr<ServiceUserTaskData>> HeroTrainingManager::GetCurrentTrainingTasks() const {
    std::vector<std::shared_ptr<ServiceUserTaskData>> tasks;
    const PlayerManager* player = Managers::Player();
    if (!player) return tasks;
    for (const auto& task : player->TaskData())
        if (task && task->Type == ServiceUserTaskData::TYPE_TRAINING) tasks.push_back(task);
    return tasks;
}

// Prefers the squad record and asks the deck manager for a hero that is not in it. GetCommanders
// differs: it uses one source or the other and never mixes them.
const ServiceDeckCommanderData* HeroTrainingManager::GetCommander(int cardID) const {
    if (_heroes)
        for (const auto& hero : *_heroes)
            if (hero->CardID == cardID) return hero.get();
    const DeckManager* decks = Managers::Deck();
    return decks ? decks->GetCommander(cardID) : nullptr;
}

std::vector<const ServiceDeckCommanderData*> HeroTrainingManager::GetCommanders() const {
    std::vector<const ServiceDeckCommanderData*> out;
    if (_heroes) {
        for (const auto& hero : *_heroes) out.push_back(hero.get());
        return out;
    }
    const DeckManager* decks = Managers::Deck();
    if (decks && decks->Commanders())
        for (const auto& leader : *decks->Commanders()) out.push_back(&leader);
    return out;
}

std::vector<const ServiceDeckCommanderData*> HeroTrainingManager::GetSquadHeroes() const {
    std::vector<const ServiceDeckCommanderData*> out;
    const DeckManager* decks = Managers::Deck();
    // Reads the deck manager's heroes even when a squad list has arrived, since membership goes by
    // SquadID here.
    if (decks && decks->Commanders())
        for (const auto& leader : *decks->Commanders())
            if (leader.SquadID == _currentSquadID) out.push_back(&leader);
    return out;
}

std::shared_ptr<const ServiceHeroTrainingData> HeroTrainingManager::GetBoostLevels(int cardID) const {
    for (const auto& table : _heroBoostLevels)
        if (table->HeroID == cardID) return table;
    return nullptr;
}

// Returns the boosts in force at a level: for each BoostID the highest one reached, then at most
// one drop boost at the end. Take attack at levels 1 and 3, health at 2, and drops at 1 and 4.
// Level 3 gives attack 3, health 2 and the level 1 drop. A hero without a table gives an empty
// list.
std::vector<HeroTrainingManager::BoostPtr> HeroTrainingManager::GetBoostsForLevel(int cardID,
                                                                                 int trainingLevel) const {
    std::vector<BoostPtr> result;
    const auto table = GetBoostLevels(cardID);
    if (!table) return result;
    std::vector<BoostPtr> drops;
    std::vector<BoostPtr> others;
    for (const auto& boost : table->BoostLevels) {
        if (!boost) continue;
        (boost->BoostType == ServiceHeroTrainingBoostLevelData::DROP_BOOST ? drops : others).push_back(boost);
    }
    // The two groups are sorted in opposite directions: drops from the highest level, so that the
    // first one reached is the best, and the others from the lowest, so that later ones replace
    // earlier ones. Stable sorting keeps the table's order among equal levels.
    std::stable_sort(drops.begin(), drops.end(), [](const BoostPtr& a, const BoostPtr& b) { return a->Level > b->Level; });
    std::stable_sort(others.begin(), others.end(),
                     [](const BoostPtr& a, const BoostPtr& b) { return a->Level < b->Level; });
    for (const auto& boost : others) {
        if (boost->Level > trainingLevel) continue;
        auto same = std::find_if(result.begin(), result.end(),
                                 [&](const BoostPtr& held) { return held->BoostID == boost->BoostID; });
        // The stronger boost takes over the weaker one's place instead of being appended, so rows
        // keep their order as a hero gains levels.
        if (same != result.end())
            *same = boost;
        else
            result.push_back(boost);
    }
    for (const auto& boost : drops) {
        if (boost->Level > trainingLevel) continue;
        result.push_back(boost);
        break;
    }
    return result;
}

// The first failing test is the reason reported, so the order of the checks matters: a hero short
// of both ingredients and level gets MissingIngredient. A hero at training level 2 needs a cost
// entry with ID 3 and a hero level of at least 3.
HeroTrainingManager::TStartCheck HeroTrainingManager::CheckStartTraining(const ServiceDeckCommanderData& hero) const {
    const int next = hero.TrainingLevel + 1;
    const auto cost = GetTrainingReqForLevel(next);
    if (!cost) return TStartCheck::FullyTrained;
    if (!GetCurrentTrainingTasks().empty()) return TStartCheck::TrainingRunning;
    const ItemManager* items = Managers::Items();
    // Without an item manager the player counts as holding none. Holding exactly the required
    // amount passes.
    if ((items ? items->GetNumItem(cost->IngredientID) : 0) < cost->IngredientQuantity)
        return TStartCheck::MissingIngredient;
    if (hero.Level < next) return TStartCheck::HeroLevelTooLow;
    return TStartCheck::Ready;
}

// Unlike CheckStartTraining, this looks at neither the ingredients nor a training already running.
bool HeroTrainingManager::CanInstantTrain(const ServiceDeckCommanderData& hero) const {
    const int next = hero.TrainingLevel + 1;
    return GetTrainingReqForLevel(next) && hero.Level >= next;
}

// A result of 0 can also mean that there is no further level, so CanInstantTrain has to be asked
// first.
int HeroTrainingManager::InstantTrainingCost(const ServiceDeckCommanderData& hero) const {
    const auto cost = GetTrainingReqForLevel(hero.TrainingLevel + 1);
    return cost ? cost->PremiumInstantTrainingCost : 0;
}

int HeroTrainingManager::FinishNowCost(const ServiceUserTaskData& task, std::int64_t now) const {
    const ITutorialNavigation* tutorials = ITutorialNavigation::Current();
    if (tutorials && tutorials->IsActive()) return 0;
    // Clamping comes before the narrowing to int: an overdue task, with negative time left, counts
    // as 0 seconds, and a huge value stops at INT_MAX instead of changing in the cast.
    const auto left = static_cast<int>(std::clamp<std::int64_t>(task.TimeLeft(now), 0, INT_MAX));
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const ServiceConfigData defaults;
    // This is a reference, so the config pointer and the defaults are both kept as locals that
    // live until the return.
    const ServiceConfigData& values = config ? *config : defaults;
    return StoreManager::FinishNowCost(left, values.TrainingSpeedUpCostExponent, values.TrainingSpeedUpCostBase);
}

bool HeroTrainingManager::IsAdSpeedUpOffered(const ServiceUserTaskData& task, std::int64_t now) const {
    const auto config = Config();
    if (!config || !config->HeroTrainingAdSpeedUpEnabled || task.TimeLeft(now) <= 0) return false;
    const std::int64_t last = engine::PlayerPrefs::GetInt(kLastAdSpeedUpKey, 0);
    // Allows one speed-up per day by comparing whole day numbers, not elapsed time. With the last
    // use at 86399 and now at 86400 the days are 0 and 1, so it is offered again a second later;
    // at 86400 and 172799 both are day 1 and it is not.
    return last / 86400 != now / 86400;
}

// The time has to come from the same clock that is passed to IsAdSpeedUpOffered, as the two are
// compared by day.
void HeroTrainingManager::RecordAdSpeedUp(std::int64_t now) {
    engine::PlayerPrefs::SetInt(kLastAdSpeedUpKey, static_cast<int>(now));
}

HeroTrainingManager::OutOfItemNotice HeroTrainingManager::OutOfItem(int ingredientID) const {
    OutOfItemNotice notice;
    const ItemManager* items = Managers::Items();
    const auto item = items ? items->GetItem(ingredientID) : nullptr;
    const std::string plural = item ? item->NamePlural() : std::string();
    notice.title = LocalizationUtil::LocalizeMessage("Out of {x}, eh?", "Out of Item Message");
    StringFormat::ReplaceAll(notice.title, "{x}", plural);
    const IRewardEvents* events = IRewardEvents::Current();
    // The event found here picks the wording and also goes out with the notice, so the text and
    // the event agree. The placeholder stands for the event's name in one text and for the item's
    // in the other; an unknown item leaves the name blank.
    notice.event = events ? events->CurrentHeroSquadEvent() : nullptr;
    if (notice.event) {
        notice.text = LocalizationUtil::LocalizeMessage("Participate in the {x} to get more.",
                                                        "Get More in the Challenge Message");
        StringFormat::ReplaceAll(notice.text, "{x}", notice.event->Name());
    } else {
        notice.text = LocalizationUtil::LocalizeMessage(
            "Participate in hero squad challenges to get more {x}.", "Get More in Challenges Message");
        StringFormat::ReplaceAll(notice.text, "{x}", plural);
    }
    return notice;
}

// The request methods below all go through here and differ only in their message. The message
// fixes the response type, which the callback has to match.
template <class T>
static void SendTraining(HeroTrainingManager& manager, ServerMessageHandler* server, const ServerCall<T>& call,
                         HeroTrainingManager::Callback<T> callback) {
    SendOn(manager, server, call, std::move(callback));
}

void HeroTrainingManager::StartHeroTraining(int heroCardID, Callback<GameServiceResponse> callback) {
    SendTraining(*this, Server.get(), StoreMessages::StartHeroTraining(heroCardID), std::move(callback));
}

// Takes the task's index, as the ad speed-up and the completion do, while starting and instant
// training take the hero's card id. Both are plain ints, so the compiler does not catch a mix-up.
void HeroTrainingManager::RushHeroTraining(int taskIndex, Callback<GameServiceResponse> callback) {
    SendTraining(*this, Server.get(), StoreMessages::RushHeroTraining(taskIndex), std::move(callback));
}

void HeroTrainingManager::SpeedUpHeroTrainingAd(int taskIndex, Callback<RecordAdBoostResponse> callback) {
    SendTraining(*this, Server.get(), StoreMessages::SpeedUpHeroTrainingAd(taskIndex), std::move(callback));
}

void HeroTrainingManager::InstantHeroTraining(int heroCardID, Callback<GameServiceResponse> callback) {
    SendTraining(*this, Server.get(), StoreMessages::InstantHeroTraining(heroCardID), std::move(callback));
}

void HeroTrainingManager::CompleteHeroTraining(int taskIndex, Callback<GameServiceResponse> callback) {
    SendTraining(*this, Server.get(), StoreMessages::CompleteHeroTraining(taskIndex), std::move(callback));
}

void HeroTrainingManager::UpdateHeroTraining(Callback<GameServiceResponse> callback) {
    SendTraining(*this, Server.get(), StoreMessages::UpdateHeroTraining(), std::move(callback));
}

void HeroTrainingManager::GetHeroSquad(int targetUserID, Callback<HeroSquadResponse> callback) {
    SendTraining(*this, Server.get(), StoreMessages::GetHeroSquad(targetUserID), std::move(callback));
}

// Asks for the player's own squad; with no player manager the id sent is 0.
void HeroTrainingManager::GetHeroSquad(Callback<HeroSquadResponse> callback) {
    GetHeroSquad(PlayerUserID(), std::move(callback));
}

void HeroTrainingManager::SetHeroSquad(const std::vector<int>& heroCardIDs, Callback<GameServiceResponse> callback) {
    SendTraining(*this, Server.get(), StoreMessages::SetHeroSquad(heroCardIDs), std::move(callback));
}

void HeroTrainingManager::GetChallengeHeroSquadBonuses(int challengeLevel,
                                                       Callback<ChallengeHeroSquadBonusesResponse> callback) {
    SendTraining(*this, Server.get(), StoreMessages::GetChallengeHeroSquadBonuses(challengeLevel),
                 std::move(callback));
}

// Uses the first training task, as CheckStartTraining reports Ready only while there is none. With
// no training there is no notice.
std::optional<HeroTrainingManager::FinishedNotice> HeroTrainingManager::TrainingFinishedNotice() const {
    const auto tasks = GetCurrentTrainingTasks();
    if (tasks.empty()) return std::nullopt;
    return FinishedNotice{LocalizationUtil::LocalizeMessage(kFinishedNotification), tasks.front()->EndTime};
}
