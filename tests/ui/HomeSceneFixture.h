/*
 * Lets tests drive the home scene without its real managers: one double answers for ten
 * interfaces, and a fixture installs it, registers the scene and its templates, and loads the
 * scene. Queue steps go to log, while most other requests go to calls, and answers come from
 * public fields that a test sets. A test usually sets the player and the fields first, then uses
 * LoadHome, then Initialized, and then steps frames or releases routines. The double is installed
 * under sceneOwner, which the destructor ends.
 */
#pragma once
// The home scene with test doubles of every manager above its folder: each start-up routine of a
// double records its start and runs until the test lets it end, so the order of the start-up
// queue and its waits can be watched step by step.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "core/Messenger.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceStoreItemData.h"
#include "ui/home/HomeScene.h"
#include "ui/home/HomeSceneController.h"
#include "ui/home/HomeSceneNeighbours.h"
#include "ui/home/HomeTemplates.h"

namespace hometest {

// A single object stands behind all the interfaces, so requests to different managers land in the
// same lists and their order can be compared, such as a guild popup before a quests popup. The
// Load methods go through popups, which must be set before the scene uses them.
class FakeHomeScene : public IHomeQuests,
                      public IHomeLoginBonus,
                      public IHomeEventNews,
                      public IHomeStore,
                      public IHomeGuilds,
                      public IHomeMissions,
                      public IHomeTutorial,
                      public IHomeServices,
                      public IHomeSquads,
                      public ITutorialEvents {
  public:
    // A routine that records its start and ends once released (at once when released already).
    engine::Routine Step(std::string name) {
        // The name is a value parameter, so the coroutine keeps its own copy across the yields. A
        // reference would dangle, because callers pass temporary strings. The set of released
        // names is looked at again in each frame.
        log.push_back(name);
        while (!released.contains(name)) co_yield engine::NextFrame{};
        // The prefix sets ends apart from starts, which lets Started in the scene tests drop them.
        log.push_back("end " + name);
    }

    engine::Routine ShowCompletedAchievements() override { return Step("achievements"); }
    void ShowQuestsPopup(int questID) override { calls.push_back("quests " + std::to_string(questID)); }
    engine::Routine ShowLoginBonus() override { return Step("loginBonus"); }
    bool HasEventLoginBonus() const override { return eventLoginBonus; }
    // A plain test dialog takes the place of the real popup, so the tab can be checked through the
    // recorded text alone.
    Popup* LoadDailyRewardsPopup(int tab) override {
        calls.push_back("dailyRewards " + std::to_string(tab));
        return popups->Load<popuptest::TestDialogPopup>();
    }
    Popup* LoadSlotMachinePopup() override {
        calls.push_back("slotMachine");
        return popups->Load<popuptest::TestDialogPopup>();
    }

    // The arguments become part of the name: a filter of -1 gives "milestones -1", or "milestones
    // -1 instant" when instant is set. A test has to release exactly that text.
    engine::Routine ShowCompleteMilestoneRewards(int filter, bool instant) override {
        return Step("milestones " + std::to_string(filter) + (instant ? " instant" : ""));
    }
    engine::Routine ShowCompleteEventRewards() override { return Step("eventRewards"); }
    engine::Routine ShowFullScreenEventPopup() override { return Step("fullScreenEvent"); }
    engine::Routine CheckAnnouncements() override { return Step("announcements"); }
    engine::Routine CheckBGEAnnouncement() override { return Step("bgeAnnouncement"); }
    engine::Routine CheckMegaQuestAnnouncement() override { return Step("megaQuestAnnouncement"); }
    std::vector<EventPtr> ChallengeEvents() const override { return challenges; }
    // Looks through islandEvents and not through challenges, and returns null for an unknown ID.
    EventPtr GetEvent(int eventID) const override {
        for (const auto& event : islandEvents)
            if (event->EventID == eventID) return event;
        return nullptr;
    }
    std::vector<EventPtr> GetEventIslandEvents() const override { return islandEvents; }
    std::shared_ptr<const ServiceEventData> CurrentHeroSquadEvent() const override { return squadEvent; }
    bool HasAnUnseenEvent() const override { return unseen; }
    // A missing event or one without challenge data is no boss challenge. Type 4 is the value that
    // marks one here.
    bool IsFrippleBossChallengeEvent(const EventPtr& event) const override {
        return event && event->ChallengeData && event->ChallengeData->Type == 4;
    }
    bool ShouldDisplayEvents() const override { return displayEvents; }
    void SetDisplayedEvents() override { calls.push_back("setDisplayedEvents"); }
    // The callback is moved into onChallengeSelected, so a test can still choose a challenge after
    // this method has returned.
    Popup* LoadEventNewsPopup(std::function<void(EventPtr)> onChallenge) override {
        calls.push_back("loadEventNews");
        onChallengeSelected = std::move(onChallenge);
        return popups->Load<popuptest::TestDialogPopup>();
    }
    // A null event is recorded as "eventInfo 0" and does not crash the double.
    Popup* LoadEventInfoPopup(EventPtr event) override {
        calls.push_back("eventInfo " + std::to_string(event ? event->EventID : 0));
        return popups->Load<popuptest::TestDialogPopup>();
    }

    // Null is the answer both when no item is set and when the ID differs, so a test can ask for
    // an unknown item without further preparation.
    ItemPtr GetStoreItemByID(int itemID) const override {
        return storeItem && storeItem->ItemID == itemID ? storeItem : nullptr;
    }
    // Answers for the one inventory ID 212. The result is null as long as vipPass is not set,
    // which is how a test takes the pass out of the store.
    ItemPtr GetStoreItemByInventoryItemID(int inventoryItemID) const override {
        return inventoryItemID == 212 ? vipPass : nullptr;
    }
    // The callback is dropped, so code that waits for refreshed store data gets no answer from
    // this double.
    void Refresh(std::function<void()>) override { calls.push_back("refreshStore"); }
    // Written to log and not to calls, so that its place among the queue's steps can be checked.
    // It is no routine and therefore has no "end" entry.
    void CheckForOfferDisplay() override { log.push_back("offer"); }
    void ProcessUnclaimedPurchases() override { calls.push_back("processPurchases"); }
    // Reads the item without a check, so the caller must pass one that exists.
    void ShowPurchasePrompt(const ItemPtr& item, const StoreNavigationData& navigation) override {
        calls.push_back("purchasePrompt " + std::to_string(item->ItemID) + " " + navigation.NavElement());
    }
    engine::UiEvent<int, const StoreNavigationData&>& DisplayStoreItemEvent() override { return displayItem; }
    // The popup is kept in vipPopup as well, because a test needs to watch its state and hide it.
    Popup* LoadVIPPassPopup(const ItemPtr&, const StoreNavigationData& navigation) override {
        calls.push_back("vipPass " + navigation.NavElement());
        vipPopup = popups->Load<popuptest::TestDialogPopup>();
        return vipPopup;
    }

    int MemberCount() const override { return members; }
    void ShowGuildPopup() override { calls.push_back("guildPopup"); }
    void ShowJoinGuildPopup() override { calls.push_back("joinGuild"); }
    void ShowGuildEventsPopup() override { calls.push_back("guildEvents"); }
    Popup* JoinGuildPopup() const override { return nullptr; }
    void SelectJoinGuildTab(int tab) override { calls.push_back("joinTab " + std::to_string(tab)); }
    bool OwnChatEnabled() const override { return ownChat; }
    bool ChatConnected() const override { return false; }
    void ConnectChat() override { calls.push_back("connectChat"); }
    bool HasSiegeEvent() const override { return siegeEvent; }
    std::optional<int> SiegeMinimumMemberReq() const override { return siegeMinimum; }
    void GoToGuildWar() override { calls.push_back("guildWar"); }

    bool TutorialMissionsActive() const override { return tutorialMissions; }
    int CurrentTutorialMissionID() const override { return 3; }
    // The callback is kept and not called. The mission goes on starting until the test calls
    // missionDone with the result it wants.
    void StartMission(int missionID, std::function<void(bool, const std::string&)> done) override {
        calls.push_back("startMission " + std::to_string(missionID));
        missionDone = std::move(done);
    }
    void ShowAdventurePopup() override { calls.push_back("adventurePopup"); }
    bool HasPreviousLimitedAdventures() const override { return previousAdventures; }
    std::string LimitedAdventureTrackID() const override { return limitedTrack; }
    std::string LimitedAdventureTrackName() const override { return "Winter Wonder"; }

    bool IsActive() const override { return tutorialActive; }
    // Tutorials count as complete unless they are listed in incompleteTutorials, so an empty set
    // means a player who has finished them.
    bool IsTutorialComplete(int tutorialID) const override { return !incompleteTutorials.contains(tutorialID); }
    bool IsFirstCombatTutorialComplete() const override { return firstCombat; }
    void AutoCompleteTutorial(int tutorialID) override { calls.push_back("autoComplete " + std::to_string(tutorialID)); }
    // A value is added after a space and a missing one leaves the bare name. The result is false
    // for every event.
    bool OfferEvent(const std::string& name, std::optional<std::string> value) override {
        calls.push_back("tutorialEvent " + name + (value ? " " + *value : ""));
        return false;
    }
    void DisableContainer() override { calls.push_back("disableContainer"); }
    void EnabledContainer() override { calls.push_back("enableContainer"); }
    // The player manager's age check offers its event here.
    bool EventTriggered(std::string_view name) override {
        // With coppaStartsStep set, the check also makes the tutorial active, and the start-up
        // queue then waits for it. Nothing here ends that state, so the test has to clear
        // tutorialActive itself.
        coppaChecks.push_back(std::string(name));
        if (coppaStartsStep) tutorialActive = true;
        return coppaStartsStep;
    }

    void TrackFirstClick(const std::string& name) override { firstClicks.push_back(name); }
    int PlayerAge() const override { return age; }
    bool IsSquadUnlocked() const override { return squadUnlocked; }

    // Every interface has to be registered separately, since each keeps its own current object.
    // The double must stay alive until owner ends.
    void Install(engine::LifetimeWatch owner) {
        IHomeQuests::SetCurrent(this, owner);
        IHomeLoginBonus::SetCurrent(this, owner);
        IHomeEventNews::SetCurrent(this, owner);
        IHomeStore::SetCurrent(this, owner);
        IHomeGuilds::SetCurrent(this, owner);
        IHomeMissions::SetCurrent(this, owner);
        IHomeTutorial::SetCurrent(this, owner);
        IHomeServices::SetCurrent(this, owner);
        IHomeSquads::SetCurrent(this, owner);
        ITutorialEvents::SetCurrent(this, owner);
    }
    // Adds to the names released before and removes none, so a release also holds for later loads
    // in the same test. Assigning to released directly starts a new set.
    void ReleaseAll(const std::vector<std::string>& names) { released.insert(names.begin(), names.end()); }

    PopupManager* popups = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> calls;
    std::vector<std::string> coppaChecks;
    std::vector<std::string> firstClicks;
    std::set<std::string> released;
    std::vector<EventPtr> challenges;
    std::vector<EventPtr> islandEvents;
    std::shared_ptr<const ServiceEventData> squadEvent;
    std::function<void(EventPtr)> onChallengeSelected;
    bool eventLoginBonus = false;
    bool unseen = false;
    bool displayEvents = true;
    ItemPtr storeItem;
    ItemPtr vipPass;
    Popup* vipPopup = nullptr;
    engine::UiEvent<int, const StoreNavigationData&> displayItem;
    int members = 10;
    bool ownChat = false;
    bool siegeEvent = true;
    // Empty means that no minimum is known, which differs from a minimum of 0.
    std::optional<int> siegeMinimum;
    bool tutorialMissions = false;
    std::function<void(bool, const std::string&)> missionDone;
    bool previousAdventures = false;
    std::string limitedTrack;
    bool tutorialActive = false;
    std::set<int> incompleteTutorials;
    bool firstCombat = true;
    bool coppaStartsStep = false;
    // An adult by default. A test that sets 0 gets the age gate in place of the publisher panel.
    int age = 21;
    bool squadUnlocked = false;
};

class HomeSceneFixture : public HomeFixture {
  protected:
    // Templates and scene are registered before a test can load anything, and the double gets its
    // popup manager before it is installed.
    HomeSceneFixture() {
        HomeTemplates::Register();
        HomeScene::RegisterScene();
        scene.popups = popups;
        scene.Install(sceneOwner.Watch());
        Levels(20);
        // Each scene gets the main camera that the editor places.
        engine::SceneManager::AddSceneLoaded([](engine::Scene&, engine::LoadSceneMode) {
            // Built in the callback and not once in the constructor, because loading a scene
            // replaces the objects of the one before. The tag makes it the camera that
            // engine::Camera::main() finds.
            engine::GameObject& camera = engine::GameObject::Create("Main Camera");
            camera.SetTag(engine::Camera::kMainCameraTag);
            camera.transform().SetLocalPosition({0, 0, -10});
            camera.AddComponent<engine::Camera>();
            camera.AddComponent<engine::UICamera>();
        });
    }
    // Members are destroyed in reverse order, so scene would go before sceneOwner. Ending the
    // owner here means that its watches have ended while the double still exists.
    ~HomeSceneFixture() override { sceneOwner.End(); }

    // Loads the home scene and steps until its controller has run its start.
    HomeSceneController* LoadHome() {
        // Null on the first load. On a later load in the same test it watches the controller of
        // the scene that is about to go.
        const engine::Handle<HomeSceneController> previous = engine::GameObject::FindObjectOfType<HomeSceneController>();
        engine::SceneManager::LoadSceneAsync(HomeSceneController::kSceneName);
        HomeSceneController* home = nullptr;
        EXPECT_TRUE(StepUntil([&home, &previous] {
            // As long as the old controller exists, the search could return it, and its
            // SceneStarted is already true. Waiting for the handle to become empty ensures that
            // the new controller is returned.
            if (previous) return false;
            home = engine::GameObject::FindObjectOfType<HomeSceneController>();
            return home && home->SceneStarted();
        }, 200));
        // After a timeout this may be null or a controller that has not started. Otherwise the
        // pointer is good until the next load replaces the scene.
        return home;
    }
    void Initialized() { Messenger::Broadcast("SCREEN_INITIALIZED"); }
    // Steps a fixed number of frames, for checks that something does not happen and thus gives no
    // condition to wait for.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }

    engine::Lifetime sceneOwner;
    FakeHomeScene scene;
};

}  // namespace hometest
