/*
 * Gives a minigame's id as text, such as "ThreeCardMonte" for 0.
 */
#include "records/ServiceMinigameDefinition.h"

std::string MinigameIDName(MinigameID id) {
    switch (id) {
        case MinigameID::ThreeCardMonte:
            return "ThreeCardMonte";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}
