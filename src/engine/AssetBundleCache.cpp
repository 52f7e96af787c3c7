/*
 * Fetches asset bundles over HTTP and keeps them on disk, one folder per name and one file per
 * hash, each beside a small identity file. Send starts the Run coroutine, which shares a State
 * with the request object that callers poll. Run tries the cached file first; otherwise it
 * downloads to a staging file, AwaitDownload watches size and progress, and StoreDownload checks
 * the result and moves it into place. Outcomes are recorded through State::Finish, after which the
 * HTTP object is gone, so anything needed from it must be read before.
 */
#include "engine/AssetBundleCache.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Task.h"
#include "engine/Time.h"

namespace engine {

// Owned jointly by the request object and the running coroutine, so the coroutine can still look
// at it after the request object is destroyed.
struct AssetBundleWebRequest::State {
    std::string url;
    CachedAssetBundle identity;
    bool sent = false;
    bool aborted = false;
    Result result = Result::InProgress;
    std::string error;
    // Stays 0 when the bundle comes from the cache or the download is given up before it
    // completes.
    long status = 0;
    bool fromCache = false;
    std::shared_ptr<AssetBundle> bundle;
    std::unique_ptr<HttpRequest> http;
    // Not empty while there is a partial file to clean up. Finish deletes whatever this names, so
    // it must be cleared once the file has become the cached bundle.
    std::filesystem::path staging;

