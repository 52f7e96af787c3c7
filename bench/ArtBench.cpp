// One 1920 × 1080 picture of a battle board: sky, shore, island, two leaders and twelve cards of
// seven layers each (frame, art, name, level, stats, two skill icons), drawn from the fixture's
// texture pages; against the same board with no art (every sprite its named box). The whole
// picture of the board (draw and PNG file) through the display's capture, against a plain Cairo
// program painting the same texture regions onto the same rectangles with the same encoder. And
// the decode of a collection's pages, as its data's initialisation does it.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <map>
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
#include "engine/PngWrite.h"
#include "engine/Screen.h"
#include "engine/SpriteCollection.h"
#include "engine/SpriteKinds.h"
#include "engine/UiSpriteView.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// The build has to define the macro as a string. Bundle paths are joined to it, so the benchmark
// reads the same files from whichever directory it is started in.
const std::filesystem::path kBuild = QUOBBLY_BUILD_DIR;

// Returns null when the bundle does not load and drops the error text; callers learn of it through
// Art::ok().
engine::SpriteCollectionPtr Collection(const std::filesystem::path& file, const std::string& name) {
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromFile(kBuild / file, &error);
    if (!bundle) return nullptr;
    auto collection = bundle->LoadAsset<engine::SpriteCollection>(name);
    // The collection is returned and used after this call, so the argument must go on meaning that
    // assets already loaded stay alive.
    bundle->Unload(false);
    return collection;
}

// Constructing an Art loads the five collections through its member initialisers, so it belongs
// outside a timed loop, and ok() has to be asked before a pointer is used.
struct Art {
    engine::SpriteCollectionPtr board = Collection("fixture/www/content/v2/Android/bundle-20.bundle", "Board_Island1");
    engine::SpriteCollectionPtr cards = Collection("streaming/SpriteCollections.bundle", "UI_Cards");
    engine::SpriteCollectionPtr screens = Collection("streaming/SpriteCollections.bundle", "UI_Screens");
    engine::SpriteCollectionPtr leaders = Collection("fixture/www/content/v2/Android/bundle-22.bundle", "Leaders");
    engine::SpriteCollectionPtr skills = Collection("fixture/www/content/v2/Android/bundle-3.bundle", "SkillIcons");
    bool ok() const { return board && cards && screens && leaders && skills; }
};

// What the plain program paints: a texture region onto a rectangle of the world.
struct Placed {
    // BoardFloor keys its converted pages by this raw pointer, so sprites cut from one page share
    // one conversion.
    engine::TexturePtr texture;
    engine::Rect region;  // texels, from the top
    // World units with y upwards, so x and y name the lower left corner.
    engine::Rect world;
};

// A sprite of the board: from its collection with art, by name only without.
void Place(engine::GameObject& parent, const engine::SpriteCollectionPtr& collection, const std::string& name,
           engine::Rect rect, bool withArt, std::vector<Placed>* placed = nullptr) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& sprite = object.AddComponent<engine::SpriteView>(name);
    // Without this call the view has a name and no collection, which is what makes the board of
    // boxes.
    if (withArt) sprite.SetSprite(collection, name);
    sprite.SetRect(rect);
    if (!placed) return;
    // The result is ignored: the call is here for its effect on the collection, and it comes
    // before the definitions and textures are read below.
    collection->PlatformInstance();
    const engine::SpriteDefinition* definition = collection->Find(name);
    // A sprite with no definition or no page is left out of the list without a message. The full
    // board has 5 + 12 × 7 = 89 sprites, so a lower "sprites" counter shows that some were
    // dropped.
    if (!definition || definition->textureId < 0) return;
    // Adding the position to the rectangle is enough because the board's objects are moved but not
    // turned or scaled. The frame of card 0, at (-5, -2.2), gets the world rectangle (-5.8, -3.3)
    // of 1.6 × 2.2.
    const engine::Vector3 at = object.transform().position();
    placed->push_back({collection->textures[static_cast<std::size_t>(definition->textureId)], definition->region,
                       {at.x + rect.x, at.y + rect.y, rect.width, rect.height}});
}

