#pragma once
// The yes/no question. It answers exactly once: true from the yes button, false from every other
// way of closing (the no button, the back key, a hide of all popups).
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class ConfirmPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ConfirmPopup";
    using ConfirmHandler = std::function<void(bool)>;

    engine::Handle<engine::Button> YesButton;
    engine::Handle<engine::Button> NoButton;
    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> Message;

    using Popup::Init;
    ConfirmPopup& Init(const std::string& title, const std::string& message, ConfirmHandler onConfirm);
    void OnYes();
    void Hide() override;
    bool answered() const { return answered_; }

    static void RegisterTemplate();

  private:
    void Answer(bool yes);

    ConfirmHandler onConfirm_;
    bool answered_ = false;
};
