#pragma once
// The adventure islands' popup: the classic adventure and the limited adventures played before.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Popup.h"

class AdventurePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AdventurePopup";

    engine::Handle<engine::GameObject> List;

    using Popup::Init;
    AdventurePopup& Init(const std::vector<std::string>& previousAdventures);

    static void RegisterTemplate();
};
