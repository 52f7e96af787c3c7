// Where the battle reward popups of the running client put their tiles and buttons once the reveal
// has ended: the tiles in one row on the popup's panel, none meeting its neighbour or a button,
// and the XP tile a tile of its own: the level on its picture, the bar and the gain under it,
// centred in its place in the row and drawn at a readable size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "FixtureReplies.h"
#include "WidgetRects.h"
#include "arena/ArenaManager.h"
#include "battle/MultiAutoBattlePopup.h"
#include "battle/RewardPopupAutoBattle.h"
#include "engine/Ui.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "responses/HeaderResponses.h"
#include "rewards/XPReward.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/home/XPProgressBar.h"

namespace {

using widgetrects::Inside;
using widgetrects::Overlap;
using widgetrects::World;

// A text's rectangle on screen: the size it takes, centred on its object, at its object's scale.
engine::Rect TextRect(const engine::Label& label) {
    const engine::Vector2 size = label.PreferredSize();
    const engine::Vector3 at = label.transform().position();
    const engine::Vector3 scale = label.transform().lossyScale();
    // The scale's sign is dropped because a mirrored object has a negative one, which would give
    // the rectangle a negative size.
    const float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
    return {at.x - w / 2, at.y - h / 2, w, h};
}

// Grows one rectangle until it covers them all. The list must not be empty, since the first entry
// is read unchecked; callers with a list that may be empty assert on it first.
engine::Rect Union(const std::vector<std::pair<std::string, engine::Rect>>& rects) {
    engine::Rect all = rects.front().second;
    for (const auto& [name, r] : rects) {
        // The far edges are taken before the corner moves, because the width and height still
        // refer to the old corner. Joining {0, 0, 2, 2} with {-1, 1, 2, 2} gives right 2 and top
        // 3, then corner (-1, 0), so width 3 and height 3.
        const float right = std::max(all.x + all.width, r.x + r.width);
        const float top = std::max(all.y + all.height, r.y + r.height);
        all.x = std::min(all.x, r.x);
        all.y = std::min(all.y, r.y);
        all.width = right - all.x;
        all.height = top - all.y;
    }
    return all;
}

float CentreX(const engine::Rect& r) {
    return r.x + r.width / 2;
}

// Returns the first popup of type P that is visible, past its reveal and showing the named button,
// or null. Null means "not yet", so the tests poll it as their wait condition.
template <class P>
P* ShownWithButton(const char* button) {
    for (P* popup : engine::GameObject::FindObjectsOfType<P>()) {
        if (!popup->IsVisible() || popup->Revealing()) continue;
        const engine::GameObject* object = popup->gameObject().Find(button);
        // A button that is itself active inside a hidden container does not count as showing.
        if (object && object->activeInHierarchy()) return popup;
    }
    return nullptr;
}

// The checks every battle reward popup passes, with the buttons it shows.
void ExpectLaidOut(const RewardPopup& popup, const std::vector<const engine::GameObject*>& buttons) {
    const engine::GameObject* backdrop = popup.gameObject().Find("Backdrop");
    ASSERT_NE(backdrop, nullptr) << "a panel behind the tiles";
    const engine::Rect panel = World(*backdrop->GetComponent<engine::SpriteView>());
    std::vector<engine::Rect> buttonRects;
    for (const engine::GameObject* button : buttons) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->activeInHierarchy()) << button->name();
        buttonRects.push_back(Union(widgetrects::Shown(*button)));
        EXPECT_TRUE(Inside(buttonRects.back(), panel)) << button->name();
    }

    const auto& items = popup.Items();
    // Two tiles are the least the checks below can work with: they read items 0 and 1 directly.
    ASSERT_GE(items.size(), 2u);
    std::vector<engine::Rect> tiles;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ASSERT_TRUE(items[i] && items[i]->activeInHierarchy()) << i;
        SCOPED_TRACE("tile " + std::to_string(i));
        const auto shown = widgetrects::Shown(*items[i]);
        ASSERT_FALSE(shown.empty());
        // One entry is added per item, so tiles[i] belongs to items[i] and tiles[i - 1] is its
        // left neighbour.
        tiles.push_back(Union(shown));
        EXPECT_TRUE(Inside(tiles.back(), panel)) << "on the panel";
        // Each shown part is tested on its own, not the tile's joined rectangle, so an empty
        // corner of that rectangle may lie over a button.
        for (std::size_t b = 0; b < buttonRects.size(); ++b)
            for (const auto& [name, rect] : shown)
                EXPECT_FALSE(Overlap(rect, buttonRects[b])) << name << " meets " << buttons[b]->name();
        if (i == 0) continue;
        EXPECT_FALSE(Overlap(tiles[i - 1], tiles[i])) << "apart from the tile before";
        EXPECT_LT(CentreX(tiles[i - 1]), CentreX(tiles[i])) << "in the row's order";
        // One row: each tile's height holds the centre of its neighbour's.
        const float mid = tiles[i - 1].y + tiles[i - 1].height / 2;
        // Comparing against a centre lets tiles differ in height. After a tile from y 0 to 2,
        // whose centre is 1, one from 0.5 to 3.5 passes and one from 1.2 to 3.2 fails.
        EXPECT_TRUE(mid > tiles[i].y && mid < tiles[i].y + tiles[i].height) << "in the same row";
    }

    // The XP tile comes first; the coins tile's gain is the size a gain is read at.
    const auto* xp = items[0]->GetComponentInChildren<XPReward>(true);
    ASSERT_NE(xp, nullptr);
    ASSERT_TRUE(xp->Text && xp->Progress && xp->Progress->LevelText && xp->Progress->Progress);
    const engine::Label* coins = items[1]->GetComponentInChildren<engine::Label>(true);
    ASSERT_NE(coins, nullptr);
    // The reference is measured from the popup itself, so the size checks at the end follow the
    // coins' text instead of a fixed number.
    const float readable = TextRect(*coins).height;
    const engine::GameObject* iconObject = xp->gameObject().Find("Icon");
    ASSERT_NE(iconObject, nullptr) << "the XP tile has its picture, as the coins tile has";
    const engine::Rect icon = World(*iconObject->GetComponent<engine::SpriteView>());
    const engine::Rect level = TextRect(*xp->Progress->LevelText);
    const engine::Rect gain = TextRect(*xp->Text);
    const auto bars = widgetrects::Shown(xp->Progress->Progress->gameObject());
    ASSERT_FALSE(bars.empty());
    const engine::Rect bar = Union(bars);
    // The item length is brought to screen scale so it can be compared with the world rectangles.
    // A length of 2 at scale 0.5 makes a slot of 1, so centres may be off by 0.05 and the bar must
    // be at least 0.5 wide.
    const float slot = popup._itemLength * items[0]->transform().lossyScale().x;
    const float x = items[0]->transform().position().x;
    EXPECT_EQ(xp->Progress->LevelText->text(), std::to_string(Managers::Player()->Level()));
    EXPECT_TRUE(Inside(level, icon)) << "the level on the tile's picture";
    // y grows upwards and a rectangle starts at its lower edge, so this compares the bar's top
    // with the level's bottom.
    EXPECT_LE(bar.y + bar.height, level.y) << "the bar under the level";
    EXPECT_LE(gain.y + gain.height, bar.y) << "the gain under the bar";
    for (const auto& [name, r] : std::vector<std::pair<std::string, engine::Rect>>{
             {"level", level}, {"bar", bar}, {"gain", gain}, {"picture", icon}}) {
        EXPECT_NEAR(CentreX(r), x, slot * 0.05f) << name << " centred in the XP tile's place";
        EXPECT_TRUE(Inside(r, tiles[0])) << name;
    }
    EXPECT_GE(bar.width, slot * 0.5f) << "the bar's whole length shows";
    EXPECT_GE(gain.height, readable * 0.95f) << "the gain as large as the coins'";
    EXPECT_GE(level.height, readable) << "the level as large as the coins' gain";
}

