#pragma once
// The screens, one scene each, and the names of their scenes.
#include <optional>
#include <string>

enum class TScreen {
    Intro,
    Home,
    EditDeck,
    Combat,
    PvP,
    Map,
    EventMap,
    Research,
    GuildWar,
    GuildSiege,
    HeroSquad,
    FrippleBoss,
    SpriteLoadingTest,
    LostConnection,
    Transition,
    Quit,
    MinigameThreeCardMonte,
};

class TScreenNames {
  public:
    // The scene name; a screen without one logs "No name defined for {screen}" and gives none.
    static std::optional<std::string> Get(TScreen screen);
};
