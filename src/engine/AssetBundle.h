#pragma once
// An asset bundle: one file holding named, typed assets (engine/Asset.h), and the engine's handle
// on it once opened. The file is ours:
//
//   "QUOBBNDL"                         8 bytes
//   format version                     u32, little-endian (1)
//   asset count                        u32
//   per asset: type u8, name length u16, name (UTF-8), offset u64, size u64
//   the assets' bytes (engine/AssetCodec.h), where the offsets say
//
// A sprite collection's pages are Texture assets of the same bundle, named by the collection; a
// loaded collection carries copies of their encoded bytes, so they outlive the bundle's closing.
//
// Opening reads the whole file and checks every length, offset and type against it; a file that
// does not read as a bundle opens as none with the reason. Assets are decoded when first loaded
// and kept until the bundle closes. One name may be held once per type.
//
// Asynchronous opens and loads are done on the next frame's task stage, never inside the call.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Asset.h"
#include "engine/Task.h"

namespace engine {

class AssetBundle;
class SpriteCollection;

// The asynchronous open of a bundle file.
class AssetBundleCreateRequest {
  public:
    bool isDone() const { return done_; }
    // The open bundle; none when the file did not open.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    const std::string& error() const { return error_; }

  private:
    friend class AssetBundle;
    bool done_ = false;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
};

// The asynchronous load of one asset, or of all assets of a type.
class AssetBundleRequest {
  public:
    bool isDone() const { return done_; }
    // The asset loaded by name; none when the bundle has no such asset (or was closed).
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    // The assets loaded by type; none when the bundle was closed first.
    const std::optional<std::vector<std::shared_ptr<Asset>>>& allAssets() const { return all_; }

  private:
    friend class AssetBundle;
    bool done_ = false;
    std::shared_ptr<Asset> asset_;
    std::optional<std::vector<std::shared_ptr<Asset>>> all_;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
  public:
    static constexpr std::string_view kFileExtension = ".bundle";
    static constexpr std::string_view kMagic = "QUOBBNDL";
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::uint32_t kMaxAssets = 65536;
    static constexpr std::size_t kMaxNameLength = 1024;

    struct Entry {
        std::string name;
        AssetType type;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };

    // None, with the reason in `error`, when the file cannot be read or is not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file,
                                                     std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string name,
                                                       std::string* error = nullptr);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::filesystem::path file);

    // The file's name (or the name given to LoadFromMemory).
    const std::string& name() const { return name_; }
    const std::vector<Entry>& manifest() const { return entries_; }
    bool Contains(std::string_view assetName) const;
    // Every asset name once, in manifest order.
    std::vector<std::string> GetAllAssetNames() const;

    // None for a name the bundle does not hold under that type, or an asset that does not decode
    // (logged), or a closed bundle.
    std::shared_ptr<Asset> LoadAsset(std::string_view assetName, AssetType type);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return std::static_pointer_cast<T>(LoadAsset(assetName, T::kType));
    }
    // Every asset of the type that decodes, in manifest order; none for a closed bundle.
    std::optional<std::vector<std::shared_ptr<Asset>>> LoadAllAssets(AssetType type);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string assetName, AssetType type);
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(AssetType type);

    // Closes the bundle: later loads give none. With unloadAllLoadedObjects the objects loaded from
    // it are marked destroyed; otherwise they live on with their holders.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return unloaded_; }

    // Loads asked of this bundle (single and all-of-a-type, synchronous or not): a diagnostic.
    int loadsRequested() const { return loadsRequested_; }
    // Decoded assets the bundle keeps.
    std::size_t loadedAssetCount() const { return loaded_.size(); }
    // Lets go of the decoded assets that nothing outside the bundle holds (a later load decodes them
    // again); returns how many.
    std::size_t ReleaseUnreferencedAssets();
    // The bundles open now, in the order they were opened.
    static std::vector<std::shared_ptr<AssetBundle>> AllLoadedAssetBundles();

  private:
    AssetBundle() = default;
    static std::vector<std::weak_ptr<AssetBundle>>& OpenBundles();
    std::shared_ptr<Asset> Decode(const Entry& entry);
    // Hands a collection the encoded pictures of the pages it names (none for a page not held).
    void AttachPages(SpriteCollection& collection) const;
    static Task<void> OpenLater(std::shared_ptr<AssetBundleCreateRequest> request,
                                std::filesystem::path file);
    static Task<void> LoadLater(std::shared_ptr<AssetBundleRequest> request,
                                std::weak_ptr<AssetBundle> bundle, std::string assetName, AssetType type,
                                bool all);

    std::string name_;
    std::string bytes_;
    std::vector<Entry> entries_;
    std::map<std::pair<AssetType, std::string>, std::shared_ptr<Asset>, std::less<>> loaded_;
    bool unloaded_ = false;
    int loadsRequested_ = 0;
};

// Writes bundle files. Adding a name twice under one type replaces the earlier asset.
class AssetBundleWriter {
  public:
    void Add(const Asset& asset);
    // Bytes as they stand, unchecked: for tools and tests that need a damaged asset.
    void AddRaw(std::string name, AssetType type, std::string bytes);
    // The assets of a bundle source: {"assets": [<asset source, engine/AssetCodec.h>, ...]}.
    bool AddFromSource(const nlohmann::json& source, std::string& error);

    std::string ToBytes() const;
    // Written under a temporary name beside the file and renamed into place; false with the reason.
    bool WriteFile(const std::filesystem::path& file, std::string& error) const;

  private:
    struct Item {
        std::string name;
        AssetType type;
        std::string bytes;
    };
    std::vector<Item> items_;
};

}  // namespace engine
