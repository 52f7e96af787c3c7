// The built-in templates of the mailbox: the popup with its list and details, one list entry and
// one reward cell.
#include <string>

#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiPressFeedback.h"
#include "engine/SlicedArt.h"
#include "rewards/EventReward.h"
#include "rewards/MailboxItemView.h"
#include "rewards/MailboxPopup.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// An entry plus the list's 0.1 spacing takes 1.0, so six entries need 6 x 0.9 + 5 x 0.1 = 5.9 and
// fit the 6.0 view; a seventh has to be scrolled to.
constexpr engine::Vector2 kEntrySize{4.6f, 0.9f};
constexpr engine::Vector2 kCellSize{1.6f, 1.6f};
constexpr engine::Vector2 kButtonSize{2.2f, 0.8f};
constexpr float kDetailsWidth = 6.4f;
// The two columns use 4.6 + 6.4 = 11.0 of the 12.8 width, which leaves 1.8 for the gap and the
// margins. Widening a column means checking this sum.
constexpr engine::Vector2 kPanelSize{12.8f, 8.4f};
// Types 0 to 3 get a built-in icon; raising this needs a matching mail_icon sprite for each added
// type.
constexpr int kBuiltInIconTypes = 4;

// Builds one list entry. The mail's own content is missing here: the texts start empty and the
// icon unloaded until Populate fills them.
void BuildEntry(GameObject& root) {
    auto& view = root.AddComponent<MailboxItemView>();
    // The view is both the listener's owner and the object captured by reference, so the listener
    // does not outlive what it points to.
    Tappable(root, kEntrySize).onClick.AddListener(view, [&view](engine::Vector2) { view.OnTap(); });
    GameObject& normal = Child("NormalFrame", root);
    engine::Sliced(normal.AddComponent<engine::SpriteView>("mail_entry_frame")).SetSize(kEntrySize);
    GameObject& selected = Child("SelectedFrame", root);
    selected.AddComponent<engine::SpriteView>("mail_entry_selected").SetSize(kEntrySize);
    // A new entry starts unselected. MailboxItemView reads its selection from this frame, so
    // leaving it active would report every new entry as selected.
    selected.SetActive(false);
    view.NormalFrame = &normal;
    view.SelectedFrame = &selected;
    view.IconAsset = &Child("Icon", root, {-1.9f, 0, 0}).AddComponent<AssetPrefab>();
    view.SubjectText = &Text(root, "SubjectText", {}, {0.4f, 0.18f, 0});
    view.TimeText = &Text(root, "TimeText", {}, {0.4f, -0.22f, 0});
    // The time is drawn at 0.7 of the label's starting size, which sets it apart from the subject
    // above it.
    view.TimeText->SetFontSize(view.TimeText->fontSize() * 0.7f);
}

// Builds an empty reward cell; MailboxPopup::ShowRewards makes one per reward entry and has
// EventReward fill in the icon and text.
void BuildRewardCell(GameObject& root) {
    engine::Sliced(root.AddComponent<engine::SpriteView>("mail_reward_frame")).SetSize(kCellSize);
    auto& cell = root.AddComponent<EventReward>();
    cell.Icon = &Child("Icon", root, {0, 0.2f, 0}).AddComponent<engine::SpriteView>();
    cell.Text = &Text(root, "Text", {}, {0, -0.55f, 0});
    cell.Text->SetFontSize(cell.Text->fontSize() * 0.6f);
    cell.TapFeedback = &root.AddComponent<engine::PressFeedback>();
    // Press feedback starts disabled, since this template gives the cell no tap of its own.
    cell.TapFeedback->SetEnabled(false);
}

// The tap area sits on the returned object itself, because OnCreated looks for the Button there
// and not among the children. The buttons share one height and differ in x alone.
GameObject& ActionButton(GameObject& parent, const char* name, const char* label, float x) {
    GameObject& object = Child(name, parent, {x, -2.8f, 0});
    engine::Sliced(object.AddComponent<engine::SpriteView>("button_frame")).SetSize(kButtonSize);
    Tappable(object, kButtonSize);
    Text(object, "Label", LocalizationUtil::LocalizeUI(label));
    return object;
}