// A mission's rewards end with a card, the largest tile; an arena battle's offer the next one.
struct Battle {
    const char* name;
    std::function<void()> start;
    // Paths are looked up from the popup's object. The first one is what the test waits for; the
    // layout check then requires all of them to be active.
    std::vector<const char*> buttons;
};

// GoogleTest finds this by its signature and uses it to show the parameter in messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const Battle& battle, std::ostream* out) {
    *out << battle.name;
}

const Battle kBattles[] = {
    {"mission",
     [] {
         // With autopilot on, the battle runs through to its rewards without any taps from the
         // test.
         Managers::Player()->SetAutoPilotSetting(true);
         Managers::Mission()->StartMission(1);
     },
     {"ExitButton"}},
    {"arena",
     [] {
         // A failed assertion here leaves only this lambda; the test body still goes on to its
         // wait.
         ASSERT_TRUE(Managers::Arena()->StartArenaBattle(std::function<void(StartArenaBattleResponse&)>()));
     },
     {"NextBattleContainer/ExitButton", "NextBattleContainer/NextBattleButton"}},
};

class BattleRewardLayoutClient : public BattleFixture {};
// The parameter is added in a separate class so that the plain fixture can still serve the TEST_F
// below, which has no parameter to read.
class BattleRewardsLaidOut : public BattleRewardLayoutClient, public ::testing::WithParamInterface<Battle> {};

