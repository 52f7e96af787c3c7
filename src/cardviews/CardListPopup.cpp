#include "cardviews/CardListPopup.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "records/Card.h"
#include "state/CardManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

namespace {
constexpr engine::Vector2 kEntrySize{5.0f, 0.5f};
}  // namespace

CardListPopup& CardListPopup::Init(const std::vector<CardListEntry>& cards) {
    Popup::Init();
    cards_.clear();
    if (TabText) TabText->SetText(LocalizationUtil::LocalizeUI(kTabName));
    if (!Container) return *this;
    for (GameObject* child : Container->gameObject().Children()) engine::Destroy(child);
    Container->Clear();
    const CardManager* catalogue = Managers::Card();
    for (const CardListEntry& entry : cards) {
        const auto card = catalogue ? catalogue->GetCardByID(entry.CardID) : nullptr;
        if (!card) continue;
        cards_.push_back(entry);
        GameObject& row =
            GameObject::Create("Card " + std::to_string(entry.CardID), &Container->gameObject());
        row.AddComponent<engine::Label>(card->Name() + " (" + card->RarityDescription() + ")");
        Container->AddFixedSize(row, kEntrySize);
    }
    Container->Refresh();
    if (Scroller) {
        Scroller->SetContentLength(Container->innerHeight());
        Scroller->ScrollToStart(false);
    }
    return *this;
}

namespace {

void BuildPopup(GameObject& root) {
    using templateparts::Tappable;
    using templateparts::Text;
    auto& popup = root.AddComponent<CardListPopup>();
    popup.TabText = &Text(root, "Tab", {}, {0, 3.0f, 0});
    GameObject& close = GameObject::Create("CloseButton", &root);
    close.transform().SetLocalPosition({3.2f, 3.0f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");
    GameObject& scrollerObject = GameObject::Create("Scroller", &root);
    auto& scroller = scrollerObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    scroller.SetSize({kEntrySize.x, 5.0f});
    scroller.SetVisibleLength(5.0f);
    GameObject& listObject = GameObject::Create("Cards", &scrollerObject);
    auto& list = listObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    list.SetSize({kEntrySize.x, 5.0f});
    list.spacing = 0.05f;
    scroller.SetContent(&listObject);
    popup.Scroller = &scroller;
    popup.Container = &list;
}

}  // namespace

void CardListPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
