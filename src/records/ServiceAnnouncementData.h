#pragma once
// A news announcement with its pages ("announcements"). Plain records read by the general
// serializer. Whether one is ready to show depends on the events manager's watched list and the
// player's first-time experience completion time (IPlayerState).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceColorData.h"
#include "records/SpriteData.h"

class ServiceAnnouncementStepData {
  public:
    std::optional<std::string> SubTitle;
    // Empty hides the description box.
    std::optional<std::string> Description;
    std::optional<ServiceAssetPrefabData> Prefab;
    std::optional<ServiceAssetPrefabData> Character;
    bool HidePageCount = false;
    bool MoveCharacterRight = false;

    QUOBBLY_JSON_FIELDS(ServiceAnnouncementStepData, (SubTitle, "sub_title"), (Description, "description"),
                        (Prefab, "prefab"), (Character, "character"), (HidePageCount, "hide_page_count"),
                        (MoveCharacterRight, "move_character_right"))
};

class ServiceAnnouncementData {
  public:
    int ID = 0;
    std::optional<std::string> Title;
    std::optional<ServiceAssetPrefabData> TitlePrefab;
    std::vector<ServiceAnnouncementStepData> Steps;
    // First second (server clock) at which it may show.
    std::int64_t StartTime = 0;
    // Second from which it no longer shows.
    std::int64_t EndTime = 0;
    // Above 0: only players who completed the first-time experience at or before it see it.
    std::int64_t MaxFTUECompletionTime = 0;
    // Lower shows first.
    std::int64_t Priority = 0;
    std::optional<SpriteData> PanelBackground;
    std::optional<ServiceColorData> PanelColor;
    std::optional<SpriteData> DescriptionBackground;
    std::optional<ServiceColorData> DescriptionColor;
    std::optional<SpriteData> ArrowImage;
    std::optional<ServiceColorData> ArrowColor;
    // Blank or missing shows "Let's Go!".
    std::optional<std::string> ButtonText;
    // 0 opens nothing.
    int DeepLink = 0;
    int DeepLinkSubtype = -1;

    // The events manager's watched list holds ID (false while no events manager is registered).
    bool AlreadySeen() const;
    bool MatchesRequiredFTUETime() const;
    // `now` is the game clock in whole seconds: not seen, StartTime <= now < EndTime, and the
    // first-time experience rule holds.
    bool ReadyToDisplay(std::int64_t now) const;
    // Asks the events manager to send "markAnnouncementWatched" for ID.
    void MarkAsWatched() const;

    // Lowest Priority first; equal priorities keep the reply's order.
    static void SortByPriority(std::vector<ServiceAnnouncementData>& announcements);

    QUOBBLY_JSON_FIELDS(ServiceAnnouncementData, (ID, "id"), (Title, "title"), (TitlePrefab, "title_prefab"),
                        (Steps, "steps"), (StartTime, "start_time"), (EndTime, "end_time"),
                        (MaxFTUECompletionTime, "max_ftue_completion_time"), (Priority, "priority"),
                        (PanelBackground, "panel_background"), (PanelColor, "panel_color"),
                        (DescriptionBackground, "description_background"),
                        (DescriptionColor, "description_color"), (ArrowImage, "arrow_image"),
                        (ArrowColor, "arrow_color"), (ButtonText, "button_text"), (DeepLink, "deep_link"),
                        (DeepLinkSubtype, "deep_link_subtype"))
};
