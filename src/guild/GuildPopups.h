#pragma once
// The guild's popups: the player's guild, joining a guild (with its tabs: join, search, perks) and
// the guild events (rumbles and sieges).
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class GuildTitledPopup : public Popup {
  public:
    engine::Handle<engine::Label> Title;

    using Popup::Init;
    GuildTitledPopup& Init(const std::string& title);
};

class GuildPopup : public GuildTitledPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildPopup";
};

class GuildEventsPopup : public GuildTitledPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildEventsPopup";
};

class JoinGuildPopup : public GuildTitledPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/JoinGuildPopup";
    static constexpr int kTabCount = 3;

    // The tab group's selected index.
    int SelectedTab() const { return selectedTab_; }
    void SelectTab(int tab);
    // The step after showing: the selected tab is shown again.
    void OnAfterShow() override;
    int AfterShowCount() const { return afterShowCount_; }
    // Set by the guild manager: what runs after each show, and once the player joined from here.
    std::function<void()> AfterShow;
    std::function<void()> JoinAction;
    void OnJoined() {
        if (JoinAction) JoinAction();
    }

  private:
    int selectedTab_ = 0;
    int afterShowCount_ = 0;
};

namespace GuildPopups {
void RegisterTemplates();
}
