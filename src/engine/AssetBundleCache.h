#pragma once
// The versioned download cache of asset bundles, in the persistent data folder: one file per
// identity (a name and a 128-bit hash), "AssetBundleCache/<name>/<hash>.bundle". A request by URL
// under an identity is answered from the cache when it holds that identity, and otherwise
// downloads the file, checks that it reads as a bundle, and only then stores it (replacing the
// other versions of that name). A download that is not a bundle is not kept.
//
// Beside each bundle lies "<hash>.identity": the name, hash, size and digest of the file as it was
// stored. A cached file is used only while it still matches them; anything else in the folder (a
// partial download of a run that was killed, a directory in a bundle's place, a file copied over
// one) is removed, with one log line, and the bundle fetched again. Downloads are capped in size
// and given up when no byte arrives for a while (engine time).
//
//   auto request = AssetBundleWebRequest::Get(url, {"ui", hash});
//   request->Send();
//   ... once per frame: if (request->isDone()) request->result(), request->error(), request->assetBundle()
//
// A request completes on a later frame, never inside Send. Destroying it (or Abort) stops it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/Hash128.h"

namespace engine {

class HttpRequest;

struct CachedAssetBundle {
    std::string name;
    Hash128 hash;
    friend bool operator==(const CachedAssetBundle&, const CachedAssetBundle&) = default;
};

class AssetBundleCache {
  public:
    // "<persistent data>/AssetBundleCache".
    static std::filesystem::path Folder();
    // Where the identity's file lies; none for a name that is not a safe file name
    // (engine/Paths.h) or an invalid hash.
    static std::optional<std::filesystem::path> FileFor(const CachedAssetBundle& identity);
    static bool IsVersionCached(const CachedAssetBundle& identity);
    // Removes every cached bundle; false when something could not be removed.
    static bool ClearCache();
    // Removes what is not a stored bundle and its identity file from every name's folder: partial
    // downloads, directories, stray files. Run at start-up, before any download begins.
    static void RemovePartialFiles();
    // The stored bundle of `file` when it matches `identity` and the identity file beside it; none
    // with the reason otherwise (the file is left as it is).
    static std::shared_ptr<AssetBundle> ReadCachedFile(const std::filesystem::path& file,
                                                       const CachedAssetBundle& identity, std::string* error);

    struct Limits {
        std::uint64_t maxBytes = 256ull << 20;
        double stallSeconds = 60;
    };
    // The largest download and the time without a byte after which a download is given up.
    static Limits DownloadLimits();
    static void SetDownloadLimits(Limits limits);
};

class AssetBundleWebRequest {
  public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static std::unique_ptr<AssetBundleWebRequest> Get(std::string url, CachedAssetBundle identity);
    ~AssetBundleWebRequest();
    AssetBundleWebRequest(const AssetBundleWebRequest&) = delete;
    AssetBundleWebRequest& operator=(const AssetBundleWebRequest&) = delete;

    // Starts the request once (later calls are ignored with a warning).
    void Send();
    // Stops the request; it then reads as done with a connection error "Request aborted".
    void Abort();

    const std::string& url() const;
    bool isDone() const;
    Result result() const;
    // ConnectionError: no HTTP answer (libcurl's text). ProtocolError: an HTTP status that is not
    // a success ("HTTP/1.1 404"). DataProcessingError: the cache identity is not usable, or the
    // file downloaded (or found in the cache and downloaded again) is not a bundle.
    const std::string& error() const;
    long responseCode() const;
    // The request was answered from the cache, without a download.
    bool fromCache() const;
    // The open bundle once the request succeeded.
    std::shared_ptr<AssetBundle> assetBundle() const;

    struct State;

  private:
    explicit AssetBundleWebRequest(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};

}  // namespace engine
