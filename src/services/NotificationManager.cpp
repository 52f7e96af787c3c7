/*
 * Schedules device notifications when the player leaves the game and clears them on return. On
 * pause or quit, GatherInputs copies the state of the managers into a plain struct, and
 * ScheduleNotifications decides from that struct what to schedule and when. Many of the delays
 * pass through AdjustNotificationTime, which moves night hours to the morning. A Pass object
 * collects the scheduled keys, which are returned and attached to exception reports, and the last
 * delay, on which the energy notification depends. Startup must run first, since it records the
 * opt-in and registers the channel.
 */
#include "services/NotificationManager.h"

#include <algorithm>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "core/VyxDebug.h"
#include "engine/DeviceClock.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "net/GameServiceResponse.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "responses/AccountMessages.h"
#include "responses/ServerCall.h"
#include "services/AnalyticsManager.h"
#include "services/LocalNotification.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Guild war, siege and hero training data reach GatherInputs through this hook alone; with no hook
// set, those notifications are not scheduled.
HookSlot<NotificationManager::GuildAndTrainingSource> guildAndTrainingHook("NotificationManager::SetGuildAndTrainingSource");

VyxDebug::LocalPref_bool TriggerTestNotification("TriggerTestNotification", false);

// key names the notification. Each English text travels with its own localisation key, and both go
// to LocalizeMessage.
struct Texts {
    const char* key;
    const char* title;
    const char* titleKey;
    const char* message;
    const char* messageKey;
};

constexpr Texts kGuildWar{"GuildWar", "A Rumble Match Started!", "Rumble Match Begun Notif Title",
                          "A Rumble match has begun! Go battle now!", "Rumble Match Begun Notif"};
constexpr Texts kHeroTrain{"HeroSquadTrain", "Hero Finished Training!", "Hero Squad Train Complete Notif Title",
                           "A hero has completed their training. Come back!", "Hero Squad Train Complete Notif"};
constexpr Texts kSiegeStart{"GuildSiegeStart", "A Siege Started!", "Rumble Siege Begun Notif Title",
                            "A new Siege has begun! Join now!", "Rumble Siege Begun Notif"};
constexpr Texts kSiegeBattle{"GuildSiegeBattleStart", "A Siege Battle Started!", "Rumble Siege Battle Begun Notif Title",
                             "A new Siege Battle has begun! Fight now!", "Rumble Siege Battle Begun Notif"};
// {0} and {1} become the two card names after the message has been localised, so translations need
// the same placeholders.
constexpr Texts kResearch{"Research", "Research Complete!", "Research Complete Notif Title",
                          "Your {0} + {1} research is complete! Come back now to see what you've discovered!",
                          "Research Complete Notif"};
constexpr Texts kEnergy{"Energy", "Energy Recharged!", "Energy Recharge Notif Title",
                        "Your energy is fully recharged. Come back to battle!", "Energy Recharge Notif"};
constexpr Texts kStamina{"Stamina", "Stamina Recharged!", "Stamina Recharge Notif Title",
                         "Your stamina has recharged, {0}. Battle now to prove yourself in Arena!",
                         "Stamina Recharge Notif"};
constexpr Texts kDailyGift{"DailyGift", "Daily gift available!", "Daily Gift Notif Title",
                           "Check at the shop to receive your daily gift!", "Daily Gift Notif"};
// The number of entries is tied to the Range(0, 4) draw in ScheduleNotifications and to the
// localisation keys "Come Back Notif 1" to "Come Back Notif 4". Change them together.
constexpr const char* kComeBackMessages[] = {
    "I promised myself I wouldn't beg, but please come back and play! Please! I love you so much...",
    "I'm just a game, standing in front of a player, asking them to come back and play.",
    "I noticed you haven't played Vexmoor in a while. What would your mother say?",
    "Come back and play with us. Forever, and ever, and ever.",
};

// The card's name; empty, without a log line, for a card the catalogue does not hold.
std::string CardName(int cardID) {
    const CardManager* cards = Managers::Card();
    // Until the card manager has started, names come back empty and the messages are built without
    // them.
    if (!cards || cards->Status() != TManagerStatus::Started) return {};
    for (const auto& card : cards->GetAllCards())
        if (card && card->ID == cardID) return card->Name();
    return {};
}

std::string Title(const Texts& texts) {
    return LocalizationUtil::LocalizeMessage(texts.title, texts.titleKey);
}

