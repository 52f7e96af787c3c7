#pragma once
// The versioned cache of server data blocks. The server lists blocks of its reply in "data_cache"
// with a version each and sends a block only when the client lacks that version; this manager
// keeps every block it received in "data_cache.dat", tells the server on every request which
// version it holds ("<id>_version"), and replays a listed block that was not sent to the managers
// as if it had come with the reply.
//
// The file: the magic "QDCF", a format version, the entry count, then per entry the id, version
// and data as length-prefixed texts, and an FNV-1a checksum of everything before it; all integers
// 32-bit little-endian. It is written to a temporary name and renamed into place. A damaged,
// truncated or foreign file reads as an empty cache, with one logged error.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/GameManager.h"

namespace engine {
class HttpForm;
}

class DataCacheManager : public GameManager {
  public:
    struct DataCache {
        std::string ID;
        std::string Version;
        std::string Data;
        bool operator==(const DataCache&) const = default;
    };
    using Map = std::map<std::string, DataCache>;

    static constexpr const char* kFileName = "data_cache.dat";
    static constexpr std::uint32_t kFormatVersion = 1;

    // Absent until Startup.
    std::optional<Map> DataMap;

    static std::filesystem::path CachePath();
    bool IsCacheEnabled() const { return true; }
    void SetIsCacheEnabled(bool) {}

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    void LoadCache();
    void SaveCache();
    void AddAPIFields(engine::HttpForm& form) const;

    // The file format, for the manager and its tests. Read gives none (and logs) for a damaged file.
    static std::string Serialize(const Map& map);
    static std::optional<Map> Deserialize(std::string_view bytes);

    // Files written by this manager (diagnostics).
    int SaveCount() const { return saveCount_; }

  private:
    int saveCount_ = 0;
};
