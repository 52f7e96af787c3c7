/*
 * Holds one file-level slot per home interface and routes that interface's Current and SetCurrent
 * to it. A manager passes itself in with a lifetime watch of its owner, and the home views read it
 * back through Current. The slots are independent of one another, so the managers can register in
 * any order. Since a lookup can give null, callers test the pointer at each use.
 */
#include "ui/home/HomeNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
// The text matches the name given to Neighbour in the interface's declaration.
InterfaceSlot<IHomeMailbox> mailboxSlot("IHomeMailbox");
InterfaceSlot<IHomeSlotMachine> slotMachineSlot("IHomeSlotMachine");
InterfaceSlot<IHomeEvents> eventsSlot("IHomeEvents");
InterfaceSlot<IHomeAdventures> adventuresSlot("IHomeAdventures");
InterfaceSlot<IHomeGuild> guildSlot("IHomeGuild");
}  // namespace

IHomeMailbox* IHomeMailbox::Current() {
    return mailboxSlot.Get();
}
void IHomeMailbox::SetCurrent(IHomeMailbox* mailbox, engine::LifetimeWatch owner) {
    mailboxSlot.Set(mailbox, std::move(owner));
}

IHomeSlotMachine* IHomeSlotMachine::Current() {
    return slotMachineSlot.Get();
}
void IHomeSlotMachine::SetCurrent(IHomeSlotMachine* slotMachine, engine::LifetimeWatch owner) {
    slotMachineSlot.Set(slotMachine, std::move(owner));
}

IHomeEvents* IHomeEvents::Current() {
    return eventsSlot.Get();
}
void IHomeEvents::SetCurrent(IHomeEvents* events, engine::LifetimeWatch owner) {
    eventsSlot.Set(events, std::move(owner));
}

IHomeAdventures* IHomeAdventures::Current() {
    return adventuresSlot.Get();
}
void IHomeAdventures::SetCurrent(IHomeAdventures* adventures, engine::LifetimeWatch owner) {
    adventuresSlot.Set(adventures, std::move(owner));
}

IHomeGuild* IHomeGuild::Current() {
    return guildSlot.Get();
}
void IHomeGuild::SetCurrent(IHomeGuild* guild, engine::LifetimeWatch owner) {
    guildSlot.Set(guild, std::move(owner));
}