TEST_P(BattleRewardsLaidOut, TilesInARowTheXPTileReadableTheButtonsClear) {
    const Battle& battle = GetParam();
    Boot();
    battle.start();
    // The wait's predicate assigns this by reference, so the popup it found is still at hand
    // afterwards.
    RewardPopupNormalBattle* popup = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (popup = ShownWithButton<RewardPopupNormalBattle>(battle.buttons.front())) != nullptr; },
        20000));
    std::vector<const engine::GameObject*> buttons;
    for (const char* button : battle.buttons) buttons.push_back(popup->gameObject().Find(button));
    ExpectLaidOut(*popup, buttons);
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleRewardsLaidOut, ::testing::ValuesIn(kBattles),
                         [](const ::testing::TestParamInfo<Battle>& info) {
                             // The name becomes the end of the test's name, so it must be unique
                             // among the battles and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(BattleRewardLayoutClient, AutoBattleRewards_TilesInARowTheXPTileReadableTheButtonsClear) {
    BootHome();
    const ServiceMissionData* mission = Managers::Mission()->GetUnlockedMissionData(21);
    ASSERT_NE(mission, nullptr);
    auto* run = Managers::Popup()->GetOrLoadPopup<AdventureMultiAutoBattlePopup>();
    ASSERT_NE(run, nullptr);
    // The popup is given its mission before it is shown; the same mission was looked up above, so
    // a locked one fails there first.
    run->Init(21, "icon_pve", Managers::Player()->Energy(), 1, nullptr);
    run->Show();
    // The tap has to wait until the confirm button is on screen.
    ASSERT_TRUE(RunUntil(
        [] { return engine::Ui::IsShown("/V2Container/AdventureMultiAutoBattlePopup/ConfirmButton"); }));
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/AdventureMultiAutoBattlePopup/ConfirmButton"));
    RewardPopupAutoBattle* popup = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (popup = ShownWithButton<RewardPopupAutoBattle>("ExitButton")) != nullptr; }));
    // The wait covered only the exit button; a missing or hidden results button fails inside this
    // call.
    ExpectLaidOut(*popup,
                  {popup->gameObject().Find("ExitButton"), popup->gameObject().Find("ResultsButton")});
}

}  // namespace
