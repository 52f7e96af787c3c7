#include "campaign/AdventureIslandPopup.h"

#include "campaign/MissionManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "records/Campaign.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace {
constexpr float kEntryHeight = 2.2f;

void TrackFirstClick(const std::string& name) {
    if (IHomeServices* services = IHomeServices::Current()) services->TrackFirstClick(name);
}
}  // namespace

// --- AdventureIslandEntry ---

void AdventureIslandEntry::Init(const std::string& name, bool hasIsland, std::function<void()> onClick,
                                const std::optional<std::string>& track, bool showCharacters) {
    onClick_ = std::move(onClick);
    if (Name) Name->SetText(name);
    const MissionManager* missions = Managers::Mission();
    if (Progress && missions) {
        const auto campaigns = missions->GetCampaigns(track);
        std::vector<bool> locked;
        for (const auto& campaign : campaigns) locked.push_back(!campaign || missions->IsCampaignLocked(campaign->ID));
        if (!campaigns.empty()) {
            const int index = LatestChapterIndex(locked);
            Progress->Init(campaigns[static_cast<std::size_t>(index)], index);
        }
    }
    if (!hasIsland && track) {
        _Log<SLog::Manager>::Error("Asset Prefab data for '" + name + "' island not found.");
        return;
    }
    if (Characters) Characters->SetActive(showCharacters);
}

void AdventureIslandEntry::OnClick() {
    if (onClick_) onClick_();
}

// --- AdventureIslandPopup ---

std::vector<AdventureIslandPopup::Track> AdventureIslandPopup::Tracks() {
    std::vector<Track> tracks;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    tracks.push_back({Quobbly::Utils::LocalizationUtil::LocalizeUI("Classic Campaign"), std::nullopt, "pve_screen", "adventure",
                      config && config->ClassicAdventureAsset.has_value(), true});
    const MissionManager* missions = Managers::Mission();
    if (!missions) return tracks;
    for (const ServiceAdventureExpansionData& adventure : missions->PreviousLimitedAdventures)
        tracks.push_back({Quobbly::Utils::LocalizationUtil::LocalizeUI(adventure.TrackName), adventure.TrackID,
                          "previous_limited_pve_screen", "adventure_limited", adventure.Asset.has_value(), false});
    const std::string limited = missions->LimitedAdventureTrackID();
    if (!limited.empty())
        tracks.push_back({Quobbly::Utils::LocalizationUtil::LocalizeUI(missions->LimitedAdventureTrackName()), limited,
                          "limited_pve_screen", "adventure_limited",
                          config && config->HomeLimitedAdventureAsset.has_value(), false});
    return tracks;
}

void AdventureIslandPopup::GoToMap(const std::optional<std::string>& track, const std::string& feature) {
    PlayerManager* player = Managers::Player();
    if (player && player->ShowMessageIfFeatureIsLocked(feature)) return;
    ScreenManager* screens = Managers::Screen();
    if (!screens) return;
    auto parameters = std::make_shared<ScreenManager::ScreenParameters>();
    // Present, and empty, for the classic campaign.
    (*parameters)["PARAM_TRACK_ID"] = track.value_or("");
    screens->NavigateTo(TScreen::Map, parameters, false, false);
}

AdventureIslandPopup& AdventureIslandPopup::Init() {
    Popup::Init();
    for (const auto& entry : entries_)
        if (entry) engine::Destroy(&entry->gameObject());
    entries_.clear();
    if (!List) return *this;
    float y = 0;
    for (const Track& track : Tracks()) {
        engine::GameObject& object = engine::GameObject::Create(track.name, List.get());
        object.transform().SetLocalPosition({0, y, 0});
        y -= kEntryHeight;
        auto& entry = object.AddComponent<AdventureIslandEntry>();
        engine::GameObject& name = engine::GameObject::Create("Name", &object);
        entry.Name = &name.AddComponent<engine::Label>();
        engine::GameObject& frame = engine::GameObject::Create("NameFrame", &object);
        frame.AddComponent<engine::SpriteView>("frame_adventure_name");
        engine::GameObject& progress = engine::GameObject::Create("ChapterProgress", &object);
        progress.transform().SetLocalPosition({0, -0.6f, 0});
        auto& view = progress.AddComponent<ChapterProgressView>();
        engine::GameObject& title = engine::GameObject::Create("Title", &progress);
        view.Title = &title.AddComponent<engine::Label>();
        for (int j = 0; j < 3; ++j) {
            engine::GameObject& star = engine::GameObject::Create("Star" + std::to_string(j + 1), &progress);
            star.transform().SetLocalPosition({-0.6f + 0.6f * static_cast<float>(j), -0.5f, 0});
            view.MasteryIcons.push_back(&star.AddComponent<engine::SpriteView>("icon_star00"));
        }
        entry.Progress = &view;
        entry.Characters = &engine::GameObject::Create("Characters", &object);
        auto& button = object.AddComponent<engine::Button>();
        engine::Handle<AdventureIslandEntry> handle(&entry);
        button.onClick.AddListener(entry, [handle](engine::Vector2) {
            if (handle) handle->OnClick();
        });
        const std::optional<std::string> trackId = track.track;
        const std::string firstClick = track.firstClick;
        const std::string feature = track.feature;
        entry.Init(track.name, track.hasIsland, [trackId, firstClick, feature] {
            TrackFirstClick(firstClick);
            GoToMap(trackId, feature);
        }, track.track, track.showCharacters);
        entries_.push_back(&entry);
    }
    return *this;
}

void AdventureIslandPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<AdventureIslandPopup>();
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        title.transform().SetLocalPosition({0, 3.0f, 0});
        title.AddComponent<engine::Label>().SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Adventures"));
        engine::GameObject& list = engine::GameObject::Create("List", &root);
        list.transform().SetLocalPosition({0, 2.0f, 0});
        popup.List = &list;
    });
}
