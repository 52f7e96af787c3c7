#pragma once
// The executable's frame loop: boots the engine with real clocks, loads the first scene and steps
// frames at the target rate until asked to quit, a signal arrives or the frame budget is spent.
#include <functional>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/ServerSetup.h"
#include "engine/Engine.h"

class App {
  public:
    explicit App(AppOptions options);
    ~App();

    // Registers scenes (and whatever else the game needs) before the first scene loads.
    using Setup = std::function<void(engine::Engine&)>;
    // Returns the process exit code.
    int Run(const Setup& setup, const std::string& firstScene);

    const AppOptions& options() const { return options_; }

  private:
    AppOptions options_;
    // Declared before the engine so that the server outlives it.
    ServerSetup server_;
    std::unique_ptr<engine::Engine> engine_;
};
