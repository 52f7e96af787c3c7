/*
 * Shows a card's fragment sources as buttons and acts on the one tapped. Init copies the sources,
 * fills a button for each one it can handle and notes in _buttonSources which source that button
 * stands for. The tap handler set up by RegisterTemplate reads this note and passes the source
 * index on to OnAction, which opens the matching screen or popup. Button and source indices can
 * differ, so they must not be mixed up. Events and store items are looked up by id again at the
 * tap and not kept from Init.
 */
#include "events/FragmentCallToActionPopup.h"

#include <string>

#include "assets/SpriteManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Task.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "events/LTEManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "store/SlotMachinePopup.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/ShopPopup.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr int kButtons = 4;

// Null when there is no events manager; a null from GetEvent is passed on too, so callers have one
// check for both.
std::shared_ptr<ServiceEventData> FindEvent(int eventID) {
    const LTEManager* events = Managers::Events();
    return events ? events->GetEvent(eventID) : nullptr;
}

std::shared_ptr<ServiceStoreItemData> FindStoreItem(int itemID) {
    const StoreManager* store = Managers::Store();
    return store ? store->GetStoreItemByID(itemID) : nullptr;
}

// Each part is optional: a missing label, picture or sprite manager leaves just that part as it
// was. The sprite load is started and not waited for, so the text can be in place before the
// picture.
void FillButton(engine::GameObject& button, const std::string& text, const SpriteData& sprite) {
    if (engine::GameObject* label = button.Find("Text"))
        if (auto* view = label->GetComponent<engine::Label>()) view->SetText(text);
    engine::GameObject* picture = button.Find("Sprite");
    auto* view = picture ? picture->GetComponent<engine::SpriteView>() : nullptr;
    if (SpriteManager* sprites = Managers::Sprite(); sprites && view)
        engine::Forget(sprites->LoadSprite(view, std::optional<SpriteData>(sprite)));
}

}  // namespace

// May run again on the same popup: the sources and the button notes are rebuilt from scratch,
// while a callback given to setOnAction is kept.
FragmentCallToActionPopup& FragmentCallToActionPopup::Init(const ServiceCardData& mythicCard, bool, bool ShowCancelButton) {
    Popup::Init();
    if (Fragment) Fragment->initialize(mythicCard.BaseCard());
    _whereToFind.clear();
    // Null entries are dropped here, which is what lets the loop below and OnAction dereference a
    // stored source unchecked.
    if (mythicCard.WhereToFind)
        for (const auto& source : *mythicCard.WhereToFind)
            if (source) _whereToFind.push_back(source);
    if (EmptyMessage) EmptyMessage->SetActive(_whereToFind.empty());
    // One entry per button, not per source; -1 marks a button whose tap does nothing.
    _buttonSources.assign(ActionButtons.size(), -1);
    const int buttons = static_cast<int>(ActionButtons.size());
    const int sources = static_cast<int>(_whereToFind.size());
    // source moves on with each pass, button only once it is settled. With four buttons and the
    // sources event, unhandled, store, the event takes button 0, the unhandled one leaves button 1
    // open, the store item takes button 1, and the notes end as 0, 2, -1, -1.
    for (int source = 0, button = 0; source < buttons && button < buttons; ++source) {
        engine::GameObject* object = ActionButtons[button].get();
        if (object) object->SetActive(source < sources);
        if (source >= sources || !object) {
            ++button;
            continue;
        }
        const ServiceCallToActionData& place = *_whereToFind[source];
        std::string text;
        SpriteData sprite;
        if (place.ActionType == ServiceCallToActionData::EVENT_TYPE) {
            const auto event = FindEvent(place.ActionId);
            if (!event) SLog::Default::Warn("FragmentCallToActionPopup: no event {0} for a fragment source", place.ActionId);
            text = event ? event->Name() : std::string();
            // Only a guild war has a picture of its own; other event types, and an event that was
            // not found, get the challenges one.
            sprite = event && event->Type == ServiceEventData::EVENT_TYPE_GUILD_WAR ? GuildWarSprite : ChallengesSprite;
        } else if (place.ActionType == ServiceCallToActionData::MYSTERY_BOX_TYPE) {
            text = LocalizationUtil::LocalizeUI("Mystery Box");
            sprite = MysteryBoxSprite;
        } else if (place.ActionType == ServiceCallToActionData::STORE_TYPE) {
            const auto item = FindStoreItem(place.ActionId);
            // An item that is unknown or has an empty name is labelled as the shop in general,
            // which is still where the tap leads.
            text = item && !item->Name.empty() ? item->Name : LocalizationUtil::LocalizeUI("Shop");
            sprite = ShopSprite;
        } else {
            // The next source fills this same button.
            SLog::Default::Warn(kUnhandledWarning);
            continue;
        }
        FillButton(*object, text, sprite);
        _buttonSources[button] = source;
        ++button;
    }
    if (CancelButton) CancelButton->SetActive(ShowCancelButton);
    return *this;
}

