// The effects-quality utility and the combat debug switches, which nothing in the battle uses:
// the device rating by chip family, effect instances by type, the silencing of an effect that asks
// for more than the device has, the quality preferences, and a debug switch that stays off.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/CheatUtil.h"
#include "battle/EffectsManager.h"
#include "engine/Application.h"
#include "engine/ParticleSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "support/EngineTest.h"

namespace {

using engine::ParticleEvent;

// Rates a device by a name the tests set, and checks what that rating does to effect instances.
// SetDevice writes the name, GetDeviceQuality turns it into a number, and GetInstance compares
// that number with the minimum asked for; Silenced then reads the outcome from the events the
// particle systems recorded. The remaining tests cover random draws, values kept in PlayerPrefs
// and the manager's status.
class EffectsManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        manager = &engine::GameObject::Create("Effects").AddComponent<EffectsManager>();
        // An effect with a system at its root and one on an inactive child.
        for (const char* name : {"BattleFX/Spark", "FX/A", "FX/B", "FX/C"}) {
            // SetUp runs before each test, so a name that an earlier one left registered is
            // skipped.
            if (engine::Templates::IsRegistered(name)) continue;
            engine::Templates::Register(name, [](engine::GameObject& root) {
                root.AddComponent<engine::ParticleSystem>();
                engine::GameObject& trail = engine::GameObject::Create("Trail", &root);
                trail.AddComponent<engine::ParticleSystem>();
                trail.SetActive(false);
            });
        }
    }

    static void SetDevice(const std::string& name) { engine::Application::State().graphicsDeviceName = name; }

    // Whether every system of the effect was stopped and cleared, and nothing else asked of it.
    static std::string Silenced(const engine::GameObject& effect) {
        // One letter for each system: S for a stop followed by a clear and nothing more, a dash
        // for no events, a question mark for anything else. The two systems of a test effect give
        // two letters, such as "SS".
        std::string out;
        // The argument true takes in inactive objects; without it the system on the inactive Trail
        // would be missed.
        for (auto* system : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
            const auto& events = system->events();
            const bool silenced = events.size() == 2 && events[0].kind == ParticleEvent::Kind::Stop &&
                                  events[1].kind == ParticleEvent::Kind::Clear;
            out += silenced ? "S" : events.empty() ? "-" : "?";
        }
        return out;
    }

    EffectsManager* manager = nullptr;
};

// Setting the switch to true has no effect on what it reads, while the two text values are stored
// under their own names and read back.
TEST_F(EffectsManagerTest, CombatDebugSwitch_StaysOff_AndTheOtherValuesAreKept) {
    EXPECT_FALSE(CheatUtil::CombatDebugEnabled());
    CheatUtil::CombatDebugEnabled(true);
    EXPECT_FALSE(CheatUtil::CombatDebugEnabled());

    EXPECT_EQ(CheatUtil::vfxNameForTesting(), "");
    CheatUtil::vfxNameForTesting("Spark");
    CheatUtil::CombatDebugSceneName("ArenaBoard");
    EXPECT_EQ(engine::PlayerPrefs::GetString("vfxNameForTesting"), "Spark");
    EXPECT_EQ(engine::PlayerPrefs::GetString("CombatDebugSceneName"), "ArenaBoard");
    EXPECT_EQ(CheatUtil::vfxNameForTesting(), "Spark");
    EXPECT_EQ(CheatUtil::CombatDebugSceneName(), "ArenaBoard");
}

TEST_F(EffectsManagerTest, DeviceQuality_HighForTheFiveOldFamiliesOnly_AndInTheEditor) {
    struct Case {
        const char* device;
        int quality;
    };
    // The match depends on case and on the model: "Mali-400 MP" rates 3 but "mali-400" rates 1,
    // and Tegra 3 rates 3 but Tegra 4 rates 1.
    for (const Case& c : {
             Case{"PowerVR SGX 544MP", 3},
             Case{"Adreno (TM) 320", 3},
             Case{"NVIDIA Tegra 3", 3},
             Case{"Mali-400 MP", 3},
             Case{"Mali-T628", 3},
             Case{"Adreno (TM) 640", 1},
             Case{"Mali-G78", 1},
             Case{"PowerVR Rogue GE8320", 1},
             Case{"NVIDIA Tegra 4", 1},
             Case{"mali-400", 1},
             Case{"", 1},
         }) {
        SCOPED_TRACE(c.device);
        SetDevice(c.device);
        EXPECT_EQ(manager->GetDeviceQuality(), c.quality);
    }
    SetDevice("Mali-G78");
    // Mali-G78 rated 1 in the table, so the high rating here comes from the editor platform alone.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_EQ(manager->GetDeviceQuality(), EffectsManager::QUALITY_HIGH);
}

