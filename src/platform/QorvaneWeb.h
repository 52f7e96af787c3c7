#pragma once
// The game's single bridge to the publisher's web-portal page: the game's requests go to the
// page's script functions, and the page's answers (called back by operation name) become typed
// events. Off the web player there is no page: its functions answer fixed defaults (Unavailable,
// a guest, user id 0, no name or token) and IsReady stays false. A guarded operation before Ready
// is refused with a logged error and a false result; nothing is thrown.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UiEvent.h"

namespace platform {

struct QorvaneStoreItem {
    int Id = 0;
    std::string Identifier;
    std::string Name;
    std::string Description;
    int Price = 0;  // in Plinks
    std::vector<std::string> Tags;
    std::string ImageUrl;
};

struct QorvaneUserItem {
    int Id = 0;
    std::string Identifier;
    std::string Data;
    int RemainingUses = 0;
};

// The portal page's script interface; the web player's page implements it.
class QorvanePage {
  public:
    virtual ~QorvanePage() = default;
    // A script function without an answer, its arguments as texts.
    virtual void Call(const std::string& function, const std::vector<std::string>& args) = 0;
    virtual bool IsGuest() = 0;
    virtual int GetUserId() = 0;
    virtual std::optional<std::string> GetUsername() = 0;
    virtual std::optional<std::string> GetGameAuthToken() = 0;

    // The page of the web player; none elsewhere.
    static QorvanePage* Current();
    static void SetCurrent(QorvanePage* page);
};

class QorvaneWeb : public engine::Component {
  public:
    enum class ApiStatus { Uninitialized = 0, Unavailable = 1, Ready = 2 };
    static constexpr const char* kObjectName = "QorvaneWeb";

    void Awake() override;
    void OnDestroy() override;

    // Each first makes sure the bridge exists.
    static ApiStatus Status();
    static bool IsReady();
    // Guarded: none before Ready.
    static std::optional<bool> IsGuest();
    static std::optional<std::string> Username();
    static std::optional<int> UserId();
    static std::optional<std::string> GameAuthToken();
    static std::optional<bool> AdsAvailable();
    static std::optional<bool> IsAdOpen();

    // A listener added while Ready runs at once and is not kept.
    static void BecameReady(std::function<void()> listener);
    static engine::UiEvent<>& LoggedIn();
    static engine::UiEvent<const std::vector<std::string>&>& PurchaseSucceeded();
    static engine::UiEvent<const std::vector<std::string>&>& PurchaseFailed();
    static engine::UiEvent<const std::vector<QorvaneStoreItem>&>& StoreItemsReceived();
    static engine::UiEvent<const std::vector<QorvaneUserItem>&>& UserItemsReceived();
    static engine::UiEvent<bool>& AdAvailabilityChanged();
    static engine::UiEvent<>& AdOpened();
    static engine::UiEvent<bool>& AdClosed();

    // Guarded requests: false (logged) before Ready.
    static bool PrivateMessage(const std::string& message);
    static bool ResizeGame(int width, int height);
    static bool ShowRegistrationBox();
    static bool ShowPlinkPurchaseDialog(int type);
    static bool PurchaseItems(const std::vector<std::string>& items);
    static bool RequestItemList(const std::optional<std::vector<std::string>>& tags);
    static bool RequestUserItemList(const std::optional<std::string>& username);
    static bool InitializeIncentivizedAds();
    static bool ShowIncentivizedAd();
    static bool SubmitStats(const std::string& statisticName, int value);

    // The page's answers, by operation name ("OnInitSucceeded", "OnItemList", ...).
    static void OnPageMessage(const std::string& operation, const std::string& argument);

    static std::string NotReadyMessage();

  private:
    static QorvaneWeb& Ensure();
    static bool Guard();
    static bool Request(const std::string& function, const std::vector<std::string>& args);

    ApiStatus _status = ApiStatus::Uninitialized;
    std::string _username;
    int _userId = 0;
    std::string _gameAuthToken;
    bool _adsAvailable = false;
    bool _adIsOpen = false;
    std::vector<std::function<void()>> _onBecameReady;
    engine::UiEvent<> _onLoggedIn;
    engine::UiEvent<const std::vector<std::string>&> _onPurchaseSucceeded;
    engine::UiEvent<const std::vector<std::string>&> _onPurchaseFailed;
    engine::UiEvent<const std::vector<QorvaneStoreItem>&> _onItemsReceived;
    engine::UiEvent<const std::vector<QorvaneUserItem>&> _onUserItemsReceived;
    engine::UiEvent<bool> _onAdAvailabilityChanged;
    engine::UiEvent<> _onAdOpened;
    engine::UiEvent<bool> _onAdClosed;
};

}  // namespace platform
