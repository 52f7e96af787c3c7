/*
 * Promotes the Mega Quest pass through home buttons, reminder popups and a token badge, and routes
 * each purchase prompt to the store. The store is reached through functions handed to
 * MegaQuestOffers::Install; until then Pass returns null and offers do nothing. The widgets read
 * the quest from the achievement manager whenever they refresh or are tapped. Player preferences
 * remember the day the badge was dismissed and the quest a reminder was shown for, so that state
 * outlives the objects here.
 */
#include "campaign/MegaQuestAnnouncements.h"

#include <ctime>

#include "assets/AssetPrefab.h"
#include "battle/PostBattleSuggestionPopup.h"
#include "campaign/AchievementManager.h"
#include "campaign/QuestsPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "records/ServiceItemData.h"
#include "records/ServiceMegaQuestData.h"
#include "records/ServiceStoreItemData.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// A function-local static is built on first use, so Install works even if it is called while other
// globals are still being initialised.
MegaQuestOffers::Store& OfferStore() {
    static MegaQuestOffers::Store store;
    return store;
}

// Replaces the clock for LocalDayOfYear; while empty, the device's local time is used.
std::function<int()>& DayOfYear() {
    static std::function<int()> day;
    return day;
}

TokenBonus::BasicEventSender& TokenEventSender() {
    static TokenBonus::BasicEventSender sender;
    return sender;
}

// Null covers three cases: no manager, a quest that should not be shown, and no quest at all. The
// token badge does not go through this and reads MegaQuest directly.
const ServiceMegaQuestData* ShownMegaQuest() {
    const AchievementManager* quests = Managers::Achievement();
    return quests && quests->ShowMegaQuest() ? quests->MegaQuest() : nullptr;
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Passed through LocalizeUI where it is used, so this English text is also what the lookup
// receives.
constexpr const char* kPassDescription =
    "Unlocks the additional reward track for the current Mega Quest! Applies retroactively.";

}  // namespace

// --- The store's side ---

void MegaQuestOffers::Install(Store store) { OfferStore() = std::move(store); }

MegaQuestOffers::ItemPtr MegaQuestOffers::Pass() { return OfferStore().pass ? OfferStore().pass() : nullptr; }

// A null pass is ignored, so callers can hand over the result of Pass without checking it.
void MegaQuestOffers::Offer(const ItemPtr& pass, const StoreNavigationData& navigation, const std::string& description) {
    if (pass && OfferStore().offer) OfferStore().offer(pass, navigation, description);
}

// Only the pass is checked; the bundle is forwarded as given, and the home button calls this just
// when there is one.
void MegaQuestOffers::DoubleOffer(const ItemPtr& pass, const ItemPtr& bundle, const StoreNavigationData& navigation) {
    if (pass && OfferStore().doubleOffer) OfferStore().doubleOffer(pass, bundle, navigation);
}

// --- Home pass button ---

void HomeMegaQuestButton::SetLocalDayOfYear(std::function<int()> day) { DayOfYear() = std::move(day); }

int HomeMegaQuestButton::LocalDayOfYear() {
    if (DayOfYear()) return DayOfYear()();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_yday counts from 0, so 1 February is 31 and becomes 32. Starting at 1 keeps 0, the
    // preference's default, from matching a real day.
    return local.tm_yday + 1;
}

void HomeMegaQuestButton::OnEnable() {
    // Subscribes once per object, because OnDisable does not unsubscribe. If the manager is
    // missing now, the next enable tries again.
    if (AchievementManager* quests = Managers::Achievement(); quests && !_subscribed) {
        quests->OnMegaQuestsUpdated.AddListener(*this, [this] {
            // The listener stays attached while the button is hidden, so updates are skipped then
            // and the Refresh in OnEnable catches up.
            if (gameObject().activeInHierarchy()) Refresh();
        });
        _subscribed = true;
    }
    Refresh();
}

void HomeMegaQuestButton::OnDisable() {}

void HomeMegaQuestButton::Refresh() {
    const ServiceMegaQuestData* megaQuest = ShownMegaQuest();
    // An owned pass leaves nothing to sell, so the button and its badge both go.
    const bool shown = megaQuest && !megaQuest->PremiumPassActive;
    Show(_megaQuestButton, shown);
    if (!shown) {
        Show(_megaQuestNotification, false);
        return;
    }
    const ItemManager* items = Managers::Items();
    // Without an item id, item manager or asset the icons keep the picture they have.
    const auto points = items && megaQuest->QuestPointsItemId > 0 ? items->GetItem(megaQuest->QuestPointsItemId) : nullptr;
    for (const auto& icon : _megaQuestIcons)
        if (icon && points && points->AssetPrefab)
            icon->LoadAsset(points->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                            std::string(AssetPrefab::DefaultLoadingPath));
    const TimeManager* clock = Managers::GameTime();
    const long left = static_cast<long>(megaQuest->EndTime - (clock ? clock->seconds() : 0));
    const bool notified = engine::PlayerPrefs::GetInt(LAST_DAY_NOTIFIED_PLAYER_PREFS_KEY, 0) == LocalDayOfYear();
    // Both thresholds are compared with the time left, not the time elapsed: the badge shows below
    // the one or above the other, and is off in between. A dismissal stored under today's number
    // keeps it off until the day changes.
    Show(_megaQuestNotification, !notified && (left < LAST_THREE_DAYS || left > FIRST_THREE_DAYS));
}

