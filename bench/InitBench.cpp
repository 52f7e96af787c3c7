// The whole "init" reply read as the client reads it: one lazy tree over the text, every state
// manager's OnAPIResponse, then the typed response; against nlohmann-json's bare parse of the
// same text. Two texts: the fixture server's "init" as it is, and the same with the card
// catalogue and the owned cards grown to the size of a live account's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "responses/InitResponse.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The fixture server's reply: the main file with its parts merged in file-name order.
nlohmann::ordered_json FixtureInit() {
    const std::filesystem::path replies(QUOBBLY_REPLIES_DIR);
    auto doc = nlohmann::ordered_json::parse(ReadFile(replies / "init.json"));
    std::vector<std::filesystem::path> parts;
    for (const auto& entry : std::filesystem::directory_iterator(replies / "init.d"))
        parts.push_back(entry.path());
    std::sort(parts.begin(), parts.end());
    for (const auto& part : parts) {
        nlohmann::ordered_json piece = nlohmann::ordered_json::parse(ReadFile(part));
        for (auto& [key, value] : piece.items()) doc[key] = std::move(value);
    }
    // Preferences restored from a reply are written to the store at once: storage, not reading.
    doc.erase("player_prefs_data");
    return doc;
}

// The catalogue grown to `cards` cards (copies of the fixture's under new ids) and the inventory
// to `units` owned cards of them.
std::string GrownInit(int cards, int units) {
    nlohmann::ordered_json doc = FixtureInit();
    std::vector<nlohmann::ordered_json> templates;
    for (auto& [key, card] : doc["card_data"].items()) templates.push_back(card);
    for (int i = 0; i < cards; ++i) {
        nlohmann::ordered_json card = templates[static_cast<std::size_t>(i) % templates.size()];
        const int id = 20000 + i;
        card["id"] = id;
        card["name"] = "Card " + std::to_string(id);
        doc["card_data"][std::to_string(id)] = std::move(card);
    }
    nlohmann::ordered_json& owned = doc["user_units"];
    for (int i = 0; i < units; ++i) {
        const int index = 1000 + i;
        owned[std::to_string(index)] = {
            {"unit_id", 20000 + i % cards}, {"unit_index", index}, {"level", 1 + i % 9}};
    }
    return doc.dump();
}

const std::string& Text(int which) {
    static const std::string fixture = FixtureInit().dump();
    static const std::string grown = GrownInit(3000, 4000);
    return which == 0 ? fixture : grown;
}

struct Managers {
    Managers() {
        engine::Log::SetEcho(false);
        engine::Paths::SetPersistentDataDir(std::filesystem::temp_directory_path() / "quobbly-bench-init");
        JsonConverterSetup::RegisterCustomConverters();
        auto& object = engine::GameObject::Create("Managers");
        list = {&object.AddComponent<CardManager>(), &object.AddComponent<DeckManager>(),
                &object.AddComponent<PlayerManager>(), &object.AddComponent<ComboManager>(),
                &object.AddComponent<ItemManager>()};
    }
    engine::Engine engine;
    std::vector<GameManager*> list;
};

void BM_Init_TreeAndStateManagers(benchmark::State& state) {
    static Managers managers;
    const auto text = std::make_shared<const std::string>(Text(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        VyxCore::Data::JSONObjectPtr reply = VyxCore::Data::JSONObject::FromText(text, false);
        for (GameManager* manager : managers.list) manager->OnAPIResponse(*reply);
        InitResponse response(reply);
        benchmark::DoNotOptimize(response.Cards.size());
    }
    state.SetLabel(state.range(0) == 0 ? "fixture" : "grown");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text->size()));
}

void BM_Init_NlohmannParse(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json root = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(root.size());
    }
    state.SetLabel(state.range(0) == 0 ? "fixture" : "grown");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK(BM_Init_TreeAndStateManagers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Init_NlohmannParse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
