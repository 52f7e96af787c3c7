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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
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
