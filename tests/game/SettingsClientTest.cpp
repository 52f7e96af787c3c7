// The settings popup in the running client: opened from the home screen's settings button, it
// shows the player's settings and the server's switches, sends each server flag it changes, and
// keeps links and switches the server turned off out of reach; each switch shows its state by
// its knob.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "core/LocalizationPackage.h"
#include "core/Managers.h"
#include "core/Restart.h"
#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/UiButton.h"
#include "engine/UiToggle.h"
#include "platform/RecordingWebBrowser.h"
#include "platform/WebBrowser.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"
#include "ui/OptionsPopup.h"
#include "ui/PopupManager.h"

namespace {

// Runs the settings popup inside a booted client with a recording browser in place of the system
// one, so opened links can be read back as a list. The tests follow one path: change the server's
// reply if needed, boot to the home screen, tap through Open, then check the popup, the player's
// state and the requests the fixture server received. Taps take effect over later steps of the
// client, so results that need the server or an animation are awaited with RunUntil.
class Settings : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        auto browser = std::make_unique<platform::RecordingWebBrowser>();
        // Taken before the move below, which hands ownership to WebBrowser and leaves the local
        // pointer empty; browser_ only borrows the object.
        browser_ = browser.get();
        platform::WebBrowser::SetSystem(std::move(browser));
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, while the client fixture still stands.
        platform::WebBrowser::SetSystem(nullptr);
        ClientFixture::TearDown();
    }
    // The home screen's settings button, tapped.
    OptionsPopup* Open() {
        engine::GameObject* button = engine::GameObject::FindByPath("/UIContainer/OptionsButton");
        EXPECT_NE(button, nullptr);
        // An ASSERT macro cannot be used in a function that returns a value, so the null case is
        // reported by the EXPECT above and left by hand; callers assert on the result.
        if (!button) return nullptr;
        EXPECT_TRUE(button->GetComponent<engine::Button>()->Click());
        OptionsPopup* popup = nullptr;
        // The lambda looks the popup up afresh on each poll and writes it through the reference,
        // since it may not exist right after the tap and is ready only once its state is Visible.
        EXPECT_TRUE(RunUntil([&popup] {
            popup = engine::GameObject::FindObjectOfType<OptionsPopup>();
            return popup && popup->State == Popup::TState::Visible;
        }));
        return popup;
    }
    void Close(OptionsPopup& popup) {
        popup.Hide();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Hidden; }));
    }
    // The config of the fixture's "init" with some members changed.
    void ConfigWith(const nlohmann::ordered_json& members) {
        nlohmann::ordered_json init = MergedInitJson();
        // Only the named keys of config_data are replaced; the rest of the merged reply stays.
        // Call it before BootHome, so that the start-up is answered with the changed reply.
        for (const auto& [key, value] : members.items()) init["config_data"][key] = value;
        server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
    }
    // An empty handle counts as not visible. Only the object's own flag is read, so an inactive
    // parent does not show here.
    static bool Visible(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

    platform::RecordingWebBrowser* browser_ = nullptr;
};

TEST_F(Settings, TheSettingsButtonOpensThePopupAndSoundOffSendsItsFlag) {
    BootHome();
    OptionsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Visible(popup->OptionsPanel));
    EXPECT_FALSE(Visible(popup->CommunityPanel));
    EXPECT_FALSE(Visible(popup->ResetAccountButton)) << "hidden by Init";
    EXPECT_TRUE(Visible(popup->_deleteQorvDataButton)) << "the server allows it";
    EXPECT_TRUE(Visible(popup->PlayerBugReportingGroup)) << "the server allows it";
    EXPECT_TRUE(popup->_duplicateCardsToggle->gameObject().activeSelf());
    EXPECT_EQ(popup->VersionText->text().rfind("ver. ", 0), 0u);
    EXPECT_NE(popup->PlayerIdText->text().find(std::to_string(Managers::Player()->UserID())), std::string::npos);
    EXPECT_TRUE(popup->SoundButton->isOn());
    // Index and speed are tied by powers of two: speed 2 is 2^1, hence index 1.
    EXPECT_EQ(popup->BattleSpeedGroup->selectedIndex(), 1) << "the fixture's speed 2";
    EXPECT_FALSE(popup->BattleSpeedButtons[1]->interactable());
    EXPECT_TRUE(popup->UnlockAutoPlay());

    // Drops what the start-up sent, so that the count of exactly one flag below belongs to this
    // tap.
    server_->ClearRequests();
    ASSERT_TRUE(popup->SoundButton->Click());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("setUserFlag").empty(); }));
    const auto flags = server_->RequestsFor("setUserFlag");
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0].FormValue("flag"), "sound");
    EXPECT_EQ(flags[0].FormValue("value"), "0");
    EXPECT_FALSE(Managers::Player()->SoundSetting());

    // The speed buttons: index i is speed 2^i, and the chosen button takes no more taps.
    server_->ClearRequests();
    // Index 2 gives 2^2 = 4. The player's setting is checked at once, before the request is
    // awaited.
    ASSERT_TRUE(popup->BattleSpeedButtons[2]->Click());
    EXPECT_EQ(Managers::Player()->CombatSpeedSetting(), 4);
    EXPECT_FALSE(popup->BattleSpeedButtons[2]->interactable());
    EXPECT_TRUE(popup->BattleSpeedButtons[1]->interactable());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("setUserFlag").empty(); }));
    EXPECT_EQ(server_->RequestsFor("setUserFlag")[0].FormValue("flag"), "speed");

    // Shown again, every toggle is read afresh.
    Close(*popup);
    // Changed while the popup is hidden: speed 1 is 2^0, so a fresh reading selects index 0, where
    // a stale one would still show index 2.
    Managers::Player()->SetCombatSpeedSetting(1);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BattleSpeedGroup->selectedIndex(), 0);
    EXPECT_FALSE(popup->SoundButton->isOn());
}