std::string Message(const Texts& texts) {
    return LocalizationUtil::LocalizeMessage(texts.message, texts.messageKey);
}

// One pass's scheduling: each key goes on the list just before it is scheduled.
struct Pass {
    std::vector<std::string> keys;
    // The delay of the latest scheduling, 0 at the start. ScheduleNotifications tests it for 0
    // before adding the energy notification, so the order of the calls matters.
    std::int64_t lastDelay = 0;

    // With listed false the notification is still scheduled, but its key stays out of the returned
    // list and the exception reports.
    void Schedule(const std::string& key, std::int64_t delay, const std::string& title, const std::string& message,
                  bool listed = true) {
        if (listed) keys.push_back(key);
        lastDelay = delay;
        LocalNotification::ScheduleNotification(key, delay, title, message, LocalNotification::kSmallIcon,
                                                LocalNotification::kLargeIcon);
    }
    void Schedule(const Texts& texts, std::int64_t delay) { Schedule(texts.key, delay, Title(texts), Message(texts)); }
};

// Thins out research notifications so that they do not arrive close together. The list gets the
// key "Research" once for the whole group, while each notification is scheduled under that key
// plus its slot number.
void ScheduleResearch(Pass& pass, const std::vector<NotificationInputs::Research>& research) {
    if (research.empty()) return;
    pass.keys.push_back(kResearch.key);
    struct Slot {
        const NotificationInputs::Research* research;
        std::int64_t t;
    };
    std::vector<Slot> slots;
    // Overdue research is clamped to 0, and AdjustNotificationTime returns 0 unchanged, so t == 0
    // marks finished research from here on.
    for (const auto& r : research)
        slots.push_back({&r, NotificationManager::AdjustNotificationTime(std::max<std::int64_t>(0, r.timeLeft))});
    const bool soon = std::any_of(slots.begin(), slots.end(), [](const Slot& s) {
        return s.t > 0 && s.t < NotificationManager::FIVE_MINS;
    });
    // Finished research would be announced after FIVE_MINS. When another slot completes sooner
    // than that, the finished ones are dropped in favour of it.
    if (soon) std::erase_if(slots, [](const Slot& s) { return s.t == 0; });
    // The loop compares each slot only with the last one selected, which works only in ascending
    // order. The stable sort keeps slots with equal times in input order, so the first of them
    // wins.
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.t < b.t; });
    std::optional<std::int64_t> lastSelected;
    for (const Slot& slot : slots) {
        // The gap is measured from the delay actually used, not from t. Taking FIVE_MINS as 300
        // and HALF_HOUR as 1800, times of 0, 1000 and 2200 give a notification at 300, skip 1000
        // because it is not above 2100, and give another at 2200.
        if (lastSelected && slot.t <= *lastSelected + NotificationManager::HALF_HOUR) continue;
        const std::int64_t delay = slot.t > 0 ? slot.t : NotificationManager::FIVE_MINS;
        lastSelected = delay;
        // Each selected slot has a key of its own, so that they do not cancel one another.
        const std::string message = StringFormat::Format(Message(kResearch), slot.research->card1, slot.research->card2);
        pass.lastDelay = delay;
        LocalNotification::ScheduleNotification(kResearch.key + std::to_string(slot.research->slot), delay,
                                                Title(kResearch), message, LocalNotification::kSmallIcon,
                                                LocalNotification::kLargeIcon);
    }
}

}  // namespace

HookSlot<NotificationManager::GuildAndTrainingSource>& NotificationManager::GuildAndTrainingHook() {
    return guildAndTrainingHook;
}

// The opt-in has to be set before the first scheduling, or LocalNotification asserts and refuses.
// CancelAll removes what an earlier run left behind.
void NotificationManager::Startup() {
    LocalNotification::UserAllowsNotifications = true;
    LocalNotification::InitializeNotificationSystem();
    CancelAll();
    _status = TManagerStatus::Started;
}

void NotificationManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

// Pausing schedules from the state at that moment, and resuming cancels, so a player who is back
// in the game is not called back to it.
void NotificationManager::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleNotifications(GatherInputs());
    } else {
        CancelAll();
    }
}

// A quit may follow a pause; nothing is doubled, because ScheduleNotifications begins by
// cancelling everything.
void NotificationManager::OnApplicationQuit() {
    ScheduleNotifications(GatherInputs());
}

