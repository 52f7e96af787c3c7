#pragma once
// The screens, one scene each, and the names of their scenes. Start is the boot scene before any
// navigation and None is no screen: neither has a scene. Nothing navigates to Shop (the shop is
// reached as a popup); its full-screen scene exists for whoever does.
#include <optional>
#include <string>

enum class TScreen {
    Start = 0,
    Intro = 1,
    Home = 2,
    EditDeck = 3,
    Combat = 4,
    Shop = 5,
    PvP = 6,
    Map = 7,
    EventMap = 8,
    Research = 9,
    GuildWar = 10,
    GuildSiege = 11,
    HeroSquad = 12,
    FrippleBoss = 13,
    SpriteLoadingTest = 14,
    LostConnection = 15,
    Transition = 16,
    Quit = 17,
    MinigameThreeCardMonte = 18,
    None = 19,
};

// The value's name ("Home").
std::string ToString(TScreen screen);

class TScreenNames {
  public:
    // The scene name; a screen without one logs "No name defined for <screen>" and gives none.
    static std::optional<std::string> Get(TScreen screen);
    // Whether the screen has a scene (asked without logging).
    static bool Has(TScreen screen);
};
