#pragma once
// What the battle's controls ask of the folders above the battle: the tutorials' completion (the
// rarity set is finished together) and their highlight targets, and the hero-squad bonus popup.
// The tutorial manager fills the slot while it is started; the composition root fills the hook.
#include <functional>
#include <string>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

namespace engine {
class GameObject;
}
class Popup;

class IBattleTutorials : public Neighbour<IBattleTutorials, "IBattleTutorials"> {
  public:
    virtual ~IBattleTutorials() = default;
    virtual bool IsTutorialComplete(int tutorialID) const = 0;
    // Completes a tutorial not yet complete, without showing it.
    virtual void AutoCompleteTutorial(int tutorialID) = 0;
    // Tags the object so that tutorial steps can point at it.
    virtual void SetHighlightable(engine::GameObject& object) = 0;
};

namespace BattlePopups {
// Loads the hero-squad popup from the template and prepares it for the opponent's name and the
// challenge level, unshown; none when it cannot be loaded.
using HeroSquadPopupLoader = std::function<Popup*(const std::string& templateName,
                                                  const std::string& opponentName, int challengeLevel)>;
void SetHeroSquadPopupLoader(HeroSquadPopupLoader loader);
Popup* LoadHeroSquadPopup(const std::string& templateName, const std::string& opponentName,
                          int challengeLevel);
}  // namespace BattlePopups
