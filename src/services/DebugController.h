#pragma once
// Developer switches kept in the preferences store. They take effect only in a development build;
// in any other build they read false whatever is stored.
class DebugController {
  public:
    DebugController() = delete;

    // "show_ids", default 1: screens show internal ids.
    static bool ShowIDs();
    static void SetShowIDs(bool value);
    // "highlight_localization", default 0: found translations are marked. Writing it also sets the
    // localisation package's highlight switch.
    static bool HighlightLocalization();
    static void SetHighlightLocalization(bool value);
    // "log_nav_track_as_error", default 0: the store navigation tracking line is an error.
    static bool LogNavTrackAsError();
    static void SetLogNavTrackAsError(bool value);
    // Hands the effective value to the store's navigation tracking (at boot and on each write).
    static void ApplyLogNavTrackAsError();
};
