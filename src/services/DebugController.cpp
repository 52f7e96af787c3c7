/*
 * Reads and writes developer switches in the preferences store, and passes two of them on to the
 * code that uses them. Getters go through one helper that also requires development mode, while
 * setters store the value in any build.
 */
#include "services/DebugController.h"

#include "core/AppInfo.h"
#include "core/LocalizationPackage.h"
#include "engine/PlayerPrefs.h"
#include "store/StoreManager.h"

namespace {
constexpr const char* kShowIDs = "show_ids";
constexpr const char* kHighlightLocalization = "highlight_localization";
constexpr const char* kLogNavTrackAsError = "log_nav_track_as_error";

// A stored value counts as on when it is above 0; defaultValue applies while the key is absent.
bool Switch(const char* key, int defaultValue) {
    return AppInfo::DevMode() && engine::PlayerPrefs::GetInt(key, defaultValue) > 0;
}
}  // namespace

bool DebugController::ShowIDs() {
    return Switch(kShowIDs, 1);
}

void DebugController::SetShowIDs(bool value) {
    engine::PlayerPrefs::SetInt(kShowIDs, value ? 1 : 0);
}

bool DebugController::HighlightLocalization() {
    return Switch(kHighlightLocalization, 0);
}

void DebugController::SetHighlightLocalization(bool value) {
    engine::PlayerPrefs::SetInt(kHighlightLocalization, value ? 1 : 0);
    LocalizationPackage::Instance().SetHighlightLocalizedTargets(value);
}

bool DebugController::LogNavTrackAsError() {
    return Switch(kLogNavTrackAsError, 0);
}

void DebugController::SetLogNavTrackAsError(bool value) {
    engine::PlayerPrefs::SetInt(kLogNavTrackAsError, value ? 1 : 0);
    ApplyLogNavTrackAsError();
}

// Reads the switch back through its getter, so the store receives true only in development mode.
void DebugController::ApplyLogNavTrackAsError() {
    StoreManager::LogNavTrackAsError = LogNavTrackAsError();
}
