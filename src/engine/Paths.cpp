/*
 * Holds the four folders the engine reads from and writes to, and two helpers for files in them.
 * Each folder lives in a static behind its accessor, which the public getter and setter share; its
 * default comes from BesideBinary or, for the data folder, from the environment. WriteAllBytes
 * goes through a temporary file, so the final name is touched only by the rename.
 */
#include "engine/Paths.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace engine::Paths {
namespace {

// A folder of that name beside the binary, or else the build tree's one.
std::filesystem::path BesideBinary(const char* name, const char* buildTreeFolder) {
    std::error_code ec;
    // Linux's link to the running binary, so the result does not depend on the working directory.
    // If it cannot be read, the fallback below applies.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / name;
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    // Without a build tree folder the bare name is returned, which is relative to the working
    // directory.
    return buildTreeFolder ? buildTreeFolder : name;
}

std::filesystem::path DefaultResources() {
#ifdef QUOBBLY_RESOURCES_DIR
    return BesideBinary("resources", QUOBBLY_RESOURCES_DIR);
#else
    return BesideBinary("resources", nullptr);
#endif
}

std::filesystem::path DefaultStreaming() {
#ifdef QUOBBLY_STREAMING_DIR
    return BesideBinary("streaming", QUOBBLY_STREAMING_DIR);
#else
    return BesideBinary("streaming", nullptr);
#endif
}

std::filesystem::path DefaultFonts() {
#ifdef QUOBBLY_FONTS_DIR
    return BesideBinary("fonts", QUOBBLY_FONTS_DIR);
#else
    return BesideBinary("fonts", nullptr);
#endif
}

std::filesystem::path DefaultData() {
    // A variable that is set but empty counts as unset, or the path would become relative.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quobbly";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quobbly";
    return std::filesystem::temp_directory_path() / "quobbly";
}

std::filesystem::path& Resources() {
    // The default is worked out once, on first use. Callers get a reference to this object, so a
    // later Set call changes what they hold.
    static std::filesystem::path dir = DefaultResources();
    return dir;
}

std::filesystem::path& Streaming() {
    static std::filesystem::path dir = DefaultStreaming();
    return dir;
}

std::filesystem::path& Fonts() {
    static std::filesystem::path dir = DefaultFonts();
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
const std::filesystem::path& FontsDir() { return Fonts(); }
void SetFontsDir(const std::filesystem::path& dir) { Fonts() = dir; }

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        // Plain ASCII ranges keep the answer independent of the locale. Separators and the bytes
        // of non-ASCII letters are refused, while "a..b" passes.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

bool WriteAllBytes(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    std::error_code ec;
    // A failure here is not reported on its own: the open below then fails and gives the error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Same folder as the final file, so the rename into place cannot cross file systems.
    auto temp = file;
    // Appends to the name itself: "a.json" becomes "a.json.writing".
    temp += ".writing";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a full disk may show only now; the stream is
        // therefore checked after it.
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            error = "cannot write " + temp.string();
            return false;
        }
    }
    // On POSIX this replaces an existing file in one step, so a reader finds the old content or
    // the new.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        error = "cannot move " + temp.string() + " into place";
        return false;
    }
    return true;
}

}  // namespace engine::Paths
