#pragma once
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/CancellationToken.h"
#include "engine/Routine.h"
#include "engine/Task.h"

namespace Ostrolux {

// Asset bundles: listing, download prompt, cache.
// Starts at once; the state it owns arrives with the replies it reads.
class AssetBundleManager : public GameManager {
  public:
    struct BundleEntry {
        std::string name;
        bool cached = false;
        bool approved = false;  // approved for download
    };

    void Startup() override;
    void Shutdown() override;

    // Shows the download prompt when the configuration asks for one, the player has not accepted
    // before and some listed bundle needs a download; ends when the prompt ends. Otherwise starts
    // the downloads (unless a prompt was asked for and nothing needs one) and ends at once.
    engine::Routine PromptAndDownloadBundles();

    // The bundles the server listed; empty until a listing arrives.
    const std::vector<BundleEntry>& Bundles() const { return bundles_; }
    void SetBundles(std::vector<BundleEntry> bundles) { bundles_ = std::move(bundles); }

    // Ends once the bundle loads under way have ended (with cachedOnly, those of bundles already
    // cached); none is tracked yet, so it ends at once.
    engine::Task<void> WaitForLoadingAsync(bool cachedOnly, engine::CancellationToken token);

    bool DownloadAccepted() const { return downloadAccepted_; }
    // The prompt's answer; an acceptance starts the downloads. Either ends the prompt.
    void OnPromptEnded(bool accepted);
    bool PromptOpen() const { return promptOpen_; }
    int DownloadStarts() const { return downloadStarts_; }

  private:
    void StartBundleDownloads();

    std::vector<BundleEntry> bundles_;
    bool downloadAccepted_ = false;
    bool promptOpen_ = false;
    int downloadStarts_ = 0;
};

}  // namespace Ostrolux
