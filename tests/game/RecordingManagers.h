#pragma once
// Test doubles derived from the real managers, placed on the registry object before the
// registry is created so that the registry takes them in place of new ones.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "engine/Time.h"
#include "net/JSONObject.h"
#include "session/AuthenticationManager.h"
#include "session/InitializationManager.h"

// Writes "reply:{name}" and "shutdown:{name}" into a shared journal; optionally fails on replies.
template <class M>
class Recording : public M {
  public:
    Recording(std::vector<std::string>* journal, std::string name, bool failOnReply = false)
        : journal_(journal), name_(std::move(name)), failOnReply_(failOnReply) {}

    void OnAPIResponse(VyxCore::Data::JSONObject& response) override {
        journal_->push_back("reply:" + name_);
        if (failOnReply_) throw std::runtime_error("broken reply handler");
        M::OnAPIResponse(response);
    }
    const ServerMessageHandler* ServerSeen() const { return M::Server.get(); }

    void Shutdown() override {
        journal_->push_back("shutdown:" + name_);
        M::Shutdown();
    }

  private:
    std::vector<std::string>* journal_;
    std::string name_;
    bool failOnReply_;
};

// Stand-ins that start at once without asking the server, for tests that count start-up frames.
class InstantAuthenticationManager : public AuthenticationManager {
  public:
    void Startup() override { _status = TManagerStatus::Started; }
};
// Like the real one they hand every manager the tutorial definitions of "init", here none, which
// the tutorials wait for before they report started.
inline void DispatchEmptyTutorialData() {
    VyxCore::AbstractManagers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"tutorial_data":{}})"));
}

class InstantInitializationManager : public InitializationManager {
  public:
    void Startup() override {
        DispatchEmptyTutorialData();
        _status = TManagerStatus::Started;
    }
};

// Reports Started a set time of game time after its Startup.
class LateInitializationManager : public InitializationManager {
  public:
    explicit LateInitializationManager(double delaySeconds) : delay_(delaySeconds) {}

    void Startup() override {
        startedAt_ = engine::Time::time();
        _status = TManagerStatus::Initializing;
    }
    void Update() override {
        if (_status == TManagerStatus::Initializing && engine::Time::time() - startedAt_ >= delay_) {
            DispatchEmptyTutorialData();
            _status = TManagerStatus::Started;
        }
    }

  private:
    double delay_;
    double startedAt_ = 0;
};
