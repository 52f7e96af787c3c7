#include "collection/CardArchivePopup.h"

#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/DialogParts.h"

CardArchivePopup& CardArchivePopup::Init(Tab tab) {
    Popup::Init();
    _initialTab = _currentTab = tab;
    return *this;
}

void CardArchivePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<CardArchivePopup>();
        popup._text = &dialogparts::Text(root, "Text");
    });
}
