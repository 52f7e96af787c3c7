/*
 * Shows the adventure tracks as a horizontally scrolling row of islands and opens the map on the
 * one that is tapped. Tracks() gathers the rows from the player's configuration and the mission
 * manager, Init() turns each row into an entry made from a template, and the entry's tap comes
 * back through the static GoToMap(). An entry holds its characters back until its island art has
 * loaded and they are in sight, which Update() keeps checking. The templates are built in code by
 * RegisterTemplate(), and Init() registers them itself if the entry's is absent.
 */
#include "campaign/AdventureIslandPopup.h"

#include <algorithm>

#include "assets/AssetPrefab.h"
#include "campaign/MissionManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/SlicedArt.h"
#include "records/Campaign.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"
#include "ui/home/HomeTemplates.h"
#include "ui/home/HudTemplates.h"
#include "ui/home/MainMenuCharacter.h"
#include "ui/home/PvEBar.h"

namespace {
// Without home services the click goes uncounted, and the tap still carries on to the map.
void TrackFirstClick(const std::string& name) {
    if (IHomeServices* services = IHomeServices::Current()) services->TrackFirstClick(name);
}
}  // namespace

// --- AdventureIslandEntry ---

void AdventureIslandEntry::Init(const std::string& name, const std::optional<ServiceAssetPrefabData>& island,
                                std::function<void()> onClick, const std::optional<std::string>& track,
                                bool showCharacters) {
    // Stored first, so the entry can be tapped whichever of the returns below ends the method.
    onClick_ = std::move(onClick);
    if (Name) Name->SetText(name);
    if (NameFrame && Name) {
        const engine::Vector2 frame = NameFrame->dimensions();
        // The label's width is scaled to the frame's units and kept at or above the minimum: a
        // width of 1 gives 120, so the frame stays at 135, while a width of 2 gives 240. The
        // height is left as it was.
        NameFrame->SetDimensions(
            {std::max(Name->preferredWidth() * kNameFramePixelsPerUnit, kMinNameFrameWidth), frame.y});
    }
    const MissionManager* missions = Managers::Mission();
    if (Progress && missions) {
        const auto campaigns = missions->GetCampaigns(track);
        std::vector<bool> locked;
        // A null campaign counts as locked rather than being skipped. That keeps the flags in step
        // with the campaigns, so an index found in one list fits the other.
        for (const auto& campaign : campaigns) locked.push_back(!campaign || missions->IsCampaignLocked(campaign->ID));
        // A track without chapters has no index to look up, so its progress view is left
        // untouched.
        if (!campaigns.empty()) {
            const int index = LatestChapterIndex(locked);
            Progress->Init(campaigns[static_cast<std::size_t>(index)], index);
        }
    }
    if (island && Island) {
        // The art may finish loading after the entry has been destroyed, so the callback holds a
        // handle that it can test instead of a bare pointer.
        engine::Handle<AdventureIslandEntry> self(this);
        // Set before the load starts, so that a load finishing at once still finds it.
        Island->SetCallback([self, showCharacters](engine::GameObject*) {
            if (self) self->SetCharacters(showCharacters);
        });
        Island->LoadAsset(island, std::string(AssetPrefab::DefaultPrefix), std::string(AssetPrefab::DefaultLoadingPath));
        return;
    }
    // Reached when the island data or the view for it is absent. For a limited track, which has an
    // ID, that is logged and the characters are hidden; the classic campaign has no ID and shows
    // its characters straight away, without waiting for art.
    if (track) {
        _Log<SLog::Manager>::Error("Asset Prefab data for '" + name + "' island not found.");
        if (Characters) Characters->SetActive(false);
        return;
    }
    SetCharacters(showCharacters);
}

// Activating the characters and loading their drawings are separate steps. If they are not yet in
// sight the flag stays set and Update() does the loading later; hiding them clears the flag, so
// nothing loads afterwards.
void AdventureIslandEntry::SetCharacters(bool show) {
    if (Characters) Characters->SetActive(show);
    charactersPending_ = show;
    // A character's flipped drawing loads in a routine, which an object out of sight cannot run.
    if (show && CharactersInSight()) LoadCharacters();
}

// One character answers for both, since the template hangs them under the same parent. The test
// takes in the parents too, so a character inside a hidden popup counts as out of sight.
bool AdventureIslandEntry::CharactersInSight() const {
    return Character2 && Character2->gameObject().activeInHierarchy();
}

// The flag is cleared even if one of the characters is missing; otherwise Update() would try again
// every frame.
void AdventureIslandEntry::LoadCharacters() {
    charactersPending_ = false;
    if (Character1 && Character2) MainMenuCharacter::LoadCharacters(*Character1, *Character2);
}

// Not in OnEnable: the entry is enabled before its children are, so they are still out of sight then.
void AdventureIslandEntry::Update() {
    if (charactersPending_ && CharactersInSight()) LoadCharacters();
}

// The callback is empty until Init() has run, and calling an empty function object would throw.
void AdventureIslandEntry::OnClick() {
    if (onClick_) onClick_();
}

