// The running client's pictures where the art's bundles are missing, as in the fixture: the
// picture of the player's play in the fixture battle shows a sky above the rows, the island under
// them with the cards on top, the deck piles and the turn arrows, not the black of an empty
// display; the reward popup's crate is drawn above its tiles and leaves them whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "cardviews/DeckDisplay.h"
#include "engine/CairoPainter.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "game/Screenshots.h"
#include "rewards/RewardPopup.h"
#include "state/PlayerManager.h"
#include "support/TempDir.h"

namespace {

using Looks = bool (*)(const engine::Color&);
bool Bluish(const engine::Color& c) {
    return c.b >= c.r + 0.1f && c.b >= 0.2f;
}
bool Greenish(const engine::Color& c) {
    return c.g >= c.r + 0.05f && c.g >= c.b + 0.05f;
}
bool NotGreenish(const engine::Color& c) {
    return !Greenish(c);
}
bool Warm(const engine::Color& c) {
    return c.r >= c.b + 0.15f;
}
// The fixture's crate art: a purple ground with a pink mark.
bool CrateArt(const engine::Color& c) {
    return c.r >= c.g + 0.15f && c.b >= c.g + 0.05f;
}
bool Grey(const engine::Color& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.06f && c.r >= 0.25f;
}

// A rectangle of the world and the look that most of its pixels must have.
struct Area {
    std::string what;
    engine::Rect world;
    Looks looks;
};
constexpr float kMostPixels = 0.9f;

// How a camera maps the world onto a picture of the display (as the display draws it: the
// camera's height spread over the picture's).
struct CameraView {
    engine::Vector2 eye;
    float pixelsPerUnit = 0;
    int width = 0, height = 0;

    static CameraView Of(const engine::Camera& camera) {
        const engine::Vector3 eye = camera.transform().position();
        const int height = engine::Screen::height();
        return {{eye.x, eye.y},
                static_cast<float>(height) / (2 * camera.orthographicSize()),
                engine::Screen::width(),
                height};
    }
};

// The share of the area's pixels that look as they must; pixel(x, y) counts rows from the top.
float Share(const std::function<engine::Color(int, int)>& pixel, const CameraView& view, const Area& area) {
    const auto column = [&view](float x) {
        return static_cast<int>((x - view.eye.x) * view.pixelsPerUnit + static_cast<float>(view.width) / 2);
    };
    const auto row = [&view](float y) {
        return static_cast<int>(static_cast<float>(view.height) / 2 - (y - view.eye.y) * view.pixelsPerUnit);
    };
    const engine::Rect& r = area.world;
    int all = 0, good = 0;
    for (int x = column(r.x); x < column(r.x + r.width); ++x) {
        for (int y = row(r.y + r.height); y < row(r.y); ++y) {
            ++all;
            if (area.looks(pixel(x, y))) ++good;
        }
    }
    return all > 0 ? static_cast<float>(good) / static_cast<float>(all) : 0;
}

engine::Rect Around(engine::Vector3 centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// A widget's rectangle in the world, with the scales above it.
engine::Rect WorldRect(const engine::Widget& widget) {
    const engine::Rect& r = widget.rect();
    const engine::Vector3 a = widget.transform().TransformPoint({r.x, r.y, 0});
    const engine::Vector3 b = widget.transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class StandInArt : public BattleFixture {
  protected:
    static std::string Name(const std::filesystem::path& file) { return file.stem().string().substr(4); }

    static std::shared_ptr<engine::Texture2D> Decode(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return engine::Texture2D::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())));
    }

    // Where the board's parts are drawn at this moment.
    void Measure(const BoardView& board) {
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        view_ = CameraView::Of(*camera);
        const engine::Vector2 eye = view_.eye;
        const float top = eye.y + camera->orthographicSize();
        // The top of the screen right of the middle: clear of the buttons and the strip in the
        // middle, the pile counters at the right and the opponent's speech bubble at the left.
        areas_.push_back({"sky", {eye.x + 1.5f, top - 2.0f, 5.5f, 1.8f}, &Bluish});
        // Between the rows, right of the play slot and left of the battle buttons.
        const float rows =
            (BoardView::CardOnBoardPosition(0, true).y + BoardView::CardOnBoardPosition(0, false).y) / 2;
        areas_.push_back(
            {"island between the rows", {eye.x + 3.5f, eye.y + rows - 0.4f, 2.9f, 0.8f}, &Greenish});
        for (const auto* side : {&board.playerBoard, &board.oppBoard}) {
            for (const auto& [position, card] : *side) {
                if (!card || !card->activeInHierarchy()) continue;
                ++cards_;
                areas_.push_back({card->name() + " over the island",
                                  Around(card->transform().position(), 0.3f, 0.3f), &NotGreenish});
            }
        }
        for (const DeckDisplay* pile : {board.PlayerDeckDisplay.get(), board.OpponentDeckDisplay.get()})
            areas_.push_back(
                {pile->gameObject().name(), Around(pile->transform().position(), 0.4f, 0.4f), &Grey});
        // The lower part of each arrow, below the sprite's name.
        for (const engine::SpriteView* arrow :
             {board.PlayerTurnPromt.get(), board.OpponentTurnPrompt.get()}) {
            const engine::Rect r = WorldRect(*arrow);
            areas_.push_back({arrow->gameObject().name(),
                              {r.x + r.width * 0.2f, r.y + r.height * 0.1f, r.width * 0.6f, r.height * 0.3f},
                              &Warm});
        }
    }

