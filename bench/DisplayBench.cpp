// Drawing one 1920 × 1080 frame of a screen of 300 widgets, half of them labels: through the
// display (the draw list from the scene, sorted, painted on Cairo), against the floor of painting
// the same boxes and the same laid-out texts straight onto a Cairo surface. A third run changes
// every label's text each frame, so each one is shaped again.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/CairoPainter.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PngWrite.h"
#include "engine/Screen.h"
#include "engine/TextLayout.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// At 20 to a row this gives exactly the 15 rows that fill the view; more widgets would land above
// its top edge.
constexpr int kWidgets = 300;

// A grid of 20 × 15 cells over the camera's view (19.2 × 10.8 units), a box or a label in each.
struct Screen {
    // Not owned: the components belong to the scene's objects, so the pointers hold no longer than
    // the scene does.
    std::vector<engine::Label*> labels;
    std::vector<engine::Rect> boxes;  // in world units
    // Same length and order as boxes; Floor looks up both with one index.
    std::vector<std::string> names;   // the boxes' sprite names
};

// Needs a live Engine, as each caller has. The geometry is returned next to the scene so that
// Floor can paint the same picture without walking it.
Screen BuildScreen() {
    Screen screen;
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    engine::GameObject& root = engine::GameObject::Create("Screen");
    for (int i = 0; i < kWidgets; ++i) {
        // The centre of the cell, rows counted from the bottom. Widget 47 is in column 7 of row 2:
        // x = -9.6 + 6.72 + 0.48 = -2.4, y = -5.4 + 1.44 + 0.36 = -3.6.
        const float x = -9.6f + 0.96f * static_cast<float>(i % 20) + 0.48f;
        const float y = -5.4f + 0.72f * static_cast<float>(i / 20) + 0.36f;
        engine::GameObject& cell = engine::GameObject::Create("Cell " + std::to_string(i), &root);
        cell.transform().SetLocalPosition({x, y, 0});
        // Centred on the cell and 0.08 units smaller each way, so neighbours do not touch and
        // their painting order cannot show.
        const engine::Rect rect{-0.44f, -0.32f, 0.88f, 0.64f};
        // Rows have an even length, so boxes and labels form alternate columns, 150 of each.
        if (i % 2 == 0) {
            auto& sprite = cell.AddComponent<engine::SpriteView>("button_" + std::to_string(i % 7));
            sprite.SetRect(rect);
            sprite.SetColor({0.2f + 0.1f * static_cast<float>(i % 5), 0.4f, 0.6f, 1});
            // Stored in world units, as Floor has no transforms to add.
            screen.boxes.push_back({x + rect.x, y + rect.y, rect.width, rect.height});
            screen.names.push_back(sprite.spriteName());
        } else {
            auto& label = cell.AddComponent<engine::Label>("Reward " + std::to_string(i) + " gold");
            label.SetRect(rect);
            label.SetFontSize(2.0f);
            screen.labels.push_back(&label);
        }
    }
    return screen;
}