// Expects an index into the sources, not a button number. Anything out of range, such as the -1 of
// an unfilled button, ends here before the callback.
void FragmentCallToActionPopup::OnAction(int sourceIndex) {
    if (sourceIndex < 0 || sourceIndex >= static_cast<int>(_whereToFind.size())) return;
    // Called before the destination is looked up, so it fires even when the event, shop or slot
    // popup then turns out to be absent.
    if (_onAction) _onAction();
    const ServiceCallToActionData& place = *_whereToFind[sourceIndex];
    ScreenManager* screens = Managers::Screen();
    PopupManager* popups = Managers::Popup();
    if (place.ActionType == ServiceCallToActionData::EVENT_TYPE) {
        const auto event = FindEvent(place.ActionId);
        if (!event || !screens) return;
        auto params = std::make_shared<ScreenManager::ScreenParameters>();
        switch (event->Type) {
            case ServiceEventData::EVENT_TYPE_BRAWL:
                screens->NavigateTo(TScreen::PvP);
                break;
            // Already at home the navigation is refused: the home screen is told directly instead.
            case ServiceEventData::EVENT_TYPE_CHALLENGE:
                (*params)["SHOW_CHALLENGES"] = std::to_string(event->EventID);
                // The event id travels as text in the screen parameters but as an int in the
                // broadcast, so the two receiving ends read different types.
                if (screens->CurrentScreen() == TScreen::Home)
                    Messenger::Broadcast<int>("SHOW_CHALLENGES", event->EventID);
                else
                    screens->NavigateTo(TScreen::Home, params, false, false);
                break;
            case ServiceEventData::EVENT_TYPE_GUILD_WAR:
                (*params)["GO_TO_GUILD_WAR"] = "";
                if (screens->CurrentScreen() == TScreen::Home)
                    Messenger::Broadcast("GO_TO_GUILD_WAR");
                else
                    screens->NavigateTo(TScreen::Home, params, false, false);
                break;
            // Other event types have no destination: the tap has run the callback and changes no
            // screen.
            default:
                break;
        }
    } else if (place.ActionType == ServiceCallToActionData::STORE_TYPE) {
        const auto item = FindStoreItem(place.ActionId);
        // The first tab listed for the item wins; without an item or a tab it is the tab of value
        // 0.
        const ShopTab tab = item && !item->ShopTabs.empty() ? ServiceStoreItemData::GetShopTab(item->ShopTabs.front())
                                                            : static_cast<ShopTab>(0);
        ShopPopup* shop =
            popups ? popups->Shop(StoreNavigationData(kNavigationElement, "", -1), tab, false, nullptr, true) : nullptr;
        // Hide comes after the next popup is shown, so if the shop cannot be had this popup stays
        // open. The mystery box branch keeps the same order.
        if (!shop) return;
        shop->Show();
        Hide();
    } else if (place.ActionType == ServiceCallToActionData::MYSTERY_BOX_TYPE) {
        SlotMachinePopup* slots = popups ? popups->Load<SlotMachinePopup>() : nullptr;
        if (!slots) return;
        slots->Init();
        slots->Show();
        Hide();
    }
}

// The handlers are attached once, when the popup is built. Init can then run any number of times
// and only changes which source a button stands for.
void FragmentCallToActionPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<FragmentCallToActionPopup>();
        popup.Stackable = true;
        engine::Sliced(Child("Panel", root, {0, 0, 1}).AddComponent<engine::SpriteView>("dialog_blue"))
            .SetSize({8.0f, 7.4f});
        Text(root, "Title", LocalizationUtil::LocalizeUI("Find Fragments"), {0, 3.2f, 0}).SetFontSize(3.4f);
        GameObject& fragment = Child("Fragment", root, {0, 2.0f, 0});
        auto& icon = fragment.AddComponent<CardFragment>();
        icon.Picture = &Child("Picture", fragment).AddComponent<engine::SpriteView>("icon_fragment");
        icon.Picture->SetSize({1.2f, 1.2f});
        popup.Fragment = &icon;
        GameObject& empty = Child("EmptyMessage", root, {0, 0, 0});
        Text(empty, "Text", LocalizationUtil::LocalizeUI("No way to find fragments right now."));
        popup.EmptyMessage = &empty;
        for (int i = 0; i < kButtons; ++i) {
            // The rows sit at y 0.6, -0.3, -1.2 and -2.1, which leaves 0.1 between buttons 0.8
            // high. A fifth row would fall on -3.0, exactly where the cancel button is.
            GameObject& button = Child(("ActionButton" + std::to_string(i)).c_str(), root, {0, 0.6f - 0.9f * i, 0});
            engine::Sliced(button.AddComponent<engine::SpriteView>("btn_blue")).SetSize({5.0f, 0.8f});
            // FillButton finds this child and the next by the names "Sprite" and "Text", so a
            // rename has to be made in both places.
            Child("Sprite", button, {-2.0f, 0, -0.01f}).AddComponent<engine::SpriteView>().SetSize({0.6f, 0.6f});
            Text(button, "Text", {}, {0.3f, 0, -0.01f});
            Tappable(button, {5.0f, 0.8f}).onClick.AddListener(popup, [&popup, i](engine::Vector2) {
                // Read at the time of the tap, because the notes are still empty when the button
                // is built and change with each Init. i is captured by copy, as the loop is long
                // over by then.
                const auto& sources = popup.ButtonSources();
                if (i < static_cast<int>(sources.size()) && sources[i] >= 0) popup.OnAction(sources[i]);
            });
            // Until a source fills it, a button stays hidden.
            button.SetActive(false);
            // Added in loop order, so a button's place in ActionButtons equals the i its handler
            // holds; the lookup in ButtonSources relies on that.
            popup.ActionButtons.emplace_back(&button);
        }
        GameObject& cancel = Child("CancelButton", root, {0, -3.0f, -0.1f});
        engine::Sliced(cancel.AddComponent<engine::SpriteView>("btn_red")).SetSize({2.4f, 0.8f});
        Text(cancel, "Label", LocalizationUtil::LocalizeUI("Cancel"), {0, 0, -0.01f});
        Tappable(cancel, {2.4f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        popup.CancelButton = &cancel;
    });
}
