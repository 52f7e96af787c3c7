#pragma once
// The player manager's way to the standard message popup (it sits below the screens layer).
#include "engine/Component.h"
#include "state/PlayerNeighbours.h"

class UserMessages : public engine::Component, public IUserMessage {
  public:
    void OnEnable() override;
    void OnDisable() override;

    void Message(const std::string& text, float seconds, float offsetY, float width, float height) override;
};
