#pragma once
// The reward fixture's started registry with a popup manager and a login bonus manager beside it:
// the manager reads the replies handed to it, sends its purchases to the fixture server, and opens
// its popups through the popup manager.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "net/ServerMessageHandler.h"
#include "rewards/DailyRewardsPopup.h"
#include "rewards/LoginBonusManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"

namespace logintest {

class LoginBonusFixture : public rewardtest::RewardFixture {
  protected:
    void SetUp() override {
        RewardFixture::SetUp();
        engine::GameObject& layer = engine::GameObject::Create("Popups");
        popups_ = &layer.AddComponent<PopupManager>();
        Managers::SetPopup(popups_, popups_->Watch());
        DailyRewardsPopup::RegisterTemplate();
        engine::GameObject& object = engine::GameObject::Create("LoginBonus");
        bonuses_ = &object.AddComponent<LoginBonusManager>();
        bonuses_->PreInit(std::make_shared<ServerMessageHandler>());
        Managers::SetLoginBonus(bonuses_, bonuses_->Watch());
        bonuses_->Startup();
    }

    LoginBonusManager& Bonuses() { return *bonuses_; }
    PopupManager& Popups() { return *popups_; }

    // A reply to the login bonus manager alone (compact, as the server sends it).
    void Respond(const std::string& json) {
        auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false);
        bonuses_->OnAPIResponse(*tree);
    }

    template <class T>
    T* Visible() {
        for (Popup* popup : popups_->visiblePopups())
            if (auto* typed = dynamic_cast<T*>(popup); typed && typed->State == Popup::TState::Visible) return typed;
        return nullptr;
    }
    template <class T>
    bool RunUntilVisible(int frames = 200) {
        for (int i = 0; i < frames && !Visible<T>(); ++i) Step();
        return Visible<T>() != nullptr;
    }
    // Steps until no popup is showing or hiding.
    void Settle(int frames = 120) {
        for (int i = 0; i < frames; ++i) {
            bool moving = false;
            for (Popup* popup : popups_->visiblePopups())
                moving = moving || popup->State == Popup::TState::Showing || popup->State == Popup::TState::Hiding;
            if (!moving) return;
            Step();
        }
    }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>(true))
            if (message->Message && message->IsVisible()) texts.push_back(message->Message->text());
        return texts;
    }

  private:
    PopupManager* popups_ = nullptr;
    LoginBonusManager* bonuses_ = nullptr;
};

}  // namespace logintest
