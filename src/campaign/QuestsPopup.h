#pragma once
// The quests popup: the player's quests in display order, one highlighted when asked.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Popup.h"

class QuestsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/QuestsPopup";

    engine::Handle<engine::GameObject> List;

    using Popup::Init;
    QuestsPopup& Init();
    // -1: none.
    void HighlightQuest(int questID);
    int HighlightedQuest() const { return highlighted_; }

    static void RegisterTemplate();

  private:
    int highlighted_ = -1;
};
