/*
 * Looks up screen names and scene names in one constant table whose row number is the enum value.
 * Has, Get and ToString all go through Find, which is where values outside the table are caught.
 */
#include "ui/TScreenNames.h"

#include <array>
#include <string_view>

#include "core/SLog.h"

namespace {

// Rows must stay in the order of TScreen: Home is 2, so its row is the third. A row missing at the
// end would still compile and leave an empty name and no scene.
struct Row {
    std::string_view name;
    std::string_view scene;  // empty: none
};

// By value, Start to None.
constexpr std::array<Row, 20> kScreens = {{
    {"Start", ""},
    {"Intro", "IntroScreen"},
    {"Home", "HomeScreen"},
    {"EditDeck", "EditDeckScreen"},
    {"Combat", "CombatScreen"},
    {"Shop", "ShopScreen"},
    {"PvP", "PvPScreen"},
    {"Map", "MapScreen"},
    {"EventMap", "EventMapScreen"},
    {"Research", "ResearchScreen"},
    {"GuildWar", "GuildWarScreen"},
    {"GuildSiege", "GuildSiegeScreen"},
    {"HeroSquad", "HeroSquadScreen"},
    {"FrippleBoss", "FrippleBossScreen"},
    {"SpriteLoadingTest", "SpriteLoadingTestScreen"},
    {"LostConnection", "LostConnection"},
    {"Transition", "TransferScreen"},
    {"Quit", "QuitScreen"},
    {"MinigameThreeCardMonte", "Minigame_ThreeCardMonte"},
    {"None", ""},
}};

const Row* Find(TScreen screen) {
    // A negative value becomes a huge unsigned index, so the one upper bound check rejects both
    // ends.
    const auto index = static_cast<std::size_t>(screen);
    return index < kScreens.size() ? &kScreens[index] : nullptr;
}

}  // namespace

std::string ToString(TScreen screen) {
    const Row* row = Find(screen);
    return row ? std::string(row->name) : std::to_string(static_cast<int>(screen));
}

bool TScreenNames::Has(TScreen screen) {
    const Row* row = Find(screen);
    return row && !row->scene.empty();
}

std::optional<std::string> TScreenNames::Get(TScreen screen) {
    if (!Has(screen)) {
        SLog::Default::Error("No name defined for " + ToString(screen));
        return std::nullopt;
    }
    // Find cannot give null here, since Has has already found the row.
    return std::string(Find(screen)->scene);
}