// Builds the parts from the outside in and stores each in the popup's fields. The fields must be
// set before the closing OnCreated call, which reads them to attach the listeners.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<MailboxPopup>();
    engine::Sliced(Child("Panel", root, {0, 0, 0.5f}).AddComponent<engine::SpriteView>("popup_frame"))
        .SetSize(kPanelSize);
    Text(root, "Title", LocalizationUtil::LocalizeUI("Mailbox"), {0, 3.4f, 0});
    GameObject& close = Child("CloseButton", root, {5.9f, 3.6f, -0.01f});
    close.AddComponent<engine::SpriteView>("button_close").SetSize({0.8f, 0.8f});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });

    GameObject& empty = Child("NoItemsMessage", root, {0, 0, 0});
    empty.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Your mailbox is empty"));
    popup.NoItemsMessage = &empty;

    // The list on the left.
    GameObject& scrollerObject = Child("ItemsScroller", root, {-3.4f, 0, 0});
    auto& scroller = scrollerObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    scroller.SetSize({kEntrySize.x, 6.0f});
    scroller.SetVisibleLength(6.0f);
    GameObject& itemsObject = Child("Items", scrollerObject);
    auto& items = itemsObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    items.SetSize({kEntrySize.x, 6.0f});
    items.spacing = 0.1f;
    // Items is the object that moves inside the scroll area, and the same object carries both the
    // layout container and the list that fills it.
    scroller.SetContent(&itemsObject);
    auto& list = itemsObject.AddComponent<MailList>();
    list.Container = &items;
    list.Scroller = &scroller;
    // The entry template is looked up when the list makes an entry, not while the popup is being
    // built.
    list.factory = [](GameObject& parent) {
        return engine::Templates::Instantiate(MailboxPopup::kItemTemplate, &parent);
    };
    // Wiring comes after the container, scroller and factory are set, as it joins the list to that
    // container.
    list.Wire();
    popup.ItemsScroller = &scroller;
    popup._items = &list;

    // The details on the right.
    GameObject& detailsObject = Child("MessageContents", root, {2.6f, 0.2f, 0});
    auto& details = detailsObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    // The three rows added below are 2.4, 0.5 and 1.6 high. With two gaps of 0.2 that makes 4.9,
    // which fits in 5.2.
    details.SetSize({kDetailsWidth, 5.2f});
    details.spacing = 0.2f;
    popup._messageContents = &details;

    GameObject& messageObject = Child("MessageScroller", detailsObject);
    auto& message = messageObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    message.SetSize({kDetailsWidth, 2.4f});
    message.SetVisibleLength(2.4f);
    popup.MessageScroller = &message;
    popup._messageText = &Text(messageObject, "MessageText");
    details.AddFixedSize(messageObject, message.size());

    GameObject& urlRoot = Child("UrlDisplayRoot", detailsObject);
    GameObject& urlObject = Child("UrlText", urlRoot);
    popup._urlText = &urlObject.AddComponent<engine::Label>();
    // The tap area must be on the label's own object, because OnCreated searches that object for
    // the Button. Hiding UrlDisplayRoot takes the text and its tap away together.
    Tappable(urlObject, {kDetailsWidth, 0.5f});
    popup._urlDisplayRoot = &urlRoot;
    details.AddFixedSize(urlRoot, {kDetailsWidth, 0.5f});

    GameObject& rewardsObject = Child("RewardsScroller", detailsObject);
    auto& rewards = rewardsObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    rewards.SetSize({kDetailsWidth, kCellSize.y});
    // Three cells need 3 x 1.6 + 2 x 0.1 = 5.0 and fit in 6.4; four need 6.7, so the row has to
    // scroll.
    rewards.SetVisibleLength(kDetailsWidth);
    GameObject& cellsObject = Child("RewardsContainer", rewardsObject);
    auto& cells = cellsObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    cells.SetSize({kDetailsWidth, kCellSize.y});
    cells.spacing = 0.1f;
    rewards.SetContent(&cellsObject);
    popup.RewardsScroller = &rewards;
    popup.RewardsContainer = &cells;
    details.AddFixedSize(rewardsObject, rewards.size());

    // Claim sits in the middle and overlaps the places of the other two: its centre is 1.3 from
    // theirs and the buttons are 2.2 wide. That works because ShowDetails never shows it together
    // with either of them.
    popup._claimButton = &ActionButton(detailsObject, "ClaimButton", "Claim", 0);
    // This "GO" is a starting label; ShowDetails replaces it with the text for the mail's own
    // link.
    popup._linkButton = &ActionButton(detailsObject, "LinkButton", "GO", -1.3f);
    popup._deleteButton = &ActionButton(detailsObject, "DeleteButton", "Delete", 1.3f);
    // This has to stay last: a part stored after it would get no listener.
    popup.OnCreated();
}

}  // namespace

void MailboxPopup::RegisterTemplate() {
    // The built-in icons of mails whose server names none, one per icon type.
    for (int type = 0; type < kBuiltInIconTypes; ++type) {
        const std::string name = "Prefabs/MailboxIcon" + std::to_string(type);
        const std::string sprite = "mail_icon_" + std::to_string(type);
        // An icon template already registered under this name is kept. For type 2 the name is
        // "Prefabs/MailboxIcon2" and the sprite "mail_icon_2".
        if (!engine::Templates::IsRegistered(name))
            engine::Templates::Register(name, [sprite](GameObject& root) {
                // The sprite name is captured by value, since the builder runs after the loop's
                // strings are gone.
                root.AddComponent<engine::SpriteView>(sprite).SetSize({0.7f, 0.7f});
            });
    }
    RegisterOnce(kItemTemplate, &BuildEntry);
    RegisterOnce(kRewardCellTemplate, &BuildRewardCell);
    RegisterOnce(kTemplate, &BuildPopup);
}
