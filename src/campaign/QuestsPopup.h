#pragma once
// The quests popup, in its least form: a title and the tab it is on, with a close button. The
// quest lists of its tabs come with the quests screen's own work.
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class QuestsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/QuestsPopup";
    enum class QuestTab { Unset = -1, Rewards = 0, MegaQuests = 1, Daily = 2, Gameplay = 3, All = 4 };

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> TabText;

    using Popup::Init;
    QuestsPopup& Init(QuestTab tab);
    // Unset keeps the tab shown.
    void SelectTab(QuestTab tab);
    QuestTab Tab() const { return _tab; }

    static const char* TabName(QuestTab tab);
    static void RegisterTemplate();

  private:
    QuestTab _tab = QuestTab::Rewards;
};
