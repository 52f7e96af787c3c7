#include "heroes/HeroSquadBattlePopup.h"

#include "core/LocalizationUtil.h"
#include "engine/Templates.h"
#include "ui/DialogParts.h"

HeroSquadBattlePopup& HeroSquadBattlePopup::Init(const std::string& opponentName, int challengeLevel) {
    Popup::Init();
    challengeLevel_ = challengeLevel;
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Hero Squad"));
    if (OpponentNameText) OpponentNameText->SetText(opponentName);
    if (LevelText) LevelText->SetText(std::to_string(challengeLevel));
    return *this;
}

void HeroSquadBattlePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        HeroSquadBattlePopup& popup = root.AddComponent<HeroSquadBattlePopup>();
        popup.Title = &dialogparts::Text(root, "Title");
        popup.OpponentNameText = &dialogparts::Text(root, "OpponentName");
        popup.LevelText = &dialogparts::Text(root, "Level");
        dialogparts::Button(root, "CloseButton", {3.5f, 2.5f, 0}, popup, [&popup] { popup.Hide(); });
    });
}
