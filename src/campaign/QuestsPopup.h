#pragma once
// The quests popup, in its least form: a title, the tab it is on and the player's quests in
// display order, one highlighted when asked, with a close button. The tabs' own quest lists come
// with the quests screen's work.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class QuestsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/QuestsPopup";
    enum class QuestTab { Unset = -1, Rewards = 0, MegaQuests = 1, Daily = 2, Gameplay = 3, All = 4 };

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> TabText;
    engine::Handle<engine::GameObject> List;

    using Popup::Init;
    // Unset keeps the tab shown; no quest is highlighted.
    QuestsPopup& Init(QuestTab tab);
    // Unset keeps the tab shown.
    void SelectTab(QuestTab tab);
    QuestTab Tab() const { return _tab; }
    // -1: none.
    void HighlightQuest(int questID);
    int HighlightedQuest() const { return highlighted_; }

    static const char* TabName(QuestTab tab);
    static void RegisterTemplate();

  private:
    QuestTab _tab = QuestTab::Rewards;
    int highlighted_ = -1;
};
