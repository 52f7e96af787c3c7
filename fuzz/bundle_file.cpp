// The bundle cache's reader over a file of the cache folder: the input as a cached bundle with the
// identity file that matches it, and the input as the identity file of a stored bundle.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "StartedClient.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleCache.h"
#include "engine/Hash128.h"
#include "engine/Paths.h"

namespace {

// Both passes use this one identity, so each input overwrites the same two files.
const engine::CachedAssetBundle kIdentity{"fuzz", engine::Hash128::Compute("fuzz")};
std::string g_storedBundle;

// Truncation matters because the files are reused: a short input must not keep the tail of a
// longer one before it.
void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Four lines: name, bundle hash, size in bytes and hash of the content. For the bytes "abc" the
// third line is 3.
std::string IdentityOf(const std::string& bytes) {
    return kIdentity.name + "\n" + kIdentity.hash.ToString() + "\n" + std::to_string(bytes.size()) + "\n" +
           engine::Hash128::Compute(bytes).ToString() + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quobbly-fuzz-bundle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Paths::SetPersistentDataDir(dir);
    engine::AssetBundleWriter writer;
    engine::TextAsset text;
    text.name = "Greeting";
    text.text = "hello";
    writer.Add(text);
    // Built once, a bundle with a single text asset, and written again for each input.
    g_storedBundle = writer.ToBytes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = *engine::AssetBundleCache::FileFor(kIdentity);
    std::filesystem::path identity = file;
    identity.replace_extension(".identity");
    // An ofstream does not create missing folders, so the parent has to exist before either write.
    std::filesystem::create_directories(file.parent_path());

    Write(file, bytes);
    // Size and content hash are taken from the input itself, so neither can disagree with the file
    // just written.
    Write(identity, IdentityOf(bytes));
    std::string error;
    if (auto bundle = engine::AssetBundleCache::ReadCachedFile(file, kIdentity, &error))
        for (const auto& entry : bundle->manifest()) (void)bundle->Contains(entry.name);

    // The input was left in the bundle file by the first pass; putting the well-formed bundle
    // there leaves the identity file as the only part that varies.
    Write(file, g_storedBundle);
    Write(identity, bytes);
    (void)engine::AssetBundleCache::ReadCachedFile(file, kIdentity, &error);
    engine::AssetBundleCache::RemovePartialFiles();
    return 0;
}