void HomeMegaQuestButton::OnButtonClick() {
    const auto pass = MegaQuestOffers::Pass();
    // With no pass to offer the tap does nothing, and the badge stays up as well.
    if (!pass) return;
    const StoreNavigationData navigation{"mega_quest_home", "", -1};
    // A pass linked to a bundle is offered side by side with it; otherwise the pass goes alone,
    // with an empty description.
    if (auto bundle = pass->LinkedBundle())
        MegaQuestOffers::DoubleOffer(pass, bundle, navigation);
    else
        MegaQuestOffers::Offer(pass, navigation, {});
    // The day is stored only if the badge was showing, so a tap without a badge does not use up
    // today's notice.
    if (_megaQuestNotification && _megaQuestNotification->activeSelf()) {
        _megaQuestNotification->SetActive(false);
        engine::PlayerPrefs::SetInt(LAST_DAY_NOTIFIED_PLAYER_PREFS_KEY, LocalDayOfYear());
    }
}

// --- Home rewards button ---

void HomeMegaQuestRewardsButton::OnEnable() {
    // Same one-time subscription as the pass button: hidden updates are dropped and enabling
    // refreshes.
    if (AchievementManager* quests = Managers::Achievement(); quests && !_subscribed) {
        quests->OnMegaQuestsUpdated.AddListener(*this, [this] {
            if (gameObject().activeInHierarchy()) Refresh();
        });
        _subscribed = true;
    }
    Refresh();
}

void HomeMegaQuestRewardsButton::OnDisable() {}

void HomeMegaQuestRewardsButton::Refresh() {
    const AchievementManager* quests = Managers::Achievement();
    // Unlike the pass button, this one stays after the pass is bought, since rewards can still be
    // claimed.
    Show(_megaQuestButton, quests && quests->ShowMegaQuest());
    Show(_notificationIcon, quests && quests->MegaQuestMilestoneClaimable());
}

void HomeMegaQuestRewardsButton::OnButtonClick() {
    if (AchievementManager* quests = Managers::Achievement())
        quests->ShowQuestsPopupOnTab(static_cast<int>(QuestsPopup::QuestTab::Rewards));
}

// --- Reminders ---

MegaQuestReminderPopup& MegaQuestReminderPopup::InitProgressCompleteReminder(const ServiceMegaQuestData& megaQuest) {
    Popup::Init();
    if (_message)
        _message->SetText(LocalizationUtil::LocalizeMessage(
            "If you buy The Mega Quest Season Pass now, you will get all of the rewards you already unlocked as well "
            "as any more you win while the event is live!",
            "MEGA_QUEST_PROGRESS_COMPLETE_REMINDER_MESSAGE"));
    // Stores the quest's id rather than a flag, so a later quest with another id can be told
    // apart. It is written while the popup is being prepared, whether or not the player goes on to
    // buy.
    engine::PlayerPrefs::SetInt(PROGRESS_REMINDED_PLAYER_PREFS_KEY, megaQuest.Id);
    return *this;
}

MegaQuestReminderPopup& MegaQuestReminderPopup::InitDaysLeftReminder(const ServiceMegaQuestData& megaQuest) {
    Popup::Init();
    if (_message)
        _message->SetText(LocalizationUtil::LocalizeMessage(
            "If you buy the Mega Quest Season Pass today, you will get all the rewards on the top track. No need to "
            "rewin them! The event is over in 3 days! So better get on it now!",
            "MEGA_QUEST_DAYS_LEFT_REMINDER_MESSAGE"));
    // Kept under its own key, so the two reminders do not cancel each other.
    engine::PlayerPrefs::SetInt(DAYS_LEFT_REMINDED_PLAYER_PREFS_KEY, megaQuest.Id);
    return *this;
}

// Closes the reminder before the offer is raised. If no pass is available the popup still closes
// and nothing follows.
void MegaQuestReminderPopup::BuyPass() {
    Hide();
    MegaQuestOffers::Offer(MegaQuestOffers::Pass(), {"mega_quest_reminder_popup", "", -1}, {});
}