// --- AdventureIslandPopup ---

std::vector<AdventureIslandPopup::Track> AdventureIslandPopup::Tracks() {
    // Init() walks this list from front to back, so the order of the pushes is the order on
    // screen.
    std::vector<Track> tracks;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Added before the mission manager is looked at, so the popup has at least this row even
    // without one. The empty track ID is what marks the classic campaign for the entry and for
    // GoToMap().
    tracks.push_back({Quobbly::Utils::LocalizationUtil::LocalizeUI("Classic Campaign"), std::nullopt, "pve_screen", "adventure",
                      config ? config->ClassicAdventureAsset : std::nullopt, true});
    const MissionManager* missions = Managers::Mission();
    if (!missions) return tracks;
    for (const ServiceAdventureExpansionData& adventure : missions->PreviousLimitedAdventures)
        tracks.push_back({Quobbly::Utils::LocalizationUtil::LocalizeUI(adventure.TrackName), adventure.TrackID,
                          "previous_limited_pve_screen", "adventure_limited", adventure.Asset, false});
    // An empty ID means that no limited adventure is running. The art of a running one comes from
    // the configuration, whereas each earlier adventure above brings its own.
    const std::string limited = missions->LimitedAdventureTrackID();
    if (!limited.empty())
        tracks.push_back({Quobbly::Utils::LocalizationUtil::LocalizeUI(missions->LimitedAdventureTrackName()), limited,
                          "limited_pve_screen", "adventure_limited",
                          config ? config->HomeLimitedAdventureAsset : std::nullopt, false});
    return tracks;
}

// The lock test shows its message itself, and a true result ends the tap here. Without a player
// manager the test is skipped and the map opens.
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

// May be called again on the same popup: the entries of the previous call are destroyed and
// forgotten before new ones are made.
AdventureIslandPopup& AdventureIslandPopup::Init() {
    Popup::Init();
    for (const auto& entry : entries_)
        if (entry) engine::Destroy(&entry->gameObject());
    entries_.clear();
    if (!List) return *this;
    List->Clear();
    if (!engine::Templates::IsRegistered(kEntryTemplate)) RegisterTemplate();
    for (const Track& track : Tracks()) {
        engine::GameObject* object = engine::Templates::Instantiate(EntryPrefab, &List->gameObject());
        AdventureIslandEntry* entry = object ? object->GetComponent<AdventureIslandEntry>() : nullptr;
        if (!entry) continue;
        object->SetName(track.name);
        // Copied for the tap, because the list of tracks is a temporary that is gone once this
        // loop ends.
        const std::optional<std::string> trackId = track.track;
        const std::string firstClick = track.firstClick;
        const std::string feature = track.feature;
        entry->Init(track.name, track.island, [trackId, firstClick, feature] {
            // Counted before the lock test in GoToMap(), so a tap on a locked feature is tracked
            // as well.
            TrackFirstClick(firstClick);
            GoToMap(trackId, feature);
        }, track.track, track.showCharacters);
        List->AddFixedSize(*object, EntrySize);
        entries_.push_back(entry);
    }
    // The layout is refreshed before its width is read, so that the scroll length takes in the
    // entries just added.
    List->Refresh();
    if (Scroll) Scroll->SetContentLength(List->innerWidth());
    return *this;
}

// A listener number of 0 or more means the popup is already subscribed, and -1 means it is not.
// The test keeps repeated enabling from subscribing twice.
void AdventureIslandPopup::OnEnable() {
    Popup::OnEnable();
    if (!EnergyBar || energyListener_ >= 0) return;
    energyListener_ = EnergyBar->OnProgressComplete.AddListener(*this, [this] { OnEnergyFull(); });
}

// The number is reset even if the bar is already gone, so the next enabling starts afresh.
void AdventureIslandPopup::OnDisable() {
    if (EnergyBar && energyListener_ >= 0) EnergyBar->OnProgressComplete.RemoveListener(energyListener_);
    energyListener_ = -1;
    Popup::OnDisable();
}

// Copying the local position works because the template puts the bar and the marker under the same
// root. There the bar moves from x 5.0 to 5.6, towards the place the hidden add button leaves
// free.
void AdventureIslandPopup::OnEnergyFull() {
    if (EnergyBar && FullEnergyPosition)
        EnergyBar->transform().SetLocalPosition(FullEnergyPosition->transform().localPosition());
    if (EnergyAddButton) EnergyAddButton->SetActive(false);
}

