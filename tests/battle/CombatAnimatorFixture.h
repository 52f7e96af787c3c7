/*
 * Gives a test a built board with a combat animator wired to it by hand, with no battle started.
 * Set-up registers the template component types, fills the shelf of effect templates, builds the
 * board and hangs the animator on the same object. A test then adds cards and skill configs and
 * hands a routine to Run, which steps frames until it ends. What happened is read from the lists
 * the doubles keep and through the free helpers at the end.
 */
#pragma once
// The combat animator on a board of its own, for its tests: effect templates come from the
// fixture's bundle 1 source, served without the bundle manager; an entity double records the
// statuses set on it and a tutorial double the events offered to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/CombatAnimator.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaderPortrait.h"
#include "cardviews/CardView.h"
#include "cardviews/ICombatEntity.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/TemplateDocument.h"
#include "engine/Tween.h"
#include "engine/UiLabel.h"
#include "records/ServiceCombatAnimationData.h"
#include "ui/CameraShake.h"
#include "ui/Fader.h"
#include "ui/home/HomeTemplates.h"

namespace boardtest {

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

// A static inside an inline function is one map for the whole test program, however many files
// include this header. It is filled by the first set-up and then shared, so a test must not alter
// its templates.
inline std::map<std::string, std::shared_ptr<engine::TemplateAsset>>& Shelf() {
    static std::map<std::string, std::shared_ptr<engine::TemplateAsset>> shelf;
    return shelf;
}

class ShelfAnimator : public CombatAnimator {
  public:
    std::vector<std::string> loads;
    // The bundle number is ignored and the name alone decides. A name not on the shelf yields
    // null, and is still recorded in loads.
    engine::Task<std::shared_ptr<engine::TemplateAsset>> LoadTemplate(std::string asset, int) override {
        loads.push_back(asset);
        const auto found = Shelf().find(asset);
        co_return found == Shelf().end() ? nullptr : found->second;
    }
};

// A combat entity that remembers what was set on it and when.
class EntityDouble : public engine::Component, public ICombatEntity {
  public:
    std::map<std::string, int> values;
    std::vector<std::pair<std::int64_t, std::string>> sets;

    // List updates leave no trace; just the single-flag form below is recorded.
    void SetCombatStatus(const std::optional<std::vector<ServiceCombatStatusData>>&) override {}
    void SetCombatStatus(const std::string& flag, int value, const std::string& text) override {
        // The key is the flag followed by the text, with nothing between. The entry in sets leaves
        // the text out but notes the frame, so a test can check when and in what order values
        // arrived.
        values[flag + text] = value;
        sets.emplace_back(engine::Engine::Current().frameCount(), flag + "=" + std::to_string(value));
    }
    std::vector<ServiceCombatStatusData> GetCombatStatusList() const override { return {}; }
    int GetCombatStatus(const std::string& flag, const std::string& text) const override {
        const auto found = values.find(flag + text);
        return found == values.end() ? 0 : found->second;
    }
};

class TutorialDouble : public ICombatTutorial {
  public:
    std::vector<std::string> events;
    bool IsActive() const override { return true; }
    bool EventTriggered(std::string_view name, std::optional<std::string>) override {
        events.emplace_back(name);
        return false;
    }
    // Goes into the same list as the triggered events, so its place among them can be checked.
    void SetFirstCombatTutorialComplete() override { events.emplace_back("first combat complete"); }
};

class CombatAnimatorTest : public BoardLoopTest {
  protected:
    void SetUp() override {
        BoardLoopTest::SetUp();
        // The component types of effect templates, as the client root registers them.
        HomeTemplates::Register();
        CombatAnimator::RegisterTemplates();
        FillShelf();
        view = &GameObject::Create("board").AddComponent<BoardView>();
        BoardView::Build(*view);
        animator = &view->gameObject().AddComponent<ShelfAnimator>();
        animator->Board = view;
        animator->CardsContainer = view->CardsOnBoardContainer;
        view->combatAnimator = animator;
        // Initialize is not called, so the portraits are entered by hand under the uids that it
        // would give them.
        view->allCards[-1] = view->PlayerPortrait;
        view->allCards[-2] = view->OpponentPortrait;
    }

