#pragma once
// Between the resources' loads and their unloading: the decoded pictures of sprite sheets are shared
// by every load of a sheet, and an unload of unused assets drops those no sprite holds any more.
#include <cstddef>

namespace engine::detail {

// The number of sheet pictures dropped.
std::size_t ReleaseUnusedSheetTextures();

}  // namespace engine::detail
