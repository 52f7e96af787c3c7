/*
 * Turns a bundle's bytes into a handle that decodes assets on demand, and writes the same layout
 * back out. LoadFromFile passes the bytes to LoadFromMemory, which builds a bundle only after
 * ReadManifest has accepted the header and table; Decode and AttachPages later slice bytes_ by
 * those offsets without checking again. Decoded objects are shared through loaded_, and Unload
 * empties both. The asynchronous calls wait a frame in a coroutine, run the synchronous method and
 * then mark the request done. Open bundles are tracked by weak pointers in one static list.
 */
#include "engine/AssetBundle.h"

#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/AssetCodec.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SpriteCollection.h"
#include "engine/Task.h"

namespace engine {
namespace {

constexpr std::size_t kHeaderSize = 8 + 4 + 4;
// The part of a table row that does not depend on the name: type, name length, offset and size, 19
// bytes. A row with a five-byte name takes 24.
constexpr std::size_t kEntryFixedSize = 1 + 2 + 8 + 8;

// Reads little-endian numbers from the file's bytes; every read is checked against the end.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    // Number and Take do not test the end themselves, so callers ask here first. Subtracting
    // cannot overflow as pos_ + n could, provided pos_ stays within the bytes.
    bool Has(std::size_t n) const { return bytes_.size() - pos_ >= n; }
    std::size_t pos() const { return pos_; }
    template <class T>
    T Number() {
        T value = 0;
        // The lowest byte comes first whatever the host's byte order: 2C 01 read as a u16 gives 44
        // + 1 * 256 = 300. The cast to unsigned char keeps bytes from 0x80 up from sign-extending
        // into the higher bits.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        pos_ += sizeof(T);
        return value;
    }
    std::string_view Take(std::size_t n) {
        auto out = bytes_.substr(pos_, n);
        pos_ += n;
        return out;
    }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

template <class T>
void PutNumber(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Works in two passes: one reads the rows, the other checks offsets and duplicates once the table
// is complete. On false, entries may hold the rows read so far, so the caller must drop them.
bool ReadManifest(std::string_view bytes, std::vector<AssetBundle::Entry>& entries, std::string& error) {
    Reader in(bytes);
    if (!in.Has(kHeaderSize) || in.Take(8) != AssetBundle::kMagic) {
        error = "not an asset bundle";
        return false;
    }
    const auto version = in.Number<std::uint32_t>();
    if (version != AssetBundle::kFormatVersion) {
        error = "unsupported bundle format version " + std::to_string(version);
        return false;
    }
    const auto count = in.Number<std::uint32_t>();
    // Bounds the count before reserve, so a damaged count cannot ask for memory the file could not
    // fill. Names are not counted yet: three assets need at least 57 bytes here, and each row is
    // checked again below.
    if (count > AssetBundle::kMaxAssets || !in.Has(std::size_t{count} * kEntryFixedSize)) {
        error = "the asset table runs past the end of the file";
        return false;
    }
    // Holds views of the names inside entries, so it is filled only in the second pass, when the
    // vector no longer grows and moves its strings.
    std::set<std::pair<AssetType, std::string_view>> seen;
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!in.Has(kEntryFixedSize)) {
            error = "the asset table runs past the end of the file";
            return false;
        }
        const auto type = in.Number<std::uint8_t>();
        const auto nameLength = in.Number<std::uint16_t>();
        // The 16 bytes are the offset and size after the name, so this one test covers the three
        // reads below.
        if (nameLength == 0 || nameLength > AssetBundle::kMaxNameLength || !in.Has(nameLength + 16u)) {
            error = "asset " + std::to_string(i) + " has a bad name length";
            return false;
        }
        std::string_view name = in.Take(nameLength);
        if (name.find('\0') != std::string_view::npos) {
            error = "asset " + std::to_string(i) + " has a bad name";
            return false;
        }
        AssetBundle::Entry entry;
        entry.name = std::string(name);
        entry.offset = in.Number<std::uint64_t>();
        entry.size = in.Number<std::uint64_t>();
        // The types are numbered from 1 (engine/Asset.h); a newer type means a newer format.
        if (type < 1 || type > kLastAssetType) {
            error = "asset " + entry.name + " has the unknown type " + std::to_string(type);
            return false;
        }
        entry.type = static_cast<AssetType>(type);
        entries.push_back(std::move(entry));
    }
    const std::uint64_t tableEnd = in.pos();
    for (const AssetBundle::Entry& entry : entries) {
        // The offset is tested first so that the subtraction cannot wrap. In a 100-byte file,
        // offset 90 with size 20 fails because 20 > 10, while offset 100 with size 0 passes.
        if (entry.offset < tableEnd || entry.offset > bytes.size() ||
            entry.size > bytes.size() - entry.offset) {
            error = "asset " + entry.name + " lies outside the file";
            return false;
        }
        if (!seen.emplace(entry.type, entry.name).second) {
            error = "asset " + entry.name + " is listed twice as " + std::string(AssetTypeName(entry.type));
            return false;
        }
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file gives an empty string rather than none, and ReadManifest then rejects it.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file,
                                                       std::string* error) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        if (error) *error = "cannot read " + file.string();
        return nullptr;
    }
    return LoadFromMemory(std::move(*bytes), file.filename().string(), error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string name,
                                                         std::string* error) {
    std::vector<Entry> entries;
    std::string reason;
    // Must run before bytes is moved. The entries own copies of their names, so the move does not
    // disturb them.
    if (!ReadManifest(bytes, entries, reason)) {
        if (error) *error = std::move(reason);
        return nullptr;
    }
    // The constructor is private, which rules out make_shared. Ownership by shared_ptr is still
    // required, because the asynchronous loads call weak_from_this.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name_ = std::move(name);
    bundle->bytes_ = std::move(bytes);
    bundle->entries_ = std::move(entries);
    auto& open = OpenBundles();
    // Clearing dead entries at each successful open keeps the list from growing without end, and
    // leaves the rest in opening order.
    std::erase_if(open, [](const std::weak_ptr<AssetBundle>& held) { return held.expired(); });
    open.push_back(bundle);
    return bundle;
}

std::vector<std::weak_ptr<AssetBundle>>& AssetBundle::OpenBundles() {
    static std::vector<std::weak_ptr<AssetBundle>> open;
    return open;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::AllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    // A bundle that was unloaded but still has holders can be locked, so its flag is tested as
    // well.
    for (const auto& held : OpenBundles())
        if (auto bundle = held.lock(); bundle && !bundle->unloaded_) out.push_back(std::move(bundle));
    return out;
}

std::size_t AssetBundle::ReleaseUnreferencedAssets() {
    // A count of one means that loaded_ is the only owner. The encoded bytes stay in bytes_, so
    // the asset can be decoded again.
    return std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path file) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    Forget(OpenLater(request, std::move(file)));
    return request;
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's arguments would dangle after the wait.
Task<void> AssetBundle::OpenLater(std::shared_ptr<AssetBundleCreateRequest> request,
                                  std::filesystem::path file) {
    co_await NextFrame{};
    request->bundle_ = LoadFromFile(file, &request->error_);
    // Set last, so a caller that sees the request done also finds its bundle or error in place.
    request->done_ = true;
}

Task<void> AssetBundle::LoadLater(std::shared_ptr<AssetBundleRequest> request,
                                  std::weak_ptr<AssetBundle> bundle, std::string assetName, AssetType type,
                                  bool all) {
    co_await NextFrame{};
    // The weak pointer lets a bundle go away while a load waits. The request then still ends as
    // done, with no result.
    if (auto open = bundle.lock()) {
        if (all) {
            request->all_ = open->LoadAllAssets(type);
        } else {
            request->asset_ = open->LoadAsset(assetName, type);
        }
    }
    request->done_ = true;
}

// Matches the name under any type, so LoadAsset can still give none for the type asked.
bool AssetBundle::Contains(std::string_view assetName) const {
    if (unloaded_) return false;
    for (const Entry& entry : entries_) {
        if (entry.name == assetName) return true;
    }
    return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    std::set<std::string_view> seen;
    for (const Entry& entry : entries_) {
        if (seen.insert(entry.name).second) names.push_back(entry.name);
    }
    return names;
}

std::shared_ptr<Asset> AssetBundle::Decode(const Entry& entry) {
    auto key = std::make_pair(entry.type, entry.name);
    // Repeated loads share one object while it stays in loaded_, so a change made through one
    // holder shows to the others.
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    std::string error;
    auto asset =
        DecodeAsset(entry.type, entry.name, std::string_view(bytes_).substr(entry.offset, entry.size), error);
    // A failure is not remembered: the next load of this asset decodes and logs again.
    if (!asset) {
        Log::Error("Asset bundle " + name_ + ": asset '" + entry.name + "' does not read as " +
                   std::string(AssetTypeName(entry.type)) + ": " + error);
        return nullptr;
    }
    // The pages are attached before the collection is stored, so a cached collection already has
    // them.
    if (entry.type == AssetType::SpriteCollection) AttachPages(static_cast<SpriteCollection&>(*asset));
    loaded_.emplace(std::move(key), asset);
    return asset;
}

// Keeps pageSources in step with pageNames by index. With pages a and b of which only b is held,
// the result is a null followed by b's bytes.
void AssetBundle::AttachPages(SpriteCollection& collection) const {
    collection.pageSources.clear();
    for (const std::string& page : collection.pageNames) {
        std::shared_ptr<const std::string> source;
        for (const Entry& entry : entries_) {
            if (entry.type == AssetType::Texture && entry.name == page) {
                source = std::make_shared<const std::string>(bytes_.substr(entry.offset, entry.size));
                break;
            }
        }
        collection.pageSources.push_back(std::move(source));
    }
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName, AssetType type) {
    // Counted before the closed test, so refused loads count too. An asynchronous load is counted
    // when its task gets here, not when it is asked for.
    ++loadsRequested_;
    if (unloaded_) return nullptr;
    for (const Entry& entry : entries_) {
        if (entry.type == type && entry.name == assetName) return Decode(entry);
    }
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<Asset>>> AssetBundle::LoadAllAssets(AssetType type) {
    ++loadsRequested_;
    // None means closed; an open bundle without a matching asset gives an empty list instead.
    if (unloaded_) return std::nullopt;
    std::vector<std::shared_ptr<Asset>> all;
    for (const Entry& entry : entries_) {
        if (entry.type != type) continue;
        if (auto asset = Decode(entry)) all.push_back(std::move(asset));
    }
    return all;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string assetName, AssetType type) {
    auto request = std::make_shared<AssetBundleRequest>();
    Forget(LoadLater(request, weak_from_this(), std::move(assetName), type, false));
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(AssetType type) {
    auto request = std::make_shared<AssetBundleRequest>();
    Forget(LoadLater(request, weak_from_this(), {}, type, true));
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Only objects still in loaded_ can be marked. After Unload(false) the map is empty, so a
    // later Unload(true) no longer reaches the objects handed out before.
    if (unloadAllLoadedObjects) {
        for (auto& [key, asset] : loaded_) {
            asset->MarkDestroyed();
            // A destroyed collection is never drawn again: its pages go now, not with its last holder.
            if (asset->type() == AssetType::SpriteCollection) {
                auto& collection = static_cast<SpriteCollection&>(*asset);
                collection.textures.clear();
                collection.pageSources.clear();
            }
        }
    }
    loaded_.clear();
    // Clearing alone may keep the memory, hence the shrink request. entries_ is left as it was, so
    // the manifest and the names can still be read after closing.
    bytes_.clear();
    bytes_.shrink_to_fit();
    unloaded_ = true;
}

void AssetBundleWriter::Add(const Asset& asset) {
    AddRaw(asset.name, asset.type(), EncodeAsset(asset));
}

void AssetBundleWriter::AddRaw(std::string name, AssetType type, std::string bytes) {
    for (Item& item : items_) {
        if (item.type == type && item.name == name) {
            // The replaced asset keeps its place in the list, and so its place in the written
            // file.
            item.bytes = std::move(bytes);
            return;
        }
    }
    items_.push_back({std::move(name), type, std::move(bytes)});
}

bool AssetBundleWriter::AddFromSource(const nlohmann::json& source, std::string& error) {
    auto assets = source.is_object() ? source.find("assets") : source.end();
    if (assets == source.end() || !assets->is_array()) {
        error = "a bundle source needs a list of assets";
        return false;
    }
    // Stops at the first item that does not read; the assets added before it stay in the writer.
    for (const nlohmann::json& item : *assets) {
        auto asset = AssetFromSource(item, error);
        if (!asset) return false;
        Add(*asset);
    }
    return true;
}

std::string AssetBundleWriter::ToBytes() const {
    std::string out(AssetBundle::kMagic);
    PutNumber<std::uint32_t>(out, AssetBundle::kFormatVersion);
    PutNumber<std::uint32_t>(out, static_cast<std::uint32_t>(items_.size()));
    // Offsets count from the start of the file, so the table's full length is needed before the
    // first row is written. Names "a" and "bc" with 10 and 4 bytes of data give 16 + 20 + 21 = 57,
    // so the data starts at 57 and 67.
    std::uint64_t offset = kHeaderSize;
    for (const Item& item : items_) offset += kEntryFixedSize + item.name.size();
    for (const Item& item : items_) {
        PutNumber<std::uint8_t>(out, static_cast<std::uint8_t>(item.type));
        PutNumber<std::uint16_t>(out, static_cast<std::uint16_t>(item.name.size()));
        out += item.name;
        PutNumber<std::uint64_t>(out, offset);
        PutNumber<std::uint64_t>(out, item.bytes.size());
        offset += item.bytes.size();
    }
    // The data must follow in the same order as the rows, since the offsets were summed in that
    // order.
    for (const Item& item : items_) out += item.bytes;
    return out;
}

bool AssetBundleWriter::WriteFile(const std::filesystem::path& file, std::string& error) const {
    // These limits match the ones ReadManifest enforces, and keep each name length within its u16
    // field and the count within its u32.
    for (const Item& item : items_) {
        if (item.name.empty() || item.name.size() > AssetBundle::kMaxNameLength) {
            error = "an asset name is empty or longer than " + std::to_string(AssetBundle::kMaxNameLength);
            return false;
        }
    }
    if (items_.size() > AssetBundle::kMaxAssets) {
        error = "too many assets";
        return false;
    }
    return Paths::WriteAllBytes(file, ToBytes(), error);
}

}  // namespace engine
