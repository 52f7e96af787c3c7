#include "cardviews/UpgradeCardPopup.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"

void UpgradeCardPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate,
                                [](engine::GameObject& root) { root.AddComponent<UpgradeCardPopup>(); });
}