void BM_Display_Frame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    Screen screen = BuildScreen();
    engine.Step();
    engine::CairoPainter painter(kWidth, kHeight);
    // An untimed draw, so that the loop measures frames in which nothing has changed.
    engine::Display::Draw(painter);
    for (auto _ : state) engine::Display::Draw(painter);
    state.counters["widgets"] = kWidgets;
}
BENCHMARK(BM_Display_Frame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Display_FrameWithNewTexts(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    Screen screen = BuildScreen();
    engine.Step();
    engine::CairoPainter painter(kWidth, kHeight);
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        // The labels share one text within a frame, but the number grows, so a layout kept from an
        // earlier iteration cannot serve again. Setting the texts is part of the measured time.
        for (engine::Label* label : screen.labels) label->SetText("Reward " + std::to_string(frame) + " gold");
        engine::Display::Draw(painter);
    }
    state.counters["widgets"] = kWidgets;
}
BENCHMARK(BM_Display_FrameWithNewTexts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same picture with Cairo and Pango alone (boxes with outlines and names, labels): no scene, no
// draw list, layouts made once.
struct Floor {
    explicit Floor(const Screen& screen) : screen(screen) {
        nameStyle.size = 0.14f;
        // The box's width of 0.88 less a margin of 0.04 on either side, the same margin that Draw
        // moves the name in by.
        nameStyle.wrapWidth = 0.8f;
        nameStyle.alignment = engine::TextAlignment::Left;
        for (const std::string& name : screen.names) names.push_back(engine::TextLayout::Layout(name, nameStyle));
        for (engine::Label* label : screen.labels) {
            // The layout comes from the label itself, so the floor shows text shaped with the same
            // settings as the label's own.
            texts.push_back(label->Layout());
            // The label's rectangle is centred on its object, so this position is also the middle
            // of the text.
            const engine::Vector3 p = label->transform().position();
            at.push_back({p.x, p.y});
        }
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        cr = cairo_create(surface);
    }
    ~Floor() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void Draw() {
        const double ppu = 100;
        // The matrix of the previous call is still on the context, and the translate and scale
        // below would pile up on it.
        cairo_identity_matrix(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, kWidth / 2.0, kHeight / 2.0);
        cairo_scale(cr, ppu, -ppu);
        for (std::size_t i = 0; i < screen.boxes.size(); ++i) {
            const engine::Rect& r = screen.boxes[i];
            cairo_set_source_rgb(cr, 0.16, 0.16, 0.24);
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.4, 0.4, 0.6);
            // The path is inset by half the line width, so the outer edge of the 0.02 line falls
            // exactly on the edge of the box.
            cairo_rectangle(cr, r.x + 0.01, r.y + 0.01, r.width - 0.02, r.height - 0.02);
            cairo_set_line_width(cr, 0.02);
            cairo_stroke(cr);
            cairo_save(cr);
            // Pango draws downwards from the upper left corner, so the origin moves there. The
            // second scale cancels the first (100 × 1/100, -100 × -1/100), leaving the layout in
            // upright pixels.
            cairo_translate(cr, r.x + 0.04, r.y + r.height - 0.04);
            cairo_scale(cr, 1 / ppu, -1 / ppu);
            // Painted in the outline's colour, which is still the current source.
            pango_cairo_show_layout(cr, names[i]->layout());
            cairo_restore(cr);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            cairo_save(cr);
            const engine::Vector2 size = texts[i]->size();
            // From the centre to the upper left corner: a text of 0.6 × 0.2 units at (-2.4, -3.6)
            // starts at (-2.7, -3.5).
            cairo_translate(cr, at[i].x - size.x / 2, at[i].y + size.y / 2);
            cairo_scale(cr, 1 / ppu, -1 / ppu);
            cairo_set_source_rgb(cr, 1, 1, 1);
            pango_cairo_show_layout(cr, texts[i]->layout());
            cairo_restore(cr);
        }
        // Needed by the picture benchmarks, which read the pixels once Draw returns.
        cairo_surface_flush(surface);
    }

    // A reference, so the Screen must outlive the Floor; the benchmarks declare the screen first.
    const Screen& screen;
    std::vector<engine::TextBlockPtr> texts;
    // Matches texts index by index.
    std::vector<engine::Vector2> at;
    std::vector<engine::TextBlockPtr> names;
    engine::TextStyle nameStyle;
    cairo_surface_t* surface;
    cairo_t* cr;
};

void BM_Cairo_FloorFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    Screen screen = BuildScreen();
    // Layouts and surface are made here, outside the loop, so the loop times painting alone.
    Floor floor(screen);
    for (auto _ : state) floor.Draw();
    state.counters["widgets"] = kWidgets;
}
BENCHMARK(BM_Cairo_FloorFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Whole pictures: the frame and its PNG file, through the display's capture (one surface kept
// between pictures, the fast encoder) against the floor's frame with the same encoder, and the
// floor with Cairo's own PNG writer.
std::filesystem::path PictureFile(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

void BM_Display_Picture(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    // Capture takes no size of its own; this makes the picture as large as the floor's.
    engine::Screen::SetResolution(kWidth, kHeight);
    Screen screen = BuildScreen();
    engine.Step();
    const std::filesystem::path file = PictureFile("quobbly-bench-display.png");
    for (auto _ : state) benchmark::DoNotOptimize(engine::Display::Capture(file));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_Display_Picture)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Cairo_FloorPicture(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    Screen screen = BuildScreen();
    Floor floor(screen);
    const std::filesystem::path file = PictureFile("quobbly-bench-floor.png");
    std::string error;
    for (auto _ : state) {
        floor.Draw();
        // The stride is passed along because Cairo chooses it and rows need not be packed.
        benchmark::DoNotOptimize(engine::WritePremultipliedPng(file, cairo_image_surface_get_data(floor.surface),
                                                               kWidth, kHeight,
                                                               cairo_image_surface_get_stride(floor.surface), error));
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_Cairo_FloorPicture)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Cairo_FloorPictureCairoWriter(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    Screen screen = BuildScreen();
    Floor floor(screen);
    const std::filesystem::path file = PictureFile("quobbly-bench-floor-cairo.png");
    for (auto _ : state) {
        floor.Draw();
        // Drawing is the same as in BM_Cairo_FloorPicture, so the difference between the two times
        // comes from the PNG writer.
        benchmark::DoNotOptimize(cairo_surface_write_to_png(floor.surface, file.c_str()));
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_Cairo_FloorPictureCairoWriter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
