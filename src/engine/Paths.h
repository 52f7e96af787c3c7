#pragma once
// Where the application's built-in resources and its persistent data live. Both can be set
// (tests, --data-dir); the defaults are the resources folder beside the binary and the
// user's data folder under XDG_DATA_HOME.
#include <filesystem>

namespace engine::Paths {

const std::filesystem::path& ResourcesDir();
void SetResourcesDir(const std::filesystem::path& dir);

const std::filesystem::path& PersistentDataDir();
void SetPersistentDataDir(const std::filesystem::path& dir);

}  // namespace engine::Paths