void NotificationManager::CancelAll() {
    LocalNotification::ClearNotifications();
}

// Takes and returns seconds from now. At 22:00 a delay of 18000 lands at 03:00, so it is stretched
// to reach 06:00, which is 28800. A time of 00:59 falls outside the range and is kept, and delays
// of 0 or below come back unchanged.
std::int64_t NotificationManager::AdjustNotificationTime(std::int64_t delaySeconds) {
    if (delaySeconds <= 0) return delaySeconds;
    const engine::LocalDateTime at = engine::DeviceClock::LocalAt(delaySeconds);
    // From 01:00 to 05:59 only: a time from 06:00 on is already late enough.
    if (at.hour >= 1 && at.hour <= 5) return engine::DeviceClock::SecondsUntilLocalTimeOfDay(delaySeconds, 6);
    return delaySeconds;
}

NotificationInputs NotificationManager::GatherInputs() const {
    NotificationInputs in;
    if (const TimeManager* clock = Managers::GameTime()) in.now = clock->seconds();
    const PlayerManager* player = Managers::Player();
    in.playerStarted = player && player->Status() != TManagerStatus::Uninitialized;
    // With no usable player the rest stays at its defaults, and ScheduleNotifications then only
    // cancels.
    if (!in.playerStarted) return in;
    in.guildWarMatchNotif = player->GuildWarMatchNotifSetting();
    in.researchNotif = player->ResearchNotifSetting();
    in.energyNotif = player->EnergyNotifSetting();
    in.energy = player->Energy();
    in.maxEnergy = player->MaxEnergy();
    in.energyTimeLeft = player->EnergyRechargeTimeLeft();
    in.energyRechargeTime = player->EnergyRechargeTime();
    in.stamina = player->Stamina();
    in.maxStamina = player->MaxStamina();
    in.staminaTimeLeft = player->StaminaRechargeTimeLeft();
    in.staminaRechargeTime = player->StaminaRechargeTime();
    in.playerName = player->PlayerName();
    if (const auto& hook = guildAndTrainingHook.Get()) hook(in);
    if (const ComboManager* combos = Managers::Combo()) {
        for (const auto& [slot, combo] : combos->GetResearchedCombos()) {
            if (!combo) continue;
            // The slot number is kept because it becomes part of the notification's key, which
            // separates one research from another.
            in.research.push_back({slot, combos->GetResearchTimeLeft(slot), CardName(combo->comboCard1ID()),
                                   CardName(combo->comboCard2ID())});
        }
        if (combos->IsMasteringCombo()) {
            NotificationInputs::Mastery mastery;
            mastery.timeLeft = combos->GetMasteryTimeLeft();
            if (const auto card = combos->GetMasteredCombo()) {
                mastery.cardName = CardName(card->CardID);
                mastery.level = card->MasteryLevel;
            }
            in.mastery = mastery;
        }
    }
    const auto config = player->ConfigData();
    const StoreManager* store = Managers::Store();
    // The daily gift needs both the configuration switch and a store. The first renewing ad item
    // supplies the reset time, and later ones are not looked at.
    if (config && config->DailyGiftNotificationsEnabled && store) {
        for (const auto& item : store->storeItems()) {
            if (item && item->IsAdWatch && item->IsRenewingAd) {
                in.dailyGiftReset = item->AdWatchResetTime;
                break;
            }
        }
    }
    in.triggerTestNotification = TriggerTestNotification.Value();
    return in;
}

