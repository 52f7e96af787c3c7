#pragma once
// The notice that an item ran out: a character's speech, a text and a button whose click closes
// the notice and then tells the opener.
#include <functional>
#include <optional>
#include <string>

#include "assets/AssetPrefab.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceAssetPrefabData.h"
#include "ui/Popup.h"

class OutOfItemPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/OutOfItemPopup";

    engine::Handle<engine::Label> CharacterText;
    engine::Handle<engine::Label> MessageText;
    engine::Handle<AssetPrefab> CharacterAsset;

    using Popup::Init;
    OutOfItemPopup& Init(const std::string& speech, const std::string& message,
                         const std::optional<ServiceAssetPrefabData>& character,
                         std::function<void()> onClick);
    void OnClick();

    static void RegisterTemplate();

  private:
    std::function<void()> onClick_;
};

// Welcomes the player to the platinum league; everything it shows is in its template.
class PlatinumWelcomePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PlatinumWelcomePopup";
    static void RegisterTemplate();
};
