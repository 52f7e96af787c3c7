#include "ui/PlayerProfilePopup.h"

#include <string>

#include "core/Managers.h"
#include "engine/Templates.h"
#include "state/PlayerManager.h"
#include "ui/DialogParts.h"

PlayerProfilePopup& PlayerProfilePopup::Init(int userId) {
    Popup::Init();
    UserID = userId;
    const PlayerManager* player = Managers::Player();
    if (userId == 0 && player) {
        if (NameText) NameText->SetText(player->PlayerName());
        if (LevelText) LevelText->SetText(std::to_string(player->Level()));
    } else {
        if (NameText) NameText->SetText(std::to_string(userId));
        if (LevelText) LevelText->SetText({});
    }
    return *this;
}

void PlayerProfilePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        PlayerProfilePopup& popup = root.AddComponent<PlayerProfilePopup>();
        popup.NameText = &dialogparts::Text(root, "NameText");
        popup.LevelText = &dialogparts::Text(root, "LevelText");
        dialogparts::Button(root, "CloseButton", {2.5f, 2.0f, 0}, popup, [&popup] { popup.Hide(); });
    });
}
