#pragma once
// The question of the start-up after a restart interrupted a battle: resume it on the board or
// surrender it. Either answer leaves the boot scene for a first screen.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class PlayCardResponse;
class ServiceRewardData;

class ResumeBattlePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ResumeBattlePopup";

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> Message;
    engine::Handle<engine::Button> ActionButton;
    engine::Handle<engine::Button> CancelButton;
    // Every label of each button.
    std::vector<engine::Handle<engine::Label>> ActionTexts;
    std::vector<engine::Handle<engine::Label>> CancelTexts;
    // Art and layout only.
    engine::Handle<engine::GameObject> Panel;
    engine::Handle<engine::GameObject> Frame;

    ResumeBattlePopup& Init() override;
    // Resume: the battle manager parses the interrupted battle and the combat screen loads.
    void OnAction();
    // Surrender: the battle is forfeited on the server and the home screen loads at once; the
    // battle's rewards show when the reply brings them, on the home screen once it has loaded.
    void OnCancel();

    // Registers the template (title, text, resume and surrender buttons) unless one is registered.
    static void RegisterTemplate();

  private:
    static void OnForfeitReply(PlayCardResponse& response);
    static void ShowRewards(std::shared_ptr<ServiceRewardData> reward);
};
