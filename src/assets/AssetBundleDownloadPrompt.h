#pragma once
// The bundle manager's way to its download prompt, a popup of the screens layer above it. The
// composition root fills the loader; the popup it gives is marked to survive being hidden.
#include <functional>

#include "engine/Lifetime.h"
#include "engine/Routine.h"

namespace Ostrolux {

class IAssetBundleDownloadPrompt {
  public:
    virtual ~IAssetBundleDownloadPrompt() = default;

    // Shows the prompt with the download size; ends once the size is shown and the prompt has
    // been hidden. Hiding it, by any means, starts the download.
    virtual engine::Routine PromptDownload() = 0;
};

struct LoadedDownloadPrompt {
    IAssetBundleDownloadPrompt* prompt = nullptr;
    // Reads as gone once the popup is destroyed.
    engine::LifetimeWatch owner;
};

namespace AssetBundleDownloadPrompt {
using Loader = std::function<LoadedDownloadPrompt()>;
void SetLoader(Loader loader);
// A new prompt from the loader; none without a loader or when it cannot be loaded.
LoadedDownloadPrompt Load();
}  // namespace AssetBundleDownloadPrompt

}  // namespace Ostrolux
