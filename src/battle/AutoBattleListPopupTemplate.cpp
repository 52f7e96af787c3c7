// The built-in template of the auto-battle list popup: its frame with the title, the rows, the
// confirm and unlock buttons, and the close button.
#include "battle/AutoBattleList.h"
#include "battle/AutoBattleListPopup.h"
#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;

namespace {

// The first row stands at 2.4 and each further one 1.8 lower, so three rows come to 2.4, 0.6 and
// -1.2, above the buttons at -3.5.
constexpr float kRowPitch = 1.8f;
constexpr float kFirstRowY = 2.4f;

engine::Button& LabelledButton(GameObject& parent, const char* name, engine::Vector3 at, const char* label,
                               engine::Vector2 size) {
    GameObject& object = Child(name, parent, at);
    engine::Sliced(object.AddComponent<engine::SpriteView>("button_green")).SetSize(size);
    templateparts::Text(object, "Label", Quobbly::Utils::LocalizationUtil::LocalizeUI(label));
    return templateparts::Tappable(object, size);
}

// The popup component is added first, so that each part built afterwards can be stored in its
// handles; the frame holds the other parts, so hiding it hides them together.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<AutoBattleListPopup>();
    GameObject& frame = Child("Frame", root);
    engine::Sliced(frame.AddComponent<engine::SpriteView>("popup_frame")).SetSize({12.0f, 8.4f});
    popup.Frame = &frame;
    templateparts::Text(frame, "Title", Quobbly::Utils::LocalizationUtil::LocalizeUI("Auto Battle"),
                        {0, 3.7f, 0});
    popup.List = &Child("List", frame).AddComponent<AutoBattleList>();
    popup.ConfirmButton = &LabelledButton(frame, "ConfirmButton", {0, -3.5f, 0}, "Battle", {2.6f, 0.8f});
    // Both buttons take the same place and size, which works because only one of them is shown at
    // a time.
    engine::Button& unlock = LabelledButton(frame, "UnlockButton", {0, -3.5f, 0}, "Unlock", {2.6f, 0.8f});
    popup.UnlockButton = &unlock;
    popup.UnlockTexts.push_back(&templateparts::Text(unlock.gameObject(), "UnlockText", {}, {0, -0.6f, 0}));
    GameObject& close = Child("CloseButton", frame, {5.6f, 3.8f, 0});
    // The lambda keeps a plain reference to the popup. The close button sits below the popup's own
    // root object, so it does not outlive what it refers to.
    templateparts::Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.Hide();
    });
    templateparts::Text(close, "Label", "X");
}

}  // namespace

// Lays the rows out from the top down in the order Rows() gives them, so it has to run again
// whenever that list changes. Without rows it does nothing.
void AutoBattleListPopup::PlaceRows() {
    float y = kFirstRowY;
    for (AutoBattleEntry* row : Rows()) {
        row->gameObject().transform().SetLocalPosition({0, y, 0});
        y -= kRowPitch;
    }
}

void AutoBattleListPopup::RegisterTemplate() {
    AutoBattleEntry::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
