#pragma once
// The fixture of every engine scenario: a fresh engine with fake clocks (fixed frame delta of 1/60 s
// unless changed), a fresh empty persistent data folder, the built-in resources of the source tree,
// and a capture of the log lines written during the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
  protected:
    EngineTest();
    ~EngineTest() override;
    // Ends the engine (its objects' OnDisable/OnDestroy run) while the test's fixture members are
    // still alive; a derived TearDown should call it last.
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    // "<temp>/data": not there until something writes to it.
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& tempDir() const { return temp_.path(); }

    void Step() { engine_->Step(); }
    void StepFrames(int frames) { engine_->StepFrames(frames); }
    // Steps until `done` is true (checked before each step); fails the test at `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void AdvanceSeconds(double seconds);
    // An object by path ("/Root/Child"), inactive ones included.
    engine::GameObject* Find(std::string_view path) const;

    engine::LogCapture log;

  private:
    TempDir temp_;
    std::filesystem::path dataDir_;
    std::filesystem::path savedDataDir_;
    std::filesystem::path savedResourcesDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
