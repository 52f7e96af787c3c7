// The adventure tracks as the player reaches them: the home screen's adventure island, the picker's
// entry, the map of that track with its first chapter's nodes, its terrain and the limited-time
// events button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "ClientFixture.h"
#include "campaign/AdventureIslandPopup.h"
#include "campaign/MapSceneController.h"
#include "core/Managers.h"
#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "ui/MapNodeView.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/LTEButton.h"

namespace {

// A terrain's stand-in ground: sand, or snow.
bool Sand(const engine::Color& c) {
    return c.r >= c.b + 0.15f && c.g >= c.b + 0.05f;
}
bool Snow(const engine::Color& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.25f &&
           std::min({c.r, c.g, c.b}) >= 0.45f;
}

// The share of the terrain's upper left corner, where a stand-in plate prints its name, that looks
// like its ground; 0 when the terrain was not drawn.
float GroundShare(std::string_view sprite, bool (*looks)(const engine::Color&)) {
    engine::CairoPainter painter(engine::Screen::width(), engine::Screen::height());
    engine::Display::Draw(painter);
    for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites()) {
        if (s.sprite != sprite) continue;
        int ground = 0, all = 0;
        for (float y = s.pixels.y + s.pixels.height * 0.02f; y < s.pixels.y + s.pixels.height * 0.12f; y += 2)
            for (float x = s.pixels.x + s.pixels.width * 0.01f; x < s.pixels.x + s.pixels.width * 0.18f;
                 x += 2) {
                ++all;
                if (looks(painter.Pixel(static_cast<int>(x), static_cast<int>(y)))) ++ground;
            }
        return all > 0 ? static_cast<float>(ground) / static_cast<float>(all) : 0.0f;
    }
    return 0.0f;
}

constexpr const char* kIsland = "/IslandStrip/BackgroundScroller/Content/LowerIslandRow/AdventureIsland";

class MapTracksClient : public ClientFixture {
  protected:
    // The player's tap as the client's tap script gives it: the button's click, once it shows and takes one.
    bool Tap(const std::string& path) {
        const bool tapped = RunUntil([&path] { return engine::Ui::IsShown(path) && engine::Ui::Click(path); });
        EXPECT_TRUE(tapped) << path;
        RunUntil([] { return false; }, engine::Ui::kTapFrames);
        return tapped;
    }
    static MapNodeView* Node(int campaign, int slot) {
        engine::GameObject* object = engine::GameObject::FindByPath(
            "/Scroller/Container/Campaign " + std::to_string(campaign) + "/Node" + std::to_string(slot));
        return object ? object->GetComponent<MapNodeView>() : nullptr;
    }
    static std::string Visible() {
        std::string names;
        for (Popup* popup : Managers::Popup()->visiblePopups()) names += popup->gameObject().name() + " ";
        return names;
    }
    engine::LogCapture log;
};

TEST_F(MapTracksClient, EveryTracksFirstMissionIsOpen_AndTheWayThereStallsNoRoutine) {
    struct Case {
        const char* entry;
        int campaign;
        bool secondLocked;
        const char* terrain;
        bool (*ground)(const engine::Color&);
    };
    const Case cases[] = {
        {"Classic Campaign", 2, true, "terrain_desert", &Sand},
        {"Winter Wonder", 6, true, "terrain_snow", &Snow},
    };
    BootHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        log.Clear();
        if (Managers::Screen()->CurrentScreen() != TScreen::Home) {
            Managers::Screen()->NavigateTo(TScreen::Home);
            ASSERT_TRUE(RunUntil([] {
                return engine::SceneManager::GetActiveScene().name() == "HomeScreen" && !Managers::Screen()->IsLoading() &&
                       Managers::Screen()->TouchEnabled();
            }));
            HidePopupsUntilQuiet();
        }
        ASSERT_TRUE(Tap(kIsland));
        ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown("/V2Container/AdventureIslandPopup"); }))
            << engine::SceneManager::GetActiveScene().name() << " " << Visible();
        // The entry's own tap handler, once the popup takes touches.
        AdventureIslandEntry* entry = nullptr;
        ASSERT_TRUE(RunUntil([&entry, &c] {
            auto* popup = engine::GameObject::FindObjectOfType<AdventureIslandPopup>();
            if (!popup || popup->State != Popup::TState::Visible) return false;
            for (const auto& e : popup->entries())
                if (e && e->gameObject().name() == c.entry) entry = e.get();
            return entry != nullptr;
        }));
        entry->OnClick();
        ASSERT_TRUE(RunUntil([] {
            return engine::SceneManager::GetActiveScene().name() == "MapScreen" && !Managers::Screen()->IsLoading() &&
                   Managers::Screen()->TouchEnabled();
        }));
        MapNodeView* first = Node(c.campaign, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->IsLocked()) << "the server holds the chapter's first mission";
        MapNodeView* second = Node(c.campaign, 1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->IsLocked(), c.secondLocked);
        // The event button names the running event's chapter beside its countdown.
        const MapSceneController* map = engine::GameObject::FindObjectOfType<MapSceneController>();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->LimitedEventButton);
        ASSERT_TRUE(map->LimitedEventButton->EventNameText);
        EXPECT_EQ(map->LimitedEventButton->EventNameText->text(), "Frost Peaks");
        // The chapter's terrain reads as its ground, with no stand-in plate, mark or printed name,
        // which the board, drawn over the same terrain, would show under its cards.
        EXPECT_GT(GroundShare(c.terrain, c.ground), 0.95f);
        // A hidden part cannot run a routine: the picker's characters and a one-step quest's bar wait or
        // take their value at once.
        RunUntil([] { return false; }, 400);
        EXPECT_FALSE(log.Contains("Coroutine couldn't be started")) << "on the way to " << c.entry;
        HidePopupsUntilQuiet();
    }
}

}  // namespace
