/*
 * Keeps server data blocks in DataMap and mirrors them to a file. Startup loads the file and hooks
 * AddAPIFields into outgoing forms, so requests name the versions held. OnAPIResponse then stores
 * the listed blocks that came with a reply, replays those that did not, and saves if something
 * changed. Until LoadCache has run, DataMap is absent and the request, reply and save steps do
 * nothing.
 */
#include "net/DataCacheManager.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/VyxDebug.h"
#include "engine/HttpForm.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "net/JSONObject.h"
#include "net/ServerMessageHandler.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

// Four characters with no terminating zero, so its length must be given wherever it is used as
// text.
constexpr char kMagic[4] = {'Q', 'D', 'C', 'F'};

// The loop variable is unsigned so that bytes above 0x7F are not sign-extended before the xor.
// Changing a constant or the order of the two steps would make existing files read as damaged.
std::uint32_t Fnv1a(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Shifting makes the layout independent of the machine's byte order: 0x01020304 is written as 04
// 03 02 01.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutText(std::string& out, const std::string& text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

// Reads never step past the end; any short read marks the whole read failed.
class Reader {
  public:
    // Holds only a view, so the bytes must outlive the reader. pos_ never exceeds their size, so
    // the subtractions below cannot wrap.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool U32(std::uint32_t& value) {
        if (bytes_.size() - pos_ < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return true;
    }
    bool Text(std::string& text) {
        std::uint32_t length = 0;
        // The length is compared with what is left before anything is copied, so an oversized one
        // fails without allocating for it.
        if (!U32(length) || bytes_.size() - pos_ < length) return false;
        text.assign(bytes_.substr(pos_, length));
        pos_ += length;
        return true;
    }
    std::size_t remaining() const { return bytes_.size() - pos_; }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The text of a listed version: a text as it is, a number as its source digits.
std::string VersionText(const JSONObjectPtr& node) {
    if (!node) return {};
    if (node->type() == JSONObject::Type::STRING) return std::string(node->str());
    return std::string(node->baseString());
}

}  // namespace

std::filesystem::path DataCacheManager::CachePath() {
    return engine::Paths::PersistentDataDir() / kFileName;
}

void DataCacheManager::Startup() {
    LoadCache();
    if (Server) Server->AddCommonFormFields(Watch(), [this](engine::HttpForm& form) { AddAPIFields(form); });
    _status = TManagerStatus::Started;
}

void DataCacheManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

// The map is ordered by id, so equal maps give identical bytes. An empty map takes 16 bytes:
// magic, version, count and checksum, four each.
std::string DataCacheManager::Serialize(const Map& map) {
    std::string out(kMagic, sizeof kMagic);
    PutU32(out, kFormatVersion);
    PutU32(out, static_cast<std::uint32_t>(map.size()));
    for (const auto& [id, entry] : map) {
        PutText(out, id);
        PutText(out, entry.Version);
        PutText(out, entry.Data);
    }
    // The argument is computed before PutU32 appends, so the checksum covers everything written so
    // far and not itself.
    PutU32(out, Fnv1a(out));
    return out;
}

std::optional<DataCacheManager::Map> DataCacheManager::Deserialize(std::string_view bytes) {
    // The 16 bytes are the size of an empty cache. Checking them first keeps the size minus 4
    // below from wrapping.
    if (bytes.size() < sizeof kMagic + 12 || bytes.substr(0, sizeof kMagic) != std::string_view(kMagic, 4)) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader tail(bytes.substr(bytes.size() - 4));
    std::uint32_t checksum = 0;
    if (!tail.U32(checksum) || checksum != Fnv1a(body)) return std::nullopt;
    Reader reader(body.substr(sizeof kMagic));
    std::uint32_t version = 0, count = 0;
    if (!reader.U32(version) || version != kFormatVersion || !reader.U32(count)) return std::nullopt;
    Map map;
    // Nothing is reserved from the count; one that is too high simply ends in a failed read.
    for (std::uint32_t i = 0; i < count; ++i) {
        DataCache entry;
        if (!reader.Text(entry.ID) || !reader.Text(entry.Version) || !reader.Text(entry.Data))
            return std::nullopt;
        // operator[] copies the id as the key before the assignment moves the entry out. If an id
        // occurs twice, the later entry wins.
        map[entry.ID] = std::move(entry);
    }
    if (reader.remaining() != 0) return std::nullopt;
    return map;
}

void DataCacheManager::LoadCache() {
    // Set to an empty map before anything can fail, so each early return leaves a usable cache. A
    // file that does not exist yet is not logged.
    DataMap = Map{};
    const std::filesystem::path path = CachePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Data cache: cannot open " + path.string());
        return;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto map = Deserialize(bytes)) {
        DataMap = std::move(*map);
    } else {
        engine::Log::Error("Data cache: " + path.string() +
                           " is damaged or not a data cache; starting empty");
    }
}

void DataCacheManager::SaveCache() {
    if (!DataMap) return;
    ++saveCount_;
    const std::filesystem::path path = CachePath();
    std::filesystem::path temp = path;
    temp += ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    {
        // The stream lives in its own block so that it is closed before the rename. The flush
        // brings out write errors while the old file is still in place.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const std::string bytes = Serialize(*DataMap);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            // The cache in memory stays valid; the next reply that brings a block tries again.
            engine::Log::Error("Data cache: cannot write " + temp.string());
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    // The temporary file sits in the same directory, so the rename swaps whole files and an
    // interrupted write leaves the previous cache readable.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        engine::Log::Error("Data cache: cannot replace " + path.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
    }
}

void DataCacheManager::AddAPIFields(engine::HttpForm& form) const {
    if (!DataMap) return;
    // An entry "cards" of version "12" is sent as the field cards_version with the value 12.
    for (const auto& [id, entry] : *DataMap) form.AddField(id + "_version", entry.Version);
}

void DataCacheManager::OnAPIResponse(JSONObject& response) {
    if (!DataMap || !response.HasField("data_cache")) return;
    const JSONObjectPtr listed = response.GetField("data_cache");
    JSONObjectPtr replay;
    bool changed = false;
    for (const JSONObjectPtr& item : listed->list()) {
        if (!item || item->type() != JSONObject::Type::OBJECT) continue;
        DataCache record;
        record.ID = item->HasField("id") ? VersionText(item->GetField("id")) : std::string();
        record.Version = item->HasField("version") ? VersionText(item->GetField("version")) : std::string();
        if (response.HasField(record.ID)) {
            // The block's source text is kept, which the replay below parses again.
            record.Data = std::string(response.GetField(record.ID)->baseString());
            // A block sent again as it is leaves the file as it is.
            auto kept = DataMap->find(record.ID);
            if (kept == DataMap->end() || !(kept->second == record)) {
                const std::string id = record.ID;
                (*DataMap)[id] = std::move(record);
                changed = true;
            }
        } else if (auto cached = DataMap->find(record.ID); cached != DataMap->end()) {
            // Replayed blocks are gathered into one object, created on first need, and dispatched
            // together after the loop. It cannot contain "data_cache", since a field present in
            // the reply takes the branch above, so this method would return at once if the
            // dispatch reached it again.
            if (!replay) replay = JSONObject::obj();
            replay->AddField(record.ID, JSONObject::FromText(cached->second.Data, false));
        } else {
            VyxDebug::Fail(
                "Data cache specified key {0} but the data was neither cached locally nor provided by the "
                "server",
                record.ID);
        }
    }
    if (replay) VyxCore::AbstractManagers::DispatchAPIResponse(*replay);
    if (changed) SaveCache();
}
