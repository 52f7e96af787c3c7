#pragma once
// The members' ranking of either guild of a rumble or siege match, slid in from the side of the
// tab that opened it. The popup and the rows sit above the leaderboard rows; screens of this folder
// open it, and make the rows of their own rankings panels, through what the rumble screen installs.
#include <cstdint>
#include <functional>
#include <memory>

class Popup;
class ServiceEventData;
class ServiceRankLeaderboardData;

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

// A member's ranking row (a leaderboard row, from the template named) under the parent, filled for
// the side and marked as the player's own or not. Null without a maker or when the row cannot load.
struct MemberRow {
    const char* rowTemplate = nullptr;
    const ServiceRankLeaderboardData* row = nullptr;
    const ServiceEventData* event = nullptr;
    bool opponent = false;
    bool isPlayer = false;
};
using RowMaker = std::function<engine::GameObject*(engine::GameObject& parent, const MemberRow& row)>;
void SetRowMaker(RowMaker maker);
engine::GameObject* MakeRow(engine::GameObject& parent, const MemberRow& row);

}  // namespace GuildMatchRankings