// Does not check whether the reminder is due or the pass is owned; that is left to the caller.
// Null means there was no popup manager or the popup did not load.
MegaQuestReminderPopup* MegaQuestReminderPopup::ShowProgressComplete(const ServiceMegaQuestData& megaQuest) {
    PopupManager* popups = Managers::Popup();
    if (!popups) return nullptr;
    // The popup is built from a template, which has to be registered before Load asks for it.
    RegisterTemplate();
    auto* popup = popups->Load<MegaQuestReminderPopup>();
    if (popup) popup->InitProgressCompleteReminder(megaQuest).Show();
    return popup;
}

MegaQuestReminderPopup* MegaQuestReminderPopup::ShowDaysLeftIfDue() {
    const ServiceMegaQuestData* megaQuest = ShownMegaQuest();
    // These checks come before the popup is loaded, since preparing it already records the quest
    // as reminded.
    if (!megaQuest || megaQuest->PremiumPassActive || !megaQuest->ShouldRemindDaysLeft()) return nullptr;
    PopupManager* popups = Managers::Popup();
    if (!popups) return nullptr;
    RegisterTemplate();
    auto* popup = popups->Load<MegaQuestReminderPopup>();
    if (popup) popup->InitDaysLeftReminder(*megaQuest).Show();
    return popup;
}

// --- Token boost badge ---

void TokenBonus::SetBasicEventSender(BasicEventSender sender) { TokenEventSender() = std::move(sender); }

// The colour is chosen on enable alone, so a pass bought while the badge is visible shows here at
// the next enable. No quest counts as no pass.
void TokenBonus::OnEnable() {
    const AchievementManager* quests = Managers::Achievement();
    const ServiceMegaQuestData* megaQuest = quests ? quests->MegaQuest() : nullptr;
    const engine::Color color = megaQuest && megaQuest->PremiumPassActive ? engine::Color::white() : _deactivatedColor;
    if (_sprite) _sprite->SetColor(color);
    if (_text) _text->SetColor(color);
}

void TokenBonus::OnTap() {
    const AchievementManager* quests = Managers::Achievement();
    const ServiceMegaQuestData* megaQuest = quests ? quests->MegaQuest() : nullptr;
    PopupManager* popups = Managers::Popup();
    if (!megaQuest || !popups) return;
    // Owners get a plain explanation of the boost; everyone else gets a suggestion that leads to
    // the pass offer.
    if (megaQuest->PremiumPassActive) {
        popups->Message(LocalizationUtil::LocalizeUI("Hero Token Boost") + "\n\n" +
                        LocalizationUtil::LocalizeUI("Increases chance of Hero Tokens gains from Arena mode. You got "
                                                     "it by purchasing the Mega Quest Pass."));
        return;
    }
    PostBattleSuggestionPopup::RegisterTemplate();
    auto* suggestion = popups->Load<PostBattleSuggestionPopup>();
    if (!suggestion) return;
    suggestion->Init(PostBattleSuggestionPopup::HeroTokenBoost, false);
    // The handler captures nothing and fetches the pass when the player accepts, so it does not
    // depend on this badge still existing. The event is sent before the offer, and even if no pass
    // turns out to be available.
    suggestion->setOnAction([](PostBattleSuggestionPopup&) {
        if (TokenEventSender()) TokenEventSender()("mega_quest_info_msg");
        MegaQuestOffers::Offer(MegaQuestOffers::Pass(), {"mega_quest_milestone_header", "", -1},
                               LocalizationUtil::LocalizeUI(kPassDescription));
    });
    suggestion->Show();
}

// Builds the popup in code: a backdrop, a message and two buttons. The message starts empty
// because the two Init methods supply the text through _message, which is set here.
void MegaQuestReminderPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<MegaQuestReminderPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("mq_reminder_back")).SetSize({9.0f, 5.0f});
        engine::Label& message = templateparts::Text(root, "Message", {}, {0, 0.6f, 0});
        // Scaled from the label's own default, so the text ends up at 60% of the usual size.
        message.SetFontSize(message.fontSize() * 0.6f);
        popup._message = &message;
        engine::GameObject& buy = templateparts::Child("BuyPassButton", root, {1.6f, -1.7f, 0});
        engine::Sliced(buy.AddComponent<engine::SpriteView>("mq_pass_button")).SetSize({2.6f, 0.8f});
        templateparts::Text(buy, "Label", LocalizationUtil::LocalizeUI("Get Pass"));
        templateparts::Tappable(buy, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.BuyPass();
        });
        popup._buyPassButton = &buy;
        engine::GameObject& close = templateparts::Child("CloseButton", root, {-1.6f, -1.7f, 0});
        close.AddComponent<engine::SpriteView>("quests_button").SetSize({2.2f, 0.8f});
        templateparts::Text(close, "Label", LocalizationUtil::LocalizeUI("Close"));
        // Closing only hides the popup; the reminder was already recorded by Init.
        templateparts::Tappable(close, {2.2f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
