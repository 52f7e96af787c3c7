#pragma once
// The deck screen reached from a settled home screen over the fixture server, and what its tests
// look at: the editor, its lists and the popups it raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "fixture/FixtureReply.h"
#include "collection/DeckEditorPopup.h"
#include "collection/EditDeckScene.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "state/DeckManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"
#include "ui/home/HomeSceneNeighbours.h"

// The tutorial manager as the editor sees it: the listed tutorials are complete.
class TutorialProgress : public IHomeTutorial {
  public:
    std::vector<int> complete;
    std::vector<int> autoCompleted;
    bool IsActive() const override { return false; }
    bool IsTutorialComplete(int id) const override {
        return std::find(complete.begin(), complete.end(), id) != complete.end();
    }
    bool IsFirstCombatTutorialComplete() const override { return true; }
    void AutoCompleteTutorial(int id) override {
        autoCompleted.push_back(id);
        complete.push_back(id);
    }
    std::vector<std::string> offered;
    bool OfferEvent(const std::string& name, std::optional<std::string>) override {
        offered.push_back(name);
        return false;
    }
    void DisableContainer() override {}
    void EnabledContainer() override {}
};

class DeckScreenClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        if (bootInSetUp_) BootHome();
    }
    // A start-up over the fixture's init reply changed as given.
    void BootWith(const std::function<void(nlohmann::ordered_json&)>& change) {
        nlohmann::ordered_json init = MergedInitJson();
        change(init);
        server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
        BootHome();
    }
    bool bootInSetUp_ = true;

    static EditDeckSceneController* Screen() {
        return engine::GameObject::FindObjectOfType<EditDeckSceneController>();
    }
    static DeckEditorPopup* Editor() { return Screen() ? Screen()->EditDeckPopup.get() : nullptr; }
    // Until every card in flight has reached its list.
    bool Landed() {
        return RunUntil([] {
            const auto* editor = engine::GameObject::FindObjectOfType<DeckEditorPopup>();
            return editor && !editor->CardInFlight();
        });
    }

    static constexpr int kShortDeckMinimum = 25;
    // The visible popup of type T, if any.
    template <class T>
    static T* Visible() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup)) return found;
        return nullptr;
    }
    // The text of the visible message popup; empty when none shows.
    static std::string MessageText() {
        MessagePopup* message = Visible<MessagePopup>();
        return message && message->Message ? message->Message->text() : std::string();
    }
    void CloseMessage() {
        Managers::Popup()->HideTopPopup();
        EXPECT_TRUE(RunUntil([] { return !MessageShown(); }));
    }
    // From the home screen's deck island; true once the opening routine has ended. Records whether
    // touch was ever on before then.
    bool OpenFromHome(bool* touchBeforeReady = nullptr, bool shortDeck = true) {
        engine::Lifetime watcher;
        int ready = 0;
        Messenger::AddListener<>("SCENE_READY", watcher.Watch(), [&ready] { ++ready; });
        HomeSceneController* home = engine::GameObject::FindObjectOfType<HomeSceneController>();
        if (!home) return false;
        // A player whose deck is short of the minimum, so that leaving asks first.
        if (shortDeck) Managers::Deck()->MinDeckCards = kShortDeckMinimum;
        home->GoToEditDeck();
        return RunUntil([&] {
            EditDeckSceneController* screen = Screen();
            if (screen && !screen->OpeningDone() && screen->TouchEnabled() && touchBeforeReady)
                *touchBeforeReady = true;
            return screen && ready > 0 && !Managers::Screen()->IsLoading();
        });
    }

    // The back key, then yes on the incomplete-deck question when it comes.
    void LeaveConfirmingShortDeck() {
        engine::Input::State().PressBack();
        ASSERT_TRUE(RunUntil([] { return FindConfirm() != nullptr; }));
        FindConfirm()->OnYes();
    }

    static ConfirmPopup* FindConfirm() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* confirm = dynamic_cast<ConfirmPopup*>(popup)) return confirm;
        return nullptr;
    }
    static bool MessageShown() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (dynamic_cast<MessagePopup*>(popup)) return true;
        return false;
    }
    static std::vector<int> DeckUnits() {
        std::vector<int> units;
        for (const InventoryCard& card : Managers::Deck()->CurrentDeckCards())
            units.push_back(card.UnitIndex.RawValue());
        return units;
    }
    bool AtHome() {
        return RunUntil([] {
            return Managers::Screen()->CurrentScreen() == TScreen::Home && !Managers::Screen()->IsLoading();
        });
    }
};

