/*
 * Keeps the button's marker and jackpot timer in step with the slot machine data. Start, the
 * data's update event and the reply to the button's own request all lead to Refresh, which reads
 * the time left and arms one request. Update then checks the clock about once a second and sends
 * that request when the time runs out.
 */
#include "ui/home/MysteryBoxButton.h"

#include "core/Managers.h"
#include "engine/Time.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceSlotMachineData.h"
#include "state/PlayerManager.h"
#include "ui/home/HomeNeighbours.h"

void MysteryBoxButton::Awake() {
    if (IHomeSlotMachine* slots = IHomeSlotMachine::Current())
        slots->SlotMachineDataUpdated().AddListener(*this, [this] { Refresh(); });
}

void MysteryBoxButton::Start() {
    const IHomeSlotMachine* slots = IHomeSlotMachine::Current();
    const auto info = slots ? slots->SlotInfo() : nullptr;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Without slot data or a configuration the button stays visible.
    if (AutoHideButton && info && config && info->PullsToday >= config->MysteryBoxDisplayCount)
        gameObject().SetActive(false);
    Refresh();
}

int MysteryBoxButton::RemainingSeconds() {
    const IHomeSlotMachine* slots = IHomeSlotMachine::Current();
    const auto info = slots ? slots->SlotInfo() : nullptr;
    const TimeManager* clock = Managers::GameTime();
    if (!info || !clock) return 0;
    // Worked out from the clock each time instead of counted down, so slow frames add no drift. It
    // goes negative once the reset has passed.
    return static_cast<int>(info->NextJackpotResetTime - clock->seconds());
}

void MysteryBoxButton::Refresh() {
    nextJackpotTimeRemaining = RemainingSeconds();
    // Arms the request only if time is left, so a reply with a reset time already past doesn't set
    // off another.
    hasJackpotRefreshTime = nextJackpotTimeRemaining > 0;
    const IHomeSlotMachine* slots = IHomeSlotMachine::Current();
    if (NewJackpotNotification) NewJackpotNotification->SetActive(slots && !slots->HasSeenJackpot());
}

void MysteryBoxButton::Update() {
    // Once the time has run out, this stops the checks until a Refresh finds a later reset.
    if (nextJackpotTimeRemaining <= 0) return;
    elapsedTime += static_cast<float>(engine::Time::deltaTime());
    if (!Managers::IsReady() || elapsedTime <= 1) return;
    nextJackpotTimeRemaining = RemainingSeconds();
    elapsedTime -= 1;
    if (nextJackpotTimeRemaining > 0 || !hasJackpotRefreshTime) return;
    // One request per run-out: the reply's record sets the next reset time.
    hasJackpotRefreshTime = false;
    if (IHomeSlotMachine* slots = IHomeSlotMachine::Current()) {
        // The reply may come after the button is destroyed, so the watch is checked before
        // Refresh.
        const engine::LifetimeWatch self = Watch();
        slots->UpdateSlotMachineData([this, self] {
            if (self.Alive()) Refresh();
        });
    }
}