// Creates the objects from back to front, and the list is filled in the same order, which the
// plain program relies on when it paints one sprite over another. An Engine must exist first, as
// it does in each caller.
void BuildBoard(const Art& art, bool withArt, std::vector<Placed>* placed = nullptr) {
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    engine::GameObject& board = engine::GameObject::Create("Board");
    Place(board, art.board, "sky_day", {-9.6f, 2.4f, 19.2f, 3.0f}, withArt, placed);
    // The harbour reaches up to y = 2.6 while the sky starts at 2.4, so they overlap by 0.2 units
    // and no black strip shows between them.
    Place(board, art.board, "bg_harbour", {-9.6f, -5.4f, 19.2f, 8.0f}, withArt, placed);
    Place(board, art.board, "Island1", {-7.0f, -3.5f, 14.0f, 6.0f}, withArt, placed);
    Place(board, art.leaders, "loam_full", {-9.0f, -4.5f, 2.0f, 3.0f}, withArt, placed);
    Place(board, art.leaders, "fen_full", {-9.0f, 1.0f, 2.0f, 3.0f}, withArt, placed);
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& card = engine::GameObject::Create("Card " + std::to_string(i), &board);
        // Two rows of six, 2 units apart. Card 8 is in column 2 of the second row, at (-1, 1.6).
        card.transform().SetLocalPosition({-5.0f + 2.0f * static_cast<float>(i % 6), i < 6 ? -2.2f : 1.6f, 0});
        // Five ids serve twelve cards, so regions repeat: card 7 gives 1 + 7 % 5 = 3, "card_003".
        const std::string id = "card_00" + std::to_string(1 + i % 5);
        // The frame is as large as the card and is placed first; the smaller layers that follow
        // lie over it.
        Place(card, art.cards, id + "_frame_optimized", {-0.8f, -1.1f, 1.6f, 2.2f}, withArt, placed);
        Place(card, art.screens, "card_art_placeholder", {-0.6f, -0.4f, 1.2f, 1.2f}, withArt, placed);
        Place(card, art.cards, id + "_name_optimized", {-0.7f, -0.6f, 1.4f, 0.25f}, withArt, placed);
        Place(card, art.cards, id + "_level", {-0.8f, 0.8f, 0.3f, 0.3f}, withArt, placed);
        Place(card, art.cards, id + "_stats", {-0.3f, -1.1f, 0.6f, 0.4f}, withArt, placed);
        Place(card, art.skills, "skill_strike", {-0.8f, -0.9f, 0.3f, 0.3f}, withArt, placed);
        Place(card, art.skills, "skill_evade", {0.5f, -0.9f, 0.3f, 0.3f}, withArt, placed);
    }
}

// Shared body of the two board benchmarks, so that withArt is the one thing that differs between
// them. Both need the bundles, even the one that draws boxes.
void DrawBoard(benchmark::State& state, bool withArt) {
    // Echoed log lines would otherwise add their output to the measured time.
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
    // An untimed draw first, so that work done just once, on a first draw, stays out of the
    // measurement.
    engine::Display::Draw(painter);
    for (auto _ : state) engine::Display::Draw(painter);
    // Describes the last draw. With art, a count above 0 means the time is not that of the full
    // picture.
    state.counters["missing"] = engine::Display::LastMissingArt().missing;
}

