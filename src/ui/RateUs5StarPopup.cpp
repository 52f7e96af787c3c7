/*
 * Counts each opening of the rate prompt, swaps its star page for a forum or rate page, and
 * carries out the choice made there. Init shows the star page; two of its buttons start
 * SwitchToForum or SwitchToRate, which share SwitchTo, and the page reached has a button that
 * calls GoToForum or GoToRate. Both of those hide the popup and call StoreChoice before a web
 * page, a window or the review flow is opened. RegisterTemplate builds the objects and sets the
 * three page handles that Init and SwitchTo rely on.
 */
#include "ui/RateUs5StarPopup.h"

#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/TweenTo.h"
#include "platform/InAppReview.h"
#include "platform/QorvaneAPI.h"
#include "state/PlayerManager.h"
#include "ui/DialogParts.h"
#include "ui/PopupManager.h"

namespace {

constexpr double kPopSeconds = 0.1;

void SetShown(const engine::Handle<engine::GameObject>& page, bool shown) {
    if (page) page->SetActive(shown);
}

// Goes through the player manager when there is one and straight to the engine's preferences
// otherwise, so the count is written even without a player manager.
void SavePref(const char* key, int value) {
    if (PlayerManager* player = Managers::Player()) {
        player->SaveIntPlayerPref(key, value);
    } else {
        engine::PlayerPrefs::SetInt(key, value);
    }
}

// Null without a player manager, so callers test the result before reading a field.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

void OpenQorvaneWindow(const std::string& page) {
    platform::QorvaneAPI* api = platform::QorvaneAPI::Current();
    if (api && api->Mobile()) api->Mobile()->OpenQorvaneWindow(page);
}

// Runs after the prompt has gone: nothing here touches the popup.
engine::Task<void> RunReviewFlow() {
    platform::InAppReview& review = platform::InAppReview::Current();
    VyxDebug::Assert(review.InstalledFromStore(),
                     "In-App reviews only work when the game was installed from the platform store, "
                     "Testflight or the Android Internal Test Track.");
    PopupManager* popups = Managers::Popup();
    engine::Handle<LoadingPopup> loading = popups ? popups->Loading("", {}, {}, false, false, 100) : nullptr;
    engine::Task<platform::ReviewFlowRequest> requested = review.RequestReviewFlow();
    const platform::ReviewFlowRequest request = co_await requested;
    // Hidden on either result and before the review or the store page opens, so a failed request
    // does not leave it on screen.
    if (loading) loading->Hide();
    if (request.success) {
        engine::Task<void> launched = platform::InAppReview::Current().LaunchReviewFlow(request);
        co_await launched;
    } else {
        SLog::Default::Error("Review flow request failed with error code " + request.error);
        PlatformUtil::OpenWebLinkInBrowser(AppInfo::StoreReviewUrl());
    }
}

}  // namespace

RateUs5StarPopup& RateUs5StarPopup::Init() {
    Popup::Init();
    SetShown(starContent, true);
    SetShown(forumContent, false);
    SetShown(rateContent, false);
    // A missing count reads as 0, so the first opening stores 1.
    SavePref(kShownPref, engine::PlayerPrefs::GetInt(kShownPref, 0) + 1);
    return *this;
}

engine::Routine RateUs5StarPopup::SwitchToForum() {
    return SwitchTo(forumContent);
}

engine::Routine RateUs5StarPopup::SwitchToRate() {
    return SwitchTo(rateContent);
}

// The pages change at the top of the pop: 0.1 s growing to 1.1, the swap, then 0.1 s back to 1,
// about 0.2 s in all. Touch is off for the whole time, so that a second press cannot start another
// switch midway. Only the star page is hidden, so the switch has to start from that page.
engine::Routine RateUs5StarPopup::SwitchTo(engine::Handle<engine::GameObject> page) {
    IsTouchEnabled(false);
    auto grow =
        engine::TweenTo::LocalScale(transform(), {1.1f, 1.1f, 1.1f}, kPopSeconds, engine::Ease::OutQuad);
    grow->SetTarget(gameObject());
    grow->Play();
    co_yield engine::WaitForSeconds(kPopSeconds);
    SetShown(starContent, false);
    SetShown(page, true);
    auto shrink = engine::TweenTo::LocalScale(transform(), {1, 1, 1}, kPopSeconds, engine::Ease::InQuad);
    shrink->SetTarget(gameObject());
    shrink->Play();
    co_yield engine::WaitForSeconds(kPopSeconds);
    IsTouchEnabled(true);
}

void RateUs5StarPopup::StoreChoice() {
    const auto config = Config();
    // With a ReviewMaxCount of 3 this stores 103; without a configuration it stores 100.
    SavePref(kShownPref, (config ? config->ReviewMaxCount : 0) + 100);
}

void RateUs5StarPopup::GoToForum() {
    Hide();
    StoreChoice();
    const auto config = Config();
    // A configured link wins. Without one the flag picks "forums", while a false flag or a missing
    // configuration gives "support".
    if (config && !config->ReviewFeedbackLink.empty()) {
        PlatformUtil::OpenWebLinkInBrowser(config->ReviewFeedbackLink);
    } else {
        OpenQorvaneWindow(config && config->ReviewFeedbackToForum ? "forums" : "support");
    }
}

// Not a coroutine itself: it hands back the flow's task, so Hide and StoreChoice have already run
// when the caller receives it.
engine::Task<void> RateUs5StarPopup::GoToRate() {
    Hide();
    StoreChoice();
    return RunReviewFlow();
}

void RateUs5StarPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        RateUs5StarPopup& popup = root.AddComponent<RateUs5StarPopup>();
        engine::GameObject& stars = engine::GameObject::Create("StarContent", &root);
        engine::GameObject& forum = engine::GameObject::Create("ForumContent", &root);
        engine::GameObject& rate = engine::GameObject::Create("RateContent", &root);
        popup.starContent = stars.handle();
        popup.forumContent = forum.handle();
        popup.rateContent = rate.handle();
        dialogparts::Text(stars, "Title", "Enjoying the game?");
        dialogparts::Button(stars, "NotReally", {-1.5f, -2.0f, 0}, popup,
                            [&popup] { popup.StartCoroutine(popup.SwitchToForum()); });
        dialogparts::Button(stars, "FiveStars", {1.5f, -2.0f, 0}, popup,
                            [&popup] { popup.StartCoroutine(popup.SwitchToRate()); });
        dialogparts::Button(forum, "Feedback", {0, -2.0f, 0}, popup, [&popup] { popup.GoToForum(); });
        dialogparts::Button(rate, "Rate", {0, -2.0f, 0}, popup,
                            [&popup] { engine::Forget(popup.GoToRate()); });
        dialogparts::Button(root, "CloseButton", {4.2f, 2.2f, 0}, popup, [&popup] { popup.Hide(); });
    });
}
