/*
 * Holds one program-wide loader and runs it anew on every Load, so keeping a prompt for reuse is
 * left to the caller.
 */
#include "assets/AssetBundleDownloadPrompt.h"

#include "core/InterfaceSlots.h"

namespace Ostrolux {
namespace {
HookSlot<LoadedDownloadPrompt()> loaderSlot("AssetBundleDownloadPrompt::SetLoader");
}  // namespace

void AssetBundleDownloadPrompt::SetLoader(Loader loader) {
    loaderSlot.Set(std::move(loader));
}

LoadedDownloadPrompt AssetBundleDownloadPrompt::Load() {
    const auto& loader = loaderSlot.Get();
    return loader ? loader() : LoadedDownloadPrompt{};
}

}  // namespace Ostrolux
