/*
 * Lays out a text message in a frame whose height depends on the text. Init first sizes the frame
 * as asked, then measures the wrapped text and keeps that height, grows the frame, or caps it and
 * turns scrolling on. Its arguments are in pixels, while the widgets and the measured height use
 * world units. RegisterTemplate builds the objects and connects the handles that Init works on.
 */
#include "ui/MessagePopup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/SlicedArt.h"

MessagePopup& MessagePopup::Init(const std::string& text, float verticalOffset, float width, float height) {
    Popup::Init();
    Background = engine::Color::clear();
    ShowSound.clear();
    HideSound.clear();

    if (!Frame || !Message) return *this;
    Message->SetText(text);
    Frame->transform().SetLocalPosition({0, verticalOffset, 0});
    SizeFrame(width, height);
    // Off until the text proves too tall, so a short text set after a long one does not keep
    // scrolling.
    if (scroll) scroll->SetEnabled(false);

    // Measured at the width inside the frame's border, so that a long line wraps in the
    // measurement as it is drawn and no line runs over the border.
    const float textWidth = std::max(width - 2 * kTextInset, width * 0.5f) / kPixelsPerMeter;
    // The width decides where lines wrap, so it is set before measuring and the height after. A
    // width of 600 gives max(480, 300) / 100 = 4.8 units; at 200 the half-width floor gives 1 unit
    // instead of 0.8.
    Message->SetSize({textWidth, 0});
    const float h = PreferredHeight(*Message);
    Message->SetSize({textWidth, h});
    if (h > MAX_FRAME_HEIGHT) {
        SizeFrame(width, kPixelsPerMeter * MAX_FRAME_HEIGHT);
        if (scroll) {
            scroll->SetSize({width / kPixelsPerMeter, MAX_FRAME_HEIGHT});
            scroll->SetVisibleLength(MAX_FRAME_HEIGHT);
            scroll->SetContentLength(h);
            scroll->SetEnabled(true);
        }
        // After the scroll area's set-up, which places its content at the start.
        const engine::Vector3 at = Message->transform().position();
        // Moves the text by half of its overflow: a height of 8 units gives (8 - 6) * -0.5 = -1.
        // The depth is kept.
        Message->transform().SetPosition({TEXT_OFFSET_X, (h - MAX_FRAME_HEIGHT) * -0.5f, at.z});
        const float mask = MAX_FRAME_HEIGHT * 0.5f - MASK_OFFSET_Y;
        if (TopMask) TopMask->transform().SetLocalPosition({0, mask, 0});
        if (BottomMask) BottomMask->transform().SetLocalPosition({0, -mask, 0});
    } else if (h > height / kPixelsPerMeter) {
        // With a height of 200, a text of 3.5 units makes the frame 350 pixels tall, and one of up
        // to 2 units leaves it as it was.
        SizeFrame(width, kPixelsPerMeter * h);
    }
    return *this;
}

void MessagePopup::SizeFrame(float width, float height) {
    // Widget rectangles are in world units; the frame's size is given in pixels.
    const engine::Vector2 size{width / kPixelsPerMeter, height / kPixelsPerMeter};
    Frame->SetSize(size);
    // The tap area follows each resize, or taps on the grown part of the frame would not close the
    // message.
    if (auto* close = Frame->gameObject().GetComponent<engine::Button>()) close->SetSize(size);
}

float MessagePopup::PreferredHeight(const engine::Label& label) { return label.preferredHeight(); }

void MessagePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        MessagePopup& popup = root.AddComponent<MessagePopup>();
        engine::GameObject& frame = engine::GameObject::Create("Frame", &root);
        auto& sprite = engine::Sliced(frame.AddComponent<engine::SpriteView>("message_frame"));
        sprite.SetSliced(true);
        // Tapping the message closes it before its time.
        auto& close = frame.AddComponent<engine::Button>();
        close.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        engine::GameObject& scrollObject = engine::GameObject::Create("Scroll", &frame);
        auto& area = scrollObject.AddComponent<engine::ScrollArea>();
        engine::GameObject& text = engine::GameObject::Create("Message", &scrollObject);
        auto& label = text.AddComponent<engine::Label>();
        area.SetContent(&text);
        popup.Frame = &sprite;
        popup.Message = &label;
        popup.scroll = &area;
        popup.TopMask = engine::GameObject::Create("TopMask", &frame).handle();
        popup.BottomMask = engine::GameObject::Create("BottomMask", &frame).handle();
    });
}
