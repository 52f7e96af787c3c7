/*
 * Runs the form for a guild's name, greeting, recruitment, badge and minimum rank. BuildBadgeGrid
 * must come first, since Reset, Fill and SelectedIconId work on the badge toggles it adds, using
 * positions in the icon list. The minimum rank is held in two numbers, minRank and, for platinum
 * ranks, minSfcRankIndex; the step methods change one of them at a time and UpdateMinRankDisplay
 * redraws the arrows and the panel from both. The guildform functions hold the layout and the text
 * checks.
 */
#include "guild/GuildSettingsForm.h"

#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "guild/GuildBattles.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/RegexExtensions.h"
#include "engine/Templates.h"
#include "engine/UiToggle.h"
#include "guild/GuildManager.h"
#include "records/PvpRankData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServicePVPLevelData.h"
#include "state/PlayerManager.h"
#include "ui/PVPTierBar.h"

using Quobbly::Utils::LocalizationUtil;

namespace guildform {

// Fills rows from left to right and downwards: index 0 sits at (-2.7, -0.6), and index
// kBadgesPerRow is back in column 0, one spacing lower.
engine::Vector3 BadgePlace(int index) {
    const int column = index % kBadgesPerRow;
    const int row = index / kBadgesPerRow;
    return {column * kBadgeSpacing - 2.7f, -0.6f - row * kBadgeSpacing, 0};
}

// When the last row is only partly filled, count / kBadgesPerRow is that row's index, and the
// length ends 0.6 beyond the position BadgePlace gives it.
float BadgeContentLength(int count) {
    return static_cast<float>(count / kBadgesPerRow) * kBadgeSpacing + 1.2f;
}

// Any other index, including a negative one for no selection, means open.
int RecruitmentFor(int toggleIndex) {
    if (toggleIndex == 1) return ServiceGuildData::RECRUITMENT_INVITE;
    if (toggleIndex == 2) return ServiceGuildData::RECRUITMENT_CLOSED;
    return ServiceGuildData::RECRUITMENT_OPEN;
}

// Blanks inside the text stay: " a b " has first 1 and last 3, which gives "a b". Text of blanks
// alone becomes empty, and after that test the second search must succeed.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

// No value means the name is accepted; otherwise the text is the message to show. Blankness is
// tested first, so a name of spaces asks for a name. The character check sees the name untrimmed.
std::optional<std::string> NameProblem(const std::string& name) {
    if (Trim(name).empty()) return LocalizationUtil::getLocalizedString("Messages/Enter Guild Name Message", "");
    if (RegexExtensions::ContainsInvalidCharacters(name))
        return LocalizationUtil::LocalizeMessage("Name contains invalid characters");
    return std::nullopt;
}

std::optional<std::string> GreetingProblem(const std::string& greeting) {
    if (RegexExtensions::ContainsInvalidCharacters(greeting))
        return LocalizationUtil::LocalizeMessage("Greeting contains invalid characters");
    return std::nullopt;
}

}  // namespace guildform

// Toggles are added to the group and none are removed, so a second call would append a second set.
void GuildSettingsForm::BuildBadgeGrid() {
    const GuildManager* guilds = Managers::Guild();
    if (!guilds || !BadgeContent || !BadgeToggleGroup) return;
    const auto icons = guilds->GuildIcons();
    int index = 0;
    for (const auto& icon : icons) {
        engine::GameObject* object = engine::Templates::Instantiate(kBadgeTemplate, BadgeContent.get());
        auto* toggle = object ? object->GetComponent<engine::Toggle>() : nullptr;
        if (!toggle) continue;
        object->SetActive(true);
        object->transform().SetLocalPosition(guildform::BadgePlace(index));
        // Both faces of the toggle get the sprite, and OnBadgeSelect later reads it back from
        // "On/Badge". An empty icon entry still gets its toggle, which keeps later toggles in step
        // with the icon list.
        for (const char* child : {"On/Badge", "Off/Badge"})
            if (engine::GameObject* badge = object->Find(child))
                if (auto* sprite = badge->GetComponent<engine::SpriteView>()) sprite->SetSpriteName(icon ? icon->Name : "");
        BadgeToggleGroup->Add(*toggle);
        ++index;
    }
    if (BadgeScrollArea) BadgeScrollArea->SetContentLength(guildform::BadgeContentLength(static_cast<int>(icons.size())));
}

// Copies the sprite name from the chosen toggle itself, so the preview needs no icon lookup. If
// any part is missing, the preview stays as it is.
void GuildSettingsForm::OnBadgeSelect() {
    if (!BadgeToggleGroup || !SelectedBadge) return;
    engine::Toggle* toggle = BadgeToggleGroup->At(BadgeToggleGroup->selectedIndex());
    engine::GameObject* on = toggle ? toggle->gameObject().Find("On/Badge") : nullptr;
    auto* sprite = on ? on->GetComponent<engine::SpriteView>() : nullptr;
    if (sprite) SelectedBadge->SetSpriteName(sprite->spriteName());
}

