#include "campaign/QuestsPopup.h"

#include <string>
#include <vector>

#include "campaign/AchievementManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "records/ServiceAchievementData.h"
#include "ui/home/TemplateParts.h"

QuestsPopup& QuestsPopup::Init(QuestTab tab) {
    Popup::Init();
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Quests"));
    SelectTab(tab);
    highlighted_ = -1;
    if (!List) return *this;
    for (engine::GameObject* child : List->Children()) engine::Destroy(child);
    float y = 0;
    if (const AchievementManager* quests = Managers::Achievement()) {
        for (const auto& quest : quests->Achievements()) {
            if (!quest) continue;
            templateparts::Text(*List, quest->Name.c_str(), quest->Name, {0, y, 0});
            y -= 0.5f;
        }
    }
    return *this;
}

void QuestsPopup::HighlightQuest(int questID) {
    highlighted_ = questID;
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
        popup.List = &engine::GameObject::Create("List", &root);
        popup.List->transform().SetLocalPosition({0, 1.5f, 0});
        engine::GameObject& close = engine::GameObject::Create("CloseButton", &root);
        close.transform().SetLocalPosition({0, -3, 0});
        templateparts::Tappable(close, {2.5f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
