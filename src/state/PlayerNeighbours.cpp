/*
 * Keeps one slot for each of the four interfaces through which the player manager reaches other
 * managers. SetCurrent stores the implementer with a watch on its owner's lifetime, and Current
 * reads it back, so callers ask anew for each use and test for null.
 */
#include "state/PlayerNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
// The slots are visible in this file alone, so SetCurrent is the only way to fill them.
InterfaceSlot<IAttributionEvents> attributionSlot("IAttributionEvents");
InterfaceSlot<ITutorialEvents> tutorialSlot("ITutorialEvents");
InterfaceSlot<IUserMessage> messageSlot("IUserMessage");
InterfaceSlot<IWeeklyLoginBonus> weeklySlot("IWeeklyLoginBonus");
}  // namespace

IAttributionEvents* IAttributionEvents::Current() {
    return attributionSlot.Get();
}
void IAttributionEvents::SetCurrent(IAttributionEvents* events, engine::LifetimeWatch owner) {
    attributionSlot.Set(events, std::move(owner));
}

ITutorialEvents* ITutorialEvents::Current() {
    return tutorialSlot.Get();
}
void ITutorialEvents::SetCurrent(ITutorialEvents* tutorials, engine::LifetimeWatch owner) {
    tutorialSlot.Set(tutorials, std::move(owner));
}

IUserMessage* IUserMessage::Current() {
    return messageSlot.Get();
}
void IUserMessage::SetCurrent(IUserMessage* popups, engine::LifetimeWatch owner) {
    messageSlot.Set(popups, std::move(owner));
}

IWeeklyLoginBonus* IWeeklyLoginBonus::Current() {
    return weeklySlot.Get();
}
void IWeeklyLoginBonus::SetCurrent(IWeeklyLoginBonus* bonuses, engine::LifetimeWatch owner) {
    weeklySlot.Set(bonuses, std::move(owner));
}
