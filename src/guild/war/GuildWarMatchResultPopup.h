#pragma once
// The rumble screen's word on a match: won or lost, with the guild's top members and their
// points; given a match whose result is 0 it shows its fixed message instead (a new match has
// begun). It closes by itself about 2.5 s after it has finished showing.
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class AssetPrefab;
class LeaderIsland;
class ServiceEventData;
class ServiceGuildWarMatchData;

class GuildWarMatchResultPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildWarMatchResultPopup";

    engine::Handle<engine::GameObject> ContinueButton;
    engine::Handle<engine::GameObject> ResultDisplay;
    engine::Handle<engine::GameObject> VictoryDisplay;
    engine::Handle<engine::GameObject> DefeatDisplay;
    engine::Handle<engine::Label> GuildNameText;
    engine::Handle<engine::GameObject> MessageText;
    std::vector<engine::Handle<LeaderIsland>> PlayerLeaders;
    std::vector<engine::Handle<engine::GameObject>> PlayerInfos;
    std::vector<engine::Handle<engine::Label>> PlayerNameTexts;
    std::vector<engine::Handle<engine::Label>> PlayerPointsTexts;
    std::vector<engine::Handle<AssetPrefab>> PlayerPointsAssets;

    using Popup::Init;
    GuildWarMatchResultPopup& Init(std::shared_ptr<const ServiceGuildWarMatchData> data,
                                   std::shared_ptr<const ServiceEventData> eventData);
    void InitializePlayerLeaders(const ServiceGuildWarMatchData& data, const ServiceEventData* eventData);
    int result() const { return result_; }

    void OnAfterShow() override;
    void OnHide() override;

    static void RegisterTemplate();

  private:
    engine::Routine ShowRoutine();
    int result_ = 0;
};