// Works from the given inputs, apart from the local time used for the night adjustment and the
// random pick. It cancels first, so each call replaces the previous schedule, and it returns the
// listed keys in scheduling order.
std::vector<std::string> NotificationManager::ScheduleNotifications(const NotificationInputs& in) {
    CancelAll();
    if (!in.playerStarted) return {};
    Pass pass;
    if (in.guildWarMatchNotif) {
        if (in.guildWar) {
            // Aims at the match start or, once that has passed, at the match end. With now at
            // 1000, a start of 900 and a duration of 300, the target is 1200 and the delay 200. A
            // target after the event's end becomes 0, which makes the delay negative, so nothing
            // is scheduled.
            std::int64_t next = in.guildWar->matchStart > in.now ? in.guildWar->matchStart
                                                                 : in.guildWar->matchStart + in.guildWar->matchDuration;
            if (next > in.guildWar->eventEnd) next = 0;
            const std::int64_t delay = next - in.now;
            if (delay >= 1) {
                pass.Schedule(kGuildWar, delay);
            } else {
                pass.lastDelay = 0;
            }
        }
        // Guild and training notifications use the exact time without the night adjustment, unlike
        // the research, energy and stamina ones.
        if (in.heroTrainingEnd) pass.Schedule(kHeroTrain, *in.heroTrainingEnd - in.now);
        if (in.siege) {
            if (in.siege->officerOrLeader) pass.Schedule(kSiegeStart, in.siege->claimEnd - in.now);
            if (in.siege->beforePrepEnd && in.siege->participating)
                pass.Schedule(kSiegeBattle, in.siege->prepEnd - in.now);
        }
    }
    if (in.researchNotif) {
        ScheduleResearch(pass, in.research);
        if (in.mastery) {
            std::int64_t delay = AdjustNotificationTime(in.mastery->timeLeft);
            // A mastery that has already finished is still announced, after FIVE_MINS.
            if (delay < 1) delay = FIVE_MINS;
            const std::string title = LocalizationUtil::LocalizeMessage("Mastery Research Complete!");
            const std::string message = LocalizationUtil::LocalizeMessage(
                StringFormat::Format("Your {0} Mastery is complete! Come back now to see it at Mastery Level {1}!",
                                     in.mastery->cardName, in.mastery->level + 1));
            pass.Schedule("Mastery", delay, title, message);
        }
    }
    // Energy is added only if the last delay is still 0, that is, when no guild, training or
    // research notification has set another value. The delay is the time left on the current point
    // plus a full recharge for each further one: at 7 of 10, with 120 left and 300 a point, it is
    // 120 + 300 * 2 = 720. The cast makes the product 64-bit so that it cannot overflow an int.
    if (pass.lastDelay == 0 && in.energyNotif && in.energy < in.maxEnergy) {
        const std::int64_t delay = AdjustNotificationTime(
            in.energyTimeLeft + static_cast<std::int64_t>(in.energyRechargeTime) * (in.maxEnergy - in.energy - 1));
        pass.Schedule(kEnergy, delay);
    }
    // Uses the same sum as energy and the same player setting, but does not depend on lastDelay.
    if (in.stamina < in.maxStamina && in.energyNotif) {
        const std::int64_t delay = AdjustNotificationTime(
            in.staminaTimeLeft + static_cast<std::int64_t>(in.staminaRechargeTime) * (in.maxStamina - in.stamina - 1));
        pass.Schedule(kStamina.key, delay, Title(kStamina), StringFormat::Format(Message(kStamina), in.playerName));
    }
    // pick indexes the message array from 0 while the localisation keys count from 1, so pick 2
    // goes with "Come Back Notif 3". This notification is scheduled in every pass that has a
    // started player.
    const int pick = engine::Engine::Current().random().Range(0, 4);
    pass.Schedule("ComeBack", AdjustNotificationTime(kComeBackDelay),
                  LocalizationUtil::LocalizeMessage("Come back, please!", "Come Back Notif Title"),
                  LocalizationUtil::LocalizeMessage(kComeBackMessages[pick], "Come Back Notif " + std::to_string(pick + 1)));
    if (in.triggerTestNotification) pass.Schedule("short_test_notif", 5, "Test Notif", "The test worked!", false);
    // A reset time that has passed is skipped, since its delay would be 0 or negative.
    if (in.dailyGiftReset && *in.dailyGiftReset - in.now > 0)
        pass.Schedule(kDailyGift, AdjustNotificationTime(*in.dailyGiftReset - in.now));
    // Joins the keys with commas, for example "Research,Stamina,ComeBack", so that an exception
    // report shows what was scheduled.
    std::string joined;
    for (const std::string& key : pass.keys) joined += (joined.empty() ? "" : ",") + key;
    if (AnalyticsManager* analytics = Managers::Analytics())
        analytics->SetExceptionReportCustomKey("scheduled_notifications", joined);
    return pass.keys;
}

// Wraps the token in an account message and sends it through this manager's server; the response
// goes to the caller's callback.
void NotificationManager::RegisterPushToken(const std::string& token, std::function<void(APIResponse&)> callback) {
    SendOn(*this, Server.get(), AccountMessages::SetFirebaseToken(token), std::move(callback));
}
