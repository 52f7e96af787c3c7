#pragma once
// Keeps in memory only the sprite collections the current screen needs. One instance for the life
// of the application, on an object that survives scene loads; it is not a manager of the registry.
// Until the boot reports the server start-up finished (and again from the start of a restart) it
// counts as enabled whatever the server configuration says.
#include "core/MonobehaviorSingletonBase.h"

class PartitionsManager : public VyxCore::MonobehaviorSingletonBase<PartitionsManager> {
  public:
    static constexpr double CLEANUP_TIME = 1.0;

    // The single instance, made on first use.
    static PartitionsManager& Get();

    // Enabled while the server start-up has not finished, or when the configuration's
    // "partitions_manager_enabled" is on.
    bool IsEnabled() const;
    // The boot's server start-up is over: from now on the configuration decides.
    void OnStartupFinished() { _serverInitialized = true; }
    // A restart begins.
    void OnRestart() { _serverInitialized = false; }
    bool serverInitialized() const { return _serverInitialized; }

  protected:
    void OnAwake() override;

  private:
    bool _serverInitialized = false;
};
