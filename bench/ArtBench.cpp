// One 1920 × 1080 picture of a battle board: sky, shore, island, two leaders and twelve cards of
// seven layers each (frame, art, name, level, stats, two skill icons), drawn from the fixture's
// texture pages; against the same board with no art (every sprite its named box). And the decode
// of a collection's pages, as its data's initialisation does it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/CairoPainter.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteCollection.h"
#include "engine/SpriteKinds.h"
#include "engine/UiSpriteView.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
const std::filesystem::path kBuild = QUOBBLY_BUILD_DIR;

engine::SpriteCollectionPtr Collection(const std::filesystem::path& file, const std::string& name) {
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromFile(kBuild / file, &error);
    if (!bundle) return nullptr;
    auto collection = bundle->LoadAsset<engine::SpriteCollection>(name);
    bundle->Unload(false);
    return collection;
}

struct Art {
    engine::SpriteCollectionPtr board = Collection("fixture/www/content/v2/Android/bundle-20.bundle", "Board_Island1");
    engine::SpriteCollectionPtr cards = Collection("streaming/SpriteCollections.bundle", "UI_Cards");
    engine::SpriteCollectionPtr screens = Collection("streaming/SpriteCollections.bundle", "UI_Screens");
    engine::SpriteCollectionPtr leaders = Collection("fixture/www/content/v2/Android/bundle-22.bundle", "Leaders");
    engine::SpriteCollectionPtr skills = Collection("fixture/www/content/v2/Android/bundle-3.bundle", "SkillIcons");
    bool ok() const { return board && cards && screens && leaders && skills; }
};

// A sprite of the board: from its collection with art, by name only without.
void Place(engine::GameObject& parent, const engine::SpriteCollectionPtr& collection, const std::string& name,
           engine::Rect rect, bool withArt) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& sprite = object.AddComponent<engine::SpriteView>(name);
    if (withArt) sprite.SetSprite(collection, name);
    sprite.SetRect(rect);
}

void BuildBoard(const Art& art, bool withArt) {
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    engine::GameObject& board = engine::GameObject::Create("Board");
    Place(board, art.board, "sky_day", {-9.6f, 2.4f, 19.2f, 3.0f}, withArt);
    Place(board, art.board, "bg_harbour", {-9.6f, -5.4f, 19.2f, 8.0f}, withArt);
    Place(board, art.board, "Island1", {-7.0f, -3.5f, 14.0f, 6.0f}, withArt);
    Place(board, art.leaders, "loam_full", {-9.0f, -4.5f, 2.0f, 3.0f}, withArt);
    Place(board, art.leaders, "fen_full", {-9.0f, 1.0f, 2.0f, 3.0f}, withArt);
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& card = engine::GameObject::Create("Card " + std::to_string(i), &board);
        card.transform().SetLocalPosition({-5.0f + 2.0f * static_cast<float>(i % 6), i < 6 ? -2.2f : 1.6f, 0});
        const std::string id = "card_00" + std::to_string(1 + i % 5);
        Place(card, art.cards, id + "_frame_optimized", {-0.8f, -1.1f, 1.6f, 2.2f}, withArt);
        Place(card, art.screens, "card_art_placeholder", {-0.6f, -0.4f, 1.2f, 1.2f}, withArt);
        Place(card, art.cards, id + "_name_optimized", {-0.7f, -0.6f, 1.4f, 0.25f}, withArt);
        Place(card, art.cards, id + "_level", {-0.8f, 0.8f, 0.3f, 0.3f}, withArt);
        Place(card, art.cards, id + "_stats", {-0.3f, -1.1f, 0.6f, 0.4f}, withArt);
        Place(card, art.skills, "skill_strike", {-0.8f, -0.9f, 0.3f, 0.3f}, withArt);
        Place(card, art.skills, "skill_evade", {0.5f, -0.9f, 0.3f, 0.3f}, withArt);
    }
}

void DrawBoard(benchmark::State& state, bool withArt) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    const Art art;
    if (!art.ok()) {
        state.SkipWithError("the fixture's bundles are not built");
        return;
    }
    BuildBoard(art, withArt);
    engine.Step();
    engine::CairoPainter painter(kWidth, kHeight);
    engine::Display::Draw(painter);
    for (auto _ : state) engine::Display::Draw(painter);
    state.counters["missing"] = engine::Display::LastMissingArt().missing;
}

void BM_Art_BoardWithTextures(benchmark::State& state) { DrawBoard(state, true); }
BENCHMARK(BM_Art_BoardWithTextures)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Art_BoardOfBoxes(benchmark::State& state) { DrawBoard(state, false); }
BENCHMARK(BM_Art_BoardOfBoxes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The pages of the card frames' collection decoded from their PNG bytes.
void BM_Art_PageDecode(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const Art art;
    if (!art.ok()) {
        state.SkipWithError("the fixture's bundles are not built");
        return;
    }
    std::int64_t texels = 0;
    for (auto _ : state) {
        for (const auto& source : art.cards->pageSources) {
            auto page = engine::Texture2D::Decode(std::as_bytes(std::span(source->data(), source->size())));
            texels += static_cast<std::int64_t>(page->width()) * page->height();
            benchmark::DoNotOptimize(page);
        }
    }
    state.counters["pages"] = static_cast<double>(art.cards->pageSources.size());
    state.counters["texels/s"] = benchmark::Counter(static_cast<double>(texels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Art_PageDecode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