// What the player sees of a switch: its knob as drawn in a picture of the screen, the "on" art
// (knob right, ticked) or the "off" art (knob left), and no other.
std::string DrawnKnob(const engine::Toggle& toggle) {
    engine::CairoPainter painter(engine::Screen::width(), engine::Screen::height());
    // The list of drawn sprites describes the latest draw, so the picture must be drawn before it
    // is read.
    engine::Display::Draw(painter);
    const std::string path = toggle.gameObject().Path();
    std::string knob;
    for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites()) {
        // The added slash keeps out siblings whose names merely begin alike: for "/A/Sound",
        // "/A/Sound2/Knob" does not match.
        if (!s.path.starts_with(path + "/") || !s.path.ends_with("/Knob")) continue;
        // A second knob gives a text that equals no sprite name, so the caller's comparison fails;
        // no knob at all gives an empty string.
        if (!knob.empty()) return "two knobs";
        knob = s.sprite;
    }
    return knob;
}

TEST_F(Settings, EachSwitchShowsItsStateByItsKnobAndATapMovesIt) {
    BootHome();
    OptionsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The condition is never true, so this simply runs the client on to the limit of 30 before the
    // knobs are drawn.
    RunUntil([] { return false; }, 30);
    const struct {
        const char* name;
        engine::Handle<engine::Toggle> toggle;
    } switches[] = {{"music", popup->MusicButton},
                    {"sound", popup->SoundButton},
                    {"autopilot", popup->AutoPlayButton},
                    {"research notice", popup->ResearchNotif}};
    for (const auto& c : switches) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.toggle, nullptr);
        // The expected art follows the switch's own state, so the loop holds whatever the starting
        // settings are.
        EXPECT_EQ(DrawnKnob(*c.toggle), c.toggle->isOn() ? "toggle_on" : "toggle_off");
    }
    ASSERT_TRUE(popup->SoundButton->isOn());
    ASSERT_TRUE(popup->SoundButton->Click());
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(DrawnKnob(*popup->SoundButton), "toggle_off");
    // The buttons of a group carry no knob: the chosen one shows by its art.
    EXPECT_EQ(DrawnKnob(*popup->BattleSpeedButtons[1]), "");
}

TEST_F(Settings, SwitchedOffServerSwitchesHideTheirControlsAndBadLinksAreRefused) {
    ConfigWith({{"stack_inventory_enabled", 0},
                {"user_bug_reporting_enabled", 0},
                {"can_delete_qorv_data", 0},
                {"privacy_policy_url", "javascript:alert(1)"}});
    // The player's stored choice is on, which makes the toggle's off state below the work of the
    // server switch and not of a missing preference.
    engine::PlayerPrefs::SetInt("stack_duplicate_cards", 1);
    BootHome();
    OptionsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_duplicateCardsToggle->gameObject().activeSelf());
    EXPECT_FALSE(popup->_duplicateCardsToggle->isOn()) << "off while the server switch is off";
    EXPECT_FALSE(Visible(popup->PlayerBugReportingGroup));
    EXPECT_FALSE(Visible(popup->_deleteQorvDataButton));

    // Both clicks are accepted; the refusal shows only in the browser's record, which must hold
    // the terms link alone.
    ASSERT_TRUE(popup->_privacyButton->Click());
    ASSERT_TRUE(popup->_termsButton->Click());
    EXPECT_EQ(browser_->OpenedLinks(), std::vector<std::string>{"https://legal.quobbly.test/terms"})
        << "the privacy address is not a web page";
}

TEST_F(Settings, TheLanguageTabRefusesAMissingLanguageAndRestartsForANewOne) {
    BootHome();
    OptionsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ShowTab(OptionsPopup::LanguageTab);
    EXPECT_TRUE(Visible(popup->LanguagePanel));
    EXPECT_FALSE(Visible(popup->OptionsPanel));
    ASSERT_EQ(popup->LanguageGroup->selectedIndex(), 0) << "English";
    EXPECT_FALSE(popup->LanguageButtons[0]->interactable());

    // German is not in the fixture's localisation.
    ASSERT_TRUE(popup->LanguageButtons[2]->Click());
    // The refused choice falls back to the previous button, and the language stays as it was; a
    // message popup then tells the player.
    EXPECT_EQ(popup->LanguageGroup->selectedIndex(), 0);
    EXPECT_EQ(LocalizationPackage::Instance().CurrentLanguage(), "English");
    ASSERT_TRUE(RunUntil([] {
        for (Popup* open : Managers::Popup()->visiblePopups())
            if (dynamic_cast<MessagePopup*>(open)) return true;
        return false;
    }));

    Managers::Popup()->HideTopPopup();
    // The message has to be gone before the next tap, so wait until the French button can be
    // reached again.
    ASSERT_TRUE(RunUntil([&popup] { return popup->LanguageButtons[1]->CanReceiveTap(); }));
    ASSERT_TRUE(popup->LanguageButtons[1]->Click());
    EXPECT_EQ(LocalizationPackage::Instance().CurrentLanguage(), "French");
    EXPECT_EQ(popup->LastLanguage(), 1);
    EXPECT_TRUE(Restart::IsRestarting());
    // The package is reached through a shared instance, so English is put back for whatever runs
    // next in the same process.
    LocalizationPackage::Instance().SetCurrentLanguage("English");
}

}  // namespace
