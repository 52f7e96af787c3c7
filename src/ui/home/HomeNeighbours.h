#pragma once
// What the home views ask of managers above their folder: the mailbox, the slot machine, the
// running events, the limited adventure and the player's guild. Each manager registers itself when
// it starts; one that is not registered, or whose owner is gone, reads as absent and the views
// treat its feature as off.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"
#include "engine/UiEvent.h"

class ServiceEventData;
class ServiceSlotMachineData;
namespace Quobbly::Data {
class Campaign;
}

class IHomeMailbox : public Neighbour<IHomeMailbox, "IHomeMailbox"> {
  public:
    virtual ~IHomeMailbox() = default;
    virtual bool IsMailEnabled() const = 0;
    virtual bool HasNewMail() const = 0;
    // Raised when the mail list changes.
    virtual engine::UiEvent<>& Updated() = 0;
};

class IHomeSlotMachine : public Neighbour<IHomeSlotMachine, "IHomeSlotMachine"> {
  public:
    virtual ~IHomeSlotMachine() = default;
    // None before a reply carried the slot machine's record.
    virtual std::shared_ptr<const ServiceSlotMachineData> SlotInfo() const = 0;
    virtual bool HasSeenJackpot() const = 0;
    virtual engine::UiEvent<>& SlotMachineDataUpdated() = 0;
    // Asks for a fresh record; the callback runs on the reply.
    virtual void UpdateSlotMachineData(std::function<void()> callback) = 0;
};

class IHomeEvents : public Neighbour<IHomeEvents, "IHomeEvents"> {
  public:
    virtual ~IHomeEvents() = default;
    virtual std::shared_ptr<const ServiceEventData> CurrentPVEEvent() const = 0;
    virtual std::shared_ptr<const ServiceEventData> CurrentPVPEvent() const = 0;
    virtual int EventTimeLeft(int eventID) const = 0;
};

class IHomeAdventures : public Neighbour<IHomeAdventures, "IHomeAdventures"> {
  public:
    virtual ~IHomeAdventures() = default;
    virtual std::shared_ptr<const Quobbly::Data::Campaign> GetCampaign(int campaignID) const = 0;
    // Server seconds; the largest 64-bit value means no end.
    virtual std::int64_t LimitedAdventureTrackEndTime() const = 0;
    virtual bool LimitedAdventureIslandUnlocked() const = 0;
};

class IHomeGuild : public Neighbour<IHomeGuild, "IHomeGuild"> {
  public:
    virtual ~IHomeGuild() = default;
    virtual bool PlayerHasGuild() const = 0;
    // The sprite of the player's guild badge; "guildNone" without a guild.
    virtual std::string BadgeSpriteName() const { return "guildNone"; }

    // One of the guild button's countdowns: the seconds to show, the localised prefix (none when
    // empty) and whether the countdown colours itself.
    struct Countdown {
        std::int64_t seconds = 0;
        std::string prefix;
        bool colour = false;
    };
    virtual bool HasSiegeEvent() const { return false; }
    // A rumble record is held.
    virtual bool HasGuildWar() const { return false; }
    // The rumble runs, or its next start lies ahead.
    virtual bool RumbleShows() const { return false; }
    virtual Countdown RumbleCountdown() const { return {}; }
    virtual Countdown SiegeCountdown() const { return {}; }
    // No rumble record is held and its next start has come.
    virtual bool GuildWarStatusDue() const { return false; }
    // Asks for the rumble status; `done` runs on the reply.
    virtual void RequestGuildWarStatus(std::function<void()> done) { (void)done; }
};
