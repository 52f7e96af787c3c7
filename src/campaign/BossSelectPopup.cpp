/*
 * Presents one campaign mission with its opponent, energy cost and mastery rewards, and starts a
 * normal or an automatic battle from it. Init() has to find the mission unlocked first, and the
 * other methods work from the mission data it keeps. Both kinds of launch pass through
 * LaunchAllowed(), which looks at energy and then at the deck. A launch that leads to the recharge
 * popup is remembered in pending_ and taken up by OnAfterShow() when this popup shows again.
 * Normal battles and cutscenes leave through callbacks, while an automatic battle opens its own
 * popup and reports back through an event.
 */
#include "campaign/BossSelectPopup.h"

#include <algorithm>
#include <string>

#include "assets/AudioManager.h"
#include "battle/AutoBattleButton.h"
#include "battle/MultiAutoBattlePopup.h"
#include "campaign/AdBoostButtons.h"
#include "campaign/CampaignTitleFrame.h"
#include "campaign/MissionManager.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "portraits/LeaderIsland.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/ServiceConfigData.h"
#include "rewards/ItemsPopup.h"
#include "rewards/MissionReward.h"
#include "rewards/MissionRewardList.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/TemplateParts.h"
#include "ui/home/WatchAdsLootBoosterController.h"

namespace {
// Returns a reference to the one shared pointer, so the getter and the setter below work on the
// same slot. It starts as null and the object is not owned here: whoever sets it must keep it
// alive or set null again.
IMissionDeckCheck*& DeckCheck() {
    static IMissionDeckCheck* check = nullptr;
    return check;
}

IMissionDetails*& Details() {
    static IMissionDetails* details = nullptr;
    return details;
}

// It is enough that the player has an entry for one of the refill items; the amount is not looked
// at.
bool OwnsEnergyRefill() {
    const ItemManager* items = Managers::Items();
    if (!items) return false;
    return std::any_of(ItemManager::EnergyRefillIDs.begin(), ItemManager::EnergyRefillIDs.end(),
                       [items](int id) { return items->GetUserItem(id) != nullptr; });
}

// Without a player manager this is 0, so a mission that costs any energy counts as too expensive.
int PlayerEnergy() {
    const PlayerManager* player = Managers::Player();
    return player ? player->Energy() : 0;
}
}  // namespace

IMissionDeckCheck* IMissionDeckCheck::Current() { return DeckCheck(); }
void IMissionDeckCheck::SetCurrent(IMissionDeckCheck* check) { DeckCheck() = check; }
IMissionDetails* IMissionDetails::Current() { return Details(); }
void IMissionDetails::SetCurrent(IMissionDetails* details) { Details() = details; }

// An unknown or still locked mission changes nothing: the popup keeps whatever it held before, and
// on a fresh popup the launches stay refused.
BossSelectPopup& BossSelectPopup::Init(int missionID) {
    const MissionManager* missions = Managers::Mission();
    const ServiceMissionData* mission = missions ? missions->GetUnlockedMissionData(missionID) : nullptr;
    if (!mission) return *this;
    Popup::Init();
    // The popup is reused for other missions, so a launch remembered for the previous one must not
    // start this one.
    pending_ = BattleActions::NONE;
    missionID_ = missionID;
    // Kept by value, so later taps do not depend on the manager's pointer staying valid.
    mission_ = *mission;
    energyCost_ = mission->EnergyReq;
    // Levels count from 1 and mastery from 0: at level 3 this is 2, and the tiles 0 and 1 are the
    // ones below it.
    mastery_ = mission->Level - 1;
    card_ = CardCatalog::GetCardByID(mission->CommanderID);
    if (TitleFrame) TitleFrame->Init(missions->GetCampaign(mission->CampaignID), missionID);
    if (Portrait) Portrait->Init(card_, mission->CommanderLevel, 0);
    for (const auto& text : EnergyCostTexts)
        if (text) text->SetText(std::to_string(energyCost_));
    // A cost of 9 uses the one-digit place and 10 the two-digit one, so the icon keeps clear of
    // the wider number. Only x changes; the template's y and z stay.
    const float iconX = energyCost_ < 10 ? kOneDigitIconX : kTwoDigitIconX;
    for (const auto& icon : EnergyIcons) {
        if (!icon) continue;
        engine::Vector3 at = icon->transform().localPosition();
        at.x = iconX;
        icon->transform().SetLocalPosition(at);
    }
    ShowRewards();
    if (AutoBattle) AutoBattle->onClickAction = [this] { OnAutoBattleButton(); };
    if (AdLootBooster) AdLootBooster->Init(kAdLootBoosterContext);
    return *this;
}

