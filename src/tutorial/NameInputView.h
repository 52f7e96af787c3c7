#pragma once
// The new player's display name: typed, checked (length and characters), stored on the server when
// it changed, then the intro tutorial goes on ("nameEntered").
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiTextInput.h"

class NameInputView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Tutorial/NameInput";
    static constexpr std::size_t kMinLength = 6;
    static constexpr const char* kTooShort = "Name Min Length Message";
    static constexpr const char* kInvalid = "Name contains invalid characters";

    engine::Handle<engine::TextInput> TextInput;
    // What the input shows: its text, or the empty-display text while it is empty.
    engine::Handle<engine::Label> Shown;

    // White space removed at both ends.
    static std::string Trimmed(std::string_view text);
    // The length in UTF-16 code units.
    static std::size_t Utf16Length(std::string_view text);
    // The message refusing the trimmed name (the characters' message wins), or none.
    static std::optional<std::string> Refusal(std::string_view name);

    void Start() override;
    void Update() override;
    void Show();
    void ConfirmAndClose();
    bool Closing() const { return closing_; }

  private:
    bool started_ = false;
    bool closing_ = false;
};
