#pragma once
// The base of every manager: an engine component on the registry's object.
#include <memory>
#include <string>

#include "core/IManager.h"
#include "engine/Component.h"

class GameManager : public engine::Component, public IManager {
  public:
    std::string DisplayName = "Manager";

    TManagerStatus Status() const override { return _status; }
    void PreInit(std::shared_ptr<ServerMessageHandler> server) override { Server = std::move(server); }
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

  protected:
    std::shared_ptr<ServerMessageHandler> Server;
    TManagerStatus _status = TManagerStatus::Uninitialized;
};
