#pragma once
// A panel listing how a card's health grows with its levels: the first health, then each change
// ("+2"), those above the card's level greyed and locked with the level that brings them. It works
// on its children by name: "Panel" holding "Health1" to "Health4", each with a "Text" and a "Lock".
#include <vector>

#include "engine/Component.h"

class HealthProgressionView : public engine::Component {
  public:
    static constexpr int kEntries = 4;
    static constexpr float kEntryHeight = 40;
    static constexpr float kPadding = 20;

    struct Step {
        int health;
        int level;
    };
    // The steps of the healths read from `level` on: the first at level 1, then each change.
    static std::vector<Step> Steps(const std::vector<int>& healths, int level);

    void showHealthProgressionForCard(int cardID, int level);
};
