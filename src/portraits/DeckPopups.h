#pragma once
// The popup side of the deck manager: takes the topmost popup away and presents a newly unlocked
// leader through the popup manager. Registers itself while enabled; the composition root puts it
// on the registry object.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "state/IDeckPopups.h"
#include "ui/Popup.h"

class DeckPopups : public engine::Component, public IDeckPopups {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HideTopmost() override;
    bool ShowLeaderUnlock(const Quobbly::Data::Card& card, int level,
                          std::function<void()> onHidden) override;

  private:
    struct Shown {
        engine::Handle<Popup> popup;
        std::shared_ptr<std::function<void()>> onHidden;
    };
    // A popup destroyed without hiding (a screen change) still ends the wait on it.
    std::vector<Shown> shown_;
};
