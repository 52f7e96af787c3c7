#pragma once
// Short in-game notifications shown one at a time outside the popup system: immediate ones wait in
// a queue, scheduled ones in a list until their game-clock second has passed; a presenter on the
// same object shows each for a few seconds and runs its action when tapped.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class GameNotification {
  public:
    GameNotification(std::string title, std::string message, std::string iconName, std::string soundName,
                     std::function<void()> callback)
        : title(std::move(title)),
          message(std::move(message)),
          iconName(std::move(iconName)),
          soundName(std::move(soundName)),
          callback(std::move(callback)) {}

    std::int64_t TriggerTime = 0;  // game-clock seconds; 0 for an immediate one
    std::string key;
    std::string title;
    std::string message;
    std::string iconName;
    std::string soundName;
    std::function<void()> callback;
};
using GameNotificationPtr = std::shared_ptr<GameNotification>;

// The base of presenters.
class AbstractNotificationPopup : public engine::Component {
  public:
    double DisplayTime = 3;
    // Ends when the notification is done.
    virtual engine::Routine Show(GameNotificationPtr notification) = 0;
    virtual bool IsShowable(const GameNotification& notification) const = 0;
};

// A box of 400 x 40 screen pixels at the top centre, showing title and message; a tap runs the
// action and clears it at once.
class SimpleNotificationPopup : public AbstractNotificationPopup {
  public:
    float width = 400;
    float height = 40;

    engine::Routine Show(GameNotificationPtr notification) override;
    bool IsShowable(const GameNotification&) const override { return true; }
    const GameNotificationPtr& current() const { return current_; }
    // The player taps the box.
    void OnTap();

    void Awake() override;
    void LateUpdate() override;

  private:
    GameNotificationPtr current_;
    engine::Handle<engine::GameObject> box_;
    engine::Label* label_ = nullptr;
    engine::Button* button_ = nullptr;
};

class GameNotifications : public engine::Component {
  public:
    struct Configured {
        std::string key, title, message, iconName, soundName;
    };
    std::vector<Configured> notifications;

    // Null, with an assertion, while there is none.
    static GameNotifications* instance();
    static void Send(std::string title, std::string message, std::string iconName, std::string soundName,
                     std::function<void()> callback);
    static void Schedule(std::int64_t triggerTime, std::string key, std::string title, std::string message,
                         std::string iconName, std::string soundName, std::function<void()> callback);
    std::optional<Configured> SelectNotification(const std::string& key) const;
    void TestSend();

    const std::deque<GameNotificationPtr>& pendingNotifications() const { return pending_; }
    const std::vector<GameNotificationPtr>& scheduledNotifications() const { return scheduled_; }
    const std::vector<GameNotificationPtr>& postedNotifications() const { return posted_; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    static engine::Handle<GameNotifications>& Instance_();
    engine::Routine Process();

    std::deque<GameNotificationPtr> pending_;
    std::vector<GameNotificationPtr> scheduled_;
    std::vector<GameNotificationPtr> posted_;
    engine::Handle<AbstractNotificationPopup> popup_;
};
