#pragma once
// The members' ranking of either guild of a rumble or siege match, slid in from the side of the
// tab that opened it. The popup itself sits above the leaderboard rows; screens of this folder
// open it through the opener that the composition root installs.
#include <cstdint>
#include <functional>
#include <memory>

class Popup;
class ServiceEventData;

namespace engine {
class GameObject;
}

enum class GuildMatchType : std::int32_t { War = 0, Siege = 1 };

namespace GuildMatchRankings {

// The popup's template name, as the popup manager loads it.
inline constexpr const char* kTemplate = "Prefabs/Popups/GuildMatchRankingsPopup";

// Loads, initialises and shows the popup for the player's guild (opponent false, blue, left) or
// the rival (red, right); the source tab hides while it is open. Null without an opener or when
// the template cannot load.
using Opener = std::function<Popup*(std::shared_ptr<const ServiceEventData> eventData, bool opponent,
                                    engine::GameObject* sourceTab, GuildMatchType matchType)>;
void SetOpener(Opener opener);
Popup* Open(std::shared_ptr<const ServiceEventData> eventData, bool opponent, engine::GameObject* sourceTab,
            GuildMatchType matchType);

}  // namespace GuildMatchRankings
