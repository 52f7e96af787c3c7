#pragma once
// What points the player to the mega quest outside the quests popup: the home screen's pass
// button (with its once-a-day dot near the season's start and end) and rewards button, the two
// reminders that sell the pass, and the arena token-boost badge. The store's offers they open are
// the store's; the composition root installs them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class ServiceMegaQuestData;
class ServiceStoreItemData;

namespace engine {
class SpriteView;
}

// The store's side: the pass, and the two offer popups it is sold in.
class MegaQuestOffers {
  public:
    using ItemPtr = std::shared_ptr<ServiceStoreItemData>;
    struct Store {
        std::function<ItemPtr()> pass;
        // The bundle offer popup: the pass alone, with a description (may be empty).
        std::function<void(const ItemPtr&, const StoreNavigationData&, const std::string&)> offer;
        // The double offer popup: the pass and its linked bundle.
        std::function<void(const ItemPtr&, const ItemPtr&, const StoreNavigationData&)> doubleOffer;
    };
    static void Install(Store store);
    static ItemPtr Pass();
    static void Offer(const ItemPtr& pass, const StoreNavigationData& navigation, const std::string& description);
    static void DoubleOffer(const ItemPtr& pass, const ItemPtr& bundle, const StoreNavigationData& navigation);
};

class AssetPrefab;

class HomeMegaQuestButton : public engine::Component {
  public:
    static constexpr const char* LAST_DAY_NOTIFIED_PLAYER_PREFS_KEY = "mega_quest_last_day_notified";
    static constexpr long FIRST_THREE_DAYS = 3369600;
    static constexpr long LAST_THREE_DAYS = 259200;

    engine::Handle<engine::GameObject> _megaQuestButton;
    engine::Handle<engine::GameObject> _megaQuestNotification;
    // Asset slots: each loads the points item's object template.
    std::vector<engine::Handle<AssetPrefab>> _megaQuestIcons;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnButtonClick();

    // Today's day of the year (1-366) on the device's local date; tests set their own.
    static void SetLocalDayOfYear(std::function<int()> day);
    static int LocalDayOfYear();

  private:
    bool _subscribed = false;
};

class HomeMegaQuestRewardsButton : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _megaQuestButton;
    engine::Handle<engine::GameObject> _notificationIcon;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnButtonClick();

  private:
    bool _subscribed = false;
};

class MegaQuestReminderPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MegaQuestReminderPopup";
    static constexpr const char* PROGRESS_REMINDED_PLAYER_PREFS_KEY = "mega_quest_progress_complete_reminded";
    static constexpr const char* DAYS_LEFT_REMINDED_PLAYER_PREFS_KEY = "mega_quest_days_left_reminded";

    engine::Handle<engine::GameObject> _buyPassButton;
    engine::Handle<engine::Label> _message;

    using Popup::Init;
    MegaQuestReminderPopup& InitProgressCompleteReminder(const ServiceMegaQuestData& megaQuest);
    MegaQuestReminderPopup& InitDaysLeftReminder(const ServiceMegaQuestData& megaQuest);
    void BuyPass();

    // Loads, initialises and shows a reminder; none without a popup manager.
    static MegaQuestReminderPopup* ShowProgressComplete(const ServiceMegaQuestData& megaQuest);
    // The shop's reminder: when the mega quest shows, its pass is not held and the season's event
    // is near its end, once per mega quest.
    static MegaQuestReminderPopup* ShowDaysLeftIfDue();
    static void RegisterTemplate();
};

class TokenBonus : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> _sprite;
    engine::Handle<engine::Label> _text;
    engine::Color _deactivatedColor{0.45f, 0.45f, 0.45f, 1};

    void OnEnable() override;
    void OnTap();
    // Sends the pass suggestion's "mega_quest_info_msg"; installed by the composition root.
    using BasicEventSender = std::function<void(const std::string&)>;
    static void SetBasicEventSender(BasicEventSender sender);
};
