#pragma once
// Where the application's built-in resources, its streaming folder (files shipped with it and
// read at run time, such as embedded asset bundles) and its persistent data live. Each can be set
// (tests, --data-dir); the defaults are the resources and streaming folders beside the binary and
// the user's data folder under XDG_DATA_HOME.
#include <filesystem>
#include <string_view>

namespace engine::Paths {

const std::filesystem::path& ResourcesDir();
void SetResourcesDir(const std::filesystem::path& dir);

const std::filesystem::path& StreamingAssetsDir();
void SetStreamingAssetsDir(const std::filesystem::path& dir);

const std::filesystem::path& PersistentDataDir();
void SetPersistentDataDir(const std::filesystem::path& dir);

// The client's own fonts (the text layout reads no others): the fonts folder beside the binary, or
// the build tree's copy.
const std::filesystem::path& FontsDir();
void SetFontsDir(const std::filesystem::path& dir);

// A name that can stand as one path component and stay in its folder: letters, digits, "_", "-"
// and ".", and neither "." nor "..".
bool IsSafeFileName(std::string_view name);

// Writes the bytes under a temporary name beside the file and renames that into place, so a
// failed write never leaves half a file; false, with the reason, when it could not.
bool WriteAllBytes(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace engine::Paths
