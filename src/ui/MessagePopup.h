#pragma once
// The timed text message of PopupManager::Message: a framed text without dimmer or sounds. A text
// taller than MAX_FRAME_HEIGHT scrolls inside a frame of that height instead of growing it.
#include <string>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
}

class MessagePopup : public Popup {
  public:
    static constexpr float MAX_FRAME_HEIGHT = 6.0f;
    static constexpr float MASK_OFFSET_Y = 0.15f;
    static constexpr float TEXT_OFFSET_X = -0.1f;
    // The popup camera's pixels per world unit.
    static constexpr float kPixelsPerMeter = 100.0f;
    // The text keeps this far from each side of the frame, in pixels: inside its border.
    static constexpr float kTextInset = 60.0f;
    static constexpr const char* kTemplate = "Prefabs/Popups/MessagePopup";

    engine::Handle<engine::SpriteView> Frame;
    engine::Handle<engine::Label> Message;
    engine::Handle<engine::ScrollArea> scroll;
    engine::Handle<engine::GameObject> TopMask;
    engine::Handle<engine::GameObject> BottomMask;

    using Popup::Init;
    // Vertical offset, width and height in pixels.
    MessagePopup& Init(const std::string& text, float verticalOffset, float width, float height);

    // The text's preferred height in world units.
    static float PreferredHeight(const engine::Label& label);

    // Registers the template (frame with its tap-to-close button, scroll area, text, masks) unless
    // one is registered already.
    static void RegisterTemplate();

  private:
    void SizeFrame(float width, float height);
};
