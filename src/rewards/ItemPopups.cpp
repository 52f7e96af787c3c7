/*
 * Acts as the current IItemPopups while enabled, opening reward popups for code that knows only
 * that interface. Each show call loads a popup, fills it and then shows it, and returns false if
 * none could be made, so the caller can tell that nothing opened.
 */
#include "rewards/ItemPopups.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "rewards/RewardPopup.h"
#include "ui/PopupManager.h"
#include "rewards/RewardChoicePopup.h"
#include "ui/ScreenManager.h"

void ItemPopups::OnEnable() {
    RewardChoicePopup::RegisterTemplate();
    RewardPopup::RegisterTemplate();
    // Set after the templates are registered, so whoever finds this instance can already load both
    // popups.
    IItemPopups::SetCurrent(this, Watch());
}

void ItemPopups::OnDisable() {
    // Clears the slot only if it still holds this object; an instance that took over meanwhile
    // stays in place.
    if (IItemPopups::Current() == this) IItemPopups::SetCurrent(nullptr, {});
}

bool ItemPopups::RewardChoicesAllowedOnScreen() const {
    // The start-up sits on the boot scene until the first navigation; the home screen shows
    // pending choices itself.
    const ScreenManager* screens = Managers::Screen();
    // Without a screen manager the answer is no.
    return screens && screens->CurrentScreen() != TScreen::Start &&
           screens->CurrentScreen() != TScreen::Intro;
}

bool ItemPopups::PopupIsOpen() const {
    const PopupManager* popups = Managers::Popup();
    return popups && popups->popupIsOpen();
}

bool ItemPopups::ShowRewardChoice(std::shared_ptr<ServiceRewardChoiceData> choice) {
    PopupManager* popups = Managers::Popup();
    if (!popups) {
        SLog::Default::Error("No popup manager to show the reward choice");
        return false;
    }
    RewardChoicePopup* popup = popups->Load<RewardChoicePopup>();
    if (!popup) return false;
    popup->Init(std::move(choice));
    popup->Show();
    return true;
}

bool ItemPopups::ShowReward(std::shared_ptr<ServiceRewardData> reward, const std::string& sound,
                            const std::string& title, std::function<void()> onHide) {
    PopupManager* popups = Managers::Popup();
    if (!popups) {
        SLog::Default::Error("No popup manager to show the rewards");
        return false;
    }
    RewardPopup* popup = popups->Load<RewardPopup>();
    if (!popup) return false;
    popup->Init(std::move(reward), nullptr, true, sound, title, true, true);
    if (onHide) {
        // The popup's hook passes the popup itself, so the plain callback is wrapped; it is set
        // before Show.
        popup->setOnHide([onHide = std::move(onHide)](Popup&) { onHide(); });
    }
    popup->Show();
    return true;
}
