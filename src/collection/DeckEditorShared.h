/*
 * Wraps the popup, tutorial and player managers so that the editor can call them before they
 * exist: a missing one leads to a skipped message, a null popup, a finished tutorial or default
 * settings.
 */
#pragma once
// Small helpers the deck editor's files share.
#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace deckeditor {

using Quobbly::Utils::LocalizationUtil;

// The search resumes behind the inserted value, so a value that itself contains the token is not
// expanded again.
inline std::string ReplaceToken(std::string text, const std::string& token, const std::string& value) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

inline void Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text);
}

inline bool TutorialComplete(int id) {
    const IHomeTutorial* tutorials = IHomeTutorial::Current();
    // Without a tutorial manager nothing holds the editor back.
    return !tutorials || tutorials->IsTutorialComplete(id);
}

inline int MaximumNumDecks() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config ? config->MaximumNumDecks : ServiceConfigData().MaximumNumDecks;
}

// Returns null without a popup manager, so callers must test the result. Empty text skips
// localization and is passed on empty.
inline LoadingPopup* ShowLoading(const std::string& uiText) {
    PopupManager* popups = Managers::Popup();
    return popups ? popups->Loading(uiText.empty() ? std::string() : LocalizationUtil::LocalizeUI(uiText)) : nullptr;
}


// The configuration as the player manager holds it, or its defaults.
inline const ServiceConfigData& Config() {
    // Static because a reference is returned: a local default would be gone before the caller
    // could read it.
    static const ServiceConfigData defaults;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config ? *config : defaults;
}

}  // namespace deckeditor
