#pragma once
// The prompt before bundles are downloaded: it shows the total download size and starts the
// download when it hides. It has no way to decline: every way of hiding it is agreement.
#include <cstdint>
#include <string>

#include "assets/AssetBundleDownloadPrompt.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class AssetBundleDownloadPopup : public Popup, public Ostrolux::IAssetBundleDownloadPrompt {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AssetBundleDownloadPopup";
    static constexpr std::int64_t BYTES_IN_MEGABYTE = 1048576;
    static constexpr std::int64_t BYTES_IN_KILOBYTE = 1024;

    engine::Handle<engine::Label> DownloadLabel;
    // The player has closed the prompt.
    bool promptAccepted = false;

    // Runs as a child of the caller's routine: the popup itself is inactive once hidden.
    engine::Routine PromptDownload() override;
    // Asks for the total every second of game time until every size is probed, then shows it.
    engine::Routine CalculateDownloadSize();
    engine::Routine WaitForPrompt();
    // Agreement; the base hook is not run.
    void OnHide() override;

    // The localised size text: megabytes above 1 MiB, kilobytes above 1 KiB, else bytes; whole
    // numbers, the remainder dropped.
    static std::string SizeText(std::int64_t bytes);

    // Registers the template (title, message, size label, close button) unless one is registered.
    static void RegisterTemplate();
};
