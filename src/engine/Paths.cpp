#include "engine/Paths.h"

#include <cstdlib>
#include <system_error>

namespace engine::Paths {
namespace {

std::filesystem::path DefaultResources() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "resources";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
#ifdef QUOBBLY_RESOURCES_DIR
    return QUOBBLY_RESOURCES_DIR;
#else
    return "resources";
#endif
}

std::filesystem::path DefaultStreaming() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "streaming";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
#ifdef QUOBBLY_STREAMING_DIR
    return QUOBBLY_STREAMING_DIR;
#else
    return "streaming";
#endif
}

std::filesystem::path DefaultData() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quobbly";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quobbly";
    return std::filesystem::temp_directory_path() / "quobbly";
}

std::filesystem::path& Resources() {
    static std::filesystem::path dir = DefaultResources();
    return dir;
}

std::filesystem::path& Streaming() {
    static std::filesystem::path dir = DefaultStreaming();
    return dir;
}

std::filesystem::path& Data() {
    static std::filesystem::path dir = DefaultData();
    return dir;
}

}  // namespace

const std::filesystem::path& ResourcesDir() { return Resources(); }
void SetResourcesDir(const std::filesystem::path& dir) { Resources() = dir; }
const std::filesystem::path& StreamingAssetsDir() { return Streaming(); }
void SetStreamingAssetsDir(const std::filesystem::path& dir) { Streaming() = dir; }
const std::filesystem::path& PersistentDataDir() { return Data(); }
void SetPersistentDataDir(const std::filesystem::path& dir) { Data() = dir; }

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace engine::Paths
