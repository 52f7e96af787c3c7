#pragma once
// The build-stamp label of developer builds: a persistent component, one per process. One frame
// after it starts it shows the stamp on a developer build and hides its object otherwise.
// shortLabel holds the label's text until the engine's text widget exists.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class BuildInfo : public engine::Component {
  public:
    std::string shortLabel;

    // "{version} rev {revision or LOCAL} {build date} {RC or DEV}".
    static std::string shortStamp();
    static BuildInfo* Instance() { return _Instance().get(); }

    void Awake() override;
    void Start() override;

  private:
    engine::Routine ShowStamp();
    static engine::Handle<BuildInfo>& _Instance();
};
