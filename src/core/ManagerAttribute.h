#pragma once
// Marks a registry property as a manager, with its start-up stage. No stage: the last stage.
#include <optional>
#include <string>

class ManagerAttribute {
  public:
    ManagerAttribute() = default;
    explicit ManagerAttribute(int stage) { InitStageArg(stage); }

    std::optional<int> InitStage;
    // Name of a registry method that supplies the manager; empty for every manager of this game.
    std::string CustomHookup;

    // Write-only: declares the stage.
    void InitStageArg(int stage) { InitStage = stage; }
};
