#pragma once
// The request transport of the application. The registry creates the one instance, holds it and
// hands it to every manager in PreInit.
class ServerMessageHandler {
  public:
    ServerMessageHandler() = default;
    ServerMessageHandler(const ServerMessageHandler&) = delete;
    ServerMessageHandler& operator=(const ServerMessageHandler&) = delete;
};
