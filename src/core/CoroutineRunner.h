#pragma once
// The persistent host of routines that must outlive scenes, popups and views: an empty component on
// an object named "Coroutine Runner" that survives scene loads. Made on first use and made again
// when something destroyed it (the routines of the old one are gone then).
#include "engine/Component.h"
#include "engine/Handle.h"

class CoroutineRunner : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Coroutine Runner";

    static CoroutineRunner& Instance();

  private:
    static engine::Handle<CoroutineRunner>& _instance();
};
