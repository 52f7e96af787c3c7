#include "ui/TScreenNames.h"

#include "core/SLog.h"

std::optional<std::string> TScreenNames::Get(TScreen screen) {
    switch (screen) {
        case TScreen::Intro:
            return "IntroScreen";
        case TScreen::Home:
            return "HomeScreen";
        case TScreen::EditDeck:
            return "EditDeckScreen";
        case TScreen::Combat:
            return "CombatScreen";
        case TScreen::PvP:
            return "PvPScreen";
        case TScreen::Map:
            return "MapScreen";
        case TScreen::EventMap:
            return "EventMapScreen";
        case TScreen::Research:
            return "ResearchScreen";
        case TScreen::GuildWar:
            return "GuildWarScreen";
        case TScreen::GuildSiege:
            return "GuildSiegeScreen";
        case TScreen::HeroSquad:
            return "HeroSquadScreen";
        case TScreen::FrippleBoss:
            return "FrippleBossScreen";
        case TScreen::SpriteLoadingTest:
            return "SpriteLoadingTestScreen";
        case TScreen::LostConnection:
            return "LostConnection";
        case TScreen::Transition:
            return "TransferScreen";
        case TScreen::Quit:
            return "QuitScreen";
        case TScreen::MinigameThreeCardMonte:
            return "Minigame_ThreeCardMonte";
    }
    SLog::Default::Error("No name defined for " + std::to_string(static_cast<int>(screen)));
    return std::nullopt;
}