    testsupport::TempDir pictures_;
    CameraView view_;
    std::vector<Area> areas_;
    int cards_ = 0;
};

TEST_F(StandInArt, BattlePlay_PictureShowsTheSkyTheIslandUnderTheCardsThePilesAndTheTurnArrows) {
    Boot();
    Screenshots shots(Engine(), pictures_.path() / "shots");
    ASSERT_TRUE(shots.ok());
    // Right after the pictures of a frame are taken, before anything of that frame updates: the
    // board as the first picture of a play shows it.
    std::filesystem::path shot;
    const int service = Engine().AddFrameService([&] {
        if (!shot.empty()) return;
        for (const auto& file : shots.written())
            if (Name(file) == "CombatScreen-play") shot = file;
        if (const BoardView* board = shot.empty() ? nullptr : View()) Measure(*board);
    });
    Managers::Player()->SetAutoPilotSetting(true);
    Managers::Mission()->StartMission(1);
    const bool taken = RunUntil([&] { return !shot.empty() || LeftTheBattleFor("MapScreen"); });
    Engine().RemoveFrameService(service);
    ASSERT_TRUE(taken);
    ASSERT_FALSE(shot.empty()) << "a picture of the player's play";
    // The rows hold cards by then: the island shows between them, not only around empty rows.
    EXPECT_GT(cards_, 0);

    const auto picture = Decode(shot);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width(), view_.width);
    ASSERT_EQ(picture->height(), view_.height);
    const auto pixel = [&picture](int x, int y) { return picture->GetPixel(x, y); };
    for (const Area& area : areas_) EXPECT_GE(Share(pixel, view_, area), kMostPixels) << area.what;
}

// The home start-up's reward popup opens its crate and keeps it once the tiles have dropped.
TEST_F(StandInArt, RewardPopup_CrateIsDrawnClearOfTheTilesAtTheEndOfTheReveal) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_EQ(FirstScreen(), "HomeScreen");
    bool revealed = false;
    RewardPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        popup = engine::GameObject::FindObjectOfType<RewardPopup>();
        if (popup && popup->Revealing()) revealed = true;
        return popup && revealed && !popup->Revealing() && popup->IsVisible();
    }));
    ASSERT_TRUE(popup->ShowOpenEffect());

    const engine::SpriteView* crate = nullptr;
    for (const engine::SpriteView* sprite : popup->gameObject().GetComponentsInChildren<engine::SpriteView>())
        if (sprite->spriteName() == "reward_crate") crate = sprite;
    ASSERT_NE(crate, nullptr) << "the crate is still shown";
    const engine::Rect box = WorldRect(*crate);
    ASSERT_GT(box.width * box.height, 0.5f);
    int tiles = 0;
    for (const auto& item : popup->Items()) {
        if (!item || !item->activeInHierarchy()) continue;
        for (const engine::Button* touch : item->GetComponentsInChildren<engine::Button>()) {
            ++tiles;
            EXPECT_FALSE(Overlap(box, WorldRect(*touch))) << touch->gameObject().Path();
        }
    }
    EXPECT_GT(tiles, 0);

    // Drawn by the last camera that draws its layer, on top of the others: its lower part, below
    // its name, shows the crate's art, not the dimmer or the tiles.
    const engine::Camera* camera = nullptr;
    for (const engine::Camera* each : engine::Camera::allCameras())
        if (each->Draws(crate->gameObject().layer())) camera = each;
    ASSERT_NE(camera, nullptr);
    engine::CairoPainter painter(engine::Screen::width(), engine::Screen::height());
    engine::Display::Draw(painter);
    const auto pixel = [&painter](int x, int y) { return painter.Pixel(x, y); };
    const Area lower{
        "crate",
        {box.x + box.width * 0.1f, box.y + box.height * 0.1f, box.width * 0.8f, box.height * 0.4f},
        &CrateArt};
    EXPECT_GE(Share(pixel, CameraView::Of(*camera), lower), kMostPixels);
}

}  // namespace