void BM_Art_BoardWithTextures(benchmark::State& state) { DrawBoard(state, true); }
// The library calls the function again for each repetition and while it searches for an iteration
// count, so the whole setup is built anew each time. Only the statistics over the five runs are
// printed.
BENCHMARK(BM_Art_BoardWithTextures)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Art_BoardOfBoxes(benchmark::State& state) { DrawBoard(state, false); }
BENCHMARK(BM_Art_BoardOfBoxes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The name is fixed for each benchmark, so each iteration overwrites the picture before it.
std::filesystem::path PictureFile(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

void BM_Art_BoardPicture(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    const Art art;
    if (!art.ok()) {
        state.SkipWithError("the fixture's bundles are not built");
        return;
    }
    // Capture is given no size, so the picture's size is set here. It has to equal the floor's for
    // the two times to compare.
    engine::Screen::SetResolution(kWidth, kHeight);
    BuildBoard(art, true);
    engine.Step();
    const std::filesystem::path file = PictureFile("quobbly-bench-board.png");
    for (auto _ : state) benchmark::DoNotOptimize(engine::Display::Capture(file));
    state.counters["missing"] = engine::Display::LastMissingArt().missing;
    // This overload of file_size throws if the file is absent, so it must come after a capture
    // that has written it.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_Art_BoardPicture)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same board with Cairo alone: each page converted once, each region painted onto its
// rectangle in scene order, no scene walk and no draw list; then the same encoder.
struct BoardFloor {
    explicit BoardFloor(std::vector<Placed> placed) : placed(std::move(placed)) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        cr = cairo_create(surface);
        // The parameter hides the member and has just been moved from, so the loop must name
        // this->placed; the bare name would be the emptied vector.
        for (const Placed& p : this->placed) {
            if (pages.contains(p.texture.get())) continue;
            const int w = p.texture->width(), h = p.texture->height();
            cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            // Cairo asks for a flush before its pixels are touched directly and for mark_dirty
            // afterwards; otherwise it may paint from stale contents.
            cairo_surface_flush(page);
            unsigned char* data = cairo_image_surface_get_data(page);
            const int stride = cairo_image_surface_get_stride(page);
            // The texture keeps its pixels in Cairo's own form.
            const std::vector<std::uint8_t>& words = p.texture->pixels();
            // Row by row, because the two strides may differ. A page 1000 texels wide copies 4000
            // bytes a row and steps over the padding on either side.
            for (int y = 0; y < h; ++y)
                std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                            words.data() +
                                static_cast<std::size_t>(y) * static_cast<std::size_t>(p.texture->stride()),
                            static_cast<std::size_t>(w) * 4);
            cairo_surface_mark_dirty(page);
            pages.emplace(p.texture.get(), page);
        }
    }
    ~BoardFloor() {
        for (auto& [texture, page] : pages) cairo_surface_destroy(page);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // Leaves the finished picture in surface and can be called again and again, since it resets
    // the matrix and covers the old frame with opaque black.
    void Draw() {
        const double ppu = 100;
        cairo_identity_matrix(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        // Puts the world's origin at the centre with y upwards, at 100 pixels a unit (1920 /
        // 19.2). World (-9.6, 5.4) lands on pixel (0, 0).
        cairo_translate(cr, kWidth / 2.0, kHeight / 2.0);
        cairo_scale(cr, ppu, -ppu);
        for (const Placed& p : placed) {
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(pages.at(p.texture.get()));
            // Filtering at the border of a page would otherwise blend in transparent texels from
            // outside it.
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
            // Texels of the region, y down from its top, over the rectangle upright.
            cairo_matrix_t m;
            // Built from texel to world, with the last call applied first. A region (10, 20, 160,
            // 220) on the rectangle (-5.8, -3.3, 1.6, 2.2) scales by 0.01 and -0.01: texel (10,
            // 20) goes to the upper left corner (-5.8, -1.1), and (170, 240) to the lower right
            // (-4.2, -3.3).
            cairo_matrix_init_translate(&m, p.world.x, p.world.y + p.world.height);
            cairo_matrix_scale(&m, p.world.width / p.region.width, -p.world.height / p.region.height);
            cairo_matrix_translate(&m, -p.region.x, -p.region.y);
            // A Cairo pattern matrix leads from user space to the pattern, the opposite of the
            // mapping built above.
            cairo_matrix_invert(&m);
            cairo_pattern_set_matrix(pattern, &m);
            // Clips can only shrink, so without the restore each sprite would be cut to the
            // rectangles of those before it.
            cairo_save(cr);
            cairo_rectangle(cr, p.world.x, p.world.y, p.world.width, p.world.height);
            cairo_clip(cr);
            cairo_set_source(cr, pattern);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_pattern_destroy(pattern);
        }
        // The caller reads the surface's bytes directly, so pending drawing must be finished here.
        cairo_surface_flush(surface);
    }

    std::vector<Placed> placed;
    std::map<const engine::Texture2D*, cairo_surface_t*> pages;
    // Both handles, like the pages, are owned here and released in the destructor, so a BoardFloor
    // must not be copied.
    cairo_surface_t* surface;
    cairo_t* cr;
};

void BM_Cairo_BoardFloorPicture(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    const Art art;
    if (!art.ok()) {
        state.SkipWithError("the fixture's bundles are not built");
        return;
    }
    std::vector<Placed> placed;
    // The scene is built just to collect the placements; it is neither stepped nor drawn.
    BuildBoard(art, true, &placed);
    // The page conversion happens here, before the loop, so the timing covers painting and
    // encoding.
    BoardFloor floor(std::move(placed));
    const std::filesystem::path file = PictureFile("quobbly-bench-board-floor.png");
    std::string error;
    for (auto _ : state) {
        floor.Draw();
        benchmark::DoNotOptimize(engine::WritePremultipliedPng(file, cairo_image_surface_get_data(floor.surface),
                                                               kWidth, kHeight,
                                                               cairo_image_surface_get_stride(floor.surface), error));
    }
    state.counters["sprites"] = static_cast<double>(floor.placed.size());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_Cairo_BoardFloorPicture)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The pages of the card frames' collection decoded from their PNG bytes.
void BM_Art_PageDecode(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const Art art;
    if (!art.ok()) {
        state.SkipWithError("the fixture's bundles are not built");
        return;
    }
    // Sums over all iterations in 64 bits: 512 pages of 2048 × 2048 already reach 2^31.
    std::int64_t texels = 0;
    for (auto _ : state) {
        for (const auto& source : art.cards->pageSources) {
            auto page = engine::Texture2D::Decode(std::as_bytes(std::span(source->data(), source->size())));
            texels += static_cast<std::int64_t>(page->width()) * page->height();
            benchmark::DoNotOptimize(page);
        }
    }
    state.counters["pages"] = static_cast<double>(art.cards->pageSources.size());
    // The library divides the total by the measured time, while "pages" is the count for a single
    // iteration.
    state.counters["texels/s"] = benchmark::Counter(static_cast<double>(texels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Art_PageDecode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
