// quobbly-fuzz-seeds OUTDIR: the seed inputs of every fuzz target, from the fixture server's
// replies as it sends them (each message, for a new and for a signed-in client) and from the data
// folder of a real start-up against it (its data-cache file and the rows of its store).
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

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
            for (const char* target : {"json_tree", "typed_responses", "reply_dispatch"})
                Write(out / target / name, res->body);
            ++replies;
        }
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
