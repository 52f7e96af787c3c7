// Where the home screen's quest markers and the quest toast stand, as a player sees them: the
// quest button's two badges at its right-hand corners, clear of the buttons beside it and inside the
// picture; the toast, once slid in, under the top bar and inside the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "ClientFixture.h"
#include "WidgetRects.h"
#include "campaign/AchievementManager.h"
#include "campaign/QuestToastNotification.h"
#include "campaign/QuestView.h"
#include "core/Managers.h"
#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace {

class QuestMarkersLayoutClient : public ClientFixture {
  protected:
    // Draws the screen, so that the display records where each sprite landed.
    void Draw() {
        engine::CairoPainter painter(engine::Screen::width(), engine::Screen::height());
        engine::Display::Draw(painter);
    }

    // The drawn sprite of the object at the path, in pixels; empty when it was not drawn.
    static engine::Rect DrawnAt(std::string_view path) {
        for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites())
            if (s.path == path) return s.pixels;
        return {};
    }

    static engine::Rect SpriteRect(std::string_view path) {
        const engine::GameObject* object = engine::GameObject::FindByPath(path);
        const auto* sprite = object ? object->GetComponent<engine::SpriteView>() : nullptr;
        EXPECT_NE(sprite, nullptr) << path;
        return sprite ? widgetrects::World(*sprite) : engine::Rect{};
    }
};

TEST_F(QuestMarkersLayoutClient,
       HomeQuestButton_BadgesAtItsRightCornersClearOfItsNeighboursAndInsideThePicture) {
    BootHome();
    constexpr std::string_view kButton = "/UIContainer/QuestsButton";
    const engine::Rect button = SpriteRect(kButton);
    const engine::Rect neighbours[] = {SpriteRect("/UIContainer/OptionsButton"),
                                       SpriteRect("/UIContainer/EventsButton")};
    Draw();
    const float right = button.x + button.width, top = button.y + button.height, bottom = button.y;
    // The right-hand corners: the button stands at the screen's left edge.
    const struct {
        const char* badge;
        float cornerY;
    } cases[] = {
        {"/UIContainer/QuestsButton/QuestMarkers/NewQuests", top},
        {"/UIContainer/QuestsButton/QuestMarkers/Claimable", bottom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.badge);
        const engine::GameObject* badge = engine::GameObject::FindByPath(c.badge);
        ASSERT_NE(badge, nullptr);
        ASSERT_TRUE(badge->activeInHierarchy()) << "the fixture player has unseen quests";
        const engine::Rect rect = SpriteRect(c.badge);
        // Its centre on the corner: a badge over the button's face covers its caption.
        EXPECT_NEAR(rect.x + rect.width / 2, right, 0.08f);
        EXPECT_NEAR(rect.y + rect.height / 2, c.cornerY, 0.08f);
        for (const engine::Rect& other : neighbours) EXPECT_FALSE(widgetrects::Overlap(rect, other));
        const engine::Rect drawn = DrawnAt(c.badge);
        ASSERT_GT(drawn.width, 0.0f);
        EXPECT_GE(drawn.x, 0.0f);
        EXPECT_LE(drawn.x + drawn.width, static_cast<float>(engine::Screen::width()));
    }
    EXPECT_FALSE(widgetrects::Overlap(SpriteRect(cases[0].badge), SpriteRect(cases[1].badge)));
}

TEST_F(QuestMarkersLayoutClient, QuestToast_SlidInStandsUnderTheTopBarInsideTheScreen) {
    BootHome();
    const QuestToastNotification* toast = nullptr;
    ASSERT_TRUE(RunUntil([&toast] {
        engine::GameObject* object = Managers::Achievement()->QuestToast();
        toast = object ? object->GetComponent<QuestToastNotification>() : nullptr;
        if (!toast || !toast->questView || !toast->questView->gameObject().activeInHierarchy()) return false;
        return std::abs(toast->questView->transform().localPosition().y - toast->activeTransform.y) < 1e-4f;
    })) << "the quest that follows the start-up claim is toasted";
    Draw();
    const engine::GameObject* bar = engine::GameObject::FindByPath("/UIContainer/TopBar");
    ASSERT_NE(bar, nullptr);
    auto hud = widgetrects::Shown(*bar);
    // The bar's texts (the energy timer under its bar, the VIP rank) reach below its sprites.
    for (const engine::Label* label : bar->GetComponentsInChildren<engine::Label>(false))
        if (label->gameObject().activeInHierarchy() && label->visible() && !label->text().empty())
            hud.emplace_back(label->gameObject().name() + " \"" + label->text() + "\"",
                             widgetrects::Text(*label));
    ASSERT_FALSE(hud.empty());
    const auto parts = widgetrects::Shown(toast->questView->gameObject());
    ASSERT_FALSE(parts.empty());
    for (const auto& [name, rect] : parts)
        for (const auto& [hudName, hudRect] : hud)
            EXPECT_FALSE(widgetrects::Overlap(rect, hudRect)) << name << " over the top bar's " << hudName;
    for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites()) {
        if (!s.path.starts_with("/V2Container/QuestToast/")) continue;
        SCOPED_TRACE(s.path);
        EXPECT_GE(s.pixels.y, 0.0f);
        EXPECT_GE(s.pixels.x, 0.0f);
        EXPECT_LE(s.pixels.x + s.pixels.width, static_cast<float>(engine::Screen::width()));
    }
}

}  // namespace
