// quobbly-fuzz-seeds OUTDIR: the seed inputs of every fuzz target, from the fixture server's
// replies as it sends them (each message, for a new and for a signed-in client) and from the data
// folder of a real start-up against it (its data-cache file and the rows of its store).
#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "PrefRows.h"
#include "StartedClient.h"
#include "fixture/FixtureServer.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quobbly-fuzz-seeds OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    fuzzsupport::StartedClient& client = fuzzsupport::StartedClient::Get();

    // Replies: asked of a fixture server of its own that checks no signature.
    fixture::FixtureServer server(fixture::FixtureServerConfig::Defaults());
    if (!server.Start()) return 1;
    server.SetCheckSignatures(false);
    httplib::Client http("127.0.0.1", server.Port());
    std::set<std::string> messages;
    for (const auto& entry : std::filesystem::directory_iterator(QUOBBLY_REPLIES_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        if (name.ends_with("-existing")) name.resize(name.size() - 9);
        messages.insert(name);
    }
    int replies = 0;
    for (const std::string& message : messages) {
        for (const char* form : {"client_time=1", "client_time=1&password=seed"}) {
            auto res =
                http.Post(("/api.php?message=" + message).c_str(), form, "application/x-www-form-urlencoded");
            if (!res || res->status != 200) continue;
            const std::string name =
                message +
                (std::string_view(form).find("password") != std::string_view::npos ? "-existing" : "");
            for (const char* target : {"json_tree", "typed_responses", "reply_dispatch", "battle_record"})
                Write(out / target / name, res->body);
            ++replies;
        }
    }

    // The battle records as the replies hold them: the start-up's interrupted battle, with its state
    // snapshot, and each battle reply.
    for (const auto& entry : std::filesystem::directory_iterator(QUOBBLY_REPLIES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("init-resume") || name.starts_with("start") || name.starts_with("play") ||
            name.starts_with("fight") || name.starts_with("forfeit")) {
            std::ifstream in(entry.path(), std::ios::binary);
            Write(out / "battle_record" / ("file-" + name),
                  std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        }
    }
    // The smallest bundles the fixture serves, as the cache stores them.
    std::vector<std::filesystem::path> bundles;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUOBBLY_CONTENT_DIR, ec))
        if (entry.path().extension() == ".bundle" && entry.file_size(ec) < 64 * 1024) bundles.push_back(entry.path());
    std::sort(bundles.begin(), bundles.end());
    for (std::size_t i = 0; i < bundles.size() && i < 4; ++i) {
        std::ifstream in(bundles[i], std::ios::binary);
        Write(out / "bundle_file" / bundles[i].filename(),
              std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }

    // The data folder of the start-up.
    std::ifstream cache(client.DataDir() / "data_cache.dat", std::ios::binary);
    const std::string cacheBytes((std::istreambuf_iterator<char>(cache)), std::istreambuf_iterator<char>());
    Write(out / "data_cache" / "started", cacheBytes);
    fuzzsupport::PrefRows rows;
    Write(out / "stored_prefs" / "started", fuzzsupport::PrefRows::Format(rows.All()));
    std::printf("seeds: %d replies, a data cache of %zu bytes, the store of a start-up\n", replies,
                cacheBytes.size());
    return 0;
}