// No name is set here, so this rates the one in place when the test starts. It must not be empty
// and must still match no family.
TEST_F(EffectsManagerTest, HeadlessDevice_IsNoneOfTheFamilies) {
    EXPECT_FALSE(engine::Application::graphicsDeviceName().empty());
    EXPECT_EQ(manager->GetDeviceQuality(), EffectsManager::QUALITY_LOW);
}

TEST_F(EffectsManagerTest, GetInstance_BattleEffectsByName_SilencedBelowTheirMinimum) {
    struct Case {
        const char* device;
        int minQuality;
        const char* silenced;
    };
    // An effect is silenced when the device rates below its minimum. Mali-G78 rates 1, so a
    // minimum of 1 passes and 2 or 3 silences; Mali-T628 rates 3 and passes at 3. A silenced
    // instance is still returned.
    for (const Case& c : {
             Case{"Mali-G78", 1, "--"},
             Case{"Mali-G78", 2, "SS"},
             Case{"Mali-G78", 3, "SS"},
             Case{"Mali-T628", 3, "--"},
         }) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.minQuality));
        SetDevice(c.device);
        // Type 0 with "Spark" finds the template "BattleFX/Spark"; the instance carries only the
        // last part of that path as its name.
        engine::GameObject* effect = manager->GetInstance(0, "Spark", c.minQuality);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->name(), "Spark");
        EXPECT_EQ(Silenced(*effect), c.silenced);
    }
    EXPECT_EQ(manager->GetInstance(1, "Spark", 1), nullptr);
    EXPECT_EQ(manager->GetInstance(0, "Missing", 1), nullptr);
    // Nothing to silence is no fault.
    manager->EnsureQuality(nullptr, 3);
}

TEST_F(EffectsManagerTest, GetRandomInstance_DrawsASkillEffectWithoutTheQualityCheck) {
    SetDevice("Mali-G78");
    EXPECT_EQ(manager->GetRandomInstance(0, 3), nullptr) << "no skill effects set";
    // These are whole template paths, folder included, unlike the bare name given to GetInstance.
    manager->SkillEffects = {"FX/A", "FX/B", "FX/C"};
    // The fixed seed makes the 60 draws repeatable, so the check that all three names came up
    // cannot fail by chance on some runs.
    engine::Random::InitState(55);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* effect = manager->GetRandomInstance(0, 3);
        ASSERT_NE(effect, nullptr);
        // The device rates 1 and the call passes 3, which GetInstance would silence; a drawn
        // effect is left untouched.
        EXPECT_EQ(Silenced(*effect), "--");
        drawn.insert(effect->name());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));
    // The skill effects are set by now, so the null comes from the type and not from an empty
    // list.
    EXPECT_EQ(manager->GetRandomInstance(2, 1), nullptr);
}

TEST_F(EffectsManagerTest, QualityFlags_UnderTheirPrefix) {
    // The second argument is what comes back while nothing is stored: 7 here, and the stored 2
    // after the set.
    EXPECT_EQ(EffectsManager::getQualityFlag("shadows", 7), 7);
    EffectsManager::setQualityFlag("shadows", 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("QualitySettings.shadows", -1), 2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("shadows"));
    EXPECT_EQ(EffectsManager::getQualityFlag("shadows", 7), 2);
}

// Adding the component does not start the manager; its status changes only with the calls to
// Startup and Shutdown.
TEST_F(EffectsManagerTest, StatusFollowsStartAndShutdown) {
    EXPECT_EQ(manager->Status(), TManagerStatus::Uninitialized);
    manager->Startup();
    EXPECT_EQ(manager->Status(), TManagerStatus::Started);
    manager->Shutdown();
    EXPECT_EQ(manager->Status(), TManagerStatus::Shutdown);
}

}  // namespace
