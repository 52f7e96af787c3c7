/*
 * Builds the settings popup's template in code and, on each Init, sets its localised title and
 * battle flag.
 */
#include "ui/HomePopups.h"

#include "core/LocalizationUtil.h"
#include "engine/Templates.h"
#include "ui/DialogParts.h"

namespace {

template <class T>
void RegisterTitled(const char* name) {
    if (engine::Templates::IsRegistered(T::kTemplate)) return;
    engine::Templates::Register(T::kTemplate, [name](engine::GameObject& root) {
        auto& popup = root.AddComponent<T>();
        // The builder keeps the name as a bare pointer, so it must outlive the registration; a
        // string literal does.
        popup.Title = &dialogparts::Text(root, "Title", name);
        dialogparts::Button(root, "CloseButton", {3.5f, 2.5f, 0}, popup, [&popup] { popup.Hide(); });
    });
}

}  // namespace

OptionsPopup& OptionsPopup::Init(bool battleOptions) {
    Popup::Init();
    battleOptions_ = battleOptions;
    // Replaces the fixed text from the template.
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Settings"));
    return *this;
}

void OptionsPopup::RegisterTemplate() {
    RegisterTitled<OptionsPopup>("Settings");
}
