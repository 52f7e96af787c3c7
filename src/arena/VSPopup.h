#pragma once
// The versus presentation over the arena screen from the battle start until the combat screen (or
// the server's refusal): both names, the leader busts facing each other and the two lines of talk,
// which come from the opponent record (the server writes the player's line too).
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/SpriteData.h"
#include "ui/Fader.h"
#include "ui/Popup.h"

class VSPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/VSPopup";
    // Above a loaded bust's top edge.
    static constexpr float kBubbleGap = 0.4f;
    static constexpr float kBustSlide = 11.2f;

    engine::Handle<Fader> VSBackground;
    std::vector<engine::Handle<engine::SpriteView>> IslandTints;
    engine::Handle<engine::GameObject> VSPanel;
    engine::Handle<engine::Label> OpponentNameText;
    engine::Handle<engine::Label> PlayerNameText;
    engine::Handle<engine::SpriteView> PlayerFightPose;
    engine::Handle<engine::SpriteView> OpponentFightPose;
    engine::Handle<engine::GameObject> PlayerSpeechBubble;
    engine::Handle<engine::Label> PlayerSpeechText;
    engine::Handle<engine::GameObject> OpponentSpeechBubble;
    engine::Handle<engine::Label> OpponentSpeechText;

    // Persistent, with the custom pop animation; fills both sides and hides the backdrop.
    VSPopup& Init() override;
    void SetOpponent();
    void SetPlayer();
    void OnAfterShow() override;

    static void RegisterTemplate();

  private:
    // Run on the sprite manager: the popup is not yet active when it is filled. The first bust that
    // loads, mirrored unless it is the flipped one, so that the opponent faces left.
    static engine::Routine LoadOpponentBust(engine::Handle<engine::SpriteView> pose,
                                            engine::Handle<engine::GameObject> bubble, SpriteData flipped,
                                            SpriteData plain);
    static engine::Routine LoadPlayerBust(engine::Handle<engine::SpriteView> pose,
                                          engine::Handle<engine::GameObject> bubble, SpriteData bust);
    // The bubble just above the bust's loaded picture.
    static void PlaceBubble(const engine::SpriteView* bust, engine::GameObject* bubble);
};
