/*
 * Start connects the button and calls Refresh, which reads the current track id and compares it
 * with the id saved in PlayerPrefs. ClearNotification saves the id, so the next Refresh finds both
 * equal and keeps the marker hidden.
 */
#include "ui/NewLimitedAdventureNotification.h"

#include <algorithm>
#include <cctype>

#include "engine/PlayerPrefs.h"
#include "ui/BadgeNeighbours.h"

namespace {

// Empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void NewLimitedAdventureNotification::Start() {
    if (_button)
        buttonListener_ =
            _button->onClick.AddListener(*this, [this](engine::Vector2) { ClearNotification(); });
    Refresh();
}

void NewLimitedAdventureNotification::OnDestroy() {
    if (_button) _button->onClick.RemoveListener(buttonListener_);
}

void NewLimitedAdventureNotification::Refresh() {
    const ILimitedAdventureTrack* missions = ILimitedAdventureTrack::Current();
    _limitedAdventure = missions ? missions->LimitedAdventureTrackID() : std::string();
    const bool shown =
        !IsBlank(_limitedAdventure) &&
        _limitedAdventure != engine::PlayerPrefs::GetString(LIMITED_ADVENTURE_NOTIFICATION_KEY, "");
    if (_notification) _notification->SetActive(shown);
}

void NewLimitedAdventureNotification::ClearNotification() {
    if (!_notification || !_notification->activeSelf() || IsBlank(_limitedAdventure)) return;
    _notification->SetActive(false);
    engine::PlayerPrefs::SetString(LIMITED_ADVENTURE_NOTIFICATION_KEY, _limitedAdventure);
}
