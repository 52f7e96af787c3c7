/*
 * Builds and fills the adventure popup: a title, a close button and a column of text lines.
 * Registering the template sets up how the root is laid out, and Frame stores the new list object
 * in the popup's own handle. Init relies on that handle later, when it replaces the column with a
 * heading followed by the previous adventures.
 */
#include "campaign/AchievementManager.h"
#include "campaign/AdventurePopup.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "records/ServiceAchievementData.h"
#include "ui/PopupManager.h"

namespace {

// Existing entries go first, so filling the list again replaces the old lines instead of adding to
// them. Entries run downwards from the list's origin in steps of 0.5: three lines stand at y 0,
// -0.5 and -1.
void Lines(engine::GameObject& list, const std::vector<std::string>& lines) {
    for (engine::GameObject* child : list.Children()) engine::Destroy(child);
    float y = 0;
    for (const std::string& line : lines) {
        engine::GameObject& entry = engine::GameObject::Create(line, &list);
        entry.transform().SetLocalPosition({0, y, 0});
        entry.AddComponent<engine::Label>().SetText(line);
        y -= 0.5f;
    }
}

// The list handle is taken by reference because it is an output: the caller passes the popup's own
// member, and Init can write lines only once it is set here.
void Frame(engine::GameObject& root, Popup& popup, engine::Handle<engine::GameObject>& list, const char* title) {
    engine::GameObject& titleObject = engine::GameObject::Create("Title", &root);
    titleObject.transform().SetLocalPosition({0, 2.5f, 0});
    titleObject.AddComponent<engine::Label>().SetText(title);
    list = &engine::GameObject::Create("List", &root);
    list->transform().SetLocalPosition({0, 1.5f, 0});
    engine::GameObject& close = engine::GameObject::Create("CloseButton", &root);
    close.transform().SetLocalPosition({3.5f, 2.5f, 0});
    close.AddComponent<engine::Button>().onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

AdventurePopup& AdventurePopup::Init(const std::vector<std::string>& previousAdventures) {
    Popup::Init();
    std::vector<std::string> lines{"Adventure"};
    lines.insert(lines.end(), previousAdventures.begin(), previousAdventures.end());
    // With no previous adventures the heading is the only line; a popup whose List was never set
    // is left without text.
    if (List) Lines(*List, lines);
    return *this;
}

void AdventurePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<AdventurePopup>();
        Frame(root, popup, popup.List, "Adventures");
    });
}