// 0 stands for no usable choice: no manager or group, an index outside the list, or an empty icon
// entry.
int GuildSettingsForm::SelectedIconId() const {
    const GuildManager* guilds = Managers::Guild();
    if (!guilds || !BadgeToggleGroup) return 0;
    const auto icons = guilds->GuildIcons();
    const int index = BadgeToggleGroup->selectedIndex();
    return index >= 0 && index < static_cast<int>(icons.size()) && icons[index] ? icons[index]->IconId : 0;
}

int GuildSettingsForm::Recruitment() const {
    return guildform::RecruitmentFor(GuildType ? GuildType->selectedIndex() : 0);
}

// Tells whether the minimum rank being edited is platinum, not whether the player is.
bool GuildSettingsForm::Platinum() const {
    const IArenaRanks* arena = IArenaRanks::Current();
    const auto data = arena ? arena->GetRankData(minRank) : nullptr;
    return data && data->IsPlatinum;
}

// This is the ceiling for minRank. Without arena data it is 0, so a minimum of 0 cannot be raised.
int GuildSettingsForm::PlayerLevel() const {
    const IArenaLeague* arena = IArenaLeague::Current();
    return arena && arena->PlayerPvPData() ? arena->PlayerPvPData()->Level : 0;
}

int GuildSettingsForm::PlayerSfcRank() const {
    const IArenaLeague* arena = IArenaLeague::Current();
    return arena && arena->PlayerPvPData() ? arena->PlayerPvPData()->SFCRank : 0;
}

bool GuildSettingsForm::LeagueSwitch() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->VxLeagueMinRankEnabled;
}

bool GuildSettingsForm::LeftShown() const {
    return minRank > 0;
}

// With the league switch on and a platinum minimum, the arrow follows the second number: against a
// player's 3, it shows at 2 and hides at 3.
bool GuildSettingsForm::RightShown() const {
    if (LeagueSwitch() && Platinum()) return minSfcRankIndex < PlayerSfcRank();
    return minRank < PlayerLevel();
}

void GuildSettingsForm::UpdateMinRankDisplay() {
    if (MinRankLeftButton) MinRankLeftButton->SetActive(LeftShown());
    if (MinRankRightButton) MinRankRightButton->SetActive(RightShown());
    const IArenaRanks* arena = IArenaRanks::Current();
    const auto data = arena ? arena->GetRankData(minRank) : nullptr;
    if (MinRankPanel && data) MinRankPanel->initialize(*data, minRank, minSfcRankIndex);
}

// Steps down through the platinum places before leaving the rank: from a platinum rank 30 with
// index 2, the steps give index 1, index 0, then rank 29.
void GuildSettingsForm::DecrementMinRank() {
    if (minRank == 0) return;
    if (Platinum() && minSfcRankIndex > 0)
        --minSfcRankIndex;
    else
        --minRank;
    UpdateMinRankDisplay();
}

// The reverse of the way down: minRank climbs to the player's level first, and only then does the
// index climb towards the player's own. With the switch off, reaching the level ends it.
void GuildSettingsForm::IncrementMinRank() {
    const int level = PlayerLevel();
    if (!LeagueSwitch() && minRank == level) return;
    if (minRank < level)
        ++minRank;
    else if (Platinum() && minSfcRankIndex < PlayerSfcRank())
        ++minSfcRankIndex;
    UpdateMinRankDisplay();
}

void GuildSettingsForm::Reset() {
    if (GuildNameInputField) GuildNameInputField->SetText("");
    if (GreetingInputField) GreetingInputField->SetText("");
    if (GuildType) GuildType->Select(0, false);
    if (BadgeToggleGroup && BadgeToggleGroup->count() > 0) BadgeToggleGroup->Select(0, false);
    // Called directly so that the preview follows the new selection. It has to come after Select,
    // as it reads the selected index.
    OnBadgeSelect();
    minRank = 0;
    minSfcRankIndex = 0;
    UpdateMinRankDisplay();
}

// The fields tell their shown text of each change, so they are set with notice.
void GuildSettingsForm::Fill(const ServiceGuildData& guild) {
    // A status outside 0 to 2 leaves the present choice alone.
    if (GuildType && guild.RecruitmentStatus >= 0 && guild.RecruitmentStatus <= 2)
        GuildType->Select(guild.RecruitmentStatus, false);
    if (GuildNameInputField) GuildNameInputField->SetText(guild.Name);
    if (GreetingInputField) GreetingInputField->SetText(guild.Message);
    const GuildManager* guilds = Managers::Guild();
    if (guilds && BadgeToggleGroup) {
        const auto icons = guilds->GuildIcons();
        // The toggle is found by its position in the icon list; an icon id that is not in the list
        // keeps the earlier selection.
        for (std::size_t i = 0; i < icons.size(); ++i)
            if (icons[i] && icons[i]->IconId == guild.Icon) BadgeToggleGroup->Select(static_cast<int>(i), false);
    }
    OnBadgeSelect();
    // Both numbers must be set before the redraw, which reads them for the arrows and the panel.
    minRank = guild.MinMemberRank;
    minSfcRankIndex = guild.MinSfcMemberRank;
    UpdateMinRankDisplay();
}