    static void FillShelf() {
        if (!Shelf().empty()) return;
        std::ifstream in(std::string(QUOBBLY_REPLIES_DIR) + "/../content/core.json");
        const json source = json::parse(in);
        for (const json& asset : source["assets"]) {
            if (asset["type"] != "Template") continue;
            std::string error;
            auto document = engine::TemplateDocument::FromJson(asset["data"], error);
            ASSERT_TRUE(document) << error;
            auto shelved = std::make_shared<engine::TemplateAsset>();
            shelved->document = *document;
            Shelf()[asset["name"]] = shelved;
        }
    }

    // The card is a bare object with an EntityDouble and no CardView, entered both in its row and
    // in allCards.
    GameObject& Card(int uid, bool opponent, int slot) {
        GameObject& card =
            GameObject::Create("Card " + std::to_string(uid), view->CardsOnBoardContainer.get());
        card.transform().SetLocalPosition(BoardView::CardOnBoardPosition(slot, opponent));
        card.AddComponent<EntityDouble>();
        (opponent ? view->oppBoard : view->playerBoard)[slot] = &card;
        view->allCards[uid] = &card;
        return card;
    }
    static EntityDouble& Entity(GameObject& object) { return *object.GetComponent<EntityDouble>(); }

    static CombatAnimator::ActionPtr Action(const json& action) {
        return std::make_shared<ServiceCombatActionData>(VyxCore::Data::JSONObject::FromText(action.dump()));
    }
    void Config(const json& config) {
        auto read = std::make_shared<ServiceCombatAnimationData>(config.get<ServiceCombatAnimationData>());
        // The skills named by one config share a single object, which replaces an earlier entry
        // for the same skill.
        for (const std::string& skill : read->Skills) combat->AnimationConfigs[skill] = read;
    }
    void Speed(int speed) { player->SetCombatSpeedSetting(speed); }

    // Steps until the routine has ended; the frames it took.
    int Run(engine::Routine routine, int maxFrames = 900) {
        // A routine that ends within StartCoroutine gives 0 frames. The limit of 900, 15 seconds
        // at 60 frames a second, keeps an endless routine from hanging the test; the check below
        // then fails, but the count is still returned.
        const engine::RoutineHandle running = animator->StartCoroutine(std::move(routine));
        int frames = 0;
        while (running.IsRunning() && frames < maxFrames) {
            Step();
            ++frames;
        }
        EXPECT_FALSE(running.IsRunning());
        return frames;
    }

    BoardView* view = nullptr;
    ShelfAnimator* animator = nullptr;
};

// Not for the zero vector: dividing by its magnitude gives NaN components.
inline Vector3 Unit(Vector3 v) {
    return v * (1.0f / v.magnitude());
}

inline void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The shown children of an object whose names begin with the text.
inline std::vector<GameObject*> ChildrenNamed(const GameObject& parent, const std::string& prefix) {
    std::vector<GameObject*> found;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        GameObject* child = parent.GetChild(i);
        // A destroyed child can stay in the list until the frame is over, so it has to be passed
        // over here.
        if (child && !child->IsDestroying() && child->activeSelf() && child->name().starts_with(prefix))
            found.push_back(child);
    }
    return found;
}

inline json Entry(int uid, const char* flag, int value, const char* text = "") {
    json entry = {{"card_uid", uid}, {"status_flag", flag}, {"value", value}};
    // Empty text leaves the key out rather than sending an empty string. The pointer must not be
    // null, as its first character is read.
    if (*text) entry["status_string"] = text;
    return entry;
}

struct ShownPopUp {
    std::string name;
    std::string text;
    engine::Color colour;
    Vector3 start;
};

// The names the routines of one object's animator were asked to play, in order.
inline std::vector<std::string> Plays(const engine::Animator& animator) {
    std::vector<std::string> plays;
    // The 5 is the length of "play " with its blank, so "play Hit" gives "Hit"; other requests are
    // left out.
    for (const std::string& request : animator.requests())
        if (request.starts_with("play ")) plays.push_back(request.substr(5));
    return plays;
}

}  // namespace boardtest
