#pragma once
// The minigame offer: its name, call to action and preview, a play button and a skip button.
// Hiding it in any way but the play button withdraws the offer ("skipMinigame").
#include <optional>

#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceMinigameDefinition.h"
#include "ui/Popup.h"

class MinigamePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MinigamePopup";

    engine::Handle<engine::Label> _nameText;
    engine::Handle<engine::Label> _callToActionText;
    engine::Handle<engine::SpriteView> _previewImage;
    engine::Handle<engine::Button> _playButton;
    engine::Handle<engine::Button> _skipButton;

    using Popup::Init;
    MinigamePopup& Init(const std::optional<ServiceMinigameDefinition>& definition);
    void Hide() override;
    void Play();
    bool Played() const { return _played; }

    static void RegisterTemplate();

  private:
    bool _played = false;
};
