/*
 * Gives each test its own engine and data folder, and puts the process-wide paths back afterwards.
 * The constructor remembers both folders before redirecting them, and the destructor restores them
 * once the engine is gone.
 */
#include "support/EngineTest.h"

#include <chrono>

#include "engine/HttpClient.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"

namespace testsupport {

EngineTest::EngineTest()
    : dataDir_(temp_.path() / "data"),
      savedDataDir_(engine::Paths::PersistentDataDir()),
      savedResourcesDir_(engine::Paths::ResourcesDir()) {
    // Preferences are closed before the folder changes, so none opened under the previous folder
    // carry over.
    engine::PlayerPrefs::Close();
    engine::Paths::SetPersistentDataDir(dataDir_);
#ifdef QUOBBLY_RESOURCES_DIR
    engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
#endif
    engine_ = std::make_unique<engine::Engine>();
}

void EngineTest::TearDown() {
    engine_.reset();
}

EngineTest::~EngineTest() {
    // Does nothing after TearDown, but still ends the engine first if a derived TearDown did not
    // call the base.
    engine_.reset();
    engine::PlayerPrefs::Close();
    engine::Paths::SetPersistentDataDir(savedDataDir_);
    engine::Paths::SetResourcesDir(savedResourcesDir_);
}

bool EngineTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        // While requests are on the wire, wait for the socket first, so that a loaded machine
        // does not run out of frames before the reply has arrived.
        if (engine::HttpClient::Shared().ActiveCount() > 0)
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        engine_->Step();
    }
    if (done()) return true;
    ADD_FAILURE() << "condition not met within " << maxFrames << " frames";
    return false;
}

void EngineTest::AdvanceSeconds(double seconds) {
    // The small margin absorbs rounding: sixty steps of 1/60 may add up to just under 1 and would
    // otherwise cost an extra frame.
    double until = engine_->unscaledTime() + seconds - 1e-9;
    while (engine_->unscaledTime() < until) engine_->Step();
}

engine::GameObject* EngineTest::Find(std::string_view path) const {
    return engine::GameObject::FindByPath(path, true);
}

}  // namespace testsupport
