/*
 * Shows the outcome of a rumble match with the guild's top members, or a message that a new match
 * has begun when there is no win or loss to report. Init picks one of the two displays and fills
 * the member slots. OnAfterShow then starts a routine that plays the members' expressions, reveals
 * the continue button and finally closes the popup by itself. Init must run before the popup is
 * shown, since the routine reads the result and the display state it leaves behind.
 */
#include "guild/war/GuildWarMatchResultPopup.h"

#include <string>

#include "assets/AssetPrefab.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "guild/GuildManager.h"
#include "heroes/portraits/LeaderIsland.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildWarData.h"
#include "state/CardManager.h"
#include "ui/home/TemplateParts.h"

GuildWarMatchResultPopup& GuildWarMatchResultPopup::Init(std::shared_ptr<const ServiceGuildWarMatchData> data,
                                                         std::shared_ptr<const ServiceEventData> eventData) {
    Popup::Init();
    ShowSound.clear();
    HideSound.clear();
    const GuildManager* guilds = Managers::Guild();
    if (GuildNameText) GuildNameText->SetText(guilds && guilds->Guild ? guilds->Guild->Name : std::string());
    // No match record counts as a missed match, which leads to the message. The record is
    // therefore present wherever it is dereferenced below.
    result_ = data ? data->Result : ServiceGuildWarMatchData::MATCH_RESULT_MISSED;
    const bool decided =
        result_ == ServiceGuildWarMatchData::MATCH_RESULT_WIN || result_ == ServiceGuildWarMatchData::MATCH_RESULT_LOSS;
    if (ResultDisplay) ResultDisplay->SetActive(decided);
    if (MessageText) MessageText->SetActive(!decided);
    // The member slots are left untouched here; they sit under the result display, which has just
    // been hidden.
    if (!decided) return *this;
    if (VictoryDisplay) VictoryDisplay->SetActive(result_ == ServiceGuildWarMatchData::MATCH_RESULT_WIN);
    if (DefeatDisplay) DefeatDisplay->SetActive(result_ == ServiceGuildWarMatchData::MATCH_RESULT_LOSS);
    InitializePlayerLeaders(*data, eventData.get());
    return *this;
}

// The slot lists run in parallel: index i means the same member in each. Each list is checked on
// its own, so one may be shorter or hold empty handles. Slots without a member are hidden, both
// island and info.
void GuildWarMatchResultPopup::InitializePlayerLeaders(const ServiceGuildWarMatchData& data,
                                                       const ServiceEventData* eventData) {
    const CardManager* cards = Managers::Card();
    for (std::size_t i = 0; i < PlayerLeaders.size(); ++i) {
        LeaderIsland* leader = PlayerLeaders[i].get();
        engine::GameObject* info = i < PlayerInfos.size() ? PlayerInfos[i].get() : nullptr;
        if (i >= data.PlayerLeaders.size()) {
            if (leader) leader->gameObject().SetActive(false);
            if (info) info->SetActive(false);
            continue;
        }
        const auto& member = data.PlayerLeaders[i];
        if (leader) {
            // A member without a leader is still shown, with no card.
            leader->Init(cards && member.Commander ? cards->GetCardByID(member.Commander->UnitId) : nullptr, 1, 0);
            leader->gameObject().SetActive(true);
        }
        // The event record is needed for the points icon alone; without it names and points still
        // appear.
        if (i < PlayerPointsAssets.size() && PlayerPointsAssets[i] && eventData && eventData->PointsAsset)
            PlayerPointsAssets[i]->LoadAsset(eventData->PointsAsset, "Prefabs/",
                                             std::string(AssetPrefab::DefaultLoadingPath));
        if (i < PlayerNameTexts.size() && PlayerNameTexts[i]) PlayerNameTexts[i]->SetText(member.Name);
        // An empty stat reads as "0" rather than leaving a gap beside the icon.
        if (i < PlayerPointsTexts.size() && PlayerPointsTexts[i])
            PlayerPointsTexts[i]->SetText(member.Stat.empty() ? "0" : member.Stat);
        if (info) info->SetActive(true);
    }
}

void GuildWarMatchResultPopup::OnAfterShow() {
    Popup::OnAfterShow();
    // Hidden until ShowRoutine brings it back after half a second, so a tap meant for the previous
    // screen does not close the popup at once.
    if (ContinueButton) ContinueButton->SetActive(false);
    StartCoroutine(ShowRoutine());
}

