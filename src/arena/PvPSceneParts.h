#pragma once
// Small helpers the arena screen's sources share.
#include <charconv>
#include <optional>
#include <string>

#include "core/Managers.h"
#include "state/PlayerNeighbours.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace pvpscene {

inline bool TutorialActive() {
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    return tutorial && tutorial->IsActive();
}

inline bool TutorialComplete(int id) {
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    return tutorial && tutorial->IsTutorialComplete(id);
}

inline void RaiseTutorialEvent(const char* name) {
    if (ITutorialEvents* tutorials = ITutorialEvents::Current()) tutorials->EventTriggered(name);
}

template <class P>
P* LoadPopup() {
    PopupManager* popups = Managers::Popup();
    return popups ? popups->Load<P>() : nullptr;
}

inline void Navigate(TScreen screen) {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(screen);
}

// A decimal integer and nothing else.
inline std::optional<int> ParseID(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// A routine that ends at once, where a manager to wait on is missing.
engine::Routine Nothing();

}  // namespace pvpscene