// Needs mission_ to be set, which is why Init() calls it only after storing the mission.
void BossSelectPopup::ShowRewards() {
    const std::vector<ServiceMissionRewardData>& own = mission_->MasteryRewards;
    // The highest level that the mission's own rewards reach. If that is 5, a mission at level 5
    // still uses its own track, and at level 6 it changes to the common pool.
    int top = 0;
    for (const auto& reward : own) top = std::max(top, reward.MinLevel);
    // A track used up (or never given) falls back to the configuration's generic pool.
    generic_ = own.empty() || top < mission_->Level;
    if (ChangePoolText) ChangePoolText->SetActive(generic_);
    if (!RewardsV2) return;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Used when the common pool is wanted but there is no configuration, so the list is filled
    // with nothing instead of reading through a null pointer.
    static const std::vector<ServiceMissionRewardData> kNone;
    RewardsV2->SetRewards(generic_ ? (config ? config->MasteryRewards : kNone) : own, mission_->Level, !generic_);
    // These are assigned rather than added, so filling the popup again replaces the handlers and
    // one tap is still handled once.
    RewardsV2->OnRewardClick = [this](MissionReward& tile, int mastery) { OnRewardClick(tile, mastery); };
    RewardsV2->OnRewardDown = [this](MissionReward& tile, int mastery) { OnRewardDown(tile, mastery); };
    RewardsV2->OnRewardUp = [this](MissionReward& tile, int mastery) { OnRewardUp(tile, mastery); };
}

void BossSelectPopup::OnAfterShow() {
    Popup::OnAfterShow();
    // The booster wakes with the popup's first showing, after Init, and its wake hides both of
    // its buttons: it is given its context again.
    if (AdLootBooster) AdLootBooster->Init(kAdLootBoosterContext);
    AudioManager* audio = Managers::Audio();
    if (audio && card_ && card_->LeaderGreetingSound) audio->PlaySound(*card_->LeaderGreetingSound);
    // Clears the manager's note of a newly unlocked reward only if it names this mission; a note
    // for another mission stays.
    if (MissionManager* missions = Managers::Mission(); missions && missions->UnlockedMissionReward() == missionID_)
        missions->SetUnlockedMissionReward(0);
    // Taken out and cleared before acting, because the launch below may set it again, and a later
    // showing must not repeat a launch already tried.
    const BattleActions pending = pending_;
    pending_ = BattleActions::NONE;
    // If energy is still short the remembered launch is dropped. Without this test the launch
    // would run into the energy check and open the recharge popup again straight away.
    if (pending == BattleActions::NONE || PlayerEnergy() < energyCost_) return;
    // Calls the same handlers as the buttons, so the deck is checked again before the battle
    // starts.
    if (pending == BattleActions::AUTO_BATTLE) {
        OnAutoBattleButton();
    } else {
        OnStartBattle();
    }
}

// Stops the greeting begun in OnAfterShow(), so it does not play on after the popup has gone.
void BossSelectPopup::OnHide() {
    Popup::OnHide();
    AudioManager* audio = Managers::Audio();
    if (audio && card_ && card_->LeaderGreetingSound) audio->StopSound(*card_->LeaderGreetingSound);
}

// Having exactly the cost is enough: 10 energy pays for a cost of 10. A false result means the
// launch must stop, with a way to get energy offered where its popup can be loaded.
bool BossSelectPopup::CheckEnergyBeforePlay(BattleActions kind) {
    if (PlayerEnergy() >= energyCost_) return true;
    PopupManager* popups = Managers::Popup();
    // A player who owns a refill is sent to the items and never on to the recharge popup. Nothing
    // is remembered on this path, so the battle has to be tapped again afterwards.
    if (OwnsEnergyRefill()) {
        if (ItemsPopup* items = popups ? popups->Load<ItemsPopup>() : nullptr) {
            items->Init();
            items->Show();
        }
        return false;
    }
    // Remembers which of the two launches was wanted, for OnAfterShow() to resume. The navigation
    // data below is named after the same kind.
    pending_ = kind;
    if (RechargePopup* recharge = popups ? popups->Load<RechargePopup>() : nullptr) {
        recharge->Init(StoreNavigationData(kind == BattleActions::NORMAL_BATTLE ? "battle" : "auto_battle", "", -1),
                       false);
        recharge->Show();
    }
    return false;
}