// The two templates are guarded separately, so repeated calls are harmless and one can be
// registered while the other already is.
void AdventureIslandPopup::RegisterTemplate() {
    using engine::GameObject;
    if (!engine::Templates::IsRegistered(kEntryTemplate)) {
        engine::Templates::Register(kEntryTemplate, [](GameObject& object) {
            auto& entry = object.AddComponent<AdventureIslandEntry>();
            GameObject& island = GameObject::Create("Island", &object);
            island.transform().SetLocalPosition({0, 0.6f, 0});
            entry.Island = &island.AddComponent<AssetPrefab>();
            GameObject& characters = GameObject::Create("Characters", &object);
            // Shown once the entry knows it has them (after its island has loaded).
            characters.SetActive(false);
            entry.Characters = &characters;
            const float sides[] = {-1.5f, 1.5f};
            // The sign of x picks the handle: -1.5 fills Character1 on the left and 1.5 fills
            // Character2 on the right. Without the character template both stay empty and the
            // entry never tries to load drawings.
            for (float x : sides) {
                GameObject* character = engine::Templates::IsRegistered(HomeTemplates::kMainMenuCharacter)
                                            ? engine::Templates::Instantiate(HomeTemplates::kMainMenuCharacter, &characters)
                                            : nullptr;
                if (!character) continue;
                character->transform().SetLocalPosition({x, 0.4f, 0});
                character->transform().SetLocalScale({0.5f, 0.5f, 1});
                (x < 0 ? entry.Character1 : entry.Character2) = character->GetComponent<MainMenuCharacter>();
            }
            GameObject& frame = GameObject::Create("NameFrame", &object);
            frame.transform().SetLocalPosition({0, -1.3f, 0});
            auto& sliced = frame.AddComponent<engine::SlicedSprite>();
            sliced.SetSpriteName("frame_adventure_name");
            // The width equals kMinNameFrameWidth. Init() widens the frame for longer names and
            // keeps this height.
            sliced.SetDimensions({135, 60});
            entry.NameFrame = &sliced;
            GameObject& name = GameObject::Create("Name", &frame);
            entry.Name = &name.AddComponent<engine::Label>();
            GameObject& progress = GameObject::Create("ChapterProgress", &object);
            progress.transform().SetLocalPosition({0, -2.0f, 0});
            auto& view = progress.AddComponent<ChapterProgressView>();
            GameObject& title = GameObject::Create("Title", &progress);
            view.Title = &title.AddComponent<engine::Label>();
            // The stars stand at x -0.6, 0 and 0.6, and are added to MasteryIcons from left to
            // right.
            for (int j = 0; j < 3; ++j) {
                GameObject& star = GameObject::Create("Star" + std::to_string(j + 1), &progress);
                star.transform().SetLocalPosition({-0.6f + 0.6f * static_cast<float>(j), -0.5f, 0});
                auto& icon = star.AddComponent<engine::SpriteView>("icon_star00");
                icon.SetSize({0.5f, 0.5f});
                view.MasteryIcons.push_back(&icon);
            }
            entry.Progress = &view;
            auto& button = object.AddComponent<engine::Button>();
            // Slightly smaller than the 4.6 by 5.2 cell of the list, so the tap areas of
            // neighbouring entries do not meet.
            object.AddComponent<engine::BoxCollider>().SetSize({4.4f, 5.0f, 1});
            engine::Handle<AdventureIslandEntry> handle(&entry);
            // Goes through OnClick() because the action itself is only supplied later, by Init().
            button.onClick.AddListener(entry, [handle](engine::Vector2) {
                if (handle) handle->OnClick();
            });
        });
    }
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<AdventureIslandPopup>();
        GameObject& panel = GameObject::Create("Panel", &root);
        engine::Sliced(panel.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({17.0f, 9.0f});
        GameObject& title = GameObject::Create("Title", &root);
        title.transform().SetLocalPosition({0, 3.9f, 0});
        title.AddComponent<engine::Label>().SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Adventures"));
        // The bar is optional: without its template the handle stays empty, and the energy methods
        // skip their work on it.
        GameObject* bar = engine::Templates::IsRegistered(HudTemplates::kPvEBar)
                              ? engine::Templates::Instantiate(HudTemplates::kPvEBar, &root)
                              : nullptr;
        if (bar) {
            bar->SetName("EnergyBar");
            bar->transform().SetLocalPosition({5.0f, 3.9f, 0});
            popup.EnergyBar = bar->GetComponent<PvEBar>();
        }
        GameObject& add = GameObject::Create("EnergyAddButton", &root);
        add.transform().SetLocalPosition({6.6f, 3.9f, 0});
        add.AddComponent<engine::SpriteView>("btn_plus").SetSize({0.6f, 0.6f});
        popup.EnergyAddButton = &add;
        GameObject& full = GameObject::Create("FullEnergyPosition", &root);
        full.transform().SetLocalPosition({5.6f, 3.9f, 0});
        popup.FullEnergyPosition = &full;
        GameObject& scroll = GameObject::Create("Scroll", &root);
        scroll.transform().SetLocalPosition({0, -0.4f, 0});
        auto& area = scroll.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
        area.SetSize({16.0f, 6.4f});
        popup.Scroll = &area;
        GameObject& list = GameObject::Create("List", &scroll);
        auto& layout = list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
        // Three cells of 4.6 with two gaps take 14.6 and fit the 16.0 wide scroll area; a fourth
        // brings the row to 19.6, and it has to scroll.
        layout.spacing = 0.4f;
        layout.SetRect({-7.8f, -3.0f, 15.6f, 6.0f});
        popup.List = &layout;
        area.SetContent(&list);
    });
}
