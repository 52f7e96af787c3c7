#include "events/MinigamePopup.h"

#include "assets/SpriteManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Task.h"
#include "engine/SlicedArt.h"
#include "events/MinigameManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

MinigamePopup& MinigamePopup::Init(const std::optional<ServiceMinigameDefinition>& definition) {
    Popup::Init();
    _played = false;
    if (!definition) return *this;
    if (_nameText) _nameText->SetText(LocalizationUtil::LocalizeString(definition->Name.value_or("")));
    if (_callToActionText)
        _callToActionText->SetText(LocalizationUtil::LocalizeString(definition->CallToAction.value_or("")));
    if (SpriteManager* sprites = Managers::Sprite(); sprites && _previewImage)
        engine::Forget(sprites->LoadSprite(_previewImage.get(), std::optional<SpriteData>(definition->PreviewImage)));
    return *this;
}

void MinigamePopup::Play() {
    _played = true;
    Hide();
    if (MinigameManager* minigames = Managers::Minigame()) minigames->StartMinigame();
}

void MinigamePopup::Hide() {
    Popup::Hide();
    if (_played) return;
    // Once only: a second hide of the same offer sends nothing more.
    _played = true;
    if (MinigameManager* minigames = Managers::Minigame()) engine::Forget(minigames->SkipMinigame());
}

void MinigamePopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        auto& popup = root.AddComponent<MinigamePopup>();
        GameObject& frame = templateparts::Child("Frame", root);
        engine::Sliced(frame.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({7.0f, 5.2f});
        popup._nameText = &templateparts::Text(frame, "NameText", {}, {0, 2.0f, 0});
        GameObject& preview = templateparts::Child("PreviewImage", frame, {0, 0.3f, 0});
        auto& image = preview.AddComponent<engine::SpriteView>();
        image.SetSize({3.2f, 2.2f});
        popup._previewImage = &image;
        popup._callToActionText = &templateparts::Text(frame, "CallToActionText", {}, {0, -1.2f, 0});
        GameObject& play = templateparts::Child("PlayButton", frame, {1.4f, -2.0f, 0});
        engine::Sliced(play.AddComponent<engine::SpriteView>("button_green")).SetSize({2.4f, 0.8f});
        templateparts::Text(play, "Text", LocalizationUtil::LocalizeUI("Play"));
        popup._playButton = &templateparts::Tappable(play, {2.4f, 0.8f});
        popup._playButton->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Play(); });
        GameObject& skip = templateparts::Child("SkipButton", frame, {-1.4f, -2.0f, 0});
        engine::Sliced(skip.AddComponent<engine::SpriteView>("button_red")).SetSize({2.4f, 0.8f});
        templateparts::Text(skip, "Text", LocalizationUtil::LocalizeUI("Skip"));
        popup._skipButton = &templateparts::Tappable(skip, {2.4f, 0.8f});
        popup._skipButton->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    });
}