// Energy comes first and ends the check when it is short, so the player is not shown the deck
// message on top of an energy popup. Before a successful Init() there is no mission and everything
// is refused.
bool BossSelectPopup::LaunchAllowed(BattleActions kind) {
    if (!mission_ || !CheckEnergyBeforePlay(kind)) return false;
    IMissionDeckCheck* check = IMissionDeckCheck::Current();
    // The check shows its own message, and true means the deck is incomplete. With no check
    // registered the launch goes ahead.
    return !(check && check->ShowIfDeckIsIncomplete());
}

// The battle itself is started by whoever set the callback; no energy is taken here.
void BossSelectPopup::OnStartBattle() {
    if (!LaunchAllowed(BattleActions::NORMAL_BATTLE)) return;
    if (onStartBattle_) onStartBattle_(missionID_);
}

// Runs from the button and also from OnAfterShow(), for a launch resumed after recharging.
void BossSelectPopup::OnAutoBattleButton() {
    if (!LaunchAllowed(BattleActions::AUTO_BATTLE)) return;
    MissionManager* missions = Managers::Mission();
    PopupManager* popups = Managers::Popup();
    if (!missions || !popups) return;
    // Makes the mission's campaign the current one on its track before the battles begin. If the
    // campaign is not found, this step is left out and the launch continues.
    if (auto campaign = missions->GetCampaign(mission_->CampaignID))
        missions->SetCurrentCampaignID(campaign->Track, campaign->ID);
    AdventureMultiAutoBattlePopup* autoBattle = popups->Load<AdventureMultiAutoBattlePopup>();
    if (!autoBattle) return;
    // Copied onto the end of the other popup's list, so routines already there stay and this popup
    // keeps its own for the next launch.
    for (const auto& routine : OnBeforeAchievements) autoBattle->OnBeforeAchievements.push_back(routine);
    engine::Handle<BossSelectPopup> self(this);
    // Passes the finished mission's ID on to this popup's own listeners, so they need not know the
    // automatic battle popup.
    autoBattle->OnFinished.AddListener(*this, [self](int missionID) {
        if (self) self->OnFinishedAutoBattle.Invoke(missionID);
    });
    const int energy = PlayerEnergy();
    autoBattle->Init(missionID_, "icon_pve", energy, missions->GetMissionMaxBattles(*mission_), this);
    autoBattle->Show();
}

void BossSelectPopup::OnSwapDeckButton() {
    PopupManager* popups = Managers::Popup();
    EditDeckPopup* editor = popups ? popups->Load<EditDeckPopup>() : nullptr;
    if (!editor) return;
    editor->Init();
    editor->Show();
}

// Looks the mission's definition up by ID, because the callback takes that and not the player's
// mission data kept in mission_. Without a callback or a definition the tap does nothing.
void BossSelectPopup::PlayCutscene() {
    const MissionManager* missions = Managers::Mission();
    const Quobbly::Data::Mission* definition = missions ? missions->GetMission(missionID_) : nullptr;
    if (onPlayCutscene_ && definition) onPlayCutscene_(*definition);
}

// Passes the same commander and level that Init() gave the portrait, so the details match what is
// shown.
void BossSelectPopup::ShowLeaderInfoPopup() {
    IMissionDetails* details = IMissionDetails::Current();
    if (!details || !card_ || !mission_ || !Portrait) return;
    details->ShowLeaderInfo(mission_->CommanderID, mission_->CommanderLevel, Portrait->gameObject());
}

// Works for a tile of any mastery, unlike the press handlers below. A tile that carries no card is
// ignored.
void BossSelectPopup::OnRewardClick(MissionReward& tile, int) {
    IMissionDetails* details = IMissionDetails::Current();
    if (CardView* card = tile.CardSprite(); card && details) details->ShowRewardCard(*card);
}

// Traits show only on tiles below the current mastery: with mastery_ at 2, tiles 0 and 1 react to
// the press and tile 2 does not.
void BossSelectPopup::OnRewardDown(MissionReward& tile, int mastery) {
    if (CardView* card = tile.CardSprite(); card && mastery < mastery_) card->ShowTraits();
}

// Uses the same condition as OnRewardDown(), so the tiles that showed their traits are the ones
// that hide them.
void BossSelectPopup::OnRewardUp(MissionReward& tile, int mastery) {
    if (CardView* card = tile.CardSprite(); card && mastery < mastery_) card->HideTraits();
}

void BossSelectPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        auto& popup = root.AddComponent<BossSelectPopup>();
        // The map keeps the popup and fills it again for each mission.
        popup.DontDestroyOnHide = true;
        engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({14.0f, 9.0f});
        GameObject& title = GameObject::Create("CampaignTitleFrame", &root);
        title.transform().SetLocalPosition({-5.0f, 4.3f, 0});
        auto& frame = title.AddComponent<CampaignTitleFrame>();
        GameObject& layout = GameObject::Create("Layout", &title);
        frame.Layout = &layout.AddComponent<engine::LayoutContainer>();
        // The parts below follow this width of 10.0: the panel is centred at 5.0, and the two
        // decorations stand at the edges, 0 and 10.0.
        frame.Layout->SetRect({0, -1.2f, 10.0f, 1.2f});
        GameObject& panel = GameObject::Create("Panel", &layout);
        panel.transform().SetLocalPosition({5.0f, -0.6f, 0});
        frame.Panel = &panel.AddComponent<engine::SlicedSprite>();
        frame.Panel->SetSpriteName("title_brindlewood_frame");
        frame.Panel->SetSize({10.0f, 1.2f});
        GameObject& left = GameObject::Create("LeftDecoration", &layout);
        left.transform().SetLocalPosition({0, -0.6f, 0});
        frame.LeftDecoration = &left.AddComponent<engine::SpriteView>("title_brindlewood_left_decor");
        frame.LeftDecoration->SetSize({0.8f, 1.2f});
        GameObject& right = GameObject::Create("RightDecoration", &layout);
        right.transform().SetLocalPosition({10.0f, -0.6f, 0});
        frame.RightDecoration = &right.AddComponent<engine::SpriteView>("title_brindlewood_right_decor");
        frame.RightDecoration->SetSize({0.8f, 1.2f});
        GameObject& text = GameObject::Create("Title", &layout);
        text.transform().SetLocalPosition({5.0f, -0.6f, 0});
        frame.Title = &text.AddComponent<engine::Label>();
        frame.Title->SetSize({9.0f, 1.0f});
        popup.TitleFrame = &frame;
        // The opponent on its island at the left, the mastery track at the right, the launches below.
        GameObject& portrait = templateparts::Child("Portrait", root, {-4.2f, 0.7f, 0});
        auto& leader = portrait.AddComponent<LeaderIsland>();
        auto& figure = templateparts::Child("Figure", portrait, {0, 0.6f, 0}).AddComponent<engine::SpriteView>();
        figure.SetSize({2.8f, 2.8f});
        leader.Portrait = &figure;
        auto& ground = templateparts::Child("Island", portrait, {0, -0.9f, 0.1f}).AddComponent<engine::SpriteView>();
        ground.SetSize({3.2f, 1.0f});
        leader.Island = &ground;
        leader.NameText = &templateparts::Text(portrait, "Name", {}, {0, -1.8f, 0});
        GameObject& level = templateparts::Child("LevelFrame", portrait, {0, -2.5f, 0});
        leader.LevelFrame = &engine::Sliced(level.AddComponent<engine::SpriteView>("frame_small"));
        leader.LevelFrame->SetSize({1.2f, 0.7f});
        leader.LevelText = &templateparts::Text(level, "Level", {}, {0, 0, -0.1f});
        popup.Portrait = &leader;
        portrait.AddComponent<engine::BoxCollider>().SetSize({3.2f, 4.0f, 1});
        // The listeners below copy this handle and test it before use, so a tap that arrives after
        // the popup is destroyed does nothing.
        engine::Handle<BossSelectPopup> handle(&popup);
        portrait.AddComponent<engine::Button>().onClick.AddListener(popup, [handle](engine::Vector2) {
            if (handle) handle->ShowLeaderInfoPopup();
        });
        // Makes a button that calls the given method of the popup. The root is captured by
        // reference, which holds because the helper is used only while the template is being
        // built; the listener inside copies the handle and the method, as it lives on.
        const auto button = [&root, handle](const char* name, engine::Vector3 at, const char* sprite,
                                            void (BossSelectPopup::*action)()) -> GameObject& {
            GameObject& object = GameObject::Create(name, &root);
            object.transform().SetLocalPosition(at);
            object.AddComponent<engine::SpriteView>(sprite).SetSize({3.0f, 1.0f});
            templateparts::Tappable(object, {3.0f, 1.0f}).onClick.AddListener(*handle, [handle, action](engine::Vector2) {
                if (handle) (handle.get()->*action)();
            });
            return object;
        };
        GameObject& battle = button("BattleButton", {4.2f, -3.3f, 0}, "button_green", &BossSelectPopup::OnStartBattle);
        templateparts::Text(battle, "Label", "Battle", {-0.6f, 0, -0.1f});
        GameObject& cost = GameObject::Create("EnergyCost", &battle);
        cost.transform().SetLocalPosition({0.2f, 0, -0.1f});
        // Init() writes the same cost into every label of this list, so another button that shows
        // the cost only has to add its own label.
        popup.EnergyCostTexts.push_back(&cost.AddComponent<engine::Label>());
        GameObject& icon = GameObject::Create("EnergyIcon", &battle);
        // Starts at the one-digit place; Init() sets x for the actual cost each time the popup is
        // filled.
        icon.transform().SetLocalPosition({kOneDigitIconX, 0, -0.1f});
        icon.AddComponent<engine::SpriteView>("energy").SetSize({0.5f, 0.5f});
        popup.EnergyIcons.push_back(&icon);
        // The mission's story, replayed: the map closes the popup for it.
        GameObject& cutscene = templateparts::Child("CutsceneButton", root, {-6.2f, 3.4f, -0.1f});
        engine::Sliced(cutscene.AddComponent<engine::SpriteView>("frame_small")).SetSize({1.0f, 1.0f});
        templateparts::Text(cutscene, "Label", "Story", {0, 0, -0.1f}).SetSize({1.0f, 1.0f});
        templateparts::Tappable(cutscene, {1.0f, 1.0f}).onClick.AddListener(popup, [handle](engine::Vector2) {
            if (handle) handle->PlayCutscene();
        });
        popup.AdLootBooster = &adboostparts::AdLootBooster(root, "AdLootBooster", {6.1f, -1.9f, -0.1f});
        GameObject& deck = button("SwapDeckButton", {0.6f, -3.3f, 0}, "button_green", &BossSelectPopup::OnSwapDeckButton);
        templateparts::Text(deck, "Label", "Deck", {0, 0, -0.1f});
        // The auto-battle button refuses by itself while the feature is locked.
        GameObject& autoObject = templateparts::Child("AutoBattleButton", root, {-4.2f, -3.3f, 0});
        engine::Sliced(autoObject.AddComponent<engine::SpriteView>("button_green")).SetSize({3.0f, 1.0f});
        templateparts::Text(autoObject, "Label", "Auto Battle", {0, 0, -0.1f});
        // The locked faces add just a padlock, and the unlocked ones below have no drawing of
        // their own, because the button's sprite and label lie beneath both.
        for (const char* face : {"UpLocked", "DownLocked"}) {
            auto& lock = templateparts::Child(face, autoObject, {1.1f, 0.25f, -0.2f}).AddComponent<engine::SpriteView>("icon_lock");
            lock.SetSize({0.4f, 0.45f});
        }
        for (const char* face : {"UpUnlocked", "DownUnlocked"}) templateparts::Child(face, autoObject);
        templateparts::Tappable(autoObject, {3.0f, 1.0f});
        popup.AutoBattle = &autoObject.AddComponent<AutoBattleButton>();

        templateparts::Text(root, "RewardsTitle", "Mastery Rewards", {2.6f, 2.9f, 0});
        GameObject& rewards = templateparts::Child("Rewards", root, {-0.6f, 0.6f, 0});
        // Registered here so that the list can be instantiated on the next line, whatever was
        // registered earlier. If no list results, RewardsV2 stays empty and ShowRewards() only
        // sets the note.
        MissionRewardList::RegisterTemplate();
        if (GameObject* list = engine::Templates::Instantiate(MissionRewardList::kTemplate, &rewards)) {
            // Three tiles fit beside the portrait; the strip scrolls for the rest.
            list->transform().SetLocalScale({0.6f, 0.6f, 1});
            popup.RewardsV2 = list->GetComponent<MissionRewardList>();
        }
        GameObject& note = GameObject::Create("ChangePoolText", &root);
        note.transform().SetLocalPosition({2.4f, -2.1f, 0});
        note.AddComponent<engine::Label>("Mastery rewards from the common pool");
        // Hidden until ShowRewards() finds that the rewards come from the common pool.
        note.SetActive(false);
        popup.ChangePoolText = &note;
    });
}
