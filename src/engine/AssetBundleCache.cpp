#include "engine/AssetBundleCache.h"

#include <cstdint>
#include <system_error>

#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Task.h"

namespace engine {

struct AssetBundleWebRequest::State {
    std::string url;
    CachedAssetBundle identity;
    bool sent = false;
    bool aborted = false;
    Result result = Result::InProgress;
    std::string error;
    long status = 0;
    bool fromCache = false;
    std::shared_ptr<AssetBundle> bundle;
    std::unique_ptr<HttpRequest> http;
    std::filesystem::path staging;

    void Finish(Result r, std::string text = {}) {
        result = r;
        error = std::move(text);
        http.reset();
        if (!staging.empty()) {
            std::error_code ec;
            std::filesystem::remove(staging, ec);
            staging.clear();
        }
    }
};

namespace {

using State = AssetBundleWebRequest::State;
using Result = AssetBundleWebRequest::Result;

// The other versions of a name go once a new one is in place.
void RemoveOtherVersions(const std::filesystem::path& keep) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(keep.parent_path(), ec)) {
        if (entry.path() != keep && entry.path().extension() == AssetBundle::kFileExtension) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

// Takes the downloaded file at the staging path: a bundle goes into the cache, anything else is
// dropped.
void StoreDownload(State& st, const std::filesystem::path& file) {
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(st.staging, &error);
    if (!bundle) {
        st.Finish(Result::DataProcessingError, "Downloaded file is not an asset bundle: " + error);
        return;
    }
    std::error_code ec;
    std::filesystem::rename(st.staging, file, ec);
    if (ec) {
        st.Finish(Result::DataProcessingError, "Cannot store the bundle in the cache: " + ec.message());
        return;
    }
    st.staging.clear();
    RemoveOtherVersions(file);
    st.bundle = std::move(bundle);
    st.Finish(Result::Success);
}

Task<void> Run(std::shared_ptr<State> st) {
    co_await NextFrame{};
    if (st->aborted) co_return;
    const auto file = AssetBundleCache::FileFor(st->identity);
    if (!file) {
        st->Finish(Result::DataProcessingError, "Invalid cache identity");
        co_return;
    }
    std::error_code ec;
    if (std::filesystem::is_regular_file(*file, ec)) {
        std::string error;
        st->bundle = AssetBundle::LoadFromFile(*file, &error);
        if (st->bundle) {
            st->fromCache = true;
            st->Finish(Result::Success);
            co_return;
        }
        Log::Warning("Cached bundle " + file->string() + " does not read (" + error +
                     "); downloading it again");
        std::filesystem::remove(*file, ec);
    }
    std::filesystem::create_directories(file->parent_path(), ec);
    st->staging = file->parent_path() / (file->filename().string() + ".download-" +
                                         std::to_string(reinterpret_cast<std::uintptr_t>(st.get())));
    st->http = HttpRequest::Download(st->url, st->staging);
    st->http->Send();
    auto ended = [raw = st.get()] { return raw->aborted || raw->http->isDone(); };
    co_await WaitUntil(ended);
    if (st->aborted) co_return;
    st->status = st->http->responseCode();
    if (st->http->isNetworkError()) {
        st->Finish(Result::ConnectionError, st->http->error());
    } else if (st->status < 200 || st->status >= 300) {
        st->Finish(Result::ProtocolError, "HTTP/1.1 " + std::to_string(st->status));
    } else {
        StoreDownload(*st, *file);
    }
}

}  // namespace

std::filesystem::path AssetBundleCache::Folder() {
    return Paths::PersistentDataDir() / "AssetBundleCache";
}

std::optional<std::filesystem::path> AssetBundleCache::FileFor(const CachedAssetBundle& identity) {
    if (!Paths::IsSafeFileName(identity.name) || !identity.hash.isValid()) return std::nullopt;
    return Folder() / identity.name / (identity.hash.ToString() + std::string(AssetBundle::kFileExtension));
}

bool AssetBundleCache::IsVersionCached(const CachedAssetBundle& identity) {
    auto file = FileFor(identity);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

bool AssetBundleCache::ClearCache() {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    return !ec;
}

AssetBundleWebRequest::AssetBundleWebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<AssetBundleWebRequest> AssetBundleWebRequest::Get(std::string url,
                                                                  CachedAssetBundle identity) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    state->identity = std::move(identity);
    return std::unique_ptr<AssetBundleWebRequest>(new AssetBundleWebRequest(std::move(state)));
}

AssetBundleWebRequest::~AssetBundleWebRequest() {
    Abort();
}

void AssetBundleWebRequest::Send() {
    if (state_->sent) {
        Log::Warning("Asset bundle request sent twice: " + state_->url);
        return;
    }
    state_->sent = true;
    Forget(Run(state_));
}

void AssetBundleWebRequest::Abort() {
    if (state_->result != Result::InProgress) return;
    state_->aborted = true;
    state_->Finish(Result::ConnectionError, "Request aborted");
}

const std::string& AssetBundleWebRequest::url() const {
    return state_->url;
}
bool AssetBundleWebRequest::isDone() const {
    return state_->result != Result::InProgress;
}
AssetBundleWebRequest::Result AssetBundleWebRequest::result() const {
    return state_->result;
}
const std::string& AssetBundleWebRequest::error() const {
    return state_->error;
}
long AssetBundleWebRequest::responseCode() const {
    return state_->status;
}
bool AssetBundleWebRequest::fromCache() const {
    return state_->fromCache;
}
std::shared_ptr<AssetBundle> AssetBundleWebRequest::assetBundle() const {
    return state_->bundle;
}

}  // namespace engine
