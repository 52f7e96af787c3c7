#pragma once
// The controls a guild's settings are edited with, shared by the founding popup and the guild
// popup's settings panel: name, greeting, recruitment type, the badge grid and the minimum-rank
// stepper, with the checks both forms run before sending.
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggleGroup.h"
#include "engine/Vector.h"

class PVPTierBar;
class ServiceGuildData;

namespace guildform {

constexpr int kBadgesPerRow = 7;
constexpr float kBadgeSpacing = 0.9f;

// The badge at catalogue index i stands here in the grid's content.
engine::Vector3 BadgePlace(int index);
// The grid content's length for that many badges.
float BadgeContentLength(int count);
// The recruitment type sent for the type toggle's index.
int RecruitmentFor(int toggleIndex);

// The failure message of a name and greeting, checked in order; none when both pass.
std::optional<std::string> NameProblem(const std::string& name);
std::optional<std::string> GreetingProblem(const std::string& greeting);

// Leading and trailing white space dropped.
std::string Trim(const std::string& text);

}  // namespace guildform

struct GuildSettingsForm {
    engine::Handle<engine::TextInput> GuildNameInputField;
    engine::Handle<engine::TextInput> GreetingInputField;
    engine::Handle<engine::ToggleGroup> GuildType;
    engine::Handle<engine::ScrollArea> BadgeScrollArea;
    engine::Handle<engine::GameObject> BadgeContent;
    engine::Handle<engine::ToggleGroup> BadgeToggleGroup;
    engine::Handle<engine::SpriteView> SelectedBadge;
    engine::Handle<PVPTierBar> MinRankPanel;
    engine::Handle<engine::GameObject> MinRankLeftButton;
    engine::Handle<engine::GameObject> MinRankRightButton;

    int minRank = 0;
    int minSfcRankIndex = 0;

    // One toggle per catalogue badge, made from the badge template; once per form object.
    void BuildBadgeGrid();
    void OnBadgeSelect();
    // The icon id of the selected badge; 0 when none is selected.
    int SelectedIconId() const;
    int Recruitment() const;

    void DecrementMinRank();
    void IncrementMinRank();
    void UpdateMinRankDisplay();
    bool LeftShown() const;
    bool RightShown() const;

    // The fields reset for a new guild, or filled from a guild.
    void Reset();
    void Fill(const ServiceGuildData& guild);

    static constexpr const char* kBadgeTemplate = "Prefabs/GuildBadgeToggle";

  private:
    bool Platinum() const;
    int PlayerLevel() const;
    int PlayerSfcRank() const;
    bool LeagueSwitch() const;
};
