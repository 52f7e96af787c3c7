#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Invoke.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace {

class Host : public engine::Component {};

class InvokeTest : public testsupport::EngineTest {
  protected:
    void SetUp() override { engine().SetFixedDeltaTime(0.125); }
};

TEST_F(InvokeTest, CallsOnceAfterTheDelayOfGameTime) {
    Host& host = engine::GameObject::Create("Host").AddComponent<Host>();
    std::vector<double> calls;
    engine::Invoke(host, 0.25, [&calls] { calls.push_back(engine::Time::time()); });
    engine::Invoke(host, 0.25, [&calls] { calls.push_back(engine::Time::time()); });
    const double start = engine::Time::time();
    Step();
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, (std::vector<double>{start + 0.25, start + 0.25}));
    StepFrames(4);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(InvokeTest, NoCallWhenTheOwnerGoesOrTimeStands) {
    struct Case {
        const char* name;
        void (*before)(engine::GameObject&);
    };
    const std::vector<Case> cases = {
        {"deactivated", [](engine::GameObject& o) { o.SetActive(false); }},
        {"destroyed", [](engine::GameObject& o) { engine::Destroy(&o); }},
        {"time scale 0", [](engine::GameObject&) { engine::Time::SetTimeScale(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = engine::GameObject::Create("Host");
        int calls = 0;
        engine::Invoke(object.AddComponent<Host>(), 0.25, [&calls] { ++calls; });
        c.before(object);
        StepFrames(4);
        EXPECT_EQ(calls, 0);
        engine::Time::SetTimeScale(1);
    }
}

}  // namespace
