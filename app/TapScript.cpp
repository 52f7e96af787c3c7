/*
 * Plays a list of entries in order, finishing at most one per poll. The index moves on only when
 * the current entry is dealt with; one that cannot run yet returns early and is tried again next
 * frame. Special entries are told apart by their text, and whatever matches none of them is taken
 * as an object path to tap. A second method tells the caller whether the current entry has
 * something to act on.
 */
#include "app/TapScript.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UiButton.h"
#include "engine/UiTextInput.h"
#include "engine/Ui.h"
#include "core/Managers.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

#include <exception>
#include <string_view>

namespace {

// Focus alone is not enough: the field must also be able to take a tap. Null makes a typing entry
// wait.
engine::TextInput* FocusedTextInput() {
    for (engine::TextInput* input : engine::GameObject::FindObjectsOfType<engine::TextInput>(false))
        if (input->isFocused() && input->CanReceiveTap()) return input;
    return nullptr;
}

}  // namespace

TapScript::TapScript(std::vector<std::string> paths, Writer writer)
    : paths_(std::move(paths)), writer_(std::move(writer)) {}

void TapScript::Poll() {
    if (Done()) return;
    const std::string& path = paths_[next_];
    // Not a path: the device's back key, pressed once the taps before it are done and the screen
    // takes input again (not while a screen loads).
    if (path == kBackKey) {
        if (!engine::Input::State().uiInputEnabled) return;
        engine::Input::State().PressBack();
        writer_("back key");
        ++next_;
        return;
    }
    if (path.rfind(kShotPrefix, 0) == 0) {
        if (!engine::Input::State().uiInputEnabled) return;
        const std::string name = path.substr(std::string(kShotPrefix).size());
        // Without a shooter no picture is taken, but the entry is still written and passed.
        if (shooter_) shooter_(name);
        writer_("picture: " + name);
        ++next_;
        return;
    }
    if (path.starts_with(kWaitPrefix)) {
        // Stays 0 when the number cannot be read, so such an entry is passed in this same call
        // instead of holding up the script.
        int frames = 0;
        try {
            frames = std::stoi(path.substr(std::string_view(kWaitPrefix).size()));
        } catch (const std::exception&) {
            writer_("not a frame count: " + path);
        }
        // "@wait 3" returns on the first two polls (1 and 2 are below 3) and moves on at the
        // third. The counter is then cleared for the next wait.
        if (++waited_ < frames) return;
        waited_ = 0;
        writer_("waited: " + path.substr(std::string_view(kWaitPrefix).size()) + " frames");
        ++next_;
        return;
    }
    if (path.starts_with(kTypePrefix)) {
        if (!engine::Input::State().uiInputEnabled) return;
        engine::TextInput* input = FocusedTextInput();
        if (!input) return;
        const std::string text = path.substr(std::string_view(kTypePrefix).size());
        input->TypeText(text);
        writer_("typed: " + text);
        ++next_;
        return;
    }
    if (path.starts_with(kNavigatePrefix)) {
        if (!engine::Input::State().uiInputEnabled) return;
        const std::string name = path.substr(std::string_view(kNavigatePrefix).size());
        ScreenManager* screens = Managers::Screen();
        // Until the start-up has entered its first screen there is nothing to navigate from.
        if (!screens || screens->CurrentScreen() == TScreen::Start) return;
        for (int screen = 0; screen <= static_cast<int>(TScreen::None); ++screen) {
            // A name that matches no screen runs through the whole loop and is skipped with a
            // message; a match found while a screen loads waits.
            if (ToString(static_cast<TScreen>(screen)) != name) continue;
            if (screens->IsLoading()) return;
            screens->NavigateTo(static_cast<TScreen>(screen));
            writer_("navigate: " + name);
            ++next_;
            return;
        }
        writer_("no screen named " + name);
        ++next_;
        return;
    }
    if (!engine::Ui::IsShown(path)) return;
    // A text field has no button: the tap focuses it, as a finger would.
    engine::GameObject* object = engine::GameObject::FindByPath(path, true);
    engine::TextInput* field = object ? object->GetComponent<engine::TextInput>() : nullptr;
    // A field that also has a button is left to the click below.
    if (field && !object->GetComponent<engine::Button>()) {
        if (!field->CanReceiveTap()) return;
        field->Focus();
        writer_("tap: " + path);
        ++next_;
        return;
    }
    // A button that refuses the click now (its popup still showing) is tried again next frame.
    if (!engine::Ui::Click(path)) return;
    writer_("tap: " + path);
    ++next_;
}

bool TapScript::NextShown() const {
    if (Done()) return false;
    const std::string& path = paths_[next_];
    // Pictures, navigation and waits have no object to look for, so they count as shown at once,
    // though the poll may still hold them back.
    if (path.rfind(kShotPrefix, 0) == 0 || path.starts_with(kNavigatePrefix) || path.starts_with(kWaitPrefix))
        return true;
    if (path.starts_with(kTypePrefix)) return FocusedTextInput() != nullptr;
    return path == kBackKey || engine::Ui::IsShown(path);
}
