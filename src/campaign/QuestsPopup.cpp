#include "campaign/QuestsPopup.h"

#include "core/LocalizationUtil.h"
#include "ui/home/TemplateParts.h"

QuestsPopup& QuestsPopup::Init(QuestTab tab) {
    Popup::Init();
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Quests"));
    SelectTab(tab);
    return *this;
}

void QuestsPopup::SelectTab(QuestTab tab) {
    if (tab != QuestTab::Unset) _tab = tab;
    if (TabText) TabText->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI(TabName(_tab)));
}

const char* QuestsPopup::TabName(QuestTab tab) {
    switch (tab) {
        case QuestTab::Rewards:
            return "Rewards";
        case QuestTab::MegaQuests:
            return "Mega Quests";
        case QuestTab::Daily:
            return "Daily";
        case QuestTab::Gameplay:
            return "Gameplay";
        case QuestTab::All:
            return "All";
        case QuestTab::Unset:
            break;
    }
    return "";
}

void QuestsPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<QuestsPopup>();
        popup.Title = &templateparts::Text(root, "Title", {}, {0, 3, 0});
        popup.TabText = &templateparts::Text(root, "Tab", {}, {0, 2.3f, 0});
        engine::GameObject& close = engine::GameObject::Create("CloseButton", &root);
        close.transform().SetLocalPosition({0, -3, 0});
        templateparts::Tappable(close, {2.5f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
