// The data-cache file: read as the cache manager reads it at start-up, written back and read again
// (the same entries), and every cached block replayed to the managers of a started client, as a
// reply that lists the blocks without sending them has them replayed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "StartedClient.h"
#include "core/Managers.h"
#include "net/DataCacheManager.h"
#include "net/JSONObject.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::StartedClient::Get();
    return 0;
}

namespace {

// The file's own checksum (FNV-1a of everything before it, little-endian), put over the input's
// last four bytes: mutated files then read past the checksum into the entries.
std::string WithChecksum(std::string_view bytes) {
    std::string fixed(bytes.substr(0, bytes.size() - 4));
    std::uint32_t hash = 2166136261u;
    for (const char c : fixed) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    for (int i = 0; i < 4; ++i) fixed += static_cast<char>((hash >> (8 * i)) & 0xFF);
    return fixed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // Odd-sized inputs keep their own checksum; the others get a right one.
    if (size >= 4 && size % 2 == 0) bytes = WithChecksum(bytes);
    const auto map = DataCacheManager::Deserialize(bytes);
    if (map && DataCacheManager::Deserialize(DataCacheManager::Serialize(*map)) != map) std::abort();

    fuzzsupport::StartedClient& client = fuzzsupport::StartedClient::Get();
    DataCacheManager* cache = Managers::DataCache();
    if (!cache) return 0;
    {
        std::ofstream out(DataCacheManager::CachePath(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    cache->LoadCache();
    // A reply naming every cached block, none of them sent: each is replayed from the cache.
    const VyxCore::Data::JSONObjectPtr reply = VyxCore::Data::JSONObject::obj();
    const VyxCore::Data::JSONObjectPtr listed = VyxCore::Data::JSONObject::arr();
    for (const auto& [id, entry] : cache->DataMap.value_or(DataCacheManager::Map{})) {
        const VyxCore::Data::JSONObjectPtr item = VyxCore::Data::JSONObject::obj();
        item->AddField("id", id);
        item->AddField("version", entry.Version);
        listed->Add(item);
    }
    reply->AddField("data_cache", listed);
    VyxCore::AbstractManagers::DispatchAPIResponse(*reply);
    client.Settle();
    return 0;
}