// The button appears at 0.5 s and the popup hides itself 2 s later, 2.5 s after the routine
// starts, unless it is closed sooner.
engine::Routine GuildWarMatchResultPopup::ShowRoutine() {
    const auto expression =
        result_ == ServiceGuildWarMatchData::MATCH_RESULT_WIN ? LeaderIsland::Expression::Victory : LeaderIsland::Expression::Defeat;
    // A new-match announcement has no members to move.
    const bool decided = ResultDisplay && ResultDisplay->activeSelf();
    for (const auto& leader : PlayerLeaders)
        if (decided && leader && leader->gameObject().activeInHierarchy() && leader->model())
            leader->ShowExpression(expression, 0);
    co_yield engine::WaitForSeconds(0.5);
    if (ContinueButton) ContinueButton->SetActive(true);
    co_yield engine::WaitForSeconds(2.0);
    Hide();
}

void GuildWarMatchResultPopup::OnHide() {
    // Ends a ShowRoutine that is still waiting. After an early tap on the button it would
    // otherwise go on to call Hide a second time, perhaps on a popup shown again.
    StopAllCoroutines();
    Popup::OnHide();
}

void GuildWarMatchResultPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        using templateparts::Child;
        using templateparts::Text;
        auto& popup = root.AddComponent<GuildWarMatchResultPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({10.0f, 6.5f});
        popup.GuildNameText = &Text(root, "GuildNameText", {}, {0, 2.6f, -0.1f});
        GameObject& message = Child("MessageText", root, {0, 0.4f, -0.1f});
        Text(message, "Text", "A new match has begun! Fight for your guild!");
        popup.MessageText = &message;
        GameObject& result = Child("ResultDisplay", root, {0, 0, -0.1f});
        popup.ResultDisplay = &result;
        GameObject& victory = Child("VictoryDisplay", result, {0, 1.8f, 0});
        Text(victory, "Text", "Victory!");
        popup.VictoryDisplay = &victory;
        GameObject& defeat = Child("DefeatDisplay", result, {0, 1.8f, 0});
        Text(defeat, "Text", "Defeat");
        popup.DefeatDisplay = &defeat;
        constexpr int kSlots = 5;
        for (int i = 0; i < kSlots; ++i) {
            // Five slots 1.8 apart, centred on the frame: -3.6, -1.8, 0, 1.8 and 3.6.
            const float x = -3.6f + 1.8f * static_cast<float>(i);
            GameObject& slot = Child(("Member" + std::to_string(i)).c_str(), result, {x, 0.2f, 0});
            auto& leader = slot.AddComponent<LeaderIsland>();
            GameObject& figure = Child("Figure", slot, {0, 0.3f, 0});
            leader.Portrait = &figure.AddComponent<engine::SpriteView>("leader_node");
            leader.Portrait->SetSize({1.4f, 1.4f});
            GameObject& ground = Child("Island", slot, {0, -0.5f, 0.1f});
            leader.Island = &ground.AddComponent<engine::SpriteView>("leader_island");
            leader.Island->SetSize({1.6f, 0.5f});
            // Island, info, name, points and icon are each appended once per pass. This keeps the
            // lists aligned for InitializePlayerLeaders, so a new part of the slot belongs in this
            // loop too.
            popup.PlayerLeaders.emplace_back(&leader);
            // The info is a sibling of the slot, not its child, so hiding the island does not hide
            // the texts; both have to be switched.
            GameObject& info = Child(("Info" + std::to_string(i)).c_str(), result, {x, -1.2f, 0});
            popup.PlayerInfos.emplace_back(&info);
            popup.PlayerNameTexts.emplace_back(&Text(info, "Name", {}, {0, 0, 0}));
            popup.PlayerNameTexts.back()->SetFontSize(0.3f);
            popup.PlayerPointsTexts.emplace_back(&Text(info, "Points", {}, {0.2f, -0.45f, 0}));
            popup.PlayerPointsTexts.back()->SetFontSize(0.3f);
            GameObject& icon = Child("PointsIcon", info, {-0.4f, -0.45f, 0});
            popup.PlayerPointsAssets.emplace_back(&icon.AddComponent<AssetPrefab>());
        }
        GameObject& button = Child("ContinueButton", root, {0, -2.6f, -0.1f});
        engine::Sliced(button.AddComponent<engine::SpriteView>("btn_green")).SetSize({2.6f, 0.8f});
        Text(button, "Label", "Continue", {0, 0, -0.1f});
        // Takes the same Hide path as the timed close, so OnHide stops the routine in either case.
        templateparts::Tappable(button, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
        popup.ContinueButton = &button;
    });
}