    // The text is taken by value because callers pass the HTTP object's own error, and that object
    // is destroyed here before the function returns.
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

constexpr std::string_view kIdentityExtension = ".identity";

// One set of limits for the whole process, created on first use.
AssetBundleCache::Limits& CurrentLimits() {
    static AssetBundleCache::Limits limits;
    return limits;
}

// Swaps the extension only, so x.bundle is paired with x.identity in the same folder.
std::filesystem::path IdentityFileOf(const std::filesystem::path& bundle) {
    std::filesystem::path file = bundle;
    file.replace_extension(kIdentityExtension);
    return file;
}

// The whole file, when it is a regular file of at most `maxBytes`.
std::optional<std::string> ReadBytes(const std::filesystem::path& file, std::uint64_t maxBytes, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read it";
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so an oversized file is not read into memory. A file
    // of exactly maxBytes is accepted. The message has no subject, because callers put the file or
    // address in front of it.
    if (size > maxBytes) {
        error = "holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Asks for exactly the measured size, so a file that shrank in the meantime fails instead of
    // leaving zeros at the end.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read it";
        return std::nullopt;
    }
    return bytes;
}

// "<name>\n<hash>\n<size>\n<digest>\n": what the cache stored, to know the file again.
std::string IdentityText(const CachedAssetBundle& identity, const std::string& bytes) {
    // The hash is the version the caller asked for, while the digest is computed from the content.
    // Together with the size, the digest reveals a stored file whose bytes have changed.
    return identity.name + "\n" + identity.hash.ToString() + "\n" + std::to_string(bytes.size()) + "\n" +
           Hash128::Compute(bytes).ToString() + "\n";
}

bool WriteIdentity(const std::filesystem::path& bundle, const std::string& text) {
    const std::filesystem::path file = IdentityFileOf(bundle);
    std::filesystem::path staging = file;
    // Written under another name first, so a half-written text does not appear under the final
    // one. RemovePartialFiles does not recognise this extension and clears such leftovers.
    staging += ".download-identity";
    {
        // The inner block closes the stream before the rename. The flush brings out write errors
        // that buffering would otherwise hide until the close.
        std::ofstream out(staging, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(staging, file, ec);
    if (ec) std::filesystem::remove(staging, ec);
    return !ec;
}

void RemoveCached(const std::filesystem::path& bundle) {
    std::error_code ec;
    // remove_all is used because a directory may lie at this path. A missing file is no error, and
    // other errors are ignored.
    std::filesystem::remove_all(bundle, ec);
    std::filesystem::remove_all(IdentityFileOf(bundle), ec);
}

// The other versions of a name go once a new one is in place.
void RemoveOtherVersions(const std::filesystem::path& keep) {
    std::error_code ec;
    const std::filesystem::path keepIdentity = IdentityFileOf(keep);
    for (const auto& entry : std::filesystem::directory_iterator(keep.parent_path(), ec)) {
        const auto extension = entry.path().extension();
        // Only the two stored extensions are removed, so the staging file of another download of
        // the same name is left alone: x.bundle.download-123 has the extension .download-123.
        if (entry.path() != keep && entry.path() != keepIdentity &&
            (extension == AssetBundle::kFileExtension || extension == kIdentityExtension)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

// Takes the downloaded file at the staging path: a bundle goes into the cache with its identity,
// anything else is dropped.
void StoreDownload(State& st, const std::filesystem::path& file) {
    std::string error;
    // The size is checked again because AwaitDownload looks only once a frame, and a download can
    // pass the cap and finish between two looks.
    std::optional<std::string> bytes = ReadBytes(st.staging, CurrentLimits().maxBytes, error);
    if (!bytes) {
        Log::Warning("Bundle download " + st.url + " " + error + "; given up");
        st.Finish(Result::DataProcessingError, "Downloaded file " + error);
        return;
    }
    // Must be built before the bytes are moved into the bundle on the next line.
    const std::string identity = IdentityText(st.identity, *bytes);
    auto bundle = AssetBundle::LoadFromMemory(std::move(*bytes), file.filename().string(), &error);
    if (!bundle) {
        st.Finish(Result::DataProcessingError, "Downloaded file is not an asset bundle: " + error);
        return;
    }
    std::error_code ec;
    // Happens only after the bytes have read as a bundle, so a bad download does not reach the
    // cached name.
    std::filesystem::rename(st.staging, file, ec);
    if (ec || !WriteIdentity(file, identity)) {
        // Drops the pair together, so a failed store does not leave a bundle without its identity.
        RemoveCached(file);
        st.Finish(Result::DataProcessingError,
                  "Cannot store the bundle in the cache: " + (ec ? ec.message() : std::string("identity not written")));
        return;
    }
    st.staging.clear();
    // Left until the new files are in place, so a failed download leaves the older versions where
    // they are.
    RemoveOtherVersions(file);
    st.bundle = std::move(bundle);
    st.Finish(Result::Success);
}

// Waits for the download, giving it up when it grows beyond the cap or stalls; false when given up.
Task<bool> AwaitDownload(std::shared_ptr<State> st) {
    // Copied once, so a change of limits does not affect a wait in progress, although
    // StoreDownload reads the limits current at that later time.
    const AssetBundleCache::Limits limits = CurrentLimits();
    std::uint64_t lastBytes = 0;
    double lastProgress = Time::unscaledTime();
    // The abort flag is tested first because Abort destroys the HTTP object, and st->http is then
    // null.
    while (!st->aborted && !st->http->isDone()) {
        const std::uint64_t bytes = st->http->downloadedBytes();
        const double now = Time::unscaledTime();
        if (bytes > limits.maxBytes) {
            Log::Warning("Bundle download " + st->url + " passed " + std::to_string(limits.maxBytes) +
                         " bytes; given up");
            st->Finish(Result::DataProcessingError,
                       "Download larger than " + std::to_string(limits.maxBytes) + " bytes");
            co_return false;
        }
        // Any change in the count restarts the stall clock, and the wait for the first byte is
        // timed too. With stallSeconds at 30 and the last change at 12, the download is given up
        // on the first frame later than 42.
        if (bytes != lastBytes) {
            lastBytes = bytes;
            lastProgress = now;
        } else if (now - lastProgress > limits.stallSeconds) {
            Log::Warning("Bundle download " + st->url + " stalled; given up");
            st->Finish(Result::ConnectionError, "Download stalled");
            co_return false;
        }
        co_await NextFrame{};
    }
    co_return !st->aborted;
}

Task<void> Run(std::shared_ptr<State> st) {
    co_await NextFrame{};
    // An abort during the first frame has already set the result, so there is nothing more to
    // record.
    if (st->aborted) co_return;
    const auto file = AssetBundleCache::FileFor(st->identity);
    if (!file) {
        st->Finish(Result::DataProcessingError, "Invalid cache identity");
        co_return;
    }
    std::error_code ec;
    // Does not follow links, so a symbolic link at this path counts as something foreign and is
    // removed rather than read.
    const std::filesystem::file_status status = std::filesystem::symlink_status(*file, ec);
    if (std::filesystem::is_regular_file(status)) {
        std::string error;
        st->bundle = AssetBundleCache::ReadCachedFile(*file, st->identity, &error);
        if (st->bundle) {
            st->fromCache = true;
            st->Finish(Result::Success);
            co_return;
        }
        Log::Warning("Cached bundle " + file->string() + " " + error + "; downloading it again");
        // Execution carries on into the download below, so a damaged cache entry costs a new fetch
        // but does not fail the request.
        RemoveCached(*file);
    } else if (std::filesystem::exists(status)) {
        Log::Warning("Something that is not a bundle lies at " + file->string() + "; removed, downloading it again");
        RemoveCached(*file);
    }
    std::filesystem::create_directories(file->parent_path(), ec);
    // Staging in the destination folder keeps the later rename on one volume. The address of the
    // State tells apart requests for the same bundle that are alive at the same time.
    st->staging = file->parent_path() / (file->filename().string() + ".download-" +
                                         std::to_string(reinterpret_cast<std::uintptr_t>(st.get())));
    st->http = HttpRequest::Download(st->url, st->staging);
    st->http->Send();
    Task<bool> waiting = AwaitDownload(st);
    const bool arrived = co_await waiting;
    // Finish has already run, through Abort or AwaitDownload, and st->http is null.
    if (!arrived) co_return;
    st->status = st->http->responseCode();
    // Tested before the status, which means something only when a response arrived.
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
    // The name becomes a folder name, so it must pass the file name check before any path is built
    // from it.
    if (!Paths::IsSafeFileName(identity.name) || !identity.hash.isValid()) return std::nullopt;
    return Folder() / identity.name / (identity.hash.ToString() + std::string(AssetBundle::kFileExtension));
}

// Looks only for the two files and not into them; ReadCachedFile may still refuse the bundle.
bool AssetBundleCache::IsVersionCached(const CachedAssetBundle& identity) {
    auto file = FileFor(identity);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec) &&
           std::filesystem::is_regular_file(IdentityFileOf(*file), ec);
}

std::shared_ptr<AssetBundle> AssetBundleCache::ReadCachedFile(const std::filesystem::path& file,
                                                             const CachedAssetBundle& identity, std::string* error) {
    std::string why;
    std::shared_ptr<AssetBundle> bundle;
    std::optional<std::string> bytes = ReadBytes(file, CurrentLimits().maxBytes, why);
    if (bytes) {
        // Built from the bytes just read, then compared with the stored text, so a difference in
        // name, hash, size or content rejects the file.
        const std::string expected = IdentityText(identity, *bytes);
        bundle = AssetBundle::LoadFromMemory(std::move(*bytes), file.filename().string(), &why);
        if (!bundle) {
            why = "does not read (" + why + ")";
        } else {
            std::string stored;
            // An identity file that is missing, unreadable or larger than 4096 bytes leaves stored
            // empty and is reported as no identity.
            if (auto text = ReadBytes(IdentityFileOf(file), 4096, why)) stored = std::move(*text);
            if (stored != expected) {
                why = stored.empty() ? "has no identity" : "does not match its identity";
                bundle = nullptr;
            }
        }
    }
    if (!bundle && error) *error = std::move(why);
    return bundle;
}

void AssetBundleCache::RemovePartialFiles() {
    std::error_code ec;
    for (const auto& folder : std::filesystem::directory_iterator(Folder(), ec)) {
        if (!folder.is_directory(ec)) continue;
        // Paths are gathered first and removed afterwards, because changing a folder while
        // iterating over it may or may not show up in the iteration.
        std::vector<std::filesystem::path> stray;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec)) {
            const auto extension = entry.path().extension();
            const bool kept = entry.is_regular_file(ec) && !entry.is_symlink(ec) &&
                              (extension == AssetBundle::kFileExtension || extension == kIdentityExtension);
            // Staging files of running downloads also count as stray, so call this when no
            // download is in progress.
            if (!kept) stray.push_back(entry.path());
        }
        for (const auto& path : stray) {
            Log::Warning("Removed " + path.string() + " from the bundle cache: not a stored bundle");
            std::filesystem::remove_all(path, ec);
        }
    }
}

AssetBundleCache::Limits AssetBundleCache::DownloadLimits() {
    return CurrentLimits();
}

void AssetBundleCache::SetDownloadLimits(Limits limits) {
    CurrentLimits() = limits;
}

bool AssetBundleCache::ClearCache() {
    std::error_code ec;
    // A cache folder that does not exist is no error and counts as cleared. Open bundles keep
    // working, as their bytes are in memory.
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
    // Dropping the request object cancels a download still in progress; a finished one is left as
    // it is.
    Abort();
}

void AssetBundleWebRequest::Send() {
    if (state_->sent) {
        Log::Warning("Asset bundle request sent twice: " + state_->url);
        return;
    }
    // Stays set for good, so a request runs at most once. If it was aborted before being sent, Run
    // stops after its first frame.
    state_->sent = true;
    Forget(Run(state_));
}

void AssetBundleWebRequest::Abort() {
    // Keeps a finished result from being overwritten. The coroutine is not stopped here; it sees
    // the flag when it next resumes.
    if (state_->result != Result::InProgress) return;
    state_->aborted = true;
    state_->Finish(Result::ConnectionError, "Request aborted");
}

const std::string& AssetBundleWebRequest::url() const {
    return state_->url;
}
bool AssetBundleWebRequest::isDone() const {
    // Also false for a request that was never sent, so waiting on one without calling Send does
    // not end by itself.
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
