#pragma once
// What the screen navigator asks of managers above its folder: the performance segments, the
// initialisation manager's refresh after a scene load, the tutorial's state and its "tap", and the
// store's request to show one item. Each implementer registers itself when it starts; one that is
// not registered, or whose owner is gone, reads as absent and the navigator goes on without it.
#include <string>
#include <string_view>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"
#include "engine/Task.h"
#include "ui/StoreNavigationData.h"

class IScreenSegments : public Neighbour<IScreenSegments, "IScreenSegments"> {
  public:
    virtual ~IScreenSegments() = default;
    virtual void MarkSegmentLoading(const std::string& id) = 0;
    virtual void MarkSegmentActive(const std::string& id) = 0;
    virtual void MarkSegmentDormant(const std::string& id) = 0;
};

class ISceneRefresh : public Neighbour<ISceneRefresh, "ISceneRefresh"> {
  public:
    virtual ~ISceneRefresh() = default;
    // Sends "update" when the last "init" or "update" is old enough; ends when its reply has been read.
    virtual engine::Task<void> Refresh() = 0;
};

class ITutorialNavigation : public Neighbour<ITutorialNavigation, "ITutorialNavigation"> {
  public:
    virtual ~ITutorialNavigation() = default;
    // A tutorial is active.
    virtual bool IsActive() const = 0;
    // The active tutorial's step shows a message, highlights or arrows.
    virtual bool IsVisible() const = 0;
    // True when a tutorial reacted to the event.
    virtual bool EventTriggered(std::string_view eventName) = 0;
};

class IStoreItemDisplay : public Neighbour<IStoreItemDisplay, "IStoreItemDisplay"> {
  public:
    virtual ~IStoreItemDisplay() = default;
    // Asks whoever listens (the current screen or the store popup) to show the item's purchase
    // prompt; nothing happens when nobody listens.
    virtual void DisplayStoreItem(int storeItemId, const StoreNavigationData& navigation) = 0;
};
